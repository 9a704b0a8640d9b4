#include "manager/sprite/EffectPartice.h"

#include "engine/graphics/ParticleSystemQuad.h"

EffectPartice* EffectPartice::createEffectPartice(const char* file) {
    auto* layer = new EffectPartice();
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->m_strFileName = file ? file : "";
    layer->m_pEmitter = engine::ParticleSystemQuad::create(layer->m_strFileName);
    layer->autorelease();
    return layer;
}
