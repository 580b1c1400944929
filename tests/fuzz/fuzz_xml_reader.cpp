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

// Aborts instead of using assert, so a broken expectation still stops the fuzzer when NDEBUG is
// defined.
void check(bool condition)
{
    if (!condition)
    {
        std::abort();
    }
}

// Takes a property through attribute, XML and back to an attribute, then compares name, type,
// description and value text. A property that yields no attribute is accepted and ends the check;
// once one has converted, its written form has to convert too.
void convertProperty(const xml::XmlProperty& property)
{
    auto attribute = XmlConverter::toAttribute(property);
    if (!attribute)
    {
        return;
    }
    // An attribute read from a property writes a property that reads back as the same attribute.
    auto written = XmlConverter::toXml(*attribute);
    auto again = XmlConverter::toAttribute(*written);
    check(again != nullptr);
    check(again->getName() == attribute->getName());
    check(again->getType() == attribute->getType());
    check(again->getDescription() == attribute->getDescription());
    const std::string valueText = attribute->getValueAsString();
    check(written->getAttribute(xml::tags::Value) == valueText);
    XmlConverter::toXml(attribute->getValue());
}

// Declared ahead because convertElement and convertGroup call each other.
template <class Group> void convertGroup(const Group& group);

// Picks the conversion from the element's dynamic type and recurs into whatever it contains, so
// call depth follows the nesting of the tree. An element of a kind not tested for here is passed
// over.
void convertElement(const xml::XmlElement& element)
{
    if (const auto* property = dynamic_cast<const xml::XmlProperty*>(&element))
    {
        convertProperty(*property);
    }
    else if (const auto* object = dynamic_cast<const xml::XmlObject*>(&element))
    {
        auto list = XmlConverter::toAttributeList(*object);
        auto written = XmlConverter::toXml(*list);
        // The count is held against the converted list and not the object's own properties,
        // because a property may yield no attribute and properties with equal names share one
        // entry.
        check(written->properties.size() == list->size());
        convertGroup(*object);
    }
    else if (const auto* message = dynamic_cast<const xml::XmlMessage*>(&element))
    {
        convertGroup(*message);
    }
    else if (const auto* list = dynamic_cast<const xml::XmlList*>(&element))
    {
        // The result must have one attribute list per child, so a child that holds nothing to
        // convert still counts.
        check(XmlConverter::toAttributeLists(*list).size() == list->children.size());
        for (const auto& child : list->children)
        {
            convertElement(*child);
        }
    }
}

// Works for both objects and messages, which share the three member names used here but are
// handled as separate types by the caller.
template <class Group> void convertGroup(const Group& group)
{
    for (const auto& property : group.properties)
    {
        convertElement(*property);
    }
    for (const auto& list : group.lists)
    {
        convertElement(*list);
    }
    for (const auto& object : group.objects)
    {
        convertElement(*object);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Kit records stay off the console.
    static const bool initialized = (global_logging::initialize(), true);
    (void)initialized;

    // The length is passed explicitly because the input is not zero-terminated and may contain
    // zero bytes.
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto tree = XmlConverter::toXml(text);
    if (!tree)
    {
        return 0;
    }

    // This text is the reference for the later checks: both ways of printing, the second reading
    // and the clone must all reproduce it.
    const std::string written = xml::toXmlString(*tree);
    check(written == strings::toString(*tree));

    // A written tree reads back as itself, unless a decoded "&#0;" put a NUL into a value.
    if (written.find('\0') == std::string::npos)
    {
        auto again = XmlConverter::toXml(written);
        check(again != nullptr);
        check(xml::toXmlString(*again) == written);
    }

    convertElement(*tree);

    // The clone is compared before anything is removed from it. The removals further down work on
    // the clone, so the searched tree keeps its properties; the cast gives null when the root is
    // not an XmlObject, and the removals are then skipped.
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
