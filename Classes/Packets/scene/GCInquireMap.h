/*
 * Gathers the description of one map from the server in a single fixed sequence of numbers and
 * texts, closed by a list that reads itself as a nested record. No part depends on a flag.
 */
#pragma once
// What the world map tells about a map: its levels, boss, goods, travel cost
// and lines.
#include <cstdint>
#include <string>

#include "Packets/Handler/scene/GCInquireMapHandler.h"
#include "Packets/SubLine/CSubLineList.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

class GCInquireMap : public ServerPacket<GCInquireMap, 10132, GCInquireMapHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/GCInquireMap";

    int32_t m_nSceneID = 0;
    std::string m_strMapName;
    int16_t m_nLevel = 0;
    std::string m_strMonsterLevel;
    std::string m_strLevel2;
    std::string m_strBoss;
    std::string m_strBossFreshTime;
    std::string m_strGoods;
    int32_t m_nCost = 0;
    CSubLineList m_lines;

    // The order here is the wire order, not the order of the declarations above. Swapping two
    // texts would still read without an error but put each into the wrong member.
    template <class V> void Fields(V& v) {
        v(m_nSceneID, m_strMapName, m_nLevel, m_strMonsterLevel, m_strLevel2, m_strBoss, m_strBossFreshTime,
          m_strGoods, m_nCost, m_lines);
    }
};

class GCInquireMapFactory : public PacketFactoryT<GCInquireMap, 5029> {};

} // namespace Packets
