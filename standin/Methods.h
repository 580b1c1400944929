// Method jobs: operations on the drives and the logs they read.
#pragma once

#include "standin/Drives.h"
#include "standin/Outcome.h"
#include "standin/Request.h"

#include <string>
#include <vector>

namespace zemta
{
namespace standin
{

// True when the job answers Method requests.
bool isMethodJob(const std::string& job);

// Runs a Method job on the selected drives; named tells whether the request named a drive.
// logSize, when not 0, is the byte count of the Nlog, EventLog and AssertLog payloads.
Outcome runMethod(const Request& request, const std::vector<const Drive*>& drives, bool named,
                  std::size_t logSize = 0);

// The bytes a drive's log holds, as upper-case hexadecimal text: a pattern keyed by the serial
// number and the job, so every drive and log has its own content.
std::string logBytes(const std::string& serialNumber, const std::string& job, std::size_t size);

} // namespace standin
} // namespace zemta
