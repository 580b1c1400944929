// The feature that answers "version": the tool's name, version and purpose, and its licence.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/FeatureBase.h"
#include "qvk/interfaces/cli/cliframework/ObjectListResult.h"
#include "qvk/interfaces/cli/cliframework/ParsedCommand.h"
#include "qvk/interfaces/cli/cliframework/ResultBase.h"

#include <string>
#include <vector>

namespace cli
{
namespace version
{

extern const std::string LICENSE_HEADER;
extern const std::string LICENSE_BODY;

inline const std::string TOOL_NAME = "Orvex(R) Zemta";
inline const std::string TOOL_VERSION = "3.0.19";
inline const std::string TOOL_DESCRIPTION = "Interact and configure Orvex SSDs.";

// The licence as shown: header, a blank line, name and version, a blank line, the agreement.
std::string licenseText();

class VersionFeature : public cli::framework::FeatureBase
{
public:
    VersionFeature();
    ~VersionFeature() override;

    cli::framework::ResultBase* run(const int& commandId, cli::framework::ParsedCommand& parsed) override;
    void getPaths(std::vector<cli::framework::CommandSpec>& specs) override;

    cli::framework::ObjectListResult* showVersion(cli::framework::ParsedCommand& parsed);

private:
    std::string name;
};

} // namespace version
} // namespace cli
