/*
 * Checks how the library answers GetProperties requests for five jobs: OrvexSSD, SMART,
 * HealthMetrics, Performance and EyeDiagram. Each test builds a request with showRequest, sends it
 * through ask and reads the parsed tree with groups, children, attr and propertyValue. The
 * pointers these helpers return lead into the Answer, so the Answer has to outlive them. By
 * default the tests expect two drives, an NVMe one at index 0 and a SATA one at index 1; the drive
 * count test changes that through drives_.
 */
#include "StandinFixture.h"

using namespace zemta::standin::testing;
using boost::property_tree::ptree;

namespace
{

class StandinShow : public StandinTest
{
protected:
    // The output object's child objects.
    static std::vector<const ptree*> groups(const Answer& answer)
    {
        // A failed answer has no output object and gives an empty list here, just as an output
        // without drives does; a test that must tell the two apart checks output() itself.
        const ptree* output = answer.output();
        return output ? children(*output, "Object") : std::vector<const ptree*>{};
    }
};

// Order and spelling both count: the first test compares the i-th property of each drive with the
// i-th entry.
const std::vector<std::string> DEFAULT_LIST = {
    "ModelNumber", "SerialNumber", "Firmware",   "ProductFamily",
    "Index",       "DevicePath",   "Bootloader", "FirmwareUpdateAvailable",
    "DeviceStatus"};

} // namespace

TEST_F(StandinShow, DefaultListShowsAnNvmeAndASataDriveInTheOrderAsked)
{
    // An empty kind leaves the device list out of the request, which asks for every drive.
    Answer answer = ask(showRequest("OrvexSSD", "", "", DEFAULT_LIST));
    ASSERT_TRUE(answer.parsed);
    EXPECT_EQ(answer.statusObjects, 1);
    EXPECT_EQ(answer.code, "0");
    EXPECT_EQ(answer.message, "Completed successfully.");
    auto drives = groups(answer);
    ASSERT_EQ(drives.size(), 2u);
    for (std::size_t index = 0; index < drives.size(); ++index)
    {
        const ptree& drive = *drives[index];
        EXPECT_EQ(attr(drive, "name"), "Orvex SSD");
        EXPECT_EQ(attr(drive, "key"), std::to_string(index));
        auto properties = children(drive, "Property");
        // A property the drive lacks still takes its place in the answer, so both drives return
        // the full list; the SATA drive's Bootloader below is such a case.
        ASSERT_EQ(properties.size(), DEFAULT_LIST.size());
        for (std::size_t i = 0; i < properties.size(); ++i)
        {
            EXPECT_EQ(attr(*properties[i], "name"), DEFAULT_LIST[i]);
            EXPECT_EQ(attr(*properties[i], "category"), "attribute");
        }
        EXPECT_EQ(propertyValue(drive, "Index"), std::to_string(index));
    }
    EXPECT_EQ(propertyValue(*drives[0], "DevicePath"), "/dev/nvme0n1");
    EXPECT_EQ(propertyValue(*drives[1], "DevicePath"), "/dev/sda");
    EXPECT_NE(propertyValue(*drives[0], "SerialNumber"), propertyValue(*drives[1], "SerialNumber"));
    EXPECT_EQ(propertyValue(*drives[0], "Bootloader"), "ZN7B0102");
    EXPECT_EQ(propertyValue(*drives[1], "Bootloader"), "Property not found");
}

TEST_F(StandinShow, PropertiesCarryTheAttributeFormWithTypeAndSize)
{
    Answer answer = ask(showRequest("OrvexSSD", "Index", "0", {"ModelNumber", "Index", "WriteCacheEnabled"}));
    auto properties = children(*groups(answer).at(0), "Property");
    ASSERT_EQ(properties.size(), 3u);
    EXPECT_EQ(attr(*properties[0], "displayName"), "Model Number");
    EXPECT_EQ(attr(*properties[0], "type"), "string");
    // The size of a string is one more than its length, so a value of 10 characters has size "11".
    // It is worked out from the answered value, which keeps the model text out of the test.
    EXPECT_EQ(attr(*properties[0], "size"), std::to_string(attr(*properties[0], "value").size() + 1));
    EXPECT_EQ(attr(*properties[1], "type"), "sint32");
    EXPECT_EQ(attr(*properties[1], "size"), "4");
    EXPECT_EQ(attr(*properties[2], "type"), "boolean");
    EXPECT_EQ(attr(*properties[2], "value"), "True");
}

