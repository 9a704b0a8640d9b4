/*
 * Covers several small records of the client state: teleport points, skill slots, battle
 * summaries, static counters, VIP levels and brand gifts. The tests mostly fill a record directly
 * and read back what it derives or keeps. The skill slot test is wider, since a slot combines a
 * database row, the player's learned skills and the attack speed. Static values outlive a single
 * test, so the fixture resets them when each test ends.
 */
#include <string>

#include "Records2Fixture.h"
#include "data/StaticVariable.h"
#include "data/hook/HookData2.h"
#include "data/map/MapTransportData.h"
#include "data/map/TransOutItem.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/player/PlayerSkillData.h"
#include "data/skill/SkillData.h"
#include "data/vip/CorvaneData.h"
#include "data/vip/VipData.h"
#include "db/DBTables.h"
#include "engine/base/Value.h"

namespace {

class SmallRecordsTest : public Records2Test {
protected:
    void TearDown() override {
        // Both resets are needed, because each clears values that the other leaves alone. Without
        // them a counter set in one test would be seen by the next.
        StaticVariable::OnResetScene();
        StaticVariable::OnResetGame();
        Records2Test::TearDown();
    }
};

// Goods and counts are two parallel lists: entry n of one belongs to entry n of the other, so they
// must grow together.
void appendGoods(HookData2& summary, int goods, int count) {
    summary.m_arrGoods->addObject(engine::Integer::create(goods));
    summary.m_arrCount->addObject(engine::Integer::create(count));
}

// Gives -1 when the entry is not an integer object, so a wrong type fails the comparison and does
// not crash the test.
int integerAt(engine::Array* list, std::size_t index) {
    auto* value = dynamic_cast<engine::Integer*>(list->objectAtIndex(index));
    return value ? value->getValue() : -1;
}

} // namespace

TEST_F(SmallRecordsTest, TeleportPointsComeFromARowOrAnotherPoint) {
    T_TRANSPORT row;
    row.f_id = 31;
    row.f_map_id = 1001;
    row.f_x = 40;
    row.f_y = 55;
    row.f_target_map_id = 1002;
    TransOutItem* fromRow = TransOutItem::create(&row);
    ASSERT_NE(fromRow, nullptr);
    TransOutItem* copy = TransOutItem::create(fromRow);
    ASSERT_NE(copy, nullptr);
    // Both ways of creating a point must agree, so the same checks run on the point from the row
    // and on its copy.
    for (const TransOutItem* point : {fromRow, copy}) {
        EXPECT_EQ(point->m_nTransportID, 31);
        EXPECT_EQ(point->m_nSceneID, 1001);
        EXPECT_EQ(point->m_nPosX, 40);
        EXPECT_EQ(point->m_nPosY, 55);
        EXPECT_EQ(point->m_nTargetScene, 1002);
        // The row sets no such field; a point made from a row is enabled by default, and the copy
        // takes that over.
        EXPECT_EQ(point->m_bEnabled, 1);
    }
    // The cast selects the overload, as a bare nullptr would fit both. A null point still gives an
    // object with zeros, disabled, whereas a null row below gives no object.
    TransOutItem* empty = TransOutItem::create(static_cast<const TransOutItem*>(nullptr));
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->m_nTransportID + empty->m_nPosX + empty->m_nPosY + empty->m_bEnabled +
                  empty->m_nTargetScene + empty->m_nSceneID,
              0);
    EXPECT_EQ(TransOutItem::create(static_cast<const T_TRANSPORT*>(nullptr)), nullptr);
}

TEST_F(SmallRecordsTest, SkillSlotStartsWithoutSkillAndOneSecond) {
    SkillData* slot = SkillData::create();
    EXPECT_EQ(slot->getId(), 0);
    // A plain slot starts with a cool-down of 1 even though it holds no skill. An empty slot from
    // createSlot has 0 instead.
    EXPECT_FLOAT_EQ(slot->m_fCoolTime, 1.0f);
    slot->setId(51012);
    EXPECT_EQ(slot->m_nId, 51012);
}

TEST_F(SmallRecordsTest, SkillSlotsHoldLearnedSkillsWithTheirHastenedCoolDown) {
    packageDb("INSERT INTO t_skill (f_id, f_name, f_cool_time) VALUES (51012, 'Pierce', 3000);"
              "INSERT INTO t_skill (f_id, f_name, f_cool_time) VALUES (51022, 'Sweep', 5000);");
    ASSERT_NE(DBManager::getInstance(), nullptr);
    // Attack speed shortens the cool-down: with 500 here, the 3000 in the row of skill 51012
    // becomes 2.0 in the slot.
    state().getPlayerBaseAttribute()->m_nAttackSpeed = 500;
    engine::IntDictionary* book = state().getSkillData()->m_dicWugong.get();
    for (int level : {1, 0}) {
        WugongData* skill = WugongData::createWugongData();
        // Skill 51012 enters the book at level 1 and 51022 at level 0. Being in the book is not
        // enough, since level 0 counts as not learned.
        skill->m_nSkillID = level ? 51012 : 51022;
        skill->m_nLevel = level;
        book->setObject(skill, skill->m_nSkillID);
    }
    SkillData* learned = SkillData::createSlot(51012);
    ASSERT_NE(learned, nullptr);
    EXPECT_EQ(learned->getId(), 51012);
    EXPECT_FLOAT_EQ(learned->m_fCoolTime, 2.0f);
    // One skill is in the book at level 0 and the other is not in the book at all. Both give an
    // empty slot, not null, so callers can use the result without a check.
    for (int notLearned : {51022, 9}) {
        SkillData* empty = SkillData::createSlot(notLearned);
        ASSERT_NE(empty, nullptr);
        EXPECT_EQ(empty->getId(), 0) << notLearned;
        EXPECT_FLOAT_EQ(empty->m_fCoolTime, 0.0f) << notLearned;
    }
}

