/*
 * Checks the lists that the client state keeps for the assistant pages, the chapter goals, the
 * reach counters, the tip icons and the timed activities. Most tests add a record, change it and
 * add it again under the same key, then look at what the state returns. Adding under a known key
 * updates the held record and makes no second one. Each list is emptied at the end to show that
 * lookups then find nothing.
 */
#include "Records3Fixture.h"
#include "data/Helper/HelperData.h"
#include "data/activity/ActTimeDataMgr.h"
#include "data/tip/BaseTipItem.h"

namespace {

class AssistantListsTest : public Records3Test {};

} // namespace

TEST_F(AssistantListsTest, AssistantRowsMergeById) {
    DataManager& data = state();
    HelperNeedDB need;
    need.m_nID = 40;
    need.m_nPage = 2;
    data.addHelperNeedData(&need);
    HelperNeedDB* stored = data.getHelperNeedData(40);
    ASSERT_NE(stored, nullptr);
    need.m_strTitle = "again";
    need.m_nDone = 1;
    // The same id goes in a second time with a new title and the done mark. The pointer fetched
    // before has to stay the stored row, because callers may still hold it.
    data.addHelperNeedData(&need);
    EXPECT_EQ(data.getHelperNeedData(40), stored) << "updated in place";
    EXPECT_EQ(stored->m_strTitle, "again");

    HelperNeedDB open1, open2, otherPage;
    open1.m_nID = 41;
    open2.m_nID = 42;
    // Both get page 2, which by now also holds row 40. That row is done, so the count for page 2
    // is 2 out of three rows.
    open1.m_nPage = open2.m_nPage = 2;
    otherPage.m_nID = 43;
    otherPage.m_nPage = 3;
    for (HelperNeedDB* row : {&open1, &open2, &otherPage})
        data.addHelperNeedData(row);
    EXPECT_EQ(data.getHelperNeedDataCount(2), 2) << "the done row is not counted";
    EXPECT_EQ(data.getHelperNeedDataCount(3), 1);
    data.removeAllHelperNeedData();
    EXPECT_EQ(data.getHelperNeedDataCount(2), 0);

    // The three kinds of progress record share id 1 on purpose: each kind has its own list, so
    // equal ids do not collide.
    HelperProA_DB a;
    a.m_nID = 1;
    HelperProB_DB b;
    b.m_nID = 1;
    HelperProC_DB c;
    c.m_nID = 1;
    c.m_nValue = 5;
    data.addHelperProAData(&a);
    data.addHelperProBData(&b);
    data.addHelperProCData(&c);
    // Only the C record is added twice, and its value must go from 5 to 6.
    c.m_nValue = 6;
    data.addHelperProCData(&c);
    ASSERT_NE(data.getHelperProCData(1), nullptr);
    EXPECT_EQ(data.getHelperProCData(1)->m_nValue, 6);
    EXPECT_NE(data.getHelperProAData(1), nullptr);
    EXPECT_NE(data.getHelperProBData(1), nullptr);
    EXPECT_EQ(data.getHelperProBData(2), nullptr);
    // One call empties the lists of all three kinds.
    data.removeAllHelperProData();
    EXPECT_EQ(data.getHelperProAData(1), nullptr);
    EXPECT_EQ(data.getHelperProBData(1), nullptr);
    EXPECT_EQ(data.getHelperProCData(1), nullptr);
}

