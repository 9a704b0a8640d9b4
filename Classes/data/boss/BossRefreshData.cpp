/*
 * Keeps one boss entry per scene by a linear search on the scene id, which both lookup and
 * insertion go through.
 */
#include "data/boss/BossRefreshData.h"

#include "data/RecordCreate.h"

BossRefreshData* BossRefreshData::create() {
    return createRecord<BossRefreshData>();
}

bool BossRefreshData::init() {
    return true;
}

int BossRefreshData::getBossIndex(int sceneID) const {
    for (std::size_t i = 0; i < m_vecBoss.size(); ++i)
        if (m_vecBoss[i].m_nSceneID == sceneID)
            return static_cast<int>(i);
    return -1;
}

// The pointer goes into the vector, so an insertBoss that appends can leave it dangling.
BOSSDATA* BossRefreshData::getBoss(int sceneID) {
    const int index = getBossIndex(sceneID);
    return index < 0 ? nullptr : &m_vecBoss[static_cast<std::size_t>(index)];
}

void BossRefreshData::insertBoss(const BOSSDATA& boss) {
    if (BOSSDATA* stored = getBoss(boss.m_nSceneID))
        *stored = boss;
    else
        m_vecBoss.push_back(boss);
}
