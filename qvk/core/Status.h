#pragma once

#include <cstdint>
#include <string>

namespace qvk
{
namespace core
{

// Categories a status code can belong to. Plain numbers: any other value may
// still arrive from an Interface answer.
namespace StatusCategory
{
constexpr std::int32_t CORE = 0;
constexpr std::int32_t SYSTEM = 1;
constexpr std::int32_t FEATURE = 10;
constexpr std::int32_t INTERFACE = 11;
} // namespace StatusCategory

// Outcome of a kit operation: category, code and a message for users.
// Two statuses are equal when category and code are equal; the message is not compared.
class Status
{
public:
    Status();
    Status(std::int32_t category, std::int32_t code, const std::string& message);
    ~Status();

    std::int32_t getCategory() const;
    std::int32_t getCode() const;
    std::string getMessage() const;
    bool isCategory(std::int32_t category) const;

    void setCategory(std::int32_t category);
    void setCode(std::int32_t code);
    void setMessage(const std::string& message);

    // Category first, then code; the message stays as it is.
    void set(std::int32_t category, std::int32_t code);
    void set(std::int32_t category, std::int32_t code, const std::string& message);

    bool operator==(const Status& other) const;
    bool operator!=(const Status& other) const;

    // "Category: <n>\nCode: <n>\nMessage: <text>" without a final line end.
    std::string toString() const;

private:
    std::int32_t code;
    std::string message;
    std::int32_t category;
};

} // namespace core
} // namespace qvk
