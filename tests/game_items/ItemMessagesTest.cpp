// The messages that fill, change and empty the item containers: what each
// leaves in the goods store and which events the item windows hear, in order.
#include <string>
#include <vector>

#include "ItemFixture.h"
#include "Packets/Goods/GCPiGoodsNum.h"
#include "data/StaticVariable.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/horse/HorseData.h"
#include "data/horse/HorseDataItem.h"
#include "data/player/PlayerBaseAttribute.h"
#include "support/ScreenMessages.h"

using namespace items_test;

namespace {

// Both messages name one cell by number, and the number alone selects the container: in the tables
// below 3 is a worn point, 150 a bag cell, 1000 the warehouse, 2005 the stall, 3000 the temporary
// bag and 3160 the blessing-tree store. A cell of no container changes nothing in the store and is
// written to the log.
constexpr int kUpdate = 10176;
constexpr int kDelete = 10178;

// The body is 23 bytes with no padding. Only cell, id and count vary between cases; the fixed
// values 4, 3, 1, 90, 1234 and 2 are read back one by one at the end of the update test, so a
// change here must be made there too.
std::string update(int cell, int id, int count) {
    // cell, quick slot, id, count, quality, binding, durability, created, time limit
    return int16(cell) + int16(4) + int32(id) + int32(count) + int8(3) + int8(1) + int32(90) + int32(1234) +
           int8(2);
}
// The second field decides which way a deletion goes: 0 empties the cell of the container, while
// the id of a mount makes the cell a point on that mount.
std::string deletion(int cell, int id) {
    return int16(cell) + int32(id);
}

// One record the store should hold, or should be given before a message arrives.
struct Cell {
    GoodsType type;
    int cell;
    int id;
    int count;
};

class ItemMessagesTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // 7002 and 7003 share point 22, so the mount test can tell the first match from a later
        // one, and 7001 on point 21 is a piece the search has to pass over. Texts 40 and 41 serve
        // the refused move, the second with a place for an argument.
        packageDb("INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position) VALUES "
                  "(7001, 'saddle', 2, 21), (7002, 'shoe', 2, 22), (7003, 'bell', 2, 22);"
                  "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
                  "(40, 'k', 'Bag full', 0, 0), (41, 'k', 'No room for $1', 0, 0);");
        runGameScene();
        // The counting HUD is installed after the scene has started, so its counters begin at 0
        // for the test's own messages.
        hud = RecordingHud::install();
    }
    // The store holds exactly these records in the containers named.
    void expectStore(const std::vector<Cell>& cells, const std::vector<GoodsType>& types) {
        // The total is what catches strays: with equal totals and each distinct expected cell
        // found, no room is left for an extra record. Each type named must have a container,
        // because the result is used without a null check.
        std::size_t held = 0;
        for (GoodsType type : types)
            held += goods().getGoods(type)->count();
        EXPECT_EQ(held, cells.size());
        for (const Cell& cell : cells) {
            BaseGoods* record = at(cell.type, cell.cell);
            // A missing record is reported without ending the loop, so the other cells are still
            // compared and the null pointer is not read.
            if (!record) {
                ADD_FAILURE() << "nothing at " << cell.cell;
                continue;
            }
            EXPECT_EQ(record->getId(), cell.id) << cell.cell;
            EXPECT_EQ(record->getCount(), cell.count) << cell.cell;
        }
    }

    RecordingHud* hud = nullptr;
};

// Checking all six containers also shows that a message for one of them put nothing into another.
const std::vector<GoodsType> kAll = {GOODS_TYPE_BODY,  GOODS_TYPE_PACKAGE,      GOODS_TYPE_STORAGE,
                                     GOODS_TYPE_BOOTH, GOODS_TYPE_TEMP_PACKAGE, GOODS_TYPE_BLESSING_TREE};

} // namespace

