#pragma once

#include "qvk/core/AttributeTypes.h"
#include "qvk/core/Payload.h"
#include "qvk/core/Status.h"
#include "qvk/core/ULong.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qvk
{
namespace core
{
// Defined in qvk/core/Uint128.h, which whoever passes or reads a 128-bit value includes.
class Uint128;

// A named value whose type name says how its bytes are read and shown.
// Copies share the value bytes; setting a value always gives a new buffer.
class Attribute
{
public:
    Attribute();
    Attribute(const std::string& name, const std::string& displayName, const std::string& type);
    Attribute(const Attribute& other);
    Attribute& operator=(const Attribute& other);
    ~Attribute();

    // A copy of the definition holding the given value.
    Attribute(const Attribute& definition, const uint8_t* bytes, uint32_t count);
    Attribute(const Attribute& definition, const std::string& value);
    Attribute(const Attribute& definition, const char* value);
    Attribute(const Attribute& definition, const std::vector<std::string>& value);
    Attribute(const Attribute& definition, const std::vector<uint64_t>& value);
    Attribute(const Attribute& definition, const std::vector<Payload>& value);
    Attribute(const Attribute& definition, ULong value);
    Attribute(const Attribute& definition, uint8_t value);
    Attribute(const Attribute& definition, uint16_t value);
    Attribute(const Attribute& definition, uint32_t value);
    Attribute(const Attribute& definition, uint64_t value);
    Attribute(const Attribute& definition, int8_t value);
    Attribute(const Attribute& definition, int16_t value);
    Attribute(const Attribute& definition, int32_t value);
    Attribute(const Attribute& definition, int64_t value);
    Attribute(const Attribute& definition, bool value);
    Attribute(const Attribute& definition, const Payload& value);
    Attribute(const Attribute& definition, const Uint128& value);

    std::string getName() const;
    std::string getDisplayName() const;
    std::string getDescription() const;
    std::string getType() const;
    // The id of the type name; None for a name outside the table.
    types::TypeId getTypeId() const;
    Payload& getValue();
    const Payload& getValue() const;
    uint32_t getSize() const;
    void setDescription(const std::string& description);

    // Names compare without regard to case, type names exactly.
    bool operator==(const Attribute& other) const;
    bool operator!=(const Attribute& other) const;
    // Orders by the upper-cased name only.
    bool operator<(const Attribute& other) const;

    void setValue(const uint8_t* bytes, uint32_t count);
    void setValue(const std::string& value);
    void setValue(const char* value);
    void setValue(const std::vector<std::string>& value);
    void setValue(const std::vector<uint64_t>& value);
    void setValue(const std::vector<Payload>& value);
    void setValue(ULong value);
    void setValue(uint8_t value);
    void setValue(uint16_t value);
    void setValue(uint32_t value);
    void setValue(uint64_t value);
    void setValue(int8_t value);
    void setValue(int16_t value);
    void setValue(int32_t value);
    void setValue(int64_t value);
    void setValue(bool value);
    void setValue(const Payload& value);
    void setValue(const Uint128& value);
    // The low count bytes of the number, low byte first; bytes past the eighth are zero.
    void setLittleEndian(uint64_t number, uint32_t count);

    // Readers of the stored bytes; they never fail.
    uint64_t getUint64Value() const;
    Uint128 getUint128Value() const;
    std::string getStringValue() const;
    std::vector<std::string> getStringVectorValue() const;

    // Text form of the value by its type name.
    std::string getValueAsString() const;
    // Sets the value from text by its type name; a text that does not suit the
    // type gives invalidValueType and leaves the value empty.
    Status setValueFromString(const std::string& text);

private:
    std::string name;
    std::string displayName;
    std::string description;
    Payload value;
    std::string type;
    types::TypeId typeId;
};
} // namespace core
} // namespace qvk
