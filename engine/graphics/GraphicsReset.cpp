#include "engine/graphics/GraphicsReset.h"

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

void purgeCaches() {
    // Frames hold textures, so they go first.
    SpriteFrameCache::getInstance()->reset();
    TextureCache::getInstance()->reset();
}

} // namespace

void resetGraphics() {
    purgeCaches();
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
}

void registerGraphicsPurgeHook() {
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Director::getInstance()->addPurgeHook(purgeCaches);
}

} // namespace engine
