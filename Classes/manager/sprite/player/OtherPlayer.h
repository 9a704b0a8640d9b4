#pragma once
// Another person's figure in the same map (simulated players are built the
// same way). It keeps its numbers in the record the server announced, can be
// touched to pick it as a target, floats numbers only for the hits the own
// player dealt, can be hidden as a whole figure, and dismounts to fight and
// mounts again four seconds after its last attack, as the own player does.
#include "data/other/OtherPlayerData.h"
#include "engine/base/RefPtr.h"
#include "manager/sprite/player/Player.h"

class OtherPlayer : public Player {
public:
    static constexpr int kTouchPriority = 2;
    // The icon of a figure is this plus its job.
    static constexpr int kIconBase = 5128;
    // Simulated figures with negative ids that can still be touched.
    static constexpr int kTouchableSimulatedIds[] = {-100, -200};
    // The one simulated figure that keeps its plate.
    static constexpr int kPlatedSimulatedId = -103;
    static constexpr float kRemountDelay = 4.0f;
    static constexpr int kPeaceProtectionBuff = 80001;

    // Auto-released; null when init fails.
    static OtherPlayer* createPlayer() { return engine::createNode<OtherPlayer>(); }
    // Counted program-wide while it exists.
    OtherPlayer();
    ~OtherPlayer() override;
    // The number of other-player figures that exist.
    static int getCount();

    void onEnter() override;
    void onExit() override;

    using Player::initPlayer;
    // Holds the record (a different record replaces the old one) and shows
    // the player from it.
    virtual void initPlayer(OtherPlayerData* record);
    OtherPlayerData* getOtherPlayerData() const { return m_pRecord.get(); }

    // ---- Numbers, in the record; 0 and no-ops without it ----
    int getHp() const override;
    // Kept between 0 and the maximum, as MP and stamina are.
    void setHp(int hp) override;
    int getTotalHp() const override;
    void setTotalHp(int hp) override;
    int getMp() const override;
    void setMp(int mp) override;
    int getTotalMp() const override;
    void setTotalMp(int mp) override;
    int getPp() const override;
    void setPp(int pp) override;
    int getTotalPp() const override;
    void setTotalPp(int pp) override;
    int getGrade() const override;
    void setGrade(int grade) override;
    int getIconID() const override;
    void setIconID(int iconId) override;
    int getMoveSpeed() const override;
    void setMoveSpeed(int speed) override;
    int getFactionID() const override;
    // Also says whether the player has a guild (any id but -1).
    void setFactionID(int id) override;

    // ---- Plate ----
    void setAchieveID(int titleId);
    void setFactionName(const std::string& name) override;
    using Player::refreshHeadTitle;
    void refreshHeadTitle(engine::Array* titles) override;
    // The name plates: shown, or hidden (the flag says whether the bars go too).
    void showInformation() override {
        m_bInformationShown = true;
        Player::showInformation();
    }
    void hiddenInformation(bool all) override {
        m_bInformationShown = false;
        Player::hiddenInformation(all);
    }
    bool getInformationShown() const { return m_bInformationShown; }

    // ---- Combat ----
    using Player::useSkill;
    bool useSkill(int skillId, BaseSprite* target, bool flag) override;
    void actionForCallback() override;
    void hurt(BaseSprite* attacker, int result, int hp, int maxHp, bool critical, int skillId) override;
    void attackDownHorse(bool force) override;
    void attackUpHorse(float seconds) override;

    // ---- Touch and display ----
    virtual bool getTouch() const { return m_bTouch; }
    virtual void setTouch(bool on) { m_bTouch = on; }
    // Refused while hidden, untouchable, dead or a plateless simulated figure.
    // Its touch area or its drawn body, while shown, touchable and alive.
    TouchHit touchHitAt(const engine::Point& location) const override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Hands the began and ended points to the ended callback.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Shows or hides the whole figure; a hidden one takes no touches.
    virtual void setHideOrShowFigure(bool show);
    bool getFigureHidden() const { return m_bFigureHidden; }
    // A simulated player's walk target, in map pixels.
    const engine::Point& getTargetPoint() const { return m_targetPoint; }
    void setTargetPoint(const engine::Point& point) { m_targetPoint = point; }

    // The ground ring serves as the sign: it carries the tag given here (a
    // simulated player's index), which is remembered.
    engine::Sprite* getSign() const { return getGroundRing(); }
    void setSign(int tag);
    int getSignTag() const { return m_nSignTag; }

private:
    bool m_bTouch = true;
    engine::RefPtr<OtherPlayerData> m_pRecord;
    bool m_bFigureHidden = false;
    engine::Point m_targetPoint;
    int m_nSignTag = -1;
    bool m_bInformationShown = true;
};
