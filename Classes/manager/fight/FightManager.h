#pragma once
// The combat registry of the current scene. For now it only holds the monster
// table the map reads; the attack dispatch comes with the fight dispatch.
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"

class FightManager : public engine::Ref {
public:
    // Created on first use, one reference kept.
    static FightManager* getInstance();
    static void purgeInstance();

    // Monsters of the current scene by id.
    engine::IntDictionary* getCurrentMonsters() const { return m_pMonsters.get(); }

    // The scene the registry serves.
    void setScene(int sceneId) { m_nSceneID = sceneId; }
    int getScene() const { return m_nSceneID; }

private:
    int m_nSceneID = 0;
    FightManager() : m_pMonsters(engine::IntDictionary::create()) {}
    engine::RefPtr<engine::IntDictionary> m_pMonsters;
};
