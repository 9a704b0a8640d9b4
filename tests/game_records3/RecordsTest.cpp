/*
 * Checks small records of several features: the values they start with, how they copy, how they
 * update themselves and whether they release what they hold. Most tests create a record, look at
 * its defaults and then change it through its fields or its own update method. The container test
 * compares the count of live reference-counted objects before and after. The last test leaves the
 * records and reads item requests back from the fixture's loopback server.
 */
#include <string>

#include "Records3Fixture.h"
#include "data/DemonBlackMarket/DemonBlackMarketData.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/Divine/DivineResultData.h"
#include "data/EmailListData.h"
#include "data/HerbalGarden/FarmData.h"
#include "data/boss/BossRefreshData.h"
#include "data/hook/HookData.h"
#include "data/instance/InstanceData.h"
#include "data/item/ItemPacket.h"
#include "data/monster/MonsterData.h"
#include "data/msg/MsgData.h"
#include "engine/base/Value.h"

namespace {

class FeatureRecordsTest : public Records3Test {};

// Shared by the current result and the unused slots of the result list. The label `which` is
// printed on failure, since the same lines run for several records.
void expectStartingValues(const HookDB& hook, const char* which) {
    EXPECT_TRUE(hook.m_strKey.empty()) << which;
    EXPECT_EQ(hook.m_nResultForm, 0) << which;
    EXPECT_EQ(hook.m_nExp, 0) << which;
    EXPECT_EQ(hook.m_nRecordNum, 0) << which;
    // Times start at -1 rather than 0, so an unset time differs from a time of zero.
    EXPECT_EQ(hook.m_nStartTime, -1) << which;
    EXPECT_EQ(hook.m_nEndTime, -1) << which;
    EXPECT_EQ(hook.m_nReceived, 0) << which;
    // Only the first and the last log record are looked at, which shows that the defaults reach
    // both ends of the array. The braced list copies the two records.
    for (const HookDB::Record& record : {hook.m_arrRecords[0], hook.m_arrRecords[HookDB::RECORD_MAX - 1]}) {
        EXPECT_EQ(record.m_nTime, -1) << which;
        EXPECT_EQ(record.m_nKind, 0) << which;
        EXPECT_EQ(record.m_nValue, -1) << which;
        EXPECT_TRUE(record.m_strText.empty()) << which;
    }
}

} // namespace

TEST_F(FeatureRecordsTest, HangUpRecordsStartAtTheirDefaults) {
    HookData* hook = HookData::create();
    ASSERT_NE(hook, nullptr);
    EXPECT_FALSE(hook->m_bNewResult);
    expectStartingValues(hook->m_hookDB, "current");
    EXPECT_EQ(hook->m_hookListDB.m_nHookNum, 0);

    // A list answer with one result: only the count tells how many are valid.
    HookListDB received;
    // The count is set by hand to match the one filled slot. The slots after it keep their
    // defaults, and code that reads the list has to stop at the count.
    received.m_nHookNum = 1;
    received.m_arrHooks[0].m_strKey = "run";
    received.m_arrHooks[0].m_nExp = 500;
    received.m_arrHooks[0].m_arrRecords[7].m_strText = "log";
    // Assigning the list copies the array with its nested records, which is why the text in log
    // record 7 of the first result must come through.
    hook->m_hookListDB = received;
    EXPECT_EQ(hook->m_hookListDB.m_nHookNum, 1);
    EXPECT_EQ(hook->m_hookListDB.m_arrHooks[0].m_nExp, 500);
    EXPECT_EQ(hook->m_hookListDB.m_arrHooks[0].m_arrRecords[7].m_strText, "log");
    // Slots 1 and 2 lie beyond the count of 1 and must still look untouched after the assignment.
    expectStartingValues(hook->m_hookListDB.m_arrHooks[1], "second");
    expectStartingValues(hook->m_hookListDB.m_arrHooks[2], "third");
}

