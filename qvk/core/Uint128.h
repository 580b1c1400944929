// The unsigned 128-bit number of "uint128" attributes, kept out of Attribute.h so that only the
// files that use such a number pull in Boost.Multiprecision.
#pragma once

#include <boost/multiprecision/cpp_int.hpp>

namespace qvk
{
namespace core
{
// An unsigned 128-bit number; arithmetic on it wraps modulo 2 to the power 128. A class rather
// than an alias, so that Attribute.h can declare it.
class Uint128 : public boost::multiprecision::uint128_t
{
public:
    using boost::multiprecision::uint128_t::uint128_t;
    Uint128() = default;
    Uint128(const boost::multiprecision::uint128_t& number) : boost::multiprecision::uint128_t(number) {}
};
} // namespace core
} // namespace qvk
