// Fetching the answer and judging its status objects, with the stand-in's fault modes.
#include "e2e/E2eFixture.h"

#include <nlohmann/json.hpp>

#include <boost/filesystem.hpp>

namespace e2e
{
namespace
{
namespace fs = boost::filesystem;

const std::vector<std::string> SHOW_DRIVE_0 = {"show", "-orvexssd", "0"};
// Ends in a space, so a test appends just the code and the newline.
const std::string RECEIVE_FAILURE =
    "Error: QVK Interface failure receiving XML Response. QVK Interface error code = ";

class Exchange : public E2eTest
{
};

struct FaultCase
{
    const char* fault;
    int exitCode;
    const char* out; // exact standard output; nullptr: the normal answer
};

// The exit code follows where the exchange broke: 2 when the answer could not be fetched, 10 when
// it is not XML, 3 when its status reports failure. Rows with nullptr must leave the output
// unchanged, while no_output succeeds with its own text.
const FaultCase FAULTS[] = {
    {"receive_fail", 2,
     "Error: QVK Interface failure receiving XML Response. QVK Interface error code = 4\n"},
    {"fetch_fail", 2, "Error: QVK Interface failure receiving XML Response. QVK Interface error code = 9\n"},
    {"size_zero", 2, "Error: QVK Interface failure receiving XML Response. QVK Interface error code = 0\n"},
    {"undersized", 2, "Error: QVK Interface failure receiving XML Response. QVK Interface error code = 8\n"},
    {"absurd_size", 2, "Error: QVK Interface failure receiving XML Response. QVK Interface error code = 8\n"},
    // No job was started, so the handle the tool holds is unknown to the library.
    {"send_fail", 2, "Error: QVK Interface failure receiving XML Response. QVK Interface error code = 1\n"},
    {"not_xml", 10, "Error: QVK Interface failure receiving XML Response. No valid data received.\n"},
    {"status_error", 3, "Error: Failed to retrieve data from selected device.\n"},
    {"status_error_no_message", 3, "Error: Category = 10 Code = 0x10\n"},
    {"oversized", 0, nullptr},
    {"oversized_padded", 0, nullptr},
    // The bytes past the reported size are no part of the answer.
    {"oversized_filled", 0, nullptr},
    {"status_zero_text", 0, nullptr},
    {"no_status", 0, nullptr},
    {"two_statuses", 0, nullptr},
    {"no_output", 0, "\nNo results\n\n"},
};

TEST_F(Exchange, FaultsOfTheLibraryGiveTheirExitCodes)
{
    // The fault-free run is the yardstick for the nullptr rows. It is asserted first, as a failure
    // common to all runs could otherwise match itself and pass.
    const RunResult normal = run(SHOW_DRIVE_0);
    ASSERT_EQ(normal.exitCode, 0) << normal.out;
    ASSERT_NE(normal.out.find("SerialNumber : ZN7000X41Q0Z\n"), std::string::npos) << normal.out;

    for (const FaultCase& fault : FAULTS)
    {
        SCOPED_TRACE(fault.fault);
        RunResult result = runWithFault(SHOW_DRIVE_0, fault.fault);
        EXPECT_EQ(result.exitCode, fault.exitCode) << result.out << result.err;
        EXPECT_EQ(result.out, fault.out ? std::string(fault.out) : normal.out);
    }
}

TEST_F(Exchange, AnswerFetchedWithOneSizeQueryAndOneFetch)
{
    // An undersized answer takes two calls, the size query and one fetch, with no second try; a
    // size of zero ends after the query.
    runWithFault(SHOW_DRIVE_0, "undersized");
    EXPECT_EQ(callsOf("ReceiveXMLMessage").size(), 2u) << readText(callsPath);
    // Clears the first run's calls, so the next count covers the second run alone.
    removeAll(callsPath);
    runWithFault(SHOW_DRIVE_0, "size_zero");
    EXPECT_EQ(callsOf("ReceiveXMLMessage").size(), 1u) << readText(callsPath);
}

// A size above what the tool takes is neither allocated nor fetched; the log stream says why.
TEST_F(Exchange, AnAnswerAboveTheSizeLimitIsRefusedWithANote)
{
    RunResult result = runWithFault(SHOW_DRIVE_0, "absurd_size");
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, RECEIVE_FAILURE + "8\n");
    EXPECT_EQ(result.err,
              "The answer's size of 4294967295 bytes is above the 1073741824 bytes the tool accepts.\n");
    // The single call, carrying null, is the size query; a second line would mean the tool went on
    // to fetch. The count is asserted because receives[0] needs an element.
    const std::vector<std::string> receives = callsOf("ReceiveXMLMessage");
    ASSERT_EQ(receives.size(), 1u) << readText(callsPath);
    EXPECT_NE(receives[0].find(" null "), std::string::npos) << receives[0];
}

TEST_F(Exchange, EmptyAnswerIsAnErrorNotASuccess)
{
    RunResult result = runWithFault(SHOW_DRIVE_0, "empty_answer");
    // Either code will do, as the two failures share the beginning of their message: code 2 goes
    // on with an interface error code, 10 with "No valid data received."
    EXPECT_TRUE(result.exitCode == 2 || result.exitCode == 10) << result.exitCode << " " << result.out;
    EXPECT_EQ(result.out.rfind("Error: QVK Interface failure receiving XML Response.", 0), 0u) << result.out;
}

// A status object inside the output object fails the command unless its Code text is exactly "0".
TEST_F(Exchange, StatusInsideTheOutputFailsUnlessItsCodeIsTheTextZero)
{
    // Unlike status_error in FAULTS, which leaves just an error line, an inner status is printed
    // along with the drive's data, and the exit code is 3 all the same.
    RunResult result = runWithFault(SHOW_DRIVE_0, "inner_status_error");
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.out.find("Status : Failed to retrieve data from selected device.\n"), std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("SerialNumber : ZN7000X41Q0Z\n"), std::string::npos) << result.out;

