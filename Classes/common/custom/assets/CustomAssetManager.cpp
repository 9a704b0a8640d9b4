#include "common/custom/assets/CustomAssetManager.h"

#include <algorithm>

#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Scheduler.h"
#include "manager/map/GameMap.h"
#include "net/NetManager.h"

namespace {
CustomAssetManager* s_sharedAssetManager = nullptr;
// The art every package carries.
constexpr int kBaseLevelRank = 20;

bool isSheet(const std::string& file) {
    static const std::string kSheetEnding = ".plist";
    return file.size() >= kSheetEnding.size() &&
           file.compare(file.size() - kSheetEnding.size(), kSheetEnding.size(), kSheetEnding) == 0;
}
} // namespace

CustomAssetManager* CustomAssetManager::sharedAssetManager() {
    if (!s_sharedAssetManager) {
        s_sharedAssetManager = new CustomAssetManager();
        s_sharedAssetManager->init();
    }
    return s_sharedAssetManager;
}

void CustomAssetManager::purgeSharedAssetManager() {
    CustomAssetManager* manager = s_sharedAssetManager;
    s_sharedAssetManager = nullptr;
    engine::releaseIf(manager);
}

CustomAssetManager::~CustomAssetManager() {
    // The network manager and the client state go with the assets at teardown.
    NetManager::purgeSharedNetManager();
    DataManager::purgeSharedDataManager();
    GameMap::purgeSharedGameMap();
}

bool CustomAssetManager::init() {
    return true;
}

int CustomAssetManager::getHaveAssetMaxLevel(int level) const {
    return std::min(level, std::max(StaticVariable::s_nActivityUpdateLevelRank, kBaseLevelRank));
}

void CustomAssetManager::loadAsset(const std::string& file, int group) {
    (void)group;
    if (isSheet(file))
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(file);
    else
        engine::TextureCache::getInstance()->addImage(file);
}

void CustomAssetManager::loadAssetToSpriteFrameCache(const std::string& sheet, int group) {
    (void)group;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

void CustomAssetManager::asyncloadAssetToSpriteFrameCache(const std::string& sheet, int group,
                                                          engine::Ref* target, AssetCallback callback) {
    std::string picture = sheet;
    if (isSheet(picture))
        picture.replace(picture.size() - 6, 6, ".png");
    asyncLoadAssetToTextureCache(picture, group, target, callback);
}

void CustomAssetManager::asyncLoadAssetToTextureCache(const std::string& file, int group, engine::Ref* target,
                                                      AssetCallback callback) {
    (void)group;
    engine::TextureCache::getInstance()->addImageAsync(file, target,
                                                       [target, callback](engine::Texture2D* texture) {
                                                           if (target && callback)
                                                               (target->*callback)(texture);
                                                       });
}

namespace {
// Calls back on the main thread's next turn, keeping the target until then.
void callBackLater(engine::Ref* target, CustomAssetManager::AssetCallback callback) {
    if (!target || !callback)
        return;
    target->retain();
    engine::Scheduler::post([target, callback] {
        (target->*callback)(nullptr);
        target->release();
    });
}
} // namespace

void CustomAssetManager::loadMagicWeaponAsset(int avatarId, int tier, engine::Ref* target,
                                              AssetCallback callback, bool own) {
    (void)avatarId, (void)tier, (void)own;
    callBackLater(target, callback);
}

void CustomAssetManager::loadBeastObjectAsset(int kind, int model, int job, int extra, engine::Ref* target,
                                              AssetCallback callback, bool own) {
    (void)kind, (void)model, (void)job, (void)extra, (void)own;
    callBackLater(target, callback);
}
