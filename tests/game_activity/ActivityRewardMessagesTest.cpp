// The activity entries' messages as the network delivers them: the reward
// list and its badge flags, the online reward's countdown, and the
// limited-time activities' list, details and claims in the schedule store
// and the window they fill.
#include <algorithm>
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "data/DataManager.h"
#include "data/activity/ActTimeDataMgr.h"
#include "data/activity/ActivityOnLineData.h"
#include "engine/base/Array.h"
#include "manager/ui/uimain/Activity/UILimitedTimeActivity.h"
#include "manager/ui/uimain/Activity/UIScrollLimitedTimeActivity01.h"
#include "manager/ui/uimain/Activity/UITimeActivityLogic.h"
#include "support/RaisedEvents.h"

using namespace activity_test;

namespace {

constexpr int kRewardList = 57000;
constexpr int kListInfo = 57002;
constexpr int kCountdown = 50714;
constexpr int kCountdownEnd = 50716;
constexpr int kTimeList = 53054;
constexpr int kTimeDetails = 53056;
constexpr int kTimeClaimed = 53058;

struct Entry {
    int type;
    int state;
};

struct Slot {
    int id;
    std::string text;
    int state;
    int awards;
};

std::string entries(const std::vector<Entry>& list) {
    WireBytes body;
    body.i32(static_cast<int>(list.size()));
    for (const Entry& entry : list)
        body.i16(entry.type).u8(entry.state);
    return body;
}

std::string announced(const std::vector<std::pair<int, std::string>>& list) {
    WireBytes body;
    body.i16(static_cast<int>(list.size()));
    for (const auto& [type, name] : list)
        body.i16(type).text(name).i32(9);
    return body;
}

std::string details(int type, const std::vector<Slot>& slots) {
    WireBytes body;
    body.i16(type)
        .text("remark")
        .text("all week")
        .text("line one\nline two")
        .u8(static_cast<int>(slots.size()));
    for (const Slot& slot : slots) {
        body.i32(slot.id).text(slot.text).u8(slot.state).i32(3).i16(slot.awards);
        for (int a = 0; a < slot.awards; ++a)
            body.i32(7101 + a).i32(a + 1);
    }
    return body;
}

std::string goods(int count) {
    WireBytes body;
    body.u8(count);
    for (int i = 0; i < count; ++i)
        body.i32(7101 + i).u8(i + 1);
    return body;
}

class ActivityRewardMessagesTest : public ActivityTest {
protected:
    static DataManager* state() { return DataManager::getInstance(); }
    static ActivityOnLineData* online() { return state()->getActivityOnLineData(); }
    static int activities() {
        engine::Array* list = state()->getActivityList();
        return list ? static_cast<int>(list->count()) : 0;
    }
    static ActivityTimeItem* slot(int type, int id) {
        ActivityTimeData* record = state()->getActivityTimeData(type);
        return record ? record->getActivityTimeItem(id) : nullptr;
    }
    static int slots(int type) {
        ActivityTimeData* record = state()->getActivityTimeData(type);
        engine::Array* items = record ? record->getActivityTimeItemArray() : nullptr;
        return items ? static_cast<int>(items->count()) : 0;
    }
};

TEST_F(ActivityRewardMessagesTest, TheRewardListIsKeptAndItsWaitingCountRaised) {
    Raised raised({431});
    receive(kRewardList, entries({{104, 1}, {85, 0}, {105, 1}, {106, 2}}));
    ASSERT_EQ(state()->activityRewards.size(), 4u);
    EXPECT_EQ(state()->activityRewardCount, 4);
    EXPECT_EQ(state()->activityRewards[2].type, 105);
    EXPECT_EQ(state()->activityRewards[3].state, 2);
    ASSERT_EQ(raised.counts[431], 1);
    EXPECT_EQ(raised.payloads.back().nParam1[0], 2) << "only state 1 waits";

    receive(kRewardList, WireBytes().i32(-3));
    EXPECT_TRUE(state()->activityRewards.empty()) << "a negative count is an empty list";
    EXPECT_EQ(state()->activityRewardCount, 0);
    EXPECT_EQ(raised.counts[431], 2);
}

TEST_F(ActivityRewardMessagesTest, TheListInfoSetsTheFlagsOfWaitingEntriesOnly) {
    struct Case {
        const char* name;
        std::vector<Entry> list;
        bool wheel;
        bool openServer;
        int waiting;
    };
    const Case cases[] = {
        {"nothing waits", {{111, 0}, {112, 2}, {104, 0}}, false, false, 0},
        {"the wheel waits, the open-server entry does not", {{111, 1}, {112, 0}}, true, false, 1},
        {"both wait beside another", {{112, 1}, {104, 1}, {111, 1}}, true, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        state()->setXYZPan(!c.wheel);
        state()->setKFHDong(!c.openServer);
        state()->setActivityFlickerNum(99);
        receive(kListInfo, entries(c.list));
        EXPECT_EQ(state()->getXYZPan(), c.wheel);
        EXPECT_EQ(state()->getKFHDong(), c.openServer);
        EXPECT_EQ(state()->getActivityFlickerNum(), c.waiting);
        EXPECT_TRUE(state()->activityRewards.empty()) << "the info message keeps no list";
    }
}

TEST_F(ActivityRewardMessagesTest, TheRewardListsRefuseBodiesOfAnotherSize) {
    receive(kRewardList, entries({{104, 1}}).substr(0, 6));
    EXPECT_TRUE(state()->activityRewards.empty()) << "one byte short";
    receive(kRewardList, entries({{104, 1}}) + std::string(1, '\0'));
    EXPECT_TRUE(state()->activityRewards.empty()) << "one byte over";
    receive(kRewardList, entries(std::vector<Entry>(19, Entry{104, 1})));
    EXPECT_EQ(state()->activityRewards.size(), 19u);
}

TEST_F(ActivityRewardMessagesTest, ACountdownStartsAndItsEndMakesTheRewardReady) {
    Raised raised({326});
    receive(kCountdown, WireBytes().i32(5).i32(3725).raw(goods(2)));
    EXPECT_TRUE(online()->getIsHaveActivity());
    EXPECT_FALSE(online()->getIsActivityEnd());
    EXPECT_EQ(online()->getTime(), 3725);
    ASSERT_EQ(online()->getOnlineGoodsList().m_vecGoods.size(), 2u);
    EXPECT_EQ(online()->getOnlineGoodsList().m_vecGoods[0].m_nGoodsID, 7101);
    EXPECT_EQ(raised.counts[326], 1);

    receive(kCountdownEnd, WireBytes().i32(5).raw(goods(1)));
    EXPECT_TRUE(online()->getIsHaveActivity());
    EXPECT_TRUE(online()->getIsActivityEnd());
    EXPECT_EQ(online()->getTime(), 0);
    EXPECT_EQ(online()->getOnlineGoodsList().m_vecGoods.size(), 1u);
    EXPECT_EQ(raised.counts[326], 2);
}

TEST_F(ActivityRewardMessagesTest, ACountdownOfNoSecondsWaitsForItsEnd) {
    receive(kCountdown, WireBytes().i32(0).i32(0).raw(goods(1)));
    EXPECT_TRUE(online()->getIsHaveActivity());
    EXPECT_FALSE(online()->getIsActivityEnd()) << "not ready until the end message";
    EXPECT_EQ(online()->getTime(), 0);
}

TEST_F(ActivityRewardMessagesTest, CountdownBodiesOfAnotherSizeAreRefused) {
    Raised raised({326});
    receive(kCountdown, WireBytes().i32(0).i32(30).raw(goods(2)).raw(std::string(1, '\0')));
    receive(kCountdown, WireBytes().i32(0).i32(30).raw(goods(2)).str().substr(0, 17));
    receive(kCountdownEnd, WireBytes().i32(0).raw(goods(2)).str().substr(0, 14));
    EXPECT_EQ(raised.counts[326], 0);
    EXPECT_FALSE(online()->getIsHaveActivity());
}

TEST_F(ActivityRewardMessagesTest, AnnouncedActivitiesAreKeptOncePerName) {
    receive(kTimeList, announced({{3, "Harvest"}, {4, "Moon"}, {8, "Harvest"}}));
    ASSERT_EQ(activities(), 2);
    ActivityTimeData* harvest = state()->getActivityTimeData(8);
    ASSERT_NE(harvest, nullptr);
    EXPECT_EQ(harvest->getActivityTimeName(), "Harvest");
    EXPECT_EQ(state()->getActivityTimeData(3), nullptr);

    receive(kTimeList, announced({}));
    EXPECT_EQ(activities(), 2) << "an empty list leaves the store";
}

TEST_F(ActivityRewardMessagesTest, DetailsFillTheAnnouncedActivityAndMergeItsSlots) {
    receive(kTimeList, announced({{3, "Harvest"}}));
    receive(kTimeDetails, details(3, {{11, "Reach level 10", 1, 2}, {12, "Reach level 20", 0, 6}}));
    ActivityTimeData* record = state()->getActivityTimeData(3);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getActivityTimeRemark(), "remark");
    EXPECT_EQ(record->getActivityTimeTime(), "all week");
    EXPECT_EQ(record->getActivityTimeText(), "line one\nline two");
    ASSERT_EQ(slots(3), 2);
    ASSERT_NE(slot(3, 12), nullptr);
    EXPECT_EQ(slot(3, 12)->getAwardArray()->count(), 6u);
    EXPECT_EQ(slot(3, 11)->getRecive(), 1);

    receive(kTimeDetails, details(3, {{11, "Reach level 10 now", 2, 1}}));
    EXPECT_EQ(slots(3), 2) << "a slot the message leaves out stays";
    EXPECT_EQ(slot(3, 11)->getActText(), "Reach level 10 now");
    EXPECT_EQ(slot(3, 11)->getRecive(), 2);
    EXPECT_EQ(slot(3, 11)->getAwardArray()->count(), 1u);
}

TEST_F(ActivityRewardMessagesTest, DetailsBeyondTheLimitsOrForUnknownActivitiesChangeNothing) {
    receive(kTimeList, announced({{3, "Harvest"}}));
    receive(kTimeDetails, details(3, {{11, "keep", 1, 1}}));
    std::vector<Slot> fiftyOne;
    for (int i = 0; i < 51; ++i)
        fiftyOne.push_back({100 + i, "s", 0, 1});
    std::vector<Slot> fifty(fiftyOne.begin(), fiftyOne.end() - 1);
    struct Case {
        const char* name;
        int type;
        std::vector<Slot> list;
    };
    const Case cases[] = {
        {"51 slots", 3, fiftyOne},
        {"a slot of 7 awards", 3, {{12, "seven", 1, 7}}},
        {"an activity never announced", 9, {{12, "other", 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        receive(kTimeDetails, details(c.type, c.list));
        EXPECT_EQ(slots(3), 1);
        EXPECT_EQ(slot(3, 11)->getActText(), "keep");
        EXPECT_EQ(state()->getActivityTimeData(9), nullptr);
    }
    receive(kTimeDetails, details(3, fifty));
    EXPECT_EQ(slots(3), 51) << "fifty slots are the most one activity carries";
}

TEST_F(ActivityRewardMessagesTest, AClaimAnswerSetsTheSlotsStateOnlyWhereBothAreKnown) {
    receive(kTimeList, announced({{3, "Harvest"}}));
    receive(kTimeDetails, details(3, {{11, "a", 1, 1}, {12, "b", 1, 1}}));
    receive(kTimeClaimed, WireBytes().i16(3).i32(11).u8(2));
    EXPECT_EQ(slot(3, 11)->getRecive(), 2);
    EXPECT_EQ(slot(3, 12)->getRecive(), 1);
    receive(kTimeClaimed, WireBytes().i16(3).i32(99).u8(5));
    receive(kTimeClaimed, WireBytes().i16(9).i32(12).u8(5));
    EXPECT_EQ(slot(3, 12)->getRecive(), 1);
    EXPECT_EQ(slots(3), 2);
}

} // namespace

namespace {

constexpr int kAskDetails = 53055;
constexpr int kAskClaim = 53057;

// The limited-time window as the answers fill it.
class TimeActivityWindowTest : public ActivityRewardMessagesTest {
protected:
    UITimeActivityLogic* logic() const { return hud()->getUITimeActivityLogic(); }
    UILimitedTimeActivity* window() const { return logic()->getWindow(); }
    UILimitedTimeActivityScroll* pane() const {
        return dynamic_cast<UILimitedTimeActivityScroll*>(window()->getDetail()->getContainer());
    }
    CustomTimeActivity* row(int i) const {
        return dynamic_cast<CustomTimeActivity*>(pane()->getRows()->getChildren()->objectAtIndex(i));
    }
    CCSpriteButton* listButton(int k) const {
        auto* entry = dynamic_cast<UIScrollLimitedTimeActivity01*>(
            window()->getList()->getContainer()->getChildren()->objectAtIndex(k));
        return entry ? entry->getButton() : nullptr;
    }
    static std::vector<Slot> many(int count) {
        std::vector<Slot> list;
        for (int i = 0; i < count; ++i)
            list.push_back({20 + i, "slot", 1, 1});
        return list;
    }
};

TEST_F(TimeActivityWindowTest, AnEmptyListShowsTheWindowAndAsksForNoDetails) {
    connect();
    receive(kTimeList, announced({}));
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->getList()->getContainer()->getChildrenCount(), 0u);
    EXPECT_TRUE(sent(kAskDetails).empty());

    receive(kTimeList, announced({{3, "Harvest"}, {4, "Moon"}}));
    EXPECT_EQ(sent(kAskDetails), std::vector<std::string>{WireBytes().i16(3)}) << "the first is picked";
    EXPECT_EQ(listButton(1)->getTag(), 4);
    receive(kTimeList, announced({}));
    EXPECT_EQ(window()->getList()->getContainer()->getChildrenCount(), 2u) << "the store stays and shows";
}

TEST_F(TimeActivityWindowTest, SlotRowsShowUpToFourAwardsAndTheirClaimState) {
    receive(kTimeList, announced({{3, "Harvest"}}));
    receive(kTimeDetails,
            details(3, {{11, "none", 0, 0}, {12, "open", 1, 6}, {13, "two", 2, 1}, {14, "five", 5, 1}}));
    ASSERT_EQ(pane()->getRows()->getChildrenCount(), 4u);
    EXPECT_EQ(window()->getRemark()->getString(), "remark");
    EXPECT_EQ(pane()->getTime()->getString(), "all week");
    struct Case {
        int row;
        int awards;
        bool button;
        bool enabled;
    };
    for (const Case& c : {Case{0, 0, true, false}, Case{1, 4, true, true}, Case{2, 1, false, false},
                          Case{3, 1, false, false}}) {
        SCOPED_TRACE(c.row);
        CustomTimeActivity* slot = row(c.row);
        int shown = 0;
        for (int i = 0; i < CustomTimeActivity::kCells; ++i)
            shown += slot->getCell(i)->isVisible() ? 1 : 0;
        EXPECT_EQ(shown, c.awards);
        EXPECT_EQ(slot->getClaimBtn()->isVisible(), c.button);
        EXPECT_EQ(slot->getClaimedMark()->isVisible(), !c.button);
        if (c.button) {
            EXPECT_EQ(slot->getClaimBtn()->isEnabled(), c.enabled);
        }
    }
}

TEST_F(TimeActivityWindowTest, AClaimKeepsThePaneWherePickingAnotherOpensAtTheTop) {
    connect();
    receive(kTimeList, announced({{3, "Harvest"}, {4, "Moon"}}));
    receive(kTimeDetails, details(3, many(12)));
    const float top = pane()->getPositionY();
    pane()->setPositionY(top + 200);
    press(row(0)->getClaimBtn());
    EXPECT_EQ(sent(kAskClaim), std::vector<std::string>{WireBytes().i32(20)});
    receive(kTimeClaimed, WireBytes().i16(3).i32(20).u8(2));
    EXPECT_FLOAT_EQ(pane()->getPositionY(), top + 200);
    EXPECT_TRUE(row(0)->getClaimedMark()->isVisible());

    press(listButton(1));
    receive(kTimeDetails, details(4, many(12)));
    EXPECT_FLOAT_EQ(pane()->getPositionY(), top);
}

TEST_F(TimeActivityWindowTest, AReplyForAnotherActivityShowsItsPaneAndKeepsTheHighlight) {
    receive(kTimeList, announced({{3, "Harvest"}, {4, "Moon"}}));
    ASSERT_EQ(logic()->getSelectedButton(), listButton(0));
    receive(kTimeDetails, details(4, {{31, "moon slot", 1, 1}}));
    EXPECT_EQ(logic()->getSelectedType(), 4);
    EXPECT_EQ(row(0)->getText()->getText(), "moon slot");
    EXPECT_TRUE(listButton(0)->isHighlighted());
    EXPECT_FALSE(listButton(1)->isHighlighted());
}

TEST_F(TimeActivityWindowTest, TheDescriptionCountsAPieceAndEachSixtyBytes) {
    receive(kTimeList, announced({{3, "Harvest"}}));
    receive(kTimeDetails, details(3, {}));
    struct Case {
        std::string text;
        int lines;
    };
    engine::LabelTTF* label = pane()->getDescribe();
    const float line = label->getFontSize() + 5;
    for (const Case& c : {Case{std::string(130, 'a'), 3}, Case{"one\n\n\ntwo", 2}, Case{"", 0}}) {
        pane()->setTactivityText(c.text);
        EXPECT_EQ(pane()->getLineCount(), c.lines) << c.text;
        // The label is as high as the lines the pane makes room for, so none is cut off.
        EXPECT_FLOAT_EQ(label->getDimensions().height, line * std::max(1, c.lines)) << c.text;
        EXPECT_FLOAT_EQ(label->getDimensions().width, label->getFontSize() * 30) << c.text;
    }
}

TEST_F(TimeActivityWindowTest, ClosingDropsTheWindowAndTheRecords) {
    receive(kTimeList, announced({{3, "Harvest"}}));
    window()->onClickButtonCallBack_UILimitedTimeActivityBtn(nullptr, 0);
    EXPECT_EQ(activities(), 0);
    EXPECT_EQ(logic()->getSelectedType(), -1);
    EXPECT_NE(window(), nullptr) << "the next use loads it again";
    EXPECT_FALSE(window()->isVisible());
}

} // namespace
