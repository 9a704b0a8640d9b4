#pragma once
// The particle and effect cache. For now it builds an empty effect node for
// an id (tagged with it) and keeps no player effect; the effect layouts and
// the cache come with the particle cache.
namespace engine {
class Node;
}

class ParticleManager {
public:
    // The target marker under a walk's goal.
    static constexpr int kTargetMarker = 110;

    static ParticleManager* getInstance();
    static void purgeInstance();

    // A new auto-released node of the effect, or null.
    engine::Node* initParticle(int particleId);
    // The effect of an id from the cache; with nothing cached yet, a new
    // effect node as initParticle makes it.
    engine::Node* getParticle(int particleId) { return initParticle(particleId); }
    // Fills the cache of prebuilt effects; nothing is prebuilt yet.
    void initParticleCache() {}
    // Drops the own player's effect; there is none yet.
    void resetPlayerEffect() {}

private:
    ParticleManager() = default;
};
