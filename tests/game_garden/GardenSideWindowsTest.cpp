// The garden's side windows over the stand-in layouts: the sowing window's
// seed pages and the two ways of sowing, the friends list's pages, rows and
// visits, the alchemy furnace's kinds, recipes, materials and count, and the
// refining pharmacist's levels with the level-up popup.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "GardenFixture.h"
#include "common/Event/EventInterface.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenAlchemyfurnace.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenFriend.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenRefiningpharmacists.h"
#include "manager/ui/uimain/HerbalGarden/UIHerbalGardenSowing.h"

using namespace garden_test;

namespace {

const engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

// Stand-in for the bag: answers the count it holds of each goods asked for.
class BagCounts : public engine::Ref {
public:
    // The registration holds a plain pointer to this object, and the tests keep it as a local
    // variable, so the destructor has to take the registration back.
    BagCounts() {
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, this,
                                                  static_cast<Events::EVENT_EXE>(&BagCounts::onAsk));
    }
    ~BagCounts() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onAsk(Events::EventInfo& info) {
        // The goods id comes in as the first number and the answer goes out in the second. A goods
        // id that the test never set is answered with 0, because the map creates the entry.
        info.executeParam->nParam1[1] = counts[info.executeParam->nParam1[0]];
        return 1;
    }
    std::map<int, int> counts;
};

// Records the item look-ups raised.
class LookUps : public engine::Ref {
public:
    LookUps() {
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_LOOKEQUIP, this,
                                                  static_cast<Events::EVENT_EXE>(&LookUps::onLook));
    }
    ~LookUps() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onLook(Events::EventInfo& info) {
        const Events::EVENTPARAM* p = info.executeParam;
        // Copies the values out, so that a test can examine them after the raise has ended.
        seen.push_back({p->nParam1[0], p->nParam1[1], p->nParam1[2], p->pParam[4]});
        return 1;
    }
    struct Look {
        int first, goods, third;
        // Only compared with a window's address, never dereferenced.
        void* window;
    };
    std::vector<Look> seen;
};

// Same layout as a row of friends(), with the fields open to the test. With shown at 0 the list
// puts text 2061 in place of the level.
std::string friendRow(int id, const std::string& name, int level, int shown, int marker1, int marker2) {
    return int32(id) + text(name) + int8(3) + int16(level) + int8(0) + int8(shown) + int8(marker1) +
           int8(marker2);
}

// Adds each check as 0 or 1; a null node counts as hidden. A template, because the windows keep
// rows, buttons and other nodes in containers of different types.
template <class Rows> int rowsShown(const Rows& rows) {
    int count = 0;
    for (const auto& node : rows)
        count += node && node->isVisible();
    return count;
}

} // namespace

class GardenSideWindowsTest : public GardenTest {
protected:
    std::string extraRows() const override {
        std::string rows = "INSERT INTO t_language_flash (id, f_text) VALUES (2061, 'hidden');";
        // Seven seeds (kind 46), two herbs and a pill.
        for (int seed = 72101; seed <= 72107; ++seed)
            rows += "INSERT INTO t_goodmodel (f_id, f_name, f_kind) VALUES (" + std::to_string(seed) +
                    ", 'Seed " + std::to_string(seed) + "', 46);";
        // The growth times are in seconds. The seed window adds stages 0 and 1 to get the time to
        // ripeness and shows stage 3 as the time to withering.
        rows +=
            "INSERT INTO t_goodmodel (f_id, f_name, f_kind) VALUES (73001, 'Root', 3), (73002, 'Leaf', 3),"
            "(73010, 'Pill', 5), (71077, 'Fertiliser', 3);"
            "INSERT INTO t_plant_model (f_id, f_seed_id, f_stage, f_growth_time) VALUES "
            "(1, 72101, 0, 3600), (2, 72101, 1, 3600), (3, 72101, 3, 10800);";
        // Recipes: kind 1 holds 12 (two herbs) and 13 (one pair), kind 3 seven recipes.
        rows +=
            "INSERT INTO t_liandan (f_id, f_good_id, f_kind, f_need_good_assort, f_need_good, f_show_name) "
            "VALUES (12, 73010, 1, '73001,3;73002,5', '73001,3;73002,5', 'Pill twelve'),"
            "(13, 73011, 1, '73001,2', '73001,2', 'Pill thirteen')";
        // Each piece starts with a comma because it continues the VALUES list opened above; the
        // statement is closed by the semicolon that begins the next piece.
        for (int id = 1; id <= 7; ++id)
            rows += ",(" + std::to_string(id) + ", " + std::to_string(73100 + id) +
                    ", 3, '73001,1;73002,1', '', 'R" + std::to_string(id) + "')";
        // The last column lists the recipe ids open to a level: seven at level 1, two at level 2.
        // Level 4 has a different number in each figure column so that a mixed-up label shows. The
        // closing UPDATE is needed because the fixture's own has already run by the time these
        // rows are inserted.
        rows +=
            ";INSERT INTO t_lianyaoshi (f_id, f_need_exp, f_hp, f_atk, f_def, f_mp, f_sp, f_crt, f_dodge, "
            "f_can_liandan_id) VALUES (1, 100, 0, 0, 0, 0, 0, 0, 0, '1,2,3,4,5,6,7'),"
            "(2, 200, 0, 0, 0, 0, 0, 0, 0, '12,13'), (3, 300, 0, 0, 0, 0, 0, 0, 0, ''),"
            "(4, 400, 15, 11, 12, 16, 17, 14, 13, '12');"
            "UPDATE t_goodmodel SET f_name_i18n = f_name;";
        return rows;
    }

