/*
 * Passes each stage call straight to the shared CBonePreview instance and keeps no state, so all
 * stages of this class act on the same preview.
 */
#include "manager/ui/uimain/skill0327/SkillPreviewStage.h"

#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "manager/effect/CBonePreview.h"

void SkillPreviewStage::monsterHurt(int hit) {
    // The hit number travels as a boxed Integer, held by this reference until the call returns.
    engine::RefPtr<engine::Integer> value(engine::Integer::create(hit));
    CBonePreview::getInstance()->monsterHurt(value.get());
}

void SkillPreviewStage::previewLyh(int skillId, engine::Node* region, const engine::Point& centre) {
    CBonePreview::getInstance()->previewLyh(skillId, region, centre);
}

void SkillPreviewStage::previewMagic(int skillId, engine::Node* region, CMagicWeapon* weapon) {
    // The popup gives no positions for this cast, so both points are default ones.
    CBonePreview::getInstance()->previewMagic(skillId, region, weapon, engine::Point(), engine::Point());
}

void SkillPreviewStage::setPlayerStand() {
    CBonePreview::getInstance()->setPlayerStand();
}

void SkillPreviewStage::clear() {
    CBonePreview::getInstance()->clear();
}

void SkillPreviewStage::resetPreviewNode() {
    CBonePreview::getInstance()->resetPreviewNode();
}
