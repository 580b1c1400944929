/*
 * Tests how a job checks a request, runs the matching operation and records the outcome. Requests
 * are built as XML and handed to the job with setInput; run then verifies the input, job name and
 * type before it calls one of the operations that TestJob overrides. TestJob notes the calls and
 * returns chosen answers, so a test can tell a rejected request from an executed one. The
 * remaining tests work on a job directly: its initial state, status XML, progress callback, latch,
 * copying and use from two threads.
 */
#include "qvk/interfaces/qvki/interface/Job.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "qvk/core/device/Device.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/features/DeviceProperties.h"
#include "qvk/interfaces/qvki/interface/Jobs.h"
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"
#include "support/LogCapture.h"

namespace qvki = qvk::interfaces::qvki;
namespace cx = qvk::core::xml;
using qvk::core::Attribute;
using qvk::core::Status;
using qvki::Job;
namespace p = qvk::core::properties;

namespace
{

// Initialised before main runs any test; the variable exists only to make that call, hence the
// maybe_unused mark.
[[maybe_unused]] const bool kitLogOff = qvk_test::keepKitLogOffBetweenCaptures();

// A job whose operations note their calls and answer as configured.
class TestJob : public Job
{
public:
    explicit TestJob(const std::string& name) : Job(name) {}
    // Passes on only the name; the counters and configured answers of the copy start from their
    // defaults.
    std::unique_ptr<Job> clone() const override { return std::make_unique<TestJob>(getName()); }
    Status cancel() override { return Status(); }

    Status runMethod(std::unique_ptr<cx::XmlObject>& output) override
    {
        ++methodCalls;
        // Recorded during the operation, because run has moved the job to another state by the
        // time it returns.
        seenState = getState();
        // Output can be null, as one test runs without an output object, so it is checked before
        // use.
        if (fillOutput && output)
        {
            output->addProperty("Result", "", "done");
        }
        // With useBase set the configured answer is ignored and the status comes from the Job
        // implementation.
        return useBase ? Job::runMethod(output) : methodAnswer;
    }
    Status getProperties(std::unique_ptr<cx::XmlObject>& output) override
    {
        ++getCalls;
        return useBase ? Job::getProperties(output) : getAnswer;
    }
    Status setProperty(const Attribute& attribute) override
    {
        // Keeps name and value in one string, such as "Firmware=1.0"; it stays empty as long as no
        // request gets this far.
        seenProperty = attribute.getName() + "=" + attribute.getValueAsString();
        return useBase ? Job::setProperty(attribute) : Status(0, 0, "set");
    }

    bool fillOutput = false;
    bool useBase = false;
    // Equals the status the base runMethod reports, so a test that has to tell the two apart must
    // set another answer first.
    Status methodAnswer = Status(10, 34, "Feature is not supported.");
    Status getAnswer = Status(0, 0, "got");
    int methodCalls = 0;
    int getCalls = 0;
    std::int32_t seenState = 0;
    std::string seenProperty;
};

// Compares the parts one by one, so a failure shows whether the category, the code or the message
// differs.
void expectStatus(const Status& status, int category, int code, const std::string& message)
{
    EXPECT_EQ(category, status.getCategory());
    EXPECT_EQ(code, status.getCode());
    EXPECT_EQ(message, status.getMessage());
}

std::unique_ptr<cx::XmlObject> request(const std::string& job, const std::string& type)
{
    return qvki::createRequest(job, type, true, "", "");
}

// Serialises an element so that whole XML trees can be compared as strings.
std::string textOf(const cx::XmlElement& element)
{
    std::string out;
    element.toXml(out);
    return out;
}

// Gives each test a fresh job named Identify and an empty output object. The job starts with
// neither input nor drives, so a test adds what its request type needs.
class JobRun : public ::testing::Test
{
protected:
    JobRun() : job(qvki::jobs::Identify), output(std::make_unique<cx::XmlObject>()) {}

