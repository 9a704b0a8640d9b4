#pragma once
// A particle system: an emitter node whose particles live, move and fade in
// the scheduler's tick, with variances drawn from the engine's seedable
// random source, so a seeded run is the same every time.
//
// Emission: while active, the tick adds the time to an emission counter and
// emits one particle per 1 / emission rate in it, up to the pool size. The
// system stops itself when its elapsed time reaches the duration (-1: never).
// Particles age by the tick's time and die when their life is used up. With
// auto-remove on, the system leaves its parent (with clean-up) as soon as it
// is inactive and no particle is alive.
//
// From a particle file: the keys of the common particle editors' plist (pool
// size, duration, blend factors, colours, sizes, spins, emitter type and its
// parameters, life, texture file or embedded texture data); the emission rate
// is the pool size divided by the life, as those files expect.
#include <string>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Create.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/ParticleBatchNode.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

enum ParticleEmitterMode {
    kParticleModeGravity = 0,
    kParticleModeRadius = 1,
};

// Where particles live once emitted: free in the world (the emitter moving
// leaves them behind), relative to the emitter's parent, or grouped with the
// emitter (they move with it).
enum ParticlePositionType {
    kParticlePositionTypeFree = 0,
    kParticlePositionTypeRelative = 1,
    kParticlePositionTypeGrouped = 2,
};

// Duration of a system that emits until stopped.
constexpr float kParticleDurationInfinity = -1.0f;
// End size meaning "the start size"; end radius meaning "the start radius".
constexpr float kParticleStartSizeEqualToEndSize = -1.0f;
constexpr float kParticleStartRadiusEqualToEndRadius = -1.0f;

struct Particle {
    Point pos;      // relative to where the system was when it emitted the particle
    Point startPos; // that place (world space when free, parent space when relative)
    Colour4F colour;
    Colour4F deltaColour;
    float size = 0;
    float deltaSize = 0;
    float rotation = 0;
    float deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    Point dir;
    float radialAccel = 0;
    float tangentialAccel = 0;
    // Radius mode (angles in radians).
    float angle = 0;
    float degreesPerSecond = 0;
    float radius = 0;
    float deltaRadius = 0;
};

class ParticleSystem : public Node, public ParticleBatchChild {
public:
    ParticleSystem();
    ~ParticleSystem() override;

    // Null, with an error line, when the file is missing, is no particle
    // plist or names an unknown emitter type.
    static ParticleSystem* create(const std::string& plistFile);
    static ParticleSystem* createWithTotalParticles(unsigned int numberOfParticles);

    // 150 particles.
    bool init() override;
    virtual bool initWithFile(const std::string& plistFile);
    // `folder` is where the texture file lies (with a final "/", or empty).
    virtual bool initWithDictionary(Dictionary* dictionary, const std::string& folder);
    // An emitting system with the given pool and every parameter at 0.
    virtual bool initWithTotalParticles(unsigned int numberOfParticles);

    // --- running ---
    // Starts emitting afresh; the particles alive die on the next tick.
    virtual void resetSystem();
    // Emission ends; the particles alive finish their lives.
    virtual void stopSystem();
    bool isActive() const { return m_active; }
    bool isFull() const { return m_particleCount == m_totalParticles; }
    unsigned int getParticleCount() const { return m_particleCount; }
    const Particle& particleAt(unsigned int index) const { return m_particles[index]; }
    double getElapsed() const { return m_elapsed; }
    void update(float dt) override;

    bool isAutoRemoveOnFinish() const { return m_autoRemoveOnFinish; }
    void setAutoRemoveOnFinish(bool on) { m_autoRemoveOnFinish = on; }

    // The pool size; a smaller pool drops the particles beyond it.
    unsigned int getTotalParticles() const { return m_totalParticles; }
    virtual void setTotalParticles(unsigned int total);

    const std::string& getPlistFile() const { return m_plistFile; }

