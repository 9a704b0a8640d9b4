#include "manager/effect/EffectLayer.h"

#include <vector>

#include "engine/base/Array.h"
#include "manager/effect/FigureEffect.h"
#include "manager/sprite/Skill.h"
#include "manager/sprite/player/Player.h"

namespace {
EffectLayer* s_sharedEffectLayer = nullptr;
}

EffectLayer* EffectLayer::getInstance() {
    if (!s_sharedEffectLayer) {
        s_sharedEffectLayer = new EffectLayer();
        if (!s_sharedEffectLayer->init()) {
            s_sharedEffectLayer->release();
            s_sharedEffectLayer = nullptr;
        }
    }
    return s_sharedEffectLayer;
}

void EffectLayer::purgeSharedEffectLayer() {
    EffectLayer* layer = s_sharedEffectLayer;
    s_sharedEffectLayer = nullptr;
    engine::releaseIf(layer);
}

void EffectLayer::addEffect(FigureEffect* figure, bool onStage) {
    (void)onStage;
    if (!figure)
        return;
    addChild(figure);
    figure->play();
}

void EffectLayer::removeTag(engine::Node* sprite) {
    if (!sprite)
        return;
    std::vector<FigureEffect*> over;
    engine::Array* children = getChildren();
    for (std::size_t i = 0; i < children->count(); ++i)
        if (auto* figure = dynamic_cast<FigureEffect*>(children->objectAtIndex(i));
            figure && figure->getTagSprite() == sprite)
            over.push_back(figure);
    for (FigureEffect* figure : over)
        figure->removeFromParentAndCleanup(true);
}

void EffectLayer::removeAll() {
    removeAllChildrenWithCleanup(true);
}

void EffectLayer::addSkill(Skill* skill, const engine::Point& point) {
    if (!skill)
        return;
    if (!skill->getParent())
        addChild(skill);
    skill->setPosition(point);
    skill->play();
}

void EffectLayer::addSkill(Skill* skill, const engine::Point& point, bool unused) {
    (void)unused;
    if (!skill || skill->getId() != Player::kBasicAttack)
        return;
    if (!skill->getParent())
        addChild(skill);
    skill->plays();
    skill->setPosition(point);
}
