// Mount strengthening over the stand-in layouts, the fixture database and a
// loopback game server: the two pages, counts and buttons, single and
// automatic attempts with purchases, the stop dialog, the failed query and
// the luck warnings on closing.
#include <string>
#include <vector>

#include "HorseFixture.h"
#include "Packets/Shop/GCShopItemBuy.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomTime.h"
#include "common/utils/Utils.h"
#include "data/horse/NetHorseData.h"
#include "manager/fight/FightManager.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/horse/UIHorse.h"
#include "manager/ui/uimain/horse/UIHorseLogic.h"
#include "manager/ui/uimain/horse/UIHorseStrength.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"

using namespace horse_test;

namespace {

constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;
constexpr int kMount = 21;
// Both items belong to model 11, the model of the fixture's mount, and the shop rows below sell
// them. Change these numbers together with the fixture's rows.
constexpr int kAdvanceItem = 8101;
constexpr int kLevelItem = 8103;
constexpr int kAdvanceShop = 31;
constexpr int kLevelShop = 33;

// Kind 7 is an advance and kind 1 a level attempt; result 1 is a success. The text id and the
// argument count are 0.
std::string upgradeAnswer(int kind, int result) {
    return int32(kMount) + int8(kind) + int8(result) + int32(0) + int8(0);
}
std::string purchaseAnswer(int result) {
    // A refusal with result 0 carries the server's text.
    return int32(0) + int8(result) + (result == 0 ? int32(0) + int8(0) : std::string());
}

class HorseStrengthTest : public HorseTest {
protected:
    // The order matters: the carried list has to be in before the mount button opens the window,
    // and the detail comes last because a detail is accepted just for a carried mount.
    void SetUp() override {
        HorseTest::SetUp();
        // The upgrade effect, so that its showing can be seen.
        testsupport::writeLayoutSource(temp, "package/20130323/effpic/zuoqishengji.ccbi",
                                       readPackaged("20130323/effpic/zuoqishengji"));
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hud().initInterfaceState();
        hud().initOthers();
        receive(50030, listBody(2, 2, {listRow(kMount, 11, "first", 0)}));
        hud().onClickHorseButton(nullptr, 0);
        ASSERT_NE(logic().getUIHorse(), nullptr);
        ASSERT_NE(page(), nullptr);
        receive(50032, detailBody(kMount, {}, {}));
    }
    // The stop dialog is cleared while the scene and the controller still exist, and the base
    // class tears down last.
    void TearDown() override {
        if (UITips2* dialog = logic().getStopDialog())
            dialog->clearData();
        testsupport::resetGameNetwork();
        FightManager::purgeSharedFightManager();
        HorseTest::TearDown();
    }
    UIMainLogic& hud() const { return *hudLayer->getUIMainLogic(); }
    // Looked up in the HUD at each call, so no test holds on to a controller reference between
    // steps.
    UIHorseLogic& logic() const {
        return *dynamic_cast<UIHorseLogic*>(hud().getUILogic(UIHorseLogic::UILOGIC_SLOT));
    }
    // Reached through the mount window, so it can be used only while that window exists.
    UIHorseStrength* page() const { return logic().getUIHorse()->m_pHorseStrength.get(); }

