#pragma once
// A non-player character standing on the map: a two-frame idle animation
// facing down, a name plate with a title line, the quest mark of what the
// player can do here, and a touch area. NPCs never walk, fight or die: their
// state setters do nothing.
#include <string>

#include "data/npc/NpcData.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/InputDelegates.h"
#include "manager/sprite/BaseSprite.h"

namespace engine {
class LabelTTF;
} // namespace engine

// What the quest engine offers at an NPC.
enum NPC_TASK_STATUS {
    NPC_TASK_NONE = 0,
    NPC_TASK_ACCEPTABLE = 1,
    NPC_TASK_UNFINISHED = 2,
    NPC_TASK_UNFINISHED_OTHER = 3,
    NPC_TASK_FINISHED = 4,
};

class NPC : public BaseSprite, public engine::TargetedTouchDelegate {
public:
    // The glow of a meditating NPC.
    static constexpr int kSitGlowTag = 889;
    // The scripted animation the NPC keeps until magicCallBackDown1.
    static constexpr int kRememberedAnimation = 50027;

    // Auto-released; null when init fails.
    static NPC* createNPC(NpcItem* item);
    static NPC* create(NpcItem* item) { return createNPC(item); }
    ~NPC() override;

    // Holds the record and takes the figure, name and title from it; fails
    // without a record or with the record already held.
    bool init(NpcItem* item);
    bool initSpriteData() override;

    // Removes the meditation glow and repeats the idle animation when asked.
    bool setAction(bool loop) override;
    bool setDeath() override { return false; }
    bool setInjured() override { return false; }
    bool setStand() override { return false; }
    bool setWalk() override { return false; }
    using BaseSprite::setAttack;
    bool setAttack() override { return false; }

    // Only the first call of each has an effect.
    void setName(const std::string& name);
    void setTitle(const std::string& title);
    engine::LabelTTF* getNameLabel() const { return m_pNameLabel; }
    engine::LabelTTF* getTitleLabel() const { return m_pTitleLabel; }

    // The scene object told of clicks (not retained: the scene outlives its
    // NPCs) and the click and swipe callbacks.
    void setSelector(engine::Ref* target, SpriteCallback click, SpriteCallback move);
    SpriteCallback getClickCallback() const { return m_clickCallback; }
    NpcItem* getNpcItem() const { return m_pNpcItem.get(); }

    // Takes the status from the quest engine.
    virtual void updateTaskStatus();
    void setTaskStatus(NPC_TASK_STATUS status);
    NPC_TASK_STATUS getTaskStatus() const { return m_eTaskStatus; }
    engine::Node* getTaskEffect() const { return m_pTaskEffect; }
    void hideTaskEffect();
    void showTaskEffect();

    // Meditates: one looped frame and the glow, until the next setAction.
    void sit();

    void setNodeMagic(engine::Node* node, const engine::Point& point, int animationId);
    void addDownLayerAnimation(engine::Node* node);
    void magicCallBackDown(engine::Node* node);
    void addAnalogyAnimation(int id);
    engine::Node* getAnimationNode() const { return m_pAnimationNode; }
    void magicCallBackDown1();

    void onEnter() override;
    void onExit() override;
    // Its touch area or its drawn body, while visible, standing and told whom to call.
    TouchHit touchHitAt(const engine::Point& location) const override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // A child of this node, or none.
    engine::Node* m_pTaskEffect = nullptr;
    NPC_TASK_STATUS m_eTaskStatus = NPC_TASK_NONE;
    engine::RefPtr<NpcItem> m_pNpcItem;
    engine::LabelTTF* m_pNameLabel = nullptr;
    engine::LabelTTF* m_pTitleLabel = nullptr;
    SpriteCallback m_clickCallback = nullptr;
    // A child of this node while it plays, or none.
    engine::Node* m_pAnimationNode = nullptr;
    bool m_bTaskEffectVisible = true;
};
