/*
 * Stores a named value as raw bytes and converts it to and from numbers, texts and lists. The
 * setValue overloads encode their argument into a new buffer, numbers low byte first and texts
 * with a terminating zero, and the getters decode those bytes without checking the type. The type
 * id, looked up from the type name at construction, matters to getValueAsString and
 * setValueFromString, which switch on it to pick a format. Text input is parsed and range-checked
 * by the local helpers before any bytes are stored, so a number that does not fit its width is
 * refused, not truncated.
 */
#include "qvk/core/Attribute.h"

#include "qvk/core/Memory.h"
#include "qvk/core/Strings.h"
#include "qvk/core/Uint128.h"
#include "qvk/core/statuses/CoreStatuses.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace qvk
{
namespace core
{
namespace
{
const char listSeparator[] = "~";

// The first min(size, count) bytes as a little-endian number; missing bytes are zero.
uint64_t readLittleEndian(const Payload& value, uint32_t count)
{
    const uint8_t* data = value.getData();
    uint64_t number = 0;
    if (data == nullptr)
    {
        return number;
    }
    const uint32_t size = std::min(value.getSize(), count);
    for (uint32_t i = 0; i < size; ++i)
    {
        // Byte i lands at bit 8 * i, so the bytes 34 12 give 0x1234. The cast comes first because
        // a shift of 32 or more needs a 64-bit operand.
        number |= uint64_t(data[i]) << (8 * i);
    }
    return number;
}

// Reads a decimal or hexadecimal number text into 64 bits; false when the
// number does not fit.
bool readUnsignedNumber(const std::string& text, uint64_t& number)
{
    // Digits alone are read as decimal, so "10" is ten, while "0x10" takes the hexadecimal path
    // below and is sixteen.
    if (strings::isDigits(text))
    {
        // strtoull sets errno on overflow but does not clear it on success, so a stale ERANGE
        // would reject a good number.
        errno = 0;
        number = std::strtoull(text.c_str(), nullptr, 10);
        return errno != ERANGE;
    }
    std::string digits = text;
    if (digits.size() >= 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    {
        digits.erase(0, 2);
    }
    // Leading zeros must not count towards the length limit. For a text of zeros find_first_not_of
    // returns npos, which min turns into the full length, leaving no digits.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // Sixteen hexadecimal digits fill 64 bits, so a seventeenth significant digit cannot fit.
    if (digits.size() > 16)
    {
        return false;
    }
    number = strings::hexToUint64(digits);
    return true;
}

// Decimal text has to lie in the signed 64-bit range, but hexadecimal text is taken as a bit
// pattern: 0xFFFFFFFFFFFFFFFF gives -1.
bool readSignedNumber(const std::string& text, int64_t& number)
{
    if (strings::isDigits(text))
    {
        errno = 0;
        number = std::strtoll(text.c_str(), nullptr, 10);
        return errno != ERANGE;
    }
    uint64_t pattern = 0;
    if (!readUnsignedNumber(text, pattern))
    {
        return false;
    }
    number = static_cast<int64_t>(pattern);
    return true;
}

// Reads a number text into a signed integer of width bytes; false when it does not fit.
bool readSigned(const std::string& text, uint32_t width, int64_t& number)
{
    // For width 2 this is 32767, and the lower bound -largest - 1 is -32768. Written that way, the
    // bound does not overflow at width 8 either. The width must be 1 to 8 to keep the shift in
    // range.
    const int64_t largest = static_cast<int64_t>((uint64_t(1) << (8 * width - 1)) - 1);
    return readSignedNumber(text, number) && number >= -largest - 1 && number <= largest;
}

// Reads a number text into an unsigned integer of width bytes; false when it does not fit.
bool readUnsigned(const std::string& text, uint32_t width, uint64_t& number)
{
    // Shifts the unwanted high bits out: width 2 shifts by 48 and leaves 0xFFFF, width 8 shifts by
    // 0. A width of 0 would shift by 64, which is undefined.
    const uint64_t largest = ~uint64_t(0) >> (64 - 8 * width);
    return readUnsignedNumber(text, number) && number <= largest;
}

// The number in the low width bytes, sign-extended from the top one.
int64_t signExtended(uint64_t bits, uint32_t width)
{
    // Flipping the sign bit and then subtracting it extends the sign. With width 1, 0xFE becomes
    // 0x7E, and 0x7E - 0x80 is -2; 0x05 becomes 0x85 and returns to 5. Bits above the width must
    // be zero on entry, which readLittleEndian ensures when given the same width.
    const uint64_t signBit = uint64_t(1) << (8 * width - 1);
    return static_cast<int64_t>((bits ^ signBit) - signBit);
}

// "0x" selects hexadecimal, a leading "0" octal, otherwise decimal.
bool readUint128(const std::string& text, Uint128& result)
{
    try
    {
        // cpp_int has no fixed size, so an oversized number is still intact when compared with the
        // limit, before it is narrowed. Malformed text makes the constructor throw, which the
        // catch turns into false.
        const boost::multiprecision::cpp_int number(text);
        if (number > std::numeric_limits<boost::multiprecision::uint128_t>::max())
        {
            return false;
        }
        result = static_cast<Uint128>(number);
        return true;
    }
    catch (...)
    {
        return false;
    }
}
} // namespace

Attribute::Attribute() : type(types::bytepointer()), typeId(types::TypeId::BytePointer) {}

// The id is derived from the type name here and afterwards copied along with it, so the two stay
// in step.
Attribute::Attribute(const std::string& name, const std::string& displayName, const std::string& type)
    : name(name), displayName(displayName), description(""), type(type), typeId(types::idOf(type))
{
}

// Leaves the copying to operator=, so a new field has to be added to the copy list in one place.
Attribute::Attribute(const Attribute& other) : type(types::bytepointer()), typeId(types::TypeId::BytePointer)
{
    *this = other;
}

Attribute& Attribute::operator=(const Attribute& other)
{
    if (this != &other)
    {
        name = other.name;
        displayName = other.displayName;
        description = other.description;
        value = other.value;
        type = other.type;
        typeId = other.typeId;
    }
    return *this;
}

Attribute::~Attribute() = default;

Attribute::Attribute(const Attribute& definition, const uint8_t* bytes, uint32_t count)
    : Attribute(definition)
{
    setValue(bytes, count);
}

// The definition is copied first, then the setValue overload for the argument type replaces its
// value. The argument type, not the definition's type name, therefore decides how many bytes are
// stored: a uint8_t gives one byte even for a 32-bit definition.
#define QVK_TYPED_CONSTRUCTOR(ArgumentType)                                                                  \
    Attribute::Attribute(const Attribute& definition, ArgumentType newValue) : Attribute(definition)         \
    {                                                                                                        \
        setValue(newValue);                                                                                  \
    }

QVK_TYPED_CONSTRUCTOR(const std::string&)
QVK_TYPED_CONSTRUCTOR(const char*)
QVK_TYPED_CONSTRUCTOR(const std::vector<std::string>&)
QVK_TYPED_CONSTRUCTOR(const std::vector<uint64_t>&)
QVK_TYPED_CONSTRUCTOR(const std::vector<Payload>&)
QVK_TYPED_CONSTRUCTOR(ULong)
QVK_TYPED_CONSTRUCTOR(uint8_t)
QVK_TYPED_CONSTRUCTOR(uint16_t)
QVK_TYPED_CONSTRUCTOR(uint32_t)
QVK_TYPED_CONSTRUCTOR(uint64_t)
QVK_TYPED_CONSTRUCTOR(int8_t)
QVK_TYPED_CONSTRUCTOR(int16_t)
QVK_TYPED_CONSTRUCTOR(int32_t)
QVK_TYPED_CONSTRUCTOR(int64_t)
QVK_TYPED_CONSTRUCTOR(bool)
QVK_TYPED_CONSTRUCTOR(const Payload&)
QVK_TYPED_CONSTRUCTOR(const Uint128&)

#undef QVK_TYPED_CONSTRUCTOR

std::string Attribute::getName() const
{
    return name;
}
std::string Attribute::getDisplayName() const
{
    return displayName;
}
std::string Attribute::getDescription() const
{
    return description;
}
std::string Attribute::getType() const
{
    return type;
}
types::TypeId Attribute::getTypeId() const
{
    return typeId;
}
Payload& Attribute::getValue()
{
    return value;
}
const Payload& Attribute::getValue() const
{
    return value;
}
uint32_t Attribute::getSize() const
{
    return value.getSize();
}
void Attribute::setDescription(const std::string& newDescription)
{
    description = newDescription;
}

// The value plays no part: attributes with different bytes are equal when name and type match.
bool Attribute::operator==(const Attribute& other) const
{
    return strings::equals(name, other.name, true) && type == other.type;
}

bool Attribute::operator!=(const Attribute& other) const
{
    return !(*this == other);
}

// Type names are ignored here but not in operator==, so two attributes of one name and different
// types are neither less than each other nor equal.
bool Attribute::operator<(const Attribute& other) const
{
    const size_t common = std::min(name.size(), other.name.size());
    for (size_t i = 0; i < common; ++i)
    {
        // toupper is undefined for negative values other than EOF, hence the cast to unsigned
        // char.
        const int a = std::toupper(static_cast<unsigned char>(name[i]));
        const int b = std::toupper(static_cast<unsigned char>(other.name[i]));
        if (a != b)
        {
            return a < b;
        }
    }
    // With the common part equal, the shorter name comes first: "AB" sorts before "abc".
    return name.size() < other.name.size();
}

void Attribute::setLittleEndian(uint64_t number, uint32_t count)
{
    Payload bytes(count);
    uint8_t* data = bytes.getData();
    // Stops at the eighth byte because a further shift would reach 64 bits. The number 0x1234 with
    // count 4 is stored as 34 12 00 00.
    for (uint32_t i = 0; data != nullptr && i < count && i < 8; ++i)
    {
        data[i] = static_cast<uint8_t>((number >> (8 * i)) & 0xFF);
    }
    value = bytes;
}

void Attribute::setValue(const uint8_t* bytes, uint32_t count)
{
    value = Payload(bytes, count);
}

void Attribute::setValue(const std::string& text)
{
    // Keep the length plus its terminating zero within a 32-bit size.
    const uint32_t length =
        static_cast<uint32_t>(std::min<size_t>(text.size(), std::numeric_limits<uint32_t>::max() - 1));
    // The stored size counts the terminating zero: "abc" takes four bytes, 61 62 63 00, and an
    // empty text takes one. getStringValue relies on that extra byte.
    Payload bytes(length + 1);
    uint8_t* data = bytes.getData();
    if (data != nullptr)
    {
        Memory::memCopy(data, length + 1, text.data(), length);
        data[length] = 0;
    }
    value = bytes;
}

void Attribute::setValue(const char* text)
{
    // A null pointer becomes an empty text, since std::string must not be built from null.
    setValue(std::string(text != nullptr ? text : ""));
}

void Attribute::setValue(const std::vector<std::string>& items)
{
    // The list is kept as one text, which getStringVectorValue splits again at the same separator.
    setValue(strings::join(items, listSeparator));
}

void Attribute::setValue(const std::vector<uint64_t>& numbers)
{
    // The numbers are stored as text in the joined list form, not as 8-byte integers.
    std::vector<std::string> items;
    items.reserve(numbers.size());
    for (uint64_t number : numbers)
    {
        items.push_back(strings::toString(number));
    }
    setValue(items);
}

void Attribute::setValue(const std::vector<Payload>& buffers)
{
    // Starts from an empty value because the loop appends. Each buffer is preceded by its size in
    // four bytes, low byte first, so buffers of 2 and 1 bytes take 4 + 2 + 4 + 1 = 11 bytes. An
    // empty buffer still adds its four size bytes, while an empty vector leaves the value empty.
    value = Payload();
    for (const Payload& buffer : buffers)
    {
        const uint32_t size = buffer.getSize();
        const uint8_t sizeBytes[4] = {
            static_cast<uint8_t>(size & 0xFF), static_cast<uint8_t>((size >> 8) & 0xFF),
            static_cast<uint8_t>((size >> 16) & 0xFF), static_cast<uint8_t>((size >> 24) & 0xFF)};
        value.append(sizeBytes, 4);
        value.append(buffer);
    }
}

void Attribute::setValue(ULong number)
{
    // Stored in four bytes, whatever width the platform gives its own long type.
    setLittleEndian(fromULong(number), 4);
}
void Attribute::setValue(uint8_t number)
{
    setLittleEndian(number, 1);
}
void Attribute::setValue(uint16_t number)
{
    setLittleEndian(number, 2);
}
void Attribute::setValue(uint32_t number)
{
    setLittleEndian(number, 4);
}
void Attribute::setValue(uint64_t number)
{
    setLittleEndian(number, 8);
}
void Attribute::setValue(int8_t number)
{
    // The cast to the unsigned type of the same width keeps the two's complement pattern, so -2 is
    // stored as FE.
    setLittleEndian(static_cast<uint8_t>(number), 1);
}
void Attribute::setValue(int16_t number)
{
    setLittleEndian(static_cast<uint16_t>(number), 2);
}
void Attribute::setValue(int32_t number)
{
    setLittleEndian(static_cast<uint32_t>(number), 4);
}
void Attribute::setValue(int64_t number)
{
    setLittleEndian(static_cast<uint64_t>(number), 8);
}
void Attribute::setValue(bool flag)
{
    // True is stored as exactly 1, the one byte value that getValueAsString shows as true.
    setLittleEndian(flag ? 1 : 0, 1);
}
void Attribute::setValue(const Payload& buffer)
{
    value = buffer;
}

void Attribute::setValue(const Uint128& number)
{
    Payload bytes(16);
    uint8_t* data = bytes.getData();
    // Works on a copy, because the loop takes the lowest byte and shifts the number right until
    // all 16 bytes are written.
    Uint128 work = number;
    for (uint32_t i = 0; data != nullptr && i < 16; ++i)
    {
        data[i] = static_cast<uint8_t>(work & 0xFF);
        work >>= 8;
    }
    value = bytes;
}

// No sign is extended: a one-byte -2, stored as FE, reads as 254. Values longer than eight bytes
// yield their first eight.
uint64_t Attribute::getUint64Value() const
{
    return readLittleEndian(value, 8);
}

Uint128 Attribute::getUint128Value() const
{
    const uint8_t* data = value.getData();
    Uint128 number = 0;
    if (data == nullptr)
    {
        return number;
    }
    const uint32_t size = std::min<uint32_t>(value.getSize(), 16);
    // Runs from the highest byte down, so the first stored byte ends up lowest: 34 12 becomes 0x12
    // and then 0x1234. Bytes after the sixteenth are ignored.
    for (uint32_t i = size; i > 0; --i)
    {
        number <<= 8;
        number |= data[i - 1];
    }
    return number;
}

std::string Attribute::getStringValue() const
{
    const uint8_t* data = value.getData();
    if (data == nullptr || value.getSize() == 0)
    {
        return "";
    }
    // Leaves out the last byte without looking at it, on the rule that it is the terminating zero.
    // Zeros inside the text are kept, as the length comes from the size.
    return std::string(reinterpret_cast<const char*>(data), value.getSize() - 1);
}

std::vector<std::string> Attribute::getStringVectorValue() const
{
    const std::string text = getStringValue();
    // An empty text means an empty list, so it does not reach split.
    if (text.empty())
    {
        return {};
    }
    return strings::split(text, listSeparator);
}

std::string Attribute::getValueAsString() const
{
    const uint32_t size = value.getSize();
    // An empty value still has a text for most number types: signed ones show "-1" and unsigned
    // ones zero, while HexValue gives an empty string.
    const bool empty = size == 0 || value.getData() == nullptr;
    switch (typeId)
    {
    case types::TypeId::Boolean:
        // Looks at the first byte alone; anything but 1, for instance 2, shows as false.
        return strings::toString(!empty && value.getData()[0] == 1);
    case types::TypeId::BytePointer:
    case types::TypeId::ListUint64:
        return strings::toString(value);
    case types::TypeId::Sint8:
    case types::TypeId::Sint16:
    case types::TypeId::Sint32:
    case types::TypeId::Sint64:
    {
        // The same width limits the read and places the sign bit, so a Sint16 holding FE FF shows
        // as -2. A value shorter than its type is filled with zeros and thus comes out
        // non-negative.
        const uint32_t width = types::widthOf(typeId);
        return empty ? "-1" : strings::toString(signExtended(readLittleEndian(value, width), width));
    }
    case types::TypeId::Uint8:
    case types::TypeId::Uint16:
    case types::TypeId::Uint32:
    case types::TypeId::Uint64:
    case types::TypeId::ULong:
        // Up to 8 bytes, whatever the width of the type.
        return strings::toString(readLittleEndian(value, 8));
    case types::TypeId::Uint128:
        return getUint128Value().str();
    case types::TypeId::String:
        return getStringValue();
    case types::TypeId::VectorOfStrings:
        return strings::join(getStringVectorValue(), listSeparator);
    case types::TypeId::HexValue:
    {
        if (empty)
        {
            return "";
        }
        const uint8_t* data = value.getData();
        // Skips leading zero bytes and prints the rest in stored order, not as a little-endian
        // number: 00 12 34 gives 0x1234. A value of nothing but zeros gets its own result, as no
        // byte would remain to print.
        uint32_t first = 0;
        while (first < size && data[first] == 0)
        {
            ++first;
        }
        if (first == size)
        {
            return "0x0";
        }
        return "0x" + strings::bytesToHex(data + first, size - first);
    }
    case types::TypeId::VectorOfPayloads:
    case types::TypeId::None:
        break;
    }
    return "";
}

// A branch sets accepted only after its text has passed the checks, so types without a branch of
// their own end in the rejection below.
Status Attribute::setValueFromString(const std::string& text)
{
    const bool numberText = strings::isDigits(text) || strings::isHex(text);
    const uint32_t width = types::widthOf(typeId);
    bool accepted = false;
    switch (typeId)
    {
    case types::TypeId::String:
        setValue(text);
        accepted = true;
        break;
    case types::TypeId::Boolean:
        if (strings::isBool(text))
        {
            // isBool has already limited the text, so whatever is neither "0" nor "false" in any
            // case counts as true.
            setValue(!(text == "0" || strings::equals(text, "false", true)));
            accepted = true;
        }
        break;
    case types::TypeId::Sint16:
    case types::TypeId::Sint32:
    case types::TypeId::Sint64:
    {
        int64_t number = 0;
        // The assignment is intended: accepted keeps the result for the check after the switch.
        // The && runs the parser only on number text, and since the range was checked, the low
        // width bytes hold the whole number.
        if ((accepted = numberText && readSigned(text, width, number)))
        {
            setLittleEndian(static_cast<uint64_t>(number), width);
        }
        break;
    }
    case types::TypeId::Uint8:
    case types::TypeId::Uint16:
    case types::TypeId::Uint32:
    case types::TypeId::Uint64:
    case types::TypeId::ULong:
    {
        uint64_t number = 0;
        // For a one-byte type "255" is stored as FF, while "256" exceeds the limit and is refused.
        if ((accepted = numberText && readUnsigned(text, width, number)))
        {
            setLittleEndian(number, width);
        }
        break;
    }
    case types::TypeId::Uint128:
    {
        Uint128 number = 0;
        if ((accepted = numberText && readUint128(text, number)))
        {
            setValue(number);
        }
        break;
    }
    // Types that take no text.
    case types::TypeId::Sint8:
    case types::TypeId::BytePointer:
    case types::TypeId::ListUint64:
    case types::TypeId::VectorOfStrings:
    case types::TypeId::HexValue:
    case types::TypeId::VectorOfPayloads:
    case types::TypeId::None:
        break;
    }

    if (!accepted)
    {
        value = Payload();
        return statuses::invalidValueType();
    }
    return Status();
}
} // namespace core
} // namespace qvk
