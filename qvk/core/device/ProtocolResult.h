#pragma once

#include <memory>
#include <string>

namespace qvk
{
namespace core
{

namespace xml
{
class XmlObject;
}

// A protocol-specific outcome of a command, kept in its command result.
class ProtocolResult
{
public:
    ProtocolResult();
    virtual ~ProtocolResult();

    ProtocolResult& operator=(const ProtocolResult&) = delete;

    // A new copy owned by the caller.
    virtual ProtocolResult* clone() const = 0;
    virtual std::string toString() const = 0;
    virtual std::unique_ptr<xml::XmlObject> toXml() const = 0;

protected:
    ProtocolResult(const ProtocolResult& other) = default;
};

} // namespace core
} // namespace qvk
