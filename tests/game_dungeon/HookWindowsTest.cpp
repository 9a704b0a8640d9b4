// The auto-battle windows over their stand-in layouts and the HUD: the start
// window's count and start, the end-of-run report, the claim window and the
// record list, with a fixed clock and time zone.
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "DungeonFixture.h"
#include "common/UIWindow/UIWindowManager.h"
#include "data/hook/HookData.h"
#include "data/hook/HookData2.h"
#include "db/DBManager.h"
#include "engine/base/Time.h"
#include "engine/base/Value.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/uimain/Hook/UIHookEnd.h"
#include "manager/ui/uimain/Hook/UIHookEnd2New.h"
#include "manager/ui/uimain/Hook/UIHookLogic.h"
#include "manager/ui/uimain/Hook/UIHookRecord.h"
#include "manager/ui/uimain/Hook/UIHookStart.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "support/HudLayout.h"
#include "support/TipsLayouts.h"

using namespace dungeon_test;

namespace {

// Drives the auto-battle windows through HUD events and direct button calls, then compares what
// the labels show and which message bodies reach a recording WalkServer. The fixture fixes the
// clock and zone, writes the layouts and texts, runs the game scene and sets up the HUD before a
// test body starts. Bag counts come from a listener the test fills, so a new count reaches an open
// window once the package-update event makes it ask again. Stored runs go straight into the shared
// hook data and have to be there before the event that opens a window.
constexpr auto kUp = engine::kControlEventTouchUpInside;
constexpr int kCharm = UIHookLogic::kCharm;
constexpr int kTicket = 1015;
// 2023-11-14 22:13:20 UTC, the time the stand-in server's login gives too.
[[maybe_unused]] constexpr int kNow = 1700000000; // read only in lambdas, which clang misses
// Midnight UTC of the day kNow falls in: the difference is 80000 s, which is 22:13:20.
constexpr int kMidnight = 1699920000;
constexpr int kHour = 3600;

std::string textOf(engine::LabelTTF* label) {
    return label ? label->getString() : "(none)";
}

// The bag's count look-up, answered from the counts the test holds.
class BagCounts : public engine::Ref {
public:
    // After the fixture's reset, which drops every listener.
    void listen() {
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, this,
                                                  static_cast<Events::EVENT_EXE>(&BagCounts::onEvent));
    }
    // The listener is a plain member of the fixture, so it takes itself off the event table before
    // its memory goes; otherwise a later count query would call into a dead object.
    ~BagCounts() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        // The item id comes in slot 0 and the answer goes back in slot 1 of the same array. An id
        // the test never set is inserted by the map with 0, so it reads as not held.
        info.executeParam->nParam1[1] = counts[info.executeParam->nParam1[0]];
        return 1;
    }
    std::map<int, int> counts;
};

} // namespace

class HookWindowsTest : public DungeonTest {
protected:
    void SetUp() override {
        DungeonTest::SetUp();
        // The windows print local times and day names, so the zone must be UTC for the expected
        // texts to hold on every machine.
        setenv("TZ", "UTC0", 1);
        tzset();
        engine::setTimeSource([] { return engine::TimeOfDay{kNow, 0}; });
        for (const char* name : {"Action/UIItemActionClick", "Hook/UIHookStart", "Hook/UIHookEnd",
                                 "Hook/UIScrollHookEnd", "Hook/UIScrollHookEnd02", "Hook/UIHookEnd2New",
                                 "Hook/UIHookRecord", "Hook/UIHookRecordScrollViewList"})
            testsupport::writeStandinLayout(temp, name);
        testsupport::writeHudLayout(temp);
        testsupport::writeTipsLayouts(temp);
        // The shared manager goes first and its working file next, before new rows are written, so
        // no text from an earlier test can answer a look-up.
        DBManager::purgeSharedDBManager();
        std::remove(testsupport::workingGameDb().c_str());
        // These short texts are what the assertions spell out. For example 2418 gives "charms", so
        // a count of 1 reads "1charms".
        packageDb("INSERT INTO t_language_flash (id, f_text) VALUES (2418, 'charms'), (100061, 'Start?'),"
                  "(3013, '- '), (4548, 'Exp '), (5221, 'Zhenqi '), (4549, 'Extra '), (100303, 'From '),"
                  "(100304, 'To '), (100267, 'Today'), (100268, 'Yesterday'), (100269, 'Earlier');");
        ASSERT_NE(runGameScene(), nullptr);
        // The HUD is fetched after the scene runs and then set up by hand; the accessors below
        // look for the report window in it.
        hud = UIMain_0316::getExistingInstance()->getUIMainLogic();
        hud->registerEvent();
        hud->initInterfaceState();
        hud->initUIHook();
        bag.listen();
        tick();
    }
    void TearDown() override {
        // Windows and autoreleased objects are let go while the scene and managers of the base
        // fixture still stand, since their destructors may reach for them.
        hostedWindowTable().reset();
        engine::AutoreleasePool::instance().drain();
        DungeonTest::TearDown();
        DBManager::purgeSharedDBManager();
        // Drops the fixed clock so that it doesn't carry over into tests that run later in the
        // same process.
        engine::setTimeSource(nullptr);
    }

