#pragma once
// The node of the visible world. For now it only takes the two calls the
// player figure makes when an attack or a hop ends, and remembers them; the
// map node completes the walk and jump bookkeeping behind them.
#include "engine/scene/Layer.h"

class GameMap : public engine::Layer {
public:
    // Created on first use and kept with one reference.
    static GameMap* getInstance();
    static void purgeInstance();

    // Ends the own player's walk.
    void setStopPlayerMove();
    // Ends the jump of the player of that id.
    void setPlayerJumpEnd(int playerId);

    int getStopPlayerMoveCount() const { return m_nStopPlayerMoveCount; }
    int getLastJumpEndId() const { return m_nLastJumpEndId; }

private:
    int m_nStopPlayerMoveCount = 0;
    int m_nLastJumpEndId = 0;
};
