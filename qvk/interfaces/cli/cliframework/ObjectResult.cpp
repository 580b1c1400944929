/*
 * Renders a tree in which each object has named properties, whose values are results of their own,
 * and child objects. The insert methods build the tree and take ownership of the pointers given to
 * them, which the destructor deletes. Text, XML, JSON and CSV output write an object's own
 * properties first and then call the same method on its children, skipping null entries. XML and
 * JSON take their indentation from the shared string tab, which TabLevel lengthens while children
 * are written.
 */
#include "qvk/interfaces/cli/cliframework/ObjectResult.h"

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/OutputEscaping.h"
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"
#include "qvk/interfaces/cli/cliframework/TraceScope.h"

#include <algorithm>

namespace cli
{
namespace framework
{

// One string for all objects, so a child sees the depth its parent has set. XML and JSON output
// therefore must not run on two threads at once.
std::string ObjectResult::tab;

namespace
{
// Lengthens ObjectResult::tab by one level and gives back exactly what it
// found when the writer leaves, however it leaves.
class TabLevel
{
public:
    TabLevel() : saved(ObjectResult::tab) { ObjectResult::tab += "\t"; }
    ~TabLevel() { ObjectResult::tab = saved; }
    TabLevel(const TabLevel&) = delete;
    TabLevel& operator=(const TabLevel&) = delete;

private:
    std::string saved;
};

// An XML element name cannot hold a space: "Disk Info" becomes "Disk_Info".
std::string rootElementName(std::string name)
{
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

std::string propertyElementName(std::string name)
{
    std::replace(name.begin(), name.end(), ' ', '_');
    // remove_if only moves the kept characters forward; erase cuts off the rest. "Size (GB)" is
    // "Size_(GB)" by now and ends as "Size_GB".
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '(' || c == ')'; }),
               name.end());
    return name;
}

// Both strings must match exactly. Only outputText asks, so XML, JSON and CSV still show the
// property.
bool hiddenInText(const std::string& name, const std::string& value)
{
    return name == "Bootloader" && value == "Property not found";
}
} // namespace

ObjectResult::ObjectResult()
{
    CLI_FRAMEWORK_TRACE();
}

ObjectResult::ObjectResult(const std::string& newRoot) : root(newRoot)
{
    CLI_FRAMEWORK_TRACE();
}

// Deleting a child runs this destructor on its subtree. A pointer may therefore be inserted only
// once, and has to come from new.
ObjectResult::~ObjectResult()
{
    for (ObjectResult*& child : children)
    {
        delete child;
        child = nullptr;
    }
    for (Property& property : properties)
    {
        delete property.second;
        property.second = nullptr;
    }
    children.clear();
    properties.clear();
}

void ObjectResult::setRoot(const std::string& newRoot)
{
    CLI_FRAMEWORK_TRACE();
    root = newRoot;
}

std::string ObjectResult::getRoot() const
{
    return root;
}

int ObjectResult::getCount() const
{
    CLI_FRAMEWORK_TRACE();
    return static_cast<int>(children.size());
}

ObjectResult::Children::iterator ObjectResult::childrenBegin()
{
    return children.begin();
}

ObjectResult::Children::iterator ObjectResult::childrenEnd()
{
    return children.end();
}

ObjectResult::Properties::iterator ObjectResult::propertiesBegin()
{
    return properties.begin();
}

ObjectResult::Properties::iterator ObjectResult::propertiesEnd()
{
    return properties.end();
}

// Searches this object's own properties, not its children; a property whose value is null counts
// as well.
bool ObjectResult::contains(const std::string& name) const
{
    CLI_FRAMEWORK_TRACE();
    for (const Property& property : properties)
    {
        if (stringsIEqual(property.first, name))
        {
            return true;
        }
    }
    return false;
}

// Takes ownership of the child and replaces its root by name. A null child is dropped.
void ObjectResult::insert(const std::string& name, ObjectResult* child)
{
    CLI_FRAMEWORK_TRACE();
    if (child == nullptr)
    {
        return;
    }
    child->setRoot(name);
    children.push_back(child);
}

void ObjectResult::insert(const std::string& name, const std::string& value)
{
    CLI_FRAMEWORK_TRACE();
    // Appends without looking for the name, so inserting it twice gives two properties.
    properties.emplace_back(name, new SimpleResult(value));
}

void ObjectResult::insert(const std::string& name, ResultBase* value)
{
    CLI_FRAMEWORK_TRACE();
    // Owned from here on. Unlike a null child, a null value is stored, and the output methods skip
    // it.
    properties.emplace_back(name, value);
}

bool ObjectResult::hasChildren() const
{
    // insert stores no null child, but a slot can be set to null through childrenBegin.
    return std::any_of(children.begin(), children.end(), [](const ObjectResult* c) { return c != nullptr; });
}

