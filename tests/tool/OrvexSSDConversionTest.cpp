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

std::unique_ptr<ObjectResult> convert(const std::string& outputObject)
{
    auto root = qvk::core::XmlConverter::toXml(outputObject);
    auto* object = dynamic_cast<qvk::core::xml::XmlObject*>(root.get());
    if (object == nullptr)
    {
        throw std::runtime_error("test document is no object");
    }
    return OrvexSSDFeature::convertOutputObject(*object);
}

std::string attribute(const std::string& name, const std::string& type, const std::string& value,
                      const std::string& description = "")
{
    return "<Property category=\"attribute\" name=\"" + name + "\" displayName=\"" + name + "\" type=\"" +
           type + "\" value=\"" + value + "\"" +
           (description.empty() ? "" : " description=\"" + description + "\"") + "/>";
}
} // namespace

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

TEST(AnswerConversion, AStatusPropertyWithADescriptionIsDropped)
{
    auto result = convert("<Object category=\"Output\"><Object category=\"status\">"
                          "<Property name=\"Code\" description=\"d\" value=\"7\"/>"
                          "<Property name=\"Message\" description=\"d\" value=\"m\"/></Object></Object>");
    EXPECT_EQ(result->getErrorCode(), 0);
    EXPECT_EQ(flatten(*result), "[]\n");
}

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
    auto result = OrvexSSDFeature::convertResponse(*tree);
    EXPECT_EQ(flatten(*result), flatten(*OrvexSSDFeature::convertResponse(answer)));
    EXPECT_EQ(flatten(*result), "[Drive K]\n  Model=M\n");
    EXPECT_EQ(qvk::core::xml::toXmlString(*tree),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object><Object category=\"output\">"
              "<Object key=\"K\" name=\"Drive\"><Property name=\"Model\" value=\"M\"/></Object></Object></Object>");
}

TEST(AnswerConversion, WithoutAnOutputObjectTheResultIsEmpty)
{
    auto result = OrvexSSDFeature::convertResponse("<Object><Object category=\"status\"/></Object>");
    EXPECT_EQ(result->getErrorCode(), 0);
    EXPECT_EQ(flatten(*result), "");
}

TEST(AnswerConversion, JsonOfAConvertedAnswerIsValid)
{
    auto result =
        convert("<Object category=\"Output\"><Object name=\"Drive\" key=\"S&quot;1\">"
                "<Property name=\"Model &lt;&quot;x&quot;&gt;\" value=\"a\\b\"/></Object></Object>");
    result->setOutputType(cli::framework::OUTPUT_TYPE_JSON);
    EXPECT_TRUE(nlohmann::json::accept(result->output())) << result->output();
}
