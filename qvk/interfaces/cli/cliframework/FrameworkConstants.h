// The fixed vocabulary of the command-line framework: verbs, standard command parts,
// output-format names, esxcli fragments, result words and error codes.
#pragma once

#include "build_settings.h"
#include "qvk/interfaces/cli/cliframework/CommandPart.h"

#include <cstdint>
#include <string>

namespace cli
{
namespace framework
{

// Framework-wide texts.
inline const std::string SUCCESS = "Success";
inline const std::string VERB_SHOW = "show";
inline const std::string VERB_START = "start";
inline const std::string VERB_CREATE = "create";
inline const std::string VERB_DUMP = "dump";
inline const std::string VERB_SET = "set";
inline const std::string VERB_LOAD = "load";
inline const std::string VERB_DELETE = "delete";
// execute puts this word into the parsed command when no words were given, and HelpFeature::run
// compares against it exactly to choose between the filtered list and a single command.
inline const std::string VERB_HELP = "help";
inline const std::string VERB_VERSION = "version";
inline const std::string VERB_RESET = "reset";
// Shared by the optional and the required source part, so both answer to the same word. It has to
// stand before them, because these constants are initialized in order of definition.
inline const std::string OPTION_NAME_SOURCE = "-source";

// Standard command parts: name, required, value hint, value required, description, short name, no value.
inline const CommandPart OPTION_ALL = {"-all", false, "",   false, "Display all possible attributes.",
                                "-a",   true,  false};
// Takes a value, so help prints it as [-display|-d (Property1,...)] before the description; the
// outer brackets mean that the option itself may be left out.
inline const CommandPart OPTION_DISPLAY = {
    "-display", false, "Property1,...", true, "Specify which attributes are displayed.", "-d", false, false};
// A pure switch: its flags say that a value is neither required nor accepted, and the empty hint
// keeps help from printing one.
inline const CommandPart OPTION_WAIT = {
    "-wait", false, "", false, "Wait for the command to finish before returning.", "-w", true, false};
inline const CommandPart OPTION_FORCE = {"-force", false, "", false, "Force the operation", "-f", true, false};
inline const CommandPart OPTION_SILENT = {"-silent", false, "", false, "Silent operation", "-s", true, false};
inline const CommandPart OPTION_EXAMINE = {"-examine", false, "",   false, "Examine the source file",
                                    "-x",       true,  false};
// Has no short name; an empty one is left out of the Lexer's option list and of the help text.
inline const CommandPart OPTION_SOURCE = {OPTION_NAME_SOURCE,         false, "path", true,
                                   "Path to the source file.", "",    false,  false};
// The required flag makes filterIncompleteCommands drop a command whose -source was not found.
// Help prints this form without outer brackets, as -source (path).
inline const CommandPart OPTION_SOURCE_REQUIRED = {OPTION_NAME_SOURCE,         true, "path", true,
                                            "Path to the source file.", "",   false,  false};
inline const CommandPart OPTION_DESTINATION = {
    "-destination", false, "path", true, "Path to the destination file.", "", false, false};
// Differs from the optional form only in the required flag, so a change to the name, hint or
// description belongs in both.
inline const CommandPart OPTION_DESTINATION_REQUIRED = {
    "-destination", true, "path", true, "Path to the destination file.", "", false, false};
// The hint is the text that help shows. The names esx and csv also exist below but are not offered
// in it.
inline const CommandPart OPTION_OUTPUT = {"-output",
                                   false,
                                   "text|nvmxml|json",
                                   true,
                                   "Change the output format. One of \"text\", \"nvmxml\" or \"json\".",
                                   "-o",
                                   false,
                                   false};
// Takes no required value, yet its no-value flag is false, unlike that of the switches above.
// hasHelpOption compares both of its names with the raw words, while execute looks up the long one
// among the parsed options.
inline const CommandPart OPTION_HELP = {"-help", false, "",   false, "Display help for the command.",
                                 "-h",    false, false};
inline const CommandPart PROPERTY_HELP_VERB = {"verb", false, "verb", true, "Commands with verb to show help on.",
                                        "",     false, false};
inline const CommandPart PROPERTY_HELP_NAME = {"Name", false, "name", true, "Commands to show help on.",
                                        "",     false, false};

// Result texts and esxcli fragments.
inline const std::string NO_RESULTS = "No results";
inline const std::string ESX_NAMESPACE_URI = ZEMTA_ESX_NAMESPACE_URI;
// The adjacent literals are joined at compile time, so ZEMTA_ESX_NAMESPACE_URI must expand to a
// string literal and not to a variable. The text opens the output element that ESX_XML_FOOTER
// closes.
inline const std::string ESX_XML_HEADER = "<?xml version=\"1.0\"?><output xmlns=\"" ZEMTA_ESX_NAMESPACE_URI "\">";
inline const std::string ESX_XML_FOOTER = "</output>";
inline const std::string ESX_LIST_STRING_BEGIN = "<list type=\"string\">";
inline const std::string ESX_LIST_STRUCTURE_BEGIN = "<list type=\"structure\">";
inline const std::string ESX_LIST_END = "</list>";
inline const std::string ESX_STRING_BEGIN = "<string>";
inline const std::string ESX_STRING_END = "</string>";
// Goes with the two fixed field openings below, one for the attribute name and one for the value.
// Each field needs its own ESX_FIELD_END before ESX_STRUCTURE_END.
inline const std::string ESX_STRUCTURE_KEYVALUE_BEGIN = "<structure typeName=\"KeyValue\">";
inline const std::string ESX_STRUCTURE_BEGIN_FORMAT = "<structure typeName=\"%s\">";
inline const std::string ESX_STRUCTURE_END = "</structure>";
inline const std::string ESX_FIELD_ATTRIBUTE_NAME_BEGIN = "<field name=\"Attribute Name\">";
inline const std::string ESX_FIELD_VALUE_BEGIN = "<field name=\"Value\">";
inline const std::string ESX_FIELD_BEGIN_FORMAT = "<field name=\"%s\">";
inline const std::string ESX_FIELD_END = "</field>";
inline const std::string OUTPUT_TEXT = "text";
inline const std::string OUTPUT_NVMXML = "nvmxml";
inline const std::string OUTPUT_ESX = "esx";
inline const std::string OUTPUT_JSON = "json";
inline const std::string OUTPUT_CSV = "csv";

// Result words of single result classes.
inline const std::string KEY_RESULT = "Result";
inline const std::string KEY_ERROR = "Error";
inline const std::string KEY_ERROR_DESCRIPTION = "Error_Description";
inline const std::string KEY_TYPE = "Type";
inline const std::string VALUE_TRUE = "true";
inline const std::string VALUE_FALSE = "false";
inline const std::string KEY_OBJECT = "Object";
inline const std::string KEY_LIST = "List";
inline const std::string EMPTY_TEXT = "";

// Error codes of the framework's own results; the program exits with its result's code.
// A fault of the framework or of a feature's command specs; the one-argument ErrorResult's code.
inline constexpr std::int32_t FRAMEWORK_FAULT_CODE = 1;
// A command id that its feature does not handle.
inline constexpr std::int32_t NOT_IMPLEMENTED_CODE = 3;
// Any syntax error of the command line.
inline constexpr std::int32_t SYNTAX_ERROR_CODE = 201;

// Message formats of the value-related syntax errors.
inline const std::string SYNTAX_ERROR_MISSING_VALUE_FORMAT = "A value is required for the %s '%s'.";
// Takes three strings in this order: the value, the kind of part and its name. With abc, option
// and -output it reads: 'abc' is not a valid setting for the option '-output'.
inline const std::string SYNTAX_ERROR_BAD_VALUE_FORMAT = "'%s' is not a valid setting for the %s '%s'.";
// Takes the kind and the name but not the value. The kind opens the sentence here, whereas it
// stands inside the sentence in the two formats above.
inline const std::string SYNTAX_ERROR_UNEXPECTED_VALUE_FORMAT = "%s '%s' does not accept a value.";

} // namespace framework
} // namespace cli
