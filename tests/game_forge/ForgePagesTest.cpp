// The forge's pages: star-up and grade-up with their toggles and purchase
// chains, the attribute lines with their locks and the result popup, gem
// inlay and gem synthesis.
#include <string>
#include <vector>

#include "ForgeFixture.h"
#include "common/utils/Utils.h"
#include "manager/ui/uimain/equipstrengthen/UIEquipStrengthPopup1.h"

using namespace forge_test;

namespace {

// extraRows puts goods 1011 into the shop as entry 41. A purchase names the shop entry, not the
// goods id.
constexpr int kCharm = 1011;
constexpr int kCharmShop = 41;
// Ids of messages the client sends; the tests look up the recorded bodies by them.
constexpr int kStarUp = 50103;
constexpr int kPropertyReset = 50109;
constexpr int kInlay = 50195;
constexpr int kPop = 50197;
constexpr int kSynthesis = 50193;
// The bag's gems: cells 130-132 hold goods 7001-7003.
constexpr int kFirstGemCell = 130;
constexpr int kFirstGem = 7001;

// The tests call the button handlers directly with this empty event, so no touch is simulated.
const engine::ControlEvent kPress{};

// Opens the forge on a helm worn at point 1, with the server already recording. Tests feed answers
// through receive, press buttons through their handlers, and then compare labels, toggles and
// recorded bodies.
class ForgePagesTest : public ForgeTest {
protected:
    // These statements run after the fixture's own, so the copy into f_name_i18n is repeated: the
    // first UPDATE ran before these rows existed. The two swords share point 5 and differ in grade
    // and icon, which lets a change of id show on screen.
    std::string extraRows() const override {
        return "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_grade, f_big_ico, f_gems_type, "
               "f_gems_value) VALUES "
               "(1011, 'Charm', 1, 0, 0, 0, 0, 0), (1003, 'Rune', 1, 0, 0, 0, 0, 0), "
               "(9201, 'Sword', 2, 5, 2, 501, 0, 0), (9202, 'Great sword', 2, 5, 3, 502, 0, 0), "
               "(7001, 'Ruby', 6, 0, 0, 601, 1, 30), (7002, 'Opal', 6, 0, 0, 602, 1, 40), "
               "(7003, 'Jade', 6, 0, 0, 603, 1, 50), (7004, 'Big ruby', 6, 0, 0, 604, 1, 60);"
               "UPDATE t_goodmodel SET f_name_i18n = f_name;"
               "INSERT INTO t_shop (f_id, f_goodmodel_id, f_sale_type) VALUES (41, 1011, 1);"
               "INSERT INTO t_language_flash (id, f_text) VALUES (100306, 'Star $1'), (100350, 'Good'), "
               "(100351, 'Fair'), (2357, 'Attack'), (2683, 'Strength'), (2736, 'Defence');";
    }
    void SetUp() override {
        // The base set-up must come first, as it provides the package directory, the scene and the
        // HUD used below.
        ForgeTest::SetUp();
        testsupport::writeStandinLayout(temp, "EquipStrength/UIEquipStrengthPopup1");
        put(GOODS_TYPE_BODY, 1, piece(1));
        // Connected before the window opens, so that queries sent while opening are recorded too.
        connect();
        hud()->showEquipStength();
        ASSERT_NE(logic(), nullptr);
    }

    // Gives null when the page at this index is of another class, which is why tests assert the
    // pointer before using it.
    template <class Page> Page* page(int kind) const {
        return dynamic_cast<Page*>(window()->getPageLayer(kind));
    }
    // Page indexes count from 0 and the class names from 1, so index 2 is Layer3New.
    UIEquipStrengthLayer1New* starUp() const { return page<UIEquipStrengthLayer1New>(0); }
    UIEquipStrengthLayer3New* reset() const { return page<UIEquipStrengthLayer3New>(2); }
    UIEquipStrengthLayer4New* gradeUp() const { return page<UIEquipStrengthLayer4New>(3); }
    UIEquipStrengthLayer5New* inlay() const { return page<UIEquipStrengthLayer5New>(4); }
    UIEquipStrengthLayer6New* synthesis() const { return page<UIEquipStrengthLayer6New>(5); }
    // A reference to the live state, so a check after a press sees the toggles as they are then.
    EquipStrengthPageState& state() const { return logic()->pageState(); }
    UIEquipStrengthLayer5NewScroll* gemRow(engine::Array* rows, int i) const {
        return dynamic_cast<UIEquipStrengthLayer5NewScroll*>(rows->objectAtIndex(i));
    }
    // Gem i lies in cell 130 + i as a stack of 2 + i: 2 rubies, 3 opals, 4 jades. The counts
    // differ so that a mixed-up row shows. At most 3 fit the named gems, since 7004 serves as the
    // product of a synthesis.
    void carryGems(int count) {
        for (int i = 0; i < count; ++i)
            put(GOODS_TYPE_PACKAGE, kFirstGemCell + i, kFirstGem + i, 2 + i);
    }

