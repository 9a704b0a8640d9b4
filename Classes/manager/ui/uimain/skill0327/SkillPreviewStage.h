#pragma once
// What the skill preview popup plays on its stage: the preview player's
// casts, the target's hits, the companion's cast and the stage's clean-up.
// The game's stage is the bone-animation preview; the popup reaches it only
// through this class, so that another stage (a recording one in tests) can
// stand in.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
} // namespace engine
class CMagicWeapon;

class SkillPreviewStage {
public:
    virtual ~SkillPreviewStage() = default;

    // Hit number `hit` of the running cast lands on the targets.
    virtual void monsterHurt(int hit);
    // A refinery skill cast by the preview player in the region.
    virtual void previewLyh(int skillId, engine::Node* region, const engine::Point& centre);
    // A treasure skill cast by the companion and the preview player.
    virtual void previewMagic(int skillId, engine::Node* region, CMagicWeapon* weapon);
    virtual void setPlayerStand();
    // Takes the figures and effects of the last cast off the stage.
    virtual void clear();
    // Forgets the stage's region.
    virtual void resetPreviewNode();
};
