// Names of the maker's drive products, OEM customers, protocols and form factors.
#pragma once

#include <string>

namespace qvk
{
namespace features
{
namespace product_identifiers
{
namespace orvex_ssd
{
namespace products
{
#define QVK_PRODUCT(name, value) extern const std::string name;
#include "qvk/features/ProductIdentifierList.def"
} // namespace products

namespace oems
{
#define QVK_OEM(name) extern const std::string name;
#include "qvk/features/ProductIdentifierList.def"
} // namespace oems

namespace protocols
{
#define QVK_PROTOCOL(name, value) extern const std::string name;
#include "qvk/features/ProductIdentifierList.def"
} // namespace protocols

namespace form_factor
{
#define QVK_FORM_FACTOR(name) extern const std::string name;
#include "qvk/features/ProductIdentifierList.def"
} // namespace form_factor
} // namespace orvex_ssd
} // namespace product_identifiers
} // namespace features
} // namespace qvk