// Each case fills the store, sends one update and compares the store, the raises and, where named,
// the log. Event 13 carries id, count and cell. When a different piece takes the cell it is raised
// twice, first for the new piece and then for the old one with count 0: {13, 600, 3, 150}, then
// {13, 500, 0, 150}. With the same id, as in cell 152, it comes once.
TEST_F(ItemMessagesTest, UpdatesFillOrChangeOneCellAndTellItsWindow) {
    struct Case {
        const char* name;
        std::vector<Cell> before;
        std::string body;
        std::vector<Cell> after;
        std::vector<Raise> raised;
        const char* logged;
    };
    // 3159 and 3160 are neighbours on either side of a container border, so an off-by-one in the
    // ranges would send one of them to the wrong window. Worn and stall cells do exist but take no
    // update: the old record 500 stays and nothing is raised.
    const Case cases[] = {
        {"another piece in a bag cell",
         {{GOODS_TYPE_PACKAGE, 150, 500, 2}},
         update(150, 600, 3),
         {{GOODS_TYPE_PACKAGE, 150, 600, 3}},
         {{6, 0, 0, 0}, {13, 600, 3, 150}, {13, 500, 0, 150}},
         nullptr},
        {"an empty bag cell",
         {},
         update(151, 600, 1),
         {{GOODS_TYPE_PACKAGE, 151, 600, 1}},
         {{6, 0, 0, 0}, {13, 600, 1, 151}},
         nullptr},
        {"a count of 0 keeps the record",
         {{GOODS_TYPE_PACKAGE, 152, 600, 5}},
         update(152, 600, 0),
         {{GOODS_TYPE_PACKAGE, 152, 600, 0}},
         {{6, 0, 0, 0}, {13, 600, 0, 152}},
         nullptr},
        {"warehouse",
         {},
         update(1005, 600, 1),
         {{GOODS_TYPE_STORAGE, 1005, 600, 1}},
         {{18, 0, 0, 0}},
         nullptr},
        {"temporary bag",
         {{GOODS_TYPE_TEMP_PACKAGE, 3159, 500, 1}},
         update(3159, 600, 1),
         {{GOODS_TYPE_TEMP_PACKAGE, 3159, 600, 1}},
         {{28, 0, 0, 0}},
         nullptr},
        {"blessing-tree store",
         {},
         update(3160, 600, 1),
         {{GOODS_TYPE_BLESSING_TREE, 3160, 600, 1}},
         {{465, 0, 0, 0}},
         nullptr},
        {"a worn cell is refused",
         {{GOODS_TYPE_BODY, 3, 500, 1}},
         update(3, 600, 1),
         {{GOODS_TYPE_BODY, 3, 500, 1}},
         {},
         "nPackageIndex:3"},
        {"a stall cell is refused",
         {{GOODS_TYPE_BOOTH, 2005, 500, 1}},
         update(2005, 600, 1),
         {{GOODS_TYPE_BOOTH, 2005, 500, 1}},
         {},
         "nPackageIndex:2005"},
        {"a cell of no container", {}, update(999, 600, 1), {}, {}, "nPackageIndex:999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (GoodsType type : kAll)
            goods().clearGoods(type);
        // The records are put in before Heard starts to listen, so only what the message itself
        // raises is compared.
        for (const Cell& cell : c.before)
            put(cell.type, cell.cell, cell.id, cell.count)->setEquipDynamicInfo(EquipDynamicInfo::create());
        // The log is emptied for each case, otherwise a line from an earlier case could satisfy
        // the check below.
        capture.clear();
        Heard heard;
        receive(kUpdate, c.body);
        expectStore(c.after, kAll);
        // The whole list is compared, so a surplus raise or a changed order fails as well. Heard
        // knows only the ids it registered for, so a new event must be added to its list to be
        // noticed here.
        EXPECT_EQ(heard.raises, c.raised);
        // A null here means the log is not looked at, not that it has to be empty.
        if (c.logged) {
            EXPECT_TRUE(capture.contains(c.logged));
        }
    }

    // Every field lands in the record, and the piece's details are asked anew.
    goods().clearGoods(GOODS_TYPE_PACKAGE);
    // The old record starts with details attached, so the null at the end proves they were dropped
    // and not merely never set.
    put(GOODS_TYPE_PACKAGE, 150, 500)->setEquipDynamicInfo(EquipDynamicInfo::create());
    receive(kUpdate, update(150, 600, 3));
    // The quick slot is read through PackageGoods, so the cast also checks that the cell holds a
    // record of the bag's own kind.
    auto* record = dynamic_cast<PackageGoods*>(at(GOODS_TYPE_PACKAGE, 150));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getQuickIndex(), 4);
    EXPECT_EQ(record->getQuality(), 3);
    EXPECT_EQ(record->getBinding(), 1);
    EXPECT_EQ(record->getDurability(), 90);
    EXPECT_EQ(record->getCreateTime(), 1234);
    EXPECT_EQ(record->getExpire(), 2);
    EXPECT_EQ(record->getEquipDynamicInfo(), nullptr);
}

