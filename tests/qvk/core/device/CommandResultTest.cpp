/*
 * Checks that a CommandResult starts out empty, copies itself correctly and writes itself out both
 * as XML and as a text dump. Copies clone the command, protocol result and command path but share
 * the payload bytes. The two written forms differ in order and content, so each is compared in
 * full once for a new result, and then for a filled one. Most of the XML checks address properties
 * by index, which makes the order in which they are written part of what is tested.
 */
#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "qvk/core/Strings.h"
#include "qvk/core/device/CommandResult.h"
#include "qvk/core/xml/XmlConverter.h"
#include "tests/qvk/core/device/DeviceTestDoubles.h"

using qvk::core::CommandResult;
using qvk::core::Payload;
using qvk::core::Status;
using qvk::core::XmlConverter;
using qvk_test::TestCommand;
using qvk_test::TestPath;
using qvk_test::TestProtocolResult;
namespace pt = boost::posix_time;

namespace
{

// Goes through both steps, building the object tree and then writing it into a string, so whole
// documents can be compared or searched.
std::string xmlText(const CommandResult& result)
{
    std::string text;
    XmlConverter::toXml(result)->toXml(text);
    return text;
}

// The vector is gone by the time the Payload is read, so this relies on the Payload constructor
// copying the bytes.
Payload bytes(std::initializer_list<std::uint8_t> values)
{
    const std::vector<std::uint8_t> data(values);
    return Payload(data.data(), static_cast<std::uint32_t>(data.size()));
}

// The form of a default Status, which is written even for a new result.
const char* const STATUS_OK = "<Object category=\"status\"><Property name=\"Category\" value=\"0\"/>"
                              "<Property name=\"Code\" value=\"0\"/>"
                              "<Property name=\"Message\" value=\"Completed successfully.\"/></Object>";

} // namespace

TEST(CommandResult, NewResultIsEmpty)
{
    CommandResult result;
    EXPECT_FALSE(result.getCommand());
    EXPECT_FALSE(result.getProtocolResult());
    EXPECT_FALSE(result.getCommandPath());
    EXPECT_EQ(Status(), result.getStatus());
    EXPECT_EQ(0u, result.getInputPayload().getSize());
    EXPECT_EQ(0u, result.getOutputPayload().getSize());
    EXPECT_EQ(pt::time_duration(0, 0, 0), result.getDuration());
    // An unset time is the special not-a-date-time value, whereas an unset duration is a plain
    // zero.
    EXPECT_TRUE(result.getStartTime().is_not_a_date_time());
    EXPECT_TRUE(result.getEndTime().is_not_a_date_time());
    EXPECT_FALSE(result.getQuietToXml());
}

TEST(CommandResultXml, NewResult)
{
    // Command, protocol result and command path are null and leave no element at all, while empty
    // payloads still appear with size 0. Both payload properties have the same name, so only their
    // category tells them apart.
    EXPECT_EQ(std::string(
                  "<Object category=\"commandResult\">"
                  "<Property category=\"inputPayload\" displayName=\"payload\" name=\"payload\" size=\"0\" "
                  "type=\"bytepointer\" value=\"\"/>"
                  "<Property category=\"outputPayload\" displayName=\"payload\" name=\"payload\" size=\"0\" "
                  "type=\"bytepointer\" value=\"\"/>"
                  "<Property category=\"quietToXml\" value=\"False\"/>"
                  "<Property category=\"startTime\" value=\"not-a-date-time\"/>"
                  "<Property category=\"endTime\" value=\"not-a-date-time\"/>"
                  "<Property category=\"duration\" value=\"00:00:00\"/>") +
                  STATUS_OK + "</Object>",
              xmlText(CommandResult()));
}

TEST(CommandResultXml, QuietLeavesThePayloadsOut)
{
    CommandResult result;
    result.setInputPayload(bytes({0xAB}));
    result.setQuietToXml(true);
    auto object = XmlConverter::toXml(result);
    // Without the two payload properties six become four, and quietToXml moves from index 2 to
    // index 0.
    ASSERT_EQ(4u, object->properties.size());
    EXPECT_EQ("quietToXml", object->properties[0]->getAttribute("category"));
    EXPECT_EQ("True", object->properties[0]->getAttribute("value"));
    // 0xAB would be written as the hex text AB, so its absence shows that the bytes appear nowhere
    // else in the document.
    EXPECT_EQ(std::string::npos, xmlText(result).find("AB"));
}

