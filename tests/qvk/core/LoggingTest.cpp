/*
 * Checks what the logger writes for a record and where that record ends up: a string stream, the
 * log stream, a file or standard error. Most tests hold a LogCapture for their whole body, write
 * with QVK_LOG or QVK_LOG_AT, then compare the captured records and the standard error text. The
 * switches and streams are global, so a test that changes them beyond the capture puts them back.
 * The last pair runs this same program again as a child, because logging before set-up needs a
 * process in which initialize has not run.
 */
#include "support/LogCapture.h"

#include "qvk/core/FunctionTrace.h"
#include "qvk/core/GlobalLogging.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace gl = qvk::core::global_logging;
using qvk_test::LogCapture;

namespace
{

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The line goes back through the reference because the trace takes it as a plain argument; the
// caller can then build the expected entry text. The trace object is destroyed on return, which is
// what writes the exit record.
void traced(int& line)
{
    line = __LINE__;
    gl::FunctionTrace trace("Some.cpp", line, "traced");
}

} // namespace

TEST(LoggingNames, FunctionNameIsTheTextAfterTheLastColon)
{
    EXPECT_EQ("run", gl::getFunctionName("run"));
    EXPECT_EQ("run", gl::getFunctionName("a::b::run"));
    EXPECT_EQ("", gl::getFunctionName("a::"));
    EXPECT_EQ("", gl::getFunctionName(""));
}

TEST(LoggingNames, FileNameIsTheLastPathComponent)
{
    EXPECT_EQ("Payload.cpp", gl::getFileName("Payload.cpp"));
    EXPECT_EQ("Payload.cpp", gl::getFileName("/src/qvk/core/Payload.cpp"));
    // A path that ends in a slash gives ".", not an empty name; an empty path gives an empty one.
    EXPECT_EQ(".", gl::getFileName("/src/qvk/"));
    EXPECT_EQ("", gl::getFileName(""));
}

TEST(Logging, RecordTextNamesFileLineAndFunction)
{
    LogCapture capture;
    // The first record must stand directly below this statement and the second directly below the
    // first, since the expected texts are built from line and line + 1.
    const int line = __LINE__ + 1;
    QVK_LOG(2, "job " << 42 << " done");
    QVK_LOG(boost::log::trivial::error, "failed");

    const std::vector<std::string> records = capture.records();
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ("[info] LoggingTest.cpp(" + std::to_string(line) + ") TestBody: job 42 done", records[0]);
    EXPECT_EQ("[error] LoggingTest.cpp(" + std::to_string(line + 1) + ") TestBody: failed", records[1]);
    EXPECT_EQ("", capture.errors());
}

TEST(Logging, SinkAlwaysAddsALineEnd)
{
    LogCapture capture;
    QVK_LOG_AT(1, 9, "ends with its own\n");
    // The stream is read directly and only its tail compared, so text ahead of the severity does
    // not matter. The message's own newline plus the sink's gives two.
    const std::string text = gl::stringLog->str();
    const std::string tail = "[debug] LoggingTest.cpp(9) TestBody: ends with its own\n\n";
    // Without this guard a shorter text would make the unsigned subtraction below wrap and substr
    // throw.
    ASSERT_GE(text.size(), tail.size());
    EXPECT_EQ(tail, text.substr(text.size() - tail.size()));
}

TEST(Logging, ExplicitLineFormUsesTheGivenLine)
{
    LogCapture capture;
    QVK_LOG_AT(4, 77, "x");
    const std::vector<std::string> records = capture.records();
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ("[error] LoggingTest.cpp(77) TestBody: x", records[0]);
}

TEST(Logging, FatalAlsoGoesToStandardErrorWithoutLineEnd)
{
    LogCapture capture;
    // Two fatal records show the missing separator: on standard error the second starts right
    // after the first, while the captured records stay apart.
    QVK_LOG_AT(5, 10, "first");
    QVK_LOG_AT(5, 11, "second");
    EXPECT_EQ("[fatal] LoggingTest.cpp(10) TestBody: first[fatal] LoggingTest.cpp(11) TestBody: second",
              capture.errors());
    const std::vector<std::string> records = capture.records();
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ("[fatal] LoggingTest.cpp(10) TestBody: first", records[0]);
}

