/*
 * Checks how a dump answer becomes files and result entries. Drive records go through answer(),
 * which builds the XML text; writeOutputToFile() takes that text and a destination; entries() and
 * filesIn() then turn the result and the folder into plain lists to compare. The fixture makes a
 * new temporary folder for each test and works inside it, so relative names land there. Cases of
 * one table share that folder, so they either expect distinct file names or remove their files
 * before the next case.
 */
#include "tool/OrvexSSDFeature.h"

#include "ToolTestSupport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <boost/filesystem.hpp>
#include <sys/stat.h>
#include <unistd.h>

using cli::framework::ObjectResult;
using zemta::orvexssd::OrvexSSDFeature;
using zemta::testing::readWholeFile;

namespace
{
// One drive's object in the answer. name and key together give the entry its name and, once
// unsuitable characters are replaced, the default file name: "nlog" and "S1" lead to the entry
// nlog_S1 and the file nlog_S1.bin.
struct Drive
{
    std::string name;
    std::string key;
    std::string payload; // "-" : no payload property
    std::string code = "0";
};

// The drives' objects, then the objects beside them inside the output object.
std::string answer(const std::vector<Drive>& drives, const std::string& beside = "")
{
    std::string text = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object><Object category=\"status\">"
                       "<Property name=\"Code\" value=\"0\"/></Object><Object category=\"Output\">";
    for (const auto& drive : drives)
    {
        // The strings go into the attributes unescaped. A test can thus pass a character reference
        // such as &#10; and have the XML parser decode it, but a double quote or a bare ampersand
        // would make the text malformed.
        text += "<Object name=\"" + drive.name + "\" key=\"" + drive.key +
                "\"><Object category=\"status\"><Property name=\"Code\" value=\"" + drive.code +
                "\"/><Property name=\"Message\" value=\"" + (drive.code == "0" ? "ok" : "drive failed") +
                "\"/></Object>";
        // An empty payload still writes the property, with an empty value, while "-" leaves it
        // out. The two lead to different error entries.
        if (drive.payload != "-")
        {
            text += "<Property category=\"payload\" name=\"payload\" value=\"" + drive.payload + "\"/>";
        }
        text += "</Object>";
    }
    return text + beside + "</Object></Object>";
}

// Copies the properties in iteration order into a list of pairs. A map would lose what the tests
// compare: the order of the entries, and two entries of the same name when an answer holds a key
// twice.
std::vector<std::pair<std::string, std::string>> entries(ObjectResult& result)
{
    std::vector<std::pair<std::string, std::string>> list;
    for (auto value = result.propertiesBegin(); value != result.propertiesEnd(); ++value)
    {
        list.emplace_back(value->first, value->second->outputText());
    }
    return list;
}

std::vector<std::string> filesIn(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : boost::filesystem::directory_iterator(folder))
    {
        names.push_back(entry.path().filename().string());
    }
    // A directory iterator gives no fixed order, so the names are sorted by byte value:
    // nlog_ODD.bin comes before nlog_OK.bin because D is below K. Expected lists must be written
    // in that order.
    std::sort(names.begin(), names.end());
    return names;
}

class DumpFiles : public ::testing::Test
{
protected:
    // Must stay declared before inFolder: members are built in order of declaration, and inFolder
    // takes its path from this one.
    zemta::testing::TempFolder folder;
    zemta::testing::CurrentFolder inFolder{folder.path()};
};
} // namespace

TEST_F(DumpFiles, OneFilePerDriveNamedByLogAndSerialNumber)
{
    std::string destination;
    auto result = OrvexSSDFeature::writeOutputToFile(answer({{"nlog", "S1", "0A0B0C"}, {"nlog", "S2", "FF"}}),
                                                     destination);
    EXPECT_EQ(result->getErrorCode(), 0);
    EXPECT_EQ(entries(*result), (std::vector<std::pair<std::string, std::string>>{
                                    {"nlog_S1", "Successfully written nlog data to nlog_S1.bin"},
                                    {"nlog_S2", "Successfully written nlog data to nlog_S2.bin"}}));
    // The payload's digits are decoded in pairs, so 0A0B0C gives three bytes. A literal compared
    // with a string ends at its first zero byte, so the payloads checked this way contain none.
    EXPECT_EQ(readWholeFile(folder.file("nlog_S1.bin")), "\x0A\x0B\x0C");
    EXPECT_EQ(readWholeFile(folder.file("nlog_S2.bin")), "\xFF");
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"nlog_S1.bin", "nlog_S2.bin"}));
}

