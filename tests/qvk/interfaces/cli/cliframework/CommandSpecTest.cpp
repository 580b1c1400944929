/*
 * Checks how a command description is assembled from options, targets and properties and how it is
 * turned into its one-line syntax text. Parts are added through the add methods, which return the
 * stored part and refuse a second one of the same name. asStr then joins the verb with the three
 * lists, and listToString renders a single list. The last test checks that a CommandRef carries
 * the same data together with a feature pointer.
 */
#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/CommandRef.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"

#include <gtest/gtest.h>

using namespace cli::framework;

namespace
{

TEST(CommandSpec, Constructors)
{
    CommandSpec empty;
    EXPECT_EQ(0, empty.id);
    EXPECT_TRUE(empty.name.empty() && empty.verb.empty() && empty.description.empty());
    EXPECT_TRUE(empty.options.empty() && empty.targets.empty() && empty.properties.empty());

    CommandSpec spec(-4, "Show", "show", "Shows things.");
    EXPECT_EQ(-4, spec.id);
    EXPECT_EQ("Show", spec.name);
    EXPECT_EQ("show", spec.verb);
    EXPECT_EQ("Shows things.", spec.description);
}

TEST(CommandSpec, AddPartKeepsFirstOfExactName)
{
    CommandSpec spec(1, "n", "show", "d");
    CommandPart& first = spec.addOption(OPTION_SOURCE);
    EXPECT_EQ(OPTION_SOURCE, first);
    // Both standard records are named "-source", so nothing is inserted. The caller gets the
    // stored part back and the stricter required flag of the second record is dropped.
    CommandPart& again = spec.addOption(OPTION_SOURCE_REQUIRED);
    EXPECT_EQ(&first, &again);
    ASSERT_EQ(1u, spec.options.size());
    EXPECT_FALSE(spec.options[0].required);

    // Names are compared with case, so "-SOURCE" counts as a new option next to "-source".
    spec.addOption("-SOURCE", true, "", false, "other case", "");
    ASSERT_EQ(2u, spec.options.size());
    EXPECT_EQ("-SOURCE", spec.options[1].name);

    // A command's own -help stays at its position when the standard one is added later.
    spec.addOption("-help", true, "x", true, "own help", "");
    spec.addOption(OPTION_OUTPUT);
    spec.addOption(OPTION_HELP);
    // The four entries are -source, -SOURCE, -help and -output; the second -help added nothing.
    ASSERT_EQ(4u, spec.options.size());
    EXPECT_EQ("own help", spec.options[2].description);
    EXPECT_EQ("-output", spec.options[3].name);
}

TEST(CommandSpec, ArgumentFormsStoreNoShortNameAndNoNoValue)
{
    CommandSpec spec(1, "n", "set", "d");
    CommandPart& option = spec.addOption("-o", false, "v", true, "desc", "-x");
    EXPECT_EQ("-x", option.shortName);
    EXPECT_FALSE(option.noValue);
    // This form has no parameter for a short name, so the part must end up with an empty one.
    CommandPart& target = spec.addTarget("-t", true, "id", true, "desc");
    EXPECT_TRUE(target.shortName.empty());
    EXPECT_FALSE(target.noValue);
    EXPECT_FALSE(target.found);
    CommandPart& property = spec.addProperty("P", false, "x", false, "desc");
    EXPECT_TRUE(property.shortName.empty());
    // The noValue flag is set only when a complete record is passed, as here; the argument forms
    // leave it false.
    CommandPart& all = spec.addOption(OPTION_ALL);
    EXPECT_TRUE(all.noValue);
    EXPECT_EQ("-a", all.shortName);
}

TEST(CommandSpec, AsStrOfFullCommand)
{
    CommandSpec spec(3, "Show System", "show", "d");
    spec.addOption(OPTION_ALL);
    spec.addOption(OPTION_DISPLAY);
    spec.addOption(OPTION_HELP);
    spec.addOption(OPTION_OUTPUT);
    spec.addTarget("-system", true, "", false, "The system.");
    spec.addProperty(PROPERTY_HELP_NAME);
    // Optional parts stand in brackets, and a short name follows its long name after a bar. The
    // target is required and takes no value, so it appears bare.
    EXPECT_EQ(
        "show [-all|-a] [-display|-d (Property1,...)] [-help|-h] [-output|-o (text|nvmxml|json)] -system "
        "[Name = (name)]",
        spec.asStr());
}

struct PartFormCase
{
    CommandPart part;
    bool isProperty;
    std::string text;
};

TEST(CommandSpec, ListToStringForms)
{
    // Outer brackets mark a part that may be left out, inner brackets a value that may be left
    // out. Thus "-source" with both optional becomes "[-source [(path)]] ", while a required
    // property with a required value becomes "EnableLog = (true|false) ". Each part ends in a
    // blank, which asStr does not leave at the end of its own text.
    const PartFormCase cases[] = {
        {{"-source", false, "path", false, "", "", false, false}, false, "[-source [(path)]] "},
        {{"EnableLog", true, "true|false", true, "", "", false, false}, true, "EnableLog = (true|false) "},
        {{"P", true, "x", false, "", "", false, false}, true, "P = [(x)] "},
        {{"-system", false, "", false, "", "", false, false}, false, "[-system] "},
        {{"-s", true, "v", true, "", "-x", false, false}, false, "-s|-x (v) "},
    };
    CommandSpec spec;
    for (const PartFormCase& c : cases)
    {
        EXPECT_EQ(c.text, spec.listToString({c.part}, c.isProperty));
    }
    EXPECT_EQ("", spec.listToString({}, false));
    EXPECT_EQ("[-all|-a] [-wait|-w] ", spec.listToString({OPTION_ALL, OPTION_WAIT}, false));
}

TEST(CommandSpec, AsStrEdges)
{
    CommandSpec bare(1, "n", "set", "d");
    EXPECT_EQ("set", bare.asStr());

    CommandSpec noVerb(1, "n", "", "d");
    noVerb.addTarget("-t", true, "", false, "");
    // Without a verb the text starts directly with the first part, with no blank before it.
    EXPECT_EQ("-t", noVerb.asStr());

    CommandSpec nothing;
    EXPECT_EQ("", nothing.asStr());

    CommandSpec order(1, "n", "show", "d");
    // Parts are added in reverse on purpose: the output order is fixed as options, targets,
    // properties.
    order.addProperty("P", true, "", false, "");
    order.addTarget("-t", true, "", false, "");
    order.addOption("-o", true, "", false, "", "");
    EXPECT_EQ("show -o -t P", order.asStr());
}

TEST(CommandRef, CopiesSpecAndKeepsFeature)
{
    CommandSpec spec(9, "n", "load", "d");
    spec.addOption(OPTION_FORCE);
    // A made-up address is enough because the pointer is only stored and compared; it must never
    // be dereferenced or deleted here.
    auto* feature = reinterpret_cast<FeatureBase*>(0x10);
    CommandRef ref(spec, feature);
    EXPECT_EQ(9, ref.id);
    EXPECT_EQ("load [-force|-f]", ref.asStr());
    EXPECT_EQ(feature, ref.feature);
    EXPECT_EQ(nullptr, CommandRef().feature);
}

} // namespace
