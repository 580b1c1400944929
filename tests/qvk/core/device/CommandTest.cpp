/*
 * Checks what copying a command carries over and how an asynchronous queue entry reports its
 * completion. Assigning through the Command base moves only set and name, while assigning or
 * cloning as a queueable command also brings the request block with its callback and context. An
 * AsyncEngineCommand holds its own copy of the command, so complete() writes code, duration and
 * payload into that copy's block and then hands the block to the callback. The helper remember()
 * serves as that callback and records what it was given in a Seen reached through the context
 * pointer.
 */
#include <gtest/gtest.h>

#include "qvk/core/device/AsyncEngineCommand.h"
#include "tests/qvk/core/device/DeviceTestDoubles.h"

using qvk::core::AsyncEngineCommand;
using qvk::core::Command;
using qvk::core::CommandRequest;
using qvk::core::Payload;
using qvk::core::QueueableCommand;
using qvk::core::Status;
using qvk_test::LiveCounter;
using qvk_test::TestCommand;
using qvk_test::TestQueueable;

namespace
{

// What a completion callback saw.
struct Seen
{
    int calls = 0;
    // The -1 defaults differ from the 0 that a new request block holds, so a callback that never
    // ran can't pass for one that delivered zeros.
    std::int32_t statusCode = -1;
    double duration = -1.0;
    Payload payload;
    void* context = nullptr;
};

// The context must point to a live Seen, because it is cast and written to without a check.
// QueueableAssign stores another kind of pointer next to this callback and therefore must not
// complete its commands.
void remember(CommandRequest* request)
{
    auto* seen = static_cast<Seen*>(request->context);
    ++seen->calls;
    seen->statusCode = request->statusCode;
    seen->duration = request->duration;
    seen->payload = request->payload;
    seen->context = request->context;
}

Payload bytes(std::initializer_list<std::uint8_t> values)
{
    // This vector ends with the function, so the returned Payload must not depend on its storage.
    const std::vector<std::uint8_t> data(values);
    return Payload(data.data(), static_cast<std::uint32_t>(data.size()));
}

} // namespace

TEST(Command, KeepsSetAndNameAndAssignCopiesBoth)
{
    TestCommand command("ata", "identify", "-x");
    EXPECT_EQ("ata", command.getCommandSet());
    EXPECT_EQ("identify", command.getName());

    TestCommand other("nvme", "smart", "-y");
    command.assign(other);
    EXPECT_EQ("nvme", command.getCommandSet());
    EXPECT_EQ("smart", command.getName());
    EXPECT_EQ("-x", command.text) << "assign copies only set and name";

    std::unique_ptr<Command> copy(command.clone());
    // The name "smart" came in through assign and "-x" from the constructor, so the clone has to
    // take over both the base part and the derived part.
    EXPECT_EQ("TestCommand smart-x", copy->toString());
}

TEST(QueueableCommand, NewRequestBlockIsEmpty)
{
    TestQueueable command("set", "name");
    const CommandRequest& request = command.getRequest();
    EXPECT_EQ(nullptr, request.context);
    EXPECT_EQ(nullptr, request.callback);
    EXPECT_EQ(0, request.statusCode);
    EXPECT_EQ(0u, request.payload.getSize());
    EXPECT_EQ(nullptr, request.payload.getData());
    EXPECT_EQ(0.0, request.duration);
    EXPECT_EQ(0, request.reserved1);
    EXPECT_EQ(0, request.reserved2);
    EXPECT_EQ(0, request.reserved3);
}

// Gives every field of the source block a value different from its default and from the other
// fields, so a field that is skipped or swapped while copying shows up.
class QueueableAssign : public ::testing::Test
{
protected:
    QueueableAssign() : target("setA", "nameA"), source("setB", "nameB")
    {
        CommandRequest block;
        // Only an address to recognise later; nothing in these tests reads through it.
        block.context = &source;
        block.callback = remember;
        block.statusCode = 7;
        block.payload = bytes({1, 2, 3});
        block.reserved1 = 11;
        block.reserved2 = 22;
        block.duration = 2.5;
        block.reserved3 = 33;
        source.setRequest(block);
    }
    TestQueueable target;
    TestQueueable source;
};

TEST_F(QueueableAssign, AsCommandLeavesTheRequestBlock)
{
    // The cast selects the overload taking a Command. Without it the call would be the one in the
    // next test, which copies the block as well.
    target.assign(static_cast<const Command&>(source));
    EXPECT_EQ("setB", target.getCommandSet());
    EXPECT_EQ("nameB", target.getName());
    EXPECT_EQ(nullptr, target.getRequest().callback);
    EXPECT_EQ(0, target.getRequest().statusCode);
    EXPECT_EQ(0u, target.getRequest().payload.getSize());
}

