#pragma once

#include <cstdint>
#include <memory>

namespace qvk
{
namespace core
{

// Reference-counted byte buffer. Copies share one buffer; new storage is aligned
// (4096 bytes by default) and zero-filled, and it is wiped before it is freed.
class Payload
{
public:
    static constexpr std::uint32_t DEFAULT_ALIGNMENT = 4096;

    Payload();
    Payload(const std::uint8_t* bytes, std::uint32_t size);
    explicit Payload(std::uint32_t size);
    Payload(std::uint32_t size, std::uint32_t alignment);
    Payload(const Payload& other);
    // The moved-from payload is left holding a new empty buffer.
    Payload(Payload&& other);
    Payload& operator=(const Payload& other);
    Payload& operator=(Payload&& other);
    ~Payload();

    std::uint8_t* getData() const;
    std::uint32_t getSize() const;

    // Throw the core status "Request is out of bounds." for an index past the storage.
    std::uint8_t& at(std::uint32_t index) const;
    std::uint8_t& operator[](std::uint32_t index) const;

    bool operator==(const Payload& other) const;
    bool isZero() const;
    void zeroData();
    // Copies as much of source as fits; true when all of it fitted.
    bool copyFrom(const Payload& source);
    void reset();
    // Moves this payload to a new buffer holding the old bytes followed by count bytes.
    // A sum past 32 bits leaves the payload unchanged.
    void append(const std::uint8_t* bytes, std::uint32_t count);
    void append(const Payload& other);

    static std::uint8_t* createBuffer(std::uint32_t size, std::uint32_t alignment);
    static std::uint8_t* createBuffer(std::uint32_t size);
    static void freeBuffer(std::uint8_t* data);

    struct BufferImplementation
    {
        std::uint8_t* data = nullptr;
        std::uint32_t size = 0;

        BufferImplementation() = default;
        BufferImplementation(const BufferImplementation&) = delete;
        BufferImplementation& operator=(const BufferImplementation&) = delete;
        ~BufferImplementation();
    };

private:
    // Bytes that may be touched: 0 when the storage could not be allocated.
    std::uint32_t usableSize() const;

    std::shared_ptr<BufferImplementation> buffer;
};

} // namespace core
} // namespace qvk
