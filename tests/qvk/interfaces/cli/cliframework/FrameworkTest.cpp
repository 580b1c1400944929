/*
 * Checks the registry behind the command line: which features it holds, who deletes them, which
 * commands it builds from them, and how it tokenizes words and thins out candidate commands. The
 * framework is one shared instance that getInstance makes on demand, so state left by one test
 * would reach the next; each test that touches it therefore ends in FrameworkDriver::tearDown.
 * Specs flow from a feature's getPaths into the CommandRef list of buildCommands, where the common
 * options are added. The help option check and the sort predicates are tested without an instance.
 */
#include "qvk/interfaces/cli/cliframework/Framework.h"

#include "qvk/interfaces/cli/cliframework/HelpFeature.h"
#include "support/FixtureFeatures.h"
#include "support/TokenText.h"

#include <gtest/gtest.h>

using namespace cli::framework;
using fixtures::FrameworkDriver;
using fixtures::namesText;

namespace
{

// Makes ownership visible: the destructor adds one to a counter held by the test, so the count
// tells how many instances have been deleted so far. No test here runs its command, which is why
// run can return null.
class CountingFeature : public FeatureBase
{
public:
    explicit CountingFeature(int* deleted) : deleted(deleted) {}
    ~CountingFeature() override { ++*deleted; }
    void getPaths(std::vector<CommandSpec>& specs) override
    {
        CommandSpec spec(7, "Counting", VERB_RESET, "Counts.");
        spec.addOption(OPTION_SILENT);
        // The command brings its own required -help with a value. It shows that buildCommands adds
        // the common -help only where a command has none, while -output is still added.
        spec.addOption("-help", true, "own", true, "Own help.", "");
        specs.push_back(spec);
    }
    ResultBase* run(const int&, ParsedCommand&) override { return nullptr; }

private:
    int* deleted;
};

class FrameworkRegistry : public ::testing::Test
{
protected:
    // Runs after each test, even when an ASSERT has ended the body early, so the next getInstance
    // starts with a new registry.
    void TearDown() override { FrameworkDriver::tearDown(); }
};

// The help feature is registered by getInstance itself. Its getPaths gives only the two
// properties, so the [-help|-h] and [-output|-o ...] in the expected synopsis come from
// buildCommands.
TEST_F(FrameworkRegistry, FirstInstanceHoldsOnlyTheHelpFeature)
{
    Framework* framework = Framework::getInstance();
    EXPECT_TRUE(Framework::instanceFlag);
    EXPECT_EQ(framework, Framework::getInstance());
    EXPECT_EQ("", framework->getProgramName());
    std::vector<CommandRef> commands = framework->buildCommands();
    ASSERT_EQ(1u, commands.size());
    EXPECT_EQ("help [-help|-h] [-output|-o (text|nvmxml|json)] [Name = (name)] [verb = (verb)]",
              commands[0].asStr());
    EXPECT_NE(nullptr, dynamic_cast<HelpFeature*>(commands[0].feature));
}

// The order follows the name given to registerFeature, not the name of the command: "Alpha" sorts
// before "HelpFeature", so the command Counting comes first.
TEST_F(FrameworkRegistry, CommandsComeInNameOrderOfTheFeatures)
{
    int deleted = 0;
    Framework* framework = FrameworkDriver::setUp();
    framework->registerFeature("Alpha", new CountingFeature(&deleted));
    std::vector<CommandRef> commands = framework->buildCommands();
    EXPECT_EQ("Counting|Help|Show Device|Show Sensor|Version", namesText(commands));
    // A command's own -help keeps its place; -output is appended.
    EXPECT_EQ("reset [-silent|-s] -help (own) [-output|-o (text|nvmxml|json)]", commands[0].asStr());
    for (const CommandRef& command : commands)
    {
        EXPECT_NE(nullptr, command.feature);
        EXPECT_EQ("-output", command.options.back().name);
    }
}

// A name that is already taken leaves the registry as it was. The rejected feature is neither
// stored nor deleted, so the caller still owns it and has to delete it, as the counter going from
// 0 to 1 shows.
TEST_F(FrameworkRegistry, DuplicateNameKeepsTheFirstFeature)
{
    int deleted = 0;
    Framework* framework = Framework::getInstance();
    CountingFeature* second = new CountingFeature(&deleted);
    framework->registerFeature("HelpFeature", second);
    EXPECT_EQ("Help", namesText(framework->buildCommands()));
    EXPECT_EQ(0, deleted);
    delete second;
    EXPECT_EQ(1, deleted);
}

// The registry owns what it accepts. Names are matched exactly, so removing "a" leaves "A" in
// place, and removing an absent name does nothing. Clearing also takes out the built-in help
// feature, so no command is left; B brings the count to 2, and clearing the empty list adds
// nothing.
TEST_F(FrameworkRegistry, RemoveAndClearDeleteFeatures)
{
    int deleted = 0;
    Framework* framework = Framework::getInstance();
    framework->registerFeature("A", new CountingFeature(&deleted));
    framework->registerFeature("B", new CountingFeature(&deleted));
    framework->removeFeature("a");
    EXPECT_EQ(0, deleted);
    framework->removeFeature("A");
    EXPECT_EQ(1, deleted);
    framework->removeFeature("A");
    EXPECT_EQ(1, deleted);
    framework->clearFeatureList();
    EXPECT_EQ(2, deleted);
    EXPECT_TRUE(framework->buildCommands().empty());
    framework->clearFeatureList();
    EXPECT_EQ(2, deleted);
}

// The program name and the registered features go with the instance. The new one starts with an
// empty name and only the help feature, not with "prog" or the features of the driver.
TEST_F(FrameworkRegistry, TeardownThenFreshInstance)
{
    Framework* framework = FrameworkDriver::setUp("prog");
    EXPECT_EQ("prog", framework->getProgramName());
    FrameworkDriver::tearDown();
    EXPECT_FALSE(Framework::instanceFlag);
    Framework* fresh = Framework::getInstance();
    EXPECT_EQ("", fresh->getProgramName());
    EXPECT_EQ("Help", namesText(fresh->buildCommands()));
}

// The returned pointer is the address of the list inside the given spec, so a change through it
// changes the spec. Token types that have no list in a command give null.
TEST_F(FrameworkRegistry, CommandPartByTokenType)
{
    Framework* framework = Framework::getInstance();
    CommandSpec spec;
    EXPECT_EQ(&spec.options, framework->getCommandPart(OPTION, spec));
    EXPECT_EQ(&spec.targets, framework->getCommandPart(TARGET, spec));
    EXPECT_EQ(&spec.properties, framework->getCommandPart(PROPERTY, spec));
    for (TokenType type : {VALUE, VERB, EQUAL, COMMA})
    {
        EXPECT_EQ(nullptr, framework->getCommandPart(type, spec));
    }
}

// The options known to the tokenizer come from the candidates. Short forms in the alias map are
// replaced by the long name in either case, so -A becomes -all and both -o and -O become -output.
// The silent option's -s is not in that map and stays as typed, though it is still recognised as
// an option, type 3.
TEST_F(FrameworkRegistry, TokenizeReplacesShortOptionsOfTheAliasMap)
{
    Framework* framework = Framework::getInstance();
    CommandSpec spec(1, "Silent", VERB_RESET, "");
    spec.addOption(OPTION_SILENT);
    spec.addOption(OPTION_ALL);
    spec.addOption(OPTION_EXAMINE);
    spec.addOption(OPTION_HELP);
    spec.addOption(OPTION_OUTPUT);
    std::vector<CommandRef> candidates = {CommandRef(spec, nullptr)};
    const char* words[] = {"reset", "-s", "-A", "-x", "-H", "-o", "-O", "-silent"};
    EXPECT_EQ("reset[2] -s[3] -all[3] -examine[3] -help[3] -output[3] -output[3] -silent[3]",
              fixtures::tokensText(framework->tokenize(8, words, candidates)));

    std::map<std::string, std::string> aliases;
    Framework::buildAliasMap(aliases);
    EXPECT_EQ(9u, aliases.size());
    EXPECT_EQ(0u, aliases.count("-s"));
}

// Both overloads put a blank after each entry, the last one included. The token form adds the type
// name in brackets, so the log shows how each word was classified.
TEST_F(FrameworkRegistry, LogTexts)
{
    Framework* framework = Framework::getInstance();
    const char* words[] = {"show", "-x"};
    EXPECT_EQ("show -x ", framework->tokenArrayToString(2, words));
    Token verb;
    verb.text = "show";
    verb.type = VERB;
    Token target;
    target.text = "-x";
    target.type = TARGET;
    EXPECT_EQ("show[Verb] -x[Target] ", framework->tokenArrayToString({verb, target}));
}

// Only a whole word counts: "-helpx" and the value in "Name=-h" do not match. The count limits the
// search, so with 0 the -HeLp in the array is not looked at.
TEST(HasHelpOption, AnyWordInAnyCase)
{
    const char* help[] = {"show", "-HeLp"};
    const char* shortHelp[] = {"help", "Name=x", "-H"};
    const char* inWord[] = {"show", "-helpx", "x-h", "Name=-h"};
    EXPECT_TRUE(hasHelpOption(2, help));
    EXPECT_TRUE(hasHelpOption(3, shortHelp));
    EXPECT_FALSE(hasHelpOption(4, inWord));
    EXPECT_FALSE(hasHelpOption(0, help));
}

// Builds a command whose options stand in the given order, since the sort predicates look at a
// position in that list.
CommandRef withOptions(const std::string& name, const std::vector<std::string>& options)
{
    CommandSpec spec(0, name, VERB_SHOW, "");
    for (const std::string& option : options)
    {
        spec.addOption(option, false, "", false, "", "");
    }
    return CommandRef(spec, nullptr);
}

// An empty key means that the command has no second option. The flags are the predicate's answers
// for both argument orders; false in both means that the two commands rank as equal, as a strict
// ordering for a sort requires.
struct SortCase
{
    std::string keyA;
    std::string keyB;
    bool aFirst;
    bool bFirst;
};

// At the first differing letter the later letter ranks first, ignoring case: -z comes before -Y,
// and -display before -all. When one key is the beginning of the other, the shorter ranks first,
// so -a precedes -all, and a missing second option precedes -help.
TEST(SortOption, ComparesTheSecondOption)
{
    const SortCase cases[] = {
        {"-display", "-all", true, false}, {"-a", "-all", true, false}, {"-help", "-HELP", false, false},
        {"-output", "-help", true, false}, {"", "-help", true, false},  {"", "", false, false},
        {"-z", "-Y", true, false},
    };
    for (const SortCase& c : cases)
    {
        // Both commands share the same first option, so only the second, if there is one, can
        // decide.
        std::vector<std::string> a = {"-first"};
        std::vector<std::string> b = {"-first"};
        if (!c.keyA.empty())
        {
            a.push_back(c.keyA);
        }
        if (!c.keyB.empty())
        {
            b.push_back(c.keyB);
        }
        EXPECT_EQ(c.aFirst, SortOption(withOptions("a", a), withOptions("b", b))) << c.keyA << " " << c.keyB;
        EXPECT_EQ(c.bFirst, SortOption(withOptions("b", b), withOptions("a", a))) << c.keyA << " " << c.keyB;
        // The form the sorts use orders alike.
        EXPECT_EQ(c.aFirst, SortOptionByReference(withOptions("a", a), withOptions("b", b)));
        EXPECT_EQ(c.bFirst, SortOptionByReference(withOptions("b", b), withOptions("a", a)));
    }
    // Only the second option counts.
    EXPECT_FALSE(SortOption(withOptions("a", {"-zzz", "-b"}), withOptions("b", {"-aaa", "-b"})));
}

// A candidate stays only if each required part of the given type is marked found. MissingSecond
// has one of its two required targets and is still dropped, while Optional stays although its
// target was not found.
TEST(FilterIncompleteCommands, DropsCandidatesMissingARequiredPart)
{
    Framework* framework = Framework::getInstance();
    CommandSpec noTargets(0, "NoTargets", VERB_SHOW, "");
    CommandSpec foundTarget(1, "Found", VERB_SHOW, "");
    // addTarget gives access to the stored target, so the found mark that parsing would set can be
    // set here directly.
    foundTarget.addTarget("-a", true, "", false, "").found = true;
    CommandSpec missingFirst(2, "MissingFirst", VERB_SHOW, "");
    missingFirst.addTarget("-a", true, "", false, "");
    CommandSpec optionalOnly(3, "Optional", VERB_SHOW, "");
    optionalOnly.addTarget("-b", false, "", false, "");
    CommandSpec missingSecond(4, "MissingSecond", VERB_SHOW, "");
    missingSecond.addTarget("-a", true, "", false, "").found = true;
    missingSecond.addTarget("-b", true, "", false, "");
    std::vector<CommandRef> candidates;
    for (const CommandSpec& spec : {noTargets, foundTarget, missingFirst, optionalOnly, missingSecond})
    {
        candidates.push_back(CommandRef(spec, nullptr));
    }
    framework->filterIncompleteCommands(TARGET, candidates);
    EXPECT_EQ("NoTargets|Found|Optional", namesText(candidates));
    // None of the remaining candidates has a property, so a check for missing properties removes
    // nothing.
    framework->filterIncompleteCommands(PROPERTY, candidates);
    EXPECT_EQ("NoTargets|Found|Optional", namesText(candidates));
    // This test has no fixture to clean up after it, so it removes the shared instance itself.
    FrameworkDriver::tearDown();
}

} // namespace
