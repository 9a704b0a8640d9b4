#pragma once
// A soul-fire particle system: gravity mode over "fire.png" (loaded through
// the asset manager), additive blending, centred on the screen. Nothing in
// the game creates one.
#include "engine/graphics/ParticleSystemQuad.h"

class EParticleSoul : public engine::ParticleSystemQuad {
public:
    static constexpr unsigned int kDefaultParticles = 200;
    static constexpr const char* kTexture = "fire.png";

    static EParticleSoul* create(unsigned int particles = kDefaultParticles);
    bool initWithTotalParticles(unsigned int particles) override;
};
