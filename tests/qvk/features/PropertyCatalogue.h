#pragma once

#include "qvk/core/Attribute.h"

#include <string>
#include <vector>

// Every property definition, expanded from the groups' row lists. Test use only.

enum class RowShape
{
    Plain,
    Unit,
    Alias,
    Keyed
};

struct CatalogueRow
{
    std::string group;    // the namespace, e.g. "qvk::features::format::properties"
    std::string function; // the definition's name within the namespace
    qvk::core::Attribute (*make)();
    RowShape shape;
    // What the row itself spells; empty for an alias, whose texts come from its target.
    std::string key;
    std::string displayName;
    std::string typeFunction;
    std::string unit;
    qvk::core::Attribute (*aliasTarget)();
};

const std::vector<CatalogueRow>& catalogue();
