/*
 * Checks the strings helpers with two table-driven suites and a group of plain tests. In the
 * suites one row holds the inputs, the expected answers and, through the name generator, the
 * source of the test's name. The comparison and split cases run a second time on wide copies made
 * with toWide, so they depend on that conversion as well. The tests share no state and can run in
 * any order. Many rows sit on an edge, such as empty text, embedded NUL bytes or bytes above 0x7f,
 * and fix what the helpers answer there.
 */
#include "qvk/core/Strings.h"

#include "support/CaseNames.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using namespace qvk::core;
using Texts = std::vector<std::string>;

// One text with the answers of four independent predicates. Several can hold at once: "1"
// satisfies all four, "1F" only isHex and "yes" none.
struct PredicateCase
{
    const char* text;
    bool digits;
    bool hex;
    bool decimal;
    bool boolean;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PredicateCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const PredicateCase& c, std::ostream* os)
{
    *os << qvk_test::quoted(c.text) << ": isDigits " << c.digits << ", isHex " << c.hex << ", isDecimal "
        << c.decimal << ", isBool " << c.boolean;
}

class TextPredicates : public ::testing::TestWithParam<PredicateCase>
{
};

TEST_P(TextPredicates, ClassifyText)
{
    const PredicateCase& c = GetParam();
    // Empty text fails here but passes isHex and isDecimal, so those two answers do not imply that
    // a digit is present.
    EXPECT_EQ(strings::isDigits(c.text), c.digits) << c.text;
    // The 0x or 0X prefix is optional and may stand alone: "0x" passes, while "0xZ1" fails on the
    // Z. "1e5" passes because e is a hex digit, not an exponent.
    EXPECT_EQ(strings::isHex(c.text), c.hex) << c.text;
    // One leading minus and one point are allowed, and no digit is required: "-" and "." pass,
    // "+1" and "1.2.3" do not. A true result therefore does not promise a text that converts to a
    // number.
    EXPECT_EQ(strings::isDecimal(c.text), c.decimal) << c.text;
    EXPECT_EQ(strings::isBool(c.text), c.boolean) << c.text;
}

// text, isDigits, isHex, isDecimal, isBool
INSTANTIATE_TEST_SUITE_P(
    Strings, TextPredicates,
    ::testing::Values(
        PredicateCase{"", false, true, true, false}, PredicateCase{"007", true, true, true, false},
        PredicateCase{"0", true, true, true, true}, PredicateCase{"1", true, true, true, true},
        PredicateCase{"2", true, true, true, false}, PredicateCase{"1F", false, true, false, false},
        PredicateCase{"0x1f", false, true, false, false}, PredicateCase{"0XAB", false, true, false, false},
        PredicateCase{"0x", false, true, false, false}, PredicateCase{"0xZ1", false, false, false, false},
        PredicateCase{"0x1G", false, false, false, false}, PredicateCase{" 1F", false, false, false, false},
        PredicateCase{" 1", false, false, false, false}, PredicateCase{"-1", false, false, true, false},
        PredicateCase{"1.0", false, false, true, false}, PredicateCase{"-12.5", false, false, true, false},
        PredicateCase{".5", false, false, true, false}, PredicateCase{"5.", false, false, true, false},
        PredicateCase{"-", false, false, true, false}, PredicateCase{".", false, false, true, false},
        PredicateCase{"1.2.3", false, false, false, false}, PredicateCase{"+1", false, false, false, false},
        PredicateCase{"1e5", false, true, false, false}, PredicateCase{"TRUE", false, false, false, true},
        PredicateCase{"False", false, false, false, true}, PredicateCase{"yes", false, false, false, false}),
    [](const ::testing::TestParamInfo<PredicateCase>& info)
    { return "text_" + qvk_test::textName(info.param.text); });

