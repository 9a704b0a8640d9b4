#pragma once
// A particle batch of soul fire: one full soul system and eight small ones
// of 30 particles. Nothing in the game creates one.
#include "engine/graphics/ParticleBatchNode.h"

class ESoulLament : public engine::ParticleBatchNode {
public:
    static constexpr unsigned int kCapacity = 500;
    static constexpr int kSmallSouls = 8;
    static constexpr unsigned int kSmallParticles = 30;

    static ESoulLament* create();
    bool init() override;
};
