/*
 * Turns the XML text of a tile map into a TmxMapInfo, or into nullptr with an error line naming
 * the file. loadTmxFile fetches the bytes, parseTmx builds the XML document, and a Parser then
 * walks it once, filling the map info it refers to as it goes. Each reading step returns false at
 * a fault and its callers pass that on, so a half-filled map is dropped, not returned. Tile ids
 * are matched to tilesets only after the walk, when both are complete; that check uses the same
 * holdsGid methods that serve the finished map.
 */
#include "engine/io/TmxReader.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/Codec.h"
#include "engine/io/FileUtils.h"
#include "engine/io/XmlReader.h"

namespace engine {

namespace {

// Takes plain decimal digits with blanks around them and leaves out untouched on failure. Signs
// are refused here because strtoull would accept "-1" and wrap it to a huge number.
bool parseUnsigned(const std::string& text, uint32_t& out) {
    std::size_t begin = text.find_first_not_of(" \t\r\n");
    std::size_t end = text.find_last_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return false;
    const std::string digits = text.substr(begin, end - begin + 1);
    // Ten digits are the longest a 32-bit value needs, and any ten fit in 64 bits, so strtoull
    // cannot overflow. 4294967295 passes, while 4294967296 is stopped by the check below.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 10)
        return false;
    const unsigned long long value = std::strtoull(digits.c_str(), nullptr, 10);
    if (value > 0xFFFFFFFFull)
        return false;
    out = static_cast<uint32_t>(value);
    return true;
}

// One parse, with the first fault kept.
class Parser {
public:
    explicit Parser(TmxMapInfo& info) : m_info(info) {}
    const std::string& error() const { return m_error; }

    // Reads the map's own attributes before its children, since object groups need the map and
    // tile sizes to turn their y coordinates over. Child elements may come in any order, apart
    // from the tilesets among themselves.
    bool readMap(const XmlElement& map) {
        if (map.name() != "map")
            return fail("the root element is not a map");
        const std::string orientation = map.attribute("orientation", "orthogonal");
        if (orientation == "orthogonal")
            m_info.orientation = TmxOrientation::Orthogonal;
        else if (orientation == "isometric")
            m_info.orientation = TmxOrientation::Isometric;
        else if (orientation == "hexagonal")
            m_info.orientation = TmxOrientation::Hexagonal;
        else if (orientation == "staggered")
            return fail("staggered maps are not supported");
        else
            return fail("orientation \"" + orientation + "\" is not supported");
        // Chunks of an endless map have no fixed size to read them into.
        if (map.attribute("infinite", "0") != "0")
            return fail("infinite maps are not supported");
        // These sizes are checked as integers and only then stored as floats.
        int width = 0, height = 0, tileWidth = 0, tileHeight = 0;
        if (!readSize(map, "width", "height", width, height) ||
            !readSize(map, "tilewidth", "tileheight", tileWidth, tileHeight))
            return false;
        m_info.mapSize = Size(static_cast<float>(width), static_cast<float>(height));
        m_info.tileSize = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));

        for (XmlElement child : map.children()) {
            const std::string name = child.name();
            if (name == "properties") {
                if (!readProperties(child, m_info.properties))
                    return false;
            } else if (name == "tileset") {
                if (!readTileset(child))
                    return false;
            } else if (!readLayers(child, Inherited())) {
                return false;
            }
        }
        // Left to the end because a layer may stand before the tileset that its ids belong to.
        return checkIds();
    }

private:
    // What a group hands down to the layers inside it: its offset adds to
    // theirs, its visibility and opacity multiply theirs.
    struct Inherited {
        Point offset;
        bool visible = true;
        float opacity = 1.0f;
        // Number of groups around the element; 0 directly under the map.
        int depth = 0;
    };
    // Deep enough for any map an editor writes, and a bound on hostile nesting.
    static constexpr int kMaxGroupDepth = 32;