TEST_F(StandinShow, UnknownNamesAnswerPropertyNotFoundAndNamesMatchInAnyCase)
{
    // One unknown name, one empty name and one known name in the wrong case: each must keep its
    // position, so three properties come back. The unknown name is echoed as asked, while the
    // known one returns in the library's own spelling.
    Answer answer = ask(showRequest("OrvexSSD", "Index", "1", {"NoSuchThing", "", "modelnumber"}));
    auto properties = children(*groups(answer).at(0), "Property");
    ASSERT_EQ(properties.size(), 3u);
    EXPECT_EQ(attr(*properties[0], "name"), "NoSuchThing");
    EXPECT_EQ(attr(*properties[0], "value"), "Property not found");
    EXPECT_EQ(attr(*properties[1], "name"), "");
    EXPECT_EQ(attr(*properties[2], "name"), "ModelNumber");
}

TEST_F(StandinShow, WithoutPropertiesEverythingIsShownAndTextIsEscaped)
{
    Answer answer = ask(showRequest("OrvexSSD", "Index", "1"));
    const ptree& drive = *groups(answer).at(0);
    // A lower bound instead of an exact count, so adding a property to the library does not break
    // the test.
    EXPECT_GT(children(drive, "Property").size(), 30u);
    EXPECT_EQ(propertyValue(drive, "FormFactor"), "2.5\" 7mm");
    // Parsing turns &quot; back into a quote, so the check above cannot show how the value was
    // written; the raw answer text has to be searched for the escaped form.
    EXPECT_NE(answer.text.find("value=\"2.5&quot; 7mm\""), std::string::npos);
    // Only the presence of the property is tested: propertyValue returns "<absent>" when the
    // object has no Property of that name.
    EXPECT_NE(propertyValue(drive, "VendorUniqueIdentifyPayload"), "<absent>");
    EXPECT_EQ(propertyValue(drive, "ProductProtocol"), "ATA");
    // The temporary Answer lives until the end of the whole expression, long enough for
    // propertyValue to copy the text out of it.
    EXPECT_EQ(propertyValue(*groups(ask(showRequest("OrvexSSD", "Index", "0"))).at(0), "ProductProtocol"),
              "NVME");
}

