#pragma once
// The spark of a stroke runner: a small golden swirl that emits until stopped.
#include "engine/graphics/ParticleSystemQuad.h"

class CParticleStroke : public engine::ParticleSystemQuad {
public:
    // 20 particles.
    static CParticleStroke* create();
    static CParticleStroke* createWithTotalParticles(unsigned int numberOfParticles);

    bool init() override;
    bool initWithTotalParticles(unsigned int numberOfParticles) override;
};
