#pragma once

#include "qvk/core/GlobalLogging.h"

#include <gtest/gtest.h>

#include <iostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace qvk_test
{

// Routes kit records into the in-memory log and captures standard error for one test.
class LogCapture
{
public:
    LogCapture() : previousErr(std::cerr.rdbuf(err.rdbuf()))
    {
        namespace gl = qvk::core::global_logging;
        static const bool initialized = (gl::initialize(), true);
        (void)initialized;
        gl::setSeverityLevel(0);
        gl::enableStringLog();
        gl::clearStringLog();
        gl::enableLogging();
    }

    ~LogCapture()
    {
        namespace gl = qvk::core::global_logging;
        gl::disableLogging();
        gl::disableStringLog();
        gl::clearStringLog();
        gl::setSeverityLevel(0);
        std::cerr.rdbuf(previousErr);
    }

    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Lines of the in-memory log without their time stamps, each checked for the
    // "HH:MM:SS:ffffff " prefix and the final line end.
    std::vector<std::string> records() const
    {
        const std::string text = qvk::core::global_logging::stringLog->str();
        std::vector<std::string> lines;
        static const std::regex line("([0-9]{2}):([0-9]{2}):([0-9]{2}):([0-9]{6}) (.*)");
        std::string::size_type start = 0;
        while (start < text.size())
        {
            const std::string::size_type end = text.find('\n', start);
            EXPECT_NE(std::string::npos, end) << "record without a line end: " << text.substr(start);
            const std::string one = text.substr(start, end == std::string::npos ? end : end - start);
            std::smatch match;
            if (std::regex_match(one, match, line))
            {
                lines.push_back(match[5]);
            }
            else
            {
                ADD_FAILURE() << "record without a time stamp: " << one;
                lines.push_back(one);
            }
            if (end == std::string::npos)
            {
                break;
            }
            start = end + 1;
        }
        return lines;
    }

    std::string errors() const { return err.str(); }

private:
    std::ostringstream err;
    std::streambuf* previousErr;
};

// For a test program whose tests log from threads without capturing the records: sets
// the kit's logging up before the first test and leaves it off, as every LogCapture
// does when it ends, so that no test's records reach standard error, in whatever order
// the tests run. Called once, at namespace scope, in one source file of the program.
inline bool keepKitLogOffBetweenCaptures()
{
    class LogOff : public ::testing::Environment
    {
    public:
        void SetUp() override { LogCapture once; }
    };
    ::testing::AddGlobalTestEnvironment(new LogOff);
    return true;
}

} // namespace qvk_test