    // The message reads like a success, yet the code is 3, while status_zero_text in FAULTS gives
    // 0.
    result = runWithFault(SHOW_DRIVE_0, "inner_status_zero_text");
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_NE(result.out.find("Status : Completed successfully.\n"), std::string::npos) << result.out;
}

struct SetStatusCase
{
    const char* fault;
    const char* out;
};

// The answer status's message follows the success text when it is not empty.
const SetStatusCase SET_STATUSES[] = {
    {"", "Set PhyConfig successful.\n"},
    {"status_zero_text", "Set PhyConfig successful.\n"},
    {"no_status", "Set PhyConfig successful. Completed successfully.\n"},
    {"two_statuses", "Set PhyConfig successful. Completed successfully.\n"},
};

TEST_F(Exchange, SetSuccessTextCarriesTheAnswerStatusMessage)
{
    for (const SetStatusCase& answer : SET_STATUSES)
    {
        SCOPED_TRACE(answer.fault);
        RunResult result = runWithFault({"set", "-orvexssd", "1", "PhyConfig=2"}, answer.fault);
        EXPECT_EQ(result.exitCode, 0) << result.out;
        EXPECT_EQ(result.out, answer.out);
    }
    // With no message to show, the error line falls back to category and code, the same text a
    // show gives in FAULTS.
    RunResult result = runWithFault({"set", "-orvexssd", "1", "PhyConfig=2"}, "status_error_no_message");
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "Error: Category = 10 Code = 0x10\n");
}

// A status inside the output object fails a set as it fails a show, with its own message.
TEST_F(Exchange, SetFailsOnAFailingStatusInsideTheOutput)
{
    // The messages are those a show prints after "Status : "; a set puts them after "Error: "
    // instead.
    const std::pair<const char*, const char*> FAILING[] = {
        {"inner_status_error", "Error: Failed to retrieve data from selected device.\n"},
        {"inner_status_zero_text", "Error: Completed successfully.\n"},
    };
    for (const auto& [fault, out] : FAILING)
    {
        SCOPED_TRACE(fault);
        RunResult result = runWithFault({"set", "-orvexssd", "1", "PhyConfig=3"}, fault);
        EXPECT_EQ(result.exitCode, 3);
        EXPECT_EQ(result.out, out);
        result = runWithFault({"reset", "-orvexssd", "0", "ResetCRCError=true"}, fault);
        EXPECT_EQ(result.exitCode, 3);
        EXPECT_EQ(result.out, out);
    }
}

// A failing status beside the drives of a dump answer fails the dump as it fails a set: its message
// and code 3, no file written, an existing destination left as it was.
TEST_F(Exchange, ADumpFailsOnAFailingStatusBesideTheDrives)
{
    const std::string folder = temp + "/work";
    fs::create_directories(folder);
    const std::string old = "OLD CONTENT";
    writeText(folder + "/out.bin", old);

    // No newline here, because the same text must also equal Error_Description in the JSON answer.
    const std::pair<const char*, const char*> FAILING[] = {
        {"inner_status_error", "Error: Failed to retrieve data from selected device."},
        {"inner_status_zero_text", "Error: Completed successfully."},
    };
    // One drive without a destination, no drive named, and a destination that already exists:
    // between them a stray new file and an overwritten old one would both show.
    const std::vector<std::string> DUMPS[] = {
        {"dump", "-nlog", "-orvexssd", "0"},
        {"dump", "-nlog"},
        {"dump", "-destination", "out.bin", "-nlog", "-orvexssd", "0"},
    };
    for (const auto& [fault, message] : FAILING)
    {
        for (const auto& dump : DUMPS)
        {
            SCOPED_TRACE(std::string(fault) + ": " + dump[1]);
            RunOptions options;
            options.workingDirectory = folder;
            // run takes options by value, so the environment it adds does not carry over to the
            // JSON run below.
            RunResult result = run(dump, {{"ZEMTA_STANDIN_FAULT", fault}}, options);
            EXPECT_EQ(result.exitCode, 3);
            EXPECT_EQ(result.out, std::string(message) + "\n");

            std::vector<std::string> json = dump;
            // The option goes right after the command word: dump -nlog becomes dump -output json
            // -nlog.
            json.insert(json.begin() + 1, {"-output", "json"});
            result = run(json, {{"ZEMTA_STANDIN_FAULT", fault}}, options);
            EXPECT_EQ(result.exitCode, 3);
            // Parsing first makes the comparison independent of spacing and key order.
            EXPECT_EQ(nlohmann::json::parse(result.out),
                      (nlohmann::json{{"Error_Type", 3}, {"Error_Description", message}}))
                << result.out;

            std::vector<std::string> files;
            for (const auto& entry : fs::directory_iterator(folder))
            {
                files.push_back(entry.path().filename().string());
            }
            // The whole listing is compared, so a leftover temporary file fails this check too.
            EXPECT_EQ(files, std::vector<std::string>{"out.bin"});
            EXPECT_EQ(readText(folder + "/out.bin"), old);
        }
    }
}

TEST_F(Exchange, AMethodRefusedByTheLibraryReportsItsStatus)
{
    RunResult result = run({"start", "-orvexssd", "0", "-standby"});
    EXPECT_EQ(result.exitCode, 3);
    EXPECT_EQ(result.out, "Error: The selected drive does not support this feature.\n");
    // One load and one send show that the refusal is not followed by a retry.
    EXPECT_EQ(callsOf("Load").size(), 1u);
    EXPECT_EQ(callsOf("SendXMLMessage").size(), 1u);
}

} // namespace
} // namespace e2e
