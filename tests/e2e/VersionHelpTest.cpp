// The version command in its formats, help, and syntax errors of the command line.
#include "e2e/E2eFixture.h"
#include "e2e/RequestText.h"

#include "build_settings.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace e2e
{
namespace
{

// What the text form prints without the licence, up to the line end after the description. The
// tests use it both as an exact expectation and as the head that comes before the licence.
const std::string VERSION_HEAD = "- Version Information -\nName: Orvex(R) Zemta\nVersion: "
                                 "3.0.19\nDescription: Interact and configure Orvex SSDs.\n";

// Splits at line ends and drops them. Empty lines inside the text are kept, but a final line end
// adds no extra element: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> found;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
    {
        found.push_back(line);
    }
    return found;
}

// The licence text that the text form shows after "License: ". The value ends with its own line
// end; the property line, the object block and the program each add one more.
std::string shownLicense(const std::string& out, const std::string& head)
{
    // The head is part of the label, so a licence is found only when everything printed before it
    // matches exactly.
    const std::string label = head + "License: ";
    const std::string trailer = "\n\n\n";
    // The size test comes before the tail comparison because the subtraction there would wrap
    // around on a short output. It also keeps the label and the trailer from sharing characters.
    if (out.rfind(label, 0) != 0 || out.size() < label.size() + trailer.size() ||
        out.compare(out.size() - trailer.size(), trailer.size(), trailer) != 0)
    {
        // A mismatch is reported as an empty text, which expectLicenseLayout() turns into a test
        // failure.
        return "";
    }
    // Cuts only the three added line ends and leaves the licence its own. With a label of 60
    // characters and an output of 1000, this takes 1000 - 60 - 3 = 937 characters.
    return out.substr(label.size(), out.size() - label.size() - trailer.size());
}

// Checks the frame of the licence and not the wording of the agreement. A failed ASSERT returns
// from this helper only, so the calling test goes on with its next statement.
void expectLicenseLayout(const std::string& license)
{
    // Has to stop here on an empty text, since back() must not be called on one.
    ASSERT_FALSE(license.empty());
    EXPECT_EQ(license.back(), '\n');
    std::vector<std::string> text = lines(license);
    // 2 header lines, 3 lines for the name and the empty lines around it, and 61 of agreement make
    // 66. The ASSERT also guards the fixed indexes below, which reach up to text[5].
    ASSERT_EQ(text.size(), 66u)
        << "two header lines, the name line with its empty lines, 61 lines of agreement";
    EXPECT_FALSE(text[0].empty());
    EXPECT_NE(text[1].find("License Agreement"), std::string::npos) << text[1];
    EXPECT_EQ(text[2], "");
    EXPECT_EQ(text[3], "Orvex(R) Zemta 3.0.19");
    EXPECT_EQ(text[4], "");
    EXPECT_FALSE(text[5].empty());
}

class VersionHelp : public E2eTest
{
};

// All three command lines must print the same text: asking for Name alone still shows the version
// and the description, and the format word is accepted in capitals.
TEST_F(VersionHelp, VersionShowsNameVersionAndDescription)
{
    for (const std::vector<std::string>& args : {std::vector<std::string>{"version"},
                                                 {"version", "-display", "Name"},
                                                 {"version", "-output", "TEXT"}})
    {
        // The last word differs in each round (version, Name, TEXT), so it is enough to tell which
        // one failed.
        SCOPED_TRACE(args.back());
        RunResult result = run(args);
        EXPECT_EQ(result.exitCode, 0);
        // VERSION_HEAD already ends its last line, so the output closes with three line ends in a
        // row.
        EXPECT_EQ(result.out, VERSION_HEAD + "\n\n");
        EXPECT_EQ(result.err, "");
    }
}

// The long and the short spelling of the option must both work. Passing VERSION_HEAD also checks
// the properties before the licence, because another head would yield an empty licence.
TEST_F(VersionHelp, VersionWithAllAddsTheLicense)
{
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"version", "-all"}, {"version", "-a"}})
    {
        SCOPED_TRACE(args.back());
        RunResult result = run(args);
        EXPECT_EQ(result.exitCode, 0);
        expectLicenseLayout(shownLicense(result.out, VERSION_HEAD));
    }
}

TEST_F(VersionHelp, VersionDisplayLicenseShowsTheLicenseAlone)
{
    // Taken once as the reference. If this run went wrong the text would be empty, and the
    // comparison at the end of the loop would fail against any licence that passes the layout
    // check.
    const std::string all = shownLicense(run({"version", "-all"}).out, VERSION_HEAD);
    // Three spellings of the value times two of the option make six runs, which shows that the
    // case of the property name does not matter.
    for (const char* value : {"license", "License", "LICENSE"})
    {
        for (const char* option : {"-display", "-d"})
        {
            SCOPED_TRACE(std::string(option) + " " + value);
            RunResult result = run({"version", option, value});
            EXPECT_EQ(result.exitCode, 0);
            // Here the head is the title line alone, so a name, version or description printed
            // before the licence makes the result empty.
            const std::string license = shownLicense(result.out, "- Version Information -\n");
            expectLicenseLayout(license);
            EXPECT_EQ(license, all);
        }
    }
}

