/*
 * Exercises the world map node, its tile set and its camera at a window of 1280 x 720. A map case
 * builds a grid of 15-pixel cells through world(), puts sprites on it and compares positions, z
 * orders and parents with figures worked out from the grid. The tile cases hang a tile manager on
 * a bare node instead, so the tile window can be checked without a walk grid. Map and camera are
 * shared instances, which the fixture purges before and after each case, so a case starts from
 * nothing an earlier one left.
 */
#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Layer.h"
#include "manager/map/CMapSprite.h"
#include "manager/map/CTiledManager.h"
#include "manager/sprite/ai/GeneralMonster.h"
#include "manager/sprite/player/OtherPlayer.h"

using engine::Point;
using engine::RefPtr;

namespace {

GeneralMonster* monster(int id) {
    GeneralMonster* m = GeneralMonster::create();
    m->setID(id);
    return m;
}

} // namespace

using WorldMapTest = WorldTest;

TEST_F(WorldMapTest, MonstersAreAddedOnceAndPooledOnesStayAsHiddenChildren) {
    // Monster cells count rows from the bottom: (2, 39) lies at 2 * 15 + 7.5 = 37.5 and 39 * 15 +
    // 7.5 = 592.5. The second add names row 0, so an unchanged position shows that it was ignored.
    GameMap* map = world(open(10, 40));
    RefPtr<GeneralMonster> pooled(monster(7));
    map->addGeneralMonster(pooled.get(), Point(2, 39));
    map->addGeneralMonster(pooled.get(), Point(2, 0));
    EXPECT_EQ(pooled->getParent(), map);
    EXPECT_EQ(pooled->getPosition(), Point(37.5f, 592.5f));
    // Row 39 from the bottom: 40 - 39 + 1.
    EXPECT_EQ(pooled->getZOrder(), 2);
    int children = 0;
    for (std::size_t i = 0; i < map->getChildren()->count(); ++i)
        children += map->getChildren()->objectAtIndex(i) == pooled.get();
    EXPECT_EQ(children, 1);

    // Removal by id makes the map forget the monster and its route, but the node stays a child,
    // hidden and marked free. The scripted monster with id -3 further down leaves its parent
    // altogether.
    map->removeMonster(7);
    EXPECT_EQ(map->getMonster(7), nullptr);
    EXPECT_EQ(map->getMonsterRoute(7), nullptr);
    EXPECT_EQ(pooled->getParent(), map);
    EXPECT_FALSE(pooled->isVisible());
    EXPECT_TRUE(pooled->getIsFree());

    RefPtr<GeneralMonster> scripted(monster(-3));
    map->addGeneralMonster(scripted.get(), Point(1, 1));
    map->removeMonster(scripted.get());
    EXPECT_EQ(scripted->getParent(), nullptr);
    // An id the map does not hold must simply be ignored; the case passes by getting through the
    // call.
    map->removeMonster(12345);
}

TEST_F(WorldMapTest, PortalsAndOtherPlayersStandOnTheirServerCells) {
    GameMap* map = world(open(10, 40));
    engine::Node* portal = engine::Node::create();
    // Portals count rows from the top: server row 0 is grid row 39, with its centre at (7.5,
    // 592.5). The expected point lies 5 pixels right of that and 25 above it.
    map->addCSPoint(portal, Point(0, 0));
    EXPECT_EQ(portal->getPosition(), Point(12.5f, 617.5f));

    RefPtr<OtherPlayer> first(OtherPlayer::createPlayer());
    map->addOtherPlayer(first.get(), Point(3, 5), 42);
    // Server row 5 of 40 is grid row 34. Here the centre is in whole pixels: 3 * 15 + 7 = 52 and
    // 34 * 15 + 7 = 517.
    EXPECT_EQ(first->getPosition(), Point(52, 517));
    EXPECT_EQ(first->getZOrder(), 6);
    ASSERT_NE(map->getOtherPlayerRoute(42), nullptr);

    // The same id replaces the player that was there.
    RefPtr<OtherPlayer> second(OtherPlayer::createPlayer());
    map->addOtherPlayer(second.get(), Point(1, 1), 42);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(map->getOtherPlayer(42), second.get());
    map->removeAllOtherPlayer();
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(map->getOtherPlayers()->count(), 0u);
}

TEST_F(WorldMapTest, PlayerTopModeLaysTheGreyLayerOverTheWholeMap) {
    GameMap* map = world(open(20, 10));
    map->setPlayerTop(true);
    engine::ColourLayer* grey = map->getGreyLayer();
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->getParent(), map);
    EXPECT_EQ(grey->getZOrder(), GameMap::kGreyLayerZ);
    // 20 columns and 10 rows of 15 pixels. Leaving the mode only hides the layer, so the pointer
    // is still good for the last check.
    EXPECT_EQ(grey->getContentSize(), engine::Size(300, 150));
    EXPECT_TRUE(grey->isVisible());
    EXPECT_EQ(grey->getOpacity(), 100);
    map->setPlayerTop(false);
    EXPECT_FALSE(grey->isVisible());
}

