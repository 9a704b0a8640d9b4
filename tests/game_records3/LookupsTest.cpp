/*
 * Checks lookups in the tables for guild beasts, realms, mounts, wings, achievements, shares and
 * furnace texts. Each test fills a database with a few rows, runs the queries and compares what
 * comes back through return values, records or out-parameters. The rows carry a different value in
 * each column that matters, so a swapped column shows up. Lookups that find no row overwrite their
 * outputs with 0 or empty text, which is why many outputs are given another value first.
 */
#include <string>
#include <vector>

#include "Records3Fixture.h"
#include "data/player/FixRealmData.h"

namespace {

class GuildActivityTablesTest : public Records3Test {};

// Realm rows whose first gain is the realm id and whose sixth gain is 1, so
// that the sums tell which realms were added and how many.
std::string realmRows() {
    std::string rows;
    // Ids sit on both sides of the multiples of 10, where one tier ends and the next begins.
    for (int id : {9, 10, 11, 19, 20, 21, 29})
        rows += "INSERT INTO t_realm (f_id, f_attr1, f_attr6) VALUES (" + std::to_string(id) + ", " +
                std::to_string(id) + ", 1);";
    // The update leaves both gain columns as inserted, so the texts and values of realm 11 do not
    // disturb the sums.
    rows += "UPDATE t_realm SET f_c1 = 't1', f_desc = 'desc 11', f_c3 = 3, f_c5 = 5, f_c6 = 't6', f_c9 = 9, "
            "f_zhenqi = 100, f_copper = 200, f_item_id = 300, f_c19 = 19, f_chance = 50, f_name = 'Eleven', "
            "f_c22 = 't22' WHERE f_id = 11;";
    rows += "UPDATE t_realm SET f_name = 'Twenty' WHERE f_id = 20;";
    rows += "INSERT INTO t_realm_lianyao VALUES (500, 11);";
    return rows;
}

} // namespace

TEST_F(GuildActivityTablesTest, GuildBeastsOfALevelInIdOrder) {
    DBManager& db =
        database("INSERT INTO t_faction_shen_shou (f_id, f_level) VALUES (3, 2), (1, 2), (2, 5);");
    // Row 3 is inserted before row 1, so the order 1, 3 comes from the query and not from the
    // inserts.
    EXPECT_EQ(db.queryFactionShenshouIDListByLv(2), (std::vector<int>{1, 3}));
    EXPECT_EQ(db.queryFactionShenshouIDListByLv(5), (std::vector<int>{2}));
    EXPECT_TRUE(db.queryFactionShenshouIDListByLv(9).empty());
}

TEST_F(GuildActivityTablesTest, RealmSumsCoverTheRealmsBelowAndTheTier) {
    DBManager& db = database(realmRows());
    struct Case {
        int id;
        int currentSum, currentCount, stageSum, stageCount;
    };
    // Both sums leave out their upper bound. For 11 the current sum is 9 + 10 = 19, without the
    // realm's own 11. The tier sum runs up to the next multiple of 10, here 20: 9 + 10 + 11 + 19 =
    // 49 from four realms. For 10 and 20 that multiple is the id itself, so both sums agree.
    const Case cases[] = {
        {10, 9, 1, 9, 1},                         // a multiple of 10 is its own tier end
        {11, 19, 2, 49, 4},                       // below 11, and below 20
        {21, 69, 5, 119, 7},                      // below 21, and below 30
        {20, 49, 4, 49, 4},  {25, 90, 6, 119, 7}, // no row: only the sums
    };
    for (const Case& c : cases) {
        engine::RefPtr<FixRealmData> realm(FixRealmData::create());
        db.queryFixRealm(c.id, realm.get());
        EXPECT_EQ(realm->m_nCurrentBonus[0], c.currentSum) << c.id;
        EXPECT_EQ(realm->m_nCurrentBonus[5], c.currentCount) << c.id;
        EXPECT_EQ(realm->m_nStageBonus[0], c.stageSum) << c.id;
        EXPECT_EQ(realm->m_nStageBonus[5], c.stageCount) << c.id;
        // Realm 25 has no row, so its id stays 0 although its sums are filled: the sums do not
        // depend on the row being there.
        EXPECT_EQ(realm->m_nRealmID, c.id == 25 ? 0 : c.id) << c.id;
    }
    EXPECT_NE(reports().find("not found nID:25"), std::string::npos);
}

