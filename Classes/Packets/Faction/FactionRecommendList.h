#pragma once
// The recommended guilds that the recommendation answer carries: a byte
// count, then at most three guilds.
#include <cstdint>
#include <string>

#include "data/faction/FactionDB.h"

// One recommended guild.
struct FactionRecommendListItem : faction::Record<FactionRecommendListItem, 276> {
    int32_t m_nFactionID = 0;
    std::string m_strFactionName;
    uint8_t m_nFactionLv = 0;
    // The guild's power.
    int32_t m_nPower = 0;
    // 0 for none.
    int32_t m_nGuardianAnimalID = 0;
    int32_t m_nGuardianAnimalRewardLv = 0;
    // City-war standing code, as in the guild list.
    uint8_t m_nWarRanking = 0;
    template <class V> void Fields(V& v) {
        v(m_nFactionID, m_strFactionName, m_nFactionLv, m_nPower, m_nGuardianAnimalID,
          m_nGuardianAnimalRewardLv, m_nWarRanking);
    }
};

struct FactionRecommendList : faction::RecordList<FactionRecommendListItem, uint8_t, 3> {};