    // Advance data: shown values 10, 20, ... 70, the luck and need given.
    void advanceData(int luck, int luckMax, int need, int remain = 90) {
        engine::RefPtr<NetHorseJJData> data(NetHorseJJData::create());
        data->m_nHorseID = kMount;
        data->m_nModelID = 11;
        data->m_strName = "Colt";
        for (int i = 0; i < 7; ++i)
            data->m_nShownValues[i] = 10 * (i + 1);
        data->m_nLuck = static_cast<int16_t>(luck);
        data->m_nLuckMax = static_cast<int16_t>(luckMax);
        data->m_nItemCount = static_cast<int16_t>(need);
        data->m_nOdds = 5000;
        data->m_nRemainTime = remain;
        hud().refreshHorseStrengthJJ(data.get());
    }
    // Level data: values 1 to 10.
    void levelData(int luck, int luckMax, int need) {
        engine::RefPtr<NetHorseTSData> data(NetHorseTSData::create());
        data->m_nHorseID = kMount;
        for (int i = 0; i < 10; ++i)
            data->m_nValues[i] = i + 1;
        data->m_nLuck = static_cast<int16_t>(luck);
        data->m_nLuckMax = static_cast<int16_t>(luckMax);
        data->m_nItemCount = static_cast<int16_t>(need);
        hud().refreshHorseStrengthTS(data.get());
    }
    std::size_t connect() {
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        // Returns after the client's first frame, so that frame isn't counted among the requests a
        // test checks.
        testsupport::pollSocketUntil([&] { return !peer.frames().empty(); });
        return peer.frames().size();
    }
    // The bodies of the requests of that id sent after `from`.
    std::vector<std::string> sent(int id, std::size_t from) {
        // Waits its full time before reading the frames, so that a check for no request can't pass
        // merely because the request was late.
        testsupport::pollSocketUntil([] { return false; }, 150);
        std::vector<std::string> out;
        const std::vector<std::string> all = peer.frames();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].compare(0, 4, int32(id)) == 0)
                out.push_back(all[i].substr(4));
        return out;
    }
    // Call this after the steps whose requests are to be left out. It waits for them to arrive
    // first; otherwise a late one would be counted among those of the next step.
    std::size_t mark() {
        testsupport::pollSocketUntil([] { return false; }, 150);
        return peer.frames().size();
    }
    // The layout of an attempt request: mount, kind, item and a 16-bit flag, 11 bytes. Kind and
    // item have to match, 7 with the advance item and 1 with the level item.
    static std::string attemptBody(int kind, int item, int flag = 0) {
        return int32(kMount) + int8(kind) + int32(item) + int16(flag);
    }
    // Needs both buttons visible, so a false result means that at least one is hidden, not that
    // both are.
    bool confirmsShown() const {
        return page()->m_pHorseStrengthConfirmBtn1->isVisible() &&
               page()->m_pHorseStrengthConfirmBtn2->isVisible();
    }
    // Covers the stop buttons of both pages, since a run switches them together whichever page is
    // shown.
    bool stopsShown() const {
        return page()->m_pHorseStrengthStopBtn->isVisible() && page()->m_pHorseLevelStopBtn->isVisible();
    }
    // Counts the handler's registrations for a packet, so a test can show that repeated presses
    // leave one wait. The cast brings the controller's member function to the type the event
    // system compares.
    int waiting(int id, int (UIHorseLogic::*handler)(Events::EventInfo&)) const {
        return Events::EventInterface::GetCallbackEventCountByMemberFunc_Packet(
            static_cast<PacketID>(id), &logic(), static_cast<Events::EVENT_EXE>(handler));
    }

    testsupport::GameServerPeer peer;
    UIMain_0316* hudLayer = nullptr;
};

} // namespace