TEST_F(WorldMapTest, InitDataRebuildsTheMapAndResetEmptiesIt) {
    // The pictures must exist before world() runs initData. The 999 in the name is the map id
    // world() passes, and the four skill pictures account for the four batches counted below.
    temp.write("package/images/smallmap/smallmap_999.jpg",
               testsupport::asText(testsupport::makeJpeg(30, 10)));
    for (const char* file : {"skill_10360_1", "skill_10363_1", "skill_10453_1", "skill_10443_1"})
        picture(std::string("images/effect/skill_70016/") + file + ".png", 4, 4);
    GameMap* map = GameMap::getInstance();
    RefPtr<engine::Node> leftOver(engine::Node::create());
    map->addChild(leftOver.get());
    ownPlayer(map, 0, 0);

    // world() fetches the same shared node, so initData runs on a map that already has children.
    // The RefPtr keeps leftOver alive to be asked for its parent after the map has dropped it.
    world(open(20, 10));
    EXPECT_EQ(leftOver->getParent(), nullptr);
    EXPECT_EQ(map->getContentSize(), engine::Size(300, 150));
    int batches = 0;
    engine::Sprite* whole = nullptr;
    for (std::size_t i = 0; i < map->getChildren()->count(); ++i) {
        auto* child = static_cast<engine::Node*>(map->getChildren()->objectAtIndex(i));
        if (dynamic_cast<engine::SpriteBatchNode*>(child) && child->getZOrder() == GameMap::kSkillBatchZ)
            ++batches;
        if (child->getZOrder() == GameMap::kPictureZ)
            whole = dynamic_cast<engine::Sprite*>(child);
    }
    EXPECT_EQ(batches, 4);
    ASSERT_NE(whole, nullptr);
    // The 30 x 10 picture is stretched over the 300 x 150 map, 10 times across and 15 times up,
    // and is placed by its middle.
    EXPECT_FLOAT_EQ(whole->getScaleX(), 10.0f);
    EXPECT_FLOAT_EQ(whole->getScaleY(), 15.0f);
    EXPECT_EQ(whole->getPosition(), Point(150, 75));

    MyPlayer* player = ownPlayer(map, 1, 1);
    map->resetMap();
    EXPECT_EQ(map->getChildrenCount(), 0u);
    EXPECT_EQ(map->getMyPlayer(), nullptr);
    EXPECT_EQ(map->getNPCCount(), 0);
    (void)player;
}

// ---- Tiles and camera ----

class TilesTest : public WorldTest {
protected:
    // A plain node of that many tiles, with the tile set started around the point.
    CTiledManager* tiles(int columns, int rows, Point player, int resourceId = 12) {
        holder = engine::Node::create();
        holder->setContentSize(engine::Size(columns * 256.0f, rows * 256.0f));
        manager = CTiledManager::create();
        manager->initParameters(player, engine::Size(256, 256), holder.get(), resourceId);
        return manager.get();
    }
    bool hasTile(int column, int row) const {
        return holder->getChildByTag(CTiledManager::tileTag(column, row)) != nullptr;
    }
    RefPtr<engine::Node> holder;
    RefPtr<CTiledManager> manager;
};

TEST_F(TilesTest, TheWindowFollowsTheFormulasAtTheMiddleAndTheEdges) {
    CTiledManager* set = tiles(20, 10, Point(1000, 1000));
    EXPECT_EQ(set->getHalfViewX(), 3);
    EXPECT_EQ(set->getHalfViewY(), 1);
    EXPECT_EQ(set->getIndex(Point(1000, 1000)), Point(4, 4));
    // Ranges exclude their end. In the middle a window runs from index - half - 1 to index + half
    // + 1: columns 4 - 4 = 0 to 8, rows 4 - 2 = 2 to 6, hence 8 * 4 tiles.
    EXPECT_EQ(set->columnWindow(4), (CTiledManager::Range{0, 8}));
    EXPECT_EQ(set->rowWindow(4), (CTiledManager::Range{2, 6}));
    EXPECT_EQ(set->getCurrentTiles()->count(), 8u * 4u);
    EXPECT_TRUE(hasTile(7, 5));
    EXPECT_FALSE(hasTile(8, 5));
    EXPECT_FALSE(hasTile(7, 6));
    // The left edge and the right edge.
    EXPECT_EQ(set->columnWindow(1), (CTiledManager::Range{0, 7}));
    // At an edge the window is 2 * half + 1 long, here 7 columns ending at 20. Row index -1 is
    // answered with the last three rows, 7 to 9.
    EXPECT_EQ(set->columnWindow(19), (CTiledManager::Range{13, 20}));
    EXPECT_EQ(set->rowWindow(-1), (CTiledManager::Range{7, 10}));
}

