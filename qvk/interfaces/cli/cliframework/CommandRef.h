// A command together with the registered feature that offered it.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandSpec.h"

#include <utility>

namespace cli
{
namespace framework
{

class FeatureBase;

class CommandRef : public CommandSpec
{
public:
    CommandRef() : feature(nullptr) {}
    CommandRef(const CommandSpec& spec, FeatureBase* feature) : CommandSpec(spec), feature(feature) {}
    CommandRef(CommandSpec&& spec, FeatureBase* feature) : CommandSpec(std::move(spec)), feature(feature) {}

    FeatureBase* feature; // not owned
};

} // namespace framework
} // namespace cli
