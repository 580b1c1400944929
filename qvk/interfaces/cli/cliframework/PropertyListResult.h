#pragma once

#include "qvk/interfaces/cli/cliframework/ResultBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace cli
{
namespace framework
{

// One named, ordered list of name/value properties. Copies of a list share its
// value objects; a value is released with the last list that holds it.
class PropertyListResult : public ResultBase
{
public:
    typedef std::shared_ptr<ResultBase> Value;
    typedef std::pair<std::string, Value> Property;
    typedef std::vector<Property> Properties;
    typedef Properties::iterator iterator;
    typedef Properties::const_iterator const_iterator;

    PropertyListResult();
    ~PropertyListResult() override;

    int getCount() const;
    void setName(const std::string& name);

    // Text of the first property whose name matches ignoring case; "" when none.
    std::string operator[](const std::string& name) const;
    bool contains(const std::string& name) const;

    iterator propertiesBegin();
    iterator propertiesEnd();
    const_iterator propertiesBegin() const;
    const_iterator propertiesEnd() const;

    void insert(const std::string& name, const std::string& value);
    // The list takes (shared) ownership of value.
    void insert(const std::string& name, ResultBase* value);

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

    // Text of one held value; an absent value reads as "".
    static std::string valueText(const Value& value);

private:
    Properties properties;
    std::string name;
};

} // namespace framework
} // namespace cli
