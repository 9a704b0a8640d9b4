/*
 * Builds one number as a child sprite whose frame name is made from that number. The current and
 * the target number start out equal.
 */
#include "manager/effect/EffectNumber.h"

#include <cstdio>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"

EffectNumber* EffectNumber::create(int number) {
    return engine::createNode<EffectNumber>(number);
}

bool EffectNumber::init(int number) {
    if (!Node::init())
        return false;
    m_nNumber = m_nTarget = number;
    char name[32];
    std::snprintf(name, sizeof name, "effect_lz_%d.png", number);
    // A number without a frame in the cache gets an empty sprite, so creation still succeeds.
    m_pDigit = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name)
                   ? engine::Sprite::createWithSpriteFrameName(name)
                   : engine::Sprite::create();
    if (!m_pDigit)
        return false;
    addChild(m_pDigit);
    return true;
}

void EffectNumber::update(float dt) {
    (void)dt;
}
