/*
 * Runs the check scene against a loopback update service and a clock that moves only when a test
 * steps it, then reads back the scene's step, state, percent and labels. A step chosen at creation
 * decides the road: from kDownStepQuery the scene asks the service first, from kDownStepLua it
 * goes on without a query. Lua scripts written into the package or the save folder set globals, so
 * a test can tell afterwards which script ran and how often. The last test leaves the scenes aside
 * and checks the map cutter's file tests on a folder of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "StartupFixture.h"
#include "common/custom/assets/CMapCliper.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/io/FileUtils.h"
#include "engine/script/LuaEngine.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/login/LoginGameScene.h"
#include "support/jvm/JvmHarness.h"

using testsupport::HostStandIn;
using testsupport::HttpFault;

namespace {

// Packs one progress report in the order downProgrss takes it: percent, bytes done, total, speed.
// Speed is in a unit a thousand times that of the sizes: 120000 done shows as 120KB, while a speed
// of 800 shows as 800KB/S.
engine::Array* progress(int percent, double done, double total, double speed) {
    engine::Array* values = engine::Array::create();
    values->addObject(engine::Integer::create(percent));
    values->addObject(engine::Double::create(done));
    values->addObject(engine::Double::create(total));
    values->addObject(engine::Double::create(speed));
    return values;
}

// A missing label gives a text of its own, so a comparison fails with a readable message instead
// of reading through null.
std::string text(engine::LabelTTF* label) {
    return label ? label->getString() : "<no label>";
}

} // namespace

class CheckSceneTest : public StartupTest {
protected:
    // Both scripts set the same global to different words, so mainRan names the one that ran. The
    // save folder's path is cut down to the part below the temp root, because temp.write takes
    // relative names.
    void writeScripts() {
        temp.write("package/lua/LuaMain.lua", "mainRan = 'package'\n");
        temp.write(saveFolder().substr(temp.path().size()) + "high/LuaMain.lua", "mainRan = 'saved'\n");
    }
};

TEST_F(CheckSceneTest, FromStepOneWithNothingToUpdateTheStepsRunOneFrameApartAndTheLoginFollows) {
    answerNothingToUpdate();
    temp.write("package/lua/LuaMain.lua", "mainRan = 'package'\n");
    // The counted pointer keeps the scene readable after the director has replaced it.
    engine::RefPtr<CheckScene> check(runCheckScene(kDownStepQuery));
    ASSERT_NE(check, nullptr);
    ASSERT_NE(check->getProgressNode(), nullptr) << "the bar became a progress node";
    EXPECT_EQ(check->getMapCliper()->retainCount(), 1u);
    // The detail node stays at scale 0 until a download reports progress; downProgrss brings it to
    // 1.
    EXPECT_EQ(check->getDetailNode()->getScale(), 0);
    EXPECT_TRUE(check->isStepPending());
    // The answer arrives at the start of a frame; the update step starts in that frame's tick.
    ASSERT_TRUE(stepUntil([&] { return check->getStep() != kDownStepQuery; })) << "the query completed";
    EXPECT_EQ(requestsOn("/portalgate/cgi-bin/resourcesUrl.qz").size(), 1u);

    // Step, state and percent are joined into one text, so a failed comparison prints the whole
    // path the scene took.
    const auto state = [&] {
        return std::to_string(check->getStep()) + "/" + std::to_string(check->getState()) + "/" +
               std::to_string(check->getPercent());
    };
    // The first reading is taken before a frame is stepped and eight more follow, nine in all.
    // Three frames walk from step 3 to step 6, then each frame adds 7 percent: 7, 14, 21, 28, 35.
    // State 4 is held for two readings because the login scene comes only in the frame after them.
    std::vector<std::string> seen = {state()};
    for (int frame = 1; frame < 9; ++frame) {
        frames->step(kStep);
        seen.push_back(state());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3/0/0", "4/0/0", "5/0/0", "6/0/0", "6/1/7", "6/2/14", "6/3/21",
                                              "6/4/28", "6/4/35"}));
    EXPECT_EQ(text(check->getPercentLabel()), "35%");
    EXPECT_TRUE(check->getLabel(4)->isVisible()) << "the check-resources text";
    EXPECT_TRUE(check->getContainer()->isVisible());
    frames->step(kStep);
    EXPECT_NE(running<LoginGameScene>(), nullptr);

    EXPECT_EQ(CustomAssetManager::sharedAssetManager()->groupRecord(kAssetCommon)->size(), 21u);
    EXPECT_EQ(
        CustomAssetManager::sharedAssetManager()->groupRecord(kAssetCheckScene)->count(CheckScene::kSheet),
        1u);
    EXPECT_NE(DBManager::getInstance(), nullptr);
    // The save folder has no main script here, so the packaged one is the one that must have run.
    EXPECT_EQ(luaGlobal("mainRan"), "package");
    EXPECT_EQ(luaType("EXECEVENT_CALLBACK"), "function") << "the program's API is installed";
    EXPECT_TRUE(log->contains("File LuaMain.lua Path = assets/lua/LuaMain.lua,code = 0"));
}

TEST_F(CheckSceneTest, AGameDataFileThatIsNoDatabaseStopsAtTheFailuresScreen) {
    answerNothingToUpdate();
    temp.write("package/lua/LuaMain.lua", "mainRan = 'package'\n");
    temp.write("package/high/tz9_gamedata", "not a database at all");
    engine::RefPtr<CheckScene> check(runCheckScene(kDownStepQuery));
    ASSERT_NE(check, nullptr);
    // The scene leaves the screen when the database step fails, so its absence is what the wait
    // looks for.
    ASSERT_TRUE(stepUntil([&] { return running<CheckScene>() == nullptr; })) << "the check scene goes";
    // Ten more frames give a wrongly queued login scene time to appear; without them the check for
    // its absence could pass too early.
    for (int frame = 0; frame < 10; ++frame)
        frames->step(kStep);
    EXPECT_EQ(startupFailure(),
              "the game data high/tz9_gamedata cannot be opened (" + saveFolder() + "high/tz9_gamedata)");
    EXPECT_EQ(running<LoginGameScene>(), nullptr) << "no scene after it reads the game data it lacks";
    // The recorded failure outlives the scene that showed it, so it is cleared before another test
    // runs in this process.
    clearStartupFailure();
}

TEST_F(CheckSceneTest, ADownloadOnlyVisitGoesToTheLoginWithoutAQueryOrTheDatabase) {
    // The script counts its own runs: the first leaves 1, and a second in the same Lua state would
    // leave 2.
    temp.write("package/lua/LuaMain.lua", "runs = (runs or 0) + 1\n");
    // A plain pointer is enough here, as it is used only before the next runCheckScene replaces
    // this scene.
    CheckScene* first = runCheckScene(kDownStepLua);
    first->checkOrDown();
    ASSERT_EQ(luaGlobal("runs"), "1");

    engine::RefPtr<CheckScene> check(runCheckScene(kDownStepLua));
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isStepPending()) << "no step of 6 or more is pending";
    CheckScene::sharedCheckScene()->setPreload(false);
    check->loginCheckMapLevelRes(0);
    EXPECT_EQ(check->getStep(), 7);
    frames->step(kStep);
    // State 4 with percent still 0 tells this road from the full one, where state 4 is reached at
    // 28 percent after states 1 to 3.
    EXPECT_EQ(check->getState(), 4) << "the login scene was built in the Lua frame";
    EXPECT_EQ(check->getPercent(), 0) << "no preparation state ran";
    frames->step(kStep);
    EXPECT_NE(running<LoginGameScene>(), nullptr);
    EXPECT_TRUE(requestsOn("/portalgate/cgi-bin/resourcesUrl.qz").empty());
    EXPECT_EQ(luaGlobal("runs"), "1") << "the main script runs once per process";
}

// The update service unreachable (the connection dropped before any byte) or
// failing: the interrupt box stands in the middle of the frame over the
// check scene, the scene waits on its first step with the tips turning, and
// the box's OK ends the game.
TEST_F(CheckSceneTest, AFailedUpdateQueryShowsItsBoxInTheMiddleOfTheFrameAndItsOkEndsTheGame) {
    const std::string path = "/portalgate/cgi-bin/resourcesUrl.qz";
    // Each case carries a function that sets up the peer, so the fault is put in place just before
    // its scene starts to ask.
    struct Case {
        const char* what;
        std::function<void(testsupport::HttpPeer&)> serve;
    } cases[] = {
        {"no answer",
         [&](testsupport::HttpPeer& peer) { peer.misbehave("GET", path, HttpFault::Reset, "{}"); }},
        {"an error", [&](testsupport::HttpPeer& peer) { peer.answer("GET", path, 503, R"({"ret":0})"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A box left from the previous case would end the wait below at once, so the list starts
        // empty for each case.
        boxes.clear();
        c.serve(*http);
        engine::RefPtr<CheckScene> check(runCheckScene(kDownStepQuery));
        ASSERT_NE(check, nullptr);
        ASSERT_TRUE(stepUntil([&] { return !boxes.empty(); })) << "no box";
        ASSERT_EQ(boxes.size(), 1u);
        engine::Node* box = boxes[0].node.get();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getParent(), check.get());
        EXPECT_TRUE(box->isVisible());
        const engine::Size own = box->getContentSize();
        ASSERT_GT(own.width, 0);
        // The box's position is taken as its lower left corner, so half its size is added to find
        // the middle. In the 1280 by 720 window a box of 400 by 200 would have its corner at 440,
        // 260 and its middle at 640, 360.
        const engine::Point low = check->convertToWorldSpace(box->getPosition());
        EXPECT_EQ(low.x + own.width / 2, 640) << "left " << low.x;
        EXPECT_EQ(low.y + own.height / 2, 360) << "bottom " << low.y;

        const int tip = check->getTipIndex();
        // The tips turn every 4 seconds, so 4.5 seconds hold a turn while the step must stay where
        // it was.
        frames->advance(4.5, kStep);
        EXPECT_EQ(check->getStep(), kDownStepQuery) << "no completion";
        EXPECT_NE(check->getTipIndex(), tip) << "the tips turn on";
    }
    // Showing the box must not end the game by itself; neither case has confirmed one yet.
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
    // The list was cleared for each case, so the first entry is the box of the last case.
    boxes[0].confirm();
    frames->step(kStep);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded()) << "OK ends the game";
}

TEST_F(CheckSceneTest, TheLabelsFollowTheProgressAndTheTipsPage) {
    HostStandIn::set("wifi", "true");
    engine::RefPtr<CheckScene> check(runCheckScene(kDownStepLua));
    ASSERT_NE(check, nullptr);
    // With a total of 0 there is no size to show, so label 2 keeps the layout's text, while
    // percent and speed are still set. A speed of 1500 reaches a thousand and is shown as 1.50M.
    check->downProgrss(progress(40, 500, 0, 1500));
    EXPECT_EQ(text(check->getLabel(2)), "size") << "no total: the size text stays";
    EXPECT_EQ(text(check->getPercentLabel()), "40%");
    EXPECT_EQ(text(check->getLabel(3)), "1.50M/S");
    EXPECT_TRUE(check->getLabel(5)->isVisible());
    EXPECT_EQ(check->getDetailNode()->getScale(), 1);
    EXPECT_FALSE(check->getContainer()->isVisible());
    check->downProgrss(progress(60, 120000, 300000, 800));
    EXPECT_EQ(text(check->getLabel(2)), "120KB/300KB");
    EXPECT_EQ(text(check->getLabel(3)), "800KB/S");
    EXPECT_EQ(check->getProgressNode()->getPercentage(), 60);

    // The tips form a ring of 18: the first call shows tip 1, left from there wraps to 18, and
    // right from 18 wraps back to 1.
    check->NextMsg();
    EXPECT_EQ(text(check->getCurrentTip()), "tip 1");
    check->onClickButtonCallBack_UILoginLoadingTipsLeftBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(text(check->getCurrentTip()), "tip 18");
    check->onClickButtonCallBack_UILoginLoadingTipsRightBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(text(check->getCurrentTip()), "tip 1");
    // Slightly more than one period lets one turn happen and no second.
    frames->advance(4.05, kStep);
    EXPECT_EQ(text(check->getCurrentTip()), "tip 2") << "the rotation turns every 4 s";

    Events::EventInterface::ExecuteCallbackEvent(421);
    EXPECT_EQ(text(check->getLabel(1)), "") << "the unpacking text (empty without a language file)";
}

TEST_F(CheckSceneTest, ASavedMainScriptRunsOnlyWithAManifestThatVerifiesIt) {
    writeScripts();
    const std::string saved = saveFolder() + "high/LuaMain.lua";
    const std::string packaged = "assets/high/lua/LuaMain.lua";
    // The save folder is searched first, so a lookup by name alone would prefer a script placed
    // there. The package's high folder comes before its root, which makes the copy under high the
    // packaged answer.
    engine::FileUtils::getInstance().setSearchPaths({saveFolder() + "high", "high", ""});
    temp.write("package/high/lua/LuaMain.lua", "mainRan = 'package'\n");

    EXPECT_EQ(CheckScene::mainScriptPath(), packaged) << "no manifest";
    EXPECT_TRUE(log->contains("refused to run " + saved));
    const std::string bytes = temp.read(saved.substr(temp.path().size()));
    // The bytes match but the manifest names another file, so a valid signature over the right
    // content is not enough.
    temp.write(saved.substr(temp.path().size()) + ".manifest",
               signedManifest(bytes, {"high/other.lua", "3.1.0"}));
    EXPECT_EQ(CheckScene::mainScriptPath(), packaged) << "a manifest of another file";
    // Now the name is right and the signed content is one character longer than the file.
    temp.write(saved.substr(temp.path().size()) + ".manifest",
               signedManifest(bytes + "x", {"high/LuaMain.lua", "3.1.0"}));
    EXPECT_EQ(CheckScene::mainScriptPath(), packaged) << "other bytes";

    // A script the search paths find in the save folder is held to the same rule.
    temp.write(saveFolder().substr(temp.path().size()) + "high/lua/LuaMain.lua", "mainRan = 'planted'\n");
    EXPECT_EQ(CheckScene::mainScriptPath(), packaged);

    // Name and bytes both match at last, and the saved script wins over the packaged one.
    temp.write(saved.substr(temp.path().size()) + ".manifest",
               signedManifest(bytes, {"high/LuaMain.lua", "3.1.0"}));
    EXPECT_EQ(CheckScene::mainScriptPath(), saved);
    runCheckScene(kDownStepLua)->checkOrDown();
    EXPECT_EQ(luaGlobal("mainRan"), "saved");
}

// Uses plain TEST with its own temp folder, since no scene or service is needed. fileIsExit
// answers true when no tile of the map is lacking.
TEST(MapCliperTest, TheHomeTownWithEveryTileAndAMapWithoutGroupsNeedNoWork) {
    testsupport::TempDir temp;
    engine::FileUtils& files = engine::FileUtils::getInstance();
    files.setPackageFolder(temp.file("package"));
    // The home town is a grid of 16 by 16, so 256 tiles must exist. Row and column are padded to
    // two digits in the names, as in layer_02_11.
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j)
            temp.write("package/" + CMapCliper::homeTownTileName(i, j), "jpg");
    temp.write(
        "package/tmap/empty.tmx",
        "<?xml version=\"1.0\"?><map version=\"1.0\" orientation=\"orthogonal\" width=\"2\" height=\"2\" "
        "tilewidth=\"32\" tileheight=\"32\"></map>");
    temp.write(
        "package/tmap/grouped.tmx",
        "<?xml version=\"1.0\"?><map version=\"1.0\" orientation=\"orthogonal\" width=\"2\" height=\"2\" "
        "tilewidth=\"32\" tileheight=\"32\"><objectgroup name=\"layer_00_01\"/></map>");
    engine::RefPtr<CMapCliper> cliper(CMapCliper::create());
    EXPECT_EQ(CMapCliper::homeTownTileName(2, 11), "tmap/20223/layer_02_11.jpg");
    EXPECT_TRUE(cliper->cliper("", CMapCliper::kHomeTownScene));
    EXPECT_TRUE(cliper->fileIsExit("tmap/empty.tmx", 20218));
    EXPECT_TRUE(cliper->cliper("tmap/empty.tmx", 20218));
    // The map has one object group, which asks for one tile of scene 20218. The answer changes to
    // true only once that tile is written.
    EXPECT_FALSE(cliper->fileIsExit("tmap/grouped.tmx", 20218));
    temp.write("package/" + CMapCliper::tileName(20218, "layer_00_01"), "jpg");
    EXPECT_TRUE(cliper->fileIsExit("tmap/grouped.tmx", 20218));
    EXPECT_EQ(cliper->save(nullptr, "x"), 0);
    // FileUtils is shared by the whole process, so the package folder is reset before the temp
    // folder it points to goes away.
    files.setPackageFolder("");
}
