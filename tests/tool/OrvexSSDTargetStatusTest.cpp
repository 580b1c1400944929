/*
 * Tests how a command's target becomes a drive identifier and how the status object of an XML
 * answer becomes an error result. Both functions report alike: null means no error, a result
 * carries the code and text, and the identifier or status comes back through an out parameter. The
 * target rules run from one table through a parameterised test, the status rules on small
 * documents built as text and parsed before the call.
 */
#include "tool/OrvexSSDFeature.h"
#include "tool/OrvexSSDTargets.h"

#include "qvk/core/xml/XmlConverter.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

using zemta::orvexssd::OrvexSSDFeature;

namespace
{
// The message is compared only for a non-zero code and the identifier only for code 0. The message
// leaves out the "Error: " prefix, which the test adds.
struct TargetCase
{
    const char* name;
    bool given;
    const char* value;
    bool requiredRecord;
    int code; // 0: accepted
    const char* message;
    const char* identifier;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TargetCase; otherwise a failing case would be shown as raw bytes.
void PrintTo(const TargetCase& c, std::ostream* os)
{
    *os << c.name << ": " << (c.given ? "-orvexssd " + qvk_test::quoted(c.value) : "no -orvexssd")
        << (c.requiredRecord ? ", required" : "") << " -> ";
    if (c.code == 0)
    {
        *os << qvk_test::quoted(c.identifier);
    }
    else
    {
        *os << "code " << c.code << " " << qvk_test::quoted(c.message);
    }
}

class TargetCheck : public ::testing::TestWithParam<TargetCase>
{
};

TEST_P(TargetCheck, ResolvesOrRefusesTheDrive)
{
    const TargetCase& c = GetParam();
    cli::framework::ParsedCommand parsed;
    // A missing entry and an entry with empty text are different inputs: the required record must
    // answer the first with "-orvexssd target not found." and the second with "Must specify an
    // orvex ssd index."
    if (c.given)
    {
        parsed.targets["-orvexssd"] = c.value;
    }
    std::string identifier;
    auto result = OrvexSSDFeature::resolveOrvexSSDTarget(
        parsed,
        c.requiredRecord ? zemta::orvexssd::TARGET_ORVEXSSD_REQUIRED : zemta::orvexssd::TARGET_ORVEXSSD,
        identifier);
    if (c.code == 0)
    {
        EXPECT_EQ(result, nullptr);
        EXPECT_EQ(identifier, c.identifier);
    }
    else
    {
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getErrorCode(), c.code);
        EXPECT_EQ(result->outputText(), std::string("Error: ") + c.message);
    }
}

// The table keeps only c_str() pointers into these strings, so they need static storage and must
// not change. Lengths 60 and 61 sit on both sides of the limit for a serial.
const std::string SERIAL_60(60, 'S');
const std::string SERIAL_61(61, 'S');

// Digits alone count as an index of up to four places, so 12345 is refused and not taken as a
// serial, while 0007 keeps its zeros. Other accepted text comes back in upper case. The case name
// becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Targets, TargetCheck,
    ::testing::Values(
        TargetCase{"absent_optional", false, "", false, 0, "", ""},
        TargetCase{"absent_required", false, "", true, 8, "-orvexssd target not found.", ""},
        TargetCase{"empty_optional", true, "", false, 0, "", ""},
        TargetCase{"empty_required", true, "", true, 8, "Must specify an orvex ssd index.", ""},
        TargetCase{"index", true, "1", true, 0, "", "1"},
        TargetCase{"four_digits", true, "0007", false, 0, "", "0007"},
        TargetCase{"five_digits", true, "12345", false, 8, "Index Out of Range.", ""},
        TargetCase{"serial_upper_cased", true, "abc123", false, 0, "", "ABC123"},
        TargetCase{"path", true, "\\\\.\\PhysicalDrive3", false, 0, "", "\\\\.\\PHYSICALDRIVE3"},
        TargetCase{"path_bare", true, "physicaldrive12", false, 0, "", "PHYSICALDRIVE12"},
        TargetCase{"path_long_number", true, "PHYSICALDRIVE12345", false, 8, "Invalid Physical Drive Path",
                   ""},
        TargetCase{"path_letter", true, "PHYSICALDRIVEA", false, 8, "Invalid Physical Drive Path", ""},
        TargetCase{"serial_60", true, SERIAL_60.c_str(), false, 0, "", SERIAL_60.c_str()},
        TargetCase{"serial_61", true, SERIAL_61.c_str(), false, 8, "Invalid orvexssd target", ""}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

// The value is read, and a missing target named, under the name of the record given.
TEST(DriveTarget, ReadsTheTargetOfTheRecordItIsGiven)
{
    // A copy, so renaming it leaves the shared constant unchanged for the other tests.
    cli::framework::CommandPart record = zemta::orvexssd::TARGET_ORVEXSSD_REQUIRED;
    record.name = "-drive";
    std::string identifier;

    cli::framework::ParsedCommand underItsName;
    underItsName.targets["-drive"] = "ab12";
    EXPECT_EQ(OrvexSSDFeature::resolveOrvexSSDTarget(underItsName, record, identifier), nullptr);
    EXPECT_EQ(identifier, "AB12");

    cli::framework::ParsedCommand underAnother;
    // The table above accepts the value 1 under its own record, so the refusal here shows that the
    // lookup goes by the record's name.
    underAnother.targets["-orvexssd"] = "1";
    auto result = OrvexSSDFeature::resolveOrvexSSDTarget(underAnother, record, identifier);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getErrorCode(), 8);
    EXPECT_EQ(result->outputText(), "Error: -drive target not found.");
}

// Throws on text that does not parse, so callers can dereference the root without a check;
// GoogleTest reports the exception as a failure of that test.
std::unique_ptr<qvk::core::xml::XmlElement> parse(const std::string& text)
{
    auto root = qvk::core::XmlConverter::toXml(text);
    if (!root)
    {
        throw std::runtime_error("test document does not parse");
    }
    return root;
}

// The arguments go into the attributes unescaped, so they must not contain a double quote, an
// ampersand or a less-than sign.
std::string statusObject(const std::string& category, const std::string& code, const std::string& message)
{
    return "<Object category=\"status\"><Property name=\"Category\" value=\"" + category +
           "\"/><Property name=\"Code\" value=\"" + code + "\"/><Property name=\"Message\" value=\"" +
           message + "\"/></Object>";
}
} // namespace

