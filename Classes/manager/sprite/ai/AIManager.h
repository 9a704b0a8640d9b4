#pragma once
// The simulated players: figures that exist only on this client, each with
// the route set along which the game scene walks it, at the same index of
// the two lists. Nothing in the game asks for them, so both lists stay empty
// and the scene's passes over them find nothing.
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"

class OtherPlayer;

class AIManager {
public:
    static constexpr int kBaseSpeed = 160;
    static constexpr int kSpeedSpread = 40;
    static constexpr int kHighestNameNumber = 100;
    static constexpr int kHighestJob = 4;
    static constexpr int kHighestGrade = 40;
    // The values the shown clothes and weapon are drawn from, 0 up to this.
    static constexpr int kHighestEquipValue = 40;

    // Created on first use with both lists empty.
    static AIManager* getInstance();
    // Empties both lists and deletes the singleton.
    static void relese();

    // The simulated OtherPlayer sprites, in creation order.
    engine::Array* getAIList() const { return m_pAIList.get(); }
    // One RouteSet per simulated player, at the player's index.
    engine::Array* getAIPathSet() const { return m_pAIPathSet.get(); }

    // Fabricates that many players when the list is empty and nothing
    // otherwise. Returns the list's former count when it held players, else
    // the last fabrication's result (1 made, 0 not; 0 for a count of 0).
    int createOtherPlayers(unsigned count);
    // One hidden player with drawn speed, name, job, grade and the guide
    // duel's clothes and weapon of its job, and an empty route set beside it.
    // 1 when made; 0 when the sprite or its record cannot be made.
    int createOtherPlayer();

private:
    AIManager() = default;
    bool init();

    engine::RefPtr<engine::Array> m_pAIList;
    engine::RefPtr<engine::Array> m_pAIPathSet;
};