TEST_F(QueueableAssign, AsQueueableCopiesBlockSetAndName)
{
    target.assign(source);
    const CommandRequest& got = target.getRequest();
    EXPECT_EQ("setB", target.getCommandSet());
    EXPECT_EQ("nameB", target.getName());
    EXPECT_EQ(&source, got.context);
    EXPECT_EQ(&remember, got.callback);
    EXPECT_EQ(7, got.statusCode);
    EXPECT_EQ(11, got.reserved1);
    EXPECT_EQ(22, got.reserved2);
    EXPECT_EQ(2.5, got.duration);
    EXPECT_EQ(33, got.reserved3);
    // Equal data pointers mean that the buffer itself was not duplicated.
    EXPECT_EQ(source.getRequest().payload.getData(), got.payload.getData()) << "payload is shared";
}

TEST_F(QueueableAssign, CloneCarriesTheRequestBlock)
{
    std::unique_ptr<QueueableCommand> copy(source.clone());
    EXPECT_EQ(&remember, copy->getRequest().callback);
    EXPECT_EQ(33, copy->getRequest().reserved3);
    EXPECT_EQ("nameB", copy->getName());
}

TEST(AsyncEngineCommand, KeepsValuesInTheirPositionsAndOwnsACopy)
{
    LiveCounter counter;
    const Payload data = bytes({9, 8});
    {
        // The inner scope ends the command and the entry before the last check, so the counter
        // must fall from 2 (the command plus the entry's copy) to 0.
        TestQueueable command("set", "name", &counter);
        // The two numbers differ in sign and size, so swapped positions would be noticed, and
        // 40000 would not survive a signed 16-bit type.
        AsyncEngineCommand entry(-17, command, data, 40000);
        EXPECT_EQ(-17, entry.getLeadingValue());
        EXPECT_EQ(40000, entry.getTrailingValue());
        ASSERT_TRUE(entry.getCommand());
        EXPECT_NE(&command, entry.getCommand().get());
        EXPECT_EQ("name", entry.getCommand()->getName());
        EXPECT_EQ(data.getData(), entry.getPayload().getData());
        EXPECT_EQ(Status(), entry.getStatus());
        EXPECT_EQ("Completed successfully.", entry.getStatus().getMessage());
        EXPECT_EQ(0.0, entry.getDuration());
        EXPECT_EQ(2, counter.live);
    }
    EXPECT_EQ(0, counter.live) << "the entry deletes its copy";
}

TEST(AsyncEngineCommand, CompleteWithoutCallbackChangesNothing)
{
    TestQueueable command("set", "name");
    AsyncEngineCommand entry(1, command, bytes({5}), 2);
    // Code, duration and payload are all set on the entry, yet without a callback none of them may
    // reach the block.
    entry.getStatus() = Status(1, 5, "System error.");
    entry.setDuration(3.0);
    entry.complete();
    const CommandRequest& block = entry.getCommand()->getRequest();
    EXPECT_EQ(0, block.statusCode);
    EXPECT_EQ(0.0, block.duration);
    EXPECT_EQ(0u, block.payload.getSize());
}

TEST(AsyncEngineCommand, CompletePassesCodeDurationAndTheEntrysCurrentBuffer)
{
    Seen seen;
    TestQueueable command("set", "name");
    // The block has to be filled in before the entry is built, since the entry copies the command
    // at that moment and later changes here would not reach it.
    command.getRequest().context = &seen;
    command.getRequest().callback = remember;
    command.getRequest().reserved2 = 99;

    AsyncEngineCommand entry(1, command, bytes({1, 1}), 2);
    // Replaces the buffer after construction; the callback must see this one, not the two bytes
    // passed to the constructor.
    const Payload replaced = bytes({4, 5, 6});
    entry.setPayload(replaced);
    // The second argument is the code that arrives at the callback: 5 is expected below, not 1.
    entry.getStatus() = Status(1, 5, "anything");
    entry.setDuration(0.25);
    entry.complete();

    EXPECT_EQ(1, seen.calls);
    EXPECT_EQ(&seen, seen.context);
    EXPECT_EQ(5, seen.statusCode);
    EXPECT_EQ(0.25, seen.duration);
    EXPECT_EQ(replaced.getData(), seen.payload.getData());

    const CommandRequest& block = entry.getCommand()->getRequest();
    EXPECT_EQ(5, block.statusCode);
    EXPECT_EQ(99, block.reserved2) << "reserved fields are carried unchanged";

    const CommandRequest& original = command.getRequest();
    EXPECT_EQ(0, original.statusCode) << "the caller's command keeps its own block";
    EXPECT_EQ(0u, original.payload.getSize());
    EXPECT_EQ(0.0, original.duration);
}
