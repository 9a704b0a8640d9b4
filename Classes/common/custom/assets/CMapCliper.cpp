/*
 * Renders each object group of a TMX map into a square picture and passes it to save(), with a
 * check beforehand that skips maps whose tile files are present. A group's name does double duty:
 * its trailing digits place the tile in the map and the whole name forms the file name. Sprite
 * frames are looked up in the shared cache and not loaded here, so the sheets a map uses must be
 * loaded before cliper() runs. The home-town scene takes a separate path that reads no map.
 */
#include "common/custom/assets/CMapCliper.h"

#include <cstdio>
#include <cstdlib>

#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/Decimal.h"
#include "common/utils/Utils.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/map/MapReader.h"

namespace {

constexpr const char* kSource = "Classes/common/custom/assets/CMapCliper";
constexpr int kHomeTownTiles = 16;
// The object id the cutter's log singles out.
constexpr uint32_t kMarkedGid = 54;

const char* const kCommonSheets[] = {
    "20130603/ResourcesNew/UI_n_BgMain.plist",     "20130603/Resources/ui_skill_01.plist",
    "20130603/Resources/UI_Realm_02.plist",        "20130603/Resources/ui_Socialtanban_01.plist",
    "20130603/Resources/ui_CH_Name.plist",         "20130603/ResourcesNew/UI_n_Interface.plist",
    "20130603/ResourcesNew/UI_YindaoIco_01.plist", "20130603/ResourcesNew/UI_n_CommonButton_01.plist"};
const char* const kTitleSheets[] = {"20130603/Resources/ui_biaoti_02.plist"};

// The number of two digits ending `from` characters before the end; 0 when the name is shorter.
int twoDigitsFromEnd(const std::string& name, std::size_t from) {
    // The guard keeps the offset from wrapping below zero. In "layer_03_12", 5 from the end gives
    // "03" and 2 gives "12".
    if (name.size() < from)
        return 0;
    return decimal::leading(std::string_view(name).substr(name.size() - from, 2));
}

} // namespace

CMapCliper* CMapCliper::create() {
    auto* cliper = new CMapCliper();
    if (!cliper->init()) {
        delete cliper;
        return nullptr;
    }
    cliper->autorelease();
    return cliper;
}

std::string CMapCliper::tileName(int sceneId, const std::string& groupName) {
    char name[256];
    std::snprintf(name, sizeof(name), "%s%d%s%s%s", "tmap/", sceneId, "/", groupName.c_str(), ".jpg");
    return name;
}

std::string CMapCliper::homeTownTileName(int i, int j) {
    char name[64];
    // Both indexes are padded to two digits: (3, 12) gives "tmap/20223/layer_03_12.jpg".
    std::snprintf(name, sizeof(name), "%s%d%slayer_%02d_%02d.jpg", "tmap/", kHomeTownScene, "/", i, j);
    return name;
}

bool CMapCliper::fileIsExit(const char* tmxFile, int sceneId) {
    engine::RefPtr<MapReader> map(MapReader::createTMXMap(tmxFile));
    // A map that cannot be made counts as complete, so cliper() stops before drawing.
    if (!map)
        return true;
    for (const engine::TmxObjectGroupInfo& group : map->getObjectGroups())
        if (!Utils::isFileExist(tileName(sceneId, group.name).c_str()))
            return false;
    return true;
}

bool CMapCliper::cliper(const char* tmxFile, int sceneId) {
    if (sceneId == kHomeTownScene)
        return copyJiaYuancheng();
    // One missing file is enough to go on, and then the loop below draws every group, not just the
    // missing one.
    if (fileIsExit(tmxFile, sceneId))
        return true;
    engine::RefPtr<MapReader> map(MapReader::createTMXMap(tmxFile));
    if (!map)
        return true;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const engine::TmxObjectGroupInfo& group : map->getObjectGroups()) {
        engine::log("GROUP NAME %s", group.name.c_str());
        const int row = twoDigitsFromEnd(group.name, 5);
        const int column = twoDigitsFromEnd(group.name, 2);
        engine::log("useWidthSize :%d ,useHeightSize :%d", kTileSize, kTileSize);
        engine::RenderTexture* picture =
            engine::RenderTexture::create(kTileSize, kTileSize, engine::PixelFormat::RGBA8888);
        // Row 3, column 12 puts the tile's lower left corner at (3072, 768) and its centre at
        // (3200, 896).
        const float left = static_cast<float>(column * kTileSize);
        const float bottom = static_cast<float>(row * kTileSize);
        picture->setPosition(engine::Point(left + kTileSize / 2.0f, bottom + kTileSize / 2.0f));
        engine::log("%f,%f", left + kTileSize / 2.0f, bottom + kTileSize / 2.0f);
        picture->begin();
        for (const engine::TmxObjectInfo& object : group.objects) {
            if (object.gid == kMarkedGid)
                engine::log("gid--------- :%d", static_cast<int>(object.gid));
            else
                engine::log("gid:%d", static_cast<int>(object.gid));
            std::string name = object.name;
            const bool mirrored = MapReader::mirroredName(name);
            engine::SpriteFrame* frame = frames->spriteFrameByName(name);
            // An object without a frame is logged and left out; the rest of the tile is still
            // drawn.
            if (!frame) {
                engine::checkLine(kSource, "cliper", __LINE__);
                continue;
            }
            engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
            sprite->setFlipX(mirrored);
            // With the anchor at the lower left corner, the position is the object's corner
            // relative to the tile: x 3100 in a tile starting at 3072 becomes 28.
            sprite->setAnchorPoint(engine::Point(0, 0));
            sprite->setPosition(engine::Point(object.x - left, object.y - bottom));
            // Drawing has to happen between begin() and end() to land in the picture; the sprite
            // is not added to a scene.
            sprite->visit();
        }
        picture->end();
        char folder[64];
        std::snprintf(folder, sizeof(folder), "%s%d%s", "tmap/", sceneId, "/");
        Utils::createFolder(folder);
        engine::log("%s SAVE STATE  %d", group.name.c_str(), save(picture, tileName(sceneId, group.name)));
    }
    return true;
}

bool CMapCliper::copyJiaYuancheng() {
    // The names run from layer_00_00 to layer_15_15, 256 tiles in all.
    for (int i = 0; i < kHomeTownTiles; ++i)
        for (int j = 0; j < kHomeTownTiles; ++j) {
            const std::string name = homeTownTileName(i, j);
            if (!Utils::isFileExist(name.c_str()))
                Utils::copyFile(name.c_str(), name.c_str());
        }
    return true;
}

int CMapCliper::save(engine::RenderTexture* /*picture*/, const std::string& /*name*/) {
    return 0;
}

void CMapCliper::loadUI() {
    prepareAssetCount(kCommonSheets, static_cast<int>(sizeof(kCommonSheets) / sizeof(kCommonSheets[0])),
                      kAssetCommon);
    // The count is written out, unlike the computed one above, so a further title sheet needs it
    // raised.
    prepareAssetCount(kTitleSheets, 1, 3);
}

void CMapCliper::prepareAssetCount(const char* const* names, int count, int group) {
    CustomAssetManager* assets = CustomAssetManager::sharedAssetManager();
    // A null list loads nothing.
    for (int i = 0; names && i < count; ++i)
        assets->loadAsset(names[i], group);
}
