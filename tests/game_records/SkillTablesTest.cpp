/*
 * Checks what the database queries for skills, buffs, combos, previews, monsters and spawn points
 * make of known rows. skillRows() builds the SQL, SetUp() passes it to open(), and each test
 * compares answers with the inserted values. querySkill() also keeps found records in the client
 * state's cache, so its place among the other calls matters. Missing rows are tested too: some
 * queries stay silent and others leave a report, which the tests count.
 */
#include <string>
#include <vector>

#include "RecordsFixture.h"
#include "db/CSkillData.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "manager/scene/game/EvenCut.h"
#include "manager/sprite/ai/GeneralMonster.h"

namespace {

// Several rows are edge cases that the tests rely on: 300 in a byte column, 2 in a flag column, no
// combo level 4, and a preview that asks for six pairs where a row has four. A value changed here
// must be changed in the tests as well.
std::string skillRows() {
    std::string rows = R"sql(
INSERT INTO t_skill (f_id, f_name, f_c2, f_cool_time, f_c4, f_c5, f_linli, f_reach, f_use_way, f_kind, f_c11,
                     f_c12, f_desc, f_c17, f_c21, f_effect_id0, f_effect_id1, f_effect_id2, f_c29, f_c31,
                     f_icon_id, f_c36, f_is_general, f_c38, f_c41, f_c45, f_c51)
    VALUES (51011, 'Slash', 4, 1500, 1, 300, 12, 5, 2, 3, 2, 77, 'Cuts deep', 9, 21, 9001, 0, 9003, 1, 31,
            340, 1, 1, 'fx', 0, 'last text', 51);
INSERT INTO t_skill (f_id, f_name, f_cool_time) VALUES (51012, 'Pierce', 1300);
INSERT INTO t_action_len VALUES (9001, 12), (9003, 30);
INSERT INTO t_skill_exchange VALUES (51011, 'swap');
INSERT INTO t_skill_effect (f_id, f_hurt_value, f_icon_id, f_effect_id, f_name_i18n, f_desc_i18n, f_even_cut,
                            f_vip_desc)
    VALUES (6, 5, 60, 600, 'burn', 'hot', 44, 'vip text'), (7, 0, 70, 700, 'chill', 'cold', 0, '');
INSERT INTO t_continuum_kill (f_id, f_skill_effect_id, f_total_time) VALUES (1, 6, 15), (2, 7, 20), (3, 6, 25),
    (5, 99, 30);
INSERT INTO t_skill_preview VALUES (51011, '10,20', 3, 2, 'p1', 'p2', 'p3', 'p4', 11, 12, 13, 14, 5, 6, 70, 1, 800),
    (51012, '1,1', 0, 6, 'q1', 'q2', 'q3', 'q4', 21, 22, 23, 24, 0, 0, 0, 0, 0);
INSERT INTO t_monster_model VALUES (7, 2, 70, 700, 'Wolf|Alpha_elite', 1), (8, 3, 80, 800, 'Bat', 0);
INSERT INTO t_language_flash (id, f_text) VALUES (2015, '|');
INSERT INTO t_scene_monster_client VALUES (1, 7, 20101, 30, 40), (2, 8, 20101, 31, 41), (3, 7, 20102, 5, 6);
)sql";
    // One skill of every kind from -1 to 12, ids 1000 + kind.
    for (int kind = -1; kind <= 12; ++kind)
        rows += "INSERT INTO t_skill (f_id, f_kind) VALUES (" + std::to_string(1000 + kind) + ", " +
                std::to_string(kind) + ");\n";
    return rows;
}

class SkillTables : public RecordsDbTest {
protected:
    void SetUp() override {
        RecordsDbTest::SetUp();
        open(skillRows());
    }
};

} // namespace

