// The wing page over a fixture window and the wing messages: sizes and short
// forms, what the answers raise, the stage rules of the buttons, and
// advancing once or repeatedly with the automatic purchase of the material.
#include <string>
#include <vector>

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "Packets/wing/CGWingOpenUI.h"
#include "Packets/wing/CGWingUIJinJie.h"
#include "Packets/wing/CGWingUINetPage.h"
#include "Packets/wing/GCWingOpenUI.h"
#include "Packets/wing/GCWingUIJinJie.h"
#include "Packets/wing/GCWingUINetPage.h"
#include "TreasureWingFixture.h"
#include "common/custom/ui/CustomTime.h"
#include "data/player/WingData.h"
#include "manager/sprite/Wing.h"

using namespace charwin_test;
using items_test::int16;
using items_test::int32;
using items_test::int8;

namespace {

constexpr int kAdvance = 53967;
constexpr int kBuy = 12103;

// The stage data after the wing id: material, count, rate, values 11 to
// 16, luck, its maximum and the cooldown.
std::string stage(int count, int luck = 3, int most = 10, int item = kWingItem) {
    // Makes 43 bytes: 7 up to the rate, 24 for the six values and 12 for the last three numbers.
    // The values differ from each other so that a swapped field is noticed.
    std::string body = int32(item) + int8(count) + int16(5000);
    for (int v = 11; v <= 16; ++v)
        body += int32(v);
    return body + int32(luck) + int32(most) + int32(90);
}
std::string opened(int wing, int count = 2) {
    // Wing id 0 means no wing, and the body then ends after it. The long form is 4 + 4 + 2 + 43 =
    // 53 bytes, the short one 8.
    return int32(items_test::kOwnId) + int32(wing) + (wing ? int16(1) + stage(count) : std::string());
}
std::string advanced(int result, int wing, int count = 2) {
    // A result of 1 means the wing advanced and 0 that the attempt failed. The long form has 1 + 4
    // + 43 = 48 bytes.
    return int8(result) + int32(wing) + (wing ? stage(count) : std::string());
}
std::string browsed(int wing) {
    // Uses 21 to 26 where stage() uses 11 to 16, so a label tells which of the two answers it was
    // filled from.
    std::string body = int32(wing);
    for (int v = 21; v <= 26; ++v)
        body += int32(v);
    return body;
}

// The wing records raised, copied while they live.
class WingHeard : public engine::Ref {
public:
    WingHeard() {
        for (int id : {468, 470})
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&WingHeard::onEvent));
    }
    // The listener lives on the test's stack, so it must be taken off the event list before it
    // goes; a later event would otherwise call a dead object.
    ~WingHeard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        const auto* record = static_cast<WingData*>(info.executeParam->pParam[0]);
        // The event id goes in front of the record's fields, so one comparison checks both which
        // event was raised and what it carried.
        std::vector<int> values{info.eventID};
        for (int i = 0; i < WingData::kFieldCount; ++i)
            values.push_back(record->get(i));
        heard.push_back(values);
        return 1;
    }
    std::vector<std::vector<int>> heard;
};

class WingPageTest : public TreasureWingTest {
protected:
    // Opens the window first and then changes the view, since the logic that switches pages exists
    // only with the window.
    void openWings() {
        openByButton();
        logic()->showView(UIPlayerAttributeLogic::VIEW_WING);
        ASSERT_NE(page4(), nullptr);
        ASSERT_TRUE(page4()->isVisible());
    }
    // Changes the bag only. A test in which the page has to react announces the new count itself
    // through raiseCount().
    void held(int count) { put(GOODS_TYPE_PACKAGE, 100, kWingItem, count); }
    // The four action buttons shown: confirm once, confirm repeatedly, stop, buy.
    std::vector<bool> actions() const {
        return {shown(page4()->m_pXingHunShenYiConfirmBtn1.get()),
                shown(page4()->m_pXingHunShenYiConfirmBtn2.get()),
                shown(page4()->m_pXingHunShenYiStopBtn.get()),
                shown(page4()->m_pXingHunShenYiItemBtn1.get())};
    }
    // Four states of buttons being enabled, in the order of actions(), followed by the two marks
    // for a stage not reached yet.
    std::vector<bool> enabling() const {
        return {enabled(page4()->m_pXingHunShenYiConfirmBtn1.get()),
                enabled(page4()->m_pXingHunShenYiConfirmBtn2.get()),
                enabled(page4()->m_pXingHunShenYiStopBtn.get()),
                enabled(page4()->m_pXingHunShenYiItemBtn1.get()),
                shown(page4()->m_pXingHunShenYiNotAvailable1.get()),
                shown(page4()->m_pXingHunShenYiNotAvailable2.get())};
    }
    static std::string buyReply(int result) {
        // Result 0 is a refused purchase and has five more bytes behind it, 10 in all; any other
        // result ends after 5.
        return int32(0) + int8(result) + (result == 0 ? int32(0) + int8(0) : std::string());
    }
};

