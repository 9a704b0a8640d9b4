#include "common/custom/ui/Scale9Sprite.h"

#include "common/custom/CreateWith.h"
#include "engine/base/Log.h"

namespace {

// A null name is reported and read as a name no frame has.
Scale9Sprite* fromFrameName(const char* frameName, const engine::Rect& capInsets) {
    engineAssert(frameName != nullptr, "spriteFrameName must be non-NULL");
    const std::string name = frameName ? frameName : "";
    return createWith<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrameName(name, capInsets); });
}

} // namespace

Scale9Sprite* Scale9Sprite::create() {
    return createWith<Scale9Sprite>([](Scale9Sprite* s) { return s->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const engine::Rect& rect,
                                   const engine::Rect& capInsets) {
    return createWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, rect, capInsets); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file, const engine::Rect& rect) {
    return createWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file, rect); });
}

Scale9Sprite* Scale9Sprite::create(const engine::Rect& capInsets, const std::string& file) {
    return createWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(capInsets, file); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    return createWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithFile(file); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(engine::SpriteFrame* frame, const engine::Rect& capInsets) {
    return createWith<Scale9Sprite>(
        [&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return createWith<Scale9Sprite>([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const char* frameName, const engine::Rect& capInsets) {
    return fromFrameName(frameName, capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const char* frameName) {
    Scale9Sprite* sprite = fromFrameName(frameName, engine::Rect());
    if (!sprite)
        engine::log("Could not allocate Scale9Sprite()");
    return sprite;
}
