/*
 * Counts the assets a loading scene expects against those that have finished, and starts loads
 * through CustomAssetManager either directly by name or in the background. A background load goes
 * through a CCSpriteSheetLoader, whose completion comes back to assetsCountRetain; that raises the
 * finished count and then takes the chain step. Both counts are shared with subclasses, and the
 * direct load calls here leave them alone.
 */
#include "manager/scene/Loading/BaseLoading.h"

#include "common/custom/assets/CustomAssetManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "manager/scene/Loading/CCSpriteSheetLoader.h"

BaseLoading::~BaseLoading() {
    // The owners are cleared before anything else goes: a load may complete after this object is
    // destroyed, and its loader would then call into freed memory.
    for (auto& loader : m_loaders)
        loader->clearOwner();
    finishTarget.reset();
    disposeLoadingAsset();
}

bool BaseLoading::init() {
    m_nAsyncCallBackCount = 0;
    return UIBaseLayer::init();
}

bool BaseLoading::init(engine::Ref* target, FinishCallback callback) {
    if (!target || !callback)
        return false;
    finishTarget.reset(target);
    finishCallback = callback;
    return UIBaseLayer::init();
}

void BaseLoading::prepareAssetCount(const char* const* names, int count, int type) {
    // Names are copied into strings, so the caller's array may go after the call. preparedNames
    // and preparedTypes stay parallel: entry i of one belongs to entry i of the other.
    m_nAssetsCount += count;
    for (int i = 0; i < count; ++i) {
        preparedNames.emplace_back(names[i]);
        preparedTypes.push_back(type);
    }
}

void BaseLoading::loadAsset(const std::string& name, int type) {
    CustomAssetManager::sharedAssetManager()->loadAsset(name, type);
}

void BaseLoading::loadAsset(const char* const* names, int count, int type) {
    for (int i = 0; i < count; ++i)
        loadAsset(names[i], type);
}

void BaseLoading::loadSpriteSheetAsset(const std::string& name, int type) {
    CustomAssetManager::sharedAssetManager()->loadAssetToSpriteFrameCache(name, type);
}

void BaseLoading::loadSpriteSheetAsset(const char* const* names, int count, int type) {
    for (int i = 0; i < count; ++i)
        loadSpriteSheetAsset(names[i], type);
}

void BaseLoading::startSheet(const std::string& name, int type) {
    CCSpriteSheetLoader* loader = CCSpriteSheetLoader::create(name, this);
    if (!loader)
        return;
    m_loaders.emplace_back(loader);
    CustomAssetManager::sharedAssetManager()->asyncloadAssetToSpriteFrameCache(
        name, type, loader,
        static_cast<CustomAssetManager::AssetCallback>(&CCSpriteSheetLoader::spriteSheetLoaderCallback));
}

void BaseLoading::loadSpriteSheetAssetAsync(const char* const* names, int count, int type) {
    for (int i = 0; i < count; ++i) {
        ++m_nAssetsCount;
        startSheet(names[i], type);
    }
}

void BaseLoading::loadTexture2DAssetAsync(const char* const* names, int count, int type) {
    for (int i = 0; i < count; ++i) {
        CCSpriteSheetLoader* loader = CCSpriteSheetLoader::create(names[i], this);
        if (!loader)
            continue;
        // Counted only once the loader exists, so a name that got no loader is not waited for.
        ++m_nAssetsCount;
        m_loaders.emplace_back(loader);
        CustomAssetManager::sharedAssetManager()->asyncLoadAssetToTextureCache(
            names[i], type, loader,
            static_cast<CustomAssetManager::AssetCallback>(&CCSpriteSheetLoader::spriteSheetLoaderCallback));
    }
}

void BaseLoading::loadSpriteSheetAssetAsync(const char* const* names, int count, int type, bool start) {
    chainGroups.emplace_back(names, names + count);
    chainCounts.push_back(count);
    m_nAssetsCount += count;
    // The start flag begins the first group, not the one just appended, so a second call with the
    // flag would start that same sheet again.
    if (start && !chainGroups.front().empty()) {
        startSheet(chainGroups.front().front(), type);
        chainMark = chainCounts.front();
    }
}

void BaseLoading::assetsCountRetain(engine::Ref* object) {
    ++m_nAsyncCallBackCount;
    loadAssetAsyncCallBack(object);
}

void BaseLoading::loadAssetAsyncCallBack(engine::Ref* object) {
    (void)object;
    if (isAsyncLoadAssetsFinish())
        return;
    const int groups = static_cast<int>(chainGroups.size());
    if (chainGroup >= groups)
        return;
    bool groupDone = true;
    // chainMark is the finished count at which the current group ends. With groups of 3 and 2 it
    // starts at 3: completions 1 and 2 start the group's second and third sheet, completion 3
    // moves to the next group, sets the mark to 5 and starts its first sheet, completion 4 starts
    // the last one, and completion 5 returns above because both counts are equal.
    if (m_nAsyncCallBackCount < chainMark) {
        ++chainIndex;
        if (chainIndex < chainCounts[chainGroup]) {
            startSheet(chainGroups[chainGroup][chainIndex], kChainAssetType);
            groupDone = false;
        }
    }
    if (!groupDone)
        return;
    ++chainGroup;
    if (chainGroup < groups) {
        chainMark += chainCounts[chainGroup];
        chainIndex = 0;
        if (!chainGroups[chainGroup].empty())
            startSheet(chainGroups[chainGroup].front(), kChainAssetType);
    }
}

bool BaseLoading::isAsyncLoadAssetsFinish() {
    engine::log("m_nAsyncCallBackCount : %d,m_nAssetsCount :%d", m_nAsyncCallBackCount, m_nAssetsCount);
    return m_nAsyncCallBackCount == m_nAssetsCount;
}

void BaseLoading::callFinishHook() {
    if (finishTarget && finishCallback)
        (finishTarget.get()->*finishCallback)(this);
}

void BaseLoading::disposeLoadingAsset() {
    CustomAssetManager::sharedAssetManager()->disposeAssets(kLoadingAssetGroup);
}

void BaseLoading::toScene(engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(scene);
}
