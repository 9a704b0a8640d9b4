// The assistant window: its pages, badges and titles from the profit and
// need replies, the row countdown and stars, page changes, and what each
// row's go button does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RiseOrderFixture.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/Assistant/UIAssistant.h"
#include "manager/ui/uimain/Assistant/UIAssistantContent.h"
#include "manager/ui/uimain/Assistant/UIAssistantLogic.h"
#include "support/FrameStepper.h"
#include "support/RaisedEvents.h"

using namespace riseorder_test;

namespace {

// Message numbers as receive() takes them. The need reply fills the rows of the later pages; the
// profit reply fills the three blocks of page 1 and brings the window up.
constexpr int kNeedReply = 40038;
constexpr int kProfitReply = 40032;

// The fields a test varies in one need row. Their order is chosen for short initialisers and
// differs from the order in which needReply writes them.
struct Need {
    int id;
    // The row is listed one page further on than this number: 1 goes to page 2, 3 to page 4.
    int pageKind;
    // Decides what the row's button does and how value is read. With 3 the row counts down value
    // seconds; with 0 or 1 value picks what a press opens.
    int kind;
    int value;
    int stars = 0;
    // A done row is still listed, but loses its open marker and is left out of the page's badge.
    int done = 0;
};

// One count byte, then the rows with no gaps. The handler reads the fields by position, so the
// calls must keep this order and these widths. Fields that no test varies get constants.
std::string needReply(const std::vector<Need>& needs) {
    WireBytes bytes;
    bytes.u8(static_cast<uint8_t>(needs.size()));
    for (const Need& n : needs)
        bytes.i32(n.id)
            .i32(7)
            .text("Need " + std::to_string(n.id))
            .text("text")
            .u8(n.stars)
            .u8(n.kind)
            .i32(n.value)
            .i16(3)
            .i16(4)
            .i32(-1)
            .u8(n.pageKind)
            .u8(n.done);
    return bytes;
}

struct RowA {
    int id;
    int kind;
    int value;
};

// Block A rows as given, two block B rows and one block C row.
std::string profitReply(const std::vector<RowA>& rows) {
    WireBytes bytes;
    bytes.u8(static_cast<uint8_t>(rows.size()));
    for (const RowA& a : rows)
        bytes.u8(a.id)
            .text("A" + std::to_string(a.id))
            .i16(1)
            .i16(3)
            .u8(a.kind)
            .i32(a.value)
            .i16(0)
            .i16(0)
            .i32(-1);
    // Both block B rows are unfinished, at 1 of 2 and 0 of 2, which is where that block's count of
    // 2 comes from.
    bytes.u8(2).u8(1).text("B1").i16(1).i16(2).u8(2).text("B2").i16(0).i16(2);
    bytes.u8(1).u8(1).text("C1").i32(77);
    return bytes;
}

class AssistantTest : public RiseOrderTest {
protected:
    // The base set-up goes first, since hud() is needed to fetch the assistant logic.
    void SetUp() override {
        RiseOrderTest::SetUp();
        assistant = hud().getUIAssistantLogic();
        ASSERT_NE(assistant, nullptr);
    }
    // Held here: the HUD's getter loads a window each time it is asked.
    UIAssistantLogic& logic() const { return *assistant; }
    // Asked for again on each use: closing the window makes this null, so a pointer kept across a
    // press may no longer be good.
    UIAssistant* window() const { return logic().getAssistant(); }
    // The rows of one page in list order, as plain pointers that nothing here keeps alive. Fetch
    // them again after a reply that rebuilds the window.
    std::vector<engine::Node*> listed(int page) const {
        std::vector<engine::Node*> nodes;
        for (engine::Ref* object : window()->getPage(page)->getList()->getContainer()->getChildren()->data())
            nodes.push_back(static_cast<engine::Node*>(object));
        return nodes;
    }
    // at() throws on an index past the rows instead of reading beyond them, and the cast gives
    // null for a node of another type.
    UIAssistantContentList01* need(int page, std::size_t index) const {
        return dynamic_cast<UIAssistantContentList01*>(listed(page).at(index));
    }
    // The block type doubles as the position in page 1, so the blocks must be listed in the order
    // of their type values.
    UIAssistantContent* block(int type) const {
        return dynamic_cast<UIAssistantContent*>(listed(1).at(type));
    }
    // Rows are found by their tag, which is their position within the block and not the id sent in
    // the reply.
    UIAssistantContentList* blockRow(int type, int index) const {
        return dynamic_cast<UIAssistantContentList*>(block(type)->getItemNode()->getChildByTag(index));
    }
    void open(const std::vector<RowA>& rows = {}) { receive(kProfitReply, profitReply(rows)); }
    // Presses a left button and lets the scroll run out. Until it has, further page presses are
    // ignored, and rows react only on the page that is shown.
    void showPage(int page) {
        logic().onClickButtonCallBack_UIAssistantLeftBtn(window()->getLeftButton(page), page);
        stepper.advance(0.6, 0.1f);
    }
    testsupport::FrameStepper stepper;
    UIAssistantLogic* assistant = nullptr;
};

} // namespace

