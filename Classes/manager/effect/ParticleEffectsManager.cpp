/*
 * Hands out one shared object, created and retained on the first call; if creation fails the
 * pointer stays null and the next call tries again.
 */
#include "manager/effect/ParticleEffectsManager.h"

#include "engine/base/Create.h"

namespace {
ParticleEffectsManager* s_pParticleEffectsManager = nullptr;
}

ParticleEffectsManager* ParticleEffectsManager::getInstance() {
    if (!s_pParticleEffectsManager) {
        s_pParticleEffectsManager = create();
        if (s_pParticleEffectsManager)
            s_pParticleEffectsManager->retain();
    }
    return s_pParticleEffectsManager;
}

ParticleEffectsManager* ParticleEffectsManager::create() {
    return engine::createRef<ParticleEffectsManager>();
}
