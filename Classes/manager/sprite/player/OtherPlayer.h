#pragma once
// Another player's figure. For now it is the player figure the map places;
// the other-player behaviour comes with the own and other players.
#include "manager/sprite/player/Player.h"

class OtherPlayer : public Player {
public:
    // Auto-released; null when init fails.
    static OtherPlayer* createPlayer() { return engine::createNode<OtherPlayer>(); }
};
