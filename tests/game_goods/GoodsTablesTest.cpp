/*
 * Runs the configuration queries of the database manager against a handful of fixture rows and
 * compares the results with those rows. Output variables start with -1 or "stale", which shows
 * that a query with no match overwrites them with zero or empty text. The tests also tell two
 * kinds of miss apart: a goods model or treasure missing by its id is reported, while a miss in
 * the tables read on demand is silent.
 */
#include <string>
#include <vector>

#include "GoodsFixture.h"
#include "data/GoodsItem.h"
#include "engine/base/RefPtr.h"

namespace {

// The goods model rows name no columns, so their values must follow the order of the schema.
// Several rows exist to force a choice: treasures 11 and 12 share the values 5 and 6, and goods
// 1001 has two shop entries and two strengthening grades.
const char kRows[] = R"sql(
INSERT INTO t_goodmodel VALUES
    (1001, 'sword_x', 'desc', 'use', 'Use it', 3, 2, 1, 11, 12, 13, 14, 15, 16, 4, 17, 18, 19, 0, 0, 0, 0,
     '2030-01-01', 'Sword_blue', 'A sword', 3),
    (1002, 'pill', '', '', 'Eat it', 0, 6, 0, 21, 22, 0, 0, 30, 0, 0, 5, 0, 0, 0, 2, 701, 17,
     '', 'Red pill', 'Heals', 1),
    (1003, 'tonic', '', '', '', 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 702, 0, '', 'Tonic', '', 0),
    (1004, 'scroll', '', '', '', 0, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 703, 0, '', 'Scroll', '', 0);
INSERT INTO t_fabao (f_id, f_name, f_c10, f_c12) VALUES (11, 'bell', 5, 6), (12, 'drum', 5, 6), (13, 'gong', 5, 7);
INSERT INTO t_gift_packs (f_id, good_id, f_goods) VALUES (17, 1002, '1001*2;1002*1');
INSERT INTO t_goods_dc (f_id, f_c2, f_c3, f_c4, f_c7, f_c8, f_c9, f_c10, f_c11, f_c14) VALUES
    (40, 'two', 'three', 'four', 7, 8, 9, 10, 11, 14);
INSERT INTO t_shop (f_id, f_goodmodel_id, f_sale_type, f_price) VALUES (1, 1001, 2, 50), (2, 1001, 1, 60);
INSERT INTO t_shop_shengwang (f_id, f_goodmodel_id, f_c3, f_desc) VALUES (5, 1001, 33, 'for heroes');
INSERT INTO t_euipment_strengthen (f_id, f_goodmodel_id, f_grade, f_c3, f_c4, f_c6, f_c19) VALUES
    (1, 1001, 2, 32, 42, 62, 192), (2, 1001, 3, 33, 43, 63, 193);
INSERT INTO t_equipment_playconfig (f_id, f_goodmodel_id, f_c8, f_c9, f_c27, f_c34) VALUES (1, 1001, 8, 9, 27, 34);
)sql";

class GoodsTablesTest : public GoodsTest {
protected:
    // The base set-up comes first because it prepares the folders and purges the old manager; the
    // database file is then built and opened. A fatal failure here keeps the test body from
    // running.
    void SetUp() override {
        GoodsTest::SetUp();
        db = openDb(kRows);
        ASSERT_NE(db, nullptr);
    }
    // Borrowed from the singleton, which the base class purges after each test.
    DBManager* db = nullptr;
};

} // namespace

