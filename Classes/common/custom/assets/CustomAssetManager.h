#pragma once
// The asset manager: owns the loaded sheets and keeps which asset set (high or
// low definition) this process uses.
#include <string>

#include "engine/base/Ref.h"

class CustomAssetManager : public engine::Ref {
public:
    // Created on first use; never fails.
    static CustomAssetManager* sharedAssetManager();
    // Destroys the singleton; the next sharedAssetManager builds a new one.
    static void purgeSharedAssetManager();

    ~CustomAssetManager() override;
    virtual bool init();

    // The smaller of the level and the installed activity-resource level rank,
    // a rank below 20 counting as 20: the highest level whose art is present.
    int getHaveAssetMaxLevel(int level) const;
    // Loads a sheet (".plist") into the frame cache, any other file into the
    // texture cache, now. The group is not recorded yet.
    void loadAsset(const std::string& file, int group);
    // Loads a frame sheet into the frame cache now.
    void loadAssetToSpriteFrameCache(const std::string& sheet, int group);

    // The completion of a background load, with the texture (null on failure).
    using AssetCallback = void (engine::Ref::*)(engine::Ref* texture);
    // Loads the sheet's picture (the sheet's name with ".png") in the
    // background; the callback runs on the main thread with the texture and
    // the target is kept alive until then. The frames are the caller's step.
    void asyncloadAssetToSpriteFrameCache(const std::string& sheet, int group, engine::Ref* target,
                                          AssetCallback callback);
    // Loads a picture into the texture cache in the background.
    void asyncLoadAssetToTextureCache(const std::string& file, int group, engine::Ref* target,
                                      AssetCallback callback);
    // Releases the assets of a group. Groups are not recorded yet, so nothing
    // is released; the shared caches drop unused entries on their own sweeps.
    void disposeAssets(int group) { (void)group; }
    void disposeSpriteFrameAssets(int group) { (void)group; }
    // The art of a magic weapon, and of a mount-type figure, loaded for a
    // preview. Figure art is not packaged yet: nothing is loaded, and the
    // callback runs on the main thread's next turn with no texture.
    void loadMagicWeaponAsset(int avatarId, int tier, engine::Ref* target, AssetCallback callback, bool own);
    void loadBeastObjectAsset(int kind, int model, int job, int extra, engine::Ref* target,
                              AssetCallback callback, bool own);

    // 1 for the high-definition set, 0 for the low one. Only the display-mode
    // decision at launch changes it.
    bool m_bIsHD = true;

private:
    CustomAssetManager() = default;
};
