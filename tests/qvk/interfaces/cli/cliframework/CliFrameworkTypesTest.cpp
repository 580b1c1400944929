/*
 * Pins the string, token and platform helpers that the command line framework is built on, down to
 * their edge cases. The text helpers are called directly with literals or through parameter
 * tables, where one row is one named test. The library and console helpers run against the real
 * process, so those tests need the dynamic loader, /dev/null and, where the system offers one, a
 * pseudo-terminal. The console tests swap standard input for a while and must put it back, because
 * other tests in the same process share it.
 */
#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"

#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace cli::framework;

namespace
{

TEST(ToLower, FoldsAsciiLettersOnly)
{
    EXPECT_EQ("-output text", toLower("-OutPut TEXT"));
    // Collects the bytes 128 to 255, which must come back unchanged whatever the locale or the
    // signedness of char.
    std::string high;
    for (int c = 128; c < 256; ++c)
    {
        high += static_cast<char>(c);
    }
    EXPECT_EQ(high, toLower(high));
    // These four characters are the direct neighbours of A-Z and a-z in ASCII, so a range check
    // that is off by one at either end changes one of them.
    EXPECT_EQ("@[`{", toLower("@[`{"));
}

struct TrimCase
{
    std::string in;
    std::string out;
};

// GoogleTest finds this overload through the namespace of the type and uses it to show the
// parameter; without it a failing case would be listed as raw bytes.
void PrintTo(const TrimCase& c, std::ostream* os)
{
    *os << qvk_test::quoted(c.in) << " -> " << qvk_test::quoted(c.out);
}

class TrimTest : public ::testing::TestWithParam<TrimCase>
{
};

// Only blanks and tabs count as trimmable: "line\n" and "\r x \r" come back whole, and the blank
// inside "a b" stays.
TEST_P(TrimTest, RemovesBlanksAndTabsAtBothEnds)
{
    EXPECT_EQ(GetParam().out, trim(GetParam().in));
}

// Test names are built from the input text, and GoogleTest demands unique names, so an input may
// be listed only once.
INSTANTIATE_TEST_SUITE_P(Cases, TrimTest,
                         ::testing::Values(TrimCase{"", ""}, TrimCase{" ", ""}, TrimCase{"\t \t", ""},
                                           TrimCase{"\t a b \t", "a b"}, TrimCase{"x", "x"},
                                           TrimCase{"line\n", "line\n"}, TrimCase{"\r x \r", "\r x \r"},
                                           TrimCase{"  lead", "lead"}, TrimCase{"trail  ", "trail"}),
                         [](const ::testing::TestParamInfo<TrimCase>& info)
                         { return qvk_test::textName(info.param.in); });

TEST(StringsIEqual, IgnoresCaseButNotLength)
{
    EXPECT_TRUE(stringsIEqual("-output", "-OUTPUT"));
    EXPECT_TRUE(stringsIEqual("", ""));
    EXPECT_FALSE(stringsIEqual("-o", "-output"));
    EXPECT_FALSE(stringsIEqual("json ", "json"));
    // Only ASCII letters fold: bytes 0xC4 and 0xE4 stay different.
    EXPECT_FALSE(stringsIEqual("\xC4", "\xE4"));
}

// One input with the hexadecimal switch and the verdict expected for that pair; the same text may
// appear once for each setting of the switch.
struct NumericCase
{
    std::string text;
    bool allowHex;
    bool numeric;
};

void PrintTo(const NumericCase& c, std::ostream* os)
{
    *os << qvk_test::quoted(c.text) << " hex=" << c.allowHex << " -> "
        << (c.numeric ? "numeric" : "not numeric");
}

class StringIsNumericTest : public ::testing::TestWithParam<NumericCase>
{
};

TEST_P(StringIsNumericTest, Decides)
{
    EXPECT_EQ(GetParam().numeric, stringIsNumeric(GetParam().text, GetParam().allowHex)) << GetParam().text;
}

// A leading zero is refused only without a sign: "01" and "0.5" fail, while "-05", "0" and ".5"
// pass. A point may stand first or last, as in "7.", but needs a digit beside it. With hex
// allowed, "0x" still needs at least one hex digit after it, and plain decimals such as "12"
// remain valid.
INSTANTIATE_TEST_SUITE_P(
    Cases, StringIsNumericTest,
    ::testing::Values(
        NumericCase{"12", false, true}, NumericCase{"-3", false, true}, NumericCase{"-05", false, true},
        NumericCase{"1.5", false, true}, NumericCase{".5", false, true}, NumericCase{"7.", false, true},
        NumericCase{"0", false, true}, NumericCase{"-12.50", false, true}, NumericCase{"", false, false},
        NumericCase{"+1", false, false}, NumericCase{"1e3", false, false}, NumericCase{"1,5", false, false},
        NumericCase{" 1", false, false}, NumericCase{"1 ", false, false}, NumericCase{"1.2.3", false, false},
        NumericCase{"01", false, false}, NumericCase{"00", false, false}, NumericCase{"0.5", false, false},
        NumericCase{"0x1f", false, false},
        // no digit at all
        NumericCase{"-", false, false}, NumericCase{".", false, false}, NumericCase{"-.", false, false},
        NumericCase{"--1", false, false},
        // hexadecimal form
        NumericCase{"0x1f", true, true}, NumericCase{"0X1F", true, true}, NumericCase{"0x", true, false},
        NumericCase{"0X", true, false}, NumericCase{"0x1g", true, false}, NumericCase{"0x1.5", true, false},
        NumericCase{"12", true, true}, NumericCase{"-", true, false}),
    [](const ::testing::TestParamInfo<NumericCase>& info)
    {
        // Verdict and suffix keep the names apart where a text is listed twice: "12" is numeric
        // with and without hex, so only the ending "_hex" separates the two tests.
        return (info.param.numeric ? "numeric_" : "not_numeric_") + qvk_test::textName(info.param.text) +
               (info.param.allowHex ? "_hex" : "");
    });

TEST(TokenTypeToString, NamesEveryTypeAndUnknown)
{
    // The index is the numeric token type, so reordering the enumeration breaks this table. 0 and
    // 8 lie just outside the named range 1 to 7 and both give UNKNOWN.
    const char* words[] = {"UNKNOWN",  "Value", "Verb",  "Option", "Target",
                           "Property", "Equal", "Comma", "UNKNOWN"};
    for (unsigned int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(words[i], tokenTypeToString(i)) << i;
    }
    // -1 converts to the largest unsigned value, which must be caught by the range check and not
    // used as an index.
    EXPECT_EQ("UNKNOWN", tokenTypeToString(static_cast<unsigned int>(-1)));
    EXPECT_EQ("Target", tokenTypeToString(TARGET));
}

TEST(SplitList, TrimsPiecesAndKeepsOrder)
{
    EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), splitList("a, b ,c", ','));
    EXPECT_EQ((std::vector<std::string>{"one"}), splitList(" one ", ','));
    // An empty string still yields one empty piece, whereas the null pointer below yields none. In
    // general n separators give n + 1 pieces: "a,, b," has three commas and splits into four.
    EXPECT_EQ((std::vector<std::string>{""}), splitList("", ','));
    EXPECT_EQ((std::vector<std::string>{"a", "", "b", ""}), splitList("a,, b,", ','));
    EXPECT_EQ((std::vector<std::string>{"", ""}), splitList(" , ", ','));
    EXPECT_TRUE(splitList(nullptr, ',').empty());
}

