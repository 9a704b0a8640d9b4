#pragma once
// The figure of every player character on the map: one body with its shadow,
// a weapon, a wing and, while riding, a mount and a rider figure in place of
// the body, all animated in step. It turns the state and direction codes into
// the frame animations of every layer, keeps the layers in the drawing order
// of the direction, seats the player (alone or beside a partner), mounts and
// dismounts it, and reports touches on the figure.
//
// Body frames are named "<figure>-01_<job>_<body>_00_<pose>_<state>_<key>_<frame>.png".
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/InputDelegates.h"
#include "manager/sprite/BaseSprite.h"

namespace engine {
class LabelTTF;
class SpriteFrame;
} // namespace engine

class Beast;
class CustomProgressBar;
class EffectFrame;
class NetPlayerData;
class PlayerBaseAttribute;
class Skill;
class Weapon;
class Wing;

class Player : public BaseSprite, public engine::TargetedTouchDelegate, public engine::KeypadDelegate {
public:
    // The move of a jump, stopped when the player stands.
    static constexpr int kJumpMoveTag = 102408;
    static constexpr int kPlateZOnRider = 110;
    static constexpr int kSitEffectZ = 10;
    static constexpr const char* kDefaultFrame = "default_player.png";
    static constexpr const char* kGroundRingImage = "images/ui_interface_cd.png";

    // Auto-released; null when init fails.
    static Player* createPlayer();
    Player();
    ~Player() override;

    bool init() override;
    bool initSpriteData() override;