TEST_F(DumpFiles, ADestinationForOneDriveIsUsedExactlyAndReplacesTheFile)
{
    // The old text is longer than the three new bytes. A write that did not cut the file first
    // would leave "ABC content that is longer".
    zemta::testing::writeWholeFile(folder.file("out.dat"), "old content that is longer");
    std::string destination = folder.file("out.dat");
    auto result = OrvexSSDFeature::writeOutputToFile(answer({{"eventlog", "S1", "414243"}}), destination);
    EXPECT_EQ(entries(*result)[0].second, "Successfully written eventlog data to " + folder.file("out.dat"));
    EXPECT_EQ(readWholeFile(folder.file("out.dat")), "ABC");
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"out.dat"});
}

TEST_F(DumpFiles, ADestinationForSeveralDrivesGetsEachSerialNumberBeforeTheExtension)
{
    // The suffix goes before the extension of the last path part. In sub.d/plain the dot belongs
    // to the folder, so the suffix goes at the end, and the leading dot of .hidden does not start
    // an extension either.
    struct Case
    {
        std::string destination;
        std::string first;
        std::string second;
    } cases[] = {
        {"dump.bin", "dump_S1.bin", "dump_S2.bin"},
        {"plain", "plain_S1", "plain_S2"},
        {"sub.d/plain", "sub.d/plain_S1", "sub.d/plain_S2"},
        {".hidden", ".hidden_S1", ".hidden_S2"},
    };
    // The dump is given a path into this folder, so it has to exist before the loop.
    boost::filesystem::create_directory(folder.file("sub.d"));
    for (const auto& c : cases)
    {
        std::string destination = c.destination;
        auto result = OrvexSSDFeature::writeOutputToFile(answer({{"nlog", "S1", "01"}, {"nlog", "S2", "02"}}),
                                                         destination);
        auto list = entries(*result);
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].second, "Successfully written nlog data to " + c.first);
        EXPECT_EQ(list[1].second, "Successfully written nlog data to " + c.second);
        EXPECT_EQ(readWholeFile(folder.file(c.first)), "\x01");
        EXPECT_EQ(readWholeFile(folder.file(c.second)), "\x02");
    }
}

// Separators in a name or key become underscores, which turns ../nlog and a/b\c into the single
// file name .._nlog_a_b_c.bin. The other four drives have a name or key that is empty, "." or
// "..", and get an error entry instead of a file.
TEST_F(DumpFiles, NamesFromTheAnswerCannotLeaveTheFolder)
{
    std::string destination;
    auto result = OrvexSSDFeature::writeOutputToFile(answer({{"../nlog", "a/b\\c", "01"},
                                                             {"nlog", "..", "02"},
                                                             {"..", "S3", "03"},
                                                             {"nlog", "", "04"},
                                                             {"nlog", ".", "05"}}),
                                                     destination);
    auto list = entries(*result);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0], std::make_pair(std::string("../nlog_a/b\\c"),
                                      std::string("Successfully written ../nlog data to .._nlog_a_b_c.bin")));
    // Starts at 1 because the first drive succeeds. rfind() with position 0 can match only at the
    // start, so this compares a prefix and leaves the reason open.
    for (size_t i = 1; i < list.size(); ++i)
    {
        EXPECT_EQ(list[i].second.rfind("Error: Failed to write ", 0), 0u) << list[i].second;
    }
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{".._nlog_a_b_c.bin"});
    EXPECT_FALSE(boost::filesystem::exists(folder.path() + "/../nlog_a"));
}

// Two keys that one file name stands for: each entry still names its own drive, in text and in json.
TEST_F(DumpFiles, EntriesNameTheDriveAsTheAnswerGivesIt)
{
    auto result =
        OrvexSSDFeature::writeOutputToFile(answer({{"nlog", "x/y", "01"}, {"nlog", "x_y", "02"}}), "");
    const std::string success = "Successfully written nlog data to nlog_x_y.bin";
    const std::string failure = "Error: Failed to write nlog data to nlog_x_y.bin: an earlier entry of this "
                                "dump was written to that file";
    // A refused drive shows in its own entry and leaves the overall error code at 0.
    EXPECT_EQ(result->getErrorCode(), 0);
    EXPECT_EQ(result->outputText(), "\nnlog_x/y : " + success + "\nnlog_x_y : " + failure + "\n");

    // The same result is rendered again, now as JSON. Comparing parsed values keeps spacing and
    // member order out of the test.
    result->setOutputType(cli::framework::OUTPUT_TYPE_JSON);
    const auto json = nlohmann::json::parse(result->output());
    EXPECT_EQ(json, (nlohmann::json{{"nlog_x/y", success}, {"nlog_x_y", failure}})) << result->output();
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"nlog_x_y.bin"});
    EXPECT_EQ(readWholeFile(folder.file("nlog_x_y.bin")), "\x01");
}

