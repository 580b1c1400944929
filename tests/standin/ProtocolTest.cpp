/*
 * Exercises the library's calls directly: how a request is sent, how its answer is fetched, and
 * what the calls leave behind in files. A send returns a handle; a receive without a buffer tells
 * the length, and a second receive with a large enough buffer copies the answer and ends the job.
 * The other tests cover loading and unloading, the record, call, time and debug logs, and the LSI
 * path. Files are made under the fixture's folder, and the fixture's settings are changed before
 * the calls they should affect.
 */
#include "StandinFixture.h"

#include <fstream>
#include <sstream>

using namespace zemta::standin::testing;

namespace
{

class StandinProtocol : public StandinTest
{
protected:
    // Sends without receiving, so the job stays open and the caller can fetch it step by step. The
    // checks do not stop the test; after a failed send the returned handle may be 0.
    uint64_t start(const std::string& request)
    {
        uint64_t handle = 0;
        EXPECT_EQ(library_.send(request.data(), static_cast<uint32_t>(request.size()), &handle), 0);
        EXPECT_NE(handle, 0u);
        return handle;
    }
};

} // namespace

TEST_F(StandinProtocol, SizeQueryReportsTheExactLengthThenTheFetchCopiesIt)
{
    uint64_t handle = start(showRequest("OrvexSSD"));
    uint32_t size = 0;
    // Without a buffer the call answers 8 and writes the needed length to size.
    ASSERT_EQ(library_.receive(handle, nullptr, &size), 8);
    ASSERT_GT(size, 0u);
    // Kept apart because size works both ways: it carries the buffer's capacity in and the
    // answer's length out, so every call may overwrite it.
    const uint32_t length = size;

    // Too small a buffer: 8 again with the needed length, and the job stays.
    std::vector<uint8_t> small(length - 1, 0xEE);
    size = length - 1;
    EXPECT_EQ(library_.receive(handle, small.data(), &size), 8);
    EXPECT_EQ(size, length);
    // The filler byte is still there, so a refused fetch copies nothing, not even the part that
    // would fit.
    EXPECT_EQ(small.front(), 0xEE);

    // Ten zero bytes more than needed, so that a write past the answer would show and the returned
    // size can be told from the capacity.
    std::vector<uint8_t> buffer(length + 10, 0);
    size = length + 10;
    ASSERT_EQ(library_.receive(handle, buffer.data(), &size), 0);
    EXPECT_EQ(size, length);
    std::string text(buffer.begin(), buffer.begin() + size);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?><Object", 0), 0u);
    EXPECT_EQ(buffer[length], 0); // nothing written past the answer
    Answer answer = parseAnswer(text);
    EXPECT_TRUE(answer.parsed);
    EXPECT_EQ(answer.code, "0");

    // A fetched job is gone.
    size = 0;
    // The handle ended with the successful fetch, so even a size query now gets 1, as an unknown
    // handle does.
    EXPECT_EQ(library_.receive(handle, nullptr, &size), 1);
}

TEST_F(StandinProtocol, EveryRequestGetsItsOwnHandle)
{
    uint64_t first = start(showRequest("SMART"));
    uint64_t second = start(showRequest("OrvexSSD"));
    // Both jobs are still unfetched here, so the handles must differ while they exist side by
    // side.
    EXPECT_NE(first, second);
    uint32_t size = 0;
    EXPECT_EQ(library_.receive(12345, nullptr, &size), 1);
    // The handle is valid, so the 6 comes from the missing size pointer.
    EXPECT_EQ(library_.receive(first, nullptr, nullptr), 6);
}

TEST_F(StandinProtocol, NothingRunsBeforeLoadOrAfterUnload)
{
    library_.unload();
    std::string request = showRequest("OrvexSSD");
    // Starts at a value other than 0 to show that a refused send clears the handle.
    uint64_t handle = 99;
    EXPECT_EQ(library_.send(request.data(), static_cast<uint32_t>(request.size()), &handle), 7);
    EXPECT_EQ(handle, 0u);
    // Still unloaded, yet the answer is 6 and not 7: the missing handle pointer is reported ahead
    // of the load state.
    EXPECT_EQ(library_.send(request.data(), static_cast<uint32_t>(request.size()), nullptr), 6);
    library_.load(1);
    EXPECT_NE(start(request), 0u);
}

