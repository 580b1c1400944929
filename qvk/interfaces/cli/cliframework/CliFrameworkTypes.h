// Common types and string functions of the command-line framework.
#pragma once

#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"

#include <cstddef>
#include <string>
#include <vector>

namespace cli
{
namespace framework
{

// Kind of a command-line token; Option, Target and Property also select a command's part list.
enum TokenType
{
    VALUE = 1,
    VERB = 2,
    OPTION = 3,
    TARGET = 4,
    PROPERTY = 5,
    EQUAL = 6,
    COMMA = 7
};

// ASCII-only lower case of every byte.
std::string toLower(const std::string& text);
// The text without leading and trailing blanks and tabs; "" when nothing else is left.
std::string trim(const std::string& text);
// Equal ignoring ASCII case.
bool stringsIEqual(const std::string& a, const std::string& b);
// Whether the text is written as a bare number: optional "-", decimal digits with at most one
// point and at least one digit, no leading zero unless the text is "0"; with allowHex also "0x..." .
bool stringIsNumeric(const std::string& text, bool allowHex);
// "Value", "Verb", "Option", "Target", "Property", "Equal", "Comma", else "UNKNOWN".
std::string tokenTypeToString(unsigned int type);
// The trimmed pieces of a NUL-terminated text between separators.
std::vector<std::string> splitList(const char* text, char separator);
// Columns and rows of the terminal on standard input; 0 on success, -1 (and 0, 0) on failure.
int getConsoleSize(int size[2]);
// Copies ".so" into the buffer (the NUL only when the buffer holds four bytes).
char* getLibraryExtension(char* buffer, std::size_t size);
void* openLibrary(const char* path);
void* getSymbol(void* library, const char* name);

} // namespace framework
} // namespace cli