    // --- emitter ---
    float getDuration() const { return m_duration; }
    void setDuration(float duration) { m_duration = duration; }
    // Where particles are born, in the node's space.
    const Point& getSourcePosition() const { return m_sourcePosition; }
    void setSourcePosition(const Point& position) { m_sourcePosition = position; }
    const Point& getPosVar() const { return m_posVar; }
    void setPosVar(const Point& variance) { m_posVar = variance; }
    ParticlePositionType getPositionType() const { return m_positionType; }
    void setPositionType(ParticlePositionType type) { m_positionType = type; }
    ParticleEmitterMode getEmitterMode() const { return m_emitterMode; }
    void setEmitterMode(ParticleEmitterMode mode) { m_emitterMode = mode; }
    float getEmissionRate() const { return m_emissionRate; }
    void setEmissionRate(float rate) { m_emissionRate = rate; }

    float getLife() const { return m_life; }
    void setLife(float life) { m_life = life; }
    float getLifeVar() const { return m_lifeVar; }
    void setLifeVar(float variance) { m_lifeVar = variance; }
    float getAngle() const { return m_angle; }
    void setAngle(float degrees) { m_angle = degrees; }
    float getAngleVar() const { return m_angleVar; }
    void setAngleVar(float degrees) { m_angleVar = degrees; }

    float getStartSize() const { return m_startSize; }
    void setStartSize(float size) { m_startSize = size; }
    float getStartSizeVar() const { return m_startSizeVar; }
    void setStartSizeVar(float variance) { m_startSizeVar = variance; }
    float getEndSize() const { return m_endSize; }
    void setEndSize(float size) { m_endSize = size; }
    float getEndSizeVar() const { return m_endSizeVar; }
    void setEndSizeVar(float variance) { m_endSizeVar = variance; }
    float getStartSpin() const { return m_startSpin; }
    void setStartSpin(float degrees) { m_startSpin = degrees; }
    float getStartSpinVar() const { return m_startSpinVar; }
    void setStartSpinVar(float degrees) { m_startSpinVar = degrees; }
    float getEndSpin() const { return m_endSpin; }
    void setEndSpin(float degrees) { m_endSpin = degrees; }
    float getEndSpinVar() const { return m_endSpinVar; }
    void setEndSpinVar(float degrees) { m_endSpinVar = degrees; }

    const Colour4F& getStartColor() const { return m_startColour; }
    void setStartColor(const Colour4F& colour) { m_startColour = colour; }
    const Colour4F& getStartColorVar() const { return m_startColourVar; }
    void setStartColorVar(const Colour4F& colour) { m_startColourVar = colour; }
    const Colour4F& getEndColor() const { return m_endColour; }
    void setEndColor(const Colour4F& colour) { m_endColour = colour; }
    const Colour4F& getEndColorVar() const { return m_endColourVar; }
    void setEndColorVar(const Colour4F& colour) { m_endColourVar = colour; }