    // A kind-1 answer with its 33 payload bytes. The leading 7 is the value after the star-up and
    // the 6 the present one; 900 is the copper.
    static void starAnswer(int odds, int need1001, int star) {
        receive(50126, int8(1) + int8(1) + int32(7) + int32(6) + std::string(8, '\0') + int32(0) +
                           int32(odds) + int32(900) + int32(need1001) + int8(star));
    }
    // A kind-3 answer, 16 payload bytes; the last number is the cost in goods 1003 before any lock
    // raises it.
    static void costAnswer(int need1003) {
        receive(50126, int8(3) + int8(1) + int32(0) + int32(5000) + int32(12) + int32(need1003));
    }
    static void lines(const std::string& property) { receive(50136, text(property) + text("")); }
    // The position in the vector becomes the slot byte, so the gems fill the slots from 0 without
    // gaps.
    static void gemsAnswer(const std::vector<int>& gems) {
        std::string body =
            int8(11) + int8(1) + int32(0) + int32(0) + int32(0) + int8(static_cast<int>(gems.size()));
        for (std::size_t i = 0; i < gems.size(); ++i)
            body += int32(gems[i]) + int8(static_cast<int>(i));
        receive(50126, body);
    }
    // Lines count from 0 while their lock buttons start at Btn4. Any number above 2 presses the
    // fourth lock.
    void pressLock(int line) {
        UIEquipStrengthLayer3New* layer = reset();
        switch (line) {
        case 0:
            return layer->onClickButtonCallBack_ESL3Btn4(nullptr, kPress);
        case 1:
            return layer->onClickButtonCallBack_ESL3Btn5(nullptr, kPress);
        case 2:
            return layer->onClickButtonCallBack_ESL3Btn6(nullptr, kPress);
        default:
            return layer->onClickButtonCallBack_ESL3Btn7(nullptr, kPress);
        }
    }
    // The answer only reports the purchase and puts nothing in the bag, so a test adds the bought
    // goods itself before receiving it.
    static std::string shopBought() { return int32(0) + int8(1); }
};

} // namespace

