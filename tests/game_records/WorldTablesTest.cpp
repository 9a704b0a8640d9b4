/*
 * Runs the queries for NPCs, maps, dungeons, images and shop goods against a small set of rows,
 * and checks what arrives in records, out-parameters and returned pointers. The rows are shaped
 * for edge cases: NPCs that share a point or stand close together, ids out of order, and figure
 * texts that are not plain numbers. Lookups that miss are checked twice, for the empty values they
 * leave and for whether they file a report. Several tests lean on the same rows, so changing one
 * row can upset more than one of them.
 */
#include <string>

#include "RecordsFixture.h"
#include "data/GoodsItem.h"
#include "data/npc/NPCFuncDate.h"
#include "data/npc/NpcData.h"

namespace {

// NPC 3 fills all its columns, and many of its values name their column counted from 0: 'c14' is
// column 14 and 16 to 24 are columns 16 to 24. A value read one column off therefore shows up at
// once. It is also inserted before NPC 1, so results in id order cannot come from insertion order.
const char kWorldRows[] = R"sql(
INSERT INTO t_npc VALUES
    (3, 100, 200, 20101, 'Elder', 'Village head', 'Welcome', '12abc', 30, 31, 32, '3,,0,7', '5,9', '1001,1002',
     'c14', 4, 16, 17, 18, 19, 20, 21, 22, 23, 24, 'c25', 'Elder Wang', 'c27', 'c28', 'c29');
INSERT INTO t_npc (f_id, f_x, f_y, f_map_id, f_figure_id, f_scene_name) VALUES
    (1, 104, 197, 20101, 'abc', 'Smith'),
    (2, 100, 200, 20102, '7', 'Far'),
    (5, 100, 200, 20101, '', 'Twin');
INSERT INTO t_map_client VALUES (20101, 'Town', 10, 'East'), (20102, 'Forest', 20, 'West');
INSERT INTO t_instance (instance_model_id, f_name, f_level, f_daily_times, f_desc, f_npc_id)
    VALUES (40, 'Cave|hard', 30, 2, 'Dark and wet', 3);
INSERT INTO t_image_size VALUES (700, 96, 128);
INSERT INTO t_goodmodel (f_id, f_name, f_buy_price) VALUES (1001, 'Sword', 50), (1002, 'Shield', 70);
)sql";

class WorldTables : public RecordsDbTest {
protected:
    void SetUp() override {
        RecordsDbTest::SetUp();
        open(kWorldRows);
    }
};

} // namespace

TEST_F(WorldTables, AnNpcRecordTakesItsRowInColumnOrder) {
    NpcItem* item = NpcItem::createNPCItem();
    db().queryNpcItemWithNPCID(3, item);
    EXPECT_EQ(item->m_nNpcID, 3);
    EXPECT_FLOAT_EQ(item->m_pos.x, 100);
    EXPECT_FLOAT_EQ(item->m_pos.y, 200);
    EXPECT_EQ(item->m_nSceneID, 20101);
    EXPECT_EQ(item->m_strName, "Elder");
    EXPECT_EQ(item->m_strTitle, "Village head");
    EXPECT_EQ(item->m_strDialog, "Welcome");
    // The figure text's leading number.
    EXPECT_EQ(item->m_nFigureID, 12);
    EXPECT_EQ(item->m_nIconID, 30);
    EXPECT_EQ(item->m_nPortraitID, 31);
    EXPECT_EQ(item->m_nNpcValue1, 32);
    EXPECT_EQ(item->m_strFunction, "3,,0,7");
    EXPECT_EQ(item->m_strTaskFunction, "5,9");
    EXPECT_EQ(item->m_strShopGoods, "1001,1002");
    EXPECT_EQ(item->m_strNpcText1, "c14");
    EXPECT_EQ(item->m_nShopType, 4);
    // Entry i holds column 16 + i, so entry 8 is column 24.
    EXPECT_EQ(item->m_nNpcValues[0], 16);
    EXPECT_EQ(item->m_nNpcValues[8], 24);
    // The texts follow on from column 25, so entry 4 is column 29.
    EXPECT_EQ(item->m_strNpcTexts[0], "c25");
    EXPECT_EQ(item->m_strNpcTexts[1], "Elder Wang");
    EXPECT_EQ(item->m_strNpcTexts[4], "c29");

    // A figure text that is no number gives 0.
    db().queryNpcItemWithNPCID(1, item);
    // The record still held 12 from NPC 3, so the 0 for 'abc' shows that the field is overwritten
    // and not left alone.
    EXPECT_EQ(item->m_nFigureID, 0);

    // A missing NPC fills nothing; a missing record is only noted.
    NpcItem* untouched = NpcItem::createNPCItem();
    db().queryNpcItemWithNPCID(99, untouched);
    // A fresh record keeps its 0, which is how a caller can tell that nothing was filled in.
    EXPECT_EQ(untouched->m_nNpcID, 0);
    EXPECT_EQ(reportsOf("not found nID:99"), 1);
    // Empties the captured log so that the count below covers the null call alone.
    capture.clear();
    db().queryNpcItemWithNPCID(3, nullptr);
    EXPECT_EQ(capture.count("Classes/db/DBManager function:queryNpcItemWithNPCID"), 1u);
}

