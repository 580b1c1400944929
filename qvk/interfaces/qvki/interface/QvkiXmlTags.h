#pragma once

#include <string>

namespace qvk
{
namespace interfaces
{
namespace qvki
{
namespace xml
{
namespace tags
{

// Request types: the "type" of a request's root object.
namespace types
{
inline const std::string Method{"Method"};
inline const std::string Parser{"Parser"};
inline const std::string GetProperties{"GetProperties"};
inline const std::string SetProperty{"SetProperty"};
} // namespace types

namespace names
{
// The "name" of a request's object of wanted properties.
inline const std::string Properties{"Properties"};
} // namespace names

} // namespace tags
} // namespace xml
} // namespace qvki
} // namespace interfaces
} // namespace qvk
