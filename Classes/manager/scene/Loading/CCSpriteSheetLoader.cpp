/*
 * Adds a sheet's frames to the frame cache once its picture has loaded in the background, then
 * tells the owning BaseLoading, if it still has one, that one more load is over.
 */
#include "manager/scene/Loading/CCSpriteSheetLoader.h"

#include "engine/base/Create.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "manager/scene/Loading/BaseLoading.h"

CCSpriteSheetLoader* CCSpriteSheetLoader::create(const std::string& sheetName, BaseLoading* owner) {
    return engine::adoptCreated(new (std::nothrow) CCSpriteSheetLoader(),
                                [&](CCSpriteSheetLoader* loader) { return loader->init(sheetName, owner); });
}

bool CCSpriteSheetLoader::init(const std::string& sheetName, BaseLoading* owner) {
    this->sheetName = sheetName;
    this->owner = owner;
    return true;
}

void CCSpriteSheetLoader::spriteSheetLoaderCallback(engine::Ref* texture) {
    // A completion without a Texture2D adds no frames but is still reported, so the owner's count
    // does not stall.
    if (auto* picture = dynamic_cast<engine::Texture2D*>(texture))
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheetName, picture);
    if (owner)
        owner->assetsCountRetain(texture);
}