TEST_F(GoodsTablesTest, TheViewRecordCopiesTheGoodsModel) {
    engine::RefPtr<GoodsItem> goods(GoodsItem::createGoods());
    EXPECT_EQ(goods->f_id, 0);
    EXPECT_TRUE(goods->f_name_i18n.empty());
    // The query fills the caller's record and returns that same pointer.
    ASSERT_EQ(db->queryGood(1001, goods.get()), goods.get());
    EXPECT_EQ(goods->f_id, 1001);
    // The name is cut at the underscore: "sword_x" becomes "sword", and "Sword_blue" becomes
    // "Sword" further down.
    EXPECT_EQ(goods->f_name, "sword");
    EXPECT_EQ(goods->f_desc, "desc");
    EXPECT_EQ(goods->f_use_desc, "use");
    EXPECT_EQ(goods->f_use_desc_i18n, "Use it");
    const int numbers[] = {goods->f_popsinger,  goods->f_kind,      goods->f_binding,     goods->f_ico,
                           goods->f_big_ico,    goods->f_avatar_id, goods->f_buy_price,   goods->f_sale_price,
                           goods->f_grade,      goods->f_position,  goods->f_limit_grade, goods->f_gems_type,
                           goods->f_gems_value, goods->f_task};
    // Comparing the whole list in a fixed order reveals two columns that were swapped.
    EXPECT_EQ(std::vector<int>(std::begin(numbers), std::end(numbers)),
              (std::vector<int>{3, 2, 1, 11, 12, 13, 14, 15, 16, 4, 17, 18, 19, 0}));
    EXPECT_EQ(goods->f_end_date, "2030-01-01");
    EXPECT_EQ(goods->f_name_i18n, "Sword");
    EXPECT_EQ(goods->f_desc_i18n, "A sword");
    EXPECT_EQ(goods->f_born_color_grade, 3);
    EXPECT_EQ(reportCount(), 0u);

    // A missing model leaves the record as it was, after the report.
    EXPECT_EQ(db->queryGood(5, goods.get()), nullptr);
    EXPECT_EQ(goods->f_id, 1001);
    EXPECT_TRUE(reported("Classes/db/DBManager", "queryGoodModel", "not found nID:5"));
}

TEST_F(GoodsTablesTest, CachedFieldsOfAGoodsModelOrTheirEmptyValues) {
    int icon = -1;
    std::string name = "stale";
    db->queryGood(1002, icon, name);
    // This is the big icon of the row; its small icon is 21.
    EXPECT_EQ(icon, 22);
    EXPECT_EQ(name, "Red pill");
    // Descriptions come from the translated columns: the plain ones of this row are empty.
    EXPECT_EQ(db->queryGoodDesc(1002), "Heals");
    EXPECT_EQ(db->queryGoodUseDesc(1002), "Eat it");
    EXPECT_EQ(db->queryGoodBigIcon(1001), 12);
    EXPECT_EQ(db->queryGoodColor(1002), 1);
    EXPECT_EQ(db->queryGoodSalePrice(1002), 30);
    int pack = -1, level = -1;
    db->queryGiftPacketID(1002, pack, level);
    EXPECT_EQ(pack, 17);
    // The level is the row's limit grade.
    EXPECT_EQ(level, 5);
    db->queryGiftPacketID(1001, pack, level);
    EXPECT_EQ(pack, 0) << "an item that is no gift";
    EXPECT_EQ(reportCount(), 0u);

    db->queryGood(5, icon, name);
    EXPECT_EQ(icon, 0);
    EXPECT_EQ(name, "");
    EXPECT_EQ(db->queryGoodDesc(5), "");
    EXPECT_EQ(db->queryGoodUseDesc(5), "");
    EXPECT_EQ(db->queryGoodBigIcon(5), 0);
    EXPECT_EQ(db->queryGoodColor(5), 0);
    EXPECT_EQ(db->queryGoodSalePrice(5), 0);
    db->queryGiftPacketID(5, pack, level);
    EXPECT_EQ(pack, 0);
    EXPECT_EQ(level, 0);
    // Seven look-ups used the missing id 5, counting both the first query and the one for the gift
    // packet.
    EXPECT_EQ(reportCount(), 7u) << "each miss is reported";
}

