/*
 * Turns a parsed TMX map into a tree of nodes: a map node, a child layer for each visible tile
 * layer, and a sprite for each non-empty cell. Control runs from the map's create through the file
 * reader to buildWithMapInfo, where parseLayer picks a tileset, creates the layer and then fills
 * it with sprites. A layer's init copies plain data and makes no sprites, so setupTiles has to
 * follow it. Cells are numbered row by row from the top, and that number is both the index into
 * the id array and the sprite's tag, so setupTiles and tileAt must keep the same formula.
 */
#include "engine/graphics/TileMap.h"

#include <algorithm>

#include "engine/base/Array.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"

namespace engine {

// ---- TileMapLayer ----

TileMapLayer* TileMapLayer::create(TmxTilesetInfo* tileset, const TmxLayerInfo& layer,
                                   const TmxMapInfo& map) {
    return createRefWith<TileMapLayer>(
        [&](TileMapLayer* node) { return node->initWithTilesetInfo(tileset, layer, map); });
}

TileMapLayer::~TileMapLayer() {}

bool TileMapLayer::initWithTilesetInfo(TmxTilesetInfo* tileset, const TmxLayerInfo& layer,
                                       const TmxMapInfo& map) {
    if (!Node::init())
        return false;
    // The id array must match the layer size exactly: a layer of 10 x 5 needs 50 ids. tileGIDAt
    // relies on this when it indexes the array after checking nothing but the coordinates.
    const std::size_t count =
        static_cast<std::size_t>(layer.layerSize.width) * static_cast<std::size_t>(layer.layerSize.height);
    if (layer.tiles.size() != count || count == 0)
        return false;
    m_name = layer.name;
    m_layerSize = layer.layerSize;
    m_mapTileSize = map.tileSize;
    m_orientation = map.orientation;
    m_offset = layer.offset;
    m_opacity = layer.opacity;
    m_properties = layer.properties;
    m_tiles = layer.tiles;
    m_tileset.reset(tileset);
    // The size comes from the map's tile size, not the tileset's, so a 10 x 5 layer of 32 x 32
    // cells measures 320 x 160.
    setContentSize(Size(m_layerSize.width * m_mapTileSize.width, m_layerSize.height * m_mapTileSize.height));
    return true;
}

// Needs a finished init for the ids, sizes and tileset. An image size filled in here is written to
// the tileset object itself, so another layer holding the same tileset sees it too.
void TileMapLayer::setupTiles() {
    if (!m_tileset || m_tileset->sourceImage.empty())
        return;
    Texture2D* texture = TextureCache::getInstance()->addImage(m_tileset->sourceImage);
    if (!texture) {
        errorLog("tile layer %s: tileset image %s cannot be loaded", m_name.c_str(),
                 m_tileset->sourceImage.c_str());
        return;
    }
    // Older maps leave the image size out; the picture has it.
    if (m_tileset->imageSize.width <= 0 || m_tileset->imageSize.height <= 0)
        m_tileset->imageSize =
            Size(static_cast<float>(texture->getPixelsWide()), static_cast<float>(texture->getPixelsHigh()));
    const int width = static_cast<int>(m_layerSize.width);
    for (std::size_t index = 0; index < m_tiles.size(); ++index) {
        const uint32_t gid = m_tiles[index];
        if (gid == 0)
            continue;
        Sprite* tile = Sprite::createWithTexture(texture, m_tileset->rectForGid(gid));
        if (!tile)
            continue;
        // Integer division splits the index into a cell: with 10 columns, index 13 is column 3 of
        // row 1.
        const Point at(static_cast<float>(static_cast<int>(index) % width),
                       static_cast<float>(static_cast<int>(index) / width));
        // positionAt answers a lower-left corner, so the sprite has to be anchored there as well.
        tile->setAnchorPoint(Point(0, 0));
        tile->setPosition(positionAt(at));
        tile->setOpacity(m_opacity);
        addChild(tile, static_cast<int>(index), static_cast<int>(index));
    }
}

uint32_t TileMapLayer::tileGIDAt(const Point& tile) const {
    const int x = static_cast<int>(tile.x);
    const int y = static_cast<int>(tile.y);
    // The sign is tested on the floats because the cast rounds towards zero: -0.5 would become
    // column 0 and pass as inside.
    if (tile.x < 0 || tile.y < 0 || x >= static_cast<int>(m_layerSize.width) ||
        y >= static_cast<int>(m_layerSize.height))
        return 0;
    return m_tiles[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_layerSize.width) +
                   static_cast<std::size_t>(x)];
}

Sprite* TileMapLayer::tileAt(const Point& tile) const {
    // This also rejects coordinates outside the layer, where the index below could name a sprite
    // of another row.
    if (tileGIDAt(tile) == 0)
        return nullptr;
    const int index =
        static_cast<int>(tile.y) * static_cast<int>(m_layerSize.width) + static_cast<int>(tile.x);
    return dynamic_cast<Sprite*>(getChildByTag(index));
}