TEST_F(GuildActivityTablesTest, RealmRowIsCopiedInFieldOrder) {
    DBManager& db = database(realmRows());
    engine::RefPtr<FixRealmData> realm(FixRealmData::create());
    db.queryFixRealm(11, realm.get());
    EXPECT_EQ(realm->m_strRealmText1, "t1");
    EXPECT_EQ(realm->m_strDesc, "desc 11");
    // Each number array covers a run of columns: the first starts at f_c3, so index 2 is f_c5, and
    // the second has f_c9 at index 2. The third mixes named columns, from f_zhenqi to f_chance.
    EXPECT_EQ(realm->m_nRealmValues1[0], 3);
    EXPECT_EQ(realm->m_nRealmValues1[2], 5);
    EXPECT_EQ(realm->m_strRealmText2, "t6");
    EXPECT_EQ(realm->m_nRealmValues2[2], 9);
    EXPECT_EQ(realm->m_nRealmValues3[0], 100);
    EXPECT_EQ(realm->m_nRealmValues3[1], 200);
    EXPECT_EQ(realm->m_nRealmValues3[2], 300);
    EXPECT_EQ(realm->m_nRealmValues3[3], 19);
    EXPECT_EQ(realm->m_nRealmValues3[4], 50);
    EXPECT_EQ(realm->m_strName, "Eleven");
    EXPECT_EQ(realm->m_strRealmText3, "t22");

    std::string name, desc;
    db.queryFixRealm(11, name, desc);
    EXPECT_EQ(name, "Eleven");
    EXPECT_EQ(desc, "desc 11");
    db.queryFixRealmName(20, name);
    EXPECT_EQ(name, "Twenty");
    // There is no realm 12, and name still holds "Twenty" from the call before; the miss has to
    // clear it.
    db.queryFixRealmName(12, name);
    EXPECT_EQ(name, "");

    int realmID = 0;
    // Two steps in one call: 500 leads to realm 11 through t_realm_lianyao, and the name then
    // comes from t_realm.
    db.queryLianYaoAndJingJie(500, name, realmID);
    EXPECT_EQ(realmID, 11);
    EXPECT_EQ(name, "Eleven");
}

TEST_F(GuildActivityTablesTest, MountModelFields) {
    // The three models form a chain through f_jinjie: 100 leads to 101, 101 to 102, and 102 ends
    // it with 0.
    DBManager& db = database(
        "INSERT INTO t_horse_model (f_id, f_icon_id, f_avatar_id, f_c4, f_jinjie, f_c6, f_c7, f_c10, f_c11, "
        "f_name) "
        "VALUES (100, 11, 12, 4, 101, 6, 7, 10, 110, 'Horse'), (101, 21, 22, 0, 102, 0, 0, 0, 0, 'Better'), "
        "(102, 31, 32, 0, 0, 0, 0, 0, 0, 'Best');");
    int icon = 0, value = 0;
    std::string name;
    db.queryHorse(100, &icon, &value, &name);
    EXPECT_EQ(icon, 11);
    EXPECT_EQ(value, 4);
    EXPECT_EQ(name, "Horse");
    EXPECT_EQ(db.queryHorseName(101), "Better");
    EXPECT_EQ(db.queryHorseIconID(102), 31);
    EXPECT_EQ(db.queryHorseNext(100), 101);
    int avatar = 0;
    db.queryHorseAvatarID(101, &avatar);
    EXPECT_EQ(avatar, 22);
    int goods[4] = {};
    db.queryHorseGoode(100, &goods[0], &goods[1], &goods[2], &goods[3]);
    EXPECT_EQ(goods[0], 6);
    EXPECT_EQ(goods[1], 7);
    EXPECT_EQ(goods[2], 10);
    EXPECT_EQ(goods[3], 110);
    // This walks the chain backwards by looking for the model whose f_jinjie is the given id: 101
    // names 102, but none names 100.
    EXPECT_EQ(db.queryHorseBefor(102), 101);
    EXPECT_EQ(db.queryHorseBefor(100), 0) << "no model advances into the first one";

    // A missing out-pointer is reported and skipped; the others are written.
    capture.clear();
    icon = 0;
    // Clearing the capture first makes sure that the message found below comes from this call.
    db.queryHorse(101, &icon, nullptr, nullptr);
    EXPECT_EQ(icon, 21);
    EXPECT_TRUE(capture.contains("queryHorse"));

    // The icon still holds 21 from the call before, so the 0 shows that a miss writes its outputs.
    db.queryHorse(999, &icon, &value, &name);
    EXPECT_EQ(icon, 0);
    EXPECT_EQ(name, "");
    EXPECT_NE(reports().find("not found nID:999"), std::string::npos);
}

