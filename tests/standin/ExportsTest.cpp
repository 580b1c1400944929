/*
 * Opens builds of the library under test and checks which entry points each one offers and which
 * version it reports. One table of entry point names serves both the lookup through the loader and
 * the comparison with the dynamic symbol table. That table is read by running nm as a child
 * process and collecting its output through a pipe.
 */
#include "StandinFixture.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <sstream>

// POSIX leaves this declaration to the program. It is passed on so that the child gets the same
// environment.
extern char** environ;

using namespace zemta::standin::testing;

namespace
{

// What a program found on the PATH printed on standard output; its standard error is the test's.
struct ProgramOutput
{
    int startError = 0; // the reason it could not be started; 0: it ran
    int status = 0;     // as waitpid reports it
    std::string text;
};

// Runs the program with the arguments as they are: no shell splits or expands them.
ProgramOutput runProgram(const std::vector<std::string>& arguments)
{
    ProgramOutput output;
    int fds[2];
    // Close-on-exec keeps both pipe ends out of the child. The copy made on descriptor 1 by the
    // dup2 action does not inherit that flag, so standard output survives the exec.
    if (::pipe2(fds, O_CLOEXEC) != 0)
    {
        output.startError = errno;
        return output;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
    {
        // posix_spawnp wants non-const pointers. They point into the caller's strings, which must
        // stay alive until the spawn returns.
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    pid_t pid = 0;
    // The error number is the return value here; errno is not used to report it.
    output.startError = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (output.startError == 0)
    {
        char buffer[4096];
        // A read of 0 marks the end of the output, which can come only because the parent closed
        // its own write end first. Interrupted reads are retried and other errors end the loop.
        // Waiting for the child comes after reading, since a child facing a full pipe could never
        // exit.
        for (ssize_t got; (got = ::read(fds[0], buffer, sizeof buffer)) != 0;)
        {
            if (got > 0)
            {
                output.text.append(buffer, static_cast<std::size_t>(got));
            }
            else if (errno != EINTR)
            {
                break;
            }
        }
        ::waitpid(pid, &output.status, 0);
    }
    ::close(fds[0]);
    return output;
}

const char* const ENTRY_POINTS[] = {"GetVer",     "Load",           "Unload",           "EnableLogger",
                                    "SetLSIPath", "SendXMLMessage", "ReceiveXMLMessage"};

struct VariantCase
{
    const char* variant;
    std::set<std::string> missing;
    uint64_t version; // 0: no GetVer
};

// In the last row the low 32 bits equal the normal version, so a comparison cut to 32 bits would
// wrongly accept it.
const VariantCase VARIANTS[] = {
    {"", {}, 20000400ULL},
    {"no_optional", {"EnableLogger", "SetLSIPath"}, 20000400ULL},
    {"no_unload", {"Unload"}, 20000400ULL},
    {"no_getver", {"GetVer"}, 0},
    {"no_load", {"Load"}, 20000400ULL},
    {"no_send", {"SendXMLMessage"}, 20000400ULL},
    {"no_receive", {"ReceiveXMLMessage"}, 20000400ULL},
    {"wrong_version", {}, 20000300ULL},
    {"wrong_version_high", {}, 20000400ULL + (1ULL << 32)},
};

} // namespace

TEST(StandinExports, EachBuildOffersExactlyItsEntryPointsAndVersion)
{
    for (const VariantCase& variant : VARIANTS)
    {
        SCOPED_TRACE(variant.variant);
        LoadedLibrary library(libraryPath(variant.variant));
        ASSERT_TRUE(library.isOpen());
        for (const char* name : ENTRY_POINTS)
        {
            // Both sides are booleans: the symbol must be null exactly when the row lists it as
            // missing. An unexpected export fails just like an absent one.
            EXPECT_EQ(library.symbol(name) == nullptr, variant.missing.count(name) == 1) << name;
        }
        if (variant.version != 0)
        {
            ASSERT_NE(library.getVer, nullptr);
            EXPECT_EQ(library.getVer(), variant.version);
        }
    }
}

TEST(StandinExports, LibraryOfTheRightNameThatIsNoLibraryDoesNotOpen)
{
    LoadedLibrary library(libraryPath("not_a_library"));
    EXPECT_FALSE(library.isOpen());
}

TEST(StandinExports, DynamicSymbolTableHoldsOnlyTheEntryPoints)
{
    const ProgramOutput nm = runProgram({"nm", "-D", "--defined-only", libraryPath()});
    // A machine without nm skips the test, but an nm that starts and then fails is a test failure.
    if (nm.startError != 0)
    {
        GTEST_SKIP() << "nm cannot be started: " << std::strerror(nm.startError);
    }
    ASSERT_TRUE(WIFEXITED(nm.status)) << "nm ended by signal " << WTERMSIG(nm.status);
    ASSERT_EQ(0, WEXITSTATUS(nm.status)) << "nm failed on " << libraryPath();
    std::set<std::string> exported;
    std::istringstream lines(nm.text);
    for (std::string line; std::getline(lines, line);)
    {
        // The symbol name is the last field of an nm line, so "0000 T Load" gives "Load". With no
        // space, npos + 1 wraps to 0 and the whole line is taken.
        exported.insert(line.substr(line.find_last_of(' ') + 1));
    }
    ASSERT_FALSE(exported.empty()) << "nm listed no symbol of " << libraryPath();
    EXPECT_EQ(exported, std::set<std::string>(std::begin(ENTRY_POINTS), std::end(ENTRY_POINTS)));
}
