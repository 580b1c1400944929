// The drive feature: every drive command goes to the Interface library as one XML job.
#pragma once

#include "qvk/interfaces/cli/cliframework/FeatureBase.h"
#include "qvk/interfaces/cli/cliframework/ObjectResult.h"
#include "qvk/interfaces/cli/cliframework/ParsedCommand.h"
#include "qvk/interfaces/cli/cliframework/ResultBase.h"
#include "qvk/interfaces/qvki/interface/OrvexInterfaceApi.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qvk
{
namespace connections
{
namespace dll
{
class Connection;
} // namespace dll
} // namespace connections
namespace core
{
class Attribute;
class AttributeList;
class Status;
namespace xml
{
class XmlElement;
class XmlObject;
} // namespace xml
} // namespace core
} // namespace qvk

namespace zemta
{
namespace orvexssd
{

class OrvexSSDFeature : public cli::framework::FeatureBase
{
public:
    using ResultPtr = std::unique_ptr<cli::framework::ResultBase>;
    using ObjectResultPtr = std::unique_ptr<cli::framework::ObjectResult>;
    // The parsed answer of a request: one tree serves the status check and the conversion.
    using AnswerPtr = std::unique_ptr<qvk::core::xml::XmlElement>;

    // Where the feature looks for its files.
    struct Locations
    {
        std::vector<std::string> libraryCandidates;
        std::vector<std::string> lsiAdapterCandidates;
        // Empty: the configuration file's standard path, looked up when it is read.
        std::string configFilePath;
    };

    // The answer size above which the library's size report is not believed.
    static constexpr std::uint32_t MAX_ANSWER_SIZE = 1024u * 1024u * 1024u;

    static const std::string FEATURE_NAME;

    OrvexSSDFeature();
    explicit OrvexSSDFeature(const Locations& locations);
    ~OrvexSSDFeature() override;

    cli::framework::ResultBase* run(const int& commandId, cli::framework::ParsedCommand& parsed) override;
    void getPaths(std::vector<cli::framework::CommandSpec>& specs) override;

    // An error result of the drive feature: code and message, empty description.
    static ResultPtr errorResult(std::int32_t code, const std::string& message);
    // Whether addPropertyValues first checks that each value converts to its definition's type.
    enum class ValueCheck
    {
        NONE,
        TYPE
    };
    // Adds each definition that the command's properties name to the request, with the value as
    // typed. With ValueCheck::TYPE a value that does not convert to the definition's type gives
    // code 8, "Invalid <key> given <value>", and nothing more is added.
    static ResultPtr addPropertyValues(qvk::core::xml::XmlObject& request,
                                       const cli::framework::ParsedCommand& parsed,
                                       const std::vector<qvk::core::Attribute>& definitions,
                                       ValueCheck check);

    // Library loading.
    ResultPtr loadInterface();
    ResultPtr enableInterfaceLogger();
    bool isLSIAdapterEnabled();

    // Request exchange.
    static ResultPtr resolveOrvexSSDTarget(const cli::framework::ParsedCommand& parsed,
                                           const cli::framework::CommandPart& target,
                                           std::string& identifier);
    // On success answer holds the parsed answer (never null).
    ResultPtr sendRequest(qvk::core::xml::XmlObject& request, AnswerPtr& answer, qvk::core::Status& status);
    ResultPtr sendRequest(qvk::core::xml::XmlObject& request, AnswerPtr& answer);
    ResultPtr receiveResponse(std::uint64_t jobHandle, AnswerPtr& answer, qvk::core::Status& status);
    static ResultPtr checkResponseStatus(const qvk::core::xml::XmlElement& root, qvk::core::Status& status);

    // Answer conversion and dump files.
    // The text forms parse the answer first; the tree forms work on the parsed answer itself
    // (the conversion removes the hidden properties from it).
    static ObjectResultPtr convertResponse(const std::string& answer);
    static ObjectResultPtr convertResponse(qvk::core::xml::XmlElement& answer);
    static ObjectResultPtr convertOutputObject(const qvk::core::xml::XmlObject& object);
    // Which status objects of the output object checkOutputStatuses judges.
    enum class StatusScope
    {
        // Every one below the output object, as convertResponse judges them (show, set, ...).
        EVERY_LEVEL,
        // Only the output object's own children, beside the drives (a dump: a status inside a
        // drive's object is that drive's entry).
        BESIDE_DRIVES
    };
    // The answer's output object judged as convertResponse judges it: the first failing status
    // object of the scope (a Code text other than "0") as code 3 with its message (or its category
    // and code when it has none); else none.
    static ResultPtr checkOutputStatuses(const std::string& answer,
                                         StatusScope scope = StatusScope::EVERY_LEVEL);
    static ResultPtr checkOutputStatuses(const qvk::core::xml::XmlElement& answer,
                                         StatusScope scope = StatusScope::EVERY_LEVEL);
    // One file per drive object of the output object (a status object beside them is none), and an
    // entry per drive named by its log's name, "_" and its key.
    static ObjectResultPtr writeOutputToFile(const std::string& answer, const std::string& destination);
    static ObjectResultPtr writeOutputToFile(const qvk::core::xml::XmlElement& answer,
                                             const std::string& destination);

    // Show and set handlers.
    ResultPtr showProperties(const std::string& jobName, const cli::framework::ParsedCommand& parsed);
    ResultPtr setProperty(const qvk::core::Attribute& definition, const std::string& jobName,
                          const cli::framework::ParsedCommand& parsed);

    // Operation handlers: start, delete and format, namespaces, identify, firmware update, log dumps.
    ResultPtr startOperation(const std::string& jobName, const cli::framework::ParsedCommand& parsed);
    ResultPtr eraseDrive(const std::string& eraseType, const cli::framework::ParsedCommand& parsed);
    ResultPtr manageNamespace(const std::string& action, const cli::framework::ParsedCommand& parsed);
    ResultPtr identifyDevice(bool controllerList, const cli::framework::ParsedCommand& parsed);
    ResultPtr updateFirmware(const cli::framework::ParsedCommand& parsed);
    ResultPtr dumpLog(const std::string& jobName, const cli::framework::ParsedCommand& parsed);

    const std::vector<std::string>& getSupportedProducts() const;
    std::string getName() const;

private:
    std::string configFilePath() const;
    const std::vector<std::string>& libraryCandidates() const;
    const std::vector<std::string>& lsiAdapterCandidates() const;
    // The settings of the configuration file; false when it is empty or not XML.
    bool readConfiguration(qvk::core::AttributeList& settings) const;
    ResultPtr dispatch(int commandId, const cli::framework::ParsedCommand& parsed);
    // Sends the finished request and converts the answer; a failed exchange is the result.
    ResultPtr sendAndConvert(qvk::core::xml::XmlObject& request);
    void closeConnection();

    std::string name;
    Locations locations;
    // The default feature takes the standard candidates, looked up when the library is loaded.
    bool standardCandidates = false;
    std::unique_ptr<qvk::connections::dll::Connection> connection;
    OrvexSendXMLMessageFunction sendFunction = nullptr;
    OrvexReceiveXMLMessageFunction receiveFunction = nullptr;
    OrvexEnableLoggerFunction loggerFunction = nullptr;
    std::vector<std::string> supportedProducts;
};

} // namespace orvexssd
} // namespace zemta
