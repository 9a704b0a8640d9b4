#pragma once
// An empty effects singleton, kept for callers of its interface.
#include "engine/base/Ref.h"

class ParticleEffectsManager : public engine::Ref {
public:
    static ParticleEffectsManager* getInstance();
    static ParticleEffectsManager* create();
    bool init() { return true; }
};
