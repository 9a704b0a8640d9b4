/*
 * Exercises the activity data in three parts: a countdown driven by the engine's scheduler, a
 * schedule that merges activities by name, and message parts read from raw bytes. The countdown
 * tests step frames by hand and watch both the time left and whether the update is still
 * scheduled. The merge tests compare pointers, because an update has to keep the object that is
 * already listed. The reading tests set declared counts against what the body holds and against
 * the limits of the arrays.
 */
#include <string>

#include "Records2Fixture.h"
#include "data/activity/ActTimeDataMgr.h"
#include "data/activity/ActivityOnLineData.h"
#include "data/activity/ActivityUIFirstRechargeData.h"
#include "data/activity/RechargeFristData.h"
#include "data/activity/VipGiftData.h"
#include "engine/scene/Scheduler.h"

namespace {

class ActivityTest : public Records2Test {
protected:
    static ActivityOnLineData& online() { return *state().getActivityOnLineData(); }
    static ActTimeDataMgr& schedule() { return *state().m_pActTimeDataMgr.get(); }
    // Asks the scheduler about this object and this method, so it tells whether the timer itself
    // runs, not what the stored time says.
    static bool counting() {
        return engine::Director::getInstance()->getScheduler()->isScheduled(
            engine::scheduleSelector(&ActivityOnLineData::updatetime), &online());
    }

    // An announced activity with goals of these act ids, each with one award.
    static ActivityTimeData* announced(int type, const std::string& name, std::initializer_list<int> goals) {
        ActivityTimeData* data = ActivityTimeData::create();
        data->setActivityTimeType(type);
        data->setActivityTimeName(name);
        // Set only so that the merge test can show that the remark is not carried over.
        data->setActivityTimeRemark("announced remark");
        // The award id is the goal's id times 100, so goal 2 carries award 200 and a mix-up
        // between goals is visible.
        for (int id : goals)
            data->addActivityItem(goal(id, "goal " + std::to_string(id), id * 100));
        return data;
    }
    static ActivityTimeItem* goal(int id, const std::string& text, int prop) {
        ActivityTimeItem* item = ActivityTimeItem::create();
        item->setActID(id);
        item->setActText(text);
        item->setRecive(1);
        item->addAward(prop, 2);
        return item;
    }
    // Looks at the first award only and gives -1 for a goal without one, a value no test here uses
    // as an award id.
    static int awardOf(ActivityTimeItem* item) {
        auto* award = static_cast<AwardItem*>(item->getAwardArray()->objectAtIndex(0));
        return award ? award->getPropID() : -1;
    }
};

} // namespace

TEST_F(ActivityTest, OnlineCountdownOfTwoSecondsEndsOnTheThirdStep) {
    online().setIsHaveActivity(true);
    // The flag starts out true, so it has to be lowered first or the final check would prove
    // nothing.
    online().setIsActivityEnd(false);
    online().setTime(2);
    ASSERT_TRUE(counting());
    frames.step(1.0f);
    frames.step(1.0f);
    // The steps take 2 to 1 and then to 0. Reaching 0 does not end the activity; the next step
    // finds the 0, raises the flag and stops the timer.
    EXPECT_EQ(online().getTime(), 0);
    EXPECT_FALSE(online().getIsActivityEnd());
    EXPECT_TRUE(counting());
    frames.step(1.0f);
    EXPECT_TRUE(online().getIsActivityEnd());
    EXPECT_FALSE(counting());
}

TEST_F(ActivityTest, ANonPositiveTimeStoresZeroAndStartsNothing) {
    for (int seconds : {0, -5}) {
        online().setTime(seconds);
        EXPECT_EQ(online().getTime(), 0) << seconds;
        EXPECT_FALSE(counting()) << seconds;
    }
    // Setting a running countdown again keeps one timer that counts on.
    online().setTime(5);
    frames.step(1.0f);
    online().setTime(3);
    frames.step(1.0f);
    // One timer takes 3 to 2; a second one left over from the first setTime would have made it 1.
    EXPECT_EQ(online().getTime(), 2);
}

TEST_F(ActivityTest, BackInTheForegroundTheCountdownLosesTheTimeAway) {
    online().setIsHaveActivity(true);
    online().setIsActivityEnd(false);
    online().setTime(100);
    // Takes the 30 seconds away off the 100 that were left.
    state().leaveTimeHandler(30);
    EXPECT_EQ(online().getTime(), 70);
    // Only 70 seconds are left, so the result stops at 0 and does not go to -430.
    state().leaveTimeHandler(500);
    EXPECT_EQ(online().getTime(), 0);
    // The step that finds 0 ends it.
    frames.step(1.0f);
    EXPECT_TRUE(online().getIsActivityEnd());
}

