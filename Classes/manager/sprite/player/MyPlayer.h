#pragma once
// The figure of the person playing. It keeps no numbers of its own: HP, MP,
// stamina, level, experience, true qi, speeds, job, guild and icon live in
// the two client-state records the server messages fill, so that the HUD
// and the windows read what the figure shows. On top of the player figure it
// keeps who attacks it, works out its battle distance from the active skill
// and its MP, dismounts to fight and mounts again four seconds after the
// last attack, and asks for the breakthrough training while sitting.
#include <vector>

#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/RefPtr.h"
#include "manager/sprite/player/Player.h"

class MyPlayer : public Player {
public:
    // The basic attack, used when the active skill costs more MP than left.
    static constexpr int kBasicSkill = 50000;
    // The reach of an attack the player cannot afford.
    static constexpr int kUnaffordableDistance = 40;
    // Seconds from the last attack to the remount.
    static constexpr float kRemountDelay = 4.0f;
    // The buff whose holder shows the persistent skill effect.
    static constexpr int kPersistentEffectBuff = 180214;
    static constexpr int kPeaceProtectionBuff = 80001;
    // The hit that blinds the own player's view.
    static constexpr int kBlindingSkill = 180153;
    // The realm whose breakthrough, while sitting, asks the server for training.
    static constexpr int kTrainingRealm = 121;

    // Auto-released, marked as the own player; null when init fails.
    static MyPlayer* createPlayer();

    virtual int getYunID() const { return m_nYunID; }
    virtual void setYunID(int id) { m_nYunID = id; }

    // Holds both records (a different record replaces the old one) and shows
    // the player from them; without either record only the holding happens.
    void initPlayer(NetPlayerData* record, PlayerBaseAttribute* attributes) override;
    NetPlayerData* getNetPlayerData() const { return m_pRecord.get(); }
    PlayerBaseAttribute* getPlayerBaseAttribute() const { return m_pAttributes.get(); }
    using Player::initAction;
    bool initAction(int level, bool reloadWeapon) override;
    // On entering a scene: drops the skill and hit effects and ends any jump.
    virtual void initMyplayerData();

    // ---- Numbers, in the records; 0 and no-ops without them ----
    int getID() const override;
    int getHp() const override;
    // Kept between 0 and the maximum, as MP, stamina and true qi are.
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
    // Raises the level only; a lower or equal one is ignored.
    void setGrade(int grade) override;
    void addGrade() { setGrade(getGrade() + 1); }
    int getMoveSpeed() const override;
    void setMoveSpeed(int speed) override;
    int getAttackSpeed() const override;
    void setAttackSpeed(int speed) override;
    int getZq() const;
    void setZq(int value);
    int getTotalZp() const;
    double getExper() const;
    double getTotalExper() const;
    // Stores a higher experience and floats the gain; the same or a lower
    // one changes nothing.
    void setExper(double experience);
    // Stores a non-zero value.
    void setTotalExper(double experience);
    int getIconID() const override;
    void setIconID(int iconId) override;
    int getJob() const override;
    void setJob(int job) override;
    int getFactionID() const override;
    // Also says whether the player has a guild (any id but -1).
    void setFactionID(int id) override;
    int getFactionPost() const override;
    void setFactionPost(int post) override;

    // ---- Plate ----
    void setAchieveID(int titleId);
    void setFactionName(const std::string& name) override;
    // Shown only once the guide has opened the realm.
    void setFix(int value) override;
    // The plate's layout, with the name 5 further left.
    void setPositionFixFactionName() override;
    using Player::refreshHeadTitle;
    void refreshHeadTitle(engine::Array* titles) override;

    // ---- Combat ----
    bool setDeath() override;
    void setActiveSkillID(int skillId) override;
    using Player::useSkill;
    bool useSkill(int skillId, BaseSprite* target, bool flag) override;
    void hurt(BaseSprite* attacker, int result, int hp, int maxHp, bool critical, int skillId) override;
    void attackEnemy() override;
    void attackedFoEffect(Skill* skill) override;
    void setUpRealm(int realm) override;
    // Whether the skill's MP cost does not exceed the MP left.
    bool usesToSkill(int skillId) const;
    // The active skill's reach when affordable, else 40.
    void refreshPlayerBattleDistance();
    int getBattleDisTance() const override;
    // An affordable group-attack skill is active.
    bool isQunGong() const;

    // Who hits the own player: the ids of the players (a companion counts
    // as its owner) and of the monsters, in the order they struck.
    void setAttacked(BaseSprite* attacker);
    // The first attacker still present, players first; null when none.
    BaseSprite* getAttacked() const;
    // Kind 1 forgets every entry of the id among the players, kind 2 among
    // the monsters; other kinds do nothing.
    void removeAttacked(int kind, int id);
    void removeAttackedAll();
    const std::vector<int>& getPlayerAttackers() const { return m_vecPlayerAttackers; }
    const std::vector<int>& getMonsterAttackers() const { return m_vecMonsterAttackers; }

    // ---- Mount ----
    // Gives the mount figure (made when missing) the horse and model, and
    // writes both into the client state's own record.
    void setHorseIdAndModleId(int horseId, int modelId);
    void upHorseToLocal();
    void downHorseToLocal();
    // Forced or while attacking: the remount moves to 4 s from now and a
    // shown mount is left.
    void attackDownHorse(bool force) override;
    void attackUpHorse(float seconds) override;

    // Starts the persistent effect while the record holds its buff, else
    // removes it.
    void newEffects();

protected:
    void prepareQueuedSkill(Skill* skill) override;

private:
    // The reach of a skill for the battle distance: 40 when unaffordable.
    int reachOf(int skillId) const;

    int m_nYunID = 0;
    engine::RefPtr<NetPlayerData> m_pRecord;
    engine::RefPtr<PlayerBaseAttribute> m_pAttributes;
    std::vector<int> m_vecPlayerAttackers;
    std::vector<int> m_vecMonsterAttackers;
};
