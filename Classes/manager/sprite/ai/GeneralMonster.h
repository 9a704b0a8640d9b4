#pragma once
// The sprite of one monster on the map: a frame-animated body drawn in five
// directions (the three left-facing ones mirrored), a name label, a mutation
// icon, an HP bar, a quest mark, bone-animation pegs and hit effects, a touch
// area, and its reactions to combat (attack orders, damage numbers, the hit
// knock-back and the death push), death and rebirth.
//
// The combat registry creates and pools monsters by model and drives their
// fights; the map moves them with walkTo and removes them; the game scene
// adds them and receives their touches. A pooled monster is reused for the
// next monster of its model: reborn resets everything one life leaves behind.
//
// Model ids -27 to -20 are the scripted bosses, which build their own figures.
#include <string>

#include "engine/base/Colour.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/InputDelegates.h"
#include "manager/sprite/BaseSprite.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class CustomProgressBar;
class NetMonsterData;
class Skill;

class GeneralMonster : public BaseSprite,
                       public engine::TargetedTouchDelegate,
                       public engine::KeypadDelegate {
public:
    static constexpr int kTouchPriority = 2;
    // The speech bubble's child tag, and the first tag of the temporary
    // children a life adds (all removed at rebirth).
    static constexpr int kSpeakTag = 10000;
    static constexpr int kFirstExtraTag = 20000;
    // The one preview model that plays its injured animation without a server id.
    static constexpr int kInjuredPreviewModel = 370974;
    static constexpr int kFirstScriptedModel = -27;
    static constexpr int kLastScriptedModel = -20;
    static constexpr float kDeathPushDistance = 80.0f;
    static constexpr const char* kMutationIcon = "images/icon1/icon_mutate_1.png";
    static constexpr const char* kBarFrame = "ui_zudui_bar_1.png";
    static constexpr const char* kBarBackgroundFrame = "ui_interface_bar_background.png";

    static bool isScriptedModel(int modelId) {
        return modelId >= kFirstScriptedModel && modelId <= kLastScriptedModel;
    }
    // The monsters alive in the process.
    static int getLiveCount();

    // A bare monster: no figure, no plates; auto-released.
    static GeneralMonster* create();
    // A monster of the model: its content size from the avatar's image (a
    // zero side counts as 1), its figure, plates and animations, standing
    // and facing 2, still free. Auto-released.
    static GeneralMonster* createGeneralMonster(int modelId);
    // createGeneralMonster; the two numbers have no effect.
    static GeneralMonster* createMonster(int modelId, int unused1, int unused2);

    GeneralMonster();
    ~GeneralMonster() override;

    // Readies a new or pooled monster for a server monster: its special
    // title, a rebirth, then the record's numbers; a negative id shows
    // neither HP bar nor name.
    virtual void initGeneralMonster(NetMonsterData* record);
    // Makes the monster ready for the map again; nothing for scripted bosses.
    void reborn();

    // ---- Pool, model and flags ----
    virtual int getModeID() const { return m_nModeID; }
    virtual void setModeID(int modelId) { m_nModeID = modelId; }
    // Set while disguiseWalk moves the monster.
    virtual bool getDisguiseWalk() const { return m_bDisguiseWalk; }
    virtual void setDisguiseWalk(bool on) { m_bDisguiseWalk = on; }
    // Whether the special title line shows.
    virtual bool getBianYi() const { return m_bBianYi; }
    virtual void setBianYi(bool on) { m_bBianYi = on; }
    // Free: back in the pool. Freeing also drops the peg and the hit effect.
    virtual void setIsFree(bool free);
    virtual bool getIsFree() const { return m_bIsFree; }
    // Whether the map has added the node once (later adds re-order it).
    bool getIsAdded() const { return m_bIsAdded; }
    void setIsAdded(bool added) { m_bIsAdded = added; }
    // The dead flag: a dead monster is invisible and ignores touches.
    virtual void setDeath(bool dead);
    virtual bool getDeath() const { return m_bDeath; }
    bool getAttacking() const { return m_bAttacking; }

    // ---- States ----
    using BaseSprite::initAction;
    // Looks up the model row, builds the plates, the body and the animation
    // dictionary; scripted bosses are left to their own figures.
    virtual bool initAction(int modelId);
    bool initSpriteData() override;
    bool setAction(bool loop) override;
    // The end of a single-run animation.
    void actionForCallback();
    bool setStand() override;
    bool setWalk() override;
    using BaseSprite::setAttack;
    bool setAttack() override;
    // Only for a server id or the injured preview model.
    bool setInjured() override;
    // Hides the HP bar and plays the death once; nothing when already dead.
    bool setDeath() override;

    // ---- Movement ----
    // One step of a walk, at half opacity when translucent.
    void walkTo(const engine::Point& point, bool translucent);
    // Moves there at once and faces the step (five directions); standing
    // when the point is where it is.
    void setWalk(const engine::Point& point);
    // Walks to the point at 200 points per second outside the map's routes.
    void disguiseWalk(const engine::Point& point);

    // ---- Combat ----
    // An attack order on a player; only a standing monster takes one.
    virtual void attack(int kind, int targetPlayerId, int skillId, int value);
    void cancelAttack();
    // The end of the attack animation: a kind-1 order hits its player.
    void attackFoEffect();
    // A hit of the combat registry or the skill preview; `result` is not used.
    virtual void hurt(bool show, int result, int hp, int totalHp, bool split, int skillId, bool flag);
    // Hit by a player's skill from that point.
    virtual void attackedFoEffect(Skill* skill, const engine::Point& attackerPosition);
    // Hands the skill's effect to the effect layer at the monster's centre.
    void addSkill(Skill* skill);
    using BaseSprite::setDeath;
    // The death push away from the point, when it stays inside the map.
    virtual bool setDeath(const engine::Point& attackerPosition);
    // To p1 in t1, then to p2 in t2, then beatBackEnd2.
    void beatBack2(float t1, const engine::Point& p1, float t2, const engine::Point& p2);
    void beatBackEnd2();
    void beatBackEnd() override;
    // The position before the last hit knock-back, once; (0, 0) otherwise.
    engine::Point getBeatBackPoint();
    int getAttackBackNum() const { return m_nAttackBackNum; }
    void setAttackBackNum(int count) { m_nAttackBackNum = count; }

    // ---- Plates and marks ----
    void setHaemalStrand(float percent);
    void showHaemalStrand();
    void hideHaemalStrand();
    // A mutated monster's name is always purple.
    void setNameColour(const engine::Colour3B& colour);
    const engine::Colour3B& getNameColour() const { return m_nameColour; }
    // Red text at the factor times the label's height over the figure.
    void setNameAndPos(const std::string& text, float factor);
    void initSpecialEffect(NetMonsterData* record);
    std::string getSpecialEffect() const { return m_strSpecialEffect; }
    // The quest mark of a gatherable monster a task targets.
    virtual void updateTaskStatus();
    void addPeg();
    // Not clickable for 4 seconds after a gathering.
    void setColletSucceed();
    // A guild flag: the name, its number and a countdown of seconds.
    void setFactionFlag(const std::string& name, int value, int seconds);
    void setFactionFlagBed(int, int, int, bool) {}
    void beginDownTime(int seconds);
    void downTime(float dt);
    void endDownTime();
    int getDownTime() const { return m_nDownTime; }
    int getFactionFlagValue() const { return m_nFlagValue; }
    void speak(const char* text) { (void)text; }
    void removeSpeak();

    // ---- Bone animations ----
    // Attaches a pooled bone animation under the monster at the point and
    // runs its sequence; it leaves when its sequences complete.
    void setNodeMagic(engine::Node* node, const engine::Point& point, int animationId);
    void addDownLayerAnimation(engine::Node* node);
    void magicCallBackDown(engine::Node* node);
    void addAnalogyAnimation(int id);
    void magicCallBackDown1();

    // ---- Touch ----
    void onEnter() override;
    void onExit() override;
    // Its touch area or its drawn body, while shown and alive.
    TouchHit touchHitAt(const engine::Point& location) const override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // The scene object told of clicks (not retained: the scene outlives its
    // monsters) and the click and swipe callbacks.
    void setSelector(engine::Ref* target, SpriteCallback click, SpriteCallback move);
    SpriteCallback getClickCallback() const { return m_clickCallback; }
    SpriteCallback getMoveCallback() const { return m_touchEnded; }

    // ---- Parts, for the HUD, the map and tests ----
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel; }
    engine::Sprite* getMutationIcon() const { return m_pMutationIcon; }
    CustomProgressBar* getHaemalStrand() const { return m_pHaemalStrand; }
    engine::Node* getQuestMark() const { return m_pQuestMark; }
    engine::Node* getPeg() const { return m_pPeg.get(); }
    engine::Node* getHitEffect() const { return m_pHitEffect.get(); }
    // The HP bar's percentage; 0 without a bar.
    float getHaemalStrandPercent() const;

    // Where a client-side route leads.
    const engine::Point& getWalkTarget() const { return m_walkTarget; }
    void setWalkTarget(const engine::Point& point) { m_walkTarget = point; }

    // ---- Scripted bosses ----
    // Their own numbered states, stored in the state dictionary by number.
    enum SPRITE_GUEIWANG {
        GUEIWANG_ATTACK_LONG = 0,
        GUEIWANG_ATTACK,
        GUEIWANG_INJURED,
        GUEIWANG_APPEAR,
        GUEIWANG_FLOAT,
        GUEIWANG_STAND_5,
        GUEIWANG_STAND_6,
        GUEIWANG_STAND_7,
        GUEIWANG_STAND,
        GUEIWANG_IDLE,
        GUEIWANG_LAST = GUEIWANG_IDLE,
    };
    enum SPRITE_XIONGSHOU {
        XIONGSHOU_STAND_1 = 0,
        XIONGSHOU_STAND_3,
        XIONGSHOU_ATTACK_1,
        XIONGSHOU_ATTACK_3,
        XIONGSHOU_WALK_1,
        XIONGSHOU_WALK_3,
        XIONGSHOU_DEATH,
        XIONGSHOU_LAST = XIONGSHOU_DEATH,
    };
    enum SPRITE_XIANZI {
        XIANZI_ATTACK = 0,
        XIANZI_ATTACK_LONG,
        XIANZI_DEATH,
        XIANZI_FLY,
        XIANZI_INBACK,
        XIANZI_INJURED,
        XIANZI_SIT,
        XIANZI_STAND,
        XIANZI_STAND_ONCE,
        XIANZI_FADE,
        XIANZI_LAST = XIANZI_FADE,
    };
    static constexpr int kGueiwangModel = -20;
    static constexpr int kXianziModel = -21;
    static constexpr float kGueiwangFloat = 30.0f;
    static constexpr int kSitEffectId = 10524;
    static constexpr int kSitEffectZ = 10;
    static constexpr int kFirstSwordTag = 3331;
    static constexpr int kLastSwordTag = 3346;
    // Plates, a plain body and the boss's state table; then its first state.
    bool initGueiwangAction();
    bool initXiongShouAction();
    bool initXianziAction();
    // Each stops the body, ignores a number outside its table and plays the state.
    void setGueiwangState(int state);
    // The flip follows the flag, except for death, which is never mirrored.
    void setXiongShouState(int state, bool mirrored);
    void setXianziState(int state);
    // The meditation glow, made on the first call with true.
    void showSitEffect(bool on);
    engine::Node* getSitEffect() const { return m_pSitEffect.get(); }
    // Floating swords around the figure, and their removal (all three sets).
    void addAnalogyAnimationJian1();
    void addAnalogyAnimationJian2();
    void addAnalogyAnimationJian3();
    void removeAnalogyAnimationJian();

