#include "qvk/features/ProductIdentifiers.h"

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
#define QVK_PRODUCT(name, value) const std::string name = value;
#include "qvk/features/ProductIdentifierList.def"
} // namespace products

namespace oems
{
#define QVK_OEM(name) const std::string name = #name;
#include "qvk/features/ProductIdentifierList.def"
} // namespace oems

namespace protocols
{
#define QVK_PROTOCOL(name, value) const std::string name = value;
#include "qvk/features/ProductIdentifierList.def"
} // namespace protocols

namespace form_factor
{
#define QVK_FORM_FACTOR(name) const std::string name = #name;
#include "qvk/features/ProductIdentifierList.def"
} // namespace form_factor
} // namespace orvex_ssd
} // namespace product_identifiers
} // namespace features
} // namespace qvk
