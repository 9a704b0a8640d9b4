#pragma once
// Messages and wire records declare their fields once, in wire order:
//
//     template <class V> void Fields(V& v) { v(m_nTaskID, m_strName, m_reward); }
//
// and the visitors below derive reading, writing and the body size from that
// one list. A field is a wire type of CNetIO (bool, char, 8/16/32-bit
// integers, double, float, text, InterUTF), a record with its own Fields, or a
// record with a hand-written layout (Reads, Writes, GetSize). Layouts that
// depend on their values (counts, optional parts) are written by hand.
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "common/Packet/InterUTF.h"
#include "common/Packet/Packet.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"

namespace Packets {
namespace wire {

template <class T, class = void> struct IsWireType : std::false_type {};
template <class T>
struct IsWireType<T, std::void_t<decltype(std::declval<CNetIO&>() >> std::declval<T&>())>> : std::true_type {
};

class Sizer;
template <class T, class = void> struct HasFields : std::false_type {};
template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<Sizer&>()))>>
    : std::true_type {};

template <class T> inline constexpr bool kIsWire = IsWireType<T>::value && !HasFields<T>::value;

// The wire type CNetIO reads a fixed-width field as; void for every other
// field.
template <class T> struct FixedWire { using type = void; };
template <> struct FixedWire<bool> { using type = char; };
template <> struct FixedWire<char> { using type = char; };
template <> struct FixedWire<signed char> { using type = char; };
template <> struct FixedWire<unsigned char> { using type = char; };
template <> struct FixedWire<int16_t> { using type = int16_t; };
template <> struct FixedWire<uint16_t> { using type = int16_t; };
template <> struct FixedWire<int32_t> { using type = int32_t; };
template <> struct FixedWire<uint32_t> { using type = int32_t; };
template <> struct FixedWire<double> { using type = double; };

// Reads as the stream's >> would, field by field. A run of fixed-width
// fields is read from a cursor held in locals of one call, which the compiler
// keeps in registers (the buffer's own cursor would have to be stored back
// after every field, since any field may alias it); the cursor goes back to
// the buffer before every other kind of field, at a shortfall (which the
// stream then reports) and at the end of the run.
class Reader {
public:
    explicit Reader(SocketInputStream& in) : m_in(in) {}

    template <class... T> void operator()(T&... fields) {
        Cursor cursor;
        cursor.take(m_in);
        (read(fields, cursor), ...);
        cursor.putBack(m_in);
    }

private:
    struct Cursor {
        const char* at = nullptr;
        int left = 0;
        bool swap = false;
        bool taken = false;

        void take(SocketInputStream& in) {
            NetData* data = in.getNetData();
            taken = data && data->takeCursor(at, left, swap);
        }
        void putBack(SocketInputStream& in) {
            if (taken)
                in.getNetData()->putCursorBack(at, left);
            taken = false;
        }

        template <class Wire> Wire decode() {
            const Wire value = netbytes::load<Wire>(at, swap);
            at += sizeof(Wire);
            left -= static_cast<int>(sizeof(Wire));
            return value;
        }
    };

    template <class T> void read(T& field, Cursor& cursor) {
        using Wire = typename FixedWire<T>::type;
        if constexpr (!std::is_void_v<Wire>) {
            if (cursor.taken && cursor.left >= static_cast<int>(sizeof(Wire))) {
                const Wire value = cursor.template decode<Wire>();
                if constexpr (std::is_same_v<T, bool>)
                    field = value == 1;
                else
                    field = static_cast<T>(value);
                return;
            }
        }
        if constexpr (std::is_same_v<T, std::string>) {
            // A text that is there whole is read from the cursor too, into
            // the field's own string; anything else goes to the stream, which
            // reports it.
            if (cursor.taken && cursor.left >= 2) {
                const auto count = netbytes::load<int16_t>(cursor.at, cursor.swap);
                if (count >= 0 && count <= cursor.left - 2) {
                    field.assign(cursor.at + 2, static_cast<std::size_t>(count));
                    cursor.at += 2 + count;
                    cursor.left -= 2 + count;
                    return;
                }
            }
        }
        cursor.putBack(m_in);
        if constexpr (HasFields<T>::value)
            field.Fields(*this);
        else if constexpr (kIsWire<T>)
            m_in >> field;
        else if (!field.Reads(m_in))
            m_in.SetFailed();
        cursor.take(m_in);
    }

    SocketInputStream& m_in;
};

