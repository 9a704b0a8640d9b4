/*
 * Checks records and counters held directly by the client state: banners, open-server entries,
 * cool-downs, mount slots, reward badges and mails. The list tests add local records and look them
 * up by key; banners are stored as copies, while open-server records are merged by key. The
 * counter tests set the inputs as plain fields and compare the computed number, changing one
 * condition at a time, so the order of the steps within a test matters.
 */
#include <string>

#include "Records3Fixture.h"
#include "data/DemonBlackMarket/DemonBlackMarketData.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/HerbalGarden/FarmData.h"
#include "data/OpenServer/OpenServerDB.h"
#include "data/OpenServer/OpenServerData.h"
#include "data/activity/ActivityOnLineData.h"
#include "data/boss/BossRefreshData.h"
#include "data/faction/FactionDB.h"
#include "data/hook/HookData.h"
#include "data/instance/InstanceData.h"
#include "data/player/PlayerBaseAttribute.h"

namespace {

class ClientStateListsTest : public Records3Test {};

// Fills the key and one payload field. The index is left alone, and the lookups below find these
// records under index 0.
void schoolRanking(OpenServerType2DB& content, uint8_t type, const std::string& reward) {
    content.m_nType = type;
    content.m_strRewardText = reward;
}

} // namespace

TEST_F(ClientStateListsTest, TheStateHoldsItsFeatureRecords) {
    DataManager& data = state();
    EXPECT_NE(data.getBossRefreshData(), nullptr);
    EXPECT_NE(data.getInstanceData(), nullptr);
    EXPECT_NE(data.getHookData(), nullptr);
    EXPECT_NE(data.m_pFarmData.get(), nullptr);
    EXPECT_NE(data.m_pDigTreasureData.get(), nullptr);
    EXPECT_NE(data.m_pDemonBlackMarketData.get(), nullptr);
    EXPECT_EQ(data.getNpcData(), nullptr) << "no scene loaded yet";
}

TEST_F(ClientStateListsTest, BannersAreAppendedEveryTime) {
    DataManager& data = state();
    EXPECT_FALSE(data.removeAllBHFlagData()) << "nothing to empty";
    // The banner lives on the stack, so the list must copy it; a stored pointer to it would dangle
    // once the test body ends.
    BHFlagItem banner;
    banner.m_nSceneID = 20101;
    banner.m_strName = "flag";
    data.addBHFlagData(&banner);
    data.addBHFlagData(&banner);
    BHFlagItem other;
    other.m_nSceneID = 20102;
    data.addBHFlagData(&other);

    BHFlagItem* stored = data.getBHFlagData(20101);
    ASSERT_NE(stored, nullptr);
    EXPECT_NE(stored, &banner) << "the list keeps a copy";
    EXPECT_EQ(stored->m_strName, "flag");
    // A count of 1 means the reference from creating the copy was given up when the list took it.
    // At 2, emptying the list would leak the copy.
    EXPECT_EQ(stored->retainCount(), 1u) << "the list is the copy's only owner";
    EXPECT_EQ(data.getBHFlagData(20103), nullptr);
    EXPECT_TRUE(data.removeAllBHFlagData());
    EXPECT_EQ(data.getBHFlagData(20101), nullptr);
    // Emptying reports true just when something was held, so the second call in a row gives false.
    EXPECT_FALSE(data.removeAllBHFlagData());
}

TEST_F(ClientStateListsTest, OpenServerItemsMergeById) {
    DataManager& data = state();
    OpenServerItemDB item;
    item.m_nActivityID = 3;
    item.m_strTitle = "first";
    data.addOpenServerData(&item);
    OpenServerItemDB* stored = data.getOpenServerData(3);
    ASSERT_NE(stored, nullptr);

    item.m_strTitle = "second";
    data.addOpenServerData(&item);
    EXPECT_EQ(data.getOpenServerData(3), stored) << "updated in place";
    EXPECT_EQ(stored->m_strTitle, "second");
    EXPECT_EQ(data.getOpenServerData(4), nullptr);
    data.removeOpenServerData();
    EXPECT_EQ(data.getOpenServerData(3), nullptr);
}