    // Gives null when the HUD hosts no such window. logic() and start() pass that null on, so a
    // test can assert on the last link of the chain alone.
    UIHookEnd* report() const { return dynamic_cast<UIHookEnd*>(hud->getHostedWindow("UIHookEnd")); }
    UIHookLogic* logic() const { return report() ? report()->getLogic() : nullptr; }
    UIHookStart* start() const { return logic() ? logic()->getStartView() : nullptr; }
    // Looks among the manager's windows by id, not among those the HUD hosts. The result is null
    // both when the id isn't open and when it belongs to another type.
    template <class W> static W* window(int id) {
        return dynamic_cast<W*>(UIWindowManager::getInstance()->getUI(id));
    }
    // Changes the answer to the next query and nothing on screen; call bagChanged() afterwards to
    // refresh a window that is already open.
    void holdItem(int id, int count) { bag.counts[id] = count; }
    static void raise(int event) { Events::EventInterface::ExecuteCallbackEvent(event); }
    // Returns a reference to the shared data, so what a test writes is what the windows read.
    static HookData& hook() { return *DataManager::getInstance()->getHookData(); }
    // Fills an existing slot in place. The defaults make an unclaimed run with small totals, so a
    // test names just the values it checks.
    static void storeRun(HookDB& run, const std::string& key, int start, int end, int exp = 10,
                         int zhenqi = 5, int received = 0) {
        run.m_strKey = key;
        run.m_nStartTime = start;
        run.m_nEndTime = end;
        run.m_nExp = exp;
        run.m_nZhenqi = zhenqi;
        run.m_nReceived = static_cast<uint8_t>(received);
    }
    // Lists the container's children in order, which the record test relies on as the order of the
    // stored runs. A child of another type would appear as null.
    static std::vector<UIHookRecordScrollViewList*> rowsOf(UIHookRecord* records) {
        std::vector<UIHookRecordScrollViewList*> rows;
        engine::Node* container = records->getScrollView()->getContainer();
        for (std::size_t i = 0; i < container->getChildrenCount(); ++i)
            rows.push_back(dynamic_cast<UIHookRecordScrollViewList*>(container->getChildAt(i)));
        return rows;
    }
    static void bagChanged() { raise(Events::CE_UI_PACKAGE_UPDATE); }

    UIMainLogic* hud = nullptr;
    BagCounts bag;
};

