#pragma once

#include <string>

#include "qvk/core/device/Command.h"
#include "qvk/core/device/CommandRequest.h"

namespace qvk
{
namespace core
{

// A command that can travel through an asynchronous engine. Its request block
// tells the caller of the command's completion.
class QueueableCommand : public Command
{
public:
    QueueableCommand(const std::string& commandSet, const std::string& name);
    ~QueueableCommand() override;

    // The copy must carry the request block: its context and callback are used at completion.
    QueueableCommand* clone() const override = 0;

    using Command::assign;
    // Copies the request block of other (the payload is shared), then its command set and name.
    virtual void assign(const QueueableCommand& other);

    CommandRequest& getRequest();
    const CommandRequest& getRequest() const;
    void setRequest(const CommandRequest& block);

protected:
    QueueableCommand(const QueueableCommand& other) = default;

private:
    CommandRequest request;
};

} // namespace core
} // namespace qvk
