#pragma once
// A TMX tile map for the tile cutter: the engine's tile map with a dictionary
// of its tilesets by first global id, and three ways of laying its object
// groups out as sprites (from the tilesets' image files, from sprite frames
// on per-group sheets, or drawn into render textures of at most 1024 x 1024).
// The running game never reads TMX files.
#include <cstdint>
#include <string>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/TileMap.h"

namespace engine {
class Sprite;
}

class MapReader : public engine::TileMap {
public:
    static MapReader* createTMXMap(const char* file);
    ~MapReader() override;
    bool initWithTMXFile(const std::string& file) override;

    // Enters every tileset under its first global id.
    void saveTileSet(const engine::TmxMapInfo& info);
    engine::IntDictionary* getTileSets() const { return m_pTileSets.get(); }

    // A node per object group with one sprite per object, showing its
    // tileset's image, at (x, y) with anchor (0, 0) and z order map height - y.
    void addObjectWithFileName();
    // A sprite batch per group on "tmap/<group>_1.png", sprites from the frames
    // named by the tileset images' file names; "_fx." names the mirrored image.
    void addObjectWithSpriteFrame(const engine::Size& size);
    // Each group, named "..<row>_<column>", is one block of the map drawn into
    // a render texture; objects are drawn from the images their names give.
    void addObjectWithRender(const engine::Size& size);

    // The tileset that holds a global id; null when none.
    engine::TmxTilesetInfo* tilesetForGid(uint32_t gid) const;
    // The frame or image name with "_fx." turned into "."; true when it was there.
    static bool mirroredName(std::string& name);

private:
    MapReader() = default;

    engine::RefPtr<engine::IntDictionary> m_pTileSets;
};
