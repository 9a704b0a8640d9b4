// The temporary bag: the cells of its four rows over the container, the
// selection and its expiry text, taking out and destroying one item or all
// of them one server answer at a time, and hiding and showing.
#include <string>
#include <vector>

#include "BagDialogLayouts.h"
#include "BagFixture.h"
#include "common/UIWindow/UIWindowManager.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/package/UITempPackage.h"
#include "support/ImageFixtures.h"
#include "support/TipsLayouts.h"

using namespace items_test;

namespace {

// Two separate numberings: 39 finds the window in UIWindowManager, 38 finds its logic among the
// HUD's logics, and one cannot stand for the other.
constexpr int kTempWindow = 39;
constexpr int kTempSlot = 38;
constexpr auto kUp = engine::kControlEventTouchUpInside;

// Opens the temporary bag over the bag fixture and plays the server's part by hand: stash fills a
// cell, deleted reports it emptied, and the moved and destroyed bodies are what the client should
// have sent in between.
class TempPackageTest : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        writeBagDialogLayouts(temp);
        testsupport::writeTipsLayouts(temp);
        // The count is static and would otherwise carry over from the test before.
        UITempPackageLogic::resetShowCount();
        // The slots' bound mark.
        temp.write("package/frames/bangding.png", testsupport::asText(testsupport::makePng(10, 10)));
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/bangding.png");
        ASSERT_NE(texture, nullptr);
        // The frame is registered under its plain name, so the mark is found without loading a
        // sprite sheet.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 10, 10)), "bangding.png");
        hud->initInterfaceState();
        logic = dynamic_cast<UITempPackageLogic*>(hud->getUILogic(kTempSlot));
        ASSERT_NE(logic, nullptr);
    }
    std::string moreRows() const override {
        return "UPDATE t_goodmodel SET f_name_i18n = f_name, f_desc_i18n = 'heals' WHERE f_id = 5001;"
               "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (100288, '', 'destroy it?'), "
               "(100289, '', 'destroy them all?');";
    }

    // Shows the window through its open event.
    UITempPackage* open() {
        // The event toggles, so this is for a hidden window; on a visible one it would hide it and
        // the expectation below would fail.
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_TEMPPACKAGE_OPEN);
        auto* window = dynamic_cast<UITempPackage*>(UIWindowManager::getInstance()->getUI(kTempWindow));
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(window && window->isVisible());
        return window;
    }
    static PackageGoods* stash(int cell, int count = 1) {
        return static_cast<PackageGoods*>(put(GOODS_TYPE_TEMP_PACKAGE, cell, kPotion, count));
    }
    // The server empties a temporary cell.
    static void deleted(int cell) { receive(10178, int16(cell) + int32(kPotion)); }
    // Body of a move out of a temporary cell: the int8 2 is the target container, the bag.
    static std::string moved(int cell) { return int16(cell) + int32(0) + int8(2) + int16(0) + int32(0); }
    static std::string destroyed(int cell) { return int16(cell) + int32(0); }
    // Null for a missing cell and for one that holds another kind of content.
    static UIItemAction* slotOf(engine::TableViewCell* cell) {
        auto* holder = dynamic_cast<CustomTableViewCell_T<UIItemAction*>*>(cell);
        return holder ? holder->getContent() : nullptr;
    }
    void touch(UITempPackage* window, int row, unsigned int idx) {
        CustomTableViewGroup* table = window->getRow(row);
        ASSERT_NE(table->cellAtIndex(idx), nullptr) << idx;
        logic->tableCellTouched(table, table->cellAtIndex(idx));
    }
    static void confirmBox() {
        ASSERT_NE(UITips1::getShared(), nullptr);
        ASSERT_TRUE(UITips1::getShared()->isVisible());
        UITips1::getShared()->onClickButtonCallBack_Tips1Btn1(nullptr, kUp);
    }

    UITempPackageLogic* logic = nullptr;
};

} // namespace

