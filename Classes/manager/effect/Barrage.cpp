/*
 * Moves a node along a curve whose points are kept in absolute coordinates. Starting the action
 * rewrites them as offsets from the node's position, and each update then moves the node and turns
 * it along the step just made. The streak hangs in the node's parent, not in the node, so the
 * destructor has to take it out.
 */
#include "manager/effect/Barrage.h"

#include "common/utils/Utils.h"
#include "engine/graphics/MotionStreak.h"
#include "engine/scene/Node.h"
#include "engine/scene/actions/ActionSupport.h"

namespace {
const char kStreakImage[] = "images/danwei.png";
}

Barrage* Barrage::create(float duration, const engine::BezierConfig& config) {
    return engine::createAction<Barrage>(duration, config);
}

bool Barrage::init(float duration, const engine::BezierConfig& config) {
    if (!engine::BezierBy::init(duration, config))
        return false;
    m_kAbsolute = config;
    return true;
}

Barrage::~Barrage() {
    if (m_pStreak)
        m_pStreak->removeFromParentAndCleanup(true);
}

Barrage* Barrage::clone() const {
    // Hands on the absolute points, not the offsets, so a copy can start from another place.
    return create(m_duration, m_kAbsolute);
}

void Barrage::startWithTarget(engine::Node* target) {
    engine::BezierBy::startWithTarget(target);
    // The base start comes first because it supplies m_startPosition. From (100, 50), an absolute
    // end of (400, 250) becomes the offset (300, 200).
    m_config.endPosition = m_kAbsolute.endPosition - m_startPosition;
    m_config.controlPoint_1 = m_kAbsolute.controlPoint_1 - m_startPosition;
    m_config.controlPoint_2 = m_kAbsolute.controlPoint_2 - m_startPosition;
}

void Barrage::update(float t) {
    if (!m_target)
        return;
    const engine::Point before = m_target->getPosition();
    engine::BezierBy::update(t);
    const engine::Point after = m_target->getPosition();

    // A node that is already visible gets no streak.
    if (!m_pStreak && !m_target->isVisible()) {
        m_target->setVisible(true);
        if (engine::Node* parent = m_target->getParent()) {
            m_pStreak = engine::MotionStreak::create(kStreakFade, kStreakSegment, kStreakWidth,
                                                     engine::Colour3B(255, 255, 255), kStreakImage);
            if (m_pStreak)
                parent->addChild(m_pStreak.get());
        }
    }
    if (m_pStreak)
        m_pStreak->setPosition(after);
    m_target->setRotation(static_cast<float>(Utils::getPointForDegree(after - before)));
}