TEST(GetLibraryExtension, WritesNulOnlyWhenItFits)
{
    // With room for three bytes the extension fits but its terminator does not. The buffer is then
    // no C string, hence memcmp with a length instead of a string comparison.
    char small[3] = {'x', 'x', 'x'};
    getLibraryExtension(small, sizeof(small));
    EXPECT_EQ(0, std::memcmp(small, ".so", 3));

    char exact[4] = {'x', 'x', 'x', 'x'};
    EXPECT_STREQ(".so", getLibraryExtension(exact, sizeof(exact)));

    char big[8];
    std::memset(big, 'x', sizeof(big));
    getLibraryExtension(big, sizeof(big));
    EXPECT_STREQ(".so", big);
    EXPECT_EQ('x', big[4]); // at most four bytes are written
}

TEST(Library, OpenAndLookUp)
{
    EXPECT_EQ(nullptr, openLibrary("/nonexistent/libnothing.so"));
    // A null name gives a handle through which symbols already loaded into the process can be
    // found, so the lookups need no library file on disk.
    void* self = openLibrary(nullptr);
    ASSERT_NE(nullptr, self);
    EXPECT_EQ(nullptr, getSymbol(self, "noSuchSymbolInThisProcess_42"));
    EXPECT_NE(nullptr, getSymbol(self, "malloc"));
}

// Puts another file on standard input for the lifetime of the object.
class StdinRedirect
{
public:
    // The member initializer runs before the body, so the original standard input is duplicated
    // before dup2 replaces it. The caller keeps ownership of fd and has to close it.
    explicit StdinRedirect(int fd) : saved(dup(STDIN_FILENO)) { dup2(fd, STDIN_FILENO); }
    ~StdinRedirect()
    {
        // Restores descriptor 0 first and then closes the duplicate, which would otherwise leak
        // with each use.
        dup2(saved, STDIN_FILENO);
        close(saved);
    }

private:
    int saved;
};

TEST(GetConsoleSize, FailsWhenStdinIsNoTerminal)
{
    const int fd = open("/dev/null", O_RDONLY);
    ASSERT_GE(fd, 0);
    // Starts from nonzero values so that the zeros expected below prove that a failed call clears
    // both entries.
    int size[2] = {7, 7};
    int rc;
    {
        // The inner block ends the redirection before fd is closed and before the results are
        // checked.
        StdinRedirect redirect(fd);
        rc = getConsoleSize(size);
    }
    close(fd);
    EXPECT_EQ(-1, rc);
    EXPECT_EQ(0, size[0]);
    EXPECT_EQ(0, size[1]);
    EXPECT_EQ(-1, getConsoleSize(nullptr));
}

TEST(GetConsoleSize, ReadsWindowOfTerminalOnStdin)
{
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0)
    {
        GTEST_SKIP() << "no pseudo-terminal available: " << std::strerror(errno);
    }
    // The slave side can be opened only after access has been granted and the lock released, in
    // this order.
    ASSERT_EQ(0, grantpt(master));
    ASSERT_EQ(0, unlockpt(master));
    const int slave = open(ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(slave, 0);
    struct winsize window = {};
    // Two different numbers show a swap of the entries: columns belong in size[0] and rows in
    // size[1].
    window.ws_col = 132;
    window.ws_row = 43;
    ASSERT_EQ(0, ioctl(slave, TIOCSWINSZ, &window));

    int size[2] = {0, 0};
    int rc;
    {
        StdinRedirect redirect(slave);
        rc = getConsoleSize(size);
    }
    close(slave);
    close(master);
    EXPECT_EQ(0, rc);
    EXPECT_EQ(132, size[0]);
    EXPECT_EQ(43, size[1]);
}

} // namespace