    // A tile layer, an object group, or a group of them; other elements are
    // left alone. The layers of groups are read in file order into the map's
    // lists, as if the groups were not there.
    bool readLayers(const XmlElement& e, const Inherited& from) {
        const std::string name = e.name();
        if (name == "layer")
            return readLayer(e, from);
        if (name == "objectgroup")
            return readObjectGroup(e, from);
        if (name != "group")
            return true;
        const std::string groupName = e.attribute("name");
        // The outermost group arrives with depth 0, so 32 nested groups are read and the 33rd is
        // refused. This also bounds the recursion.
        if (from.depth >= kMaxGroupDepth)
            return fail("group \"" + groupName + "\" is nested more than " + std::to_string(kMaxGroupDepth) +
                        " deep");
        // A copy, so that what one group adds does not reach its siblings. An offsetx of 10 inside
        // a group with 5 gives 15, and an opacity of 0.5 inside 0.5 gives 0.25.
        Inherited inner = from;
        inner.depth = from.depth + 1;
        inner.offset = Point(from.offset.x + e.floatAttribute("offsetx", 0),
                             from.offset.y + e.floatAttribute("offsety", 0));
        inner.visible = from.visible && e.attribute("visible", "1") != "0";
        inner.opacity = from.opacity * clampedOpacity(e);
        for (XmlElement child : e.children())
            if (!readLayers(child, inner)) {
                // As the failure travels outwards, only the innermost group puts its name in
                // front; the outer ones find the prefix there and leave the text alone.
                if (m_error.rfind("group ", 0) != 0)
                    m_error = "group \"" + groupName + "\": " + m_error;
                return false;
            }
        return true;
    }

    // Holds opacity within 0 to 1, so products of nested opacities stay in that range too.
    // Infinity and NaN count as fully opaque; NaN has to be caught first because min and max do
    // not order it.
    static float clampedOpacity(const XmlElement& e) {
        const float opacity = e.floatAttribute("opacity", 1.0f);
        return std::isfinite(opacity) ? std::min(1.0f, std::max(0.0f, opacity)) : 1.0f;
    }
    // Returns false so that callers can write "return fail(...)". Only the first reason is kept; a
    // later one does not overwrite it.
    bool fail(const std::string& why) {
        if (m_error.empty())
            m_error = why;
        return false;
    }

    // Both attributes present, numbers from 1 up, their product within the limit.
    bool readSize(const XmlElement& e, const char* wName, const char* hName, int& w, int& h) {
        // An absent attribute becomes 0 and is then refused by the check for positive numbers. The
        // tileset and layer readers rely on this: the first divides by the tile size, the second
        // allocates by the product.
        w = e.intAttribute(wName, 0);
        h = e.intAttribute(hName, 0);
        if (w < 1 || h < 1)
            return fail(std::string("\"") + wName + "\" and \"" + hName + "\" must be positive");
        if (static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > kTmxMaxTiles)
            return fail(std::string("\"") + wName + "\" x \"" + hName + "\" is too large");
        return true;
    }

    // Adds to out rather than replacing it, and a repeated name keeps the last value. A property
    // without a value attribute takes the element's text, which is where longer texts can stand.
    bool readProperties(const XmlElement& group, TmxProperties& out) {
        for (XmlElement p = group.firstChild("property"); p; p = p.nextSibling("property")) {
            if (!p.hasAttribute("name"))
                return fail("a property has no name");
            out[p.attribute("name")] = p.hasAttribute("value") ? p.attribute("value") : p.text();
        }
        return true;
    }