TEST(StatusCheck, AFailingStatusBecomesErrorThreeWithItsMessage)
{
    auto root = parse("<Object>" + statusObject("11", "3", "Invalid job name") + "</Object>");
    qvk::core::Status status;
    auto result = OrvexSSDFeature::checkResponseStatus(*root, status);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->getErrorCode(), 3);
    EXPECT_EQ(result->outputText(), "Error: Invalid job name");
    EXPECT_EQ(status.getCategory(), 11);
    EXPECT_EQ(status.getCode(), 3);
    EXPECT_EQ(status.getMessage(), "Invalid job name");
}

TEST(StatusCheck, WithoutAMessageTheTextsAsTheyStandAreShown)
{
    // Both numbers are hexadecimal: 0x0B is stored as 11 and 0x10 as 16, yet the error shows them
    // as written.
    auto root = parse("<Object>" + statusObject("0x0B", "0x10", "") + "</Object>");
    qvk::core::Status status;
    auto result = OrvexSSDFeature::checkResponseStatus(*root, status);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->outputText(), "Error: Category = 0x0B Code = 0x10");
    EXPECT_EQ(status.getCategory(), 11);
    EXPECT_EQ(status.getCode(), 16);
}

TEST(StatusCheck, ZeroInAnyFormIsSuccessAndTheStatusIsKept)
{
    for (const char* zero : {"0", "00", "0x0"})
    {
        auto root = parse("<Object>" + statusObject("0", zero, "Done.") + "</Object>");
        qvk::core::Status status(1, 1, "before");
        EXPECT_EQ(OrvexSSDFeature::checkResponseStatus(*root, status), nullptr) << zero;
        EXPECT_EQ(status.getCode(), 0);
        EXPECT_EQ(status.getMessage(), "Done.");
    }
}

TEST(StatusCheck, TheRootItselfMayBeTheStatusObject)
{
    auto root = parse(statusObject("11", "6", "Invalid input"));
    qvk::core::Status status;
    auto result = OrvexSSDFeature::checkResponseStatus(*root, status);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->outputText(), "Error: Invalid input");
}

TEST(StatusCheck, NoneTwoOrDeeperStatusObjectsLeaveTheStatusUntouched)
{
    // In order: no status object, two side by side, one nested a level too deep, and one whose
    // category is spelled with a capital S.
    const std::string documents[] = {
        "<Object><Object category=\"Output\"/></Object>",
        "<Object>" + statusObject("0", "0", "ok") + statusObject("11", "3", "bad") + "</Object>",
        "<Object><Object category=\"Output\">" + statusObject("11", "3", "bad") + "</Object></Object>",
        "<Object><Object category=\"Status\"><Property name=\"Code\" value=\"5\"/></Object></Object>",
    };
    for (const auto& document : documents)
    {
        auto root = parse(document);
        // The non-zero code also shows that a status left over from before is not itself reported
        // as an error.
        qvk::core::Status status(7, 7, "untouched");
        EXPECT_EQ(OrvexSSDFeature::checkResponseStatus(*root, status), nullptr) << document;
        EXPECT_EQ(status.getCode(), 7);
        EXPECT_EQ(status.getMessage(), "untouched");
    }
}

TEST(StatusCheck, PropertyNamesCountWithTheirCaseAndTheLastRepeatWins)
{
    // The lower-case "code" with 9 is ignored, then Code goes from 4 to 0. Had 9 or 4 counted, the
    // call would return an error.
    auto root =
        parse("<Object><Object category=\"status\"><Property name=\"code\" value=\"9\"/>"
              "<Property name=\"Code\" value=\"4\"/><Property name=\"Code\" value=\"0\"/></Object></Object>");
    qvk::core::Status status;
    EXPECT_EQ(OrvexSSDFeature::checkResponseStatus(*root, status), nullptr);
    EXPECT_EQ(status.getMessage(), "");
}