TEST_F(TilesTest, ASmallMapKeepsItsTilesAndSaysSo) {
    tiles(5, 3, Point(10, 10));
    const std::size_t before = holder->getChildrenCount();
    manager->upDateTiled(Point(1200, 700));
    EXPECT_EQ(holder->getChildrenCount(), before);
    EXPECT_TRUE(capture.contains("Tiled to little!"));
}

TEST_F(TilesTest, TilesLoadInTheBackgroundAndLeaveWithTheirTextures) {
    for (int row = 0; row < 10; ++row)
        for (int column = 0; column < 20; ++column) {
            char name[48];
            // File names put the row before the column, while tileTag and hasTile take the column
            // first: tile (7, 3) is layer_03_07.
            std::snprintf(name, sizeof name, "package/tmap/12/layer_%02d_%02d.jpg", row, column);
            temp.write(name, testsupport::asText(testsupport::makeJpeg(8, 8)));
        }
    tiles(20, 10, Point(1000, 1000));
    auto* tile = dynamic_cast<CMapTiled*>(holder->getChildByTag(CTiledManager::tileTag(7, 3)));
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->getFile(), "tmap/12/layer_03_07.jpg");
    EXPECT_EQ(tile->getZOrder(), CTiledManager::kTileZ);
    // The tile is in place before its picture is; the texture arrives only once the queued loads
    // are completed.
    EXPECT_EQ(tile->getTexture(), nullptr);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    cache->completeAsyncLoads();
    ASSERT_NE(tile->getTexture(), nullptr);
    EXPECT_EQ(tile->getTexture()->getPixelFormat(), engine::PixelFormat::RGB565);
    EXPECT_EQ(tile->getPosition(), Point(7 * 256, 3 * 256));
    ASSERT_NE(cache->textureForKey("tmap/12/layer_03_07.jpg"), nullptr);

    // Far to the right: column 7 leaves the window, then comes back as a new tile.
    RefPtr<CMapTiled> old(tile);
    manager->upDateTiled(Point(4000, 1000));
    cache->completeAsyncLoads();
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_FALSE(hasTile(7, 3));
    old = nullptr;
    // The cached texture goes only with its tile, so the test's own reference is dropped first and
    // the pool drained after it. From here on the raw tile pointer must not be used.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(cache->textureForKey("tmap/12/layer_03_07.jpg"), nullptr);
    manager->upDateTiled(Point(1000, 1000));
    EXPECT_TRUE(hasTile(7, 3));
    EXPECT_EQ(manager->getCurrentTiles()->count(), 8u * 4u);
}

TEST_F(WorldMapTest, TheCameraCentresThePlayerButStopsAtTheMapEdges) {
    GameMap* map = world(open(200, 100));
    // The view's rule at scale 1; the high-definition zoom divides it through.
    map->setScale(1.0f);
    GameCamera* camera = GameCamera::getInstance();
    // 100 pixels from the left edge: the view stops at x 0.
    EXPECT_EQ(map->cameraPointFor(Point(100, 1000)), Point(0, 1000 - 0.4f * 720));
    // The player stands in the middle across and at 0.4 of the view's height: 2000 - 640 = 1360
    // and 1000 - 288 = 712.
    EXPECT_EQ(map->cameraPointFor(Point(2000, 1000)), Point(2000 - 640, 1000 - 0.4f * 720));
    // Past the top right corner the view keeps the map's last screen.
    EXPECT_EQ(map->cameraPointFor(Point(2990, 1490)), Point(3000 - 1280, 1500 - 720));

    ownPlayer(map, 100, 50);
    // Nothing has moved the camera by hand yet; putting the own player on the map is enough to aim
    // it.
    EXPECT_EQ(camera->getCameraPoint(), map->cameraPointFor(centre(100, 50)));
    engine::Camera* lens = map->getCamera();
    // Moving the camera shifts eye and centre in x and y only, so both depths are noted first and
    // must come back unchanged.
    const float eyeZ = lens->eyeZ(), centreZ = lens->centerZ();
    camera->setCameraPoint(Point(33, 44));
    EXPECT_EQ(lens->eyeX(), 33);
    EXPECT_EQ(lens->centerY(), 44);
    EXPECT_EQ(lens->eyeZ(), eyeZ);
    EXPECT_EQ(lens->centerZ(), centreZ);
    // Screen to map adds the camera point, 10 + 33 and 10 + 44; the way back subtracts it.
    EXPECT_EQ(map->getUIToMap(Point(10, 10)), Point(43, 54));
    EXPECT_EQ(map->getMapToUI(Point(43, 54)), Point(10, 10));
    map->setScale(2.0f);
    // The player's point is scaled up, the view's share taken off in screen pixels, and the result
    // divided back: (4000 - 640) / 2 = 1680 and (2000 - 288) / 2 = 856.
    EXPECT_EQ(map->cameraPointFor(Point(2000, 1000)), Point((4000 - 640) / 2.0f, (2000 - 0.4f * 720) / 2));
}
