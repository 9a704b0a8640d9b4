#pragma once
// The snow preset: flakes falling from a band above the window, living
// 45 +/- 15 s, 10 +/- 5 points, white fading out, emitting until stopped.
#include "engine/graphics/ParticleSystemQuad.h"

namespace engine {

class ParticleSnow : public ParticleSystemQuad {
public:
    // 700 particles.
    static ParticleSnow* create();
    static ParticleSnow* createWithTotalParticles(unsigned int numberOfParticles);

    bool init() override;
    bool initWithTotalParticles(unsigned int numberOfParticles) override;
};

} // namespace engine