// The body carries id 0, so the 500 in {13, 500, 0, 150} can only come from the stored record,
// which has to be read before it is removed. The count told is 0 although the cell held 2.
TEST_F(ItemMessagesTest, DeletionsEmptyOneCellAndTellItsWindow) {
    struct Case {
        const char* name;
        std::vector<Cell> before;
        int cell;
        std::vector<Cell> after;
        std::vector<Raise> raised;
        const char* logged;
    };
    // Unlike updates, deletions are accepted for worn and stall cells; the worn one raises none of
    // the events heard here. 3319 and 3320 test both sides of the upper end, and -1 shows that the
    // cell is read as a signed 16-bit number, since the log names it as -1.
    const Case cases[] = {
        {"bag", {{GOODS_TYPE_PACKAGE, 150, 500, 2}}, 150, {}, {{6, 0, 0, 0}, {13, 500, 0, 150}}, nullptr},
        {"an empty bag cell raises nothing",
         {{GOODS_TYPE_PACKAGE, 150, 500, 2}},
         151,
         {{GOODS_TYPE_PACKAGE, 150, 500, 2}},
         {},
         nullptr},
        {"worn", {{GOODS_TYPE_BODY, 3, 500, 1}}, 3, {}, {}, nullptr},
        {"stall", {{GOODS_TYPE_BOOTH, 2011, 500, 1}}, 2011, {}, {{383, 0, 0, 0}}, nullptr},
        {"warehouse", {{GOODS_TYPE_STORAGE, 1000, 500, 1}}, 1000, {}, {{18, 0, 0, 0}}, nullptr},
        {"temporary bag", {{GOODS_TYPE_TEMP_PACKAGE, 3000, 500, 1}}, 3000, {}, {{28, 0, 0, 0}}, nullptr},
        {"the last blessing-tree cell",
         {{GOODS_TYPE_BLESSING_TREE, 3319, 500, 1}},
         3319,
         {},
         {{465, 0, 0, 0}},
         nullptr},
        {"past the blessing-tree store", {}, 3320, {}, {}, "nPackageIndex:3320"},
        {"a negative cell", {}, -1, {}, {}, "nPackageIndex:-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (GoodsType type : kAll)
            goods().clearGoods(type);
        for (const Cell& cell : c.before)
            put(cell.type, cell.cell, cell.id, cell.count);
        capture.clear();
        Heard heard;
        // Id 0 keeps these cases on the container path; the mount path has its own test below.
        receive(kDelete, deletion(c.cell, 0));
        expectStore(c.after, kAll);
        EXPECT_EQ(heard.raises, c.raised);
        if (c.logged) {
            EXPECT_TRUE(capture.contains(c.logged));
        }
    }
}

// A mount keeps its pieces in parallel arrays, filled from slot 0 up to m_nEquipCount. Taking one
// off must close the gap in each array alike, or a piece would end up with another's values.
TEST_F(ItemMessagesTest, AMountPointDeletionTakesTheFirstPieceOfThatPointOffTheMount) {
    HorseDataItem* mount = HorseDataItem::create();
    mount->m_nHorseID = 9;
    mount->m_nEquipCount = 3;
    const int ids[] = {7001, 7002, 7003};
    // Each slot gets values of its own: 10, 11, 12 in one array and 2, 3, 4 in another. After the
    // removal they show which slot's data moved.
    for (int slot = 0; slot < 3; ++slot) {
        mount->m_nEquipID[slot] = ids[slot];
        mount->m_nEquipValue[slot] = static_cast<int16_t>(10 + slot);
        mount->m_nEquipBytes[1][slot] = static_cast<uint8_t>(slot + 2);
    }
    state().getHorseData()->addHorseDataItem(mount, GOODS_TYPE_PACKAGE);
    // A worn record with the same number, 22, and the same id as the piece to be removed shows
    // that the two meanings of the cell are kept apart.
    put(GOODS_TYPE_BODY, 22, 7002);
    Heard heard;

    // Slot 0 is on point 21 and is passed over, slot 1 (7002) is the first on point 22 and goes,
    // and slot 2 (7003) moves into its place with value 12 and byte 4. The freed slot 2 is set
    // back to 0.
    receive(kDelete, deletion(22, 9));
    EXPECT_EQ(mount->m_nEquipCount, 2);
    EXPECT_EQ(mount->m_nEquipID[0], 7001);
    EXPECT_EQ(mount->m_nEquipID[1], 7003) << "the second point-22 piece stays";
    EXPECT_EQ(mount->m_nEquipValue[1], 12) << "its values move up with it";
    EXPECT_EQ(mount->m_nEquipBytes[1][1], 4);
    EXPECT_EQ(mount->m_nEquipID[2], 0);
    EXPECT_NE(at(GOODS_TYPE_BODY, 22), nullptr) << "the worn goods are not touched";
    EXPECT_EQ(hud->horseRefreshes, 1);

    // An unknown mount, and a point none of its pieces sits on: nothing
    // changes, and the window is still redrawn.
    receive(kDelete, deletion(22, 10));
    receive(kDelete, deletion(24, 9));
    EXPECT_EQ(mount->m_nEquipCount, 2);
    // One redraw from the first deletion and one for each of the two that changed nothing.
    EXPECT_EQ(hud->horseRefreshes, 3);
    EXPECT_TRUE(heard.raises.empty());

    // Outside the game scene the message waits for nobody.
    runLoginScene();
    // 7001 does sit on point 21 of mount 9, so this deletion would succeed in the game scene; the
    // unchanged count shows that the scene alone stops it.
    receive(kDelete, deletion(21, 9));
    EXPECT_EQ(mount->m_nEquipCount, 2);
    EXPECT_EQ(hud->horseRefreshes, 3);
}

TEST_F(ItemMessagesTest, ListsReplaceTheirContainerWholeAndTheBagsWindowHearsOnlyAfterTheFirstEntry) {
    // The four lists differ in their fields although they start alike with id and cell. The bag's
    // has a quick slot, and the last int32 of the temporary bag's is the creation time, not the
    // durability.
    const std::string bagRecord =
        int32(500) + int16(100) + int16(1) + int32(2) + int8(3) + int8(1) + int32(80) + int8(1);
    const std::string storageRecord = int32(501) + int16(1000) + int32(4) + int8(2) + int8(0) + int32(70);
    const std::string tempRecord =
        int32(502) + int16(3000) + int32(6) + int8(1) + int8(1) + int32(99) + int8(2);
    const std::string wornRecord = int32(503) + int16(3) + int8(5) + int8(4) + int8(1) + int32(60) + int8(1) +
                                   int8(2) + int8(3) + int8(4) + int8(5) + int8(6) + int8(7);
    // The sizes are checked first because a list whose length does not match its count is refused
    // whole, which would look like a fault in the receiver.
    ASSERT_EQ(bagRecord.size(), 19u);
    ASSERT_EQ(storageRecord.size(), 16u);
    ASSERT_EQ(tempRecord.size(), 17u);
    ASSERT_EQ(wornRecord.size(), 20u);
    // The old records sit in cells the lists do not name, so they vanish only if the container is
    // emptied first. That holds for bag, warehouse and temporary bag; the worn list merely adds,
    // and the record at point 5 is still expected afterwards.
    put(GOODS_TYPE_PACKAGE, 200, 1);
    put(GOODS_TYPE_STORAGE, 1001, 1);
    put(GOODS_TYPE_TEMP_PACKAGE, 3001, 1);
    put(GOODS_TYPE_BODY, 5, 1);

    StaticVariable::s_uEnterSceneCount = 0;
    {
        Heard heard;
        // The second entry is the first with bytes 4 and 5, its cell, replaced by 101.
        receive(10024, int16(2) + bagRecord + bagRecord.substr(0, 4) + int16(101) + bagRecord.substr(6));
        receive(10026, int16(1) + storageRecord);
        receive(10054, int16(1) + tempRecord);
        receive(10040, int8(1) + wornRecord);
        EXPECT_EQ(heard.raises, (std::vector<Raise>{{22, 0, 0, 0}, {18, 0, 0, 0}}))
            << "before the first entry only the warehouse hears";
    }
    expectStore({{GOODS_TYPE_PACKAGE, 100, 500, 2},
                 {GOODS_TYPE_PACKAGE, 101, 500, 2},
                 {GOODS_TYPE_STORAGE, 1000, 501, 4},
                 {GOODS_TYPE_TEMP_PACKAGE, 3000, 502, 6},
                 {GOODS_TYPE_BODY, 5, 1, 1},
                 {GOODS_TYPE_BODY, 3, 503, 1}},
                kAll);
    auto* bag = dynamic_cast<PackageGoods*>(at(GOODS_TYPE_PACKAGE, 100));
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getQuickIndex(), 1);
    EXPECT_EQ(bag->getExpire(), 1);
    EXPECT_EQ(dynamic_cast<PackageGoods*>(at(GOODS_TYPE_TEMP_PACKAGE, 3000))->getCreateTime(), 99);
    auto* worn = dynamic_cast<BodyGoods*>(at(GOODS_TYPE_BODY, 3));
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getIntensifyLevel(), 5);
    EXPECT_EQ(worn->getFullStar(), 1);
    EXPECT_EQ(worn->getFullBorn(), 7);

    // From the first entry on, bag and temporary bag tell their windows too, even for an empty
    // list, which still empties the container.
    StaticVariable::s_uEnterSceneCount = 1;
    {
        Heard heard;
        receive(10024, int16(0));
        receive(10054, int16(0));
        EXPECT_EQ(heard.raises,
                  (std::vector<Raise>{{10, 0, 0, 0}, {6, 0, 0, 0}, {29, 0, 0, 0}, {28, 0, 0, 0}}));
    }
    EXPECT_EQ(goods().getGoods(GOODS_TYPE_PACKAGE)->count(), 0u);
    // The game reset counts the entries from 0 again.
    StaticVariable::OnResetGame();
    {
        Heard heard;
        receive(10024, int16(0));
        EXPECT_TRUE(heard.raises.empty());
    }
}

