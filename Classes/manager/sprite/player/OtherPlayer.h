#pragma once
// Another player's figure. For now it is the player figure the map places,
// set up from the record the server announced, with the switches the combat
// registry and the game scene drive; the other-player behaviour comes with
// the own and other players.
#include "data/other/OtherPlayerData.h"
#include "engine/base/RefPtr.h"
#include "manager/sprite/player/Player.h"

class OtherPlayer : public Player {
public:
    // Auto-released; null when init fails.
    static OtherPlayer* createPlayer() { return engine::createNode<OtherPlayer>(); }

    using Player::initPlayer;
    // Keeps the record (retained) and takes its id, name, grade, job, speed,
    // HP and guild.
    virtual void initPlayer(OtherPlayerData* record);
    OtherPlayerData* getOtherPlayerData() const { return m_pRecord.get(); }
    // The record's guild, -1 without a record or a guild.
    int getFactionID() const override;

    // Whether the figure is drawn (the players switch of the display).
    virtual void setHideOrShowFigure(bool show) { setShowFigure(show); }
    // The name plates: shown, or hidden (the flag says whether the bars go too).
    virtual void showInformation() { m_bInformationShown = true; }
    virtual void hiddenInformation(bool all) {
        (void)all;
        m_bInformationShown = false;
    }
    bool getInformationShown() const { return m_bInformationShown; }

    // The ground ring serves as the sign: it carries the tag given here (a
    // simulated player's index), which is remembered.
    engine::Sprite* getSign() const { return getGroundRing(); }
    void setSign(int tag);
    int getSignTag() const { return m_nSignTag; }

private:
    int m_nSignTag = -1;
    engine::RefPtr<OtherPlayerData> m_pRecord;
    bool m_bInformationShown = true;
};
