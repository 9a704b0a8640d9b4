/*
 * Drives the custom widgets from Lua and then inspects the same objects from C++. Each test lets a
 * script create widgets under global names, and object() turns such a name back into a typed
 * pointer whose state is checked. The size and point globals are made anew for each test, since
 * scripts take their geometry from there. Wrong arguments are tested through errorOf, as for the
 * rest of the API.
 */
#include <tolua++.h>

#include <string>

#include "LuaTestFixture.h"
#include "common/custom/ui/CustomScrollView.h"
#include "common/custom/ui/CustomTime.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/script/LuaPush.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "support/FrameStepper.h"

namespace {

class LuaWidgetTest : public LuaBridgeTest {
protected:
    // The base must run first because it sets L. Both values are pushed as collected, which leaves
    // it to Lua's garbage collector to delete them.
    void SetUp() override {
        LuaBridgeTest::SetUp();
        engine::pushCollected(L, new engine::Size(200, 100), "Size");
        lua_setglobal(L, "size");
        engine::pushCollected(L, new engine::Point(-50, 0), "Point");
        lua_setglobal(L, "point");
    }
    void TearDown() override {
        // The HUD singleton is dropped while the base fixture's state is still up.
        UIMain_0316::purgeSharedUIMain();
        LuaBridgeTest::TearDown();
    }
    // The value comes back as a void pointer and the cast checks nothing, so T has to fit what was
    // pushed. A name that holds no object gives null, so callers test for that before they use it.
    // The pointer stays good only while Lua or the engine keeps the object.
    template <class T> T* object(const char* name) {
        lua_getglobal(L, name);
        auto* out = static_cast<T*>(tolua_tousertype(L, -1, nullptr));
        lua_pop(L, 1);
        return out;
    }
};

} // namespace

