/*
 * Runs a pool of particles from setup to removal. Setup comes from a property list or from a plain
 * count; either way initWithTotalParticles allocates the pool and restores the defaults, and file
 * values are laid over them. The living particles are the first m_particleCount entries of
 * m_particles, and emission, ageing and removal all rely on that. Each tick update emits, checks
 * the duration, then moves or retires particles and calls postStep. Start values and rates per
 * second are drawn once in initParticle, so update needs no random numbers. The blend functions
 * follow the alpha kind of the texture.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/io/Codec.h"
#include "engine/io/FileUtils.h"
#include "engine/io/PropertyList.h"
#include "engine/scene/Action.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
// A pool beyond this is a broken file rather than an effect: refusing it keeps
// a bad number from asking for gigabytes.
constexpr long kMaxParticlesInFile = 100000;
// Embedded pictures are small; a stream inflating beyond this is refused.
constexpr std::size_t kMaxEmbeddedImageBytes = 16u << 20;

float radians(float degrees) {
    return degrees * kPi / 180.0f;
}

float clamp01(float v) {
    return std::min(1.0f, std::max(0.0f, v));
}

// Values read from a plist are texts; values set in code may be boxed numbers.
const Ref* valueOf(Dictionary* d, const char* key) {
    return d->objectForKey(key);
}

bool hasKey(Dictionary* d, const char* key) {
    return valueOf(d, key) != nullptr;
}

// A missing key and a value of any other type both read as 0, so callers cannot tell them from a
// written 0.
double number(Dictionary* d, const char* key) {
    const Ref* v = valueOf(d, key);
    if (!v)
        return 0;
    if (auto* s = dynamic_cast<const String*>(v))
        return s->doubleValue();
    if (auto* i = dynamic_cast<const Integer*>(v))
        return i->getValue();
    if (auto* f = dynamic_cast<const Float*>(v))
        return f->getValue();
    if (auto* x = dynamic_cast<const Double*>(v))
        return x->getValue();
    if (auto* b = dynamic_cast<const Bool*>(v))
        return b->getValue() ? 1 : 0;
    return 0;
}

float numberF(Dictionary* d, const char* key) {
    return float(number(d, key));
}

std::string text(Dictionary* d, const char* key) {
    auto* s = dynamic_cast<const String*>(valueOf(d, key));
    return s ? s->getString() : std::string();
}

// Texts go through their own truth reading, so a word can count as true; other values are true
// when not 0.
bool flag(Dictionary* d, const char* key) {
    if (auto* s = dynamic_cast<const String*>(valueOf(d, key)))
        return s->boolValue();
    return number(d, key) != 0;
}

// A blend constant as written; one that is no unsigned number leaves the default.
unsigned blendFactor(double written, unsigned fallback) {
    // The range is checked before the cast, since converting a double outside the range of
    // unsigned is undefined. A written -1 or a NaN fails the test and gives the fallback.
    return written >= 0 && written <= double(UINT_MAX) ? unsigned(written) : fallback;
}

// Joins the prefix and the channel name: "startColor" reads "startColorRed", "startColorGreen" and
// so on. An absent channel is 0, alpha included.
Colour4F colour(Dictionary* d, const char* prefix) {
    auto part = [&](const char* channel) { return numberF(d, (std::string(prefix) + channel).c_str()); };
    return Colour4F(part("Red"), part("Green"), part("Blue"), part("Alpha"));
}

bool isCompressed(const std::vector<unsigned char>& data) {
    if (data.size() >= 2 && data[0] == 0x1F && data[1] == 0x8B)
        return true; // gzip
    // A zlib stream has 8 (deflate) in the low half of its first byte, and its first two bytes,
    // read as one big-endian number, divide by 31: 0x78 0x9C is 30876 = 31 x 996.
    return data.size() >= 2 && (data[0] & 0x0F) == 8 &&
           ((unsigned(data[0]) << 8) | data[1]) % 31 == 0; // zlib
}

// The texture a file embeds: base64 of a (usually compressed) picture.
Texture2D* textureFromEmbeddedData(const std::string& data, const std::string& source) {
    std::vector<unsigned char> bytes;
    // Empty data is treated like bad base64, so the code below has at least one byte to look at.
    if (!decodeBase64(data, bytes) || bytes.empty()) {
        errorLog("ParticleSystem: the embedded texture of '%s' is not base64", source.c_str());
        return nullptr;
    }
    std::vector<unsigned char> picture;
    if (isCompressed(bytes)) {
        if (!inflateBounded(bytes, kMaxEmbeddedImageBytes, picture)) {
            errorLog("ParticleSystem: the embedded texture of '%s' does not inflate", source.c_str());
            return nullptr;
        }
    } else {
        // Data without a compression header is taken as the picture itself; swapping avoids a
        // copy.
        picture.swap(bytes);
    }
    Image image;
    std::string why;
    if (!decodeImage(picture.data(), picture.size(), &image, &why)) {
        errorLog("ParticleSystem: the embedded texture of '%s' is not a picture: %s", source.c_str(),
                 why.c_str());
        return nullptr;
    }
    return createRefWith<Texture2D>([&](Texture2D* texture) {
        return texture->initWithImage(std::move(image), Texture2D::defaultAlphaPixelFormat());
    });
}

// The texture file lies next to the particle file; a folder written in the
// file that differs from the particle file's own is dropped.
std::string texturePath(const std::string& name, const std::string& folder) {
    // With the folder "fx/", "star.png" and "art/star.png" both become "fx/star.png", while
    // "fx/star.png" stays as it is. With an empty folder the name is returned unchanged, its own
    // folder included.
    auto slash = name.rfind('/');
    if (slash == std::string::npos)
        return folder + name;
    if (!folder.empty() && name.substr(0, slash + 1) != folder)
        return folder + name.substr(slash + 1);
    return name;
}

} // namespace

ParticleSystem::ParticleSystem() = default;

ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return makeParticleSystem<ParticleSystem>([&](ParticleSystem* p) { return p->initWithFile(plistFile); });
}

ParticleSystem* ParticleSystem::createWithTotalParticles(unsigned int numberOfParticles) {
    return makeParticleSystem<ParticleSystem>(
        [&](ParticleSystem* p) { return p->initWithTotalParticles(numberOfParticles); });
}

bool ParticleSystem::init() {
    return initWithTotalParticles(150);
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    FileUtils& files = FileUtils::getInstance();
    if (!files.isFileExist(plistFile)) {
        errorLog("ParticleSystem: cannot read '%s'", plistFile.c_str());
        return false;
    }
    Dictionary* dictionary = PropertyList::dictionaryFromFile(plistFile);
    // An empty dictionary is taken as a failed read, since it holds no setting to use.
    if (dictionary->count() == 0) {
        errorLog("ParticleSystem: '%s' is not a particle file", plistFile.c_str());
        return false;
    }
    // Set before the dictionary is read, because the messages there name the file by this path.
    m_plistFile = files.fullPathForFilename(plistFile);
    auto slash = plistFile.rfind('/');
    // The folder keeps its final slash, so a file name can be appended directly: "fx/snow.plist"
    // gives "fx/". A name without a slash gives an empty folder.
    return initWithDictionary(dictionary,
                              slash == std::string::npos ? std::string() : plistFile.substr(0, slash + 1));
}

bool ParticleSystem::initWithDictionary(Dictionary* d, const std::string& folder) {
    const std::string source = m_plistFile.empty() ? std::string("a particle dictionary") : m_plistFile;
    // Numbers are judged before they become integers: a value beyond the
    // integer's range (or not a number) has no integer.
    const double maxParticles = number(d, "maxParticles");
    // Written as a negated range so that NaN, which fails every comparison, is refused as well. A
    // missing key reads as 0 and passes, giving a system with an empty pool.
    if (!(maxParticles >= 0 && maxParticles <= double(kMaxParticlesInFile))) {
        errorLog("ParticleSystem: '%s' asks for %g particles", source.c_str(), maxParticles);
        return false;
    }
    // The fraction is cut off before the comparison, so 1.9 counts as 1. A missing type reads as
    // 0.
    const double writtenType = std::trunc(number(d, "emitterType"));
    if (writtenType != kParticleModeGravity && writtenType != kParticleModeRadius) {
        errorLog("ParticleSystem: '%s' has the unknown emitter type %g", source.c_str(), writtenType);
        return false;
    }
    const int emitterType = int(writtenType);
    // Must run before the fields are read: it resets the blend, the emitter mode and the pool, and
    // would wipe out file values stored earlier. The blend it sets is also the fallback used
    // below.
    if (!initWithTotalParticles(unsigned(maxParticles)))
        return false;

    // The flip is read only from files that carry a configuration name. Only the sign counts: -1
    // flips the vertical axis, while 0, a missing key or any positive number leaves it upright.
    if (!text(d, "configName").empty()) {
        float flipped = numberF(d, "yCoordFlipped");
        m_yCoordFlipped = flipped < 0 ? -1.0f : 1.0f;
    }
    m_angle = numberF(d, "angle");
    m_angleVar = numberF(d, "angleVariance");
    m_duration = numberF(d, "duration");
    m_blendFunc.src = blendFactor(number(d, "blendFuncSource"), m_blendFunc.src);
    m_blendFunc.dst = blendFactor(number(d, "blendFuncDestination"), m_blendFunc.dst);
    m_startColour = colour(d, "startColor");
    m_startColourVar = colour(d, "startColorVariance");
    m_endColour = colour(d, "finishColor");
    m_endColourVar = colour(d, "finishColorVariance");
    m_startSize = numberF(d, "startParticleSize");
    m_startSizeVar = numberF(d, "startParticleSizeVariance");
    m_endSize = numberF(d, "finishParticleSize");
    m_endSizeVar = numberF(d, "finishParticleSizeVariance");
    setPosition(Point(numberF(d, "sourcePositionx"), numberF(d, "sourcePositiony")));
    m_posVar = Point(numberF(d, "sourcePositionVariancex"), numberF(d, "sourcePositionVariancey"));
    m_startSpin = numberF(d, "rotationStart");
    m_startSpinVar = numberF(d, "rotationStartVariance");
    m_endSpin = numberF(d, "rotationEnd");
    m_endSpinVar = numberF(d, "rotationEndVariance");
    m_emitterMode = ParticleEmitterMode(emitterType);
    // Only the settings of the chosen mode are read; those of the other mode keep the values they
    // had.
    if (m_emitterMode == kParticleModeGravity) {
        m_gravity = Point(numberF(d, "gravityx"), numberF(d, "gravityy"));
        m_speed = numberF(d, "speed");
        m_speedVar = numberF(d, "speedVariance");
        m_radialAccel = numberF(d, "radialAcceleration");
        m_radialAccelVar = numberF(d, "radialAccelVariance");
        m_tangentialAccel = numberF(d, "tangentialAcceleration");
        m_tangentialAccelVar = numberF(d, "tangentialAccelVariance");
        m_rotationIsDir = flag(d, "rotationIsDir");
    } else {
        // The larger radius is the start and the smaller one the end, so particles of such a file
        // move inwards over their life.
        m_startRadius = numberF(d, "maxRadius");
        m_startRadiusVar = numberF(d, "maxRadiusVariance");
        m_endRadius = numberF(d, "minRadius");
        m_endRadiusVar = 0;
        m_rotatePerSecond = numberF(d, "rotatePerSecond");
        m_rotatePerSecondVar = numberF(d, "rotatePerSecondVariance");
    }
    // The mean life also sets the emission rate: 300 particles living 3 s are emitted at 100 a
    // second, which keeps the pool about full.
    m_life = numberF(d, "particleLifespan");
    m_lifeVar = numberF(d, "particleLifespanVariance");
    // Particles that do not live emit nothing (rather than dividing by zero).
    m_emissionRate = m_life > 0 ? float(m_totalParticles) / m_life : 0;

    const std::string textureName = text(d, "textureFileName");
    Texture2D* texture = nullptr;
    std::string path;
    // A texture file that exists and loads wins; the embedded picture is used only when that gives
    // nothing.
    if (!textureName.empty()) {
        path = texturePath(textureName, folder);
        if (FileUtils::getInstance().isFileExist(path))
            texture = TextureCache::getInstance()->addImage(path);
    }
    if (!texture && hasKey(d, "textureImageData"))
        texture = textureFromEmbeddedData(text(d, "textureImageData"), source);
    // Comes after the blend factors are read, since setTexture may replace the default blend to
    // suit the texture. A missing texture is logged but does not fail the setup.
    if (texture)
        setTexture(texture);
    else
        errorLog("ParticleSystem: '%s' has no usable texture ('%s')", source.c_str(), path.c_str());
    return true;
}

bool ParticleSystem::initWithTotalParticles(unsigned int numberOfParticles) {
    m_totalParticles = numberOfParticles;
    // The whole pool is allocated here at full size; emission later fills entries in place and
    // does not grow the vector.
    m_particles.assign(numberOfParticles, Particle());
    m_particleCount = 0;
    m_active = true;
    m_elapsed = 0;
    m_emitCounter = 0;
    m_blendFunc = BlendFunc{GL_FACTOR_ONE, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
    m_positionType = kParticlePositionTypeFree;
    m_emitterMode = kParticleModeGravity;
    m_autoRemoveOnFinish = false;
    // Particles move before the nodes that follow them are updated.
    scheduleUpdateWithPriority(1);
    return true;
}

// --- running ---

void ParticleSystem::resetSystem() {
    // Restarts emission without touching the emission counter or the particle count.
    m_active = true;
    m_elapsed = 0;
    // A life of 0 makes the next update retire these particles in its ageing loop; until then they
    // still occupy their places in the pool.
    for (unsigned int i = 0; i < m_particleCount; ++i)
        m_particles[i].timeToLive = 0;
}

void ParticleSystem::stopSystem() {
    // Ends emission only: living particles go on moving in update until their own life runs out.
    // Clearing the counter keeps leftover emission time from carrying over into a restart.
    m_active = false;
    m_elapsed = m_duration;
    m_emitCounter = 0;
}

void ParticleSystem::setTotalParticles(unsigned int total) {
    // A smaller pool cuts off the entries at its end, so the count is lowered to match; otherwise
    // the loops over living particles would run past the vector.
    m_particles.resize(total);
    m_totalParticles = total;
    m_particleCount = std::min(m_particleCount, total);
}

Point ParticleSystem::currentEmitterPosition() const {
    // Read once at the birth of each particle and kept in its startPos, so it records where the
    // emitter was then: in world space for free particles, in the parent's space for relative
    // ones, and the default point otherwise.
    switch (m_positionType) {
    case kParticlePositionTypeFree:
        return convertToWorldSpace(Point());
    case kParticlePositionTypeRelative:
        return m_position;
    default:
        return Point();
    }
}

bool ParticleSystem::addParticle() {
    if (isFull())
        return false;
    // The entry just past the living ones is filled before the count grows to include it.
    initParticle(m_particles[m_particleCount]);
    ++m_particleCount;
    return true;
}

void ParticleSystem::initParticle(Particle& p) {
    // Clears what the former user of the entry left behind, including fields of the mode not in
    // use. Each value below is then a base plus its variance times a random factor from -1 to 1.
    p = Particle();
    p.timeToLive = std::max(0.0f, m_life + m_lifeVar * randomMinus1To1());
    const float ttl = p.timeToLive;
    // Turns a total change into a rate: growing from 10 to 40 over a life of 3 s is 10 a second. A
    // life of 0 gives a rate of 0 instead of a division by zero.
    auto perSecond = [ttl](float change) { return ttl > 0 ? change / ttl : 0.0f; };

    p.pos.x = m_sourcePosition.x + m_posVar.x * randomMinus1To1();
    p.pos.y = m_sourcePosition.y + m_posVar.y * randomMinus1To1();

    // The channels are clamped after the random spread: 0.9 with +0.3 becomes 1, not 1.2. Both
    // ends are clamped, so the rates computed from them lead from one valid colour to another.
    Colour4F start(clamp01(m_startColour.r + m_startColourVar.r * randomMinus1To1()),
                   clamp01(m_startColour.g + m_startColourVar.g * randomMinus1To1()),
                   clamp01(m_startColour.b + m_startColourVar.b * randomMinus1To1()),
                   clamp01(m_startColour.a + m_startColourVar.a * randomMinus1To1()));
    Colour4F end(clamp01(m_endColour.r + m_endColourVar.r * randomMinus1To1()),
                 clamp01(m_endColour.g + m_endColourVar.g * randomMinus1To1()),
                 clamp01(m_endColour.b + m_endColourVar.b * randomMinus1To1()),
                 clamp01(m_endColour.a + m_endColourVar.a * randomMinus1To1()));
    p.colour = start;
    p.deltaColour = Colour4F(perSecond(end.r - start.r), perSecond(end.g - start.g),
                             perSecond(end.b - start.b), perSecond(end.a - start.a));

    const float startSize = std::max(0.0f, m_startSize + m_startSizeVar * randomMinus1To1());
    p.size = startSize;
    // The marker value stands for "no change", so it must not enter the subtraction; the size rate
    // then stays as the fresh particle has it.
    if (m_endSize != kParticleStartSizeEqualToEndSize) {
        const float endSize = std::max(0.0f, m_endSize + m_endSizeVar * randomMinus1To1());
        p.deltaSize = perSecond(endSize - startSize);
    }

    const float startSpin = m_startSpin + m_startSpinVar * randomMinus1To1();
    const float endSpin = m_endSpin + m_endSpinVar * randomMinus1To1();
    p.rotation = startSpin;
    p.deltaRotation = perSecond(endSpin - startSpin);

    p.startPos = currentEmitterPosition();

    const float angle = radians(m_angle + m_angleVar * randomMinus1To1());
    // The angle becomes a velocity in gravity mode: -90 degrees at speed 5 is (0, -5), straight
    // down. Radius mode keeps the angle itself, in radians, and derives the position from it on
    // each tick.
    if (m_emitterMode == kParticleModeGravity) {
        const float speed = m_speed + m_speedVar * randomMinus1To1();
        p.dir = Point(std::cos(angle) * speed, std::sin(angle) * speed);
        p.radialAccel = m_radialAccel + m_radialAccelVar * randomMinus1To1();
        p.tangentialAccel = m_tangentialAccel + m_tangentialAccelVar * randomMinus1To1();
        // Replaces the start spin by the heading, in degrees and with the sign turned: a particle
        // going straight up, (0, 1), gets -90. The spin rate computed above still applies.
        if (m_rotationIsDir)
            p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.0f / kPi;
    } else {
        const float startRadius = m_startRadius + m_startRadiusVar * randomMinus1To1();
        const float endRadius = m_endRadius + m_endRadiusVar * randomMinus1To1();
        p.radius = startRadius;
        if (m_endRadius != kParticleStartRadiusEqualToEndRadius)
            p.deltaRadius = perSecond(endRadius - startRadius);
        p.angle = angle;
        // Held in radians per second, whatever the field name says, because update adds it to an
        // angle in radians.
        p.degreesPerSecond = radians(m_rotatePerSecond + m_rotatePerSecondVar * randomMinus1To1());
    }
}

// Emission comes before ageing, so a new particle already ages and moves by the full tick in which
// it is born. Entries freed by the ageing loop can be refilled from the next tick on.
void ParticleSystem::update(float dt) {
    if (m_active && m_emissionRate > 0) {
        // Seconds per particle, not particles per second: an emission rate of 10 gives 0.1. A tick
        // of 0.25 s from an empty counter emits two particles and keeps 0.05 s for the next tick.
        const double rate = 1.0 / double(m_emissionRate);
        // Time does not pile up while the pool is full; otherwise a freed place would set off a
        // burst.
        if (m_particleCount < m_totalParticles)
            m_emitCounter += dt;
        while (m_particleCount < m_totalParticles && m_emitCounter >= rate - kTimeTolerance) {
            addParticle();
            m_emitCounter -= rate;
        }
        // The tolerance lets a particle out slightly early, which can leave the counter just below
        // 0.
        if (m_emitCounter < 0)
            m_emitCounter = 0;
    }
    if (m_active) {
        m_elapsed += dt;
        // A negative duration never ends by itself; such a system runs until stopSystem is called.
        if (m_duration >= 0 && m_elapsed >= double(m_duration) - kTimeTolerance)
            stopSystem();
    }

    unsigned int i = 0;
    // The index moves on only past a survivor. When entry 1 of 5 dies, entry 4 moves to 1, the
    // count drops to 4 and entry 1 is looked at again, so the moved particle also gets its tick.
    // The order of particles is not kept.
    while (i < m_particleCount) {
        Particle& p = m_particles[i];
        p.timeToLive -= dt;
        // The time rule of timers: a life used up to within a microsecond is over.
        if (p.timeToLive <= float(kTimeTolerance)) {
            // The last particle takes the dead one's place.
            if (i != m_particleCount - 1)
                p = m_particles[m_particleCount - 1];
            --m_particleCount;
            continue;
        }
        if (m_emitterMode == kParticleModeGravity) {
            Point radial;
            // At the origin there is no direction to point in; skipping the division avoids 0 / 0
            // and leaves only gravity to act.
            if (p.pos.x != 0 || p.pos.y != 0) {
                const float length = std::sqrt(p.pos.x * p.pos.x + p.pos.y * p.pos.y);
                radial = Point(p.pos.x / length, p.pos.y / length);
            }
            // The radial direction turned a quarter counter-clockwise: (1, 0) gives (0, 1).
            Point tangential(-radial.y, radial.x);
            radial = Point(radial.x * p.radialAccel, radial.y * p.radialAccel);
            tangential = Point(tangential.x * p.tangentialAccel, tangential.y * p.tangentialAccel);
            const Point accel(radial.x + tangential.x + m_gravity.x, radial.y + tangential.y + m_gravity.y);
            // The velocity is updated first and the position then moves with the new velocity. The
            // vertical flip applies to the step alone, so the stored velocity stays unflipped.
            p.dir = Point(p.dir.x + accel.x * dt, p.dir.y + accel.y * dt);
            p.pos = Point(p.pos.x + p.dir.x * dt, p.pos.y + p.dir.y * dt * m_yCoordFlipped);
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            // The position is computed afresh from angle and radius, on the side opposite the
            // angle: angle 0 with radius 10 lies at x = -10.
            p.pos = Point(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius * m_yCoordFlipped);
        }
        p.colour = Colour4F(p.colour.r + p.deltaColour.r * dt, p.colour.g + p.deltaColour.g * dt,
                            p.colour.b + p.deltaColour.b * dt, p.colour.a + p.deltaColour.a * dt);
        // The last tick may overshoot the end size, so a shrinking particle is held at 0.
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        ++i;
    }
    // Runs once per tick after the loop, when count and positions are settled, even if no particle
    // is left.
    postStep();

    // Finished means both stopped and empty, so the last particles fade out before the node goes.
    // Without a parent there is nothing to be removed from.
    if (m_autoRemoveOnFinish && !m_active && m_particleCount == 0 && getParent()) {
        unscheduleUpdate();
        // The scheduler keeps this system alive until the tick returns.
        getParent()->removeChild(this, true);
    }
}

// --- look ---

void ParticleSystem::setTexture(Texture2D* texture) {
    // Setting the same texture again leaves the blend alone, including one chosen since.
    if (texture == m_texture)
        return;
    m_texture.reset(texture);
    if (!m_texture)
        return;
    m_opacityModifyRGB = false;
    // Only the default blend is adapted to the texture; any other pair counts as a deliberate
    // choice and stays. Premultiplied colours already contain their alpha, so they keep the factor
    // one and opacity has to scale the colour too.
    if (m_blendFunc == BlendFunc{GL_FACTOR_ONE, GL_FACTOR_ONE_MINUS_SRC_ALPHA}) {
        if (m_texture->hasPremultipliedAlpha())
            m_opacityModifyRGB = true;
        else
            m_blendFunc = BlendFunc{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
    }
}

bool ParticleSystem::isBlendAdditive() const {
    // Only this exact pair counts; other blends that add to the background give false.
    return m_blendFunc.src == GL_FACTOR_SRC_ALPHA && m_blendFunc.dst == GL_FACTOR_ONE;
}

void ParticleSystem::setBlendAdditive(bool additive) {
    if (additive) {
        m_blendFunc = BlendFunc{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE};
    } else if (m_texture && !m_texture->hasPremultipliedAlpha()) {
        // Without a texture the premultiplied pair below is chosen. It equals the default, so a
        // later setTexture can still adapt it.
        m_blendFunc = BlendFunc{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
    } else {
        m_blendFunc = BlendFunc{GL_FACTOR_ONE, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
    }
}

} // namespace engine