TEST_F(FeatureRecordsTest, SmallRecordsStartEmpty) {
    DemonBlackMarketData* market = DemonBlackMarketData::create();
    ASSERT_NE(market, nullptr);
    // The record makes its array itself, so code may add items right after create() without a null
    // check.
    ASSERT_TRUE(market->m_arrItems);
    EXPECT_EQ(market->m_arrItems->count(), 0u);
    EXPECT_EQ(market->m_nValid + market->m_nTier + market->m_nProgress + market->m_nItemCount +
                  market->m_nCount1 + market->m_nCount2,
              0);

    DigTreasureData* treasure = DigTreasureData::create();
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(treasure->m_nSceneID, 0);
    EXPECT_EQ(treasure->m_nFlag, 0);

    // A divination answer without a result leaves the defaults.
    DivineResultData* divine = DivineResultData::create();
    ASSERT_NE(divine, nullptr);
    // The starting values are not all zero: the result flag starts true and the reward count
    // starts at 1, while the reward dictionary is empty. Code must not take the count as the size
    // of the dictionary.
    EXPECT_TRUE(divine->m_bHaveResult);
    EXPECT_EQ(divine->m_nGoodLots, 0);
    EXPECT_EQ(divine->m_nRewardCount, 1);
    ASSERT_TRUE(divine->m_dicRewards);
    EXPECT_EQ(divine->m_dicRewards->count(), 0u);

    MsgData* notice = MsgData::create();
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->m_strText.empty());
}

TEST_F(FeatureRecordsTest, RecordsLetTheirContainersGo) {
    // Taken before the block so that the objects made inside it are the difference. A container
    // that its record failed to release would leave the count higher.
    const std::size_t before = engine::Ref::liveCount();
    {
        // The RefPtr holds a reference of its own, so the record outlives the pool drain further
        // down and is released when the block ends.
        engine::RefPtr<DivineResultData> divine(DivineResultData::create());
        divine->m_dicRewards->setObject(engine::Integer::create(3), 1353);
        engine::RefPtr<DemonBlackMarketData> market(DemonBlackMarketData::create());
        market->m_arrItems->addObject(engine::Integer::create(1));
        engine::RefPtr<InstanceData> dungeons(InstanceData::create());
        dungeons->m_arrTexts->addObject(engine::String::create("x"));
        // Empties the pool while the records are still held. Without this, objects from the
        // create() calls would still be counted after the block, and the comparison would fail
        // although nothing leaked.
        engine::AutoreleasePool::instance().drain();
    }
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

// The original is changed after the copy, both its title and its attachment list. The copy must
// keep "title" and its one attachment with a count of 2, so neither may be shared.
TEST_F(FeatureRecordsTest, MailCopiesOwnTheirTextsAndAttachments) {
    CEamilList::CEamil mail;
    mail.mailId = 7;
    mail.isTaken = 1;
    mail.title = "title";
    mail.coin4 = 40;
    mail.goods.goods.push_back({1001, 2});
    CEamilList::CEamil copy = mail;
    mail.title = "changed";
    mail.goods.goods.clear();
    EXPECT_EQ(copy.mailId, 7);
    EXPECT_EQ(copy.isTaken, 1);
    EXPECT_EQ(copy.title, "title");
    EXPECT_EQ(copy.coin4, 40);
    ASSERT_EQ(copy.goods.goods.size(), 1u);
    EXPECT_EQ(copy.goods.goods[0].itemCount, 2);
}

TEST_F(FeatureRecordsTest, BossUpdatesKeepOneEntryPerScene) {
    BossRefreshData* bosses = BossRefreshData::create();
    ASSERT_NE(bosses, nullptr);
    // An unknown scene gives index -1 and a null pointer, so callers must test the result before
    // using it.
    EXPECT_EQ(bosses->getBossIndex(20101), -1);
    EXPECT_EQ(bosses->getBoss(20101), nullptr);

    bosses->insertBoss({true, 20101, 10, 11, 5});
    bosses->insertBoss({true, 20102, 20, 21, 6});
    // The third insert repeats scene 20101 with other values. It overwrites the entry at index 0,
    // keeping the size at 2 and scene 20102 at index 1.
    bosses->insertBoss({false, 20101, 30, 31, 7});
    ASSERT_EQ(bosses->m_vecBoss.size(), 2u);
    EXPECT_EQ(bosses->getBossIndex(20101), 0);
    EXPECT_EQ(bosses->getBossIndex(20102), 1);
    const BOSSDATA* boss = bosses->getBoss(20101);
    ASSERT_NE(boss, nullptr);
    // The present flag is an ordinary field: an entry inserted with false stays in the list and is
    // still found by its scene.
    EXPECT_FALSE(boss->m_bPresent);
    EXPECT_EQ(boss->m_nPosX, 30);
    EXPECT_EQ(boss->m_nPosY, 31);
    EXPECT_EQ(boss->m_nValue, 7);
}

TEST_F(FeatureRecordsTest, GardenExtensionAddsTilledPlotsInOrder) {
    FarmData* farm = FarmData::create();
    ASSERT_NE(farm, nullptr);
    // The count and the vector are separate fields, so the test sets both to 12 before extending.
    farm->m_nCellCount = 12;
    farm->m_vecCells.resize(12);
    // Marks the last old plot with a state other than the 1 that new plots get, to show that
    // extending does not reset existing plots.
    farm->m_vecCells[11].m_nLandState = 2;

    NewCellList list;
    list.m_nCount = 2;
    // Each pair is a plot's index and its cell. The indexes go on from the twelve plots present, 0
    // to 11.
    list.m_vecCells = {{12, 5}, {13, 6}};
    farm->extension(list);
    EXPECT_EQ(farm->m_nCellCount, 14);
    ASSERT_EQ(farm->m_vecCells.size(), 14u);
    EXPECT_EQ(farm->m_vecCells[11].m_nLandState, 2);
    const FarmCellList::FarmCell& first = farm->m_vecCells[12];
    const FarmCellList::FarmCell& second = farm->m_vecCells[13];
    EXPECT_EQ(first.m_nIndex, 12);
    EXPECT_EQ(first.m_nCell, 5);
    EXPECT_EQ(second.m_nIndex, 13);
    EXPECT_EQ(second.m_nCell, 6);
    for (const FarmCellList::FarmCell* cell : {&first, &second}) {
        // New plots start with land state 1, with the stage and the sampled values at zero.
        EXPECT_EQ(cell->m_nLandState, 1);
        EXPECT_EQ(cell->m_nStage, 0);
        EXPECT_EQ(cell->m_nValue1 + cell->m_nValue5, 0);
    }

    // A count beyond the plots the list holds adds only those plots.
    NewCellList promising;
    promising.m_nCount = 3;
    promising.m_vecCells = {{14, 0}};
    farm->extension(promising);
    // The list promises 3 plots but holds 1, so the count goes from 14 to 15 and still equals the
    // size of the vector.
    EXPECT_EQ(farm->m_nCellCount, 15);
    EXPECT_EQ(farm->m_vecCells.size(), 15u);
}

TEST_F(FeatureRecordsTest, DungeonListStartsWithNineEmptyLists) {
    InstanceData* dungeons = InstanceData::create();
    ASSERT_NE(dungeons, nullptr);
    EXPECT_EQ(dungeons->m_nCount, 0);
    // get() gives the raw pointers so one loop can cover the nine arrays; the record keeps
    // ownership.
    for (engine::Array* list :
         {dungeons->m_arrInstanceIDs.get(), dungeons->m_arrEntryIDs.get(), dungeons->m_arrLimits.get(),
          dungeons->m_arrEasy.get(), dungeons->m_arrNormal.get(), dungeons->m_arrHard.get(),
          dungeons->m_arrFifth.get(), dungeons->m_arrStates.get(), dungeons->m_arrTexts.get()}) {
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0u);
    }
}

