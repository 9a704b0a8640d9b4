/*
 * Loads a TMX map and lays its object groups out as sprites in three different ways.
 * Initialisation parses the file, builds the map and then indexes the tilesets, so the layout
 * methods need a map that has been initialised successfully. Two of them turn an object's global
 * id into a tileset through that index and take the picture from it, while the render-texture one
 * goes by the object's name alone. A group or object whose picture can't be found is skipped and
 * the rest still get laid out. Each call adds new children to the map and removes none, so calling
 * twice doubles them.
 */
#include "manager/map/MapReader.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>

#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/SpriteFrameCache.h"

namespace {

constexpr const char* kSource = "Classes/manager/map/MapReader.cpp";
constexpr int kBlock = 1024;

// Taken from the steady clock, which wall-clock changes don't affect; only the difference between
// two readings means anything.
double secondsNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

MapReader* MapReader::createTMXMap(const char* file) {
    // A null file is passed on as an empty string, because building a std::string from null is
    // undefined; initWithTMXFile then returns false for it.
    return engine::adoptCreated(new (std::nothrow) MapReader(),
                                [&](MapReader* map) { return map->initWithTMXFile(file ? file : ""); });
}

MapReader::~MapReader() = default;

bool MapReader::initWithTMXFile(const std::string& file) {
    if (file.empty()) {
        engine::checkLine(kSource, "initWithTMXFile", 30);
        return false;
    }
    if (!engine::Node::init())
        return false;
    setContentSize(engine::Size(0, 0));
    const std::unique_ptr<engine::TmxMapInfo> info = engine::loadTmxFile(file);
    if (!info)
        return false;
    // No return follows this check: a map without tilesets goes on to be built, its dictionary
    // stays empty and tilesetForGid answers null for every id.
    if (info->tilesets.empty())
        engine::checkLine(kSource, "initWithTMXFile", 40);
    // Has to exist before saveTileSet runs, which uses it without a null check. The parsed info is
    // gone once this method returns, so later lookups rely on this dictionary.
    m_pTileSets = engine::IntDictionary::create();
    buildWithMapInfo(*info);
    saveTileSet(*info);
    return true;
}

void MapReader::saveTileSet(const engine::TmxMapInfo& info) {
    for (const engine::RefPtr<engine::TmxTilesetInfo>& tileset : info.tilesets)
        m_pTileSets->setObject(tileset.get(), static_cast<int>(tileset->firstGid));
}

// Picks the tileset with the highest first id that isn't above gid, whatever order the entries
// come in. With first ids 1, 5 and 9, gid 7 rules out 9 and prefers 5 over 1. Id 0 finds nothing,
// and neither does a call made before the dictionary exists.
engine::TmxTilesetInfo* MapReader::tilesetForGid(uint32_t gid) const {
    engine::TmxTilesetInfo* best = nullptr;
    if (gid == 0 || !m_pTileSets)
        return nullptr;
    for (const auto& entry : m_pTileSets->entries()) {
        auto* tileset = static_cast<engine::TmxTilesetInfo*>(entry.second);
        if (tileset->firstGid <= gid && (!best || tileset->firstGid > best->firstGid))
            best = tileset;
    }
    return best;
}

// Edits the name in place, so "tree_fx.png" becomes "tree.png" and the result is true. Callers
// load the plain picture and flip it, which lets both directions share one image. Only the first
// "_fx." is replaced, and a name without it is left as it was.
bool MapReader::mirroredName(std::string& name) {
    const std::size_t at = name.find("_fx.");
    if (at == std::string::npos)
        return false;
    name.replace(at, 4, ".");
    return true;
}

void MapReader::addObjectWithFileName() {
    const float mapHeight = m_mapSize.height * m_tileSize.height;
    for (const engine::TmxObjectGroupInfo& group : m_objectGroups) {
        engine::log("GROUP NAME %s", group.name.c_str());
        engine::Node* node = engine::Node::create();
        for (const engine::TmxObjectInfo& object : group.objects) {
            engine::TmxTilesetInfo* tileset = tilesetForGid(object.gid);
            engine::Sprite* sprite = tileset ? engine::Sprite::create(tileset->sourceImage) : nullptr;
            if (!sprite) {
                engine::errorLog("MapReader: object %s has no image (gid %u)", object.name.c_str(),
                                 object.gid);
                continue;
            }
            sprite->setAnchorPoint(engine::Point(0, 0));
            sprite->setPosition(engine::Point(object.x, object.y));
            // A smaller y gives a higher z order and so is drawn over the others: on a map 640
            // high, an object at y 100 gets 540 and one at y 600 gets 40. The cast drops
            // fractions, so objects less than one unit apart can share a z order.
            node->addChild(sprite, static_cast<int>(mapHeight - object.y));
        }
        addChild(node);
    }
}

// The height in size plays the part that the map's own height has in addObjectWithFileName,
// setting z order as height minus y. Only the sheet is loaded here, so the sprite frames have to
// be in SpriteFrameCache before the call.
void MapReader::addObjectWithSpriteFrame(const engine::Size& size) {
    for (const engine::TmxObjectGroupInfo& group : m_objectGroups) {
        char sheet[512];
        std::snprintf(sheet, sizeof sheet, "tmap/%s_1.png", group.name.c_str());
        engine::SpriteBatchNode* batch = engine::SpriteBatchNode::create(sheet);
        if (!batch) {
            engine::errorLog("MapReader: sheet %s cannot be loaded", sheet);
            continue;
        }
        for (const engine::TmxObjectInfo& object : group.objects) {
            engine::log("object: x = %d ,y = %d  ,gid = %d ,name = %s", static_cast<int>(object.x),
                        static_cast<int>(object.y), static_cast<int>(object.gid), object.name.c_str());
            engine::TmxTilesetInfo* tileset = tilesetForGid(object.gid);
            if (!tileset)
                continue;
            const std::string& image = tileset->sourceImage;
            // Either kind of slash may separate folders in the tileset's path. Frames are looked
            // up by bare file name, so "a/b/tree_fx.png" is cut to "tree_fx.png" and then looked
            // up as "tree.png".
            const std::size_t slash = image.find_last_of("/\\");
            std::string name = slash == std::string::npos ? image : image.substr(slash + 1);
            const bool mirrored = mirroredName(name);
            engine::log("name %s", name.c_str());
            engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
            engine::Sprite* sprite = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
            if (!sprite) {
                engine::errorLog("MapReader: frame %s is missing", name.c_str());
                continue;
            }
            sprite->setFlipX(mirrored);
            sprite->setAnchorPoint(engine::Point(0, 0));
            sprite->setPosition(engine::Point(object.x, object.y));
            batch->addChild(sprite, static_cast<int>(size.height - object.y));
        }
        addChild(batch);
    }
}

// Draws with visit() into a texture instead of keeping the sprites as children, so only the
// textures join the map. There is no z order among the objects here: they are painted in the order
// the group lists them, later ones over earlier ones.
void MapReader::addObjectWithRender(const engine::Size& size) {
    const double start = secondsNow();
    for (const engine::TmxObjectGroupInfo& group : m_objectGroups) {
        // The block's row digit is the third-last character, its column the last.
        const std::string& name = group.name;
        const std::size_t n = name.size();
        // The length test comes first because n is unsigned and n - 3 would wrap around on a
        // shorter name. The casts keep isdigit defined for negative char values. One digit is read
        // for each number, so rows and columns run from 0 to 9.
        if (n < 3 || !std::isdigit(static_cast<unsigned char>(name[n - 3])) ||
            !std::isdigit(static_cast<unsigned char>(name[n - 1]))) {
            engine::errorLog("MapReader: group %s names no block", name.c_str());
            continue;
        }
        const int row = name[n - 3] - '0';
        const int column = name[n - 1] - '0';
        engine::log("LoadMap=====----------------------------------======%d,%d========%f", row, column,
                    start);
        // Blocks at the far edges shrink to what is left of the map. For size 2500 x 1500, row 1
        // and column 2 give a width of min(1024, 2500 - 2048) = 452 and a height of min(1024, 1500
        // - 1024) = 476.
        const int width = std::min(kBlock, static_cast<int>(size.width) - kBlock * column);
        const int height = std::min(kBlock, static_cast<int>(size.height) - kBlock * row);
        engine::log("useWidthSize :%d ,useHeightSize :%d", width, height);
        engine::RenderTexture* texture = engine::RenderTexture::create(width, height);
        if (!texture)
            continue;
        // The position is the block's centre, its origin plus half its real size: 2048 + 226 =
        // 2274 across for a block 452 wide in column 2.
        texture->setPosition(engine::Point(kBlock * column + width / 2.0f, kBlock * row + height / 2.0f));
        addChild(texture, 10);
        // What is visited between begin() and end() lands in the texture. The skip for a missing
        // image stays inside the loop, so end() is still reached.
        texture->begin();
        for (const engine::TmxObjectInfo& object : group.objects) {
            std::string image = object.name;
            const bool mirrored = mirroredName(image);
            engine::Sprite* sprite = engine::Sprite::create(image);
            if (!sprite) {
                engine::errorLog("MapReader: image %s cannot be loaded", image.c_str());
                continue;
            }
            sprite->setFlipX(mirrored);
            sprite->setAnchorPoint(engine::Point(0, 0));
            // Map coordinates become block coordinates by taking off the block's origin: x 2100 in
            // column 2 is drawn at 2100 - 2048 = 52.
            sprite->setPosition(engine::Point(object.x - kBlock * column, object.y - kBlock * row));
            sprite->visit();
        }
        texture->end();
    }
    engine::log("LoadMap time:%f", secondsNow() - start);
}
