// Method jobs of the stand-in: what each accepts, refuses and answers.
#include "StandinFixture.h"

using namespace zemta::standin::testing;

namespace
{

// The text is pasted in without escaping, so a name or value must hold no quote, ampersand or
// angle bracket. Results are joined with + to give a request several properties, and a name given
// twice stays in the request twice.
std::string prop(const std::string& name, const std::string& value)
{
    return "<Property name=\"" + name + "\" value=\"" + value + "\"/>";
}

// An empty index leaves out the whole Devices list, which is how a request names no drive at all;
// "0" names drive 0. The properties stand directly under the job's Object, ahead of the list.
std::string method(const std::string& job, const std::string& index, const std::string& properties = "")
{
    std::string text = "<Object name=\"" + job + "\" type=\"Method\">" + properties;
    if (!index.empty())
    {
        text += "<List name=\"Devices\"><Object name=\"Device\"><Property name=\"Index\" value=\"" + index +
                "\"/></Object></List>";
    }
    return text + "</Object>";
}

class StandinMethods : public StandinTest
{
protected:
    // Joins both numbers, as in 10/34, so one comparison checks category and code together.
    std::string status(const std::string& request)
    {
        Answer answer = ask(request);
        return answer.category + "/" + answer.code;
    }

    // The drive objects of an answer's output.
    std::vector<const boost::property_tree::ptree*> drives(const Answer& answer)
    {
        const auto* output = answer.output();
        // An answer without output gives an empty vector, so callers can check the size without a
        // null test. The pointers lead into the answer's tree, so the answer must outlive them.
        return output == nullptr ? std::vector<const boost::property_tree::ptree*>{}
                                 : children(*output, "Object");
    }
};

} // namespace