// A status object beside the drives is judged before the dump (checkOutputStatuses); here it is no
// drive: no entry of its own, and no part in the suffix a destination gets for several drives.
TEST_F(DumpFiles, AStatusObjectBesideTheDrivesIsNoDrive)
{
    // The category is in upper case here and in lower case below; both count as status objects.
    const std::string failing = "<Object category=\"STATUS\"><Property name=\"Code\" value=\"5\"/>"
                                "<Property name=\"Message\" value=\"beside\"/></Object>";
    const std::string succeeding =
        "<Object category=\"status\"><Property name=\"Code\" value=\"0\"/></Object>";
    struct Case
    {
        const char* label;
        std::vector<Drive> drives;
        // Text placed after the drives. In the third case it holds a status and then a second
        // drive, S2, which has no status of its own and no name on its payload property, and is
        // still written. That makes two drives, so out.bin becomes out_S1.bin and out_S2.bin.
        std::string beside;
        std::string destination;
        std::vector<std::pair<std::string, std::string>> expected;
        std::vector<std::string> files;
    } cases[] = {
        {"one drive, a failing status",
         {{"nlog", "S1", "01"}},
         failing,
         "",
         {{"nlog_S1", "Successfully written nlog data to nlog_S1.bin"}},
         {"nlog_S1.bin"}},
        {"one drive and a destination, two statuses",
         {{"nlog", "S1", "01"}},
         succeeding + failing,
         "out.bin",
         {{"nlog_S1", "Successfully written nlog data to out.bin"}},
         {"out.bin"}},
        {"two drives and a destination, a status between them",
         {{"nlog", "S1", "01"}},
         succeeding +
             "<Object name=\"nlog\" key=\"S2\"><Property category=\"payload\" value=\"02\"/></Object>",
         "out.bin",
         {{"nlog_S1", "Successfully written nlog data to out_S1.bin"},
          {"nlog_S2", "Successfully written nlog data to out_S2.bin"}},
         {"out_S1.bin", "out_S2.bin"}},
        {"only a status", {}, failing, "out.bin", {}, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        auto result = OrvexSSDFeature::writeOutputToFile(answer(c.drives, c.beside), c.destination);
        EXPECT_EQ(entries(*result), c.expected);
        EXPECT_EQ(filesIn(folder.path()), c.files);
        // The next case compares the whole folder, so this case's files have to go first.
        for (const auto& file : c.files)
        {
            boost::filesystem::remove(folder.file(file));
        }
    }
}

TEST_F(DumpFiles, PerDriveFailuresAreEntriesAndOtherDrivesAreStillWritten)
{
    // The file exists beforehand to show that a bad payload is refused before its file is touched;
    // otherwise "keep" would be gone.
    zemta::testing::writeWholeFile(folder.file("nlog_ODD.bin"), "keep");
    std::string destination;
    // Four ways to fail, then a drive that works: three digits, no payload property, an empty
    // payload, and a status of 5. The drive BAD has a usable payload, 01, but its status decides
    // and its message becomes the entry.
    auto result = OrvexSSDFeature::writeOutputToFile(answer({{"nlog", "ODD", "ABC"},
                                                             {"nlog", "NONE", "-"},
                                                             {"nlog", "EMPTY", ""},
                                                             {"nlog", "BAD", "01", "5"},
                                                             {"nlog", "OK", "10"}}),
                                                     destination);
    EXPECT_EQ(result->getErrorCode(), 0);
    EXPECT_EQ(entries(*result), (std::vector<std::pair<std::string, std::string>>{
                                    {"nlog_ODD", "Error: Failed to write nlog data to nlog_ODD.bin: the "
                                                 "payload is not an even number of hexadecimal digits"},
                                    {"nlog_NONE", "Error: No Payload data found"},
                                    {"nlog_EMPTY", "Error: Failed to write nlog data to nlog_EMPTY.bin"},
                                    {"nlog_BAD", "Error: drive failed"},
                                    {"nlog_OK", "Successfully written nlog data to nlog_OK.bin"}}));
    EXPECT_EQ(readWholeFile(folder.file("nlog_ODD.bin")), "keep");
    EXPECT_EQ(filesIn(folder.path()), (std::vector<std::string>{"nlog_ODD.bin", "nlog_OK.bin"}));
}

TEST_F(DumpFiles, APayloadThatIsNotHexadecimalIsRefusedAndKeepsTheFile)
{
    const std::string reason = ": the payload is not an even number of hexadecimal digits";
    // 0A0 has an odd length. 0g and g0 put the bad digit in the low and the high half of a byte.
    // 0x00 and the value with the leading space have even lengths, so counting characters alone
    // would let them pass. The last value lies outside ASCII.
    for (const char* payload : {"ZZ00GG", "0A0", "0g", "g0", "0x00", " 0A0", "0A-0B", "ÿÿ"})
    {
        SCOPED_TRACE(payload);
        zemta::testing::writeWholeFile(folder.file("nlog_S1.bin"), "keep");
        std::string destination;
        auto result = OrvexSSDFeature::writeOutputToFile(answer({{"nlog", "S1", payload}}), destination);
        EXPECT_EQ(entries(*result),
                  (std::vector<std::pair<std::string, std::string>>{
                      {"nlog_S1", "Error: Failed to write nlog data to nlog_S1.bin" + reason}}));
        EXPECT_EQ(result->getErrorCode(), 0);
        EXPECT_EQ(readWholeFile(folder.file("nlog_S1.bin")), "keep");
        EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"nlog_S1.bin"});
    }
    // Digits of either case are bytes.
    std::string destination;
    OrvexSSDFeature::writeOutputToFile(answer({{"nlog", "S1", "aBcD09"}}), destination);
    EXPECT_EQ(readWholeFile(folder.file("nlog_S1.bin")), "\xAB\xCD\x09");
}