TEST_F(GoodsTablesTest, DrugListsAppendInIdOrder) {
    std::vector<int> drugs;
    db->queryGoodDrugIDList(2, drugs);
    db->queryGoodDrugIDList(2, drugs);
    // The list is not cleared first, so the second call repeats 1002 and 1003. Goods 1004 belongs
    // to type 3 and stays out.
    EXPECT_EQ(drugs, (std::vector<int>{1002, 1003, 1002, 1003}));
    std::vector<int> none;
    db->queryGoodDrugIDList(9, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(GoodsTablesTest, TreasuresByIdOrByTheirTwoValues) {
    ASSERT_NE(db->queryCimelia(5, 6), nullptr);
    // Treasure 12 has the same two values; the one with the lower id is returned.
    EXPECT_EQ(db->queryCimelia(5, 6)->f_id, 11);
    EXPECT_EQ(db->queryCimelia(5, 7)->f_id, 13);
    // The order of the two values matters, and this miss is not reported.
    EXPECT_EQ(db->queryCimelia(6, 5), nullptr);
    EXPECT_EQ(db->queryCimeName(12), "drum");
    EXPECT_EQ(reportCount(), 0u);
    EXPECT_EQ(db->queryCimeName(14), "");
    // The report names queryCimelia, the look-up by id, although the name was what the test asked
    // for.
    EXPECT_TRUE(reported("Classes/db/DBManager", "queryCimelia", "not found Cimelia for nID:14"));
}

TEST_F(GoodsTablesTest, OnDemandTablesGiveTheirColumnsOrZeros) {
    // Looked up by the goods id 1002, not by the pack id 17.
    EXPECT_EQ(db->queryGiftPacksGoods(1002), "1001*2;1002*1");
    EXPECT_EQ(db->queryGiftPacksGoods(1001), "");

    int value = -1;
    std::string text = "stale", target = "stale";
    // The number comes from f_c14 and the text from f_c2.
    EXPECT_EQ(db->querygoodDc(40, value, text), 1);
    EXPECT_EQ(value, 14);
    EXPECT_EQ(text, "two");
    // The target comes from f_c4 and the text from f_c3.
    EXPECT_EQ(db->querygoodDcTarget(40, target, text), 1);
    EXPECT_EQ(target, "four");
    EXPECT_EQ(text, "three");
    int v[5] = {-1, -1, -1, -1, -1};
    EXPECT_EQ(db->querygoodDc(40, v[0], v[1], v[2], v[3], v[4]), 1);
    EXPECT_EQ(std::vector<int>(v, v + 5), (std::vector<int>{7, 8, 9, 10, 11}));
    // There is no row 41, yet the result is still 1. Callers can't tell a miss from the return
    // value, only from the cleared outputs.
    EXPECT_EQ(db->querygoodDc(41, value, text), 1);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(text, "");

    int shop = -1, price = -1;
    db->queryShop(1001, shop);
    // Entry 1 is skipped because its sale type is 2. The price query below does not filter by type
    // and takes entry 1, so the two results belong to different entries.
    EXPECT_EQ(shop, 2) << "the entry on sale for type 1";
    db->queryShopPrice(1001, price);
    EXPECT_EQ(price, 50) << "the item's first entry";
    db->queryShop(1002, shop);
    EXPECT_EQ(shop, 0);

    int entry = -1, reputation = -1;
    std::string desc = "stale";
    db->queryShopShengWang(1001, entry, reputation);
    EXPECT_EQ(entry, 5);
    EXPECT_EQ(reputation, 33);
    db->queryShopShengWangDes(1001, desc);
    EXPECT_EQ(desc, "for heroes");
    db->queryShopShengWangDes(1002, desc);
    EXPECT_EQ(desc, "");

    int s[4] = {-1, -1, -1, -1};
    db->queryEuipmentStrengThen(1001, 3, s[0], s[1], s[2], s[3]);
    // The outputs do not follow the column order: they are f_c4, f_c6, f_c3 and f_c19 of the row
    // for grade 3.
    EXPECT_EQ(std::vector<int>(s, s + 4), (std::vector<int>{43, 63, 33, 193}));
    db->queryEuipmentStrengThen(1001, 4, s[0], s[1], s[2], s[3]);
    EXPECT_EQ(std::vector<int>(s, s + 4), (std::vector<int>{0, 0, 0, 0}));
    int p[4] = {-1, -1, -1, -1};
    db->queryEuipmentDegreePromote(1001, p[0], p[1], p[2], p[3]);
    EXPECT_EQ(std::vector<int>(p, p + 4), (std::vector<int>{8, 9, 27, 34}));
    // The misses above leave no report, unlike those for goods models.
    EXPECT_EQ(reportCount(), 0u);
}
