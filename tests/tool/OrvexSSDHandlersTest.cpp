// The operation handlers of the drive feature against the stand-in Interface library: the
// properties each command adds to its request, the value checks, prompts and progress notes.
#include "tool/OrvexSSDFeature.h"

#include "ToolTestSupport.h"
#include "qvk/interfaces/cli/cliframework/ParsedCommand.h"
#include "support/EnvironmentVariable.h"

#include <gtest/gtest.h>

#include <boost/property_tree/ptree.hpp>
#include <boost/property_tree/xml_parser.hpp>

#include <iostream>
#include <map>
#include <sstream>

using zemta::orvexssd::OrvexSSDFeature;
using zemta::testing::readWholeFile;

namespace
{
const std::string STANDIN = std::string(ZEMTA_TEST_BIN_DIR) + "/libOrvex.SSDFeatures.so.2.0.0";
// Drive indexes as text, the way a command line gives them. In these tables drive 0 takes the NVMe
// commands and drive 1 the SATA ones; a request for the wrong kind of drive comes back with code
// 3.
const std::string NVME = "0";
const std::string SATA = "1";

using Strings = std::vector<std::string>;
using Map = std::map<std::string, std::string>;

// The root properties a handler added ("Name=value" in request order), leaving out the frame's.
Strings handlerProperties(const std::string& request)
{
    // The result is a list and not a map because order and repeated names matter: a self-test
    // request can hold TestType twice.
    std::istringstream in(request);
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(in, tree);
    Strings found;
    for (const auto& child : tree.get_child("Object"))
    {
        // read_xml() stores the root's attributes as a child of their own, which this loop meets
        // as well. The check leaves it out, along with nested objects.
        if (child.first != "Property")
        {
            continue;
        }
        const std::string name = child.second.get<std::string>("<xmlattr>.name");
        if (name == "Scan" || name == "SupportedProducts" || name == "AdditionalModuleDirs")
        {
            continue;
        }
        found.push_back(name + "=" + child.second.get<std::string>("<xmlattr>.value"));
    }
    return found;
}

// Joins the name and type attributes of the root object, giving for example Identify/Method.
// Several commands can share a job, so the tests check it apart from the properties.
std::string jobOf(const std::string& request)
{
    std::istringstream in(request);
    boost::property_tree::ptree tree;
    boost::property_tree::read_xml(in, tree);
    return tree.get<std::string>("Object.<xmlattr>.name") + "/" +
           tree.get<std::string>("Object.<xmlattr>.type");
}

// Feeds standard input for the rest of the scope.
class StandardInput
{
public:
    // input_ is ready first because it is declared first. rdbuf() then puts its buffer into
    // std::cin and returns the one it replaces, which previous_ keeps for the destructor. An empty
    // text means an immediate end of input.
    explicit StandardInput(const std::string& text) : input_(text), previous_(std::cin.rdbuf(input_.rdbuf()))
    {
        std::cin.clear();
    }
    // The old buffer has to be back in place before input_ is destroyed, or std::cin would keep a
    // pointer to a buffer that is gone. The flags are cleared because a prompt may have run into
    // the end of the text.
    ~StandardInput()
    {
        std::cin.rdbuf(previous_);
        std::cin.clear();
    }

private:
    std::istringstream input_;
    std::streambuf* previous_;
};

struct Case
{
    const char* name;
    int id;
    // Target and option names keep their leading dash; property names have none.
    Map targets;
    Map properties;
    Map options;
    const char* input; // standard input
    // In these tables 0 covers success and a declined prompt. 8 goes with a command refused before
    // a request was sent, so those cases have {"-"} in sent. 3 goes with a request that was sent
    // and came back as an error.
    int code;          // expected error code
    std::string text;  // "" : any; else the start of the result text
    // An empty list still demands a request, one to which the handler added no properties.
    Strings sent;      // the handler's request properties; {"-"}: no request at all
    std::string log;   // "" : nothing on the log stream; else the exact log text
};

class Handlers : public ::testing::Test
{
protected:
    // folder is declared ahead of the variables, so its path is ready when they are initialised.
    // Moving it below them would use it before it is built.
    Handlers()
        : state("ZEMTA_STANDIN_STATE", folder.file("state.txt")),
          record("ZEMTA_STANDIN_RECORD", folder.file("request.xml")), faults("ZEMTA_STANDIN_FAULT", ""),
          drives("ZEMTA_STANDIN_DRIVES", "2")
    {
        zemta::testing::writeWholeFile(
            folder.file("zemta_config.xml"),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object category=\"attributeList\" name=\"ZEMTA "
            "Config\">"
            "<Property category=\"attribute\" name=\"EnableLog\" type=\"string\" value=\"false\"/></Object>");
    }