    // --- gravity mode ---
    const Point& getGravity() const { return m_gravity; }
    void setGravity(const Point& gravity) { m_gravity = gravity; }
    float getSpeed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed; }
    float getSpeedVar() const { return m_speedVar; }
    void setSpeedVar(float variance) { m_speedVar = variance; }
    float getTangentialAccel() const { return m_tangentialAccel; }
    void setTangentialAccel(float accel) { m_tangentialAccel = accel; }
    float getTangentialAccelVar() const { return m_tangentialAccelVar; }
    void setTangentialAccelVar(float variance) { m_tangentialAccelVar = variance; }
    float getRadialAccel() const { return m_radialAccel; }
    void setRadialAccel(float accel) { m_radialAccel = accel; }
    float getRadialAccelVar() const { return m_radialAccelVar; }
    void setRadialAccelVar(float variance) { m_radialAccelVar = variance; }
    bool getRotationIsDir() const { return m_rotationIsDir; }
    void setRotationIsDir(bool on) { m_rotationIsDir = on; }

    // --- radius mode ---
    float getStartRadius() const { return m_startRadius; }
    void setStartRadius(float radius) { m_startRadius = radius; }
    float getStartRadiusVar() const { return m_startRadiusVar; }
    void setStartRadiusVar(float variance) { m_startRadiusVar = variance; }
    float getEndRadius() const { return m_endRadius; }
    void setEndRadius(float radius) { m_endRadius = radius; }
    float getEndRadiusVar() const { return m_endRadiusVar; }
    void setEndRadiusVar(float variance) { m_endRadiusVar = variance; }
    float getRotatePerSecond() const { return m_rotatePerSecond; }
    void setRotatePerSecond(float degrees) { m_rotatePerSecond = degrees; }
    float getRotatePerSecondVar() const { return m_rotatePerSecondVar; }
    void setRotatePerSecondVar(float degrees) { m_rotatePerSecondVar = degrees; }
    // 1, or -1 for files that say their y axis points down.
    float getYCoordFlipped() const { return m_yCoordFlipped; }

    // --- look ---
    Texture2D* getTexture() const override { return m_texture.get(); }
    // Retained; a texture without premultiplied alpha turns the default
    // blend (1, 771) into (770, 771).
    virtual void setTexture(Texture2D* texture);
    const BlendFunc& getBlendFunc() const { return m_blendFunc; }
    void setBlendFunc(const BlendFunc& blend) { m_blendFunc = blend; }
    // Additive is (770, 1); turning it off gives the normal blend of the texture.
    bool isBlendAdditive() const;
    void setBlendAdditive(bool additive);
    bool isOpacityModifyRGB() const { return m_opacityModifyRGB; }
    void setOpacityModifyRGB(bool on) { m_opacityModifyRGB = on; }

    // --- batch ---
    void setBatchNode(ParticleBatchNode* batch) override { m_batchNode = batch; }
    ParticleBatchNode* getBatchNode() const override { return m_batchNode; }

protected:
    // Sets up one new particle; true when it was added.
    bool addParticle();
    virtual void initParticle(Particle& particle);
    // Where new particles start and where the live ones are measured from.
    Point currentEmitterPosition() const;
    // After the particles moved; the quad system refreshes its quads here.
    virtual void postStep() {}

    std::vector<Particle> m_particles;
    unsigned int m_particleCount = 0;
    unsigned int m_totalParticles = 0;
    bool m_active = true;
    double m_elapsed = 0;
    double m_emitCounter = 0;
    bool m_autoRemoveOnFinish = false;
    std::string m_plistFile;

    float m_duration = 0;
    Point m_sourcePosition;
    Point m_posVar;
    ParticlePositionType m_positionType = kParticlePositionTypeFree;
    ParticleEmitterMode m_emitterMode = kParticleModeGravity;
    float m_emissionRate = 0;
    float m_life = 0, m_lifeVar = 0;
    float m_angle = 0, m_angleVar = 0;
    float m_startSize = 0, m_startSizeVar = 0;
    float m_endSize = 0, m_endSizeVar = 0;
    float m_startSpin = 0, m_startSpinVar = 0;
    float m_endSpin = 0, m_endSpinVar = 0;
    Colour4F m_startColour, m_startColourVar, m_endColour, m_endColourVar;

    Point m_gravity;
    float m_speed = 0, m_speedVar = 0;
    float m_tangentialAccel = 0, m_tangentialAccelVar = 0;
    float m_radialAccel = 0, m_radialAccelVar = 0;
    bool m_rotationIsDir = false;

    float m_startRadius = 0, m_startRadiusVar = 0;
    float m_endRadius = 0, m_endRadiusVar = 0;
    float m_rotatePerSecond = 0, m_rotatePerSecondVar = 0;
    float m_yCoordFlipped = 1;

    RefPtr<Texture2D> m_texture;
    BlendFunc m_blendFunc;
    bool m_opacityModifyRGB = false;
    ParticleBatchNode* m_batchNode = nullptr;
};

// Allocates a system of type T, runs the initialiser and autoreleases it;
// null when the initialiser fails.
template <class T, class Init> T* makeParticleSystem(Init init) {
    return createRefWith<T>(init);
}

} // namespace engine