// JSON is parsed and compared by value, while the two XML forms are compared character by
// character when the licence is left out.
TEST_F(VersionHelp, VersionInMachineFormats)
{
    RunResult result = run({"version", "-all", "-output", "json"});
    // Stops the test on a failed run, because parse() throws on text that is not JSON.
    ASSERT_EQ(result.exitCode, 0);
    nlohmann::json parsed = nlohmann::json::parse(result.out);
    const nlohmann::json& info = parsed.at("Version Information");
    EXPECT_EQ(info.at("Name"), "Orvex(R) Zemta");
    EXPECT_EQ(info.at("Version"), "3.0.19");
    EXPECT_EQ(info.at("Description"), "Interact and configure Orvex SSDs.");
    const std::string license = info.at("License");
    // The licence has the same 66 lines as in the text form, so its line ends must survive the
    // JSON escaping.
    EXPECT_EQ(lines(license).size(), 66u);
    EXPECT_EQ(license.find('"'), std::string::npos) << "double quotes become single quotes";

    result = run({"version", "-output", "nvmxml"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out,
              "<RootList>\n<Version_Information>\n\t<Name>Orvex(R) Zemta</Name>\n\t<Version>3.0.19</"
              "Version>\n\t<Description>Interact and configure Orvex SSDs.</Description>\n</"
              "Version_Information>\n</RootList>\n\n");
    EXPECT_TRUE(wellFormedXml(result.out));
    // With the licence included only the XML form is checked, and the start of the output is
    // enough to show on a failure.
    result = run({"version", "-all", "-output", "nvmxml"});
    EXPECT_TRUE(wellFormedXml(result.out)) << result.out.substr(0, 400);

    result = run({"version", "-output", "esx"});
    EXPECT_EQ(result.exitCode, 0);
    // The opening that each of the three properties repeats in this format; the name, the value
    // and the closing tags follow it.
    const std::string field = "<structure typeName=\"KeyValue\"><field name=\"Attribute Name\"><string>";
    EXPECT_EQ(result.out,
              std::string("<?xml version=\"1.0\"?><output xmlns=\"") + ZEMTA_ESX_NAMESPACE_URI +
                  "\"><list type=\"structure\">" + field +
                  "Name</string></field><field name=\"Value\"><string>Orvex(R) Zemta</string></field></"
                  "structure>" +
                  field +
                  "Version</string></field><field name=\"Value\"><string>3.0.19</string></field></"
                  "structure>" +
                  field +
                  "Description</string></field><field name=\"Value\"><string>Interact and configure "
                  "Orvex SSDs.</string></field></structure></list></output>\n");
    EXPECT_TRUE(wellFormedXml(result.out));
}

// Running without arguments must give the same help as the help command, with exit code 0 and no
// recorded call.
TEST_F(VersionHelp, HelpListsTheCommandsWithTheProgramName)
{
    // The program is shown with its full path, so the expected text is built from binDir() and not
    // written out.
    const std::string usage =
        "Usage:  " + binDir() + "/zemta <verb>[<options>][<targets>][<properties>]\n\nCommands: \n";
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"help"}})
    {
        SCOPED_TRACE(args.empty() ? "no arguments" : "help");
        RunResult result = run(args);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.out.rfind(usage, 0), 0u) << result.out.substr(0, 200);
        // 45 drive commands, 3 system commands, version and help: a name line and a synopsis each.
        size_t names = 0;
        for (const std::string& line : lines(result.out))
        {
            // Counts a line as a command name when it ends in a colon and has no space. "Version:"
            // counts; "Commands: " does not, because it ends in a space. The whole condition is
            // evaluated before ?: picks 1 or 0.
            names += !line.empty() && line.back() == ':' && line.find(' ') == std::string::npos ? 1 : 0;
        }
        // 45 + 3 + 2 = 50, so adding or removing a command means changing this number.
        EXPECT_EQ(names, 50u);
        // The line ends on both sides make each name match as a whole line and not as the tail of
        // a longer one.
        for (const char* name : {"\nOrvexSSD:\n", "\nTempThreshold:\n", "\nEyeDiagram:\n", "\nVersion:\n",
                                 "\nEnableLog:\n", "\nLogFile:\n", "\nSystem:\n"})
        {
            EXPECT_NE(result.out.find(name), std::string::npos) << name;
        }
    }
    EXPECT_TRUE(calls().empty());
}