    // This getter and the two after it give null until the window in question has been opened for
    // the first time.
    UIHerbalGardenSowing* sowing() const { return logic()->getSowing(); }
    UIHerbalGardenAlchemyfurnace* furnace() const { return logic()->getFurnace(); }
    UIHerbalGardenRefiningpharmacists* pharmacist() const { return logic()->getPharmacist(); }
    // Kinds count from 1 and the buttons from 0, so kind(3) is the button at index 2; level()
    // works the same way.
    CCSpriteButton* kind(int k) const { return logic()->getFurnaceKinds()->getKinds()[k - 1].get(); }
    CustomSpriteButton* level(int l) const {
        return logic()->getPharmacistLevels()->getLevels()[l - 1].get();
    }
    // A missing label gives a text of its own, so it cannot pass for a label that is empty.
    static std::string label(engine::LabelTTF* l) { return l ? l->getString() : "<none>"; }

    // A failed ASSERT leaves only this helper, not the test that called it. The message then
    // supplies what the server would answer: experience 50, level 1 and nine recipe ids.
    void openFurnace() {
        window()->onClickButtonCallBack_HBAlchemyBtn(nullptr, kUp);
        ASSERT_NE(furnace(), nullptr);
        receive(56002, int32(50) + int8(1) + text("12,13,1,2,3,4,5,6,7"));
    }
    // Setting the text alone does not reach the logic; editBoxReturn() stands for the player
    // finishing the entry.
    void finish(CustomEditBox* box, const std::string& typed) {
        box->setText(typed);
        logic()->editBoxReturn(box);
    }
};

