// fuzz-links: cliframework
// Feeds arbitrary word lists through Framework::execute with the fixture features
// registered, tearing the framework down before the result is written, as the
// program entry does. The first byte sets the console width seen by help; the
// rest is split into words at NUL bytes.
#include "qvk/interfaces/cli/cliframework/Framework.h"
#include "qvk/interfaces/cli/cliframework/support/FixtureFeatures.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

namespace
{

// A pseudo terminal on standard input whose width each input can change.
int consoleSlave()
{
    static int slave = -1;
    static bool tried = false;
    if (!tried)
    {
        tried = true;
        int master = posix_openpt(O_RDWR | O_NOCTTY);
        if (master >= 0 && grantpt(master) == 0 && unlockpt(master) == 0)
        {
            slave = open(ptsname(master), O_RDWR | O_NOCTTY);
        }
        if (slave >= 0)
        {
            dup2(slave, 0);
        }
    }
    return slave;
}

void setConsoleWidth(unsigned char columns)
{
    const int slave = consoleSlave();
    if (slave >= 0)
    {
        struct winsize size = {};
        size.ws_row = 24;
        size.ws_col = columns;
        ioctl(slave, TIOCSWINSZ, &size);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return 0;
    }
    setConsoleWidth(data[0]);

    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 1; i < size; ++i)
    {
        if (data[i] == 0)
        {
            words.push_back(word);
            word.clear();
        }
        else
        {
            word += static_cast<char>(data[i]);
        }
    }
    if (size > 1)
    {
        words.push_back(word);
    }

    cli::framework::ResultBase* result = fixtures::FrameworkDriver::setUp()->execute(words);
    fixtures::FrameworkDriver::tearDown();
    if (result == nullptr)
    {
        return 0;
    }
    result->output();
    for (std::int32_t type = 0; type <= 5; ++type)
    {
        result->setOutputType(type);
        const std::string text = result->output();
        if (type == cli::framework::OUTPUT_TYPE_JSON && !nlohmann::json::accept(text))
        {
            std::abort();
        }
    }
    delete result;
    return 0;
}