// The two files behave differently: the request file keeps the last request alone, while the call
// file gains a line per call.
TEST_F(StandinProtocol, RecordsTheLastRequestAndEveryCall)
{
    std::string record = folder() + "/request.xml";
    std::string calls = folder() + "/calls.txt";
    // Both settings come before the first call, otherwise GetVer would be missing and every index
    // below would shift.
    record_.set(record);
    calls_.set(calls);
    library_.getVer();
    exchange(showRequest("SMART"));
    std::string last = showRequest("OrvexSSD", "Index", "1", {"ModelNumber"});
    exchange(last);
    EXPECT_EQ(readFile(record), last);

    std::vector<std::string> lines;
    std::istringstream log(readFile(calls));
    for (std::string line; std::getline(log, line);)
    {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "GetVer");
    EXPECT_EQ(lines[1], "SendXMLMessage " + std::to_string(showRequest("SMART").size()));
    EXPECT_EQ(lines[2].rfind("ReceiveXMLMessage ", 0), 0u);
    // The size query is logged with a null buffer and a capacity of 0; the fetch after it is
    // logged with "buffer".
    EXPECT_EQ(lines[2].substr(lines[2].size() - 7), " null 0");
    EXPECT_NE(lines[3].find(" buffer "), std::string::npos);
    EXPECT_EQ(lines[4], "SendXMLMessage " + std::to_string(last.size()));
}

TEST_F(StandinProtocol, RecordsTheLastAnswerAndTheTimeOfEachExchange)
{
    std::string answer = folder() + "/answer.xml";
    std::string times = folder() + "/times.txt";
    answer_.set(answer);
    times_.set(times);
    exchange(showRequest("SMART"));
    const std::string last = exchange(showRequest("OrvexSSD", "Index", "1", {"ModelNumber"}));
    EXPECT_EQ(readFile(answer), last);

    // Two calls per exchange: the size query and the fetch share one line each with the send.
    std::istringstream log(readFile(times));
    std::vector<std::string> entryPoints;
    // Reads word pairs, a call's name and its time, until the file ends. The time stays text so
    // that a sign or a decimal point would be noticed.
    for (std::string name, nanoseconds; log >> name >> nanoseconds;)
    {
        entryPoints.push_back(name);
        EXPECT_EQ(nanoseconds.find_first_not_of("0123456789"), std::string::npos) << nanoseconds;
    }
    EXPECT_EQ(entryPoints,
              (std::vector<std::string>{"SendXMLMessage", "ReceiveXMLMessage", "ReceiveXMLMessage",
                                        "SendXMLMessage", "ReceiveXMLMessage", "ReceiveXMLMessage"}));
}

TEST_F(StandinProtocol, LoggerTakesAFileInAnExistingFolderOnly)
{
    std::string log = folder() + "/debug.log";
    EXPECT_EQ(library_.enableLogger(log.c_str(), static_cast<uint32_t>(log.size()), 0, 1), 0);
    exchange(showRequest("OrvexSSD"));
    EXPECT_NE(readFile(log).find("SendXMLMessage"), std::string::npos);

    // The log file itself may be new, as above, but its parent folder must exist. An empty path
    // and a path that is a folder get the same 6.
    std::string missing = folder() + "/no/such/folder/debug.log";
    EXPECT_EQ(library_.enableLogger(missing.c_str(), static_cast<uint32_t>(missing.size()), 0, 1), 6);
    EXPECT_EQ(library_.enableLogger("", 0, 0, 1), 6);
    std::string self = folder();
    EXPECT_EQ(library_.enableLogger(self.c_str(), static_cast<uint32_t>(self.size()), 0, 1), 6);

    faults_.set("logger_reject");
    // The path was accepted at the start of this test, so the refusal comes from the fault alone.
    EXPECT_EQ(library_.enableLogger(log.c_str(), static_cast<uint32_t>(log.size()), 0, 1), 6);
}

TEST_F(StandinProtocol, LsiPathIsAcceptedWhenTheFileExistsOrAFaultSaysSo)
{
    std::string present = folder() + "/libLSI.AdapterAPI.so.4.02";
    // One byte of content is enough, so the path is judged by the file's existence and not by
    // loading it. The temporary stream closes at the end of the statement, before the path is
    // used.
    std::ofstream(present) << "x";
    std::string absent = folder() + "/missing.so";
    EXPECT_TRUE(library_.setLsiPath(present.c_str(), static_cast<uint32_t>(present.size())));
    EXPECT_FALSE(library_.setLsiPath(absent.c_str(), static_cast<uint32_t>(absent.size())));
    // Each fault overrides the check on the file, and is tried on the path that would otherwise
    // give the opposite result.
    faults_.set("lsi_accept");
    EXPECT_TRUE(library_.setLsiPath(absent.c_str(), static_cast<uint32_t>(absent.size())));
    faults_.set("lsi_reject");
    EXPECT_FALSE(library_.setLsiPath(present.c_str(), static_cast<uint32_t>(present.size())));
}
