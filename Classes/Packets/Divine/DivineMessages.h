#pragma once
// The divination messages: the state request and answer, the draw (after
// shaking the tube, or again with items), the drawn result and the collect
// request.
#include <cstdint>
#include <vector>

#include "Packets/Handler/Divine/DivineHandlers.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// One reward of a result: the goods id and how many.
struct DivineItem {
    int32_t m_nItemId = 0;
    int32_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nItemId, m_nCount); }
    static std::size_t GetSize() { return 8; }
};

// A drawn result: a has-result byte, and only when it is not 0 the good lots,
// the counted rewards, the shown value and the draw-again cost. A reward count
// whose entries run past the body is refused before anything is read.
struct DivineResultBody {
    uint8_t m_nHaveResult = 0;
    uint8_t m_nGoodLots = 0;
    std::vector<DivineItem> m_vecRewards;
    uint8_t m_nShowValue = 0;
    int32_t m_nCost = 0;

    bool Reads(SocketInputStream& in) {
        in >> m_nHaveResult;
        if (in.IsFailed())
            return false;
        m_vecRewards.clear();
        if (m_nHaveResult == 0)
            return true;
        uint8_t count = 0;
        in >> m_nGoodLots >> count;
        NetData* data = in.getNetData();
        if (in.IsFailed() || !data ||
            count * static_cast<int>(DivineItem::GetSize()) > data->getReadRemaining()) {
            in.SetFailed();
            return false;
        }
        for (int i = 0; i < count; ++i) {
            DivineItem item;
            if (!readFields(in, item))
                return false;
            m_vecRewards.push_back(item);
        }
        in >> m_nShowValue >> m_nCost;
        return !in.IsFailed();
    }
    bool Writes(SocketOutputStream& out) {
        out << m_nHaveResult;
        if (m_nHaveResult == 0)
            return !out.IsFailed();
        if (m_vecRewards.size() > 255)
            return false;
        out << m_nGoodLots << static_cast<uint8_t>(m_vecRewards.size());
        for (DivineItem& item : m_vecRewards)
            if (!writeFields(out, item))
                return false;
        out << m_nShowValue << m_nCost;
        return !out.IsFailed();
    }
    std::size_t GetSize() const {
        return m_nHaveResult == 0 ? 1 : 3 + DivineItem::GetSize() * m_vecRewards.size() + 5;
    }
};

class CGDivineUI : public ClientPacket<CGDivineUI, 53927, ClientPacketHandler<CGDivineUI>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Divine/CGDivineUI";
    template <class V> void Fields(V& v) { v(); }
};

class GCDivineUI : public ServerPacket<GCDivineUI, 53928, GCDivineUIHandler_53928> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Divine/GCDivineUI";
    uint8_t m_nSpare = 0;
    uint8_t m_nDrawsLeft = 0;
    uint8_t m_nResultPending = 0;
    template <class V> void Fields(V& v) { v(m_nSpare, m_nDrawsLeft, m_nResultPending); }
};
class GCDivineUIFactory : public PacketFactoryT<GCDivineUI, 3> {};

class CGRequestDivine : public ClientPacket<CGRequestDivine, 53929, ClientPacketHandler<CGRequestDivine>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Divine/CGRequestDivine";
    // 1: the draw after shaking the tube; 0: draw again with items.
    uint8_t m_nKind = 1;
    template <class V> void Fields(V& v) { v(m_nKind); }
};

class GCDivineResult : public ServerPacket<GCDivineResult, 53930, GCDivineResultHandler_53930> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Divine/GCDivineResult";
    DivineResultBody m_body;
    template <class V> void Fields(V& v) { v(m_body); }
};
class GCDivineResultFactory : public PacketFactoryT<GCDivineResult, 56> {};

class CGDivineCollectAward
    : public ClientPacket<CGDivineCollectAward, 53931, ClientPacketHandler<CGDivineCollectAward>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Divine/CGDivineCollectAward";
    template <class V> void Fields(V& v) { v(); }
};

} // namespace Packets