// Rows are best read in pairs that differ in one thing, which ties the status to it. Format on
// drive 0 passes with NamespaceId 0xFFFFFFFF and answers 10/80 with 0; StandbyImmediate passes on
// drive 1 and answers 10/3 on drive 0.
TEST_F(StandinMethods, AcceptsAndRefuses)
{
    // The first rows append a second TestType behind this one. "extended" is accepted and "long"
    // gets 10/46, although both requests also hold "short", so the later of two equal names
    // decides. Leaving out Mode gives 10/46 too.
    const std::string shortTest = prop("TestType", "short") + prop("Mode", "captive");
    // Force has to be there: the row that sends Type Delete without it gets 11/6.
    const std::string deleteType = prop("Type", "Delete") + prop("Force", "true");
    // Base for the rows that add a single format property on drive 0, so that the code they expect
    // belongs to the added property.
    const std::string nvmeFormat = prop("Type", "NVMeFormat") + prop("Force", "false");
    struct Case
    {
        std::string request;
        std::string expected; // category/code
    } cases[] = {
        {method("DriveSelfTest", "1", shortTest + prop("TestType", "extended")), "0/0"},
        {method("DriveSelfTest", "1", shortTest + prop("TestType", "long")), "10/46"},
        {method("DriveSelfTest", "1", prop("TestType", "short")), "10/46"},
        {method("DriveSelfTest", "0", shortTest), "10/44"},
        {method("DriveSelfTest", "", shortTest), "10/5"},
        {method("DriveSelfTest", "7", shortTest), "0/4"},
        {method("StandbyImmediate", "1"), "0/0"},
        {method("StandbyImmediate", "0"), "10/3"},
        {method("HDATemperature", ""), "0/0"},
        {method("HDATemperature", "0"), "10/3"},
        {method("PhyCounters", "1"), "0/0"},
        {method("NVMeLog", "0", prop("LogId", "197")), "0/0"},
        {method("NVMeLog", "0", prop("LogId", "0xCB")), "0/0"},
        {method("NVMeLog", "0", prop("LogId", "4")), "10/4"},
        {method("NVMeLog", "1"), "10/3"},
        {method("LatencyTracking", "0", prop("LatencyStatisticsForReadCommands", "True")), "10/34"},
        {method("LatencyTracking", "0", prop("LatencyStatisticsForReadCommands", "maybe")), "11/6"},
        {method("Format", "1", deleteType), "0/0"},
        {method("Format", "0", nvmeFormat + prop("NamespaceId", "0xFFFFFFFF")), "0/0"},
        {method("Format", "0", nvmeFormat + prop("NamespaceId", "0")), "10/80"},
        {method("Format", "1", nvmeFormat), "10/3"},
        {method("Format", "0", prop("Type", "Sanitize") + prop("Force", "true")), "10/32"},
        {method("Format", "0", nvmeFormat + prop("SecureEraseSetting", "9")), "10/27"},
        {method("Format", "0", nvmeFormat + prop("LBAFormat", "2")), "10/28"},
        {method("Format", "0", nvmeFormat + prop("ProtectionInformation", "2")), "10/29"},
        {method("Format", "0", nvmeFormat + prop("MetadataSettings", "x")), "10/31"},
        {method("Format", "0", prop("Type", "Delete")), "11/6"},
        {method("Format", "", deleteType), "10/5"},
        {method("NamespaceManagement", "0", prop("Action", "create") + prop("Size", "100")), "0/0"},
        {method("NamespaceManagement", "0", prop("Action", "create")), "10/78"},
        {method("NamespaceManagement", "0", prop("Action", "create") + prop("Size", "0")), "11/6"},
        {method("NamespaceManagement", "0", prop("Action", "resize")), "10/79"},
        {method("NamespaceManagement", "0", prop("Action", "delete")), "10/76"},
        {method("NamespaceManagement", "0", prop("Action", "delete") + prop("NamespaceId", "129")), "10/80"},
        {method("NamespaceManagement", "0",
                prop("Action", "attach") + prop("NamespaceId", "1") + prop("NVMeControllerID", "2")),
         "10/88"},
        {method("NamespaceManagement", "0",
                prop("Action", "detach") + prop("NamespaceId", "1") + prop("MultiPathIoCapabilities", "2")),
         "10/216"},
        {method("NamespaceManagement", "1", prop("Action", "detach") + prop("NamespaceId", "1")), "10/3"},
        {method("Identify", ""), "0/0"},
        {method("Identify", "1"), "0/0"},
        {method("Identify", "0", prop("ControllerNamespaceStructure", "17") + prop("NamespaceId", "1")),
         "0/0"},
        {method("Identify", "0", prop("ControllerNamespaceStructure", "17") + prop("NamespaceId", "0")),
         "10/80"},
        {method("Identify", "0", prop("ControllerNamespaceStructure", "19") + prop("NamespaceId", "3")),
         "10/80"},
        {method("Identify", "0", prop("ControllerNamespaceStructure", "3") + prop("NamespaceId", "0")),
         "11/6"},
        {method("Identify", "1", prop("ControllerNamespaceStructure", "1") + prop("NamespaceId", "0")),
         "10/3"},
        {method("FirmwareUpdate", "1"), "0/0"},
        {method("FirmwareUpdate", "0"), "10/64"},
        {method("FirmwareUpdate", ""), "10/5"},
        {method("Nlog", ""), "0/0"},
        {method("GPL", "1", prop("LogAddress", "0x30") + prop("SectorCount", "16")), "0/0"},
        {method("GPL", "1", prop("LogAddress", "256")), "11/6"},
        {method("GPL", "1", prop("LogAddress", "4") + prop("SectorCount", "17")), "11/6"},
        {method("GPL", "1"), "11/6"},
        {method("GPL", "0", prop("LogAddress", "4")), "10/3"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.request);
        Answer answer = ask(c.request);
        // Ends the whole test at the first answer that is not XML, since its category and code
        // would mean nothing; the rows behind it do not run then.
        ASSERT_TRUE(answer.parsed) << answer.text;
        EXPECT_EQ(answer.category + "/" + answer.code, c.expected);
        // Output and success go together in both directions: a 0/0 answer without output fails
        // here, and so does a refusal that still carries some.
        EXPECT_EQ(answer.output() != nullptr, c.expected == "0/0");
    }
}

// Sends the same request before and after the setting is switched on, so nothing but the stored
// setting can explain the change from 10/34 to an answer with output.
TEST_F(StandinMethods, LatencyStatisticsNeedTrackingEnabled)
{
    const std::string reads = prop("LatencyStatisticsForReadCommands", "True");
    EXPECT_EQ(status(method("LatencyTracking", "0", reads)), "10/34");
    EXPECT_EQ(
        status(setRequest("LatencyTracking", "Index", "0", "LatencyTrackingEnabled", "boolean", "true")),
        "0/0");
    Answer answer = ask(method("LatencyTracking", "0", reads));
    // Has to stop the test on a mismatch, because front() on an empty vector is undefined. The
    // same goes for the list count below.
    ASSERT_EQ(drives(answer).size(), 1u);
    const auto lists = children(*drives(answer).front(), "Object");
    // One list, since the request asks for the read statistics alone.
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(attr(*lists.front(), "key"), "Reads");
    // Without a drive: only the drives that track latency answer.
    EXPECT_EQ(drives(ask(method("LatencyTracking", ""))).size(), 1u);
}