    bool readTileset(const XmlElement& e) {
        if (e.hasAttribute("source"))
            return fail("the external tileset file \"" + e.attribute("source") + "\" is not read");
        RefPtr<TmxTilesetInfo> tileset = RefPtr<TmxTilesetInfo>::adopt(new TmxTilesetInfo());
        // Id 0 means an empty cell, so no tileset may start there. Flip bits are cleared from the
        // ids of layers and objects, so a first id containing one could not be matched.
        if (!parseUnsigned(e.attribute("firstgid"), tileset->firstGid) || tileset->firstGid == 0 ||
            (tileset->firstGid & kTmxFlipMask) != 0)
            return fail("a tileset has no valid \"firstgid\"");
        // Strictly ascending, so equal first ids are refused as well. TmxMapInfo::holdsGid depends
        // on this order when it searches from the back.
        if (!m_info.tilesets.empty() && tileset->firstGid <= m_info.tilesets.back()->firstGid)
            return fail("tilesets are not in ascending \"firstgid\" order");
        tileset->name = e.attribute("name");
        int tileWidth = 0, tileHeight = 0;
        if (!readSize(e, "tilewidth", "tileheight", tileWidth, tileHeight))
            return false;
        tileset->tileSize = Size(static_cast<float>(tileWidth), static_cast<float>(tileHeight));
        tileset->spacing = e.intAttribute("spacing", 0);
        tileset->margin = e.intAttribute("margin", 0);
        if (tileset->spacing < 0 || tileset->margin < 0 || tileset->spacing > 65536 ||
            tileset->margin > 65536)
            return fail("a tileset's spacing or margin is out of range");
        // One image directly under the tileset is a sheet cut into a grid. Without it, each tile
        // may bring its own picture, gathered in the loop further down.
        const XmlElement sheet = e.firstChild("image");
        if (sheet) {
            tileset->sourceImage = beside(sheet.attribute("source"));
            const int w = sheet.intAttribute("width", 0);
            const int h = sheet.intAttribute("height", 0);
            if (w < 0 || h < 0)
                return fail("a tileset image has a negative size");
            tileset->imageSize = Size(static_cast<float>(w), static_cast<float>(h));
        }
        if (e.hasAttribute("tilecount")) {
            // A written count wins over one worked out from the image size. With neither,
            // tileCount is not set here.
            if (!parseUnsigned(e.attribute("tilecount"), tileset->tileCount))
                return fail("a tileset's \"tilecount\" is not a count");
        } else if (tileset->imageSize.width > 0 && tileset->imageSize.height > 0) {
            // The last tile has no spacing after it, so one spacing is added back before dividing.
            // For a width of 136, margin 1, spacing 2 and tiles 32 wide: (136 - 2 + 2) / 34 = 4
            // across. The divisor is at least 1, as the tile size is positive and the spacing not
            // negative.
            const long long across =
                (static_cast<long long>(tileset->imageSize.width) - 2 * tileset->margin + tileset->spacing) /
                (tileWidth + tileset->spacing);
            const long long down =
                (static_cast<long long>(tileset->imageSize.height) - 2 * tileset->margin + tileset->spacing) /
                (tileHeight + tileset->spacing);
            // Margins wider than the image make the quotients negative; raising both to 0 keeps
            // two negatives from multiplying into a positive count.
            tileset->tileCount = static_cast<uint32_t>(std::max(0LL, across) * std::max(0LL, down));
        }
        for (XmlElement tile = e.firstChild("tile"); tile; tile = tile.nextSibling("tile")) {
            uint32_t id = 0;
            // The id counts from 0 within its tileset. The second test keeps firstGid + id from
            // wrapping past 32 bits and landing on another tile's properties.
            if (!parseUnsigned(tile.attribute("id"), id) || id > 0xFFFFFFFFu - tileset->firstGid)
                return fail("a tileset's tile has no valid \"id\"");
            // Tile properties are kept for the whole map under the global id: tile 4 of a tileset
            // starting at 101 is found under 105.
            if (const XmlElement properties = tile.firstChild("properties"))
                if (!readProperties(properties, m_info.tileProperties[tileset->firstGid + id]))
                    return false;
            // A tileset of separate pictures: the ids are those of its tiles, gaps and all.
            if (!sheet)
                if (const XmlElement picture = tile.firstChild("image"))
                    tileset->tileImages[id] = beside(picture.attribute("source"));
        }
        m_info.tilesets.push_back(tileset);
        return true;
    }

    // A path of the file: relative ones are taken from the map's folder.
    std::string beside(const std::string& source) const {
        return FileUtils::isAbsolutePath(source) ? source : m_info.folder + source;
    }