TEST_F(AssistantListsTest, RiseOrderGoalsGoIntoTheirChapter) {
    DataManager& data = state();
    EXPECT_FALSE(data.IsRiseOrderDataChapter(3));
    RiseOrder_DB first, second, elsewhere;
    first.m_nID = 301;
    first.m_nChapter = 3;
    second.m_nID = 302;
    second.m_nChapter = 3;
    elsewhere.m_nID = 401;
    elsewhere.m_nChapter = 4;
    // No chapter is created by hand: adding a goal makes the record for its chapter when there is
    // none yet.
    data.addRiseOrderData(&first);
    RiseOrderChapter_DB* chapter = data.getRiseOrderDataForChapter(3);
    ASSERT_NE(chapter, nullptr);
    EXPECT_EQ(chapter->m_nChapter, 3);
    data.addRiseOrderData(&second);
    data.addRiseOrderData(&elsewhere);
    EXPECT_EQ(data.getRiseOrderDataForChapter(3), chapter) << "one record per chapter";
    EXPECT_TRUE(data.IsRiseOrderDataChapter(4));
    // A goal is found by its id alone, without naming the chapter, so the lookup has to go through
    // more than one chapter: 302 lies in 3 and 401 in 4.
    ASSERT_NE(data.getRiseOrderData(302), nullptr);
    EXPECT_EQ(data.getRiseOrderData(302)->m_nChapter, 3);
    ASSERT_NE(data.getRiseOrderData(401), nullptr);
    EXPECT_EQ(data.getRiseOrderData(999), nullptr);
    data.removeAllRiseOrderData();
    EXPECT_FALSE(data.IsRiseOrderDataChapter(3));
}

TEST_F(AssistantListsTest, ReachCountersMergeByKind) {
    DataManager& data = state();
    // The count of a kind that was never added is 0, whereas the record lookup at the end gives
    // null.
    EXPECT_EQ(data.getReachDataCount(0), 0);
    Reach_DB reach;
    reach.m_nKind = 0;
    reach.m_nCount = 3;
    data.AddReachData(&reach);
    // The later count replaces the earlier one and is not added to it: 3 and then 5 gives 5, not
    // 8.
    reach.m_nCount = 5;
    data.AddReachData(&reach);
    Reach_DB assistant;
    assistant.m_nKind = 1;
    assistant.m_nCount = 1;
    data.AddReachData(&assistant);
    EXPECT_EQ(data.getReachDataCount(0), 5);
    EXPECT_EQ(data.getReachDataCount(1), 1);
    data.removeAllReachData();
    EXPECT_EQ(data.getReachData(0), nullptr);
}

TEST_F(AssistantListsTest, ForwardsReachTheirManagers) {
    DataManager& data = state();
    CommonTipItem tip;
    tip.setTipType(20020);
    data.addTipIconItem(&tip);
    data.addTipIconItem(&tip);
    EXPECT_EQ(data.getItemCountByTipType(20020), 1) << "a common kind is shown once";
    ASSERT_NE(data.getTipIconItem(20020, 0), nullptr);
    ASSERT_NE(data.getTipIconItemList(), nullptr);
    EXPECT_EQ(data.getTipIconItemList()->count(), 1u);
    EXPECT_TRUE(data.removeTipIconItem(20020, 0));
    // The result tells whether there was something to remove, so after the single icon is gone it
    // is false.
    EXPECT_FALSE(data.removeAllTipIconItem()) << "nothing left";

    // The list exists even with no treasure in it; only the lookups of single items give null.
    ASSERT_NE(data.getCimeliaList(), nullptr);
    EXPECT_EQ(data.getCimeliaItemByID(1), nullptr);
    EXPECT_EQ(data.getCimeliaItemByType(1), nullptr);

    // The activity is created on the heap and handed over, then found again by its time type, 53.
    ActivityTimeData* activity = ActivityTimeData::create();
    activity->setActivityTimeType(53);
    activity->setActivityTimeName("festival");
    data.addActivityData(activity);
    ASSERT_NE(data.getActivityTimeData(53), nullptr);
    EXPECT_EQ(data.getActivityTimeData(53)->getActivityTimeName(), "festival");
    ASSERT_NE(data.getActivityList(), nullptr);
    EXPECT_EQ(data.getActivityList()->count(), 1u);
    EXPECT_TRUE(data.removeAllActivityData());
    EXPECT_EQ(data.getActivityTimeData(53), nullptr);
}