    // Runs one case and compares the code, the text, both output streams and the request. A
    // failing ASSERT leaves this method but not the caller's loop, so later cases still run.
    void check(const Case& c)
    {
        SCOPED_TRACE(c.name);
        // A request file left by an earlier case would look like one sent by this case. The
        // overload with an error code does not throw.
        boost::system::error_code ignored;
        boost::filesystem::remove(folder.file("request.xml"), ignored);
        OrvexSSDFeature feature(OrvexSSDFeature::Locations{{STANDIN}, {}, folder.file("zemta_config.xml")});
        cli::framework::ParsedCommand parsed;
        parsed.targets = c.targets;
        parsed.properties = c.properties;
        parsed.options = c.options;
        std::unique_ptr<cli::framework::ResultBase> result;
        std::string logged;
        std::string printed;
        {
            // The streams are replaced for this block alone. Both captured texts have to be copied
            // out before it ends, because the captures end with it.
            StandardInput input(c.input);
            zemta::testing::StreamCapture log(std::clog);
            zemta::testing::StreamCapture out(std::cout);
            // run() hands over a raw pointer; the unique_ptr deletes the result when the case
            // ends.
            result.reset(feature.run(c.id, parsed));
            logged = log.text();
            printed = out.text();
        }
        ASSERT_NE(result, nullptr);
        const std::string text = result->outputText();
        EXPECT_EQ(result->getErrorCode(), c.code) << text;
        // Compares a prefix, so a case can give just the start of a longer text, such as "Error:
        // ".
        if (!c.text.empty())
        {
            EXPECT_EQ(text.substr(0, c.text.size()), c.text);
        }
        EXPECT_EQ(logged, c.log);
        EXPECT_EQ(printed, "");
        // The library records the request it receives in this file, so its existence tells whether
        // the handler got as far as sending.
        const bool sent = boost::filesystem::exists(folder.file("request.xml"));
        if (c.sent == Strings{"-"})
        {
            EXPECT_FALSE(sent);
        }
        else
        {
            ASSERT_TRUE(sent);
            // Kept past the case, because the tests check the job name after their loop. A case
            // that sends nothing leaves the earlier request here.
            lastRequest = readWholeFile(folder.file("request.xml"));
            EXPECT_EQ(handlerProperties(lastRequest), c.sent);
        }
    }

    zemta::testing::TempFolder folder;
    std::string lastRequest; // the last request a case sent
    zemta::testing::EnvironmentVariable state;
    zemta::testing::EnvironmentVariable record;
    zemta::testing::EnvironmentVariable faults;
    zemta::testing::EnvironmentVariable drives;
};

// These texts are compared exactly, spaces included. The delete, format and update prompts have a
// space before the line break, the namespace prompt has none. A prompt ends without a line break,
// so a following note continues on the same line.
const std::string SELF_TEST_NOTE =
    "Running drive self-test routine. This can take several minutes to complete.\n";
const std::string DELETE_PROMPT =
    "WARNING! You have selected to delete all the data on the drive! \nProceed with the delete? (Y|N): ";
const std::string FORMAT_PROMPT =
    "WARNING! You have selected to format the drive! \nProceed with the format? (Y|N): ";
const std::string NAMESPACE_PROMPT =
    "WARNING! You have selected to delete the namespace!\nProceed with the delete? (Y|N): ";
const std::string FIRST_UPDATE_PROMPT =
    "WARNING! You have selected to update the drives firmware! \nProceed with the update? (Y|N): ";
const std::string LONG_NOTE = "(This can take several minutes to complete)\n";
} // namespace

