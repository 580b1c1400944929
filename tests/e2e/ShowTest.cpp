// Show commands: the request they send, and the answer in every output format.
#include "e2e/E2eFixture.h"
#include "e2e/RequestText.h"

#include <nlohmann/json.hpp>

#include <set>
#include <sstream>

namespace e2e
{
namespace
{

// The drive view is headed by index, but the SMART, sensor, performance and eye diagram views are
// headed by these serial numbers.
const std::string NVME_SERIAL = "ZN7000X41Q0Z";
const std::string SATA_SERIAL = "ZS3001K27M5T";

// Used in two ways: in this order as the properties the tool must ask for when none are named, and
// by its size as the number of members a drive has in the JSON answer.
const std::vector<std::string> DEFAULT_NAMES = {
    "ModelNumber", "SerialNumber", "Firmware",   "ProductFamily",
    "Index",       "DevicePath",   "Bootloader", "FirmwareUpdateAvailable",
    "DeviceStatus"};

// Holds one drive's block without the blank line that closes the output. Tests append a single
// newline after the last block, however many blocks there are.
const std::string DRIVE_0_TEXT =
    "\n- Orvex SSD 0 -\n\n"
    "ModelNumber : ORVEX ZN7-3840\n"
    "SerialNumber : ZN7000X41Q0Z\n"
    "Firmware : ZN7R0410\n"
    "ProductFamily : Orvex SSD Altair\n"
    "Index : 0\n"
    "DevicePath : /dev/nvme0n1\n"
    "Bootloader : ZN7B0102\n"
    "FirmwareUpdateAvailable : The selected Orvex SSD contains current firmware as of "
    "this tool release.\n"
    "DeviceStatus : Healthy\n";
// The SATA drive has no boot loader: its "Property not found" stays out of the text form.
const std::string DRIVE_1_TEXT =
    "\n- Orvex SSD 1 -\n\n"
    "ModelNumber : ORVEX ZS3-0960\n"
    "SerialNumber : ZS3001K27M5T\n"
    "Firmware : ZS3R0132\n"
    "ProductFamily : Orvex SSD Borealis\n"
    "Index : 1\n"
    "DevicePath : /dev/sda\n"
    "FirmwareUpdateAvailable : Firmware update available for the selected Orvex SSD "
    "as of this tool release.\n"
    "DeviceStatus : Healthy\n";

// An empty piece between two separators is kept, so a~~b gives three pieces and the middle one is
// "". An empty text gives no pieces.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream stream(text);
    while (std::getline(stream, piece, separator))
    {
        pieces.push_back(piece);
    }
    return pieces;
}

// showRequest reads the product list from the last captured request and puts it into the expected
// one. That part of the comparison would match itself, so supportedProducts checks the list
// separately by count, repeats and empty names. Both helpers depend on the latest run: call them
// after the run under test and before the next one.
class Show : public E2eTest
{
protected:
    // The supported-product list of the last request, checked once.
    std::string supportedProducts()
    {
        const std::string joined = rootPropertyValue(record(), "SupportedProducts");
        std::vector<std::string> names = split(joined, '~');
        EXPECT_EQ(names.size(), 39u) << joined;
        // A set drops repeats, so its size equals the list's only when the names are all
        // different.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "no repeats";
        for (const std::string& name : names)
        {
            EXPECT_FALSE(name.empty()) << joined;
        }
        return joined;
    }

    // The request of a show command as the tool must send it.
    std::string showRequest(const std::string& job, const std::string& devices, const std::string& properties,
                            const std::string& rootExtras = "")
    {
        return requestText(job, "GetProperties", rootExtras, supportedProducts(), devices, properties);
    }
};

TEST_F(Show, DefaultListOfEveryDrive)
{
    RunResult result = run({"show", "-orvexssd"});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    // The blocks follow each other directly, each opening with its own newline, and one more
    // newline ends the output.
    EXPECT_EQ(result.out, DRIVE_0_TEXT + DRIVE_1_TEXT + "\n");
    // An empty device part stands for a command that named no drive: the request carries no
    // Devices list at all.
    EXPECT_EQ(record(), showRequest("OrvexSSD", "", wantedProperties(DEFAULT_NAMES)));
}

TEST_F(Show, NoDrivesIsAnEmptyResult)
{
    RunResult result = run({"show", "-orvexssd"}, {{"ZEMTA_STANDIN_DRIVES", "0"}});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "\nNo results\n\n");
}