    virtual bool getIsMyPlayer() const { return m_bIsMyPlayer; }
    virtual void setIsMyPlayer(bool mine) { m_bIsMyPlayer = mine; }
    virtual bool getAutomatic() const { return m_bAutomatic; }
    virtual void setAutomatic(bool on) { m_bAutomatic = on; }
    virtual bool getAutoRealm() const { return m_bAutoRealm; }
    virtual void setAutoRealm(bool on) { m_bAutoRealm = on; }
    virtual bool getDoubleJumpAttack() const { return m_bDoubleJumpAttack; }
    virtual void setDoubleJumpAttack(bool on) { m_bDoubleJumpAttack = on; }
    virtual int getCountDownTime() const { return m_nCountDownTime; }
    virtual void setCountDownTime(int seconds) { m_nCountDownTime = seconds; }
    virtual bool getPeaceProtection() const { return m_bPeaceProtection; }
    virtual void setPeaceProtection(bool on) { m_bPeaceProtection = on; }
    // Riding.
    virtual bool getIsBeast() const { return m_bIsBeast; }
    virtual void setIsBeast(bool riding) { m_bIsBeast = riding; }
    virtual bool getUseJumpDmo() const { return m_bUseJumpDmo; }
    virtual void setUseJumpDmo(bool on) { m_bUseJumpDmo = on; }
    virtual const engine::Point& getJumpEndPoint() const { return m_jumpEndPoint; }
    virtual void setJumpEndPoint(const engine::Point& point) { m_jumpEndPoint = point; }
    virtual float getJumpDistance() const { return m_fPlayerJumpDistance; }
    virtual void setJumpDistance(float distance) { m_fPlayerJumpDistance = distance; }
    virtual int getResourceKey() const { return m_nResourceKey; }
    virtual void setResourceKey(int key) { m_nResourceKey = key; }
    // The active skill; its reach becomes the battle distance.
    virtual void setActiveSkillID(int skillId);
    virtual int getActiveSkillID() const { return m_nActiveSkillID; }
    using BaseSprite::setJumpTime;
    // Remembers where the jump ends, then its height and duration.
    virtual void setJumpTime(float distance, const engine::Point& point, float speed);
    // The plate's marks and texts (PlayerPlate.cpp).
    virtual void setFix(int value);
    virtual void setFactionName(const std::string& name);
    virtual void setPositionFixFactionName();
    // Claims a touch strictly inside the figure while the player lives.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    virtual void setJob(int job) { m_nJob = job; }
    virtual int getJob() const { return m_nJob; }
    // The base keeps no guild: the setters do nothing, the getters answer -1.
    virtual void setFactionID(int id) { (void)id; }
    virtual int getFactionID() const { return -1; }
    virtual void setFactionPost(int post) { (void)post; }
    virtual int getFactionPost() const { return -1; }
    // Asks the server to attack the enemy with the skill, when the skill's
    // slot is allowed and a monster enemy is of a kind that can be fought.
    virtual void attackRequest(int skillId);
    // Meant to be overridden: reports a check line, then fills the figure.
    virtual void initPlayer(NetPlayerData* record, PlayerBaseAttribute* attributes);
    // The combat registry's entry points: an attack on the main target with
    // the whole target lists, a hit taken from an attacker (a result other
    // than 0 comes with HP -1 of -1), and a skill's hit effect.
    // A null target list plays nothing and answers true, an empty one
    // false; a preview only queues the skill.
    virtual bool attack(BaseSprite* target, engine::Array* targetIds, engine::Array* targetKinds, int skillId,
                        int skillLevel, bool preview);
    virtual void hurt(BaseSprite* attacker, int result, int hp, int maxHp, bool critical, int skillId);
    virtual void attackedFoEffect(Skill* skill);
    // The remembered enemy: a monster is kind 2, a player kind 1, null kind
    // and id -1; any other sprite leaves it. Automatic mode goes on in every case.
    virtual void setEnemy(BaseSprite* enemy);
    // Looked up again through the combat registry; null when gone.
    virtual BaseSprite* getEnemy() const;
    // The reach within which the player attacks, a whole number.
    virtual int getBattleDisTance() const { return static_cast<int>(m_fBattleDistance); }
    // How near the player comes to act on a map object (gathering, banners,
    // activity objects): the default battle distance.
    int getInteractionDistance() const { return m_nDefaultBattleDistance; }
    using BaseSprite::initAction;
    // Builds the layers on first use and the action dictionary for the job.
    virtual bool initAction(int level, bool reloadWeapon);
    virtual void refreshHeadTitle() {}
    // Rebuilds the head titles from the title ids (integers) and lays the
    // plate out; the own and other players write their records first.
    virtual void refreshHeadTitle(engine::Array* titles);
    // The head-title sprites on the plate.
    const engine::Array* getHeadTitles() const { return m_pHeadTitles.get(); }
    // The name the player is displayed with.
    virtual void setPlayerName(const std::string& name);
    virtual void setStateAndLoop(int value, int state, bool loop, bool isDirection);
    virtual void setStateAndLoop(int state, bool loop);
    virtual void setDirectionWithPoint(const engine::Point& point) { setDirection(getPosition(), point); }
    // Plays the queued skills, then empties the queue.
    virtual void attackFoEffect();
    // After a single-run body animation.
    virtual void actionForCallback();
    virtual void useNoSkill() { m_nAttackType = 1; }
    virtual void useSkill(int skillId);
    // Refuses a skill that is not active; the battle distance becomes the
    // skill's reach (the default one for a reach of 0).
    virtual bool useSkill(int skillId, BaseSprite* target, bool flag);
    virtual void updateShape(int level);
    // The avatar's own attack on its enemy with the active skill.
    virtual void attackEnemy();
    virtual void reCooling(float dt = 0);
    virtual void setUpRealm(int realm);
    virtual void attackDownHorse(bool force) { (void)force; }
    // The remount: the own and other players mount again unless dead; it
    // cancels a pending remountAfterAttack.
    virtual void attackUpHorse(float seconds) { (void)seconds; }