TEST_F(LuaWidgetTest, ScrollViewFunctionsChainAndCheckTheirArguments) {
    engine::Node* node = engine::Node::create();
    node->setTag(9);
    engine::pushPlain(L, node, "Node");
    lua_setglobal(L, "child");
    // The setters return the view itself, which is what lets them be chained and compared with
    // view.
    ASSERT_TRUE(run(R"lua(
        view = CustomScrollView:create()
        assert(view:setViewSize(size):setBounceable(false):setDirection(0) == view)
        view:addChild(child)
        view:setContentSize(size)
        bounce = tostring(view:isBounceable())
        direction = view:getDirection()
        viewSize = view:getViewSize()
    )lua"));
    auto* view = object<CustomScrollView>("view");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(global("bounce"), "false");
    EXPECT_EQ(global("direction"), "0");
    EXPECT_EQ(view->getViewSize(), engine::Size(200, 100));
    EXPECT_EQ(*object<engine::Size>("viewSize"), engine::Size(200, 100));
    auto* child = object<engine::Node>("child");
    ASSERT_NE(child, nullptr);
    // addChild must put the node into the scrolling container, not directly under the view, or it
    // would not move with the content.
    EXPECT_EQ(child->getParent(), view->getContainer());
    EXPECT_EQ(child->getTag(), 9);

    struct Case {
        const char* call;
        const char* error;
    };
    // The quoted name is the text the function reports, not always its own: rolling, setPageNum,
    // setIsOnePage and setMoveState all report setZoomScaleInDuration. The number 1 does not pass
    // as a boolean, and setZoomScale refuses a second argument.
    const Case cases[] = {
        {"view:setDirection('x')", "'CustomScrollView.setDirection'."},
        {"view:setBounceable(1)", "'CustomScrollView.setBounceable'."},
        {"view:addChild(child, 'z')", "'CustomScrollView.addChild'."},
        {"view:getContentOffset(1)", "'CustomScrollView.getContentOffset'."},
        {"view:setContentOffset(size)", "'CustomScrollView.setContentOffset'."},
        {"view:setZoomScale(1, 2)", "'CustomScrollView.setZoomScale'."},
        {"view:rolling('x')", "'CustomScrollView.setZoomScaleInDuration'."},
        {"view:setPageNum()", "'CustomScrollView.setZoomScaleInDuration'."},
        {"view:setIsOnePage(1)", "'CustomScrollView.setZoomScaleInDuration'."},
        {"view:setMoveState(1)", "'CustomScrollView.setZoomScaleInDuration'."},
        {"CustomScrollView:create(1)", "'CustomScrollView.create'."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        const std::string error = errorOf(c.call);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(LuaWidgetTest, ScrollViewZoomsOverTheGivenSecondsAndStepsPages) {
    testsupport::FrameStepper frames;
    ASSERT_TRUE(run(R"lua(
        view = CustomScrollView:create()
        view:setViewSize(size)
        view:setContentSize(size)
    )lua"));
    auto* view = object<CustomScrollView>("view");
    ASSERT_NE(view, nullptr);
    // The test steps frames, and each may release pooled objects, so it holds a reference of its
    // own until the end.
    view->retain();
    // The view is in no scene, so it is entered by hand to let its zoom run; onExit undoes this
    // before the release.
    view->onEnter();
    ASSERT_TRUE(run("view:setZoomScaleInDuration(2, 0.5)"));
    // Half of the 0.5 seconds, so the scale must lie strictly between 1 and 2.
    frames.step(0.25f);
    EXPECT_GT(view->getZoomScale(), 1.0f);
    EXPECT_LT(view->getZoomScale(), 2.0f);
    // Brings the total to 1 second, well past the end, where the scale must rest at exactly 2.
    frames.steps(3, 0.25f);
    EXPECT_FLOAT_EQ(view->getZoomScale(), 2.0f);
    ASSERT_TRUE(run("view:setPageNum(3); view:setIsOnePage(true); view:setMoveState(false)"));
    EXPECT_EQ(view->getPageNum(), 3);
    EXPECT_TRUE(view->getIsOnePage());
    EXPECT_FALSE(view->getMoveState());
    view->onExit();
    view->release();
}

TEST_F(LuaWidgetTest, WindowsLabelsAndHudFunctions) {
    // setTime(12) replaces the starting 90.7, and UIManageraddUITop hangs window under parent.
    // Both show in the checks below.
    ASSERT_TRUE(run(R"lua(
        window = UIBaseLayer:createBaseLayer()
        window:setIsClickAndVisible(false)
        label = CustomLabelTTFLink:createLabelLink("hi", "Arial", 14, size, 1, 0)
        clock = CustomTime:createCustomTime(90.7, "Arial", 16.9)
        clock:setTime(12)
        frame = EffectEquipColor:create()
        frame:setEquipColor(9)
        hud = UIMainLogic:create()
        hud:setIsActivityBtnParticleShow(true, 4)
        parent = UIBaseLayer:createBaseLayer()
        UIManageraddUITop(window, parent)
        customLabelLinkHandler(10, 20, 30, 5)
    )lua"));
    auto* window = object<UIBaseLayer>("window");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->getParent(), object<engine::Node>("parent"));
    auto* label = object<engine::LabelTTF>("label");
    ASSERT_NE(label, nullptr);
    // The rich-text label shows its text through a child label.
    ASSERT_EQ(label->getChildrenCount(), 1u);
    EXPECT_EQ(static_cast<engine::LabelTTF*>(label->getChildAt(0))->getString(), "hi");
    auto* clock = object<CustomTime>("clock");
    ASSERT_NE(clock, nullptr);
    EXPECT_EQ(clock->getTime(), 12.0);
    // A countdown clock whose font size is cut to a whole number.
    EXPECT_EQ(clock->getString(), "00:00:12");
    EXPECT_EQ(clock->getFontSize(), 16.0f);
    // The 9 is not taken over: the colour reads 0 afterwards.
    EXPECT_EQ(object<EffectEquipColor>("frame")->getEquipColor(), 0);
    // The HUD here binds no corner buttons: the call only has to reach it
    // (the corner's own tests show what it changes).
    EXPECT_NE(UIMain_0316::getInstance()->getUIMainLogic(), nullptr);
    // The link handler's effect is seen only in the log, with its four numbers joined by "__".
    EXPECT_TRUE(capture.contains("linkHandler****************************,10__20__30__5"));

    // The activity window goes with RemoveUIActivity.
    UIMain_0316::getInstance()->getUIMainLogic()->setUIActivity(window);
    ASSERT_TRUE(run("RemoveUIActivity()"));
    EXPECT_EQ(UIMain_0316::getInstance()->getUIMainLogic()->getUIActivity(), nullptr);

    EXPECT_NE(errorOf("CustomLabelTTFLink:createLabelLink('a', 'b', 1, nil, 0, 0)")
                  .find("error in function 'create'."),
              std::string::npos);
    EXPECT_NE(errorOf("hud:setIsActivityBtnParticleShow(1, 2)")
                  .find("'UIMainLogic.tolua_UIMainLogic_setIsActivityBtnParticleShow'."),
              std::string::npos);
    // An extra argument makes these two return nil rather than raise an error. The asserts run
    // inside the script, so any other value would turn up as an error text.
    EXPECT_EQ(
        errorOf("assert(CustomControlButton:create(1) == nil); assert(EffectEquipColor:create(1) == nil)"),
        "");
}
