/*
 * Checks how the global logger turns streamed text and direct calls into entries, and which of
 * them reach the installed channel. Text streamed with << gathers in the logger until flush()
 * hands it on as one entry, while log() hands over its message at once. The logger is shared
 * between tests, so the fixture puts its channel, threshold and level back after each one.
 */
#include "qvk/interfaces/cli/cliframework/Logger.h"
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/cli/cliframework/StreamChannel.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

using namespace cli::framework;

namespace
{

// Keeps a copy of each entry, so a test can still inspect it after the logger has moved on.
class RecordingChannel : public LogChannelBase
{
public:
    void write(LogEntry& entry) override { entries.push_back(entry); }
    std::vector<LogEntry> entries;
};

// Restores the global logger after each test.
class LoggerTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The channel goes first, so that the flush below drops leftover text instead of writing
        // it to the recorder.
        logger.setChannel(nullptr);
        logger.setThreshold(2);
        logger.setLevel(2);
        logger.flush();
    }
    RecordingChannel recorder;
};

TEST_F(LoggerTest, DefaultsAndEntry)
{
    EXPECT_EQ(nullptr, logger.getChannel());
    EXPECT_EQ(2, logger.getThreshold());
    LogEntry entry;
    EXPECT_EQ(3, entry.getLevel());
    EXPECT_EQ("", entry.getMessage());
    EXPECT_EQ("", entry.getFile());
    EXPECT_EQ(0, entry.getLine());
    LogEntry given(1, "m");
    EXPECT_EQ(1, given.getLevel());
    EXPECT_EQ("m", given.getMessage());
}

TEST_F(LoggerTest, FlushWithoutChannelStillEmptiesTheLine)
{
    logger << "first" << std::endl;
    // Without a channel "first" is discarded, not saved up, so the recorder later sees only
    // "second2\n".
    logger.flush();
    logger.setChannel(&recorder);
    logger << "second" << 2 << std::endl;
    logger.flush();
    ASSERT_EQ(1u, recorder.entries.size());
    EXPECT_EQ("second2\n", recorder.entries[0].getMessage());
    EXPECT_EQ(2, recorder.entries[0].getLevel());
}

TEST_F(LoggerTest, StreamChannelWritesLevelAndMessage)
{
    std::ostringstream out;
    StreamChannel channel(out);
    logger.setChannel(&channel);
    logger << "line" << std::endl;
    logger.flush();
    logger.log(0, "direct");
    logger.log("trace"); // level 3, above the threshold
    // The streamed message brings its own newline from std::endl and the channel adds another,
    // hence the blank line.
    EXPECT_EQ("2: line\n\n0: direct\n", out.str());
}

TEST_F(LoggerTest, ThresholdDecidesTraceLines)
{
    logger.setChannel(&recorder);
    {
        TraceScope scope("file.cpp", "operation", 42);
    }
    EXPECT_TRUE(recorder.entries.empty());

    // Trace entries have level 3, so they pass only once the threshold goes from 2 to 3.
    logger.setThreshold(3);
    {
        TraceScope scope("file.cpp", "operation", 42);
        logger.log(2, "inside");
    }
    // The scope writes its exit entry when it is destroyed at the closing brace, so it follows
    // "inside".
    ASSERT_EQ(3u, recorder.entries.size());
    EXPECT_EQ("Entering operation", recorder.entries[0].getMessage());
    EXPECT_EQ("file.cpp", recorder.entries[0].getFile());
    EXPECT_EQ(42, recorder.entries[0].getLine());
    EXPECT_EQ(3, recorder.entries[0].getLevel());
    EXPECT_EQ("inside", recorder.entries[1].getMessage());
    EXPECT_EQ("Exiting operation", recorder.entries[2].getMessage());
    EXPECT_EQ("", recorder.entries[2].getFile());
    EXPECT_EQ(0, recorder.entries[2].getLine());
}

TEST_F(LoggerTest, ErrorLineLeavesLevelAtZero)
{
    logger.setChannel(&recorder);
    ErrorResult error(8, "Bad.", "");
    EXPECT_EQ("Error: Bad.", error.outputText());
    // Nothing raises the level again after the error was logged at 0, so this text goes out at 0
    // as well.
    logger << "info" << std::endl;
    logger.flush();
    ASSERT_EQ(2u, recorder.entries.size());
    EXPECT_EQ("ErrorBad.\n", recorder.entries[0].getMessage());
    EXPECT_EQ(0, recorder.entries[0].getLevel());
    EXPECT_EQ(0, recorder.entries[1].getLevel());
}

} // namespace
