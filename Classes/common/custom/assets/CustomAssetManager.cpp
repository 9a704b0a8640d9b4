/*
 * Loads sheets and pictures into the engine's caches and keeps, per numbered group, the names it
 * loaded so that a group can be disposed of as a whole. Avatars, mounts and companions take a
 * longer path: a load method builds the sheet names, queueFigure records the set and queues a
 * request, loadAnimation fetches the pictures, and asynsLoadingCallBackComplit counts arrivals and
 * finishes requests whose sheets are in. These requests share one queue, and finish() deletes a
 * request after its callback. The set maps remember which sheets belong to a key, and avatar sets
 * can be replaced or lent at a limit.
 */
#include "common/custom/assets/CustomAssetManager.h"

#include <algorithm>
#include <cstdio>

#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "db/DBManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/BaseAttribute.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "net/NetManager.h"

namespace {

CustomAssetManager* s_sharedAssetManager = nullptr;
constexpr const char* kSource = "Classes/common/custom/assets/CustomAssetManager";
// The art every package carries.
constexpr int kBaseLevelRank = 20;
// How many sets are kept before a new one replaces an old one.
constexpr std::size_t kMaxMountSets = 9;
constexpr std::size_t kMaxAvatarSets = 5;

const std::string kSheetEnding = ".plist";

bool isSheet(const std::string& file) {
    // The size test comes first so the offset cannot wrap on a name shorter than ".plist".
    return file.size() >= kSheetEnding.size() &&
           file.compare(file.size() - kSheetEnding.size(), kSheetEnding.size(), kSheetEnding) == 0;
}

// The sheet's name with another ending in place of ".plist".
std::string withEnding(const std::string& sheet, const char* ending) {
    // The name must already end in ".plist", as the last six characters are cut unchecked:
    // "a/b.plist" with ".png" gives "a/b.png".
    return sheet.substr(0, sheet.size() - kSheetEnding.size()) + ending;
}

engine::SpriteFrameCache* frames() {
    return engine::SpriteFrameCache::getInstance();
}

engine::TextureCache* textures() {
    return engine::TextureCache::getInstance();
}

std::string format(const char* pattern, const char* letter, int a, int b, int c) {
    char name[160];
    std::snprintf(name, sizeof(name), pattern, letter, a, b, c);
    return name;
}

// The sheet count a client-state table gives a model; 0 when it has none.
int tableCount(const engine::RefPtr<engine::IntDictionary>& table, int model) {
    auto* count = table ? table->objectForKeyAs<engine::Integer>(model) : nullptr;
    return count ? count->getValue() : 0;
}

// Sheets of a companion model by level 1 to 3; other models have one.
struct CompanionRow {
    int model;
    int counts[3];
};
const CompanionRow kCompanionSheets[] = {
    {778060, {1, 1, 1}}, {778130, {2, 2, 2}}, {778213, {1, 2, 2}},
    {778218, {1, 1, 1}}, {778247, {1, 2, 2}}, {778294, {1, 2, 2}},
};

int companionSheetCount(int model, int level) {
    // Model 778213 has 1 sheet at level 1 and 2 at level 2; a level outside 1 to 3, or a model not
    // listed, gives 1.
    for (const CompanionRow& row : kCompanionSheets)
        if (row.model == model)
            return level >= 1 && level <= 3 ? row.counts[level - 1] : 1;
    return 1;
}

// The avatar folders by job 1 to 4, the variant and the "b" sheet count.
struct JobArt {
    const char* pattern;
    int variant;
    int highSheets;
};
// The pattern takes the letter, job, variant and number, so job 1's first low sheet is
// "images/player/jujian/player_a_1_3_1.plist".
const JobArt kJobArt[] = {
    {"images/player/jujian/player_%s_%d_%d_%d.plist", 3, 2},
    {"images/player/tianque/player_%s_%d_%d_%d.plist", 4, 1},
    {"images/player/miaoyin/player_%s_%d_%d_%d.plist", 3, 1},
    {"images/player/yanyue/player_%s_%d_%d_%d.plist", 4, 2},
};
constexpr int kLowSheets = 2;

// The substitute avatars by type 0 to 3 and index 1 to 4.
const int kSubstituteAvatars[CustomAssetManager::kAvatarTypeCount][4] = {
    {777900, 777842, 777850, 777904},
    {777934, 777934, 777934, 777934},
    {777897, 777807, 777825, 777895},
    {777811, 777811, 777811, 777811},
};

} // namespace

