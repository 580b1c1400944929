/*
 * Implements the fixture that drives the library through its C entry points, and the helpers that
 * write requests and read answers. A test's request text comes from showRequest or setRequest,
 * goes through exchange, which sends it and fetches the reply, and ends in parseAnswer, which
 * turns the reply into an Answer. SetUp must call load before the first exchange, and TearDown
 * calls unload while the library is still open. The tree helpers return pointers into the tree
 * they are given and copy nothing.
 */
#include "StandinFixture.h"

#include <boost/property_tree/xml_parser.hpp>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zemta
{
namespace standin
{
namespace testing
{

using boost::property_tree::ptree;

std::string libraryPath(const std::string& variant)
{
    // With no variant the library sits directly in the binary folder; variant "x" is looked up in
    // variants/x below it, under the same file name.
    std::string folder = ZEMTA_TEST_BIN_DIR;
    if (!variant.empty())
    {
        folder += "/variants/" + variant;
    }
    return folder + "/libOrvex.SSDFeatures.so.2.0.0";
}

LoadedLibrary::LoadedLibrary(const std::string& path)
{
    // RTLD_NOW resolves every needed function at once, so an unresolved one fails here and not in
    // the middle of a test. RTLD_LOCAL keeps the symbols out of later lookups by other libraries.
    // On failure all entry points stay null.
    handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr)
    {
        return;
    }
    // An entry point the library does not export is left null, so a test has to check the pointer
    // before calling it.
    getVer = reinterpret_cast<OrvexGetVerFunction>(symbol(ORVEX_INTERFACE_GET_VER));
    load = reinterpret_cast<OrvexLoadFunction>(symbol(ORVEX_INTERFACE_LOAD));
    unload = reinterpret_cast<OrvexUnloadFunction>(symbol(ORVEX_INTERFACE_UNLOAD));
    enableLogger = reinterpret_cast<OrvexEnableLoggerFunction>(symbol(ORVEX_INTERFACE_ENABLE_LOGGER));
    setLsiPath = reinterpret_cast<OrvexSetLSIPathFunction>(symbol(ORVEX_INTERFACE_SET_LSI_PATH));
    send = reinterpret_cast<OrvexSendXMLMessageFunction>(symbol(ORVEX_INTERFACE_SEND_XML_MESSAGE));
    receive = reinterpret_cast<OrvexReceiveXMLMessageFunction>(symbol(ORVEX_INTERFACE_RECEIVE_XML_MESSAGE));
}

LoadedLibrary::~LoadedLibrary()
{
    if (handle_ != nullptr)
    {
        // The entry point pointers must not be used after this.
        dlclose(handle_);
    }
}

void* LoadedLibrary::symbol(const char* name) const
{
    return handle_ == nullptr ? nullptr : dlsym(handle_, name);
}

std::string attr(const ptree& node, const std::string& name)
{
    // Property_tree stores an element's attributes under a child named <xmlattr>. The dot
    // separates path steps, so the attribute name must not contain one.
    return node.get<std::string>("<xmlattr>." + name, "");
}

std::vector<const ptree*> children(const ptree& node, const std::string& tag)
{
    std::vector<const ptree*> found;
    for (const auto& [name, child] : node)
    {
        if (name == tag)
        {
            // The address of the child inside the tree, valid only as long as that tree exists and
            // the child is not removed.
            found.push_back(&child);
        }
    }
    return found;
}

std::string propertyValue(const ptree& object, const std::string& name)
{
    for (const ptree* property : children(object, "Property"))
    {
        if (attr(*property, "name") == name)
        {
            // A Property that has the name but no value attribute gives "", which differs from
            // "<absent>".
            return attr(*property, "value");
        }
    }
    return "<absent>";
}

const ptree* Answer::output() const
{
    for (const ptree* object : children(root, "Object"))
    {
        if (attr(*object, "category") == "Output")
        {
            return object;
        }
    }
    return nullptr;
}

Answer parseAnswer(const std::string& text)
{
    Answer answer;
    answer.text = text;
    try
    {
        ptree document;
        std::istringstream stream(text);
        boost::property_tree::read_xml(stream, document, boost::property_tree::xml_parser::trim_whitespace);
        auto objects = children(document, "Object");
        // Only a document with exactly one root Object counts as parsed. Otherwise the caller gets
        // the raw text with parsed false and the other fields at their defaults.
        if (objects.size() != 1)
        {
            return answer;
        }
        answer.root = *objects.front();
        answer.parsed = true;
    }
    catch (const std::exception&)
    {
        return answer;
    }
    for (const ptree* object : children(answer.root, "Object"))
    {
        if (attr(*object, "category") == "status")
        {
            // The first status object supplies the values, but counting goes on, so a test can
            // assert that there was just one.
            if (++answer.statusObjects == 1)
            {
                answer.category = propertyValue(*object, "Category");
                answer.code = propertyValue(*object, "Code");
                answer.message = propertyValue(*object, "Message");
            }
        }
    }
    return answer;
}

namespace
{

std::string frame(const std::string& job, const std::string& type, const std::string& kind,
                  const std::string& id, const std::string& rootProperties)
{
    // The root Object is left open for the callers to add to, and they must close it. The
    // arguments go in unescaped, so a value with a quote, & or < has to be escaped beforehand.
    std::string text =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object name=\"" + job + "\" type=\"" + type +
        "\"><Property category=\"attribute\" displayName=\"Scan\" name=\"Scan\" size=\"0\" "
        "type=\"boolean\" value=\"true\"/>" +
        rootProperties +
        "<Property category=\"attribute\" displayName=\"Supported Products\" "
        "name=\"SupportedProducts\" size=\"16\" type=\"vectorOfStrings\" value=\"Altair~Borealis\"/>";
    if (!kind.empty())
    {
        text += "<List name=\"Devices\"><Object name=\"Device\"><Property category=\"attribute\" name=\"" +
                kind + "\" type=\"string\" value=\"" + id + "\"/></Object></List>";
    }
    return text;
}

} // namespace

std::string showRequest(const std::string& job, const std::string& kind, const std::string& id,
                        const std::vector<std::string>& wanted, bool withPropertiesObject,
                        const std::string& rootProperties)
{
    std::string text = frame(job, "GetProperties", kind, id, rootProperties);
    // An empty list with withPropertiesObject set sends an empty Properties object; without the
    // flag the object is left out altogether.
    if (withPropertiesObject || !wanted.empty())
    {
        text += "<Object name=\"Properties\">";
        for (const std::string& name : wanted)
        {
            text += "<Property category=\"attribute\" displayName=\"\" name=\"" + name +
                    "\" size=\"0\" type=\"string\" value=\"\"/>";
        }
        text += "</Object>";
    }
    return text + "</Object>";
}

std::string setRequest(const std::string& job, const std::string& kind, const std::string& id,
                       const std::string& key, const std::string& type, const std::string& value)
{
    return frame(job, "SetProperty", kind, id, "") +
           "<Object name=\"Properties\"><Property category=\"attribute\" displayName=\"\" name=\"" + key +
           "\" size=\"0\" type=\"" + type + "\" value=\"" + value + "\"/></Object></Object>";
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // A file that is missing and one that is empty both give "".
    text << in.rdbuf();
    return text.str();
}

void StandinTest::SetUp()
{
    // mkdtemp writes the final name over the X characters, so this has to be a writable array.
    char pattern[] = "/tmp/zemta-standin-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    // library_ is already open at this point, as members are built before SetUp runs, but the
    // state path is in place before load is called.
    state_.set(statePath());
    ASSERT_TRUE(library_.isOpen()) << dlerror();
    ASSERT_NE(library_.load, nullptr);
    library_.load(1);
}

void StandinTest::TearDown()
{
    // TearDown also runs when an assertion in SetUp has failed, so the pointer may be null.
    if (library_.unload)
    {
        library_.unload();
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string StandinTest::exchange(const std::string& request)
{
    uint64_t handle = 0;
    library_.send(request.data(), static_cast<uint32_t>(request.size()), &handle);
    uint32_t size = 0;
    // With a null buffer the call only reports the size, and 8 is the result expected for that.
    // EXPECT is used because ASSERT cannot return from a function that has a result.
    int32_t query = library_.receive(handle, nullptr, &size);
    EXPECT_EQ(query, 8);
    std::vector<uint8_t> buffer(size);
    int32_t fetch = library_.receive(handle, buffer.data(), &size);
    EXPECT_EQ(fetch, 0);
    // The second call may change size, so the copy is limited to the bytes the buffer really has.
    return std::string(buffer.begin(), buffer.begin() + std::min<std::size_t>(size, buffer.size()));
}

} // namespace testing
} // namespace standin
} // namespace zemta
