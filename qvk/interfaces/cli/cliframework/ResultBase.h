// Base of every command result: an error code and the output type that selects a writer.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace cli
{
namespace framework
{

enum OutputType
{
    OUTPUT_TYPE_TEXT = 0,
    OUTPUT_TYPE_NVMXML = 1,
    OUTPUT_TYPE_ESX = 2,
    OUTPUT_TYPE_TEXT_TABLE = 3,
    OUTPUT_TYPE_JSON = 4,
    OUTPUT_TYPE_CSV = 5
};

class ResultBase
{
public:
    ResultBase();
    virtual ~ResultBase() = default;

    virtual std::string outputText() = 0;
    virtual std::string outputXml() = 0;
    virtual std::string outputEsxXml() = 0;
    virtual std::string outputTextTable();
    virtual std::string outputJson() = 0;
    virtual std::string outputCSV() = 0;

    std::int32_t getErrorCode();
    void setErrorCode(std::int32_t code);
    std::int32_t getOutputType();
    void setOutputType(std::int32_t type);

    // The text of the writer that the output type selects; empty for a type outside 0 to 5.
    std::string output();
    // Selects the output type from the "-output" entry of the parsed options (ignoring case);
    // false when the entry names no output format.
    bool setOutputOption(const std::map<std::string, std::string>& options);

private:
    std::int32_t errorCode;
    std::int32_t outputType;
};

// printf-style formatting into a string of any length.
std::string formatString(const char* format, ...) __attribute__((format(printf, 1, 2)));

} // namespace framework
} // namespace cli