TEST(Strings, IsTrueAndIsNotAscii)
{
    EXPECT_TRUE(strings::isTrue("True"));
    EXPECT_TRUE(strings::isTrue("tRUE"));
    // isBool accepts "1", but isTrue wants the word itself, in any case and without surrounding
    // blanks.
    EXPECT_FALSE(strings::isTrue("1"));
    EXPECT_FALSE(strings::isTrue("true "));
    EXPECT_FALSE(strings::isNotAscii(' '));
    EXPECT_FALSE(strings::isNotAscii('~'));
    // 0x1f and 0x7f lie just outside the accepted range, whose ends, space (0x20) and tilde
    // (0x7e), are checked above.
    EXPECT_TRUE(strings::isNotAscii('\x1f'));
    EXPECT_TRUE(strings::isNotAscii('\x7f'));
    // Where char is signed, 200 becomes -56, so a test against the upper bound alone would miss
    // it.
    EXPECT_TRUE(strings::isNotAscii(static_cast<char>(200)));
}

struct CompareCase
{
    // A std::string rather than a C string, because two rows contain a NUL byte that must count as
    // part of the text.
    std::string text;
    std::string other;
    bool ignoreCase;
    bool contains;
    bool startsWith;
    bool endsWith;
    bool equals;
};

void PrintTo(const CompareCase& c, std::ostream* os)
{
    *os << qvk_test::quoted(c.text) << " with " << qvk_test::quoted(c.other)
        << (c.ignoreCase ? " ignoring case" : " exactly") << ": contains " << c.contains << ", startsWith "
        << c.startsWith << ", endsWith " << c.endsWith << ", equals " << c.equals;
}

class TextComparisons : public ::testing::TestWithParam<CompareCase>
{
};

// The empty search text is contained in any text and is both its start and its end, but equals
// only another empty text. With "abcd" and "CD", ignoring case, contains and endsWith hold while
// startsWith and equals do not.
TEST_P(TextComparisons, CompareWithAndWithoutCase)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(strings::contains(c.text, c.other, c.ignoreCase), c.contains);
    EXPECT_EQ(strings::startsWith(c.text, c.other, c.ignoreCase), c.startsWith);
    EXPECT_EQ(strings::endsWith(c.text, c.other, c.ignoreCase), c.endsWith);
    EXPECT_EQ(strings::equals(c.text, c.other, c.ignoreCase), c.equals);
    // The wide overloads must give the same answers as the narrow ones. startsWith and endsWith
    // are compared in narrow form only.
    EXPECT_EQ(strings::contains(strings::toWide(c.text), strings::toWide(c.other), c.ignoreCase), c.contains);
    EXPECT_EQ(strings::equals(strings::toWide(c.text), strings::toWide(c.other), c.ignoreCase), c.equals);
}

// text, other, ignoreCase, contains, startsWith, endsWith, equals
INSTANTIATE_TEST_SUITE_P(
    Strings, TextComparisons,
    ::testing::Values(
        CompareCase{"\\\\.\\physicaldrive1", "PHYSICALDRIVE", true, true, false, false, false},
        CompareCase{"\\\\.\\physicaldrive1", "PHYSICALDRIVE", false, false, false, false, false},
        CompareCase{"Serial", "SERIAL", true, true, true, true, true},
        CompareCase{"Serial", "SERIAL", false, false, false, false, false},
        CompareCase{"Serial", "Serial", false, true, true, true, true},
        CompareCase{"abc", "", false, true, true, true, false},
        CompareCase{"", "", true, true, true, true, true},
        CompareCase{"ab", "abc", true, false, false, false, false},
        CompareCase{"abcd", "CD", true, true, false, true, false},
        CompareCase{"abcd", "AB", true, true, true, false, false},
        // Only A to Z fold: accented bytes and '@' / '`' compare exactly.
        CompareCase{"\xc9", "\xe9", true, false, false, false, false},
        CompareCase{"@", "`", true, false, false, false, false},
        CompareCase{std::string("a\0b", 3), std::string("A\0B", 3), true, true, true, true, true},
        CompareCase{std::string("a\0b", 3), "a", false, true, true, false, false}),
    [](const ::testing::TestParamInfo<CompareCase>& info)
    {
        // GoogleTest needs a unique name for each row of a suite. The first two rows differ only
        // in ignoreCase, so the suffix is what keeps them apart.
        return qvk_test::textName(info.param.text) + "_with_" + qvk_test::textName(info.param.other) +
               (info.param.ignoreCase ? "_ignoring_case" : "_exactly");
    });