TEST_F(AssistantTest, PagesBadgesAndTitlesFollowTheRepliesAndASecondProfitReplyReplacesTheRows) {
    // Sent before the window exists: the need and reach records are stored first and shown once
    // the profit reply opens it.
    receive(kNeedReply, needReply({{1, 1, 0, 1}, {2, 1, 0, 1, 0, 1}, {3, 3, 0, 1}}));
    receive(kReachReply, WireBytes().u8(0).u8(1).i32(2));
    open();
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->getTitle()->getString(), "Today");
    EXPECT_EQ(block(HelperProA)->getTitle()->getString(), "A");
    // The count is padded with two spaces, which belong to the expected text.
    EXPECT_EQ(block(HelperProA)->getCount()->getString(), "  0");
    EXPECT_EQ(block(HelperProB)->getCount()->getString(), "  2");
    EXPECT_TRUE(block(HelperProB)->getCount()->isVisible());
    EXPECT_FALSE(block(HelperProC)->getCount()->isVisible());
    EXPECT_EQ(blockRow(HelperProC, 0)->getAmount()->getString(), "77");
    EXPECT_EQ(blockRow(HelperProB, 1)->getProgress()->getString(), "0 / 2");
    // An unfinished block B row shows a tip where other rows have a go button.
    EXPECT_TRUE(blockRow(HelperProB, 1)->getTips()->isVisible());
    EXPECT_FALSE(blockRow(HelperProB, 1)->getGoButton()->isVisible());

    // Page 2 lists both rows of kind 1, the done one without the marker and
    // uncounted; page 3 (kind 2) is empty and its button has no badge.
    ASSERT_EQ(listed(2).size(), 2u);
    EXPECT_TRUE(need(2, 0)->getOpenMarker()->isVisible());
    EXPECT_FALSE(need(2, 1)->getOpenMarker()->isVisible());
    EXPECT_EQ(need(2, 0)->getTitle()->getString(), "Need 1");
    EXPECT_TRUE(window()->getBadge(2)->isVisible());
    EXPECT_EQ(window()->getBadgeText(2)->getString(), "1");
    EXPECT_TRUE(listed(3).empty());
    EXPECT_FALSE(window()->getBadge(3)->isVisible());
    EXPECT_FALSE(window()->getBadgeText(3)->isVisible());
    EXPECT_TRUE(window()->getBadge(4)->isVisible());
    // Button 7 has no list behind it. Its number is the count in the reach record of kind 0, here
    // 2.
    EXPECT_EQ(window()->getBadgeText(7)->getString(), "2");
    EXPECT_TRUE(window()->getBadge(7)->isVisible());

    open({{4, 0, 1}});
    EXPECT_EQ(window()->getTitle()->getString(), "Gains");
    EXPECT_EQ(listed(1).size(), 3u);
    EXPECT_EQ(block(HelperProA)->getCount()->getString(), "  1");
    // Still two rows after the second reply. Had they been added to the old ones, there would be
    // four.
    EXPECT_EQ(block(HelperProB)->getItemNode()->getChildrenCount(), 2u);
    EXPECT_EQ(listed(2).size(), 2u);

    // Without a reach record of kind 0 the rise-order badge hides.
    DataManager::getInstance()->removeAllReachData();
    // Removing the records sends no reply, so the badges have to be refreshed by hand.
    logic().InitLiftBtnText();
    EXPECT_FALSE(window()->getBadge(7)->isVisible());
}

