// Target records and verbs of the drive commands.
#pragma once

#include "qvk/interfaces/cli/cliframework/CommandPart.h"

#include <string>

namespace zemta
{
namespace orvexssd
{
// A const object at namespace scope is private to its source file by default. These extern
// declarations, which the defining source file includes, give the definitions external linkage, so
// all users share one object.
extern const std::string VERB_ATTACH;
extern const std::string VERB_DETACH;

// The records get their contents during static initialization of the defining source file. Use
// them inside functions, not to initialize globals elsewhere, where they may still be empty.
extern const cli::framework::CommandPart TARGET_ORVEXSSD;
extern const cli::framework::CommandPart TARGET_ORVEXSSD_SELECT;
extern const cli::framework::CommandPart TARGET_ORVEXSSD_REQUIRED;
extern const cli::framework::CommandPart TARGET_SENSOR;
extern const cli::framework::CommandPart TARGET_PERFORMANCE;
// Records with the same prefix stand for the same command line word. Pick by the flags in the
// definition, not by the suffix: TARGET_NAMESPACE takes no value, while its three relatives
// require one.
extern const cli::framework::CommandPart TARGET_NAMESPACE_OPTIONAL;
extern const cli::framework::CommandPart TARGET_NAMESPACE;
extern const cli::framework::CommandPart TARGET_NAMESPACE_IDENTIFY;
extern const cli::framework::CommandPart TARGET_NAMESPACE_REQUIRED;
extern const cli::framework::CommandPart TARGET_NVMECONTROLLER_OPTIONAL;
extern const cli::framework::CommandPart TARGET_NVMECONTROLLER;
extern const cli::framework::CommandPart TARGET_NVMECONTROLLER_FLAG;
extern const cli::framework::CommandPart TARGET_NVMEFORMAT;
extern const cli::framework::CommandPart TARGET_STANDBY;
extern const cli::framework::CommandPart TARGET_SELFTEST;
extern const cli::framework::CommandPart TARGET_LATENCYSTATISTICS;
extern const cli::framework::CommandPart TARGET_HDATEMPERATURE;
extern const cli::framework::CommandPart TARGET_PHYCOUNTERS;
extern const cli::framework::CommandPart TARGET_NVMELOG;
extern const cli::framework::CommandPart TARGET_SMART;
extern const cli::framework::CommandPart TARGET_IDENTIFY;
extern const cli::framework::CommandPart TARGET_NLOG;
extern const cli::framework::CommandPart TARGET_EVENTLOG;
extern const cli::framework::CommandPart TARGET_ASSERTLOG;
extern const cli::framework::CommandPart TARGET_GPL;
extern const cli::framework::CommandPart TARGET_EYE_DIAGRAM;
} // namespace orvexssd
} // namespace zemta
