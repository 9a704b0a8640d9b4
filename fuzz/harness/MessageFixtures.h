#pragma once
// Messages that stand for the server's traffic in the benchmarks, the fuzz
// targets and their regression suite: a 10-byte message, an empty one, one with
// a text, one with a counted list and one with a server text. Their handlers do
// a trivial amount of work (they fold a field into a checksum), so that what is
// measured is the path and not the handler.
//
// They use ids below the registry's range (10009 and up), so they never take
// the place of a real message. The frames are built here byte by byte, apart
// from the code under test.
#include <cstdint>
#include <string>
#include <vector>

#include "common/Packet/InterUTF.h"
#include "common/Packet/NetData.h"
#include "common/Packet/PacketFactoryManager.h"
#include "common/Packet/PacketFields.h"
#include "common/Packet/SocketIOStream.h"

namespace fixtures {

// What the handlers fold their fields into; read it so the work is not dropped.
inline uint64_t g_checksum = 0;
// Messages handled so far.
inline uint64_t g_handled = 0;
inline void fold(uint64_t value) {
    g_checksum = g_checksum * 31 + value;
    ++g_handled;
}

enum : PacketID {
    ID_CG_SMALL = 9001,
    ID_GC_SMALL = 9002,
    ID_GC_EMPTY = 9004,
    ID_GC_TEXT = 9006,
    ID_GC_LIST = 9008,
    ID_GC_NOTICE = 9010,
};

// A list whose count comes first: its layout depends on its values.
struct ItemList {
    struct Item {
        int32_t m_nItemID = 0;
        int16_t m_nCount = 0;
        std::string m_strLabel;
    };
    std::vector<Item> m_items;