TEST_F(ForgePagesTest, StarUpShowsTheFiguresAndTheCharmChangesTheOddsWord) {
    // Odds of 5500 read 'Fair'.
    starAnswer(5500, 3, 4);
    UIEquipStrengthLayer1New* layer = starUp();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->m_pESL1Level->getString(), "Star 4");
    EXPECT_EQ(layer->m_pESL1MaxLevel->getString(), "Star 10");
    EXPECT_EQ(layer->m_pESL1ShenTong->getString(), "6");
    EXPECT_EQ(layer->m_pESL1ShenTongUp->getString(), "7");
    EXPECT_EQ(layer->m_pESL1Copper->getString(), "900");
    EXPECT_EQ(layer->m_pESL1Item1Num->getString(), "3");
    EXPECT_EQ(layer->m_pESL1Odds->getString(), "Fair");

    // With a charm in the bag its use stays on and adds 1500 to the odds.
    put(GOODS_TYPE_PACKAGE, 120, kCharm);
    layer->onClickButtonCallBack_ESL1Btn3(nullptr, kPress);
    EXPECT_TRUE(state().use1011);
    // 5500 + 1500 = 7000, which lies in the range that reads 'Good'. The first check ties the
    // label to the shared wording function, the second to the actual text.
    EXPECT_EQ(layer->m_pESL1Odds->getString(), Utils::getPercentageName(7000));
    EXPECT_EQ(layer->m_pESL1Odds->getString(), "Good");
    layer->onClickButtonCallBack_ESL1Btn3(nullptr, kPress);
    EXPECT_EQ(layer->m_pESL1Odds->getString(), "Fair");

    // Without a charm and without its purchase the use switches itself off.
    goods().getGoods(GOODS_TYPE_PACKAGE)->removeObjectForKey(120);
    // The previous press left the use off, so this one tries to switch it on and fails for want of
    // a charm.
    layer->onClickButtonCallBack_ESL1Btn3(nullptr, kPress);
    EXPECT_FALSE(state().use1011);
    EXPECT_EQ(layer->m_pESL1Odds->getString(), "Fair");

    // The highest level reads the same text for 10, and buys nothing.
    starAnswer(5500, 3, 10);
    EXPECT_EQ(layer->m_pESL1MaxLevel->getString(), "Star 10");
    EXPECT_FALSE(state().canStarUp);
    // The button for buying stones has no effect at the highest star, though the bag holds none of
    // the 3 stones asked for.
    layer->onClickButtonCallBack_ESL1Btn2(nullptr, kPress);
    layer->onClickButtonCallBack_ESL1Btn1(nullptr, kPress);
    EXPECT_TRUE(sent(kBuy).empty());
    // The star-up request itself still goes out: cell 1, goods 9001 and charm flag 0.
    EXPECT_EQ(sent(kStarUp), (std::vector<std::string>{int16(1) + int32(piece(1)) + int8(0)}));
}

TEST_F(ForgePagesTest, StarUpBuysTheCharmThenTheStonesThenSends) {
    // One stone of the three needed is in the bag, so the chain has to buy two.
    put(GOODS_TYPE_PACKAGE, 121, kMaterial, 1);
    starAnswer(5500, 3, 4);
    UIEquipStrengthLayer1New* layer = starUp();
    layer->onClickButtonCallBack_ESL1Btn4(nullptr, kPress); // buy the charm
    layer->onClickButtonCallBack_ESL1Btn3(nullptr, kPress); // use it
    layer->onClickButtonCallBack_ESL1Btn2(nullptr, kPress); // buy the stones
    ASSERT_TRUE(state().use1011) << "kept on while its purchase is on";

    layer->onClickButtonCallBack_ESL1Btn1(nullptr, kPress);
    // Only the first purchase is out; the stones wait for the answer to the charm.
    EXPECT_EQ(sent(kBuy), (std::vector<std::string>{int32(kCharmShop) + int16(1)}));
    // The charm is in the bag before the answer arrives, as it would be when the chain moves on to
    // its next step.
    put(GOODS_TYPE_PACKAGE, 122, kCharm);
    receive(kShopAnswer, shopBought());
    // Twelve frames of 1/60 s, 0.2 s in all, give the next step of the chain time to run before
    // the check.
    frames.steps(12, 1.0f / 60);
    // 3 needed less 1 carried makes 2. The stones go by entry 31 and not 30, which sells the same
    // goods under another sale type.
    EXPECT_EQ(sent(kBuy),
              (std::vector<std::string>{int32(kCharmShop) + int16(1), int32(kMaterialShop) + int16(2)}));
    EXPECT_TRUE(sent(kStarUp).empty());
    put(GOODS_TYPE_PACKAGE, 123, kMaterial, 2);
    receive(kShopAnswer, shopBought());
    frames.steps(12, 1.0f / 60);
    // With 1 + 2 stones and the charm at hand the request is sent, its last byte 1 for the charm.
    EXPECT_EQ(sent(kStarUp), (std::vector<std::string>{int16(1) + int32(piece(1)) + int8(1)}));
    EXPECT_EQ(sent(kBuy).size(), 2u);
}

