// fuzz-links: zemta_tool
// Any answer text through the drive feature's answer handling: the status checks, the conversion
// into every output form and the dump writer, which runs in a scratch folder of its own.
#include "qvk/core/GlobalLogging.h"
#include "qvk/core/Status.h"
#include "qvk/core/xml/XmlConverter.h"
#include "qvk/interfaces/cli/cliframework/ObjectResult.h"
#include "tool/OrvexSSDFeature.h"

#include <nlohmann/json.hpp>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

using cli::framework::ObjectResult;
using zemta::orvexssd::OrvexSSDFeature;

namespace
{

void check(bool condition, const char* what)
{
    if (!condition)
    {
        std::fprintf(stderr, "check failed: %s\n", what);
        std::abort();
    }
}

// --- nvmxml: every value between its tags is escaped text ---

// The entity at text[i] ("&...;") that XML knows; its length, or 0.
std::size_t entityLength(const std::string& text, std::size_t i)
{
    for (const char* named : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
    {
        if (text.compare(i, std::char_traits<char>::length(named), named) == 0)
        {
            return std::char_traits<char>::length(named);
        }
    }
    std::size_t j = i + 1;
    if (j < text.size() && text[j] == '#')
    {
        ++j;
        const bool hex = j < text.size() && text[j] == 'x';
        j += hex ? 1 : 0;
        const std::size_t digits = j;
        while (j < text.size() && (hex ? std::isxdigit(static_cast<unsigned char>(text[j]))
                                       : std::isdigit(static_cast<unsigned char>(text[j]))))
        {
            ++j;
        }
        if (j > digits && j < text.size() && text[j] == ';')
        {
            return j + 1 - i;
        }
    }
    return 0;
}

// Checks the escaped form and returns the text it stands for (named entities and ASCII references decoded).
std::string unescaped(const std::string& text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        check(c != '<' && c != '>' && c != '"', "markup character in an nvmxml value");
        check(c >= 0x20 || c == '\t' || c == '\n' || c == '\r', "control character in an nvmxml value");
        if (c != '&')
        {
            plain += text[i];
            continue;
        }
        const std::size_t length = entityLength(text, i);
        check(length != 0, "bare & in an nvmxml value");
        const std::string entity = text.substr(i, length);
        const std::pair<const char*, char> named[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        char decoded = 0;
        for (const auto& [name, character] : named)
        {
            if (entity == name)
            {
                decoded = character;
            }
        }
        plain += decoded != 0 ? std::string(1, decoded) : entity;
        i += length - 1;
    }
    return plain;
}

// Element names as the nvmxml writer makes them.
std::string rootElement(std::string name)
{
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

std::string valueElement(std::string name)
{
    std::replace(name.begin(), name.end(), ' ', '_');
    name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return c == '(' || c == ')'; }),
               name.end());
    return name;
}

bool plainText(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
}

class NvmxmlReader
{
public:
    explicit NvmxmlReader(const std::string& text) : text_(text) {}

    void expect(const std::string& piece)
    {
        check(text_.compare(at_, piece.size(), piece) == 0, "nvmxml layout");
        at_ += piece.size();
    }

    // The result's element, its values and its children, laid out as the writer lays them.
    void read(ObjectResult& result, const std::string& indent)
    {
        const std::string element = rootElement(result.getRoot());
        expect(indent + "<" + element + ">");
        bool values = false;
        for (auto value = result.propertiesBegin(); value != result.propertiesEnd(); ++value)
        {
            if (value->second == nullptr)
            {
                continue;
            }
            values = true;
            const std::string tag = valueElement(value->first);
            expect("\n" + indent + "\t<" + tag + ">");
            const std::size_t end = text_.find('<', at_);
            check(end != std::string::npos, "nvmxml value without its end tag");
            const std::string content = text_.substr(at_, end - at_);
            at_ = end;
            const std::string plain = unescaped(content);
            const std::string shown = value->second->output();
            if (plainText(shown))
            {
                check(plain == shown, "nvmxml value differs from the result's");
            }
            expect("</" + tag + ">");
        }
        if (values)
        {
            expect("\n");
        }
        bool children = false;
        for (auto child = result.childrenBegin(); child != result.childrenEnd(); ++child)
        {
            if (*child == nullptr)
            {
                continue;
            }
            if (!children)
            {
                expect("\n");
            }
            children = true;
            read(**child, indent + "\t");
        }
        if (!children && !values)
        {
            expect("\n");
        }
        expect(indent + "</" + element + ">\n");
    }