    // --- state playing ---
    using BaseSprite::setAction;
    bool setAction(bool loop) override;
    bool setAction(bool loop, bool restart);
    void setDirAndLoop(int direction, int state, bool loop);
    void setDirectionForImmediately(int direction);
    void reUpdataImage();
    bool setDeath() override;
    bool setInjured() override;
    bool setStand() override;
    bool setWalk() override;
    using BaseSprite::setAttack;
    // Refused while the attack delay runs; on the ground plays the attack
    // once and fires the effects after 0.5 s, in the air after 0.3 s.
    bool setAttack() override;
    bool setJump();
    bool setSit();
    bool setSit(bool remount);
    // One step of a walk: moves there, faces the step and keeps walking.
    bool setWalk(const engine::Point& point);
    bool setWalk(const engine::Point& point, bool halfTransparent);
    void setActionOpacity(uint8_t opacity) override;
    void setPlayerOpacity(bool half);
    float getAddAction() const;
    bool setPlayerJob(int job);
    int getPlayerJob() const { return m_nJob; }
    void updatePlayerClothes();
    // The resource band (1 to 5) of the art present for a level.
    int getPlayerResourceLevel(int level) const;

    // --- layers ---
    void refreshPlayerAndWeaponLevel();
    void updataWeapon();
    void initWeapon(int model);
    void takeDownWeapon();
    void initWing();
    int getWingId() const { return m_nWingId; }
    void regainWing();
    void initBeast();
    void setWeaponActions(bool loop);
    void setWeaponActions(bool loop, bool restart);
    void stopPlayerAction();
    void stopHorsePlayerAction();
    void setHorseStateOpacity(uint8_t opacity);
    void setOnHorse(int unused1, int unused2, bool ride, int modelId, bool refuseWhileAttacking);
    void setOnHorse(bool ride, int modelId);
    void takeDownHorse();
    void setPlayerHorseUp(int ride, int modelId, bool force);
    int getHorseId() const;
    // The end of the body holder's hop.
    void jumpallBackForPos();

    // --- attacks, skills and jumps ---
    static constexpr int kAttackDelayTag = 10085;
    static constexpr int kBasicAttack = 50000;
    void setIsAttack(bool on, int slot);
    bool getIsAttack(int slot) const;
    bool getIsAttack() const { return true; }
    void setAttackType(int type) { m_nAttackType = type; }
    int getAttackType() const { return m_nAttackType; }
    void setCdTime(float seconds) { m_fCoolTime = seconds; }
    // Answers the attacked flag and clears it.
    bool getIsCD();
    bool getAttacking() const { return m_bAttacking; }
    const engine::Array* getPendingSkills() const { return m_pPendingSkills.get(); }
    // Shows a skill effect over the player.
    void addSkill(Skill* skill);
    Skill* getBasicAttackSkill() const { return m_pBasicAttack.get(); }
    // The persistent skill effect on the body, replayed while its skill is
    // kept; magicCallBack (n) removes it (n < 0) or starts 180121 (n > 0).
    void skillCallBack(Skill* skill);
    void magicCallBack1(engine::Node* node);
    virtual void magicCallBack(int n);
    // The second skill effect, once unless restarted; removed when it ends.
    void skillCallBack(Skill* skill, int unused, bool restart);
    void magicCallBack11(engine::Node* node = nullptr);
    void magicCallBack12(engine::Node* node = nullptr);
    void magicCallBack13(engine::Node* node = nullptr);
    // The ground-layer companion named by a bone node's user data.
    void addDownLayerAnimation(engine::Node* node);
    void magicCallBackDown(engine::Node* node);
    void removeBoneAni();
    engine::Node* getSkillEffect() const { return m_pSkillEffect.get(); }
    engine::Node* getSecondSkillEffect() const { return m_pSecondSkillEffect.get(); }
    engine::Node* getHitEffect(int index) const { return m_pHitEffects[index & 1].get(); }
    // The demon-refining pot skills.
    void attackLYHSkill(int skillId);
    void showYaoHun(engine::Node* skill);
    void attackShowYaoHun(engine::Node* skill);
    void attackShowYaoHun1(engine::Node* skill);
    void showYaoHunCallBack(engine::Node* node);
    void showMapGray();
    void endYaoHun();
    void attackToYaoHun() {}
    bool getSoulActive() const { return m_bSoulActive; }
    // Cultivation breakthrough.
    void upRealmEnd();
    void endDuJie(float seconds);
    int getTribulationRepeat() const { return m_nTribulationRepeat; }
    // Simulated attacks.
    bool setAIAttack();
    void playAttackEffectWithAI();
    unsigned int getAIAttackSum() const { return m_nSimulatedAttacks; }
    void setAIAttackSum(unsigned int count) { m_nSimulatedAttacks = count; }
    // Jumps.
    void setJump(const engine::Point& point);
    void setJump(const engine::Point& point, bool halfTransparent);
    void setDirectionWithPoint(const engine::Point& from, const engine::Point& to);
    void setJumpAndRotate();
    void jumpToFilX();
    void endJumpEffct();
    void setPlayerJumpOpacity(int phase);
    void setJumpOpacity(int phase) { setPlayerJumpOpacity(phase); }
    void setIsDoubleJump(bool on) { m_bDoubleJump = on; }
    bool getIsDoubleJump() const { return m_bDoubleJump; }
    bool getJumpFlip() const { return m_bJumpFlip; }
    // The farthest the player leaps: the jump reference distance, which also
    // decides when a jump reaches its full height. The jump distance above
    // is the length of the last leap and is not the reach.
    float getJumpReach() const { return m_fJumpDistance; }
    void setJumpReach(float distance) { m_fJumpDistance = distance; }