// Tile rows count downwards while node space counts upwards, so the row is subtracted from the
// height. In an orthogonal map 5 rows high with 32 x 32 tiles, tile (3, 1) lands at (96, 96),
// before the layer offset.
Point TileMapLayer::positionAt(const Point& tile) const {
    const float w = m_layerSize.width, h = m_layerSize.height;
    const float tw = m_mapTileSize.width, th = m_mapTileSize.height;
    Point p;
    switch (m_orientation) {
    case TmxOrientation::Isometric:
        // On a 10 x 10 map with 64 x 32 tiles, tile (0, 0) gives (288, 288) and tile (9, 9) gives
        // (288, 0), so the diagonal runs straight down.
        p = Point(tw / 2 * (w + tile.x - tile.y - 1), th / 2 * (h * 2 - tile.x - tile.y - 2));
        break;
    case TmxOrientation::Hexagonal: {
        // Odd columns sit half a tile lower.
        const float lower = static_cast<int>(tile.x) % 2 == 1 ? -th / 2 : 0;
        // Neighbouring columns overlap by a quarter tile: 40-wide tiles step by 30.
        p = Point(tile.x * tw * 3 / 4, (h - tile.y - 1) * th + lower);
        break;
    }
    case TmxOrientation::Orthogonal:
        p = Point(tile.x * tw, (h - tile.y - 1) * th);
        break;
    }
    // A positive vertical offset moves the layer down, hence the minus.
    return Point(p.x + m_offset.x, p.y - m_offset.y);
}

// ---- TileMap ----

TileMap* TileMap::create(const std::string& tmxFile) {
    return createRefWith<TileMap>([&](TileMap* map) { return map->initWithTMXFile(tmxFile); });
}

bool TileMap::initWithTMXFile(const std::string& tmxFile) {
    if (!Node::init())
        return false;
    setContentSize(Size(0, 0));
    const std::unique_ptr<TmxMapInfo> info = loadTmxFile(tmxFile);
    if (!info)
        return false;
    // The parsed information dies when this function returns, so whatever the map needs later has
    // to be taken over in this call.
    buildWithMapInfo(*info);
    return true;
}

void TileMap::buildWithMapInfo(const TmxMapInfo& info) {
    m_mapSize = info.mapSize;
    m_tileSize = info.tileSize;
    m_orientation = info.orientation;
    m_objectGroups = info.objectGroups;
    m_properties = info.properties;
    m_tileProperties = info.tileProperties;
    int index = 0;
    for (const TmxLayerInfo& layerInfo : info.layers) {
        // Hidden layers use up no index: if the second of three layers is hidden, the other two
        // get tags 0 and 1.
        if (!layerInfo.visible)
            continue;
        TileMapLayer* layer = parseLayer(layerInfo, info);
        if (!layer)
            continue;
        addChild(layer, index, index);
        const Size& own = getContentSize();
        const Size& size = layer->getContentSize();
        setContentSize(Size(std::max(own.width, size.width), std::max(own.height, size.height)));
        ++index;
    }
}

TileMapLayer* TileMap::parseLayer(const TmxLayerInfo& layer, const TmxMapInfo& info) {
    TileMapLayer* node = TileMapLayer::create(tilesetForLayer(layer, info), layer, info);
    if (node)
        node->setupTiles();
    return node;
}

TmxTilesetInfo* TileMap::tilesetForLayer(const TmxLayerInfo& layer, const TmxMapInfo& info) {
    // One tileset serves the whole layer. With first ids 1 and 101, a layer holding 5 and 120 gets
    // the second tileset, and a layer holding just 5 gets the first.
    for (auto it = info.tilesets.rbegin(); it != info.tilesets.rend(); ++it)
        for (uint32_t gid : layer.tiles)
            if (gid != 0 && gid >= (*it)->firstGid)
                return it->get();
    logAt(LogLevel::Warning, "TileMap: layer '%s' has no tiles", layer.name.c_str());
    return nullptr;
}

const TmxObjectGroupInfo* TileMap::objectGroupNamed(const std::string& name) const {
    // The answer points into the map's own vector and is valid while that vector is unchanged; the
    // first group of that name wins.
    for (const TmxObjectGroupInfo& group : m_objectGroups)
        if (group.name == name)
            return &group;
    return nullptr;
}

const TmxProperties* TileMap::propertiesForGID(uint32_t gid) const {
    const auto it = m_tileProperties.find(gid);
    return it == m_tileProperties.end() ? nullptr : &it->second;
}

TileMapLayer* TileMap::layerNamed(const std::string& name) const {
    for (Ref* child : getChildren()->data())
        if (auto* layer = dynamic_cast<TileMapLayer*>(child))
            if (layer->getLayerName() == name)
                return layer;
    return nullptr;
}

} // namespace engine