TEST_F(ActivityTest, ActivitiesMergeByNameAndKeepTheirPlace) {
    schedule().addActivityData(announced(1, "Feast", {11, 12}));
    schedule().addActivityData(announced(2, "Race", {21}));
    ActivityTimeData* feast = schedule().getActivityTimeData("Feast");
    ASSERT_NE(feast, nullptr);
    // The merge leaves the texts that only the detail message sets.
    EXPECT_EQ(feast->getActivityTimeRemark(), "");
    feast->setActivityTimeText("detail text");
    EXPECT_EQ(feast->getActivityTimeItemArray()->count(), 2u);

    // Announced again under another type, without goals, as the list does.
    schedule().addActivityData(announced(5, "Feast", {}));
    ASSERT_EQ(schedule().getActivityList()->count(), 2u);
    EXPECT_EQ(schedule().getActivityFirstTimeData(), feast);
    EXPECT_EQ(feast->getActivityTimeType(), 5);
    EXPECT_EQ(feast->getActivityTimeText(), "detail text");
    // The goals are replaced by the new announcement's, and as it has none the list ends up empty.
    // The detail text survives because the merge does not touch it.
    EXPECT_EQ(feast->getActivityTimeItemArray()->count(), 0u);
    EXPECT_EQ(schedule().getActivityTimeData(5), feast);
    // The type was overwritten on the one shared object, so the old type no longer finds anything.
    EXPECT_EQ(schedule().getActivityTimeData(1), nullptr);
    // Names are compared with case, so "feast" is not "Feast".
    EXPECT_EQ(schedule().getActivityTimeData("feast"), nullptr);
    EXPECT_EQ(schedule().getActivityTimeData(99), nullptr);

    EXPECT_TRUE(schedule().removeAllActivityData());
    // The result tells whether there was anything to remove, so the second call gives false.
    EXPECT_FALSE(schedule().removeAllActivityData());
    EXPECT_EQ(schedule().getActivityFirstTimeData(), nullptr);
}

TEST_F(ActivityTest, ADetailGoalWithAKnownIdIsUpdatedInPlace) {
    ActivityTimeData* data = announced(3, "Hunt", {1, 2});
    ActivityTimeItem* first = data->getActivityTimeItem(1);
    ActivityTimeItem* repeat = goal(1, "changed", 700);
    repeat->setRecive(4);
    // Returns the goal already in the list, not the one passed in, so a caller that wants to go on
    // working with the listed goal must use the result.
    EXPECT_EQ(data->addActivityItem(repeat), first);
    data->addActivityItem(goal(3, "new", 300));
    ASSERT_EQ(data->getActivityTimeItemArray()->count(), 3u);
    EXPECT_EQ(data->getActivityTimeItemArray()->objectAtIndex(0), first);
    EXPECT_EQ(first->getActText(), "changed");
    EXPECT_EQ(first->getRecive(), 4);
    // The old award 100 is replaced, not joined, by 700.
    EXPECT_EQ(first->getAwardArray()->count(), 1u);
    EXPECT_EQ(awardOf(first), 700);
    EXPECT_EQ(awardOf(data->getActivityTimeItem(2)), 200);
    EXPECT_EQ(data->getActivityTimeItem(9), nullptr);
    EXPECT_TRUE(data->removeAllActivityItem());
    EXPECT_FALSE(data->removeAllActivityItem());
}

TEST_F(ActivityTest, FirstRechargeStartsAtTypeThree) {
    EXPECT_EQ(state().getActivityUIFirstRechargeData()->getFirstRechargeType(), 3);
    EXPECT_FALSE(state().getVipGiftData()->getIsHaveVipGift());
    // Without any message the online activity counts as ended, which is why the countdown tests
    // lower this flag themselves.
    EXPECT_TRUE(online().getIsActivityEnd());
    EXPECT_FALSE(online().getIsHaveActivity());
}