TEST_F(ForgePagesTest, GradeUpExtrasAreBoughtOnlyWhenSpentAndANewIdRedrawsTheIcons) {
    // The helm is taken off so that the sword is the first row of the equipment list, which row(0)
    // relies on below.
    goods().clearGoods(GOODS_TYPE_BODY);
    BaseGoods* sword = put(GOODS_TYPE_BODY, 5, 9201);
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_SHENJIE);
    UIEquipStrengthLayer4New* layer = gradeUp();
    ASSERT_NE(layer, nullptr);
    // Btn6 toggles the use of 1005 and Btn2 its purchase. The purchase cannot be switched on while
    // the use is off, and switching the use off clears it again.
    layer->onClickButtonCallBack_ESL4Btn2(nullptr, kPress);
    EXPECT_FALSE(state().buy1005) << "use 1005 is off";
    layer->onClickButtonCallBack_ESL4Btn6(nullptr, kPress);
    layer->onClickButtonCallBack_ESL4Btn2(nullptr, kPress);
    EXPECT_TRUE(state().buy1005);
    layer->onClickButtonCallBack_ESL4Btn6(nullptr, kPress);
    EXPECT_FALSE(state().buy1005);

    // A kind-5 answer, 20 payload bytes: 44 is the copper and 2 the amount of material.
    const auto gradeAnswer = [] {
        receive(50126, int8(5) + int8(1) + int32(0) + int32(5000) + int32(44) + int32(2) + int32(0));
    };
    gradeAnswer();
    EXPECT_EQ(layer->m_pESL4Level->getString(), "2");
    EXPECT_EQ(layer->m_pESL4Label1->getString(), "2");
    EXPECT_EQ(layer->m_pESL4Label2->getString(), "44");
    EXPECT_EQ(layer->m_pESL4Icon1->getIconID(), 501);
    // The same goods object changes its id in place, as if graded up. The next answer must then
    // refresh the page's icon, the list row's icon and the grade, which goes from 2 to 3.
    sword->setId(9202);
    gradeAnswer();
    EXPECT_EQ(layer->m_pESL4Icon1->getIconID(), 502);
    EXPECT_EQ(row(0)->getIcon()->getIconID(), 502);
    EXPECT_EQ(layer->m_pESL4Level->getString(), "3");

    layer->onClickButtonCallBack_ESL4Btn7(nullptr, kPress);
    layer->onClickButtonCallBack_ESL4Btn5(nullptr, kPress);
    // The body is cell 5, the new goods id and three extras. Btn7 set the middle one; 1005 was
    // switched off above.
    EXPECT_EQ(sent(50117), (std::vector<std::string>{int16(5) + int32(9202) + int8(0) + int8(1) + int8(0)}));
}

TEST_F(ForgePagesTest, ValueResetLocksDoubleTheCostAndKeepOneLineOpen) {
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_SHUZHI);
    UIEquipStrengthLayer3New* layer = reset();
    ASSERT_NE(layer, nullptr);
    const std::string head = int16(1) + int32(piece(1)) + int8(0);
    // Lines are split at semicolons. The empty entry between the double semicolons takes no place,
    // so the fourth line is 4,13,23,5, and the fifth entry is beyond the four lines shown.
    lines("1,10,20,5;2,11,21,5;;3,12,22,5;4,13,23,5;1,1,1,1");
    costAnswer(5);
    EXPECT_EQ(layer->m_pESL3Label1->getString(), "5");
    EXPECT_EQ(layer->m_arrNames[0]->getString(), "Strength");
    EXPECT_EQ(layer->m_arrThirds[3]->getString(), "23");
    pressLock(0);
    pressLock(2);
    // Each lock doubles the cost: 5 becomes 10 with one and 20 with two.
    EXPECT_EQ(layer->m_pESL3Label1->getString(), "20");
    layer->onClickButtonCallBack_ESL3Btn3(nullptr, kPress);
    // A re-roll never locks, whatever the reset page holds.
    logic()->onClickButtonCallBack_ESL2Btn1(nullptr, kPress);
    EXPECT_EQ(sent(kPropertyReset),
              (std::vector<std::string>{int8(1) + head + text("1,0,1,0"), int8(0) + head + text("0,0,0,0")}));

    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_SHUZHI);
    // Presses run in order on a fresh set of lines. In locks, 0 is an open line, 1 a locked one
    // and 2 a line the equipment does not have.
    struct Case {
        const char* property;
        std::vector<int> presses;
        std::array<int, 4> locks;
    };
    const Case cases[] = {
        // Three lines, two locked: the third stays open until one is unlocked.
        {"1,1,1,1;2,2,2,2;3,3,3,3", {0, 1, 2}, {{1, 1, 0, 2}}},
        {"1,1,1,1;2,2,2,2;3,3,3,3", {0, 1, 0, 2}, {{0, 1, 1, 2}}},
        // A single line cannot be locked; missing lines never change.
        {"1,1,1,1", {0, 3}, {{0, 2, 2, 2}}},
        // An entry of three numbers is no line.
        {"1,1,1,1;2,2,2", {}, {{0, 2, 2, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.property);
        // A new set of lines also clears the locks. The second case needs this: starting from the
        // first case's 1,1,0 its presses would end at 1,0,1 instead of 0,1,1.
        lines(c.property);
        for (int line : c.presses)
            pressLock(line);
        EXPECT_EQ(logic()->locks(), c.locks);
    }

    // Two lines: lines 3 and 4 and their locks are hidden.
    lines("1,10,20,5;2,11,21,5");
    EXPECT_EQ(logic()->locks(), (std::array<int, 4>{{0, 0, 2, 2}}));
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(layer->m_arrLocks[k]->isVisible(), k < 2);
        EXPECT_EQ(layer->m_arrNames[k]->isVisible(), k < 2);
        EXPECT_EQ(layer->m_arrThirds[k]->isVisible(), k < 2);
        EXPECT_EQ(layer->m_arrCompanions[k]->isVisible(), k < 2);
    }
}