TEST_F(GardenSideWindowsTest, TheSeedListShowsTheBagsSeedsFiveAPage) {
    open(kMe, {Cell{1}});
    BagCounts bag;
    bag.counts[72101] = 7;
    for (int i = 0; i < 7; ++i)
        put(GOODS_TYPE_PACKAGE, 100 + i, 72101 + i);
    // An eighth goods in the bag that is not of kind 46. The list leaves it out, which is why the
    // second page below has two rows and not three.
    put(GOODS_TYPE_PACKAGE, 107, 71077);
    window()->onClickButtonCallBack_HBAllSowingBtn(nullptr, kUp);
    ASSERT_NE(sowing(), nullptr);
    EXPECT_TRUE(sowing()->isVisible());
    // Seven seeds at five a page: one full page and a second with two rows.
    EXPECT_EQ(logic()->getSeedPageCount(), 2);
    EXPECT_EQ(rowsShown(sowing()->getNodes()), 5);
    EXPECT_FALSE(shown(sowing()->getShopNode()));
    EXPECT_EQ(label(sowing()->getNames()[0].get()), "Seed 72101");
    // Stages 0 and 1 take 3600 seconds each, 7200 in all, which is 2 hours; the withering time
    // below is the 10800 seconds of stage 3.
    EXPECT_EQ(label(sowing()->getMatureTimes()[0].get()), "2 h");
    EXPECT_EQ(label(sowing()->getWitherTimes()[0].get()), "3 h");
    // The tag carries the seed's goods id, and the sowing button reads the seed to send from
    // there.
    EXPECT_EQ(sowing()->getButtons()[0]->getTag(), 72101);
    // The second press meets the last page and has to leave page 1 and its two rows as they are.
    for (int press = 0; press < 2; ++press) {
        sowing()->onClickButtonCallBack_HBSowingRightarrow(nullptr, kUp);
        EXPECT_EQ(logic()->getSeedPage(), 1);
        EXPECT_EQ(rowsShown(sowing()->getNodes()), 2);
    }

    // One seed in two cells: two rows, each with the bag's count; the page
    // kept from before shows nothing until the left arrow.
    goods().clearGoods(GOODS_TYPE_PACKAGE);
    put(GOODS_TYPE_PACKAGE, 100, 72101, 3);
    put(GOODS_TYPE_PACKAGE, 101, 72101, 4);
    window()->onClickButtonCallBack_HBAllSowingBtn(nullptr, kUp);
    EXPECT_EQ(logic()->getSeedPageCount(), 1);
    EXPECT_EQ(rowsShown(sowing()->getNodes()), 0);
    sowing()->onClickButtonCallBack_HBSowingLeftarrow(nullptr, kUp);
    EXPECT_EQ(rowsShown(sowing()->getNodes()), 2);
    // The bag's answer for the goods as a whole, not the 3 or 4 lying in the cell behind the row.
    EXPECT_EQ(label(sowing()->getCounts()[0].get()), "7");
    EXPECT_EQ(label(sowing()->getCounts()[1].get()), "7");

    // No seed: every row hidden, the way to the shop shown, page 0 kept.
    goods().clearGoods(GOODS_TYPE_PACKAGE);
    window()->onClickButtonCallBack_HBAllSowingBtn(nullptr, kUp);
    EXPECT_EQ(logic()->getSeedPageCount(), 0);
    EXPECT_EQ(rowsShown(sowing()->getNodes()), 0);
    EXPECT_TRUE(shown(sowing()->getShopNode()));
    // With no pages the right arrow must not move the page, or it would point past the list.
    sowing()->onClickButtonCallBack_HBSowingRightarrow(nullptr, kUp);
    EXPECT_EQ(logic()->getSeedPage(), 0);
    // The server starts only here, so the single 60531 counted below belongs to the jump to the
    // shop.
    connect();
    sowing()->onClickButtonCallBack_HBSowingGotoShopBtn(nullptr, kUp);
    EXPECT_FALSE(sowing()->isVisible());
    ASSERT_NE(logic()->getShop(), nullptr);
    EXPECT_TRUE(logic()->getShop()->isVisible());
    EXPECT_EQ(sent(60531).size(), 1u);
}

TEST_F(GardenSideWindowsTest, ASeedIsSownOnTheChosenPlotOrOnEveryPlot) {
    open(kMe, {Cell{1}, Cell{1}, Cell{1}}, 3);
    put(GOODS_TYPE_PACKAGE, 100, 72103);
    connect();
    // The third sowing button stands for plot 2, and that choice is kept until a seed is pressed.
    window()->onClickButtonCallBack_HBFunctionBtn2(window()->getFunctions(UIHerbalGarden::Sow)[2].get(), kUp);
    ASSERT_NE(sowing(), nullptr);
    sowing()->onClickButtonCallBack_HBSowingBtn(sowing()->getButtons()[0].get(), kUp);
    // Plot, seed and player id. The seed button itself knows no plot; it comes from the button
    // that opened the window.
    EXPECT_EQ(sent(60505), std::vector<std::string>{int8(2) + int32(72103) + int32(kMe)});
    EXPECT_FALSE(sowing()->isVisible());

    // The same seed button now sends 60541 with the seed alone, because the window was opened for
    // the whole garden.
    window()->onClickButtonCallBack_HBAllSowingBtn(nullptr, kUp);
    sowing()->onClickButtonCallBack_HBSowingBtn(sowing()->getButtons()[0].get(), kUp);
    // The guide's pair of calls sows 72006, although the bag holds only 72103: its seed is fixed
    // and not taken from the list.
    logic()->onClickButtonCallBack_GUIDE_planting();
    logic()->onClickButtonCallBack_HBSowingBtn_Guide();
    EXPECT_EQ(sent(60541), (std::vector<std::string>{int32(72103), int32(72006)}));
    // Still the one request from the first sowing, so neither later way fell back to a single
    // plot.
    EXPECT_EQ(sent(60505).size(), 1u);
}

