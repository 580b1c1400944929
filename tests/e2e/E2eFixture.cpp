#include "e2e/E2eFixture.h"

#include <filesystem>
#include <sstream>

namespace fs = std::filesystem;

namespace e2e
{
namespace
{

// Only a build whose fixed locations lie in its own tree may be cleaned by the tests.
bool locationsAreLocal()
{
    const std::string tree = ZEMTA_TEST_BINARY_DIR;
    for (const std::string& location : {homeDir(), lsiDir(), logFile()})
    {
        if (location.compare(0, tree.size(), tree) != 0)
        {
            return false;
        }
    }
    return true;
}

void removeFolderContents(const std::string& folder)
{
    std::error_code ignored;
    // Whatever else stands at the folder's path is removed whole; a real folder stays and loses
    // only its entries.
    if (!fs::is_directory(folder, ignored))
    {
        removeAll(folder);
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder, ignored))
    {
        removeAll(entry.path().string());
    }
}

// The size attribute is one more than the text's length, so "false" gets 6 and "true" gets 5. The
// value goes in unescaped.
std::string settingProperty(const std::string& displayName, const std::string& name, const std::string& value)
{
    return "<Property category=\"attribute\" displayName=\"" + displayName + "\" name=\"" + name +
           "\" size=\"" + std::to_string(value.size() + 1) + "\" type=\"string\" value=\"" + value + "\"/>";
}

} // namespace

// All parameters are strings and their order differs from the document's, where the LSI setting
// comes first, so swapped arguments would still compile.
std::string configText(const std::string& enableLog, const std::string& logFile,
                       const std::string& enableLsiAdapter)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><Object category=\"attributeList\" name=\"ZEMTA "
           "Config\">" +
           settingProperty("Enable LSI Adapter", "EnableLSIAdapter", enableLsiAdapter) +
           settingProperty("Enable Log", "EnableLog", enableLog) +
           settingProperty("Log File", "LogFile", logFile) + "</Object>";
}

std::string defaultConfigText()
{
    return configText("false", logFile(), "false");
}

void E2eTest::SetUp()
{
    if (!locationsAreLocal())
    {
        // Returns with temp still empty, which TearDown takes as the sign to delete nothing.
        GTEST_SKIP() << "the fixed locations of this build are the machine's own";
    }
    removeAll(homeDir());
    fs::create_directories(homeDir());
    removeFolderContents(lsiDir());
    removeAll(logFile());
    temp = makeTempDir();
    statePath = temp + "/state.txt";
    recordPath = temp + "/record.xml";
    callsPath = temp + "/calls.txt";
}

void E2eTest::TearDown()
{
    // GoogleTest calls TearDown after a skipped SetUp too; without this return the machine's own
    // folders would be cleared.
    if (temp.empty())
    {
        return;
    }
    removeAll(homeDir());
    fs::create_directories(homeDir());
    removeFolderContents(lsiDir());
    removeAll(logFile());
    removeAll(temp);
    if (!programs.empty())
    {
        removeAll(programs);
    }
}

RunResult E2eTest::run(const std::vector<std::string>& args, const std::map<std::string, std::string>& env,
                       RunOptions options)
{
    options.environment["ZEMTA_STANDIN_STATE"] = statePath;
    options.environment["ZEMTA_STANDIN_RECORD"] = recordPath;
    options.environment["ZEMTA_STANDIN_CALLS"] = callsPath;
    // Applied last, so a test's own variables win over the three set above.
    for (const auto& [key, value] : env)
    {
        options.environment[key] = value;
    }
    return runZemta(args, options);
}

RunResult E2eTest::runWithFault(const std::vector<std::string>& args, const std::string& faults)
{
    return run(args, {{"ZEMTA_STANDIN_FAULT", faults}});
}

std::string E2eTest::record() const
{
    return readText(recordPath);
}

std::vector<std::string> E2eTest::calls() const
{
    std::vector<std::string> lines;
    std::istringstream text(readText(callsPath));
    for (std::string line; std::getline(text, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> E2eTest::callsOf(const std::string& entryPoint) const
{
    std::vector<std::string> found;
    for (const std::string& line : calls())
    {
        // The added space keeps longer names out: "Load" matches "Load" and "Load x", not
        // "LoadAll".
        if (line == entryPoint || line.rfind(entryPoint + " ", 0) == 0)
        {
            found.push_back(line);
        }
    }
    return found;
}

std::string E2eTest::libraryPath(const std::string& variant) const
{
    return binDir() + (variant.empty() ? "" : "/variants/" + variant) + "/" + LIBRARY_NAME;
}

void E2eTest::installLibraryInHome(const std::string& variant)
{
    // homeDir() is joined without a slash, so it must end in one.
    fs::copy_file(libraryPath(variant), homeDir() + LIBRARY_NAME, fs::copy_options::overwrite_existing);
}

const std::string& E2eTest::programFolder()
{
    if (programs.empty())
    {
        programs = makeProgramDir();
    }
    return programs;
}

std::string E2eTest::relocatedZemta(const std::string& variant)
{
    // "-" gives the folder exenone and "" gives exe; a named variant gets its own, so copies with
    // different libraries do not mix.
    const std::string folder = programFolder() + "/exe" + (variant == "-" ? std::string("none") : variant);
    fs::create_directories(folder);
    fs::copy_file(binDir() + "/zemta", folder + "/zemta", fs::copy_options::overwrite_existing);
    if (variant != "-")
    {
        fs::copy_file(libraryPath(variant), folder + "/" + LIBRARY_NAME,
                      fs::copy_options::overwrite_existing);
    }
    return folder + "/zemta";
}

} // namespace e2e
