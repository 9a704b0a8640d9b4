// The activity window the main script builds for the HUD.
#include <tolua++.h>

#include <fstream>
#include <sstream>
#include <string>

#include "LuaTestFixture.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

namespace {

// Tests the hand-over between the HUD and the functions CreateUIActivity and RefreshUIActivity of
// the main script.
class ActivityWindowTest : public LuaBridgeTest {
protected:
    // The HUD is shared, so it is dropped after each test and the next one builds its own. This
    // comes before the base class clears up, in reverse order of creation.
    void TearDown() override {
        UIMain_0316::purgeSharedUIMain();
        LuaBridgeTest::TearDown();
    }
};

TEST_F(ActivityWindowTest, ScriptGetsTheHudLayerAndItsWindowIsKept) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    UIMainLogic* logic = hud->getUIMainLogic();
    // The script leaves what it was given and what it made in globals, so the test can compare
    // both with the pointers on the C++ side.
    ASSERT_TRUE(run(R"lua(
        refreshed = 0
        function CreateUIActivity(parent)
            typed = tolua.type(parent)
            given = parent
            made = UIBaseLayer:createBaseLayer()
            return made
        end
        function RefreshUIActivity() refreshed = refreshed + 1 end
    )lua"));
    // The stack height is compared before and after the call; a value left behind would pile up
    // with each opening of the window.
    const int top = lua_gettop(L);
    logic->initActivityLayer();
    EXPECT_EQ(lua_gettop(L), top);
    UIBaseLayer* window = logic->getUIActivity();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(global("typed"), "UIBaseLayer");
    lua_getglobal(L, "given");
    // The HUD is passed as a UIBaseLayer, so the comparison needs the pointer converted to that
    // base class, which need not have the same address as the derived object.
    EXPECT_EQ(tolua_tousertype(L, -1, nullptr), static_cast<UIBaseLayer*>(hud));
    lua_getglobal(L, "made");
    EXPECT_EQ(tolua_tousertype(L, -1, nullptr), window);
    lua_pop(L, 2);
    EXPECT_EQ(global("refreshed"), "1");

    // The second request refreshes the same window.
    logic->initActivityLayer();
    EXPECT_EQ(logic->getUIActivity(), window);
    EXPECT_EQ(global("refreshed"), "2");

    // A scene entry hides what was left open.
    logic->closeStopActionHandler();
    EXPECT_FALSE(window->isVisible());
}

TEST_F(ActivityWindowTest, NoWindowWithoutAWorkingScriptFunction) {
    UIMainLogic* logic = UIMain_0316::getInstance()->getUIMainLogic();
    // Four ways to get no window: no function, a value that is not a function, a function that
    // raises an error, and one that returns a number. Each must leave the pointers null and the
    // stack level.
    const char* scripts[] = {
        "CreateUIActivity = nil",
        "CreateUIActivity = 5",
        "function CreateUIActivity() error('no activity today') end",
        "function CreateUIActivity() return 7 end",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        ASSERT_TRUE(run(script));
        const int top = lua_gettop(L);
        logic->initActivityLayer();
        EXPECT_EQ(logic->getUIActivity(), nullptr);
        EXPECT_EQ(logic->getActivityChongZhiBtn(), nullptr);
        EXPECT_EQ(lua_gettop(L), top);
    }
}

TEST_F(ActivityWindowTest, TheStandInMainScriptAnswersTheHudWithNoWindow) {
    std::ifstream file(GAME_STANDIN_MAIN_SCRIPT);
    std::stringstream script;
    script << file.rdbuf();
    // A file that cannot be opened reads as empty text, so this stops the test before it runs an
    // empty script, and names the path.
    ASSERT_FALSE(script.str().empty()) << GAME_STANDIN_MAIN_SCRIPT;
    ASSERT_TRUE(run(script.str()));
    UIMainLogic* logic = UIMain_0316::getInstance()->getUIMainLogic();
    // Remembers how much was logged so far, so that only lines written by initActivityLayer are
    // searched and not those from loading the script.
    const std::size_t before = capture.lines().size();
    logic->initActivityLayer();
    EXPECT_EQ(logic->getUIActivity(), nullptr);
    EXPECT_EQ(logic->getActivityChongZhiBtn(), nullptr);
    for (std::size_t i = before; i < capture.lines().size(); ++i)
        EXPECT_EQ(capture.lines()[i].text.find("The main script has no function"), std::string::npos)
            << capture.lines()[i].text;
}

} // namespace