TEST_F(AssistantTest, ACountdownRowShowsItsButtonOnlyWhenTheTimeIsUp) {
    // Three cases in one reply: five seconds to wait, a wait already over, and a kind that has no
    // button at all.
    receive(kNeedReply, needReply({{1, 1, 3, 5}, {2, 1, 3, 0}, {3, 1, 5, 0}}));
    open();
    Raised raised({169, 262, 400, 411});
    UIAssistantContentList01* counting = need(2, 0);
    UIAssistantContentList01* ready = need(2, 1);
    EXPECT_TRUE(ready->getGoButton()->isVisible());
    EXPECT_FALSE(ready->getTimeLabel()->isVisible());
    auto* title = dynamic_cast<engine::LabelProtocol*>(ready->getGoButton()->getTitleLabel());
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getString(), "Ready");
    EXPECT_FALSE(need(2, 2)->getGoButton()->isVisible());

    EXPECT_FALSE(counting->getGoButton()->isVisible());
    stepper.step(1.0f);
    EXPECT_TRUE(counting->getTimeLabel()->isVisible());
    // The label shows the time left, so one second into a wait of five it reads four.
    EXPECT_EQ(counting->getTimeLabel()->getString(), "00:00:04");
    // Four seconds have passed after these steps and the button must still be hidden; the next
    // step makes it five.
    stepper.steps(3, 1.0f);
    EXPECT_FALSE(counting->getGoButton()->isVisible());
    stepper.step(1.0f);
    EXPECT_TRUE(counting->getGoButton()->isVisible());
    EXPECT_FALSE(counting->getTimeLabel()->isVisible());

    // The page is shown first, because a press on a row of another page is ignored anyway and
    // would prove nothing.
    showPage(2);
    counting->onClickButtonCallBack_UIAssistantContentList01Btn01(nullptr, 0);
    EXPECT_TRUE(raised.order.empty());
    EXPECT_NE(window(), nullptr);
}

TEST_F(AssistantTest, OneStarGroupShowsForOneToFiveStars) {
    receive(kNeedReply,
            needReply({{1, 1, 0, 0, 0}, {2, 1, 0, 0, 1}, {3, 1, 0, 0, 3}, {4, 1, 0, 0, 5}, {5, 1, 0, 0, 6}}));
    open();
    showPage(2);
    // The group shown is 6 minus the stars: one star shows group 5, five stars show group 1. No
    // stars and six stars show none, written as 0 because the loop's groups start at 1.
    const int shownGroup[] = {0, 5, 3, 1, 0};
    for (std::size_t row = 0; row < 5; ++row)
        for (int group = 1; group <= 5; ++group)
            EXPECT_EQ(need(2, row)->getStarGroup(group)->isVisible(), group == shownGroup[row])
                << "row " << row << " group " << group;
}

TEST_F(AssistantTest, PageChangesWaitForTheScrollAndTheDefaultPageStays) {
    open();
    CCSpriteButton* second = window()->getLeftButton(2);
    logic().onClickButtonCallBack_UIAssistantLeftBtn(second, 2);
    EXPECT_FALSE(logic().isPageReady());
    // The title changes at once, while the page itself is not ready until the scroll ends.
    EXPECT_EQ(window()->getTitle()->getString(), "Page 2");
    logic().onClickButtonCallBack_UIAssistantLeftBtn(window()->getLeftButton(6), 6);
    // The press on button 6 came during the scroll, so it was dropped and not queued.
    EXPECT_EQ(logic().getSelectedButton(), second);
    stepper.advance(0.6, 0.1f);
    EXPECT_TRUE(logic().isPageReady());
    // Blanked so that the next check can tell a title written again from one left over.
    window()->getTitle()->setString("");
    logic().onClickButtonCallBack_UIAssistantLeftBtn(second, 2);
    EXPECT_TRUE(logic().isPageReady());
    EXPECT_EQ(window()->getTitle()->getString(), "Page 2");

    // Without this the HUD would not receive the event raised in the loop.
    hud().registerEvent();
    // Numbers that are no list page fall back to page 1; 7 is a button but has no page. The 6
    // comes last on purpose, as the check after the loop relies on it being kept.
    for (const auto& [asked, shown] : {std::pair<int, int>{7, 1}, {0, 1}, {6, 6}}) {
        Events::EVENTPARAM param;
        param.nParam1[0] = asked;
        Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(362), &param);
        // The window is dropped after the event so that the next opening builds it on the page
        // just asked for.
        logic().releaseUI();
        open();
        EXPECT_EQ(window()->getViewPage(), shown) << asked;
    }
    // Later openings from the HUD keep page 6.
    logic().releaseUI();
    open();
    EXPECT_EQ(window()->getViewPage(), 6);
    EXPECT_EQ(window()->getTitle()->getString(), "Page 6");
}

