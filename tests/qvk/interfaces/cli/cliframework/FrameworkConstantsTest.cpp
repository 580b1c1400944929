/*
 * Fixes the exact content of the shared option and property records and of the text constants.
 * Help pages, parsing and output formats use these values, so a changed word here is a visible
 * change for users. The records are shared by all commands, which is why the first test marks
 * copies before it compares the originals.
 */
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/CommandSpec.h"

#include <gtest/gtest.h>

using namespace cli::framework;

namespace
{

struct RecordCase
{
    // A pointer, so that the comparison reads the shared record itself after the copies were
    // marked, not a snapshot of it.
    const CommandPart* record;
    CommandPart expected;
};

TEST(FrameworkConstants, StandardRecordsStayAsDefined)
{
    // Building and marking copies must never touch the records themselves.
    CommandSpec spec(1, "n", "show", "d");
    // addOption returns the part stored in the spec, and the parser-style mark is set there. If
    // that part were the shared record, its last flag would no longer be false and the table below
    // would fail.
    spec.addOption(OPTION_ALL).found = true;
    spec.addOption(OPTION_HELP).found = true;
    spec.addOption(OPTION_OUTPUT).found = true;
    spec.addProperty(PROPERTY_HELP_NAME).found = true;

    // The last two flags are noValue and found. -help has noValue false, unlike -all or -wait, and
    // the refusal of a value for it comes from the feature's validation instead. The required
    // variants differ from their plain records only in the second field.
    const RecordCase cases[] = {
        {&OPTION_ALL, {"-all", false, "", false, "Display all possible attributes.", "-a", true, false}},
        {&OPTION_DISPLAY,
         {"-display", false, "Property1,...", true, "Specify which attributes are displayed.", "-d", false,
          false}},
        {&OPTION_WAIT,
         {"-wait", false, "", false, "Wait for the command to finish before returning.", "-w", true, false}},
        {&OPTION_FORCE, {"-force", false, "", false, "Force the operation", "-f", true, false}},
        {&OPTION_SILENT, {"-silent", false, "", false, "Silent operation", "-s", true, false}},
        {&OPTION_EXAMINE, {"-examine", false, "", false, "Examine the source file", "-x", true, false}},
        {&OPTION_SOURCE, {"-source", false, "path", true, "Path to the source file.", "", false, false}},
        {&OPTION_SOURCE_REQUIRED,
         {"-source", true, "path", true, "Path to the source file.", "", false, false}},
        {&OPTION_DESTINATION,
         {"-destination", false, "path", true, "Path to the destination file.", "", false, false}},
        {&OPTION_DESTINATION_REQUIRED,
         {"-destination", true, "path", true, "Path to the destination file.", "", false, false}},
        {&OPTION_OUTPUT,
         {"-output", false, "text|nvmxml|json", true,
          "Change the output format. One of \"text\", \"nvmxml\" or \"json\".", "-o", false, false}},
        {&OPTION_HELP, {"-help", false, "", false, "Display help for the command.", "-h", false, false}},
        {&PROPERTY_HELP_VERB,
         {"verb", false, "verb", true, "Commands with verb to show help on.", "", false, false}},
        {&PROPERTY_HELP_NAME, {"Name", false, "name", true, "Commands to show help on.", "", false, false}},
    };
    for (const RecordCase& c : cases)
    {
        // The name is added to the message because the loop would not otherwise show which record
        // differs.
        EXPECT_EQ(c.expected, *c.record) << c.expected.name;
    }
}

TEST(FrameworkConstants, Texts)
{
    EXPECT_EQ("Success", SUCCESS);
    // Both arrays are matched by position and hold ten entries; a new verb has to go into both,
    // and the loop bound has to grow with them.
    const std::string verbs[] = {VERB_SHOW, VERB_START,  VERB_CREATE, VERB_DUMP,    VERB_SET,
                                 VERB_LOAD, VERB_DELETE, VERB_HELP,   VERB_VERSION, VERB_RESET};
    const char* expected[] = {"show", "start",  "create", "dump",    "set",
                              "load", "delete", "help",   "version", "reset"};
    for (int i = 0; i < 10; ++i)
    {
        EXPECT_EQ(expected[i], verbs[i]);
    }
    EXPECT_EQ("-source", OPTION_NAME_SOURCE);
    EXPECT_EQ("text", OUTPUT_TEXT);
    EXPECT_EQ("nvmxml", OUTPUT_NVMXML);
    EXPECT_EQ("esx", OUTPUT_ESX);
    EXPECT_EQ("json", OUTPUT_JSON);
    EXPECT_EQ("csv", OUTPUT_CSV);
    EXPECT_EQ("No results", NO_RESULTS);
    EXPECT_EQ("Error_Description", KEY_ERROR_DESCRIPTION);
    EXPECT_EQ("", EMPTY_TEXT);
}

TEST(FrameworkConstants, EsxHeaderIsOneLineWithNamespace)
{
    // The header is composed from the namespace constant, so the two cannot drift apart unnoticed.
    EXPECT_EQ("<?xml version=\"1.0\"?><output xmlns=\"" + ESX_NAMESPACE_URI + "\">", ESX_XML_HEADER);
    EXPECT_EQ(std::string::npos, ESX_XML_HEADER.find('\n'));
    const std::string path = "/Products/ESX/5.0/esxcli/";
    // Guards the subtraction below: with a shorter text the unsigned difference would wrap around
    // and substr would throw.
    ASSERT_GE(ESX_NAMESPACE_URI.size(), path.size());
    // Only the end of the address is fixed here; what stands before the path is left open.
    EXPECT_EQ(path, ESX_NAMESPACE_URI.substr(ESX_NAMESPACE_URI.size() - path.size()));
    // The %s is compared literally and must survive as a placeholder for the type name.
    EXPECT_EQ("<structure typeName=\"%s\">", ESX_STRUCTURE_BEGIN_FORMAT);
    EXPECT_EQ("<field name=\"Attribute Name\">", ESX_FIELD_ATTRIBUTE_NAME_BEGIN);
}

} // namespace