// Text that was just inserted is not searched again: "aaa" with a to aa ends at six letters
// instead of growing without end. Matches do not overlap, so "aaaa" holds two of "aa" and becomes
// "bb".
TEST(Strings, ReplaceAll)
{
    struct
    {
        std::string text;
        std::string search;
        std::string replacement;
        std::string expected;
    } cases[] = {
        {"0x1A0x2B", "0x", "", "1A2B"},
        {"aaa", "a", "aa", "aaaaaa"},
        {"aaaa", "aa", "b", "bb"},
        {"abc", "x", "y", "abc"},
        {"abc", "", "y", "abc"}, // an empty search text changes nothing
        {"", "a", "b", ""},
    };
    for (auto& c : cases)
    {
        // replaceAll edits its argument in place; working on a copy keeps the input for the
        // failure message.
        std::string text = c.text;
        strings::replaceAll(text, c.search, c.replacement);
        EXPECT_EQ(text, c.expected) << c.text << " / " << c.search;
    }
}

// A text with n delimiter characters gives n + 1 pieces, empty ones included: "~~a" has two and
// yields "", "" and "a". Empty text yields one empty piece, not an empty list.
TEST(Strings, SplitKeepsEveryPiece)
{
    struct
    {
        std::string text;
        std::string delimiters;
        Texts expected;
    } cases[] = {
        {"a~b~c", "~", {"a", "b", "c"}},
        {"a,b;c", ",;", {"a", "b", "c"}},
        {"a,;b", ";,", {"a", "", "b"}},
        {"", "~", {""}},
        {"a~", "~", {"a", ""}},
        {"~~a", "~", {"", "", "a"}},
        {"a~b", "", {"a~b"}},
        {"a<>b", "<>", {"a", "", "b"}}, // a set of characters, never a sequence
    };
    for (auto& c : cases)
    {
        EXPECT_EQ(strings::split(c.text, c.delimiters), c.expected) << c.text;
        std::vector<std::wstring> wideExpected;
        for (auto& piece : c.expected)
        {
            // The wide expectation is built from the narrow pieces, so a new row covers both
            // overloads.
            wideExpected.push_back(strings::toWide(piece));
        }
        EXPECT_EQ(strings::split(strings::toWide(c.text), strings::toWide(c.delimiters)), wideExpected);
    }
}

TEST(Strings, Join)
{
    EXPECT_EQ(strings::join({"a", "b", "c"}, "~"), "a~b~c");
    EXPECT_EQ(strings::join({"a"}, "~"), "a");
    EXPECT_EQ(strings::join({}, "~"), "");
    // An empty piece still gets its separators, which is why two of them meet here.
    EXPECT_EQ(strings::join({"a", "", "b"}, ", "), "a, , b");
}

TEST(Strings, RemoveDigitsAndStripNonAscii)
{
    EXPECT_EQ(strings::removeDigits("a1b22c3"), "abc");
    EXPECT_EQ(strings::removeDigits("123"), "");
    // Unprintable characters are dropped and outer blanks trimmed. The tab and 0xc8 stand among
    // those blanks, so trimming must also reach the blanks they shield.
    EXPECT_EQ(strings::stripNonAscii(std::string("\t  ab\xc8 ")), "ab");
    EXPECT_EQ(strings::stripNonAscii("   "), "");
    EXPECT_EQ(strings::stripNonAscii(""), "");
    // The length of 8 takes in the literal's closing NUL, which hides the last blank from a plain
    // trim. The blank between a and b survives.
    EXPECT_EQ(strings::stripNonAscii(std::string(" a\0 b\x7f ", 8)), "a b");
}