TEST(Logging, SeverityThresholdFiltersRecordsButNotTheFatalCopy)
{
    LogCapture capture;
    // The threshold is inclusive: with 4 set, levels 1 and 2 are dropped and 4 passes.
    gl::setSeverityLevel(4);
    EXPECT_EQ(4, gl::getSeverityLevel());
    QVK_LOG(1, "hidden");
    QVK_LOG(2, "hidden");
    QVK_LOG(4, "shown");
    const std::vector<std::string> records = capture.records();
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ("[error] LoggingTest.cpp", records[0].substr(0, 23));

    // Switched off, the fatal message adds no record, so the count stays 1, yet its copy still
    // reaches standard error.
    gl::disableLogging();
    QVK_LOG_AT(5, 3, "off");
    EXPECT_EQ(1u, capture.records().size());
    EXPECT_EQ("[fatal] LoggingTest.cpp(3) TestBody: off", capture.errors());
}

TEST(Logging, MessageIsNotComposedForARefusedRecord)
{
    LogCapture capture;
    gl::disableLogging();
    int evaluated = 0;
    // The counter shows whether the macro evaluated its message: a refused record leaves it at 0,
    // so a side effect inside a log message happens only when the record is accepted.
    auto count = [&evaluated]() { return ++evaluated; };
    QVK_LOG(4, "value " << count());
    EXPECT_EQ(0, evaluated);
    gl::enableLogging();
    QVK_LOG(4, "value " << count());
    EXPECT_EQ(1, evaluated);
}

TEST(Logging, TraceEntryCarriesTheLineExitDoesNot)
{
    LogCapture capture;
    int line = 0;
    traced(line);
    const std::vector<std::string> records = capture.records();
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ("[debug] Some.cpp(" + std::to_string(line) + ") traced: Entering", records[0]);
    EXPECT_EQ("[debug] Some.cpp traced: Exiting", records[1]);
}

TEST(Logging, StringLogSwitchesAndClear)
{
    LogCapture capture;
    EXPECT_TRUE(gl::isStringEnabled());
    gl::enableStringLog(); // attaching twice still writes each record once
    QVK_LOG(2, "a");
    EXPECT_EQ(1u, capture.records().size());
    gl::clearStringLog();
    EXPECT_TRUE(capture.records().empty());
    gl::disableStringLog();
    EXPECT_FALSE(gl::isStringEnabled());
    QVK_LOG(2, "b");
    EXPECT_TRUE(capture.records().empty());
    EXPECT_EQ(gl::stringLog.get(), gl::getStringLog().get());
}

TEST(Logging, ConsoleLogWritesToTheLogStream)
{
    LogCapture capture;
    std::ostringstream console;
    // Must be undone before console is destroyed, or std::clog would keep a pointer to a dead
    // buffer. The checks in between are EXPECTs, which do not leave the test early.
    std::streambuf* previous = std::clog.rdbuf(console.rdbuf());
    gl::enableConsoleLog();
    EXPECT_TRUE(gl::isConsoleEnabled());
    QVK_LOG_AT(2, 8, "to the console");
    gl::disableConsoleLog();
    EXPECT_FALSE(gl::isConsoleEnabled());
    QVK_LOG_AT(2, 9, "not to the console");
    std::clog.rdbuf(previous);

    const std::string text = console.str();
    EXPECT_NE(std::string::npos, text.find(" [info] LoggingTest.cpp(8) TestBody: to the console\n"));
    EXPECT_EQ(std::string::npos, text.find("not to the console"));
}

TEST(Logging, InitializeLeavesLoggingDisabled)
{
    LogCapture capture;
    gl::initialize();
    gl::enableStringLog(); // the new sink's stream
    QVK_LOG_AT(4, 1, "while disabled");
    EXPECT_TRUE(gl::stringLog->str().empty());
    gl::enableLogging();
    QVK_LOG_AT(4, 2, "enabled");
    EXPECT_NE(std::string::npos, gl::stringLog->str().find("[error] LoggingTest.cpp(2) TestBody: enabled\n"));
    gl::disableStringLog();
}

