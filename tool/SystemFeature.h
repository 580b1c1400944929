// The feature that shows and changes the tool's own settings (the configuration file).
#pragma once

#include "qvk/core/Attribute.h"
#include "qvk/core/AttributeList.h"
#include "qvk/interfaces/cli/cliframework/CommandPart.h"
#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/FeatureBase.h"
#include "qvk/interfaces/cli/cliframework/ObjectListResult.h"
#include "qvk/interfaces/cli/cliframework/ParsedCommand.h"
#include "qvk/interfaces/cli/cliframework/ResultBase.h"

#include <memory>
#include <string>
#include <vector>

namespace zemta
{
namespace system
{

// The target of the system feature's commands; a value given with it is not read.
extern const cli::framework::CommandPart TARGET_SYSTEM;

// Settings that show lists when neither -all nor -display is given (case ignored).
const std::vector<std::string> DEFAULT_DISPLAY_PROPERTIES = {"enableLog", "logFile"};

// True when name equals an element of list, both lower-cased.
bool contains(std::vector<std::string> list, std::string name);

class SystemFeature : public cli::framework::FeatureBase
{
public:
    // Loads the configuration file; a missing or invalid file is replaced by the defaults.
    SystemFeature();
    ~SystemFeature() override;

    cli::framework::ResultBase* run(const int& commandId, cli::framework::ParsedCommand& parsed) override;
    void getPaths(std::vector<cli::framework::CommandSpec>& specs) override;

    void load();
    cli::framework::ResultBase* setProperty(qvk::core::Attribute definition,
                                            cli::framework::ParsedCommand& parsed);
    cli::framework::ResultBase* save(qvk::core::Attribute property);
    cli::framework::ObjectListResult* show(cli::framework::ParsedCommand& parsed);

    const qvk::core::AttributeList& getSettings() const { return *config; }

private:
    // Replaces the settings with those of the file when it is valid.
    bool readSettings();

    std::string name;
    std::unique_ptr<qvk::core::AttributeList> config;
};

} // namespace system
} // namespace zemta
