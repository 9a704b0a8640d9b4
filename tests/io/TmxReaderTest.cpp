/*
 * Feeds maps to the TMX reader, mostly as text through parseTmx and in two places by name through
 * loadTmxFile, and checks the layers, tilesets, object groups and properties that come out.
 * Helpers build the input: mapWith() wraps a body in one fixed 3 x 2 map, layer() makes a tile
 * layer, and littleEndian(), deflated() and base64() chain to encode its ids. kIds holds ids with
 * flip bits set, kPlain the same ids as the reader must return them. A refused map is a null
 * result plus an error line with the file and the reason.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/TmxReader.h"
#include "io/IoFixture.h"

using namespace engine;

namespace {

// Takes three bytes at a time as a 24-bit number and writes it as four 6-bit digits. Bytes missing
// at the end count as zero and their digits become '='. For example {1, 0, 0, 0} gives AQAA for
// the first three bytes and AA== for the last one.
std::string base64(const std::vector<unsigned char>& bytes) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        // The conditionals need their parentheses, since ?: binds more loosely than |.
        const unsigned n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                           (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += alphabet[n >> 18 & 63];
        out += alphabet[n >> 12 & 63];
        out += i + 1 < bytes.size() ? alphabet[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? alphabet[n & 63] : '=';
    }
    return out;
}

// Puts the low byte first whatever the host's byte order, as TMX stores ids: 0x80000005 becomes 05
// 00 00 80.
std::vector<unsigned char> littleEndian(const std::vector<uint32_t>& ids) {
    std::vector<unsigned char> bytes;
    for (uint32_t id : ids)
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<unsigned char>(id >> shift));
    return bytes;
}

// windowBits 15 writes a zlib stream, 31 a gzip one.
std::vector<unsigned char> deflated(const std::vector<unsigned char>& in, int windowBits) {
    z_stream s;
    // Zeroed allocator fields make zlib use its own malloc and free.
    std::memset(&s, 0, sizeof s);
    deflateInit2(&s, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream. With room for the worst case, the single deflate
    // call below can finish without a loop.
    std::vector<unsigned char> out(deflateBound(&s, static_cast<uLong>(in.size())) + 32);
    // next_in is not const in zlib's default declaration, though deflate does not write to its
    // input.
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    // Cuts the buffer to the bytes really written; unused bytes after the stream would otherwise
    // be encoded too.
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// A 3 x 2 map of 32 x 16 tiles with one tileset of 4 tiles from id 1 and a
// second one of 4 from id 5.
std::string mapWith(const std::string& layers, const std::string& extra = "") {
    // The ground tileset states no tilecount, so it follows from the image: less the margin, 68 x
    // 36 holds two columns of 32 and two rows of 16 with a spacing of 2. The trees tileset states
    // its count but no image size. Together they cover ids 1 to 8, and both precede the layers
    // that use them.
    return R"(<?xml version="1.0"?>
<map version="1.0" orientation="isometric" width="3" height="2" tilewidth="32" tileheight="16">
 <properties><property name="music" value="town.mp3"/><property name="note">two
lines</property></properties>
 <tileset firstgid="1" name="ground" tilewidth="32" tileheight="16" spacing="2" margin="1">
  <image source="art/ground.png" width="68" height="36"/>
  <tile id="2"><properties><property name="water" value="1"/></properties></tile>
 </tileset>
 <tileset firstgid="5" name="trees" tilewidth="32" tileheight="16" tilecount="4">
  <image source="/abs/trees.png"/>
 </tileset>
)" + layers +
           extra + "</map>";
}

std::string layer(const std::string& data, const std::string& attributes = "") {
    // The attributes go straight after the closing quote of height, so a non-empty string must
    // begin with a blank.
    return "<layer name=\"floor\" width=\"3\" height=\"2\"" + attributes + ">" + data + "</layer>";
}

// Groups named g0, g1, ... each inside the one before.
std::string nestedGroups(int depth) {
    // All groups are opened before any is closed, which makes them nested rather than siblings; a
    // depth of 0 gives an empty string.
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += "<group name=\"g" + std::to_string(i) + "\">";
    for (int i = 0; i < depth; ++i)
        text += "</group>";
    return text;
}

// The top bits are TMX flip flags, not part of the id: 0x80000005 is tile 5 and 0x40000008 is tile
// 8. The 0 is an empty cell.
const std::vector<uint32_t> kIds = {1, 2, 0, 4, 0x80000005u, 0x40000008u};
const std::vector<uint32_t> kPlain = {1, 2, 0, 4, 5, 8};

} // namespace

class TmxReaderTest : public IoTest {
protected:
    // The path is what relative image names are resolved against, so art/well.png becomes
    // maps/art/well.png, and what error lines must name.
    std::unique_ptr<TmxMapInfo> parse(const std::string& text) {
        return parseTmx(text.data(), text.size(), "maps/town.tmx");
    }
    // The fragment has to stand in an error line; the same words in an ordinary log line do not
    // count.
    bool errorLogged(const LogCapture& capture, const std::string& fragment) const {
        for (const LogLine& line : capture.lines())
            if (line.errorLog && line.text.find(fragment) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(TmxReaderTest, ReadsLayerDataInEveryEncoding) {
    std::string xmlTiles;
    for (uint32_t id : kIds)
        xmlTiles += "<tile gid=\"" + std::to_string(id) + "\"/>";
    const std::vector<unsigned char> raw = littleEndian(kIds);
    // The five entries carry the same six ids. In the csv one, 2147483653 is 0x80000005 and
    // 1073741832 is 0x40000008. The csv and base64 texts also have line breaks and blanks around
    // the data, which the reader must skip.
    const struct {
        const char* what;
        std::string data;
    } cases[] = {
        {"xml", "<data>" + xmlTiles + "</data>"},
        {"csv", "<data encoding=\"csv\">\n1,2,0,\n4,2147483653,1073741832\n</data>"},
        {"base64", "<data encoding=\"base64\">\n  " + base64(raw) + "\n</data>"},
        {"zlib", "<data encoding=\"base64\" compression=\"zlib\">" + base64(deflated(raw, 15)) + "</data>"},
        {"gzip", "<data encoding=\"base64\" compression=\"gzip\">" + base64(deflated(raw, 31)) + "</data>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto info = parse(mapWith(layer(c.data, " visible=\"0\" opacity=\"0.5\"")));
        ASSERT_TRUE(info);
        ASSERT_EQ(info->layers.size(), 1u);
        // The flip bits are gone, whichever encoding carried them.
        EXPECT_EQ(info->layers[0].tiles, kPlain);
        EXPECT_FALSE(info->layers[0].visible);
        // Opacity is scaled to 0..255 and rounded: 0.5 * 255 = 127.5 gives 128.
        EXPECT_EQ(info->layers[0].opacity, 128);
    }
}

TEST_F(TmxReaderTest, ReadsMapTilesetsAndObjectGroups) {
    const std::string objects = R"(
 <objectgroup name="trees_0_1">
  <properties><property name="kind" value="forest"/></properties>
  <object name="oak" x="10" y="30" gid="5"/>
  <object name="box" type="zone" x="4" y="8" width="6" height="2"><properties><property name="id" value="7"/></properties></object>
 </objectgroup>)";
    // Written under the fixture's package folder, so loadTmxFile finds it by its name relative to
    // that folder.
    tmp.write("package/maps/town.tmx", mapWith(layer("<data encoding=\"csv\">1,2,0,4,5,8</data>"), objects));
    const auto info = loadTmxFile("maps/town.tmx");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->orientation, TmxOrientation::Isometric);
    EXPECT_EQ(info->mapSize.width, 3);
    EXPECT_EQ(info->tileSize.height, 16);
    EXPECT_EQ(info->properties.at("music"), "town.mp3");
    // The line break inside the attribute survives; XML attribute normalisation would have turned
    // it into a blank.
    EXPECT_EQ(info->properties.at("note"), "two\nlines");

    ASSERT_EQ(info->tilesets.size(), 2u);
    const TmxTilesetInfo& ground = *info->tilesets[0];
    EXPECT_EQ(ground.firstGid, 1u);
    EXPECT_EQ(ground.sourceImage, "maps/art/ground.png"); // beside the map
    EXPECT_EQ(ground.tileCount, 4u);                      // 2 x 2 from the image
    // Id 4 is the fourth tile of a set starting at 1, so it sits in the second column of the
    // second row.
    const Rect fourth = ground.rectForGid(4);
    EXPECT_EQ(fourth.origin.x, 35); // margin 1 + 32 + spacing 2
    // Margin 1 + one row of 16 + spacing 2.
    EXPECT_EQ(fourth.origin.y, 19);
    // An absolute path is not joined to the map's folder.
    EXPECT_EQ(info->tilesets[1]->sourceImage, "/abs/trees.png");
    // The file numbers tiles from 0 within their set, while this map is keyed by global id: 2 +
    // firstgid 1 = 3.
    EXPECT_EQ(info->tileProperties.at(3).at("water"), "1");

    ASSERT_EQ(info->objectGroups.size(), 1u);
    const TmxObjectGroupInfo& group = info->objectGroups[0];
    EXPECT_EQ(group.name, "trees_0_1");
    EXPECT_EQ(group.properties.at("kind"), "forest");
    ASSERT_EQ(group.objects.size(), 2u);
    EXPECT_EQ(group.objects[0].name, "oak");
    EXPECT_EQ(group.objects[0].gid, 5u);
    EXPECT_EQ(group.objects[0].x, 10);
    EXPECT_EQ(group.objects[0].y, 2); // 32 px high map: y grows upward
    EXPECT_EQ(group.objects[1].type, "zone");
    // A shape is placed by its top edge in the file, so its height comes off as well: 32 - 8 - 2 =
    // 22.
    EXPECT_EQ(group.objects[1].y, 22);
    EXPECT_EQ(group.objects[1].properties.at("id"), "7");
}

TEST_F(TmxReaderTest, ReadsWhatTheCommonEditorWrites) {
    // Left without its closing map tag, so that a layer can be appended; the same holds for the
    // pictures text below.
    const std::string hexagonal =
        R"(<map orientation="hexagonal" width="3" height="1" tilewidth="14" tileheight="12" hexsidelength="6"
 staggeraxis="y" staggerindex="odd"><tileset firstgid="1" name="hex" tilewidth="14" tileheight="12" tilecount="2">
 <image source="hex.png" width="28" height="12"/></tileset>)";
    // A tileset of separate pictures: ids 0 and 3, two tiles.
    const std::string pictures =
        R"(<map orientation="orthogonal" width="3" height="1" tilewidth="32" tileheight="32">
 <tileset firstgid="1" name="pictures" tilewidth="32" tileheight="32" tilecount="2">
  <tile id="0"><image source="art/well.png" width="32" height="32"/></tile>
  <tile id="3"><image source="/abs/gate.png" width="32" height="64"/></tile>
 </tileset>)";
    // One row of three.
    auto row = [](const std::string& data) {
        return "<layer name=\"row\" width=\"3\" height=\"1\">" + data + "</layer>";
    };
    // The base64 entry also covers 0x30000001, two flag bits together, which must come out as 1.
    // In the last entry id 4 is local tile 3 and valid although tilecount is 2: with separate
    // pictures the count does not bound the ids.
    const struct {
        const char* what;
        std::string file;
        std::vector<uint32_t> tiles;
    } cases[] = {
        // 0x10000001 and 0x90000002: the 120-degree turn alone and with a flip.
        {"hexagonal turn",
         hexagonal + row("<data encoding=\"csv\">268435457,2415919106,0</data>") + "</map>",
         {1, 2, 0}},
        {"hexagonal base64",
         hexagonal +
             row("<data encoding=\"base64\">" + base64(littleEndian({0x10000002u, 1, 0x30000001u})) +
                 "</data>") +
             "</map>",
         {2, 1, 1}},
        {"pictures with a gap", pictures + row("<data encoding=\"csv\">1,4,0</data>") + "</map>", {1, 4, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto info = parse(c.file);
        ASSERT_TRUE(info);
        ASSERT_EQ(info->layers.size(), 1u);
        EXPECT_EQ(info->layers[0].tiles, c.tiles);
    }
    const auto collection = parse(pictures + row("<data encoding=\"csv\">1,4,0</data>") + "</map>");
    ASSERT_TRUE(collection);
    // Keyed by the id within the tileset, not the global one, and each picture's path follows the
    // same rule as a tileset image.
    EXPECT_EQ(collection->tilesets[0]->tileImages,
              (std::map<uint32_t, std::string>{{0, "maps/art/well.png"}, {3, "/abs/gate.png"}}));
    LogCapture capture;
    // Global id 2 is local tile 1, which lies between the two pictures and does not exist.
    EXPECT_FALSE(parse(pictures + row("<data encoding=\"csv\">1,2,0</data>") + "</map>"));
    EXPECT_TRUE(errorLogged(capture, "id 2")) << "a gap is no tile";

    // A 3 x 20 map of 16 px rows, 320 px high: a tile object's y is its bottom
    // edge, a shape's its top edge.
    const auto placed = parse(R"(<map width="3" height="20" tilewidth="16" tileheight="16">
 <tileset firstgid="1" name="t" tilewidth="16" tileheight="16" tilecount="4"><image source="t.png"/></tileset>
 <objectgroup name="things">
  <object name="barrel" gid="2" x="32" y="270.667" width="16" height="16"/>
  <object name="zone" x="32" y="270.667" width="16" height="16"/>
 </objectgroup></map>)");
    ASSERT_TRUE(placed);
    const std::vector<TmxObjectInfo>& objects = placed->objectGroups.at(0).objects;
    ASSERT_EQ(objects.size(), 2u);
    // The tile object's y is already its bottom edge, so turning the axis over is enough: about
    // 49.333.
    EXPECT_NEAR(objects[0].y, 320 - 270.667, 1e-3);
    EXPECT_EQ(objects[0].height, 16);
    // The same y on a shape means its top edge, so the height of 16 is taken off too: about
    // 33.333.
    EXPECT_NEAR(objects[1].y, 320 - 270.667 - 16, 1e-3);
}

TEST_F(TmxReaderTest, ReadsTheLayersOfGroupsInFileOrder) {
    // The same ids as kPlain, which each layer is compared with below.
    const std::string csv = "<data encoding=\"csv\">1,2,0,4,5,8</data>";
    // Attributes are appended inside the tag and need a leading blank, here and in objects().
    auto tiles = [&](const std::string& name, const std::string& attributes = "") {
        return "<layer name=\"" + name + "\" width=\"3\" height=\"2\"" + attributes + ">" + csv + "</layer>";
    };
    auto objects = [](const std::string& name, const std::string& attributes = "") {
        return "<objectgroup name=\"" + name + "\"" + attributes + "><object name=\"" + name +
               "-spot\" x=\"4\" y=\"8\"/></objectgroup>";
    };
    // Two groups, one inside the other, between plain layers: six tile layers
    // and four object groups in all.
    const std::string body = tiles("ground") +
                             "<group name=\"town\" offsetx=\"10\" offsety=\"20\" opacity=\"0.5\">" +
                             tiles("roofs", " offsetx=\"1\" opacity=\"0.5\"") + objects("doors") +
                             "<group name=\"yard\" visible=\"0\" offsety=\"5\">" + tiles("fence") +
                             objects("gates", " offsetx=\"2\"") + "<imagelayer name=\"sky\"/></group>" +
                             tiles("signs") + "</group>" + tiles("top") + objects("spawns") +
                             "<group name=\"empty\"/>" + objects("exits") + tiles("last");
    // The groups follow mapWith's own tilesets, so the ids inside them resolve as they do for
    // plain layers.
    const std::unique_ptr<TmxMapInfo> map = parse(mapWith(body));
    ASSERT_TRUE(map);
    std::vector<std::string> layerNames;
    for (const TmxLayerInfo& l : map->layers)
        layerNames.push_back(l.name);
    // Groups are flattened depth first: town's layers stand where the group stood, and fence, from
    // the inner group, comes before signs.
    EXPECT_EQ(layerNames, (std::vector<std::string>{"ground", "roofs", "fence", "signs", "top", "last"}));
    std::vector<std::string> groupNames;
    for (const TmxObjectGroupInfo& g : map->objectGroups)
        groupNames.push_back(g.name);
    // The image layer and the empty group add nothing to either list.
    EXPECT_EQ(groupNames, (std::vector<std::string>{"doors", "gates", "spawns", "exits"}));
    for (const TmxLayerInfo& l : map->layers)
        EXPECT_EQ(l.tiles, kPlain) << l.name;

    const TmxLayerInfo& roofs = map->layers[1];
    // Offsets add up along the nesting: 10 from town and 1 of its own. The layer gives no offsety,
    // so y is town's 20.
    EXPECT_FLOAT_EQ(roofs.offset.x, 11);
    EXPECT_FLOAT_EQ(roofs.offset.y, 20);
    // 0.5 * 0.5 * 255 = 63.75, rounded to 64.
    EXPECT_EQ(roofs.opacity, 64) << "a quarter: the group's half of the layer's half";
    EXPECT_TRUE(roofs.visible);
    const TmxLayerInfo& fence = map->layers[2];
    EXPECT_FALSE(fence.visible) << "inside a hidden group";
    // town's 20 plus yard's 5.
    EXPECT_FLOAT_EQ(fence.offset.y, 25);
    // yard sets no opacity, so town's half passes through it unchanged.
    EXPECT_EQ(fence.opacity, 128);
    EXPECT_TRUE(map->layers[3].visible) << "the hidden group has ended";
    // Outside both groups again, so nothing of town's opacity or offset may linger.
    EXPECT_EQ(map->layers[4].opacity, 255);
    EXPECT_FLOAT_EQ(map->layers[4].offset.x, 0);
    // Object groups inherit offsets just as tile layers do: 10 from town and 2 of its own.
    EXPECT_FLOAT_EQ(map->objectGroups[1].offset.x, 12);
    EXPECT_FLOAT_EQ(map->objectGroups[1].offset.y, 25);
    ASSERT_EQ(map->objectGroups[0].objects.size(), 1u);
    EXPECT_EQ(map->objectGroups[0].objects[0].name, "doors-spot");
}

TEST_F(TmxReaderTest, RefusesMalformedMapsWithAReason) {
    const std::vector<unsigned char> raw = littleEndian(kPlain);
    std::vector<unsigned char> longer = raw;
    // One id too many: 28 bytes where a 3 x 2 layer takes 24.
    longer.insert(longer.end(), {1, 0, 0, 0});
    std::vector<unsigned char> truncated = deflated(raw, 15);
    // Half a zlib stream: it starts correctly but ends before its final block and checksum.
    truncated.resize(truncated.size() / 2);
    // One fault per map. The 65536 x 65536 map has 2^32 tiles, a product that wraps to 0 in 32
    // bits. The id cases sit just outside what the tilesets cover: 9 where the last id is 8, and 2
    // where the first is 3. The faulty layer inside a group must be reported with the group's name
    // ahead of its own.
    const struct {
        const char* what;
        std::string file;
        // A fragment of the expected message rather than the whole, so the wording around it may
        // change.
        const char* reason;
    } cases[] = {
        {"not XML", "<map", "well-formed"},
        {"root", "<tiles/>", "not a map"},
        {"orientation",
         "<map orientation=\"round\" width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"/>",
         "orientation"},
        {"no width", "<map tilewidth=\"1\" tileheight=\"1\" height=\"1\"/>", "positive"},
        {"too large", "<map width=\"65536\" height=\"65536\" tilewidth=\"1\" tileheight=\"1\"/>",
         "too large"},
        {"few csv", mapWith(layer("<data encoding=\"csv\">1,2,0,4,5</data>")), "fewer tiles"},
        {"many csv", mapWith(layer("<data encoding=\"csv\">1,2,0,4,5,8,1</data>")), "more tiles"},
        {"bad csv", mapWith(layer("<data encoding=\"csv\">1,2,x,4,5,8</data>")), "not an id"},
        {"short base64", mapWith(layer("<data encoding=\"base64\">" + base64({1, 0, 0, 0}) + "</data>")),
         "width x height"},
        {"bad base64", mapWith(layer("<data encoding=\"base64\">AAA*</data>")), "malformed"},
        {"inflates past",
         mapWith(layer("<data encoding=\"base64\" compression=\"zlib\">" + base64(deflated(longer, 15)) +
                       "</data>")),
         "inflate"},
        {"truncated zlib",
         mapWith(layer("<data encoding=\"base64\" compression=\"zlib\">" + base64(truncated) + "</data>")),
         "inflate"},
        {"compression", mapWith(layer("<data encoding=\"base64\" compression=\"zstd\">AAAA</data>")), "zstd"},
        {"encoding", mapWith(layer("<data encoding=\"hex\">00</data>")), "hex"},
        {"no data", mapWith(layer("")), "no data"},
        {"beyond the tilesets", mapWith(layer("<data encoding=\"csv\">1,2,0,4,5,9</data>")), "id 9"},
        {"external tileset",
         "<map width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"><tileset firstgid=\"1\" "
         "source=\"a.tsx\"/></map>",
         "external tileset file \"a.tsx\""},
        {"infinite",
         "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\" "
         "infinite=\"1\"><layer width=\"1\" height=\"1\"><data encoding=\"csv\"><chunk x=\"0\" y=\"0\" "
         "width=\"16\" height=\"16\">0</chunk></data></layer></map>",
         "infinite maps"},
        {"staggered",
         "<map orientation=\"staggered\" width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"/>",
         "staggered maps"},
        {"template",
         mapWith("", "<objectgroup><object name=\"elm\" template=\"elm.tx\" x=\"1\" y=\"2\"/></objectgroup>"),
         "template \"elm.tx\""},
        {"descending tilesets",
         "<map width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"><tileset firstgid=\"3\" "
         "tilewidth=\"1\" "
         "tileheight=\"1\"/><tileset firstgid=\"2\" tilewidth=\"1\" tileheight=\"1\"/></map>",
         "ascending"},
        {"object id", mapWith("", "<objectgroup><object name=\"o\" gid=\"99\"/></objectgroup>"), "id 99"},
        {"bad layer in a group",
         mapWith("<group name=\"town\">" + layer("<data encoding=\"csv\">1,2</data>") + "</group>"),
         "group \"town\": layer \"floor\""},
        {"groups too deep", mapWith(nestedGroups(40)), "nested more than"},
        {"id below every tileset",
         "<map width=\"1\" height=\"1\" tilewidth=\"1\" tileheight=\"1\"><tileset firstgid=\"3\" "
         "tilewidth=\"1\" "
         "tileheight=\"1\"/><layer width=\"1\" height=\"1\"><data encoding=\"csv\">2</data></layer></map>",
         "id 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each map, so a line logged for one cannot satisfy the checks of the next.
        LogCapture capture;
        EXPECT_FALSE(parse(c.file));
        EXPECT_TRUE(errorLogged(capture, "maps/town.tmx")) << c.what;
        EXPECT_TRUE(errorLogged(capture, c.reason)) << c.what;
    }
    LogCapture capture;
    // A file that is not there ends like a malformed one: a null result and an error with its
    // path.
    EXPECT_FALSE(loadTmxFile("maps/missing.tmx"));
    EXPECT_TRUE(errorLogged(capture, "maps/missing.tmx"));
}
