/*
 * Switches on named faults and checks how the send and receive calls, or the answer document,
 * change. The fixture's helpers set or clear the faults and send one fixed request, and the tests
 * then read the answer through raw receive calls or through ask. In a normal exchange, receive
 * without a buffer returns 8 and reports the size, and a second call with a buffer returns 0. The
 * fault tables describe departures from those two steps.
 */
#include "StandinFixture.h"

using namespace zemta::standin::testing;

namespace
{

class StandinFaults : public StandinTest
{
protected:
    // Takes a comma-separated list that replaces the earlier setting.
    void fault(const char* names) { faults_.set(names); }

    uint64_t start()
    {
        // The request is the same on each call, so the length measured without faults can be
        // compared with the sizes reported under a fault.
        std::string request = showRequest("OrvexSSD", "Index", "0", {"ModelNumber"});
        uint64_t handle = 0;
        library_.send(request.data(), static_cast<uint32_t>(request.size()), &handle);
        return handle;
    }

    // The answer's true length, from a request made without faults.
    uint32_t trueLength()
    {
        // This leaves the faults cleared, so a test must measure the length before it sets its own
        // fault.
        faults_.unset();
        uint64_t handle = start();
        uint32_t size = 0;
        library_.receive(handle, nullptr, &size);
        return size;
    }
};

} // namespace

TEST_F(StandinFaults, ExchangeFaultsBreakTheSizeQueryProtocol)
{
    const uint32_t length = trueLength();
    // Take "undersized" with a true length of 500: the query returns 8 and reports 499, then the
    // fetch into 499 bytes returns 8 again and corrects the size to 500. "oversized" reports 564,
    // but its fetch succeeds and sets the size to 500.
    struct Case
    {
        const char* fault;
        int32_t query;      // result of the call without a buffer
        uint32_t querySize; // size it reports (when it returns 8)
        int32_t fetch;      // result of the call with a buffer of that size
        uint32_t fetchSize; // size after the fetch
        char tail = 0;      // each byte of a larger buffer past the answer
    } cases[] = {
        {"receive_fail", 4, 0, 4, 0},
        {"fetch_fail", 8, length, 9, 0},
        {"size_zero", 0, 0, 0, length},
        {"undersized", 8, length - 1, 8, length},
        {"oversized", 8, length + 64, 0, length},
        {"oversized_padded", 8, length + 64, 0, length + 64},
        {"oversized_filled", 8, length + 64, 0, length, 'X'},
        {"absurd_size", 8, 0xFFFFFFFFu, 8, 0xFFFFFFFFu},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        fault(c.fault);
        uint64_t handle = start();
        uint32_t size = 0;
        EXPECT_EQ(library_.receive(handle, nullptr, &size), c.query);
        if (c.query == 8)
        {
            EXPECT_EQ(size, c.querySize);
        }
        // Fetch into a buffer of the reported size (capped: the absurd size is never allocated).
        std::vector<uint8_t> buffer(std::min<uint32_t>(size == 0 ? length : size, length + 64), 0);
        // After "size_zero" the size passed in is 0, yet this call succeeds and reports the full
        // length. That is why the buffer above falls back to the true length when the size is 0.
        EXPECT_EQ(library_.receive(handle, buffer.data(), &size), c.fetch);
        // For the results 4 and 9 the size is not checked, and the 0 in those rows is only a
        // filler.
        if (c.fetch != 4 && c.fetch != 9)
        {
            EXPECT_EQ(size, c.fetchSize);
        }
        if (c.fetch == 0)
        {
            // Compares everything past the true length with the tail byte. If the buffer is
            // exactly as long as the answer, both strings are empty and the check holds trivially.
            EXPECT_EQ(std::string(buffer.begin() + length, buffer.end()),
                      std::string(buffer.size() - length, c.tail));
        }
    }
}

TEST_F(StandinFaults, SendFailStartsNoJob)
{
    fault("send_fail");
    std::string request = showRequest("OrvexSSD");
    // A start value other than 0 shows that the failing send itself resets the handle.
    uint64_t handle = 5;
    EXPECT_EQ(library_.send(request.data(), static_cast<uint32_t>(request.size()), &handle), 6);
    EXPECT_EQ(handle, 0u);
    uint32_t size = 0;
    // The handle 0 belongs to no job, and receive answers it with 1.
    EXPECT_EQ(library_.receive(handle, nullptr, &size), 1);
}

TEST_F(StandinFaults, AnswerFaultsChangeTheDocument)
{
    std::string request = showRequest("OrvexSSD", "Index", "0", {"ModelNumber"});
    // Codes are compared as text, so "00" and "0x10" must arrive in exactly that spelling. The two
    // inner status rows keep "0" as the outer code: a status inside the output does not alter the
    // one at the top.
    struct Case
    {
        const char* fault;
        bool parsed;
        int statusObjects;
        std::string code;
        std::string message;
        bool output;
        std::string innerCode; // code of a status object inside the output, "" for none
    } cases[] = {
        {"not_xml", false, 0, "", "", false, ""},
        {"status_error", true, 1, "33", "Failed to retrieve data from selected device.", true, ""},
        {"status_error_no_message", true, 1, "0x10", "", true, ""},
        {"status_zero_text", true, 1, "00", "Completed successfully.", true, ""},
        {"no_status", true, 0, "", "", true, ""},
        {"two_statuses", true, 2, "0", "Completed successfully.", true, ""},
        {"inner_status_error", true, 1, "0", "Completed successfully.", true, "33"},
        {"inner_status_zero_text", true, 1, "0", "Completed successfully.", true, "00"},
        {"no_output", true, 1, "0", "Completed successfully.", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        fault(c.fault);
        Answer answer = ask(request);
        EXPECT_EQ(answer.parsed, c.parsed) << answer.text;
        // Without a parsed document the remaining fields mean nothing, so the row ends here.
        if (!c.parsed)
        {
            continue;
        }
        EXPECT_EQ(answer.statusObjects, c.statusObjects);
        EXPECT_EQ(answer.code, c.code);
        EXPECT_EQ(answer.message, c.message);
        ASSERT_EQ(answer.output() != nullptr, c.output);
        // Stays empty if the output holds no status object, which matches the "" in the table.
        std::string inner;
        if (answer.output())
        {
            for (const auto* object : children(*answer.output(), "Object"))
            {
                if (attr(*object, "category") == "status")
                {
                    inner = propertyValue(*object, "Code");
                }
            }
        }
        EXPECT_EQ(inner, c.innerCode);
    }
}

TEST_F(StandinFaults, EmptyAnswerReportsSizeZero)
{
    fault("empty_answer");
    uint64_t handle = start();
    // Starts at a value other than 0, so the check proves that receive wrote the zero. The result
    // is still 8, as for a normal size query.
    uint32_t size = 123;
    EXPECT_EQ(library_.receive(handle, nullptr, &size), 8);
    EXPECT_EQ(size, 0u);
}

TEST_F(StandinFaults, SeveralFaultsCombineAndUnknownNamesAreIgnored)
{
    // The unknown name and the empty entry between the commas are skipped, and the two real faults
    // both take effect.
    fault("bogus,no_output,,status_error");
    Answer answer = ask(showRequest("OrvexSSD"));
    EXPECT_EQ(answer.code, "33");
    EXPECT_EQ(answer.output(), nullptr);
}
