/*
 * Turns streamed text or complete messages into entries and sends them through write, which drops
 * them when no channel is set or their level is above the threshold.
 */
#include "qvk/interfaces/cli/cliframework/Logger.h"

namespace cli
{
namespace framework
{

Logger logger;

// With these defaults flushed lines pass the threshold, but level 3 entries made by log do not.
Logger::Logger() : channel(nullptr), level(2), threshold(2) {}

Logger::~Logger() = default;

void Logger::setLevel(int newLevel)
{
    level = newLevel;
}

void Logger::flush()
{
    LogEntry entry(level, stream.str());
    write(entry);
    // clear() resets only the stream's error flags; the next line empties the text.
    stream.clear();
    stream.str(std::string());
}

void Logger::write(LogEntry& entry)
{
    if (channel == nullptr)
    {
        return;
    }
    if (entry.getLevel() > threshold)
    {
        return;
    }
    channel->write(entry);
}

void Logger::log(const int& entryLevel, const std::string& message)
{
    LogEntry entry(entryLevel, message);
    write(entry);
}

void Logger::log(const std::string& message)
{
    log(3, message);
}

void Logger::log(const std::string& message, const std::string& file, const int& line)
{
    LogEntry entry(3, message);
    entry.setFile(file);
    entry.setLine(line);
    write(entry);
}

} // namespace framework
} // namespace cli
