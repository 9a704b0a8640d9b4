#pragma once
// The asset manager: loads sprite sheets and pictures into the engine's caches
// and records every file under an asset group, so that a scene can drop a
// whole group at once. On top of that it queues the figure loads of mounts,
// magic-weapon companions and player avatars (their sheets arrive in the
// background and the requester is called back once all are in), answers
// which avatar resource level the installed art covers, and keeps the
// display-mode and game-scene flags.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Texture2D;
}
class Player;

// The asset groups; the numbers are the contract between loaders and disposers.
enum CustomAssetType {
    kAssetSmallMap = 0,
    kAssetScene = 1,
    kAssetCommon = 2,
    kAssetScenePreload = 4,
    kAssetFigure = 5,
    kAssetLoadingSteps = 6,
    kAssetAsyncSprite = 8,
    kAssetEntityParts = 9,
    kAssetLogin = 10,
    kAssetLoadingScreen = 11,
    kAssetCheckScene = 13,
    kAssetSkillEffect = 14,
    kAssetGroupCount = 15
};

// The payload of a finished mount or companion load: the figure's kind and ids.
class CallBackObject : public engine::Ref {
public:
    static CallBackObject* create();
    bool init() { return true; }

    int kind = 0;
    int id1 = 0;
    int id2 = 0;
    int id3 = 0;
};

class CustomAssetManager : public engine::Ref {
public:
    // The completion of a background load or of a figure load.
    using AssetCallback = void (engine::Ref::*)(engine::Ref* object);

    // One pending figure load.
    struct _LoadStruct {
        // 1 mount, 3 player avatar, 4 magic-weapon companion.
        int kind = 0;
        int id1 = 0;
        int id2 = 0;
        int id3 = 0;
        // Held while queued, until its callback has run; may be null.
        engine::RefPtr<engine::Ref> target;
        AssetCallback callback = nullptr;
        std::vector<std::string> files;
        // The distinct sheet names arrived so far, and their count.
        std::set<std::string> arrived;
        int loaded = 0;
    };

    enum BeastType { kBeastNone = 0, kBeastMount = 1, kBeastRideWeapon = 2 };
    enum AvatarType { kAvatarTypeCount = 4 };

    // Created on first use; never fails.
    static CustomAssetManager* sharedAssetManager();
    // The manager when one exists, else null (never creates one).
    static CustomAssetManager* existingAssetManager();
    // Destroys the singleton; the next sharedAssetManager builds a new one.
    static void purgeSharedAssetManager();

    // Also purges the combat registry, the world map, the client state, the
    // configuration database manager and the network manager, in this order.
    ~CustomAssetManager() override;
    virtual bool init();

    // ---- Loading; each records the file under the group ----
    // ".plist" as a sheet into the frame cache, any other name as a picture.
    void loadAsset(const std::string& file, int group);
    void loadAssetToSpriteFrameCache(const std::string& sheet, int group);
    void loadAssetToTextureCache(const std::string& file, int group);
    // The picture in the background; the callback gets the texture (null when
    // it does not load) on the main thread, the target is kept until then.
    void asyncLoadAssetToTextureCache(const std::string& file, int group, engine::Ref* target,
                                      AssetCallback callback);
    // Only for a ".plist": its ".png" picture in the background, recorded
    // under the ".png" name; the caller adds the frames when it arrived.
    void asyncloadAssetToSpriteFrameCache(const std::string& sheet, int group, engine::Ref* target,
                                          AssetCallback callback);
    // As the previous, and any other name as a picture in the background.
    void loadAssetAsync(const std::string& file, int group, engine::Ref* target, AssetCallback callback);
    // The engine's default pixel format: 0 RGBA8888, 2 RGB565, 6 RGBA4444.
    void setTextureFormatRGBA8888(int format);

    // ---- Disposal ----
    // Frames of the group's sheets and its pictures, then unused textures.
    void disposeAssets(int group);
    // Only the group's sheets, with their ".png" and ".pvr" pictures; group 5
    // also forgets the avatar, mounted-avatar and mount sets.
    void disposeSpriteFrameAssets(int group);
    // One recorded file of the group: its picture and frames.
    void disposeAssets(int group, const std::string& file);
    // Each name, dropped from group 5's record when there.
    void disposeAssets(const std::vector<std::string>& files);
    void disposeAllAsset();
    void disposeUnusedAsset();
    void removeTextureWithName(const std::string& file);
    void removeUnusedSpriteFramesFromFile(const std::string& sheet);
    void removeSpriteFrameWithArray(const char* const* sheets, int count);
    // The game scene's 30-second heartbeat: unused figure frames and textures go.
    void removeResourcesTick();
    void removeBeast();

