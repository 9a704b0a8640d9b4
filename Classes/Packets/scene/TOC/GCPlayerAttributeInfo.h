#pragma once
// Another player's figure and attribute sheet, for the view window. Several
// parts are present only when the flag or value before them says so.
#include <cstdint>
#include <string>
#include <vector>

#include "Packets/Handler/scene/GCPlayerAttributeInfoHandler.h"
#include "common/Packet/PacketFields.h"

namespace Packets {

// One worn item: id, cell and ten bytes (enhancement level, quality, binding,
// full star, maximum new gems, enhancement count, totem, top gem, top level,
// full born); 16 bytes on the wire.
struct CharacterGoods {
    int32_t m_nItemID = 0;
    int16_t m_nIndex = 0;
    uint8_t m_nBytes[10] = {};
    template <class V> void Fields(V& v) {
        v(m_nItemID, m_nIndex, m_nBytes[0], m_nBytes[1], m_nBytes[2], m_nBytes[3], m_nBytes[4], m_nBytes[5],
          m_nBytes[6], m_nBytes[7], m_nBytes[8], m_nBytes[9]);
    }
};

class GCPlayerAttributeInfo
    : public ServerPacket<GCPlayerAttributeInfo, 20108, GCPlayerAttributeInfoHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/scene/TOC/GCPlayerAttributeInfo";
    // The count is a byte; each count read sizes the list before its items.
    static constexpr std::size_t kMaxGoods = 255;

    template <class V> void Fields(V& v) {
        v(m_nRoleID, m_strName, m_nLevel, m_nShenTong, m_nJob, m_nValue6, m_nValue7, m_strFactionName,
          m_nValue9, m_strText1, m_strText2, m_nRealmID, m_nValue13);
        v(m_dValue1, m_dValue2);
        for (int32_t& value : m_nAttr)
            v(value);
        for (int16_t& value : m_nAttrShort)
            v(value);
        v(m_nValue14);
        v(m_nGoodsCount);
        m_goods.resize(m_nGoodsCount);
        for (CharacterGoods& goods : m_goods)
            v(goods);
        v(m_nHorseFlag);
        if (m_nHorseFlag == 1)
            v(m_nHorseModelID);
        v(m_nSpouseID);
        if (m_nSpouseID != 0)
            v(m_strSpouseName, m_nSpouseValue);
        v(m_nFlags[0], m_nFlags[1], m_nFlags[2], m_nFlags[3], m_nFlags[4]);
        if (m_nFlags[4] == 1)
            v(m_nFlags[5], m_nFlags[6]);
        v(m_nFlags[7], m_nFlags[8]);
        if (m_nFlags[8] == 1)
            v(m_nFlags[9], m_nFlags[10]);
        v(m_nFlags[11]);
        if (m_nFlags[11] == 1)
            v(m_nFlags[12], m_nFlags[13]);
        v(m_nValue15, m_nValue16, m_nValue17, m_nValue18, m_nExtraCount);
        if (m_nExtraCount > 0)
            v(m_nExtraItemID);
    }

    // Group 1.
    int32_t m_nRoleID = 0;
    std::string m_strName;
    int16_t m_nLevel = 0;
    int32_t m_nShenTong = 0;
    uint8_t m_nJob = 0;
    int32_t m_nValue6 = 0;
    int32_t m_nValue7 = 0;
    std::string m_strFactionName;
    uint8_t m_nValue9 = 0;
    std::string m_strText1;
    std::string m_strText2;
    int32_t m_nRealmID = 0;
    uint8_t m_nValue13 = 0;
    // Groups 2 and 3.
    double m_dValue1 = 0;
    double m_dValue2 = 0;
    int32_t m_nAttr[14] = {};
    int16_t m_nAttrShort[6] = {};
    uint8_t m_nValue14 = 0;
    // Group 4.
    uint8_t m_nGoodsCount = 0;
    std::vector<CharacterGoods> m_goods;
    // Groups 5 and 6.
    uint8_t m_nHorseFlag = 0;
    int32_t m_nHorseModelID = 0;
    int32_t m_nSpouseID = 0;
    std::string m_strSpouseName;
    int32_t m_nSpouseValue = 0;
    // Group 7 in wire order: f1 to f5, the two after f5, g1, g2, the two
    // after g2, h and the two after h.
    uint8_t m_nFlags[14] = {};
    // Group 8.
    int32_t m_nValue15 = 0;
    int32_t m_nValue16 = 0;
    int32_t m_nValue17 = 0;
    uint8_t m_nValue18 = 0;
    int32_t m_nExtraCount = 0;
    int32_t m_nExtraItemID = 0;
};

class GCPlayerAttributeInfoFactory : public PacketFactoryT<GCPlayerAttributeInfo, 1929> {};

} // namespace Packets
