/*
 * Pins the exact text of the string constants for tags, categories and identifiers. A table pairs
 * a constant with its literal spelling, and one loop compares the two. The same spellings serve as
 * attribute names and category values in the trees of the neighbouring tests, where a difference
 * in case is a mismatch, so a changed letter matters.
 */
#include "qvk/core/xml/XmlConstants.h"

#include <gtest/gtest.h>

using namespace qvk::core::xml;

TEST(XmlConstants, TagsCategoriesAndIdentifiers)
{
    // The spelling cannot be derived from the constant's name: Output is capitalised among
    // lower-case categories, and CSMIIdentifier holds a plural text. Pairs of std::string make the
    // comparison one of content, not of pointers.
    const std::pair<std::string, std::string> values[] = {
        {tags::Category, "category"},
        {tags::Description, "description"},
        {tags::DisplayName, "displayName"},
        {tags::Identifier, "identifier"},
        {tags::Key, "key"},
        {tags::Name, "name"},
        {tags::Size, "size"},
        {tags::Type, "type"},
        {tags::Value, "value"},
        {categories::Attribute, "attribute"},
        {categories::AttributeList, "attributeList"},
        {categories::Command, "command"},
        {categories::CommandPath, "commandPath"},
        {categories::CommandPathList, "commandPathList"},
        {categories::CommandSet, "commandSet"},
        {categories::CommandSetList, "commandSetList"},
        {categories::Connection, "connection"},
        {categories::ConnectionList, "connectionList"},
        {categories::Device, "device"},
        {categories::DeviceList, "deviceList"},
        {categories::Output, "Output"},
        {categories::Partition, "partition"},
        {categories::PartitionList, "partitionList"},
        {categories::Payload, "payload"},
        {categories::ProtocolResult, "protocolResult"},
        {categories::Status, "status"},
        {identifiers::CSMIIdentifier, "CSMIIdentifiers"},
        {identifiers::Device, "Device"},
        {identifiers::Devices, "Devices"},
        {identifiers::DriveId, "DriveId"},
        {identifiers::DriveLetter, "DriveLetter"},
        {identifiers::Index, "Index"},
        {identifiers::Path, "Path"},
        {identifiers::SerialNumber, "SerialNumber"},
    };
    for (const auto& value : values)
    {
        EXPECT_EQ(value.second, value.first);
    }
}
