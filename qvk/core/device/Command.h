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

// Base of every device command: the command set it belongs to (the key by which a
// device picks the command path that runs it) and the command's own name.
class Command
{
public:
    Command(const std::string& commandSet, const std::string& name);
    virtual ~Command();

    Command& operator=(const Command&) = delete;

    // A new, independent copy of the most-derived command, owned by the caller.
    virtual Command* clone() const = 0;
    virtual std::string toString() const = 0;
    virtual std::unique_ptr<xml::XmlObject> toXml() const = 0;
    // Copies the command set and the name of other; nothing else.
    virtual void assign(const Command& other);

    std::string getCommandSet() const;
    std::string getName() const;

protected:
    Command(const Command& other) = default;

private:
    std::string commandSet;
    std::string name;
};

} // namespace core
} // namespace qvk
