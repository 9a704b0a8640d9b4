// The gem synthesis shell with its unite page, and the gem inlay window.
#include <string>
#include <vector>

#include "ForgeFixture.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBoth.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisBothLogic.h"
#include "manager/ui/uimain/equipstrengthen/UIGemSynthesisLogic.h"
#include "manager/ui/uimain/equipstrengthen/UIItemUnite.h"
#include "manager/ui/uimain/equipstrengthen/UIItemUniteLogic.h"
#include "manager/ui/uimain/package/UIGemMounting.h"
#include "manager/ui/uimain/package/UIGemMountingLogic.h"
#include "support/ImageFixtures.h"

using namespace forge_test;

namespace {

constexpr int kUnite = 50119;
constexpr int kUniteAnswer = 50120;
constexpr int kInlay = 50195;
constexpr int kPop = 50197;
// Stones raise the rate of a unite: two of them turn 40% into 46%. The page counts them in the
// bag, so the tests change the stack to move the limit.
constexpr int kStone = 1011;
constexpr int kStoneCell = 5;
constexpr int kUnitable = 7001; // goods kind 68
constexpr int kUnitableCell = 8;

// Raises a bag press on a cell; answers whether a listener took it.
int pressBag(int cell) {
    Events::EVENTPARAM param;
    param.nParam1[0] = cell;
    return Events::EventInterface::ExecuteCallbackEvent(Events::CE_CLICKPACKITEM, &param);
}

// Fixture for the synthesis shell and the inlay window. openUnite brings the unite page to the
// state most tests start from, figures plays the server's answer and type enters a number of
// stones.
class GemSynthesisTest : public ForgeTest {
protected:
    // The base set-up runs first, then the layouts are written, so that they are there before a
    // test asks the HUD for a window.
    void SetUp() override {
        ForgeTest::SetUp();
        for (const char* layout :
             {"EquipStrength/UIGemSynthesisBoth", "EquipStrength/UIGemSynthesis",
              "EquipStrength/UIGemSynthesisPopup", "EquipStrength/UIItemUnite", "Package/UIGemMounting"})
            testsupport::writeStandinLayout(temp, layout);
    }
    // The gem ids sit on both sides of the range that is offered: 6101 and 6606 are the ones let
    // through, 6100 and 6607 the ones left out. Goods 41 and 42 have picture numbers 501 and 502,
    // which begin the file names of their icons.
    std::string extraRows() const override {
        return "INSERT INTO t_goodmodel (f_id, f_name, f_kind) VALUES (1011, 'Unite stone', 1), "
               "(7001, 'Ring', 68), (6100, 'Gem0', 6), (6101, 'Gem1', 6), (6606, 'Gem2', 6), (6607, 'Gem3', "
               "6);"
               "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_big_ico) VALUES (41, 'Shard', 1, 501), "
               "(42, 'Dust', 1, 502);";
    }

    UIGemSynthesisBothLogic* shellLogic() const {
        return dynamic_cast<UIGemSynthesisBothLogic*>(hud()->getUILogic(UIGemSynthesisBothLogic::kSlot));
    }
    // Asking for the shell also makes it when none is hosted, so a call after closing gives a new
    // window. Check getHostedWindow instead to learn whether one is there.
    UIGemSynthesisBoth* shell() const {
        return dynamic_cast<UIGemSynthesisBoth*>(hud()->getUIGemSynthesis());
    }
    // The shell on its unite tab, with the unite item picked from the bag.
    UIItemUniteLogic* openUnite() {
        // The item must lie in its cell before the bag press at the end, because the press passes
        // on the cell number and nothing about the goods.
        put(GOODS_TYPE_PACKAGE, kUnitableCell, kUnitable);
        UIGemSynthesisBoth* window = shell();
        EXPECT_NE(window, nullptr);
        if (!window)
            return nullptr;
        window->onClickButtonCallBack_UIGemSynthesisBothBtn2(nullptr, 0);
        UIItemUniteLogic* unite = window->getUnitePage()->getLogic();
        // The input button registers the pick and the bag press then delivers the cell. In the
        // other order the press would find no listener.
        unite->onClickButtonCallBack_ItemUniteInputBtn(nullptr, 0);
        pressBag(kUnitableCell);
        return unite;
    }
    // A unite answer of the kind-7 query: base rate in hundredths.
    static void figures(int rate) {
        // After the rate come three pairs of goods and count: 41 with 2, 42 with 3, and 0 with 0
        // for an outcome that gives nothing.
        receive(50126, int8(7) + int8(1) + int32(120) + int32(rate) + int32(41) + int8(2) + int32(42) +
                           int8(3) + int32(0) + int8(0) + int32(44));
    }
    // Sets the text and then calls the box's return handler, which is where the number is read,
    // limited and written back.
    static void type(UIItemUniteLogic* unite, UIItemUnite* page, const std::string& text) {
        page->getInputBox()->setText(text);
        unite->editBoxReturn(page->getInputBox());
    }
};

} // namespace

