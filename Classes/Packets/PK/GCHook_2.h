#pragma once
// The summary of an offline hook: three values, the items gained and two
// more values (the start and end time).
#include <cstdint>
#include <vector>

#include "Packets/Handler/PK/HookHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

struct HookItem {
    int32_t m_nItemID = 0;
    int16_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nItemID, m_nCount); }
};

class GCHook_2 : public ServerPacket<GCHook_2, 90008, GCHookHandler_2> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/PK/GCHook_2";
    int32_t m_nValue1 = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    CountedList<HookItem> m_items;
    int32_t m_nValue4 = 0;
    int32_t m_nValue5 = 0;
    template <class V> void Fields(V& v) {
        v(m_nValue1, m_nValue2, m_nValue3, m_items, m_nValue4, m_nValue5);
    }
};

class GCHook_2Factory : public PacketFactoryT<GCHook_2, 21 + 6 * 255> {};

} // namespace Packets
