/*
 * Feeds small XML answers to the conversion of the drive feature and compares the result tree,
 * flattened to text, and its error code. The helper convert hands over a single output object,
 * while convertResponse takes a whole answer, as text or as a parsed tree, finds the output object
 * in it and drops the hidden properties. checkOutputStatuses only looks for a failing status, in
 * the whole output or just beside the drives. The last test runs it and convertResponse over the
 * same answers, so that their verdicts cannot drift apart.
 */
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/xml/XmlConverter.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using cli::framework::ObjectResult;
using zemta::orvexssd::OrvexSSDFeature;

namespace
{
// name=value lines of a result tree, children indented by two blanks under "[name]".
std::string flatten(ObjectResult& result, const std::string& indent = "")
{
    std::string text;
    // The properties come before the children, wherever they stood in the XML.
    for (auto value = result.propertiesBegin(); value != result.propertiesEnd(); ++value)
    {
        text += indent + value->first + "=" + value->second->outputText() + "\n";
    }
    for (auto child = result.childrenBegin(); child != result.childrenEnd(); ++child)
    {
        text += indent + "[" + (*child)->getRoot() + "]\n" + flatten(**child, indent + "  ");
    }
    return text;
}

// Converts one output object directly, without the search for it and the removal of hidden
// properties that convertResponse does. The parsed tree ends with this function, so the result
// must not refer to it.
std::unique_ptr<ObjectResult> convert(const std::string& outputObject)
{
    auto root = qvk::core::XmlConverter::toXml(outputObject);
    // The cast also gives null for a null root, so both that and a root of another type end in the
    // exception.
    auto* object = dynamic_cast<qvk::core::xml::XmlObject*>(root.get());
    if (object == nullptr)
    {
        throw std::runtime_error("test document is no object");
    }
    return OrvexSSDFeature::convertOutputObject(*object);
}

// Builds one member of an attribute list. The texts go in unescaped, so they must already be valid
// inside an XML attribute; an empty description leaves that attribute out altogether.
std::string attribute(const std::string& name, const std::string& type, const std::string& value,
                      const std::string& description = "")
{
    return "<Property category=\"attribute\" name=\"" + name + "\" displayName=\"" + name + "\" type=\"" +
           type + "\" value=\"" + value + "\"" +
           (description.empty() ? "" : " description=\"" + description + "\"") + "/>";
}
} // namespace

// A drive is headed by its name and key, an attribute group by its key alone. The description of
// an attribute follows its value as a unit, so 31 becomes "31 Celsius". T2 is given before T1 but
// comes out after it, as a group is sorted by name.
TEST(AnswerConversion, DrivesWithTheirAttributeGroups)
{
    auto result =
        convert("<Object category=\"Output\"><Object name=\"Drive\" key=\"SN1\">"
                "<Property name=\"Index\" value=\"0\"/><Property name=\"SerialNumber\" value=\"SN1\"/>"
                "<Object category=\"attributeList\" key=\"Temperatures\">" +
                attribute("T2", "uint16", "30", "Celsius") + attribute("T1", "uint16", "31", "Celsius") +
                "</Object></Object></Object>");
    EXPECT_EQ(result->getErrorCode(), 0);
    EXPECT_EQ(flatten(*result), "[Drive SN1]\n"
                                "  Index=0\n"
                                "  SerialNumber=SN1\n"
                                "  [Temperatures]\n"
                                "    T1=31 Celsius\n"
                                "    T2=30 Celsius\n");
}

// The description and value of the output object itself become the first line, "Drives=2". A plain
// property doubles the backslash in its name but not in its value: A\B turns into A\\B while x\y
// stays. A description joins the name here, as in "A\\B - unit", and not the value. An object
// without a key is headed by its name alone.
TEST(AnswerConversion, HeadlineValueNamesAndBackslashes)
{
    auto result = convert("<Object category=\"Output\" description=\"Drives\" value=\"2\">"
                          "<Property name=\"A\\B\" value=\"x\\y\"/>"
                          "<Property name=\"A\\B\" description=\"unit\" value=\"1\"/>"
                          "<Object name=\"Namespace\" key=\"1\"/><Object name=\"Namespace\"/></Object>");
    EXPECT_EQ(flatten(*result), "Drives=2\n"
                                "A\\\\B=x\\y\n"
                                "A\\\\B - unit=1\n"
                                "[Namespace 1]\n"
                                "[Namespace]\n");
}

