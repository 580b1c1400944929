/*
 * Checks the XML that XmlConverter builds from devices, their parts and a device manager. The
 * converter returns a tree of objects and lists, which the tests either walk by index or turn into
 * text for an exact comparison. Exact text fixes the order of elements and attributes, so a change
 * in output order fails here even if the content is the same.
 */
#include <gtest/gtest.h>

#include "qvk/core/device/Device.h"
#include "qvk/core/device/DeviceManager.h"
#include "qvk/core/device/PartitionProperties.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/features/DeviceProperties.h"
#include "tests/qvk/core/device/DeviceModelDoubles.h"

using qvk::core::Attribute;
using qvk::core::Device;
using qvk::core::XmlConverter;
namespace p = qvk::core::properties;

namespace
{

// Works for object and list handles alike, since it needs just a toXml call that writes to a
// string. The string starts empty, so the result is that element's text alone.
template <typename Element> std::string textOf(const Element& element)
{
    std::string out;
    element->toXml(out);
    return out;
}

} // namespace

// Lists come before nested objects, and empty ones are still written, as an opening and closing
// tag. Readers can thus rely on the four parts being there.
TEST(DeviceXml, EmptyDeviceHasItsThreeListsAndTheAttributeObject)
{
    Device device;
    EXPECT_EQ("<Object category=\"device\"><List category=\"commandSetList\"></List>"
              "<List category=\"commandPathList\"></List><List category=\"partitionList\"></List>"
              "<Object category=\"attributeList\"></Object></Object>",
              textOf(XmlConverter::toXml(device)));
}

TEST(DeviceXml, CommandSetsInByteOrderWithTheirPathNames)
{
    Device device;
    // Added as b, a, B but written as B, a, b, because upper-case letters have lower byte values
    // (0x42 before 0x61). No paths p1 to p3 exist, since the names are written without a lookup.
    device.setCommandSet("b", "p2");
    device.setCommandSet("a", "p1");
    device.setCommandSet("B", "p3");
    const auto list = XmlConverter::toXml(device.getCommandSets());
    EXPECT_EQ("<List category=\"commandSetList\">"
              "<Object category=\"commandSet\"><Property name=\"name\" value=\"B\"/>"
              "<Property name=\"commandPathName\" value=\"p3\"/></Object>"
              "<Object category=\"commandSet\"><Property name=\"name\" value=\"a\"/>"
              "<Property name=\"commandPathName\" value=\"p1\"/></Object>"
              "<Object category=\"commandSet\"><Property name=\"name\" value=\"b\"/>"
              "<Property name=\"commandPathName\" value=\"p2\"/></Object></List>",
              textOf(list));
}

TEST(DeviceXml, FullDeviceAndDeviceList)
{
    auto device = qvk_test::makeDevice("/dev/<x>");
    device->setCommandSet("NVME", "kernel");
    auto path = std::make_shared<qvk_test::ScriptedPath>("kernel");
    path->setTimeout(-3);
    device->addCommandPath(path);
    device->addCommandPath(std::make_shared<qvk_test::ScriptedPath>("adapter"));
    qvk::core::Partition partition;
    partition.getAttributes().set(Attribute(qvk::core::partition::properties::Path(), std::string("C:")));
    device->addPartition(partition);
    // The child leaves no trace in the output: the object below still has three lists and one
    // nested object.
    device->addChild(Device());

    const auto object = XmlConverter::toXml(*device);
    ASSERT_EQ(3U, object->lists.size());
    EXPECT_TRUE(object->properties.empty());
    ASSERT_EQ(1U, object->objects.size());
    EXPECT_EQ("attributeList", object->objects[0]->getAttribute("category"));
    EXPECT_EQ(1U, object->objects[0]->properties.size());

    // Index 1 is the path list, following the order fixed by the empty device test. Paths are
    // sorted by name, so "adapter" comes first though added last, and a negative timeout is
    // written as it is.
    const auto& paths = object->lists[1];
    EXPECT_EQ("<List category=\"commandPathList\">"
              "<Object category=\"commandPath\"><Property name=\"name\" value=\"adapter\"/>"
              "<Property name=\"timeout\" value=\"5\"/></Object>"
              "<Object category=\"commandPath\"><Property name=\"name\" value=\"kernel\"/>"
              "<Property name=\"timeout\" value=\"-3\"/></Object></List>",
              textOf(paths));

    const auto& partitions = object->lists[2];
    ASSERT_EQ(1U, partitions->children.size());
    EXPECT_EQ("partition", partitions->children[0]->getAttribute("category"));
    const std::string partitionText = textOf(partitions);
    EXPECT_NE(std::string::npos, partitionText.find("value=\"C:\"")) << partitionText;
    EXPECT_NE(std::string::npos, textOf(object).find("/dev/&lt;x&gt;")) << "values are escaped";

    qvk::core::DeviceManager manager;
    manager.addDevice(*device);
    manager.addDevice(Device());
    const auto devices = XmlConverter::toXml(manager);
    EXPECT_EQ("deviceList", devices->getAttribute("category"));
    ASSERT_EQ(2U, devices->children.size());
    // A device converts to the same text inside a manager as on its own, and devices appear in the
    // order they were added.
    EXPECT_EQ(textOf(object), textOf(devices->children[0]));
    EXPECT_EQ(textOf(XmlConverter::toXml(Device())), textOf(devices->children[1]));
}

// With nothing to list, the result is still a list element with its category, not an empty handle.
TEST(DeviceXml, EmptyManagerAndNoPartitions)
{
    EXPECT_EQ("<List category=\"deviceList\"></List>",
              textOf(XmlConverter::toXml(qvk::core::DeviceManager())));
    EXPECT_EQ("<List category=\"partitionList\"></List>",
              textOf(XmlConverter::toXml(std::vector<qvk::core::Partition>())));
}