CallBackObject* CallBackObject::create() {
    auto* object = new CallBackObject();
    object->init();
    object->autorelease();
    return object;
}

CustomAssetManager* CustomAssetManager::sharedAssetManager() {
    if (!s_sharedAssetManager) {
        s_sharedAssetManager = new CustomAssetManager();
        s_sharedAssetManager->init();
    }
    return s_sharedAssetManager;
}

CustomAssetManager* CustomAssetManager::existingAssetManager() {
    return s_sharedAssetManager;
}

namespace {

engine::SelSchedule tickSelector() {
    return static_cast<engine::SelSchedule>(&CustomAssetManager::loadPlayerResourcesTick);
}

} // namespace

void CustomAssetManager::purgeSharedAssetManager() {
    CustomAssetManager* manager = s_sharedAssetManager;
    // Cleared before the release, because the destructor tears down other singletons, and objects
    // dying with them may ask existingAssetManager(); they get null instead of a half-destroyed
    // manager.
    s_sharedAssetManager = nullptr;
    engine::releaseIf(manager);
}

CustomAssetManager::~CustomAssetManager() {
    // The scheduler must forget the tick, or it would call into a deleted object.
    if (engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler())
        scheduler->unscheduleSelector(tickSelector(), this);
    m_avatarSets.clear();
    m_mountedAvatarSets.clear();
    m_mountSets.clear();
    m_companionSets.clear();
    m_groups.clear();
    // Requests still waiting are deleted without running their callbacks.
    for (_LoadStruct* load : m_loadQueue) {
        delete load;
    }
    m_loadQueue.clear();
    // The scene's singletons go with the assets at teardown.
    FightManager::purgeInstance();
    GameMap::purgeSharedGameMap();
    DataManager::purgeSharedDataManager();
    DBManager::purgeSharedDBManager();
    NetManager::purgeSharedNetManager();
}

bool CustomAssetManager::init() {
    // Creates the empty record of each valid group. record() looks groups up without creating
    // them, so a number outside this range is treated as an error.
    for (int group = 0; group < kAssetGroupCount; ++group)
        m_groups[group];
    return true;
}

// Answers null for an unknown group, after handing the operation and line to checkLine(); callers
// must stop there.
std::map<std::string, std::string>* CustomAssetManager::record(int group, const char* operation, int line) {
    auto it = m_groups.find(group);
    if (it == m_groups.end()) {
        engine::checkLine(kSource, operation, line);
        return nullptr;
    }
    return &it->second;
}

const std::map<std::string, std::string>* CustomAssetManager::groupRecord(int group) const {
    auto it = m_groups.find(group);
    return it == m_groups.end() ? nullptr : &it->second;
}

// The ending alone decides the cache: names ending in ".plist" become sprite frames and everything
// else is loaded as a picture.
void CustomAssetManager::loadAsset(const std::string& file, int group) {
    if (isSheet(file))
        loadAssetToSpriteFrameCache(file, group);
    else
        loadAssetToTextureCache(file, group);
}

void CustomAssetManager::loadAssetToSpriteFrameCache(const std::string& sheet, int group) {
    auto* names = record(group, "loadAssetToSpriteFrameCache", __LINE__);
    if (sheet.empty() || !names) {
        if (sheet.empty())
            engine::checkLine(kSource, "loadAssetToSpriteFrameCache", __LINE__);
        return;
    }
    frames()->addSpriteFramesWithFile(sheet);
    (*names)[sheet] = sheet;
}

void CustomAssetManager::loadAssetToTextureCache(const std::string& file, int group) {
    auto* names = record(group, "loadAssetToTextureCache", __LINE__);
    if (file.empty() || !names) {
        if (file.empty())
            engine::checkLine(kSource, "loadAssetToTextureCache", __LINE__);
        return;
    }
    textures()->addImage(file);
    (*names)[file] = file;
}

