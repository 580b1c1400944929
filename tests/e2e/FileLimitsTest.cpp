// Dump files and the configuration file at the limits of the machine: a file-size limit, names up
// to the longest a folder takes, and files the user may not write. Each failure names its reason,
// and leaves the old file as it was.
#include "e2e/E2eFixture.h"
#include "e2e/Unwritable.h"
#include "support/FolderEntries.h"
#include "support/OtherUser.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

namespace e2e
{
namespace
{

const std::string NVME_SERIAL = "ZN7000X41Q0Z";
using zemta::testing::OTHER_GROUP;
using zemta::testing::OTHER_USER;

class FileLimits : public E2eTest
{
protected:
    RunResult dumpIn(const std::string& folder, const std::string& destination, const std::string& log,
                     RunOptions options = {}, const std::map<std::string, std::string>& env = {})
    {
        options.workingDirectory = folder;
        return run({"dump", "-destination", destination, "-orvexssd", "0", "-" + log}, env, options);
    }

    std::string folderNamed(const std::string& name)
    {
        const std::string folder = temp + "/" + name;
        std::filesystem::create_directories(folder);
        return folder;
    }
};

// Past a file-size limit a dump's write fails like any other: the entry says why, the old file is
// whole, no temporary file is left, and the tool is not ended by the limit's signal.
TEST_F(FileLimits, AFileSizeLimitFailsADumpAndTheToolGoesOn)
{
    const struct
    {
        const char* label;
        std::string old; // "": no file before
        bool inPlace;    // the folder takes no new file
    } cases[] = {
        {"a new file", "", false},
        {"an existing file, replaced", "old bytes", false},
        {"an existing file, written in place", "old bytes", true},
    };
    int round = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::string folder = folderNamed("limit" + std::to_string(++round));
        if (!c.old.empty())
        {
            writeText(folder + "/big.bin", c.old);
        }
        RunResult result;
        {
            std::unique_ptr<Unwritable> locked(c.inPlace ? new Unwritable(folder) : nullptr);
            if (locked && !locked->unwritable())
            {
                GTEST_SKIP() << "no way to make a folder unwritable here";
            }
            RunOptions limited;
            limited.fileSizeLimit = 10 * 1024;
            result = dumpIn(folder, "big.bin", "eventlog", limited, {{"ZEMTA_STANDIN_LOG_SIZE", "102400"}});
        }
        EXPECT_EQ(0, result.exitCode) << result.err;
        EXPECT_EQ("\neventlog_" + NVME_SERIAL +
                      " : Error: Failed to write eventlog data to big.bin: File too large\n\n",
                  result.out);
        if (c.old.empty())
        {
            EXPECT_TRUE(zemta::testing::folderEntries(folder).empty());
        }
        else
        {
            EXPECT_EQ(c.old, readText(folder + "/big.bin"));
            EXPECT_EQ(std::vector<std::string>{"big.bin"}, zemta::testing::folderEntries(folder));
        }
    }
}

// The same for the configuration file: code 5 with the message as before, the reason on the log
// stream, the file as it was.
TEST_F(FileLimits, AFileSizeLimitFailsTheConfigurationWriteAndKeepsTheFile)
{
    const std::string old = configText("true", "/var/tmp/zemta-old.log", "false");
    for (const bool inPlace : {false, true})
    {
        SCOPED_TRACE(inPlace ? "written in place" : "replaced");
        writeText(configFile(), old);
        RunResult result;
        {
            std::unique_ptr<Unwritable> locked(inPlace ? new Unwritable(homeDir()) : nullptr);
            if (locked && !locked->unwritable())
            {
                GTEST_SKIP() << "no way to make a folder unwritable here";
            }
            RunOptions limited;
            limited.fileSizeLimit = 0;
            result = run({"set", "-system", "LogFile=/var/tmp/zemta-new.log"}, {}, limited);
        }
        EXPECT_EQ(5, result.exitCode);
        EXPECT_EQ("Error: Failed to write ZEMTA configuration file. " + configFile() + "\n", result.out);
        EXPECT_EQ(configFile() + ": File too large\n", result.err);
        EXPECT_EQ(old, readText(configFile()));
        EXPECT_EQ(std::vector<std::string>{"zemta_config.xml"}, zemta::testing::folderEntries(homeDir()));
    }
}

// The start-up rewrite of a missing or invalid configuration fails under a size limit like any
// write: the command runs, the file stays as it was, and no temporary file is left.
TEST_F(FileLimits, AFileSizeLimitFailsTheStartUpRewriteAndTheCommandRuns)
{
    const struct
    {
        const char* label;
        const char* old; // nullptr: no file
    } cases[] = {{"no configuration", nullptr}, {"an invalid configuration", "not a configuration"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        removeAll(configFile());
        if (c.old != nullptr)
        {
            writeText(configFile(), c.old);
        }
        RunOptions limited;
        limited.fileSizeLimit = 0;
        const RunResult result = run({"show", "-system"}, {}, limited);
        EXPECT_EQ(0, result.exitCode) << result.err;
        EXPECT_NE(std::string::npos, result.out.find("- ZEMTA Config -\nEnableLog: false\n")) << result.out;
        if (c.old == nullptr)
        {
            EXPECT_TRUE(zemta::testing::folderEntries(homeDir()).empty());
        }
        else
        {
            EXPECT_EQ(c.old, readText(configFile()));
            EXPECT_EQ(std::vector<std::string>{"zemta_config.xml"}, zemta::testing::folderEntries(homeDir()));
        }
    }
}

// /dev/stdout into a pipe is written through the name: the log's bytes, then the entry.
TEST_F(FileLimits, ADumpToStandardOutputInAPipeWritesThere)
{
    const RunResult result = dumpIn(temp, "/dev/stdout", "eventlog", {}, {{"ZEMTA_STANDIN_LOG_SIZE", "4096"}});
    EXPECT_EQ(0, result.exitCode) << result.err;
    const std::string entry = "\neventlog_" + NVME_SERIAL + " : Successfully written eventlog data to /dev/stdout\n\n";
    ASSERT_EQ(4096 + entry.size(), result.out.size()) << result.out;
    EXPECT_EQ(entry, result.out.substr(4096));
    const RunResult file = dumpIn(temp, "log.bin", "eventlog", {}, {{"ZEMTA_STANDIN_LOG_SIZE", "4096"}});
    ASSERT_EQ(0, file.exitCode) << file.err;
    EXPECT_EQ(readText(temp + "/log.bin"), result.out.substr(0, 4096)) << "not the log's bytes";
}

// A dump through one of two names of a file leaves one file: both names show the new content.
TEST_F(FileLimits, ADumpThroughOneOfTwoNamesWritesTheFileBothShow)
{
    const std::string folder = folderNamed("linked");
    writeText(folder + "/a.bin", std::string(10000, 'o'));
    ASSERT_EQ(0, ::link((folder + "/a.bin").c_str(), (folder + "/b.bin").c_str()));
    const RunResult result = dumpIn(folder, "a.bin", "nlog");
    EXPECT_EQ("\nnlog_" + NVME_SERIAL + " : Successfully written nlog data to a.bin\n\n", result.out);
    EXPECT_EQ(64u, readText(folder + "/a.bin").size());
    EXPECT_EQ(readText(folder + "/a.bin"), readText(folder + "/b.bin"));
    struct stat a, b;
    ASSERT_EQ(0, ::stat((folder + "/a.bin").c_str(), &a));
    ASSERT_EQ(0, ::stat((folder + "/b.bin").c_str(), &b));
    EXPECT_EQ(a.st_ino, b.st_ino);
    EXPECT_EQ(2u, zemta::testing::folderEntries(folder).size());
}

// A debug log that the size limit keeps from growing does not end the command either.
TEST_F(FileLimits, ADebugLogPastTheSizeLimitDoesNotEndTheCommand)
{
    const std::string log = temp + "/debug.log";
    writeText(configFile(), configText("true", log, "false"));
    const RunResult plain = run({"show", "-orvexssd", "0"});
    ASSERT_EQ(0, plain.exitCode);
    const std::string logged = readText(log);
    ASSERT_FALSE(logged.empty()) << "the debug log was not written";

    RunOptions limited;
    limited.fileSizeLimit = 0;
    const RunResult result = run({"show", "-orvexssd", "0"}, {}, limited);
    EXPECT_EQ(0, result.exitCode) << result.err;
    EXPECT_EQ(plain.out, result.out);
    EXPECT_EQ(logged, readText(log));
}

// Every name the folder takes is written, a new file and an existing one alike, the existing one
// replaced as a whole; a name past the longest fails with its reason.
TEST_F(FileLimits, DestinationNamesUpToTheLongestAreWritten)
{
    const std::string folder = folderNamed("names");
    ASSERT_EQ(255, ::pathconf(folder.c_str(), _PC_NAME_MAX)) << "the cases are made for 255 bytes a name";
    for (std::size_t length = 247; length <= 256; ++length)
    {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'd') + ".bin";
        RunResult created = dumpIn(folder, name, "nlog");
        EXPECT_EQ(0, created.exitCode);
        if (length > 255)
        {
            EXPECT_EQ("\nnlog_" + NVME_SERIAL + " : Error: Failed to write nlog data to " + name +
                          ": File name too long\n\n",
                      created.out);
            EXPECT_TRUE(zemta::testing::folderEntries(folder).empty());
            continue;
        }
        EXPECT_EQ("\nnlog_" + NVME_SERIAL + " : Successfully written nlog data to " + name + "\n\n", created.out);
        EXPECT_EQ(64u, readText(folder + "/" + name).size());

        struct stat before;
        ASSERT_EQ(0, ::stat((folder + "/" + name).c_str(), &before));
        RunResult replaced = dumpIn(folder, name, "nlog");
        EXPECT_EQ(created.out, replaced.out);
        struct stat after;
        ASSERT_EQ(0, ::stat((folder + "/" + name).c_str(), &after));
        EXPECT_NE(before.st_ino, after.st_ino) << "written in place";
        EXPECT_EQ(std::vector<std::string>{name}, zemta::testing::folderEntries(folder));
        removeAll(folder + "/" + name);
    }
}

// In a folder of the user's own, a dump leaves a file the user may not write as it is, as opening
// it for writing would refuse it.
TEST_F(FileLimits, AProtectedDestinationIsRefused)
{
    const bool root = ::geteuid() == 0;
    writeText(configFile(), defaultConfigText());
    const std::string folder = folderNamed("mine");
    RunOptions asUser;
    if (root)
    {
        // The stand-in's own files lie in the test's folder.
        std::filesystem::permissions(temp, std::filesystem::perms::all);
        ASSERT_EQ(0, ::chown(folder.c_str(), OTHER_USER, OTHER_GROUP));
        asUser.user = OTHER_USER;
        // A clone in a folder only root may enter, or built with umask 077, keeps the tool and its
        // fixed locations from the user.
        const std::vector<zemta::testing::PathAccess> needs = {
            {binDir() + "/zemta", X_OK}, {libraryPath(""), R_OK}, {configFile(), R_OK},
            {temp, W_OK | X_OK},         {folder, W_OK | X_OK},
        };
        const std::string unreachable = zemta::testing::firstInaccessible(OTHER_USER, needs);
        if (!unreachable.empty())
        {
            GTEST_SKIP() << "what the tool needs is not reachable by uid " << OTHER_USER << ": "
                         << unreachable;
        }
    }
    const struct
    {
        const char* label;
        const char* name;
        mode_t mode;
        bool users; // the user's own file
    } cases[] = {
        {"write-protected", "protected.bin", 0444, true},
        {"another owner's", "theirs.bin", 0644, false},
    };
    std::vector<std::string> files;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        if (!c.users && !root)
        {
            continue;
        }
        const std::string file = folder + "/" + c.name;
        writeText(file, "old");
        ASSERT_EQ(0, ::chmod(file.c_str(), c.mode));
        if (root && c.users)
        {
            ASSERT_EQ(0, ::chown(file.c_str(), OTHER_USER, OTHER_GROUP));
        }
        files.push_back(c.name);
        RunResult result = dumpIn(folder, c.name, "nlog", asUser);
        EXPECT_EQ(0, result.exitCode) << result.err;
        EXPECT_EQ("\nnlog_" + NVME_SERIAL + " : Error: Failed to write nlog data to " + c.name +
                      ": Permission denied\n\n",
                  result.out);
        EXPECT_EQ("old", readText(file));
        EXPECT_EQ(files, zemta::testing::folderEntries(folder));
    }
    if (!root)
    {
        GTEST_SKIP() << "another owner's file, and a user to drop to, need root";
    }
}

} // namespace
} // namespace e2e