TEST_F(Handlers, StartCommands)
{
    // The handler first puts in TestType=short and Mode=captive, then adds a second TestType when
    // a value was given. EXTENDED therefore sends short and extended, and an explicit short is
    // sent twice. An empty value leaves the defaults alone.
    const std::string badSelfTest =
        "Error: Invalid self test given. Supported values are 'short', 'extended', and "
        "'conveyance'. If nothing is specified, a short test will be ran.";
    // An unknown log name is refused before sending, while an empty value is let through and adds
    // no LogId. Names match in either case and become numbers: QueueMetrics gives LogId=203.
    const std::string badLog = "Error: Invalid NVMe log given.";
    // This target needs a value, so an empty one is an error here. reads sends True and Writes
    // sends False.
    const std::string badLatency =
        "Error: Invalid latency log given. Supported values are 'reads' and 'writes'.";
    // The self-test note appears once the value has passed its check, even if the request then
    // fails: without a drive the note is logged, the request is sent and code 3 comes back. The
    // value long fails the check, so there is neither note nor request.
    const Case cases[] = {
        {"self-test without a value",
         22,
         {{"-orvexssd", SATA}, {"-selftest", ""}},
         {},
         {},
         "",
         0,
         "",
         {"TestType=short", "Mode=captive"},
         SELF_TEST_NOTE},
        {"self-test EXTENDED",
         22,
         {{"-orvexssd", SATA}, {"-selftest", "EXTENDED"}},
         {},
         {},
         "",
         0,
         "",
         {"TestType=short", "Mode=captive", "TestType=extended"},
         SELF_TEST_NOTE},
        {"self-test conveyance",
         22,
         {{"-orvexssd", SATA}, {"-selftest", "Conveyance"}},
         {},
         {},
         "",
         0,
         "",
         {"TestType=short", "Mode=captive", "TestType=conveyance"},
         SELF_TEST_NOTE},
        {"self-test long",
         22,
         {{"-orvexssd", SATA}, {"-selftest", "long"}},
         {},
         {},
         "",
         8,
         badSelfTest,
         {"-"},
         ""},
        {"self-test on NVMe",
         22,
         {{"-orvexssd", NVME}, {"-selftest", "short"}},
         {},
         {},
         "",
         3,
         "",
         {"TestType=short", "Mode=captive", "TestType=short"},
         SELF_TEST_NOTE},
        {"self-test without a drive",
         22,
         {{"-selftest", ""}},
         {},
         {},
         "",
         3,
         "Error: No device selected.",
         {"TestType=short", "Mode=captive"},
         SELF_TEST_NOTE},
        {"standby", 23, {{"-orvexssd", SATA}, {"-standby", ""}}, {}, {}, "", 0, "", {}, ""},
        {"HDA temperature", 33, {{"-hdatemperature", ""}}, {}, {}, "", 0, "", {}, ""},
        {"PHY counters", 34, {{"-phycounters", ""}, {"-orvexssd", SATA}}, {}, {}, "", 0, "", {}, ""},
        {"PHY counters on NVMe", 34, {{"-phycounters", ""}, {"-orvexssd", NVME}}, {}, {}, "", 3, "", {}, ""},
        {"NVMe log temperaturestatistics",
         40,
         {{"-nvmelog", "temperaturestatistics"}},
         {},
         {},
         "",
         0,
         "",
         {"LogId=197"},
         ""},
        {"NVMe log QueueMetrics",
         40,
         {{"-nvmelog", "QueueMetrics"}, {"-orvexssd", NVME}},
         {},
         {},
         "",
         0,
         "",
         {"LogId=203"},
         ""},
        {"NVMe log ERRORINFO", 40, {{"-nvmelog", "ERRORINFO"}}, {}, {}, "", 0, "", {"LogId=1"}, ""},
        {"NVMe log without a value", 40, {{"-nvmelog", ""}}, {}, {}, "", 0, "", {}, ""},
        {"NVMe log unknown", 40, {{"-nvmelog", "Telemetry"}}, {}, {}, "", 8, badLog, {"-"}, ""},
        {"latency Writes",
         35,
         {{"-latencystatistics", "Writes"}},
         {},
         {},
         "",
         0,
         "",
         {"LatencyStatisticsForReadCommands=False"},
         ""},
        {"latency reads",
         35,
         {{"-latencystatistics", "reads"}},
         {},
         {},
         "",
         0,
         "",
         {"LatencyStatisticsForReadCommands=True"},
         ""},
        {"latency empty", 35, {{"-latencystatistics", ""}}, {}, {}, "", 8, badLatency, {"-"}, ""},
        {"latency both", 35, {{"-latencystatistics", "both"}}, {}, {}, "", 8, badLatency, {"-"}, ""},
    };
    for (const auto& c : cases)
    {
        check(c);
    }
    // The last two cases are refused, so this is the request of "latency reads".
    EXPECT_EQ(jobOf(lastRequest), "LatencyTracking/Method");
}

