// The drive feature's log dumps: the request, the statuses beside the drives and one file per drive.
#include "tool/OrvexSSDFeature.h"

#include "qvk/core/Files.h"
#include "qvk/core/Payload.h"
#include "qvk/core/Strings.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/features/GPLProperties.h"
#include "qvk/interfaces/cli/cliframework/FrameworkConstants.h"
#include "qvk/interfaces/cli/cliframework/SimpleResult.h"
#include "qvk/interfaces/qvki/interface/QvkiRequest.h"
#include "qvk/interfaces/qvki/interface/QvkiXmlTags.h"
#include "tool/ExitCodes.h"
#include "tool/OrvexSSDAnswer.h"
#include "tool/OrvexSSDTargets.h"

#include <cstdint>
#include <limits>
#include <set>
#include <vector>

namespace zemta
{
namespace orvexssd
{

namespace qvki = qvk::interfaces::qvki;
namespace requestTypes = qvk::interfaces::qvki::xml::tags::types;
namespace gpl = qvk::features::gpl::properties;
namespace xml = qvk::core::xml;
namespace xmltags = qvk::core::xml::tags;

namespace
{
using answer::attributeValue;
using answer::findOutputObject;
using answer::hasCategory;

// A name taken from answer data, made safe as part of one file name: separators and control
// characters become "_".
std::string safeNamePart(std::string text)
{
    for (char& c : text)
    {
        // Plain char may be signed. Without the cast, a byte such as 0xC3 in UTF-8 text would be
        // negative, fall below 0x20 and be replaced.
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F)
        {
            c = '_';
        }
    }
    return text;
}

// Tested after safeNamePart, which leaves these three texts unchanged. They name no log or drive
// that a file could be told by.
bool isRefusedNamePart(const std::string& text)
{
    return text.empty() || text == "." || text == "..";
}

// The destination with "_" and the suffix put before the extension of its file name.
std::string withSuffix(const std::string& destination, const std::string& suffix)
{
    const std::size_t slash = destination.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = destination.rfind('.');
    // A dot counts as the start of an extension only after the first character of the file name.
    // With the suffix S1, "/tmp/log.bin" becomes "/tmp/log_S1.bin". In "/tmp/a.b/log" the dot is
    // at 6 and the name starts at 9, so the suffix goes to the end, as it does for ".bin".
    if (dot != std::string::npos && dot > nameStart)
    {
        return destination.substr(0, dot) + "_" + suffix + destination.substr(dot);
    }
    return destination + "_" + suffix;
}

// Writes the first payload property of one drive's object to the destination, unless an earlier
// entry of the same dump was written there.
OrvexSSDFeature::ResultPtr writePayload(const xml::XmlObject& drive, const std::string& logName,
                                        const std::string& destination, std::set<std::string>& written)
{
    const xml::XmlProperty* payload = nullptr;
    for (const auto& property : drive.properties)
    {
        if (hasCategory(*property, qvk::core::xml::categories::Payload))
        {
            payload = property.get();
            break;
        }
    }
    if (payload == nullptr)
    {
        return OrvexSSDFeature::errorResult(exit_codes::NO_ANSWER, "No Payload data found");
    }

    const std::string failed = "Failed to write " + logName + " data to " + destination;
    // Different keys can end in the same file name: "A/1" and "A\1" both become "A_1". The later
    // drive is refused, so that it does not replace the data of the earlier one.
    if (written.count(destination) != 0)
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN,
                                            failed +
                                                ": an earlier entry of this dump was written to that file");
    }
    // Checked and decoded before any file is touched, so a refused payload leaves an existing file as it was.
    const std::string& hex = attributeValue(*payload, xmltags::Value);
    // An empty payload is reported as a failure, and no empty file is created.
    if (hex.empty())
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN, failed);
    }
    // Two digits make one byte, so "0A1BFF" gives 3 bytes. The upper limit belongs to the cast
    // below: 4294967296 bytes would turn into a size of 0 in 32 bits.
    if (hex.size() % 2 != 0 || hex.size() / 2 > std::numeric_limits<std::uint32_t>::max())
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN,
                                            failed +
                                                ": the payload is not an even number of hexadecimal digits");
    }
    qvk::core::Payload bytes(static_cast<std::uint32_t>(hex.size() / 2));
    // Has to come before hexToBytes, which writes into this buffer.
    if (bytes.getData() == nullptr)
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN,
                                            failed + ": not enough memory for the payload");
    }
    if (!qvk::core::strings::hexToBytes(hex.data(), bytes.getSize(), bytes.getData()))
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN,
                                            failed +
                                                ": the payload is not an even number of hexadecimal digits");
    }
    // Filled by writeFile when it fails; describeFailure turns it into the end of the message.
    qvk::core::files::WriteFailure failure;
    if (!qvk::core::files::writeFile(destination, bytes, false, failure))
    {
        return OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN,
                                            failed + qvk::core::files::describeFailure(failure, destination));
    }
    // Recorded only after a successful write, so a failed attempt does not keep a later drive from
    // using the same name.
    written.insert(destination);
    return std::make_unique<cli::framework::SimpleResult>("Successfully written " + logName + " data to " +
                                                          destination);
}
} // namespace