TEST_F(StandinShow, DrivesAreFoundByIndexSerialNumberOrPath)
{
    // The serial number is taken from an answer, so the SerialNumber row below follows whatever
    // the library gives drive 1.
    std::string serial =
        propertyValue(*groups(ask(showRequest("OrvexSSD", "Index", "1"))).at(0), "SerialNumber");
    // In the rows, "0001" finds index 1, so leading zeros are accepted, and the number after
    // PHYSICALDRIVE is the drive index. Each kind of lookup has its own failure code: 4 for an
    // index, 5 for a serial number, 8 for a path. An unknown kind gives 10, even with an id that
    // would be a valid index.
    struct Case
    {
        const char* kind;
        std::string id;
        std::string expectedIndex; // "" for a failure
        std::string code;
    } cases[] = {
        {"Index", "0001", "1", "0"},
        {"SerialNumber", serial, "1", "0"},
        {"Path", "\\\\.\\PHYSICALDRIVE1", "1", "0"},
        {"Path", "/dev/nvme0n1", "0", "0"},
        {"Index", "7", "", "4"},
        {"SerialNumber", "NOSUCHSERIAL", "", "5"},
        {"Path", "\\\\.\\PHYSICALDRIVE9", "", "8"},
        {"DriveId", "1", "", "10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.kind) + " " + c.id);
        Answer answer = ask(showRequest("OrvexSSD", c.kind, c.id, {"Index"}));
        EXPECT_EQ(answer.code, c.code);
        if (c.expectedIndex.empty())
        {
            // A drive that is not found leaves no output object at all, unlike a request that
            // succeeds with zero drives, whose output is there but empty.
            EXPECT_EQ(answer.output(), nullptr);
        }
        else
        {
            ASSERT_EQ(groups(answer).size(), 1u);
            EXPECT_EQ(propertyValue(*groups(answer)[0], "Index"), c.expectedIndex);
        }
    }
}

TEST_F(StandinShow, DriveCountComesFromTheEnvironment)
{
    // The variable changes after the library was loaded, and the next request must already follow
    // it.
    drives_.set("0");
    Answer none = ask(showRequest("OrvexSSD"));
    EXPECT_EQ(none.code, "0");
    // Checked apart from the groups, because groups() would also be empty if the output object
    // were missing.
    ASSERT_NE(none.output(), nullptr);
    EXPECT_TRUE(groups(none).empty());

    drives_.set("3");
    Answer three = ask(showRequest("OrvexSSD", "", "", {"DevicePath", "SerialNumber"}));
    auto drives = groups(three);
    ASSERT_EQ(drives.size(), 3u);
    // NVMe and SATA drives alternate, so an even index i has NVMe number i / 2: index 2 is
    // nvme1n1.
    EXPECT_EQ(propertyValue(*drives[2], "DevicePath"), "/dev/nvme1n1");
    EXPECT_NE(propertyValue(*drives[2], "SerialNumber"), propertyValue(*drives[0], "SerialNumber"));

    // Text that is not a number falls back to the default of two drives.
    drives_.set("many");
    EXPECT_EQ(groups(ask(showRequest("OrvexSSD"))).size(), 2u);

    // Up to 128 drives; past sdz the SATA drives are named as the kernel names them.
    drives_.set("128");
    Answer most = ask(showRequest("OrvexSSD", "", "", {"Index", "DevicePath", "SerialNumber"}));
    auto all = groups(most);
    ASSERT_EQ(all.size(), 128u);
    // An odd index i is SATA drive (i - 1) / 2, lettered from a. Index 51 is number 25, the last
    // single letter, sdz; index 53 is number 26 and starts the double letters with sdaa. Index 103
    // is number 51, sdaz, and 105 is number 52, sdba. Index 127 is number 63, which is 11 past
    // sdba, so sdbl.
    const std::pair<std::size_t, const char*> PATHS[] = {
        {51, "/dev/sdz"},   {53, "/dev/sdaa"},      {55, "/dev/sdab"},  {103, "/dev/sdaz"},
        {105, "/dev/sdba"}, {126, "/dev/nvme63n1"}, {127, "/dev/sdbl"},
    };
    for (const auto& [index, path] : PATHS)
    {
        EXPECT_EQ(propertyValue(*all[index], "Index"), std::to_string(index));
        EXPECT_EQ(propertyValue(*all[index], "DevicePath"), path) << index;
    }
    // A set drops duplicates, so 128 entries mean that no two drives share a serial number.
    std::set<std::string> serials;
    for (const auto* drive : all)
    {
        serials.insert(propertyValue(*drive, "SerialNumber"));
    }
    EXPECT_EQ(serials.size(), 128u);
    ASSERT_EQ(groups(ask(showRequest("OrvexSSD", "Index", "127", {"Index"}))).size(), 1u);

    // One above the limit is not cut down to 128 but falls back to the default of two.
    drives_.set("129");
    EXPECT_EQ(groups(ask(showRequest("OrvexSSD"))).size(), 2u);
}

TEST_F(StandinShow, SmartListsAttributesPerDriveAndFiltersById)
{
    Answer all = ask(showRequest("SMART"));
    auto drives = groups(all);
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_EQ(attr(*drives[0], "name"), "SMART Attributes");
    // SMART nests one level deeper than OrvexSSD: each drive's object holds one Object per
    // attribute, and the properties sit inside those.
    auto attributes = children(*drives[1], "Object");
    ASSERT_FALSE(attributes.empty());
    EXPECT_EQ(attr(*attributes[0], "category"), "attributeList");
    EXPECT_EQ(attr(*attributes[0], "key"), "05");
    EXPECT_EQ(propertyValue(*attributes[0], "ID"), "05");

    // The filter goes directly under the root object, whereas the wanted names go into the
    // Properties object. The ID narrows the attributes and the names narrow the fields, so this
    // request yields one attribute with two fields. The single digit "5" is accepted although
    // answers write IDs with two.
    std::string byId =
        R"(<Property category="attribute" displayName="ID" name="ID" size="0" type="string" value="5"/>)";
    Answer one = ask(showRequest("SMART", "Index", "1", {"Raw", "Nope"}, false, byId));
    ASSERT_EQ(groups(one).size(), 1u);
    auto filtered = children(*groups(one)[0], "Object");
    ASSERT_EQ(filtered.size(), 1u);
    auto fields = children(*filtered[0], "Property");
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(attr(*fields[0], "name"), "Raw");
    EXPECT_EQ(attr(*fields[1], "value"), "Property not found");

    // An ID every drive has is answered by each; one no drive has is skipped by every-drive
    // requests, which succeed, and fails a named drive.
    std::string common = R"(<Property name="ID" value="0xC2"/>)";
    EXPECT_EQ(groups(ask(showRequest("SMART", "", "", {}, false, common))).size(), 2u);
    std::string absent = R"(<Property name="ID" value="0xE2"/>)";
    Answer none = ask(showRequest("SMART", "", "", {}, false, absent));
    // Category and code are joined so that a failure message shows both at once.
    EXPECT_EQ(none.category + "/" + none.code, "0/0");
    EXPECT_TRUE(groups(none).empty());
    Answer missing = ask(showRequest("SMART", "Index", "1", {}, false, absent));
    EXPECT_EQ(missing.category + "/" + missing.code, "10/36");
    // An ID that cannot be read as a number fails even a request for every drive, unlike a
    // readable ID that no drive has.
    Answer bad = ask(showRequest("SMART", "", "", {}, false, R"(<Property name="ID" value="XYZ"/>)"));
    EXPECT_EQ(bad.category + "/" + bad.code, "11/6");
}

TEST_F(StandinShow, SensorsAndPerformanceAreAttributeListsLabelledBySerial)
{
    for (const char* job : {"HealthMetrics", "Performance"})
    {
        SCOPED_TRACE(job);
        Answer answer = ask(showRequest(job));
        auto drives = groups(answer);
        ASSERT_EQ(drives.size(), 2u);
        EXPECT_EQ(attr(*drives[0], "category"), "attributeList");
        // Only the key's length is compared, 12 characters, not its text.
        EXPECT_EQ(attr(*drives[0], "key").size(), 12u);
    }
    Answer sensors = ask(showRequest("HealthMetrics", "Index", "0", {"Temperature"}));
    auto health = groups(sensors);
    // There is no attribute level here as there is for SMART; the properties are direct children
    // of the drive's object.
    auto temperature = children(*health.at(0), "Property");
    ASSERT_EQ(temperature.size(), 1u);
    EXPECT_EQ(attr(*temperature[0], "description"), "Celsius");
    EXPECT_EQ(attr(*temperature[0], "type"), "sint32");
}

TEST_F(StandinShow, EyeDiagramChecksLaneAndGroupAndNeedsPcie)
{
    // These build root properties, which can be joined in one request or sent alone. Lane "2" is
    // accepted and "4" refused; group "b" is accepted and answered as "B", while "E" is refused.
    auto lane = [](const std::string& value) { return "<Property name=\"Lane\" value=\"" + value + "\"/>"; };
    auto group = [](const std::string& value)
    { return "<Property name=\"Group\" value=\"" + value + "\"/>"; };
    Answer ok = ask(showRequest("EyeDiagram", "Index", "0", {}, false, lane("2") + group("b")));
    EXPECT_EQ(ok.code, "0");
    ASSERT_EQ(groups(ok).size(), 1u);
    EXPECT_EQ(propertyValue(*groups(ok)[0], "Lane"), "2");
    EXPECT_EQ(propertyValue(*groups(ok)[0], "Group"), "B");

    Answer badLane = ask(showRequest("EyeDiagram", "Index", "0", {}, false, lane("4")));
    EXPECT_EQ(badLane.category + "/" + badLane.code, "10/205");
    Answer badGroup = ask(showRequest("EyeDiagram", "Index", "0", {}, false, group("E")));
    EXPECT_EQ(badGroup.category + "/" + badGroup.code, "10/204");
    // Lane and group are left out, so the failure can only come from the drive, which is the SATA
    // one.
    Answer sata = ask(showRequest("EyeDiagram", "Index", "1"));
    EXPECT_EQ(sata.category + "/" + sata.code, "10/3");
}