// Gives each file test its own directory under /tmp and brings the global file name and append
// flag back afterwards, so the tests do not depend on their order.
class FileLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/qvk_log_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        dir = pattern;
        savedName = gl::fileLogName;
        savedAppend = gl::fileLogAppend;
    }

    void TearDown() override
    {
        // The log is switched off and fileLog dropped before the directory that holds its file is
        // removed.
        gl::disableFileLog();
        gl::fileLog.reset();
        gl::fileLogName = savedName;
        gl::fileLogAppend = savedAppend;
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }

    std::string dir;
    std::string savedName;
    bool savedAppend = true;
};

TEST_F(FileLogTest, WritesAppendsAndTruncates)
{
    LogCapture capture;
    const std::string path = dir + "/kit.log";
    gl::setFileLog(path, true);
    EXPECT_FALSE(gl::isFileEnabled());
    EXPECT_EQ(-1, access(path.c_str(), F_OK)); // only stored while the file log is off

    gl::enableFileLog();
    EXPECT_TRUE(gl::isFileEnabled());
    QVK_LOG_AT(2, 1, "one");
    gl::disableFileLog();
    QVK_LOG_AT(2, 2, "not in the file");
    EXPECT_FALSE(gl::isFileEnabled());
    gl::disableFileLog(); // second call: nothing changes
    EXPECT_FALSE(gl::isFileEnabled());

    gl::enableFileLog(); // appends
    QVK_LOG_AT(2, 3, "two");
    gl::disableFileLog();

    std::string text = readAll(path);
    EXPECT_NE(std::string::npos, text.find("[info] LoggingTest.cpp(1) TestBody: one\n"));
    EXPECT_NE(std::string::npos, text.find("[info] LoggingTest.cpp(3) TestBody: two\n"));
    EXPECT_EQ(std::string::npos, text.find("not in the file"));

    gl::enableFileLog();
    // The file log is on here, so the new mode takes effect at once; "one" disappearing proves the
    // truncation.
    gl::setFileLog(path, false); // reopens, truncating
    QVK_LOG_AT(2, 4, "three");
    gl::disableFileLog();
    text = readAll(path);
    EXPECT_EQ(std::string::npos, text.find("one"));
    EXPECT_NE(std::string::npos, text.find("[info] LoggingTest.cpp(4) TestBody: three\n"));
}

TEST_F(FileLogTest, EmptyNameChangesNothing)
{
    LogCapture capture;
    gl::fileLogName = "";
    gl::enableFileLog();
    EXPECT_FALSE(gl::isFileEnabled());
    EXPECT_FALSE(gl::fileLog);
}

// Records made before initialize must reach standard error and never standard output.
// The check runs the suite again in a child process that never calls initialize.
TEST(LoggingBeforeSetUp, ChildWritesRecords)
{
    if (std::getenv("QVK_TEST_LOG_CHILD") == nullptr)
    {
        GTEST_SKIP() << "runs only as the child of RecordsGoToStandardError";
    }
    QVK_LOG_AT(4, 5, "early error record");
    QVK_LOG_AT(1, 6, "early debug record");
}

TEST(LoggingBeforeSetUp, RecordsGoToStandardError)
{
    char pattern[] = "/tmp/qvk_early_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(pattern));
    const std::string dir = pattern;
    const std::string outPath = dir + "/out";
    const std::string errPath = dir + "/err";

    const pid_t pid = fork();
    ASSERT_NE(-1, pid);
    // Descriptors 1 and 2 are redirected before the exec because they survive it, so the new
    // program's output lands in the two files.
    if (pid == 0)
    {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        setenv("QVK_TEST_LOG_CHILD", "1", 1);
        execl("/proc/self/exe", "child", "--gtest_filter=LoggingBeforeSetUp.ChildWritesRecords",
              static_cast<char*>(nullptr));
        // Reached only if the exec fails. _exit skips the test program's exit handlers and
        // buffered output, and 127 makes the parent's exit code check fail.
        _exit(127);
    }
    int status = 0;
    ASSERT_EQ(pid, waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));

    const std::string out = readAll(outPath);
    const std::string err = readAll(errPath);
    // The child's own test report is also in this file, so the check looks for the message text
    // instead of an empty file.
    EXPECT_EQ(std::string::npos, out.find("early")) << out;
    EXPECT_NE(std::string::npos, err.find("[error] LoggingTest.cpp(5) TestBody: early error record\n"))
        << err;
    EXPECT_NE(std::string::npos, err.find("[debug] LoggingTest.cpp(6) TestBody: early debug record\n"))
        << err;
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
