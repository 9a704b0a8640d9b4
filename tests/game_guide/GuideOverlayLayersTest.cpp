// The 22 task overlays, one pass over their table: each binds exactly its
// names under their kinds, resolves exactly its selectors, and a press of a
// button goes through the overlay registry to the controller operation of
// its row, unless the guide is switched off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuideFixture.h"
#include "engine/base/Log.h"
#include "manager/ui/Guide/UIGuideTask.h"
#include "support/GuideLayouts.h"

using namespace guide_test;

namespace {

using GuideOverlayLayersTest = GuideTest;

// True as soon as one captured line contains "function:", the marker these tests take for a
// reported check. It does not tell which check reported, so a capture should span only the call
// under test.
bool hasCheckLine(const engine::LogCapture& capture) {
    for (const engine::LogLine& line : capture.lines())
        if (line.text.find("function:") != std::string::npos)
            return true;
    return false;
}

// Matches a piece of the line, not the whole of it, so a prefix or suffix around the searched text
// does no harm.
bool logged(const engine::LogCapture& capture, const std::string& text) {
    for (const engine::LogLine& line : capture.lines())
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

// A node of another kind than the one named.
engine::Node* otherKind(GuideNodeKind kind) {
    // Both Sprite and TextBack are bound from a sprite, so they get a layer as the misfit. The
    // remaining kinds get a plain sprite, which fits none of them.
    if (kind == GuideNodeKind::Sprite || kind == GuideNodeKind::TextBack)
        return engine::Layer::create();
    return engine::Sprite::create();
}

} // namespace

TEST_F(GuideOverlayLayersTest, EachOverlayBindsItsNamesAndResolvesExactlyItsSelectors) {
    // Pins the size of the table, so that a class added or dropped is noticed here and not just
    // skipped by the loop.
    ASSERT_EQ(guideOverlayClasses().size(), 22u);
    for (const GuideOverlayClass& row : guideOverlayClasses()) {
        SCOPED_TRACE(row.className);
        const std::string path = "overlays/" + row.className + ".ccbi";
        testsupport::writeLayoutSource(temp, "package/" + path, testsupport::guideOverlaySource(row));
        // The file is read back through the loader library, so the cast also proves that the class
        // name in the layout led to a registered loader of that class.
        auto* overlay = dynamic_cast<UIGuideTaskLayer*>(CCBLoader::GetMe()->GetNode(path, nullptr));
        ASSERT_NE(overlay, nullptr) << "the loader of its class makes it";
        EXPECT_EQ(overlay->overlayRow().className, row.className);
        EXPECT_TRUE(overlay->unboundNames().empty());

        // A node of the wrong kind binds empty with the check line; another target binds nothing.
        for (const GuideOverlayNode& node : row.nodes) {
            if (node.kind == GuideNodeKind::Step)
                continue;
            // Holds the bound node while its slot is emptied below, so that the very same node can
            // be put back afterwards.
            engine::RefPtr<engine::Node> keep(overlay->getMember(node.name));
            // The first argument is the target of the assignment. A target other than the overlay
            // itself is refused with false, and the slot keeps the node it had.
            EXPECT_FALSE(overlay->onAssignCCBMemberVariable(engine::Node::create(), node.name, keep.get()));
            EXPECT_EQ(overlay->getMember(node.name), keep.get());
            engine::LogCapture capture;
            // The result is true although the kind is wrong: the name belongs to the overlay and
            // counts as handled, but the slot ends up null instead of holding a node of the wrong
            // type.
            EXPECT_TRUE(overlay->onAssignCCBMemberVariable(overlay, node.name, otherKind(node.kind)));
            EXPECT_TRUE(hasCheckLine(capture)) << node.name;
            EXPECT_EQ(overlay->getMember(node.name), nullptr) << node.name;
            EXPECT_TRUE(overlay->onAssignCCBMemberVariable(overlay, node.name, keep.get()));
            // One node per overlay is enough here. Step nodes were passed over above, so this is
            // the first node of another kind.
            break;
        }
        // A name outside the overlay's own table is left unclaimed, even with the right target.
        EXPECT_FALSE(overlay->onAssignCCBMemberVariable(overlay, "Task0Btn", engine::Node::create()));

        // Each selector resolves to a handler of its own; nothing else resolves.
        std::vector<engine::SelControlHandler> handlers;
        for (const GuideOverlayButton& button : row.buttons) {
            engine::SelControlHandler handler =
                overlay->onResolveCCBCCControlSelector(overlay, button.selector);
            EXPECT_NE(handler, nullptr) << button.selector;
            // Compares with the handlers already collected for this row, so two buttons sharing
            // one handler fail here. The list starts empty for each overlay.
            for (engine::SelControlHandler other : handlers)
                EXPECT_TRUE(other != handler) << button.selector << " has a handler of its own";
            handlers.push_back(handler);
            EXPECT_EQ(overlay->onResolveCCBCCControlSelector(engine::Node::create(), button.selector),
                      nullptr);
            // The lookup wants the whole selector: one extra letter at the end resolves to null,
            // so a layout has to spell it exactly as the table does.
            EXPECT_EQ(overlay->onResolveCCBCCControlSelector(overlay, button.selector + "x"), nullptr);
            // These are control selectors only; the menu item lookup knows none of them.
            EXPECT_EQ(overlay->onResolveCCBCCMenuItemSelector(overlay, button.selector), nullptr);
        }
    }
}

TEST_F(GuideOverlayLayersTest, TheIrregularSelectorsAndTheRoutesOfTheTable) {
    struct Route {
        const char* overlay;
        const char* button;
        const char* selector;
        // The operation takes the step and the key. The first row below thus reads: Task914Btn
        // runs setTask140 with step 3 and key 140.
        void (UIGuideLogic::*operation)(int, int);
        int step;
        int key;
    };
    // These spellings must stay as they are, because selectors are matched letter by letter: one
    // has no closing colon, one reads "onClicl", and one names 914A for a button called
    // Task914Btn. The key may also differ from the overlay's number, as with 900 for overlay 901
    // and 139 for overlay 138.
    const Route routes[] = {
        {"UIGuideTask914", "Task914Btn", "onClickTask914ABtn:", &UIGuideLogic::setTask140, 3, 140},
        {"UIGuideTask904", "Task904ABtn", "onClickTask904ABtn", &UIGuideLogic::setTask904, 2, 904},
        {"UIGuideTask901", "Task901BBtn", "onCliclTask901BBtn:", &UIGuideLogic::setTask901, 4, 900},
        {"UIGuideTask911", "Task911DBtn", "onClickTask911DBtn:", &UIGuideLogic::setTask911, 5, 911},
        {"UIGuideTask911", "Task911FBtn", "onClickTask911FBtn:", &UIGuideLogic::setTask911, 6, 911},
        {"UIGuideTask138", "Task138BBtn", "onClickTask138BBtn:", &UIGuideLogic::setTask138, 3, 139},
    };
    for (const Route& r : routes) {
        SCOPED_TRACE(r.button);
        const GuideOverlayClass* row = findGuideOverlay(r.overlay);
        ASSERT_NE(row, nullptr);
        const GuideOverlayButton* found = nullptr;
        for (const GuideOverlayButton& b : row->buttons)
            if (b.node == r.button)
                found = &b;
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->selector, r.selector);
        // The handler's name comes from the node and not from the selector, so Task901BBtn gives
        // onClickButtonCallBack_Task901BBtn in spite of the odd spelling of its selector.
        EXPECT_EQ(found->handler, std::string("onClickButtonCallBack_") + r.button);
        EXPECT_TRUE(found->route.withStepAndKey == r.operation);
        EXPECT_EQ(found->route.step, r.step);
        EXPECT_EQ(found->route.key, r.key);
    }
    // 911's E button ends the guide; 913 runs the wing guide; 176's A button only logs.
    EXPECT_TRUE(findGuideOverlay("UIGuideTask911")->buttons.back().route.ending == &UIGuideLogic::useTask911);
    // Buttons are picked by position here, so a reordered table breaks these lines. This route
    // uses the form that takes a step and no key.
    EXPECT_TRUE(findGuideOverlay("UIGuideTask913")->buttons[2].route.withStep == &UIGuideLogic::setTask_wing);
    EXPECT_EQ(findGuideOverlay("UIGuideTask913")->buttons[2].route.step, 4);
    const GuideOverlayRoute& logOnly = findGuideOverlay("UIGuideTask176")->buttons[0].route;
    // A route with none of its three operations set is valid: the press writes its log line and
    // calls nothing.
    EXPECT_TRUE(!logOnly.withStepAndKey && !logOnly.withStep && !logOnly.ending);
    // The kinds of the text labels: extended in 138 and 907 and for 122's "UIXinshoutx04".
    for (const char* name : {"UIGuideTask138", "UIGuideTask907", "UIGuideTask911"}) {
        int link = 0;
        for (const GuideOverlayNode& node : findGuideOverlay(name)->nodes)
            link += node.kind == GuideNodeKind::LinkText;
        // The comparison covers both cases: 138 and 907 need at least one link label, while 911
        // must have none.
        EXPECT_EQ(link > 0, std::string(name) != "UIGuideTask911") << name;
    }
    EXPECT_EQ(findGuideOverlay("UIGuideTask122")->nodes[12].name, "UIXinshoutx04");
    EXPECT_EQ(findGuideOverlay("UIGuideTask122")->nodes[12].kind, GuideNodeKind::LinkText);
    EXPECT_TRUE(findGuideOverlay("UIGuideTask122")->layout.empty()) << "never loaded";
}