// The length has to be checked before the container is emptied, since the record put at cell 100
// must survive each refusal.
TEST_F(ItemMessagesTest, AListThatDoesNotFitItsBodyIsRefusedAndLeavesTheStore) {
    put(GOODS_TYPE_PACKAGE, 100, 1);
    const std::string record =
        int32(500) + int16(150) + int16(0) + int32(1) + int8(0) + int8(0) + int32(0) + int8(0);
    Heard heard;
    receive(10024, int16(2) + record);                         // one record short
    receive(10024, int16(1) + record + int8(0));               // a byte over
    receive(10024, int16(32767) + record);                     // a count far past the body
    // An entry of this list takes 16 bytes, so 0x7FFFFFFF of them would overflow a 32-bit size;
    // the count cannot simply be multiplied and compared in that width.
    receive(10072, int32(100) + int32(0x7FFFFFFF) + int32(1)); // counts of goods, likewise
    receive(10042, text("shop") + int16(1));                   // a stall list without its record
    EXPECT_EQ(goods().getGoods(GOODS_TYPE_PACKAGE)->count(), 1u);
    EXPECT_NE(at(GOODS_TYPE_PACKAGE, 100), nullptr);
    EXPECT_TRUE(heard.raises.empty());
    // The name in front of the short list is complete, yet it is not kept either.
    EXPECT_EQ(goods().getStallName(), "");
}