TEST_F(AssistantTest, TheRiseOrderButtonAsksChapterOneAndCloses) {
    WalkServer server;
    open();
    window()->onClickButtonCallBack_UIAssistantLeftBtn07(nullptr, 0);
    EXPECT_EQ(window(), nullptr);
    // The request body is a single byte holding 1, the chapter number, and it is sent exactly
    // once.
    EXPECT_EQ(server.bodies(kChapterRequest), std::vector<std::string>{std::string(1, '\1')});
}

TEST_F(AssistantTest, RowPressesRaiseSendAndClose) {
    struct Case {
        int kind;
        int value;
        // Only the numbers handed to Raised are recorded, so an empty list means none of those was
        // raised. Values 21 and 23 still close the window.
        std::vector<int> events;
        bool closes;
    };
    const Case needs[] = {
        {0, 1, {411}, true},  {0, 5, {400}, true},  {0, 7, {262}, true},  {0, 15, {285}, true},
        {0, 16, {267}, true}, {0, 17, {318}, true}, {0, 18, {281}, true}, {0, 20, {264}, true},
        {0, 21, {}, true},    {0, 23, {}, true},    {0, 2, {}, false},    {1, 9, {169}, true},
        {1, 3, {}, false},    {4, 1, {}, false},
    };
    for (const Case& c : needs) {
        receive(kNeedReply, needReply({{1, 1, c.kind, c.value}}));
        open();
        // Set up after the window has opened, so that only events from the presses are recorded.
        Raised raised({169, 262, 264, 267, 281, 285, 318, 400, 411});
        // Not on the shown page: nothing.
        need(2, 0)->onClickButtonCallBack_UIAssistantContentList01Btn01(nullptr, 0);
        EXPECT_TRUE(raised.order.empty());
        showPage(2);
        need(2, 0)->onClickButtonCallBack_UIAssistantContentList01Btn01(nullptr, 0);
        EXPECT_EQ(raised.order, c.events) << c.kind << "/" << c.value;
        EXPECT_EQ(window() == nullptr, c.closes) << c.kind << "/" << c.value;
        if (c.value == 1 && c.kind == 0) {
            // Event 411 also carries a number for its receiver in the first parameter; the other
            // cases check only which event was raised.
            EXPECT_EQ(raised.payloads.at(0).nParam1[0], 406);
        }
        // Cases that raise nothing leave the window open, so it is dropped before the next round.
        // Where the press has already closed it, the call finds none.
        logic().releaseUI();
    }

    // A row whose record is gone does nothing.
    receive(kNeedReply, needReply({{1, 1, 0, 5}}));
    open();
    showPage(2);
    // The row on screen outlives its record. With the record, kind 0 and value 5 would raise 400
    // and close the window; the press looks the record up and gives up when there is none.
    DataManager::getInstance()->removeAllHelperNeedData();
    Raised raised({400});
    need(2, 0)->onClickButtonCallBack_UIAssistantContentList01Btn01(nullptr, 0);
    EXPECT_TRUE(raised.order.empty());
    EXPECT_NE(window(), nullptr);
}

TEST_F(AssistantTest, BlockARowsEnterMapsOrOpenFeatures) {
    WalkServer server;
    Raised raised({262, 400});
    open({{4, 1, 3}, {5, 0, 1}});
    // The map row is pressed first because it leaves the window open; the second press closes it.
    blockRow(HelperProA, 0)->onClickButtonCallBack_UIAssistantContentListBtn01(nullptr, 0);
    EXPECT_EQ(server.bodies(85357), std::vector<std::string>{Peer::int32(20321)});
    ASSERT_NE(window(), nullptr);
    blockRow(HelperProA, 1)->onClickButtonCallBack_UIAssistantContentListBtn01(nullptr, 0);
    // Block A reads its values differently from the need rows: value 1 of kind 0 raises 262 here
    // but 411 there.
    EXPECT_EQ(raised.order, std::vector<int>{262});
    EXPECT_EQ(window(), nullptr);
}

TEST_F(AssistantTest, ClosingKeepsTheNeedRowsForTheNextOpening) {
    receive(kNeedReply, needReply({{1, 2, 0, 1}}));
    open({{4, 0, 1}});
    window()->onClickButtonCallBack_UIAssistantCloseBtn(nullptr, 0);
    EXPECT_EQ(window(), nullptr);
    // Closing clears the profit records, which the next profit reply brings again. The need
    // records are not part of that reply, so they have to survive.
    EXPECT_EQ(DataManager::getInstance()->getHelperProAData(4), nullptr);
    open();
    EXPECT_EQ(listed(3).size(), 1u);
    EXPECT_EQ(window()->getBadgeText(3)->getString(), "1");
}