    // The name defaults to the job's own, which passes the name check; give another name to
    // provoke the mismatch.
    Status runWith(const std::string& type, const std::string& name = qvki::jobs::Identify)
    {
        auto input = request(name, type);
        return runWith(*input);
    }
    // Replaces the input and runs the same job again, so counters and output carry over between
    // calls in one test.
    Status runWith(const cx::XmlObject& input)
    {
        job.setInput(input);
        return job.run(output);
    }
    void oneDevice() { job.setDevices({std::make_shared<qvk::core::Device>()}); }

    TestJob job;
    std::unique_ptr<cx::XmlObject> output;
};

} // namespace

TEST(Job, NewJobState)
{
    TestJob job(qvki::jobs::Format);
    EXPECT_EQ("Format", job.getName());
    // State 2 belongs to a job that hasn't run; the run tests see 4 during an operation and 7 once
    // run has returned.
    EXPECT_EQ(2, job.getState());
    EXPECT_EQ(0, job.getProgress());
    expectStatus(job.getStatus(), 0, 0, "Completed successfully.");
    // Both times hold the special not-a-date-time value until a run sets them.
    EXPECT_TRUE(job.getStartTime().is_not_a_date_time());
    EXPECT_TRUE(job.getEndTime().is_not_a_date_time());
    EXPECT_FALSE(job.getInput());
    EXPECT_TRUE(job.getDevices().empty());
    EXPECT_FALSE(job.isNotifyOnProgress());
    EXPECT_FALSE(job.isLatched());
    EXPECT_FALSE(job.isSpareFlagSet());
    EXPECT_TRUE(job.isCancellable());
    // The identifier is the object's own address, so it is unique only among jobs that are alive
    // at the same time.
    EXPECT_EQ(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(&job)), job.getIdentifier());
}

TEST_F(JobRun, WithoutInputReportsNoInputXml)
{
    // Even this early failure sets the final state, both times and the stored status, so an
    // observer sees a finished job.
    const Status result = job.run(output);
    expectStatus(result, 11, 2, "No input XML");
    EXPECT_EQ(7, job.getState());
    EXPECT_FALSE(job.getStartTime().is_not_a_date_time());
    EXPECT_FALSE(job.getEndTime().is_not_a_date_time());
    EXPECT_LE(job.getStartTime(), job.getEndTime());
    expectStatus(job.getStatus(), 11, 2, "No input XML");
}

TEST_F(JobRun, RequestChecks)
{
    // The name and the type are both compared with case: "identify" and "method" are refused just
    // like a wrong word.
    struct Case
    {
        std::string name;
        std::string type;
        int category;
        int code;
        std::string message;
    } cases[] = {
        {qvki::jobs::Format, "Method", 11, 3, "Invalid job name"},
        {"identify", "Method", 11, 3, "Invalid job name"},
        {qvki::jobs::Identify, "Parser", 11, 5, "Invalid method type"},
        {qvki::jobs::Identify, "method", 11, 5, "Invalid method type"},
        {qvki::jobs::Identify, "", 11, 5, "Invalid method type"},
    };
    for (const auto& one : cases)
    {
        const Status result = runWith(one.type, one.name);
        expectStatus(result, one.category, one.code, one.message);
        expectStatus(job.getStatus(), one.category, one.code, one.message);
        // State 7 means that the run has ended, not that it succeeded; the status tells the
        // outcome.
        EXPECT_EQ(7, job.getState());
    }
    // The checks come before the dispatch, so none of the refused requests may reach the
    // operation.
    EXPECT_EQ(0, job.methodCalls);
}

TEST_F(JobRun, MethodKeepsItsStatusUnlessTheOutputIsFilled)
{
    expectStatus(runWith("Method"), 10, 34, "Feature is not supported.");
    EXPECT_EQ(4, job.seenState) << "state while the operation runs";

    // The operation still answers 10/34, but a filled output makes run report success instead.
    job.fillOutput = true;
    expectStatus(runWith("Method"), 0, 0, "Completed successfully.");
    EXPECT_EQ("done", output->properties.at(0)->getAttribute("value"));
    EXPECT_EQ(2, job.methodCalls);

    // No output object at all counts as empty.
    output.reset();
    job.fillOutput = false;
    job.methodAnswer = Status(0, 0, "own");
    expectStatus(runWith("Method"), 0, 0, "own");
}

