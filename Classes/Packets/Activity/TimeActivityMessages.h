/*
 * Leads from the list of activities to one activity's details and then to the claim of a slot. The
 * type taken from the list selects the details, and the slot's m_nActID is what a claim sends
 * back. The answer returns type, id and state together, enough to find the slot again. Most
 * layouts come from Fields, but the slot list has hand-written read, write and size methods, so
 * its size has to be kept in step with the slot and award records by hand.
 */
#pragma once
// The limited-time activities: the list of activities, one activity's texts
// and reward slots, and the claim of a slot.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "Packets/Handler/Activity/ActivityRewardHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct CActivityTimeEntry {
    int16_t m_nType = 0;
    std::string m_strName;
    // Read and not kept.
    int32_t m_nOrder = 0;
    // m_nOrder has to stay in the list even though its value is dropped, since its four bytes
    // stand before the next entry.
    template <class V> void Fields(V& v) { v(m_nType, m_strName, m_nOrder); }
};

struct CActivityTimeAward {
    int32_t m_nPropID = 0;
    int32_t m_nCount = 0;
    // These two four-byte members make up kAwardSize. A change here must be carried over to that
    // constant.
    template <class V> void Fields(V& v) { v(m_nPropID, m_nCount); }
};

struct CActivityTimeSlot {
    int32_t m_nActID = 0;
    std::string m_strText;
    // 0 out of reach, 1 claimable, anything else claimed.
    uint8_t m_nRecive = 0;
    // Read and not kept.
    int32_t m_nOrder = 0;
    // The count takes two bytes, unlike the one-byte count of the slots, and is part of the fixed
    // 13 in GetSize.
    CountedList<CActivityTimeAward, int16_t> m_awards;
    template <class V> void Fields(V& v) { v(m_nActID, m_strText, m_nRecive, m_nOrder, m_awards); }
};

// One activity carries at most kMaxSlots slots of at most kMaxAwards awards.
// The size counts only that much, so a body holding more never matches it
// and the whole message is dropped.
struct CActivityTimeSlotList {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CActivityTimeSlotList";
    static constexpr std::size_t kMaxSlots = 50;
    static constexpr std::size_t kMaxAwards = 6;
    static constexpr std::size_t kAwardSize = 8;
    std::vector<CActivityTimeSlot> m_list;

    // Neither limit is passed to the read; they take effect only through GetSize.
    bool Reads(SocketInputStream& in) { return counted::read<uint8_t>(in, m_list, SOURCE_PATH); }
    bool Writes(SocketOutputStream& out) { return counted::write<uint8_t>(out, m_list, SOURCE_PATH); }
    std::size_t GetSize() {
        // Starts at 1 for the slot count byte, so an empty list has size 1.
        std::size_t total = 1;
        const std::size_t slots = std::min(m_list.size(), kMaxSlots);
        for (std::size_t i = 0; i < slots; ++i) {
            CActivityTimeSlot& slot = m_list[i];
            // 13 is the fixed part of a slot: 4 for the id, 2 for the text's length, 1 for the
            // state, 4 for the order and 2 for the award count. A slot with a 10-byte text and 3
            // awards adds 13 + 10 + 24 = 47. With 8 awards it adds 13 + 10 + 48 = 71, although
            // such a slot takes 87 bytes in the body.
            total +=
                13 + slot.m_strText.size() + kAwardSize * std::min(slot.m_awards.m_list.size(), kMaxAwards);
        }
        return total;
    }
};

class CGActivityTime;
class CGActivityTimeHandler : public ClientPacketHandler<CGActivityTime> {};
class CGActivityTime : public ClientPacket<CGActivityTime, 53053, CGActivityTimeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityTime";
    template <class V> void Fields(V&) {}
};
class CGActivityTimeFactory : public PacketFactoryT<CGActivityTime, 0> {};

class GCActivityTime : public ServerPacket<GCActivityTime, 53054, GCActivityTimeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityTime";
    // The count is two bytes here, where most lists of this kind use one.
    CountedRecordList<CActivityTimeEntry, int16_t> m_entries;
    template <class V> void Fields(V& v) { v(m_entries); }
};
class GCActivityTimeFactory : public PacketFactoryT<GCActivityTime, 1322> {};

class CGActivityTimeType;
class CGActivityTimeTypeHandler : public ClientPacketHandler<CGActivityTimeType> {};
class CGActivityTimeType : public ClientPacket<CGActivityTimeType, 53055, CGActivityTimeTypeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityTimeType";
    int16_t m_nType = 0;
    template <class V> void Fields(V& v) { v(m_nType); }
};
class CGActivityTimeTypeFactory : public PacketFactoryT<CGActivityTimeType, 2> {};

class GCActivityTimeType : public ServerPacket<GCActivityTimeType, 53056, GCActivityTimeTypeHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityTimeType";
    int16_t m_nType = 0;
    std::string m_strRemark;
    std::string m_strTime;
    std::string m_strText;
    CActivityTimeSlotList m_slots;
    template <class V> void Fields(V& v) { v(m_nType, m_strRemark, m_strTime, m_strText, m_slots); }
};
// 16627 fits the slot limits with texts of 256 bytes: 2 for the type, 3 x 258 for the three texts,
// 1 for the slot count and 50 x (13 + 256 + 48) for the slots. Raising kMaxSlots or kMaxAwards
// means raising this number too.
class GCActivityTimeTypeFactory : public PacketFactoryT<GCActivityTimeType, 16627> {};

class CGActivityTimeReceive;
class CGActivityTimeReceiveHandler : public ClientPacketHandler<CGActivityTimeReceive> {};
class CGActivityTimeReceive
    : public ClientPacket<CGActivityTimeReceive, 53057, CGActivityTimeReceiveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/CGActivityTimeReceive";
    // The slot's id alone identifies the claim; the activity's type is not sent.
    int32_t m_nActID = 0;
    template <class V> void Fields(V& v) { v(m_nActID); }
};
class CGActivityTimeReceiveFactory : public PacketFactoryT<CGActivityTimeReceive, 4> {};

class GCActivityTimeReceive
    : public ServerPacket<GCActivityTimeReceive, 53058, GCActivityTimeReceiveHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Activity/GCActivityTimeReceive";
    int16_t m_nType = 0;
    int32_t m_nActID = 0;
    uint8_t m_nRecive = 0;
    // Seven bytes, 2 + 4 + 1, as the factory states. The type leads to the activity, the id to the
    // slot, and m_nRecive uses the same name as the slot's state.
    template <class V> void Fields(V& v) { v(m_nType, m_nActID, m_nRecive); }
};
class GCActivityTimeReceiveFactory : public PacketFactoryT<GCActivityTimeReceive, 7> {};

} // namespace Packets