// The category matches in any letter case. Byte order puts the capital B before a and b. Unlike in
// a plain property, the backslash in the value is doubled. A property that lacks the attribute
// category is left out of the group.
TEST(AnswerConversion, AttributeGroupsAreSortedByteWiseAndDoubleBackslashes)
{
    auto result = convert("<Object category=\"Output\"><Object category=\"ATTRIBUTELIST\" key=\"G\">" +
                          attribute("b", "uint8", "1") + attribute("a", "uint8", "2") +
                          attribute("B", "string", "C:\\dir") + "<Property name=\"ignored\" value=\"1\"/>" +
                          "</Object></Object>");
    EXPECT_EQ(flatten(*result), "[G]\n"
                                "  B=C:\\\\dir\n"
                                "  a=2\n"
                                "  b=1\n");
}

// The code is compared as text, so "00" and "0x0" count as failures although their number is zero,
// and a failure gives error code 3 whatever the code was. A status becomes a child without a name,
// shown as "[]", which holds the message under "Status" but neither code nor category. The 0 of
// drive B, which comes later, does not clear the failure of drive A.
TEST(AnswerConversion, StatusObjectsShowTheirMessageAndFailOnAnyCodeTextButZero)
{
    struct Case
    {
        const char* code;
        int errorCode;
    } cases[] = {{"0", 0}, {"5", 3}, {"00", 3}, {"0x0", 3}};
    for (const auto& c : cases)
    {
        auto result =
            convert(std::string("<Object category=\"Output\">"
                                "<Object name=\"Drive\" key=\"A\"><Object category=\"Status\">"
                                "<Property name=\"Category\" value=\"0\"/><Property name=\"code\" value=\"") +
                    c.code +
                    "\"/><Property name=\"message\" value=\"text\"/></Object></Object>"
                    "<Object name=\"Drive\" key=\"B\"><Object category=\"status\">"
                    "<Property name=\"Code\" value=\"0\"/></Object></Object></Object>");
        EXPECT_EQ(result->getErrorCode(), c.errorCode) << c.code;
        EXPECT_EQ(flatten(*result), "[Drive A]\n  []\n    Status=text\n[Drive B]\n  []\n") << c.code;
    }
}

// Code 7 would fail the result, but with a description it is not taken as a code, so the error
// code stays 0; the message goes the same way and leaves an empty child.
TEST(AnswerConversion, AStatusPropertyWithADescriptionIsDropped)
{
    auto result = convert("<Object category=\"Output\"><Object category=\"status\">"
                          "<Property name=\"Code\" description=\"d\" value=\"7\"/>"
                          "<Property name=\"Message\" description=\"d\" value=\"m\"/></Object></Object>");
    EXPECT_EQ(result->getErrorCode(), 0);
    EXPECT_EQ(flatten(*result), "[]\n");
}

// The hidden property is placed at three depths, in the output object, in a drive and in an
// attribute list, and must vanish from each. The second output object is ignored, as is the status
// beside the first.
TEST(AnswerConversion, ResponseTakesTheFirstOutputObjectAndHidesTheVendorPayload)
{
    auto result = OrvexSSDFeature::convertResponse(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object>"
        "<Object category=\"status\"><Property name=\"Code\" value=\"0\"/></Object>"
        "<Object category=\"output\"><Property name=\"VendorUniqueIdentifyPayload\" value=\"00\"/>"
        "<Object name=\"Drive\"><Property name=\"VendorUniqueIdentifyPayload\" value=\"00\"/>"
        "<Property name=\"Model\" value=\"M\"/><Object category=\"attributeList\" key=\"L\">" +
        attribute("VendorUniqueIdentifyPayload", "bytepointer", "00") + attribute("X", "string", "x") +
        "</Object></Object></Object><Object category=\"Output\"><Property name=\"Second\" "
        "value=\"1\"/></Object>"
        "</Object>");
    EXPECT_EQ(flatten(*result), "[Drive]\n  Model=M\n  [L]\n    X=x\n");
}