TEST_F(JobRun, BaseRunMethodIsNotSupported)
{
    // Set to something other than 10/34, so that the expected status can only come from the base
    // operation.
    job.methodAnswer = Status(0, 0, "own");
    job.useBase = true;
    expectStatus(runWith("Method"), 10, 34, "Feature is not supported.");
    expectStatus(job.getStatus(), 10, 34, "Feature is not supported.");
    EXPECT_EQ(1, job.methodCalls);
    EXPECT_TRUE(output->isEmpty()) << "the base operation leaves the output alone";
}

TEST_F(JobRun, GetPropertiesReportsTheOperationsStatus)
{
    // The status is passed on as the operation returned it, and no drive is needed for this type.
    expectStatus(runWith("GetProperties"), 0, 0, "got");
    job.useBase = true;
    expectStatus(runWith("GetProperties"), 10, 34, "Feature is not supported.");
    EXPECT_EQ(2, job.getCalls);
    EXPECT_TRUE(job.getDevices().empty()) << "runs without drives";
}

TEST_F(JobRun, SetPropertyNeedsExactlyOneDrive)
{
    auto input = request(qvki::jobs::Identify, "SetProperty");
    qvki::addProperty(*input, Attribute(p::Firmware(), std::string("1.0")));
    // The number of drives is checked before the operation is called: none gives code 5, two give
    // code 6, and seenProperty stays empty in both cases.
    expectStatus(runWith(*input), 10, 5, "No device selected.");
    job.setDevices({std::make_shared<qvk::core::Device>(), std::make_shared<qvk::core::Device>()});
    expectStatus(runWith(*input), 10, 6, "Multiple devices selected.");
    EXPECT_TRUE(job.seenProperty.empty());

    oneDevice();
    expectStatus(runWith(*input), 0, 0, "set");
    EXPECT_EQ("Firmware=1.0", job.seenProperty);
    job.useBase = true;
    expectStatus(runWith(*input), 10, 34, "Feature is not supported.");
}

TEST_F(JobRun, SetPropertyChecksTheWantedProperties)
{
    oneDevice();
    // Has to exist before the runs below, since their log lines are examined at the end.
    qvk_test::LogCapture capture;

    auto none = request(qvki::jobs::Identify, "SetProperty");
    // Root properties (Scan) are not wanted properties.
    expectStatus(runWith(*none), 10, 38, "No properties specified for this feature.");

    auto emptyObject = request(qvki::jobs::Identify, "SetProperty");
    auto properties = std::make_unique<cx::XmlObject>();
    // An object named "Properties" with nothing in it is treated like a request without one.
    properties->attributes["name"] = "Properties";
    emptyObject->objects.push_back(std::move(properties));
    expectStatus(runWith(*emptyObject), 10, 38, "No properties specified for this feature.");

    auto two = request(qvki::jobs::Identify, "SetProperty");
    qvki::addProperty(*two, Attribute(p::Firmware(), std::string("1")));
    qvki::addProperty(*two, Attribute(p::ModelNumber(), std::string("2")));
    // A request may set just one property, so the second one is refused rather than ignored.
    expectStatus(runWith(*two), 10, 37, "Too many properties specified for this feature.");

    auto noValue = request(qvki::jobs::Identify, "SetProperty");
    qvki::addProperty(*noValue, p::SASAddress()); // no bytes: no value
    expectStatus(runWith(*noValue), 10, 39, "No value associated with specified property.");
    EXPECT_TRUE(job.seenProperty.empty());

    const auto records = capture.records();
    // Each text may occur anywhere in any record; neither the order nor the number of records is
    // checked.
    for (const char* expected :
         {"getRequestedSetProperties: No properties found", "getRequestedSetProperties: Too many properties",
          "getRequestedSetProperties: Property has no value", "run: Type = SetProperty",
          "run: Method Name = Identify", "run: Entering"})
    {
        EXPECT_TRUE(std::any_of(records.begin(), records.end(),
                                [&](const std::string& r) { return r.find(expected) != std::string::npos; }))
            << expected;
    }
}

