/*
 * Holds the text helpers of the command-line framework together with thin wrappers over the
 * terminal and dynamic-loader calls of the platform. The helpers keep no state and return new
 * values. Comparison is built on toLower and list splitting on trim, so a change to either of
 * those shows in their callers too.
 */
#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"

#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include <algorithm>
#include <cstring>
#include <dlfcn.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace cli
{
namespace framework
{

namespace
{

// Works on the ASCII range only, so the result does not depend on the locale and bytes of
// multi-byte characters pass through unchanged.
char asciiLower(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDecimalDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

} // namespace

std::string toLower(const std::string& text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), asciiLower);
    return result;
}

std::string trim(const std::string& text)
{
    std::size_t first = 0;
    while (first < text.size() && isBlank(text[first]))
    {
        ++first;
    }
    if (first == text.size())
    {
        return std::string();
    }
    std::size_t last = text.size() - 1;
    // Needs no lower bound: the check above has shown that a non-blank character exists at first
    // or later, so the loop stops there at the latest.
    while (isBlank(text[last]))
    {
        --last;
    }
    return text.substr(first, last - first + 1);
}

bool stringsIEqual(const std::string& a, const std::string& b)
{
    CLI_FRAMEWORK_TRACE();
    if (a.size() != b.size())
    {
        return false;
    }
    return toLower(a) == toLower(b);
}

bool stringIsNumeric(const std::string& text, bool allowHex)
{
    CLI_FRAMEWORK_TRACE();
    if (text.empty())
    {
        return false;
    }
    // "0x" alone is too short for this branch and is then rejected by the leading-zero test below.
    if (allowHex && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    {
        return std::all_of(text.begin() + 2, text.end(), isHexDigit);
    }
    // Looks at the first character only, so "007" and "0.5" are rejected while "0" goes on to the
    // scan.
    if (text.size() > 1 && text[0] == '0')
    {
        return false;
    }
    std::size_t pos = (text[0] == '-') ? 1 : 0;
    bool point = false;
    bool digit = false;
    for (; pos < text.size(); ++pos)
    {
        const char c = text[pos];
        if (isDecimalDigit(c))
        {
            digit = true;
        }
        else if (c == '.' && !point)
        {
            point = true;
        }
        else
        {
            return false;
        }
    }
    // Rejects texts such as "-", "." and "-.", which pass the loop without a digit.
    return digit;
}

std::string tokenTypeToString(unsigned int type)
{
    switch (type)
    {
    case VALUE:
        return "Value";
    case VERB:
        return "Verb";
    case OPTION:
        return "Option";
    case TARGET:
        return "Target";
    case PROPERTY:
        return "Property";
    case EQUAL:
        return "Equal";
    case COMMA:
        return "Comma";
    default:
        return "UNKNOWN";
    }
}

std::vector<std::string> splitList(const char* text, char separator)
{
    std::vector<std::string> pieces;
    if (text == nullptr)
    {
        return pieces;
    }
    const char* start = text;
    while (true)
    {
        const char* end = start;
        while (*end != '\0' && *end != separator)
        {
            ++end;
        }
        // Empty pieces are kept: "a, ,b" split at a comma gives "a", "" and "b", and an empty text
        // gives one empty piece, whereas a null text gives none.
        pieces.push_back(trim(std::string(start, end)));
        if (*end == '\0')
        {
            break;
        }
        start = end + 1;
    }
    return pieces;
}

int getConsoleSize(int size[2])
{
    if (size == nullptr)
    {
        return -1;
    }
    size[0] = 0;
    size[1] = 0;
    struct winsize window;
    std::memset(&window, 0, sizeof(window));
    // Fails when standard input is not a terminal, for example a pipe; the zeros stored above are
    // then what the caller sees.
    if (ioctl(STDIN_FILENO, TIOCGWINSZ, &window) < 0)
    {
        return -1;
    }
    size[0] = window.ws_col;
    size[1] = window.ws_row;
    return 0;
}

char* getLibraryExtension(char* buffer, std::size_t size)
{
    if (buffer != nullptr)
    {
        // The literal's four bytes include its NUL.
        std::memcpy(buffer, ".so", std::min<std::size_t>(size, 4));
    }
    return buffer;
}

void* openLibrary(const char* path)
{
    // Lazy binding resolves functions at their first call, so a missing function need not make the
    // open fail.
    return dlopen(path, RTLD_LAZY);
}

void* getSymbol(void* library, const char* name)
{
    return dlsym(library, name);
}

} // namespace framework
} // namespace cli