bool ObjectResult::hasValues() const
{
    return std::any_of(properties.begin(), properties.end(),
                       [](const Property& p) { return p.second != nullptr; });
}

std::string ObjectResult::outputText()
{
    CLI_FRAMEWORK_TRACE();
    std::stringstream stream;
    if (!root.empty())
    {
        stream << "\n- " << root << " -\n";
    }
    if (hasValues())
    {
        stream << "\n";
        for (const Property& property : properties)
        {
            if (property.second == nullptr)
            {
                continue;
            }
            const std::string value = property.second->output();
            if (!hiddenInText(property.first, value))
            {
                stream << property.first << " : " << value << "\n";
            }
        }
    }
    for (ObjectResult* child : children)
    {
        if (child != nullptr)
        {
            stream << child->outputText();
        }
    }
    // An object whose only property is hidden still has values, so it gets no NO_RESULTS line.
    if (!hasValues() && !hasChildren())
    {
        stream << "\n" << NO_RESULTS << "\n";
    }
    return stream.str();
}

std::string ObjectResult::outputXml()
{
    CLI_FRAMEWORK_TRACE();
    std::stringstream stream;
    const std::string element = rootElementName(root);
    stream << tab << "<" << element << ">";
    if (hasValues())
    {
        for (const Property& property : properties)
        {
            if (property.second == nullptr)
            {
                continue;
            }
            const std::string tag = propertyElementName(property.first);
            stream << "\n"
                   << tab << "\t<" << tag << ">" << escapeXmlText(property.second->output()) << "</" << tag
                   << ">";
        }
        stream << "\n";
    }
    if (hasChildren())
    {
        // Ends with this block, so the closing tag is back at the depth of the opening one.
        TabLevel level;
        stream << "\n";
        for (ObjectResult* child : children)
        {
            if (child != nullptr)
            {
                stream << child->outputXml();
            }
        }
    }
    else if (!hasValues())
    {
        stream << "\n";
    }
    stream << tab << "</" << element << ">\n";
    return stream.str();
}

std::string ObjectResult::outputEsxXml()
{
    CLI_FRAMEWORK_TRACE();
    return EMPTY_TEXT;
}

std::string ObjectResult::outputJson()
{
    CLI_FRAMEWORK_TRACE();
    std::stringstream stream;
    stream << tab << "{\n";
    OutputPropertyJson(properties, EMPTY_TEXT, stream);
    if (hasChildren())
    {
        TabLevel level;
        // The last non-null child is found first, because it alone gets no comma: for A, B, null
        // the comma follows only A.
        const ObjectResult* last = nullptr;
        for (ObjectResult* child : children)
        {
            if (child != nullptr)
            {
                last = child;
            }
        }
        for (ObjectResult* child : children)
        {
            if (child == nullptr)
            {
                continue;
            }
            stream << tab << "\"" << escapeJsonString(child->root) << "\":\n" << child->outputJson();
            if (child != last)
            {
                stream << ",";
            }
            stream << "\n";
        }
    }
    stream << tab << "}";
    return stream.str();
}

void ObjectResult::OutputPropertyJson(const Properties& list, const std::string& indentation,
                                      std::stringstream& stream)
{
    CLI_FRAMEWORK_TRACE();
    // The last property needs a comma when children come after it in the same JSON object.
    const bool childrenFollow = hasChildren();
    for (auto property = list.begin(); property != list.end(); ++property)
    {
        if (property->second == nullptr)
        {
            continue;
        }
        stream << "\t" << tab << indentation << "\"" << escapeJsonString(property->first)
               << "\":" << formatJsonValue(property->second->output());
        // Looks past null entries, which write nothing: a property followed only by nulls counts
        // as the last.
        const bool moreFollow = std::any_of(std::next(property), list.end(),
                                            [](const Property& p) { return p.second != nullptr; });
        if (moreFollow || childrenFollow)
        {
            stream << ",";
        }
        stream << "\n";
    }
}

std::string ObjectResult::outputCSV()
{
    CLI_FRAMEWORK_TRACE();
    std::stringstream stream;
    // Properties share one line and children start on it. A property Id with value 1 and a child A
    // with Id 2 give "Id,1,A," and then "Id,2,,".
    for (const Property& property : properties)
    {
        if (property.second != nullptr)
        {
            stream << property.first << "," << property.second->output() << ",";
        }
    }
    for (ObjectResult* child : children)
    {
        if (child != nullptr)
        {
            stream << child->root << ",\n" << child->outputCSV() << ",\n";
        }
    }
    return stream.str();
}

} // namespace framework
} // namespace cli
