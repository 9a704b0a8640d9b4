/*
 * Creates quad particle systems and applies stored layout properties to them. Each handler claims
 * a few property names and passes every other name to the NodeLoader handler of the same kind. A
 * claimed name stays claimed: when the node is not a ParticleSystem or the value is refused, the
 * base handler is not tried. The loader holds no state between calls, as the values go straight to
 * the node. Floats that come with a variance are looked up in a table, while the other handlers
 * compare names directly.
 */
#include "engine/layout/ParticleSystemLoader.h"

#include "engine/graphics/ParticleSystemQuad.h"

namespace engine {

namespace {

using FloatSetter = void (ParticleSystem::*)(float);

// Ties one stored name to the two setters it feeds. Both must have exactly the FloatSetter
// signature, so an overload taking another type does not fit.
struct FloatPair {
    const char* name;
    FloatSetter value;
    FloatSetter variance;
};

// Searched from the top with the first match winning, so a name should appear once. A further
// float property with a variance needs just a row here and no change in handleFloatVar. Rows are
// applied without regard to the emitter mode, so the order in which a file stores "emitterMode"
// and these values does not matter to this loader.
const FloatPair kFloatPairs[] = {
    {"life", &ParticleSystem::setLife, &ParticleSystem::setLifeVar},
    {"startSize", &ParticleSystem::setStartSize, &ParticleSystem::setStartSizeVar},
    {"endSize", &ParticleSystem::setEndSize, &ParticleSystem::setEndSizeVar},
    {"startSpin", &ParticleSystem::setStartSpin, &ParticleSystem::setStartSpinVar},
    {"endSpin", &ParticleSystem::setEndSpin, &ParticleSystem::setEndSpinVar},
    {"angle", &ParticleSystem::setAngle, &ParticleSystem::setAngleVar},
    {"speed", &ParticleSystem::setSpeed, &ParticleSystem::setSpeedVar},
    {"tangentialAccel", &ParticleSystem::setTangentialAccel, &ParticleSystem::setTangentialAccelVar},
    {"radialAccel", &ParticleSystem::setRadialAccel, &ParticleSystem::setRadialAccelVar},
    {"startRadius", &ParticleSystem::setStartRadius, &ParticleSystem::setStartRadiusVar},
    {"endRadius", &ParticleSystem::setEndRadius, &ParticleSystem::setEndRadiusVar},
    {"rotatePerSecond", &ParticleSystem::setRotatePerSecond, &ParticleSystem::setRotatePerSecondVar},
};

} // namespace

ParticleSystemQuadLoader* ParticleSystemQuadLoader::loader() {
    return makeNodeLoader<ParticleSystemQuadLoader>();
}

Node* ParticleSystemQuadLoader::createNode(Node*, LayoutReader*) {
    return ParticleSystemQuad::create();
}

void ParticleSystemQuadLoader::handleIntegerLabeled(Node* node, Node* parent, const std::string& name,
                                                    int value, LayoutReader* reader) {
    if (name != "emitterMode")
        return NodeLoader::handleIntegerLabeled(node, parent, name, value, reader);
    auto* system = layoutNodeAs<ParticleSystem>(node, name);
    if (!system)
        return;
    // The stored number is cast only after it matches one of the two modes; any other number is
    // reported through unhandled and the system keeps the mode it had.
    if (value == kParticleModeGravity || value == kParticleModeRadius)
        system->setEmitterMode(static_cast<ParticleEmitterMode>(value));
    else
        unhandled(node, name, "emitter mode");
}

void ParticleSystemQuadLoader::handleInteger(Node* node, Node* parent, const std::string& name, int value,
                                             LayoutReader* reader) {
    if (name != "totalParticles")
        return NodeLoader::handleInteger(node, parent, name, value, reader);
    auto* system = layoutNodeAs<ParticleSystem>(node, name);
    if (!system)
        return;
    // Both ends are accepted: 0 and 100000 pass, while -1 and 100001 are logged and leave the
    // count as it was. The test has to come before the cast below, since -1 turned into a 32-bit
    // unsigned value would ask for 4294967295 particles.
    if (value < 0 || value > kMaxTotalParticles) {
        logAt(LogLevel::Warning, "layout: particle count %d refused", value);
        return;
    }
    system->setTotalParticles(static_cast<unsigned int>(value));
}

void ParticleSystemQuadLoader::handlePoint(Node* node, Node* parent, const std::string& name,
                                           const Point& point, LayoutReader* reader) {
    if (name != "posVar" && name != "gravity")
        return NodeLoader::handlePoint(node, parent, name, point, reader);
    // The guard above lets just two names through, so the else branch can only mean "gravity". A
    // name added to the guard needs its own branch here, or its value would end up as gravity.
    // handleFloat is built the same way.
    if (auto* system = layoutNodeAs<ParticleSystem>(node, name)) {
        if (name == "posVar")
            system->setPosVar(point);
        else
            system->setGravity(point);
    }
}

void ParticleSystemQuadLoader::handleFloat(Node* node, Node* parent, const std::string& name, float value,
                                           LayoutReader* reader) {
    // These two are stored as a single float without a variance, which is why they are not in
    // kFloatPairs.
    if (name != "emissionRate" && name != "duration")
        return NodeLoader::handleFloat(node, parent, name, value, reader);
    if (auto* system = layoutNodeAs<ParticleSystem>(node, name)) {
        if (name == "emissionRate")
            system->setEmissionRate(value);
        else
            system->setDuration(value);
    }
}

void ParticleSystemQuadLoader::handleFloatVar(Node* node, Node* parent, const std::string& name, float value,
                                              float variance, LayoutReader* reader) {
    // A stored "speed" of 60 with variance 10 matches its row and becomes setSpeed(60) followed by
    // setSpeedVar(10).
    for (const FloatPair& pair : kFloatPairs)
        if (name == pair.name) {
            if (auto* system = layoutNodeAs<ParticleSystem>(node, name)) {
                (system->*pair.value)(value);
                (system->*pair.variance)(variance);
            }
            // Placed outside the node check, so a matched name ends here even if the node was of
            // the wrong kind. Only a name that no row holds reaches the base handler below the
            // loop.
            return;
        }
    NodeLoader::handleFloatVar(node, parent, name, value, variance, reader);
}

void ParticleSystemQuadLoader::handleColour4FVar(Node* node, Node* parent, const std::string& name,
                                                 const Colour4F& colour, const Colour4F& variance,
                                                 LayoutReader* reader) {
    if (name != "startColor" && name != "endColor")
        return NodeLoader::handleColour4FVar(node, parent, name, colour, variance, reader);
    if (auto* system = layoutNodeAs<ParticleSystem>(node, name)) {
        // Colour and variance are set together, so a start or end colour never keeps the variance
        // of an earlier value.
        if (name == "startColor") {
            system->setStartColor(colour);
            system->setStartColorVar(variance);
        } else {
            system->setEndColor(colour);
            system->setEndColorVar(variance);
        }
    }
}

void ParticleSystemQuadLoader::handleBlendFunc(Node* node, Node* parent, const std::string& name,
                                               const BlendFunc& blend, LayoutReader* reader) {
    if (name != "blendFunc")
        return NodeLoader::handleBlendFunc(node, parent, name, blend, reader);
    if (auto* system = layoutNodeAs<ParticleSystem>(node, name))
        system->setBlendFunc(blend);
}

void ParticleSystemQuadLoader::handleTexture(Node* node, Node* parent, const std::string& name,
                                             Texture2D* texture, LayoutReader* reader) {
    if (name != "texture")
        return NodeLoader::handleTexture(node, parent, name, texture, reader);
    // A null texture is skipped and the system keeps the one it has; the name still counts as
    // handled.
    if (auto* system = layoutNodeAs<ParticleSystem>(node, name))
        if (texture)
            system->setTexture(texture);
}

} // namespace engine
