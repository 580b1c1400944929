/*
 * Keeps bytes in a reference-counted buffer that copies of a payload share, so a write through one
 * copy shows in the others. reset, append and assignment move this payload to another buffer and
 * leave the other copies on theirs. Storage comes from createBuffer and is wiped and freed when
 * the last payload using it lets go. A failed allocation leaves a null data pointer beside the
 * requested size, which is why methods that touch bytes rely on usableSize or a null test instead
 * of getSize.
 */
#include "qvk/core/Payload.h"

#include "qvk/core/GlobalLogging.h"
#include "qvk/core/Memory.h"
#include "qvk/core/statuses/CoreStatuses.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <malloc.h>

namespace qvk
{
namespace core
{

namespace
{
// Line reported by the record of a failed allocation.
constexpr int CREATE_BUFFER_FAILURE_LINE = 51;
} // namespace

Payload::BufferImplementation::~BufferImplementation()
{
    if (data != nullptr)
    {
        Memory::memZero(data, size);
        freeBuffer(data);
        data = nullptr;
    }
}

Payload::Payload() : buffer(std::make_shared<BufferImplementation>()) {}

Payload::Payload(const std::uint8_t* bytes, std::uint32_t size) : Payload(size)
{
    Memory::memCopy(buffer->data, size, bytes, size);
}

Payload::Payload(std::uint32_t size) : Payload(size, DEFAULT_ALIGNMENT) {}

Payload::Payload(std::uint32_t size, std::uint32_t alignment)
    : buffer(std::make_shared<BufferImplementation>())
{
    buffer->size = size;
    buffer->data = createBuffer(size, alignment);
}

Payload::Payload(const Payload& other) = default;

Payload::Payload(Payload&& other) : buffer(std::make_shared<BufferImplementation>())
{
    buffer.swap(other.buffer);
}

Payload& Payload::operator=(const Payload& other) = default;

Payload& Payload::operator=(Payload&& other)
{
    if (this != &other)
    {
        buffer = std::move(other.buffer);
        // Without a new buffer, other would hold a null pointer, which getSize and getData
        // dereference.
        other.buffer = std::make_shared<BufferImplementation>();
    }
    return *this;
}

Payload::~Payload() = default;

std::uint8_t* Payload::getData() const
{
    return buffer->data;
}

std::uint32_t Payload::getSize() const
{
    return buffer->size;
}

std::uint32_t Payload::usableSize() const
{
    return buffer->data != nullptr ? buffer->size : 0;
}

std::uint8_t& Payload::at(std::uint32_t index) const
{
    // A failed allocation has a usable size of 0, so each index is refused before the null storage
    // is reached.
    if (index >= usableSize())
    {
        throw statuses::requestOutOfBounds();
    }
    return buffer->data[index];
}

std::uint8_t& Payload::operator[](std::uint32_t index) const
{
    return at(index);
}

bool Payload::operator==(const Payload& other) const
{
    // Comparing both sizes keeps a failed 8-byte allocation from equalling 8 real bytes.
    if (getSize() != other.getSize() || usableSize() != other.usableSize())
    {
        return false;
    }
    const std::uint32_t size = usableSize();
    for (std::uint32_t i = 0; i < size; ++i)
    {
        if (buffer->data[i] != other.buffer->data[i])
        {
            return false;
        }
    }
    return true;
}

bool Payload::isZero() const
{
    const std::uint32_t size = usableSize();
    for (std::uint32_t i = 0; i < size; ++i)
    {
        if (buffer->data[i] != 0)
        {
            return false;
        }
    }
    return true;
}

void Payload::zeroData()
{
    if (buffer->data != nullptr)
    {
        Memory::memZero(buffer->data, buffer->size);
    }
}

// A source of 10 bytes into a buffer of 4 copies the first 4 and returns false; after a shorter
// source the remaining old bytes stay.
bool Payload::copyFrom(const Payload& source)
{
    const std::uint32_t size = usableSize();
    const std::uint32_t sourceSize = source.usableSize();
    if (sourceSize <= size)
    {
        Memory::memCopy(buffer->data, size, source.getData(), sourceSize);
        return true;
    }
    Memory::memCopy(buffer->data, size, source.getData(), size);
    return false;
}

void Payload::reset()
{
    buffer = std::make_shared<BufferImplementation>();
}

void Payload::append(const std::uint8_t* bytes, std::uint32_t count)
{
    const std::uint32_t oldSize = usableSize();
    // Tests without overflowing: with 4294967290 old bytes and a count of 10, only 5 more fit, so
    // nothing changes.
    if (count > std::numeric_limits<std::uint32_t>::max() - oldSize)
    {
        return;
    }
    // Holds the old storage until both copies are done; bytes may point into it.
    const std::shared_ptr<BufferImplementation> old = buffer;
    buffer = std::make_shared<BufferImplementation>();
    buffer->size = oldSize + count;
    buffer->data = createBuffer(buffer->size);
    if (buffer->data == nullptr)
    {
        return;
    }
    Memory::memCopy(buffer->data, buffer->size, old->data, oldSize);
    Memory::memCopy(buffer->data + oldSize, buffer->size - oldSize, bytes, count);
}

void Payload::append(const Payload& other)
{
    // Keep the other's buffer alive: it may be this payload's own.
    const Payload source(other);
    append(source.getData(), source.usableSize());
}

std::uint8_t* Payload::createBuffer(std::uint32_t size, std::uint32_t alignment)
{
    // Like the C library, take the next power of two for any other alignment.
    std::size_t effectiveAlignment = alignof(std::max_align_t);
    // Doubles from the platform's basic alignment: starting at 16, a request for 100 goes through
    // 32 and 64 to 128, while 4096 is met exactly.
    while (effectiveAlignment < alignment)
    {
        effectiveAlignment <<= 1;
    }
    // With a 64-bit size_t, a request above 2147483648 has been rounded up to 4294967296; it
    // counts as a failed allocation and memalign is not called.
    void* data = effectiveAlignment <= (std::size_t{1} << 31) ? memalign(effectiveAlignment, size) : nullptr;
    if (data == nullptr)
    {
        QVK_LOG_AT(boost::log::trivial::fatal, CREATE_BUFFER_FAILURE_LINE,
                   "Unable to allocate data with a size of " << size << " and alignment of " << alignment);
        return nullptr;
    }
    std::memset(data, 0, size);
    return static_cast<std::uint8_t*>(data);
}

std::uint8_t* Payload::createBuffer(std::uint32_t size)
{
    return createBuffer(size, DEFAULT_ALIGNMENT);
}

// Does not wipe; the buffer's destructor does that first, while it still knows the size.
void Payload::freeBuffer(std::uint8_t* data)
{
    std::free(data);
}

} // namespace core
} // namespace qvk
