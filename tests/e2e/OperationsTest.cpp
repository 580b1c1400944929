// Operation commands (start, delete, create/attach/detach, identify, load, dump) through the real
// program: the request sent, prompts answered on standard input, notes, dump files, exit codes.
#include "e2e/E2eFixture.h"
#include "e2e/RequestText.h"
#include "support/JsonMembers.h"

#include <nlohmann/json.hpp>

#include <boost/filesystem.hpp>

#include <unistd.h>

namespace e2e
{
namespace
{

// Runs operation commands and compares four things: the exit code, the results on standard output,
// the prompts and progress notes on the error stream, and the request text that record() returns.
// Expected requests are put together by expectedMethod() from pieces made by methodProperty() and
// compared as whole text, so the order of properties counts. Cancelled commands exit with 0,
// values refused before sending with 8, and requests refused by the drive with 3. Drive state
// carries over between runs of one test, and so does the last request unless recordPath is
// removed.
const std::string NVME_SERIAL = "ZN7000X41Q0Z";
// In the tests below index 0 is the NVMe drive and index 1 the SATA drive, so the index in a
// command decides which serial number and which refusals to expect.
const std::string SATA_SERIAL = "ZS3001K27M5T";
// Follows "Deleting..." or "Formatting..." directly, with no space between.
const std::string LONG_NOTE = "(This can take several minutes to complete)\n";
// This prompt and those below end without a line break. What the program prints next on the error
// stream continues the same line, so the tests join the texts with nothing between them.
const std::string DELETE_PROMPT =
    "WARNING! You have selected to delete all the data on the drive! \nProceed with the delete? (Y|N): ";
const std::string FORMAT_PROMPT =
    "WARNING! You have selected to format the drive! \nProceed with the format? (Y|N): ";
const std::string NAMESPACE_PROMPT =
    "WARNING! You have selected to delete the namespace!\nProceed with the delete? (Y|N): ";
const std::string UPDATE_PROMPT =
    "WARNING! You have selected to update the drives firmware! \nProceed with the update? (Y|N): ";
// The second question of a firmware update; it is expected right after UPDATE_PROMPT, once that
// one was answered with yes.
const std::string CERTIFICATION_PROMPT = "WARNING! If relevant, please check "
                                         "https://www.vmware.com/resources/compatibility/"
                                         "search.php?deviceCategory=vsanssd for vSAN certification of "
                                         "firmware before updating. \nProceed with the update? (Y|N): ";

// A property that a handler adds to a Method request: the value as typed, size 0.
std::string methodProperty(const std::string& name, const std::string& displayName, const std::string& type,
                           const std::string& value)
{
    // The attributes stand in the order of the real request, since the comparison is textual. The
    // value is inserted without escaping, so a value holding a quote or an ampersand needs to be
    // escaped by the caller.
    return "<Property category=\"attribute\" displayName=\"" + displayName + "\" name=\"" + name +
           "\" size=\"0\" type=\"" + type + "\" value=\"" + value + "\"/>";
}

class Operations : public E2eTest
{
protected:
    // Builds the whole request expected from the last run, so it must be called after that run.
    std::string expectedMethod(const std::string& job, const std::string& properties,
                               const std::string& index)
    {
        // The product list is read from the recorded request itself, so the comparison cannot
        // notice a change in its names. The count of 38 '~' characters is the check on that list,
        // and it has to be adjusted when products are added or removed.
        const std::string products = rootPropertyValue(record(), "SupportedProducts");
        EXPECT_EQ(std::count(products.begin(), products.end(), '~'), 38);
        // An empty index leaves the device list empty, which is what a command without -orvexssd
        // sends.
        return requestText(job, "Method", properties, products,
                           index.empty() ? "" : deviceList("Index", index), "");
    }

    RunResult runWithInput(const std::vector<std::string>& args, const std::string& input)
    {
        // Gives the answers to the prompts on standard input, one line for each question in the
        // order asked.
        RunOptions options;
        options.input = input;
        return run(args, {}, options);
    }