TEST_F(SmallRecordsTest, ASecondBattleSummaryAddsItsGoodsAfterTheFirst) {
    HookData2& summary = *state().getHookData2();
    appendGoods(summary, 1001, 2);
    appendGoods(summary, 1002, 1);
    summary.m_nHookValue1 = 5;
    // Goods 1001 is already listed with count 2. The second summary is appended and not merged, so
    // 1001 appears twice, with 2 at index 0 and 4 at index 2.
    appendGoods(summary, 1001, 4);
    ASSERT_EQ(summary.m_arrGoods->count(), 3u);
    EXPECT_EQ(integerAt(summary.m_arrGoods.get(), 2), 1001);
    EXPECT_EQ(integerAt(summary.m_arrCount.get(), 2), 4);
    EXPECT_EQ(integerAt(summary.m_arrCount.get(), 0), 2);

    MapTransportData& map = *state().m_pMapTransportData.get();
    EXPECT_EQ(map.m_nLine, 1);
    EXPECT_EQ(map.m_arrSubLine->count(), 0u);
}

TEST_F(SmallRecordsTest, StaticResetsClearOnlyTheirOwnValues) {
    StaticVariable::s_nFactionWarTakePlayerID = 77;
    StaticVariable::s_uTestModeLevel = 3;
    StaticVariable::s_uEnterSceneCount = 12;
    // The game reset zeroes the test level and the scene counter but keeps the player id. The
    // scene reset further down does the reverse.
    StaticVariable::OnResetGame();
    EXPECT_EQ(StaticVariable::s_uTestModeLevel, 0u);
    EXPECT_EQ(StaticVariable::s_uEnterSceneCount, 0u);
    EXPECT_EQ(StaticVariable::s_nFactionWarTakePlayerID, 77);
    StaticVariable::s_uEnterSceneCount = 2;
    StaticVariable::OnResetScene();
    // The cleared value is -1, not 0, so 0 must not be read as "nobody".
    EXPECT_EQ(StaticVariable::s_nFactionWarTakePlayerID, -1);
    EXPECT_EQ(StaticVariable::s_uEnterSceneCount, 2u);
}

TEST_F(SmallRecordsTest, VipLevelCodesRunFrom1301To1312) {
    struct Case {
        int code;
        bool isLevel;
        int level;
    };
    // The level is the code minus 1300, so 1305 gives 5. The codes just outside the range, 1300
    // and 1313, and the unset code 0 are not levels and give 0.
    const Case cases[] = {{1300, false, 0}, {1301, true, 1},  {1305, true, 5},
                          {1312, true, 12}, {1313, false, 0}, {0, false, 0}};
    VipData& vip = *state().getVipData();
    for (const Case& c : cases) {
        EXPECT_EQ(VipData::isVipLevelCode(c.code), c.isLevel) << c.code;
        vip.m_nVipLevelCode = c.code;
        EXPECT_EQ(vip.getVipLevel(), c.level) << c.code;
    }
}

TEST_F(SmallRecordsTest, BrandGradeGiftsAreKeyedByTensAndClearedWhole) {
    // Grade 0 has the key 1; the grades above it use ten times their number, so 1 gives 10 and 2
    // gives 20.
    EXPECT_EQ(CorvaneDayGrade::gradeKey(0), 1);
    EXPECT_EQ(CorvaneDayGrade::gradeKey(1), 10);
    EXPECT_EQ(CorvaneDayGrade::gradeKey(2), 20);

    CorvaneDayGrade& grades = *state().getCorvaneDayGrade();
    engine::Array* goods = engine::Array::create();
    goods->addObject(engine::Integer::create(1001));
    // The dictionary refers to this same array, so what clear does to the gifts can be observed
    // through `goods`.
    grades.m_dicGradeGoods->setObject(goods, CorvaneDayGrade::gradeKey(1));
    grades.m_dicGradeReceived->setObject(engine::Integer::create(1), CorvaneDayGrade::gradeKey(1));
    grades.clear();
    // Whoever still holds a grade's goods finds them gone too.
    EXPECT_EQ(goods->count(), 0u);
    EXPECT_EQ(grades.m_dicGradeGoods->count() + grades.m_dicGradeReceived->count(), 0u);

    CorvaneDayData& daily = *state().getCorvaneDayData();
    // These lists must exist before any data has arrived, because code that fills them does not
    // have to create them.
    for (engine::Array* list :
         {daily.m_arrGoodsA.get(), daily.m_arrCountA.get(), daily.m_arrGoodsB.get(), daily.m_arrCountB.get()})
        ASSERT_NE(list, nullptr);
    ASSERT_NE(state().getCorvaneNewHandData()->m_arrGoods, nullptr);
    ASSERT_NE(state().getCorvaneDayDataList()->m_dicLevelCount, nullptr);
}