    bool readLayer(const XmlElement& e, const Inherited& from) {
        TmxLayerInfo layer;
        layer.name = e.attribute("name");
        int width = 0, height = 0;
        if (!readSize(e, "width", "height", width, height))
            return false;
        layer.layerSize = Size(static_cast<float>(width), static_cast<float>(height));
        layer.visible = from.visible && e.attribute("visible", "1") != "0";
        // Both factors lie within 0 to 1, so the result fits a byte. A group at 0.5 around a layer
        // at 0.5 gives 63.75, rounded to 64.
        layer.opacity = static_cast<unsigned char>(std::lround(from.opacity * clampedOpacity(e) * 255));
        layer.offset = Point(from.offset.x + e.floatAttribute("offsetx", 0),
                             from.offset.y + e.floatAttribute("offsety", 0));
        if (const XmlElement properties = e.firstChild("properties"))
            if (!readProperties(properties, layer.properties))
                return false;
        const XmlElement data = e.firstChild("data");
        if (!data)
            return fail("layer \"" + layer.name + "\" has no data");
        // The layer's own size, not the map's, decides how many ids its data must hold.
        const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        if (!readData(data, count, layer.tiles)) {
            m_error = "layer \"" + layer.name + "\": " + m_error;
            return false;
        }
        // Only the plain id is kept; the flip flags of a cell are dropped. They must go before
        // checkIds, which would otherwise see ids beyond the tilesets.
        for (uint32_t& gid : layer.tiles)
            gid &= ~kTmxFlipMask;
        m_info.layers.push_back(std::move(layer));
        return true;
    }

    // Fills tiles, which must arrive empty, with exactly count ids in file order, or fails. Three
    // forms are read: tile elements when no encoding is named, CSV text, and base64 with optional
    // zlib or gzip compression.
    bool readData(const XmlElement& data, std::size_t count, std::vector<uint32_t>& tiles) {
        const std::string encoding = data.attribute("encoding");
        const std::string compression = data.attribute("compression");
        if (encoding.empty()) {
            if (!compression.empty())
                return fail("XML tile data cannot be compressed");
            for (XmlElement tile = data.firstChild("tile"); tile; tile = tile.nextSibling("tile")) {
                uint32_t gid = 0;
                // Tested before each push, so surplus elements end the reading at once instead of
                // growing the vector past count.
                if (tiles.size() == count)
                    return fail("more tiles than width x height");
                // A tile element without a gid is an empty cell and still takes its place as 0.
                if (tile.hasAttribute("gid") && !parseUnsigned(tile.attribute("gid"), gid))
                    return fail("a tile's \"gid\" is not an id");
                tiles.push_back(gid);
            }
        } else if (encoding == "csv") {
            if (!compression.empty())
                return fail("CSV tile data cannot be compressed");
            const std::string text = data.text();
            std::size_t at = 0;
            while (at <= text.size()) {
                // With no further comma, find gives npos and min turns that into the end of the
                // text. The last field then moves at to size + 1, which ends the loop.
                const std::size_t comma = std::min(text.find(',', at), text.size());
                const std::string field = text.substr(at, comma - at);
                at = comma + 1;
                // A trailing comma or blank text after the last id is no id.
                if (field.find_first_not_of(" \t\r\n") == std::string::npos && at > text.size())
                    break;
                // For "1,2,\n" the blank after the last comma ends the loop above, but the empty
                // field in "1,,2" comes here and is refused, since skipping it would shift the
                // later cells.
                uint32_t gid = 0;
                if (!parseUnsigned(field, gid))
                    return fail("a CSV field is not an id");
                if (tiles.size() == count)
                    return fail("more tiles than width x height");
                tiles.push_back(gid);
            }
        } else if (encoding == "base64") {
            std::vector<unsigned char> bytes;
            if (!decodeBase64(data.text(), bytes))
                return fail("the base64 text is malformed");
            // Each id takes four bytes, so a layer of 10 x 10 needs 400.
            const std::size_t expected = count * 4;
            if (compression == "zlib" || compression == "gzip") {
                std::vector<unsigned char> inflated;
                // The expected size is passed as the bound, so that a small compressed text cannot
                // grow into far more memory than the layer needs. A result that is too short is
                // refused too.
                if (!inflateBounded(bytes, expected, inflated) || inflated.size() != expected)
                    return fail("the compressed data does not inflate to width x height ids");
                bytes.swap(inflated);
            } else if (!compression.empty()) {
                return fail("compression \"" + compression + "\" is not supported");
            }
            if (bytes.size() != expected)
                return fail("the data does not hold width x height ids");
            // The ids are stored lowest byte first and are put together by shifts, so the result
            // does not depend on the machine's byte order. The bytes 01 01 00 00 give 257.
            tiles.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                tiles[i] = static_cast<uint32_t>(bytes[4 * i]) |
                           static_cast<uint32_t>(bytes[4 * i + 1]) << 8 |
                           static_cast<uint32_t>(bytes[4 * i + 2]) << 16 |
                           static_cast<uint32_t>(bytes[4 * i + 3]) << 24;
        } else {
            return fail("encoding \"" + encoding + "\" is not supported");
        }
        // Catches element and CSV data that ended early; the base64 branch has already sized tiles
        // to count.
        if (tiles.size() != count)
            return fail("fewer tiles than width x height");
        return true;
    }

