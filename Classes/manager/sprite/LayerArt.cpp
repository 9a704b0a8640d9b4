/*
 * Gets layer figures from sheet names to something a sprite can play. loadSheets asks for the
 * sheets, and addFrame then picks single frames by name out of the shared frame cache. Animations
 * are kept in two levels, state first and direction key second, which directionsAt prepares and
 * animationAt reads. play puts one of them on a sprite and falls back to showTransparent when
 * there is nothing to show.
 */
#include "manager/sprite/LayerArt.h"

#include <cstdio>

#include "common/custom/assets/CustomAssetManager.h"
#include "data/DataManager.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/actions/Actions.h"
#include "manager/sprite/BaseSprite.h"

namespace layerart {

int artJob(int job) {
    if (job == 1 || job == 2)
        return 1;
    if (job == 3 || job == 4)
        return 4;
    return 0;
}

BodyArt bodyArt(int job) {
    static const BodyArt kJobs[] = {{777898, 3}, {777817, 4}, {777795, 3}, {777894, 4}};
    // Job 1 sits at index 0, so job 3 gives {777795, 3}. The range test comes first and keeps
    // other jobs from reading outside the table.
    return job >= 1 && job <= 4 ? kJobs[job - 1] : BodyArt{0, 0};
}

void loadSheets(const char* pattern, int first, int second, int countA, int countB) {
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    const bool high = DataManager::getInstance()->getIsHigh();
    const struct {
        const char* letter;
        int count;
    } sets[] = {{"a", countA}, {"b", high ? countB : 0}};
    // Numbers start at 1: with countA 2 and countB 1, a high-end device loads a 1, a 2 and b 1,
    // any other device a 1 and a 2. A count of zero loads nothing.
    for (const auto& set : sets)
        for (int n = 1; n <= set.count; ++n) {
            char name[128];
            std::snprintf(name, sizeof name, pattern, set.letter, first, second, n);
            assets->loadAsset(name, kAssetEntityParts);
        }
}

engine::Animation* animation(float delay) {
    engine::Animation* made = engine::Animation::create();
    made->setDelayPerUnit(delay);
    return made;
}

bool addFrame(engine::Animation* animation, const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    // A missing frame leaves the animation as it was, so a caller that goes on gets a shorter or
    // even empty one; play copes with the empty case.
    if (!frame)
        return false;
    animation->addSpriteFrame(frame);
    return true;
}

engine::Animation* animationAt(engine::IntDictionary* actions, int state, int key) {
    // A null dictionary, an unknown state and an unknown key all give null, which play accepts.
    auto* directions = actions ? actions->objectForKeyAs<engine::IntDictionary>(state) : nullptr;
    return directions ? directions->objectForKeyAs<engine::Animation>(key) : nullptr;
}

engine::IntDictionary* directionsAt(engine::IntDictionary* actions, int key) {
    // Unlike in animationAt, the outer dictionary must not be null here.
    if (auto* directions = actions->objectForKeyAs<engine::IntDictionary>(key))
        return directions;
    engine::IntDictionary* directions = engine::IntDictionary::create();
    actions->setObject(directions, key);
    return directions;
}

void showTransparent(engine::Sprite* sprite, bool wholeCanvas) {
    if (!sprite)
        return;
    // A running animation would put its next frame over the transparent picture, so it is stopped
    // first.
    sprite->stopAllActions();
    if (engine::Texture2D* texture =
            engine::TextureCache::getInstance()->addImage(BaseSprite::kTransparentImage)) {
        sprite->setTexture(texture);
        sprite->setTextureRect(engine::Rect(0, 0, 1, 1));
    }
    // Only the content size becomes 512 by 512; the texture rectangle stays one by one.
    if (wholeCanvas)
        sprite->setContentSize(engine::Size(kCanvas, kCanvas));
}

void play(engine::Sprite* sprite, engine::Animation* animation, bool loop) {
    if (!sprite)
        return;
    sprite->stopAllActions();
    if (!animation || animation->getFrameCount() == 0) {
        showTransparent(sprite, false);
        return;
    }
    engine::Animate* run = engine::Animate::create(animation);
    if (loop)
        sprite->runAction(engine::RepeatForever::create(run));
    else
        sprite->runAction(run);
}

} // namespace layerart
