// The working copy of the game data cut to half, as a disk fault or another
// program can do while the game runs: every query it cannot answer gives a
// missing row, the file is named once in one line, and nothing is thrown.
#include <filesystem>
#include <string>

#include "GameDbFixture.h"
#include "db/DBManager.h"

namespace {

namespace fs = std::filesystem;

// Skill rows enough to spread the table over most of the file, each about 2 KiB; the table has no index,
// so a query of any skill reads every one of its pages.
const char kSkills[] = R"sql(
WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200)
INSERT INTO t_skill (f_id, f_name, f_linli, f_desc) SELECT i, 'skill' || i, 7, hex(zeroblob(1000)) FROM n;
)sql";

class DamagedGameDataTest : public GameDbTest {
protected:
    void cutToHalf() const { fs::resize_file(workingDb(), fs::file_size(workingDb()) / 2); }
    std::size_t damageLines() const { return capture.count("the game data " + workingDb() + " is damaged"); }
};

} // namespace

TEST_F(DamagedGameDataTest, QueriesOnACopyCutUnderTheRunningGameAnswerAsMissingRows) {
    packageDb(std::string("INSERT INTO t_map_client VALUES (13, 'town', 1, 'east');") + kSkills);
    DBManager* db = DBManager::getInstance();
    ASSERT_NE(db, nullptr);
    int linLi = -1;
    db->querySkillLinLi(5, linLi);
    ASSERT_EQ(linLi, 7) << "the whole copy answers";

    cutToHalf();
    for (int id : {5, 150, 5}) {
        SCOPED_TRACE(id);
        linLi = -1;
        std::string name = "kept";
        std::string desc = "kept";
        int coolTime = -1;
        int iconID = -1;
        db->querySkillLinLi(id, linLi);
        db->querySkillUI(id, name, desc, coolTime, iconID);
        EXPECT_EQ(linLi, 0);
        EXPECT_EQ(name, "");
        EXPECT_EQ(desc, "");
        EXPECT_EQ(iconID, 0);
    }
    EXPECT_EQ(damageLines(), 1u) << "one line, however many queries fail";
    EXPECT_TRUE(capture.contains("(database disk image is malformed)")) << "the line says why";
    EXPECT_TRUE(reports().empty()) << "a damaged file is no fault of the code";
    ASSERT_NE(db->queryMapClient(13), nullptr) << "the tables read at the start still answer";
}
