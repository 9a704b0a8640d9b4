/*
 * Sets up a particle system as snowfall: the base class allocates the pool, then the setters
 * replace its defaults. Both factories end in initWithTotalParticles, so the preset is the same
 * for any pool size; nothing else here runs afterwards.
 */
#include "engine/graphics/ParticleSnow.h"

#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

ParticleSnow* ParticleSnow::create() {
    return makeParticleSystem<ParticleSnow>([](ParticleSnow* p) { return p->init(); });
}

ParticleSnow* ParticleSnow::createWithTotalParticles(unsigned int numberOfParticles) {
    return makeParticleSystem<ParticleSnow>(
        [&](ParticleSnow* p) { return p->initWithTotalParticles(numberOfParticles); });
}

bool ParticleSnow::init() {
    return initWithTotalParticles(700);
}

bool ParticleSnow::initWithTotalParticles(unsigned int numberOfParticles) {
    if (!ParticleSystemQuad::initWithTotalParticles(numberOfParticles))
        return false;
    setDuration(kParticleDurationInfinity);
    setEmitterMode(kParticleModeGravity);
    setGravity(Point(0, -1));
    setSpeed(5);
    setSpeedVar(1);
    setRadialAccel(0);
    setRadialAccelVar(1);
    setTangentialAccel(0);
    setTangentialAccelVar(1);

    const Size window = Director::getInstance()->getWinSize();
    // In a window 480 wide the centre is 240 and the spread +/-240, so flakes start anywhere from
    // 0 to 480, 10 above the top edge.
    setPosition(Point(window.width / 2, window.height + 10));
    setPosVar(Point(window.width / 2, 0));

    setAngle(-90);
    setAngleVar(5);
    setLife(45);
    setLifeVar(15);
    setStartSize(10);
    setStartSizeVar(5);
    setEndSize(kParticleStartSizeEqualToEndSize);
    // Ten a second living at most 45 + 15 = 60 s makes about 600 flakes, which fits the default
    // pool of 700.
    setEmissionRate(10);
    setStartColor(Colour4F(1, 1, 1, 1));
    setStartColorVar(Colour4F(0, 0, 0, 0));
    setEndColor(Colour4F(1, 1, 1, 0));
    setEndColorVar(Colour4F(0, 0, 0, 0));
    // Games give snow a texture of their own; until then the flakes are plain white.
    setTexture(TextureCache::getInstance()->addImage(TextureCache::kWhiteImageKey));
    // Comes after the texture, whose alpha kind decides which non-additive blend is picked.
    setBlendAdditive(false);
    return true;
}

} // namespace engine
