#include "StandinFixture.h"

#include <cstdio>
#include <memory>
#include <set>

using namespace zemta::standin::testing;

namespace
{

const char* const ENTRY_POINTS[] = {"GetVer",     "Load",           "Unload",           "EnableLogger",
                                    "SetLSIPath", "SendXMLMessage", "ReceiveXMLMessage"};

struct VariantCase
{
    const char* variant;
    std::set<std::string> missing;
    uint64_t version; // 0: no GetVer
};

const VariantCase VARIANTS[] = {
    {"", {}, 20000400ULL},
    {"no_optional", {"EnableLogger", "SetLSIPath"}, 20000400ULL},
    {"no_unload", {"Unload"}, 20000400ULL},
    {"no_getver", {"GetVer"}, 0},
    {"no_load", {"Load"}, 20000400ULL},
    {"no_send", {"SendXMLMessage"}, 20000400ULL},
    {"no_receive", {"ReceiveXMLMessage"}, 20000400ULL},
    {"wrong_version", {}, 20000300ULL},
    {"wrong_version_high", {}, 20000400ULL + (1ULL << 32)},
};

} // namespace

TEST(StandinExports, EachBuildOffersExactlyItsEntryPointsAndVersion)
{
    for (const VariantCase& variant : VARIANTS)
    {
        SCOPED_TRACE(variant.variant);
        LoadedLibrary library(libraryPath(variant.variant));
        ASSERT_TRUE(library.isOpen());
        for (const char* name : ENTRY_POINTS)
        {
            EXPECT_EQ(library.symbol(name) == nullptr, variant.missing.count(name) == 1) << name;
        }
        if (variant.version != 0)
        {
            ASSERT_NE(library.getVer, nullptr);
            EXPECT_EQ(library.getVer(), variant.version);
        }
    }
}

TEST(StandinExports, LibraryOfTheRightNameThatIsNoLibraryDoesNotOpen)
{
    LoadedLibrary library(libraryPath("not_a_library"));
    EXPECT_FALSE(library.isOpen());
}

TEST(StandinExports, DynamicSymbolTableHoldsOnlyTheEntryPoints)
{
    std::string command = "nm -D --defined-only " + libraryPath() + " 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(pipe, nullptr);
    std::set<std::string> exported;
    char line[512];
    while (fgets(line, sizeof line, pipe.get()))
    {
        std::string text = line;
        std::size_t last = text.find_last_of(' ');
        exported.insert(text.substr(last + 1, text.find('\n') - last - 1));
    }
    if (exported.empty())
    {
        GTEST_SKIP() << "nm is not available";
    }
    EXPECT_EQ(exported, std::set<std::string>(std::begin(ENTRY_POINTS), std::end(ENTRY_POINTS)));
}
