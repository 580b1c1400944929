/*
 * Builds request trees with the qvki helpers and compares their serialized text with literal
 * strings, so attribute order, element order, sizes and escaping are all pinned down. A test
 * starts with createRequest, which fixes the job, type, scan flag and device, then adds root
 * properties or entries of the Properties object, and serializes the tree at the end. The request
 * object is the only state the helpers share, apart from the identifier, which createRequest may
 * rewrite in the caller's variable. The InterfaceAnswer tests go the other way: they parse a
 * document, serialize it again and expect the same bytes.
 */
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"

#include <gtest/gtest.h>

#include "qvk/core/AttributeTypes.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/features/FirmwareUpdateProperties.h"
#include "qvk/features/WriteCacheProperties.h"
#include "qvk/interfaces/qvki/interface/Jobs.h"
#include "qvk/interfaces/qvki/interface/QvkiXmlTags.h"

namespace qvki = qvk::interfaces::qvki;
namespace cx = qvk::core::xml;
using qvk::core::Attribute;
using qvk::core::XmlConverter;
namespace types = qvk::core::types;

namespace
{

// cx::toXmlString puts this in front of the root element. The text() helper below does not, so
// only whole-document comparisons include it.
const std::string DECLARATION = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";
// What createRequest writes as the first root property when its third argument is true. The size
// is 0 although a value is present.
const std::string SCAN = "<Property category=\"attribute\" displayName=\"Scan\" name=\"Scan\" size=\"0\" "
                         "type=\"boolean\" value=\"true\"/>";
const std::string MODULE_FOLDER = "/opt/orvex/zemta/FirmwareModules";
// The text that appendSenderProperties produces. SupportedProducts has size 4 because the
// attribute holds a value when it is converted. AdditionalModuleDirs has size 0 because
// addPropertyValue writes the text but keeps the size of the definition.
const std::string ROOT_TAIL =
    "<Property category=\"attribute\" displayName=\"Supported Products\" name=\"SupportedProducts\" "
    "size=\"4\" "
    "type=\"vectorOfStrings\" value=\"A~B\"/><Property category=\"attribute\" displayName=\"Additional "
    "Module "
    "Directories\" name=\"AdditionalModuleDirs\" size=\"0\" type=\"vectorOfStrings\" "
    "value=\"/opt/orvex/zemta/FirmwareModules\"/>";

// Serializes one element without the declaration. The result is returned by value, so it does not
// depend on the local buffer handed to toXml.
std::string text(const cx::XmlElement& element)
{
    std::string out;
    return element.toXml(out);
}

// What the sender appends before writing a request.
void appendSenderProperties(cx::XmlObject& request)
{
    Attribute products("SupportedProducts", "Supported Products", types::vectorOfStrings());
    products.setValue(std::vector<std::string>{"A", "B"});
    request.properties.push_back(XmlConverter::toXml(products));
    qvki::addPropertyValue(request, qvk::features::firmware_update::properties::AdditionalModuleDirs(),
                           MODULE_FOLDER);
}

// The value is pasted in as it is, so callers pass text that is already escaped, such as
// "a&amp;b". Unlike the other properties, a device property has no displayName or size.
std::string devices(const std::string& kind, const std::string& value)
{
    return "<List name=\"Devices\"><Object name=\"Device\"><Property category=\"attribute\" name=\"" + kind +
           "\" type=\"string\" value=\"" + value + "\"/></Object></List>";
}

TEST(InterfaceRequest, ShowSampleByteForByte)
{
    // A named variable, because createRequest can write the identifier back. For an index it must
    // stay as it was, which the last check of this test confirms.
    std::string identifier = "0";
    auto request =
        qvki::createRequest(qvki::jobs::OrvexSSD, qvki::xml::tags::types::GetProperties, true, identifier);
    qvki::addProperty(*request, Attribute("ModelNumber", "", types::string()));
    qvki::addProperty(*request, Attribute("SerialNumber", "", types::string()));
    appendSenderProperties(*request);
    // The writer groups children by kind: root properties first, then lists, then objects.
    // ModelNumber and SerialNumber were added before the sender's properties, yet they appear
    // last, inside the Properties object. Neither was given a value, so both have size 0 and an
    // empty value.
    EXPECT_EQ(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object name=\"OrvexSSD\" "
        "type=\"GetProperties\"><Property "
        "category=\"attribute\" displayName=\"Scan\" name=\"Scan\" size=\"0\" type=\"boolean\" "
        "value=\"true\"/><Property category=\"attribute\" displayName=\"Supported Products\" "
        "name=\"SupportedProducts\" size=\"4\" type=\"vectorOfStrings\" value=\"A~B\"/><Property "
        "category=\"attribute\" displayName=\"Additional Module Directories\" name=\"AdditionalModuleDirs\" "
        "size=\"0\" type=\"vectorOfStrings\" value=\"/opt/orvex/zemta/FirmwareModules\"/><List "
        "name=\"Devices\"><Object name=\"Device\"><Property category=\"attribute\" name=\"Index\" "
        "type=\"string\" value=\"0\"/></Object></List><Object name=\"Properties\"><Property "
        "category=\"attribute\" displayName=\"\" name=\"ModelNumber\" size=\"0\" type=\"string\" "
        "value=\"\"/><Property category=\"attribute\" displayName=\"\" name=\"SerialNumber\" size=\"0\" "
        "type=\"string\" value=\"\"/></Object></Object>",
        cx::toXmlString(*request));
    EXPECT_EQ("0", identifier);
}

TEST(InterfaceRequest, SetSampleByteForByte)
{
    std::string identifier = "S1";
    auto request =
        qvki::createRequest(qvki::jobs::WriteCache, qvki::xml::tags::types::SetProperty, true, identifier);
    Attribute state = qvk::features::write_cache::properties::WriteCacheState();
    // Once the text "1" is accepted, the uint16 attribute holds a value and is written with size
    // 2. If it were refused, the comparison below would only show a confusing text difference, so
    // the test stops here.
    ASSERT_EQ(0, state.setValueFromString("1").getCode());
    qvki::addProperty(*request, state);
    appendSenderProperties(*request);
    EXPECT_EQ(DECLARATION + "<Object name=\"WriteCache\" type=\"SetProperty\">" + SCAN + ROOT_TAIL +
                  "<List name=\"Devices\"><Object name=\"Device\"><Property category=\"attribute\" "
                  "name=\"SerialNumber\" type=\"string\" value=\"S1\"/></Object></List><Object "
                  "name=\"Properties\"><Property category=\"attribute\" displayName=\"Write Cache State\" "
                  "name=\"WriteCacheState\" size=\"2\" type=\"uint16\" value=\"1\"/></Object></Object>",
              cx::toXmlString(*request));
}

TEST(InterfaceRequest, IdentifierKinds)
{
    // The rows fix how an identifier is classified. Digits alone are an Index and keep leading
    // zeros, so "0012" stays "0012". Text containing PHYSICALDRIVE in any case is a Path. Anything
    // else is a SerialNumber, including "-1", "1.5" and " 1". The device prefix is added only
    // where the text starts with the drive name, so "X_PHYSICALDRIVE" is a Path but stays
    // unchanged.
    struct Case
    {
        std::string identifier;
        std::string kind; // "" for no Devices list
        // The value as it stands in the document, after escaping.
        std::string value;
    } cases[] = {
        {"0", "Index", "0"},
        {"12", "Index", "12"},
        {"0012", "Index", "0012"},
        {"PHYSICALDRIVE2", "Path", "\\\\.\\PHYSICALDRIVE2"},
        {"physicaldrive2", "Path", "\\\\.\\physicaldrive2"},
        {"PhysicalDrive10", "Path", "\\\\.\\PhysicalDrive10"},
        {"\\\\.\\PHYSICALDRIVE2", "Path", "\\\\.\\PHYSICALDRIVE2"},
        {"X_PHYSICALDRIVE", "Path", "X_PHYSICALDRIVE"},
        {"ABC123", "SerialNumber", "ABC123"},
        {"-1", "SerialNumber", "-1"},
        {"1.5", "SerialNumber", "1.5"},
        {" 1", "SerialNumber", " 1"},
        {"PHYSICAL DRIVE", "SerialNumber", "PHYSICAL DRIVE"},
        {"a&b", "SerialNumber", "a&amp;b"},
        {"", "", ""},
    };
    for (const auto& c : cases)
    {
        // The table is const, and createRequest needs a variable it can change.
        std::string identifier = c.identifier;
        auto request = qvki::createRequest("Job", "Method", false, identifier);
        const std::string expectedList = c.kind.empty() ? "" : devices(c.kind, c.value);
        EXPECT_EQ("<Object name=\"Job\" type=\"Method\">" + expectedList + "</Object>", text(*request))
            << c.identifier;
        // Only Path rows may change the variable: "PHYSICALDRIVE2" comes back with the prefix in
        // front. No Path value needs XML escaping, so document text and variable can be compared
        // directly.
        if (c.kind == "Path")
        {
            // the caller's text now holds what was written
            EXPECT_EQ(c.value, identifier);
        }
        else
        {
            // The escaped form must not leak back to the caller: for "a&b" the document holds
            // "a&amp;b" while the variable still holds "a&b".
            EXPECT_EQ(c.identifier, identifier);
        }
    }
}

TEST(InterfaceRequest, ScanFlagAndNamedKind)
{
    // An empty identifier means no device was chosen, so no Devices list is written at all.
    std::string none;
    EXPECT_EQ("<Object name=\"J\" type=\"T\"></Object>", text(*qvki::createRequest("J", "T", false, none)));
    EXPECT_EQ("<Object name=\"J\" type=\"T\">" + SCAN + "</Object>",
              text(*qvki::createRequest("J", "T", true, none)));

    // With a fifth argument the caller names the kind and the classification is skipped.
    // PHYSICALDRIVE1 therefore gets no prefix here.
    auto named = qvki::createRequest("J", "T", true, "PHYSICALDRIVE1", "DriveId");
    EXPECT_EQ("<Object name=\"J\" type=\"T\">" + SCAN + devices("DriveId", "PHYSICALDRIVE1") + "</Object>",
              text(*named));
    // Naming a kind does not force a list: an empty identifier still leaves it out.
    EXPECT_EQ("<Object name=\"J\" type=\"T\"></Object>",
              text(*qvki::createRequest("J", "T", false, "", "Index")));

    // The request already has one list. An empty value adds nothing, while "7" appends a second
    // Devices list instead of extending the first.
    qvki::addDeviceList(*named, "", "Index");
    EXPECT_EQ(1u, named->lists.size());
    qvki::addDeviceList(*named, "7", "Index");
    ASSERT_EQ(2u, named->lists.size());
    EXPECT_EQ(devices("Index", "7"), text(*named->lists[1]));
}

TEST(InterfaceRequest, PropertiesCollectInOneObject)
{
    std::string identifier;
    auto request = qvki::createRequest("J", "GetProperties", false, identifier);
    // An object with another name goes in first, so addProperty has to search by name. Taking the
    // first object, or adding a new one at the end, would fail the checks below.
    auto other = std::make_unique<cx::XmlObject>();
    other->attributes["name"] = "Other";
    request->objects.push_back(std::move(other));
    auto existing = std::make_unique<cx::XmlObject>();
    existing->attributes["name"] = "Properties";
    request->objects.push_back(std::move(existing));

    qvki::addProperty(*request, Attribute("A", "a", types::string()));
    qvki::addProperty(*request, Attribute("B", "b", types::uint8()));
    // Still two objects: both properties went into the existing Properties object, in call order.
    // These counts are asserted because the next lines index into the vectors.
    ASSERT_EQ(2u, request->objects.size());
    EXPECT_TRUE(request->objects[0]->properties.empty());
    ASSERT_EQ(2u, request->objects[1]->properties.size());
    EXPECT_EQ("A", request->objects[1]->properties[0]->getAttribute("name"));
    EXPECT_EQ("B", request->objects[1]->properties[1]->getAttribute("name"));

    // Without a Properties object, the first addProperty creates it and the second reuses it.
    auto fresh = qvki::createRequest("J", "GetProperties", false, identifier);
    qvki::addProperty(*fresh, Attribute("A", "a", types::string()));
    qvki::addProperty(*fresh, Attribute("B", "b", types::string()));
    ASSERT_EQ(1u, fresh->objects.size());
    EXPECT_EQ("Properties", fresh->objects[0]->getAttribute("name"));
    EXPECT_EQ(2u, fresh->objects[0]->properties.size());
}

TEST(InterfaceRequest, PropertyValueKeepsDefinitionSize)
{
    std::string identifier = "1";
    auto request = qvki::createRequest("DriveSelfTest", "Method", true, identifier);
    // the Properties object comes last whatever order the builders ran in
    qvki::addProperty(*request, Attribute("P", "P", types::string()));
    // Lane holds no value, so its definition has size 0, and it keeps that size although "5" is
    // written.
    qvki::addPropertyValue(*request, Attribute("Lane", "Lane", types::uint16()), "5");
    // Held contains a uint32, so its size is 4, and it stays 4 whatever text is passed. The text
    // is not checked against the type: "x<y" is accepted and merely escaped.
    Attribute held("Held", "Held", types::uint32());
    held.setValue(static_cast<uint32_t>(9));
    qvki::addPropertyValue(*request, held, "x<y");
    // A repeated name is appended as another property and does not replace the earlier one.
    qvki::addPropertyValue(*request, held, "again");
    EXPECT_EQ(
        "<Object name=\"DriveSelfTest\" type=\"Method\">" + SCAN +
            "<Property category=\"attribute\" displayName=\"Lane\" name=\"Lane\" size=\"0\" type=\"uint16\" "
            "value=\"5\"/><Property category=\"attribute\" displayName=\"Held\" name=\"Held\" size=\"4\" "
            "type=\"uint32\" value=\"x&lt;y\"/><Property category=\"attribute\" displayName=\"Held\" "
            "name=\"Held\" size=\"4\" type=\"uint32\" value=\"again\"/>" +
            devices("Index", "1") +
            "<Object name=\"Properties\"><Property category=\"attribute\" displayName=\"P\" name=\"P\" "
            "size=\"0\" type=\"string\" value=\"\"/></Object></Object>",
        text(*request));
}

TEST(InterfaceAnswer, MinimalAnswerRoundTripsAndHasOneStatus)
{
    const std::string answer =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object><Object category=\"status\"><Property "
        "name=\"Category\" value=\"0\"/><Property name=\"Code\" value=\"0\"/><Property name=\"Message\" "
        "value=\"Completed successfully.\"/></Object><Object category=\"Output\"><Property "
        "name=\"SerialNumber\" "
        "value=\"S1\"/></Object></Object>";
    auto tree = XmlConverter::toXml(answer);
    ASSERT_NE(nullptr, tree);
    EXPECT_EQ(answer, cx::toXmlString(*tree));

    // The Output object has a category attribute too, so the lookup has to match the value as well
    // as the attribute name.
    auto statuses = tree->find(cx::XmlObject::_type, cx::tags::Category, cx::categories::Status, 2);
    ASSERT_EQ(1u, statuses.size());
    // A default Status serializes to the same object: category 0, code 0 and the success message.
    EXPECT_EQ(text(*XmlConverter::toXml(qvk::core::Status())), text(*statuses[0]));

    // The parsed tree is held through a more general element type. The typed objects vector is
    // reachable only after the cast, which gives null if the root is another kind of element.
    auto* root = dynamic_cast<cx::XmlObject*>(tree.get());
    ASSERT_NE(nullptr, root);
    ASSERT_EQ(2u, root->objects.size());
    EXPECT_EQ("Output", root->objects[1]->getAttribute(cx::tags::Category));
}

TEST(InterfaceAnswer, WrittenRequestsReadBackUnchanged)
{
    std::string identifier = "PHYSICALDRIVE0";
    auto request = qvki::createRequest(qvki::jobs::NVMeGetLog, "Method", true, identifier);
    qvki::addPropertyValue(*request, Attribute("LogId", "Log Id", types::uint32()), "2");
    appendSenderProperties(*request);
    const std::string document = cx::toXmlString(*request);
    auto tree = XmlConverter::toXml(document);
    ASSERT_NE(nullptr, tree);
    EXPECT_EQ(document, cx::toXmlString(*tree));
    // The written name comes from the value of the job constant, which is NVMeLog and not the
    // constant's own name.
    EXPECT_NE(std::string::npos, document.find("name=\"NVMeLog\""));
    // Backslashes have no special meaning in XML, so they are written as they are. The doubling
    // here is C++ string syntax only.
    EXPECT_NE(std::string::npos, document.find("value=\"\\\\.\\PHYSICALDRIVE0\""));
}

} // namespace
