// fuzz-links: qvk_core
// Feeds arbitrary text through the XML reader; whatever tree comes out is
// written back, read again, searched, copied and converted to kit values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "qvk/core/GlobalLogging.h"
#include "qvk/core/xml/XmlConverter.h"

using namespace qvk::core;

namespace
{

void check(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kit records stay off the console.
    static const bool initialized = (global_logging::initialize(), true);
    (void)initialized;

    const std::string text(reinterpret_cast<const char*>(data), size);
    auto tree = XmlConverter::toXml(text);
    if (!tree)
    {
        return 0;
    }

    const std::string written = xml::toXmlString(*tree);
    check(written == strings::toString(*tree));

    // A written tree reads back as itself, unless a decoded "&#0;" put a NUL into a value.
    if (written.find('\0') == std::string::npos)
    {
        auto again = XmlConverter::toXml(written);
        check(again != nullptr);
        check(xml::toXmlString(*again) == written);
    }

    auto copy = tree->clone();
    check(xml::toXmlString(*copy) == written);
    auto found = tree->find("", "", "", 3);
    auto statuses = tree->find(xml::XmlObject::_type, xml::tags::Category, xml::categories::Status, 2);
    (void)statuses;
    tree->isEmpty();
    if (auto* object = dynamic_cast<xml::XmlObject*>(copy.get()))
    {
        object->removeProperties({"name", ""});
        object->removeProperty("");
    }
    return 0;
}
