#pragma once
// The last known state and place of each scene's field boss, for the map
// window. One entry per scene; the list never shrinks.
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"

struct BOSSDATA {
    // The boss is up.
    bool m_bPresent = false;
    // The key.
    int32_t m_nSceneID = 0;
    int32_t m_nPosX = 0;
    int32_t m_nPosY = 0;
    int32_t m_nValue = 0;
};

class BossRefreshData : public engine::Ref {
public:
    BossRefreshData() = default;
    // Auto-released; never fails.
    static BossRefreshData* create();
    virtual bool init();

    // The entry's position, or -1.
    int getBossIndex(int sceneID) const;
    // The entry, or null.
    BOSSDATA* getBoss(int sceneID);
    // Replaces the entry of the same scene, or appends it.
    void insertBoss(const BOSSDATA& boss);

    std::vector<BOSSDATA> m_vecBoss;
};
