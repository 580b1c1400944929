/*
 * Checks the product, OEM, form factor and protocol constants. The first three sets are expanded
 * from one shared list into rows that pair a constant's name with its address, and the tests
 * compare the names with the values read through those pointers. Protocols are written out by
 * hand.
 */
#include "qvk/features/ProductIdentifiers.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace pid = qvk::features::product_identifiers::orvex_ssd;

namespace
{
struct Row
{
    std::string constantName;
    const std::string* value;
};

// Only one entry macro is defined before the include, so the list's other kinds of entry must
// expand to nothing here. The value argument is dropped, because the row points at the real
// constant.
std::vector<Row> productRows()
{
    return {
#define QVK_PRODUCT(name, value) {#name, &pid::products::name},
#include "qvk/features/ProductIdentifierList.def"
    };
}

std::vector<Row> oemRows()
{
    return {
#define QVK_OEM(name) {#name, &pid::oems::name},
#include "qvk/features/ProductIdentifierList.def"
    };
}

std::vector<Row> formFactorRows()
{
    return {
#define QVK_FORM_FACTOR(name) {#name, &pid::form_factor::name},
#include "qvk/features/ProductIdentifierList.def"
    };
}
} // namespace

TEST(ProductIdentifiers, SetSizesAndUniqueValues)
{
    EXPECT_EQ(productRows().size(), 107u);
    EXPECT_EQ(oemRows().size(), 18u);
    EXPECT_EQ(formFactorRows().size(), 18u);
    // A set drops duplicates, so 107 values from 107 rows means that no two products share one.
    std::set<std::string> values;
    for (const auto& row : productRows())
        values.insert(*row.value);
    EXPECT_EQ(values.size(), 107u);
}

TEST(ProductIdentifiers, ProductConstantIsValueWithSeparatorsAsUnderscores)
{
    for (const auto& row : productRows())
    {
        // The mapping can only run from value to name, since an underscore may stand for a blank,
        // a hyphen or a dot: "Orion-2.5 DP" becomes "Orion_2_5_DP".
        std::string expected = *row.value;
        for (char& c : expected)
            if (c == ' ' || c == '-' || c == '.')
                c = '_';
        EXPECT_EQ(row.constantName, expected);
    }
    EXPECT_EQ(pid::products::Orion_2_5_DP, "Orion-2.5 DP");
}

TEST(ProductIdentifiers, OemsAndFormFactorsAreNamedAsTheirValues)
{
    for (const auto& row : oemRows())
        EXPECT_EQ(row.constantName, *row.value);
    for (const auto& row : formFactorRows())
        EXPECT_EQ(row.constantName, *row.value);
    EXPECT_EQ(pid::form_factor::_2_5in, "_2_5in");
}

TEST(ProductIdentifiers, Protocols)
{
    const std::vector<std::pair<const std::string*, const char*>> protocols = {
        {&pid::protocols::ATA, "ATA"},
        {&pid::protocols::NVME, "NVME"},
        {&pid::protocols::SCSI, "SCSI"},
        {&pid::protocols::ZQP, "ZQP"},
        {&pid::protocols::UART, "UART"}};
    for (const auto& [constant, value] : protocols)
        EXPECT_EQ(*constant, value);
}
