/*
 * Fills the base layer's emitter at creation, taking a null path as an empty name; only a failed
 * init makes the creation fail.
 */
#include "manager/sprite/EffectPartice.h"

#include "engine/base/Create.h"
#include "engine/graphics/ParticleSystemQuad.h"

EffectPartice* EffectPartice::createEffectPartice(const char* file) {
    return engine::createRefWith<EffectPartice>([&](EffectPartice* layer) {
        if (!layer->init())
            return false;
        layer->m_strFileName = file ? file : "";
        layer->m_pEmitter = engine::ParticleSystemQuad::create(layer->m_strFileName);
        return true;
    });
}
