// Runs the real zemta binary the way a user would and captures what it printed.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace e2e
{
struct RunResult
{
    std::string out;
    std::string err;
    int exitCode = -1;
};

struct RunOptions
{
    std::string input;                              // fed to standard input, then closed
    std::map<std::string, std::string> environment; // added to the inherited environment
    std::string workingDirectory;                   // empty: the test's own
    std::string executable;                         // empty: the built zemta
    long long fileSizeLimit = -1;                   // bytes a file may grow to, SIGXFSZ at its default; -1: none
    long long user = -1;                            // from root: the user (and group of that number) to run as
};

RunResult runZemta(const std::vector<std::string>& args, const RunOptions& options = {});

// Folder layout of the test build (fixed locations point into the build tree).
std::string binDir();
std::string homeDir(); // stands for /opt/orvex/zemta/
std::string lsiDir();  // stands for /usr/lib/zemta/
std::string logFile(); // stands for /var/log/QVKI.log
std::string configFile();

std::string readText(const std::string& path);
void writeText(const std::string& path, const std::string& text);
bool exists(const std::string& path);
void removeAll(const std::string& path);
std::string makeTempDir();
// A fresh folder under the build tree, for copies of programs and libraries that are run: the
// temporary folder may be mounted noexec.
std::string makeProgramDir();
} // namespace e2e
