// Loads a build of the stand-in library with dlopen and talks to it through its entry points.
#pragma once

#include "qvk/interfaces/qvki/interface/OrvexInterfaceApi.h"
#include "support/EnvironmentVariable.h"

#include <boost/property_tree/ptree.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zemta
{
namespace standin
{
namespace testing
{

std::string libraryPath(const std::string& variant = "");

// The entry points of one loaded library file.
class LoadedLibrary
{
public:
    explicit LoadedLibrary(const std::string& path);
    ~LoadedLibrary();
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool isOpen() const { return handle_ != nullptr; }
    void* symbol(const char* name) const;

    OrvexGetVerFunction getVer = nullptr;
    OrvexLoadFunction load = nullptr;
    OrvexUnloadFunction unload = nullptr;
    OrvexEnableLoggerFunction enableLogger = nullptr;
    OrvexSetLSIPathFunction setLsiPath = nullptr;
    OrvexSendXMLMessageFunction send = nullptr;
    OrvexReceiveXMLMessageFunction receive = nullptr;

private:
    void* handle_ = nullptr;
};

// A parsed answer: the root object's status and output.
struct Answer
{
    std::string text;
    bool parsed = false;
    boost::property_tree::ptree root; // the root Object element
    int statusObjects = 0;            // status objects among the root's children
    std::string category, code, message;

    const boost::property_tree::ptree* output() const;
};

Answer parseAnswer(const std::string& text);

// Attribute of an element ("" when absent).
std::string attr(const boost::property_tree::ptree& node, const std::string& name);

// Child elements with that tag, in order.
std::vector<const boost::property_tree::ptree*> children(const boost::property_tree::ptree& node,
                                                         const std::string& tag);

// The "value" of the first Property child whose "name" is given; "<absent>" when none.
std::string propertyValue(const boost::property_tree::ptree& object, const std::string& name);

// Request documents in the tool's form.
std::string showRequest(const std::string& job, const std::string& kind = "", const std::string& id = "",
                        const std::vector<std::string>& wanted = {}, bool withPropertiesObject = false,
                        const std::string& rootProperties = "");
std::string setRequest(const std::string& job, const std::string& kind, const std::string& id,
                       const std::string& key, const std::string& type, const std::string& value);

class StandinTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Sends a request and fetches its answer with a size query and one fetch.
    std::string exchange(const std::string& request);
    Answer ask(const std::string& request) { return parseAnswer(exchange(request)); }

    std::string statePath() const { return folder_ + "/state.txt"; }
    std::string folder() const { return folder_; }

    // The stand-in's settings for one test: the state file in the test's folder, the others
    // unset; each is restored when the test ends.
    zemta::testing::EnvironmentVariable state_{"ZEMTA_STANDIN_STATE"};
    zemta::testing::EnvironmentVariable faults_{"ZEMTA_STANDIN_FAULT"};
    zemta::testing::EnvironmentVariable drives_{"ZEMTA_STANDIN_DRIVES"};
    zemta::testing::EnvironmentVariable record_{"ZEMTA_STANDIN_RECORD"};
    zemta::testing::EnvironmentVariable calls_{"ZEMTA_STANDIN_CALLS"};
    zemta::testing::EnvironmentVariable answer_{"ZEMTA_STANDIN_ANSWER"};
    zemta::testing::EnvironmentVariable times_{"ZEMTA_STANDIN_TIMES"};
    zemta::testing::EnvironmentVariable logSize_{"ZEMTA_STANDIN_LOG_SIZE"};

    LoadedLibrary library_{libraryPath()};

private:
    std::string folder_;
};

std::string readFile(const std::string& path);

} // namespace testing
} // namespace standin
} // namespace zemta