TEST_F(GemSynthesisTest, TheUnitePageClampsTheStonesAndShowsTheRate) {
    put(GOODS_TYPE_PACKAGE, 7, kMaterial); // a goods of another kind
    put(GOODS_TYPE_PACKAGE, kStoneCell, kStone, 20);
    UIItemUniteLogic* unite = openUnite();
    ASSERT_NE(unite, nullptr);
    UIItemUnite* page = shell()->getUnitePage();
    // The picked item is the one from cell 8, and the press below finds no listener any more.
    EXPECT_EQ(unite->getPickedGoodsId(), kUnitable);
    // The pick registration is gone once a unitable item was picked.
    EXPECT_EQ(pressBag(kUnitableCell), 0);

    // Any other kind keeps the bag open and waits.
    unite->onClickButtonCallBack_ItemUniteInputBtn(nullptr, 0);
    // The material is taken as the picked goods although it cannot be united, and the registration
    // stays. The next press on the unitable item is therefore still heard, and the one after it is
    // not.
    EXPECT_NE(pressBag(7), 0);
    EXPECT_EQ(unite->getPickedGoodsId(), kMaterial);
    EXPECT_NE(pressBag(kUnitableCell), 0);
    EXPECT_EQ(pressBag(kUnitableCell), 0);

    figures(4000);
    EXPECT_TRUE(page->getStartButton()->isEnabled());
    type(unite, page, "2");
    // The base rate of 4000 is 40%, and two stones bring it to 46%.
    EXPECT_EQ(page->getRateLabel()->getString(), "46%");

    struct Case {
        int inBag;
        const char* typed;
        int stones;
    };
    // The number is held between 0 and the smaller of 9 and the stack: 15 typed gives 9 with 20 in
    // the bag but 4 with 4. Text without a number and negative input give 0, and digits too long
    // for an integer give the upper limit instead of failing.
    for (const Case& c : {Case{20, "15", 9}, Case{4, "15", 4}, Case{20, "abc", 0}, Case{20, "-3", 0},
                          Case{20, "99999999999999999999", 9}}) {
        at(GOODS_TYPE_PACKAGE, kStoneCell)->setCount(c.inBag);
        type(unite, page, c.typed);
        EXPECT_EQ(unite->getStones(), c.stones) << c.typed << " with " << c.inBag;
        // The limited number is also written back, so the box does not keep showing what was
        // typed.
        EXPECT_EQ(page->getInputBox()->getText(), std::to_string(c.stones));
    }
}

TEST_F(GemSynthesisTest, EachOutcomeShowsItsOwnGoodsBesideItsCount) {
    // Goods 41 and 42 have pictures of their own sizes, so each icon tells which goods it shows.
    temp.write("package/images/icon1/501-09_0_00_00_00_0_0_1_0.png",
               testsupport::asText(testsupport::makePng(4, 4)));
    temp.write("package/images/icon1/502-09_0_00_00_00_0_0_1_0.png",
               testsupport::asText(testsupport::makePng(6, 6)));
    UIItemUniteLogic* unite = openUnite();
    ASSERT_NE(unite, nullptr);
    UIItemUnite* page = shell()->getUnitePage();
    // Outcomes: goods 41 two of them, goods 42 three, and none.
    figures(4000);
    // The side is the width of the picture written above, 4 or 6, so a swap of two icons fails on
    // size as well as on the texture key.
    const struct {
        const char* picture; // empty: hidden
        float side;
        const char* count;
    } outcomes[] = {{"icon1/501-09", 4, "2"}, {"icon1/502-09", 6, "3"}, {"", 0, "0"}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        engine::Sprite* icon = page->getOutcomeIcon(k);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(page->getOutcomeCount(k), nullptr);
        EXPECT_EQ(page->getOutcomeCount(k)->getString(), outcomes[k].count);
        EXPECT_TRUE(page->getOutcomeCount(k)->isVisible());
        // An outcome without goods hides its icon but keeps its count, which reads "0". There is
        // no picture to look at, so the rest of the round is skipped.
        if (!*outcomes[k].picture) {
            EXPECT_FALSE(icon->isVisible());
            continue;
        }
        EXPECT_TRUE(icon->isVisible());
        ASSERT_NE(icon->getTexture(), nullptr);
        // The key is searched for a part of the path, since it may hold more than the number the
        // table gives.
        EXPECT_NE(icon->getTexture()->getKey().find(outcomes[k].picture), std::string::npos)
            << icon->getTexture()->getKey();
        EXPECT_FLOAT_EQ(icon->getContentSize().width, outcomes[k].side);
    }
}

