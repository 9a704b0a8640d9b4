// Particle property lists, embedded texture data included: arbitrary bytes
// read as an emitter's dictionary. A system that loads runs a few seconds
// without ever holding more particles than its pool, and an embedded texture
// it took lies inside the picture size limits.
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/PropertyList.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/ScratchFolder.h"

FUZZ_TARGET(particle) {
    const harness::ScratchFolder& scratch = harness::ScratchFolder::get();
    engine::Dictionary* dictionary =
        engine::PropertyList::dictionaryFromData(reinterpret_cast<const char*>(data), size, "fuzz/fx.plist");
    bool ok = true;
    {
        engine::RefPtr<engine::ParticleSystem> system(new engine::ParticleSystem());
        system->release();
        if (system->initWithDictionary(dictionary, "fuzz/")) {
            if (engine::Texture2D* texture = system->getTexture())
                if (texture->getPixelsWide() <= 0 || texture->getPixelsWide() > engine::kMaxImageSide ||
                    texture->getPixelsHigh() <= 0 || texture->getPixelsHigh() > engine::kMaxImageSide)
                    ok = fuzz::failed("a texture of %d x %d was taken", texture->getPixelsWide(),
                                      texture->getPixelsHigh());
            for (int frame = 0; ok && frame < 30; ++frame) {
                system->update(0.1f);
                if (system->getParticleCount() > system->getTotalParticles())
                    ok = fuzz::failed("%u particles in a pool of %u", system->getParticleCount(),
                                      system->getTotalParticles());
            }
        }
        system->cleanup();
    }
    scratch.reset();
    return ok;
}