TEST(Job, GetRequestedSetPropertiesHandsBackTheListOrNull)
{
    TestJob job(qvki::jobs::Identify);
    std::unique_ptr<qvk::core::AttributeList> list = std::make_unique<qvk::core::AttributeList>();
    // The pointer is passed by reference, and on failure the function resets it, so a caller must
    // test it before use even if it passed in a list.
    expectStatus(job.getRequestedSetProperties(list), 10, 38, "No properties specified for this feature.");
    EXPECT_FALSE(list) << "no input: nothing to read, list dropped";

    auto input = request(qvki::jobs::Identify, "SetProperty");
    qvki::addProperty(*input, Attribute(p::Firmware(), std::string("9")));
    job.setInput(*input);
    expectStatus(job.getRequestedSetProperties(list), 0, 0, "Completed successfully.");
    ASSERT_TRUE(list);
    EXPECT_EQ(1U, list->size());
    EXPECT_EQ(1U, job.readProperties()->size());
}

TEST(Job, StatusXmlAndProgressCallback)
{
    TestJob job(qvki::jobs::Identify);
    struct Seen
    {
        int calls = 0;
        std::int64_t identifier = 0;
        std::string text;
    } seen;
    qvki::JobCallback callback;
    // The user data pointer carries the results back, so the lambda captures nothing; the
    // structure must outlive every progress call that can notify.
    callback.userData = &seen;
    callback.function = [](void* data, std::int64_t identifier, cx::XmlObject* status)
    {
        auto* into = static_cast<Seen*>(data);
        ++into->calls;
        into->identifier = identifier;
        // Serialised inside the callback, so the test doesn't depend on how long the status object
        // lives.
        into->text = textOf(*status);
    };

    job.setProgress(10);
    EXPECT_EQ(10, job.getProgress()) << "no callback: only the value changes";
    job.setCallback(callback);
    // A callback alone isn't enough: progress is reported only when a callback is set and
    // notification is on, so 10 and 20 pass silently and 50 gives the single call.
    job.setProgress(20);
    EXPECT_EQ(0, seen.calls) << "notification is off";

    job.setNotifyOnProgress(true);
    job.setProgress(50);
    ASSERT_EQ(1, seen.calls);
    EXPECT_EQ(job.getIdentifier(), seen.identifier);
    // The XML writes the signed identifier as an unsigned number, so a value of -1 would appear as
    // 18446744073709551615.
    const std::string id = std::to_string(static_cast<std::uint64_t>(job.getIdentifier()));
    EXPECT_EQ("<Object category=\"Job\" identifier=\"" + id +
                  "\" name=\"Identify\"><Property name=\"State\" value=\"2\"/>"
                  "<Property name=\"Progress\" value=\"50\"/><Object category=\"status\">"
                  "<Property name=\"Category\" value=\"0\"/><Property name=\"Code\" value=\"0\"/>"
                  "<Property name=\"Message\" value=\"Completed successfully.\"/></Object></Object>",
              seen.text);

    // Unlike the identifier, the state keeps its sign in the XML.
    job.setState(-9);
    job.setStatus(Status(11, 6, "Invalid <input>"));
    const std::string text = textOf(*job.toStatusXml());
    EXPECT_NE(std::string::npos, text.find("<Property name=\"State\" value=\"-9\"/>"));
    EXPECT_NE(std::string::npos, text.find("value=\"Invalid &lt;input&gt;\""));
}

