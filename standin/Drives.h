// The simulated drives: their properties per job and the state file that keeps their settings.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zemta
{
namespace standin
{

enum class Protocol
{
    NVMe,
    SATA
};

struct PropertyDefinition
{
    std::string key;
    std::string displayName;
    std::string type;
    std::string unit;
};

// The definition of a key (exact), or a "string" definition with an empty display name.
PropertyDefinition definition(const std::string& key);
// The definition of a key (exact), or null.
const PropertyDefinition* findDefinition(const std::string& key);

struct Value
{
    std::string key;
    std::string text; // as the value reads on the wire ("True", "42", "0x1A2B", ...)
};

struct SmartAttribute
{
    unsigned id;
    std::string description;
    unsigned normalized;
    unsigned worst;
    unsigned threshold;
    unsigned status;
    uint64_t raw;
};

struct Drive
{
    int index = 0;
    Protocol protocol = Protocol::NVMe;
    std::vector<Value> identity; // the OrvexSSD job, in answer order, settings included
    std::vector<SmartAttribute> smart;
    std::vector<Value> health;      // the HealthMetrics job
    std::vector<Value> performance; // the Performance job

    std::string value(const std::string& key) const; // from identity, "" when absent
    std::string serialNumber() const { return value("SerialNumber"); }
    std::string devicePath() const { return value("DevicePath"); }
};

// The most drives the stand-in simulates; their indexes are 0 to MAX_DRIVE_COUNT - 1.
constexpr int MAX_DRIVE_COUNT = 128;

// Per drive index, the changed values by key.
using State = std::map<int, std::map<std::string, std::string>>;

// Keys whose values the state file keeps.
bool isPersistentKey(const std::string& key);

// Reads the state file; a missing file or a line that does not read is no state.
State loadState(const std::string& path);

// Writes the state file whole (a temporary file in the same folder, then renamed over it).
bool saveState(const std::string& path, const State& state);

// The drives 0 to count-1 with the state applied.
std::vector<Drive> buildDrives(int count, const State& state);

// The value text of a field of a SMART attribute ("ID", "Description", "Normalized", ...).
std::vector<Value> smartValues(const SmartAttribute& attribute);

std::string hexId(unsigned id); // two upper-case hex digits

} // namespace standin
} // namespace zemta
