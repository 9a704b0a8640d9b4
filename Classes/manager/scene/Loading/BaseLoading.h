#pragma once
// The base of the loading scene: a window that counts the assets it expects
// and receives one callback per finished background load. Sheets load either
// all at once or as chains of groups, one sheet at a time.
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "manager/scene/Loading/CCSpriteSheetLoader.h"
#include "manager/ui/UIBaseLayer.h"

namespace engine {
class Scene;
}

class BaseLoading : public UIBaseLayer {
public:
    // An optional hook given to init.
    using FinishCallback = void (engine::Ref::*)(engine::Ref* object);
    // Chains after their first sheet always load with this asset type.
    static constexpr int kChainAssetType = 2;
    static constexpr int kLoadingAssetGroup = 11;

    BaseLoading() = default;
    // Releases the hook's target, disposes of the loading group and tells the
    // loaders still waiting that nobody is listening any more.
    ~BaseLoading() override;

    bool init() override;
    // False without a target or a callback.
    virtual bool init(engine::Ref* target, FinishCallback callback);

    // Queues names for the subclass to load later; nothing is loaded here.
    virtual void prepareAssetCount(const char* const* names, int count, int type);
    virtual void loadAsset(const std::string& name, int type);
    virtual void loadAsset(const char* const* names, int count, int type);
    virtual void loadSpriteSheetAsset(const std::string& name, int type);
    virtual void loadSpriteSheetAsset(const char* const* names, int count, int type);
    // One finished load, counted by assetsCountRetain: the chain step.
    virtual void loadAssetAsyncCallBack(engine::Ref* object);
    // Every name at once, into the texture cache.
    virtual void loadTexture2DAssetAsync(const char* const* names, int count, int type);
    // Every name at once, into the frame cache.
    virtual void loadSpriteSheetAssetAsync(const char* const* names, int count, int type);
    // Appends a chain group; with the start flag its first sheet starts.
    virtual void loadSpriteSheetAssetAsync(const char* const* names, int count, int type, bool start);
    void toScene(engine::Scene* scene);

    // Counts a finished load, then takes the chain step.
    void assetsCountRetain(engine::Ref* object);
    // Logs both counts; true when they are equal.
    bool isAsyncLoadAssetsFinish();
    void disposeLoadingAsset();
    // Calls the hook given to init with this loading, when there is one.
    void callFinishHook();

    int getAssetsCount() const { return m_nAssetsCount; }
    int getAsyncCallBackCount() const { return m_nAsyncCallBackCount; }
    const std::vector<std::string>& getPreparedNames() const { return preparedNames; }
    const std::vector<int>& getPreparedTypes() const { return preparedTypes; }
    engine::Ref* getFinishTarget() const { return finishTarget.get(); }
    FinishCallback getFinishCallback() const { return finishCallback; }

protected:
    // Starts the background load of one sheet through a new loader.
    void startSheet(const std::string& name, int type);

    std::vector<std::string> preparedNames;
    std::vector<int> preparedTypes;
    std::vector<std::vector<std::string>> chainGroups;
    std::vector<int> chainCounts;
    int chainGroup = 0;
    int chainIndex = 0;
    int chainMark = 0;
    int m_nAssetsCount = 0;
    int m_nAsyncCallBackCount = 0;
    engine::RefPtr<engine::Ref> finishTarget;
    FinishCallback finishCallback = nullptr;
    // The loaders started; each forgets this loading when it goes.
    std::vector<engine::RefPtr<CCSpriteSheetLoader>> m_loaders;
};
