/*
 * Checks how XmlConverter turns text into an element tree, and what it does with text it cannot
 * use. A table of inputs runs through both the copying and the consuming form of toXml, comparing
 * the tree's written text with an expected one. Further tests cover large input, the nesting limit
 * and the log. A null result has two meanings that the log tells apart: a parse failure writes two
 * error records, while well-formed text without a usable root writes none.
 */
#include "qvk/core/xml/XmlConverter.h"

#include <gtest/gtest.h>

#include <regex>

#include "support/CaseNames.h"
#include "support/LogCapture.h"

using qvk::core::XmlConverter;
using namespace qvk::core::xml;

namespace
{

std::string text(const XmlElement& element)
{
    std::string out;
    return element.toXml(out);
}

std::string repeat(const std::string& piece, std::size_t count)
{
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
    {
        out += piece;
    }
    return out;
}

// One input with its expected outcome. An empty written text can stand for "no tree" because even
// an empty element is written as a tag.
struct ReadCase
{
    // Also used as the test's name, so it must be unique in the table and consist of characters
    // that GoogleTest accepts in names.
    const char* label;
    std::string input;
    std::string written; // "" when no tree is expected
};

// GoogleTest finds this overload by argument lookup and uses it to show the parameter; the quoting
// is meant for inputs with control bytes such as NUL.
void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.label << ": " << qvk_test::quoted(c.input);
}

class XmlReaderCases : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(XmlReaderCases, ReadsAndWritesBack)
{
    const auto& c = GetParam();
    auto tree = XmlConverter::toXml(c.input);
    if (c.written.empty())
    {
        // The message after << is evaluated when the comparison fails, that is, when a tree
        // exists, so a null pointer is not dereferenced here.
        EXPECT_EQ(nullptr, tree) << text(*tree);
    }
    else
    {
        ASSERT_NE(nullptr, tree);
        EXPECT_EQ(c.written, text(*tree));
    }
}

// The form that takes the text over reads the same tree; the text is gone once a tree was read.
TEST_P(XmlReaderCases, ConsumingFormReadsTheSame)
{
    const auto& c = GetParam();
    // The parameter is const and shared with the other test, so the consuming form gets a copy to
    // empty.
    std::string consumed = c.input;
    auto tree = XmlConverter::toXml(std::move(consumed));
    if (c.written.empty())
    {
        EXPECT_EQ(nullptr, tree) << text(*tree);
    }
    else
    {
        ASSERT_NE(nullptr, tree);
        EXPECT_EQ(c.written, text(*tree));
        EXPECT_TRUE(consumed.empty());
    }
}

// The written text is in normal form, so it may differ from the input: Sample loses its comment,
// its loose text and the property inside the list, and its attributes and children are reordered.
// EmbeddedNul needs the explicit length 18 (8 + 1 + 9), since a plain literal would end at the
// NUL. In NumericReferenceToUtf8 the literal is split so that the letter A is not read as part of
// the hex escape before it.
const ReadCase READ_CASES[] = {
    {"Sample",
     "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object name=\"A\"><!-- c --><List name=\"L\"><Property "
     "name=\"p\"/><Object name=\"o\"/></List>text<Property value=\"1\" name=\"x\"/></Object>",
     "<Object name=\"A\"><Property name=\"x\" value=\"1\"/><List name=\"L\"><Object "
     "name=\"o\"></Object></List>"
     "</Object>"},
    {"EntityDecodedOnce", "<Property name=\"a&lt;b\"/>", "<Property name=\"a&lt;b\"/>"},
    {"DoubleEntity", "<Property name=\"a&amp;lt;b\"/>", "<Property name=\"a&amp;lt;b\"/>"},
    {"LowerCaseName", "<property name=\"x\"/>", ""},
    {"NestedMessageDropped", "<Object><Message/><Property name=\"p\"/></Object>",
     "<Object><Property name=\"p\"/></Object>"},
    {"PropertyInListDropped", "<List><Property name=\"p\"/><List/><Message/><Object/></List>",
     "<List><Object></Object></List>"},
    {"BlanksInValueKept", "<Property value=\"  a \t b  \"/>", "<Property value=\"  a \t b  \"/>"},
    {"RepeatedAttributeLastWins", "<Object a=\"1\" a=\"2\"/>", "<Object a=\"2\"></Object>"},
    {"SecondRootIgnored", "<Object name=\"1\"/><Object name=\"2\"/>", "<Object name=\"1\"></Object>"},
    {"CommentBeforeRoot", "<!-- c --><Object/>", ""},
    {"DeclarationAndDoctypeProduceNoNode", "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e \"v\">]><List/>",
     "<List></List>"},
    {"OtherRootName", "<Root><Object/></Root>", ""},
    {"UnknownChildSkipped", "<Object><Other><Property name=\"deep\"/></Other><Property name=\"p\"/></Object>",
     "<Object><Property name=\"p\"/></Object>"},
    {"PropertyChildrenNotRead", "<Property name=\"p\"><Property name=\"q\"/></Property>",
     "<Property name=\"p\"/>"},
    {"MessageRoot", "<Message name=\"M\"><Object/><List/><Property/></Message>",
     "<Message name=\"M\"><Property/><List></List><Object></Object></Message>"},
    {"NumericReferenceToUtf8", "<Property v=\"&#233;&#x41;\"/>",
     "<Property v=\"\xC3\xA9"
     "A\"/>"},
    {"EndTagsNotCompared", "<Object><List></Object></List>", "<Object><List></List></Object>"},
    {"SingleQuotes", "<Property v='a\"b'/>", "<Property v=\"a&quot;b\"/>"},
    {"CdataIgnored", "<Object><![CDATA[<Property/>]]></Object>", "<Object></Object>"},
    {"Empty", "", ""},
    {"DeclarationOnly", "<?xml version=\"1.0\"?>", ""},
    {"Whitespace", " \n\t ", ""},
    {"NotXml", "abc", ""},
    {"Unclosed", "<Object><Property/>", ""},
    {"UnquotedAttribute", "<Object a=1/>", ""},
    {"BadEntity", "<Property v=\"&#xFFFFFFF;\"/>", ""},
    {"TruncatedComment", "<Object><!-- ", ""},
    {"EmbeddedNul", std::string("<Object>\0</Object>", 18), ""},
};

