#pragma once
// The tile-map node: a map read from a TMX file (engine/io/TmxReader.h) with
// one layer node per visible tile layer. A layer draws its tiles as sprites
// cut from its tileset's image; the object groups and properties stay as
// data for the map's owner to lay out.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/io/TmxReader.h"
#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Texture2D;

class TileMapLayer : public Node {
public:
    // Null when the layer information holds no tiles for its size. The
    // tileset may be null (a layer without tiles): the layer then shows nothing.
    static TileMapLayer* create(TmxTilesetInfo* tileset, const TmxLayerInfo& layer, const TmxMapInfo& map);
    ~TileMapLayer() override;
    bool initWithTilesetInfo(TmxTilesetInfo* tileset, const TmxLayerInfo& layer, const TmxMapInfo& map);
    // One sprite per non-empty tile, tagged with its index (row by row from
    // the top), from the tileset's image; nothing without a tileset or image.
    void setupTiles();

    const std::string& getLayerName() const { return m_name; }
    const Size& getLayerSize() const { return m_layerSize; }
    const Size& getMapTileSize() const { return m_mapTileSize; }
    TmxTilesetInfo* getTileSet() const { return m_tileset.get(); }
    const TmxProperties& getProperties() const { return m_properties; }
    // The id at a tile coordinate (column, row from the top); 0 outside.
    uint32_t tileGIDAt(const Point& tile) const;
    Sprite* tileAt(const Point& tile) const;
    // The layer point of a tile's lower-left corner, by the map's orientation.
    Point positionAt(const Point& tile) const;

private:
    std::string m_name;
    Size m_layerSize;
    Size m_mapTileSize;
    TmxOrientation m_orientation = TmxOrientation::Orthogonal;
    Point m_offset;
    unsigned char m_opacity = 255;
    TmxProperties m_properties;
    // A copy: the layer information keeps its own array.
    std::vector<uint32_t> m_tiles;
    RefPtr<TmxTilesetInfo> m_tileset;
};

class TileMap : public Node {
public:
    // Null, with the reader's error line, when the file is missing or malformed.
    static TileMap* create(const std::string& tmxFile);
    virtual bool initWithTMXFile(const std::string& tmxFile);

    const Size& getMapSize() const { return m_mapSize; }
    const Size& getTileSize() const { return m_tileSize; }
    TmxOrientation getMapOrientation() const { return m_orientation; }
    const std::vector<TmxObjectGroupInfo>& getObjectGroups() const { return m_objectGroups; }
    const TmxObjectGroupInfo* objectGroupNamed(const std::string& name) const;
    const TmxProperties& getProperties() const { return m_properties; }
    // The properties of a global id's tile; null when it has none.
    const TmxProperties* propertiesForGID(uint32_t gid) const;
    TileMapLayer* layerNamed(const std::string& name) const;

protected:
    // Takes the map's facts, then builds each visible layer in file order as
    // a child with its index as z order and tag, growing the content size to
    // cover every layer.
    void buildWithMapInfo(const TmxMapInfo& info);
    virtual TileMapLayer* parseLayer(const TmxLayerInfo& layer, const TmxMapInfo& info);
    // The last tileset whose first id is at or below a non-empty tile of the
    // layer; null, with a warning, for a layer without tiles.
    virtual TmxTilesetInfo* tilesetForLayer(const TmxLayerInfo& layer, const TmxMapInfo& info);

    Size m_mapSize;
    Size m_tileSize;
    TmxOrientation m_orientation = TmxOrientation::Orthogonal;
    std::vector<TmxObjectGroupInfo> m_objectGroups;
    TmxProperties m_properties;
    std::map<uint32_t, TmxProperties> m_tileProperties;
};

} // namespace engine
