#pragma once
// The bases of every game-server message and of the factories that make them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <type_traits>

#include "common/Packet/SocketIOStream.h"

using PacketID = int32_t;

namespace Packets {

// Ids below this are filed by the factory manager; this one is the Lua
// placeholder message.
constexpr PacketID PACKET_MAX = 99999;

// The memory of message objects. A received message lives for one dispatch
// and the next one of its size reuses its memory: a few blocks per size are
// kept on each thread instead of going back to the heap. Construction and
// destruction are as with any new and delete. Under AddressSanitizer every
// message is its own heap allocation, so that a use after delete is caught.
#if defined(__SANITIZE_ADDRESS__)
#define PACKET_MEMORY_EXACT 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PACKET_MEMORY_EXACT 1
#endif
#endif

namespace memory {

#ifndef PACKET_MEMORY_EXACT
// Sizes are kept in steps of 16 bytes up to 512; larger messages are rare and
// go to the heap each time. A step keeps at most KEPT blocks: enough for
// dispatches nested in handlers, never a growing cache.
constexpr std::size_t STEP = 16;
constexpr std::size_t STEPS = 512 / STEP;
constexpr unsigned KEPT = 8;

struct Block {
    Block* next;
};

// Per thread, so that no lock is taken; trivially destructible, so that a
// message deleted late in a thread's life still finds it.
struct FreeLists {
    Block* head[STEPS];
    unsigned count[STEPS];
};
inline thread_local FreeLists t_lists;

inline std::size_t stepOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / STEP;
}
#endif

inline void* take(std::size_t size) {
#ifndef PACKET_MEMORY_EXACT
    const std::size_t step = stepOf(size);
    if (step < STEPS) {
        FreeLists& lists = t_lists;
        if (Block* block = lists.head[step]) {
            lists.head[step] = block->next;
            --lists.count[step];
            return block;
        }
        // Every block of a step has the step's full size, so that any message
        // of that step can reuse it.
        return ::operator new((step + 1) * STEP);
    }
#endif
    return ::operator new(size);
}

inline void give(void* block, std::size_t size) noexcept {
    if (!block)
        return;
#ifndef PACKET_MEMORY_EXACT
    const std::size_t step = stepOf(size);
    if (step < STEPS) {
        FreeLists& lists = t_lists;
        if (lists.count[step] < KEPT) {
            auto* kept = static_cast<Block*>(block);
            kept->next = lists.head[step];
            lists.head[step] = kept;
            ++lists.count[step];
            return;
        }
    }
#else
    (void)size;
#endif
    ::operator delete(block);
}

} // namespace memory

class Packet {
public:
    static void* operator new(std::size_t size) { return memory::take(size); }
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
        try {
            return memory::take(size);
        } catch (...) {
            return nullptr;
        }
    }
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void* block, std::size_t size) noexcept { memory::give(block, size); }
    static void operator delete(void* block, std::size_t size, const std::nothrow_t&) noexcept {
        memory::give(block, size);
    }
    static void operator delete(void*, void*) noexcept {}

    virtual ~Packet() = default;
    // Read the body in wire order; false when reading failed.
    virtual bool Reads(SocketInputStream& in) = 0;
    // Write the body in wire order; false when writing failed.
    virtual bool Writes(SocketOutputStream& out) = 0;
    virtual int Execute() = 0;
    virtual PacketID GetPacketID() = 0;
    // Body size on the wire for the current field values.
    virtual int GetPacketSize() = 0;
};

// What became of one received body.
enum class Received {
    NotCreated,
    // Reads failed or ran past the end of the body.
    ReadFailed,
    // It read cleanly, but its size is not the body's length.
    WrongSize,
    // It was executed and handed on.
    Ran,
};

// Called with a received message after its Execute, while it still lives.
using AfterExecute = void (*)(PacketID id, Packet& packet);

// Receiving one body: the message reads it; only when it read cleanly and its
// size is the body's length does it execute and go on to `afterExecute`.
// `size` is the message's size whenever it read cleanly. With `Message` a
// concrete message class every call is direct.
template <class Message>
inline __attribute__((always_inline)) Received receiveInto(Message& message, PacketID id,
                                                           SocketInputStream& in, int length, int& size,
                                                           AfterExecute afterExecute) {
    constexpr bool exact = !std::is_same_v<Message, Packet>;
    bool read;
    if constexpr (exact)
        read = message.Message::Reads(in);
    else
        read = message.Reads(in);
    if (!read || in.IsFailed())
        return Received::ReadFailed;
    if constexpr (exact)
        size = message.Message::GetPacketSize();
    else
        size = message.GetPacketSize();
    if (size != length)
        return Received::WrongSize;
    if constexpr (exact)
        message.Message::Execute();
    else
        message.Execute();
    afterExecute(id, message);
    return Received::Ran;
}

class PacketFactory {
public:
    virtual ~PacketFactory() = default;
    // A new message, owned by the caller.
    virtual Packet* CreatePacket() = 0;
    virtual PacketID GetPacketID() = 0;
    virtual unsigned int GetPacketMaxSize() = 0;

    // One received body: a message made by CreatePacket receives it (see
    // receiveInto) and is deleted before this returns. Exceptions of the
    // message's calls pass through, the message deleted.
    virtual Received Receive(PacketID id, SocketInputStream& in, int length, int& size,
                             AfterExecute afterExecute) {
        std::unique_ptr<Packet> message(CreatePacket());
        if (!message)
            return Received::NotCreated;
        return receiveInto<Packet>(*message, id, in, length, size, afterExecute);
    }
};

// The shape every registered factory shares: it makes `Message` with its
// default constructor, files it under `Message::PACKET_ID` and declares a fixed
// maximum body size. A factory whose
// maximum is computed from nested records overrides GetPacketMaxSize.
//
// Its Receive makes the message as CreatePacket would, but knows its class:
// the message's calls are direct, and one that fits STACK_MESSAGE_MAX lives
// on the stack for the one dispatch it lives anyway. A factory that makes its
// messages otherwise derives from PacketFactory, not from this.
constexpr std::size_t STACK_MESSAGE_MAX = 4096;

template <class Message, unsigned int MaxSize> class PacketFactoryT : public PacketFactory {
public:
    Packet* CreatePacket() override { return new Message; }
    PacketID GetPacketID() override { return Message::PACKET_ID; }
    unsigned int GetPacketMaxSize() override { return MaxSize; }

    Received Receive(PacketID id, SocketInputStream& in, int length, int& size,
                     AfterExecute afterExecute) override {
        if constexpr (sizeof(Message) <= STACK_MESSAGE_MAX) {
            Message message;
            return receiveInto<Message>(message, id, in, length, size, afterExecute);
        } else {
            std::unique_ptr<Message> message(new Message);
            return receiveInto<Message>(*message, id, in, length, size, afterExecute);
        }
    }
};

// Handlers of client messages do nothing: those messages are only sent.
template <class Message> class ClientPacketHandler {
public:
    static int ExecuteHandler(Message*) { return 0; }
};

} // namespace Packets
