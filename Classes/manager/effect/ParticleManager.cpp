#include "manager/effect/ParticleManager.h"

#include "engine/scene/Node.h"

namespace {
ParticleManager* s_sharedParticleManager = nullptr;
}

ParticleManager* ParticleManager::getInstance() {
    if (!s_sharedParticleManager)
        s_sharedParticleManager = new ParticleManager();
    return s_sharedParticleManager;
}

void ParticleManager::purgeInstance() {
    delete s_sharedParticleManager;
    s_sharedParticleManager = nullptr;
}

engine::Node* ParticleManager::initParticle(int particleId) {
    engine::Node* node = engine::Node::create();
    if (node)
        node->setTag(particleId);
    return node;
}
