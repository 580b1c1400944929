/*
 * Declares the list element, which owns children of whatever kind and handles them through the
 * XmlElement interface alone.
 */
#pragma once

#include "qvk/core/xml/XmlElement.h"

namespace qvk
{
namespace core
{
namespace xml
{

// An element holding an ordered sequence of child elements.
class XmlList : public XmlElement
{
public:
    // Serves both as the tag written by toXml and, passed to the base as name, as the type that
    // find compares.
    inline static const std::string _type{"List"};

    XmlList();
    ~XmlList() override;

    std::string& toXml(std::string& out) const override;
    std::vector<std::unique_ptr<XmlElement>> find(const std::string& type, const std::string& key,
                                                  const std::string& value,
                                                  std::uint8_t depth) const override;
    std::unique_ptr<XmlElement> clone() const override;
    bool isEmpty() const override;

    std::unique_ptr<XmlList> copy() const;

    // Entries must not be null: writing, searching and copying dereference each one without a
    // check.
    std::vector<std::unique_ptr<XmlElement>> children;
};

} // namespace xml
} // namespace core
} // namespace qvk
