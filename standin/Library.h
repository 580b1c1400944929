// The behaviour behind the seven entry points; exports.cpp only forwards to these.
#pragma once

#include <cstdint>

namespace zemta
{
namespace standin
{
namespace library
{

// Logs the call and returns the version number the build reports.
uint64_t getVersion(uint64_t reported);
int32_t load(int32_t value);
int32_t unload();
int32_t enableLogger(const char* fileName, uint32_t length, int32_t first, int32_t second);
bool setLsiPath(const char* path, uint32_t length);
int32_t send(const char* request, uint32_t length, uint64_t* jobHandle);
int32_t receive(uint64_t jobHandle, uint8_t* buffer, uint32_t* size);

} // namespace library
} // namespace standin
} // namespace zemta
