/*
 * Runs a program as a child process with its three standard streams on pipes, feeds it input while
 * collecting what it prints, and reduces its end to one exit code. The other functions give the
 * build's fixed paths and small file helpers for preparing and inspecting test folders.
 */
#include "e2e/ZemtaRunner.h"

#include "build_settings.h"
#include "support/OtherUser.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace e2e
{
namespace
{
// An entry of -1 marks an end that is already closed, so nothing is closed twice.
void closePipe(int fds[2])
{
    for (int i = 0; i < 2; ++i)
        if (fds[i] >= 0)
            ::close(fds[i]);
}

// The pattern is taken by value because mkdtemp() replaces its trailing XXXXXX in place; the
// changed copy is the name of the new folder.
std::string makeDirLike(std::string pattern)
{
    if (::mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("mkdtemp failed: " + pattern);
    return pattern;
}
} // namespace

std::string binDir()
{
    return ZEMTA_TEST_BIN_DIR;
}
std::string homeDir()
{
    return ZEMTA_HOME_DIR;
}
std::string lsiDir()
{
    return ZEMTA_LSI_DIR;
}
std::string logFile()
{
    return ZEMTA_QVKI_LOG_FILE;
}
std::string configFile()
{
    // Joined without a separator, so the home folder setting has to end in a slash.
    return homeDir() + "zemta_config.xml";
}

RunResult runZemta(const std::vector<std::string>& args, const RunOptions& options)
{
    const std::string exe = options.executable.empty() ? binDir() + "/zemta" : options.executable;
    int in[2] = {-1, -1}, out[2] = {-1, -1}, err[2] = {-1, -1};
    if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0)
        throw std::runtime_error("pipe failed");

    // Inherited variables that the options set again are left out first, so such a name appears
    // once, with the value from the options.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
    {
        std::string entry = *e;
        std::string key = entry.substr(0, entry.find('='));
        if (options.environment.count(key) == 0)
            env.push_back(entry);
    }
    for (const auto& [key, value] : options.environment)
        env.push_back(key + "=" + value);

    pid_t pid = ::fork();
    if (pid < 0)
        throw std::runtime_error("fork failed");
    if (pid == 0)
    {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        ::dup2(err[1], 2);
        // The originals must go after the dup2() calls: if the child kept the write end of its own
        // input, it would never see end of file there.
        closePipe(in);
        closePipe(out);
        closePipe(err);
        // A setup step that fails ends the child with 126 and a failed exec with 127, so the
        // caller sees both as exit codes.
        if (!options.workingDirectory.empty() && ::chdir(options.workingDirectory.c_str()) != 0)
            ::_exit(126);
        if (options.fileSizeLimit >= 0)
        {
            struct rlimit limit;
            limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(options.fileSizeLimit);
            // As a batch job has it: the signal at its default, which ends a process.
            ::signal(SIGXFSZ, SIG_DFL);
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
                ::_exit(126);
        }
        // Done last, so the folder change and the limit still happen as the starting user.
        if (options.user >= 0 && !zemta::testing::becomeUser(static_cast<uid_t>(options.user)))
            ::_exit(126);
        // execve() wants arrays that end in a null pointer. The entries point into exe, args and
        // env, which stay in place until the call.
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(exe.c_str()));
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (auto& e : env)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        ::execve(exe.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    // Marked for closePipe(). The parent had to close its write ends of out and err, or reading
    // them would never reach end of file.
    in[0] = out[1] = err[1] = -1;

    // Feed the input, then read both streams until they close.
    signal(SIGPIPE, SIG_IGN);
    size_t written = 0;
    // Without input the pipe is closed at once, so a child that reads gets end of file.
    if (options.input.empty())
    {
        ::close(in[1]);
        in[1] = -1;
    }
    RunResult result;
    pollfd fds[3];
    bool outOpen = true, errOpen = true;
    while (outOpen || errOpen || in[1] >= 0)
    {
        // The poll set is rebuilt each round from the ends still open; an index of -1 means that
        // end was not polled.
        int n = 0;
        int outIdx = -1, errIdx = -1, inIdx = -1;
        if (outOpen)
        {
            fds[n] = {out[0], POLLIN, 0};
            outIdx = n++;
        }
        if (errOpen)
        {
            fds[n] = {err[0], POLLIN, 0};
            errIdx = n++;
        }
        if (in[1] >= 0)
        {
            fds[n] = {in[1], POLLOUT, 0};
            inIdx = n++;
        }
        // A minute without any event, or a failed poll, ends the collecting and keeps what has
        // arrived.
        if (::poll(fds, n, 60000) <= 0)
            break;
        char buffer[65536];
        auto drain = [&](int idx, int fd, std::string& into, bool& open)
        {
            // A hangup counts too, since unread data can remain after the child closes its end;
            // the stream is done when read() returns 0 or fails.
            if (idx >= 0 && (fds[idx].revents & (POLLIN | POLLHUP | POLLERR)))
            {
                ssize_t r = ::read(fd, buffer, sizeof buffer);
                if (r <= 0)
                    open = false;
                else
                    into.append(buffer, static_cast<size_t>(r));
            }
        };
        drain(outIdx, out[0], result.out, outOpen);
        drain(errIdx, err[0], result.err, errOpen);
        if (inIdx >= 0 && (fds[inIdx].revents & (POLLOUT | POLLERR | POLLHUP)))
        {
            ssize_t w = ::write(in[1], options.input.data() + written, options.input.size() - written);
            if (w > 0)
                written += static_cast<size_t>(w);
            // A partial write goes on from the written count next round. With SIGPIPE ignored, a
            // child that stopped reading shows up as a failed write and ends the feeding.
            if (w <= 0 || written == options.input.size())
            {
                ::close(in[1]);
                in[1] = -1;
            }
        }
    }
    closePipe(in);
    closePipe(out);
    closePipe(err);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A signal is mapped as shells do it: a child killed by SIGKILL, number 9, gives 137.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

std::string readText(const std::string& path)
{
    // A file that cannot be opened yields an empty text, not an error.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void writeText(const std::string& path, const std::string& text)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

bool exists(const std::string& path)
{
    return std::filesystem::exists(path);
}

void removeAll(const std::string& path)
{
    // The error code overload keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string makeTempDir()
{
    return makeDirLike((std::filesystem::temp_directory_path() / "zemta-e2e-XXXXXX").string());
}

std::string makeProgramDir()
{
    const std::filesystem::path programs = std::filesystem::path(ZEMTA_TEST_BINARY_DIR) / "e2e-programs";
    std::filesystem::create_directories(programs);
    return makeDirLike((programs / "XXXXXX").string());
}
} // namespace e2e