TEST_F(GardenSideWindowsTest, TheFriendsListPagesRowsAndVisits) {
    open(kMe, {});
    connect();
    window()->onClickButtonCallBack_HBFriendBtn(nullptr, kUp);
    UIHerbalGardenFriend* list = logic()->getFriendWindow();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->getParent(), window());
    EXPECT_EQ(sent(60515), std::vector<std::string>{""});
    // The window opens before the server has answered, so it must not show rows yet.
    EXPECT_EQ(rowsShown(list->getNodes()), 0);

    // Eleven friends at five a page fill pages 0 and 1 and leave one friend on page 2.
    receive(60516, friends(11));
    EXPECT_EQ(rowsShown(list->getNodes()), 5);
    // The third press finds no further page and stays on 2.
    const int pages[] = {1, 2, 2};
    for (int page : pages) {
        list->onClickButtonCallBack_HBFriendRightarrow(nullptr, kUp);
        EXPECT_EQ(logic()->getFriendPage(), page);
    }
    EXPECT_EQ(rowsShown(list->getNodes()), 1);
    // Page 2 starts at entry 10, and friends() numbers from 20, so the tag is 30.
    EXPECT_EQ(list->getButtons()[0]->getTag(), 30);
    // Three presses from page 2 go to 1, then 0, then stay at 0.
    for (int press = 0; press < 3; ++press)
        list->onClickButtonCallBack_HBFriendLeftarrow(nullptr, kUp);
    EXPECT_EQ(logic()->getFriendPage(), 0);
    EXPECT_EQ(rowsShown(list->getNodes()), 5);

    // Level or its text, the two markers, and one page that the right arrow leaves alone.
    receive(60516, int32(3) + friendRow(7, "Ann", 45, 0, 1, 0) + friendRow(123456, "Bo", 45, 1, 0, 1) +
                       friendRow(9, "Cy", 2, 1, 0, 0));
    EXPECT_EQ(label(list->getLevels()[0].get()), "hidden");
    EXPECT_EQ(label(list->getLevels()[1].get()), "lv.45");
    EXPECT_EQ(label(list->getNames()[1].get()), "Bo");
    // The markers cross over: the row's first marker byte lights the node in getMarkersTwo(), and
    // the second byte the one in getMarkersOne().
    EXPECT_TRUE(shown(list->getMarkersTwo()[0].get()));
    EXPECT_FALSE(shown(list->getMarkersOne()[0].get()));
    EXPECT_FALSE(shown(list->getMarkersTwo()[1].get()));
    EXPECT_TRUE(shown(list->getMarkersOne()[1].get()));
    // A text the list would never write itself. It survives the press, which shows that the arrow
    // did not even redraw the rows.
    list->getNames()[0]->setString("untouched");
    list->onClickButtonCallBack_HBFriendRightarrow(nullptr, kUp);
    EXPECT_EQ(logic()->getFriendPage(), 0);
    EXPECT_EQ(label(list->getNames()[0].get()), "untouched");

    // The button's tag holds the friend's id; 123456 does not fit in 16 bits, so a shortened id
    // would show in the request.
    list->onClickButtonCallBack_HBFriendLookUp(list->getButtons()[1].get(), kUp);
    EXPECT_EQ(sent(60517), std::vector<std::string>{int32(123456)});
    EXPECT_FALSE(list->isVisible());
    // The guide visits the first row's friend.
    logic()->onClickButtonCallBack_friend1_Guide();
    // Compared with the last body, because the visit above is already recorded under the same
    // number.
    EXPECT_EQ(sent(60517).back(), int32(7));
    // The second close selector closes the list as the first does.
    window()->onClickButtonCallBack_HBFriendBtn(nullptr, kUp);
    list->onClickButtonCallBack_HBFriendCloseBtn(nullptr, kUp);
    EXPECT_FALSE(list->isVisible());
}

