/*
 * Wraps system and C library calls for error texts, the program's folder, shared libraries,
 * descriptors and shell commands. Failures come back as return values, such as a null pointer,
 * false or a fallback folder. The functions share no state, and a handle from loadLibrary stays
 * with the caller, as nothing here calls dlclose.
 */
#include "qvk/core/Os.h"

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <unistd.h>

namespace qvk
{
namespace core
{
namespace os
{

std::string getErrorText(std::int32_t errorNumber)
{
    return std::strerror(errorNumber);
}

std::string getExecutableDirectory()
{
    try
    {
        const boost::filesystem::path base = boost::filesystem::current_path();
        boost::filesystem::path program = boost::filesystem::canonical("/proc/self/exe", base);
        program.remove_filename();
        std::string folder = program.string();
        // Adds a slash only when it is missing: "/opt/tool" becomes "/opt/tool/", while "/" stays
        // as it is.
        if (folder.empty() || folder.back() != '/')
        {
            folder += '/';
        }
        return folder;
    }
    catch (...)
    {
        return "./";
    }
}

void* loadLibrary(const std::string& path)
{
    return dlopen(path.c_str(), RTLD_LAZY);
}

void* getFunction(void* library, const std::string& name)
{
    return dlsym(library, name.c_str());
}

int closeHandle(std::int32_t& descriptor)
{
    return close(descriptor);
}

std::string runCommand(const std::string& command, const std::string& arguments, std::int32_t& exitCode)
{
    std::string output;
    const std::string line = command + " " + arguments + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    if (pipe == nullptr)
    {
        exitCode = 1;
        return output;
    }
    int c = 0;
    while ((c = std::fgetc(pipe)) != EOF)
    {
        // Lines are joined without a separator: "ab", a line feed and "cd" give "abcd".
        if (c != '\n')
        {
            output += static_cast<char>(c);
        }
    }
    const int status = pclose(pipe);
    // The wait status holds the exit code in bits 8 to 15: exit code 3 arrives as 768, and 768 >>
    // 8 is 3.
    exitCode = (status >> 8) & 0xFF;
    return output;
}

bool runCommand(const std::string& command, std::vector<std::string>& lines)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
    {
        return false;
    }
    std::string line;
    int c = 0;
    while ((c = std::fgetc(pipe)) != EOF)
    {
        if (c == '\n')
        {
            if (!line.empty())
            {
                lines.push_back(line);
            }
            line.clear();
        }
        else
        {
            line += static_cast<char>(c);
        }
    }
    if (!line.empty())
    {
        lines.push_back(line);
    }
    // The exit status is dropped here: true means only that the pipe was opened.
    pclose(pipe);
    return true;
}

} // namespace os
} // namespace core
} // namespace qvk
