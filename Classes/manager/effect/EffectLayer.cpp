#include "manager/effect/EffectLayer.h"

#include "manager/effect/FigureEffect.h"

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
