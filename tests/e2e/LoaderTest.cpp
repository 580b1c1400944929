// Finding, checking and initialising the Interface library, seen from the command line.
#include "e2e/E2eFixture.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace e2e
{
namespace
{

const std::vector<std::string> SHOW = {"show", "-orvexssd"};
const std::string SHOWN_MODEL = "ModelNumber : ORVEX ZN7-3840\n";

std::string exeFolder()
{
    // The paths the program reports are compared as text, so symbolic links are resolved here
    // first. The closing slash lets a file name be appended directly; canonical() throws if the
    // folder does not exist.
    return fs::canonical(binDir()).string() + "/";
}

class Loader : public E2eTest
{
};

TEST_F(Loader, LibraryBesideTheExecutableIsUsedAndCalledInOrder)
{
    RunResult result = run(SHOW);
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE(result.out.find(SHOWN_MODEL), std::string::npos) << result.out;

    std::vector<std::string> seen = calls();
    // Stops the test before seen[0] to seen[5] are indexed when fewer calls were recorded.
    ASSERT_EQ(seen.size(), 6u) << readText(callsPath);
    EXPECT_EQ(seen[0], "GetVer");
    EXPECT_EQ(seen[1], "Load 1");
    EXPECT_EQ(seen[2], "SendXMLMessage " + std::to_string(record().size()));
    // The answer is fetched in two steps: a call with a null buffer and size 0, then one with a
    // real buffer. The second is compared by its beginning, because the buffer size depends on the
    // answer.
    EXPECT_EQ(seen[3], "ReceiveXMLMessage 1 null 0");
    EXPECT_EQ(seen[4].rfind("ReceiveXMLMessage 1 buffer ", 0), 0u) << seen[4];
    EXPECT_EQ(seen[5], "Unload");
}

TEST_F(Loader, NonDriveCommandsLeaveTheLibraryAlone)
{
    // The last entry is an empty argument list: the program started with no command at all must
    // also exit with 0. The recorded calls are checked after the loop, so a library call in one of
    // the four runs is enough to fail.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"version"}, {"help"}, {"show", "-system"}, {}})
    {
        RunResult result = run(args);
        EXPECT_EQ(result.exitCode, 0) << result.out;
    }
    EXPECT_TRUE(calls().empty()) << readText(callsPath);

    // Even with no library anywhere.
    RunOptions options;
    options.executable = relocatedZemta("-");
    EXPECT_EQ(run({"version"}, {}, options).exitCode, 0);
}

struct BrokenLibraryCase
{
    const char* variant;
    const char* message;
    // Tells apart cases that print the same message: no_getver fails before the version can be
    // asked, wrong_version after it was asked and found unfit.
    bool getVerCalled;
};

// The rows follow the order of the checks: opening the library, its version, then its functions. A
// library that fails one check gets that check's message, and the later checks are not reached.
const BrokenLibraryCase BROKEN_LIBRARIES[] = {
    {"not_a_library", "Failed to open connection to QVK Interface.", false},
    {"no_getver", "Invalid QVK Interface version.", false},
    {"wrong_version", "Invalid QVK Interface version.", true},
    {"wrong_version_high", "Invalid QVK Interface version.", true},
    {"no_load", "Failed to load QVK Interface functions.", true},
    {"no_send", "Failed to load QVK Interface functions.", true},
    {"no_receive", "Failed to load QVK Interface functions.", true},
};

// The tool folder's library wins over the good one beside the executable, even when it is unusable.
TEST_F(Loader, UnusableLibraryInTheToolFolderFailsWithCodeOne)
{
    for (const BrokenLibraryCase& broken : BROKEN_LIBRARIES)
    {
        SCOPED_TRACE(broken.variant);
        // Both recordings are cleared in each round, so the counts and the exists() check below
        // speak for the current variant alone.
        removeAll(callsPath);
        removeAll(recordPath);
        installLibraryInHome(broken.variant);

        RunResult result = run(SHOW);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_EQ(result.out, std::string("Error: ") + broken.message + "\n");
        EXPECT_EQ(callsOf("GetVer").size(), broken.getVerCalled ? 1u : 0u) << readText(callsPath);
        // Load stays uncalled even for variants that pass the version check: the functions are
        // looked up before the first of them is used. As Load did not run, Unload must not run
        // either.
        EXPECT_TRUE(callsOf("Load").empty());
        EXPECT_TRUE(callsOf("SendXMLMessage").empty());
        EXPECT_TRUE(callsOf("Unload").empty());
        EXPECT_FALSE(exists(recordPath));
    }
}

TEST_F(Loader, LibraryInTheToolFolderIsUsedOverABrokenOneBesideTheExecutable)
{
    installLibraryInHome();
    RunOptions options;
    // With the usual executable a good library lies beside it, and success would not show which
    // one was taken. Here the neighbour is broken, so the model can come from the tool folder
    // alone.
    options.executable = relocatedZemta("not_a_library");
    RunResult result = run(SHOW, {}, options);
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_NE(result.out.find(SHOWN_MODEL), std::string::npos);
}

TEST_F(Loader, LibraryOnlyInTheToolFolderIsFound)
{
    installLibraryInHome();
    RunOptions options;
    options.executable = relocatedZemta("-");
    RunResult result = run(SHOW, {}, options);
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_NE(result.out.find(SHOWN_MODEL), std::string::npos);
}

TEST_F(Loader, NoLibraryAnywhereIsCodeOne)
{
    RunOptions options;
    options.executable = relocatedZemta("-");
    RunResult result = run(SHOW, {}, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Error: Failed to find valid library: libOrvex.SSDFeatures.so.2.0.0\n");
    EXPECT_TRUE(calls().empty());
}

TEST_F(Loader, LibraryInTheCurrentFolderIsNeverLoaded)
{
    // Where the library could be loaded, if the tool looked there.
    const std::string folder = programFolder() + "/current";
    fs::create_directories(folder);
    // A working library is put in the folder the program starts in, while the executable has none
    // beside it. Success would therefore mean that the current folder was searched.
    fs::copy_file(libraryPath(""), folder + "/" + LIBRARY_NAME);
    RunOptions options;
    options.executable = relocatedZemta("-");
    options.workingDirectory = folder;
    RunResult result = run(SHOW, {}, options);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "Error: Failed to find valid library: libOrvex.SSDFeatures.so.2.0.0\n");
    EXPECT_TRUE(calls().empty());
}

TEST_F(Loader, ToolRunFromItsOwnFolderLoadsTheLibraryOnce)
{
    installLibraryInHome();
    // The executable's folder and the tool folder are now the same, so both places to look hold
    // one file. A single GetVer shows that this file is not opened and checked twice.
    fs::copy_file(binDir() + "/zemta", homeDir() + "zemta");
    RunOptions options;
    options.executable = homeDir() + "zemta";
    RunResult result = run(SHOW, {}, options);
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_NE(result.out.find(SHOWN_MODEL), std::string::npos);
    EXPECT_EQ(callsOf("GetVer").size(), 1u);
    EXPECT_EQ(callsOf("Unload").size(), 1u);
}

TEST_F(Loader, DriveCommandsWriteNothingIntoTheCurrentFolder)
{
    const std::string folder = temp + "/current";
    fs::create_directories(folder);
    RunOptions options;
    options.workingDirectory = folder;
    // The log and the adapter search are both switched on, so a file they left in the working
    // folder would be noticed as well. The log itself goes to temp, outside that folder.
    writeText(configFile(), configText("true", temp + "/debug.log", "true"));
    EXPECT_EQ(run(SHOW, {}, options).exitCode, 0);
    EXPECT_EQ(run({"set", "-orvexssd", "1", "PhyConfig=1"}, {}, options).exitCode, 0);
    EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(Loader, LibraryWithoutUnloadIsNotUnloaded)
{
    // Unload is optional: its absence does not fail the run, unlike the functions missing from the
    // libraries in BROKEN_LIBRARIES.
    installLibraryInHome("no_unload");
    RunResult result = run(SHOW);
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(callsOf("Load").size(), 1u);
    EXPECT_TRUE(callsOf("Unload").empty());
}

// Without a configuration file the logger set-up fails, unless the library offers no logger.
struct UnreadableConfigCase
{
    const char* name;
    bool folderMissing; // else the configuration path is a folder
};

const UnreadableConfigCase UNREADABLE_CONFIGS[] = {{"tool folder missing", true},
                                                   {"configuration path is a folder", false}};

TEST_F(Loader, UnreadableConfigurationFailsWithCodeFourWhenTheLibraryHasALogger)
{
    for (const UnreadableConfigCase& unreadable : UNREADABLE_CONFIGS)
    {
        SCOPED_TRACE(unreadable.name);
        removeAll(homeDir());
        // For the first case temp is named merely to have something harmless to create, and the
        // tool folder stays missing. For the second a folder is made at the path where the
        // configuration file belongs.
        fs::create_directories(unreadable.folderMissing ? temp : configFile());
        removeAll(callsPath);

        RunOptions options;
        options.executable = relocatedZemta("");
        RunResult result = run(SHOW, {}, options);
        EXPECT_EQ(result.exitCode, 4);
        EXPECT_EQ(result.out, "Error: Invalid or corrupted configuration file: " + configFile() + "\n");
        // The configuration is needed only after the library was loaded, so Load is recorded even
        // though the run fails before the logger is enabled or a request is sent.
        EXPECT_EQ(callsOf("Load").size(), 1u);
        EXPECT_TRUE(callsOf("EnableLogger").empty());
        EXPECT_TRUE(callsOf("SendXMLMessage").empty());

        options.executable = relocatedZemta("no_optional");
        result = run(SHOW, {}, options);
        EXPECT_EQ(result.exitCode, 0) << result.out;
        EXPECT_NE(result.out.find(SHOWN_MODEL), std::string::npos);
    }
}

struct EnableLogCase
{
    const char* value;
    bool loggerCalled;
};

const EnableLogCase ENABLE_LOG_CASES[] = {{"true", true}, {"TRUE", true}, {"tRuE", true}, {"false", false}};

TEST_F(Loader, EnableLogTrueInAnyCaseSwitchesTheLibraryLogOn)
{
    const std::string log = temp + "/debug.log";
    for (const EnableLogCase& setting : ENABLE_LOG_CASES)
    {
        SCOPED_TRACE(setting.value);
        removeAll(callsPath);
        // A log left by an earlier round would hide a missing log or fail the check that "false"
        // creates none.
        removeAll(log);
        writeText(configFile(), configText(setting.value, log, "false"));

        RunResult result = run(SHOW);
        EXPECT_EQ(result.exitCode, 0) << result.out;
        std::vector<std::string> logger = callsOf("EnableLogger");
        if (setting.loggerCalled)
        {
            ASSERT_EQ(logger.size(), 1u);
            // The path is passed together with its length, which must match the path exactly.
            EXPECT_EQ(logger[0], "EnableLogger " + log + " " + std::to_string(log.size()) + " 0 1");
            EXPECT_EQ(calls()[2], logger[0]) << "after GetVer and Load";
            EXPECT_FALSE(readText(log).empty()) << "the library logs the request";
        }
        else
        {
            EXPECT_TRUE(logger.empty());
            EXPECT_FALSE(exists(log));
        }
    }
}

TEST_F(Loader, RejectedLogFileIsCodeFourAfterTheLsiPathWasSet)
{
    writeText(configFile(), configText("true", temp + "/debug.log", "true"));
    // With lsi_accept the first adapter path is taken, which is why one SetLSIPath is expected
    // below and not two. The logger is then refused, and the library is still unloaded on this
    // error path.
    RunResult result = run(SHOW, {{"ZEMTA_STANDIN_FAULT", "logger_reject,lsi_accept"}});
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_EQ(result.out, "Error: Invalid debug LogFile given: " + temp + "/debug.log\n");
    EXPECT_EQ(callsOf("Load").size(), 1u);
    EXPECT_EQ(callsOf("SetLSIPath").size(), 1u);
    EXPECT_TRUE(callsOf("SendXMLMessage").empty());
    EXPECT_EQ(callsOf("Unload").size(), 1u);

    // A log file in a folder that does not exist is refused by the library the same way.
    const std::string missing = temp + "/no/such/folder/debug.log";
    // No fault is injected here, and the adapter search is off, so the refusal comes from the path
    // alone.
    writeText(configFile(), configText("TRUE", missing, "false"));
    result = run(SHOW);
    EXPECT_EQ(result.exitCode, 4);
    EXPECT_EQ(result.out, "Error: Invalid debug LogFile given: " + missing + "\n");
}

TEST_F(Loader, LsiAdapterPathsAreOfferedInOrderUntilOneIsAccepted)
{
    const std::string besideExe = "SetLSIPath " + exeFolder() + LSI_LIBRARY_NAME;
    const std::string inLsiFolder = "SetLSIPath " + lsiDir() + LSI_LIBRARY_NAME;

    // With the setting off no path is offered, even to a library that would accept one.
    writeText(configFile(), configText("false", logFile(), "false"));
    EXPECT_EQ(runWithFault(SHOW, "lsi_accept").exitCode, 0);
    EXPECT_TRUE(callsOf("SetLSIPath").empty());

    writeText(configFile(), configText("false", logFile(), "TRUE"));
    removeAll(callsPath);
    EXPECT_EQ(runWithFault(SHOW, "lsi_accept").exitCode, 0);
    // The first path is accepted, so the second is not offered.
    EXPECT_EQ(callsOf("SetLSIPath"), std::vector<std::string>{besideExe});

    // Only the second candidate exists: the first is offered anyway, and refused.
    writeText(lsiDir() + LSI_LIBRARY_NAME, "adapter");
    removeAll(callsPath);
    RunResult result = run(SHOW);
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(callsOf("SetLSIPath"), (std::vector<std::string>{besideExe, inLsiFolder}));
    std::vector<std::string> seen = calls();
    ASSERT_GE(seen.size(), 5u);
    // Entries 0 and 1 are GetVer and Load, so the adapter paths come straight after loading and
    // before the request.
    EXPECT_EQ(seen[2], besideExe);
    EXPECT_EQ(seen[3], inLsiFolder);

    // Both refused: the command runs normally.
    removeAll(callsPath);
    result = runWithFault(SHOW, "lsi_reject");
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(callsOf("SetLSIPath").size(), 2u);
    EXPECT_NE(result.out.find(SHOWN_MODEL), std::string::npos);
}

} // namespace
} // namespace e2e