// The two answers with a short form are read both ways. A body that names a wing must bring the
// whole stage data, so the length alone does not make a short body valid.
TEST(WingMessageSizes, ShortFormsEndAfterTheWingId) {
    Packets::CGWingOpenUI open;
    Packets::CGWingUINetPage page;
    Packets::CGWingUIJinJie step;
    Packets::GCWingUINetPage browsedStage;
    EXPECT_EQ(open.GetPacketSize(), 4);
    EXPECT_EQ(page.GetPacketSize(), 5);
    EXPECT_EQ(step.GetPacketSize(), 0);
    EXPECT_EQ(browsedStage.GetPacketSize(), 28);
    struct Case {
        bool openForm;
        std::string body;
        bool read;
    };
    // opened(5) cut to 8 bytes is exactly as long as the valid opened(0), yet it must fail because
    // its wing id is not 0. The last case lacks a single byte of 48.
    const Case cases[] = {
        {true, opened(0), true},
        {true, opened(5), true},
        {false, advanced(0, 0), true},
        {false, advanced(1, 5), true},
        {true, opened(5).substr(0, 8), false},
        {false, advanced(1, 5).substr(0, 47), false},
    };
    for (const Case& c : cases) {
        // Both messages are made anew for each case, so that no value from an earlier body can
        // hide a failed read.
        Packets::GCWingOpenUI openReply;
        Packets::GCWingUIJinJie stepReply;
        const bool read = c.openForm ? readWhole(openReply, c.body) : readWhole(stepReply, c.body);
        EXPECT_EQ(read, c.read) << c.body.size();
    }
    EXPECT_EQ(opened(5).size(), 53u);
    EXPECT_EQ(advanced(1, 5).size(), 48u);
}

TEST_F(WingPageTest, TheAnswersRaiseAFreshRecordUnlessTheWingIdIsZero) {
    WingHeard listener;
    // Each of the three answers has wing id 0 here. They come before the valid ones so that an
    // empty list proves they raised nothing.
    receive(53952, opened(0));
    receive(53968, advanced(1, 0));
    receive(53954, browsed(0));
    EXPECT_TRUE(listener.heard.empty());
    receive(53952, opened(5));
    receive(53968, advanced(0, 6));
    receive(53954, browsed(7));
    ASSERT_EQ(listener.heard.size(), 3u);
    // After the event id come the fields of the record. The opening answer has -1 in the first
    // one, where an advance with result 0 has 0, so a listener can tell the two apart although
    // both use event 468.
    const std::vector<int> open = {
        468, -1, items_test::kOwnId, 5, 1, kWingItem, 2, 5000, 11, 12, 13, 14, 15, 16, 3, 10, 90};
    const std::vector<int> step = {468, 0, 0, 6, 0, kWingItem, 2, 5000, 11, 12, 13, 14, 15, 16, 3, 10, 90};
    // The material, luck and cooldown are 0 because the browsing answer does not carry them.
    // Values left from the two answers before would show here if the record were reused.
    const std::vector<int> page = {470, 0, 0, 7, 0, 0, 0, 0, 21, 22, 23, 24, 25, 26, 0, 0, 0};
    EXPECT_EQ(listener.heard[0], open);
    EXPECT_EQ(listener.heard[1], step);
    EXPECT_EQ(listener.heard[2], page);
}

