/*
 * Checks the manager that reads the game database into memory and answers look-ups from there. A
 * test first packages a database with the rows it needs, then asks for the single instance, whose
 * first creation opens the file and loads the cached tables. Results are judged on two channels:
 * the captured log, and the reports, which a look-up adds to when its key is unknown. Further
 * tests cover rows with a repeated key, empty and absent tables, an absent file and the state
 * after a release.
 */
#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "GameDbFixture.h"
#include "db/Sqlite3Helper.h"

namespace {

// One row or more in each of the twenty cached tables.
const char kRows[] = R"sql(
INSERT INTO t_task (f_id, f_task_id, f_receptionLevel, f_name_i18n) VALUES
    (1, 101, 30, 'Thirty'), (2, 102, 10, 'Ten'), (3, 103, 20, 'Twenty');
INSERT INTO t_gang (f_id, f_name, f_level, f_member_limit) VALUES (1, 'hall', 2, 40);
INSERT INTO t_faction_shen_shou (f_id, f_level) VALUES (3, 2);
INSERT INTO t_task_dialog VALUES (1, 101, 1, 7, 2, 'second'), (2, 101, 1, 7, 1, 'first');
INSERT INTO t_rewards (f_id, f_key, f_value) VALUES (1, 'instance.reward.5', '100_5_300');
INSERT INTO t_achieve (f_id, f_name) VALUES (4, 'hero');
INSERT INTO t_continuum_kill (f_id, f_total_time) VALUES (5, 9);
INSERT INTO t_skill_effect (f_id, f_name_i18n) VALUES (6, 'burn');
INSERT INTO t_monster_model VALUES (7, 1, 70, 700, 'Wolf_elite', 1);
INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n, f_big_ico) VALUES (1001, 'sword_x', 'Sword_blue', 11),
    (1002, 'shield', 'Shield', 12);
INSERT INTO t_realm (f_id, f_name) VALUES (8, 'dawn');
INSERT INTO t_horse_model (f_id, f_name, f_c50) VALUES (9, 'pony', 2.5);
INSERT INTO t_npc (f_id, f_map_id, f_scene_name) VALUES (10, 1, 'elder');
INSERT INTO t_fabao (f_id, f_name) VALUES (11, 'bell');
INSERT INTO t_lianyaohu_text VALUES (12, 3, 'furnace');
INSERT INTO t_map_client VALUES (13, 'town', 1, 'east');
INSERT INTO t_transport2 (f_id, f_map_id) VALUES (14, 13), (15, 20), (16, 13);
INSERT INTO t_gift_packs (f_id, good_id, f_goods) VALUES (17, 1001, '1001*2;1002*1');
INSERT INTO t_skill_resource (f_id, f_resource_name) VALUES (18, 'fx.ccbi');
INSERT INTO t_spirit_tree_output_config (f_id) VALUES (19);
INSERT INTO t_character_grade_client VALUES (30, 12);
)sql";

// The names are compared with the log in exactly this order, so a loader that is added, renamed or
// moved in initTable needs the same change here.
const std::vector<std::string> kLoadOrder = {
    "initTaskTable",         "initFactionTable",   "initFactionShenshouTable", "initTaskDialogTable",
    "initTaskRewardTable",   "initAchieveTable",   "initContinuumKillTable",   "initSkillEffectTable",
    "initMonsterModelTable", "initGoodModelTable", "initRealmTable",           "initHorseModelTable",
    "initNpcTable",          "initCimeliaTable",   "initLianyaohuTable",       "initMapClientTable",
    "initTransportTable",    "initGiftPacksTable", "initResourceTable",        "initSpritTreeTable",
};

class DBManagerTest : public GameDbTest {
protected:
    // The database has to be packaged before getInstance, which loads it on its first call and
    // afterwards returns the same object. Rows passed in a second call within one test would
    // therefore not be seen. The result is null when the database cannot be opened.
    DBManager* load(const std::string& rows = kRows) {
        packageDb(rows);
        return DBManager::getInstance();
    }
    // Functions of the check lines "Classes/db/DBManager function:<f> line:<n>", in order.
    std::vector<std::string> checkedFunctions() const {
        // The pattern has to match the whole line, so a line that carries a message after the line
        // number is not counted as a loader starting. The expression is static because building it
        // for each call is costly.
        static const std::regex check("Classes/db/DBManager function:(\\w+) line:\\d+");
        std::vector<std::string> functions;
        std::smatch match;
        for (const auto& line : capture.lines())
            if (std::regex_match(line.text, match, check))
                functions.push_back(match[1]);
        return functions;
    }
};

} // namespace