INSTANTIATE_TEST_SUITE_P(Texts, XmlReaderCases, ::testing::ValuesIn(READ_CASES),
                         [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.label; });

// Input size must not cut anything off: the value alone is over a megabyte (16 characters times
// 65536), and 2000 child objects follow it.
TEST(XmlReader, LargeValuesAndManyElementsAreReadWhole)
{
    // A value far larger than any stream or parser buffer, with an entity at either end.
    const std::string value = "&amp;" + repeat("0123456789ABCDEF", 1 << 16) + "&lt;";
    std::string document = "<Object name=\"root\"><Property name=\"payload\" value=\"" + value + "\"/>";
    for (int i = 0; i < 2000; ++i)
    {
        document += "<Object key=\"" + std::to_string(i) + "\"><Property name=\"p\" value=\"v\"/></Object>";
    }
    document += "</Object>";

    auto tree = XmlConverter::toXml(std::move(document));
    auto* root = dynamic_cast<XmlObject*>(tree.get());
    // The cast also yields null for a null tree, so this one check covers both a failed read and a
    // root of another kind.
    ASSERT_NE(nullptr, root);
    ASSERT_EQ(1u, root->properties.size());
    const std::string read = root->properties.front()->getAttribute("value");
    // Decoding shortens "&amp;" from 5 characters to 1 and "&lt;" from 4 to 1, which makes 4 + 3 =
    // 7 fewer.
    EXPECT_EQ(value.size() - 7, read.size());
    EXPECT_EQ("&" + repeat("0123456789ABCDEF", 1 << 16) + "<", read);
    ASSERT_EQ(2000u, root->objects.size());
    EXPECT_EQ("1999", root->objects.back()->getAttribute("key"));
    EXPECT_EQ("v", root->objects.back()->properties.front()->getAttribute("value"));
}

// The temporary tree lives until the end of the full expression, so the raw pointer is still valid
// while the cast examines it.
TEST(XmlReader, RootKindFollowsElementName)
{
    EXPECT_NE(nullptr, dynamic_cast<XmlObject*>(XmlConverter::toXml("<Object/>").get()));
    EXPECT_NE(nullptr, dynamic_cast<XmlList*>(XmlConverter::toXml("<List/>").get()));
    EXPECT_NE(nullptr, dynamic_cast<XmlMessage*>(XmlConverter::toXml("<Message/>").get()));
    EXPECT_NE(nullptr, dynamic_cast<XmlProperty*>(XmlConverter::toXml("<Property/>").get()));
}

TEST(XmlReader, WrittenTreeReadsBackTheSame)
{
    XmlObject root;
    root.attributes["name"] = "a<b>&\"c\"'d'";
    auto list = std::make_unique<XmlList>();
    auto inner = std::make_unique<XmlObject>();
    auto property = std::make_unique<XmlProperty>();
    // Tab and line break are written as raw characters. A parser that normalised white space in
    // attribute values would turn them into spaces, and the second text would differ.
    property->attributes["value"] = " x\ty\n";
    inner->properties.push_back(std::move(property));
    list->children.push_back(std::move(inner));
    root.lists.push_back(std::move(list));
    root.properties.push_back(std::make_unique<XmlProperty>());
    const std::string document = toXmlString(root);
    auto tree = XmlConverter::toXml(document);
    ASSERT_NE(nullptr, tree);
    EXPECT_EQ(document, toXmlString(*tree));
}

