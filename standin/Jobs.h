// Turns one request document into its answer document.
#pragma once

#include "standin/Settings.h"

#include <string>

namespace zemta
{
namespace standin
{

// The answer to a request text: always a document (or, under the answer faults, what they ask
// for). Set requests change the state file named in the settings.
std::string answerRequest(const std::string& text, const Settings& settings);

} // namespace standin
} // namespace zemta