TEST_F(HorseStrengthTest, PagesFillTheirLabelsLuckAndCountdown) {
    put(GOODS_TYPE_PACKAGE, 100, kAdvanceItem, 4);
    // Need 2 with 4 items in the bag, luck 3 of 10, and a remaining time below zero to test its
    // lower limit.
    advanceData(3, 10, 2, -5);
    ASSERT_TRUE(page()->isVisible());
    std::vector<std::string> labels;
    for (auto& label : page()->m_pHorseStrengthLabel)
        labels.push_back(label->getString());
    // The labels don't follow the order of the data: the first shows value index 3, which is 40,
    // and the last index 1, which is 20.
    EXPECT_EQ(labels, (std::vector<std::string>{"40", "60", "10", "30", "50", "70", "20"}));
    EXPECT_EQ(page()->m_pHorseStrengthHorseName->getString(), "Colt");
    EXPECT_EQ(page()->m_pHorseStrengthOdds->getString(), Utils::getPercentageName(5000));
    // The tab button of the page being shown is disabled and the other is enabled; the level page
    // turns this round.
    EXPECT_FALSE(page()->m_pHorseStrengthBtn1->isEnabled());
    EXPECT_TRUE(page()->m_pHorseStrengthBtn2->isEnabled());
    EXPECT_FALSE(page()->m_pHorseLevelLayer->isVisible());
    // The hidden page is also scaled to 0, not just made invisible.
    EXPECT_FLOAT_EQ(page()->m_pHorseLevelLayer->getScale(), 0);
    EXPECT_EQ(page()->m_pHorseStrengthLuckNum->getString(), "3/10");
    // The bar's scale is luck divided by its maximum, here 3 / 10.
    EXPECT_FLOAT_EQ(page()->m_pHorseStrengthLuckBar->getScaleX(), 0.3f);
    EXPECT_EQ(page()->m_pHorseStrengthItem1Label->getString(), "Oats");
    EXPECT_EQ(page()->m_pHorseStrengthItem1Num->getString(), "4");
    EXPECT_EQ(page()->m_pHorseStrengthXHNum01->getString(), "2");
    EXPECT_EQ(page()->m_pHorseStrengthHorseAvatar->getChildrenCount(), 1u);
    auto* figure =
        static_cast<engine::Node*>(page()->m_pHorseStrengthHorseAvatar->getChildren()->objectAtIndex(0));
    EXPECT_EQ(figure->getPosition(), engine::Point(0, -35));
    // One countdown label serves both pages. It takes over the parent and position of the page's
    // own time label, which is then hidden.
    CustomTime* countdown = logic().getCountdownLabel();
    EXPECT_EQ(countdown->getParent(), page()->m_pHorseStrengthTime->getParent());
    EXPECT_EQ(countdown->getPosition(), page()->m_pHorseStrengthTime->getPosition());
    EXPECT_FALSE(page()->m_pHorseStrengthTime->isVisible());
    EXPECT_EQ(countdown->getTime(), 0) << "a negative remaining time counts as 0";

    // A maximum of 0 tests the division behind the luck bar, which has to give an empty bar.
    levelData(0, 0, 1);
    labels.clear();
    for (auto& label : page()->m_pHorseLevelLabel)
        labels.push_back(label->getString());
    // The four labels take every other value, indexes 0, 2, 4 and 6 of the numbers 1 to 10.
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "3", "5", "7"}));
    EXPECT_EQ(page()->m_pHorseLevelHorseName->getString(), "first");
    // The 1 is the bloodline from the detail received in SetUp, not part of the level data.
    EXPECT_EQ(page()->m_pHorseLevelWord->getString(), Utils::getXueMaiName(1));
    EXPECT_TRUE(page()->m_pHorseStrengthBtn1->isEnabled());
    EXPECT_FALSE(page()->m_pHorseStrengthBtn2->isEnabled());
    EXPECT_TRUE(page()->m_pHorseLevelLayer->isVisible());
    EXPECT_FALSE(page()->m_pHorseStrengthLayer->isVisible());
    EXPECT_EQ(page()->m_pHorseLevelLuckNum->getString(), "0/0");
    EXPECT_FLOAT_EQ(page()->m_pHorseLevelLuckBar->getScaleX(), 0) << "no maximum: an empty bar";
    EXPECT_EQ(page()->m_pHorseLevelItem1Label->getString(), "Hay");
    EXPECT_EQ(countdown->getParent(), page()->m_pHorseLevelTime->getParent()) << "the countdown moves along";

    // Luck beyond its maximum keeps the bar full.
    advanceData(15, 10, 2);
    // 15 / 10 would be 1.5, so the scale is held at 1.
    EXPECT_FLOAT_EQ(page()->m_pHorseStrengthLuckBar->getScaleX(), 1);
}

