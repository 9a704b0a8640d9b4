/*
 * Builds small TMX maps as text, loads them and checks where each orientation places its tiles,
 * which ids the layer reports and what remains when the tileset image is missing.
 */
#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "engine/graphics/TileMap.h"
#include "graphics/GraphicsFixture.h"

using namespace engine;

namespace {

// The ids run row by row from the top: 1, 0, 2, then 0, 0, 1. A 64 pixel wide image holds two 32
// pixel tiles, ids 1 and 2; 0 means an empty cell.
std::string map(const char* orientation, const std::string& image) {
    return std::string("<map orientation=\"") + orientation +
           R"(" width="3" height="2" tilewidth="32" tileheight="16">
 <tileset firstgid="1" tilewidth="32" tileheight="16"><image source=")" +
           image + R"(" width="64" height="16"/></tileset>
 <layer name="floor" width="3" height="2"><data encoding="csv">1,0,2,0,0,1</data></layer>
</map>)";
}

} // namespace

class TileMapTest : public GraphicsTest {};

TEST_F(TileMapTest, PlacesTilesByOrientation) {
    png("maps/tiles.png", 64, 16);
    // Rows count downwards while y grows upwards: orthogonal (2, 0) gives x = 2 * 32 and y = (2 -
    // 1 - 0) * 16. Hexagonal columns are 24 apart, three quarters of a tile.
    const struct {
        const char* orientation;
        Point tile;
        Point at;
    } cases[] = {
        {"orthogonal", {2, 0}, {64, 16}},
        {"orthogonal", {2, 1}, {64, 0}},
        {"isometric", {0, 0}, {32, 16}},
        {"isometric", {2, 1}, {48, -8}},
        {"hexagonal", {2, 0}, {48, 16}},
        {"hexagonal", {1, 1}, {24, -8}}, // odd columns sit half a tile lower
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.orientation << " " << c.tile.x << "," << c.tile.y);
        put("maps/m.tmx", map(c.orientation, "tiles.png"));
        TileMap* tileMap = TileMap::create("maps/m.tmx");
        ASSERT_TRUE(tileMap);
        TileMapLayer* layer = tileMap->layerNamed("floor");
        ASSERT_TRUE(layer);
        EXPECT_EQ(layer->positionAt(c.tile).x, c.at.x);
        EXPECT_EQ(layer->positionAt(c.tile).y, c.at.y);
        // Cell (1, 1) has id 0 and so no sprite, yet it still has a position.
        if (Sprite* tile = layer->tileAt(c.tile)) {
            EXPECT_EQ(tile->getPosition().x, c.at.x);
        }
    }
    // The second tile of the image is cut from its right half.
    TileMapLayer* layer = TileMap::create("maps/m.tmx")->layerNamed("floor");
    ASSERT_TRUE(layer->tileAt(Point(2, 0)));
    EXPECT_EQ(layer->tileGIDAt(Point(2, 0)), 2u);
    // Id 2 less the first id 1 is index 1, and 1 * 32 = 32.
    EXPECT_EQ(layer->tileAt(Point(2, 0))->getTextureRect().origin.x, 32);
}

TEST_F(TileMapTest, ALayerWhoseImageIsMissingKeepsItsIdsAndShowsNothing) {
    put("maps/m.tmx", map("orthogonal", "missing.png"));
    TileMap* tileMap = TileMap::create("maps/m.tmx");
    ASSERT_TRUE(tileMap);
    TileMapLayer* layer = tileMap->layerNamed("floor");
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(layer->tileGIDAt(Point(0, 0)), 1u);
    // Column 5 is outside the three columns and answers 0, like an empty cell.
    EXPECT_EQ(layer->tileGIDAt(Point(5, 0)), 0u);
    EXPECT_TRUE(errorLogged("maps/missing.png"));
    EXPECT_FALSE(TileMap::create("maps/none.tmx"));
}