// A row's table runs through the pages five cells at a time, while a page numbers its 4 x 5 cells
// row by row: cell = 3000 + 20 x page + 5 x row + column, all from 0. Row 1, index 7 is page 7 / 5
// = 1 and column 2, so 3000 + 20 + 5 + 2 = 3027; row 3, index 39 gives 3000 + 140 + 15 + 4 = 3159,
// the last of 160.
TEST_F(TempPackageTest, EachRowDrawsItsCellsOfEveryPage) {
    EXPECT_EQ(UITempPackageLogic::cellOf(1, 7), 3027) << "page 2, column 3 of the second row";
    EXPECT_EQ(UITempPackageLogic::cellOf(0, 0), 3000);
    EXPECT_EQ(UITempPackageLogic::cellOf(3, 39), 3159);
    PackageGoods* record = stash(3027, 4);
    record->setQuality(3);
    record->setBinding(1);
    UITempPackage* window = open();
    ASSERT_NE(window, nullptr);
    // 400 / 80 gives the five columns of a page, so one view width is one page.
    EXPECT_EQ(window->getRow(0)->getViewSize(), engine::Size(400, 84));
    EXPECT_EQ(logic->cellSizeForTable(window->getRow(0)), engine::Size(80, 84));

    UIItemAction* drawn = slotOf(logic->tableCellAtIndex(window->getRow(1), 7));
    ASSERT_NE(drawn, nullptr);
    EXPECT_TRUE(drawn->getIcon()->isVisible());
    EXPECT_EQ(drawn->getNumLabel()->getString(), "4");
    EXPECT_TRUE(drawn->getNumLabel()->isVisible());
    ASSERT_NE(drawn->getBangding(), nullptr);
    EXPECT_TRUE(drawn->getBangding()->isVisible());
    // Row 0, index 7 is cell 3022, which holds nothing: its slot exists, with icon, number and
    // mark hidden.
    UIItemAction* empty = slotOf(logic->tableCellAtIndex(window->getRow(0), 7));
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->getIcon()->isVisible());
    EXPECT_FALSE(empty->getNumLabel()->isVisible());
    EXPECT_FALSE(empty->getBangding()->isVisible());

    // Scrolling a row two pages on moves the marker to the third dot.
    window->getRow(0)->setContentOffset(engine::Point(-800, 0));
    EXPECT_EQ(window->getPageMarker()->getPosition(), window->getPageDot(3)->getPosition());
}

// The run is driven by the answers: the press sends the move of the first record, and each
// deletion sends the next, 3000, 3001, then 3005 over the gap. Sending them all on the press would
// fail the first check.
TEST_F(TempPackageTest, TakeAllMovesOneRecordPerAnswerUntilTheContainerIsEmpty) {
    WalkServer server;
    for (int cell : {3000, 3001, 3005})
        stash(cell);
    UITempPackage* window = open();
    ASSERT_NE(window, nullptr);
    window->onClickButtonCallBack_UITPAllPopBtn(nullptr, kUp);
    EXPECT_EQ(server.bodies(10075), std::vector<std::string>{moved(3000)});
    deleted(3000);
    deleted(3001);
    EXPECT_EQ(server.bodies(10075), (std::vector<std::string>{moved(3000), moved(3001), moved(3005)}));
    // Still running after the last request, since that one has no answer yet; deleting 3005 ends
    // the run.
    EXPECT_EQ(logic->getBulk(), UITempPackageLogic::kTakeAll);
    deleted(3005);
    EXPECT_EQ(logic->getBulk(), UITempPackageLogic::kNone);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_TEMPPACKAGE_UPDATE);
    EXPECT_EQ(server.bodies(10075).size(), 3u) << "nothing after the last";
}

TEST_F(TempPackageTest, DestroyAllAsksOnceAndLeavesWhatArrivesDuringTheRun) {
    WalkServer server;
    stash(3000);
    stash(3002);
    UITempPackage* window = open();
    ASSERT_NE(window, nullptr);
    window->onClickButtonCallBack_UITPAllDestroyBtn(nullptr, kUp);
    ASSERT_NE(UITips1::getShared(), nullptr);
    EXPECT_EQ(UITips1::getShared()->getLabel()->getString(), "destroy them all?");
    EXPECT_TRUE(server.bodies(11181).empty()) << "not before the confirmation";
    confirmBox();
    EXPECT_EQ(server.bodies(11181), std::vector<std::string>{destroyed(3000)});

    stash(3001); // arrives while the run goes on
    // The run keeps to the records it started with: the answer for 3000 leads to 3002, past the
    // new 3001, so an item the player was not asked about is not destroyed.
    deleted(3000);
    EXPECT_FALSE(UITips1::getShared()->isVisible()) << "one confirmation for the run";
    deleted(3002);
    EXPECT_EQ(server.bodies(11181), (std::vector<std::string>{destroyed(3000), destroyed(3002)}));
    EXPECT_EQ(logic->getBulk(), UITempPackageLogic::kNone);
    EXPECT_NE(at(GOODS_TYPE_TEMP_PACKAGE, 3001), nullptr);
}