    // ---- Figure loads ----
    // Type 1 queues the mount's sheets; type 2 (ride weapon) loads the
    // model's sheets at once into group 5 with no callback; 0 does nothing.
    // The fourth integer is not used.
    void loadBeastObjectAsset(int type, int mount, int model, int spare, engine::Ref* target,
                              AssetCallback callback, bool front);
    void loadMagicWeaponAsset(int model, int level, engine::Ref* target, AssetCallback callback, bool front);
    // The avatar callback gets an integer object holding the variant.
    void loadPlayerAsset(int job, int key, engine::Ref* target, AssetCallback callback, bool front);
    // Starts the background load of each non-empty sheet, as RGBA4444, with
    // the front flag as priority; each arrival reaches asynsLoadingCallBackComplit.
    void loadAnimation(const std::vector<std::string>& sheets, bool front);
    void addDynamicQueue(const std::vector<std::string>& sheets, bool front) { loadAnimation(sheets, front); }
    // A sheet of the figure queue arrived (a null texture: it did not load,
    // which counts as arrived so that nobody waits for ever).
    virtual void asynsLoadingCallBackComplit(engine::Texture2D* texture, const std::string& sheet);
    // The queue's scheduled form, one step a frame: a null head is dropped,
    // a head with no sheet left is finished, else its first sheet is loaded
    // at once into group 5 and taken off its list. With the queue empty it
    // unschedules itself. A figure queued without any sheet schedules it, so
    // that its callback still comes.
    void loadPlayerResourcesTick(float dt);

    // ---- Avatar sets ----
    // The key to load for (job, key) when the avatar sets are full: frees a
    // set no present player uses, or borrows a present player's of the same
    // job; 0 or less cancels.
    int checkPlayerAsset1(int job, int key, bool front);
    int checkPlayerOnHorseAsset1(int job, int key, bool front);
    // The key when its set is loaded, else 0.
    int checkPlayerAsset(int key) const;
    int checkPlayerOnHorseAsset(int key) const;
    // Disposes of one set and has its present players refresh their clothes.
    void disPlayerRes(int key);
    void disPlayerOnHorseRes(int key);
    // Another player left the map: his sets go unless another present
    // player (unmounted, or mounted for the mounted set) uses them.
    void disPlayerLeaveRes(int playerId);

    // ---- Resource level ----
    // The smaller of the level and the installed activity-resource level
    // rank, a rank below 20 counting as 20: the highest level whose art is present.
    int getHaveAssetMaxLevel(int level) const;
    // The substitute avatar of the type (0 to 3) and index (1 to 4) when the
    // art for the level is not installed, else the id.
    int getHaveAssetMaxLevelAvatarID(int type, int level, int index, int id) const;

    // ---- Records, for the disposers and tests ----
    const std::map<std::string, std::string>* groupRecord(int group) const;
    const std::map<int, std::vector<std::string>>& avatarSets() const { return m_avatarSets; }
    const std::map<int, std::vector<std::string>>& mountedAvatarSets() const { return m_mountedAvatarSets; }
    const std::map<int, std::vector<std::string>>& mountSets() const { return m_mountSets; }
    const std::map<int, std::vector<std::string>>& companionSets() const { return m_companionSets; }
    const std::vector<_LoadStruct*>& loadQueue() const { return m_loadQueue; }

    // The game scene is on the stage (set on its entering, cleared on its leaving).
    void setInGameScene(bool on) { m_bInGameScene = on; }
    bool isInGameScene() const { return m_bInGameScene; }

    // 1 for the high-definition set, 0 for the low one. Only the display-mode
    // decision at launch changes it.
    bool m_bIsHD = true;

private:
    using SetMap = std::map<int, std::vector<std::string>>;

    CustomAssetManager() = default;
    // The group's record, or null after the check line when there is none.
    std::map<std::string, std::string>* record(int group, const char* operation, int line);
    void queueFigure(_LoadStruct* load, SetMap& sets, int key, const std::vector<std::string>& sheets,
                     engine::Ref* target, AssetCallback callback, bool front);
    void finish(_LoadStruct* load);
    int checkAsset1(SetMap& sets, bool mounted, int job, int key, bool front);
    void disposeSet(SetMap& sets, int key);
    void disposeSetRefreshing(SetMap& sets, bool mounted, int key);
    // The players of the combat registry, the own player first.
    static std::vector<Player*> presentPlayers();
    static bool keyInUse(const std::vector<Player*>& players, int key, bool mounted, const Player* except);

    std::map<int, std::map<std::string, std::string>> m_groups;
    SetMap m_avatarSets;
    SetMap m_mountedAvatarSets;
    SetMap m_mountSets;
    SetMap m_companionSets;
    std::vector<_LoadStruct*> m_loadQueue;
    bool m_bInGameScene = false;
};
