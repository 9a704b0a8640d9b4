/*
 * Keeps an ordered list of frames with one delay and a restore flag, and offers several ways to
 * fill the list. The adding methods drop null input and end in the same array, so its entries are
 * non-null sprite frames, which the lookup by index relies on. Cloning goes through the same
 * filling path as creation.
 */
#include "engine/graphics/Animation.h"

#include "engine/base/Create.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

Animation::Animation() : m_frames(RefPtr<Array>::adopt(new Array())) {}

Animation::~Animation() = default;

Animation* Animation::create() {
    return adoptCreated(new (std::nothrow) Animation(), noInit);
}

Animation* Animation::createWithSpriteFrames(Array* frames, float delayPerUnit) {
    Animation* animation = create();
    animation->initWithSpriteFrames(frames, delayPerUnit);
    return animation;
}

bool Animation::initWithSpriteFrames(Array* frames, float delayPerUnit) {
    // Clearing first makes a repeated call replace the frames instead of appending to them.
    m_frames->removeAllObjects();
    m_delayPerUnit = delayPerUnit;
    if (frames)
        for (Ref* r : frames->data())
            if (auto* frame = dynamic_cast<SpriteFrame*>(r))
                m_frames->addObject(frame);
    return true;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame)
        m_frames->addObject(frame);
}

void Animation::addSpriteFrameWithFileName(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (!texture)
        return;
    addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(Point(), texture->getContentSize())));
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture)
        return;
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

SpriteFrame* Animation::getFrameAt(std::size_t index) const {
    // The unchecked cast holds because the methods here add sprite frames only; code that adds
    // through getFrames() must keep to that.
    return static_cast<SpriteFrame*>(m_frames->objectAtIndex(index));
}

Animation* Animation::clone() const {
    Animation* copy = createWithSpriteFrames(m_frames.get(), m_delayPerUnit);
    // The factory takes no restore flag, so it has to be copied separately.
    copy->m_restoreOriginalFrame = m_restoreOriginalFrame;
    return copy;
}

} // namespace engine
