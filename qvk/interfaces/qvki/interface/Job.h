#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>
#include <boost/thread/mutex.hpp>

#include "qvk/core/Attribute.h"
#include "qvk/core/AttributeList.h"
#include "qvk/core/Status.h"
#include "qvk/core/xml/XmlObject.h"

namespace qvk
{
namespace core
{
// Held and copied through shared handles only.
class Device;
} // namespace core

namespace interfaces
{
namespace qvki
{

class Job;

// Progress notice: the user data handed back unchanged, the job identifier and the
// job's status object (valid only during the call). Both null means no callback.
struct JobCallback
{
    void* userData = nullptr;
    void (*function)(void* userData, std::int64_t jobIdentifier, core::xml::XmlObject* status) = nullptr;
};

// One job of the Interface library: checks a request document, dispatches on its
// request type to the operations a concrete job supplies, and keeps the job's
// status, state, progress and times. State, progress and the flags may be read
// from other threads while the job runs; status and times are guarded by a mutex.
class Job
{
public:
    static constexpr std::int32_t STATE_CREATED = 2;
    static constexpr std::int32_t STATE_RUNNING = 4;
    static constexpr std::int32_t STATE_FINISHED = 7;

    explicit Job(const std::string& name);
    virtual ~Job();

    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // Checks the input against the job name and request type and dispatches to
    // runMethod, getProperties or setProperty; output is the caller's object.
    virtual core::Status run(std::unique_ptr<core::xml::XmlObject>& output);
    // A new job of the same kind and name, not yet run, owned by the caller.
    virtual std::unique_ptr<Job> clone() const = 0;
    // Asks a running job to end early.
    virtual core::Status cancel() = 0;
    virtual bool isCancellable() const;
    // Takes over the status, the input (when other has one) and the drives of other.
    virtual void copyFrom(const Job& other);
    virtual core::Status runMethod(std::unique_ptr<core::xml::XmlObject>& output);
    virtual core::Status getProperties(std::unique_ptr<core::xml::XmlObject>& output);
    virtual core::Status setProperty(const core::Attribute& attribute);

    std::string getName() const;
    // The job object's address as a signed number.
    std::int64_t getIdentifier() const;

    std::int32_t getState() const;
    void setState(std::int32_t value);
    std::uint8_t getProgress() const;
    // Stores the progress and, when notification is on and a callback is set,
    // passes the status object to the callback.
    void setProgress(std::uint8_t value);
    core::Status getStatus() const;
    void setStatus(const core::Status& value);
    boost::posix_time::ptime getStartTime() const;
    boost::posix_time::ptime getEndTime() const;

    std::unique_ptr<core::xml::XmlObject>& getInput();
    // Keeps a copy; object stays the caller's.
    void setInput(const core::xml::XmlObject& object);
    std::vector<std::shared_ptr<core::Device>>& getDevices();
    const std::vector<std::shared_ptr<core::Device>>& getDevices() const;
    void setDevices(const std::vector<std::shared_ptr<core::Device>>& list);

    void setCallback(const JobCallback& record);
    bool isNotifyOnProgress() const;
    // Off for a new job.
    void setNotifyOnProgress(bool notify);

    // Raises the one-way flag; returns whether it was raised before.
    bool latch();
    bool isLatched() const;
    bool isSpareFlagSet() const;

    // Name, category "Job" and identifier, the State and Progress properties and the
    // status object; owned by the caller.
    std::unique_ptr<core::xml::XmlObject> toStatusXml() const;
    // The attributes of the input's "Properties" object; an empty list without one.
    std::unique_ptr<core::AttributeList> readProperties() const;
    // The one wanted property with a value into list; on failure list is emptied (null).
    core::Status getRequestedSetProperties(std::unique_ptr<core::AttributeList>& list) const;

    // Forms that accept a null job and then do nothing (isLatched: false).
    static void setProgress(Job* job, std::uint8_t value);
    static void setStatus(Job* job, const core::Status& value);
    static bool isLatched(const Job* job);

private:
    std::vector<std::shared_ptr<core::Device>> devices;
    std::unique_ptr<core::xml::XmlObject> input;
    std::string name;
    bool notifyOnProgress = false;
    JobCallback callback;
    std::atomic<std::uint8_t> progress{0};
    std::atomic<bool> latched{false};
    std::atomic<bool> spareFlag{false};
    std::atomic<std::int32_t> state{STATE_CREATED};
    mutable boost::mutex mutex;
    core::Status status;
    boost::posix_time::ptime startTime;
    boost::posix_time::ptime endTime;
};

} // namespace qvki
} // namespace interfaces
} // namespace qvk