TEST_F(SkillTables, ASkillRecordReadsItsRowAndTheFrameCountsOfItsEffects) {
    CSkillData* skill = db().querySkill(51011);
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->m_nSkillID, 51011);
    EXPECT_EQ(skill->m_strName, "Slash");
    EXPECT_EQ(skill->m_nColumn2, 4);
    // The table's 1500 becomes 1.5 in the record.
    EXPECT_FLOAT_EQ(skill->m_fCoolTime, 1.5f);
    EXPECT_TRUE(skill->m_bColumn4);
    // Bytes keep the low byte: 300 is 0x12C.
    EXPECT_EQ(skill->m_cColumn5, 0x2C);
    EXPECT_EQ(skill->m_nLinLi, 12);
    EXPECT_EQ(skill->m_nReach, 5);
    EXPECT_EQ(skill->m_cUseWay, 2);
    EXPECT_EQ(skill->m_cKind, 3);
    // A flag is true for 1 only.
    EXPECT_FALSE(skill->m_bColumn11);
    EXPECT_EQ(skill->m_nColumn12, 77);
    EXPECT_EQ(skill->m_strDesc, "Cuts deep");
    EXPECT_FLOAT_EQ(skill->m_fColumn17, 9.0f);
    EXPECT_FLOAT_EQ(skill->m_fColumn21, 21.0f);
    EXPECT_EQ(skill->m_nEffectID[0], 9001);
    EXPECT_EQ(skill->m_nEffectID[1], 0);
    EXPECT_EQ(skill->m_nEffectID[2], 9003);
    EXPECT_EQ(skill->m_nCurrentEffectID, 0);
    EXPECT_TRUE(skill->m_bColumn29);
    EXPECT_FLOAT_EQ(skill->m_fColumn31, 31.0f);
    EXPECT_EQ(skill->m_nIconID, 340);
    EXPECT_TRUE(skill->m_bColumn36);
    EXPECT_EQ(skill->m_cGeneralSkill, 1);
    EXPECT_EQ(skill->m_strColumn38, "fx");
    EXPECT_EQ(skill->m_strColumn45, "last text");
    // The array covers columns 47 to 51, so index 4 is f_c51.
    EXPECT_EQ(skill->m_nColumn47_51[4], 51);
    // The counts come from t_action_len by effect id: 9001 gives 12 and 9003 gives 30. Effect id 0
    // has no row there and gives 0.
    EXPECT_EQ(skill->m_nEffectFrames[0], 12);
    EXPECT_EQ(skill->m_nEffectFrames[1], 0);
    EXPECT_EQ(skill->m_nEffectFrames[2], 30);

    // Read once: the cached record answers even after the file changed.
    changeWorkingCopy("UPDATE t_skill SET f_name = 'Other' WHERE f_id = 51011");
    EXPECT_EQ(db().querySkill(51011), skill);
    EXPECT_EQ(state().getSkillDataForCache(51011), skill);
}

TEST_F(SkillTables, ASkillTheTableLacksIsAnEmptyRecordKeptUnderNoId) {
    CSkillData* missing = db().querySkill(4242);
    ASSERT_NE(missing, nullptr);
    // A miss answers an empty record and not null, so a caller can tell it by the id 0. Cached
    // under 4242, it would hide the row inserted below.
    EXPECT_EQ(missing->m_nSkillID, 0);
    EXPECT_TRUE(missing->m_strName.empty());
    EXPECT_EQ(missing->m_nEffectFrames[0], 0);
    EXPECT_EQ(state().getSkillDataForCache(0), nullptr);
    EXPECT_EQ(state().getSkillDataForCache(4242), nullptr);
    EXPECT_EQ(reportCount(), 0u);

    // Once the row exists the skill reads it.
    changeWorkingCopy("INSERT INTO t_skill (f_id, f_name) VALUES (4242, 'Late')");
    EXPECT_EQ(db().querySkill(4242)->m_strName, "Late");
    // And skill 0 is not answered by what the miss read.
    EXPECT_EQ(db().querySkill(0)->m_nSkillID, 0);
    EXPECT_EQ(state().getSkillDataForCache(0), nullptr);
}

// The first call runs before querySkill() and reads the table; the second uses the cached record
// and must turn 1.5 back into 1500. The float nearest to 1.3 lies slightly below it, so plain
// truncation could give 1299 and not 1300.
TEST_F(SkillTables, TheCoolDownReadsTheSameFromTheTableAndFromTheRecord) {
    for (int id : {51011, 51012}) {
        int fromTable = 0;
        db().querySkillColdTime(id, fromTable);
        db().querySkill(id);
        ASSERT_NE(state().getSkillDataForCache(id), nullptr);
        int fromRecord = 0;
        db().querySkillColdTime(id, fromRecord);
        EXPECT_EQ(fromTable, id == 51011 ? 1500 : 1300) << id;
        EXPECT_EQ(fromRecord, fromTable) << id;
    }
    // Starting at -1 shows that a missing skill writes 0 to the output.
    int none = -1;
    db().querySkillColdTime(777, none);
    EXPECT_EQ(none, 0);
}