// Runs one dump from command line to files. In each step a non-null result is a failure that ends
// the command, and null means go on. Target, destination and log address are checked before the
// request is sent, so a refused value never reaches the drive job.
OrvexSSDFeature::ResultPtr OrvexSSDFeature::dumpLog(const std::string& jobName,
                                                    const cli::framework::ParsedCommand& parsed)
{
    std::string identifier;
    if (ResultPtr failure = resolveOrvexSSDTarget(parsed, TARGET_ORVEXSSD, identifier))
    {
        return failure;
    }

    auto request = qvki::createRequest(jobName, requestTypes::Method, true, identifier);

    const std::string destination = parsed.getOptionValue(cli::framework::OPTION_DESTINATION.name);
    // An empty identifier means that no single drive was picked, so the answer may cover several
    // drives while the option names one file.
    if (!destination.empty() && identifier.empty())
    {
        return OrvexSSDFeature::errorResult(exit_codes::INVALID_VALUE,
                                            "-destination can only be used when one -orvexssd is selected.");
    }

    // The flag tells a log address that was left out from one given as empty text. Page number and
    // sector count are added only along with a log address.
    bool logAddressGiven = false;
    const std::string logAddress = parsed.getTargetValue(TARGET_GPL.name, &logAddressGiven);
    if (logAddressGiven)
    {
        // A trial attribute that only tests whether the text fits the property's type. The request
        // gets the text as the user typed it.
        qvk::core::Attribute address(gpl::LogAddress());
        if (address.setValueFromString(logAddress).getCode() != 0)
        {
            return OrvexSSDFeature::errorResult(exit_codes::INVALID_VALUE,
                                                "Invalid log address given " + logAddress);
        }
        qvki::addPropertyValue(*request, gpl::LogAddress(), logAddress);

        if (ResultPtr failure =
                addPropertyValues(*request, parsed, {gpl::PageNum(), gpl::SectorCount()}, ValueCheck::TYPE))
        {
            return failure;
        }
    }

    AnswerPtr answer;
    // The checks and the writing below dereference answer, so they must stay behind this test.
    if (ResultPtr failure = sendRequest(*request, answer))
    {
        return failure;
    }
    // A failing status beside the drives fails the dump before any file is written.
    if (ResultPtr failure = checkOutputStatuses(*answer, StatusScope::BESIDE_DRIVES))
    {
        return failure;
    }
    return writeOutputToFile(*answer, destination);
}

// Parses the text and passes the tree on. Text that does not parse gives an empty result, and no
// file is written.
OrvexSSDFeature::ObjectResultPtr OrvexSSDFeature::writeOutputToFile(const std::string& answer,
                                                                    const std::string& destination)
{
    auto parsed = qvk::core::XmlConverter::toXml(answer);
    if (!parsed)
    {
        return std::make_unique<cli::framework::ObjectResult>();
    }
    return writeOutputToFile(*parsed, destination);
}

// Handles each drive by itself: a failed status, an unusable name or a failed write becomes the
// text of that drive's entry, and the loop goes on with the next drive.
OrvexSSDFeature::ObjectResultPtr OrvexSSDFeature::writeOutputToFile(const xml::XmlElement& root,
                                                                    const std::string& destination)
{
    auto result = std::make_unique<cli::framework::ObjectResult>();
    const xml::XmlObject* output = findOutputObject(root);
    if (output == nullptr)
    {
        return result;
    }
    // A status object beside the drives is judged by checkOutputStatuses, not written.
    std::vector<const xml::XmlObject*> drives;
    // The drives are gathered first because the file names below depend on how many there are.
    for (const auto& child : output->objects)
    {
        if (!hasCategory(*child, qvk::core::xml::categories::Status))
        {
            drives.push_back(child.get());
        }
    }
    // Counts each drive in the answer, including those that turn out to have failed. With two
    // drives of which one failed, the other's file still carries its key.
    const bool severalDrives = drives.size() > 1;
    // Shared by the writePayload calls of this dump, which use it to notice a file name that comes
    // up again.
    std::set<std::string> written;

    for (const xml::XmlObject* drive : drives)
    {
        const std::string& logName = attributeValue(*drive, xmltags::Name);
        const std::string& key = attributeValue(*drive, xmltags::Key);
        const std::string namePart = safeNamePart(logName);
        const std::string keyPart = safeNamePart(key);

        // Stays false for a single drive with a given destination, since nothing from the answer
        // goes into that path.
        bool nameRefused = false;
        std::string file = destination;
        if (destination.empty())
        {
            // Both parts go into the name, so both must be usable. Name "Nlog" and key "S/1" give
            // "Nlog_S_1.bin", a relative path in the working directory.
            nameRefused = isRefusedNamePart(namePart) || isRefusedNamePart(keyPart);
            file = namePart + "_" + keyPart + ".bin";
        }
        else if (severalDrives)
        {
            // Only the key goes into the path here, so an unusable log name is no obstacle.
            nameRefused = isRefusedNamePart(keyPart);
            file = withSuffix(destination, keyPart);
        }

        ResultPtr outcome;
        qvk::core::Status driveStatus;
        if (nameRefused)
        {
            outcome = OrvexSSDFeature::errorResult(exit_codes::FILE_NOT_WRITTEN,
                                                   "Failed to write " + logName +
                                                       " data: the answer gives no usable file name");
        }
        else
        {
            // Null means that the drive's status is no failure and its payload can be written.
            // driveStatus is not read afterwards.
            outcome = checkResponseStatus(*drive, driveStatus);
        }
        if (!outcome)
        {
            // writePayload returns a result on each of its paths, so outcome is set by the time
            // its text is read below.
            outcome = writePayload(*drive, logName, file, written);
        }
        // The entry names the drive as the answer does; only the file name is made safe.
        result->insert(logName + "_" + key, outcome->outputText());
    }
    return result;
}

} // namespace orvexssd
} // namespace zemta
