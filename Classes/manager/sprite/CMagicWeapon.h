#pragma once
// A player's magic-weapon companion: a figure of its own art that floats
// beside its owner and casts the weapon's skills at the owner's enemies. It
// is drawn facing right only (left is the same frames mirrored), hides while
// a skill of its plays, and delivers the hits of its timed skills later.
//
// Frames are named "<avatar>-07_0_00_<tier>_00_<state>_2_<frame>.png".
//
// A pending hit is shared: the pending set and every delivery scheduled for
// it hold it, and it goes when the last of them lets go. Clearing the set
// (entering or leaving the stage) also stops the deliveries, so that no hit
// is delivered for a stage the weapon has left.
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "manager/sprite/player/Player.h"

namespace engine {
class FiniteTimeAction;
class Node;
} // namespace engine

class CMagicWeapon : public Player {
public:
    // One pending hit: copies of the target lists and the skill.
    class MagicDate : public engine::Ref {
    public:
        // Auto-released; null lists are taken as empty.
        static MagicDate* create(engine::Array* first, engine::Array* second, int skillId);
        engine::Array* getFirst() const { return m_pFirst.get(); }
        engine::Array* getSecond() const { return m_pSecond.get(); }
        int getSkillId() const { return m_nSkillId; }

    private:
        MagicDate() = default;
        engine::RefPtr<engine::Array> m_pFirst;
        engine::RefPtr<engine::Array> m_pSecond;
        int m_nSkillId = 0;
    };

    // The timer that keeps the weapon hidden while a skill plays.
    static constexpr int kHideTimerTag = 10;
    static constexpr float kHideSeconds = 2.7f;
    static constexpr float kShowAgainSeconds = 2.0f;
    static constexpr const char* kFrameFormat = "%d-07_0_00_%d_00_%d_%d_%d.png";
    static constexpr const char* kBarrageImage = "images/danmu.png";
    static constexpr int kBarrageSprites = 9;

    // Auto-released; null when init fails.
    static CMagicWeapon* createMagicWeapon();
    // The art tier of a level: 1 below 8, 2 up to 14, 3 above.
    static int artTier(int level);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    ~CMagicWeapon() override;

    // Stores the values, then loads the art and builds the animations.
    virtual void initMagicWeapon(int id, int ownerId, const std::string& name, int avatarId, int level,
                                 short x, short y, short speed);
    // With `load`, asks for the weapon's sheets (loadResCallBack follows);
    // makes the body once and builds the animation set.
    virtual bool initAction(bool load);
    using Player::initAction;
    void loadResCallBack(engine::Ref* object);
    // For the weapon's own avatar id only: the new level's art.
    virtual void updateShape(int avatarId, int level);
    using Player::updateShape;

    int getAvId() const { return m_nAvId; }
    int getPlayerId() const { return m_nPlayerId; }
    const std::string& getName() const { return m_strName; }
    const engine::Point& getEntryPoint() const { return m_entryPoint; }

    // ---- playing ----
    // Only directions 2 and 6 (mirrored) are drawn; others play nothing.
    bool setAction(bool loop) override;
    // Once when not looped; for ever when looped and restarted; else nothing.
    bool setAction(bool loop, bool restart);
    bool setStand() override;
    bool setWalk() override;
    using Player::setStateAndLoop;
    void setStateAndLoop(int directionOrAngle, int state, bool loop, bool isDirection) override;
    void setStateAndLoop(int state, bool loop) override;
    using Player::setDirectionWithPoint;
    // The jump state toward the point; the weapon has no jump frames.
    void setDirectionWithPoint(const engine::Point& from, const engine::Point& to);
    void actionForCallback() override;
    // Opacity 100 when translucent else 255, then the step.
    bool setWalk(const engine::Point& point, bool translucent);
    // Moves to the point at once and walks toward it; false when already there.
    bool setWalk(const engine::Point& point);
    void setMagicOpacity(bool translucent);
    // Refuses every touch.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // ---- skills ----
    bool useSkill(int skillId, BaseSprite* target, bool flag) override;
    using Player::useSkill;
    // An attack order of the combat registry, or a preview of the skill.
    bool attack(BaseSprite* target, engine::Array* firstList, engine::Array* secondList, int skillId,
                int skillLevel, bool preview) override;
    void attackFoEffect() override;
    // Shown again; another player's weapon hides again while other players are hidden.
    void visibleCallBack();
    // The final hit of a pending hit.
    void visibleCallBack(MagicDate* hit);
    // A partial hit: the hit leaves the set and is delivered.
    void visibleCallBack1(MagicDate* hit);
    // The barrage of 180143 landed.
    void BarrageGroupCallBack(engine::Node* node);
    void playMusic(float dt);

    // The hits waiting for their delivery, in insertion order.
    const std::vector<engine::RefPtr<MagicDate>>& getPendingHits() const { return m_pendingHits; }
    int getSoundSkillId() const { return m_nSoundSkillId; }
    // Releases every pending hit and stops the deliveries still to come.
    void clearPendingHits();

private:
    bool hideTimerRuns() const;
    void removePending(MagicDate* hit);
    // Hides the weapon and shows it again after the hide time.
    void hideForSkill();
    // The owner (the preview player in preview); null when not in view.
    Player* owner() const;
    bool ownerIsOwnPlayer() const;
    // The hit of a skill with the lists given: the preview play in preview,
    // else the registry's hit effects when both lists exist.
    void strike(int skillId, engine::Array* first, engine::Array* second, int phase);
    void strikeStored(int skillId, int phase);
    // The type-2 timer of a pending hit, as a sequence on the timer node.
    void startDelivery(Skill* skill, MagicDate* hit);
    void launchBarrage(MagicDate* hit);
    void playOnMap(Skill* skill);
    engine::Animation* buildAnimation(int tier, int state, int frames, float delay) const;

    int m_nSoundSkillId = 0;
    std::vector<engine::RefPtr<MagicDate>> m_pendingHits;
    // True while a type-2 timer still holds a hit to deliver.
    bool m_bDelivering = false;
    int m_nPlayerId = 0;
    std::string m_strName;
    int m_nAvId = 0;
    engine::Point m_entryPoint;
    engine::Sprite* m_pSecondBody = nullptr;
};
