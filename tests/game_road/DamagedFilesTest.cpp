// Files of the save folder cut to half while the game reads them, on the road's stand-in world: the game
// data in the loading scene and in the game scene, then a fight; the main pack in the loading scene. The
// client lives on into the game scene and the fight, and names the damaged file in one line; a picture of
// the damaged pack says nothing more at the levels a player's log shows.
#include <filesystem>
#include <string>

#include "RoadFixture.h"
#include "tools/standin/StandInWeb.h"

namespace {

namespace fs = std::filesystem;

class DamagedFiles : public RoadBase {
protected:
    static void cutToHalf(const std::string& path) { fs::resize_file(path, fs::file_size(path) / 2); }

    // Lines at the warning level or above (what a release build writes) that hold the fragment.
    std::size_t shownLines(const std::string& fragment) const {
        std::size_t count = 0;
        for (const engine::LogLine& line : m_log->lines())
            count += line.level >= engine::LogLevel::Warning && line.text.find(fragment) != std::string::npos;
        return count;
    }

    // The road's fight: the map point, the monster selected, the attack button pressed a few times.
    void fight(float at[2]) {
        REACH("the map point", locate("map point", at));
        tapAt(at[0], at[1]);
        for (int i = 0; i < 60; ++i)
            frame();
        REACH("monster 2001", locate("monster 2001", at));
        tapAt(at[0], at[1]);
        for (int press = 0; press < 4; ++press) {
            REACH("the attack button", locate("attack button", at));
            tapAt(at[0], at[1]);
            for (int i = 0; i < 60; ++i)
                frame();
        }
    }
};

} // namespace

TEST_F(DamagedFiles, AFileCutUnderTheRunningGameIsNamedOnceAndTheGameGoesOn) {
    struct Case {
        const char* name;
        const char* file; // below the save folder
        bool inTheGameScene;
        const char* line; // the damage's line, before the file's path
        // Without its pictures the game scene shows no map button to walk by.
        bool fights;
    };
    const Case cases[] = {
        {"the game data cut in the loading scene", "high/tz9_gamedata", false, "the game data ", true},
        {"the game data cut in the game scene", "high/tz9_gamedata", true, "the game data ", true},
        {"the pack cut in the loading scene", "high/package.db", false, "the pack ", false},
    };
    // The first session makes the role and goes through its welcome; the others log it in at once.
    NEW_ROLE_IN_THE_MEADOW(world, web, at);
    stop();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_world = &world;
        ROAD_TO_THE_WORLD();
        const std::string path = Utils::getSaveFilePath() + c.file;
        ASSERT_TRUE(fs::exists(path));
        const std::string damage = c.line + path + " is damaged";
        EXPECT_EQ(m_log->count(damage), 0u) << "a whole copy at the start";
        REACH("loading scene", running<LoadingGameScene>() != nullptr);
        if (!c.inTheGameScene)
            cutToHalf(path);
        REACH("the game scene", GameScene::getRunningGameScene() != nullptr);
        if (c.inTheGameScene) {
            for (int i = 0; i < 180; ++i)
                frame();
            cutToHalf(path);
        }
        if (c.fights)
            fight(at);
        for (int i = 0; i < 120; ++i)
            frame();

        EXPECT_NE(GameScene::getRunningGameScene(), nullptr) << "the game scene runs on";
        EXPECT_EQ(m_log->count(damage), 1u)
            << logText().substr(logText().size() > 3000 ? logText().size() - 3000 : 0);
        // The readers' lines of a file they could not have: pictures, layouts' pictures, sheets, lists, and
        // the fault reports (the walk grid's among them), each of which a player sees as a box too.
        for (const char* perFile : {"cannot load picture", "not loaded", "has no frames",
                                    "cannot load texture", "refused: file missing", "not read", "MyError"})
            EXPECT_EQ(shownLines(perFile), 0u) << perFile;
        m_log->clear();
        stop();
    }
}