TEST_F(Handlers, DeleteAndFormat)
{
    // Checked after the prompt: with ns1 the user is asked, answers Y and gets this error. A
    // missing or empty drive target is found earlier, before a prompt is shown. An empty namespace
    // and a bare 0x are refused, whereas 4 and 0xFFFFFFFF are sent as typed.
    const std::string badNamespace =
        "Error: Invalid value for -namespace target. The value must be a valid namespace ID or 0xFFFFFFFF.";
    // The presence of -force counts; its value is empty. It skips the prompt and is passed on as
    // Force=true, while a confirmed prompt leaves Force=false.
    const Map force{{"-force", ""}};
    // An n and an end of input both cancel, with code 0 and no request; y confirms as well as Y.
    // The format settings go out in the handler's own order: the map sorts LBAFormat first, yet
    // SecureEraseSetting must be sent first. 01 is not shortened to 1. SecureEraseSetting 9 passes
    // the handler and comes back as code 3.
    const Case cases[] = {
        {"delete declined", 24, {{"-orvexssd", SATA}}, {}, {}, "n\n", 0, "Cancelled", {"-"}, DELETE_PROMPT},
        {"delete at end of input",
         24,
         {{"-orvexssd", SATA}},
         {},
         {},
         "",
         0,
         "Cancelled",
         {"-"},
         DELETE_PROMPT},
        {"delete confirmed",
         24,
         {{"-orvexssd", SATA}},
         {},
         {},
         "y\n",
         0,
         "",
         {"Type=Delete", "Force=false"},
         DELETE_PROMPT + "Deleting..." + LONG_NOTE},
        {"delete forced",
         24,
         {{"-orvexssd", SATA}},
         {},
         force,
         "",
         0,
         "",
         {"Type=Delete", "Force=true"},
         "Deleting..." + LONG_NOTE},
        {"delete without a drive",
         24,
         {},
         {},
         force,
         "Y\n",
         8,
         "Error: -orvexssd target not found.",
         {"-"},
         ""},
        {"delete without an index",
         24,
         {{"-orvexssd", ""}},
         {},
         {},
         "Y\n",
         8,
         "Error: Must specify an orvex ssd index.",
         {"-"},
         ""},
        {"format confirmed",
         32,
         {{"-orvexssd", NVME}, {"-nvmeformat", ""}},
         {},
         {},
         "Y\n",
         0,
         "",
         {"Type=NVMeFormat", "Force=false"},
         FORMAT_PROMPT + "Formatting..." + LONG_NOTE},
        {"format of every namespace",
         32,
         {{"-orvexssd", NVME}, {"-nvmeformat", ""}, {"-namespace", "0xFFFFFFFF"}},
         {},
         force,
         "",
         0,
         "",
         {"Type=NVMeFormat", "Force=true", "NamespaceId=0xFFFFFFFF"},
         "Formatting..." + LONG_NOTE},
        {"format of namespace 4",
         32,
         {{"-orvexssd", NVME}, {"-nvmeformat", ""}, {"-namespace", "4"}},
         {},
         force,
         "",
         0,
         "",
         {"Type=NVMeFormat", "Force=true", "NamespaceId=4"},
         "Formatting..." + LONG_NOTE},
        {"format of ns1",
         32,
         {{"-orvexssd", NVME}, {"-nvmeformat", ""}, {"-namespace", "ns1"}},
         {},
         {},
         "Y\n",
         8,
         badNamespace,
         {"-"},
         FORMAT_PROMPT},
        {"format of an empty namespace",
         32,
         {{"-orvexssd", NVME}, {"-nvmeformat", ""}, {"-namespace", ""}},
         {},
         force,
         "",
         8,
         badNamespace,
         {"-"},
         ""},
        {"format of a bare 0x",
         32,
         {{"-orvexssd", NVME}, {"-nvmeformat", ""}, {"-namespace", "0x"}},
         {},
         force,
         "",
         8,
         badNamespace,
         {"-"},
         ""},
        {"format settings in order, as typed",
         32,
         {{"-orvexssd", NVME}, {"-nvmeformat", ""}},
         {{"MetadataSettings", "1"},
          {"ProtectionInformation", "0"},
          {"LBAFormat", "01"},
          {"SecureEraseSetting", "2"}},
         force,
         "",
         0,
         "",
         {"Type=NVMeFormat", "SecureEraseSetting=2", "LBAFormat=01", "ProtectionInformation=0",
          "MetadataSettings=1", "Force=true"},
         "Formatting..." + LONG_NOTE},
        {"format with SecureEraseSetting 9",
         32,
         {{"-orvexssd", NVME}, {"-nvmeformat", ""}},
         {{"SecureEraseSetting", "9"}},
         force,
         "",
         3,
         "Error: ",
         {"Type=NVMeFormat", "SecureEraseSetting=9", "Force=true"},
         "Formatting..." + LONG_NOTE},
        {"format of a SATA drive",
         32,
         {{"-orvexssd", SATA}, {"-nvmeformat", ""}},
         {},
         force,
         "",
         3,
         "",
         {"Type=NVMeFormat", "Force=true"},
         "Formatting..." + LONG_NOTE},
    };
    for (const auto& c : cases)
    {
        check(c);
    }
    // Delete and format share this job; the Type property, Delete or NVMeFormat, tells them apart.
    EXPECT_EQ(jobOf(lastRequest), "Format/Method");
}

