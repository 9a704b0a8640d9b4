#include "common/custom/ui/SpriteFace.h"

#include <cstdio>

#include "data/DataManager.h"
#include "engine/base/Create.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/CompositeActions.h"

namespace {

int faceFrameCount(int face) {
    const std::vector<int>& frames = DataManager::getInstance()->chatFaceFrames;
    return face >= 0 && static_cast<std::size_t>(face) < frames.size()
               ? frames[static_cast<std::size_t>(face)]
               : 0;
}

bool knownFace(int face) {
    return face >= 0 && static_cast<std::size_t>(face) < DataManager::getInstance()->chatFaceFrames.size();
}

} // namespace

SpriteFace* SpriteFace::create(int face) {
    if (!knownFace(face))
        return nullptr;
    return engine::createRefWith<SpriteFace>([face](SpriteFace* sprite) {
        if (!sprite->initWithSpriteFrameName(frameName(face, 1)))
            return false;
        sprite->initFrame(face);
        sprite->playerAnimation();
        return true;
    });
}

SpriteFace::~SpriteFace() = default;

std::string SpriteFace::frameName(int face, int frame) {
    char name[32];
    std::snprintf(name, sizeof name, "f%03d_%02d.png", face, frame);
    return name;
}

void SpriteFace::initFrame(int face) {
    m_nFace = face;
    m_pFrames = engine::Array::create();
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    const int count = faceFrameCount(face);
    for (int frame = 1; frame <= count; ++frame)
        if (engine::SpriteFrame* picture = cache->spriteFrameByName(frameName(face, frame)))
            m_pFrames->addObject(picture);
}

void SpriteFace::playerAnimation() {
    if (!m_pFrames || m_pFrames->count() == 0)
        return;
    stopActionByTag(kAnimationTag);
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(m_pFrames.get(), kFrameDelay);
    engine::Animate* animate = animation ? engine::Animate::create(animation) : nullptr;
    engine::Action* action = animate ? engine::RepeatForever::create(animate) : nullptr;
    if (!action)
        return;
    action->setTag(kAnimationTag);
    runAction(action);
}

void SpriteFace::onEnter() {
    engine::Sprite::onEnter();
    engine::Array* live = DataManager::getInstance()->getChatFaceArray();
    m_pLiveList = live;
    if (live && !live->containsObject(this))
        live->addObject(this);
}

void SpriteFace::onExit() {
    if (engine::Array* live = m_pLiveList.get())
        live->removeObject(this);
    m_pLiveList.reset();
    engine::Sprite::onExit();
}