void CustomAssetManager::asyncLoadAssetToTextureCache(const std::string& file, int group, engine::Ref* target,
                                                      AssetCallback callback) {
    auto* names = record(group, "asyncLoadAssetToTextureCache", __LINE__);
    if (file.empty() || !names) {
        if (file.empty())
            engine::checkLine(kSource, "asyncLoadAssetToTextureCache", __LINE__);
        return;
    }
    (*names)[file] = file;
    // The texture is passed on unchecked, so the callback must cope with null.
    textures()->addImageAsync(file, target, [target, callback](engine::Texture2D* texture) {
        if (target && callback)
            (target->*callback)(texture);
    });
}

void CustomAssetManager::asyncloadAssetToSpriteFrameCache(const std::string& sheet, int group,
                                                          engine::Ref* target, AssetCallback callback) {
    // Just the picture is requested: "a/b.plist" records and loads "a/b.png", adds no frames, and
    // the callback receives the texture. A name that is not a sheet is ignored.
    if (isSheet(sheet))
        asyncLoadAssetToTextureCache(withEnding(sheet, ".png"), group, target, callback);
}

void CustomAssetManager::loadAssetAsync(const std::string& file, int group, engine::Ref* target,
                                        AssetCallback callback) {
    if (isSheet(file))
        asyncloadAssetToSpriteFrameCache(file, group, target, callback);
    else
        asyncLoadAssetToTextureCache(file, group, target, callback);
}

void CustomAssetManager::setTextureFormatRGBA8888(int format) {
    engine::Texture2D::setDefaultAlphaPixelFormat(static_cast<engine::PixelFormat>(format));
}

void CustomAssetManager::disposeAssets(int group) {
    auto* names = record(group, "disposeAssets", __LINE__);
    if (!names)
        return;
    for (const auto& entry : *names) {
        if (isSheet(entry.first))
            frames()->removeSpriteFramesFromFile(entry.first);
        else
            textures()->removeTextureForKey(entry.first);
        engine::log("dispose res name : %s", entry.first.c_str());
    }
    // Frames hold on to their textures, so the sheets' pictures become unused after the frames are
    // gone; this sweep must follow the loop.
    textures()->removeUnusedTextures();
    names->clear();
}

void CustomAssetManager::disposeSpriteFrameAssets(int group) {
    auto* names = record(group, "disposeSpriteFrameAssets", __LINE__);
    if (!names)
        return;
    for (const auto& entry : *names) {
        if (!isSheet(entry.first))
            continue;
        frames()->removeSpriteFramesFromFile(entry.first);
        // The sheet's picture may be cached under either ending, so both keys are tried.
        for (const char* ending : {".png", ".pvr"}) {
            const std::string picture = withEnding(entry.first, ending);
            engine::log("RemoveTexture name :%s", picture.c_str());
            textures()->removeTextureForKey(picture);
        }
    }
    names->clear();
    // The figure sheets are gone, so sets that still listed them would make later checks believe
    // these avatars and mounts are loaded.
    if (group == kAssetFigure) {
        m_avatarSets.clear();
        m_mountedAvatarSets.clear();
        m_mountSets.clear();
    }
}

void CustomAssetManager::disposeAssets(int group, const std::string& file) {
    auto* names = record(group, "disposeAssets", __LINE__);
    // Files not recorded in this group are left alone, even if another group loaded them.
    if (!names || !names->count(file))
        return;
    textures()->removeTextureForKey(file);
    if (isSheet(file))
        frames()->removeSpriteFramesFromFile(file);
    names->erase(file);
}

void CustomAssetManager::disposeAssets(const std::vector<std::string>& files) {
    auto& figures = m_groups[kAssetFigure];
    for (const std::string& file : files) {
        figures.erase(file);
        if (isSheet(file))
            frames()->removeSpriteFramesFromFile(file);
        else
            textures()->removeTextureForKey(file);
    }
}