TEST_F(WorldTables, ASceneLoadFilesTheNpcsOfThatSceneOnly) {
    NpcData* npcs = NpcData::createNpcData();
    // Null means that no scene has been loaded yet; after a load the list exists, even when it is
    // empty.
    EXPECT_EQ(npcs->getNpcData(), nullptr);
    EXPECT_TRUE(npcs->loadNpcData(20101));
    engine::IntDictionary* items = npcs->getNpcData();
    ASSERT_NE(items, nullptr);
    // NPC 2 is left out because it stands on map 20102.
    EXPECT_EQ(items->allKeys(), (std::vector<int>{1, 3, 5}));
    EXPECT_EQ(items->objectForKeyAs<NpcItem>(3)->m_strName, "Elder");
    EXPECT_EQ(capture.count("read ndc data from xml----------------------------------======"), 1u);

    // The next scene replaces them; a scene without NPCs leaves an empty list.
    npcs->loadNpcData(20102);
    // The same dictionary is refilled, so a pointer kept from the first load now shows the new
    // scene's NPCs.
    EXPECT_EQ(npcs->getNpcData(), items);
    EXPECT_EQ(items->allKeys(), (std::vector<int>{2}));
    // No row names map 30000, so this load finds nothing and still has to clear the NPC of the
    // scene before.
    npcs->loadNpcData(30000);
    ASSERT_NE(npcs->getNpcData(), nullptr);
    EXPECT_EQ(npcs->getNpcData()->count(), 0u);

    capture.clear();
    db().queryNpcDataWithSceneID(20101, nullptr);
    EXPECT_EQ(capture.count("Classes/db/DBManager function:queryNpcDataWithSceneID"), 1u);
}

TEST_F(WorldTables, TheNpcAtAPointIsTheFirstWithinRangeOnBothAxes) {
    struct Case {
        int map, x, y, range;
        int npc;
    };
    // The range is measured on each axis by itself, edge included. From (102, 199) with range 2,
    // NPC 1 is 2 away on both axes and still counts, although its straight-line distance is about
    // 2.8. NPC 3 is in range too, at 2 and 1, and loses to the smaller id.
    const Case cases[] = {
        {20101, 100, 200, 0, 3}, // exactly on the point; 5 stands there too but has the larger id
        {20101, 101, 200, 0, 0}, // range 0 needs the very point
        {20101, 102, 199, 2, 1}, // 1 (104, 197) and 3 are in range: the smaller id
        {20101, 104, 197, 0, 1}, {20101, 102, 203, 3, 3}, // 1 is 6 away on y
        {20102, 100, 200, 0, 2}, {20103, 100, 200, 50, 0},
    };
    for (const Case& c : cases) {
        // The result is null when nobody is in range. The table writes that as 0, an id that no
        // row uses.
        const T_NPC* npc = db().queryNpcByScenePoint(c.map, c.x, c.y, c.range);
        EXPECT_EQ(npc ? npc->f_id : 0, c.npc) << c.map << " " << c.x << "," << c.y << " range " << c.range;
    }
}

