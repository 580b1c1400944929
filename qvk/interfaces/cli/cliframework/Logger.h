// The framework logger: collects one line at a time and hands it to an optional channel.
#pragma once

#include "qvk/interfaces/cli/cliframework/LogChannelBase.h"
#include "qvk/interfaces/cli/cliframework/LogEntry.h"

#include <ostream>
#include <sstream>
#include <string>

namespace cli
{
namespace framework
{

class Logger
{
public:
    Logger();
    ~Logger();
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    template <typename T> Logger& operator<<(const T& value)
    {
        stream << value;
        return *this;
    }
    Logger& operator<<(std::ostream& (*manipulator)(std::ostream&))
    {
        manipulator(stream);
        return *this;
    }

    void setLevel(int newLevel);
    // Makes one entry of the collected text at the current level and starts a new line.
    void flush();
    void write(LogEntry& entry);
    void log(const int& entryLevel, const std::string& message);
    void log(const std::string& message);
    void log(const std::string& message, const std::string& file, const int& line);

    // True when an entry of that level would reach a channel; callers skip building text otherwise.
    bool isEnabled(int entryLevel) const { return channel != nullptr && entryLevel <= threshold; }
    bool isEnabled() const { return isEnabled(level); }

    void setChannel(LogChannelBase* newChannel) { channel = newChannel; }
    LogChannelBase* getChannel() const { return channel; }
    void setThreshold(const int& newThreshold) { threshold = newThreshold; }
    int getThreshold() const { return threshold; }

private:
    std::stringstream stream;
    LogChannelBase* channel; // not owned
    int level;
    int threshold;
};

extern Logger logger;

} // namespace framework
} // namespace cli
