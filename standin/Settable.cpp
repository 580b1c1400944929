/*
 * Checks set requests against a table of settings and works out which values they change. isSetJob
 * tells whether a job has rows in the table; applySetting finds the row by job and property name,
 * tests the drive's protocol and the presence of a value, and then runs the row's check. A check
 * reads the value text, writes normalized text into the outcome's changes and returns the status.
 * Nothing is written to the drive here: the changes are handed to the caller, and they are empty
 * after a failure.
 */
#include "standin/Settable.h"
#include "standin/Text.h"

#include <cctype>
#include <cstdint>
#include <functional>
#include <limits>

namespace zemta
{
namespace standin
{

// Reads the digits from left to right into value. An empty text leaves value alone, but a failure
// at a later digit leaves a partial number in it, so callers must look at the result first.
bool parseUnsigned(const std::string& text, uint64_t& value)
{
    std::string digits = text;
    int base = 10;
    // A bare "0x" is too short for this branch, stays decimal and fails at the 'x'.
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X'))
    {
        digits = digits.substr(2);
        base = 16;
    }
    if (digits.empty())
    {
        return false;
    }
    value = 0;
    for (char c : digits)
    {
        int digit;
        if (c >= '0' && c <= '9')
        {
            digit = c - '0';
        }
        else if (base == 16 && std::isxdigit(static_cast<unsigned char>(c)))
        {
            // Maps 'a' or 'A' to 10 and 'f' or 'F' to 15.
            digit = std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        }
        else
        {
            return false;
        }
        // Tests before multiplying, since unsigned overflow would wrap without notice. With
        // 1844674407370955161 read so far, a next digit 5 gives the largest 64-bit value and
        // passes, while a 6 lowers the limit to 1844674407370955160 and is refused.
        if (value > (std::numeric_limits<uint64_t>::max() - digit) / base)
        {
            return false;
        }
        value = value * base + digit;
    }
    return true;
}

namespace
{

// The drives a setting is meant for; applySetting compares it with the drive's protocol.
enum class Applies
{
    NVMe,
    SATA,
    Both
};

using Check = std::function<StatusId(const std::string& text, const Drive& drive, SetOutcome& outcome)>;

// One row of the table. Job and key together pick the row, and check judges the value once the
// drive is known to fit.
struct Setting
{
    const char* job;
    const char* key;
    Applies applies;
    StatusId unsupported; // answer for a drive of the other protocol
    Check check;
};

// Strips one leading minus and leaves the rest to parseUnsigned, so "--5" fails and "-0x10" gives
// -16. The negative side reaches one further: "-2147483648" passes, "2147483648" does not. value
// is written on success alone.
bool parseSigned32(const std::string& text, int64_t& value)
{
    bool negative = !text.empty() && text[0] == '-';
    uint64_t magnitude = 0;
    if (!parseUnsigned(negative ? text.substr(1) : text, magnitude) || magnitude > 2147483648ULL ||
        (!negative && magnitude > 2147483647ULL))
    {
        return false;
    }
    value = negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

// Builds a check that accepts true, false, 1 and 0 in any letter case and keeps "True" or "False".
// The closure holds the key's pointer, not its text, so the key must outlive the table, as a
// string literal does.
Check booleanCheck(const char* key)
{
    return [key](const std::string& text, const Drive&, SetOutcome& outcome)
    {
        std::string value = lower(text);
        if (value == "true" || value == "1")
        {
            outcome.changes[key] = "True";
        }
        else if (value == "false" || value == "0")
        {
            outcome.changes[key] = "False";
        }
        else
        {
            return StatusId::InvalidValueType;
        }
        return StatusId::SetSuccess;
    };
}

// Builds a check with two kinds of failure: text that is no number or exceeds typeMaximum is a
// wrong type, while a number outside low to high, both inclusive, gets the setting's own status.
// For PhyConfig, "70000" gives InvalidValueType and "4" gives InvalidPhyConfigValue.
Check rangeCheck(const char* key, uint64_t typeMaximum, uint64_t low, uint64_t high, StatusId outOfRange)
{
    // Captures by copy, because the closure lives on in the table after the parameters are gone.
    return [=](const std::string& text, const Drive&, SetOutcome& outcome)
    {
        uint64_t value = 0;
        if (!parseUnsigned(text, value) || value > typeMaximum)
        {
            return StatusId::InvalidValueType;
        }
        if (value < low || value > high)
        {
            return outOfRange;
        }
        // Keeps the number as decimal text whatever the input form, so "0x2" is stored as "2".
        outcome.changes[key] = std::to_string(value);
        return StatusId::SetSuccess;
    };
}

constexpr uint64_t UINT16_MAXIMUM = 0xFFFF;
constexpr uint64_t UINT32_MAXIMUM = 0xFFFFFFFF;

// Two separate values rather than a range, so rangeCheck does not fit: "1024" is a valid number
// but still ends in InvalidSectorSize.
StatusId checkSectorSize(const std::string& text, const Drive&, SetOutcome& outcome)
{
    uint64_t value = 0;
    if (!parseUnsigned(text, value) || value > UINT16_MAXIMUM)
    {
        return StatusId::InvalidValueType;
    }
    if (value != 512 && value != 4096)
    {
        return StatusId::InvalidSectorSize;
    }
    outcome.changes["PhysicalSectorSize"] = std::to_string(value);
    return StatusId::SetSuccess;
}

// Parses with a sign so that "-5" is reported as a bad threshold and not as a wrong type. Both 0
// and 85 are accepted.
StatusId checkTempThreshold(const std::string& text, const Drive&, SetOutcome& outcome)
{
    int64_t value = 0;
    if (!parseSigned32(text, value))
    {
        return StatusId::InvalidValueType;
    }
    if (value < 0 || value > 85)
    {
        return StatusId::InvalidTemperatureThreshold;
    }
    outcome.changes["TempThreshold"] = std::to_string(value);
    return StatusId::SetSuccess;
}

StatusId checkPhySpeed(const std::string& text, const Drive&, SetOutcome& outcome)
{
    std::string value = lower(text);
    // Drops the unit but needs something before it: "6Gb/s" becomes "6" and is kept as "6.0",
    // while a bare "gb/s" stays whole and is refused below.
    if (value.size() > 4 && value.compare(value.size() - 4, 4, "gb/s") == 0)
    {
        value.resize(value.size() - 4);
    }
    if (value == "1.5")
    {
        outcome.changes["PhySpeed"] = "1.5";
    }
    else if (value == "3" || value == "3.0")
    {
        outcome.changes["PhySpeed"] = "3.0";
    }
    else if (value == "6" || value == "6.0")
    {
        outcome.changes["PhySpeed"] = "6.0";
    }
    else
    {
        return StatusId::InvalidPhySpeed;
    }
    return StatusId::SetSuccess;
}

// "native", a percentage ("80%"), a capacity in decimal gigabytes ("480GB") or the LBA itself.
StatusId checkMaximumLba(const std::string& text, const Drive& drive, SetOutcome& outcome)
{
    // The drive has to hold NativeMaxLBA as a decimal number, since stoull throws on other text.
    // The table offers this setting to SATA drives alone, and applySetting turns the others away
    // before this line.
    uint64_t native = std::stoull(drive.value("NativeMaxLBA"));
    std::string value = lower(text);
    uint64_t maximum = 0;
    uint64_t amount = 0;
    if (value == "native")
    {
        maximum = native;
    }
    else if (value.size() > 1 && value.back() == '%')
    {
        // A leading zero counts as a malformed parameter, which covers "0%" and "080%" as well as
        // the hexadecimal "0x50%" that parseUnsigned would accept.
        if (!parseUnsigned(value.substr(0, value.size() - 1), amount) || value[0] == '0')
        {
            return StatusId::InvalidMaxAddressParameter;
        }
        if (amount == 0 || amount > 100)
        {
            return StatusId::InvalidMaxAddressValue;
        }
        // An address range holds one sector more than its highest address, so the share is taken
        // of native + 1 and the count is turned back into an address. With a native maximum of
        // 999, "80%" gives 1000 * 80 / 100 - 1 = 799, and "100%" gives 999 again. Multiplying
        // first keeps the fraction that an early division would lose.
        maximum = (native + 1) * amount / 100 - 1;
    }
    else if (value.size() > 2 && value.compare(value.size() - 2, 2, "gb") == 0)
    {
        if (!parseUnsigned(value.substr(0, value.size() - 2), amount) || value[0] == '0')
        {
            return StatusId::InvalidMaxAddressParameter;
        }
        // Comes to exactly 1953125 sectors of 512 bytes, so the division loses nothing. A drive of
        // 937500000 sectors allows at most 480 GB, and "480GB" then gives 937499999, its last
        // address.
        constexpr uint64_t SECTORS_PER_GB = 1000000000ULL / 512;
        if (amount == 0 || amount > (native + 1) / SECTORS_PER_GB)
        {
            return StatusId::InvalidMaxAddressValue;
        }
        maximum = amount * 1000000000ULL / 512 - 1;
    }
    else
    {
        // The digit test refuses the hexadecimal form that parseUnsigned allows; parseUnsigned
        // then refuses numbers beyond 64 bits.
        if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos ||
            !parseUnsigned(value, amount))
        {
            return StatusId::InvalidMaxAddressParameter;
        }
        if (amount == 0 || amount > native)
        {
            return StatusId::InvalidMaxAddressValue;
        }
        // The number is already an address, not a count, so nothing is subtracted.
        maximum = amount;
    }
    outcome.changes["MaximumLBA"] = std::to_string(maximum);
    return StatusId::SetSuccess;
}

// Takes the word "reset" in any letter case. What is kept under the key is the message text, not
// the word.
StatusId checkEnduranceAnalyzer(const std::string& text, const Drive&, SetOutcome& outcome)
{
    if (!iequals(text, "reset"))
    {
        return StatusId::InvalidInput;
    }
    outcome.changes["EnduranceAnalyzer"] =
        "Media Workload Indicators have reset values. Run 60+ minute workload "
        "prior to running the endurance analyzer.";
    return StatusId::SetSuccess;
}

// A true value changes CrcErrorCount, a different key from the one requested. A false value
// succeeds without any change, so an empty change list does not mean failure.
StatusId checkResetCrc(const std::string& text, const Drive&, SetOutcome& outcome)
{
    std::string value = lower(text);
    if (value == "true" || value == "1")
    {
        outcome.changes["CrcErrorCount"] = "0";
    }
    else if (value != "false" && value != "0")
    {
        return StatusId::InvalidValueType;
    }
    return StatusId::SetSuccess;
}

const std::vector<Setting>& settings()
{
    // Built on the first call and kept until the program ends, so the row pointer taken in
    // applySetting stays valid. A job may own several rows, but a job and key pair should occur
    // once, because the search stops at the first match. A key given to a check names the entry it
    // changes and is normally the row's own key.
    static const std::vector<Setting> table = {
        {"EnduranceAnalyzer", "EnduranceAnalyzer", Applies::Both, StatusId::DriveDoesNotSupportFeature,
         checkEnduranceAnalyzer},
        {"MaxAddress", "MaximumLBA", Applies::SATA, StatusId::DriveDoesNotSupportFeature, checkMaximumLba},
        {"PhyConfig", "PhyConfig", Applies::SATA, StatusId::DriveDoesNotSupportFeature,
         rangeCheck("PhyConfig", UINT16_MAXIMUM, 0, 3, StatusId::InvalidPhyConfigValue)},
        {"SCTFeatureControl", "PhysicalSectorSize", Applies::SATA, StatusId::DriveDoesNotSupportFeature,
         checkSectorSize},
        {"SCTFeatureControl", "PLITestTimeInterval", Applies::SATA, StatusId::DriveDoesNotSupportFeature,
         rangeCheck("PLITestTimeInterval", UINT16_MAXIMUM, 0, 6, StatusId::InvalidPliTestInterval)},
        {"SCTFeatureControl", "TemperatureLoggingInterval", Applies::SATA,
         StatusId::DriveDoesNotSupportFeature,
         rangeCheck("TemperatureLoggingInterval", UINT16_MAXIMUM, 1, 1440,
                    StatusId::InvalidSctFeatureControlCommand)},
        {"PowerGovernor", "PowerGovernorMode", Applies::NVMe, StatusId::DriveDoesNotSupportFeature,
         rangeCheck("PowerGovernorMode", UINT32_MAXIMUM, 0, 2, StatusId::InvalidPowerMode)},
        {"ErrorRecoveryControl", "ReadErrorRecoveryTimer", Applies::SATA,
         StatusId::DriveDoesNotSupportFeature,
         rangeCheck("ReadErrorRecoveryTimer", UINT16_MAXIMUM, 0, 600, StatusId::InvalidErrorRecoveryTimer)},
        {"ErrorRecoveryControl", "WriteErrorRecoveryTimer", Applies::SATA,
         StatusId::DriveDoesNotSupportFeature,
         rangeCheck("WriteErrorRecoveryTimer", UINT16_MAXIMUM, 0, 600, StatusId::InvalidErrorRecoveryTimer)},
        {"PhySpeed", "PhySpeed", Applies::SATA, StatusId::DriveDoesNotSupportFeature, checkPhySpeed},
        {"SpreadSpectrumClocking", "SSCEnabled", Applies::SATA, StatusId::DriveDoesNotSupportFeature,
         booleanCheck("SSCEnabled")},
        {"NVMeFeatures", "TempThreshold", Applies::NVMe, StatusId::DriveDoesNotSupportFeature,
         checkTempThreshold},
        {"NVMeFeatures", "SMBusAddress", Applies::NVMe, StatusId::DriveDoesNotSupportFeature,
         rangeCheck("SMBusAddress", UINT32_MAXIMUM, 0, 255, StatusId::InvalidSmBusAddress)},
        {"NVMeFeatures", "ResetCRCError", Applies::NVMe, StatusId::DriveDoesNotSupportFeature, checkResetCrc},
        {"NVMeFeatures", "AggregationThreshold", Applies::NVMe, StatusId::DriveDoesNotSupportFeature,
         rangeCheck("AggregationThreshold", UINT32_MAXIMUM, 0, 255, StatusId::InvalidAggregateThreshold)},
        {"NVMeFeatures", "AggregationTime", Applies::NVMe, StatusId::DriveDoesNotSupportFeature,
         rangeCheck("AggregationTime", UINT32_MAXIMUM, 0, 255, StatusId::InvalidAggregateTime)},
        {"WriteCache", "WriteCacheState", Applies::SATA, StatusId::DriveDoesNotSupportFeature,
         rangeCheck("WriteCacheState", UINT16_MAXIMUM, 1, 3, StatusId::InvalidWriteCacheState)},
        {"WriteCache", "WriteCacheReorderingStateEnabled", Applies::SATA,
         StatusId::DriveDoesNotSupportFeature, booleanCheck("WriteCacheReorderingStateEnabled")},
        {"WriteCache", "WriteCacheEnabled", Applies::Both, StatusId::WriteCacheNotSupported,
         booleanCheck("WriteCacheEnabled")},
        {"DIPM", "DIPMEnabled", Applies::SATA, StatusId::DipmNotSupported, booleanCheck("DIPMEnabled")},
        {"LatencyTracking", "LatencyTrackingEnabled", Applies::NVMe, StatusId::DriveDoesNotSupportFeature,
         booleanCheck("LatencyTrackingEnabled")},
    };
    return table;
}

} // namespace

bool isSetJob(const std::string& job)
{
    for (const Setting& setting : settings())
    {
        if (job == setting.job)
        {
            return true;
        }
    }
    return false;
}

// The order of the tests decides which status wins when several things are wrong: unknown
// property, then wrong protocol, then missing value, then the value itself. A set request for
// DIPMEnabled without a value on an NVMe drive therefore gets DipmNotSupported, not
// NoPropertyValue.
SetOutcome applySetting(const std::string& job, const RequestProperty& property, const Drive& drive)
{
    SetOutcome outcome;
    const Setting* found = nullptr;
    for (const Setting& setting : settings())
    {
        // The job must match exactly, while the property name may differ in letter case.
        if (job == setting.job && iequals(property.name, setting.key))
        {
            found = &setting;
            break;
        }
    }
    if (found == nullptr)
    {
        outcome.status = StatusId::InvalidProperty;
        return outcome;
    }
    // Compares two yes-or-no answers: a SATA row and a SATA drive are both "not NVMe", so they are
    // equal and the setting applies.
    bool applies = found->applies == Applies::Both ||
                   (found->applies == Applies::NVMe) == (drive.protocol == Protocol::NVMe);
    if (!applies)
    {
        outcome.status = found->unsupported;
        return outcome;
    }
    // An empty value that is present goes on to the check, which answers with its own status.
    if (!property.hasValue)
    {
        outcome.status = StatusId::NoPropertyValue;
        return outcome;
    }
    // The check fills the changes and returns the status, so it need not set outcome.status
    // itself.
    outcome.status = found->check(property.value, drive, outcome);
    if (outcome.status != StatusId::SetSuccess)
    {
        outcome.changes.clear();
    }
    return outcome;
}

} // namespace standin
} // namespace zemta