TEST(CommandResultXml, PayloadsAsHexAndChildrenInOrder)
{
    CommandResult result;
    result.setInputPayload(bytes({0x01, 0xfe}));
    result.setOutputPayload(bytes({0x7f}));
    result.setStatus(Status(1, 5, "System error."));
    // The parts are set in another order than they are written, which shows that the output order
    // is fixed and does not follow the setters.
    result.setCommandPath(TestPath(nullptr, "nvme"));
    result.setProtocolResult(TestProtocolResult("proto"));
    result.setCommand(TestCommand("set", "identify"));

    auto object = XmlConverter::toXml(result);
    ASSERT_EQ(6u, object->properties.size());
    // Each byte becomes two upper-case digits with the leading zero kept, so 0x01 and 0xfe give
    // 01FE.
    EXPECT_EQ("01FE", object->properties[0]->getAttribute("value"));
    EXPECT_EQ("inputPayload", object->properties[0]->getAttribute("category"));
    EXPECT_EQ("7F", object->properties[1]->getAttribute("value"));
    EXPECT_EQ("outputPayload", object->properties[1]->getAttribute("category"));
    ASSERT_EQ(4u, object->objects.size());
    EXPECT_EQ("command", object->objects[0]->getAttribute("category"));
    EXPECT_EQ("protocolResult", object->objects[1]->getAttribute("category"));
    EXPECT_EQ("status", object->objects[2]->getAttribute("category"));
    EXPECT_EQ("commandPath", object->objects[3]->getAttribute("category"));
    EXPECT_NE(std::string::npos, xmlText(result).find("<Property name=\"Code\" value=\"5\"/>"));
}

TEST(CommandResultXml, TimeTexts)
{
    const pt::ptime morning(boost::gregorian::date(2024, 3, 5),
                            pt::time_duration(7, 8, 9) + pt::milliseconds(250));
    // The rows pin the text at its edges. A fraction is written with six digits (250 ms gives
    // .250000) and left out when it is zero, hours run past 24 instead of turning into days
    // (26:00:03), a negative duration has its sign in front, and infinite or unset values become
    // words.
    struct Case
    {
        pt::ptime start;
        pt::time_duration duration;
        std::string startText;
        std::string durationText;
    } cases[] = {
        {morning, pt::milliseconds(1500), "2024-03-05T07:08:09.250000", "00:00:01.500000"},
        {pt::ptime(boost::gregorian::date(1999, 12, 31)), pt::hours(26) + pt::seconds(3),
         "1999-12-31T00:00:00", "26:00:03"},
        {pt::ptime(pt::pos_infin), -pt::milliseconds(1500), "+infinity", "-00:00:01.500000"},
        {pt::ptime(pt::neg_infin), pt::time_duration(pt::not_a_date_time), "-infinity", "not-a-date-time"},
        {morning, pt::time_duration(pt::pos_infin), "2024-03-05T07:08:09.250000", "+infinity"},
    };
    for (const auto& c : cases)
    {
        CommandResult result;
        result.setStartTime(c.start);
        // The end gets the same value as the start, so one expected text serves for properties 3
        // and 4.
        result.setEndTime(c.start);
        result.setDuration(c.duration);
        auto object = XmlConverter::toXml(result);
        ASSERT_EQ(6u, object->properties.size());
        EXPECT_EQ(c.startText, object->properties[3]->getAttribute("value"));
        EXPECT_EQ(c.startText, object->properties[4]->getAttribute("value"));
        EXPECT_EQ(c.durationText, object->properties[5]->getAttribute("value"));
        // The text dump writes the duration the same way.
        EXPECT_NE(std::string::npos, result.toString().find("Duration: " + c.durationText + "\n"))
            << c.durationText;
    }
}