// The parsed answer itself is converted: it loses the hidden properties and nothing else.
TEST(AnswerConversion, TheParsedAnswerConvertsAsItsText)
{
    const std::string answer = "<Object><Object category=\"output\"><Object name=\"Drive\" key=\"K\">"
                               "<Property name=\"VendorUniqueIdentifyPayload\" value=\"00\"/>"
                               "<Property name=\"Model\" value=\"M\"/></Object></Object></Object>";
    auto tree = qvk::core::XmlConverter::toXml(answer);
    ASSERT_NE(tree, nullptr);
    // This overload works on the caller's tree and takes the hidden properties out of it, so
    // whoever needs them must read them before this call.
    auto result = OrvexSSDFeature::convertResponse(*tree);
    EXPECT_EQ(flatten(*result), flatten(*OrvexSSDFeature::convertResponse(answer)));
    EXPECT_EQ(flatten(*result), "[Drive K]\n  Model=M\n");
    // The tree as the conversion left it. The attributes are written with key before name although
    // the answer had them the other way round, so the expected text differs from the input in that
    // too.
    EXPECT_EQ(
        qvk::core::xml::toXmlString(*tree),
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object><Object category=\"output\">"
        "<Object key=\"K\" name=\"Drive\"><Property name=\"Model\" value=\"M\"/></Object></Object></Object>");
}

// The result is an empty tree and not null, so callers can use it without a check.
TEST(AnswerConversion, WithoutAnOutputObjectTheResultIsEmpty)
{
    auto result = OrvexSSDFeature::convertResponse("<Object><Object category=\"status\"/></Object>");
    EXPECT_EQ(result->getErrorCode(), 0);
    EXPECT_EQ(flatten(*result), "");
}

TEST(AnswerConversion, JsonOfAConvertedAnswerIsValid)
{
    // The parser turns the entities back into characters, so the key becomes S"1 and the name
    // holds quotes and angle brackets. With the backslash in the value these are the characters
    // that break JSON if they are not escaped.
    auto result =
        convert("<Object category=\"Output\"><Object name=\"Drive\" key=\"S&quot;1\">"
                "<Property name=\"Model &lt;&quot;x&quot;&gt;\" value=\"a\\b\"/></Object></Object>");
    result->setOutputType(cli::framework::OUTPUT_TYPE_JSON);
    // accept only reports whether the text parses; it builds no document and does not throw on bad
    // input.
    EXPECT_TRUE(nlohmann::json::accept(result->output())) << result->output();
}