TEST_F(Handlers, Namespaces)
{
    // A controller has to be given in decimal: 0x1 is refused here, although -gpl takes 0x30. An
    // empty value is refused too.
    const std::string badController =
        "Error: Invalid value for -nvmecontroller target. The value must be an integer.";
    // Commands 27 to 30 create, delete, attach and detach, and of these delete alone asks.
    // MultiPathIoCapabilities is sent as 0 unless given, and a given value replaces the 0 instead
    // of joining it. Create sends NamespaceId empty, as the target has no value. A capability of 7
    // passes the handler and comes back as code 3.
    const Case cases[] = {
        {"create",
         27,
         {{"-orvexssd", NVME}, {"-namespace", ""}},
         {{"Size", "1000"}},
         {},
         "",
         0,
         "",
         {"Action=create", "Size=1000", "MultiPathIoCapabilities=0", "NamespaceId="},
         ""},
        {"create with every property",
         27,
         {{"-orvexssd", NVME}, {"-namespace", ""}},
         {{"Size", "1000"},
          {"LBAFormat", "1"},
          {"ProtectionInformation", "1"},
          {"MultiPathIoCapabilities", "1"}},
         {},
         "",
         0,
         "",
         {"Action=create", "Size=1000", "LBAFormat=1", "ProtectionInformation=1", "MultiPathIoCapabilities=1",
          "NamespaceId="},
         ""},
        {"create refused by the drive",
         27,
         {{"-orvexssd", NVME}, {"-namespace", ""}},
         {{"Size", "1000"}, {"MultiPathIoCapabilities", "7"}},
         {},
         "",
         3,
         "",
         {"Action=create", "Size=1000", "MultiPathIoCapabilities=7", "NamespaceId="},
         ""},
        {"delete declined",
         28,
         {{"-orvexssd", NVME}, {"-namespace", "1"}},
         {},
         {},
         "N\n",
         0,
         "Cancelled",
         {"-"},
         NAMESPACE_PROMPT},
        {"delete confirmed",
         28,
         {{"-orvexssd", NVME}, {"-namespace", "1"}},
         {},
         {},
         "y\n",
         0,
         "",
         {"Action=delete", "MultiPathIoCapabilities=0", "NamespaceId=1"},
         NAMESPACE_PROMPT},
        {"delete forced",
         28,
         {{"-orvexssd", NVME}, {"-namespace", "2"}},
         {},
         {{"-force", ""}},
         "",
         0,
         "",
         {"Action=delete", "MultiPathIoCapabilities=0", "NamespaceId=2"},
         ""},
        {"attach to controller 0x1",
         29,
         {{"-orvexssd", NVME}, {"-namespace", "1"}, {"-nvmecontroller", "0x1"}},
         {},
         {},
         "",
         8,
         badController,
         {"-"},
         ""},
        {"attach to no controller",
         29,
         {{"-orvexssd", NVME}, {"-namespace", "1"}, {"-nvmecontroller", ""}},
         {},
         {},
         "",
         8,
         badController,
         {"-"},
         ""},
        {"attach to controller 1",
         29,
         {{"-orvexssd", NVME}, {"-namespace", "1"}, {"-nvmecontroller", "1"}},
         {},
         {},
         "",
         0,
         "",
         {"Action=attach", "MultiPathIoCapabilities=0", "NamespaceId=1", "NVMeControllerID=1"},
         ""},
        {"detach never prompts",
         30,
         {{"-orvexssd", NVME}, {"-namespace", "1"}},
         {},
         {},
         "",
         0,
         "",
         {"Action=detach", "MultiPathIoCapabilities=0", "NamespaceId=1"},
         ""},
        {"detach on SATA",
         30,
         {{"-orvexssd", SATA}, {"-namespace", "1"}},
         {},
         {},
         "",
         3,
         "",
         {"Action=detach", "MultiPathIoCapabilities=0", "NamespaceId=1"},
         ""},
        {"delete without a drive",
         28,
         {{"-namespace", "1"}},
         {},
         {},
         "y\n",
         8,
         "Error: -orvexssd target not found.",
         {"-"},
         ""},
    };
    for (const auto& c : cases)
    {
        check(c);
    }
    // The final case sends nothing, so this is the request of "detach on SATA".
    EXPECT_EQ(jobOf(lastRequest), "NamespaceManagement/Method");
}