TEST_F(HorseStrengthTest, CountsAndButtonsFollowTheBagAndAutoBuy) {
    const struct {
        int fresh;
        int expired;
        int need;
        bool autoBuy;
        bool itemButton;
        bool confirms;
    } cases[] = {
        {1, 0, 2, false, true, false}, // short
        {2, 0, 2, false, false, true}, // enough
        {1, 0, 2, true, false, true},  // short, but bought on the way
        {1, 5, 2, false, true, false}, // an expired stack does not count
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.fresh << "+" << c.expired << " of " << c.need << " auto " << c.autoBuy);
        // The bag is emptied for each row; otherwise the stacks of the row before would add to the
        // count.
        goods().getGoods(GOODS_TYPE_PACKAGE)->removeAllObjects();
        put(GOODS_TYPE_PACKAGE, 100, kAdvanceItem, c.fresh);
        // The expired stack gets an id of its own, so it stands beside the fresh one and doesn't
        // replace it.
        if (c.expired)
            put(GOODS_TYPE_PACKAGE, 101, kAdvanceItem, c.expired)->setExpire(1);
        // Filling the bag comes first, because the page counts the items when the data arrives.
        advanceData(0, 10, c.need);
        // The button is a toggle whose state outlasts the row, so it is pressed again at the end
        // of the pass. Without that the fourth row would run with auto-buy on.
        if (c.autoBuy)
            logic().onClickButtonCallBack_HorseStrengthCheckBtn2(page()->m_pHorseStrengthCheckBtn2.get(),
                                                                 kUp);
        // The last row holds 1 + 5 items but shows 1, which is below the need of 2, so the item
        // button stays.
        EXPECT_EQ(page()->m_pHorseStrengthItem1Num->getString(), std::to_string(c.fresh));
        EXPECT_EQ(page()->m_pHorseStrengthItem1Btn->isVisible(), c.itemButton);
        EXPECT_EQ(confirmsShown(), c.confirms);
        if (c.autoBuy)
            logic().onClickButtonCallBack_HorseStrengthCheckBtn2(page()->m_pHorseStrengthCheckBtn2.get(),
                                                                 kUp);
    }
    // While a run shows its stop buttons, the counts leave the buttons alone.
    logic().hideOrShowStopBtn(true);
    EXPECT_TRUE(stopsShown());
    EXPECT_FALSE(confirmsShown());
}

TEST_F(HorseStrengthTest, SingleAttemptsSendBuyOrRefuse) {
    const std::size_t from = connect();
    put(GOODS_TYPE_PACKAGE, 100, kAdvanceItem, 2);
    // Need 2 with 2 in the bag, which is just enough, so the attempt goes out without a purchase.
    advanceData(0, 10, 2);
    logic().onClickButtonCallBack_HorseStrengthConfirmBtn1(nullptr, kUp);
    EXPECT_EQ(sent(50027, from), (std::vector<std::string>{attemptBody(7, kAdvanceItem)}));

    // Short without auto-buy: the text, nothing sent.
    std::size_t at = mark();
    // The need is now 3, so one item is missing. The level page below needs 1 of an item the bag
    // doesn't hold at all.
    advanceData(0, 10, 3);
    logic().onClickButtonCallBack_HorseStrengthConfirmBtn1(nullptr, kUp);
    levelData(0, 10, 1);
    logic().onClickButtonCallBack_HorseLevelConfirmBtn1(nullptr, kUp);
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Oats short", "Hay short"}));
    EXPECT_TRUE(sent(50027, at).empty());
    // No purchase either: without auto-buy a shortage ends with the text.
    EXPECT_TRUE(sent(12103, at).empty());

    // Short with auto-buy: the shortfall is bought and the answer awaited once.
    advanceData(0, 10, 3);
    logic().onClickButtonCallBack_HorseStrengthCheckBtn2(nullptr, kUp);
    logic().onClickButtonCallBack_HorseStrengthConfirmBtn1(nullptr, kUp);
    logic().onClickButtonCallBack_HorseStrengthConfirmBtn1(nullptr, kUp);
    // Just the shortfall is bought, 3 - 2 = 1. Both presses send a purchase, yet the check below
    // finds one registered wait for the answer.
    EXPECT_EQ(sent(12103, at),
              (std::vector<std::string>{int32(kAdvanceShop) + int16(1), int32(kAdvanceShop) + int16(1)}));
    EXPECT_EQ(waiting(12104, &UIHorseLogic::onClickShenJie), 1);
    // The server double adds no goods, so the test puts the bought item into the bag itself; with
    // 2 + 1 the need of 3 is met when the attempt runs.
    put(GOODS_TYPE_PACKAGE, 101, kAdvanceItem, 1);
    at = mark();
    receive(12104, purchaseAnswer(1));
    // The socket was polled but no frame was advanced, so the delay can't have run out yet.
    EXPECT_TRUE(sent(50027, at).empty()) << "the attempt waits for the delay";
    frames.advance(0.2, 0.05f);
    EXPECT_EQ(sent(50027, at), (std::vector<std::string>{attemptBody(7, kAdvanceItem)}));

    // A refused purchase shows the confirm buttons again.
    goods().getGoods(GOODS_TYPE_PACKAGE)->removeAllObjects();
    logic().onClickButtonCallBack_HorseStrengthConfirmBtn1(nullptr, kUp);
    // Hides the confirm buttons by hand, so that their return after the refusal can be seen.
    logic().hideOrShowStopBtn(true);
    // Taken after the press, which leaves its purchase out of the check below.
    at = mark();
    receive(12104, purchaseAnswer(2));
    frames.advance(0.4, 0.05f);
    EXPECT_TRUE(confirmsShown());
    EXPECT_TRUE(sent(50027, at).empty() && sent(12103, at).empty());

    // The level page buys from its own shop row.
    levelData(0, 10, 2);
    logic().onClickButtonCallBack_HorseLevelCheckBtn1(nullptr, kUp);
    logic().onClickButtonCallBack_HorseLevelConfirmBtn1(nullptr, kUp);
    EXPECT_EQ(sent(12103, at), (std::vector<std::string>{int32(kLevelShop) + int16(2)}));
    // The level page waits with a handler of its own, so the answer to its purchase continues a
    // level attempt and not an advance.
    EXPECT_EQ(waiting(12104, &UIHorseLogic::onClickShenJi), 1);
}

