/*
 * Loads and unloads sprite sheets by scanning a fixed table that pairs window ids with sheet
 * files.
 */
#include "common/UIWindow/UIResource.h"

#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"

// An id may own several rows, as 23 does here, so both scans must run on after a first match.
const UIBindResource g_arrUIBindResource[2] = {
    {23, "20130603/Resources/FactionWarPlayer_1.plist"},
    {23, "20130603/Resources/FactionWarPlayer_2.plist"},
};

void UIResource::preloadResourceByWindowID(WindowID id) {
    for (const UIBindResource& row : g_arrUIBindResource)
        if (row.nWindowID == id)
            engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(row.szFile);
}

void UIResource::removeResourceByWindowID(WindowID id) {
    for (const UIBindResource& row : g_arrUIBindResource)
        if (row.nWindowID == id)
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(row.szFile);
    engine::TextureCache::getInstance()->removeUnusedTextures();
}
