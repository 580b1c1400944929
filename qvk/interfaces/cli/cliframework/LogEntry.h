// One finished line of the framework logger.
#pragma once

#include <string>

namespace cli
{
namespace framework
{

// Logger builds one for each message and passes it to the channel by non-const reference, so a
// channel may change it.
class LogEntry
{
public:
    LogEntry();
    LogEntry(int level, const std::string& message);

    int getLevel() const { return level; }
    void setLevel(const int& newLevel) { level = newLevel; }
    std::string getMessage() const { return message; }
    void setMessage(const std::string& newMessage) { message = newMessage; }
    const std::string& getFile() const { return file; }
    void setFile(const std::string& newFile) { file = newFile; }
    int getLine() const { return line; }
    void setLine(const int& newLine) { line = newLine; }

private:
    // Higher numbers are less important: Logger::write drops those above its threshold.
    int level;
    std::string message;
    std::string file;
    int line;
};

} // namespace framework
} // namespace cli