void CustomAssetManager::disposeAllAsset() {
    for (int group = 0; group < kAssetGroupCount; ++group)
        disposeAssets(group);
}

void CustomAssetManager::disposeUnusedAsset() {
    textures()->removeUnusedTextures();
}

void CustomAssetManager::removeTextureWithName(const std::string& file) {
    textures()->removeTextureForKey(file);
}

void CustomAssetManager::removeUnusedSpriteFramesFromFile(const std::string& sheet) {
    frames()->removeUnusedSpriteFramesFromFile(sheet);
}

void CustomAssetManager::removeSpriteFrameWithArray(const char* const* sheets, int count) {
    for (int i = 0; sheets && i < count; ++i)
        if (sheets[i])
            frames()->removeSpriteFramesFromFile(sheets[i]);
}

void CustomAssetManager::removeBeast() {
    // Frames still in use stay, so the record is kept as it is.
    for (const auto& entry : m_groups[kAssetFigure])
        frames()->removeUnusedSpriteFramesFromFile(entry.first);
}

void CustomAssetManager::removeResourcesTick() {
    // Frames go first: a texture counts as unused once no frame holds it.
    removeBeast();
    textures()->removeUnusedTextures();
}

// ---- Figure loads ----

void CustomAssetManager::queueFigure(_LoadStruct* load, SetMap& sets, int key,
                                     const std::vector<std::string>& sheets, engine::Ref* target,
                                     AssetCallback callback, bool front) {
    auto* entity = dynamic_cast<BaseAttribute*>(target);
    std::vector<std::string>& names = sets[key];
    // A repeated load of the same key rewrites the set instead of listing its sheets twice.
    names.clear();
    for (const std::string& sheet : sheets) {
        names.push_back(sheet);
        load->files.push_back(sheet);
        if (entity)
            entity->recordPlistFile(sheet);
    }
    load->target = target;
    load->callback = callback;
    // The request at the head may be partly loaded, so a front request goes in right behind it, at
    // index 1.
    if (front && !m_loadQueue.empty())
        m_loadQueue.insert(m_loadQueue.begin() + 1, load);
    else if (front)
        m_loadQueue.insert(m_loadQueue.begin(), load);
    else
        m_loadQueue.push_back(load);
    // The request is queued before its pictures are asked for, so even an immediate arrival finds
    // it. It may be finished and deleted during this call, so load must not be used afterwards.
    loadAnimation(sheets, front);
    // Nothing will arrive for a figure without sheets.
    if (sheets.empty())
        engine::Director::getInstance()->getScheduler()->scheduleSelector(tickSelector(), this, 0, false);
}

// Works through the queue in blocking steps, one sheet of the head request per call. It is started
// for a request without sheets, but once running it also serves the requests before it, until the
// queue is empty and it unschedules itself.
void CustomAssetManager::loadPlayerResourcesTick(float /*dt*/) {
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (m_loadQueue.empty()) {
        scheduler->unscheduleSelector(tickSelector(), this);
        return;
    }
    _LoadStruct* head = m_loadQueue.front();
    if (!head) {
        m_loadQueue.erase(m_loadQueue.begin());
        return;
    }
    if (head->files.empty()) {
        // Taken off the queue first: the callback may queue new figures.
        m_loadQueue.erase(m_loadQueue.begin());
        finish(head);
        return;
    }
    // Copied, because the erase below destroys the string at the front.
    const std::string sheet = head->files.front();
    loadAsset(sheet, kAssetFigure);
    head->files.erase(head->files.begin());
    // The count stays that of the sheets still listed that have arrived.
    head->arrived.erase(sheet);
    head->loaded = static_cast<int>(head->arrived.size());
}