TEST_F(GardenSideWindowsTest, TheFurnaceOpensOnTheOwnGardenOnly) {
    // In a friend's garden both buttons must do nothing at all: no window is built and no request
    // is sent.
    open(kFriend, {Cell{1}});
    connect();
    window()->onClickButtonCallBack_HBAlchemyBtn(nullptr, kUp);
    window()->onClickButtonCallBack_HBExplanation(nullptr, kUp);
    EXPECT_EQ(furnace(), nullptr);
    EXPECT_EQ(pharmacist(), nullptr);
    EXPECT_TRUE(sent(56001).empty());
    EXPECT_TRUE(sent(56101).empty());

    open(kMe, {});
    openFurnace();
    EXPECT_TRUE(furnace()->isVisible());
    EXPECT_EQ(furnace()->getParent(), window());
    EXPECT_EQ(sent(56001), std::vector<std::string>{""});
    // Experience 50 from the message over the 100 that level 1 needs in the table; the strip is
    // scaled to the same ratio, 0.5.
    EXPECT_EQ(label(furnace()->getBarCount()), "50/100");
    EXPECT_FLOAT_EQ(furnace()->getStrip()->getScaleX(), 0.5f);
    // The garden's next opening hides the furnace.
    receive(60502, openFarm(kMe, "Me", {}));
    EXPECT_FALSE(furnace()->isVisible());
}