TEST_F(Handlers, IdentifyStructures)
{
    // Command 31 takes a number or the words allocated and attached, in either case. It refuses
    // active, and command 41 refuses all.
    const std::string badNamespace =
        "Error: Invalid value for -namespace target. The value must be a valid namespace ID.";
    // The targets choose the structure number. Command 41 sends 19 without a namespace and 18 with
    // one. Command 31 sends 1 for -nvmecontroller, 16 for allocated, 2 for attached, 17 for a
    // number, and no properties without either target. NamespaceId is the number given, such as 7,
    // and 0 for the others. Both targets together are an error in command 31; in command 41
    // -nvmecontroller is the command itself, so a namespace may join it.
    const Case cases[] = {
        {"controller list",
         41,
         {{"-nvmecontroller", ""}},
         {},
         {},
         "",
         0,
         "",
         {"ControllerNamespaceStructure=19", "NamespaceId=0"},
         ""},
        {"controllers of namespace 3",
         41,
         {{"-nvmecontroller", ""}, {"-namespace", "3"}},
         {},
         {},
         "",
         0,
         "",
         {"ControllerNamespaceStructure=18", "NamespaceId=3"},
         ""},
        {"controllers of all",
         41,
         {{"-nvmecontroller", ""}, {"-namespace", "all"}},
         {},
         {},
         "",
         8,
         badNamespace,
         {"-"},
         ""},
        {"plain identify", 31, {{"-identify", ""}}, {}, {}, "", 0, "", {}, ""},
        {"allocated namespaces",
         31,
         {{"-identify", ""}, {"-namespace", "Allocated"}},
         {},
         {},
         "",
         0,
         "",
         {"ControllerNamespaceStructure=16", "NamespaceId=0"},
         ""},
        {"attached namespaces",
         31,
         {{"-identify", ""}, {"-namespace", "ATTACHED"}, {"-orvexssd", NVME}},
         {},
         {},
         "",
         0,
         "",
         {"ControllerNamespaceStructure=2", "NamespaceId=0"},
         ""},
        {"namespace 7",
         31,
         {{"-identify", ""}, {"-namespace", "7"}},
         {},
         {},
         "",
         0,
         "",
         {"ControllerNamespaceStructure=17", "NamespaceId=7"},
         ""},
        {"controller data",
         31,
         {{"-identify", ""}, {"-nvmecontroller", ""}},
         {},
         {},
         "",
         0,
         "",
         {"ControllerNamespaceStructure=1", "NamespaceId=0"},
         ""},
        {"both targets",
         31,
         {{"-identify", ""}, {"-nvmecontroller", ""}, {"-namespace", "1"}},
         {},
         {},
         "",
         8,
         "Error: Conflicting targets provided. Please specify -nvmecontroller or -namespace, not both.",
         {"-"},
         ""},
        {"unknown namespace word",
         31,
         {{"-identify", ""}, {"-namespace", "active"}},
         {},
         {},
         "",
         8,
         badNamespace,
         {"-"},
         ""},
        {"controller data of SATA",
         31,
         {{"-identify", ""}, {"-nvmecontroller", ""}, {"-orvexssd", SATA}},
         {},
         {},
         "",
         3,
         "",
         {"ControllerNamespaceStructure=1", "NamespaceId=0"},
         ""},
    };
    for (const auto& c : cases)
    {
        check(c);
    }
    EXPECT_EQ(jobOf(lastRequest), "Identify/Method");
}

// check() compares the start of the text, so this test runs the command itself and searches the
// whole of it.
TEST_F(Handlers, IdentifyDropsTheRawPayload)
{
    OrvexSSDFeature feature(OrvexSSDFeature::Locations{{STANDIN}, {}, folder.file("zemta_config.xml")});
    cli::framework::ParsedCommand parsed;
    parsed.targets = {{"-identify", ""}, {"-orvexssd", NVME}};
    std::unique_ptr<cli::framework::ResultBase> result(feature.run(31, parsed));
    const std::string text = result->outputText();
    // The serial number has to be there: without this check, the absence tested next would also
    // hold for an empty or failed answer.
    EXPECT_NE(text.find("SerialNumber : ZN7000X41Q0Z"), std::string::npos) << text;
    EXPECT_EQ(text.find("VendorUniqueIdentifyPayload"), std::string::npos) << text;
}

