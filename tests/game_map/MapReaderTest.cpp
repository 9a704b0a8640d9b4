// The tile-map reader of the tile cutter, on a small TMX map.
#include <gtest/gtest.h>

#include "engine/base/Array.h"
#include "engine/graphics/GraphicsReset.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "game_map/MapFixture.h"
#include "manager/map/MapReader.h"
#include "support/ImageFixtures.h"

namespace {

// 4 x 3 tiles of 32 px (96 px high); one tileset of one tile whose image is
// the mirrored form; a visible and a hidden layer; two object groups.
const char kForest[] = R"(<?xml version="1.0"?>
<map version="1.0" orientation="orthogonal" width="4" height="3" tilewidth="32" tileheight="32">
 <tileset firstgid="1" name="trees" tilewidth="32" tileheight="32">
  <image source="art/tree_fx.png" width="32" height="32"/>
 </tileset>
 <layer name="ground" width="4" height="3"><data encoding="csv">1,0,0,1,0,1,0,0,0,0,0,1</data></layer>
 <layer name="hidden" width="4" height="3" visible="0"><data encoding="csv">0,0,0,0,0,0,0,0,0,0,0,0</data></layer>
 <objectgroup name="trees">
  <object name="oak" x="10" y="40" gid="1"/>
  <object name="pine" x="50" y="90" gid="1"/>
 </objectgroup>
 <objectgroup name="rocks">
  <object name="stone" x="0" y="96" gid="1"/>
 </objectgroup>
</map>)";

// Every test starts from the same package: forest.tmx and the one image its tileset names. The
// base fixture supplies the temporary folder and the captured log, and this class adds a graphics
// reset on both sides, so cached textures and sprite frames do not leak from one test into the
// next.
class MapReaderTest : public MapTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it resets the io layer and points the engine at the
        // temporary folders; the map and image written below are then found through those folders.
        MapTest::SetUp();
        engine::resetGraphics();
        tmp.write("package/maps/forest.tmx", kForest);
        tmp.write("package/maps/art/tree_fx.png", testsupport::asText(testsupport::makePng(32, 32)));
    }
    void TearDown() override {
        // Graphics are reset while the folders and the log capture still stand. The base then
        // drops the log, leaves the folders and drains the autorelease pool last.
        engine::resetGraphics();
        MapTest::TearDown();
    }
    static std::vector<engine::Node*> children(engine::Node* node) {
        std::vector<engine::Node*> v;
        // Children come in the engine's own order, which the tests index into. The child array is
        // used without a null check, so pass a node that has had children.
        for (engine::Ref* child : node->getChildren()->data())
            v.push_back(static_cast<engine::Node*>(child));
        return v;
    }
    bool errorLogged(const std::string& fragment) const {
        // A fragment counts only on a line flagged as an error, so an ordinary log line with the
        // same text does not satisfy the check.
        for (const engine::LogLine& line : log->lines())
            if (line.errorLog && line.text.find(fragment) != std::string::npos)
                return true;
        return false;
    }
};

} // namespace

TEST_F(MapReaderTest, BuildsTheVisibleLayersAndTheTilesetDictionary) {
    MapReader* map = MapReader::createTMXMap("maps/forest.tmx");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->getMapSize().width, 4);
    EXPECT_EQ(map->getTileSize().height, 32);
    EXPECT_EQ(map->getMapOrientation(), engine::TmxOrientation::Orthogonal);
    // The content size is tiles times tile size: 4 x 32 = 128 across and 3 x 32 = 96 high.
    EXPECT_EQ(map->getContentSize().width, 128);
    EXPECT_EQ(map->getContentSize().height, 96);
    ASSERT_EQ(map->getChildrenCount(), 1u); // the hidden layer is not built
    engine::TileMapLayer* ground = map->layerNamed("ground");
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->getTag(), 0);
    EXPECT_EQ(ground->getZOrder(), 0);
    EXPECT_EQ(ground->getChildrenCount(), 4u); // one sprite per non-empty tile
    // Tile coordinates count from the top left, so (3, 0) is the fourth CSV entry, a 1. Its sprite
    // stands at x = 3 x 32 = 96 and y = (3 - 0 - 1) x 32 = 64.
    engine::Sprite* corner = ground->tileAt(engine::Point(3, 0));
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->getPosition().x, 96);
    EXPECT_EQ(corner->getPosition().y, 64); // the top row, y growing upward
    EXPECT_FALSE(ground->tileAt(engine::Point(1, 0)));

    ASSERT_EQ(map->getTileSets()->count(), 1u);
    // The key 1 equals the tileset's firstgid in the map file.
    auto* tileset = map->getTileSets()->objectForKeyAs<engine::TmxTilesetInfo>(1);
    ASSERT_TRUE(tileset);
    EXPECT_EQ(tileset, ground->getTileSet());
    // The image path in the file is relative to the map, so the reader puts the map's folder in
    // front of art/tree_fx.png.
    EXPECT_EQ(tileset->sourceImage, "maps/art/tree_fx.png");
    EXPECT_EQ(map->tilesetForGid(1), tileset);
    // Gid 0 marks an empty cell and belongs to no tileset.
    EXPECT_FALSE(map->tilesetForGid(0));
}