// Each case opens the window, types a count, starts and confirms. The bodies are compared once at
// the end, so their order and number count as well as their values.
TEST_F(HookWindowsTest, TheTypedCountStaysWithinOneAndTheBagsCharmsAndTheStartSendsIt) {
    WalkServer server;
    struct Case {
        const char* typed;
        int held;
        const char* shown;
        int sent;
        bool pressReturn;
    };
    // The bag's limit wins over the minimum of 1, so 7 with none held becomes 0. The count travels
    // in one byte: 300 stays on screen but is sent as 255, where a plain cut to a byte would give
    // 44. The last case skips the return key, so the start button has to take the typed text by
    // itself.
    const Case cases[] = {{"0", 5, "1", 1, true}, {"-3", 5, "1", 1, true}, {"abc", 5, "1", 1, true},
                          {"9", 5, "5", 5, true}, {"7", 0, "0", 0, true},  {"300", 400, "300", 255, true},
                          {"4", 5, "4", 4, false}};
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " with " + std::to_string(c.held));
        // Set before the opening event, so the window already finds the new count when it asks.
        holdItem(kCharm, c.held);
        raise(Events::CE_UI_MSG_HANGUP_START);
        ASSERT_NE(start(), nullptr);
        ASSERT_TRUE(start()->isVisible());
        // An opening puts the count back to 1 even with an empty bag, so nothing typed in the
        // previous case is left over.
        EXPECT_EQ(start()->getCountBox()->getText(), "1");
        EXPECT_EQ(textOf(start()->getTimeLabel()), "1charms");
        EXPECT_FALSE(logic()->getChoseFlag());
        start()->getCountBox()->setText(c.typed);
        if (c.pressReturn)
            logic()->editBoxReturn(start()->getCountBox());
        start()->onClickButtonCallBack_UIHookStarkBtn01(nullptr, kUp);
        EXPECT_EQ(start()->getCountBox()->getText(), c.shown);
        EXPECT_EQ(textOf(start()->getTimeLabel()), std::string(c.shown) + "charms");
        ASSERT_NE(UITips2::getShared(), nullptr);
        EXPECT_EQ(textOf(UITips2::getShared()->getLabel()), "Start?");
        // The start button just raises the question; confirming it is what sends the message and
        // hides the window.
        UITips2::getShared()->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
        EXPECT_FALSE(start()->isVisible()) << "confirming hides the window";
        expected.push_back(int8(c.sent) + int8(0));
    }
    // The option ticked is sent too, and a new opening clears it.
    raise(Events::CE_UI_MSG_HANGUP_START);
    start()->onClickButtonCallBack_UIHookStartChoseBtn(nullptr, kUp);
    EXPECT_TRUE(logic()->getChoseFlag());
    // Called directly, without the question. The opening has reset the count to 1 and the option
    // is ticked, hence the body 1, 1.
    logic()->liXianGuaJi(nullptr);
    expected.push_back(int8(1) + int8(1));
    raise(Events::CE_UI_MSG_HANGUP_START);
    EXPECT_FALSE(logic()->getChoseFlag());
    // Eight bodies in all: seven from the cases and the one with the option ticked.
    EXPECT_EQ(server.bodies(50585), expected);
}

TEST_F(HookWindowsTest, TheReportListsTheTotalsAndItemsFromTheTopAndEveryCloseClaims) {
    WalkServer server;
    ASSERT_NE(logic(), nullptr);
    HookData2* summary = DataManager::getInstance()->getHookData2();
    summary->m_nStartTime = kNow - kHour;
    summary->m_nEndTime = kNow;
    raise(Events::CE_UI_MSG_HANGUP_END);
    ASSERT_TRUE(report()->isVisible());
    // This label is kept across the second opening below, which must therefore refill the same
    // label and not build a new one.
    engine::LabelTTF* label = logic()->getReportCell()->getText();
    // Totals of zero get no line, so the text starts with the blank line that would follow them.
    EXPECT_EQ(label->getString(), "\nFrom 11-14 21:13:20\nTo 11-14 22:13:20\n");
    EXPECT_GE(label->getContentSize().height, 60.0f);

    summary->m_nHookValue1 = 100;
    for (int i = 0; i < 10; ++i) {
        summary->m_arrGoods->addObject(engine::Integer::create(3000 + i));
        summary->m_arrCount->addObject(engine::Integer::create(i + 1));
    }
    // The report reads the summary when it opens, so the event is raised again after the totals
    // and goods change.
    raise(Events::CE_UI_MSG_HANGUP_END);
    EXPECT_EQ(label->getString().rfind("- Exp 100\n\nFrom ", 0), 0u) << label->getString();
    EXPECT_NE(label->getString().find(" * 10\nTo "), std::string::npos);
    // At 20 a line this is 280, room for fourteen lines: the experience, a blank, the start, ten
    // items and the end.
    const float height = 20.0f * (1 + 12) + 20.0f;
    EXPECT_GE(label->getContentSize().height, height);
    engine::ScrollView* scroll = report()->getReportView();
    const float content = scroll->getContentSize().height;
    EXPECT_GE(content, height);
    EXPECT_FLOAT_EQ(label->getPositionY(), content);
    // Moves the container so that its top edge meets the top of the view. With a view 200 high and
    // content of 280 it would sit at -80, showing the first lines first.
    EXPECT_FLOAT_EQ(scroll->getContainer()->getPositionY(), scroll->getViewSize().height - content);

    report()->onClickButtonCallBack_UIHookEndBtn02(nullptr, kUp);
    EXPECT_FALSE(report()->isVisible());
    report()->onClickButtonCallBack_UIHookEndBtn03(nullptr, kUp);
    report()->onClickButtonCallBack_UIHookEndCloseBtn(nullptr, kUp);
    // One claim per button, including the two pressed after the report was already hidden.
    EXPECT_EQ(server.bodies(90005).size(), 3u);
}