TEST_F(DBManagerTest, LoadsTheTwentyTablesOnceInTheirOrder) {
    DBManager* db = load();
    ASSERT_NE(db, nullptr);
    // The second request must give the same object, and the log line counted next shows that it
    // did not open the file again.
    EXPECT_EQ(DBManager::getInstance(), db);
    EXPECT_EQ(capture.count("m_Sqlite3_db:,"), 1u) << "opened once";
    EXPECT_TRUE(reports().empty());

    // Loading again finds every container filled: each loader says so as it
    // starts, which shows the order.
    capture.clear();
    // The cached tables receive 26 rows from kRows, 3 of which belong to the two lists without a
    // key. That leaves 23 rows to be skipped as duplicates on this second load, a number that
    // changes whenever kRows gains or loses a keyed row.
    EXPECT_EQ(db->initTable(), 1);
    EXPECT_EQ(checkedFunctions(), kLoadOrder);
    // Every keyed row is there already; the two lists take theirs again.
    EXPECT_EQ(capture.count("row skipped"), 23u);
    // A skipped task is not added to the quest list again either, otherwise the list would have
    // grown to 6.
    EXPECT_EQ(db->m_vecTaskList.size(), 3u);
}

TEST_F(DBManagerTest, CachedRowsByKeyAnswerOrReportTheirMiss) {
    DBManager* db = load();
    ASSERT_NE(db, nullptr);
    // The look-ups return different row types, so each is wrapped to return a plain const void
    // pointer, enough to tell a hit from a miss. The keyWord is what the miss message prints in
    // front of the key.
    struct Case {
        const char* function;
        int hit;
        std::function<const void*(int)> lookUp;
        const char* keyWord;
    };
    // The hit is the key the cache uses, which is not always f_id: task 102 is the row with f_id
    // 2, and the faction is found by its level 2 while its f_id is 1. The key 999 occurs in none
    // of these tables.
    const Case cases[] = {
        {"queryTask", 102, [db](int k) -> const void* { return db->queryTask(k); }, "nTaskID"},
        {"queryFaction", 2, [db](int k) -> const void* { return db->queryFaction(k); }, "nFactionLv"},
        {"queryFactionShenshou", 3, [db](int k) -> const void* { return db->queryFactionShenshou(k); },
         "nID"},
        {"queryAchieve", 4, [db](int k) -> const void* { return db->queryAchieve(k); }, "nID"},
        {"queryContinuumKill", 5, [db](int k) -> const void* { return db->queryContinuumKill(k); }, "nID"},
        {"querySkillEffect", 6, [db](int k) -> const void* { return db->querySkillEffect(k); }, "nID"},
        {"queryMonsterModel", 7, [db](int k) -> const void* { return db->queryMonsterModel(k); }, "nID"},
        {"queryGoodModel", 1001, [db](int k) -> const void* { return db->queryGoodModel(k); }, "nID"},
        {"queryRealm", 8, [db](int k) -> const void* { return db->queryRealm(k); }, "nID"},
        {"queryHorseModel", 9, [db](int k) -> const void* { return db->queryHorseModel(k); }, "nID"},
        {"queryNpc", 10, [db](int k) -> const void* { return db->queryNpc(k); }, "nID"},
        {"queryCimelia", 11, [db](int k) -> const void* { return db->queryCimelia(k); }, "Cimelia for nID"},
        {"queryMapClient", 13, [db](int k) -> const void* { return db->queryMapClient(k); }, "nID"},
        {"queryTransport", 14, [db](int k) -> const void* { return db->queryTransport(k); }, "nID"},
        {"queryGiftPacks", 17, [db](int k) -> const void* { return db->queryGiftPacks(k); }, "nID"},
        {"queryAnimat", 18, [db](int k) -> const void* { return db->queryAnimat(k); }, "nID"},
    };
    for (const Case& c : cases) {
        // Emptied for each case, so that the single report expected below can only come from this
        // look-up.
        engine::clearMessageBoxes();
        EXPECT_NE(c.lookUp(c.hit), nullptr) << c.function;
        EXPECT_TRUE(reports().empty()) << c.function;
        // The miss comes after the hit has been checked for silence, so a report made by a
        // successful look-up cannot be mistaken for this one.
        EXPECT_EQ(c.lookUp(999), nullptr) << c.function;
        EXPECT_EQ(reports().size(), 1u) << c.function;
        EXPECT_TRUE(reported("Classes/db/DBManager", c.function, "false",
                             std::string("not found ") + c.keyWord + ":999"))
            << c.function;
    }

    // Rows hold their columns, cut where the tables say so.
    EXPECT_EQ(db->queryTask(102)->f_name_i18n, "Ten");
    EXPECT_EQ(db->queryFaction(2)->f_member_limit, 40);
    // The name is cut at the underscore: 'sword_x' becomes "sword", 'Sword_blue' becomes "Sword"
    // and 'Wolf_elite' becomes "Wolf". A name without one, such as 'Shield', is kept whole.
    EXPECT_EQ(db->queryGoodModel(1001)->f_name, "sword");
    EXPECT_EQ(db->queryGoodModel(1001)->f_name_i18n, "Sword");
    EXPECT_EQ(db->queryGoodModel(1002)->f_name_i18n, "Shield");
    EXPECT_EQ(db->queryMonsterModel(7)->f_name_i18n, "Wolf");
    EXPECT_EQ(db->queryMonsterModel(7)->f_avatar_id, 700);
    EXPECT_FLOAT_EQ(db->queryHorseModel(9)->f_c50, 2.5f);
    EXPECT_EQ(db->queryHorseModel(9)->f_name, "pony");
    EXPECT_EQ(db->queryNpc(10)->f_scene_name, "elder");
    // The goods list is stored as the raw text and is not split by the loader.
    EXPECT_EQ(db->queryGiftPacks(17)->f_goods, "1001*2;1002*1");
    EXPECT_EQ(db->getAnimatTable().size(), 1u);
    EXPECT_EQ(db->getSpriteTree().count(19), 1u);
}

