/*
 * Builds the world the start-up tests run in: a written layout for the check scene, a small game
 * database, a service file pointing at the loopback peer, and an empty running scene. Shared
 * managers and the Lua engine are reset both before and after a test, so neither inherits state
 * from the other. The remaining helpers put a check scene on, prepare the peer's answer and read
 * Lua globals.
 */
#include "StartupFixture.h"

#include "common/DownloadAssets/DownloadActivityUpdate.h"
#include "common/DownloadAssets/DownloadAssetsManager.h"
#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/PlistHandler.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/script/LuaEngine.h"
#include "manager/scene/CheckScene.h"
#include "support/FixtureDb.h"
#include "support/GameFixture.h"
#include "support/LayoutSource.h"

namespace {

// The root is as large as the test window, 1280 by 720. Label 2 and the tips carry known texts,
// which tests compare against.
std::string checkLayout() {
    std::string source = R"(
node CheckScene
  size contentSize 1280 720
  node CCSprite root UILoginLoadingBar
    position position 100 40
    texture texture "art.png"
  node CCSprite root UILoginLoadingSprite
  node CCNode
    node CCLabelTTF root UILoginLoadingPercent
      text string "0%"
  node CCNode root UILoginLoadingNode
    node CCLabelTTF root UILoginLoadingLabel1
    node CCLabelTTF root UILoginLoadingLabel2
      text string "size"
    node CCLabelTTF root UILoginLoadingLabel3
    node CCLabelTTF root UILoginLoadingLabel5
  node CCLabelTTF root UILoginLoadingLabel4
  node CCSprite root CheckSceneLogo01
  node CCSprite root CheckSceneLogo02
  node CCSprite root CheckSceneOutLogo01
  node CCSprite root CheckSceneOutLogo02
  node CCSpriteButton root UILoginLoadingTipsLeftBtn
    blockControl ccControl "onClickUILoginLoadingTipsLeftBtn:" root 32
  node CCSpriteButton root UILoginLoadingTipsRightBtn
    blockControl ccControl "onClickUILoginLoadingTipsRightBtn:" root 32
)";
    // Tips are numbered from 1 to 18, so the text shown tells which one is current.
    for (int i = 1; i <= 18; ++i)
        source += "  node CCLabelTTF root UILoginLoadingTips" + std::to_string(i) +
                  "\n    text string \"tip " + std::to_string(i) + "\"\n";
    return source;
}

void resetStartup() {
    DownloadActivityUpdate::purgeDownloadActivityUpdate();
    engine::LuaEngine::reset();
    engine::ScriptEngineManager::removeScriptEngine();
    engine::LuaEngine::setFileReader({});
    CustomAssetManager::purgeSharedAssetManager();
    DBManager::purgeSharedDBManager();
}

} // namespace

void StartupTest::SetUp() {
    // The base must run first: http, temp and frames are used below.
    UpdateTest::SetUp();
    resetStartup();
    // The peer's port is known only at run time, so the service file is written for each test.
    writeServices("<key>web-service</key><string>127.0.0.1:" + std::to_string(http->port()) + "</string>");
    useWindow(1280, 720);
    temp.write("package/art.png", testsupport::asText(testsupport::makePng(8, 8)));
    testsupport::writeLayoutSource(temp, std::string("package/") + CheckScene::kLayout, checkLayout());
    testsupport::FixtureDb::build(testsupport::packagedGameDb(temp), "");
    // An empty scene runs first, so that runCheckScene has one to replace.
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
    frames->step(0);
}

void StartupTest::TearDown() {
    // The director ends and gets one frame to act on it while the engine and managers still exist;
    // only then are they reset.
    engine::Director::getInstance()->end();
    frames->step(0);
    resetStartup();
    UpdateTest::TearDown();
}

CheckScene* StartupTest::runCheckScene(int step) {
    engine::Director::getInstance()->replaceScene(CheckScene::scene(step));
    // A step of 0 seconds makes the switch without advancing the scene's timers.
    frames->step(0);
    return running<CheckScene>();
}

void StartupTest::answerNothingToUpdate() {
    http->answer("GET", "/portalgate/cgi-bin/resourcesUrl.qz", 200,
                 "{\"ret\":0,\"address\":\"" + http->url("") +
                     "\",\"version\":\"3.1.0\",\"size\":\"0,0,0\",\"maxServerID\":3}");
}

// The text is copied before the pop, since Lua may free the string once it leaves the stack. A
// number comes back as text, while a boolean, table or function also gives "<nil>"; luaType tells
// those apart.
std::string StartupTest::luaGlobal(const char* name) {
    lua_State* L = engine::LuaEngine::defaultEngine()->state();
    lua_getglobal(L, name);
    const char* text = lua_tostring(L, -1);
    std::string out = text ? text : "<nil>";
    lua_pop(L, 1);
    return out;
}

std::string StartupTest::luaType(const char* name) {
    lua_State* L = engine::LuaEngine::defaultEngine()->state();
    lua_getglobal(L, name);
    std::string out = lua_typename(L, lua_type(L, -1));
    lua_pop(L, 1);
    return out;
}