TEST_F(GardenSideWindowsTest, TheFurnaceShowsAKindsRecipesAndTheirMaterials) {
    open(kMe, {});
    BagCounts bag;
    // Set before the furnace opens, because the materials shown on opening already ask for these
    // counts.
    bag.counts[73001] = 10;
    bag.counts[73002] = 12;
    connect();
    openFurnace();
    // Kind 1 and its first recipe are selected by the furnace's data.
    EXPECT_FALSE(kind(1)->isEnabled());
    // A selected kind's button is disabled. Recipes 12 and 13 are of kind 1; the seven others are
    // of kind 3 and stay out.
    EXPECT_EQ(rowsShown(furnace()->getItemBtns()), 2);
    EXPECT_EQ(label(furnace()->getMaterialName(0)), "Root");
    // Choosing the first recipe by itself asks for its details, without a press.
    EXPECT_EQ(sent(56013), std::vector<std::string>{int32(12)});
    receive(56014, text("50%") + int16(-1));
    EXPECT_EQ(label(furnace()->getOdds()), "50%");
    EXPECT_EQ(label(furnace()->getProficiency()), "-1");

    struct Case {
        int count;
        const char *need1, *need2;
        bool start;
    };
    // One pill takes 3 of 73001 and 5 of 73002. Two pills need 6 and 10, covered by the 10 and 12
    // held. Three need 9 and 15: the first is still covered, the second is not, and one shortage
    // is enough to disable the start.
    for (const Case& c : {Case{2, "/6", "/10", true}, Case{3, "/9", "/15", false}}) {
        finish(furnace()->getCountBox(), std::to_string(c.count));
        EXPECT_EQ(label(furnace()->getNeed(0)), c.need1) << c.count;
        EXPECT_EQ(label(furnace()->getNeed(1)), c.need2) << c.count;
        EXPECT_EQ(label(furnace()->getHeld(0)), "10");
        EXPECT_EQ(label(furnace()->getHeld(1)), "12");
        EXPECT_EQ(furnace()->getStartBtn()->isEnabled(), c.start) << c.count;
    }
    // The count stays within 1 to 99; a need that passes 32 bits still disables the start.
    for (const char* typed : {"250", "abc"})
        finish(furnace()->getCountBox(), typed);
    // The letters were entered last and count as 1; they do not keep the 99 that 250 had been cut
    // to.
    EXPECT_EQ(logic()->getFurnaceCount(), 1);
    finish(furnace()->getCountBox(), "250");
    // Already at the upper limit, so the arrow must leave 99.
    furnace()->onClickButtonCallBack_HBmaterialsRightBtn(nullptr, kUp);
    EXPECT_EQ(logic()->getFurnaceCount(), 99);
    EXPECT_EQ(furnace()->getCountBox()->getText(), "99");
    // The need for a single pill is kept in the label's tag. With the largest 32-bit value and a
    // count of 99 the product is 212600881053, which has to be worked out in 64 bits or it would
    // wrap and could look covered.
    furnace()->getNeed(0)->setTag(2147483647);
    logic()->calcLdyCount();
    EXPECT_EQ(label(furnace()->getNeed(0)), "/212600881053");
    EXPECT_FALSE(furnace()->getStartBtn()->isEnabled());

    // A one-pair recipe keeps the materials shown and still asks for its details.
    finish(furnace()->getCountBox(), "1");
    furnace()->onClickButtonCallBack_HBAlchemyfurnaceItemBtn(furnace()->getItemBtns()[1].get(), kUp);
    // Recipe 13 lists only 73001, so Leaf and its need of 5 for one pill are what recipe 12 left
    // there.
    EXPECT_EQ(label(furnace()->getMaterialName(1)), "Leaf");
    EXPECT_EQ(label(furnace()->getNeed(1)), "/5");
    EXPECT_EQ(sent(56013).back(), int32(13));

    // Kind 3 shows its first five recipes; kind 6 none, with the start disabled.
    logic()->getFurnaceKinds()->onClickButtonCallBack_HBAlchemyfurnaceLv(kind(3), kUp);
    // Seven recipes are of this kind, but there are five rows, filled in order of recipe id.
    EXPECT_EQ(rowsShown(furnace()->getItemBtns()), 5);
    EXPECT_EQ(label(furnace()->getItemNames()[4].get()), "R5");
    // Choosing another kind gives the former one its button back.
    EXPECT_TRUE(kind(1)->isEnabled());
    logic()->getFurnaceKinds()->onClickButtonCallBack_HBAlchemyfurnaceLv(kind(6), kUp);
    EXPECT_EQ(rowsShown(furnace()->getItemBtns()), 0);
    EXPECT_FALSE(shown(furnace()->getMaterialIcon(0)));
    EXPECT_FALSE(furnace()->getStartBtn()->isEnabled());
    // Nothing selected: the start sends nothing.
    furnace()->onClickButtonCallBack_HBRefiningStartBtn(nullptr, kUp);
    // With kind 6 no recipe is selected, so there is nothing to name in the request.
    EXPECT_TRUE(sent(56011).empty());

    // Coming back to kind 1 selects its first recipe again, which is where pill 73010 and recipe
    // 12 in the request come from. The start handler is called directly, so the button's enabled
    // state plays no part in it.
    logic()->getFurnaceKinds()->onClickButtonCallBack_HBAlchemyfurnaceLv(kind(1), kUp);
    finish(furnace()->getCountBox(), "5");
    furnace()->onClickButtonCallBack_HBRefiningStartBtn(nullptr, kUp);
    EXPECT_EQ(sent(56011), std::vector<std::string>{int32(73010) + int8(5) + int32(12)});
}

TEST_F(GardenSideWindowsTest, TheSelectorsAreMatchedAsTheLayoutsWriteThem) {
    open(kMe, {});
    // Both windows are opened first, because the resolvers used below do not exist before that.
    openFurnace();
    window()->onClickButtonCallBack_HBExplanation(nullptr, kUp);
    ASSERT_NE(pharmacist(), nullptr);
    struct Case {
        engine::SelectorResolver* window;
        engine::Ref* target;
        const char* selector;
        bool resolves;
    };
    UIScrollHerbalGardenLeft* kinds = logic()->getFurnaceKinds();
    UIScrollHerbalGardenLeft1* levels = logic()->getPharmacistLevels();
    // The names are compared character by character, including the closing colon or semicolon and
    // the case of each letter: Hb resolves for the start button where HB does not. Tidying a name
    // on one side would cut the button off from its handler.
    for (const Case& c : {Case{kinds, kinds, "onClickHBAlchemyfurnaceLv;", true},
                          Case{kinds, kinds, "onClickHBAlchemyfurnaceLv4;", false},
                          Case{kinds, kinds, "onClickHBAlchemyfurnaceLv1:", false},
                          Case{kinds, kinds, "onClickHBAlchemyfurnaceLv8;", true},
                          Case{furnace(), furnace(), "onClickHbRefiningStartBtn:", true},
                          Case{furnace(), furnace(), "onClickHBRefiningStartBtn:", false},
                          Case{levels, levels, "onClickHBRefiningpharmacistsLv8;", true},
                          Case{levels, levels, "onClickHBRefiningpharmacistsLv8:", false},
                          Case{pharmacist(), pharmacist(), "onClickUIZazuRefiningpharmacistsLvUpBtn:", true},
                          Case{pharmacist(), pharmacist(), "onClickUIHerbalGardenRfpmItem05:", true}})
        EXPECT_EQ(c.window->onResolveCCBCCControlSelector(c.target, c.selector) != nullptr, c.resolves)
            << c.selector;
}

