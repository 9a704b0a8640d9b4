/*
 * Fills two data records, FactionDB and FactionFlagDB, and the packet's own fields from one body.
 * Fields mixes the three sources, so neither record can be visited as a whole, and the order of
 * the arguments over its four calls is the layout.
 */
#pragma once
// The guild shown in the main guild window: its profile, its banner, its
// core members and the further fields of the window, in wire order.
#include <cstdint>
#include <string>

#include "Packets/Handler/Faction/FactionHandlers.h"
#include "common/Packet/PacketFields.h"
#include "data/faction/FactionDB.h"

namespace Packets {

class GCFactionOther : public ServerPacket<GCFactionOther, 51034, GCFactionOtherHandler> {
public:
    static constexpr const char* SOURCE_PATH = "Classes/Packets/Faction/GCFactionOther";
    FactionDB m_factionDB;
    FactionFlagDB m_factionFlagDB;
    // In the core-member form.
    FactionCorePlayerList m_corePlayerList;
    int16_t m_nValue1 = 0;
    std::string m_strMasterName;
    int16_t m_nPlayerCount = 0;
    int32_t m_nValue2 = 0;
    int32_t m_nValue3 = 0;
    uint8_t m_nFlag1 = 0;
    int32_t m_nValue4 = 0;
    int16_t m_nJuyuanLingNum = 0;

    template <class V> void Fields(V& v) {
        FactionDB& db = m_factionDB;
        FactionFlagDB& flag = m_factionFlagDB;
        // The banner's m_nFlag1 stands right after the guild id, ahead of the guild's first text.
        v(db.m_nFactionID, flag.m_nFlag1, db.m_strText1, db.m_nFlag1, db.m_strText2, flag.m_nValue1);
        v(flag.m_nFlagValue1, flag.m_nFlagValue2, flag.m_nFlagValue3, flag.m_nFlagValue4, flag.m_nFlagValue5,
          flag.m_nFlagValue6, flag.m_nFlagValue7, flag.m_nFlagValue8, flag.m_nFlagValue9);
        // The core members come before m_nFlag1, so all that follows them starts at a varying
        // position.
        v(m_nValue1, db.m_strFactionName, db.m_dValue1, m_strMasterName, m_nPlayerCount, m_nValue2, m_nValue3,
          db.m_strNotice, db.m_strText3, db.m_strText4, m_corePlayerList, m_nFlag1);
        v(db.m_dGameMoney, db.m_dValue2, db.m_dProsperous, db.m_nAttack, db.m_nDefence, db.m_nHP,
          db.m_nFactionLv, m_nValue4, m_nJuyuanLingNum);
    }
};

// Seven texts count 256 each: five in FactionDB before and after the name, the name itself and
// m_strMasterName. The list is sized in this packet's form, not in that of GCFactionCityMaster.
class GCFactionOtherFactory
    : public PacketFactoryT<GCFactionOther,
                            106 + 7 * 256 + FactionCorePlayerList_GCFactionOther::GetMaxSize()> {};

} // namespace Packets
