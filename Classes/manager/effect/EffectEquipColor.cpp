/*
 * Shows an item's quality as a looping frame animation and can lay a red overlay on top.
 * setEquipColor stores a quality in range and restarts the animation from the table in qualityOf;
 * getFontColor reads the same table through the stored value. The overlay is a tagged child, so
 * changing the quality leaves it in place.
 */
#include "manager/effect/EffectEquipColor.h"

#include <vector>

#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/graphics/Animate.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/CompositeActions.h"

namespace {

// Qualities 0 and 1 show a transparent picture of one pixel, read from this file.
const char kTransparentFile[] = "20130603/Resources/gap_transparent1x1.png";
const char kUnavailableFrame[] = "ui_item_red.png";

struct Quality {
    std::vector<const char*> frames; // frame-cache names; none: the transparent file
    engine::Colour3B fontColour;
};

const engine::Colour3B kWhiteText(255, 255, 254);

// The index is not checked here: it must be 0 to 5. setEquipColor keeps m_nEquipColor in that
// range, and both callers pass that field. A new quality needs a row here and a wider range check
// there.
const Quality& qualityOf(int colour) {
    static const Quality kQualities[] = {
        {{}, kWhiteText},
        {{}, kWhiteText},
        {{"ui_item_blue.png"}, engine::Colour3B(0, 139, 237)},
        {{"ui_item_green.png"}, engine::Colour3B(0, 221, 36)},
        {{"ui_item_Purple_01.png", "ui_item_Purple_02.png", "ui_item_Purple_03.png", "ui_item_Purple_04.png",
          "ui_item_Purple_05.png", "ui_item_Purple_06.png"},
         engine::Colour3B(138, 0, 255)},
        {{"ui_item_gold_01.png", "ui_item_gold_02.png", "ui_item_gold_03.png", "ui_item_gold_04.png",
          "ui_item_gold_05.png", "ui_item_gold_06.png"},
         engine::Colour3B(231, 207, 0)},
    };
    return kQualities[colour];
}

} // namespace

EffectEquipColor* EffectEquipColor::createEffectEquipColor() {
    return engine::createNode<EffectEquipColor>();
}

bool EffectEquipColor::init() {
    if (!engine::Sprite::init())
        return false;
    Utils::setUINodeScaleToLow(this);
    return true;
}

void EffectEquipColor::setEquipColor(int colour) {
    m_nEquipColor = colour >= EQUIP_COLOR_NONE && colour <= EQUIP_COLOR_GOLD ? colour : EQUIP_COLOR_NONE;
    // The previous quality's animation repeats forever, so it has to be stopped or both would keep
    // changing the picture. This also stops other actions running on the sprite.
    stopAllActions();

    engine::Animation* animation = engine::Animation::create();
    const Quality& quality = qualityOf(m_nEquipColor);
    if (quality.frames.empty()) {
        animation->addSpriteFrameWithFileName(kTransparentFile);
    } else {
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        for (const char* name : quality.frames)
            if (engine::SpriteFrame* frame = cache->spriteFrameByName(name))
                animation->addSpriteFrame(frame);
    }
    // With no frames found, the old animation is already stopped and the sprite keeps the picture
    // it had, while the new quality is stored and decides the font colour.
    if (animation->getFrameCount() == 0)
        return;
    // Six purple or gold frames at 0.12 s make a cycle of 0.72 s.
    animation->setDelayPerUnit(kFrameDelay);
    runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
}

void EffectEquipColor::setIsAvailable(bool available) {
    if (available) {
        removeChildByTag(kUnavailableTag, true);
        return;
    }
    // One overlay at most, so that a single call with true always clears it.
    if (getChildByTag(kUnavailableTag))
        return;
    engine::Sprite* overlay = engine::Sprite::createWithSpriteFrameName(kUnavailableFrame);
    if (!overlay) {
        engine::log("EffectEquipColor: no frame %s", kUnavailableFrame);
        return;
    }
    // The centre is taken from the sprite's size at this moment; setEquipColor does not move an
    // overlay that is already there.
    const engine::Size& size = getContentSize();
    overlay->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(overlay, kUnavailableZOrder, kUnavailableTag);
}

engine::Colour3B EffectEquipColor::getFontColor() const {
    return qualityOf(m_nEquipColor).fontColour;
}