TEST_F(GardenSideWindowsTest, ThePharmacistShowsEachLevelsPillsAndFigures) {
    open(kMe, {});
    connect();
    // Listens from before the first press, so that the look-up made without a furnace is recorded
    // too.
    LookUps looks;
    window()->onClickButtonCallBack_HBExplanation(nullptr, kUp);
    ASSERT_NE(pharmacist(), nullptr);
    EXPECT_TRUE(pharmacist()->isVisible());
    EXPECT_EQ(sent(56101), std::vector<std::string>{int32(kMe)});
    // Experience 30 at level 2, whose row needs 200. The player's level sets only the bar; the
    // page shown is still that of level 1.
    receive(56102, int32(0) + int32(30) + int8(2) + text(""));
    EXPECT_EQ(label(pharmacist()->getBarCount()), "30/200");
    // The first level: seven recipes, five pills in text order.
    EXPECT_FALSE(level(1)->isEnabled());
    EXPECT_EQ(rowsShown(pharmacist()->getPillBtns()), 5);
    EXPECT_EQ(label(pharmacist()->getPillNames()[0].get()), "R1");
    EXPECT_EQ(label(pharmacist()->getPillNames()[4].get()), "R5");
    // The tag is the goods id of the pill, 73100 plus recipe 5, and the press on a pill passes it
    // on.
    EXPECT_EQ(pharmacist()->getPillBtns()[4]->getTag(), 73105);

    pharmacist()->onClickButtonCallBack_HBRefiningpharmacistsBtn(pharmacist()->getPillBtns()[0].get(), kUp);
    // One handler serves the level buttons and takes the level from the pressed button's tag,
    // despite the 1 in its name.
    logic()->getPharmacistLevels()->onClickButtonCallBack_HBRefiningpharmacistsLv1(level(2), kUp);
    EXPECT_TRUE(level(1)->isEnabled());
    EXPECT_EQ(rowsShown(pharmacist()->getPillBtns()), 2);
    EXPECT_EQ(label(pharmacist()->getPillNames()[1].get()), "Pill thirteen");
    // Level 1 had filled these slots with R3 to R5, so a level with fewer pills has to blank the
    // text and hide the icon.
    for (int slot = 2; slot < 5; ++slot) {
        EXPECT_EQ(label(pharmacist()->getPillNames()[slot].get()), "");
        EXPECT_FALSE(shown(pharmacist()->getPillIcons()[slot].get()));
    }
    logic()->getPharmacistLevels()->onClickButtonCallBack_HBRefiningpharmacistsLv1(level(4), kUp);
    std::vector<std::string> figures;
    for (const auto& figure : pharmacist()->getFigures())
        figures.push_back(label(figure.get()));
    // The labels run attack, defence, dodge, crit, hp, mp, sp, which is not the column order of
    // the table: the row stores 15 first, and it appears fifth.
    EXPECT_EQ(figures, (std::vector<std::string>{"11", "12", "13", "14", "15", "16", "17"}));
    EXPECT_EQ(label(pharmacist()->getNeedExp()), "400");
    // A level the table does not hold changes nothing.
    level(5)->setTag(40);
    logic()->getPharmacistLevels()->onClickButtonCallBack_HBRefiningpharmacistsLv1(level(5), kUp);
    EXPECT_EQ(label(pharmacist()->getNeedExp()), "400");
    // The selection stays on level 4 as well, so the buttons still match the figures on show.
    EXPECT_FALSE(level(4)->isEnabled());

    // The pill's description names the furnace once it was opened.
    openFurnace();
    pharmacist()->onClickButtonCallBack_HBRefiningpharmacistsBtn(pharmacist()->getPillBtns()[0].get(), kUp);
    ASSERT_EQ(looks.seen.size(), 2u);
    // The first press was on level 1's first pill, recipe 1 with goods 73101; the id goes out in
    // both of the first two numbers.
    EXPECT_EQ(looks.seen[0].goods, 73101);
    EXPECT_EQ(looks.seen[0].first, 73101);
    EXPECT_EQ(looks.seen[0].window, nullptr);
    EXPECT_EQ(looks.seen[1].window, static_cast<void*>(furnace()));
}

