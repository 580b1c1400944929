// Two small features shaped like the tool's version command and drive show
// commands, and a driver that sets the framework up and tears it down the way
// the program entry does. Header-only so that the fuzz target can use it too.
#pragma once

#include "qvk/interfaces/cli/cliframework/CliFrameworkTypes.h"
#include "qvk/interfaces/cli/cliframework/CommandSpec.h"
#include "qvk/interfaces/cli/cliframework/ErrorResult.h"
#include "qvk/interfaces/cli/cliframework/FeatureBase.h"
#include "qvk/interfaces/cli/cliframework/Framework.h"
#include "qvk/interfaces/cli/cliframework/ParsedCommand.h"
#include "qvk/interfaces/cli/cliframework/ResultBase.h"
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"

#include <map>
#include <string>
#include <vector>

namespace fixtures
{

using namespace cli::framework;

const std::string VERSION_TEXT = "Zemta fixture 1.0.0";

class VersionFixture : public FeatureBase
{
public:
    void getPaths(std::vector<CommandSpec>& specs) override
    {
        specs.push_back(CommandSpec(0, "Version", VERB_VERSION, "Show the version of the tool."));
    }

    ResultBase* run(const int& commandId, ParsedCommand& parsed) override
    {
        if (commandId != 0)
        {
            return new ErrorResult(3, "unknown command", "");
        }
        return new SimpleResult(VERSION_TEXT);
    }
};

inline std::string mapText(const std::map<std::string, std::string>& values)
{
    std::string text;
    for (const auto& entry : values)
    {
        text += (text.empty() ? "" : ";") + entry.first + "=" + entry.second;
    }
    return text;
}

// Two show commands of a drive: "Show Device" and "Show Sensor".
class DriveFixture : public FeatureBase
{
public:
    static const int SHOW_DEVICE = 0;
    static const int SHOW_SENSOR = 1;

    void getPaths(std::vector<CommandSpec>& specs) override
    {
        CommandSpec device(SHOW_DEVICE, "Show Device", VERB_SHOW,
                           "Show information about one or more Orvex SSDs.");
        device.addOption(OPTION_ALL);
        device.addOption(OPTION_DISPLAY);
        device.addTarget(driveTarget());
        specs.push_back(device);

        CommandSpec sensor(SHOW_SENSOR, "Show Sensor", VERB_SHOW,
                           "Show the sensor readings of an Orvex SSD.");
        sensor.addOption(OPTION_ALL);
        sensor.addTarget(driveTarget());
        CommandPart sensorTarget = {"-sensor", true, "", false, "The sensors of the drive.", "", true, false};
        sensor.addTarget(sensorTarget);
        sensor.addProperty("Unit", false, "Celsius|Fahrenheit", true, "Unit of the temperatures.");
        specs.push_back(sensor);
    }

    // Echoes what the command received, so that tests can see the parsed values.
    ResultBase* run(const int& commandId, ParsedCommand& parsed) override
    {
        std::string text = (commandId == SHOW_DEVICE ? "Show Device" : "Show Sensor");
        text += " verb=" + parsed.verb;
        text += " options={" + mapText(parsed.options) + "}";
        text += " targets={" + mapText(parsed.targets) + "}";
        text += " properties={" + mapText(parsed.properties) + "}";
        text += " drives=";
        for (const std::string& drive : parsed.getTargetValues("-orvexssd"))
        {
            text += "[" + drive + "]";
        }
        return new SimpleResult(text);
    }

    static CommandPart driveTarget()
    {
        CommandPart target = {"-orvexssd",
                              true,
                              "Index|SerialNumber|PhysicalPath",
                              false,
                              "Device index or serial number or physical path can be used to select a single "
                              "Orvex SSD.",
                              "",
                              false,
                              false};
        return target;
    }
};

// Sets the framework up as the program entry does, and tears it down the same way.
class FrameworkDriver
{
public:
    static Framework* setUp(const std::string& programName = "zemta")
    {
        Framework* framework = Framework::getInstance();
        framework->registerFeature("OrvexSSD", new DriveFixture());
        framework->registerFeature("Version", new VersionFixture());
        framework->setProgramName(programName);
        return framework;
    }

    static void tearDown()
    {
        if (!Framework::instanceFlag)
        {
            return;
        }
        Framework* framework = Framework::getInstance();
        Framework::instanceFlag = false;
        framework->clearFeatureList();
        delete framework;
        Framework::pFrameworkInst = nullptr;
    }

    struct Outcome
    {
        bool hasResult;
        int code;
        std::string text;
    };

    // One whole program run: set up, execute, tear down, then write and delete the result.
    static Outcome run(const std::vector<std::string>& words)
    {
        ResultBase* result = setUp()->execute(words);
        tearDown();
        Outcome outcome = {result != nullptr, 0, ""};
        if (result != nullptr)
        {
            outcome.code = result->getErrorCode();
            outcome.text = result->output();
            delete result;
        }
        return outcome;
    }
};

} // namespace fixtures
