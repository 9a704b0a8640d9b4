/*
 * Each update advances the angle, puts the new head point at the front of the trail, moves the
 * glow there and redraws the whole ribbon from the trail; the points are in the node's own
 * coordinates.
 */
#include "manager/effect/CWeaponLight.h"

#include <cmath>

#include "engine/graphics/DrawNode.h"
#include "engine/graphics/ParticleSystemQuad.h"

namespace {

const char kHeadParticles[] = "images/WeaponLightParticle.plist";
constexpr double kPi = 3.141592653589793;

} // namespace

CWeaponLight* CWeaponLight::create(float radius) {
    return engine::createNode<CWeaponLight>(radius);
}

bool CWeaponLight::init(float radius) {
    if (!engine::Node::init())
        return false;
    m_fRadius = radius;
    m_pRibbon = engine::DrawNode::create();
    addChild(m_pRibbon);
    m_pHead = engine::ParticleSystemQuad::create(kHeadParticles);
    if (m_pHead)
        addChild(m_pHead, 1);
    scheduleUpdate();
    return true;
}

void CWeaponLight::update(float) {
    // The frame time is ignored, so the speed follows the update rate: 60 updates make one full
    // turn. The first head drawn is at 6 degrees, not 0.
    m_fAngle = std::fmod(m_fAngle + kDegreesPerStep, 360.0f);
    const double radians = m_fAngle * kPi / 180.0;
    const engine::Point head(static_cast<float>(m_fRadius * std::cos(radians)),
                             static_cast<float>(m_fRadius * std::sin(radians)));
    m_kTrail.push_front(head);
    if (m_kTrail.size() > kTrailPoints)
        m_kTrail.pop_back();
    if (m_pHead)
        m_pHead->setPosition(head);
    drawRibbon();
}

void CWeaponLight::drawRibbon() {
    m_pRibbon->clear();
    // Sixteen points give 15 segments: i = 0 has half-width 5 and full light, i = 14 has 1/15 of
    // both. Fewer than two points draw nothing.
    for (std::size_t i = 0; i + 1 < m_kTrail.size(); ++i) {
        // Full width and light at the head, nothing at the tail.
        const float left = 1.0f - static_cast<float>(i) / static_cast<float>(kTrailPoints - 1);
        m_pRibbon->drawSegment(m_kTrail[i], m_kTrail[i + 1], kHeadWidth / 2 * left,
                               engine::Colour4F(1, 1, 1, left));
    }
}
