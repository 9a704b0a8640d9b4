/*
 * Empties the shared graphics caches in one fixed order, either through resetGraphics, which also
 * restores the pixel format, GL error and font system, or through the director's purge hook, which
 * runs the cache part alone.
 */
#include "engine/graphics/GraphicsReset.h"

#include "engine/graphics/AnimationCache.h"
#include "engine/graphics/BitmapFontConfiguration.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/LabelFont.h"
#include "engine/graphics/ShaderCache.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

void purgeCaches() {
    // Animations hold frames and frames hold textures, so they go in that order.
    AnimationCache::getInstance()->reset();
    SpriteFrameCache::getInstance()->reset();
    TextureCache::getInstance()->reset();
    ShaderCache::getInstance()->reset();
    BitmapFontConfiguration::purgeCache();
}

} // namespace

void resetGraphics() {
    purgeCaches();
    Texture2D::setDefaultAlphaPixelFormat(PixelFormat::RGBA8888);
    setGLError(GL_ERROR_NONE);
    LabelFontSystem::getInstance().reset();
}

void registerGraphicsPurgeHook() {
    // The flag lasts for the whole run, so later calls return early and the director holds this
    // hook once.
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    Director::getInstance()->addPurgeHook(purgeCaches);
}

} // namespace engine