    bool Reads(SocketInputStream& in) {
        uint16_t count = 0;
        in >> count;
        if (in.IsFailed())
            return false;
        // Never more records than the bytes left could hold (each takes 8 at least).
        if (count > in.getNetData()->getReadRemaining() / 8)
            return false;
        m_items.resize(count);
        for (Item& item : m_items)
            in >> item.m_nItemID >> item.m_nCount >> item.m_strLabel;
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        out << static_cast<uint16_t>(m_items.size());
        for (Item& item : m_items)
            out << item.m_nItemID << item.m_nCount << item.m_strLabel;
        return !out.IsFailed();
    }
    int GetSize() const {
        int size = 2;
        for (const Item& item : m_items)
            size += 4 + 2 + 2 + static_cast<int>(item.m_strLabel.size());
        return size;
    }
};

template <class Message> struct FoldHandler {
    static int ExecuteHandler(Message* message) {
        message->fold();
        return 0;
    }
};

class GCSmall : public Packets::ServerPacket<GCSmall, ID_GC_SMALL, FoldHandler<GCSmall>> {
public:
    static constexpr const char* SOURCE_PATH = "fuzz/harness/GCSmall";
    int32_t m_nA = 0;
    int32_t m_nB = 0;
    int16_t m_nC = 0;
    template <class V> void Fields(V& v) { v(m_nA, m_nB, m_nC); }
    void fold() { fixtures::fold(static_cast<uint32_t>(m_nA ^ m_nB ^ m_nC)); }
};

class CGSmall : public Packets::ClientPacket<CGSmall, ID_CG_SMALL, Packets::ClientPacketHandler<CGSmall>> {
public:
    static constexpr const char* SOURCE_PATH = "fuzz/harness/CGSmall";
    int32_t m_nA = 0;
    int32_t m_nB = 0;
    int16_t m_nC = 0;
    template <class V> void Fields(V& v) { v(m_nA, m_nB, m_nC); }
};

class GCEmpty : public Packets::ServerPacket<GCEmpty, ID_GC_EMPTY, FoldHandler<GCEmpty>> {
public:
    static constexpr const char* SOURCE_PATH = "fuzz/harness/GCEmpty";
    template <class V> void Fields(V&) {}
    void fold() { fixtures::fold(1); }
};

class GCText : public Packets::ServerPacket<GCText, ID_GC_TEXT, FoldHandler<GCText>> {
public:
    static constexpr const char* SOURCE_PATH = "fuzz/harness/GCText";
    int32_t m_nID = 0;
    std::string m_strName;
    uint8_t m_uKind = 0;
    bool m_bFlag = false;
    template <class V> void Fields(V& v) { v(m_nID, m_strName, m_uKind, m_bFlag); }
    void fold() { fixtures::fold(static_cast<uint32_t>(m_nID) + m_strName.size() + m_uKind + m_bFlag); }
};

class GCList : public Packets::ServerPacket<GCList, ID_GC_LIST, FoldHandler<GCList>> {
public:
    static constexpr const char* SOURCE_PATH = "fuzz/harness/GCList";
    int32_t m_nOwner = 0;
    ItemList m_list;
    template <class V> void Fields(V& v) { v(m_nOwner, m_list); }
    void fold() { fixtures::fold(static_cast<uint32_t>(m_nOwner) + m_list.m_items.size()); }
};

class GCNotice : public Packets::ServerPacket<GCNotice, ID_GC_NOTICE, FoldHandler<GCNotice>> {
public:
    static constexpr const char* SOURCE_PATH = "fuzz/harness/GCNotice";
    InterUTF m_text;
    double m_dValue = 0;
    template <class V> void Fields(V& v) { v(m_text, m_dValue); }
    void fold() { fixtures::fold(static_cast<uint32_t>(m_text.textID) + m_text.args.size()); }
};

// Files the server fixtures in `manager`; an id already taken stays as it is.
inline void registerFixtures(PacketFactoryManager& manager) {
    auto add = [&manager](Packets::PacketFactory* factory) {
        if (manager.CheckPacketID(factory->GetPacketID()))
            delete factory;
        else
            manager.Register(factory);
    };
    add(new Packets::PacketFactoryT<GCSmall, 10>);
    add(new Packets::PacketFactoryT<GCEmpty, 0>);
    add(new Packets::PacketFactoryT<GCText, 4 + 2 + 255 + 1 + 1>);
    add(new Packets::PacketFactoryT<GCList, 4096>);
    add(new Packets::PacketFactoryT<GCNotice, 1024>);
}

// ---- Frames, byte by byte ----

class Bytes {
public:
    Bytes& u8(uint8_t v) {
        m_s.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& i16(int16_t v) {
        return u8(static_cast<uint8_t>(static_cast<uint16_t>(v) >> 8)).u8(static_cast<uint8_t>(v));
    }
    Bytes& i32(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        return u8(static_cast<uint8_t>(u >> 24))
            .u8(static_cast<uint8_t>(u >> 16))
            .u8(static_cast<uint8_t>(u >> 8))
            .u8(static_cast<uint8_t>(u));
    }
    Bytes& f64(double v) {
        uint64_t u = 0;
        static_assert(sizeof u == sizeof v);
        __builtin_memcpy(&u, &v, sizeof u);
        for (int shift = 56; shift >= 0; shift -= 8)
            u8(static_cast<uint8_t>(u >> shift));
        return *this;
    }
    Bytes& text(const std::string& v) {
        i16(static_cast<int16_t>(v.size()));
        m_s += v;
        return *this;
    }
    const std::string& str() const { return m_s; }

private:
    std::string m_s;
};

// The length header (which counts itself), the id, the body.
inline std::string frame(PacketID id, const std::string& body) {
    Bytes b;
    b.i16(static_cast<int16_t>(2 + 4 + body.size())).i32(id);
    return b.str() + body;
}

inline std::string smallBody(int32_t a, int32_t b, int16_t c) {
    return Bytes().i32(a).i32(b).i16(c).str();
}
inline std::string textBody(int32_t id, const std::string& name, uint8_t kind, bool flag) {
    return Bytes().i32(id).text(name).u8(kind).u8(flag ? 1 : 0).str();
}
inline std::string listBody(int32_t owner, int count) {
    Bytes b;
    b.i32(owner).i16(static_cast<int16_t>(count));
    for (int i = 0; i < count; ++i)
        b.i32(1000 + i).i16(static_cast<int16_t>(i)).text("item" + std::to_string(i));
    return b.str();
}
inline std::string noticeBody(int32_t textID, const std::vector<std::string>& args, double value) {
    Bytes b;
    b.i32(textID).u8(static_cast<uint8_t>(args.size()));
    for (const std::string& arg : args)
        b.text(arg);
    return b.f64(value).str();
}

// The bytes of one full read: frames of small messages (a 10-byte body each),
// 3,200 of them.
inline std::string smallStream(int size) {
    std::string out;
    for (int i = 0; static_cast<int>(out.size()) + 16 <= size; ++i)
        out += frame(ID_GC_SMALL, smallBody(i, i * 7, static_cast<int16_t>(i)));
    return out;
}

// The bytes of one full read of mixed sizes, ending exactly at `size` bytes on
// a frame boundary: empty, small, text, list and notice messages in turn; the
// last frame is a text message sized to fill what is left.
inline std::string mixedStream(int size) {
    std::string out;
    const std::string shapes[] = {
        frame(ID_GC_SMALL, smallBody(1, 2, 3)),
        frame(ID_GC_EMPTY, ""),
        frame(ID_GC_TEXT, textBody(7, "a player name", 3, true)),
        frame(ID_GC_SMALL, smallBody(4, 5, 6)),
        frame(ID_GC_LIST, listBody(9, 12)),
        frame(ID_GC_NOTICE, noticeBody(100272, {"x", "a longer argument"}, 0.5)),
        frame(ID_GC_TEXT, textBody(8, std::string(300, 'n'), 1, false)),
    };
    const int largest = 2 + 4 + 4 + 2 + 1024 + 1 + 1;
    for (std::size_t i = 0; static_cast<int>(out.size()) + largest < size; ++i)
        out += shapes[i % (sizeof shapes / sizeof shapes[0])];
    const int left = size - static_cast<int>(out.size());
    out += frame(ID_GC_TEXT,
                 textBody(0, std::string(static_cast<std::size_t>(left - 2 - 4 - 8), 'f'), 0, false));
    return out;
}

} // namespace fixtures