private:
    bool initBoss(int modelId, int firstState, bool mirrored);
    void playBossState(int state);
    void addSwords(int set);
    engine::RefPtr<engine::Node> m_pSitEffect;
    // ---- End of scripted bosses ----

private:
    // The HP bar's percentage of these numbers, 0 for a total of 0 or below.
    static float percentOf(int hp, int totalHp);
    void buildAnimations(int avatarId);
    // The name label's height over the content (170 more for type 5).
    float plateBase() const;
    void dropPeg();
    void dropHitEffect();
    void hitEffectEnded(engine::Node* node);
    void colletEnd(float dt);
    void nextEffect(float dt);
    void disguiseWalkEnd();
    // The HUD flies a soul from the monster when the soul flag is set and
    // the monster is dead; the flag is cleared then.
    void flySoulIfDead();
    // Whether the point lies inside the map's rectangle (false without a map).
    static bool insideMap(const engine::Point& point);

    engine::Point m_walkTarget;
    int m_nModeID = 0;
    bool m_bDisguiseWalk = false;
    bool m_bBianYi = false;
    std::string m_strSpecialEffect;
    int m_nNextExtraTag = kFirstExtraTag;
    bool m_bDeath = false;
    bool m_bAttacking = false;
    bool m_bIsFree = true;
    bool m_bIsAdded = false;
    int m_nAttackKind = 0;
    int m_nAttackTargetID = 0;
    int m_nAttackSkillID = 0;
    int m_nAttackValue = 0;
    SpriteCallback m_clickCallback = nullptr;
    // Children of the monster, or null.
    engine::LabelTTF* m_pNameLabel = nullptr;
    engine::Sprite* m_pMutationIcon = nullptr;
    CustomProgressBar* m_pHaemalStrand = nullptr;
    engine::Node* m_pQuestMark = nullptr;
    engine::RefPtr<engine::Node> m_pPeg;
    engine::RefPtr<engine::Node> m_pHitEffect;
    engine::Node* m_pAnalogyAnimation = nullptr;
    engine::Colour3B m_nameColour{255, 255, 254};
    engine::Point m_preBeatBackPoint;
    int m_nAttackBackNum = 0;
    int m_nDownTime = 0;
    int m_nFlagValue = -1;
    // The pending thirds of a group-skill hit: each part and how many remain.
    int m_nSplitDamage = 0;
    int m_nSplitStep = 0;
};