TEST_F(Handlers, FirmwareUpdate)
{
    // Shown once the first prompt is confirmed. Both answers come from the same input, one line
    // each, and an input that ends after the first line counts as a no to the second.
    const std::string secondPrompt = "WARNING! If relevant, please check "
                                     "https://www.vmware.com/resources/compatibility/"
                                     "search.php?deviceCategory=vsanssd for vSAN certification of "
                                     "firmware before updating. \nProceed with the update? (Y|N): ";
    const std::string note = "Updating firmware...\n";
    // Both prompts must be confirmed before the note is logged and the request is sent; a no to
    // either gives Cancelled. -force skips both, but a missing drive is still refused. The handler
    // adds no properties, so sent is empty where a request goes out. In "current firmware" the
    // note comes first and the error after it, because the refusal is the answer to the request.
    const Case cases[] = {
        {"first declined",
         17,
         {{"-orvexssd", SATA}},
         {},
         {},
         "n\n",
         0,
         "Cancelled",
         {"-"},
         FIRST_UPDATE_PROMPT},
        {"second declined",
         17,
         {{"-orvexssd", SATA}},
         {},
         {},
         "Y\nN\n",
         0,
         "Cancelled",
         {"-"},
         FIRST_UPDATE_PROMPT + secondPrompt},
        {"input ends after the first",
         17,
         {{"-orvexssd", SATA}},
         {},
         {},
         "y\n",
         0,
         "Cancelled",
         {"-"},
         FIRST_UPDATE_PROMPT + secondPrompt},
        {"both confirmed",
         17,
         {{"-orvexssd", SATA}},
         {},
         {},
         "y\nY\n",
         0,
         "",
         {},
         FIRST_UPDATE_PROMPT + secondPrompt + note},
        {"forced", 17, {{"-orvexssd", SATA}}, {}, {{"-force", ""}}, "", 0, "", {}, note},
        {"current firmware", 17, {{"-orvexssd", NVME}}, {}, {{"-force", ""}}, "", 3, "Error: ", {}, note},
        {"without a drive",
         17,
         {},
         {},
         {{"-force", ""}},
         "",
         8,
         "Error: -orvexssd target not found.",
         {"-"},
         ""},
    };
    for (const auto& c : cases)
    {
        check(c);
    }
    EXPECT_EQ(jobOf(lastRequest), "FirmwareUpdate/Method");
}

TEST_F(Handlers, LogDumpRequests)
{
    // Dumps without a destination and the relative name e.bin go to the working folder, so it has
    // to be the temporary one throughout the loop.
    zemta::testing::CurrentFolder inFolder(folder.path());
    // Address 256, page 70000 and sector count -1 are refused before sending. An empty address
    // passes the handler and comes back as code 3. Accepted numbers go out as typed, 0x30 and 0x1
    // included. A destination needs a selected drive: it is refused for -nlog without one and used
    // for the event log of drive 0.
    const Case cases[] = {
        {"destination without a drive",
         36,
         {{"-nlog", ""}},
         {},
         {{"-destination", "n.bin"}},
         "",
         8,
         "Error: -destination can only be used when one -orvexssd is selected.",
         {"-"},
         ""},
        {"nlog of every drive", 36, {{"-nlog", ""}}, {}, {}, "", 0, "", {}, ""},
        {"gpl 256",
         39,
         {{"-gpl", "256"}, {"-orvexssd", SATA}},
         {},
         {},
         "",
         8,
         "Error: Invalid log address given 256",
         {"-"},
         ""},
        {"gpl empty",
         39,
         {{"-gpl", ""}, {"-orvexssd", SATA}},
         {},
         {},
         "",
         3,
         "Error: Invalid input",
         {"LogAddress="},
         ""},
        {"gpl 0x30", 39, {{"-gpl", "0x30"}, {"-orvexssd", SATA}}, {}, {}, "", 0, "", {"LogAddress=0x30"}, ""},
        {"gpl with page and sectors",
         39,
         {{"-gpl", "4"}, {"-orvexssd", SATA}},
         {{"SectorCount", "2"}, {"PageNum", "0x1"}},
         {},
         "",
         0,
         "",
         {"LogAddress=4", "PageNum=0x1", "SectorCount=2"},
         ""},
        {"gpl PageNum 70000",
         39,
         {{"-gpl", "4"}, {"-orvexssd", SATA}},
         {{"PageNum", "70000"}},
         {},
         "",
         8,
         "Error: Invalid PageNum given 70000",
         {"-"},
         ""},
        {"gpl SectorCount -1",
         39,
         {{"-gpl", "4"}, {"-orvexssd", SATA}},
         {{"SectorCount", "-1"}},
         {},
         "",
         8,
         "Error: Invalid SectorCount given -1",
         {"-"},
         ""},
        {"event log",
         37,
         {{"-eventlog", ""}, {"-orvexssd", NVME}},
         {},
         {{"-destination", "e.bin"}},
         "",
         0,
         "",
         {},
         ""},
        {"assert log", 38, {{"-assertlog", ""}}, {}, {}, "", 0, "", {}, ""},
    };
    for (const auto& c : cases)
    {
        check(c);
    }
    EXPECT_TRUE(boost::filesystem::exists(folder.file("e.bin")));
    EXPECT_TRUE(boost::filesystem::exists(folder.file("gpl_ZS3001K27M5T.bin")));
    // Two cases wrote this file. The later one asked for two sectors, and 1024 bytes are two
    // sectors of 512, so the content is that of the later dump.
    EXPECT_EQ(readWholeFile(folder.file("gpl_ZS3001K27M5T.bin")).size(), 1024u);
    EXPECT_TRUE(boost::filesystem::exists(folder.file("nlog_ZN7000X41Q0Z.bin")));
    EXPECT_TRUE(boost::filesystem::exists(folder.file("nlog_ZS3001K27M5T.bin")));
    EXPECT_TRUE(boost::filesystem::exists(folder.file("assert_ZN7000X41Q0Z.bin")));
    // The second drive gives no file, yet the assert log case expects code 0 for the command as a
    // whole.
    EXPECT_FALSE(boost::filesystem::exists(folder.file("assert_ZS3001K27M5T.bin")));
}

