#pragma once
// One page of the stall list: the page numbers and an entry per stall.
#include <cstdint>
#include <string>

#include "Packets/Handler/BaiTanHandler/BaiTanHandlers.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct PlayerStallItem {
    int32_t m_nOwnerID = 0;
    std::string m_strOwnerName;
    // Kept with the entry, never shown.
    uint8_t m_nValue = 0;
    std::string m_strStallName;
    // Shown as a number in the entry's row.
    uint8_t m_nShowValue = 0;
    template <class V> void Fields(V& v) {
        v(m_nOwnerID, m_strOwnerName, m_nValue, m_strStallName, m_nShowValue);
    }
};

class GCTanWeiList : public ServerPacket<GCTanWeiList, 13006, GCTanWeiListHandler_13006> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/BaiTanPacket/TOC/GCTanWeiList";
    using PlayerStallItem = Packets::PlayerStallItem;
    int16_t m_nPageCount = 0;
    int16_t m_nPage = 0;
    CountedRecordList<PlayerStallItem, uint8_t> m_items;
    // Read with the message; the client has no use for it.
    int16_t m_nTrailing = 0;
    template <class V> void Fields(V& v) { v(m_nPageCount, m_nPage, m_items, m_nTrailing); }
};

class GCTanWeiListFactory : public PacketFactoryT<GCTanWeiList, 2617> {};

} // namespace Packets
