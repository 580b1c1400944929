// Many zemta processes writing the configuration file at once: each change is applied after the
// others, none is lost, and a lock kept by someone else for too long fails the set, not a reader.
#include "e2e/E2eFixture.h"

#include "tool/SystemConfig.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

extern char** environ;

namespace e2e
{
namespace
{

using Line = std::vector<std::string>;

class ConfigurationLock : public E2eTest
{
protected:
    // Starts zemta with the command line; its output goes to files of the slot.
    pid_t start(const Line& line, std::size_t slot)
    {
        const std::string exe = binDir() + "/zemta";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath(slot).c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 2, errPath(slot).c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (const std::string& word : line)
        {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        pid_t pid = 0;
        EXPECT_EQ(posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }

    RunResult finish(pid_t pid, std::size_t slot)
    {
        RunResult result;
        int status = 0;
        ::waitpid(pid, &status, 0);
        result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.out = readText(outPath(slot));
        result.err = readText(errPath(slot));
        return result;
    }

    // Starts one zemta per command line, one right after the other, and waits for all of them.
    std::vector<RunResult> runTogether(const std::vector<Line>& lines)
    {
        std::vector<pid_t> pids;
        for (std::size_t i = 0; i < lines.size(); ++i)
        {
            pids.push_back(start(lines[i], i));
        }
        std::vector<RunResult> results;
        for (std::size_t i = 0; i < pids.size(); ++i)
        {
            results.push_back(finish(pids[i], i));
        }
        return results;
    }

    std::string setting(const std::string& key)
    {
        auto settings = zemta::system::parseConfig(readText(configFile()));
        EXPECT_TRUE(settings) << readText(configFile());
        return settings ? zemta::system::settingText(*settings, key) : "";
    }

private:
    std::string outPath(std::size_t i) const { return temp + "/out" + std::to_string(i); }
    std::string errPath(std::size_t i) const { return temp + "/err" + std::to_string(i); }
};

TEST_F(ConfigurationLock, ConcurrentSetsLoseNoSetting)
{
    for (int round = 0; round < 10; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        writeText(configFile(), configText("false", "/start.log", "false"));
        std::vector<Line> lines = {{"set", "-system", "EnableLog=true"}, {"version"}};
        std::set<std::string> logFiles;
        for (int i = 0; i < 5; ++i)
        {
            const std::string logFile = "/log/" + std::to_string(round) + "-" + std::to_string(i) + ".log";
            logFiles.insert(logFile);
            lines.push_back({"set", "-system", "LogFile=" + logFile});
        }
        std::vector<RunResult> results = runTogether(lines);
        for (std::size_t i = 0; i < results.size(); ++i)
        {
            EXPECT_EQ(results[i].exitCode, 0) << lines[i].back() << ": " << results[i].out << results[i].err;
            if (lines[i].front() == "set")
            {
                const std::string key = lines[i].back().substr(0, lines[i].back().find('='));
                EXPECT_EQ(results[i].out, "Set " + key + " successful.\n");
            }
        }
        EXPECT_EQ(setting("EnableLog"), "true");
        EXPECT_EQ(logFiles.count(setting("LogFile")), 1u) << setting("LogFile");
        EXPECT_EQ(setting("EnableLSIAdapter"), "false");
    }
    // Nothing but the file is left in its folder.
    EXPECT_EQ(
        std::distance(std::filesystem::directory_iterator(homeDir()), std::filesystem::directory_iterator()),
        1);
}

// Starts that find no file write the defaults, but never over a set that came first.
TEST_F(ConfigurationLock, StartsOverAMissingFileKeepAConcurrentSet)
{
    for (int round = 0; round < 10; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round));
        removeAll(configFile());
        std::vector<Line> lines = {{"show", "-system"}, {"set", "-system", "LogFile=/mine.log"}};
        for (int i = 0; i < 4; ++i)
        {
            lines.push_back({"show", "-system"});
        }
        std::vector<RunResult> results = runTogether(lines);
        for (const RunResult& result : results)
        {
            EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        }
        EXPECT_EQ(setting("LogFile"), "/mine.log");
        EXPECT_EQ(setting("EnableLog"), "false");
    }
}

// A writer that had to wait for the lock decides on the file as it is once it has the lock.
TEST_F(ConfigurationLock, WritersReadTheFileAgainOnceTheyHaveTheLock)
{
    const std::string other = configText("false", "/other.log", "true");
    const struct
    {
        const char* label;
        bool fileAtStart;
        Line line;
        std::string expected; // the file afterwards
    } cases[] = {
        {"a set keeps the other's change",
         true,
         {"set", "-system", "EnableLog=true"},
         configText("true", "/other.log", "true")},
        {"a start over a missing file writes no defaults over it", false, {"show", "-system"}, other},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        removeAll(configFile());
        if (c.fileAtStart)
        {
            writeText(configFile(), defaultConfigText());
        }
        const int folder = ::open(homeDir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(folder, 0);
        ASSERT_EQ(::flock(folder, LOCK_EX), 0);
        const pid_t pid = start(c.line, 0);
        // Long enough for the process to read the file and wait for the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(700));
        writeText(configFile(), other);
        ::close(folder);
        RunResult result = finish(pid, 0);
        EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
        EXPECT_EQ(readText(configFile()), c.expected);
    }
}

TEST_F(ConfigurationLock, ALockKeptTooLongFailsTheSetButNoReader)
{
    using Clock = std::chrono::steady_clock;
    writeText(configFile(), defaultConfigText());
    const int folder = ::open(homeDir().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_EQ(::flock(folder, LOCK_EX), 0);

    // A start that only reads a valid file takes no lock.
    Clock::time_point start = Clock::now();
    RunResult result = run({"show", "-system"});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_LT(Clock::now() - start, zemta::system::CONFIG_LOCK_WAIT);

    start = Clock::now();
    result = run({"set", "-system", "EnableLog=true"});
    EXPECT_GE(Clock::now() - start, zemta::system::CONFIG_LOCK_WAIT);
    EXPECT_EQ(result.exitCode, 5);
    EXPECT_EQ(result.out, "Error: Failed to write ZEMTA configuration file. " + configFile() +
                              " (another process kept it locked)\n");
    EXPECT_EQ(readText(configFile()), defaultConfigText());

    // A start over a missing file gives up writing the defaults and goes on with them.
    removeAll(configFile());
    result = run({"show", "-all", "-system"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "- ZEMTA Config -\nEnableLSIAdapter: false\nEnableLog: false\nLogFile: " +
                              logFile() + "\n\n\n");
    EXPECT_FALSE(exists(configFile()));

    ::close(folder);
    result = run({"set", "-system", "EnableLog=true"});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(setting("EnableLog"), "true");
}

} // namespace
} // namespace e2e
