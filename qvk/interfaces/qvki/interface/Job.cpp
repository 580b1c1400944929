/*
 * Runs one request described by an input XML object and keeps state, progress, status and times
 * that can be read meanwhile. run() checks the request's name and type, hands it to runMethod(),
 * getProperties() or setProperty(), then stores the outcome. Input and devices must be in place
 * before run(). The mutex guards the status and both times; state, progress and the latch are
 * atomics; the other members are read without a lock. During the work, setProgress() can send a
 * status report to the callback.
 */
#include "qvk/interfaces/qvki/interface/Job.h"

#include <boost/date_time/posix_time/posix_time.hpp>

#include "qvk/core/FunctionTrace.h"
#include "qvk/core/GlobalLogging.h"
#include "qvk/core/Strings.h"
#include "qvk/core/statuses/FeatureStatuses.h"
#include "qvk/core/statuses/InterfaceStatuses.h"
#include "qvk/core/xml/XmlConstants.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/interfaces/qvki/interface/QvkiXmlTags.h"

namespace qvk
{
namespace interfaces
{
namespace qvki
{

namespace
{

const int INFO_SEVERITY = 2;
const char* const JOB_CATEGORY = "Job";
const char* const STATE_PROPERTY = "State";
const char* const PROGRESS_PROPERTY = "Progress";

boost::posix_time::ptime now()
{
    return boost::posix_time::microsec_clock::universal_time();
}

std::unique_ptr<core::xml::XmlProperty> namedValue(const std::string& name, const std::string& value)
{
    auto property = std::make_unique<core::xml::XmlProperty>();
    property->attributes[core::xml::tags::Name] = name;
    property->attributes[core::xml::tags::Value] = value;
    return property;
}

} // namespace

Job::Job(const std::string& name) : name(name)
{
    state.store(STATE_CREATED);
    spareFlag.store(false);
    latched.store(false);
    progress.store(0);
}

Job::~Job() = default;

core::Status Job::run(std::unique_ptr<core::xml::XmlObject>& output)
{
    core::global_logging::FunctionTrace trace(core::global_logging::getFileName(__FILE__), __LINE__,
                                              __func__);
    // Each stage first stores the error that holds if its check fails: no input, then a wrong
    // name, then an unknown type.
    core::Status result = statuses::noInputXml();
    state.store(STATE_RUNNING);
    {
        // The lock covers only the assignment. A handler that calls setProgress() can reach
        // getStatus(), which locks the same non-recursive mutex and would deadlock if it were
        // still held.
        boost::mutex::scoped_lock lock(mutex);
        startTime = now();
    }

    if (input)
    {
        const std::string type = input->getAttribute(core::xml::tags::Type);
        const std::string method = input->getAttribute(core::xml::tags::Name);
        QVK_LOG(INFO_SEVERITY, "Type = " << type);
        QVK_LOG(INFO_SEVERITY, "Method Name = " << method);

        result = statuses::invalidJobName();
        if (method == name)
        {
            result = statuses::invalidMethodType();
            if (type == xml::tags::types::Method)
            {
                result = runMethod(output);
                // A filled output object counts as success, whatever status runMethod() returned.
                if (output && !output->isEmpty())
                {
                    result = core::Status();
                }
            }
            else if (type == xml::tags::types::GetProperties)
            {
                // The operation's own outcome is the job's: a failure is not reported as success.
                result = getProperties(output);
            }
            else if (type == xml::tags::types::SetProperty)
            {
                // A property is set on exactly one device, so none and several are separate
                // errors.
                if (devices.empty())
                {
                    result = features::statuses::noDeviceSelected();
                }
                else if (devices.size() > 1)
                {
                    result = features::statuses::multipleDevicesSelected();
                }
                else
                {
                    auto wanted = std::make_unique<core::AttributeList>();
                    const core::Status read = getRequestedSetProperties(wanted);
                    if (read == core::Status() && wanted && !wanted->empty())
                    {
                        // The request was checked to hold a single entry, so the first is the
                        // whole of it.
                        result = setProperty(wanted->begin()->second);
                    }
                    else
                    {
                        result = read;
                    }
                }
            }
        }
    }

    {
        boost::mutex::scoped_lock lock(mutex);
        endTime = now();
    }
    // The status goes in before the state, so a reader that sees the finished state set here gets
    // the final status. It replaces any status set during the work.
    setStatus(result);
    state.store(STATE_FINISHED);
    return result;
}

bool Job::isCancellable() const
{
    return true;
}

// Takes over status, input and devices; name, state, progress, times, callback and latch stay this
// job's own. If the other job has no input, the present one is kept.
void Job::copyFrom(const Job& other)
{
    setStatus(other.getStatus());
    if (other.input)
    {
        setInput(*other.input);
    }
    setDevices(other.devices);
}

// Does no work and leaves the output alone, so run() reports the feature as unsupported when the
// output came in empty.
core::Status Job::runMethod(std::unique_ptr<core::xml::XmlObject>&)
{
    return features::statuses::featureNotSupported();
}

core::Status Job::getProperties(std::unique_ptr<core::xml::XmlObject>&)
{
    return features::statuses::featureNotSupported();
}

core::Status Job::setProperty(const core::Attribute&)
{
    return features::statuses::featureNotSupported();
}

std::string Job::getName() const
{
    return name;
}

// The object's address serves as identifier, so it is unique only among jobs alive at the same
// time.
std::int64_t Job::getIdentifier() const
{
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(this));
}

std::int32_t Job::getState() const
{
    return state.load();
}

void Job::setState(std::int32_t value)
{
    state.store(value);
}

std::uint8_t Job::getProgress() const
{
    return progress.load();
}

// The new value is stored before the report is built, so the callback sees it. The callback runs
// on the calling thread and must not keep the report pointer, which is freed when this method
// returns.
void Job::setProgress(std::uint8_t value)
{
    progress.store(value);
    if (!notifyOnProgress || callback.function == nullptr)
    {
        return;
    }
    std::unique_ptr<core::xml::XmlObject> report = toStatusXml();
    callback.function(callback.userData, getIdentifier(), report.get());
}

core::Status Job::getStatus() const
{
    boost::mutex::scoped_lock lock(mutex);
    return status;
}

void Job::setStatus(const core::Status& value)
{
    boost::mutex::scoped_lock lock(mutex);
    status = value;
}

boost::posix_time::ptime Job::getStartTime() const
{
    boost::mutex::scoped_lock lock(mutex);
    return startTime;
}

boost::posix_time::ptime Job::getEndTime() const
{
    boost::mutex::scoped_lock lock(mutex);
    return endTime;
}

// Exposes the owning pointer itself: a caller that moves it out leaves the job without input, and
// run() then answers noInputXml().
std::unique_ptr<core::xml::XmlObject>& Job::getInput()
{
    return input;
}

void Job::setInput(const core::xml::XmlObject& object)
{
    // The copy is made first: object may be the input itself.
    std::unique_ptr<core::xml::XmlObject> copy = object.copy();
    input = std::move(copy);
}

std::vector<std::shared_ptr<core::Device>>& Job::getDevices()
{
    return devices;
}

const std::vector<std::shared_ptr<core::Device>>& Job::getDevices() const
{
    return devices;
}

void Job::setDevices(const std::vector<std::shared_ptr<core::Device>>& list)
{
    devices = list;
}

void Job::setCallback(const JobCallback& record)
{
    callback = record;
}

bool Job::isNotifyOnProgress() const
{
    return notifyOnProgress;
}

void Job::setNotifyOnProgress(bool notify)
{
    notifyOnProgress = notify;
}

// Sets the flag and returns its earlier value in one atomic step, so of several callers on an
// unlatched job just one gets false.
bool Job::latch()
{
    return latched.exchange(true);
}

bool Job::isLatched() const
{
    return latched.load();
}

bool Job::isSpareFlagSet() const
{
    return spareFlag.load();
}

// Call this without holding the mutex, because getStatus() takes it.
std::unique_ptr<core::xml::XmlObject> Job::toStatusXml() const
{
    auto object = std::make_unique<core::xml::XmlObject>();
    object->attributes[core::xml::tags::Name] = name;
    object->attributes[core::xml::tags::Category] = JOB_CATEGORY;
    // The unsigned cast keeps a minus sign out of the text: an identifier of -1 would read
    // 18446744073709551615.
    object->attributes[core::xml::tags::Identifier] =
        core::strings::toString(static_cast<std::uint64_t>(getIdentifier()));
    object->properties.push_back(namedValue(STATE_PROPERTY, core::strings::toString(getState())));
    object->properties.push_back(namedValue(PROGRESS_PROPERTY, core::strings::toString(getProgress())));
    object->objects.push_back(core::XmlConverter::toXml(getStatus()));
    return object;
}

// Only the first child with the matching name is read; without input or such a child the result is
// an empty list, not null.
std::unique_ptr<core::AttributeList> Job::readProperties() const
{
    if (input)
    {
        for (const auto& child : input->objects)
        {
            if (child->getAttribute(core::xml::tags::Name) == xml::tags::names::Properties)
            {
                return core::XmlConverter::toAttributeList(*child);
            }
        }
    }
    return std::make_unique<core::AttributeList>();
}

// Accepts exactly one property that has a value. Two entries are too many, none is unspecified,
// and one of size 0 has no value; in these cases the list comes back null.
core::Status Job::getRequestedSetProperties(std::unique_ptr<core::AttributeList>& list) const
{
    core::Status result;
    list = readProperties();
    if (!list)
    {
        list = std::make_unique<core::AttributeList>();
    }
    if (list->size() >= 2)
    {
        QVK_LOG(INFO_SEVERITY, "Too many properties");
        result = features::statuses::tooManyProperties();
    }
    else if (list->empty())
    {
        QVK_LOG(INFO_SEVERITY, "No properties found");
        result = features::statuses::noPropertiesSpecified();
    }
    else if (list->begin()->second.getSize() == 0)
    {
        QVK_LOG(INFO_SEVERITY, "Property has no value");
        result = features::statuses::noPropertyValue();
    }
    else
    {
        return result;
    }
    list.reset();
    return result;
}

// The static forms accept a null job and then do nothing, so a caller can report progress with or
// without a job.
void Job::setProgress(Job* job, std::uint8_t value)
{
    if (job != nullptr)
    {
        job->setProgress(value);
    }
}

void Job::setStatus(Job* job, const core::Status& value)
{
    if (job != nullptr)
    {
        job->setStatus(value);
    }
}

bool Job::isLatched(const Job* job)
{
    return job != nullptr && job->isLatched();
}

} // namespace qvki
} // namespace interfaces
} // namespace qvk
