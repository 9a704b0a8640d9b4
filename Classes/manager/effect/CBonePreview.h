#pragma once
// The skill window's preview stage: a copy of the own player (and the magic
// weapon) plays a skill on a row of dummy targets placed from the
// skill-preview table, with the damage numbers on a private effect layer.
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
} // namespace engine

class CMagicWeapon;
class EffectLayer;
class GeneralMonster;
class MyPlayer;

class CBonePreview : public engine::Ref {
public:
    // Its targets are player figures; every other skill's are monsters.
    static constexpr int kPlayerTargetSkill = 180151;
    // Its skill-effect node stays on the player until the stage clears.
    static constexpr int kPersistentSkill = 180121;
    static constexpr int kStageAnimation = 180201;
    static constexpr int kTargetModel = 31110;
    static constexpr int kTargetHp = 15000;
    static constexpr int kPlayerTargetFigure = 7500;
    static constexpr int kPlayerTargetFigureType = 13;
    static constexpr float kDeathInterval = 0.3f;
    static constexpr float kKnockBack = 3;
    static constexpr const char* kTargetSheets[2] = {"images/ai/monster/72012_1.plist",
                                                     "images/ai/monster/72012_2.plist"};

    // Created on first use.
    static CBonePreview* getInstance();
    // Deletes the stage and forgets it.
    static void Release();

    // The weapon's skill: nothing without a weapon.
    void previewMagic(int skillId, engine::Node* node, CMagicWeapon* weapon, const engine::Point& unused1,
                      const engine::Point& unused2);
    // A furnace skill; any other does nothing.
    void previewLyh(int skillId, engine::Node* node, const engine::Point& unused);

    // The player copy, made once from the own player's records.
    void initPreviewPlayer();
    // The targets of the skill's preview row, standing at their points.
    void initTarget();
    MyPlayer* getPreviewPlayer() const { return m_pPreviewPlayer.get(); }
    engine::Node* getPreviewNode() const { return m_pPreviewNode; }
    // The dummy targets, in stage order (sprites).
    engine::Array* getTarget() const { return m_pTargets.get(); }
    const engine::Point& getStandPoint() const { return m_standPoint; }
    int getExtra() const { return m_nExtra; }
    // The first target's position; (0, 0) without targets.
    engine::Point getPoint() const;
    // The hit layer, on the preview node; null without a preview node.
    EffectLayer* getHPEffect();
    void setPlayerStand();

    // A previewed hit landed (an integer object with its value).
    void monsterHurt(engine::Ref* value);
    // Every monster target dies; the repeating call ends.
    void monsterDeath(float dt);

    // The skill window repeats or closes the preview.
    void clear();
    // The skill window leaves the preview page.
    void resetPreviewNode();

private:
    CBonePreview();
    ~CBonePreview() override;
    // The player figure of a preview: the own player's records, facing down,
    // standing, its plates hidden, playing on the stage.
    static MyPlayer* makeStageFigure();
    void addToStage(engine::Node* figure);
    void knockBack(GeneralMonster* monster);

    engine::RefPtr<MyPlayer> m_pPreviewPlayer;
    engine::RefPtr<CMagicWeapon> m_pMagicWeapon;
    engine::RefPtr<EffectLayer> m_pHitLayer;
    engine::RefPtr<engine::Array> m_pTargets;
    // The skill window's node; it outlives the preview until resetPreviewNode.
    engine::Node* m_pPreviewNode = nullptr;
    engine::Point m_standPoint;
    int m_nSkillId = 0;
    int m_nExtra = 0;
};