TEST_F(ItemMessagesTest, ABagListAbove180IsReportedOnceAndKeptWhole) {
    // One more than the limit of 180: cells 100 to 280 with ids 500 to 680.
    std::string body = int16(181);
    for (int i = 0; i < 181; ++i)
        body +=
            int32(500 + i) + int16(100 + i) + int16(0) + int32(1) + int8(0) + int8(0) + int32(0) + int8(0);
    receive(10024, body);
    // One report: one message box with the text and its condition.
    int reports = 0;
    // The boxes are searched by text, so others shown meanwhile do not disturb the count.
    for (const engine::MessageBoxRecord& box : engine::messageBoxes())
        if (box.text.find("Package Item Num 181>180") != std::string::npos) {
            ++reports;
            EXPECT_NE(box.text.find("m_nNum<=PITEM_ITEMMAX"), std::string::npos);
        }
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(goods().getGoods(GOODS_TYPE_PACKAGE)->count(), 181u);
    ASSERT_NE(at(GOODS_TYPE_PACKAGE, 280), nullptr) << "the record past the bag's cells too";
    EXPECT_EQ(at(GOODS_TYPE_PACKAGE, 280)->getId(), 680);
}

TEST_F(ItemMessagesTest, WornChangesForgetTheDetailsRedrawTheCharacterAndTellTheGuide) {
    put(GOODS_TYPE_BODY, 3, 500)->setEquipDynamicInfo(EquipDynamicInfo::create());
    // Here the cell comes before the id, the other way round than in the worn list. Both records
    // are 20 bytes long, so the size check would not notice a mix-up.
    const std::string body = int16(3) + int32(600) + int8(2) + int8(4) + int8(1) + int32(75) + int8(1) +
                             int8(2) + int8(3) + int8(4) + int8(5) + int8(6) + int8(7);
    ASSERT_EQ(body.size(), 20u);
    state().guideOff = false;
    // The guide waits at its weapon step: a worn change moves it on.
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    // Step 3 is set by hand, so 4 afterwards is the work of the one message that follows.
    guide->init(3);
    receive(10180, body);
    auto* worn = dynamic_cast<BodyGoods*>(at(GOODS_TYPE_BODY, 3));
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getId(), 600);
    EXPECT_EQ(worn->getQuality(), 4);
    EXPECT_EQ(worn->getDurability(), 75);
    EXPECT_EQ(worn->getTopLevel(), 6);
    EXPECT_EQ(worn->getEquipDynamicInfo(), nullptr);
    EXPECT_EQ(hud->attributeRefreshes, 1);
    EXPECT_EQ(guide->getStep(), 4);

    // A new point, with the guide finished: stored, the guide left alone.
    guide->init(3);
    state().guideOff = true;
    // The same record for another point: the first two bytes, the cell, are exchanged.
    receive(10180, int16(4) + body.substr(2));
    ASSERT_NE(at(GOODS_TYPE_BODY, 4), nullptr);
    EXPECT_EQ(hud->attributeRefreshes, 2);
    EXPECT_EQ(guide->getStep(), 3);

    // Outside the game scene only the store changes.
    state().guideOff = false;
    runLoginScene();
    receive(10180, int16(5) + body.substr(2));
    EXPECT_NE(at(GOODS_TYPE_BODY, 5), nullptr);
    EXPECT_EQ(hud->attributeRefreshes, 2);
    EXPECT_EQ(guide->getStep(), 3);
}

