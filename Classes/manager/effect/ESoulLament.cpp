/*
 * Builds the full soul first because the batch takes its texture from it, then adds the small
 * souls to the same batch.
 */
#include "manager/effect/ESoulLament.h"

#include "engine/graphics/Texture2D.h"
#include "manager/effect/EParticleSoul.h"

ESoulLament* ESoulLament::create() {
    return engine::createRefWith<ESoulLament>([](ESoulLament* lament) { return lament->init(); });
}

bool ESoulLament::init() {
    EParticleSoul* main = EParticleSoul::create();
    if (!main || !initWithTexture(main->getTexture(), kCapacity))
        return false;
    addChild(main);
    // A small soul that cannot be created is skipped; the batch still succeeds.
    for (int i = 0; i < kSmallSouls; ++i)
        if (EParticleSoul* small = EParticleSoul::create(kSmallParticles))
            addChild(small);
    return true;
}