TEST_F(WorldTables, NpcFieldsReportAMissingNpcAndGiveZeros) {
    // The name is taken from column 26, not from the 'Elder' in column 4 that fills m_strName.
    EXPECT_EQ(db().queryNPCName(3), "Elder Wang");
    EXPECT_EQ(db().queryNPCIconID(3), 30);
    // Starts at -1 because a missing NPC gives 0, so an untouched variable cannot pass for an
    // answer.
    int map = -1, x = -1, y = -1;
    std::string name;
    EXPECT_EQ(db().queryNPCSceneInfo(3, &map, &x, &y, &name), 1);
    EXPECT_EQ(map, 20101);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, 200);
    EXPECT_EQ(name, "Elder Wang");
    // Null out-parameters are skipped.
    map = -1;
    EXPECT_EQ(db().queryNPCSceneInfo(1, &map, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(map, 20101);
    EXPECT_EQ(reportCount(), 0u);

    // Returns 1 for a missing NPC as well, so the return value does not signal success. The
    // variables still hold NPC 3's data here, which proves that the zeros are written.
    EXPECT_EQ(db().queryNPCSceneInfo(99, &map, &x, &y, &name), 1);
    EXPECT_EQ(map, 0);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(db().queryNPCName(99), "");
    EXPECT_EQ(db().queryNPCIconID(99), 0);
    // One report from each of the three queries above: scene, name and icon.
    EXPECT_EQ(reportsOf("not found nID:99"), 3);
}

TEST_F(WorldTables, MapNamesLookMapZeroUpNever) {
    EXPECT_EQ(db().queryMapName(20101), "Town");
    // Filled with old text so that a query that writes nothing would be noticed.
    std::string name = "old", area = "old";
    int level = -1;
    db().queryMapNameAndGrade(20102, name, level, area);
    EXPECT_EQ(name, "Forest");
    EXPECT_EQ(level, 20);
    EXPECT_EQ(area, "West");

    // Map 0 counts as "no map": it clears the outputs like a miss but files no report, while 777
    // below does.
    EXPECT_EQ(db().queryMapName(0), "");
    db().queryMapNameAndGrade(0, name, level, area);
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(area.empty());
    EXPECT_EQ(reportCount(), 0u);

    db().queryMapName(777, name);
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(reportsOf("not found nID:777"), 1);
}

TEST_F(WorldTables, DungeonsAndImagesAreReadOnDemand) {
    std::string text;
    int level = 0, times = 0, npc = 0, width = 0, height = 0;
    // The overloads read different columns: without a level the text is the name, with one it is
    // the description. The '|' in the name is passed on unsplit.
    db().queryInstance(40, text);
    EXPECT_EQ(text, "Cave|hard");
    db().queryInstance(40, level, text);
    EXPECT_EQ(level, 30);
    EXPECT_EQ(text, "Dark and wet");
    db().queryInstanceTimes(40, times);
    EXPECT_EQ(times, 2);
    db().queryInstanceNPCID(40, npc);
    EXPECT_EQ(npc, 3);
    db().queryImage(700, width, height);
    EXPECT_EQ(width, 96);
    EXPECT_EQ(height, 128);

    // The variables still hold the values of dungeon 40 and image 700, so the misses have to clear
    // them. Unlike a missing NPC or map, neither is reported.
    db().queryInstance(41, level, text);
    db().queryImage(701, width, height);
    EXPECT_EQ(level, 0);
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
    EXPECT_EQ(reportCount(), 0u);
}

TEST_F(WorldTables, AMapRowIsInsertedWithItsValuesBound) {
    db().insertMapData(1, 2, 3, 4, 5);
    // Reads the working file through a connection of its own, so the row must really have reached
    // the database. The table is t_map, not the t_map_client that the name queries use.
    sqlite3* file = nullptr;
    ASSERT_EQ(sqlite3_open(workingDb().c_str(), &file), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(file, "SELECT f_id, f_c4 FROM t_map", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(statement, 0), 1);
    EXPECT_EQ(sqlite3_column_int(statement, 1), 5);
    // A second step that finds no row shows that exactly one was inserted.
    EXPECT_EQ(sqlite3_step(statement), SQLITE_DONE);
    // The statement has to go first, since sqlite3_close refuses to close a connection that still
    // has one open.
    sqlite3_finalize(statement);
    sqlite3_close(file);
}

TEST_F(WorldTables, AnNpcShopHoldsTheGoodsOfItsList) {
    NpcItem* item = NpcItem::createNPCItem();
    db().queryNpcItemWithNPCID(3, item);
    // The goods come from the record's "1001,1002", looked up as goods rows in that order, so the
    // record must be filled before the shop is made.
    NpcShop* shop = NpcShop::createNpcShop(item);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getFuncType(), 2);
    EXPECT_EQ(shop->getNPCID(), 3);
    EXPECT_EQ(shop->getShopType(), 4);
    ASSERT_EQ(shop->m_arrGoods->count(), 2u);
    EXPECT_EQ(static_cast<GoodsItem*>(shop->m_arrGoods->objectAtIndex(0))->f_id, 1001);
    EXPECT_EQ(static_cast<GoodsItem*>(shop->m_arrGoods->objectAtIndex(1))->f_buy_price, 70);

    // The shop hands out a new array of the same records.
    engine::Array* goods = shop->getShopArray(0);
    // Changing the returned array leaves the shop's own list as it is, but the records in it are
    // shared, so a change to one of those shows in both.
    EXPECT_NE(goods, shop->m_arrGoods);
    ASSERT_EQ(goods->count(), 2u);
    EXPECT_EQ(goods->objectAtIndex(1), shop->m_arrGoods->objectAtIndex(1));

    // An empty list still makes a shop, with empty arrays in place of null. Only a null record
    // gives no shop.
    item->m_strShopGoods.clear();
    NpcShop* empty = NpcShop::createNpcShop(item);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->m_arrGoods->count(), 0u);
    EXPECT_EQ(empty->getShopArray(0)->count(), 0u);
    EXPECT_EQ(NpcShop::createNpcShop(nullptr), nullptr);
}