    bool readObjectGroup(const XmlElement& e, const Inherited& from) {
        TmxObjectGroupInfo group;
        group.name = e.attribute("name");
        group.offset = Point(from.offset.x + e.floatAttribute("offsetx", 0),
                             from.offset.y + e.floatAttribute("offsety", 0));
        if (const XmlElement properties = e.firstChild("properties"))
            if (!readProperties(properties, group.properties))
                return false;
        // Height of the whole map in pixels. The file counts y downwards from the top, while the
        // objects are stored with y counted upwards from the bottom.
        const float mapHeight = m_info.mapSize.height * m_info.tileSize.height;
        for (XmlElement o = e.firstChild("object"); o; o = o.nextSibling("object")) {
            TmxObjectInfo object;
            object.name = o.attribute("name");
            // Its tile, size and properties would come from the template's file.
            if (o.hasAttribute("template"))
                return fail("object \"" + object.name + "\" is made from the template \"" +
                            o.attribute("template") + "\", which is not read");
            object.type = o.attribute("type");
            object.x = o.floatAttribute("x", 0);
            object.width = o.floatAttribute("width", 0);
            // The height has to be read before y, which uses it. On a map 320 high, a shape at y
            // 64 with height 32 ends up at 320 - 64 - 32 = 224; a tile object with the same
            // numbers ends up at 256.
            object.height = o.floatAttribute("height", 0);
            // A tile object's y is its bottom edge, a shape's its top edge.
            object.y = mapHeight - o.floatAttribute("y", 0) - (o.hasAttribute("gid") ? 0 : object.height);
            // Checked after the arithmetic, so a y that becomes infinite or NaN only through the
            // subtraction is caught as well.
            if (!std::isfinite(object.x) || !std::isfinite(object.y) || !std::isfinite(object.width) ||
                !std::isfinite(object.height))
                return fail("object \"" + object.name + "\" has a position that is not a number");
            if (o.hasAttribute("gid")) {
                if (!parseUnsigned(o.attribute("gid"), object.gid))
                    return fail("object \"" + object.name + "\" has no valid \"gid\"");
                object.gid &= ~kTmxFlipMask;
            }
            if (const XmlElement properties = o.firstChild("properties"))
                if (!readProperties(properties, object.properties))
                    return false;
            group.objects.push_back(std::move(object));
        }
        m_info.objectGroups.push_back(std::move(group));
        return true;
    }

    // Looks up each cell and object once. Empty cells and shapes without a tile carry id 0, which
    // the map accepts.
    bool checkIds() {
        for (const TmxLayerInfo& layer : m_info.layers)
            for (uint32_t gid : layer.tiles)
                if (!m_info.holdsGid(gid))
                    return fail("layer \"" + layer.name + "\" uses id " + std::to_string(gid) +
                                ", which no tileset holds");
        for (const TmxObjectGroupInfo& group : m_info.objectGroups)
            for (const TmxObjectInfo& object : group.objects)
                if (!m_info.holdsGid(object.gid))
                    return fail("object \"" + object.name + "\" uses id " + std::to_string(object.gid) +
                                ", which no tileset holds");
        return true;
    }