TEST_F(DumpFiles, OneDumpWritesEachFileOnceAndTheFirstStays)
{
    const std::string earlier = ": an earlier entry of this dump was written to that file";
    struct Case
    {
        const char* label;
        // In the second case S/1, S\1 and the key with a tab all become S_1, so one of three
        // drives is written. In the last case the first payload, "0", is odd and fails, which
        // leaves nlog_S1.bin free for the second drive.
        std::vector<Drive> drives;
        std::string destination;
        std::vector<std::pair<std::string, std::string>> expected;
        std::string file;    // the file written
        std::string content; // its content
    } cases[] = {
        {"the same key twice",
         {{"nlog", "S1", "01"}, {"nlog", "S1", "02"}},
         "",
         {{"nlog_S1", "Successfully written nlog data to nlog_S1.bin"},
          {"nlog_S1", "Error: Failed to write nlog data to nlog_S1.bin" + earlier}},
         "nlog_S1.bin",
         "\x01"},
        {"keys that differ in a separator or a control character",
         {{"nlog", "S/1", "01"}, {"nlog", "S\\1", "02"}, {"nlog", "S\t1", "03"}},
         "",
         {{"nlog_S/1", "Successfully written nlog data to nlog_S_1.bin"},
          {"nlog_S\\1", "Error: Failed to write nlog data to nlog_S_1.bin" + earlier},
          {"nlog_S\t1", "Error: Failed to write nlog data to nlog_S_1.bin" + earlier}},
         "nlog_S_1.bin",
         "\x01"},
        {"a destination for several drives with the same key",
         {{"nlog", "S1", "01"}, {"nlog", "S1", "02"}},
         "out.bin",
         {{"nlog_S1", "Successfully written nlog data to out_S1.bin"},
          {"nlog_S1", "Error: Failed to write nlog data to out_S1.bin" + earlier}},
         "out_S1.bin",
         "\x01"},
        {"a failed entry does not count as written",
         {{"nlog", "S1", "0"}, {"nlog", "S1", "02"}},
         "",
         {{"nlog_S1", "Error: Failed to write nlog data to nlog_S1.bin: the payload is not an even number of "
                      "hexadecimal digits"},
          {"nlog_S1", "Successfully written nlog data to nlog_S1.bin"}},
         "nlog_S1.bin",
         "\x02"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        std::string destination = c.destination;
        auto result = OrvexSSDFeature::writeOutputToFile(answer(c.drives), destination);
        EXPECT_EQ(entries(*result), c.expected);
        EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{c.file});
        EXPECT_EQ(readWholeFile(folder.file(c.file)), c.content);
        boost::filesystem::remove(folder.file(c.file));
    }
    // Every dump starts afresh: the next one replaces the file.
    std::string destination;
    // Calls above have written nlog_S1.bin too, yet this one is not refused: written names count
    // within a single call.
    OrvexSSDFeature::writeOutputToFile(answer({{"nlog", "S1", "07"}}), destination);
    EXPECT_EQ(readWholeFile(folder.file("nlog_S1.bin")), "\x07");
}

