#pragma once

#include <string>

#include "qvk/connections/common/Connection_DLL.h"

namespace qvk
{
namespace connections
{
namespace dll
{

// A shared library opened with dlopen (lazy binding, kept mapped after close).
class Connection : public common::dll::Connection
{
public:
    explicit Connection(const std::string& libraryPath);
    ~Connection() override;

    qvk::core::Status open() override;
    qvk::core::Status close() override;
    bool isOpen() const override;
    std::unique_ptr<qvk::core::Connection> clone() const override;
    void* loadFunction(const std::string& name) override;

    using common::dll::Connection::operator=;

    // Runs the base hook only; path and handle stay as they are.
    Connection& operator=(const Connection& other);
};

} // namespace dll
} // namespace connections
} // namespace qvk