TEST_F(Show, AllAsksForNoParticularProperty)
{
    for (const char* all : {"-all", "-a"})
    {
        SCOPED_TRACE(all);
        RunResult result = run({"show", all, "-orvexssd", "0"});
        ASSERT_EQ(result.exitCode, 0) << result.out;
        // Asking for everything is expressed by leaving out the Properties object, not by listing
        // the names.
        EXPECT_EQ(record(), showRequest("OrvexSSD", deviceList("Index", "0"), ""));
        // The newline in front ties the match to the start of a line, so a longer name ending in
        // Vendor does not count.
        EXPECT_NE(result.out.find("\nVendor : Orvex\n"), std::string::npos) << result.out;
        EXPECT_NE(result.out.find("\nPowerGovernorMode : 0\n"), std::string::npos);
        // The stand-in answers it, the tool never shows it.
        EXPECT_EQ(result.out.find("VendorUniqueIdentifyPayload"), std::string::npos);
    }
}

TEST_F(Show, DisplayNamesThePropertiesInItsOrder)
{
    RunResult result = run({"show", "-display", "SerialNumber,NoSuchThing,Index", "-orvexssd", "1"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The unknown name is sent like the others, since it is answered in the output and not refused
    // by the tool.
    EXPECT_EQ(record(), showRequest("OrvexSSD", deviceList("Index", "1"),
                                    wantedProperties({"SerialNumber", "NoSuchThing", "Index"})));
    EXPECT_EQ(result.out, "\n- Orvex SSD 1 -\n\nSerialNumber : " + SATA_SERIAL +
                              "\nNoSuchThing : Property not found\nIndex : 1\n\n");

    result = run({"show", "-d", "Raw,ID", "-smart", "-orvexssd", "0"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The request keeps the typed order, Raw before ID, but the output below has ID first because
    // attribute lists are sorted by key. Drive properties, as in the case above, keep the order
    // asked for.
    EXPECT_EQ(record(), showRequest("SMART", deviceList("Index", "0"), wantedProperties({"Raw", "ID"})));
    EXPECT_NE(result.out.find("\n- 05 -\n\nID : 05\nRaw : 0\n"), std::string::npos) << result.out;
}

// Forty names make a request of forty elements side by side, each answered.
TEST_F(Show, DisplayOfFortyPropertiesIsAnswered)
{
    std::string names;
    std::string expected = "\n- Orvex SSD 1 -\n\n";
    for (int i = 1; i <= 40; ++i)
    {
        // Odd numbers give Index and even ones a distinct unknown name, so the list starts Index,
        // Missing2, Index, Missing4. Index occurs twenty times and must be answered each time:
        // repeats are not merged.
        const std::string name = i % 2 ? "Index" : "Missing" + std::to_string(i);
        names += (i > 1 ? "," : "") + name;
        expected += name + (i % 2 ? " : 1\n" : " : Property not found\n");
    }
    RunResult result = run({"show", "-display", names, "-orvexssd", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.out, expected + "\n");
}

// One typed identifier with the kind and spelling in which it must be sent. For a failing row,
// shownDrive is the whole output; otherwise it is just the heading line.
struct DriveCase
{
    const char* typed;
    const char* kind;
    const char* sent;
    int exitCode;
    const char* shownDrive; // heading of the drive shown, or the error text
};

TEST_F(Show, DriveIdentifiersAreUpperCasedAndSentByKind)
{
    // Digits go out as an index exactly as typed, so 0001 keeps its zeros and still finds drive 1.
    // A physical drive name gets the device prefix if it lacks one. The rest counts as a serial
    // number, even /dev/sda, which is the path shown for drive 1 but is not found by it.
    const DriveCase DRIVES[] = {
        {"0", "Index", "0", 0, "- Orvex SSD 0 -"},
        {"0001", "Index", "0001", 0, "- Orvex SSD 1 -"},
        {"zs3001k27m5t", "SerialNumber", "ZS3001K27M5T", 0, "- Orvex SSD 1 -"},
        {"physicaldrive1", "Path", "\\\\.\\PHYSICALDRIVE1", 0, "- Orvex SSD 1 -"},
        {"\\\\.\\PhysicalDrive0", "Path", "\\\\.\\PHYSICALDRIVE0", 0, "- Orvex SSD 0 -"},
        {"abc123", "SerialNumber", "ABC123", 3,
         "Error: Provided device serial is invalid. Device could not be found.\n"},
        {"7", "Index", "7", 3, "Error: Provided device index is invalid. Device could not be found.\n"},
        {"/dev/sda", "SerialNumber", "/DEV/SDA", 3,
         "Error: Provided device serial is invalid. Device could not be found.\n"},
    };
    for (const DriveCase& drive : DRIVES)
    {
        SCOPED_TRACE(drive.typed);
        RunResult result = run({"show", "-orvexssd", drive.typed});
        EXPECT_EQ(result.exitCode, drive.exitCode) << result.out;
        if (drive.exitCode == 0)
        {
            EXPECT_EQ(result.out.rfind(std::string("\n") + drive.shownDrive + "\n", 0), 0u) << result.out;
        }
        else
        {
            EXPECT_EQ(result.out, drive.shownDrive);
        }
        // Checked for the failing rows too: the library makes the refusal, so the request must
        // have been sent.
        EXPECT_EQ(record(), showRequest("OrvexSSD", deviceList(drive.kind, drive.sent),
                                        wantedProperties(DEFAULT_NAMES)));
    }
}

TEST_F(Show, MarkupInTheDriveIdentifierIsEscapedInTheRequest)
{
    RunResult result = run({"show", "-orvexssd", "a&b\"<c>"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "Error: Provided device serial is invalid. Device could not be found.\n");
    // deviceList escapes nothing, so the escaped form is passed in. The letters are capitals but
    // the entity names stay in lower case, which requires capitalizing before escaping; the other
    // order would damage the entities.
    EXPECT_EQ(record(), showRequest("OrvexSSD", deviceList("SerialNumber", "A&amp;B&quot;&lt;C&gt;"),
                                    wantedProperties(DEFAULT_NAMES)));
}

TEST_F(Show, ManyDrivesAsJson)
{
    RunResult result = run({"show", "-output", "json", "-orvexssd"}, {{"ZEMTA_STANDIN_DRIVES", "16"}});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    nlohmann::json parsed = nlohmann::json::parse(result.out);
    ASSERT_EQ(parsed.size(), 16u);
    // Compared with a number, so an index written as a JSON string would fail. Counting one sd
    // device per odd index, drive 15 is the eighth, which gives the letter h.
    EXPECT_EQ(parsed.at("Orvex SSD 15").at("Index"), 15);
    EXPECT_EQ(parsed.at("Orvex SSD 15").at("DevicePath"), "/dev/sdh");
}

TEST_F(Show, EveryPropertyOfTheMostDrives)
{
    RunResult result =
        run({"show", "-all", "-output", "json", "-orvexssd"}, {{"ZEMTA_STANDIN_DRIVES", "128"}});
    // The output for 128 drives is very long, so a failure prints no more than its first 200
    // characters.
    ASSERT_EQ(result.exitCode, 0) << result.out.substr(0, 200);
    nlohmann::json parsed = nlohmann::json::parse(result.out);
    ASSERT_EQ(parsed.size(), 128u);
    const auto& last = parsed.at("Orvex SSD 127");
    // Drive 127 is the 64th odd index. The names a to z and aa to az cover 52 devices, and the
    // twelfth after them is bl.
    EXPECT_EQ(last.at("DevicePath"), "/dev/sdbl");
    EXPECT_EQ(last.at("SerialNumber"), "ZS3127K27M5T");
    EXPECT_EQ(last.at("SataNegotiatedSpeed"), "6.0Gb/s");
    // The hidden property is left out of every drive.
    for (const auto& drive : parsed)
    {
        EXPECT_FALSE(drive.contains("VendorUniqueIdentifyPayload"));
    }
    // Drives 0 and 126 must have equally many properties, so a large answer does not lose any on
    // its way to the last drives.
    EXPECT_EQ(parsed.at("Orvex SSD 126").size(), parsed.at("Orvex SSD 0").size());
}

TEST_F(Show, InvalidDriveTargetsAreCodeEightAndSendNothing)
{
    // Five digits are too many for an index, and 61 characters too many for a serial number. The
    // physical drive names fail on a number that is too long or missing.
    const std::pair<std::string, std::string> TARGETS[] = {
        {"12345", "Index Out of Range."},
        {"PHYSICALDRIVE12345", "Invalid Physical Drive Path"},
        {"PhysicalDriveX", "Invalid Physical Drive Path"},
        {std::string(61, 'S'), "Invalid orvexssd target"},
    };
    for (const auto& [target, message] : TARGETS)
    {
        SCOPED_TRACE(target);
        RunResult result = run({"show", "-orvexssd", target});
        EXPECT_EQ(result.exitCode, 8);
        EXPECT_EQ(result.out, "Error: " + message + "\n");
        // The set command must turn down the same targets with the same text, and it does so
        // before looking at its property.
        RunResult set = run({"set", "-orvexssd", target, "PhyConfig=1"});
        EXPECT_EQ(set.exitCode, 8);
        EXPECT_EQ(set.out, "Error: " + message + "\n");
    }
    // One check after the loop covers all its runs, since a request sent by either command would
    // have left a trace in the calls or in the record.
    EXPECT_TRUE(callsOf("SendXMLMessage").empty());
    EXPECT_FALSE(exists(recordPath));

    // Sixty characters are still a serial number.
    RunResult result = run({"show", "-orvexssd", std::string(60, 's')});
    // Code 3 is the library's answer, so the target got past the tool's own length check, whose
    // failure is code 8.
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(record().find("name=\"SerialNumber\" type=\"string\" value=\"" + std::string(60, 'S') + "\""),
              std::string::npos);
}

TEST_F(Show, SmartAttributesOfOneDriveOrOneId)
{
    RunResult result = run({"show", "-smart", "-orvexssd", "1"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(record(), showRequest("SMART", deviceList("Index", "1"), ""));
    EXPECT_EQ(result.out.rfind("\n- SMART Attributes " + SATA_SERIAL + " -\n", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("\n- 05 -\n"), std::string::npos);
    EXPECT_NE(result.out.find("\n- C7 -\n"), std::string::npos);

    result = run({"show", "-smart", "09", "-orvexssd", "1"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The attribute id travels as a property of the root object, not in a Properties block, and
    // keeps its leading zero.
    EXPECT_EQ(rootPropertyValue(record(), "ID"), "09");
    EXPECT_NE(result.out.find("\n- 09 -\n"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("\n- 05 -\n"), std::string::npos);
    // Attribute lists are shown in ascending key order.
    const size_t description = result.out.find("Description : Power-On Hours\n");
    const size_t raw = result.out.find("Raw : 15342\n");
    EXPECT_NE(description, std::string::npos) << result.out;
    EXPECT_LT(description, raw);
}

TEST_F(Show, SensorsAndPerformanceShowAttributeListsWithUnits)
{
    RunResult result = run({"show", "-sensor", "-orvexssd", "0"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // A sensor request without a display list has no Properties block, so the library answers with
    // the full set.
    EXPECT_EQ(record(), showRequest("HealthMetrics", deviceList("Index", "0"), ""));
    EXPECT_EQ(result.out.rfind("\n- " + NVME_SERIAL + " -\n\nAvailableSpare : 100\n", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("\nTemperature : 36 Celsius\n"), std::string::npos) << result.out;

    result = run({"show", "-display", "Temperature", "-sensor", "-orvexssd", "0"});
    EXPECT_EQ(result.out, "\n- " + NVME_SERIAL + " -\n\nTemperature : 36 Celsius\n\n");

    result = run({"show", "-performance", "-orvexssd"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(record(), showRequest("Performance", "", ""));
    // No drive was named, so both are in the answer, and the SATA block is searched for anywhere
    // in the output rather than at its start.
    EXPECT_NE(result.out.find("\n- " + SATA_SERIAL + " -\n\nRandomReadIOPS : 97000 IOPS\n"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("\nSequentialReadBandwidth : 560 MB/s\n"), std::string::npos);
}

TEST_F(Show, EyeDiagramLaneAndGroup)
{
    // Must be the first run of this test: the check that no record exists would fail once one of
    // the later runs had sent a request.
    RunResult result = run({"show", "-eye_diagram", "-orvexssd", "0", "Lane=70000"});
    EXPECT_EQ(result.exitCode, 8);
    EXPECT_EQ(result.out, "Error: Invalid Lane given 70000\n");
    EXPECT_FALSE(exists(recordPath));

    result = run({"show", "-eye_diagram", "-orvexssd", "0"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // Without Group and Lane the request carries neither. The A and 0 in the output are therefore
    // values the library filled in, not defaults added by the tool.
    EXPECT_EQ(record(), showRequest("EyeDiagram", deviceList("Index", "0"), ""));
    EXPECT_EQ(result.out,
              "\n- " + NVME_SERIAL + " -\n\nEyeHeight : 182 mV\nEyeWidth : 41 ps\nGroup : A\nLane : 0\n\n");

    result = run({"show", "-eye_diagram", "-orvexssd", "0", "Group=b", "Lane=2"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The group is sent in lower case as typed; the capital B in the output comes from the answer.
    EXPECT_EQ(rootPropertyValue(record(), "Group"), "b");
    EXPECT_EQ(rootPropertyValue(record(), "Lane"), "2");
    // Group comes before Lane among the root's properties.
    EXPECT_LT(record().find("name=\"Group\""), record().find("name=\"Lane\""));
    EXPECT_EQ(result.out,
              "\n- " + NVME_SERIAL + " -\n\nEyeHeight : 165 mV\nEyeWidth : 38 ps\nGroup : B\nLane : 2\n\n");

    // Group is not checked by the tool; the library refuses it.
    result = run({"show", "-eye_diagram", "-orvexssd", "0", "Group=Z"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "Error: Invalid SerDes group specified.\n");

    result = run({"show", "-eye_diagram", "-orvexssd", "1"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "Error: The selected drive does not support this feature.\n");
}

TEST_F(Show, DriveAnswerAsJson)
{
    RunResult result = run({"show", "-output", "json", "-orvexssd"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    nlohmann::json parsed = nlohmann::json::parse(result.out);
    ASSERT_EQ(parsed.size(), 2u);
    const nlohmann::json& nvme = parsed.at("Orvex SSD 0");
    EXPECT_EQ(nvme.at("ModelNumber"), "ORVEX ZN7-3840");
    EXPECT_EQ(nvme.at("Index"), 0);
    EXPECT_EQ(nvme.at("Bootloader"), "ZN7B0102");
    // Equal counts mean that the answer holds no property beyond the ones asked for.
    EXPECT_EQ(nvme.size(), DEFAULT_NAMES.size());
    // Left out of the text form only.
    EXPECT_EQ(parsed.at("Orvex SSD 1").at("Bootloader"), "Property not found");

    // The short option and the capitals must select the same format as -output json.
    result = run({"show", "-all", "-o", "JSON", "-orvexssd", "0"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    parsed = nlohmann::json::parse(result.out);
    const nlohmann::json& all = parsed.at("Orvex SSD 0");
    EXPECT_EQ(all.at("FormFactor"), "2.5' 15mm U.2") << "double quotes become single quotes";
    // Booleans and numbers must arrive as JSON types; the text "true" or "70" would not compare
    // equal here.
    EXPECT_EQ(all.at("NamespaceManagementSupported"), true);
    EXPECT_EQ(all.at("SecurityFrozen"), false);
    EXPECT_EQ(all.at("TempThreshold"), 70);
    EXPECT_EQ(all.count("VendorUniqueIdentifyPayload"), 0u);

    result = run({"show", "-output", "json", "-sensor", "-orvexssd", "0"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    parsed = nlohmann::json::parse(result.out);
    // A value with a unit becomes a string that includes the unit, while the one without a unit
    // below stays a number.
    EXPECT_EQ(parsed.at(NVME_SERIAL).at("Temperature"), "36 Celsius");
    EXPECT_EQ(parsed.at(NVME_SERIAL).at("AvailableSpare"), 100);

    result = run({"show", "-output", "json", "-smart", "-orvexssd", "1"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    parsed = nlohmann::json::parse(result.out);
    // Two levels deep: the drive's heading, then the attribute id as a text key with its leading
    // zero.
    EXPECT_EQ(parsed.at("SMART Attributes " + SATA_SERIAL).at("09").at("Raw"), 15342);
}

// The drive feature leaves the top node's name empty, so the document's outer element has no name;
// everything inside it is well-formed XML.
std::string innerXml(const std::string& out)
{
    const std::string open = "<>\n";
    const std::string close = "</>\n\n";
    // The length test has to come first. The wrapper takes 3 characters in front and 5 behind, and
    // for a shorter text the subtraction below would wrap around to a huge position. A text
    // without the wrapper gives "", which callers see as a missing document.
    if (out.size() < open.size() + close.size() || out.compare(0, open.size(), open) != 0 ||
        out.compare(out.size() - close.size(), close.size(), close) != 0)
    {
        return "";
    }
    return out.substr(open.size(), out.size() - open.size() - close.size());
}

TEST_F(Show, DriveAnswerAsNvmxml)
{
    RunResult result = run({"show", "-output", "nvmxml", "-orvexssd"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    const std::string inner = innerXml(result.out);
    ASSERT_FALSE(inner.empty()) << result.out;
    // Checked on the raw text because parsing would hide the tabs and line breaks. The blanks of
    // the drive heading become underscores, since an element name cannot contain blanks.
    EXPECT_NE(inner.find("\t<Orvex_SSD_0>\n\t\t<ModelNumber>ORVEX ZN7-3840</ModelNumber>\n"),
              std::string::npos)
        << inner;
    // Each drive is an element of its own and XML allows a single root, so the drives are wrapped
    // in one before parsing.
    boost::property_tree::ptree tree = parseXml("<Drives>" + inner + "</Drives>");
    EXPECT_EQ(tree.get<std::string>("Drives.Orvex_SSD_1.SerialNumber"), SATA_SERIAL);
    EXPECT_EQ(tree.get<std::string>("Drives.Orvex_SSD_1.Bootloader"), "Property not found");

    // Values that XML must escape come out escaped.
    result = run({"show", "-all", "-output", "nvmxml", "-orvexssd", "0"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    tree = parseXml("<Drives>" + innerXml(result.out) + "</Drives>");
    // The parser has undone the escaping, so the original double quote is back. JSON output shows
    // the same value with a single quote instead.
    EXPECT_EQ(tree.get<std::string>("Drives.Orvex_SSD_0.FormFactor"), "2.5\" 15mm U.2");
}

TEST_F(Show, DriveAnswerInTheOtherFormats)
{
    RunResult result = run({"show", "-output", "text", "-orvexssd", "0"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, DRIVE_0_TEXT + "\n");

    result = run({"show", "-output", "esx", "-orvexssd", "0"});
    EXPECT_EQ(result.exitCode, 0);
    // The esx format prints nothing but a newline for this command and still counts as success.
    EXPECT_EQ(result.out, "\n");

    // csv is refused before the library is touched; the refusal is printed as csv.
    removeAll(callsPath);
    // The runs above have logged library calls, which is why the log was deleted first; the empty
    // list below then speaks for this run alone.
    result = run({"show", "-output", "csv", "-orvexssd", "0"});
    EXPECT_EQ(result.exitCode, 201);
    EXPECT_EQ(result.out.rfind("Error_Type,201,\nError_Description,Syntax Error: ", 0), 0u) << result.out;
    EXPECT_TRUE(calls().empty());
}

} // namespace
} // namespace e2e