// Only the file name is made safe; the entry names the drive as the answer does.
TEST_F(DumpFiles, ControlCharactersInNamesBecomeUnderscores)
{
    std::string destination;
    // The first drive gives nlog_[2J_S__.bin: one underscore for each control character, while [2J
    // is printable and stays. In the third, &#10; and &#27; reach the dump as a line feed and an
    // escape character, because the XML parser decodes them. DEL, \x7f, is replaced as well.
    auto result = OrvexSSDFeature::writeOutputToFile(
        answer(
            {{"nlog\x1b[2J", "S\x01\x1f", "01"}, {"n\x7flog", "S\t2", "02"}, {"nlog", "&#10;S3&#27;", "03"}}),
        destination);
    EXPECT_EQ(entries(*result),
              (std::vector<std::pair<std::string, std::string>>{
                  {"nlog\x1b[2J_S\x01\x1f", "Successfully written nlog\x1b[2J data to nlog_[2J_S__.bin"},
                  {"n\x7flog_S\t2", "Successfully written n\x7flog data to n_log_S_2.bin"},
                  {"nlog_\nS3\x1b", "Successfully written nlog data to nlog__S3_.bin"}}));
    EXPECT_EQ(filesIn(folder.path()),
              (std::vector<std::string>{"n_log_S_2.bin", "nlog_[2J_S__.bin", "nlog__S3_.bin"}));
}

TEST_F(DumpFiles, ADanglingLinkAsDestinationGetsItsTargetWritten)
{
    // The relative target resolves against the folder that holds the link. target.bin does not
    // exist yet, which makes the link dangling.
    ASSERT_EQ(::symlink("target.bin", folder.file("link.bin").c_str()), 0);
    std::string destination = folder.file("link.bin");
    auto result = OrvexSSDFeature::writeOutputToFile(answer({{"nlog", "S1", "0102"}}), destination);
    EXPECT_EQ(entries(*result)[0].second, "Successfully written nlog data to " + folder.file("link.bin"));
    // The link has to survive: a dump that put a new file in place of its destination would leave
    // a regular file here and no target.bin.
    EXPECT_TRUE(boost::filesystem::is_symlink(folder.file("link.bin")));
    EXPECT_EQ(readWholeFile(folder.file("target.bin")), "\x01\x02");
}

TEST_F(DumpFiles, AFolderThatCannotBeWrittenLeavesNoFileBehind)
{
    // Mode 0500 lets the owner list and enter the folder but not create files in it. The mode goes
    // back to 0700 right after the call, so neither the second half of the test nor the clean-up
    // meets a locked folder.
    boost::filesystem::create_directory(folder.file("locked"));
    ::chmod(folder.file("locked").c_str(), 0500);
    std::string destination = folder.file("locked/out.bin");
    auto result = OrvexSSDFeature::writeOutputToFile(answer({{"nlog", "S1", "01"}}), destination);
    ::chmod(folder.file("locked").c_str(), 0700);
    // Root is normally not held back by permission bits, so this message is expected for other
    // users.
    if (::geteuid() != 0)
    {
        EXPECT_EQ(entries(*result)[0].second,
                  "Error: Failed to write nlog data to " + destination + ": Permission denied");
    }
    std::string directoryDestination = folder.file("locked");
    result = OrvexSSDFeature::writeOutputToFile(answer({{"nlog", "S1", "01"}}), directoryDestination);
    EXPECT_EQ(entries(*result)[0].second,
              "Error: Failed to write nlog data to " + folder.file("locked") + ": Is a directory");
    EXPECT_EQ(filesIn(folder.path()), std::vector<std::string>{"locked"});
}

TEST_F(DumpFiles, WithoutAnOutputObjectNothingIsWritten)
{
    std::string destination;
    // The root has no Output object, so there are no drives to go through; the result is still an
    // object, with no entries.
    auto result = OrvexSSDFeature::writeOutputToFile("<Object/>", destination);
    EXPECT_TRUE(entries(*result).empty());
    EXPECT_TRUE(filesIn(folder.path()).empty());
}