// Walks through a batch: the first request goes out at once, and each later one is scheduled by an
// answer. The number of requests after each step tells whether one was scheduled.
TEST_F(GemSynthesisTest, BatchModeSendsOneRequestASecondAfterEachAnswer) {
    put(GOODS_TYPE_PACKAGE, kStoneCell, kStone, 2);
    UIItemUniteLogic* unite = openUnite();
    ASSERT_NE(unite, nullptr);
    UIItemUnite* page = shell()->getUnitePage();
    figures(4000);
    type(unite, page, "2");
    connect();

    unite->batchHeCheng(nullptr);
    EXPECT_FALSE(page->getStartButton()->isEnabled());
    // The request names cell 8, goods 7001, the three outcomes 41, 42 and 0 from the figures, and
    // the two stones typed.
    const std::string request =
        int16(kUnitableCell) + int32(kUnitable) + int32(41) + int32(42) + int32(0) + int8(2);
    EXPECT_EQ(sent(kUnite), std::vector<std::string>{request});

    // A failed unite (no value) still continues the batch, one second later.
    receive(kUniteAnswer, int8(0));
    // Half a second is too early. The next 0.6 s brings the total to 1.1 s, past the one-second
    // wait.
    frames.advance(0.5, 0.1f);
    EXPECT_EQ(sent(kUnite).size(), 1u);
    frames.advance(0.6, 0.1f);
    EXPECT_EQ(sent(kUnite).size(), 2u);

    // The stones are used up: the next answer lowers the stones added and the rate.
    goods().removeGoodsForIndex(GOODS_TYPE_PACKAGE, kStoneCell);
    receive(kUniteAnswer, int8(1) + int16(3));
    // The number typed was 2, but with the stack gone it falls to 0, and the rate falls with it
    // from 46% to the bare 40%.
    EXPECT_EQ(unite->getStones(), 0);
    EXPECT_EQ(page->getRateLabel()->getString(), "40%");

    // Batch off: the request already scheduled is still sent, its answer schedules nothing.
    page->onClickButtonCallBack_ItemUniteBatchBtn(nullptr, 0);
    EXPECT_FALSE(unite->isBatch());
    EXPECT_TRUE(page->getStartButton()->isEnabled());
    // The third request was scheduled by the answer before batch mode was turned off, and it still
    // goes out. Its own answer then finds batch mode off, so the count stays at three.
    frames.advance(1.1, 0.1f);
    EXPECT_EQ(sent(kUnite).size(), 3u);
    receive(kUniteAnswer, int8(1) + int16(3));
    frames.advance(1.5, 0.1f);
    EXPECT_EQ(sent(kUnite).size(), 3u);

    // Once the picked cell no longer holds the item, batch mode ends and nothing is sent.
    unite->batchHeCheng(nullptr);
    EXPECT_EQ(sent(kUnite).size(), 4u);
    goods().removeGoodsForIndex(GOODS_TYPE_PACKAGE, kUnitableCell);
    // Cell 8 is empty when this answer comes. The batch has to notice that and end itself, or it
    // would go on naming goods that are no longer there.
    receive(kUniteAnswer, int8(1) + int16(3));
    frames.advance(1.5, 0.1f);
    EXPECT_EQ(sent(kUnite).size(), 4u);
    EXPECT_FALSE(unite->isBatch());
}

