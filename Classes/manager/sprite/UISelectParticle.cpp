/*
 * Moves two particle layers around a rectangle with endless sequences of four relative moves. init
 * and setParticleSize both store the size and let makeTrails build the layers from it. The side
 * lengths are fixed when the moves are created, so a new size needs new trails.
 */
#include "manager/sprite/UISelectParticle.h"

#include <cmath>

#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/MoveActions.h"
#include "manager/sprite/RemoteSkillPartice.h"

namespace {

// One side of the circuit at the trails' speed.
engine::MoveBy* side(float dx, float dy) {
    // One of dx and dy is zero for these sides, so this is the plain side length: 200 points at
    // speed 100 take 2 s, whatever the direction.
    const float length = std::hypot(dx, dy);
    return engine::MoveBy::create(length / UISelectParticle::kTrailSpeed, engine::Point(dx, dy));
}

// A trail starting at `start` and running the four sides given, forever.
RemoteSkillPartice* trail(const engine::Point& start, const engine::Point (&sides)[4]) {
    RemoteSkillPartice* layer = RemoteSkillPartice::createRemoteSkillPartice();
    if (!layer)
        return nullptr;
    layer->setPosition(start);
    layer->runAction(engine::RepeatForever::create(
        engine::Sequence::create(side(sides[0].x, sides[0].y), side(sides[1].x, sides[1].y),
                                 side(sides[2].x, sides[2].y), side(sides[3].x, sides[3].y))));
    return layer;
}

} // namespace

UISelectParticle* UISelectParticle::create(const engine::Size& size) {
    return engine::createNode<UISelectParticle>(size);
}

bool UISelectParticle::init(const engine::Size& size) {
    if (!engine::Node::init())
        return false;
    m_kSize = size;
    setContentSize(size);
    makeTrails();
    return true;
}

void UISelectParticle::setParticleSize(const engine::Size& size) {
    // Removal with cleanup also stops the endless moves, which still carry the old side lengths.
    for (RemoteSkillPartice* old : {m_pFirst, m_pSecond})
        if (old)
            removeChild(old, true);
    m_pFirst = m_pSecond = nullptr;
    // Must precede makeTrails, which reads the size from this field.
    m_kSize = size;
    makeTrails();
    setContentSize(size);
}

void UISelectParticle::makeTrails() {
    const float w = m_kSize.width;
    const float h = m_kSize.height;
    // Clockwise from the top-left corner, and the same from the bottom-right one.
    const engine::Point first[4] = {{w, 0}, {0, -h}, {-w, 0}, {0, h}};
    // Mirrors the first trail's moves, so the two positions add up to (w, h) at each moment: for
    // 200 by 100, after 1 s they are at (100, 100) and (100, 0).
    const engine::Point second[4] = {{-w, 0}, {0, h}, {w, 0}, {0, -h}};
    m_pFirst = trail(engine::Point(0, h), first);
    m_pSecond = trail(engine::Point(w, 0), second);
    for (RemoteSkillPartice* layer : {m_pFirst, m_pSecond})
        if (layer)
            addChild(layer);
}
