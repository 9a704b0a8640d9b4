/*
 * Sets up a gravity-mode particle system whose texture is first loaded into the shared texture
 * cache and then fetched from it by the same key.
 */
#include "manager/effect/EParticleSoul.h"

#include "common/custom/assets/CustomAssetManager.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

EParticleSoul* EParticleSoul::create(unsigned int particles) {
    return engine::createRefWith<EParticleSoul>(
        [particles](EParticleSoul* soul) { return soul->initWithTotalParticles(particles); });
}

bool EParticleSoul::initWithTotalParticles(unsigned int particles) {
    if (!ParticleSystemQuad::initWithTotalParticles(particles))
        return false;
    setEmitterMode(engine::kParticleModeGravity);
    // This must come before the lookup below, which only finds textures already in the cache. If
    // none is found, the system is still created, without this texture.
    CustomAssetManager::sharedAssetManager()->loadAssetToTextureCache(kTexture, kAssetCommon);
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->textureForKey(kTexture))
        setTexture(texture);
    setBlendAdditive(true);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    setPosition(win.width / 2, win.height / 2);
    return true;
}