TEST_F(SkillTables, TheSkillWindowReadsItsColumnsAndTheKindsText) {
    std::string name, desc, text38;
    int icon = 0, cool = 0;
    // The overloads differ in their output arguments, so the number, types and order of the
    // variables choose the query.
    db().querySkillUI(51011, name);
    EXPECT_EQ(name, "Slash");
    db().querySkillUI(51011, name, icon);
    EXPECT_EQ(icon, 340);
    db().querySkillUI(51011, name, desc, cool, icon);
    EXPECT_EQ(desc, "Cuts deep");
    EXPECT_EQ(cool, 1500);

    int linLi = 0, reach = 0, kindText = 0, value12 = 0;
    db().querySkillUI(51011, linLi, reach, kindText, value12, text38, name, desc, cool);
    EXPECT_EQ(linLi, 12);
    EXPECT_EQ(reach, 5);
    // The kind itself is not returned but a number chosen from it: kind 3 gives 2382.
    EXPECT_EQ(kindText, 2382);
    EXPECT_EQ(value12, 77);
    EXPECT_EQ(text38, "fx");

    // Kinds -1, 0, 5, 6 and 12 have no number of their own and fall back to 2250. Kind -1 is skill
    // 999.
    const std::pair<int, int> kinds[] = {{-1, 2250},  {0, 2250},    {1, 100016},  {2, 100017}, {3, 2382},
                                         {4, 100018}, {5, 2250},    {6, 2250},    {7, 100019}, {8, 100020},
                                         {9, 4300},   {10, 100021}, {11, 100022}, {12, 2250}};
    for (const auto& kind : kinds) {
        db().querySkillUI(1000 + kind.first, linLi, reach, kindText, value12, text38, name, desc, cool);
        EXPECT_EQ(kindText, kind.second) << "kind " << kind.first;
    }

    EXPECT_EQ(db().querySkillUseWay(51011), 2);
    EXPECT_EQ(db().queryIsgeneralSkill(51011), 1);
    db().querySkillIcon(51011, icon);
    EXPECT_EQ(icon, 340);
    // Cleared because icon already holds 340, which would hide a query that wrote nothing.
    icon = 0;
    db().querySkillMsg(51011, name, icon, desc);
    EXPECT_EQ(name, "Slash");
    EXPECT_EQ(icon, 340);
    db().querySkillLinLi(51011, linLi);
    EXPECT_EQ(linLi, 12);
    int frames = 0;
    // Takes an effect id, not a skill id: 9003 is the third effect of skill 51011.
    db().querySkillLen(9003, frames);
    EXPECT_EQ(frames, 30);
    db().querySkillExc(51011, text38);
    EXPECT_EQ(text38, "swap");

    // A missing row reads as zeros and empty texts, without a report.
    db().querySkillMsg(777, name, icon, desc);
    db().querySkillExc(777, text38);
    EXPECT_TRUE(name.empty());
    EXPECT_TRUE(desc.empty());
    EXPECT_TRUE(text38.empty());
    EXPECT_EQ(icon, 0);
    EXPECT_EQ(db().querySkillUseWay(777), 0);
    EXPECT_EQ(reportCount(), 0u);
}

TEST_F(SkillTables, BuffsAndCombosReadTheirEffects) {
    int icon = 0;
    std::string name, desc;
    db().queryBuffIcon(6, icon, name, desc);
    EXPECT_EQ(icon, 60);
    EXPECT_EQ(name, "burn");
    EXPECT_EQ(desc, "hot");
    // Unlike the skill queries, a miss here leaves a report, besides resetting the icon and the
    // name.
    db().queryBuffIcon(8, icon, name, desc);
    EXPECT_EQ(icon, 0);
    EXPECT_TRUE(name.empty());
    EXPECT_EQ(reportsOf("not found nID:8"), 1);

    db().queryVipDesc(6, desc);
    EXPECT_EQ(desc, "vip text");
    int animation = 0;
    // This overload takes a skill-effect id and reads f_even_cut. The one used below with a
    // display takes a combo level.
    db().queryEvenCut(6, animation);
    EXPECT_EQ(animation, 44);

    // Level, effect answered, total time given to the display.
    struct Combo {
        int level;
        int effect;
        float total;
    };
    // The effect comes from the level below, the total time from the level itself. Level 2 goes
    // through level 1 and its skill effect 6 to 600, and gives the display 20. Level 5 finds no
    // level 4 and answers -1, but still hands over its 30.
    const Combo combos[] = {{1, -1, 15}, {2, 600, 20}, {3, 700, 25}, {5, -1, 30}, {9, -1, 0}};
    for (const Combo& combo : combos) {
        EvenCut* display = EvenCut::create();
        // A start value of -1 shows that the missing level 9 really writes 0.
        display->setTotalTime(-1);
        EXPECT_EQ(db().queryEvenCut(combo.level, display), combo.effect) << combo.level;
        EXPECT_FLOAT_EQ(display->getTotalTime(), combo.total) << combo.level;
    }
    // Level 5's level below is missing, as is level 9 itself.
    EXPECT_EQ(reportsOf("not found nID:4"), 1);
    EXPECT_EQ(reportsOf("not found nID:9"), 1);
}

