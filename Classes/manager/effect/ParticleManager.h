#pragma once
// The particle and effect cache: builds the game's effect layouts by effect
// id and hands them out placed for the caller's point. The frequent ones are
// prebuilt on every map entry; a cached node counts as in use while it and one
// of its particle systems are visible, so users take one by showing it and
// give it back by hiding it. It also keeps the two pools of frame-sprite skill
// effects, the demon-pot shine and the own player's ultimate-skill effect.
//
// Effect layouts are 512 points wide: every node handed out sits at x = -256,
// so that adding the caller's point centres it there.
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "manager/effect/CSoul.h"

namespace engine {
class Node;
} // namespace engine

class CBacthEffect;
class SkillEffect;

// The id of an effect layout (the rows of ParticleManager::rows()).
using PARTICLEID = int;

class ParticleManager : public engine::Ref {
public:
    // The target marker under a walk's goal.
    static constexpr PARTICLEID kTargetMarker = 110;
    static constexpr PARTICLEID kShine = 301;
    static constexpr float kLeft = -256;
    static constexpr const char* kFolder = "20130323/effpic/";

    struct Row {
        PARTICLEID id;
        const char* name;
        float offsetY;
        // Nodes the cache builds on each map entry.
        int prebuilt;
        // Left where the layout puts them by initParticle.
        bool ownPosition;
    };
    static const std::vector<Row>& rows();
    // The prebuilt ids in the order the cache builds them.
    static const std::vector<PARTICLEID>& prebuiltOrder();

    // Created on first use with the cache built; kept for the program's life.
    static ParticleManager* getInstance();
    // Forgets the singleton (a clean start for tests).
    static void purgeInstance();
    static ParticleManager* create();
    bool init();

    // A new auto-released node of the id placed by its offset; null for an
    // id outside the table or a layout that cannot be built.
    engine::Node* initParticle(PARTICLEID particleId);
    // The first free cached node of the id at (-256, -256); null without a
    // cache array or when every cached node is in use. The node stays cached.
    engine::Node* getParticleWithCache(PARTICLEID particleId);
    // The cached free node, else a new one not added to the cache; at
    // (-256, offset y) either way.
    engine::Node* getParticle(PARTICLEID particleId);
    // The cached free node at (-256, -128), or null.
    engine::Node* getUltimateParticle(PARTICLEID particleId);
    // On every map entry: detaches the previous nodes and builds the cache anew.
    void initParticleCache();
    engine::Array* getCache(PARTICLEID particleId) const;

    // The first free pool effect of the id, or a new one added to the pool.
    SkillEffect* getEffect(PARTICLEID particleId);
    CBacthEffect* getBacthEffect(PARTICLEID particleId);

    // Builds the demon-pot shine anew (free), detaching the old one.
    void initSoulCache();
    engine::Node* getLianYaoHuShanGuang() const { return m_pShine.get(); }

    // The own player's ultimate-skill effect: built on the first call (its id
    // holds until the reset), at (-256, -128) on every call.
    engine::Node* getMyPlayerEffect(PARTICLEID particleId);
    void resetPlayerEffect();
    // Lets the node's particle systems end by themselves, removes its
    // children and takes it off its parent. The caller drops its reference.
    void resetEffect(engine::Node* node);

    CSoul* getSoul(SoulColor colour) {
        (void)colour;
        return nullptr;
    }
    float getParticleTime(PARTICLEID particleId) {
        (void)particleId;
        return 1.5f;
    }

private:
    ParticleManager() = default;
    ~ParticleManager() override;
    template <class Effect> Effect* pooled(engine::IntDictionary* pools, PARTICLEID particleId);
    engine::Node* freeCached(PARTICLEID particleId);

    engine::RefPtr<engine::IntDictionary> m_pCache;
    // Made with the others; nothing fills it.
    engine::RefPtr<engine::IntDictionary> m_pUnused;
    engine::RefPtr<engine::IntDictionary> m_pSkillEffects;
    engine::RefPtr<engine::IntDictionary> m_pBacthEffects;
    engine::RefPtr<engine::Node> m_pShine;
    engine::RefPtr<engine::Node> m_pPlayerEffect;
};
