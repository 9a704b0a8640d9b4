/*
 * Sets up an endless golden spark emitter whose particles leave in every direction and curl round
 * their source. Both create functions end in initWithTotalParticles(), where only the particle
 * count varies.
 */
#include "manager/effect/CParticleStroke.h"

#include "engine/graphics/TextureCache.h"

namespace {
const char kSparkImage[] = "images/stars.png";
}

CParticleStroke* CParticleStroke::create() {
    return engine::makeParticleSystem<CParticleStroke>([](CParticleStroke* p) { return p->init(); });
}

CParticleStroke* CParticleStroke::createWithTotalParticles(unsigned int numberOfParticles) {
    return engine::makeParticleSystem<CParticleStroke>(
        [&](CParticleStroke* p) { return p->initWithTotalParticles(numberOfParticles); });
}

bool CParticleStroke::init() {
    return initWithTotalParticles(20);
}

bool CParticleStroke::initWithTotalParticles(unsigned int numberOfParticles) {
    if (!engine::ParticleSystemQuad::initWithTotalParticles(numberOfParticles))
        return false;
    setDuration(engine::kParticleDurationInfinity);
    setEmitterMode(engine::kParticleModeGravity);
    setGravity(engine::Point(0, 0));
    setSpeed(20);
    setSpeedVar(5);
    // The negative radial pull draws sparks back while the tangential one bends them sideways,
    // which makes the swirl.
    setRadialAccel(-20);
    setRadialAccelVar(0);
    setTangentialAccel(15);
    setTangentialAccelVar(0);
    setAngle(90);
    setAngleVar(360);
    setPosVar(engine::Point(0, 0));
    setLife(1);
    setLifeVar(0.2f);
    setStartSize(16);
    setStartSizeVar(2);
    setEndSize(engine::kParticleStartSizeEqualToEndSize);
    // One full set of particles per lifetime, so births balance deaths: 20 particles living 1
    // second give 20 a second. The total and the life must be set before this.
    setEmissionRate(static_cast<float>(getTotalParticles()) / getLife());
    setStartColor(engine::Colour4F(0.95f, 0.75f, 0.05f, 1));
    setStartColorVar(engine::Colour4F(0, 0, 0, 0));
    // Under additive blending black adds no light, so the sparks fade out.
    setEndColor(engine::Colour4F(0, 0, 0, 1));
    setEndColorVar(engine::Colour4F(0, 0, 0, 0));
    setTexture(engine::TextureCache::getInstance()->addImage(kSparkImage));
    setBlendAdditive(true);
    return true;
}
