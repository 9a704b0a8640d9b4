/*
 * Implements the guild records whose reading or reset differs from the shared templates: the fixed
 * array of applications, the upgrade costs and the core member without a post. It also holds the
 * common fault report and looks up the member limit by guild level.
 */
#include "data/faction/FactionDB.h"

#include <algorithm>

#include "common/utils/MyAssert.h"
#include "db/DBManager.h"

namespace {
constexpr const char* kSource = "Classes/data/faction/FactionDB";
}

bool faction::reportReadFault(const char* function) {
    // The line reported is this one, not the caller's.
    MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    return false;
}

void FactionCorePlayer::CleanUp() {
    *this = FactionCorePlayer();
    // The default post of 0 means an ordinary member, so it has to be overwritten after the reset.
    m_nPost = 255;
}

bool FactionApplyJoinPlayerList::Reads(SocketInputStream& in) {
    try {
        in >> m_nCount;
        if (in.IsFailed())
            return false;
        if (m_nCount > FACTIONAPPLYJOINLIST_MAX)
            MyAssert(kSource, __LINE__, "Reads", "m_nCount<=FACTIONAPPLYJOINLIST_MAX",
                     "Faction Apply Join Player Num %d>%d", m_nCount, FACTIONAPPLYJOINLIST_MAX);
        // m_nCount keeps the number from the wire, so loops over the array must use readCount: 600
        // gives 512 and -3 gives 0.
        const int count = readCount();
        for (int i = 0; i < count; ++i) {
            FactionApplyJoinPlayer entry;
            if (!entry.Reads(in) || in.IsFailed())
                return false;
            m_arrList[i] = entry;
        }
        return true;
    } catch (...) {
        return faction::reportReadFault("Reads");
    }
}

int FactionApplyJoinPlayerList::readCount() const {
    return std::clamp<int>(m_nCount, 0, FACTIONAPPLYJOINLIST_MAX);
}

int FactionApplyJoinPlayerList::GetSize() {
    int size = 2;
    const int count = readCount();
    for (int i = 0; i < count; ++i)
        size += m_arrList[i].GetSize();
    return size;
}

void FactionApplyJoinPlayerList::CleanUp() {
    m_nCount = 0;
    for (FactionApplyJoinPlayer& entry : m_arrList)
        entry.CleanUp();
}

int FactionData::GetPlayerCountLimit() const {
    DBManager* db = DBManager::getInstance();
    const T_FACTION* row = db ? db->queryFaction(m_factionDB.m_nFactionLv) : nullptr;
    return row ? row->f_member_limit : 0;
}

bool FactionUpgradeMaterial::Reads(SocketInputStream& in) {
    in >> m_dGameMoney >> m_dProsperous;
    // The pairs are appended, so a record used before needs CleanUp first.
    return !in.IsFailed() && readPairs(in, m_vecItemID, m_vecItemNum);
}

int FactionUpgradeMaterial::GetSize() {
    // The 16 covers the two doubles; three items give 16 + 4 + 24 = 44.
    return 16 + pairsSize(m_vecItemID, m_vecItemNum);
}
