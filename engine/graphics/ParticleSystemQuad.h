#pragma once
// The particle system drawn as one textured quad per particle. After every
// tick the quads of the live particles are up to date, in the node's space
// (in the batch's space when the system is in a particle batch).
#include <string>
#include <vector>

#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Sprite.h"

namespace engine {

class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create();
    // Null, with an error line, when the file cannot be used (see ParticleSystem).
    static ParticleSystemQuad* create(const std::string& plistFile);
    static ParticleSystemQuad* createWithTotalParticles(unsigned int numberOfParticles);

    // One quad per live particle, in particle order.
    const std::vector<Quad>& getQuads() const { return m_quads; }

protected:
    void postStep() override;

private:
    std::vector<Quad> m_quads;
};

} // namespace engine
