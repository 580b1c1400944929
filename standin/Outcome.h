// What a job handler produced: a status and, on success, the answer's output object.
#pragma once

#include "standin/Statuses.h"
#include "standin/XmlWriter.h"

#include <optional>
#include <string>

namespace zemta
{
namespace standin
{

struct Outcome
{
    StatusId status = StatusId::Success;
    std::optional<XmlNode> output; // the answer's output object on success
};

// The outcome of a handler that failed with the status: no output.
Outcome failure(StatusId status);

// An empty output object of the job, for a handler to fill.
XmlNode outputObject(const std::string& job);

} // namespace standin
} // namespace zemta