TEST_F(HookWindowsTest, TheClaimWindowSwapsClaimAndBuyWithTheTicketAndClaimsTheStoredRun) {
    WalkServer server;
    storeRun(hook().m_hookDB, "run-1", kNow - 25 * kHour, kNow, 700, 80);
    raise(Events::CE_UI_HOOKEND2NEW_OPEN);
    UIHookEnd2New* claim = window<UIHookEnd2New>(42);
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(claim->isVisible());
    // Hours are not folded into days: a run of 25 hours reads 25, not 1.
    EXPECT_EQ(textOf(claim->getDurationLabel()), "25:00:00");
    EXPECT_EQ(textOf(claim->getExpLabel()), "700");
    EXPECT_EQ(textOf(claim->getZhenqiLabel()), "80");
    EXPECT_FALSE(claim->getClaimBtn()->isVisible());
    EXPECT_TRUE(claim->getBuyBtn()->isVisible());
    claim->onClickButtonCallBack_UIHookEnd2NewMBtn02(nullptr, kUp);
    // Buying asks for the ticket by id, followed by a zero byte.
    EXPECT_EQ(server.bodies(12107), std::vector<std::string>{int32(kTicket) + int8(0)});

    holdItem(kTicket, 1);
    bagChanged();
    EXPECT_TRUE(claim->getClaimBtn()->isVisible());
    EXPECT_TRUE(claim->getClaimBtn()->isEnabled());
    EXPECT_FALSE(claim->getBuyBtn()->isVisible());
    EXPECT_EQ(textOf(claim->getHeldLabel()), "1");

    // Claiming closes the window while its own button handler is still running, so the test holds
    // a reference to keep the object alive through the call.
    engine::RefPtr<UIHookEnd2New> held(claim);
    claim->onClickButtonCallBack_UIHookEnd2NewMBtn01(nullptr, kUp);
    EXPECT_EQ(server.bodies(90003), std::vector<std::string>{text("run-1")});
    EXPECT_EQ(window<UIHookEnd2New>(42), nullptr);

    // A second opening while open closes it.
    raise(Events::CE_UI_HOOKEND2NEW_OPEN);
    ASSERT_NE(window<UIHookEnd2New>(42), nullptr);
    raise(Events::CE_UI_HOOKEND2NEW_OPEN);
    UIHookEnd2New* again = window<UIHookEnd2New>(42);
    // Either outcome counts as closed: the window gone from the manager, or still there but
    // hidden.
    EXPECT_TRUE(again == nullptr || !again->isVisible());
}

TEST_F(HookWindowsTest, WithoutAStoredRunTheClaimWindowKeepsTheLayoutAndClaimSendsNothing) {
    WalkServer server;
    raise(Events::CE_UI_HOOKEND2NEW_OPEN);
    UIHookEnd2New* claim = window<UIHookEnd2New>(42);
    ASSERT_NE(claim, nullptr);
    // With no run to show, the window leaves the texts that came with its layout.
    EXPECT_EQ(textOf(claim->getDurationLabel()), "00:00:00");
    EXPECT_EQ(textOf(claim->getExpLabel()), "0");
    claim->onClickButtonCallBack_UIHookEnd2NewMBtn01(nullptr, kUp);
    // The button closes the window even when there is nothing to claim, so the object is looked up
    // again by id and not through the old pointer.
    EXPECT_EQ(window<UIHookEnd2New>(42), nullptr);
    EXPECT_TRUE(server.bodies(90003).empty());
}