TEST_F(WingPageTest, ThePageShowsTheStageAndBrowsesOthers) {
    WalkServer server;
    held(5);
    openWings();
    EXPECT_EQ(server.bodies(53951), std::vector<std::string>{int32(items_test::kOwnId)});
    receive(53952, opened(8));
    EXPECT_EQ(page4()->m_pXingHunShenYiName->getString(), "Wing8");
    // The labels are not in message order: the third shows the fifth value, 15, and the fifth
    // shows the third, 13.
    const char* labels[] = {"11", "12", "15", "14", "13", "16"};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(page4()->valueLabel(n)->getString(), labels[n]) << n;
    // The first number is what the bag holds, 5, and the second what one advance costs, 2.
    EXPECT_EQ(page4()->m_pXingHunShenYiItemNum->getString(), "5");
    EXPECT_EQ(page4()->m_pXingHunShenYiXHNum01->getString(), "2");
    EXPECT_EQ(page4()->m_pXingHunShenYiItemNameLabel->getString(), "Feather");
    EXPECT_EQ(page4()->m_pXingHunShenYiLuckNum->getString(), "3/10");
    EXPECT_FLOAT_EQ(page4()->m_pXingHunShenYiLuckBar->getScaleX(), 0.3f);
    ASSERT_NE(logic()->getWingLuckTime(), nullptr);
    EXPECT_DOUBLE_EQ(logic()->getWingLuckTime()->getTime(), 90);
    ASSERT_NE(logic()->getWingFigure(), nullptr);
    EXPECT_EQ(logic()->getWingFigure()->getParent(), page4()->m_pXingHunShenYiAvatar.get());
    EXPECT_EQ(enabling(), (std::vector<bool>{true, true, true, true, false, false}));

    // Browsing up: both marks, nothing to press; back: all again.
    press(page4()->m_pXingHunShenYiDirectBtn2.get());
    press(page4()->m_pXingHunShenYiDirectBtn1.get());
    // Both requests carry stage 8, since no answer has come in between and the shown stage changes
    // with the answer, not with the press. The leading byte is the direction, 1 for up and 0 for
    // down.
    EXPECT_EQ(server.bodies(53953), (std::vector<std::string>{int8(1) + int32(8), int8(0) + int32(8)}));
    receive(53954, browsed(9));
    EXPECT_EQ(logic()->getWingShownStage(), 9);
    EXPECT_EQ(page4()->m_pXingHunShenYiName->getString(), "Wing9");
    EXPECT_EQ(page4()->valueLabel(2)->getString(), "25");
    EXPECT_EQ(enabling(), (std::vector<bool>{false, false, false, false, true, true}));
    // Getting back to the wing's own stage must undo what browsing disabled, without a new opening
    // answer.
    receive(53954, browsed(8));
    EXPECT_EQ(enabling(), (std::vector<bool>{true, true, true, true, false, false}));

    // The last stage cannot advance; stop and buy stay usable.
    receive(53968, advanced(1, 20));
    // The wing now stands at 20, the last of the fixture's stages, so both confirm buttons are
    // off.
    EXPECT_EQ(enabling(), (std::vector<bool>{false, false, true, true, false, false}));
    receive(53954, browsed(19));
    // Stage 19 lies below the wing's own stage 20: nothing can be pressed, but the marks stay away
    // because the stage has been reached already. Stage 9 above showed them because the wing was
    // still at 8.
    EXPECT_EQ(enabling(), (std::vector<bool>{false, false, false, false, false, false}));
}

// The bar is luck divided by its maximum, so a maximum of 0 is replaced by 1 for the division: 0 /
// 1 gives an empty bar. The text still shows the numbers as they were sent.
TEST_F(WingPageTest, ALuckMaximumOfZeroCountsAsOne) {
    openWings();
    receive(53952, int32(items_test::kOwnId) + int32(3) + int16(1) + stage(2, 0, 0));
    EXPECT_FLOAT_EQ(page4()->m_pXingHunShenYiLuckBar->getScaleX(), 0.0f);
    EXPECT_EQ(page4()->m_pXingHunShenYiLuckNum->getString(), "0/0");
}

