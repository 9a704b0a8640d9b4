/*
 * Gives layers scene changes, sheet loading by name and targeted touch through the engine's shared
 * objects, with the window size as the only state it adds.
 */
#include "manager/scene/BaseLayer.h"

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

bool BaseLayer::init() {
    winSize = engine::Director::getInstance()->getWinSize();
    return true;
}

void BaseLayer::toScene(engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(scene);
}

void BaseLayer::loadRes(const char* const* names, int count) {
    // The names array must hold at least count entries; a count of 0 loads nothing.
    for (int i = 0; i < count; ++i)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(names[i]);
}

void BaseLayer::releaseRes(const char* const* names, int count) {
    for (int i = 0; i < count; ++i)
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(names[i]);
}

void BaseLayer::setLayerIsTouched() {
    setTouchEnabled(true);
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}
