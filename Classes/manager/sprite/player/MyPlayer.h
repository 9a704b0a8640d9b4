#pragma once
// The own player's figure. For now it marks itself as the own player and
// reads its id and move speed from the two client-state records it holds;
// the own-player behaviour comes with the own and other players.
#include "engine/base/RefPtr.h"
#include "manager/sprite/player/Player.h"

class MyPlayer : public Player {
public:
    // Auto-released, marked as the own player; null when init fails.
    static MyPlayer* createPlayer();

    // Holds both records; either may be null.
    void initPlayer(NetPlayerData* record, PlayerBaseAttribute* attributes) override;
    int getID() const override;
    int getMoveSpeed() const override;
    NetPlayerData* getNetPlayerData() const { return m_pRecord.get(); }
    PlayerBaseAttribute* getPlayerBaseAttribute() const { return m_pAttributes.get(); }

private:
    engine::RefPtr<NetPlayerData> m_pRecord;
    engine::RefPtr<PlayerBaseAttribute> m_pAttributes;
};
