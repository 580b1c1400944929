// The tool's configuration file: its location, its three settings and how it is
// read, judged and written.
#pragma once

#include "build_settings.h"
#include "qvk/core/Attribute.h"
#include "qvk/core/AttributeList.h"
#include "qvk/core/Files.h"

#include <chrono>
#include <memory>
#include <string>

namespace zemta
{
namespace system
{

inline const std::string CONFIG_FILE_PATH = ZEMTA_HOME_DIR "zemta_config.xml";
inline const std::string ALTERNATE_CONFIG_FILE_PATH = CONFIG_FILE_PATH;
inline const std::string CONFIG_ROOT_NAME = "ZEMTA Config";
inline const std::string DEFAULT_LOG_FILE = ZEMTA_QVKI_LOG_FILE;

// The alternate path when a file exists there, else the standard one.
std::string getConfigFilePath();

// Definitions of the settings: key, display name, type "string", no value.
qvk::core::Attribute getEnableLogProperty();
qvk::core::Attribute getLogFileProperty();
qvk::core::Attribute getEnableLSIAdapterProperty();

// True when the text is "true" or "false" in any letter case.
bool isTrueOrFalse(const std::string& text);

// The stored text of a string value without its terminating zero byte; "" when empty.
std::string valueText(const qvk::core::Attribute& attribute);

// The stored text of the entry found for the key (case ignored) without its
// terminating zero byte; "" when absent or empty.
std::string settingText(const qvk::core::AttributeList& settings, const std::string& key);

// The settings of a configuration document; null when the text is not a valid
// configuration (any defect discards the whole file).
std::unique_ptr<qvk::core::AttributeList> parseConfig(const std::string& text);

// The document text of the settings, one line, no line end.
std::string configText(const qvk::core::AttributeList& settings);

// Replaces the configuration file as a whole; false when it was not written, and failure says why.
bool writeConfig(const qvk::core::AttributeList& settings, qvk::core::files::WriteFailure& failure);

// How long a writer of the configuration file waits for its lock.
inline constexpr std::chrono::seconds CONFIG_LOCK_WAIT{5};

// The advisory lock that every writer of the configuration file holds from its read to its write,
// so that concurrent writers follow one another and none loses the other's change. It is taken on
// the file's folder, which the rename that replaces the file leaves as it is. Readers take none.
class ConfigLock
{
public:
    enum class State
    {
        Held,
        Unlocked, // no lock to be had (no folder, or a file system without locks): write as before
        Busy      // another process kept it for the whole wait
    };

    explicit ConfigLock(const std::string& configPath,
                        std::chrono::milliseconds wait = std::chrono::milliseconds(CONFIG_LOCK_WAIT));
    ~ConfigLock();
    ConfigLock(const ConfigLock&) = delete;
    ConfigLock& operator=(const ConfigLock&) = delete;

    State state() const { return state_; }

private:
    int folder_ = -1;
    State state_ = State::Unlocked;
};

} // namespace system
} // namespace zemta
