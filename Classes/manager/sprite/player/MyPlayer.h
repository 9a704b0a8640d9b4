#pragma once
// The own player's figure. For now it marks itself as the own player and
// reads its id and move speed from the two client-state records it holds;
// the own-player behaviour comes with the own and other players.
#include <vector>

#include "data/player/PlayerBaseAttribute.h"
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
    // Refreshes what the own player shows from its records; nothing yet.
    virtual void initMyplayerData() {}

    // Who hits the own player: the ids of the players and of the monsters,
    // in the order they struck.
    void setAttacked(BaseSprite* attacker);
    // Kind 1 forgets every entry of the id among the players, kind 2 among
    // the monsters; other kinds do nothing.
    void removeAttacked(int kind, int id);
    void removeAttackedAll();
    const std::vector<int>& getPlayerAttackers() const { return m_vecPlayerAttackers; }
    const std::vector<int>& getMonsterAttackers() const { return m_vecMonsterAttackers; }

    // ---- Persistent skill effect ----
    // The buff whose holder shows the persistent skill effect.
    static constexpr int kPersistentEffectBuff = 180214;
    // Starts the persistent effect while the record holds its buff, else
    // removes it: magicCallBack with 1 or -1.
    void newEffects();
    // Starts (1) or removes (-1) the persistent skill effect. For now only
    // the last request is kept; the effect comes with the player's skills.
    virtual void magicCallBack(int request) { m_nPersistentEffect = request; }
    int getPersistentEffect() const { return m_nPersistentEffect; }

    // ---- Read by the HUD's heads (from the attribute record; 0 without one) ----
    int getZq() const { return m_pAttributes ? m_pAttributes->m_nZhenQi : 0; }
    int getTotalZp() const { return m_pAttributes ? m_pAttributes->m_nMaxZhenQi : 0; }
    double getExper() const { return m_pAttributes ? m_pAttributes->m_dExp : 0; }
    double getTotalExper() const { return m_pAttributes ? m_pAttributes->m_dNextExp : 0; }
    // ---- end of the heads' accessors ----

private:
    int m_nPersistentEffect = 0;
    engine::RefPtr<NetPlayerData> m_pRecord;
    engine::RefPtr<PlayerBaseAttribute> m_pAttributes;
    std::vector<int> m_vecPlayerAttackers;
    std::vector<int> m_vecMonsterAttackers;
};
