// The result of a help request: the general help, the detailed help of one command,
// or the full description of every command held in nvmxml, json or csv.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/ResultBase.h"

#include <string>
#include <vector>

namespace cli
{
namespace framework
{

// Inline variables, which need C++17: the files that include this header share one object per name
// instead of each getting its own copy.
inline const std::string HELP_USAGE = "Usage";
inline const std::string HELP_USAGE_SYNTAX = "<verb>[<options>][<targets>][<properties>]";
inline const std::string HELP_COMMANDS = "Commands";
inline const std::string HELP_NAME = "Name";
inline const std::string HELP_DESCRIPTION = "Description";
inline const std::string HELP_SYNOPSIS = "Synopsis";
inline const std::string HELP_VERB = "Verb";
inline const std::string HELP_OPTIONS = "Options";
inline const std::string HELP_TARGETS = "Targets";
inline const std::string HELP_PROPERTIES = "Properties";
inline const std::string HELP_OPTION = "Option";
inline const std::string HELP_TARGET = "Target";
inline const std::string HELP_PROPERTY = "Property";
inline const std::string HELP_REQUIRED = "Required";
inline const std::string HELP_VALUE = "Value";
inline const std::string HELP_VALUE_REQUIRED = "ValueRequired";
inline const std::string HELP_TRUE = "True";
inline const std::string HELP_FALSE = "False";
inline const std::string HELP_HELP = "Help";
inline const std::string HELP_COMMAND = "Command";
inline const std::string HELP_NO_COMMANDS = "No commands to display";
inline const std::string HELP_UTILITY = "Utility";
// The compiler joins these literals into one string, so a piece that ends in mid-sentence needs
// its trailing space. The closing pair of line breaks leaves a blank line before whatever is
// printed next.
inline const std::string HELP_INTRO =
    "The Orvex(R) SSD Zemta exposes all available management features of Orvex SSDs. \n"
    "The command line syntax follows the DMTF SM CLP standard (DSP0214) with the exception of the target "
    "portion of the command. The modified  syntax used utilizes key properties of the target without "
    "requiring a syntactically correct CIM object path. \n\n";

// Collects command specs through push_back and renders them in the format of the output method
// called. The two flags are state of the object and not arguments of those methods, so a caller
// sets them before asking for the output they should affect.
class HelpResult : public ResultBase
{
public:
    HelpResult();
    ~HelpResult() override;

    void push_back(const CommandSpec& command);
    int getCount() const;
    void setShowFull(bool show);
    bool getShowFull() const;
    void setShouldWrap(bool wrap);

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

private:
    // The helpers from here on are const and return new strings, so building output cannot alter
    // the collected commands or the flags.
    std::string partToString(const CommandPart& part, bool isProperty) const;
    std::string cutLine(const std::string& text, int width) const;
    std::string wrapText(int indent, int width, const std::string& text) const;
    std::string listToString(const std::vector<CommandPart>& parts, bool isProperty, int indent,
                             int width) const;
    std::string listToXml(const std::string& listName, const std::string& elementName,
                          const std::vector<CommandPart>& parts) const;
    std::string listToJson(const std::string& listName, const std::vector<CommandPart>& parts) const;
    std::string listToCSV(const std::string& listName, const std::vector<CommandPart>& parts) const;
    std::string currentProgramName() const;

    // Held by value, so the result keeps its own specs and does not point at the one passed to
    // push_back.
    std::vector<CommandSpec> commands;
    // Neither flag has an initialiser here, so the constructor has to give both a value before
    // anything reads them.
    bool showFull;
    bool shouldWrap;
    // The program name when the result was made; used once the framework is gone.
    std::string programName;
};

} // namespace framework
} // namespace cli
