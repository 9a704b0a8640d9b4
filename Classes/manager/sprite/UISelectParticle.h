#pragma once
// A selection frame: two particle trails running around a rectangle's border
// at 100 points a second, always on opposite corners.
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

class RemoteSkillPartice;

class UISelectParticle : public engine::Node {
public:
    static constexpr float kTrailSpeed = 100.0f;

    static UISelectParticle* create(const engine::Size& size);
    using engine::Node::init;
    bool init(const engine::Size& size);
    // Two new trails for the new size in place of the old ones.
    void setParticleSize(const engine::Size& size);

    RemoteSkillPartice* getFirstTrail() const { return m_pFirst; }
    RemoteSkillPartice* getSecondTrail() const { return m_pSecond; }
    const engine::Size& getFrameSize() const { return m_kSize; }

private:
    void makeTrails();

    RemoteSkillPartice* m_pFirst = nullptr;  // a child
    RemoteSkillPartice* m_pSecond = nullptr; // a child
    engine::Size m_kSize;
};