TEST_F(GuideOverlayLayersTest, APressReachesTheControllerThroughTheRegistryUnlessTheGuideIsOff) {
    writeOverlays();
    // Runs after writeOverlays, so that the plain placeholders are replaced by layouts with real
    // buttons, and before the HUD is made, because the registry reads the files when it is built.
    // The class without a layout path has no file to write.
    for (const GuideOverlayClass& row : guideOverlayClasses())
        if (!row.layout.empty())
            testsupport::writeLayoutSource(temp, "package/" + row.layout + ".ccbi",
                                           testsupport::guideOverlaySource(row));
    ASSERT_NE(runGuideHud(), nullptr);
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    guide->init(5);
    GuideReviseLogic* registry = guide->getReviseLogic();
    auto* overlay = dynamic_cast<UIGuideTaskLayer*>(registry->getGrayGuide(140));
    ASSERT_NE(overlay, nullptr);
    // The same sender is passed for the presses on the other overlays too; the route is found by
    // the selector.
    engine::Ref* sender = overlay->getMember("Task914Btn");
    const auto press = [&](UIGuideTaskLayer* on, const std::string& selector) {
        // Calls the resolved handler directly, without a touch, so neither the button's position
        // nor a strip over it matters.
        engine::SelControlHandler handler = on->onResolveCCBCCControlSelector(on, selector);
        ASSERT_NE(handler, nullptr);
        (static_cast<engine::Ref*>(on)->*handler)(sender, engine::kControlEventTouchUpInside);
    };

    // Off: the debug line, and nothing reaches the controller.
    state().guideOff = true;
    {
        engine::LogCapture capture;
        press(overlay, "onClickTask914ABtn:");
        EXPECT_TRUE(logged(capture, "onClickButtonCallBack_Task914Btn"));
    }
    // The log line alone does not prove a route was taken, so the top window is checked as well.
    EXPECT_NE(stack().getTopUI(), overlay);
    state().guideOff = false;

    // On: the strengthening guide's step operation puts its overlay on the HUD.
    press(overlay, "onClickTask914ABtn:");
    EXPECT_EQ(stack().getTopUI(), overlay);
    // The ending of 902 takes its own overlay off; 176's A button (never loaded) only logs.
    auto* realm = dynamic_cast<UIGuideTaskLayer*>(registry->getGrayGuide(902));
    ASSERT_NE(realm, nullptr);
    press(realm, "onClickTask902BBtn:");
    // Button B puts the realm overlay on top first; otherwise the missing parent after button E
    // would prove nothing.
    EXPECT_EQ(stack().getTopUI(), realm);
    press(realm, "onClickTask902EBtn:");
    EXPECT_EQ(realm->getParent(), nullptr);

    // Made without a layout, so its members are unbound; resolving the selector needs only the
    // object itself.
    engine::RefPtr<UIGuideTask176> unloaded(UIGuideTask176::create());
    engine::Node* top = stack().getTopUI();
    engine::LogCapture capture;
    press(unloaded.get(), "onClickTask176ABtn:");
    EXPECT_TRUE(logged(capture, "onClickButtonCallBack_Task176ABtn"));
    EXPECT_EQ(stack().getTopUI(), top);

    // Without a registry no press goes anywhere.
    UIGuideLogic::destroyInstance();
    engine::RefPtr<UIGuideTask915> alone(UIGuideTask915::create());
    // The guide is already destroyed, so the overlay has nothing to take a registry from, and the
    // null passed here must not be followed.
    alone->setUIGuideLogic(nullptr);
    EXPECT_EQ(alone->getGuideReviseLogic(), nullptr) << "a null registry is ignored";
}
