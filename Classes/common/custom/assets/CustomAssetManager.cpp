#include "common/custom/assets/CustomAssetManager.h"

#include "data/DataManager.h"
#include "net/NetManager.h"

namespace {
CustomAssetManager* s_sharedAssetManager = nullptr;
}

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
}

bool CustomAssetManager::init() {
    return true;
}
