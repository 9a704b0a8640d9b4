/*
 * Creates activity page records by type and merges later answers into them. Each override first
 * has the base copy the key, then copies its own fields only when the other record is of a
 * matching kind. A merge can therefore go through base pointers.
 */
#include "data/OpenServer/OpenServerDB.h"

#include "engine/base/Create.h"

void OpenServerDB::updateData(const OpenServerDB* other) {
    if (!other)
        return;
    m_nType = other->m_nType;
    m_nIndex = other->m_nIndex;
}

void OpenServerType1DB::updateData(const OpenServerDB* other) {
    OpenServerDB::updateData(other);
    // A record of another kind shares only the key.
    const auto* source = dynamic_cast<const OpenServerType1DB*>(other);
    // The cast also yields null for a null record, so this test covers null, another kind and
    // self.
    if (!source || source == this)
        return;
    m_nOwnRank = source->m_nOwnRank;
    m_nOwnValue = source->m_nOwnValue;
    m_dEndTime = source->m_dEndTime;
    m_vecRanking = source->m_vecRanking;
}

template <class RankRow> void OpenServerRankingDB<RankRow>::updateData(const OpenServerDB* other) {
    OpenServerDB::updateData(other);
    const auto* source = dynamic_cast<const OpenServerRankingDB*>(other);
    if (!source || source == this)
        return;
    m_vecRanking = source->m_vecRanking;
    m_strRewardText = source->m_strRewardText;
    m_nRewardItem = source->m_nRewardItem;
    m_nRewardCount = source->m_nRewardCount;
    m_nRewardState = source->m_nRewardState;
    m_vecLingQu = source->m_vecLingQu;
    m_strTimeText = source->m_strTimeText;
    m_dEndTime = source->m_dEndTime;
}

// The template's updateData body is visible only in this source, so both row kinds are
// instantiated here for other sources to link against.
template class OpenServerRankingDB<MenPaiDB>;
template class OpenServerRankingDB<BPRankDB>;

// Only the class is chosen here: the new record's type and index are still 0 until set or merged.
OpenServerDB* createOpenServerContent(int type) {
    if (type == 1)
        return engine::createRefWith<OpenServerType1DB>(engine::noInit);
    if (type >= 2 && type <= 6)
        return engine::createRefWith<OpenServerType2DB>(engine::noInit);
    if (type == 7)
        return engine::createRefWith<OpenServerType3DB>(engine::noInit);
    return engine::createRefWith<OpenServerDB>(engine::noInit);
}