TEST_F(HorseStrengthTest, AutomaticAdvanceRunsUntilSuccessAndPausesForTheStopDialog) {
    const std::size_t from = connect();
    // Nine items cover all attempts of this test, so the run never has to buy.
    put(GOODS_TYPE_PACKAGE, 100, kAdvanceItem, 9);
    advanceData(2, 10, 1);
    logic().onClickButtonCallBack_HorseStrengthConfirmBtn2(nullptr, kUp);
    // The second confirm button doesn't start the run but asks first. Hints are counted from 0, so
    // index 0 is the window whose button handler is named HorseHint1.
    ASSERT_TRUE(logic().getHint(0)->isVisible());
    logic().onClickButtonCallBack_HorseHint1Btn1(nullptr, kUp);
    EXPECT_FALSE(logic().getHint(0)->isVisible());
    EXPECT_TRUE(stopsShown());
    EXPECT_TRUE(logic().getAdvanceAutomatic());
    // The first attempt goes out at once; the delay applies to the ones that follow a failure.
    EXPECT_EQ(sent(50027, from).size(), 1u);

    // A failure asks for the page again and goes on after 0.2 s.
    std::size_t at = mark();
    receive(50028, upgradeAnswer(7, 0));
    // The query names the mount, the kind and the item, so the page can show the luck after the
    // failed attempt.
    EXPECT_EQ(sent(50011, at), (std::vector<std::string>{int32(kMount) + int8(7) + int32(kAdvanceItem)}));
    frames.advance(0.2, 0.05f);
    EXPECT_EQ(sent(50027, at).size(), 1u);

    // With the stop dialog open the continuation waits; cancelling resumes.
    logic().onClickButtonCallBack_HorseStrengthStopBtn(nullptr, kUp);
    UITips2* dialog = logic().getStopDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), page());
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->getLabel()->getString(), "Stop advancing?");
    // Marked with the dialog already open, so the attempts counted next come from this answer or
    // from the cancel.
    at = mark();
    receive(50028, upgradeAnswer(7, 0));
    // Twice the usual delay passes, and the open dialog still holds the next attempt back.
    frames.advance(0.4, 0.05f);
    EXPECT_TRUE(sent(50027, at).empty());
    dialog->onClickButtonCallBack_Tips2Btn2(nullptr, kUp);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(logic().getStopDialogKind(), 0);
    // Cancelling sends the waiting attempt at once: no frame is advanced between the press and
    // this check.
    EXPECT_EQ(sent(50027, at).size(), 1u);

    // Success: the effect waits for the new list and detail.
    at = mark();
    receive(50028, upgradeAnswer(7, 1));
    // A success ends the run and closes the page, but the effect waits through a chain: list
    // request, list answer, detail request, detail answer.
    EXPECT_TRUE(logic().getEffectPending());
    EXPECT_FALSE(logic().getAdvanceAutomatic());
    EXPECT_FALSE(page()->isVisible());
    EXPECT_TRUE(confirmsShown());
    // Asks for the carried list, kind 2, of the own player.
    EXPECT_EQ(sent(50029, at), (std::vector<std::string>{int32(kOwn) + int8(2)}));
    receive(50030, listBody(2, 2, {listRow(kMount, 11, "first", 0)}));
    // The list answer sets off the detail request for the mount, and the effect is still pending
    // after it.
    EXPECT_EQ(sent(50031, at), (std::vector<std::string>{int32(kOwn) + int32(kMount)}));
    EXPECT_TRUE(logic().getEffectPending());
    receive(50032, detailBody(kMount, {}, {}));
    EXPECT_FALSE(logic().getEffectPending()) << "shown once";
    ASSERT_NE(logic().getUpgradeEffect(), nullptr);
    EXPECT_TRUE(logic().getUpgradeEffect()->isVisible());
    // A second list must not start the chain again, so the detail requests since the mark stay at
    // one.
    receive(50030, listBody(2, 2, {listRow(kMount, 11, "first", 0)}));
    EXPECT_EQ(sent(50031, at).size(), 1u) << "the list wait ended after one answer";
}