    // --- sitting ---
    void playSitEffect();
    void deleteSitEffect();
    void setSetEffectShow(int state);
    void setIsDoubleSit(int value);
    int getIsDoubleSit() const { return m_nDoubleSit; }
    bool setDoubleSit(Player* partner);

    // --- touch ---
    void setSelector(engine::Ref* target, SpriteCallback began, SpriteCallback ended);
    void setAttackSelector(engine::Ref* target, SpriteCallback callback);
    void setSignVisible(bool visible) { (void)visible; }

    // --- name plate, marks and effects (PlayerPlate.cpp) ---
    static constexpr int kNoHeadTitleTag = 5555;
    static constexpr int kCountDownTag = 100;
    static constexpr int kLevelUpAnimation = 170002;
    static constexpr int kFactionWarHalo = 190011;
    static constexpr int kNoHeadTitleScene = 20244;
    static constexpr float kLevelUpSeconds = 2.0f;
    static constexpr const char* kFactionWarFlagImage = "images/effect/special/bangqiPlayerHead.png";
    // Shown with the party name or hidden (its text stays) for an empty one.
    void setPlayerTeamName(const std::string& name);
    // A positive title id with a frame shows it; anything else scale 0.
    void setPlayerAppellationName(int titleId);
    // Badges 1 to 12 for the VIP ids 1301 to 1312; the invisible picture otherwise.
    void setVIPLevel(int vipId);
    void setShowHeping(bool on);
    // 0 to 100; nothing without a bar.
    void setHaemalStrand(float percent);
    // Hides name, guild name and title, and with all every other mark but
    // the HP bar; without all, the whole plate.
    virtual void hiddenInformation(bool all);
    virtual void showInformation();
    void setFactionWarFlagImageVisible(bool on);
    void setFactionWarHaloVisible(bool on);
    // Over the rider's body while riding, else over the body.
    void setHeadToplayerPostion();
    // The buff's bone animation over the player; 0 removes it.
    void setBuff(int buffId);
    void isUpGrade();
    void goReLife();
    // The revival countdown: one floating text a second on the name label.
    void setCountDown(int seconds);
    void countDownTime();
    void removeUpdateParticle();
    engine::Sprite* getFixMark() const { return m_pFixMark; }
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel; }
    engine::LabelTTF* getTeamLabel() const { return m_pTeamLabel; }
    engine::Sprite* getVIPBadge() const { return m_pVIPBadge; }
    engine::LabelTTF* getFactionLabel() const { return m_pFactionLabel; }
    engine::Sprite* getTitleImage() const { return m_pTitleImage; }
    engine::Sprite* getFactionWarFlag() const { return m_pFactionWarFlag; }
    engine::LabelTTF* getHepingLabel() const { return m_pHepingLabel; }
    CustomProgressBar* getHaemalStrand() const { return m_pHaemalStrand; }
    engine::Node* getBuffAnimation() const { return m_pBuffAnimation.get(); }
    engine::Node* getFactionWarHalo() const { return m_pFactionWarHalo.get(); }
    engine::Node* getUpdateParticle() const { return m_pUpdateParticle.get(); }

    // --- parts, for the map, the scenes and the plates ---
    engine::IntDictionary* getShowEquip() const { return m_pShowEquip.get(); }
    engine::Sprite* getActionHolder() const { return m_pActionHolder; }
    Weapon* getWeapon() const { return m_pWeapon; }
    Wing* getWing() const { return m_pWing; }
    Beast* getBeast() const { return m_pBeast; }
    Beast* getBeastPlayer() const { return m_pBeastPlayer; }
    engine::Sprite* getJumpEffect() const { return m_pJumpEffect; }
    engine::Animation* getJumpEffectAnimation() const { return m_pJumpEffectAnimation.get(); }
    engine::Sprite* getGroundRing() const { return m_pGroundRing; }
    EffectFrame* getSitEffect() const { return m_pSitEffect; }
    engine::Node* getPlateNode() const { return m_pPlateNode.get(); }
    const engine::Point& getBodyPosition() const { return m_bodyPosition; }
    const std::string& getFactionName() const { return m_strFactionName; }
    bool getHalfTransparent() const { return m_bHalfTransparent; }
    int getCoolTime() const { return m_nCoolTime; }

