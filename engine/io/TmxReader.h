#pragma once
// A reader of tile maps in the public XML tile-map format (TMX): the map's
// size in tiles, its tile size, orientation and properties; its tilesets
// with their first global ids, images and tile properties; its tile layers,
// whose data may be XML, CSV or base64 with or without zlib or gzip; and its
// object groups.
//
// Every count is checked against its bytes: a layer holds exactly width x
// height ids, compressed data inflates to no more than that, and an id no
// tileset covers is refused. Tile ids are kept with their four flag bits
// (three flips and the hexagonal 120-degree turn) removed. Object y is turned
// to grow upward, as the map's nodes place them, at the object's bottom edge:
// y = map height in pixels - y - object height for shapes, whose y is their
// top edge, and map height in pixels - y for tile objects, whose y already is
// their bottom edge.
//
// Groups of layers are read through: their tile layers and object groups join
// the map's lists in file order, each layer's offset plus its groups' offsets,
// its visibility and opacity those of its groups times its own.
//
// Not read, and refused with a line that names them: external tileset files,
// staggered and infinite maps, and objects made from templates.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

namespace engine {

using TmxProperties = std::map<std::string, std::string>;

enum class TmxOrientation { Orthogonal = 0, Hexagonal = 1, Isometric = 2 };

// The flag bits of a global tile id; the rest is the id itself. Hexagonal
// maps use the fourth for a 120-degree turn.
constexpr uint32_t kTmxFlipHorizontal = 0x80000000u;
constexpr uint32_t kTmxFlipVertical = 0x40000000u;
constexpr uint32_t kTmxFlipDiagonal = 0x20000000u;
constexpr uint32_t kTmxRotatedHexagonal120 = 0x10000000u;
constexpr uint32_t kTmxFlipMask =
    kTmxFlipHorizontal | kTmxFlipVertical | kTmxFlipDiagonal | kTmxRotatedHexagonal120;

class TmxTilesetInfo : public Ref {
public:
    std::string name;
    uint32_t firstGid = 0;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
    // The image's path as the file utilities find it: relative names are
    // taken from the map file's folder.
    std::string sourceImage;
    Size imageSize;
    // Tiles the tileset holds: "tilecount", else what the image size gives;
    // 0 when neither is known (the tileset then covers every id from its first).
    uint32_t tileCount = 0;
    // A tileset of separate pictures (no image of its own): its tiles' ids,
    // which may leave gaps, and each one's picture, by local id.
    std::map<uint32_t, std::string> tileImages;

    // Whether a global id at or above the first is one of this tileset's tiles.
    bool holdsGid(uint32_t gid) const;

    // The rectangle of a global id in the tileset's image (pixels, top-left origin).
    Rect rectForGid(uint32_t gid) const;
};

struct TmxLayerInfo {
    std::string name;
    Size layerSize; // in tiles
    bool visible = true;
    unsigned char opacity = 255;
    Point offset;
    TmxProperties properties;
    // Row by row from the top, width x height ids, flip bits removed.
    std::vector<uint32_t> tiles;
};

struct TmxObjectInfo {
    std::string name;
    std::string type;
    float x = 0, y = 0, width = 0, height = 0;
    uint32_t gid = 0;
    TmxProperties properties;
};

struct TmxObjectGroupInfo {
    std::string name;
    Point offset;
    TmxProperties properties;
    std::vector<TmxObjectInfo> objects;
};

struct TmxMapInfo {
    TmxOrientation orientation = TmxOrientation::Orthogonal;
    Size mapSize;  // in tiles
    Size tileSize; // in pixels
    TmxProperties properties;
    // In file order; their first ids ascend.
    std::vector<RefPtr<TmxTilesetInfo>> tilesets;
    std::vector<TmxLayerInfo> layers;
    std::vector<TmxObjectGroupInfo> objectGroups;
    // By global id.
    std::map<uint32_t, TmxProperties> tileProperties;
    // The map file's name, and its folder (with a final "/", or empty).
    std::string fileName;
    std::string folder;

    // Whether id 0 (no tile), or an id within the tiles of the last tileset
    // whose first id is at or below it.
    bool holdsGid(uint32_t gid) const;
};

// Largest map the reader takes, in tiles (width x height).
constexpr std::size_t kTmxMaxTiles = std::size_t(1) << 22;

// Null, with an error-log line naming the file and the fault, when the bytes
// are not a well-formed map. `fileName` names the file and gives the folder
// that the tilesets' images are relative to.
std::unique_ptr<TmxMapInfo> parseTmx(const char* data, std::size_t size, const std::string& fileName);
// Reads the file through the file utilities (packs first), then parses it.
std::unique_ptr<TmxMapInfo> loadTmxFile(const std::string& fileName);

} // namespace engine