TEST_F(ClientStateListsTest, OpenServerContentMergesByTypeAndIndex) {
    DataManager& data = state();
    OpenServerType2DB two, five;
    // Types 2 and 5 use the same record class and the same index, so only the type part of the key
    // keeps them apart.
    schoolRanking(two, 2, "two");
    schoolRanking(five, 5, "five");
    data.addOpenServerContentData(&two);
    data.addOpenServerContentData(&five);
    auto* storedTwo = dynamic_cast<OpenServerType2DB*>(data.getOpenServerContentData(2, 0));
    auto* storedFive = dynamic_cast<OpenServerType2DB*>(data.getOpenServerContentData(5, 0));
    ASSERT_NE(storedTwo, nullptr);
    ASSERT_NE(storedFive, nullptr);
    EXPECT_NE(storedTwo, storedFive) << "two separate records with index 0";
    EXPECT_EQ(storedFive->m_strRewardText, "five");

    // The same type and index as the first record: the stored object stays and its text changes.
    OpenServerType2DB again;
    schoolRanking(again, 2, "again");
    data.addOpenServerContentData(&again);
    EXPECT_EQ(data.getOpenServerContentData(2, 0), storedTwo);
    EXPECT_EQ(storedTwo->m_strRewardText, "again");

    // Player rankings are kept per tab; an unknown type as a plain record.
    OpenServerType1DB tab1, tab2;
    // Within type 1 the index tells the tabs apart, so both records are kept and tab 2 has its own
    // value of 22.
    tab1.m_nType = tab2.m_nType = 1;
    tab1.m_nIndex = 1;
    tab2.m_nIndex = 2;
    tab2.m_nOwnValue = 22;
    data.addOpenServerContentData(&tab1);
    data.addOpenServerContentData(&tab2);
    auto* storedTab2 = dynamic_cast<OpenServerType1DB*>(data.getOpenServerContentData(1, 2));
    ASSERT_NE(storedTab2, nullptr);
    EXPECT_EQ(storedTab2->m_nOwnValue, 22);
    EXPECT_NE(data.getOpenServerContentData(1, 1), storedTab2);

    // A type 3 record goes in under the unknown type 9. What is stored is built as the base class,
    // so fields beyond the base are dropped.
    OpenServerType3DB odd;
    odd.m_nType = 9;
    odd.m_nIndex = 4;
    data.addOpenServerContentData(&odd);
    OpenServerDB* plain = data.getOpenServerContentData(9, 4);
    ASSERT_NE(plain, nullptr);
    // typeid on the dereferenced pointer gives the class of the object itself, which a
    // dynamic_cast to the base could not tell from a derived one.
    EXPECT_EQ(typeid(*plain), typeid(OpenServerDB)) << "type 9 keeps only its key";

    data.removeOpenServerContentData();
    EXPECT_EQ(data.getOpenServerContentData(2, 0), nullptr);
}

TEST_F(ClientStateListsTest, CoolDownAfterHaste) {
    DataManager& data = state();
    struct Case {
        int ms, haste, expected;
    };
    // The result is ms * 1000 / (1000 + haste) in whole milliseconds: 3000 with haste 500 is
    // 3000000 / 1500 = 2000, and 1000 with haste 333 is 750.19, cut to 750. At haste -1000 the
    // divisor is 0 and below that it is negative, so the base time is returned unchanged.
    const Case cases[] = {
        {3000, 500, 2000},
        {3000, 0, 3000},
        {1000, 1000, 500},
        {1000, 333, 750},
        {3000, -500, 6000},
        // No haste can make a cool-down infinite or negative.
        {3000, -1000, 3000},
        {3000, -2000, 3000},
    };
    for (const Case& c : cases) {
        data.getPlayerBaseAttribute()->m_nAttackSpeed = c.haste;
        EXPECT_EQ(data.getCoolingTime(c.ms), c.expected) << c.ms << " ms, haste " << c.haste;
    }
}

TEST_F(ClientStateListsTest, MountEquipmentSlots) {
    // Slots 21 to 24 belong to the mount, both ends included. The neighbours 20 and 25 check the
    // borders, and 15 is the slot of the marriage jade.
    for (int position : {20, 21, 22, 24, 25, 15})
        EXPECT_EQ(state().IsHorseEquip(position), position >= 21 && position <= 24) << position;
}

TEST_F(ClientStateListsTest, BadgeCounters) {
    DataManager& data = state();
    data.activityRewardCount = 3;
    // The second number of a pair says whether the reward can be taken: 1 for the first and third
    // entry, hence 2.
    data.activityRewards = {{1, 1}, {2, 0}, {3, 1}};
    ActivityOnLineData* online = data.getActivityOnLineData();
    online->setIsHaveActivity(true);
    online->setIsActivityEnd(false);
    EXPECT_EQ(data.getActivityRewardNum(), 2) << "the online reward still counts down";
    // This total does not wait for readiness: the three entries and the online reward make 4,
    // though just two can be taken.
    EXPECT_EQ(data.getRewardNum(), 4);

    online->setIsActivityEnd(true);
    EXPECT_EQ(data.getActivityRewardNum(), 3) << "the online reward is ready";

    data.newcomerGiftShown = true;
    data.newcomerGiftReachable = true;
    data.newcomerGiftLevel = 30;
    // One level short of the gift's 30, so it is not counted yet; reaching exactly 30 is enough.
    data.getPlayerBaseAttribute()->m_nLevel = 29;
    EXPECT_EQ(data.getActivityRewardNum(), 3);
    data.getPlayerBaseAttribute()->m_nLevel = 30;
    EXPECT_EQ(data.getActivityRewardNum(), 4);
    EXPECT_EQ(data.getRewardNum(), 5);

    // A count beyond the entries held counts only those.
    data.activityRewardCount = 9;
    // Of the 9 claimed only the 3 held entries are looked at: 2 takeable ones plus the online
    // reward and the newcomer gift make 4.
    EXPECT_EQ(data.getActivityRewardNum(), 4);
}

TEST_F(ClientStateListsTest, MailsWithoutTakenAttachments) {
    DataManager& data = state();
    EXPECT_EQ(data.getNotRewardEamilNum(), 0);
    data.mailList.resize(3);
    data.mailList[0].isTaken = 1;
    data.mailList[1].isTaken = 0;
    // Only the value 1 means taken: 0 and 2 both count as open, and having been read makes no
    // difference.
    data.mailList[2].isTaken = 2;
    data.mailList[2].isRead = 1;
    EXPECT_EQ(data.getNotRewardEamilNum(), 2);
}
