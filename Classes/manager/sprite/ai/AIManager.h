#pragma once
// The simulated players: figures that exist only on this client, each with
// the route set along which the game scene walks it, at the same index of
// the two lists. Nothing fabricates them yet, so both lists stay empty and
// the scene's passes over them find nothing.
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"

class AIManager {
public:
    // Created on first use with both lists empty.
    static AIManager* getInstance();
    // Empties both lists and deletes the singleton.
    static void relese();

    // The simulated OtherPlayer sprites, in creation order.
    engine::Array* getAIList() const { return m_pAIList.get(); }
    // One RouteSet per simulated player, at the player's index.
    engine::Array* getAIPathSet() const { return m_pAIPathSet.get(); }

private:
    AIManager() = default;
    bool init();

    engine::RefPtr<engine::Array> m_pAIList;
    engine::RefPtr<engine::Array> m_pAIPathSet;
};
