// A dump interrupted by a signal while its data goes to the temporary file beside the destination:
// the process ends by that signal and only the old destination is left, whole.
#include "e2e/E2eFixture.h"
#include "support/FolderEntries.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace e2e
{
namespace
{

// Large enough that writing it takes a while, small enough for a sanitizer build.
const std::size_t LOG_SIZE = 16u * 1024u * 1024u;
const std::string OLD_CONTENT = "the log of an earlier dump";

struct Outcome
{
    bool caught = false; // the signal went out while the temporary file existed
    int status = 0;      // as waitpid reports it
};

class InterruptedWrite : public E2eTest
{
protected:
    void SetUp() override
    {
        E2eTest::SetUp();
        folder = temp + "/work";
    }

    // Dumps a large log onto folder/big.bin and sends the signal once the temporary file beside it
    // exists: the process is stopped when the file appears, the signal is sent only when the file
    // is still there, then the process goes on. A signal that is ignored starts out ignored.
    Outcome interrupt(int signalNumber, bool ignored)
    {
        Outcome outcome;
        const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
        if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE) < 0)
        {
            ADD_FAILURE() << "inotify: " << strerror(errno);
            return outcome;
        }
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e)
        {
            if (std::strncmp(*e, "ZEMTA_STANDIN_", 14) != 0)
            {
                env.push_back(*e);
            }
        }
        env.push_back("ZEMTA_STANDIN_STATE=" + statePath);
        env.push_back("ZEMTA_STANDIN_RECORD=" + recordPath);
        env.push_back("ZEMTA_STANDIN_CALLS=" + callsPath);
        env.push_back("ZEMTA_STANDIN_LOG_SIZE=" + std::to_string(LOG_SIZE));
        std::vector<char*> envp;
        for (std::string& e : env)
        {
            envp.push_back(&e[0]);
        }
        envp.push_back(nullptr);
        const std::string exe = binDir() + "/zemta";
        const std::string destination = folder + "/big.bin";
        std::vector<std::string> args = {exe, "dump", "-destination", destination, "-orvexssd", "0", "-eventlog"};
        std::vector<char*> argv;
        for (std::string& a : args)
        {
            argv.push_back(&a[0]);
        }
        argv.push_back(nullptr);
        const std::string output = temp + "/output.txt";

        const pid_t pid = fork();
        if (pid == 0)
        {
            const int null = open("/dev/null", O_RDONLY);
            const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            dup2(null, 0);
            dup2(out, 1);
            dup2(out, 2);
            signal(signalNumber, ignored ? SIG_IGN : SIG_DFL);
            execve(exe.c_str(), argv.data(), envp.data());
            _exit(127);
        }

        std::string temporary;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (temporary.empty() && std::chrono::steady_clock::now() < deadline)
        {
            pollfd ready = {watch, POLLIN, 0};
            if (poll(&ready, 1, 100) > 0)
            {
                alignas(inotify_event) char events[4096];
                const ssize_t length = read(watch, events, sizeof(events));
                for (ssize_t at = 0; at < length;)
                {
                    const inotify_event* event = reinterpret_cast<const inotify_event*>(events + at);
                    const std::string name = event->len > 0 ? event->name : "";
                    if (name.rfind(".big.bin.", 0) == 0)
                    {
                        kill(pid, SIGSTOP);
                        temporary = folder + "/" + name;
                    }
                    at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
                }
            }
            else if (waitpid(pid, &outcome.status, WNOHANG) == pid)
            {
                close(watch);
                return outcome;
            }
        }
        close(watch);
        if (temporary.empty())
        {
            kill(pid, SIGKILL);
            waitpid(pid, &outcome.status, 0);
            ADD_FAILURE() << "no temporary file within a minute";
            return outcome;
        }
        if (waitpid(pid, &outcome.status, WUNTRACED) != pid || !WIFSTOPPED(outcome.status))
        {
            return outcome;
        }
        struct stat info;
        outcome.caught = stat(temporary.c_str(), &info) == 0;
        if (outcome.caught)
        {
            kill(pid, signalNumber);
        }
        kill(pid, SIGCONT);
        waitpid(pid, &outcome.status, 0);
        return outcome;
    }

    std::string folder;
};

TEST_F(InterruptedWrite, OnlyTheOldDestinationIsLeft)
{
    const struct
    {
        int signalNumber;
        bool ignored;
    } cases[] = {{SIGTERM, false}, {SIGINT, false}, {SIGHUP, false}, {SIGHUP, true}};
    for (const auto& c : cases)
    {
        const std::string label = std::string(strsignal(c.signalNumber)) + (c.ignored ? ", ignored" : "");
        Outcome outcome;
        // The write may end before the process stops; a few attempts find it writing.
        for (int attempt = 0; attempt < 5 && !outcome.caught; ++attempt)
        {
            removeAll(folder);
            writeText(folder + "/big.bin", OLD_CONTENT);
            outcome = interrupt(c.signalNumber, c.ignored);
        }
        ASSERT_TRUE(outcome.caught) << label << ": the write was never caught";
        if (c.ignored)
        {
            EXPECT_TRUE(WIFEXITED(outcome.status) && WEXITSTATUS(outcome.status) == 0)
                << label << ": status " << outcome.status << "\n"
                << readText(temp + "/output.txt");
            EXPECT_EQ(LOG_SIZE, readText(folder + "/big.bin").size()) << label;
        }
        else
        {
            EXPECT_TRUE(WIFSIGNALED(outcome.status) && WTERMSIG(outcome.status) == c.signalNumber)
                << label << ": status " << outcome.status << "\n"
                << readText(temp + "/output.txt");
            EXPECT_EQ(OLD_CONTENT, readText(folder + "/big.bin")) << label;
        }
        EXPECT_EQ(std::vector<std::string>{"big.bin"}, zemta::testing::folderEntries(folder)) << label;
    }
}

} // namespace
} // namespace e2e