TEST_F(TempPackageTest, ASelectionShowsTheItemActsOnItAndGoesWithItsRecord) {
    WalkServer server;
    // In a POSIX zone string the sign counts west of Greenwich, so CST-8 is UTC+8.
    useTimeZone("CST-8");
    stash(3003, 6)->setCreateTime(1700000000); // 2023-11-15 06:13:20 at UTC+8
    UITempPackage* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->getItemName()->isVisible()) << "nothing selected yet";
    touch(window, 0, 1); // an empty cell changes nothing
    EXPECT_EQ(logic->getSelectCell(), -1);
    touch(window, 0, 3);
    EXPECT_EQ(logic->getSelectCell(), 3003);
    EXPECT_TRUE(window->getItemName()->isVisible());
    EXPECT_EQ(window->getItemName()->getString(), "Potion");
    EXPECT_EQ(window->getItemText()->getString(), "heals");
    EXPECT_EQ(window->getItemTimeText()->getString(), "2023/11/16 06:13");
    EXPECT_EQ(window->getItemIcon()->getNumLabel()->getString(), "6");

    window->onClickButtonCallBack_UITPPopBtn(nullptr, kUp);
    // The move does not clear the selection; that waits for the server's deletion, which is why
    // the destroy button below still acts on 3003.
    EXPECT_EQ(server.bodies(10075), std::vector<std::string>{moved(3003)});
    window->onClickButtonCallBack_UITPDestroyBtn(nullptr, kUp);
    EXPECT_EQ(UITips1::getShared()->getLabel()->getString(), "destroy it?");
    confirmBox();
    EXPECT_EQ(server.bodies(11181), std::vector<std::string>{destroyed(3003)});

    deleted(3003);
    EXPECT_EQ(logic->getSelectCell(), -1);
    EXPECT_FALSE(window->getItemName()->isVisible());
    EXPECT_FALSE(window->getItemIcon()->getIcon()->isVisible());
    window->onClickButtonCallBack_UITPPopBtn(nullptr, kUp);
    EXPECT_EQ(server.bodies(10075).size(), 1u) << "no selection, nothing taken out";
}

TEST_F(TempPackageTest, TheExpiryIsOneDayAfterCreationAndTimeZeroForNoCreationTime) {
    useTimeZone("CST-8");
    EXPECT_EQ(UITempPackageLogic::expiryText(1700000000), "2023/11/16 06:13");
    // Zero plus 86400 seconds is 1970-01-02 00:00 UTC, 08:00 at UTC+8. A negative time counts as
    // zero; -5 taken as it is would show 07:59.
    EXPECT_EQ(UITempPackageLogic::expiryText(0), "1970/01/02 08:00");
    EXPECT_EQ(UITempPackageLogic::expiryText(-5), "1970/01/02 08:00");
}

TEST_F(TempPackageTest, HidingEndsARunThatReopeningDoesNotResume) {
    WalkServer server;
    stash(3000);
    stash(3001);
    UITempPackage* window = open();
    ASSERT_NE(window, nullptr);
    window->onClickButtonCallBack_UITPAllPopBtn(nullptr, kUp);
    window->onClickButtonCallBack_UITPCloseBtn(nullptr, kUp);
    EXPECT_FALSE(window->isVisible());
    // The answer comes while the window is hidden; it must not send the move of 3001, and neither
    // must the opening after it.
    deleted(3000);
    EXPECT_EQ(open(), window);
    EXPECT_EQ(server.bodies(10075), std::vector<std::string>{moved(3000)});
    EXPECT_EQ(logic->getBulk(), UITempPackageLogic::kNone);

    // Hidden another way (the HUD closing its windows) ends a run just the same.
    stash(3000); // 3001 is still there
    window->onClickButtonCallBack_UITPAllPopBtn(nullptr, kUp);
    hud->closeAllUI();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(open(), window);
    // Here the answer comes after the reopening, the other order: the old run must not wake up on
    // it although 3001 still waits.
    deleted(3000);
    EXPECT_EQ(server.bodies(10075), (std::vector<std::string>{moved(3000), moved(3000)}));
}

TEST_F(TempPackageTest, TheOpenEventTogglesAndKeepsTheSelection) {
    stash(3002);
    UITempPackage* window = open();
    ASSERT_NE(window, nullptr);
    touch(window, 0, 2);
    // Raised on a visible window the open event hides it and leaves the selection, unlike the
    // close event at the end.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_TEMPPACKAGE_OPEN);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(logic->getSelectCell(), 3002);
    EXPECT_EQ(open(), window);
    EXPECT_EQ(logic->getSelectCell(), 3002);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_TEMPPACKAGE_CLOSE);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(logic->getSelectCell(), -1) << "the close event forgets it";
}
