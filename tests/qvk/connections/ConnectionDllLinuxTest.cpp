/*
 * Checks how a connection to a shared library opens, looks up functions, logs and closes, using a
 * small test module and paths that cannot be loaded. Outcomes are compared as Status values:
 * success against the fixture's constant, failures by category and message. Where log text
 * matters, a LogCapture is alive during the calls and source line numbers are masked before the
 * records are compared. The later tests cover the state a connection keeps through repeated opens,
 * reopening, cloning, assignment and destruction.
 */
#include "qvk/connections/linux/connection_dll_linux/Connection_DLL_Linux.h"

#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qvk/core/statuses/CoreStatuses.h"
#include "support/LogCapture.h"

using qvk::connections::dll::Connection;
using qvk::core::Status;

namespace
{

// The folder macros come from the build, which must put the compiled test module in that folder
// under this file name.
const std::string MODULE_PATH = std::string(ZEMTA_TEST_BIN_DIR) + "/libconnection_test_module.so";
// Even the folder is absent, so the loader reports a missing file.
const std::string MISSING_PATH = std::string(ZEMTA_TEST_BINARY_DIR) + "/no-such-folder/libmissing.so";

using IntFunction = int (*)();

// "[severity] Connection_DLL_Linux.cpp(<line>) function: message" with any line number.
std::string record(const std::string& severity, const std::string& function, const std::string& message)
{
    return "[" + severity + "] Connection_DLL_Linux.cpp(#) " + function + ": " + message;
}

// Masks the first bracketed number of each record, turning "cpp(57) open: text" into "cpp(#) open:
// text", so edits that move code do not break the tests. Only the first match is replaced, which
// leaves numbers in brackets within the message itself open to comparison.
std::vector<std::string> withoutLines(const std::vector<std::string>& records)
{
    static const std::regex line("\\([0-9]+\\)");
    std::vector<std::string> result;
    for (const auto& one : records)
    {
        result.push_back(std::regex_replace(one, line, "(#)", std::regex_constants::format_first_only));
    }
    return result;
}

// Supplies the status that successful calls are compared with; GoogleTest builds a new fixture
// object for each test.
class DllConnectionTest : public ::testing::Test
{
protected:
    const Status success = qvk::core::statuses::completedSuccessfully();
};

// Construction only stores the path. The handle is null before open and again after close, and is
// set in between.
TEST_F(DllConnectionTest, OpensLooksUpAndCloses)
{
    Connection connection(MODULE_PATH);
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(MODULE_PATH, connection.getPath());
    EXPECT_EQ(nullptr, connection.getHandle());

    ASSERT_EQ(success, connection.open());
    EXPECT_TRUE(connection.isOpen());
    EXPECT_NE(nullptr, connection.getHandle());

    // The module is compiled as C, so its function can be found under its plain name; the cast
    // must match the real signature, int with no arguments.
    auto answer = reinterpret_cast<IntFunction>(connection.loadFunction("moduleAnswer"));
    ASSERT_NE(nullptr, answer);
    EXPECT_EQ(42, answer());

    EXPECT_EQ(success, connection.close());
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(nullptr, connection.getHandle());
}

// A failed open leaves two records: a debug one from the isOpen check made on the way, then the
// error. The records are copied out before the test calls isOpen itself, which would log again.
// Closing a connection that never opened counts as success.
TEST_F(DllConnectionTest, MissingFileGivesSystemError)
{
    Connection connection(MISSING_PATH);
    qvk_test::LogCapture capture;
    const Status status = connection.open();
    const auto records = withoutLines(capture.records());
    ASSERT_EQ(2u, records.size());
    EXPECT_EQ(record("debug", "isOpen", "Handle is NULL. Connection must be closed."), records[0]);
    EXPECT_EQ(record("error", "open",
                     "Unable to load " + MISSING_PATH + ". System error: " + MISSING_PATH +
                         ": cannot open shared object file: No such file or directory"),
              records[1]);
    EXPECT_EQ(1, status.getCategory());
    // the code is whatever errno holds after the failed dlopen (glibc usually leaves 0)
    EXPECT_EQ("System error.", status.getMessage());
    EXPECT_NE(success, status);
    EXPECT_FALSE(connection.isOpen());
    EXPECT_EQ(success, connection.close());
}

// The file exists but is plain text, so the load fails because of its format, yet the resulting
// status has the same category and message as for a missing file.
TEST_F(DllConnectionTest, FileThatIsNoLibraryGivesSystemError)
{
    Connection connection(std::string(ZEMTA_TEST_SOURCE_DIR) + "/CMakeLists.txt");
    const Status status = connection.open();
    EXPECT_EQ(1, status.getCategory());
    EXPECT_EQ("System error.", status.getMessage());
    EXPECT_FALSE(connection.isOpen());
}

TEST_F(DllConnectionTest, MissingSymbolGivesNull)
{
    Connection connection(MODULE_PATH);
    ASSERT_EQ(success, connection.open());
    qvk_test::LogCapture capture;
    EXPECT_EQ(nullptr, connection.loadFunction("noSuchFunction"));
    const auto records = withoutLines(capture.records());
    ASSERT_EQ(1u, records.size());
    // Only the fixed start and the symbol part are compared, since the text between them comes
    // from the system's loader.
    const std::string start = record("error", "loadFunction", "Failed to load noSuchFunction. OS error: ");
    EXPECT_EQ(start, records[0].substr(0, start.size()));
    EXPECT_NE(std::string::npos, records[0].find("undefined symbol: noSuchFunction")) << records[0];
    EXPECT_EQ(nullptr, connection.loadFunction(""));
    // a failed lookup leaves no error behind for the next one
    EXPECT_NE(nullptr, connection.loadFunction("moduleAnswer"));
}

TEST_F(DllConnectionTest, ClosedConnectionFindsNothing)
{
    Connection connection(MODULE_PATH);
    EXPECT_EQ(nullptr, connection.loadFunction("moduleAnswer"));
    // With glibc a null handle passed to dlsym means a search of the whole process, which would
    // find malloc. Null here shows that a closed connection does not do such a search.
    EXPECT_EQ(nullptr, connection.loadFunction("malloc"));
}

// The second open keeps the same handle and the second close has nothing left to do. Three records
// are expected: two from the first open and one from the second. Neither close logs, and neither
// does the isOpen check on an open handle.
TEST_F(DllConnectionTest, OpenTwiceAndCloseTwiceSucceed)
{
    Connection connection(MODULE_PATH);
    qvk_test::LogCapture capture;
    ASSERT_EQ(success, connection.open());
    void* first = connection.getHandle();
    EXPECT_EQ(success, connection.open());
    EXPECT_EQ(first, connection.getHandle());
    EXPECT_EQ(success, connection.close());
    EXPECT_EQ(success, connection.close());
    EXPECT_EQ(
        (std::vector<std::string>{record("debug", "isOpen", "Handle is NULL. Connection must be closed."),
                                  record("debug", "open", "Opened connection to " + MODULE_PATH),
                                  record("debug", "open", "Connection already opened for " + MODULE_PATH)}),
        withoutLines(capture.records()));
    EXPECT_FALSE(connection.isOpen());
}

// Calls a function pointer after close, which works only while the module remains mapped. The
// counter is static in the module and may already have been raised in this process, so the test
// uses differences: before + 1 after the close, before + 2 after reopening, at the same address.
TEST_F(DllConnectionTest, LibraryStaysMappedAfterClose)
{
    Connection connection(MODULE_PATH);
    ASSERT_EQ(success, connection.open());
    auto count = reinterpret_cast<IntFunction>(connection.loadFunction("moduleCount"));
    ASSERT_NE(nullptr, count);
    const int before = count();
    ASSERT_EQ(success, connection.close());
    EXPECT_EQ(before + 1, count());

    ASSERT_EQ(success, connection.open());
    auto again = reinterpret_cast<IntFunction>(connection.loadFunction("moduleCount"));
    EXPECT_EQ(count, again);
    EXPECT_EQ(before + 2, again());
}

TEST_F(DllConnectionTest, CloneIsClosedWithSamePath)
{
    Connection connection(MODULE_PATH);
    ASSERT_EQ(success, connection.open());
    auto copy = connection.clone();
    ASSERT_NE(nullptr, copy);
    EXPECT_FALSE(copy->isOpen());
    // clone returns a more general type, so the cast is needed to reach getPath and also proves
    // the kind of object created.
    auto* dllCopy = dynamic_cast<Connection*>(copy.get());
    ASSERT_NE(nullptr, dllCopy);
    EXPECT_EQ(MODULE_PATH, dllCopy->getPath());
    EXPECT_TRUE(connection.isOpen());
    EXPECT_EQ(success, copy->open());
    EXPECT_TRUE(copy->isOpen());
}

// The two assignments differ by static type. Between two Connection objects the target keeps even
// its own path, while assignment through the base class takes over the path. In both cases the
// target stays closed, so two objects never share one handle.
TEST_F(DllConnectionTest, AssignmentNeverCarriesTheHandle)
{
    Connection open(MODULE_PATH);
    ASSERT_EQ(success, open.open());
    Connection other(MISSING_PATH);

    other = open;
    EXPECT_EQ(MISSING_PATH, other.getPath());
    EXPECT_FALSE(other.isOpen());

    qvk::connections::common::dll::Connection& base = other;
    base = static_cast<const qvk::connections::common::dll::Connection&>(open);
    EXPECT_EQ(MODULE_PATH, other.getPath());
    EXPECT_FALSE(other.isOpen());
    EXPECT_TRUE(open.isOpen());
}

TEST_F(DllConnectionTest, DestructorClosesAndNoPartitions)
{
    auto connection = std::make_unique<Connection>(MODULE_PATH);
    ASSERT_EQ(success, connection->open());
    const Status partitions = connection->hasPartitions();
    EXPECT_EQ(0, partitions.getCategory());
    EXPECT_EQ(3, partitions.getCode());
    EXPECT_EQ("Device has no partitions.", partitions.getMessage());
    // Destroys the connection while it is still open, so the destructor has to deal with a live
    // handle.
    connection.reset();
}

} // namespace