TEST_F(ForgePagesTest, ThePopupShowsEntriesOfTwoOrMoreNumbersAndStopsAfterExactlyTwo) {
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_SHUXING);
    // The body holds a number, then the lines before and after the change. The empty entry at the
    // start of the second text takes no place, so 4,7,8,9 is the first line shown after the
    // change.
    receive(50192, int16(0) + text("1,10,20;3,30;2,40,50,9") + text(";4,7,8,9;5;3,1,2,3"));
    UIEquipStrengthPopup1* popup = nullptr;
    engine::Array* children = window()->getChildren();
    // The popup is found among the window's children by its class.
    for (std::size_t i = 0; i < children->count(); ++i)
        if (auto* found = dynamic_cast<UIEquipStrengthPopup1*>(children->objectAtIndex(i)))
            popup = found;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getZOrder(), 100);
    const auto label = [&](const char* suffix) { return popup->getLabel(suffix); };
    // Before: the entry of three numbers is shown whole; the entry of two
    // shows its name and value and ends the filling.
    EXPECT_EQ(label("1")->getString(), "Strength");
    EXPECT_EQ(label("2b")->getString(), "20");
    EXPECT_TRUE(label("1b")->isVisible());
    EXPECT_EQ(label("5")->getString(), "Defence");
    EXPECT_EQ(label("6")->getString(), "30");
    EXPECT_TRUE(label("6")->isVisible());
    // An entry of two numbers has no third one to show, so this label stays hidden.
    EXPECT_FALSE(label("6b")->isVisible());
    // The third entry has four numbers, but the filling ended at the entry of two before it.
    EXPECT_FALSE(label("9")->isVisible());
    // After: the short entry is skipped but keeps its place.
    EXPECT_EQ(label("4b")->getString(), "8");
    EXPECT_FALSE(label("7")->isVisible());
    EXPECT_TRUE(label("11")->isVisible());
    // The single number 5 left its place, labels from 7 on, empty; 3,1,2,3 therefore lands at 11
    // and not at 7.
    EXPECT_EQ(label("12b")->getString(), "2");
    EXPECT_FALSE(label("15")->isVisible());

    popup->onClickButtonCallBack_EquipStrengthPopupBtn2(nullptr, kPress);
    // The choice goes out as the cell of the equipment and a byte, 1 for this button.
    EXPECT_EQ(sent(50191), (std::vector<std::string>{int16(1) + int8(1)}));
}