    RunResult runIn(const std::string& folder, const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& env = {})
    {
        // Relative destinations and default dump names end up in this folder, where the test can
        // read them.
        RunOptions options;
        options.workingDirectory = folder;
        return run(args, env, options);
    }
};

TEST_F(Operations, SelfTestSendsBothTestTypesAndNotesOnTheLogStreamOnly)
{
    RunResult result = run({"start", "-orvexssd", "1", "-selftest", "Extended"});
    ASSERT_EQ(result.exitCode, 0) << result.out << result.err;
    EXPECT_EQ(result.out, "\n- Drive Self Test " + SATA_SERIAL +
                              " -\n\nTestType : extended\nSelfTestStatus : The previous self-test routine "
                              "completed without error.\nSelfTestProgress : 100\n\nStatus : Completed "
                              "successfully.\n\n");
    EXPECT_EQ(result.err, "Running drive self-test routine. This can take several minutes to complete.\n");
    // TestType appears twice: "short" comes first, and the type chosen on the command line follows
    // after Mode. "Extended" is typed with a capital and sent in lower case.
    EXPECT_EQ(record(), expectedMethod("DriveSelfTest",
                                       methodProperty("TestType", "Test Type", "string", "short") +
                                           methodProperty("Mode", "Mode", "string", "captive") +
                                           methodProperty("TestType", "Test Type", "string", "extended"),
                                       "1"));

    // The drive refuses a self-test on NVMe: its status is the result.
    result = run({"start", "-orvexssd", "0", "-selftest"});
    // Code 3 means that the request was sent and refused, unlike the bad values of
    // ValueChecksSendNothing, which stop with 8.
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "Error: The selected device does not support SMART Self-Test.\n");
}

TEST_F(Operations, ValueChecksSendNothing)
{
    // Each row holds a command line and the exact error it must give. The numeric rows use values
    // beyond common widths: 256 does not fit in 8 bits, 70000 exceeds the 16-bit maximum of 65535,
    // and 4294967296 is 2^32, one more than 32 bits can hold.
    struct Case
    {
        std::vector<std::string> args;
        std::string out;
    } cases[] = {
        {{"start", "-orvexssd", "1", "-selftest", "long"},
         "Error: Invalid self test given. Supported values are 'short', 'extended', and 'conveyance'. If "
         "nothing "
         "is specified, a short test will be ran.\n"},
        {{"show", "-nvmelog", "Telemetry"},
         "Error: Invalid NVMe log given. Supported values are 'ErrorInfo', 'SmartHealthInfo', "
         "'FirmwareSlotInfo', 'TemperatureStatistics', 'QueueMetrics', or not specified for all of them.\n"},
        {{"show", "-latencystatistics", "both"},
         "Error: Invalid latency log given. Supported values are 'reads' and 'writes'.\n"},
        {{"start", "-force", "-orvexssd", "0", "-nvmeformat", "-namespace", "ns1"},
         "Error: Invalid value for -namespace target. The value must be a valid namespace ID or "
         "0xFFFFFFFF.\n"},
        {{"attach", "-namespace", "1", "-orvexssd", "0", "-nvmecontroller", "0x1"},
         "Error: Invalid value for -nvmecontroller target. The value must be an integer.\n"},
        {{"show", "-nvmecontroller", "-namespace", "all"},
         "Error: Invalid value for -namespace target. The value must be a valid namespace ID.\n"},
        {{"show", "-identify", "-nvmecontroller", "-namespace", "1"},
         "Error: Conflicting targets provided. Please specify -nvmecontroller or -namespace, not both.\n"},
        {{"dump", "-destination", "x.bin", "-nlog"},
         "Error: -destination can only be used when one -orvexssd is selected.\n"},
        {{"dump", "-orvexssd", "1", "-gpl", "256"}, "Error: Invalid log address given 256\n"},
        {{"dump", "-orvexssd", "1", "-gpl", "4", "PageNum=70000"}, "Error: Invalid PageNum given 70000\n"},
        {{"dump", "-orvexssd", "1", "-gpl", "4", "SectorCount=4294967296"},
         "Error: Invalid SectorCount given 4294967296\n"},
    };
    for (const Case& c : cases)
    {
        // The second and the last argument label the row, so a new row needs at least two
        // arguments.
        SCOPED_TRACE(c.args[1] + " " + c.args.back());
        RunResult result = run(c.args);
        EXPECT_EQ(result.exitCode, 8);
        EXPECT_EQ(result.out, c.out);
        EXPECT_EQ(result.err, "");
        // The recorded calls are not cleared between rows, so a request sent by an earlier row
        // would fail the later ones too; the first row reported is the one to look at.
        EXPECT_TRUE(callsOf("SendXMLMessage").empty());
    }
}

TEST_F(Operations, DriveLogsOfTheDrivesThatHoldThem)
{
    RunResult result = run({"show", "-nvmelog", "temperaturestatistics"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The log name is accepted in lower case and sent as the number 197. No drive was selected,
    // hence the empty index.
    EXPECT_EQ(record(), expectedMethod("NVMeLog", methodProperty("LogId", "Log Id", "uint32", "197"), ""));
    EXPECT_EQ(result.out,
              "\n- NVMe Log " + NVME_SERIAL +
                  " -\n\n- TemperatureStatistics -\n\nCurrentTemperature : 36\nHighestTemperature : "
                  "58\nLowestTemperature : 19\n\n");

    result = run({"show", "-output", "json", "-hdatemperature"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    const auto json = nlohmann::json::parse(result.out);
    ASSERT_EQ(json.size(), 1u) << result.out; // the SATA drive only
    // The member is checked before it is read: json is const, and operator[] on a const object
    // requires the key to exist.
    ASSERT_TRUE(zemta::testing::holdsMembers(json, {"/" + SATA_SERIAL + "/MaximumTemperature"}));
    EXPECT_EQ(json[SATA_SERIAL]["MaximumTemperature"], "58 Celsius");

    result = run({"show", "-phycounters", "-orvexssd", "1"});
    EXPECT_EQ(result.exitCode, 0);
    // A command without options of its own adds no property to the request.
    EXPECT_EQ(record(), expectedMethod("PhyCounters", "", "1"));

    result = run({"start", "-orvexssd", "0", "-standby"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "Error: The selected drive does not support this feature.\n");
}

TEST_F(Operations, LatencyStatisticsAfterTrackingWasEnabled)
{
    const std::vector<std::string> writes = {"show", "-latencystatistics", "Writes", "-orvexssd", "0"};
    // The same command is run before and after tracking is switched on, so the success further
    // down is known to come from the setting.
    EXPECT_EQ(run(writes).out, "Error: Feature is not supported.\n");
    ASSERT_EQ(run({"set", "-orvexssd", "0", "LatencyTrackingEnabled=true"}).exitCode, 0);
    RunResult result = run(writes);
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // Writes are requested by way of the read flag: "Writes" becomes
    // LatencyStatisticsForReadCommands with the value False. The capital F is part of the compared
    // text.
    EXPECT_EQ(record(),
              expectedMethod("LatencyTracking",
                             methodProperty("LatencyStatisticsForReadCommands",
                                            "Latency Statistics For Read Commands", "boolean", "False"),
                             "0"));
    EXPECT_NE(result.out.find("- Writes -"), std::string::npos) << result.out;
    // The answer must be limited to the requested kind, so the heading of the other kind may not
    // appear.
    EXPECT_EQ(result.out.find("- Reads -"), std::string::npos) << result.out;
}

TEST_F(Operations, DeletePromptsUnlessForced)
{
    // The rows cover a refusal, input that ends without an answer, which also counts as a refusal,
    // an accepted "yes", and -force with an "n" waiting on the input that must not be read as an
    // answer.
    struct Case
    {
        std::vector<std::string> args;
        std::string input;
        bool sent;
        std::string err;
    } cases[] = {
        {{"delete", "-orvexssd", "1"}, "n\n", false, DELETE_PROMPT},
        {{"delete", "-orvexssd", "1"}, "", false, DELETE_PROMPT},
        {{"delete", "-orvexssd", "1"}, "yes\n", true, DELETE_PROMPT + "Deleting..." + LONG_NOTE},
        {{"delete", "-force", "-orvexssd", "1"}, "n\n", true, "Deleting..." + LONG_NOTE},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.input + std::to_string(c.args.size()));
        // Without this the request of an earlier row would still be there, and a cancelled delete
        // would look as if it had been sent.
        removeAll(recordPath);
        RunResult result = runWithInput(c.args, c.input);
        // Declining is a normal end of the command, so all four rows expect 0.
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.err, c.err);
        EXPECT_EQ(!record().empty(), c.sent);
        EXPECT_EQ(result.out, c.sent
                                  ? "\n- Delete " + SATA_SERIAL + " -\n\nStatus : Completed successfully.\n\n"
                                  : "Cancelled\n");
        if (c.sent)
        {
            // The row has no field for this; it is derived from the number of arguments. The
            // forced form has four and the prompted form three, so a new row of another length
            // would need a different test.
            const bool forced = c.args.size() == 4;
            // Force is written into the request in both forms, as "true" or "false", so that an
            // accepted prompt and -force can be told apart there.
            EXPECT_EQ(record(), expectedMethod("Format",
                                               methodProperty("Type", "Type", "string", "Delete") +
                                                   methodProperty("Force", "Force", "boolean",
                                                                  forced ? "true" : "false"),
                                               "1"));
        }
    }
}

TEST_F(Operations, NvmeFormatOfEveryNamespace)
{
    RunResult result = runWithInput(
        {"start", "-orvexssd", "0", "-nvmeformat", "-namespace", "0xFFFFFFFF", "SecureEraseSetting=1"},
        "Y\n");
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The prompt comes first and the progress note after the answer, all on the error stream.
    EXPECT_EQ(result.err, FORMAT_PROMPT + "Formatting..." + LONG_NOTE);
    // Properties typed by the user stand between Type and Force, and the namespace comes last.
    // 0xFFFFFFFF is sent as typed and not turned into a decimal number.
    EXPECT_EQ(record(),
              expectedMethod("Format",
                             methodProperty("Type", "Type", "string", "NVMeFormat") +
                                 methodProperty("SecureEraseSetting", "Secure Erase Setting", "uint8", "1") +
                                 methodProperty("Force", "Force", "boolean", "false") +
                                 methodProperty("NamespaceId", "NamespaceId", "uint32", "0xFFFFFFFF"),
                             "0"));

    // A value the tool passes unchecked is refused by the drive.
    result = run({"start", "-force", "-orvexssd", "0", "-nvmeformat", "SecureEraseSetting=9"});
    // The value 9 gets through to the drive, so the result is code 3 and not the 8 of a value
    // refused by the tool.
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "Error: Invalid setting for secure erase.\n");
}

TEST_F(Operations, NamespaceCommands)
{
    RunResult result = run({"create", "-namespace", "-orvexssd", "0", "Size=100"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // Creating a namespace asks nothing, unlike deleting one.
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out, "\n- Namespace Management " + NVME_SERIAL +
                              " -\n\nNamespaceId : 2\n\nStatus : Completed successfully.\n\n");
    // The command line gave Size alone; the request carries this property with a default of 0.
    EXPECT_EQ(rootPropertyValue(record(), "MultiPathIoCapabilities"), "0");
    EXPECT_EQ(rootPropertyValue(record(), "Size"), "100");

    // Removes the request of the create command, so that the empty record below proves that the
    // cancelled delete sent nothing.
    removeAll(recordPath);
    result = runWithInput({"delete", "-namespace", "1", "-orvexssd", "0"}, "N\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Cancelled\n");
    EXPECT_EQ(result.err, NAMESPACE_PROMPT);
    EXPECT_EQ(record(), "");

    // With -force neither the prompt nor a progress note is printed, which differs from deleting a
    // whole drive.
    result = run({"delete", "-force", "-namespace", "1", "-orvexssd", "0"});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(rootPropertyValue(record(), "Action"), "delete");

    result = run({"attach", "-namespace", "1", "-orvexssd", "0", "-nvmecontroller", "1"});
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(rootPropertyValue(record(), "NVMeControllerID"), "1");

    result = run({"detach", "-namespace", "1", "-orvexssd", "1"});
    // The SATA drive refuses a namespace command. The empty error stream also shows that detaching
    // does not prompt.
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "Error: The selected drive does not support this feature.\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(Operations, IdentifyStructures)
{
    RunResult result = run({"show", "-identify", "-namespace", "Allocated", "-orvexssd", "0"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // "Allocated" is sent as structure 16 with namespace 0, although no number was typed. Changing
    // either value changes which list the drive returns.
    EXPECT_EQ(record(), expectedMethod("Identify",
                                       methodProperty("ControllerNamespaceStructure",
                                                      "Controller Namespace Structure", "uint8", "16") +
                                           methodProperty("NamespaceId", "NamespaceId", "uint32", "0"),
                                       "0"));
    EXPECT_EQ(result.out, "\n- " + NVME_SERIAL + " -\n\nNamespaceList : 1\n\n");

    result = run({"show", "-nvmecontroller", "-namespace", "3", "-orvexssd", "0"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // Combining -nvmecontroller with a namespace number selects structure 18 and passes the number
    // 3 along. ValueChecksSendNothing shows that the same pair is refused when -identify is given
    // as well.
    EXPECT_EQ(rootPropertyValue(record(), "ControllerNamespaceStructure"), "18");
    EXPECT_EQ(rootPropertyValue(record(), "NamespaceId"), "3");

    // The plain identify of every drive: the raw payload stays out of the output.
    result = run({"show", "-output", "json", "-identify"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    const auto json = nlohmann::json::parse(result.out);
    EXPECT_EQ(json.size(), 2u);
    // The lookup below reads a const object, so a missing member has to end the test here.
    ASSERT_TRUE(zemta::testing::holdsMembers(json, {"/" + SATA_SERIAL + "/SerialNumber"}));
    EXPECT_EQ(json[SATA_SERIAL]["SerialNumber"], SATA_SERIAL);
    // The raw text is searched instead of the parsed members, so the name is found at any depth of
    // the output.
    EXPECT_EQ(result.out.find("VendorUniqueIdentifyPayload"), std::string::npos);
}

TEST_F(Operations, FirmwareUpdateAsksTwice)
{
    // One line answers each question: "y" passes the first prompt and "n" stops at the second.
    // Both prompts must appear, but no progress note.
    RunResult result = runWithInput({"load", "-orvexssd", "1"}, "y\nn\n");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "Cancelled\n");
    EXPECT_EQ(result.err, UPDATE_PROMPT + CERTIFICATION_PROMPT);
    // This is the first run of the test, so nothing recorded earlier can disturb the check.
    EXPECT_TRUE(callsOf("SendXMLMessage").empty());

    result = runWithInput({"load", "-orvexssd", "1"}, "Y\ny\n");
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.err, UPDATE_PROMPT + CERTIFICATION_PROMPT + "Updating firmware...\n");
    // The request carries no properties; the new firmware version appears in the answer alone.
    EXPECT_EQ(record(), expectedMethod("FirmwareUpdate", "", "1"));
    EXPECT_EQ(result.out, "\n- Firmware Update " + SATA_SERIAL +
                              " -\n\nFirmware : ZS3R0132\n\nStatus : Completed successfully.\n\n");

    result = run({"load", "-force", "-orvexssd", "0"});
    // -force skips both questions but not the drive's own verdict: firmware that is already
    // current is reported as a failure with code 3.
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out,
              "Error: The selected Orvex SSD contains current firmware as of this tool release.\n");
    // The note is printed before the outcome is known, so it appears for a failed update too.
    EXPECT_EQ(result.err, "Updating firmware...\n");
}

TEST_F(Operations, DumpFilesInTheWorkingFolder)
{
    const std::string folder = temp + "/work";
    boost::filesystem::create_directories(folder);

    RunResult result = runIn(folder, {"dump", "-nlog"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // With no drive selected a single request covers both drives, and the answer yields one file
    // for each.
    EXPECT_EQ(record(), expectedMethod("Nlog", "", ""));
    EXPECT_EQ(result.out, "\nnlog_" + NVME_SERIAL + " : Successfully written nlog data to nlog_" +
                              NVME_SERIAL + ".bin\nnlog_" + SATA_SERIAL +
                              " : Successfully written nlog data to nlog_" + SATA_SERIAL + ".bin\n\n");
    const std::string nvmeLog = readText(folder + "/nlog_" + NVME_SERIAL + ".bin");
    const std::string sataLog = readText(folder + "/nlog_" + SATA_SERIAL + ".bin");
    EXPECT_EQ(nvmeLog.size(), 64u);
    EXPECT_EQ(sataLog.size(), 64u);
    // Both logs are 64 bytes long, so the size alone would not reveal one drive's log written
    // under the other's name; the contents have to differ.
    EXPECT_NE(nvmeLog, sataLog);

    // The same drive's log under a name of the user's choosing, replacing what was there.
    writeText(folder + "/mine.bin",
              "old content that is longer than the log itself, by quite a few bytes....");
    result = runIn(folder, {"dump", "-destination", "mine.bin", "-orvexssd", "0", "-nlog"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.out, "\nnlog_" + NVME_SERIAL + " : Successfully written nlog data to mine.bin\n\n");
    // The old text was 72 bytes and the log is 64, so overwriting without shortening the file
    // would leave 8 old bytes at the end and fail this comparison.
    EXPECT_EQ(readText(folder + "/mine.bin"), nvmeLog);

    // A drive without data is an entry of the result, not a failed command.
    result = runIn(folder, {"dump", "-assertlog"});
    // One drive succeeds and the other reports an error, and the command as a whole still exits
    // with 0. Scripts have to read the entries to notice the failure.
    EXPECT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.out, "\nassert_" + NVME_SERIAL + " : Successfully written assert data to assert_" +
                              NVME_SERIAL + ".bin\nassert_" + SATA_SERIAL +
                              " : Error: Drive is not asserted.\n\n");
    // The failed drive must not leave an empty file that could be mistaken for a log.
    EXPECT_FALSE(exists(folder + "/assert_" + SATA_SERIAL + ".bin"));

    result = runIn(folder, {"dump", "-orvexssd", "1", "-gpl", "0x30", "SectorCount=2"});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    // The address is sent as typed, in hexadecimal.
    EXPECT_EQ(rootPropertyValue(record(), "LogAddress"), "0x30");
    // Two sectors were requested and 1024 bytes arrive, so a sector is 512 bytes here.
    EXPECT_EQ(readText(folder + "/gpl_" + SATA_SERIAL + ".bin").size(), 1024u);
    EXPECT_EQ(result.err, "");
}

// A log of several MiB reaches the file byte for byte: the bytes of the payload the answer carried.
TEST_F(Operations, ALargeLogIsWrittenExactly)
{
    const std::string folder = temp + "/work";
    boost::filesystem::create_directories(folder);
    const std::string answerPath = temp + "/answer.xml";
    // 3145729 bytes. The extra byte makes the size odd, so the data cannot end on the edge of an
    // even-sized block and a lost last part would show.
    const std::size_t size = 3 * 1024 * 1024 + 1;
    RunResult result =
        runIn(folder, {"dump", "-destination", "big.bin", "-orvexssd", "0", "-eventlog"},
              {{"ZEMTA_STANDIN_LOG_SIZE", std::to_string(size)}, {"ZEMTA_STANDIN_ANSWER", answerPath}});
    ASSERT_EQ(result.exitCode, 0) << result.out;
    EXPECT_EQ(result.out,
              "\neventlog_" + NVME_SERIAL + " : Successfully written eventlog data to big.bin\n\n");

    // The expected bytes are taken from the answer the library actually gave, which
    // ZEMTA_STANDIN_ANSWER had stored in this file, so the test needs no knowledge of how the log
    // is generated.
    const std::string answer = readText(answerPath);
    const std::string marker = "category=\"payload\" name=\"payload\" value=\"";
    const std::size_t start = answer.find(marker);
    // Without the marker, start would be npos and the substr() below would work on a wrong
    // position.
    ASSERT_NE(start, std::string::npos);
    // Two hexadecimal digits stand for one byte, hence twice the size.
    const std::string hex = answer.substr(start + marker.size(), 2 * size);
    std::string expected(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
    {
        // Byte i comes from digits 2i and 2i + 1: for i = 3 these are digits 6 and 7, and "4f"
        // there becomes 79. stoi() throws on text that does not begin with a hexadecimal digit,
        // which also fails the test.
        expected[i] = static_cast<char>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    }
    const std::string written = readText(folder + "/big.bin");
    ASSERT_EQ(written.size(), size);
    // Compared with == inside EXPECT_TRUE, because EXPECT_EQ would print both strings of several
    // MiB on a mismatch.
    EXPECT_TRUE(written == expected);
}

TEST_F(Operations, DumpDestinationsThatFailOrAreLinks)
{
    const std::string folder = temp + "/work";
    boost::filesystem::create_directories(folder);

    // The device takes no bytes: the entry says so and why, the command still exits 0.
    RunResult result = runIn(folder, {"dump", "-destination", "/dev/full", "-orvexssd", "0", "-nlog"});
    // /dev/full can be opened, but writing to it fails with "No space left on device", so this
    // reaches the write error and not an error on opening.
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "\nnlog_" + NVME_SERIAL +
                              " : Error: Failed to write nlog data to /dev/full: No space left on device\n\n");

    // A link whose target is missing: the target is created and the link stays.
    ASSERT_EQ(::symlink("logs/target.bin", (folder + "/link.bin").c_str()), 0);
    // The folder for the target is created but the file is not, so the link still points to
    // nothing when the dump starts.
    boost::filesystem::create_directories(folder + "/logs");
    result = runIn(folder, {"dump", "-destination", "link.bin", "-orvexssd", "0", "-nlog"});
    ASSERT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out, "\nnlog_" + NVME_SERIAL + " : Successfully written nlog data to link.bin\n\n");
    // Replacing the destination by renaming a finished file over it would turn the link into a
    // plain file; the data has to go to the place the link names.
    EXPECT_TRUE(boost::filesystem::is_symlink(folder + "/link.bin"));
    EXPECT_EQ(readText(folder + "/logs/target.bin").size(), 64u);
}

} // namespace
} // namespace e2e