TEST_F(Handlers, EachCommandSendsItsJob)
{
    // Command numbers, targets that get each past its checks, and the job it sends. 24 and 32
    // share Format, 27 to 30 NamespaceManagement, 31 and 41 Identify. Command 29 passes here with
    // -nvmecontroller left out, although an empty value for it is refused in the Namespaces test.
    const struct
    {
        int id;
        Map targets;
        std::string job;
    } commands[] = {
        {17, {{"-orvexssd", SATA}}, "FirmwareUpdate"},
        {22, {{"-orvexssd", SATA}, {"-selftest", ""}}, "DriveSelfTest"},
        {23, {{"-orvexssd", SATA}, {"-standby", ""}}, "StandbyImmediate"},
        {24, {{"-orvexssd", SATA}}, "Format"},
        {27, {{"-orvexssd", NVME}, {"-namespace", ""}}, "NamespaceManagement"},
        {28, {{"-orvexssd", NVME}, {"-namespace", "1"}}, "NamespaceManagement"},
        {29, {{"-orvexssd", NVME}, {"-namespace", "1"}}, "NamespaceManagement"},
        {30, {{"-orvexssd", NVME}, {"-namespace", "1"}}, "NamespaceManagement"},
        {31, {{"-identify", ""}}, "Identify"},
        {32, {{"-orvexssd", NVME}, {"-nvmeformat", ""}}, "Format"},
        {33, {{"-hdatemperature", ""}}, "HDATemperature"},
        {34, {{"-phycounters", ""}}, "PhyCounters"},
        {35, {{"-latencystatistics", "reads"}}, "LatencyTracking"},
        {36, {{"-nlog", ""}}, "Nlog"},
        {37, {{"-eventlog", ""}}, "EventLog"},
        {38, {{"-assertlog", ""}}, "AssertLog"},
        {39, {{"-gpl", "4"}}, "GPL"},
        {40, {{"-nvmelog", ""}}, "NVMeLog"},
        {41, {{"-nvmecontroller", ""}}, "Identify"},
    };
    // The dump commands 36 to 39 run without a destination here and write to the working folder.
    zemta::testing::CurrentFolder inFolder(folder.path());
    for (const auto& command : commands)
    {
        SCOPED_TRACE(command.id);
        boost::system::error_code ignored;
        boost::filesystem::remove(folder.file("request.xml"), ignored);
        OrvexSSDFeature feature(OrvexSSDFeature::Locations{{STANDIN}, {}, folder.file("zemta_config.xml")});
        cli::framework::ParsedCommand parsed;
        parsed.targets = command.targets;
        // Skips the prompts, which would otherwise read the real standard input, as this test does
        // not replace it.
        parsed.options["-force"] = "";
        std::unique_ptr<cli::framework::ResultBase> result;
        {
            zemta::testing::StreamCapture log(std::clog);
            result.reset(feature.run(command.id, parsed));
        }
        // Code 8 would mean a refusal before sending. Other errors are let through, because the
        // test is about the request and not about how the drive answers it.
        EXPECT_NE(result->getErrorCode(), 8) << result->outputText();
        EXPECT_EQ(jobOf(readWholeFile(folder.file("request.xml"))), command.job + "/Method");
    }
}