TEST_F(GemSynthesisTest, TheGemPageOffersBagGemsEightToAPage) {
    UIGemSynthesisBoth* window = shell();
    ASSERT_NE(window, nullptr);
    UIGemSynthesis* page = window->getGemPage();
    UIGemSynthesisLogic* logic = page->getLogic();
    UIGemSynthesisPopup* popup = page->getPopup();
    int cell = 1;
    for (int id : {6100, 6101, 6606, 6607})
        put(GOODS_TYPE_PACKAGE, cell++, id, 3);
    page->onClickButtonCallBack_GemSynthesisInputBtn(nullptr, 0);
    std::vector<int> offered;
    for (std::size_t i = 0; i < logic->getGems()->count(); ++i)
        offered.push_back(dynamic_cast<BaseGoods*>(logic->getGems()->objectAtIndex(i))->getId());
    // Four stacks are in the bag and two are offered, the lowest and the highest id let through.
    // Both ends of the range belong to it.
    EXPECT_EQ(offered, (std::vector<int>{6101, 6606}));

    // Nine stacks: eight on the first page, one on the second, and no third.
    for (int i = 0; i < 7; ++i)
        put(GOODS_TYPE_PACKAGE, cell++, 6200 + i, 10 + i);
    // Seven stacks with ids 6200 to 6206 now lie in cells 5 to 11, with counts 10 to 16. Together
    // with the two offered before they make nine.
    page->onClickButtonCallBack_GemSynthesisInputBtn(nullptr, 0);
    ASSERT_EQ(logic->getGems()->count(), 9u);
    for (int k = 1; k <= 8; ++k)
        EXPECT_NE(popup->getNum(k)->getString(), "") << k;
    popup->onClickButtonCallBack_GemSynthesisRightBtn(nullptr, 0);
    // Popup pages are counted from 0 and slots from 1. The second page is 1, and a further press
    // to the right leaves it there.
    EXPECT_EQ(logic->getPopupPage(), 1);
    EXPECT_NE(popup->getNum(1)->getString(), "");
    for (int k = 2; k <= 8; ++k)
        EXPECT_EQ(popup->getNum(k)->getString(), "") << k;
    popup->onClickButtonCallBack_GemSynthesisRightBtn(nullptr, 0);
    EXPECT_EQ(logic->getPopupPage(), 1);
    popup->onClickButtonCallBack_GemSynthesisBtn2(nullptr, 0); // an empty slot
    // Pressing an empty slot chooses nothing: the cell stays 0.
    EXPECT_EQ(logic->getChosenCell(), 0);

    // Choosing a gem clears the figures and the start before showing the stack.
    Packets::Message::GemSynthesis odds;
    // 3350 hundredths are 33.5%, and the label shows 33%, so the fraction is cut and not rounded.
    // These figures and the result after them give the page something to clear.
    odds.m_nOdds = 3350;
    logic->showGemSynthesis(odds);
    logic->gemSynthesis(1, 6101, 4, 0, 0, 0, 0, 99);
    EXPECT_EQ(page->getOddsLabel()->getString(), "33%");
    EXPECT_TRUE(page->getStartButton()->isEnabled());
    popup->onClickButtonCallBack_GemSynthesisBtn1(nullptr, 0);
    EXPECT_EQ(page->getOddsLabel()->getString(), "0%");
    EXPECT_FALSE(page->getStartButton()->isEnabled());
    EXPECT_EQ(page->getSuccessCount()->getString(), "");
    // Slot 1 of the second page is the ninth stack, id 6206 in cell 11 with 10 + 6 = 16 pieces.
    // The slot number must be shifted by the page, or the first stack would be chosen.
    EXPECT_EQ(page->getChosenCount()->getString(), "16");
    EXPECT_EQ(logic->getChosenCell(), 11);
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(GemSynthesisTest, TabsSwitchPagesAndClosingDiscardsTheShell) {
    UIGemSynthesisBoth* window = shell();
    ASSERT_NE(window, nullptr);
    window->onClickButtonCallBack_UIGemSynthesisBothBtn2(nullptr, 0);
    // getTab counts from 0 here, so tab 1 is the unite page that button 2 opens. The tab of the
    // shown page is the disabled one.
    EXPECT_FALSE(window->getTab(1)->isEnabled());
    EXPECT_TRUE(window->getTab(0)->isEnabled());
    EXPECT_FALSE(window->getGemPage()->isVisible());
    EXPECT_TRUE(window->getUnitePage()->isVisible());

    // The gem list is filled, a pick is pending, then the shell closes.
    put(GOODS_TYPE_PACKAGE, 1, 6101);
    window->getGemPage()->getLogic()->showPop();
    window->getUnitePage()->onClickButtonCallBack_ItemUniteInputBtn(nullptr, 0);
    // The close button of the inner page takes down the whole shell, including the pick that the
    // line before registered.
    window->getUnitePage()->onClickButtonCallBack_ItemUniteCloseBtn(nullptr, 0);
    EXPECT_EQ(hud()->getHostedWindow("UIGemSynthesisBoth"), nullptr);
    // The shell's controller outlives its window and must forget it, or it would keep a pointer to
    // a window that is gone.
    EXPECT_EQ(shellLogic()->getUI(), nullptr);
    EXPECT_EQ(pressBag(1), 0);

    UIGemSynthesisBoth* fresh = shell();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(shellLogic()->getUI(), fresh);
    // The old page had listed the gem in cell 1. The new one starts empty although the gem is
    // still in the bag, so the list went with the old window.
    EXPECT_EQ(fresh->getGemPage()->getLogic()->getGems()->count(), 0u);
    EXPECT_TRUE(fresh->getGemPage()->isVisible());
}

TEST_F(GemSynthesisTest, TheInlayWindowInlaysPickedCellsIntoOnePiece) {
    temp.write("package/frames/slot.png", testsupport::asText(testsupport::makePng(10, 10)));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/slot.png");
    ASSERT_NE(texture, nullptr);
    // The frame is registered under the name the slots ask for, so that refurbish finds a picture
    // to set on them.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 10, 10)), "ui_CommonItemBg.png");
    auto* window = dynamic_cast<UIGemMounting*>(hud()->getUIGemMounting());
    ASSERT_NE(window, nullptr);
    UIGemMountingLogic* logic = window->getLogic();
    ASSERT_NE(logic, nullptr);
    Events::EVENTPARAM open;
    // The first number is the goods id, from which the name "Blade" comes. The second, 12, is the
    // cell that the requests below carry.
    open.nParam1[0] = 9100; // the bag-only piece
    open.nParam1[1] = 12;
    Events::EventInfo info;
    info.eventID = Events::CE_UI_PACKAGEINLAY_OPEN;
    info.executeParam = &open;
    logic->onEvent(info);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getName()->getString(), "Blade");

    Packets::EquipGemSlots slots;
    slots.m_nCount = 3;
    // The node is kept so that it can be compared after refurbish. A different pointer shows that
    // the button really got a new background, and not just that the name was stored.
    engine::Node* before = window->getSlot(3)->getBackgroundSpriteForState(engine::kControlStateNormal);
    logic->refurbish(slots);
    EXPECT_EQ(logic->getSlotPicture(3), "ui_CommonItemBg.png");
    EXPECT_EQ(logic->getSlotPicture(4), "ui_CommonItemBg.png");
    EXPECT_NE(window->getSlot(3)->getBackgroundSpriteForState(engine::kControlStateNormal), before);

    connect();
    window->onClickButtonCallBack_GemMountingBtn4(nullptr, 0);
    window->onClickButtonCallBack_GemMountingBtn5(nullptr, 0);
    window->onClickButtonCallBack_GemMountingBtn3(nullptr, 0);
    // With a count of three, buttons 4 and 5 send nothing. Button 3 sends 2, because the request
    // counts slots from 0.
    EXPECT_EQ(sent(kPop), std::vector<std::string>{int16(12) + int8(2)});

    put(GOODS_TYPE_PACKAGE, 20, 6101);
    put(GOODS_TYPE_PACKAGE, 21, 6606);
    // The pick stays registered after a gem has been sent, so several can follow one another. An
    // inlay names the cell of the piece and the cell of the gem: 12 and 20, then 12 and 21.
    EXPECT_NE(pressBag(20), 0);
    EXPECT_NE(pressBag(21), 0);
    pressBag(22); // empty
    EXPECT_EQ(sent(kInlay), (std::vector<std::string>{int16(12) + int16(20), int16(12) + int16(21)}));

    window->onClickButtonCallBack_GemMountingCloseBtn(nullptr, 0);
    EXPECT_EQ(hud()->getHostedWindow("UIGemMounting"), nullptr);
    // Closing has to end the open-ended pick. Otherwise this press would send a third inlay for a
    // window that is gone.
    EXPECT_EQ(pressBag(20), 0);
    EXPECT_EQ(sent(kInlay).size(), 2u);
}