TEST_F(MapReaderTest, LaysObjectGroupsOutFromTheTilesetImages) {
    MapReader* map = MapReader::createTMXMap("maps/forest.tmx");
    ASSERT_TRUE(map);
    map->addObjectWithFileName();
    const std::vector<engine::Node*> nodes = children(map);
    // The visible ground layer is child 0, and the two object groups follow in file order.
    ASSERT_EQ(nodes.size(), 3u);
    const std::vector<engine::Node*> trees = children(nodes[1]);
    ASSERT_EQ(trees.size(), 2u);
    EXPECT_EQ(trees[0]->getPosition().x, 10);
    // The file measures y downward from the top, so the oak's 40 becomes 96 - 40 = 56. Its z order
    // keeps the file's 40, which draws objects lower on the map over those behind them.
    EXPECT_EQ(trees[0]->getPosition().y, 56);
    EXPECT_EQ(trees[0]->getZOrder(), 40);
    EXPECT_EQ(trees[0]->getAnchorPoint().x, 0);
    EXPECT_EQ(children(nodes[2]).size(), 1u);
    EXPECT_TRUE(log->contains("GROUP NAME rocks"));
}

TEST_F(MapReaderTest, DrawsFxImagesMirroredFromTheSingleDotFrame) {
    // The sheet is looked up by group name, as tmap/trees_1.png for the group "trees". The frame
    // drops the folder and the _fx mark, so art/tree_fx.png asks for tree.png and is drawn
    // flipped.
    tmp.write("package/tmap/trees_1.png", testsupport::asText(testsupport::makePng(64, 64)));
    engine::Texture2D* sheet = engine::TextureCache::getInstance()->addImage("tmap/trees_1.png");
    ASSERT_TRUE(sheet);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(sheet, engine::Rect(0, 0, 32, 32)), "tree.png");

    MapReader* map = MapReader::createTMXMap("maps/forest.tmx");
    ASSERT_TRUE(map);
    map->addObjectWithSpriteFrame(engine::Size(128, 100));
    const std::vector<engine::Node*> nodes = children(map);
    // The rocks group has no sheet: left out with an error line.
    ASSERT_EQ(nodes.size(), 2u);
    EXPECT_TRUE(errorLogged("tmap/rocks_1.png"));
    auto* batch = dynamic_cast<engine::SpriteBatchNode*>(nodes[1]);
    ASSERT_TRUE(batch);
    const std::vector<engine::Node*> sprites = children(batch);
    ASSERT_EQ(sprites.size(), 2u);
    for (engine::Node* node : sprites) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        ASSERT_TRUE(sprite);
        EXPECT_TRUE(sprite->isFlipX());
        EXPECT_EQ(sprite->getTexture(), sheet);
    }
    // The pine has y 90 in the file, so it stands at 96 - 90 = 6, and its z order is the given
    // height less that: 100 - 6 = 94.
    EXPECT_EQ(sprites[1]->getZOrder(), 100 - 6);
    EXPECT_TRUE(log->contains("name tree.png"));
}

TEST_F(MapReaderTest, RendersEachGroupIntoItsBlock) {
    tmp.write("package/maps/rocks.tmx", R"(<map width="4" height="3" tilewidth="32" tileheight="32">
 <objectgroup name="block_0_1"><object name="art/stone_fx.png" x="1100" y="60"/></objectgroup>
 <objectgroup name="nameless"/>
</map>)");
    tmp.write("package/art/stone.png", testsupport::asText(testsupport::makePng(8, 8)));
    MapReader* map = MapReader::createTMXMap("maps/rocks.tmx");
    ASSERT_TRUE(map);
    // A map without tilesets logs an error but is still created, so groups that name their images
    // directly can be rendered.
    EXPECT_TRUE(errorLogged("function:initWithTMXFile line:40")); // no tilesets
    // The group name block_0_1 picks row 0, column 1 of blocks 1024 wide. Of the 1500 x 800 area
    // that leaves 1500 - 1024 = 476 across and the full 800 high, and the texture is centred there
    // at (1024 + 238, 400).
    map->addObjectWithRender(engine::Size(1500, 800));
    const std::vector<engine::Node*> nodes = children(map);
    ASSERT_EQ(nodes.size(), 1u);
    auto* block = dynamic_cast<engine::RenderTexture*>(nodes[0]);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getZOrder(), 10);
    EXPECT_EQ(block->getTexture()->getPixelsWide(), 476);
    EXPECT_EQ(block->getTexture()->getPixelsHigh(), 800);
    EXPECT_EQ(block->getPosition().x, 1024 + 238);
    EXPECT_EQ(block->getPosition().y, 400);
    EXPECT_TRUE(log->contains("useWidthSize :476 ,useHeightSize :800"));
    EXPECT_TRUE(errorLogged("nameless"));
    // The object names art/stone_fx.png but only art/stone.png exists, so the absence of an error
    // shows that the _fx mark was dropped before loading.
    EXPECT_FALSE(errorLogged("stone"));
}

// A file cut off inside its first tag, an empty name and a null name all return null instead of a
// half-built map; the first two are also checked for their error line.
TEST_F(MapReaderTest, BrokenOrUnnamedFilesGiveNull) {
    tmp.write("package/maps/broken.tmx", "<map width=\"4\" height=\"3\" tilewidth=\"32\"");
    EXPECT_FALSE(MapReader::createTMXMap("maps/broken.tmx"));
    EXPECT_TRUE(errorLogged("maps/broken.tmx"));
    EXPECT_FALSE(MapReader::createTMXMap(""));
    EXPECT_TRUE(errorLogged("function:initWithTMXFile line:30"));
    EXPECT_FALSE(MapReader::createTMXMap(nullptr));
}