TEST_F(ForgePagesTest, InlayShowsTheGemSlotsAndSetsABagGemAtOnce) {
    // The gems must be in the bag before the page is shown, since the list is filled from it.
    carryGems(3);
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_XIANGQIAN);
    UIEquipStrengthLayer5New* layer = inlay();
    ASSERT_NE(layer, nullptr);
    // Showing the page asks for the slots of the worn piece with kind 11.
    EXPECT_EQ(sent(kQuery).back(), query(1, piece(1), 11));
    gemsAnswer({7001, 7002, 7003});
    for (int i = 0; i < 5; ++i) {
        // A slot shows either its gem or the mark of an empty slot, never both.
        SCOPED_TRACE(i);
        EXPECT_EQ(layer->m_arrGemIcons[i]->isVisible(), i < 3);
        EXPECT_EQ(layer->m_arrGemNames[i]->isVisible(), i < 3);
        EXPECT_EQ(layer->m_arrGemValues[i]->isVisible(), i < 3);
        EXPECT_EQ(layer->m_arrGemFlags[i]->isVisible(), i >= 3);
    }
    EXPECT_EQ(layer->m_arrGemNames[1]->getString(), "Opal");
    // The wording of a gem's type is its own: type 1 reads 'Attack' here, while attribute 1 of an
    // equipment line reads 'Strength'.
    EXPECT_EQ(layer->m_arrGemAttributes[1]->getString(), "Attack");
    EXPECT_EQ(layer->m_arrGemValues[1]->getString(), "  +40");
    EXPECT_EQ(layer->m_arrGemIcons[2]->getIconID(), 603);

    // The bag's gems fill the page's own list.
    ASSERT_EQ(logic()->getInlayGemRows()->count(), 3u);
    UIEquipStrengthLayer5NewScroll* second = gemRow(logic()->getInlayGemRows(), 1);
    EXPECT_EQ(second->getParent(), layer->m_pESL5ScrollView->getContainer());
    EXPECT_EQ(second->m_pESL5ScrollGemName->getString(), "Opal");
    // The second stack holds 2 + 1 = 3 gems.
    EXPECT_EQ(second->m_pESL5ScrollGemIcon->m_nItemNum, 3);
    EXPECT_FALSE(second->m_pSelect->isVisible());

    // Take-out of an empty slot sends nothing; a filled one its slot.
    layer->onClickButtonCallBack_ESL5GemAttributeBtn4(nullptr, kPress);
    layer->onClickButtonCallBack_ESL5GemAttributeBtn2(nullptr, kPress);
    EXPECT_EQ(sent(kPop), (std::vector<std::string>{int16(1) + int8(1)}));

    // One press on the row sends the request without selecting the gem first: equipment cell 1,
    // then bag cell 131.
    second->onClickButtonCallBack_ESL5ScrollGemBtn(second->m_pESL5ScrollGemBtn.get(), kPress);
    EXPECT_EQ(sent(kInlay), (std::vector<std::string>{int16(1) + int16(kFirstGemCell + 1)}));

    // Success: the slots are cleared and asked again, then redrawn.
    goods().getGoods(GOODS_TYPE_PACKAGE)->removeObjectForKey(kFirstGemCell + 1);
    receive(50196, int8(1) + int8(0));
    EXPECT_EQ(sent(kQuery).back(), query(1, piece(1), 11));
    // Between the success and the new slot answer no old gem may stay on display.
    EXPECT_FALSE(layer->m_arrGemIcons[0]->isVisible());
    gemsAnswer({7001, 7002, 7003, 7002, 7001});
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(layer->m_arrGemFlags[i]->isVisible()) << i;
    // With cell 131 gone the jade moves up to the second row. The third row object stays in the
    // array and is only hidden.
    EXPECT_EQ(gemRow(logic()->getInlayGemRows(), 1)->m_pESL5ScrollGemName->getString(), "Jade");
    EXPECT_FALSE(gemRow(logic()->getInlayGemRows(), 2)->isVisible());
}