void CustomAssetManager::loadBeastObjectAsset(int type, int mount, int model, int /*spare*/,
                                              engine::Ref* target, AssetCallback callback, bool front) {
    DataManager* state = DataManager::getInstance();
    const bool high = state->getIsHigh();
    if (type == kBeastMount) {
        // At nine sets a mount that is not loaded is swapped for the loaded one with the lowest
        // id, so no set is added or dropped. The callback object carries that id in id1 and id3,
        // which tells the target what it really got.
        if (m_mountSets.size() >= kMaxMountSets && !m_mountSets.count(mount))
            mount = m_mountSets.begin()->first;
        std::vector<std::string> sheets;
        // With counts 2 and 1, mount 5 would get 5_a_1, 5_a_2 and, in high mode only, 5_b_1.
        const int counts[2] = {tableCount(state->createPlist_horse_num_a, mount),
                               high ? tableCount(state->createPlist_horse_num_b, mount) : 0};
        const char* letters[2] = {"a", "b"};
        for (int set = 0; set < 2; ++set)
            for (int n = 1; n <= counts[set]; ++n) {
                char name[128];
                std::snprintf(name, sizeof(name), "images/mount/%d_%s_%d.plist", mount, letters[set], n);
                sheets.emplace_back(name);
            }
        auto* load = new _LoadStruct();
        load->kind = 1;
        load->id1 = mount;
        load->id2 = model;
        load->id3 = mount;
        queueFigure(load, m_mountSets, mount, sheets, target, callback, front);
    } else if (type == kBeastRideWeapon) {
        // Ride weapons skip the queue: sheets not yet recorded are loaded before this returns, and
        // the callback is not used.
        auto* entity = dynamic_cast<BaseAttribute*>(target);
        const int counts[2] = {tableCount(state->createPlist_horse_weapon_num_a, model),
                               high ? tableCount(state->createPlist_horse_weapon_num_b, model) : 0};
        const char* letters[2] = {"a", "b"};
        for (int set = 0; set < 2; ++set)
            for (int n = 1; n <= counts[set]; ++n) {
                char name[128];
                std::snprintf(name, sizeof(name), "images/weapon/ride/w_h_%s_%d_%d.plist", letters[set],
                              model, n);
                if (!m_groups[kAssetFigure].count(name))
                    loadAsset(name, kAssetFigure);
                if (entity)
                    entity->recordPlistFile(name);
            }
    }
}

void CustomAssetManager::loadMagicWeaponAsset(int model, int level, engine::Ref* target,
                                              AssetCallback callback, bool front) {
    engine::log("magic weapon sets: %d", static_cast<int>(m_companionSets.size()));
    std::vector<std::string> sheets;
    const int count = companionSheetCount(model, level);
    for (int n = 1; n <= count; ++n) {
        char name[128];
        std::snprintf(name, sizeof(name), "images/Magic/%d_%d_%d.plist", model, level, n);
        sheets.emplace_back(name);
    }
    auto* load = new _LoadStruct();
    load->kind = 4;
    load->id2 = model;
    load->id3 = level;
    // Model 778130 at level 2 gets the key 77813002, so two levels of one model are separate sets.
    queueFigure(load, m_companionSets, model * 100 + level, sheets, target, callback, front);
}

void CustomAssetManager::loadPlayerAsset(int job, int key, engine::Ref* target, AssetCallback callback,
                                         bool front) {
    // The job indexes kJobArt and heads the set key, so other values are refused; no request is
    // queued and the callback does not run.
    if (job < 1 || job > 4) {
        engine::checkLine(kSource, "loadPlayerAsset", __LINE__);
        return;
    }
    if (m_avatarSets.size() >= kMaxAvatarSets) {
        // May free an idle set and give the key back, or answer with a key lent by a player of the
        // same job.
        key = checkPlayerAsset1(job, key, front);
        if (key <= 0)
            return;
    }
    const JobArt& art = kJobArt[job - 1];
    // Job 1 gives a_1, a_2 and, in high mode, b_1 and b_2; job 2 has a single "b" sheet.
    const int counts[2] = {kLowSheets, DataManager::getInstance()->getIsHigh() ? art.highSheets : 0};
    const char* letters[2] = {"a", "b"};
    std::vector<std::string> sheets;
    for (int set = 0; set < 2; ++set)
        for (int n = 1; n <= counts[set]; ++n)
            sheets.push_back(format(art.pattern, letters[set], job, art.variant, n));
    auto* load = new _LoadStruct();
    load->kind = 3;
    load->id2 = job;
    load->id3 = art.variant;
    // Job 2 with key 3 is stored as 203; checkAsset1() takes such keys apart again with / 100 and
    // % 100, so key must stay below 100.
    queueFigure(load, m_avatarSets, job * 100 + key, sheets, target, callback, front);
}

