// fuzz-links: orvex_standin_core
// Any request text gets an answer document from the stand-in library, and nothing crashes.
#include "standin/Jobs.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    zemta::standin::Settings settings;
    settings.statePath.clear(); // no state file: sets answer their failure and write nothing
    std::string request(reinterpret_cast<const char*>(data), size);
    std::string answer = zemta::standin::answerRequest(request, settings);
    if (answer.rfind("<?xml version=\"1.0\" encoding=\"utf-8\"?><Object", 0) != 0)
    {
        __builtin_trap();
    }
    return 0;
}