TEST_F(HookWindowsTest, TheRecordListShowsUnclaimedRunsWithTheirDaysAndTimesAndClosesWhenNoneIsLeft) {
    WalkServer server;
    // Runs from 20:13:20 to 21:13:20 on the current day.
    const int today = kNow - 2 * kHour;
    // Yesterday from 23:50 to 01:10 today.
    const int yesterday = kMidnight - 10 * 60;
    const int earlier = kNow - 3 * 24 * kHour;
    HookListDB& list = hook().m_hookListDB;
    // The count says how many slots of the array are in use, so it is set along with them.
    list.m_nHookNum = 3;
    storeRun(list.m_arrHooks[0], "a", today, today + kHour);
    storeRun(list.m_arrHooks[1], "b", yesterday, yesterday + 80 * 60);
    storeRun(list.m_arrHooks[2], "", earlier, earlier + 25 * kHour);
    raise(Events::CE_UI_HOOKRECORD_OPEN);
    UIHookRecord* records = window<UIHookRecord>(43);
    ASSERT_NE(records, nullptr);
    ASSERT_TRUE(records->isVisible());
    std::vector<UIHookRecordScrollViewList*> rows = rowsOf(records);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(textOf(rows[0]->getPrefixLabel()), "Today");
    // This run began 22 h 23 min 20 s ago, less than a full day, so the name must come from the
    // calendar day of its start and not from the hours elapsed.
    EXPECT_EQ(textOf(rows[1]->getPrefixLabel()), "Yesterday");
    EXPECT_EQ(textOf(rows[2]->getPrefixLabel()), "Earlier");
    EXPECT_EQ(textOf(rows[1]->getTimeLabel()), "23:50 - 01:10");
    EXPECT_EQ(textOf(rows[1]->getContinueLabel()), "01:20:00");
    EXPECT_EQ(textOf(rows[2]->getContinueLabel()), "25:00:00");
    EXPECT_EQ(textOf(records->getNumberLabel()), "0");
    const float top = records->getScrollView()->getContentSize().height;
    // The first run sits at the top: its lower edge is one row height below the top of the
    // content.
    EXPECT_FLOAT_EQ(rows[0]->getPositionY(), top - rows[0]->getContentSize().height);
    for (UIHookRecordScrollViewList* row : rows) {
        EXPECT_TRUE(row->getBuyBtn()->isVisible());
        EXPECT_FALSE(row->getGetBtn()->isVisible());
    }

    holdItem(kTicket, 2);
    bagChanged();
    // Fetched again because a refresh may rebuild the list, which would leave the earlier row
    // pointers dangling.
    rows = rowsOf(records);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(textOf(records->getNumberLabel()), "2");
    for (UIHookRecordScrollViewList* row : rows) {
        EXPECT_TRUE(row->getGetBtn()->isVisible());
        EXPECT_FALSE(row->getBuyBtn()->isVisible());
    }
    rows[0]->onClickButtonCallBack_HookRecordScrollViewListGetBtn(nullptr, kUp);
    rows[2]->onClickButtonCallBack_HookRecordScrollViewListGetBtn(nullptr, kUp);
    EXPECT_EQ(server.bodies(90003), std::vector<std::string>{text("a")}) << "an empty key sends nothing";

    // Every run received: the list closes instead of showing empty.
    for (HookDB& run : list.m_arrHooks)
        run.m_nReceived = 1;
    bagChanged();
    EXPECT_FALSE(records->isVisible());
    raise(Events::CE_UI_HOOKRECORD_OPEN);
    // Here the window must still exist under its id, merely hidden, as the result is used without
    // a null check.
    EXPECT_FALSE(window<UIHookRecord>(43)->isVisible());
}
