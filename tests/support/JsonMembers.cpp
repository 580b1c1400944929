/*
 * Looks up each path in a parsed document and gathers the missing ones into one assertion message,
 * so that a single run names them all.
 */
#include "support/JsonMembers.h"

namespace zemta
{
namespace testing
{

::testing::AssertionResult holdsMembers(const nlohmann::json& document,
                                        std::initializer_list<std::string> paths)
{
    std::string missing;
    for (const std::string& path : paths)
    {
        // A non-empty path without a leading slash is no valid pointer: json_pointer throws on it,
        // and it is not counted as missing.
        if (!document.contains(nlohmann::json::json_pointer(path)))
        {
            missing += " " + path;
        }
    }
    if (missing.empty())
    {
        return ::testing::AssertionSuccess();
    }
    const std::size_t shown = 600;
    const std::string text = document.dump();
    return ::testing::AssertionFailure() << "no member at" << missing << " in " << text.substr(0, shown)
                                         << (text.size() > shown ? "..." : "");
}

} // namespace testing
} // namespace zemta
