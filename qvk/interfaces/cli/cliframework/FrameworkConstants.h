// The fixed vocabulary of the command-line framework: verbs, standard command parts,
// output-format names, esxcli fragments and result words.
#pragma once

#include "build_settings.h"
#include "qvk/interfaces/cli/cliframework/CommandPart.h"

#include <string>

namespace cli
{
namespace framework
{

// Framework-wide texts.
const std::string SUCCESS = "Success";
const std::string VERB_SHOW = "show";
const std::string VERB_START = "start";
const std::string VERB_CREATE = "create";
const std::string VERB_DUMP = "dump";
const std::string VERB_SET = "set";
const std::string VERB_LOAD = "load";
const std::string VERB_DELETE = "delete";
const std::string VERB_HELP = "help";
const std::string VERB_VERSION = "version";
const std::string VERB_RESET = "reset";
const std::string OPTION_NAME_SOURCE = "-source";

// Standard command parts: name, required, value hint, value required, description, short name, no value.
const CommandPart OPTION_ALL = {"-all", false, "",   false, "Display all possible attributes.",
                                "-a",   true,  false};
const CommandPart OPTION_DISPLAY = {
    "-display", false, "Property1,...", true, "Specify which attributes are displayed.", "-d", false, false};
const CommandPart OPTION_WAIT = {
    "-wait", false, "", false, "Wait for the command to finish before returning.", "-w", true, false};
const CommandPart OPTION_FORCE = {"-force", false, "", false, "Force the operation", "-f", true, false};
const CommandPart OPTION_SILENT = {"-silent", false, "", false, "Silent operation", "-s", true, false};
const CommandPart OPTION_EXAMINE = {"-examine", false, "",   false, "Examine the source file",
                                    "-x",       true,  false};
const CommandPart OPTION_SOURCE = {OPTION_NAME_SOURCE,         false, "path", true,
                                   "Path to the source file.", "",    false,  false};
const CommandPart OPTION_SOURCE_REQUIRED = {OPTION_NAME_SOURCE,         true, "path", true,
                                            "Path to the source file.", "",   false,  false};
const CommandPart OPTION_DESTINATION = {
    "-destination", false, "path", true, "Path to the destination file.", "", false, false};
const CommandPart OPTION_DESTINATION_REQUIRED = {
    "-destination", true, "path", true, "Path to the destination file.", "", false, false};
const CommandPart OPTION_OUTPUT = {"-output",
                                   false,
                                   "text|nvmxml|json",
                                   true,
                                   "Change the output format. One of \"text\", \"nvmxml\" or \"json\".",
                                   "-o",
                                   false,
                                   false};
const CommandPart OPTION_HELP = {"-help", false, "",   false, "Display help for the command.",
                                 "-h",    false, false};
const CommandPart PROPERTY_HELP_VERB = {"verb", false, "verb", true, "Commands with verb to show help on.",
                                        "",     false, false};
const CommandPart PROPERTY_HELP_NAME = {"Name", false, "name", true, "Commands to show help on.",
                                        "",     false, false};

// Result texts and esxcli fragments.
const std::string NO_RESULTS = "No results";
const std::string ESX_NAMESPACE_URI = ZEMTA_ESX_NAMESPACE_URI;
const std::string ESX_XML_HEADER = "<?xml version=\"1.0\"?><output xmlns=\"" ZEMTA_ESX_NAMESPACE_URI "\">";
const std::string ESX_XML_FOOTER = "</output>";
const std::string ESX_LIST_STRING_BEGIN = "<list type=\"string\">";
const std::string ESX_LIST_STRUCTURE_BEGIN = "<list type=\"structure\">";
const std::string ESX_LIST_END = "</list>";
const std::string ESX_STRING_BEGIN = "<string>";
const std::string ESX_STRING_END = "</string>";
const std::string ESX_STRUCTURE_KEYVALUE_BEGIN = "<structure typeName=\"KeyValue\">";
const std::string ESX_STRUCTURE_BEGIN_FORMAT = "<structure typeName=\"%s\">";
const std::string ESX_STRUCTURE_END = "</structure>";
const std::string ESX_FIELD_ATTRIBUTE_NAME_BEGIN = "<field name=\"Attribute Name\">";
const std::string ESX_FIELD_VALUE_BEGIN = "<field name=\"Value\">";
const std::string ESX_FIELD_BEGIN_FORMAT = "<field name=\"%s\">";
const std::string ESX_FIELD_END = "</field>";
const std::string OUTPUT_TEXT = "text";
const std::string OUTPUT_NVMXML = "nvmxml";
const std::string OUTPUT_ESX = "esx";
const std::string OUTPUT_JSON = "json";
const std::string OUTPUT_CSV = "csv";

// Result words of single result classes.
const std::string KEY_RESULT = "Result";
const std::string KEY_ERROR = "Error";
const std::string KEY_ERROR_DESCRIPTION = "Error_Description";
const std::string KEY_TYPE = "Type";
const std::string VALUE_TRUE = "true";
const std::string VALUE_FALSE = "false";
const std::string KEY_OBJECT = "Object";
const std::string KEY_LIST = "List";
const std::string EMPTY_TEXT = "";

// Message formats of the value-related syntax errors.
const std::string SYNTAX_ERROR_MISSING_VALUE_FORMAT = "A value is required for the %s '%s'.";
const std::string SYNTAX_ERROR_BAD_VALUE_FORMAT = "'%s' is not a valid setting for the %s '%s'.";
const std::string SYNTAX_ERROR_UNEXPECTED_VALUE_FORMAT = "%s '%s' does not accept a value.";

} // namespace framework
} // namespace cli