void CustomAssetManager::loadAnimation(const std::vector<std::string>& sheets, bool front) {
    for (const std::string& sheet : sheets) {
        if (sheet.empty())
            continue;
        const std::string picture = isSheet(sheet) ? withEnding(sheet, ".png") : sheet;
        // The closure copies the sheet name, since the list may be gone when the picture arrives.
        textures()->addImageAsync(
            picture, this,
            [this, sheet](engine::Texture2D* texture) { asynsLoadingCallBackComplit(texture, sheet); },
            engine::PixelFormat::RGBA4444, front);
    }
}

void CustomAssetManager::asynsLoadingCallBackComplit(engine::Texture2D* texture, const std::string& sheet) {
    if (sheet.empty())
        return;
    if (texture) {
        frames()->addSpriteFramesWithFile(sheet, texture);
        m_groups[kAssetFigure][sheet] = sheet;
    } else {
        engine::logAt(engine::LogLevel::Error, "figure sheet %s did not load", sheet.c_str());
    }
    // A failed sheet still counts as arrived here, so the figure completes without it instead of
    // waiting for ever.
    for (_LoadStruct* load : m_loadQueue) {
        // One arrival counts for each waiting request that lists the sheet, and the insert makes a
        // second arrival of the same sheet count for nothing.
        if (std::find(load->files.begin(), load->files.end(), sheet) != load->files.end() &&
            load->arrived.insert(sheet).second)
            load->loaded = static_cast<int>(load->arrived.size());
    }
    // Taken off the queue first: a callback may queue new figures.
    std::vector<_LoadStruct*> complete;
    for (auto it = m_loadQueue.begin(); it != m_loadQueue.end();) {
        // Requests finish as their sheets come in, not in queue order: one with 3 of 4 stays while
        // a later one with 2 of 2 leaves.
        if ((*it)->loaded >= static_cast<int>((*it)->files.size())) {
            complete.push_back(*it);
            it = m_loadQueue.erase(it);
        } else {
            ++it;
        }
    }
    for (_LoadStruct* load : complete)
        finish(load);
}

// Last stop of a request: it must be off the queue already, as it is deleted here, with or without
// a callback.
void CustomAssetManager::finish(_LoadStruct* load) {
    if (load->target && load->callback) {
        engine::Ref* result = nullptr;
        // Avatar requests answer with a plain Integer holding the variant, 3 or 4, and the others
        // with a CallBackObject, so the callback must expect the right type.
        if (load->kind == 3) {
            result = engine::Integer::create(load->id3);
        } else {
            CallBackObject* object = CallBackObject::create();
            object->kind = load->kind;
            object->id1 = load->id1;
            object->id2 = load->id2;
            object->id3 = load->id3;
            result = object;
        }
        (load->target.get()->*load->callback)(result);
    }
    delete load;
}

// ---- Avatar sets ----

std::vector<Player*> CustomAssetManager::presentPlayers() {
    std::vector<Player*> players;
    FightManager* registry = FightManager::getExistingInstance();
    if (!registry)
        return players;
    if (Player* own = registry->getCurrentPlayer())
        players.push_back(own);
    if (engine::IntDictionary* others = registry->getCurrentPlayers())
        for (int id : others->allKeys())
            if (auto* other = others->objectForKeyAs<Player>(id))
                players.push_back(other);
    return players;
}

bool CustomAssetManager::keyInUse(const std::vector<Player*>& players, int key, bool mounted,
                                  const Player* except) {
    for (const Player* player : players)
        if (player != except && player->getIsBeast() == mounted && player->getResourceKey() == key)
            return true;
    return false;
}

