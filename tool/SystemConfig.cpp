/*
 * Reads, checks and writes the tool's XML settings. parseConfig turns text into an attribute list
 * and accepts it only as a whole, and configText makes a document that carries the root name
 * parseConfig asks for. ConfigLock lets writers take turns through a lock on the file's folder.
 * writeConfig doesn't take that lock itself, so a caller must hold it from its read to its write.
 */
#include "tool/SystemConfig.h"

#include "qvk/core/AttributeTypes.h"
#include "qvk/core/Files.h"
#include "qvk/core/Strings.h"
#include "qvk/core/xml/XmlConverter.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace zemta
{
namespace system
{

bool isTrueOrFalse(const std::string& text)
{
    return qvk::core::strings::equals(text, "true", true) || qvk::core::strings::equals(text, "false", true);
}

std::string getConfigFilePath()
{
    if (qvk::core::files::fileExists(ALTERNATE_CONFIG_FILE_PATH))
    {
        return ALTERNATE_CONFIG_FILE_PATH;
    }
    return CONFIG_FILE_PATH;
}

qvk::core::Attribute getEnableLogProperty()
{
    return qvk::core::Attribute("EnableLog", "Enable Log", qvk::core::types::string());
}

qvk::core::Attribute getLogFileProperty()
{
    return qvk::core::Attribute("LogFile", "Log File", qvk::core::types::string());
}

qvk::core::Attribute getEnableLSIAdapterProperty()
{
    return qvk::core::Attribute("EnableLSIAdapter", "Enable LSI Adapter", qvk::core::types::string());
}

std::string settingText(const qvk::core::AttributeList& settings, const std::string& key)
{
    qvk::core::AttributeList::const_iterator entry = settings.find(key);
    if (entry == settings.end())
    {
        return "";
    }
    return valueText(entry->second);
}

std::string valueText(const qvk::core::Attribute& attribute)
{
    const qvk::core::Payload& value = attribute.getValue();
    // The stored size includes the final zero byte, so a size of 5 gives a text of 4 characters.
    // Size 0 must be caught first, because 0 - 1 would wrap to a huge length.
    if (value.getSize() == 0 || value.getData() == nullptr)
    {
        return "";
    }
    return std::string(reinterpret_cast<const char*>(value.getData()), value.getSize() - 1);
}

std::unique_ptr<qvk::core::AttributeList> parseConfig(const std::string& text)
{
    if (text.empty())
    {
        return nullptr;
    }
    std::unique_ptr<qvk::core::xml::XmlElement> root = qvk::core::XmlConverter::toXml(text);
    if (!root || root->getAttribute(qvk::core::xml::tags::Name) != CONFIG_ROOT_NAME)
    {
        return nullptr;
    }
    // Settings are properties of an Object root; a root of another kind holds none.
    const qvk::core::xml::XmlObject* object = dynamic_cast<const qvk::core::xml::XmlObject*>(root.get());
    if (object == nullptr)
    {
        return nullptr;
    }
    std::unique_ptr<qvk::core::AttributeList> list = qvk::core::XmlConverter::toAttributeList(*object);
    if (!list)
    {
        return nullptr;
    }
    const std::string enableLog = getEnableLogProperty().getName();
    const std::string enableLsi = getEnableLSIAdapterProperty().getName();
    const std::string logFile = getLogFileProperty().getName();
    if (!list->contains(enableLog) || !list->contains(enableLsi) || !list->contains(logFile))
    {
        return nullptr;
    }
    // An empty value fails as well, since "" is neither true nor false. Only these three settings
    // are judged; other entries stay in the returned list.
    if (!isTrueOrFalse(settingText(*list, enableLsi)) || !isTrueOrFalse(settingText(*list, enableLog)) ||
        settingText(*list, logFile).empty())
    {
        return nullptr;
    }
    return list;
}

std::string configText(const qvk::core::AttributeList& settings)
{
    std::unique_ptr<qvk::core::xml::XmlObject> element = qvk::core::XmlConverter::toXml(settings);
    // Without this name parseConfig would refuse the document when it is read back.
    element->attributes[qvk::core::xml::tags::Name] = CONFIG_ROOT_NAME;
    return qvk::core::strings::toString(*element);
}

bool writeConfig(const qvk::core::AttributeList& settings, qvk::core::files::WriteFailure& failure)
{
    return qvk::core::files::writeFile(getConfigFilePath(), configText(settings), false, failure);
}

ConfigLock::ConfigLock(const std::string& configPath, std::chrono::milliseconds wait)
{
    const std::string::size_type slash = configPath.rfind('/');
    // The slash is kept so that a file in the root folder works: "/a/b.xml" gives "/a/" and
    // "/b.xml" gives "/", not an empty path.
    const std::string folder = slash == std::string::npos ? "." : configPath.substr(0, slash + 1);
    // A started program must not inherit the descriptor, as the lock would then outlast this
    // object.
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
    {
        return;
    }
    const auto deadline = std::chrono::steady_clock::now() + wait;
    // The call doesn't block, so the loop can watch the deadline. The lock is tried before the
    // time is checked, so even a wait of zero gets one attempt.
    while (::flock(folder_, LOCK_EX | LOCK_NB) != 0)
    {
        if (errno == EINTR)
        {
            continue;
        }
        // Any other error means that no lock can be had here, and the state stays Unlocked.
        if (errno != EWOULDBLOCK)
        {
            return;
        }
        if (std::chrono::steady_clock::now() >= deadline)
        {
            state_ = State::Busy;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    state_ = State::Held;
}

ConfigLock::~ConfigLock()
{
    // Closing the descriptor also gives up the lock, so no separate unlock is needed.
    if (folder_ >= 0)
    {
        ::close(folder_);
    }
}

} // namespace system
} // namespace zemta