class Writer {
public:
    explicit Writer(SocketOutputStream& out) : m_out(out) {}
    template <class... T> void operator()(T&... fields) { (write(fields), ...); }

private:
    template <class T> void write(T& field) {
        if constexpr (kIsWire<T>)
            m_out << field;
        else if constexpr (HasFields<T>::value)
            field.Fields(*this);
        else if (!field.Writes(m_out))
            m_out.SetFailed();
    }
    SocketOutputStream& m_out;
};

// Bytes on the wire: 1 per bool or byte, 2 per short, 4 per int, 8 per double,
// 2 plus the byte length per text; floats are never written.
class Sizer {
public:
    template <class... T> void operator()(T&... fields) { (add(fields), ...); }
    int total() const { return m_nTotal; }

private:
    static int textSize(const std::string& text) { return 2 + static_cast<int>(text.size()); }
    template <class T> void add(T& field) {
        if constexpr (std::is_same_v<T, float>) {
        } else if constexpr (std::is_arithmetic_v<T>) {
            m_nTotal += static_cast<int>(sizeof(T));
        } else if constexpr (std::is_same_v<T, std::string>) {
            m_nTotal += textSize(field);
        } else if constexpr (std::is_same_v<T, InterUTF>) {
            m_nTotal += 4 + 1;
            for (std::size_t i = 0; i < field.argCount && i < field.args.size(); ++i)
                m_nTotal += textSize(field.args[i]);
        } else if constexpr (HasFields<T>::value) {
            field.Fields(*this);
        } else {
            m_nTotal += static_cast<int>(field.GetSize());
        }
    }
    int m_nTotal = 0;
};

} // namespace wire

// False when a read ran past the end of the body (the stream is then failed).
template <class T> inline __attribute__((always_inline)) bool readFields(SocketInputStream& in, T& object) {
    wire::Reader reader(in);
    object.Fields(reader);
    return !in.IsFailed();
}

// False when a field was refused (the stream is then failed and is not sent).
template <class T> bool writeFields(SocketOutputStream& out, T& object) {
    wire::Writer writer(out);
    object.Fields(writer);
    return !out.IsFailed();
}

template <class T> inline __attribute__((always_inline)) int fieldsSize(T& object) {
    wire::Sizer sizer;
    object.Fields(sizer);
    return sizer.total();
}

// Both: a message the client reads as well as writes (the look-up request
// and its error answer carry one layout both ways).
enum class Direction { ClientToServer, ServerToClient, Both };

// A message whose body is its Fields list. `Self` also names its source path
// for reports (SOURCE_PATH); `Handler::ExecuteHandler(Self*)` runs it. Client
// messages are only written and server messages only read, so the other
// direction does nothing and succeeds.
//
// The receive calls are inline where the class is known (its factory's
// Receive), as they run for every message of the class.
#define PACKET_RECEIVE_CALL inline __attribute__((always_inline))
template <class Self, PacketID Id, class Handler, Direction Dir> class FieldPacket : public Packet {
public:
    static constexpr PacketID PACKET_ID = Id;

    PACKET_RECEIVE_CALL bool Reads(SocketInputStream& in) override {
        if constexpr (Dir == Direction::ClientToServer) {
            (void)in;
            return true;
        } else {
            try {
                return readFields(in, self());
            } catch (...) {
                // An empty message through "%s": code that includes this header is not
                // exempt from the check against empty printf formats.
                MyAssert(Self::SOURCE_PATH, __LINE__, "Reads", "FALSE", "%s", "");
                return false;
            }
        }
    }

    bool Writes(SocketOutputStream& out) override {
        if constexpr (Dir == Direction::ServerToClient) {
            (void)out;
            return true;
        } else {
            try {
                return writeFields(out, self());
            } catch (...) {
                MyAssert(Self::SOURCE_PATH, __LINE__, "Writes", "FALSE", "%s", "");
                return false;
            }
        }
    }

    PACKET_RECEIVE_CALL int Execute() override { return Handler::ExecuteHandler(&self()); }
    PacketID GetPacketID() override { return Id; }
    PACKET_RECEIVE_CALL int GetPacketSize() override { return fieldsSize(self()); }

private:
    Self& self() { return static_cast<Self&>(*this); }
};

template <class Self, PacketID Id, class Handler>
using ClientPacket = FieldPacket<Self, Id, Handler, Direction::ClientToServer>;
template <class Self, PacketID Id, class Handler>
using ServerPacket = FieldPacket<Self, Id, Handler, Direction::ServerToClient>;
template <class Self, PacketID Id, class Handler>
using TwoWayPacket = FieldPacket<Self, Id, Handler, Direction::Both>;

} // namespace Packets