TEST_F(DBManagerTest, AMapWhoseCallerSaysItsLackMissesItsRowInADebugLine) {
    DBManager* db = load();
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(db->hasMapClient(13));
    EXPECT_FALSE(db->hasMapClient(777));
    // Map 13 exists, so quieting it must make no difference to its look-up. The setting is kept
    // for each map id, as the check with 778 at the end shows.
    db->quietMapClientMisses(13);
    db->quietMapClientMisses(777);
    EXPECT_EQ(db->queryMapName(13), "town");
    EXPECT_EQ(db->queryMapClient(777), nullptr);
    EXPECT_EQ(db->queryMapName(777), "");
    EXPECT_TRUE(reports().empty());
    std::size_t debugMisses = 0;
    for (const engine::LogLine& line : capture.lines())
        if (line.text.find("not found nID:777") != std::string::npos) {
            // The miss is still written down, but at debug level and without a report.
            EXPECT_EQ(line.level, engine::LogLevel::Debug) << line.text;
            ++debugMisses;
        }
    // One line comes from queryMapClient and one from queryMapName, which finds its row the same
    // way. The earlier hasMapClient(777) adds none, so it is the way to ask without leaving a
    // trace.
    EXPECT_EQ(debugMisses, 2u);

    // Any other map's miss is still reported.
    EXPECT_EQ(db->queryMapName(778), "");
    // The report names queryMapClient although queryMapName was called, because the row look-up
    // underneath makes it.
    EXPECT_TRUE(reported("Classes/db/DBManager", "queryMapClient", "false", "not found nID:778"));
}

TEST_F(DBManagerTest, FieldsWalksAndOnDemandQueries) {
    DBManager* db = load();
    ASSERT_NE(db, nullptr);

    // Cached field: the row look-up reports the miss, the field is empty.
    EXPECT_EQ(db->queryGoodName(1001), "Sword");
    std::string name = "stale";
    // The name comes back through the reference, and the old text shows that it is replaced and
    // not added to.
    db->queryTaskName(103, name);
    EXPECT_EQ(name, "Twenty");
    EXPECT_TRUE(reports().empty());
    EXPECT_EQ(db->queryGoodName(5), "");
    EXPECT_TRUE(reported("Classes/db/DBManager", "queryGoodModel", "false", "not found nID:5"));
    // On a miss the output is cleared, so the "Twenty" from the call before does not survive.
    db->queryTaskName(5, name);
    EXPECT_EQ(name, "");
    EXPECT_TRUE(reported("Classes/db/DBManager", "queryTask", "false", "not found nTaskID:5"));

    // Cached walk: every match in key order; no match is no report.
    engine::clearMessageBoxes();
    // Points 14 and 16 lie on map 13 and point 15 on map 20, so the walk has to pass over a row in
    // the middle.
    const std::vector<const T_TRANSPORT*> points = db->querySceneTransport(13);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->f_id, 14);
    EXPECT_EQ(points[1]->f_id, 16);
    EXPECT_TRUE(db->querySceneTransport(99).empty());

    // On demand: a missing row reads as 0, without a report.
    int sp = -1;
    db->queryMinSpToJump(30, sp);
    EXPECT_EQ(sp, 12);
    // The 12 from the query before is overwritten with 0. A caller therefore cannot tell an absent
    // row from one that stores 0.
    db->queryMinSpToJump(31, sp);
    EXPECT_EQ(sp, 0);
    EXPECT_TRUE(reports().empty());

    // The quest list is sorted by reception level.
    ASSERT_EQ(db->m_vecTaskList.size(), 3u);
    // The rows were inserted with levels 30, 10 and 20, so insertion order would fail here.
    EXPECT_EQ(db->m_vecTaskList[0]->f_receptionLevel, 10);
    EXPECT_EQ(db->m_vecTaskList[1]->f_receptionLevel, 20);
    EXPECT_EQ(db->m_vecTaskList[2]->f_receptionLevel, 30);
}