protected:
    // The plate node and its children, as init makes them.
    void initPlate();
    // A pooled bone animation over the player at z -2, offset by the row of
    // the id, running the sequence of the id; nothing without a manager.
    void placeBoneAnimation(engine::Node* node, int animationId);
    // The level-up and revival animation, centred on the player.
    bool playUpdateParticle();
    // The first initAction's layer tree.
    void buildLayers();
    // Called for each active skill of the queue before its kind is played.
    virtual void prepareQueuedSkill(Skill* skill) { (void)skill; }
    // The attack's cooldown from the skill's cold time and the attack speed;
    // reCooling ends it.
    void startCooling(int skillId);
    // Plays the attack with the skill at once and reports it to the combat
    // registry as a local attack on the enemy.
    void playLocalAttack(int skillId);
    void fillActionDictionary();
    // The body frame of these fields, or the default frame (logged).
    engine::SpriteFrame* bodyFrame(int pose, int state, int key, int index, bool longLog) const;
    engine::Animation* bodyAnimation(int pose, int state, int key, int frames, float delay) const;
    // The animation for the current state and direction: sets the body's
    // mirror and answers the direction key it used.
    engine::Animation* currentAnimation(int* key);
    // Hidden figure: the invisible image on the full canvas. True when shown so.
    bool showHiddenFigure();
    void setActionAndCallBack(bool loop);
    // The layers both setAction forms play before the body: the subclass's
    // dismount check, the drawing order, the wing and the weapon.
    void playLayers(bool loop);
    // During a jump the rider rises 50 over the body position.
    void placeRider();
    // The body, or the mount and rider figures while riding.
    void showRidingLayers(bool riding);
    void setActionPos();
    // When sitting with no mount shown, the subclass mounts again.
    void checkUpHorse();
    // What attackDownHorse schedules for 4 s after the last attack: the
    // remount, unless the figure sits by then (see the source).
    void remountAfterAttack(float seconds);
    Beast* createMountFigure();
    // The goods model of each shown item, in dictionary order.
    template <class Visit> void forEachShownGoods(Visit visit) const;

    bool m_bIsMyPlayer = false;
    bool m_bAutomatic = false;
    bool m_bAutoRealm = false;
    bool m_bDoubleJumpAttack = true;
    int m_nCountDownTime = 0;
    bool m_bPeaceProtection = false;
    bool m_bIsBeast = false;
    bool m_bUseJumpDmo = false;
    engine::Point m_jumpEndPoint;
    float m_fPlayerJumpDistance = 0;
    int m_nResourceKey = 0;
    // Runs the sequence named by the id on a bone node with its timeline
    // manager (tag 1), calling back when it ends; false without a manager.
    bool playBone(engine::Node* node, int sequence, void (Player::*ended)(engine::Node*));

    // Children of the player, or null until needed.
    Wing* m_pWing = nullptr;
    Beast* m_pBeast = nullptr;
    Beast* m_pBeastPlayer = nullptr;
    Weapon* m_pWeapon = nullptr;
    engine::Sprite* m_pActionHolder = nullptr;
    engine::Sprite* m_pJumpEffect = nullptr;
    int m_nActiveSkillID = 50000;
    engine::Size m_figureSize{70, 120};
    bool m_bJumpFlip = false;
    // 0 none, 1 beside a partner, 2 the partner.
    int m_nDoubleSit = 0;
    engine::RefPtr<engine::Animation> m_pJumpEffectAnimation;
    int m_nHeadTitleTag = 5555;
    engine::RefPtr<engine::Array> m_pHeadTitles;
    // On the body, or on the rider's body while riding.
    engine::RefPtr<engine::Node> m_pPlateNode;
    engine::Sprite* m_pAttackTimer = nullptr;
    engine::Sprite* m_pSoulTimer = nullptr;
    engine::Sprite* m_pCoolTimer = nullptr;
    bool m_bAttacking = false;
    engine::Point m_bodyPosition;
    int m_nJob = 0;
    int m_nEnemyType = -1;
    int m_nEnemyID = -1;
    engine::Sprite* m_pGroundRing = nullptr;
    engine::RefPtr<engine::Array> m_pPendingSkills;
    int m_nDefaultBattleDistance = 40;
    // -1: ready.
    int m_nCoolTime = -1;
    int m_nAttackType = 1;
    float m_fCoolTime = 1.0f;
    bool m_bAttacked = false;
    // Keyed by goods id.
    engine::RefPtr<engine::IntDictionary> m_pShowEquip;
    engine::Ref* m_pAttackTarget = nullptr;
    SpriteCallback m_attackCallback = nullptr;
    SpriteCallback m_touchBegan = nullptr;
    engine::RefPtr<engine::IntDictionary> m_pSkillTargets;
    engine::RefPtr<engine::IntDictionary> m_pSkillTargetsSecond;
    bool m_bAttackAllowed[5] = {true, true, true, true, true};
    float m_fBattleDistance = 40.0f;
    bool m_bSoulActive = false;
    bool m_bHalfTransparent = false;
    bool m_bDoubleJump = false;
    int m_nTribulationRepeat = 0;
    int m_nDeferredRide = 0;
    int m_nDeferredModel = 0;
    unsigned int m_nSimulatedAttacks = 0;
    engine::RefPtr<Skill> m_pBasicAttack;
    engine::RefPtr<engine::Node> m_pSkillEffect;
    int m_nSkillEffectID = 0;
    engine::RefPtr<engine::Node> m_pSecondSkillEffect;
    engine::RefPtr<engine::Node> m_pHitEffects[2];
    engine::RefPtr<engine::Node> m_pRealmParticle;
    EffectFrame* m_pSitEffect = nullptr;
    int m_nWingId = -1;
    std::string m_strFactionName;

    // The plate's children (PlayerPlate.cpp), kept alive by the plate.
    engine::Sprite* m_pFixMark = nullptr;
    engine::LabelTTF* m_pNameLabel = nullptr;
    engine::LabelTTF* m_pTeamLabel = nullptr;
    engine::Sprite* m_pVIPBadge = nullptr;
    engine::LabelTTF* m_pFactionLabel = nullptr;
    engine::Sprite* m_pTitleImage = nullptr;
    engine::Sprite* m_pFactionWarFlag = nullptr;
    engine::LabelTTF* m_pHepingLabel = nullptr;
    CustomProgressBar* m_pHaemalStrand = nullptr;
    engine::RefPtr<engine::Node> m_pBuffAnimation;
    engine::RefPtr<engine::Node> m_pFactionWarHalo;
    engine::RefPtr<engine::Node> m_pUpdateParticle;
};
