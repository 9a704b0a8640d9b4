/*
 * Turns a touch into a held point within a circle and lets the thumb trail after it. The touch
 * handlers set the held point (and, in follow-touch mode, the centre), getDirection and
 * getVelocity work from those two points, and updatePos moves the picture frame by frame. Active
 * and Inactive switch the frame update and the touch registration together.
 */
#include "manager/sprite/CJoystick.h"

#include <cmath>

#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Touch.h"

CJoystick* CJoystick::createWithCenter(const engine::Point& centre, float radius, engine::Sprite* thumb,
                                       engine::Sprite* background, bool followTouch) {
    CJoystick* stick = create();
    if (stick && !stick->initWithCenter(centre, radius, thumb, background, followTouch))
        return nullptr;
    return stick;
}

CJoystick* CJoystick::create() {
    return engine::createNode<CJoystick>();
}

bool CJoystick::initWithCenter(const engine::Point& centre, float radius, engine::Sprite* thumb,
                               engine::Sprite* background, bool followTouch) {
    if (!thumb || !background)
        return false;
    m_bFollowTouch = followTouch;
    m_fRadius = radius;
    // Follow-touch mode ignores the given centre, since the next accepted touch sets one.
    m_kCenter = followTouch ? engine::Point() : centre;
    m_kCurrentPoint = m_kCenter;
    m_pJsSprite = thumb;
    thumb->setPosition(m_kCenter);
    background->setPosition(m_kCenter);
    addChild(background, background->getZOrder(), kBackgroundTag);
    addChild(thumb);
    if (followTouch)
        setVisible(false);
    Active();
    return true;
}

void CJoystick::Active() {
    // The flag keeps the schedule and the dispatcher registration paired, so a repeated call
    // changes nothing.
    if (m_bActive)
        return;
    m_bActive = true;
    schedule(&CJoystick::updatePos);
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

void CJoystick::Inactive() {
    if (!m_bActive)
        return;
    m_bActive = false;
    unschedule(&CJoystick::updatePos);
    engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

// The result points against the drag: centre (100, 100) and held point (130, 140) give (-30, -40)
// over a length of 50, so (-0.6, -0.8).
engine::Point CJoystick::getDirection() const {
    const engine::Point towards = m_kCenter - m_kCurrentPoint;
    const float length = Utils::getTwoPointDistance(m_kCenter, m_kCurrentPoint);
    if (length == 0.0f)
        return engine::Point();
    return engine::Point(towards.x / length, towards.y / length);
}

float CJoystick::getVelocity() const {
    return Utils::getTwoPointDistance(m_kCenter, m_kCurrentPoint);
}

bool CJoystick::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::log("CJoystick::ccTouchBegan");
    if (!m_bActive)
        return false;
    setVisible(true);
    const engine::Point location = touch->getLocation();
    // A fixed stick refuses a touch that starts outside its circle, and then gets no moves for it.
    if (!m_bFollowTouch && Utils::getTwoPointDistance(location, m_kCenter) > m_fRadius)
        return false;
    m_kCurrentPoint = location;
    if (m_bFollowTouch) {
        m_kCenter = location;
        m_pJsSprite->setPosition(location);
        if (engine::Node* background = getChildByTag(kBackgroundTag))
            background->setPosition(location);
    }
    return true;
}

void CJoystick::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Point location = touch->getLocation();
    const float distance = Utils::getTwoPointDistance(location, m_kCenter);
    // Beyond the circle the held point stays on the rim in the finger's direction: with radius 50,
    // a finger 100 to the right holds the point 50 to the right.
    if (distance > m_fRadius) {
        const engine::Point away = location - m_kCenter;
        m_kCurrentPoint =
            m_kCenter + engine::Point(away.x / distance * m_fRadius, away.y / distance * m_fRadius);
    } else {
        m_kCurrentPoint = location;
    }
}

void CJoystick::ccTouchEnded(engine::Touch*, engine::Event*) {
    // Only the held point jumps back; updatePos then glides the thumb to the centre.
    m_kCurrentPoint = m_kCenter;
    if (m_bFollowTouch)
        setVisible(false);
}

void CJoystick::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    ccTouchEnded(touch, event);
}

void CJoystick::updatePos(float) {
    const engine::Point at = m_pJsSprite->getPosition();
    // A thumb 40 away is 20 away after one call and 10 after the next.
    m_pJsSprite->setPosition(at + (m_kCurrentPoint - at) * 0.5f);
}