TEST_F(DBManagerTest, ADuplicateKeySkipsThatRowAndTheRestStillLoads) {
    // The repeated key stands between two good rows: 5 comes before it and 7 after it, so stopping
    // at the duplicate would lose 7.
    DBManager* db = load(R"sql(
        INSERT INTO t_monster_model (f_id, f_name_i18n) VALUES (1, 'first'), (5, 'five'), (1, 'again'), (7, 'seven');
    )sql");
    ASSERT_NE(db, nullptr);
    EXPECT_EQ(capture.count("duplicate key 1 in t_monster_model, row skipped"), 1u);
    ASSERT_NE(db->queryMonsterModel(1), nullptr);
    // The first row with a key wins, and the later one does not overwrite it.
    EXPECT_EQ(db->queryMonsterModel(1)->f_name_i18n, "first");
    EXPECT_NE(db->queryMonsterModel(5), nullptr);
    EXPECT_NE(db->queryMonsterModel(7), nullptr) << "rows after the duplicate are kept";
    EXPECT_TRUE(reports().empty());
}

TEST_F(DBManagerTest, AnEmptyTableYieldsNoRow) {
    DBManager* db = load("");
    ASSERT_NE(db, nullptr);
    // Key 0 is what an unset number would look like, so a hit here would mean that a blank row had
    // been stored for the empty table.
    EXPECT_EQ(db->queryGoodModel(0), nullptr);
    EXPECT_TRUE(db->m_vecTaskList.empty());
    EXPECT_TRUE(db->getAnimatTable().empty());
}

TEST_F(DBManagerTest, AfterTheReleaseEveryCachedLookUpMisses) {
    DBManager* db = load();
    ASSERT_NE(db, nullptr);
    // The release empties the containers but the manager itself stays usable, so look-ups
    // afterwards are ordinary misses that return null.
    EXPECT_EQ(db->releaseTable(), 1);
    EXPECT_TRUE(db->m_vecTaskList.empty());
    EXPECT_EQ(db->queryTask(102), nullptr);
    EXPECT_EQ(db->queryGoodModel(1001), nullptr);
    EXPECT_EQ(db->queryTransport(14), nullptr);
    EXPECT_TRUE(db->getSpriteTree().empty());
    // One report for each of the three look-ups by key. Reading a whole container, as
    // getSpriteTree does, reports nothing.
    EXPECT_EQ(reports().size(), 3u);
}

TEST_F(DBManagerTest, NoManagerWithoutADatabaseAndATableMissingIsReported) {
    // No packaged file and no working copy.
    EXPECT_EQ(DBManager::getInstance(), nullptr);
    // The message is built from the path of the working copy and the database library's own error
    // text, and has to match in full.
    EXPECT_TRUE(reported("Classes/db/Sqlite3Helper", "openDataBase", "m_Sqlite3_db",
                         "cannot open " + workingDb() + ": unable to open database file"));

    // A table missing from the file is reported, and the others load.
    packageDb("DROP TABLE t_npc; INSERT INTO t_map_client VALUES (13, 'town', 1, 'east');");
    // Clears what the failed attempt left behind, so that the next getInstance starts afresh with
    // the file packaged above.
    resetGameState();
    DBManager* db = DBManager::getInstance();
    ASSERT_NE(db, nullptr);
    EXPECT_TRUE(reported("Classes/db/Sqlite3Helper", "selectTable", "rc",
                         "cannot compile \"Select * From t_npc\": no such table: t_npc"));
    // The map table is loaded after the npc table, as kLoadOrder shows, so finding this row proves
    // that loading went on past the failure.
    EXPECT_NE(db->queryMapClient(13), nullptr);
}
