// The settings that set requests change, with their jobs, types, protocols and ranges.
#pragma once

#include "standin/Drives.h"
#include "standin/Request.h"
#include "standin/Statuses.h"

#include <cstdint>
#include <map>
#include <string>

namespace zemta
{
namespace standin
{

struct SetOutcome
{
    StatusId status = StatusId::SetSuccess;
    std::map<std::string, std::string> changes; // key to the value text to keep
};

// Decimal digits, or hexadecimal after "0x"; no sign, nothing beyond 64 bits.
bool parseUnsigned(const std::string& text, uint64_t& value);

// True when the job takes set requests.
bool isSetJob(const std::string& job);

// Checks one property of a set request against the drive and works out what it changes.
SetOutcome applySetting(const std::string& job, const RequestProperty& property, const Drive& drive);

} // namespace standin
} // namespace zemta