    // Owned by parseTmx and filled in place; it must outlive the parser.
    TmxMapInfo& m_info;
    std::string m_error;
};

} // namespace

// Expects a global id with its flip bits already cleared. With separate pictures, the listed ids
// alone decide, so gaps in the numbering are refused. For a sheet the count decides, and a count
// of 0 means it is not known, so any id from firstGid up passes.
bool TmxTilesetInfo::holdsGid(uint32_t gid) const {
    if (gid < firstGid)
        return false;
    const uint32_t id = gid - firstGid;
    if (!tileImages.empty())
        return tileImages.count(id) != 0;
    return tileCount == 0 || id < tileCount;
}

bool TmxMapInfo::holdsGid(uint32_t gid) const {
    if (gid == 0)
        return true;
    // Going backwards, the first tileset that starts at or below the id is the only one that can
    // own it. With first ids 1 and 101, id 100 skips the second and is asked of the first as its
    // tile 99.
    for (auto it = tilesets.rbegin(); it != tilesets.rend(); ++it)
        if ((*it)->firstGid <= gid)
            return (*it)->holdsGid(gid);
    return false;
}

// Gives the tile's place in the sheet in pixels, row by row from the image's origin. With a width
// of 136, margin 1, spacing 2 and 32 x 32 tiles there are 4 columns, so tile 5 lies in column 1 of
// row 1, at (35, 35). An id below firstGid gives the rectangle of tile 0.
Rect TmxTilesetInfo::rectForGid(uint32_t gid) const {
    const uint32_t id = gid >= firstGid ? gid - firstGid : 0;
    const float stepX = tileSize.width + static_cast<float>(spacing);
    const float stepY = tileSize.height + static_cast<float>(spacing);
    const int across = stepX > 0 ? static_cast<int>((imageSize.width - 2 * margin + spacing) / stepX) : 0;
    // At least one column, so that the remainder and division below never meet zero when the image
    // size is unknown or smaller than a tile.
    const uint32_t columns = static_cast<uint32_t>(std::max(1, across));
    return Rect(static_cast<float>(margin) + stepX * static_cast<float>(id % columns),
                static_cast<float>(margin) + stepY * static_cast<float>(id / columns), tileSize.width,
                tileSize.height);
}

// The name is used for messages and for the folder; the bytes come from data alone.
std::unique_ptr<TmxMapInfo> parseTmx(const char* data, std::size_t size, const std::string& fileName) {
    auto info = std::make_unique<TmxMapInfo>();
    info->fileName = fileName;
    const std::size_t slash = fileName.find_last_of('/');
    // Keeps the slash, so that image paths can be appended directly: "maps/a.tmx" gives "maps/",
    // and a bare "a.tmx" gives an empty folder.
    info->folder = slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
    XmlDocument document;
    // Null data takes the same way out as malformed text, without reaching the XML parser.
    if (!data || !document.parse(data, size, fileName)) {
        errorLog("TMX map %s: not well-formed XML", fileName.c_str());
        return nullptr;
    }
    Parser parser(*info);
    if (!parser.readMap(document.rootElement())) {
        errorLog("TMX map %s: %s", fileName.c_str(), parser.error().c_str());
        return nullptr;
    }
    return info;
}

std::unique_ptr<TmxMapInfo> loadTmxFile(const std::string& fileName) {
    const std::vector<unsigned char> bytes = FileUtils::getInstance().getDataFromFile(fileName);
    // An empty file cannot be told from one that failed to load, so both give this message.
    if (bytes.empty()) {
        errorLog("TMX map %s: the file cannot be read", fileName.c_str());
        return nullptr;
    }
    return parseTmx(reinterpret_cast<const char*>(bytes.data()), bytes.size(), fileName);
}

} // namespace engine