TEST_F(GuildActivityTablesTest, WingLevelMatchesWholeAvatarItems) {
    DBManager& db = database("INSERT INTO t_xinghunshenyi (f_id, f_name, f_ava_id, f_level) VALUES "
                             "(1, 'first', '112,120', 5), (2, 'second', '3,12', 7), (3, 'third', '12', 9), "
                             "(4, 'fourth', '40', 4);");
    struct Case {
        int avatar;
        int level;
    };
    // An avatar matches a whole item of the comma-separated f_ava_id, not a piece of it: 12 is not
    // found in "112,120", nor 4 in "40". Avatar 12 is in rows 2 and 3, and the lower id wins with
    // level 7. Avatar 1 gives 0 although a row has that id, because f_id is not searched.
    const Case cases[] = {{12, 7}, {112, 5}, {120, 5}, {3, 7}, {40, 4}, {4, 0}, {99, 0}, {1, 0}};
    for (const Case& c : cases) {
        int level = -1;
        db.queryWingLevel(c.avatar, level);
        EXPECT_EQ(level, c.level) << c.avatar;
    }
    std::string name;
    db.queryWingName(2, name);
    EXPECT_EQ(name, "second");
    int value = -1;
    db.queryWingID(3, value);
    // The result for row 3 is its f_level, 9, looked up by row id and not by avatar.
    EXPECT_EQ(value, 9);
    db.queryWingID(8, value);
    EXPECT_EQ(value, 0);
}

TEST_F(GuildActivityTablesTest, AchievementsAndShares) {
    DBManager& db = database(
        "INSERT INTO t_achieve (f_id, f_c1, f_target_count, f_title, f_desc, f_name, f_c15, f_number, f_c21) "
        "VALUES (1, 0, 0, 'T1', '', '', '', 0, 0), (2603, 0, 0, 'T', '', '', '', 0, 0), "
        "(5, 0, 0, '', '', '', '', 0, 0), (7, 71, 40, 'T7', 'desc', 'name', 'c15', 19, 21);"
        "INSERT INTO t_achieve_share (f_id, f_kind, f_c4, f_c5, f_c7, f_c9, f_c12, f_c13) "
        "VALUES (1, 3, 's4', 's5', 's7', 's9', 12, 's13');");
    std::vector<int> titled;
    for (const T_ACHIEVE* row : db.queryAchieveIDandTitle())
        titled.push_back(row->f_id);
    // Row 5 is left out for its empty title. Row 2603 has a title and otherwise matches row 1, so
    // its id is what keeps it out.
    EXPECT_EQ(titled, (std::vector<int>{1, 7}));

    int value1 = 0, number = 0, target = 0, value21 = 0;
    std::string name, desc, text15;
    db.queryAchieve(7, value1, name, desc, number, target, text15, value21);
    EXPECT_EQ(value1, 71);
    EXPECT_EQ(name, "name");
    EXPECT_EQ(desc, "desc");
    EXPECT_EQ(number, 19);
    EXPECT_EQ(target, 40);
    EXPECT_EQ(text15, "c15");
    EXPECT_EQ(value21, 21);
    db.queryPlayerAchievement(7, desc);
    EXPECT_EQ(desc, "desc");

    std::string s1, s2, s3, s4;
    int value = 0;
    // The key is f_kind, 3, and not the row's f_id, 1. The texts are named after their columns, so
    // each joined string below spells out which columns a query reads and in what order.
    db.queryShare(3, s1, s2, s3, value);
    EXPECT_EQ(s1 + s2 + s3, "s4s5s7");
    EXPECT_EQ(value, 12);
    db.queryInvite(3, value, s1, s2);
    EXPECT_EQ(s1 + s2, "s4s7");
    db.queryInviteShare(3, s1, s2, s3, s4);
    EXPECT_EQ(s1 + s2 + s3 + s4, "s5s13s7s9");
    db.queryShareDes(3, s1);
    EXPECT_EQ(s1, "s7");
    // No row has kind 4, so the text left by the previous call must be cleared.
    db.queryShareDes(4, s1);
    EXPECT_EQ(s1, "");
}

TEST_F(GuildActivityTablesTest, FurnaceSeedAndDivinationTexts) {
    DBManager& db = database(
        "INSERT INTO t_lianyaohu_text VALUES (1, 5, 'a'), (2, 6, 'b'), (3, 5, 'c');"
        "INSERT INTO t_lianyaoshi (f_id, f_level) VALUES (2, 'level two');"
        "INSERT INTO t_plant_model VALUES (1, 5, 0, 3600), (2, 5, 1, 3600), (3, 5, 2, 1800), (4, 5, 3, 5400);"
        "INSERT INTO t_blessing VALUES (4, 0, 'fortune');");
    // Rows 1 and 3 both belong to 5; the first one is returned.
    EXPECT_EQ(db.queryLianyaohuDesc(5), "a");
    EXPECT_EQ(db.queryLianyaohuDesc(9), "");
    EXPECT_EQ(db.querylyslevel(2), "level two");
    EXPECT_EQ(db.querySeedmatureTime(5), 2);
    // Times are whole hours with the fraction dropped: the 5400 seconds of the last row are 1.5
    // hours and give 1. The growing time of 2 is in hours too, from the 3600 + 3600 seconds of the
    // first rows.
    EXPECT_EQ(db.querySeedWitherTime(5), 1);
    EXPECT_EQ(db.querySeedmatureTime(6), 0);
    EXPECT_EQ(db.querySeedWitherTime(6), 0);
    std::string text;
    db.queryDivineDes(4, text);
    EXPECT_EQ(text, "fortune");
}