TEST_F(GardenSideWindowsTest, TheLevelUpPopupFeedsTheCountItShows) {
    open(kMe, {});
    BagCounts bag;
    // 7414 is the goods the popup feeds; the buy request further down names the same id.
    bag.counts[7414] = 3;
    connect();
    window()->onClickButtonCallBack_HBExplanation(nullptr, kUp);
    pharmacist()->onClickButtonCallBack_HBRefiningpharmacistsLvUpBtn(nullptr, kUp);
    UIHerbalGardenLevelUp* popup = logic()->getLevelUp();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(label(popup->getHeld()), "3");
    // Each piece is worth 20, so the opening count of 1 shows 20 and the upper limit of 99 shows
    // 1980.
    EXPECT_EQ(label(popup->getExp()), "20");
    // The entry finished with a number, then an arrow (-1 left, 1 right, 0 none).
    struct Case {
        const char* typed;
        int arrow;
        int count;
        const char* exp;
    };
    // The first two cases press an arrow at the limit it would cross, and the last two type a
    // number outside 1 to 99, which is moved to the nearer limit.
    for (const Case& c : {Case{"1", -1, 1, "20"}, Case{"99", 1, 99, "1980"}, Case{"0", 0, 1, "20"},
                          Case{"120", 0, 99, "1980"}}) {
        finish(popup->getCountBox(), c.typed);
        if (c.arrow < 0)
            popup->onClickButtonCallBack_HBLULeftBtn(nullptr, kUp);
        if (c.arrow > 0)
            popup->onClickButtonCallBack_HBLURightBtn(nullptr, kUp);
        EXPECT_EQ(logic()->getLevelUpCount(), c.count) << c.typed;
        EXPECT_EQ(label(popup->getExp()), c.exp) << c.typed;
        // The box is rewritten with the corrected count, so what it shows and what would be sent
        // agree.
        EXPECT_EQ(popup->getCountBox()->getText(), std::to_string(c.count)) << c.typed;
    }

    // Feeding sends the count shown, not an entry still being typed.
    finish(popup->getCountBox(), "37");
    // Set without editBoxReturn(), so the logic still holds 37 and the request below carries that.
    popup->getCountBox()->setText("5x");
    popup->onClickButtonCallBack_HBLUConfirmBtn(nullptr, kUp);
    EXPECT_EQ(sent(56003), std::vector<std::string>{int32(37)});
    EXPECT_TRUE(popup->isVisible());
    // Pharmacist data refresh the count held.
    bag.counts[7414] = 9;
    receive(56102, int32(0) + int32(30) + int8(1) + text(""));
    EXPECT_EQ(label(popup->getHeld()), "9");

    popup->onClickButtonCallBack_HBLUBuyBtn(nullptr, kUp);
    EXPECT_FALSE(popup->isVisible());
    // The goods id and a zero byte, sent as the popup closes itself.
    EXPECT_EQ(sent(12107), std::vector<std::string>{int32(7414) + int8(0)});
    // The furnace's level-up button opens the same popup afresh.
    openFurnace();
    furnace()->onClickButtonCallBack_HBAlchemyfurnaceLvUpBtn(nullptr, kUp);
    // The popup is built once and reused; only its count starts over, from the 37 left by the
    // earlier entry to 1.
    EXPECT_EQ(logic()->getLevelUp(), popup);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(logic()->getLevelUpCount(), 1);
}