TEST_F(SkillTables, ASkillPreviewAppendsItsPairs) {
    engine::Array* texts = engine::Array::create();
    engine::Array* directions = engine::Array::create();
    int extra = 0, count = 0, direction = 0;
    std::string stand;
    // The row's count is 2, so only p1 and p2 with 11 and 12 are appended, out of four pairs.
    db().querySkillPreview(51011, extra, count, stand, texts, direction, directions);
    EXPECT_EQ(extra, 3);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(stand, "10,20");
    EXPECT_EQ(direction, 6);
    ASSERT_EQ(texts->count(), 2u);
    ASSERT_EQ(directions->count(), 2u);
    EXPECT_EQ(static_cast<engine::String*>(texts->objectAtIndex(0))->getString(), "p1");
    EXPECT_EQ(static_cast<engine::String*>(texts->objectAtIndex(1))->getString(), "p2");
    EXPECT_EQ(static_cast<engine::Integer*>(directions->objectAtIndex(0))->getValue(), 11);
    EXPECT_EQ(static_cast<engine::Integer*>(directions->objectAtIndex(1))->getValue(), 12);

    // A count above the row's four pairs appends the four.
    texts->removeAllObjects();
    // The query appends, so without clearing both lists the pairs of the first skill would stay in
    // front.
    directions->removeAllObjects();
    db().querySkillPreview(51012, extra, count, stand, texts, direction, directions);
    // count keeps the row's 6 although four pairs were appended, so a loop over the pairs must go
    // by the array's own count.
    EXPECT_EQ(count, 6);
    ASSERT_EQ(texts->count(), 4u);
    EXPECT_EQ(static_cast<engine::String*>(texts->objectAtIndex(3))->getString(), "q4");
    EXPECT_EQ(static_cast<engine::Integer*>(directions->objectAtIndex(3))->getValue(), 24);

    int factor = 0, seconds = 0, milliseconds = 0;
    bool fatal = false;
    EXPECT_TRUE(db().querySkillPreviewHurt(51011, factor, fatal));
    EXPECT_EQ(factor, 70);
    EXPECT_TRUE(fatal);
    // This row has 0 for the factor, the fatal flag and the hurt time.
    EXPECT_FALSE(db().querySkillPreviewHurt(51012, factor, fatal));
    // The value comes back twice, as the result and through the reference.
    EXPECT_EQ(db().querySkillPreviewRepeatTime(51011, seconds), 5);
    EXPECT_EQ(seconds, 5);
    EXPECT_EQ(db().querySkillPreviewHurtTime(51011, milliseconds), 800);
    EXPECT_EQ(milliseconds, 800);
}

TEST_F(SkillTables, AMonsterTakesItsNameTypeAndHeadFromItsModel) {
    GeneralMonster* monster = GeneralMonster::create();
    // The name is cut twice: 'Wolf|Alpha_elite' is loaded as "Wolf|Alpha", then ends before the
    // separator, which is text 2015 of t_language_flash.
    EXPECT_EQ(db().queryMonster(7, monster), 700);
    // The loader cut the name at "_"; the monster keeps what precedes the
    // separator text.
    EXPECT_EQ(monster->getName(), "Wolf");
    EXPECT_EQ(monster->getType(), 2);
    EXPECT_EQ(monster->getIconID(), 70);

    EXPECT_EQ(db().queryMonster(8, monster), 800);
    EXPECT_EQ(monster->getName(), "Bat");

    // A missing model changes nothing.
    EXPECT_EQ(db().queryMonster(9, monster), 0);
    EXPECT_EQ(monster->getName(), "Bat");
    EXPECT_EQ(monster->getType(), 3);
    EXPECT_EQ(reportsOf("not found nID:9"), 1);

    EXPECT_TRUE(db().queryMonsterShadow(7));
    EXPECT_FALSE(db().queryMonsterShadow(8));
    EXPECT_FALSE(db().queryMonsterShadow(10));
    // Counted before the name and avatar queries below ask for model 10 as well.
    EXPECT_EQ(reportsOf("not found nID:10"), 1);
    // The name query gives the loaded name without the cut at the separator.
    EXPECT_EQ(db().queryMonsterName(7), "Wolf|Alpha");
    EXPECT_EQ(db().queryMonsterName(10), "");
    EXPECT_EQ(db().queryMonsterIconID(8), 80);
    int avatar = -1;
    db().queryMonsterAvatarID(10, avatar);
    EXPECT_EQ(avatar, 0);
}

TEST_F(SkillTables, AMapsMonsterSpawnPointsAreAppended) {
    std::vector<DBManager::MonsterPoint> points;
    // Rows are picked by map, so the point of map 20102 stays out.
    db().querySceneMonsterPoint(20101, points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0].monsterID, 7);
    EXPECT_FLOAT_EQ(points[0].pos.x, 30);
    EXPECT_FLOAT_EQ(points[0].pos.y, 40);
    EXPECT_EQ(points[1].monsterID, 8);

    // A map without spawn points adds nothing.
    db().querySceneMonsterPoint(20999, points);
    // The two points of the first call are still there, so a caller that reuses a vector has to
    // empty it first.
    EXPECT_EQ(points.size(), 2u);
}