// The help option stands between the verb and the target, and the rest of the line selects the
// command. In the second run the property TempThreshold decides, not the target -orvexssd.
TEST_F(VersionHelp, HelpOfOneCommandIsDetailed)
{
    RunResult result = run({"show", "-help", "-orvexssd"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.rfind("Name: OrvexSSD\nDescription:\n", 0), 0u) << result.out.substr(0, 200);
    EXPECT_NE(result.out.find("Get a list of Orvex SSDs attached to a system."), std::string::npos);
    EXPECT_NE(result.out.find("\nVerb:\n    show\n"), std::string::npos);

    result = run({"set", "-h", "-orvexssd", "0", "TempThreshold=5"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(result.out.rfind("Name: TempThreshold\n", 0), 0u) << result.out.substr(0, 200);
    EXPECT_NE(result.out.find("value is specified in Celsius. Max value = 80."), std::string::npos);
    // Help runs nothing and prints no note.
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(result.err.find("NOTE"), std::string::npos);
}

// One command line that must be refused, with the text expected for it.
struct SyntaxCase
{
    std::vector<std::string> args;
    std::string out; // exact, or "" to check the error word only
};

TEST_F(VersionHelp, SyntaxErrorsExitWith201AndRunNothing)
{
    // The rows cover unknown commands, options that exclude each other, wrong or missing values,
    // duplicates and combinations that fit no command.
    const SyntaxCase SYNTAX[] = {
        {{"bogus"}, "Syntax Error: Invalid command. Error at or around 'bogus'.\n"},
        {{"show"}, ""},
        {{"show", "-orvexssd", "0", "-all"}, ""},
        {{"show", "-all", "-display", "X", "-orvexssd"},
         "Syntax Error: Options 'all' and 'display' cannot be used together.\n"},
        {{"show", "-sensor", "x", "-orvexssd"},
         "Syntax Error: 'x' is not a valid setting for the target '-sensor'.\n"},
        {{"set", "-orvexssd", "PhyConfig=1"},
         "Syntax Error: A value is required for the target '-orvexssd'.\n"},
        {{"show", "-orvexssd", "-orvexssd"},
         "Syntax Error: Duplicate token found. The Target '-orvexssd' was found more than once.\n"},
        {{"show", "-output", "xml", "-orvexssd"},
         "Syntax Error: Option 'output' expects 'text', 'nvmxml' or 'json'.\n"},
        {{"set", "-force", "-orvexssd", "1", "PhyConfig=1"}, ""},
        {{"set", "-orvexssd", "1", "PhyConfig=1", "PhySpeed=3"}, ""},
        {{"version", "-all", "-display", "license"},
         "Syntax Error: Options 'all' and 'display' cannot be used together.\n"},
        {{"version", "-all", "x"}, ""},
        {{"show", "-system", "-all"}, ""},
        {{"set", "-system"}, ""},
    };
    for (const SyntaxCase& syntax : SYNTAX)
    {
        std::string line;
        for (const std::string& word : syntax.args)
        {
            // The words are joined only to label the failing row; the program gets them as
            // separate arguments.
            line += word + " ";
        }
        SCOPED_TRACE(line);
        RunResult result = run(syntax.args);
        EXPECT_EQ(result.exitCode, 201);
        // Rows without an exact text must still begin with the error words, so another message
        // with exit code 201 does not pass.
        if (syntax.out.empty())
        {
            EXPECT_EQ(result.out.rfind("Syntax Error: ", 0), 0u) << result.out;
        }
        else
        {
            EXPECT_EQ(result.out, syntax.out);
        }
    }
    // Checked once after all rows, so a failure prints the recorded calls but does not name the
    // row that caused them.
    EXPECT_TRUE(calls().empty()) << readText(callsPath);
}

TEST_F(VersionHelp, NoCandidateListsThePotentialCommands)
{
    RunResult result = run({"show"});
    EXPECT_EQ(result.exitCode, 201);
    EXPECT_EQ(result.out.rfind("Syntax Error: Invalid command.\nDid you mean: \n", 0), 0u) << result.out;
    // The expected opening does not contain "show", so a match has to come from the candidates
    // listed after it.
    EXPECT_NE(result.out.find("show"), std::string::npos);
}

// The -output word must take effect even though the rest of the command line is refused.
TEST_F(VersionHelp, SyntaxErrorsTakeTheChosenOutputFormat)
{
    RunResult result = run({"show", "-output", "nvmxml", "-orvexssd", "0", "-all"});
    EXPECT_EQ(result.exitCode, 201);
    EXPECT_EQ(result.out.rfind("<Error Type=\"201\">Syntax Error: ", 0), 0u) << result.out;

    // csv is no accepted -output word: the refusal itself is printed as csv.
    result = run({"show", "-output", "csv", "-orvexssd"});
    EXPECT_EQ(result.exitCode, 201);
    EXPECT_EQ(result.out, "Error_Type,201,\nError_Description,Syntax Error: Option 'output' expects 'text', "
                          "'nvmxml' or 'json'.,\n\n");

    result = run({"version", "-output", "json", "-all", "-display", "license"});
    EXPECT_EQ(result.exitCode, 201);
    nlohmann::json parsed = nlohmann::json::parse(result.out);
    // Compared with a number, so the JSON must carry the code as 201 and not as the string "201".
    EXPECT_EQ(parsed.at("Error_Type"), 201);
    EXPECT_EQ(parsed.at("Error_Description"),
              "Syntax Error: Options 'all' and 'display' cannot be used together.");
    EXPECT_TRUE(calls().empty());
}

} // namespace
} // namespace e2e