TEST_F(ForgePagesTest, SynthesisListsTheBagsGemsInTheLeftListAndShowsTheOutcome) {
    carryGems(3);
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_HECHENG);
    UIEquipStrengthLayer6New* layer = synthesis();
    ASSERT_NE(layer, nullptr);
    engine::Array* rows = logic()->getSynthesisGemRows();
    ASSERT_EQ(rows->count(), 3u);
    // This page uses the window's scroll on the left, not a list of its own as the inlay page
    // does.
    EXPECT_EQ(gemRow(rows, 0)->getParent(), window()->getScroll()->getContainer());
    // The first gem is chosen on opening, so its figures are asked for at once with kind 8.
    EXPECT_EQ(sent(kQuery).back(), query(kFirstGemCell, kFirstGem, 8));
    EXPECT_EQ(layer->m_pESL6Label1->getString(), "0%");

    UIEquipStrengthLayer5NewScroll* third = gemRow(rows, 2);
    third->onClickButtonCallBack_ESL5ScrollGemBtn(third->m_pESL5ScrollGemBtn.get(), kPress);
    // Selecting a row clears the mark of the row selected before.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(gemRow(rows, i)->m_pSelect->isVisible(), i == 2) << i;
    EXPECT_EQ(sent(kQuery).back(), query(kFirstGemCell + 2, kFirstGem + 2, 8));

    // A kind-8 answer: odds 5000, which read 'Fair', the product 7004 and the source gem 7003,
    // whose icon is 603.
    receive(50126, int8(8) + int8(1) + int32(0) + int32(5000) + int32(7004) + int32(0) + int32(7003));
    EXPECT_TRUE(layer->m_pESL6Icon1->isVisible());
    EXPECT_EQ(layer->m_pESL6Icon1->getIconID(), 603);
    EXPECT_EQ(layer->m_pESL6GemName2->getString(), "Big ruby");
    EXPECT_EQ(layer->m_pESL6Label1->getString(), "Fair");

    layer->onClickButtonCallBack_ESL6Btn1(nullptr, kPress);
    // The request names only the bag cell of the selected gem.
    EXPECT_EQ(sent(kSynthesis), (std::vector<std::string>{int16(kFirstGemCell + 2)}));

    // Three pairs of goods id and 2-byte count stand between the outcome byte and the bag cell: 1
    // + 3 * 6 + 2 = 21 bytes.
    const auto result = [](int outcome) {
        return int8(outcome) + int32(7004) + int16(1) + int32(7003) + int16(2) + int32(7001) + int16(3) +
               int16(kFirstGemCell + 2);
    };
    ASSERT_EQ(result(1).size(), 21u);
    receive(50194, result(1));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(layer->m_arrResults[i]->isVisible()) << i;
    // The second pair is goods 7003 with icon 603; the third has count 3.
    EXPECT_EQ(layer->m_arrResults[1]->getIconID(), 603);
    EXPECT_EQ(layer->m_arrResults[2]->m_nItemNum, 3);
    goods().getGoods(GOODS_TYPE_PACKAGE)->removeObjectForKey(kFirstGemCell + 2);
    // Outcome 0 hides the result icons even though the body still names goods.
    receive(50194, result(0));
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(layer->m_arrResults[i]->isVisible()) << i;
    EXPECT_FALSE(gemRow(rows, 2)->isVisible()) << "the list is rebuilt from the bag";

    // A bag without gems: an empty list and a button that sends nothing.
    goods().clearGoods(GOODS_TYPE_PACKAGE);
    // rows still points at the same array after the page is shown again, so the old row objects
    // can be checked for being hidden.
    logic()->showUI(UIEQUIPSTRENGTHNEW_TYPE_HECHENG);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(gemRow(rows, i)->isVisible()) << i;
    layer->onClickButtonCallBack_ESL6Btn1(nullptr, kPress);
    // The one request is from the press before; the press without a gem added none.
    EXPECT_EQ(sent(kSynthesis).size(), 1u);
}

TEST_F(ForgePagesTest, TheGemBuyButtonsOpenTheMallsGemTab) {
    // The listener for event 301 must exist before the presses, as it records what is raised from
    // then on.
    Heard heard({301});
    // Neither page was shown in this test; both exist as soon as the window is open.
    inlay()->onClickButtonCallBack_ESL5BuyGemBtn(nullptr, kPress);
    synthesis()->onClickButtonCallBack_ESL6BuyGemBtn(nullptr, kPress);
    EXPECT_EQ(heard.raises, (std::vector<Raise>{{301, 0, 0, 0}, {301, 0, 0, 0}}));
}