TEST_F(HorseStrengthTest, StoppingAndFailedPurchasesEndTheRun) {
    const std::size_t from = connect();
    // The bag is empty and the need is 2, so with auto-buy on the run has to begin with a purchase
    // of two.
    advanceData(0, 10, 2);
    logic().onClickButtonCallBack_HorseStrengthCheckBtn2(nullptr, kUp);
    logic().onClickButtonCallBack_HorseStrengthConfirmBtn2(nullptr, kUp);
    logic().onClickButtonCallBack_HorseHint1Btn1(nullptr, kUp);
    EXPECT_EQ(sent(12103, from), (std::vector<std::string>{int32(kAdvanceShop) + int16(2)}));
    // Without the items the run can't go on, so the refusal ends it and brings the confirm buttons
    // back.
    receive(12104, purchaseAnswer(0));
    EXPECT_FALSE(logic().getAdvanceAutomatic());
    EXPECT_TRUE(confirmsShown());
    EXPECT_FALSE(stopsShown());

    // The level run's stop dialog ends the run on its confirm.
    put(GOODS_TYPE_PACKAGE, 100, kLevelItem, 5);
    levelData(0, 10, 1);
    logic().onClickButtonCallBack_HorseLevelConfirmBtn2(nullptr, kUp);
    // Index 3 is the level page's question, answered through the handler named HorseHint4.
    ASSERT_TRUE(logic().getHint(3)->isVisible());
    logic().onClickButtonCallBack_HorseHint4Btn1(nullptr, kUp);
    EXPECT_TRUE(logic().getLevelAutomatic());
    logic().onClickButtonCallBack_HorseLevelStopBtn(nullptr, kUp);
    // The dialog serves both runs; its kind tells which of them a confirm ends.
    EXPECT_EQ(logic().getStopDialogKind(), UIHorseLogic::kStopLevel);
    EXPECT_EQ(logic().getStopDialog()->getLabel()->getString(), "Stop levelling?");
    logic().getStopDialog()->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    EXPECT_FALSE(logic().getLevelAutomatic());
    EXPECT_FALSE(logic().getStopDialog()->isVisible());
    EXPECT_TRUE(confirmsShown());
    const std::size_t at = mark();
    // This answer belongs to the attempt made before the stop. It still brings a query for the
    // page, but no further attempt.
    receive(50028, upgradeAnswer(1, 0));
    frames.advance(0.4, 0.05f);
    EXPECT_TRUE(sent(50027, at).empty()) << "a stopped run makes no more attempts";
    EXPECT_EQ(sent(50011, at), (std::vector<std::string>{int32(kMount) + int8(1) + int32(kLevelItem)}));
}