TEST_F(ItemMessagesTest, PagesMoneyCountsAndGivenUpGoodsReachTheirListeners) {
    Heard heard;
    receive(11190, int8(4));
    receive(11192, int8(3));
    receive(11194, int32(10) + int32(20));
    EXPECT_EQ(state().getPlayerBaseAttribute()->m_uBagPage, 4);
    EXPECT_EQ(state().getPlayerBaseAttribute()->m_uStorePage, 3);
    EXPECT_EQ(heard.raises,
              (std::vector<Raise>{
                  {8, 0, 0, 0}, {9, 0, 0, 0}, {20, 0, 0, 0}, {21, 0, 0, 0}, {7, 0, 0, 0}, {19, 0, 0, 0}}));

    // The counts go to the asking window as the message itself; a negative
    // count is an empty list.
    struct Counts : engine::Ref {
        // The handler copies what it needs out of the message during the raise and keeps no
        // pointer to it.
        int onCounts(Events::EventInfo& info) {
            auto* message = static_cast<Packets::GCPiGoodsNum*>(info.executeParam->pParam[0]);
            kind = message->m_nKind;
            for (const auto& entry : message->m_list.m_list)
                if (entry.m_nGoodsID == 70001)
                    total += entry.m_nCount;
            ++heard;
            return 1;
        }
        int kind = 0;
        int total = 0;
        int heard = 0;
    };
    engine::RefPtr<Counts> counts(new Counts());
    counts->release();
    Events::EventInterface::PushCallbackEvent(266, counts.get(),
                                              static_cast<Events::EVENT_EXE>(&Counts::onCounts));
    // Two entries of four ints for the same goods, counts 3 and 4, which the handler adds up to 7.
    receive(10072, int32(100) + int32(2) + int32(70001) + int32(3) + int32(0) + int32(0) + int32(70001) +
                       int32(4) + int32(0) + int32(0));
    EXPECT_EQ(counts->kind, 100);
    EXPECT_EQ(counts->total, 7);
    receive(10072, int32(100) + int32(-5));
    // The window is told of the empty list as well: a second raise, with the total still at 7.
    EXPECT_EQ(counts->heard, 2);
    EXPECT_EQ(counts->total, 7);
    // Counts does not unregister itself as Heard does, so this must happen before the object goes,
    // or the event would keep a dangling pointer.
    Events::EventInterface::DelCallbackEventByObject(counts.get());

    // Goods given up tell the guide while it runs; goods received do nothing.
    // The guide waits at its first-skill step for the book it remembered (the
    // first weapon's flow remembers 112111 and the step then goes back to 5),
    // and for the first-skill popup's icon, which no popup made here.
    state().guideOff = false;
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    guide->init(3);
    guide->getFristWeapon(9, 0, 112111, 0);
    guide->saveProgress(5);
    // Each of the four messages lacks something: this one is about goods received, the next comes
    // while the guide is off, the third names another book, and the last is right but has no
    // popup. The step stays 5 throughout.
    receive(11212, int32(1) + int32(2));
    EXPECT_EQ(guide->getStep(), 5);
    state().guideOff = true;
    receive(11214, int32(112111) + int32(1));
    EXPECT_EQ(guide->getStep(), 5);
    state().guideOff = false;
    receive(11214, int32(112112) + int32(1));
    EXPECT_EQ(guide->getStep(), 5);
    // The remembered book only counts once its popup's icon waits to fly (the guide's popup tests).
    receive(11214, int32(112111) + int32(1));
    EXPECT_EQ(guide->getStep(), 5);
}

