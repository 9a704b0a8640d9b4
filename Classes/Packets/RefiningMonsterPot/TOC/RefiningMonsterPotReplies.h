#pragma once
// The demon pot's answers: the collected demons, the submit and refine
// answers, the summons and one-key summons results.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Packets/Handler/RefiningMonsterPot/TOC/RefiningMonsterPotHandlers.h"
#include "common/Packet/CountedList.h"
#include "common/Packet/CountedRecords.h"
#include "common/Packet/InterUTF.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// One material handed in: the goods id and how many.
struct DemonPotMaterial {
    int32_t m_nGoodsID = 0;
    int32_t m_nCount = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsID, m_nCount); }
};

// One demon's progress as the server reports it.
struct DemonPotEntry {
    int32_t m_nDemonID = 0;
    uint8_t m_nState = 0;
    CountedList<DemonPotMaterial> m_materials;
    template <class V> void Fields(V& v) { v(m_nDemonID, m_nState, m_materials); }
};

class GCRefiningMonsterpotShoujiPacket
    : public ServerPacket<GCRefiningMonsterpotShoujiPacket, 50902, GCRefiningMonsterpotShoujiPacketHandler> {
public:
    static constexpr const char* SOURCE_PATH =
        "Classes/Packets/RefiningMonsterPot/TOC/GCRefiningMonsterpotShoujiPacket";
    CountedRecordList<DemonPotEntry, uint8_t> m_demons;
    template <class V> void Fields(V& v) { v(m_demons); }
};
class GCRefiningMonsterpotShoujiPacketFactory
    : public PacketFactoryT<GCRefiningMonsterpotShoujiPacket, 1 + 255 * (6 + 8 * 255)> {};

class GCRefiningMonsterpotTijiaoPacket
    : public ServerPacket<GCRefiningMonsterpotTijiaoPacket, 50904, GCRefiningMonsterpotTijiaoPacketHandler> {
public:
    static constexpr const char* SOURCE_PATH =
        "Classes/Packets/RefiningMonsterPot/TOC/GCRefiningMonsterpotTijiaoPacket";
    // Non-zero on success.
    uint8_t m_nResult = 0;
    DemonPotEntry m_demon;
    InterUTF m_error;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult)
            v(m_demon);
        else
            v(m_error);
    }
};
class GCRefiningMonsterpotTijiaoPacketFactory
    : public PacketFactoryT<GCRefiningMonsterpotTijiaoPacket, 7 + 8 * 255 + 255 * 2 + 65535> {};

class GCRefiningMonsterpotLianHuaPacket : public ServerPacket<GCRefiningMonsterpotLianHuaPacket, 50906,
                                                              GCRefiningMonsterpotLianHuaPacketHandler> {
public:
    static constexpr const char* SOURCE_PATH =
        "Classes/Packets/RefiningMonsterPot/TOC/GCRefiningMonsterpotLianHuaPacket";
    // Non-zero on success.
    uint8_t m_nResult = 0;
    int32_t m_nDemonID = 0;
    InterUTF m_error;
    template <class V> void Fields(V& v) {
        v(m_nResult);
        if (m_nResult)
            v(m_nDemonID);
        else
            v(m_error);
    }
};
class GCRefiningMonsterpotLianHuaPacketFactory
    : public PacketFactoryT<GCRefiningMonsterpotLianHuaPacket, 6 + 255 * 2 + 65535> {};

struct DemonPotGoodsID {
    int32_t m_nGoodsID = 0;
    template <class V> void Fields(V& v) { v(m_nGoodsID); }
};

class GCRefiningMonsterpotZhaoHunPacket : public ServerPacket<GCRefiningMonsterpotZhaoHunPacket, 50908,
                                                              GCRefiningMonsterpotZhaoHunPacketHandler> {
public:
    static constexpr const char* SOURCE_PATH =
        "Classes/Packets/RefiningMonsterPot/TOC/GCRefiningMonsterpotZhaoHunPacket";
    CountedList<DemonPotGoodsID> m_goods;
    template <class V> void Fields(V& v) { v(m_goods); }
};
class GCRefiningMonsterpotZhaoHunPacketFactory
    : public PacketFactoryT<GCRefiningMonsterpotZhaoHunPacket, 1 + 4 * 255> {};

// The one-key summons results: an int16 count (below 0 reads as none), then
// {int32 goods id, int16 count} each. The result record holds at most 200
// entries: a longer list is read whole, so the body's size still matches,
// and only its first 200 entries are kept, with one report.
struct DemonPotResultList {
    static constexpr const char* SOURCE_PATH = "Classes/Packets/RefiningMonsterPot/TOS/GCDemonPotResult";
    static constexpr int MAX_ENTRIES = 200;
    static constexpr int ENTRY_SIZE = 6;
    struct Entry {
        int32_t m_nGoodsID = 0;
        int16_t m_nCount = 0;
    };
    // The count as sent; the entries kept.
    int16_t m_nCount = 0;
    std::vector<Entry> m_entries;

    bool Reads(SocketInputStream& in);
    bool Writes(SocketOutputStream& out);
    std::size_t GetSize() const;
};

class GCDemonPotResult : public ServerPacket<GCDemonPotResult, 50912, GCDemonPotResultHandler> {
public:
    static constexpr const char* SOURCE_PATH = DemonPotResultList::SOURCE_PATH;
    DemonPotResultList m_results;
    template <class V> void Fields(V& v) { v(m_results); }
};
class GCDemonPotResultFactory : public PacketFactoryT<GCDemonPotResult, 2 + 6 * 32767> {};

} // namespace Packets