// Log sizes are set in bytes while payloads are hex text, so each expected length here is twice
// the number of bytes.
TEST_F(StandinMethods, LogSizeComesFromTheEnvironment)
{
    auto payload = [this](const std::string& job, const std::string& extra = "")
    {
        const Answer answer = ask(method(job, "0", extra));
        const auto entries = drives(answer);
        return entries.empty() ? std::string("<none>") : propertyValue(*entries.front(), "payload");
    };
    const std::string nlog = payload("Nlog");
    // The size without any setting: 128 digits, or 64 bytes. The later checks compare against this
    // text, so it has to be fetched before logSize_ is set.
    ASSERT_EQ(nlog.size(), 128u);

    logSize_.set("100003");
    const std::string large = payload("Nlog");
    // 100003 bytes at two digits each make 200006. The odd byte count shows that the size is not
    // rounded to a sector or an even number.
    ASSERT_EQ(large.size(), 200006u);
    EXPECT_EQ(large.substr(0, nlog.size()), nlog); // the same log, only longer
    // npos means that no character outside the upper-case hex digits was found.
    EXPECT_EQ(large.find_first_not_of("0123456789ABCDEF"), std::string::npos);
    EXPECT_EQ(payload("EventLog").size(), 200006u);
    EXPECT_EQ(payload("AssertLog").size(), 200006u);
    // The SATA log pages keep their sector size.
    const Answer gpl = ask(method("GPL", "1", prop("LogAddress", "4")));
    // logSize_ still holds 100003 here, yet the page has 1024 digits: one sector of 512 bytes,
    // which is what a request without SectorCount gets.
    EXPECT_EQ(propertyValue(*drives(gpl).front(), "payload").size(), 1024u);

    // Zero, text, a number that is too large, a negative number and an empty value. Each must
    // bring back the 128-digit default, not the 100003 bytes that were in force just before.
    for (const char* refused : {"0", "abc", "536870913", "-5", ""})
    {
        logSize_.set(refused);
        EXPECT_EQ(payload("Nlog"), nlog) << refused;
    }
}

TEST_F(StandinMethods, LogPayloadsAreKeyedBySerialNumberAndLog)
{
    // Four drives give two of each protocol, so drives 0 and 2 can be compared with each other and
    // the SATA entries counted.
    drives_.set("4");
    // Turns each drive entry into name:key:payload. The payload is hex digits without a colon, so
    // the last colon of a string marks where it begins, and the checks below cut there.
    auto payloads = [this](const std::string& request)
    {
        std::vector<std::string> found;
        // Held in a variable because drives() hands out pointers into it.
        const Answer answer = ask(request);
        for (const auto* drive : drives(answer))
        {
            found.push_back(attr(*drive, "name") + ":" + attr(*drive, "key") + ":" +
                            propertyValue(*drive, "payload"));
        }
        return found;
    };
    const auto nlogs = payloads(method("Nlog", ""));
    ASSERT_EQ(nlogs.size(), 4u);
    // Asking again must give the same text: the payload may not depend on time, chance or the
    // number of earlier requests.
    EXPECT_EQ(nlogs, payloads(method("Nlog", "")));
    // rfind with start 0 can match at the front only, so a result of 0 means "begins with".
    EXPECT_EQ(nlogs[0].rfind("nlog:ZN7000X41Q0Z:", 0), 0u) << nlogs[0];
    // Compares from the last colon on. Whole strings would differ through the serial number alone
    // and prove nothing about the payload.
    EXPECT_NE(nlogs[0].substr(nlogs[0].rfind(':')), nlogs[2].substr(nlogs[2].rfind(':')));
    // The prefix nlog:ZN7000X41Q0Z: has 18 characters with its last colon at position 17, so a
    // string of 146 leaves 146 - 17 - 1 = 128 digits.
    EXPECT_EQ(nlogs[0].size() - nlogs[0].rfind(':') - 1, 128u);

    const auto events = payloads(method("EventLog", "0"));
    ASSERT_EQ(events.size(), 1u);
    // Same drive, other log: the serial number is equal on both sides, so the log itself must
    // change the payload.
    EXPECT_NE(events[0].substr(events[0].rfind(':')), nlogs[0].substr(nlogs[0].rfind(':')));

    // SATA drives hold no assert: their entry carries a failing status and no payload.
    Answer asserts = ask(method("AssertLog", ""));
    const auto entries = drives(asserts);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(attr(*entries[0], "name"), "assert");
    EXPECT_NE(propertyValue(*entries[0], "payload"), "<absent>");
    EXPECT_EQ(propertyValue(*entries[1], "payload"), "<absent>");
    // The status sits inside the drive's own entry, so one drive can fail while entry 0 of the
    // same answer still brings its payload.
    EXPECT_EQ(propertyValue(*children(*entries[1], "Object").front(), "Code"), "172");

    const auto sectors = payloads(method("GPL", "", prop("LogAddress", "4") + prop("SectorCount", "3")));
    ASSERT_EQ(sectors.size(), 2u); // the SATA drives only
    // SectorCount 3 gives 3 * 512 = 1536 bytes, written as 3072 digits.
    EXPECT_EQ(sectors[0].size() - sectors[0].rfind(':') - 1, 3u * 512u * 2u);
}