TEST_F(ActivityTest, FirstRechargeGroupsReadAtMostTheirDeclaredCounts) {
    // Kind 1, two groups: one goods, then two goods.
    Body twoGroups(bytes({1, 2, 1, 0, 0, 0x03, 0xE9, 5, 2, 0, 0, 0, 7, 1, 0, 0, 0, 8, 2}));
    RechargeFristData* data = RechargeFristData::create();
    ASSERT_TRUE(data->Reads(twoGroups.in));
    EXPECT_EQ(data->m_nKind, 1);
    ASSERT_EQ(data->m_nGroupCount, 2);
    EXPECT_EQ(data->m_groups[0].m_nCount, 1);
    // Ids are four bytes, highest first: 0, 0, 0x03, 0xE9 is 3 * 256 + 233 = 1001. The amount is
    // the single byte after them.
    EXPECT_EQ(data->m_groups[0].m_nGoodsID[0], 1001);
    EXPECT_EQ(data->m_groups[0].m_nAmount[0], 5);
    EXPECT_EQ(data->m_groups[1].m_nGoodsID[1], 8);
    // Kind and count take 2 bytes, the groups 1 + 5 and 1 + 10, which makes 19, the whole body.
    EXPECT_EQ(data->GetSize(), static_cast<int>(twoGroups.bytes.size()));

    // Four groups of one goods: three are read, and the size then differs
    // from the body's, so the message is refused.
    std::string four = bytes({0, 4});
    for (int g = 0; g < 4; ++g)
        four += bytes({1, 0, 0, 0, g + 1, 1});
    Body tooMany(four);
    RechargeFristData* capped = RechargeFristData::create();
    // Reading succeeds although a group is dropped, so the result alone does not show the surplus;
    // only the size check does.
    ASSERT_TRUE(capped->Reads(tooMany.in));
    EXPECT_EQ(capped->m_nGroupCount, 3);
    EXPECT_EQ(capped->m_groups[2].m_nGoodsID[0], 3);
    // The body has 2 + 4 * 6 = 26 bytes, while three groups account for 20.
    EXPECT_NE(capped->GetSize(), static_cast<int>(tooMany.bytes.size()));

    // A group of seven goods keeps five.
    std::string seven = bytes({0, 1, 7});
    for (int i = 0; i < 7; ++i)
        seven += bytes({0, 0, 0, i, 1});
    Body wide(seven);
    RechargeFristData* narrow = RechargeFristData::create();
    ASSERT_TRUE(narrow->Reads(wide.in));
    // The stored count is lowered to the five kept, so a loop up to m_nCount stays inside the
    // array.
    EXPECT_EQ(narrow->m_groups[0].m_nCount, 5);
    EXPECT_EQ(narrow->m_groups[0].m_nGoodsID[4], 4);

    // Declares one group of two goods but ends in the middle of the first id, so reading has to
    // fail.
    Body cut(bytes({0, 1, 2, 0, 0}));
    EXPECT_FALSE(RechargeFristData::create()->Reads(cut.in));
}

TEST_F(ActivityTest, GoodsListsReadTheirCountedEntries) {
    Body body(bytes({2, 0, 0, 0, 9, 3, 0, 0, 1, 0, 4}));
    COnlineGoodsList goods;
    ASSERT_TRUE(goods.Reads(body.in));
    ASSERT_EQ(goods.m_vecGoods.size(), 2u);
    EXPECT_EQ(goods.m_vecGoods[1].m_nGoodsID, 256);
    EXPECT_EQ(goods.m_vecGoods[1].m_nAmount, 4);
    // One count byte and two entries of 4 + 1 bytes make 11.
    EXPECT_EQ(goods.GetSize(), 11);
    online().setOnlineGoodsList(goods);
    EXPECT_EQ(online().getOnlineGoodsList().m_vecGoods[0].m_nGoodsID, 9);

    Body vip(bytes({1, 0, 0, 0, 5, 0, 0, 0, 6}));
    CXJFYEGoodsList vipGoods;
    ASSERT_TRUE(vipGoods.Reads(vip.in));
    // Here the amount takes four bytes as well, so an entry is 8 bytes long and the list 1 + 8 =
    // 9.
    EXPECT_EQ(vipGoods.m_vecGoods[0].m_nAmount, 6);
    EXPECT_EQ(vipGoods.GetSize(), 9);

    // Announces three entries and holds only one, so reading fails and does not settle for the
    // shorter list.
    Body shortList(bytes({3, 0, 0, 0, 9, 3}));
    FirstRechargeGiftList gifts;
    EXPECT_FALSE(gifts.Reads(shortList.in));
}
