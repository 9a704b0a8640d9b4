#pragma once
// The lucky wheel's messages: the prize list with the pending prize, the spin
// and its drawn prize, and the collect request. The opening request is
// CGActivityLuckWheelInfo.
#include <cstdint>

#include "Packets/Handler/Activity/LuckWheelHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// One prize: the goods id and how many.
struct ActivityLuckWheelDataItem {
    int32_t m_nItemId = 0;
    uint8_t m_nItemCount = 0;
    template <class V> void Fields(V& v) { v(m_nItemId, m_nItemCount); }
};

// The wheel's prizes, a byte count first. The wheel has 14 cells: a longer
// list is refused before anything is read.
class ActivityLuckWheelDataList : public CountedList<ActivityLuckWheelDataItem> {
public:
    static constexpr int kMaxPrizes = 14;
    bool Reads(SocketInputStream& in) {
        uint8_t count = 0;
        in >> count;
        NetData* data = in.getNetData();
        if (in.IsFailed() || !data || count > kMaxPrizes || count * itemSize() > data->getReadRemaining()) {
            in.SetFailed();
            return false;
        }
        m_list.clear();
        for (int i = 0; i < count; ++i) {
            ActivityLuckWheelDataItem item;
            if (!readFields(in, item))
                return false;
            m_list.push_back(item);
        }
        return !in.IsFailed();
    }
};

class GCActivityLuckWheelInfo
    : public ServerPacket<GCActivityLuckWheelInfo, 59202, GCActivityLuckWheelInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityLuckWheelInfo";
    ActivityLuckWheelDataList m_list;
    // The cell whose prize waits to be collected; 14 or more: none.
    uint8_t m_nPendingIndex = 0;
    template <class V> void Fields(V& v) { v(m_list, m_nPendingIndex); }
};
class GCActivityLuckWheelInfoFactory : public PacketFactoryT<GCActivityLuckWheelInfo, 72> {};

class CGActivityLuckWheelInfoLottery
    : public ClientPacket<CGActivityLuckWheelInfoLottery, 59203,
                          ClientPacketHandler<CGActivityLuckWheelInfoLottery>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityLuckWheelInfoLottery";
    template <class V> void Fields(V& v) { v(); }
};

class GCActivityLuckWheelInfoLottery
    : public ServerPacket<GCActivityLuckWheelInfoLottery, 59204, GCActivityLuckWheelInfoLotteryHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityLuckWheelInfoLottery";
    uint8_t m_nIndex = 0;
    template <class V> void Fields(V& v) { v(m_nIndex); }
};
class GCActivityLuckWheelInfoLotteryFactory : public PacketFactoryT<GCActivityLuckWheelInfoLottery, 1> {};

class CGActivityLuckWheelInfoGet : public ClientPacket<CGActivityLuckWheelInfoGet, 59205,
                                                       ClientPacketHandler<CGActivityLuckWheelInfoGet>> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityLuckWheelInfoGet";
    template <class V> void Fields(V& v) { v(); }
};

} // namespace Packets