TEST(Job, LatchAndNullSafeForms)
{
    TestJob job(qvki::jobs::Identify);
    // The call sets the latch and returns its previous value: false the first time, true from then
    // on.
    EXPECT_FALSE(job.latch());
    EXPECT_TRUE(job.latch());
    EXPECT_TRUE(Job::isLatched(&job));

    // The static forms accept a null job: the setters do nothing and isLatched answers false, so
    // callers without a job need no check of their own.
    Job::setProgress(nullptr, 5);
    Job::setStatus(nullptr, Status(1, 2, "x"));
    EXPECT_FALSE(Job::isLatched(nullptr));
    Job::setProgress(&job, 7);
    Job::setStatus(&job, Status(1, 2, "x"));
    EXPECT_EQ(7, job.getProgress());
    EXPECT_EQ(2, job.getStatus().getCode());
}

TEST(Job, CopyFromTakesStatusInputAndDrivesOnly)
{
    TestJob source(qvki::jobs::Identify);
    auto input = request(qvki::jobs::Identify, "Method");
    source.setInput(*input);
    source.setStatus(Status(10, 5, "No device selected."));
    auto drive = std::make_shared<qvk::core::Device>();
    source.setDevices({drive});
    source.setProgress(33);

    // Given a different name on purpose, to show that copyFrom leaves the name alone, as it does
    // the progress of 33.
    TestJob target(qvki::jobs::Format);
    target.copyFrom(source);
    EXPECT_EQ("Format", target.getName());
    EXPECT_EQ(0, target.getProgress());
    EXPECT_EQ(5, target.getStatus().getCode());
    ASSERT_TRUE(target.getInput());
    // The input is duplicated, with equal text but a separate object, whereas the drives below are
    // shared pointers to the same device.
    EXPECT_NE(source.getInput().get(), target.getInput().get());
    EXPECT_EQ(textOf(*source.getInput()), textOf(*target.getInput()));
    ASSERT_EQ(1U, target.getDevices().size());
    EXPECT_EQ(drive, target.getDevices()[0]);

    // Without an input on the source the target keeps its own.
    TestJob empty(qvki::jobs::Identify);
    const cx::XmlObject* kept = target.getInput().get();
    // The two parts differ when the source is empty: a missing input leaves the target's input in
    // place, but an empty drive list clears the target's drives.
    target.copyFrom(empty);
    EXPECT_EQ(kept, target.getInput().get());
    EXPECT_TRUE(target.getDevices().empty());

    // An input given back to its own job is copied safely.
    target.setInput(*target.getInput());
    EXPECT_EQ(textOf(*source.getInput()), textOf(*target.getInput()));
}

TEST(Job, StateAndProgressCanBeWatchedWhileItRuns)
{
    // Reports progress up to 100 and then waits, so the test can inspect a job that is certain to
    // be still running.
    class SlowJob : public TestJob
    {
    public:
        SlowJob() : TestJob(qvki::jobs::Identify) {}
        Status runMethod(std::unique_ptr<cx::XmlObject>&) override
        {
            for (int i = 1; i <= 100; ++i)
            {
                setProgress(static_cast<std::uint8_t>(i));
            }
            while (!released.load())
            {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            return Status();
        }
        // Atomic because the test thread writes it while the worker polls it.
        std::atomic<bool> released{false};
    } job;
    auto input = request(qvki::jobs::Identify, "Method");
    job.setInput(*input);
    std::unique_ptr<cx::XmlObject> output = std::make_unique<cx::XmlObject>();
    // The thread refers to job and output by reference, so it must be joined before either goes
    // out of scope.
    std::thread runner([&] { job.run(output); });

    // Limits the wait to ten seconds, so stuck progress shows up as a failed expectation instead
    // of an endless loop.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (job.getProgress() != 100 && std::chrono::steady_clock::now() < deadline)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        // Reads the status on purpose while the other thread is inside run, to exercise concurrent
        // access.
        job.getStatus();
    }
    // These checks must not leave the function early, as destroying a joinable thread ends the
    // program; that rules out ASSERT macros before the join.
    EXPECT_EQ(100, job.getProgress());
    EXPECT_EQ(4, job.getState());
    // Must come before the join, which would otherwise wait for ever on the polling loop.
    job.released = true;
    runner.join();
    EXPECT_EQ(7, job.getState());
}
