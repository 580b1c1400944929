/*
 * Checks how command line words become typed tokens. Each word is split at its first equals sign
 * and at commas, and the pieces are looked up in the four vocabularies given to the constructor;
 * what matches none becomes a value, or an unknown word if it starts with a dash. The tests
 * compare a compact text in which each token is followed by its type number in brackets.
 */
#include "qvk/interfaces/cli/cliframework/Lexer.h"

#include "support/CaseNames.h"
#include "support/TokenText.h"

#include <gtest/gtest.h>

using cli::framework::Lexer;
using fixtures::tokensText;

namespace
{

// The lists are verbs, targets, options and properties, in that order. The target "system" is
// given without a dash on purpose, since the lexer adds it.
Lexer makeLexer()
{
    return Lexer({"show", "help"}, {"-orvexssd", "system"}, {"-all", "-a", "-display", "-d", "-output", "-o"},
                 {"Name", "verb"});
}

// The label serves as the test's name and in failure output, so labels have to stay distinct.
struct LexerCase
{
    const char* label;
    std::vector<std::string> words;
    std::string tokens;
};

// GoogleTest finds this function by argument type, so it has to stay in the namespace of
// LexerCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const LexerCase& c, std::ostream* os)
{
    *os << c.label << ": " << qvk_test::quoted(c.words) << " -> " << qvk_test::quoted(c.tokens);
}

class LexerTable : public ::testing::TestWithParam<LexerCase>
{
};

// A new lexer is made for each row, so no row depends on another. For ",a,,b," the six expected
// tokens are four commas and two values: empty pieces give no token, but each comma does.
TEST_P(LexerTable, Tokenizes)
{
    EXPECT_EQ(GetParam().tokens, tokensText(makeLexer().tokenize(GetParam().words)));
}

// Types: 0 unknown dash word, 1 Value, 2 Verb, 3 Option, 4 Target, 5 Property, 6 Equal, 7 Comma.
const LexerCase lexerCases[] = {
    {"verb target value", {"show", "-orvexssd", "0"}, "show[2] -orvexssd[4] 0[1]"},
    {"vocabulary capitals win",
     {"SHOW", "-ORVEXSSD", "-DISPLAY", "name"},
     "show[2] -orvexssd[4] -display[3] Name[5]"},
    {"only first equals splits", {"Name=a=b"}, "Name[5] =[6] a=b[1]"},
    {"empty value vanishes", {"Name="}, "Name[5] =[6]"},
    {"lone equals", {"="}, "=[6]"},
    {"leading equals", {"=x"}, "=[6] x[1]"},
    {"commas at both ends and doubled", {",a,,b,"}, ",[7] a[1] ,[7] ,[7] b[1] ,[7]"},
    {"three items give five tokens", {"a,b,c"}, "a[1] ,[7] b[1] ,[7] c[1]"},
    {"equals before commas", {"Name=a,b"}, "Name[5] =[6] a[1] ,[7] b[1]"},
    {"unknown dash word", {"-foo", "Bar"}, "-foo[0] Bar[1]"},
    {"target given without dash needs the dash", {"system", "-system"}, "system[1] -system[4]"},
    {"verb as property value", {"Name=show"}, "Name[5] =[6] show[2]"},
    {"empty words vanish", {"", ""}, ""},
    {"blank comma item survives", {"-orvexssd", "1, "}, "-orvexssd[4] 1[1] ,[7]  [1]"},
    {"short option is an option", {"-O", "json"}, "-o[3] json[1]"},
    {"dash alone", {"-"}, "-[0]"},
    {"case folds ASCII only", {"\xC3\x89"}, "\xC3\x89[1]"},
};

// Names of parameterized tests may hold only letters, digits and underscores, so the labels with
// their blanks go through caseName.
INSTANTIATE_TEST_SUITE_P(Words, LexerTable, ::testing::ValuesIn(lexerCases),
                         [](const ::testing::TestParamInfo<LexerCase>& info)
                         { return qvk_test::caseName(info.param.label); });

// The vocabularies overlap on purpose: "x" is a verb, an option and a property and comes out as a
// verb, while "-t" is a target before it is an option.
TEST(Lexer, SearchOrderIsVerbTargetOptionProperty)
{
    Lexer lexer({"x"}, {"-t"}, {"-t", "-o", "x"}, {"x", "-o", "p"});
    EXPECT_EQ("x[2] -t[4] -o[3] p[5]", tokensText(lexer.tokenize({"X", "-T", "-O", "P"})));
}

// Both entries match "readonly" when case is ignored, so the order within the list decides which
// spelling the token gets.
TEST(Lexer, FirstMatchingEntryGivesTheText)
{
    Lexer lexer({}, {}, {}, {"ReadOnly", "READONLY"});
    EXPECT_EQ("ReadOnly[5]", tokensText(lexer.tokenize({"readonly"})));
}

// The dash put before target names turns an empty name into "-", so a lone dash is a target here,
// while it is an unknown word for the usual vocabulary.
TEST(Lexer, EmptyNameBecomesDash)
{
    Lexer lexer({}, {""}, {}, {});
    EXPECT_EQ("-[4]", tokensText(lexer.tokenize({"-"})));
}

// The count alone limits the reading, and the first entry is taken as a word, not skipped as a
// program name. Zero and negative counts give no tokens.
TEST(Lexer, ArgumentArray)
{
    const char* argv[] = {"help", "verb=show", nullptr};
    Lexer lexer = makeLexer();
    EXPECT_EQ("help[2] verb[5] =[6] show[2]", tokensText(lexer.tokenize(2, argv)));
    EXPECT_EQ("help[2]", tokensText(lexer.tokenize(1, argv)));
    EXPECT_TRUE(lexer.tokenize(0, argv).empty());
    EXPECT_TRUE(lexer.tokenize(-3, argv).empty());
}

// 20000 values and 20000 commas make 40000 tokens; the comma at the end adds no empty value. The
// size shows that one very long word is handled in full.
TEST(Lexer, LongWordOfCommas)
{
    std::string word;
    for (int i = 0; i < 20000; ++i)
    {
        word += "a,";
    }
    EXPECT_EQ(40000u, makeLexer().tokenize({word}).size());
}

} // namespace
