/*
 * Builds the two usual starting points of a handler's result: a bare status, or a named "Output"
 * object.
 */
#include "standin/Outcome.h"

namespace zemta
{
namespace standin
{

Outcome failure(StatusId status)
{
    Outcome outcome;
    outcome.status = status;
    return outcome;
}

XmlNode outputObject(const std::string& job)
{
    XmlNode output("Object");
    output.set("category", "Output").set("name", job);
    return output;
}

} // namespace standin
} // namespace zemta