// The limit is inclusive: a document nested exactly maxNestingDepth levels deep is read whole, and
// one level more is refused.
TEST(XmlReader, DeepNestingWithinLimitParses)
{
    const std::size_t levels = XmlConverter::maxNestingDepth;
    const std::string document = repeat("<Object>", levels) + repeat("</Object>", levels);
    auto tree = XmlConverter::toXml(document);
    ASSERT_NE(nullptr, tree);
    EXPECT_EQ(document, text(*tree));
}

TEST(XmlReader, NestingBeyondLimitIsRefusedWithoutCrash)
{
    const std::size_t levels = XmlConverter::maxNestingDepth + 1;
    EXPECT_EQ(nullptr, XmlConverter::toXml(repeat("<Object>", levels) + repeat("</Object>", levels)));
    // These two texts are also unclosed, so they would be refused in any case; what they add is
    // that the call returns at such depths. The quoted '>' in the second must not be taken for the
    // end of the tag.
    EXPECT_EQ(nullptr, XmlConverter::toXml(repeat("<Object>", 200000)));
    EXPECT_EQ(nullptr, XmlConverter::toXml(repeat("<List><Object a='>'>", 100000)));
}

// Replaces the source line number in a record, as in "XmlConverter.cpp(#)", so that edits to the
// converter do not break the expectations. Just the first match is replaced, which leaves digits
// in parentheses further along in the logged text alone.
std::vector<std::string> loggedWithoutLines(const qvk_test::LogCapture& capture)
{
    static const std::regex line("\\([0-9]+\\)");
    std::vector<std::string> result;
    for (const auto& one : capture.records())
    {
        result.push_back(std::regex_replace(one, line, "(#)", std::regex_constants::format_first_only));
    }
    return result;
}

TEST(XmlReaderLog, ParseFailureWritesTwoErrorRecords)
{
    // The last input is well formed and fails on depth alone; it must log the same two records as
    // a syntax error.
    const std::string inputs[] = {"abc", "<Object><Property/>", "<Object a=1/>",
                                  repeat("<Object>", XmlConverter::maxNestingDepth + 1)};
    for (const auto& input : inputs)
    {
        const std::vector<std::string> expected{
            "[error] XmlConverter.cpp(#) toXml: Unable to convert the given xml string to an XmlElement",
            "[error] XmlConverter.cpp(#) toXml: " + input};
        {
            // The inner block ends this capture before the next one begins, keeping the records of
            // the two calls apart.
            qvk_test::LogCapture capture;
            EXPECT_EQ(nullptr, XmlConverter::toXml(input));
            EXPECT_EQ(expected, loggedWithoutLines(capture)) << input;
        }
        // The consuming form still holds the whole text when the parser refuses it.
        qvk_test::LogCapture capture;
        std::string consumed = input;
        EXPECT_EQ(nullptr, XmlConverter::toXml(std::move(consumed)));
        EXPECT_EQ(expected, loggedWithoutLines(capture)) << input;
        EXPECT_EQ(consumed, input);
    }
}

// None of these inputs breaks the syntax; they merely lead to no usable root element. Callers see
// null as for a failure, but the log stays silent.
TEST(XmlReaderLog, NoTreeWithoutFailureLogsNothing)
{
    for (const std::string input : {"", "<?xml version=\"1.0\"?>", "<!-- c --><Object/>", "<Other/>"})
    {
        qvk_test::LogCapture capture;
        EXPECT_EQ(nullptr, XmlConverter::toXml(input));
        EXPECT_TRUE(capture.records().empty()) << input;
    }
}

// The depth is the largest number of elements open at once, not their total. Markup in quoted
// values, comments, CDATA, processing instructions and the doctype does not count. Counting ends
// where parsing would: at an end tag with nothing open, an unquoted attribute value or a NUL. So
// "<a b=c><d><e>" gives 0, since the first tag is already broken, and "<a></a></a><b><c>" gives 1.
TEST(XmlNestingDepth, CountsOnlyWhatTheParserNests)
{
    struct Case
    {
        std::string input;
        std::size_t depth;
    } cases[] = {
        {"", 0},
        {"<a/>", 1},
        {"<a><b/></a>", 2},
        {"<a><b></b><c><d/></c></a>", 3},
        {"<a x='/>' y=\"</a>\"><b>", 2},
        {"<a><!-- <b><c><d> --><e>", 2},
        {"<a><![CDATA[<b><c>]]><e>", 2},
        {"<a><?pi <b><c>?><e>", 2},
        {"<!DOCTYPE d [ </x></x> <!ENTITY e '>'> ]><a><b>", 2},
        {"<a\"><b><c>", 3},
        {"</a><b>", 0},
        {"<a></a></a><b><c>", 1},
        {"<a b=c><d><e>", 0},
        {std::string("<a><b>\0<c><d>", 13), 2},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.depth, XmlConverter::nestingDepth(c.input)) << c.input;
    }
}

} // namespace