// A set judges the statuses inside the output object exactly as the conversion of a show does; a
// dump judges those beside its drives with the same rules.
TEST(AnswerConversion, OutputStatusesAreJudgedAsTheConversionJudgesThem)
{
    // The three helpers nest: prop makes a property, status wraps properties in a status object,
    // and answer wraps output content in a whole response, with top placed beside the output
    // object.
    const auto status = [](const std::string& properties, const std::string& category = "status")
    { return "<Object category=\"" + category + "\">" + properties + "</Object>"; };
    const auto prop = [](const std::string& name, const std::string& value, const std::string& extra = "")
    { return "<Property name=\"" + name + "\" value=\"" + value + "\"" + extra + "/>"; };
    const auto answer = [](const std::string& output, const std::string& top = "")
    {
        return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object>" + top + "<Object category=\"output\">" +
               output + "</Object></Object>";
    };
    const std::string failing = status(prop("Code", "5") + prop("Message", "drive failed"));
    const std::string drive = "<Object name=\"Drive\" key=\"1\">" + failing + "</Object>";
    // The two expected errors differ where a status is not directly in the output object. The
    // whole check descends into drives and into statuses within statuses, while the one for a dump
    // does neither. With a failing drive followed by a failing status beside it, the first reports
    // "drive failed", as it comes first in the document, and the second reports "beside". Without
    // a message the text is put together from category and code, and a missing category stays
    // empty, which leaves two blanks in "Category =  Code = 9".
    const struct
    {
        const char* label;
        std::string answer;
        std::string error;     // "" : no error
        std::string dumpError; // the same answer judged for a dump
    } cases[] = {
        {"no output object",
         "<Object><Object category=\"status\"><Property name=\"Code\" value=\"5\"/>"
         "</Object></Object>",
         "", ""},
        {"an empty output object", answer(""), "", ""},
        {"a succeeding status", answer(status(prop("Code", "0") + prop("Message", "fine"))), "", ""},
        {"a failing status in the output", answer(failing), "Error: drive failed", "Error: drive failed"},
        {"a failing status of one drive",
         answer("<Object name=\"Drive\" key=\"1\">" + status(prop("Code", "0")) +
                "</Object>"
                "<Object name=\"Drive\" key=\"2\">" +
                failing + "</Object>"),
         "Error: drive failed", ""},
        {"a failing status beside a failing drive",
         answer(drive + status(prop("Code", "6") + prop("Message", "beside"))), "Error: drive failed",
         "Error: beside"},
        {"the code text 00 is no zero here", answer(status(prop("Code", "00") + prop("Message", "Done."))),
         "Error: Done.", "Error: Done."},
        {"category and names in any letter case",
         answer(status(prop("code", "7") + prop("MESSAGE", "upper"), "STATUS")), "Error: upper",
         "Error: upper"},
        {"without a message: category and code as written",
         answer(status(prop("Category", "10") + prop("Code", "0x10"))), "Error: Category = 10 Code = 0x10",
         "Error: Category = 10 Code = 0x10"},
        {"the failing code of several", answer(status(prop("Code", "0") + prop("Code", "9"))),
         "Error: Category =  Code = 9", "Error: Category =  Code = 9"},
        {"the first failing status wins",
         answer(status(prop("Code", "1") + prop("Message", "first")) +
                status(prop("Code", "2") + prop("Message", "second"))),
         "Error: first", "Error: first"},
        {"a status nested in a status",
         answer(status(prop("Code", "0") + status(prop("Code", "4") + prop("Message", "inner")))),
         "Error: inner", ""},
        {"a code with a description is no code", answer(status(prop("Code", "5", " description=\"d\""))), "",
         ""},
        {"a status inside an attribute list is not looked at",
         answer("<Object category=\"attributeList\" key=\"k\">" + failing + "</Object>"), "", ""},
        {"a failing status beside the output object is not the output's", answer("", failing), "", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // Null means that no status failed, which the comparison below maps to an empty text.
        auto error = OrvexSSDFeature::checkOutputStatuses(c.answer);
        EXPECT_EQ(error ? error->outputText() : "", c.error);
        if (error)
        {
            EXPECT_EQ(error->getErrorCode(), 3);
        }
        // The conversion of the same answer must agree: 3 exactly where an error is expected, else
        // 0.
        EXPECT_EQ(OrvexSSDFeature::convertResponse(c.answer)->getErrorCode(), c.error.empty() ? 0 : 3);

        // The check with a scope is given a parsed tree, so the answer is parsed here once more.
        auto tree = qvk::core::XmlConverter::toXml(c.answer);
        ASSERT_NE(tree, nullptr);
        auto dumpError =
            OrvexSSDFeature::checkOutputStatuses(*tree, OrvexSSDFeature::StatusScope::BESIDE_DRIVES);
        EXPECT_EQ(dumpError ? dumpError->outputText() : "", c.dumpError);
        if (dumpError)
        {
            EXPECT_EQ(dumpError->getErrorCode(), 3);
        }
    }
}