    bool atEnd() const { return at_ == text_.size(); }

private:
    const std::string& text_;
    std::size_t at_ = 0;
};

// --- the dump writer's scratch folder ---

std::vector<std::string> entries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    check(dir != nullptr, "scratch folder gone");
    while (dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
        {
            names.push_back(name);
        }
    }
    ::closedir(dir);
    return names;
}

struct Scratch
{
    std::string parent;
    std::string folder;
    int home = -1; // the folder the fuzzer runs in, where it keeps its corpus and findings
};

Scratch& scratch()
{
    static Scratch instance;
    return instance;
}

void removeScratch()
{
    for (const std::string& name : entries(scratch().folder))
    {
        ::unlink((scratch().folder + "/" + name).c_str());
    }
    ::rmdir(scratch().folder.c_str());
    ::rmdir(scratch().parent.c_str());
}

// Every file lies in the scratch folder under a name without separators or control characters;
// all are removed for the next input.
void checkAndClearScratch()
{
    check(entries(scratch().parent) == std::vector<std::string>{"scratch"},
          "a file outside the scratch folder");
    for (const std::string& name : entries("."))
    {
        for (char c : name)
        {
            const unsigned char byte = static_cast<unsigned char>(c);
            check(byte >= 0x20 && byte != 0x7F && c != '\\', "control character or separator in a file name");
        }
        check(::unlink(name.c_str()) == 0, "a dump wrote something that is not a file");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Kit records stay off the console.
    qvk::core::global_logging::initialize();
    char pattern[] = "/tmp/zemta_fuzz_answer_XXXXXX";
    check(::mkdtemp(pattern) != nullptr, "mkdtemp");
    scratch().parent = pattern;
    scratch().folder = scratch().parent + "/scratch";
    check(::mkdir(scratch().folder.c_str(), 0700) == 0, "scratch folder");
    scratch().home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    check(scratch().home >= 0, "working folder");
    std::atexit(removeScratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string answer(reinterpret_cast<const char*>(data), size);

    // The answer's own status object.
    if (auto root = qvk::core::XmlConverter::toXml(answer))
    {
        qvk::core::Status status;
        auto failure = OrvexSSDFeature::checkResponseStatus(*root, status);
        check(!failure || failure->getErrorCode() == 3, "status failure is code 3");
    }

    // A set and a show judge the statuses inside the output alike.
    auto result = OrvexSSDFeature::convertResponse(answer);
    auto failing = OrvexSSDFeature::checkOutputStatuses(answer);
    check(result->getErrorCode() == (failing ? 3 : 0), "set and show disagree on the output's statuses");
    check(!failing || failing->getErrorCode() == 3, "output status failure is code 3");
    // A dump judges only the statuses beside the drives: a subset of those a set judges.
    auto dumpFailing =
        OrvexSSDFeature::checkOutputStatuses(answer, OrvexSSDFeature::StatusScope::BESIDE_DRIVES);
    check(!dumpFailing || (failing && dumpFailing->getErrorCode() == 3),
          "a dump fails only where a set fails");

    for (std::int32_t type = 0; type <= 5; ++type)
    {
        result->setOutputType(type);
        const std::string text = result->output();
        if (type == cli::framework::OUTPUT_TYPE_JSON)
        {
            check(nlohmann::json::accept(text), "json output parses");
        }
        else if (type == cli::framework::OUTPUT_TYPE_NVMXML)
        {
            NvmxmlReader reader(text);
            reader.read(*result, "");
            check(reader.atEnd(), "nvmxml ends with the result");
        }
    }

    // Dump files, named after the answer or after a destination, written in the scratch folder.
    check(::chdir(scratch().folder.c_str()) == 0, "into the scratch folder");
    for (const char* given : {"", "out.bin"})
    {
        std::string destination = given;
        auto dumped = OrvexSSDFeature::writeOutputToFile(answer, destination);
        check(dumped->getErrorCode() == 0, "a dump exits 0");
        dumped->outputText();
        checkAndClearScratch();
    }
    check(::fchdir(scratch().home) == 0, "back from the scratch folder");
    return 0;
}
