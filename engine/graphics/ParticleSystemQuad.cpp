#include "engine/graphics/ParticleSystemQuad.h"

#include <cmath>

namespace engine {

namespace {

uint8_t toByte(float v) {
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    return uint8_t(std::lround(v * 255.0f));
}

} // namespace

ParticleSystemQuad* ParticleSystemQuad::create() {
    return makeParticleSystem<ParticleSystemQuad>([](ParticleSystemQuad* p) { return p->init(); });
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile) {
    return makeParticleSystem<ParticleSystemQuad>(
        [&](ParticleSystemQuad* p) { return p->initWithFile(plistFile); });
}

ParticleSystemQuad* ParticleSystemQuad::createWithTotalParticles(unsigned int numberOfParticles) {
    return makeParticleSystem<ParticleSystemQuad>(
        [&](ParticleSystemQuad* p) { return p->initWithTotalParticles(numberOfParticles); });
}

void ParticleSystemQuad::postStep() {
    m_quads.resize(m_particleCount);
    const Point current = currentEmitterPosition();
    const bool followsEmitter = m_positionType == kParticlePositionTypeGrouped;
    for (unsigned int i = 0; i < m_particleCount; ++i) {
        const Particle& p = m_particles[i];
        // Free and relative particles stay where they were born when the emitter moves.
        Point at = followsEmitter
                       ? p.pos
                       : Point(p.pos.x - (current.x - p.startPos.x), p.pos.y - (current.y - p.startPos.y));
        if (m_batchNode)
            at = Point(at.x + m_position.x, at.y + m_position.y);

        Colour4B colour(toByte(p.colour.r), toByte(p.colour.g), toByte(p.colour.b), toByte(p.colour.a));
        if (m_opacityModifyRGB) {
            colour.r = uint8_t(colour.r * colour.a / 255);
            colour.g = uint8_t(colour.g * colour.a / 255);
            colour.b = uint8_t(colour.b * colour.a / 255);
        }
        const float half = p.size / 2;
        Quad& q = m_quads[i];
        const Point corners[4] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}}; // bl br tl tr
        QuadVertex* vertices[4] = {&q.bl, &q.br, &q.tl, &q.tr};
        // Spin is clockwise in degrees.
        const float r = -p.rotation * 3.14159265358979323846f / 180.0f;
        const float cr = std::cos(r), sr = std::sin(r);
        for (int k = 0; k < 4; ++k) {
            const Point& c = corners[k];
            vertices[k]->position = p.rotation != 0
                                        ? Point(at.x + c.x * cr - c.y * sr, at.y + c.x * sr + c.y * cr)
                                        : Point(at.x + c.x, at.y + c.y);
            vertices[k]->colour = colour;
        }
        q.bl.u = 0, q.bl.v = 1;
        q.br.u = 1, q.br.v = 1;
        q.tl.u = 0, q.tl.v = 0;
        q.tr.u = 1, q.tr.v = 0;
    }
}

} // namespace engine
