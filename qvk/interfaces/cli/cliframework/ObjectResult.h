#pragma once

#include "qvk/interfaces/cli/cliframework/ResultBase.h"

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace cli
{
namespace framework
{

// A tree node: a name, named values and named child nodes, all kept in
// insertion order. The node owns its children and its values.
class ObjectResult : public ResultBase
{
public:
    typedef std::vector<ObjectResult*> Children;
    typedef std::pair<std::string, ResultBase*> Property;
    typedef std::vector<Property> Properties;

    // Indentation of the nested nvmxml and json writers; empty between writes.
    static std::string tab;

    ObjectResult();
    explicit ObjectResult(const std::string& root);
    ~ObjectResult() override;

    ObjectResult(const ObjectResult&) = delete;
    ObjectResult& operator=(const ObjectResult&) = delete;

    void setRoot(const std::string& root);
    std::string getRoot() const;
    int getCount() const;

    Children::iterator childrenBegin();
    Children::iterator childrenEnd();
    Properties::iterator propertiesBegin();
    Properties::iterator propertiesEnd();

    bool contains(const std::string& name) const;

    // Names the child and takes ownership of it; a null child is ignored.
    void insert(const std::string& name, ObjectResult* child);
    void insert(const std::string& name, const std::string& value);
    // Takes ownership of value.
    void insert(const std::string& name, ResultBase* value);

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputJson() override;
    std::string outputCSV() override;

    void OutputPropertyJson(const Properties& properties, const std::string& indentation,
                            std::stringstream& stream);

private:
    bool hasChildren() const;
    bool hasValues() const;

    std::string root;
    Children children;
    Properties properties;
};

} // namespace framework
} // namespace cli
