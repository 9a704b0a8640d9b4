/*
 * Turns an action's progress into a frame number and sets that frame on the target sprite.
 * Starting resets the shown index and may save the sprite's current frame, the updates change the
 * picture when the index moves, and stopping puts a saved frame back. Both update entry points end
 * in the double version, so the frame choice lives in one place.
 */
#include "engine/graphics/Animate.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"

namespace engine {

Animate* Animate::create(Animation* animation) {
    return createAction<Animate>(animation);
}

bool Animate::init(Animation* animation) {
    if (!engineAssert(animation != nullptr, "Animate needs an animation"))
        return false;
    m_animation = animation;
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // -1 matches no frame, so the first update after a start sets a frame even when the previous
    // run ended on the same index.
    m_shownIndex = -1;
    auto* sprite = dynamic_cast<Sprite*>(target);
    engineAssert(sprite != nullptr, "Animate runs on sprites only");
    m_originalFrame = nullptr;
    if (sprite && m_animation->getRestoreOriginalFrame())
        m_originalFrame = sprite->displayFrame();
}

void Animate::stop() {
    if (m_originalFrame)
        if (auto* sprite = dynamic_cast<Sprite*>(getTarget()))
            sprite->setDisplayFrame(m_originalFrame.get());
    m_originalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    updatePrecise(t);
}

void Animate::updatePrecise(double t) {
    auto* sprite = dynamic_cast<Sprite*>(getTarget());
    const std::size_t count = m_animation->getFrameCount();
    if (!sprite || count == 0)
        return;
    // Frame i starts at i x delay; the time tolerance lets n steps of one
    // delay each land exactly on frame n.
    double units = t * double(count);
    // The delay comes from this action's own duration, so a later delay change on the animation
    // does not move the frame starts. With 4 frames over 2 s it is 0.5 s, and t = 0.5 gives 2
    // units, which is frame 2.
    const double delay = double(getDuration()) / double(count);
    if (delay > 0)
        units += kTimeTolerance / delay;
    // At t = 1 the formula would give the count itself, one past the last frame. The clamps below
    // also catch a negative t and a tolerance that lifts a late t over the end.
    long index = t >= 1.0 ? long(count) - 1 : long(std::floor(units));
    if (index < 0)
        index = 0;
    if (index >= long(count))
        index = long(count) - 1;
    if (index == m_shownIndex)
        return;
    m_shownIndex = index;
    sprite->setDisplayFrame(m_animation->getFrameAt(std::size_t(index)));
}

Animate* Animate::clone() const {
    // The copy gets its own animation object, so frames added to one later do not show up in the
    // other.
    return create(m_animation->clone());
}

Animate* Animate::reverse() const {
    Array* reversed = Array::create();
    Array* frames = m_animation->getFrames();
    // The test comes before the decrement, so the unsigned index never wraps inside the body: 3
    // frames give 2, 1, 0, and an empty list gives no pass.
    for (std::size_t i = frames->count(); i-- > 0;)
        reversed->addObject(frames->objectAtIndex(i));
    Animation* animation = Animation::createWithSpriteFrames(reversed, m_animation->getDelayPerUnit());
    animation->setRestoreOriginalFrame(m_animation->getRestoreOriginalFrame());
    return create(animation);
}

} // namespace engine