TEST_F(HorseStrengthTest, AFailedAdvanceQueryRetriesByWhatIsShown) {
    const std::size_t from = connect();
    advanceData(0, 10, 1);
    // A null pointer is how the HUD hears that the advance query failed.
    hud().refreshHorseStrengthJJ(nullptr);
    EXPECT_EQ(logic().getNextStep(), UIHorseLogic::kStepQueryFailed);
    // The retry is a delayed step, so frames must pass before its request can be seen.
    frames.advance(0.3, 0.05f);
    // With the page visible the carried list is asked for again, and the next step goes back to
    // -1, which means none.
    EXPECT_EQ(sent(50029, from), (std::vector<std::string>{int32(kOwn) + int8(2)}));
    EXPECT_EQ(logic().getNextStep(), -1);

    // With the page hidden the same failure asks for the level data instead, kind 1 with the level
    // item, and not for the list.
    page()->setVisible(false);
    std::size_t at = mark();
    hud().refreshHorseStrengthJJ(nullptr);
    frames.advance(0.3, 0.05f);
    EXPECT_EQ(sent(50011, at), (std::vector<std::string>{int32(kMount) + int8(1) + int32(kLevelItem)}));
    EXPECT_TRUE(sent(50029, at).empty());
}

TEST_F(HorseStrengthTest, EventsItemButtonsAndClosingWithLuck) {
    const std::size_t from = connect();
    // Opening through the HUD asks for the advance data first, kind 7 with the advance item.
    hud().showHorseStrengthen();
    EXPECT_EQ(sent(50011, from), (std::vector<std::string>{int32(kMount) + int8(7) + int32(kAdvanceItem)}));
    // Leaves an advance luck of 4, which the closing steps further down rely on.
    advanceData(4, 10, 2);

    // Two presses ask the shop twice and wait for one refresh.
    logic().onClickButtonCallBack_HorseStrengthItem1Btn(nullptr, kUp);
    logic().onClickButtonCallBack_HorseStrengthItem1Btn(nullptr, kUp);
    EXPECT_EQ(sent(12107, from),
              (std::vector<std::string>{int32(kAdvanceItem) + int8(0), int32(kAdvanceItem) + int8(0)}));
    // Both presses reach the shop, but the handler that refreshes the counts is registered once.
    EXPECT_EQ(waiting(12104, &UIHorseLogic::refushNums), 1);
    // The unset second item asks for nothing.
    logic().onClickButtonCallBack_HorseStrengthItem2Btn(nullptr, kUp);
    EXPECT_EQ(sent(12107, from).size(), 2u);

    // An item count change refreshes the counts while the window shows.
    put(GOODS_TYPE_PACKAGE, 100, kAdvanceItem, 6);
    // The stack is put in before the event, because the handler counts the bag when it is called.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID);
    EXPECT_EQ(page()->m_pHorseStrengthItem1Num->getString(), "6");

    // Event 286 resets the buttons with no run going.
    logic().hideOrShowStopBtn(true);
    Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(286));
    EXPECT_TRUE(confirmsShown());
    EXPECT_FALSE(stopsShown());

    // Closing on the level page with both lucks: the level warning, then the advance one.
    levelData(5, 10, 1);
    logic().onClickButtonCallBack_HorseStrengthCloseBtn(nullptr, kUp);
    // The window stays open behind the warning until the last one is confirmed.
    EXPECT_TRUE(logic().getHint(4)->isVisible());
    EXPECT_TRUE(page()->isVisible());
    logic().onClickButtonCallBack_HorseHint5Btn1(nullptr, kUp);
    EXPECT_FALSE(logic().getHint(4)->isVisible());
    EXPECT_TRUE(logic().getHint(2)->isVisible());
    logic().onClickButtonCallBack_HorseHint3Btn1(nullptr, kUp);
    EXPECT_FALSE(logic().getHint(2)->isVisible());
    EXPECT_FALSE(page()->isVisible());
    // Confirming clears both lucks. The last step needs this: a level luck left over would bring
    // its warning up again.
    EXPECT_EQ(logic().getAdvanceLuck(), 0);
    EXPECT_EQ(logic().getLevelLuck(), 0);

    // With no luck the window just closes.
    advanceData(0, 10, 2);
    logic().onClickButtonCallBack_HorseStrengthCloseBtn(nullptr, kUp);
    EXPECT_FALSE(page()->isVisible());
    EXPECT_FALSE(logic().getHint(2)->isVisible() || logic().getHint(4)->isVisible());
}