TEST(CommandResult, CopiesOwnTheirClonesAndShareThePayloads)
{
    CommandResult copy;
    const Payload input = bytes({1, 2, 3});
    {
        // The source lives in an inner scope so that it is destroyed before the copy is read; a
        // copy that merely pointed at the source's objects would not survive this.
        CommandResult source;
        source.setCommand(TestCommand("set", "identify"));
        source.setProtocolResult(TestProtocolResult("proto"));
        source.setCommandPath(TestPath(nullptr, "path"));
        source.setInputPayload(input);
        source.setStatus(Status(0, 35, "Device does not support this command set."));
        source.setQuietToXml(true);
        source.setStartTime(pt::ptime(boost::gregorian::date(2020, 1, 2)));
        source.setDuration(pt::seconds(4));
        copy = source;
        // Addresses are compared while both results are alive, since a freed address could be used
        // again and prove nothing.
        EXPECT_NE(source.getCommand().get(), copy.getCommand().get());
        EXPECT_NE(source.getProtocolResult().get(), copy.getProtocolResult().get());
        EXPECT_NE(source.getCommandPath().get(), copy.getCommandPath().get());
    }
    ASSERT_TRUE(copy.getCommand());
    EXPECT_EQ("identify", copy.getCommand()->getName());
    EXPECT_EQ("proto", copy.getProtocolResult()->toString());
    EXPECT_EQ("path", copy.getCommandPath()->getName());
    // Equal data pointers mean that neither the setter nor the assignment duplicated the payload's
    // bytes.
    EXPECT_EQ(input.getData(), copy.getInputPayload().getData());
    EXPECT_EQ(35, copy.getStatus().getCode());
    EXPECT_TRUE(copy.getQuietToXml());
    EXPECT_EQ(pt::seconds(4), copy.getDuration());
    EXPECT_EQ(pt::ptime(boost::gregorian::date(2020, 1, 2)), copy.getStartTime());

    CommandResult empty;
    // Assignment replaces everything, empty parts included. This differs from CommandPath::assign,
    // which keeps the target's engine when the source has none.
    copy = empty;
    EXPECT_FALSE(copy.getCommand()) << "assigning a result without a command drops the held one";
    EXPECT_FALSE(copy.getCommandPath());

    CommandResult self;
    self.setCommand(TestCommand("set", "again"));
    CommandResult& alias = self;
    // The command must survive self-assignment; releasing the held one before cloning from the
    // source would lose it.
    self = alias;
    ASSERT_TRUE(self.getCommand());
    EXPECT_EQ("again", self.getCommand()->getName());
}

TEST(CommandResult, TextDumpOfANewResult)
{
    // Each payload is a heading line, the hex dump and two line breaks, so an empty dump leaves
    // three breaks in a row. Missing parts produce no line.
    EXPECT_EQ("Input Payload (0 bytes)\n\n\n"
              "Output Payload (0 bytes)\n\n\n"
              "Status Code: 0\n"
              "Status Category: 0\n"
              "Status Message: Completed successfully.\n"
              "Duration: 00:00:00\n",
              CommandResult().toString());
}

TEST(CommandResult, TextDumpWithEverything)
{
    CommandResult result;
    result.setCommand(TestCommand("set", "identify"));
    result.setProtocolResult(TestProtocolResult("proto"));
    // The timeout is set before the path is handed over, because the result keeps a clone and
    // would not see a later change.
    TestPath path(nullptr, "nvme");
    path.setTimeout(30);
    result.setCommandPath(path);
    result.setInputPayload(bytes({0x41, 0x42}));
    result.setStatus(Status(11, 8, "Invalid buffer size"));
    result.setDuration(pt::milliseconds(1500));
    // The expected dump comes from the same helper, so this test checks where the dump is placed
    // and not how its lines look.
    const std::string dump = qvk::core::strings::toHexDump(result.getInputPayload(), 16);
    // The protocol result stands between the two payloads and the path lines come last. The code
    // is printed before the category, the reverse of the constructor's order: Status(11, 8, ...)
    // gives code 8 and category 11.
    EXPECT_EQ("TestCommand identify\n"
              "Input Payload (2 bytes)\n" +
                  dump +
                  "\n\n"
                  "proto\n"
                  "Output Payload (0 bytes)\n\n\n"
                  "Status Code: 8\n"
                  "Status Category: 11\n"
                  "Status Message: Invalid buffer size\n"
                  "Duration: 00:00:01.500000\n"
                  "Command Path Name: nvme\n"
                  "Command Path Timeout (seconds): 30\n",
              result.toString());
}