int CustomAssetManager::checkAsset1(SetMap& sets, bool mounted, int job, int key, bool front) {
    if (sets.count(job * 100 + key))
        return key;
    const std::vector<Player*> players = presentPlayers();
    for (const auto& entry : sets) {
        if (!keyInUse(players, entry.first, mounted, nullptr)) {
            // Frees the first idle set in key order and returns at once; the erase invalidates the
            // loop's position, so it must not go on.
            disposeSet(sets, entry.first);
            return key;
        }
    }
    // A front request does not borrow. For the others, with job 2, a player with key 203 lends 3,
    // while one with 305 is passed over.
    if (!front) {
        for (const Player* player : players) {
            const int lent = player->getResourceKey();
            if (player->getIsBeast() == mounted && lent / 100 == job)
                return lent % 100;
        }
    }
    // Every set is in use and nobody can lend one: the new set is loaded besides.
    return key;
}

int CustomAssetManager::checkPlayerAsset1(int job, int key, bool front) {
    return checkAsset1(m_avatarSets, false, job, key, front);
}

int CustomAssetManager::checkPlayerOnHorseAsset1(int job, int key, bool front) {
    return checkAsset1(m_mountedAvatarSets, true, job, key, front);
}

// Takes the full key, such as 203, unlike checkPlayerAsset1(), and answers 0 when that set is not
// loaded.
int CustomAssetManager::checkPlayerAsset(int key) const {
    return m_avatarSets.count(key) ? key : 0;
}

int CustomAssetManager::checkPlayerOnHorseAsset(int key) const {
    return m_mountedAvatarSets.count(key) ? key : 0;
}

void CustomAssetManager::disposeSet(SetMap& sets, int key) {
    auto it = sets.find(key);
    if (it == sets.end())
        return;
    // Copied before the erase, which destroys the list in the map.
    const std::vector<std::string> names = it->second;
    sets.erase(it);
    disposeAssets(names);
}

void CustomAssetManager::disposeSetRefreshing(SetMap& sets, bool mounted, int key) {
    disposeSet(sets, key);
    // After the disposal, players that used the set get updatePlayerClothes(), since its frames
    // are gone.
    for (Player* player : presentPlayers())
        if (player->getIsBeast() == mounted && player->getResourceKey() == key)
            player->updatePlayerClothes();
}

void CustomAssetManager::disPlayerRes(int key) {
    disposeSetRefreshing(m_avatarSets, false, key);
}

void CustomAssetManager::disPlayerOnHorseRes(int key) {
    disposeSetRefreshing(m_mountedAvatarSets, true, key);
}

void CustomAssetManager::disPlayerLeaveRes(int playerId) {
    const std::vector<Player*> players = presentPlayers();
    const Player* leaving = nullptr;
    for (const Player* player : players)
        if (player->getID() == playerId)
            leaving = player;
    if (!leaving)
        return;
    const int key = leaving->getResourceKey();
    // The leaving player is left out of the search, as it is still listed among the present ones.
    // The key is checked for both states, since either map may hold it.
    if (!keyInUse(players, key, false, leaving))
        disposeSet(m_avatarSets, key);
    if (!keyInUse(players, key, true, leaving))
        disposeSet(m_mountedAvatarSets, key);
}

// ---- Resource level ----

int CustomAssetManager::getHaveAssetMaxLevel(int level) const {
    // The cap is never below 20: with a rank of 0, level 35 becomes 20; with a rank of 40 it stays
    // 35.
    return std::min(level, std::max(StaticVariable::s_nActivityUpdateLevelRank, kBaseLevelRank));
}

int CustomAssetManager::getHaveAssetMaxLevelAvatarID(int type, int level, int index, int id) const {
    // Both values are used as table indexes; out of range, the id comes back unchanged.
    if (index < 1 || index > 4 || type < 0 || type >= kAvatarTypeCount) {
        engine::checkLine(kSource, "getHaveAssetMaxLevelAvatarID", __LINE__);
        return id;
    }
    // A level above the cap gets a substitute: type 0, index 2 at level 35 with a cap of 20 gives
    // 777842, while level 20 keeps the id.
    return getHaveAssetMaxLevel(level) < level ? kSubstituteAvatars[type][index - 1] : id;
}