TEST_F(WingPageTest, WithoutAutomaticBuyingAShortageShowsOnlyTheBuyButton) {
    WalkServer server;
    held(1);
    openWings();
    // Automatic buying is on when the page opens, so one press on the check button turns it off.
    press(page4()->m_pXingHunShenYiCheckBtn2.get());
    ASSERT_FALSE(logic()->getWingAutoBuy());
    // Three are needed and one is held. Without automatic buying neither confirm button could lead
    // to an advance, so the page offers only the purchase.
    receive(53952, opened(8, 3));
    EXPECT_EQ(actions(), (std::vector<bool>{false, false, false, true}));
    press(page4()->m_pXingHunShenYiItemBtn1.get());
    EXPECT_EQ(server.bodies(12107), std::vector<std::string>{int32(kWingItem) + int8(0)});
    // A repeated press ends at once at the shortage.
    logic()->onClickButtonCallBack_XingHunShenYiConfirmBtn2(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(logic()->getWingRepeat());
    EXPECT_TRUE(server.bodies(kAdvance).empty());
    EXPECT_TRUE(server.bodies(kBuy).empty());
}

// Follows a repeated advance through its whole course: buy what is missing, wait for the bag,
// advance, try again after a failure and stop on success.
TEST_F(WingPageTest, AutomaticBuyingBuysTheMissingCountAndAdvancesAfterTheBagUpdate) {
    WalkServer server;
    testsupport::FrameStepper frames;
    held(1);
    openWings();
    receive(53952, opened(8, 4));
    // The same kind of shortage as in the test before, one held and four needed, leaves both
    // confirm buttons usable because the purchase will fill the gap.
    EXPECT_EQ(actions(), (std::vector<bool>{true, true, false, false}));
    press(page4()->m_pXingHunShenYiConfirmBtn2.get());
    // Buys 4 - 1 = 3 under the shop entry, 31, and not under the item id 7100.
    EXPECT_EQ(server.bodies(kBuy), std::vector<std::string>{int32(kWingShopEntry) + int16(3)});
    EXPECT_TRUE(server.bodies(kAdvance).empty());
    // The 1 stands for an advance still owed. The bag update finds it and starts the delayed
    // attempt.
    EXPECT_EQ(logic()->getWingRetry(), 1);
    // The purchase lands: the bag update retries half a second later.
    receive(12104, buyReply(1));
    // The purchase answer alone does not advance anything. The bag has to hold the four pieces
    // before the update is raised, since the new attempt counts them again.
    held(4);
    Packets::items::raiseCount(kWingItem, 4, 100);
    // Time is moved by hand in steps of 0.1 s: nothing may be sent after 0.4 s, and the request
    // must be out after 0.6 s.
    frames.advance(0.4, 0.1f);
    EXPECT_TRUE(server.bodies(kAdvance).empty());
    frames.advance(0.2, 0.1f);
    EXPECT_EQ(server.bodies(kAdvance).size(), 1u);
    // A failure while repeating tries again after 0.5 s; one retry at a time.
    receive(53968, advanced(0, 8, 4));
    EXPECT_EQ(actions(), (std::vector<bool>{false, false, true, false}));
    // A second bag update arrives while the retry of the failed attempt is still waiting. If it
    // scheduled another one, there would be three requests below and not two.
    Packets::items::raiseCount(kWingItem, 4, 100);
    frames.advance(0.6, 0.1f);
    EXPECT_EQ(server.bodies(kAdvance).size(), 2u);
    // The advancement ends repeating; a failure then schedules nothing.
    receive(53968, advanced(1, 9, 4));
    EXPECT_FALSE(logic()->getWingRepeat());
    // Enough material is still held, so only the ended repetition keeps this failure from sending
    // a third request.
    receive(53968, advanced(0, 9, 4));
    frames.advance(1.0, 0.1f);
    EXPECT_EQ(server.bodies(kAdvance).size(), 2u);
    EXPECT_EQ(logic()->getWingRetry(), 0);
}

// Covers the two other ways a repetition ends. Both must also drop the waiting retry, or the page
// would spend material after the player had stopped.
TEST_F(WingPageTest, ARefusedPurchaseOrLeavingThePageEndsRepeating) {
    WalkServer server;
    testsupport::FrameStepper frames;
    held(1);
    openWings();
    receive(53952, opened(8, 4));
    press(page4()->m_pXingHunShenYiConfirmBtn2.get());
    receive(12104, buyReply(0));
    EXPECT_FALSE(logic()->getWingRepeat());
    EXPECT_EQ(logic()->getWingRetry(), 0);
    // Brings the bag to the needed four after the refusal. With a retry still owed, this update
    // would start an advance.
    held(4);
    Packets::items::raiseCount(kWingItem, 4, 100);
    frames.advance(1.0, 0.1f);
    EXPECT_TRUE(server.bodies(kAdvance).empty());

    // Repeating, a failure schedules a retry that leaving the page cancels.
    press(page4()->m_pXingHunShenYiConfirmBtn2.get());
    // Four are held now, so the press sends its request at once, with no purchase and no delay.
    ASSERT_EQ(server.bodies(kAdvance).size(), 1u);
    receive(53968, advanced(0, 8, 4));
    // The page changes before the half second is over. Running a full second afterwards leaves the
    // retry ample time to show up if it had not been cancelled.
    logic()->showView(UIPlayerAttributeLogic::VIEW_EQUIP);
    frames.advance(1.0, 0.1f);
    EXPECT_EQ(server.bodies(kAdvance).size(), 1u);
    EXPECT_FALSE(logic()->getWingRepeat());
}

} // namespace
