#pragma once
// The layer over the map that shows short-lived effects: floating combat
// figures over their targets, skill hit effects (frame sprites in one shared
// batch, cached particle effects, pooled bone animations), one-off bone
// animations, the timed progress strip, the arena result and the
// tribulation's lightning ring.
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
} // namespace engine

class CustomProgressBar;
class FigureEffect;
class Skill;

class EffectLayer : public engine::Layer {
public:
    // The batch's picture and the skill shown as a plain sprite.
    static constexpr const char* kBatchPicture = "images/effect/skill_70016/skill_be_attack_1.png";
    static constexpr unsigned int kBatchCapacity = 29;
    static constexpr int kBasicAttackSkill = 50000;
    static constexpr int kSparkEffect = 357;
    static constexpr int kArenaWinEffect = 350;
    static constexpr int kArenaLoseEffect = 351;
    static constexpr int kTribulationSound = 2;

    // Created on first use and kept with one reference.
    static EffectLayer* getInstance();
    static void purgeSharedEffectLayer();
    // A private instance (the preview's stage).
    static EffectLayer* create() { return engine::createNode<EffectLayer>(); }

    ~EffectLayer() override;
    bool init() override;
    // Advances the progress strip.
    void update(float dt) override;

    // ---- Floating figures ----
    // Shows a figure over its target sprite (on a preview stage over the
    // target's own position).
    void addEffect(FigureEffect* figure, bool onStage);
    // The figure's second finish listener: forgets it.
    void removeFigure(engine::Ref* object);
    // Removes every figure over that sprite (a sprite leaving the map).
    void removeTag(engine::Node* sprite);
    engine::Array* getFigures() const { return m_pFigures.get(); }

    // ---- Skill effects and animations ----
    // A skill's hit effect at a map point.
    void addSkill(Skill* skill, const engine::Point& mapPoint);
    // The basic attack's one sprite: added when it has no parent, played
    // unless it already plays, placed at the point. Any other skill does
    // nothing here; the flag is not used.
    void addSkill(Skill* skill, const engine::Point& mapPoint, bool unused);
    // A node at a map point plus its own position, added at z -1 when it has
    // no parent; the effect form restarts its particle systems too.
    void addAnimation(engine::Node* node, const engine::Point& mapPoint);
    void addEffect(engine::Node* node, const engine::Point& mapPoint);
    // A pooled bone animation played once at a point of this layer.
    void addBoneAnimation(int animationId, const engine::Point& point);
    void setNodeMagic(engine::Node* node, const engine::Point& point, int animationId);
    // The bone animation's completion: untagged and back to the pool.
    void magicCallBackDown(engine::Node* node);
    // The batch for the effect ids drawn from its picture; null (and a log
    // line) for any other id.
    engine::Node* getSpriteBacthParent(int effectId);
    void addSpriteToBacthNode(int effectId, engine::Sprite* sprite);
    engine::SpriteBatchNode* getEffectBatchNode() const { return m_pEffectBatch.get(); }
    // A map point scaled as the map is.
    engine::Point convertMapPoint(const engine::Point& point) const;

    // ---- Progress strip ----
    // Kind 1 mounting, 2 gathering, 3 taking a flag, 4 planting a flag.
    void showUpHorse(int kind, int seconds);
    void hideUpHorse();
    CustomProgressBar* getRightBar() const { return m_pRightBar; }
    CustomProgressBar* getLeftBar() const { return m_pLeftBar; }
    engine::Sprite* getCaption() const { return m_pCaption; }
    engine::Sprite* getSpinner() const { return m_pSpinner; }
    engine::Node* getSpark() const { return m_pSpark; }
    float getTotalTime() const { return m_fTotalTime; }
    float getElapsedTime() const { return static_cast<float>(m_dElapsedTime); }

    // ---- Arena result and tribulation ----
    void setJJCResult(bool won);
    engine::Node* getArenaWinEffect() const { return m_pArenaWin; }
    engine::Node* getArenaLoseEffect() const { return m_pArenaLose.get(); }
    void startDuJie();
    void endDujie();
    bool getDuJie() const { return m_bDuJie; }
    void setStep_3_2_1(float dt);
    void setStep_3_2_2(float dt);
    void setStep_3_2_3(float dt);
    void setStep_3_2_4(float dt);
    void setStep_3_2_5(float dt);
    void setStep_3_2_6(float dt);
    void setStep_3_2_7(float dt);
    void setStep_3_2_8(float dt);

    // Clears the layer (the game scene leaving).
    void removeAll();

private:
    // The map-to-layer conversion: the camera's centre off, then the map's scale.
    engine::Point toLayer(const engine::Point& mapPoint) const;
    void tribulationStep(int step);
    void hideStrip();

    engine::RefPtr<engine::Array> m_pFigures;
    CustomProgressBar* m_pRightBar = nullptr;
    CustomProgressBar* m_pLeftBar = nullptr;
    engine::Sprite* m_pCaption = nullptr;
    engine::Sprite* m_pSpinner = nullptr;
    engine::Node* m_pSpark = nullptr;
    float m_fTotalTime = 0;
    double m_dElapsedTime = 0;
    engine::Node* m_pArenaWin = nullptr;
    engine::RefPtr<engine::Node> m_pArenaLose;
    engine::RefPtr<engine::SpriteBatchNode> m_pEffectBatch;
    bool m_bDuJie = false;
};
