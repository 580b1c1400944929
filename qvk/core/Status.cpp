/*
 * Holds a result as a category, a code and a message, with plain setters that accept values
 * unchecked. The full constructor and both set overloads go through these setters. Equality looks
 * at category and code only, so a status can be recognised whatever its message says.
 */
#include "qvk/core/Status.h"

namespace qvk
{
namespace core
{

Status::Status() : code(0), message("Completed successfully."), category(StatusCategory::CORE) {}

Status::Status(std::int32_t category, std::int32_t code, const std::string& message)
    : code(0), message(), category(0)
{
    set(category, code, message);
}

Status::~Status() = default;

std::int32_t Status::getCategory() const
{
    return category;
}

std::int32_t Status::getCode() const
{
    return code;
}

std::string Status::getMessage() const
{
    return message;
}

bool Status::isCategory(std::int32_t category) const
{
    return this->category == category;
}

void Status::setCategory(std::int32_t category)
{
    this->category = category;
}

void Status::setCode(std::int32_t code)
{
    this->code = code;
}

void Status::setMessage(const std::string& message)
{
    this->message = message;
}

// The message is left as it was; use the three-argument form when the old text no longer fits.
void Status::set(std::int32_t category, std::int32_t code)
{
    setCategory(category);
    setCode(code);
}

void Status::set(std::int32_t category, std::int32_t code, const std::string& message)
{
    setCategory(category);
    setCode(code);
    setMessage(message);
}

bool Status::operator==(const Status& other) const
{
    // Category 1, code 5 with message "a" equals category 1, code 5 with message "b".
    return code == other.code && category == other.category;
}

bool Status::operator!=(const Status& other) const
{
    return !(*this == other);
}

std::string Status::toString() const
{
    return "Category: " + std::to_string(category) + "\nCode: " + std::to_string(code) +
           "\nMessage: " + message;
}

} // namespace core
} // namespace qvk
