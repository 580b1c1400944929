#pragma once

#include "qvk/interfaces/cli/cliframework/PropertyListResult.h"
#include "qvk/interfaces/cli/cliframework/ResultBase.h"

#include <string>
#include <utility>
#include <vector>

namespace cli
{
namespace framework
{

// A list of named objects, each described by its own property list.
class ObjectListResult : public ResultBase
{
public:
    typedef std::pair<std::string, PropertyListResult> Object;
    typedef std::vector<Object> Objects;
    typedef Objects::iterator iterator;

    ObjectListResult();
    ~ObjectListResult() override;

    void setRoot(const std::string& root);
    int getCount() const;
    iterator begin();
    iterator end();

    // Names the caller's list, then keeps a copy that shares its values.
    void insert(const std::string& name, PropertyListResult& list);

    // Width of the text-table column headed by propertyName.
    unsigned int columnWidth(const std::string& propertyName) const;

    std::string outputText() override;
    std::string outputXml() override;
    std::string outputEsxXml() override;
    std::string outputTextTable() override;
    std::string outputJson() override;
    std::string outputCSV() override;

private:
    Objects objects;
    std::string root;
};

} // namespace framework
} // namespace cli
