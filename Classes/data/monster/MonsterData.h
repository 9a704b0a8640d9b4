#pragma once
// The monster table of the loaded scene. Nothing fills it in this client, so
// the look-ups on it find nothing.
#include <cstdint>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class MonsterItem : public engine::Ref {
public:
    MonsterItem() = default;
    // Auto-released; the values in order.
    static MonsterItem* create(int monsterID, int value2, int value3);
    virtual bool init();

    // The key of the look-ups.
    int32_t m_nMonsterID = -1;
    int32_t m_nValue2 = -1;
    int32_t m_nValue3 = -1;
};

class MonsterData : public engine::Ref {
public:
    MonsterData();
    // The table of a scene, auto-released; null when the scene cannot be
    // loaded.
    static MonsterData* createMonsterData(int sceneID);
    // Loads nothing and succeeds.
    bool loadMonsterData(int sceneID);
    // The MonsterItem entries.
    engine::Array* getMonsterData() const { return m_arrMonsters.get(); }

private:
    engine::RefPtr<engine::Array> m_arrMonsters;
};