TEST_F(FeatureRecordsTest, SceneMonsterTableStaysEmpty) {
    MonsterData* monsters = MonsterData::createMonsterData(20101);
    ASSERT_NE(monsters, nullptr);
    ASSERT_NE(monsters->getMonsterData(), nullptr);
    EXPECT_EQ(monsters->getMonsterData()->count(), 0u);
    // Loading reports success for another scene, and the table was already non-null and empty
    // after creation.
    EXPECT_TRUE(monsters->loadMonsterData(20102));

    MonsterItem* item = MonsterItem::create(5, 6, 7);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_nMonsterID, 5);
    EXPECT_EQ(item->m_nValue3, 7);
    MonsterItem plain;
    // A default-made item has the id -1, so it cannot be mistaken for one with an id of zero or
    // more.
    EXPECT_EQ(plain.m_nMonsterID, -1);
}

TEST_F(FeatureRecordsTest, ItemRequestsWriteCellsAsShorts) {
    // The ids 11181 and 10075 are 0x2BAD and 0x275B, the last two bytes of each payload's leading
    // id. The item cell 3001 follows as two bytes, 0x0B 0xB9.
    const std::vector<std::string> sent = sentPayloads({11181, 10075}, 2, [] {
        ItemPacket::requestItemDestroy(3001, 0);
        ItemPacket::requestItemMove(3001, 0, 2, 0, 0);
    });
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], bytes({0, 0, 0x2B, 0xAD, 0x0B, 0xB9, 0, 0, 0, 0}));
    EXPECT_EQ(sent[1], bytes({0, 0, 0x27, 0x5B, 0x0B, 0xB9, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0}));
}