TEST(Strings, BytesToString)
{
    const char bytes[] = {'a', 'b', '\0', 'c'};
    EXPECT_EQ(strings::bytesToString(bytes, 4), "ab");
    // The array has no terminator after 'c', so the length has to end the read here; in the first
    // case the NUL ends it before the length does.
    EXPECT_EQ(strings::bytesToString(bytes + 3, 1), "c");
    EXPECT_EQ(strings::bytesToString(bytes, 1), "a");
    EXPECT_EQ(strings::bytesToString(bytes, 0), "");
    EXPECT_EQ(strings::bytesToString(bytes, -3), "");
    EXPECT_EQ(strings::bytesToString(nullptr, 4), "");
}

TEST(Strings, CopyToBufferReportsTheSizeNeeded)
{
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    // The size is the buffer's capacity on entry and the size needed on return, terminator
    // included. "hello" needs 6, so 5 is one short: the call fails, raises size to 6 and leaves
    // the buffer alone.
    uint32_t size = 5;
    EXPECT_EQ(strings::copyToBuffer("hello", buffer, &size).getCode(), 37);
    EXPECT_EQ(size, 6u);
    EXPECT_EQ(buffer[0], 'x');

    size = 6;
    EXPECT_EQ(strings::copyToBuffer("hello", nullptr, &size).getCode(), 36);
    EXPECT_EQ(size, 6u);

    size = 6;
    const Status done = strings::copyToBuffer("hello", buffer, &size);
    EXPECT_EQ(done.getCode(), 0);
    EXPECT_EQ(done.getCategory(), 0);
    EXPECT_EQ(size, 6u);
    EXPECT_STREQ(buffer, "hello");
    // Five letters and the terminator fill positions 0 to 5; nothing beyond them is written, even
    // though the array is longer.
    EXPECT_EQ(buffer[6], 'x');

    EXPECT_EQ(strings::copyToBuffer("hello", buffer, nullptr).getCode(), 36);
}

TEST(Strings, WideConversion)
{
    const std::wstring wide = strings::toWide(std::string("a\xe9"));
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0], L'a');
    // 0xe9 is -23 as a signed char, and widening keeps that value instead of decoding the byte as
    // a character. The expected number relies on a signed char and a 32-bit wchar_t.
    EXPECT_EQ(static_cast<int32_t>(wide[1]), -23);
    EXPECT_EQ(strings::toNarrow(wide), std::string("a\xe9"));
    // Narrowing keeps the low byte only: 0x141 becomes 0x41, the letter A.
    EXPECT_EQ(strings::toNarrow(std::wstring(1, static_cast<wchar_t>(0x141))), "A");
}

TEST(Strings, MatchesWholeText)
{
    EXPECT_TRUE(strings::matches("abc", "a.c"));
    EXPECT_FALSE(strings::matches("abc", "b"));
    // A malformed pattern counts as no match; an exception leaving matches would fail the test.
    EXPECT_FALSE(strings::matches("abc", "("));
    EXPECT_TRUE(strings::matches("/dev/nvme0n1", "/dev/nvme[0-9]+n[0-9]+"));
}

TEST(Strings, PropertyTreeAsXml)
{
    boost::property_tree::ptree tree;
    // The dot is a path separator, so this creates item inside root.
    tree.put("root.item", "a<b");
    const std::string text = strings::toString(tree);
    // Searching backwards from position 0 can only match at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?>", 0), 0u) << text;
    EXPECT_NE(text.find("<root><item>a&lt;b</item></root>"), std::string::npos) << text;
}
} // namespace