TEST_F(HorseStrengthTest, EventsEndOnceTheWindowIsGone) {
    // Removes the window while the controller itself stays, so the event below is run to show that
    // the removed window is no longer involved.
    logic().removeUI();
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_HORSE_STRENGTHEN_OPEN);
    const auto handler = static_cast<Events::EVENT_EXE>(&UIHorseLogic::onStrengthenEvent);
    // Looks up the registration by controller and handler, since the controller outlives its
    // window and could still be listed.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(Events::CE_UI_HORSE_STRENGTHEN_OPEN,
                                                                        &logic(), handler),
              0);
    hud().onClickHorseButton(nullptr, 0);
    // One registration, not two: opening the window again must not add to an older one.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(Events::CE_UI_HORSE_STRENGTHEN_OPEN,
                                                                        &logic(), handler),
              1)
        << "a new window listens again";
}

TEST_F(HorseStrengthTest, WindowButtonsResolveTheirSelectorsAndForward) {
    UIHorseStrength* window = page();
    // The names are matched as text against those in the layout, so the odd spelling of the second
    // item button has to stay as it is.
    const std::vector<std::string> selectors = {
        "onClickHorseStrengthCloseBtn:",    "onClickHorseStrengthBtn1:",
        "onClickHorseStrengthBtn2:",        "onClickHorseStrengthItem1Btn:",
        "onCilckHorseStrengthItem2Btn:",    "onClickHorseStrengthCheckBtn1:",
        "onClickHorseStrengthCheckBtn2:",   "onClickHorseStrengthConfirmBtn1:",
        "onClickHorseStrengthConfirmBtn2:", "onClickHorseLevelItem1Btn:",
        "onClickHorseLevelCheckBtn1:",      "onClickHorseLevelConfirmBtn1:",
        "onClickHorseLevelConfirmBtn2:",    "onClickHorseLevelStopBtn:",
        "onClickHorseStrengthStopBtn:"};
    for (const std::string& selector : selectors)
        EXPECT_NE(window->onResolveCCBCCControlSelector(window, selector), nullptr) << selector;
    EXPECT_EQ(window->onResolveCCBCCControlSelector(window, "onClickHorseStrengthItem2Btn:"), nullptr)
        << "only the layout's spelling resolves";

    // Captured after the selector checks. The press must both write the handler's name to the log
    // and reach the controller, which shows the question.
    engine::LogCapture log;
    window->onClickButtonCallBack_HorseStrengthConfirmBtn2(nullptr, kUp);
    EXPECT_TRUE(log.contains("onClickButtonCallBack_HorseStrengthConfirmBtn2"));
    EXPECT_TRUE(logic().getHint(0)->isVisible()) << "forwarded to the controller";
    // Drops the earlier lines, so the next check sees just what the two stop buttons write, which
    // is nothing with their name.
    log.clear();
    window->onClickButtonCallBack_HorseStrengthStopBtn(nullptr, kUp);
    window->onClickButtonCallBack_HorseLevelStopBtn(nullptr, kUp);
    EXPECT_FALSE(log.contains("StopBtn"));
    // Both stop buttons were pressed, and the kind is that of the later one, the level page.
    EXPECT_EQ(logic().getStopDialogKind(), UIHorseLogic::kStopLevel);
    logic().stopZhiDong();
}
