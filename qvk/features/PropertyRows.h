#pragma once

#include "qvk/core/Attribute.h"
#include "qvk/core/AttributeTypes.h"

// Property definitions are written as rows of a list macro, one list per group namespace:
//
//   #define QVK_<GROUP>_PROPERTY_ROWS(PLAIN, UNIT, ALIAS, KEYED) ...
//
// Each row takes one of four shapes:
//   PLAIN(Key, "Display name", type)              the function is named like the key
//   UNIT(Key, "Display name", type, "Unit")       as PLAIN, with the unit as description
//   ALIAS(Key, ::target::namespace)               returns target::namespace::Key() unchanged
//   KEYED(Function, "Key", "Display name", type)  for a key that is no valid function name
//
// `type` names one of the type-name functions of qvk::core::types. The group header expands
// the list with QVK_PROPERTY_DECLARATIONS inside its namespace, the group source with
// QVK_PROPERTY_DEFINITIONS. Every definition builds a fresh attribute with an empty value.

#define QVK_PROPERTY_DECLARE_(key, display, type) ::qvk::core::Attribute key();
#define QVK_PROPERTY_DECLARE_UNIT_(key, display, type, unit) ::qvk::core::Attribute key();
#define QVK_PROPERTY_DECLARE_ALIAS_(key, target) ::qvk::core::Attribute key();
#define QVK_PROPERTY_DECLARE_KEYED_(function, key, display, type) ::qvk::core::Attribute function();

#define QVK_PROPERTY_DEFINE_(key, display, type)                                                             \
    ::qvk::core::Attribute key()                                                                             \
    {                                                                                                        \
        return ::qvk::core::Attribute(#key, display, ::qvk::core::types::type());                            \
    }
#define QVK_PROPERTY_DEFINE_UNIT_(key, display, type, unit)                                                  \
    ::qvk::core::Attribute key()                                                                             \
    {                                                                                                        \
        ::qvk::core::Attribute attribute(#key, display, ::qvk::core::types::type());                         \
        attribute.setDescription(unit);                                                                      \
        return attribute;                                                                                    \
    }
#define QVK_PROPERTY_DEFINE_ALIAS_(key, target)                                                              \
    ::qvk::core::Attribute key()                                                                             \
    {                                                                                                        \
        return target::key();                                                                                \
    }
#define QVK_PROPERTY_DEFINE_KEYED_(function, key, display, type)                                             \
    ::qvk::core::Attribute function()                                                                        \
    {                                                                                                        \
        return ::qvk::core::Attribute(key, display, ::qvk::core::types::type());                             \
    }

#define QVK_PROPERTY_DECLARATIONS(ROWS)                                                                      \
    ROWS(QVK_PROPERTY_DECLARE_, QVK_PROPERTY_DECLARE_UNIT_, QVK_PROPERTY_DECLARE_ALIAS_,                     \
         QVK_PROPERTY_DECLARE_KEYED_)
#define QVK_PROPERTY_DEFINITIONS(ROWS)                                                                       \
    ROWS(QVK_PROPERTY_DEFINE_, QVK_PROPERTY_DEFINE_UNIT_, QVK_PROPERTY_DEFINE_ALIAS_,                        \
         QVK_PROPERTY_DEFINE_KEYED_)