TEST_F(ItemMessagesTest, ARefusedMoveShowsTheServersTextAndTheStallListFillsTheStall) {
    // The body holds a text, a text id, the number of arguments and the arguments. What is shown
    // comes from the table by id, 41 with "sword" in place of $1; the text sent in front is not
    // used.
    receive(10076, text("ignored") + int32(40) + int8(0));
    receive(10076, text("") + int32(41) + int8(1) + text("sword"));
    const std::vector<MsgData*> shown = testsupport::screenMessages();
    // The size must be right before the two entries are read by index.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->m_strText, "Bag full");
    EXPECT_EQ(shown[1]->m_strText, "No room for sword");

    // An older stall record in a cell the list does not name, to show that this list adds to the
    // stall.
    put(GOODS_TYPE_BOOTH, 2000, 1);
    const std::string record =
        int32(600) + int16(2001) + int32(2) + int32(30) + int32(40) + int8(3) + int8(1) + int32(55);
    ASSERT_EQ(record.size(), 24u);
    Heard heard;
    receive(10042, text("My stall") + int16(1) + record);
    EXPECT_EQ(goods().getStallName(), "My stall");
    EXPECT_NE(at(GOODS_TYPE_BOOTH, 2000), nullptr) << "the stall is not emptied first";
    auto* sold = dynamic_cast<BoothGoods*>(at(GOODS_TYPE_BOOTH, 2001));
    ASSERT_NE(sold, nullptr);
    EXPECT_EQ(sold->getId(), 600);
    EXPECT_EQ(sold->getCount(), 2);
    EXPECT_EQ(sold->getCash(), 30);
    EXPECT_EQ(sold->getGameGold(), 40);
    EXPECT_EQ(sold->getDurability(), 55);
    // Only the own stall's redraw, with no payload.
    ASSERT_EQ(heard.raises.size(), 1u);
    EXPECT_EQ(heard.raises[0].id, 383);
}
