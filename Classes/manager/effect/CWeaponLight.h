#pragma once
// A weapon's light: a point circles the node's origin at a radius, 6 degrees
// a step, with a particle glow at its head and a ribbon over its last 16
// places that narrows and fades towards the tail.
#include <deque>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class DrawNode;
class ParticleSystem;
} // namespace engine

class CWeaponLight : public engine::Node {
public:
    static constexpr float kDegreesPerStep = 6.0f;
    static constexpr std::size_t kTrailPoints = 16;
    // The ribbon's width at the head.
    static constexpr float kHeadWidth = 10.0f;

    static CWeaponLight* create(float radius);
    using engine::Node::init;
    bool init(float radius);

    // One step of the head; the ribbon is drawn again.
    void update(float dt) override;

    // Newest first.
    const std::deque<engine::Point>& getTrail() const { return m_kTrail; }
    engine::DrawNode* getRibbon() const { return m_pRibbon; }
    // Null when the particle file cannot be read.
    engine::ParticleSystem* getHead() const { return m_pHead; }

private:
    void drawRibbon();

    float m_fRadius = 0;
    float m_fAngle = 0;
    std::deque<engine::Point> m_kTrail;
    engine::DrawNode* m_pRibbon = nullptr;     // a child
    engine::ParticleSystem* m_pHead = nullptr; // a child
};
