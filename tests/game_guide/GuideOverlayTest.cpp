// The gray highlight layer, the overlay registry and the controller's
// operations that put an overlay on the HUD, take it off and show one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuideFixture.h"
#include "engine/base/Log.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/Guide/UIGuideGrayLayer.h"
#include "manager/ui/Guide/UIGuideRevise.h"
#include "manager/ui/UIMainLogic.h"
#include "support/TouchClaim.h"
#include "support/TouchInjector.h"

using namespace guide_test;

namespace {

using GuideOverlayTest = GuideTest;

// Derives from Ref because the target of a control action has to be one.
struct Pressed : engine::Ref {
    int presses = 0;
    void onPress(engine::Ref*, engine::ControlEvent) { ++presses; }
};

// The capture has to be open before the call that may report, since it is searched afterwards for
// the "function:" marker.
bool hasCheckLine(const engine::LogCapture& capture) {
    for (const engine::LogLine& line : capture.lines())
        if (line.text.find("function:") != std::string::npos)
            return true;
    return false;
}

} // namespace

TEST_F(GuideOverlayTest, TheGrayLayerFramesOneButtonAndOnlyThatButtonIsTouched) {
    runLoginScene();
    engine::Node* parent = engine::Layer::create();
    engine::Director::getInstance()->getRunningScene()->addChild(parent);
    engine::ControlButton* button = engine::ControlButton::create(engine::Scale9Sprite::create());
    // With the anchor ignored, the position is the lower left corner. The button therefore covers
    // x 100 to 180 and y 50 to 90, and the strip numbers below follow from these edges.
    button->ignoreAnchorPointForPosition(true);
    button->setPreferredSize(engine::Size(80, 40));
    button->setPosition(engine::Point(100, 50));
    parent->addChild(button);
    engine::RefPtr<Pressed> pressed(new Pressed());
    // Gives up the count from new, which leaves the smart pointer as the only owner until the test
    // ends.
    pressed->release();
    button->addTargetWithActionForControlEvents(pressed.get(), engine::controlSelector(&Pressed::onPress),
                                                engine::kControlEventTouchUpInside);
    // What lies beneath: it gets every touch nothing above it takes.
    testsupport::TouchClaim* below = testsupport::TouchClaim::create(100);
    // The low z order puts it under the parent and all that hangs on it, so a touch arrives here
    // only if neither a strip nor the button took it.
    engine::Director::getInstance()->getRunningScene()->addChild(below, -100);

    engine::RefPtr<UIGuideGrayLayer> gray(UIGuideGrayLayer::createGrayLayer());
    EXPECT_EQ(gray->getChildrenCount(), 4u);
    gray->reset(button, parent);
    EXPECT_EQ(gray->getParent(), parent);
    // Below zero, so the strips lie under the button, which was added to the same parent at the
    // default order.
    EXPECT_EQ(gray->getZOrder(), -10);
    struct Strip {
        const char* name;
        engine::ControlButton* strip;
        engine::Point at;
        engine::Size size;
    };
    // The strips meet the button's edges without a gap. Left ends at -320 + 420 = 100 and right
    // begins at 100 + 80 = 180; top begins at 50 + 40 = 90 and bottom ends at -330 + 380 = 50. Top
    // and bottom are just as wide as the button, 80.
    const Strip strips[] = {
        {"left", gray->getLeftStrip(), {-320, -330}, {420, 1600}},
        {"right", gray->getRightStrip(), {180, -330}, {1420, 1600}},
        {"top", gray->getTopStrip(), {100, 90}, {80, 1510}},
        {"bottom", gray->getBottomStrip(), {100, -330}, {80, 380}},
    };
    for (const Strip& s : strips) {
        SCOPED_TRACE(s.name);
        ASSERT_NE(s.strip, nullptr);
        EXPECT_EQ(s.strip->getPosition(), s.at);
        EXPECT_EQ(s.strip->getPreferredSize(), s.size);
        // The expected positions are corners, which holds only while the anchor is ignored.
        // Without the zoom switched off, a pressed strip would grow past the edge it shares with
        // the button.
        EXPECT_TRUE(s.strip->isIgnoreAnchorPointForPosition());
        EXPECT_FALSE(s.strip->getZoomOnTouchDown());
    }

    frames.step(1.0f / 60);
    // One point for each strip: x 50 is left of 100, x 600 is right of 180, and the two points at
    // x 140 lie above 90 and below 50.
    for (engine::Point p :
         {engine::Point(50, 60), engine::Point(600, 300), engine::Point(140, 200), engine::Point(140, 20)}) {
        testsupport::touchBegan(1, p);
        testsupport::touchEnded(1, p);
    }
    EXPECT_EQ(below->began, 0) << "each strip takes its touch";
    EXPECT_EQ(pressed->presses, 0);
    // The middle of the button, 40 in from its left edge and 20 up from its bottom.
    testsupport::touchBegan(1, engine::Point(140, 70));
    testsupport::touchEnded(1, engine::Point(140, 70));
    EXPECT_EQ(pressed->presses, 1) << "inside the button the touch reaches it";
    EXPECT_EQ(below->began, 0);

    // Without a button only the parent changes.
    engine::Node* other = engine::Node::create();
    // The layer moves to the new parent, and the strips keep the sizes worked out for the last
    // button.
    gray->reset(nullptr, other);
    EXPECT_EQ(gray->getParent(), other);
    EXPECT_EQ(gray->getLeftStrip()->getPreferredSize(), engine::Size(420, 1600));
    // Taking the layer off its parent does not destroy it here, because the test holds its own
    // reference.
    gray->clearParent();
    EXPECT_EQ(gray->getParent(), nullptr);
}

TEST_F(GuideOverlayTest, TheRegistryLoadsEveryOverlayOnceUnderItsKey) {
    // Row 19 (the task-915 overlay) is missing from the package.
    writeOverlays({19});
    // The registry loads its overlays while it is built, so the old guide has to go after the
    // files are written, and the capture has to be open before the next getInstance.
    UIGuideLogic::destroyInstance();
    engine::LogCapture capture;
    GuideReviseLogic* registry = UIGuideLogic::getInstance()->getReviseLogic();
    ASSERT_NE(registry, nullptr);
    EXPECT_TRUE(hasCheckLine(capture)) << "the missing layout is reported";
    const auto& rows = GuideReviseLogic::overlayRows();
    ASSERT_EQ(rows.size(), 20u);
    // Stops before row 19, whose file was left out. The layout of row r is r + 1 wide, so the
    // width tells which row's file really stands under a key.
    for (int r = 0; r < 19; ++r) {
        SCOPED_TRACE(rows[r].layout);
        engine::Node* overlay = registry->getGrayGuide(rows[r].key);
        ASSERT_NE(overlay, nullptr);
        EXPECT_NE(registry->getAnimationManager(rows[r].key), nullptr) << "with its timeline player";
        // Row 4 (the task-900 overlay) is replaced by row 10 (task 901) under key 900.
        EXPECT_EQ(overlay->getContentSize().width, rows[r].key == 900 ? 11 : r + 1);
    }
    // A layout that fails to load leaves no entry at all, neither an overlay nor a player, and
    // callers get null for it.
    EXPECT_EQ(registry->getGrayGuide(915), nullptr);
    EXPECT_EQ(registry->getAnimationManager(915), nullptr);
    EXPECT_EQ(registry->getGrayGuide(122), nullptr) << "not in the table";

    // This is the registry's own removal, which drops the overlay and its player for good. The
    // controller's operation of the same name only takes the overlay off the HUD.
    registry->removeGray(117);
    EXPECT_EQ(registry->getGrayGuide(117), nullptr);
    EXPECT_EQ(registry->getAnimationManager(117), nullptr);
}

TEST_F(GuideOverlayTest, AddGrayPinsTheOverlayOnTheHudAndRemoveGrayGivesTheHudItsDialogBack) {
    writeOverlays();
    UIMain_0316* hud = runGuideHud();
    ASSERT_NE(hud, nullptr);
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    guide->init(5);
    engine::Node* overlay = guide->getReviseLogic()->getGrayGuide(117);
    ASSERT_NE(overlay, nullptr);

    engine::Node* elsewhere = engine::Node::create();
    // Gives the overlay a parent first, because a node can have only one and addGray must detach
    // it before adding it to the HUD.
    elsewhere->addChild(overlay);
    EXPECT_EQ(guide->addGray(1, 117), overlay);
    tick();
    EXPECT_EQ(overlay->getParent(), hud) << "moved from where it was";
    EXPECT_EQ(stack().getTopUI(), overlay) << "the pinned top window";
    EXPECT_TRUE(state().guideCoverShown);
    EXPECT_EQ(guide->addGray(1, 122), nullptr) << "a key without overlay";

    // A step lights a button under the overlay; the dialog cover went away for the guide.
    engine::Node* target = engine::Node::create();
    overlay->addChild(target);
    // Hangs the highlight under the overlay, so that the removal below has something to detach.
    guide->getGrayLayer()->reset(target, overlay);
    engine::Node* cover = hud->getUIMainLogic()->getUILayerGray();
    ASSERT_NE(cover, nullptr);
    hud->getUIMainLogic()->setDialogTo2000();
    // The starting state for the last part: the dialog cover is parked at y 20000, far outside the
    // 720 high HUD, and must come back from there.
    ASSERT_EQ(cover->getPositionY(), 20000);

    // One call has to undo everything: the cover flag, the parent, the place on the stack, the
    // highlight and the parked dialog cover.
    guide->removeGray(117);
    EXPECT_FALSE(state().guideCoverShown);
    EXPECT_EQ(overlay->getParent(), nullptr);
    EXPECT_FALSE(stacked(overlay));
    EXPECT_EQ(stack().getTopUI(), nullptr);
    EXPECT_EQ(guide->getGrayLayer()->getParent(), nullptr);
    EXPECT_NE(cover->getPositionY(), 20000) << "the dialog cover is back";
    EXPECT_NE(guide->getReviseLogic()->getGrayGuide(117), nullptr) << "the registry keeps it";
}

TEST_F(GuideOverlayTest, ShowChildNodeShowsOneStepAndHidesItsSiblings) {
    engine::Node* overlay = engine::Node::create();
    std::vector<engine::Node*> steps;
    for (int i = 0; i < 3; ++i) {
        steps.push_back(engine::Node::create());
        // Starts with the opposite of the wanted result: the middle step is hidden and its
        // neighbours are visible, so each of the three has to change.
        steps.back()->setVisible(i != 1);
        overlay->addChild(steps.back());
    }
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    guide->showChildNode(steps[1]);
    EXPECT_FALSE(steps[0]->isVisible());
    EXPECT_TRUE(steps[1]->isVisible());
    EXPECT_FALSE(steps[2]->isVisible());

    // Neither a null node nor one without a parent has siblings to hide. Both are reported and
    // nothing else happens.
    for (engine::Node* node : {static_cast<engine::Node*>(nullptr), engine::Node::create()}) {
        engine::LogCapture capture;
        guide->showChildNode(node);
        EXPECT_TRUE(hasCheckLine(capture));
    }
    EXPECT_TRUE(steps[1]->isVisible());
}

TEST_F(GuideOverlayTest, TheFirstLoginCoverIsTheKey20OverlayUntilTheHudLeaves) {
    writeOverlays();
    UIMain_0316* hud = runGuideHud();
    ASSERT_NE(hud, nullptr);
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    // Step 0 is what makes startGuiding show the first login cover; the other tests begin at step
    // 5.
    guide->init(0);
    guide->startGuiding();
    tick();
    engine::Node* cover = guide->getFirstLoginCover();
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover, guide->getReviseLogic()->getGrayGuide(20));
    EXPECT_EQ(cover->getParent(), hud);
    guide->startGuiding();
    EXPECT_EQ(guide->getFirstLoginCover(), cover) << "shown once";
    // The cover only leaves the HUD. The registry still owns the overlay, which is why the pointer
    // can be used on the next lines.
    guide->onExit();
    EXPECT_EQ(guide->getFirstLoginCover(), nullptr);
    EXPECT_EQ(cover->getParent(), nullptr);
    EXPECT_FALSE(state().guideCoverShown);

    guide->startGuiding();
    tick();
    ASSERT_NE(guide->getFirstLoginCover(), nullptr);
    // The second way to end the cover. The old pointer is still the right one to check, since key
    // 20 gives the same overlay each time.
    guide->OnReset();
    EXPECT_EQ(guide->getFirstLoginCover(), nullptr);
    EXPECT_FALSE(stacked(cover));
}

TEST_F(GuideOverlayTest, TheOlderStepLayoutBindsItsNodes) {
    std::string source = "node UIGuideRevise\n";
    // Builds the layout from the class's own list of names, so a name added there is covered
    // without a change here.
    for (const char* name : UIGuideRevise::nodeNames())
        source += std::string("  node CCNode root ") + name + "\n";
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Guide/UIGuideRevise.ccbi", source);
    // No registration names the class; the test registers it for the read.
    CCBLoader::GetMe()->getNodeLoaderLibrary()->registerNodeLoader("UIGuideRevise",
                                                                   UIGuideReviseLoader::loader());
    // The library is asked for the class while the file is read, so the registration has to come
    // first.
    engine::Node* root = CCBLoader::GetMe()->GetNode("20130603/Files/Guide/UIGuideRevise.ccbi", nullptr);
    auto* revise = dynamic_cast<UIGuideRevise*>(root);
    ASSERT_NE(revise, nullptr);
    // getNode and nodeNames share one index, so a node bound to no slot is reported with its name.
    for (std::size_t i = 0; i < UIGuideRevise::kNodeCount; ++i)
        EXPECT_NE(revise->getNode(i), nullptr) << UIGuideRevise::nodeNames()[i];
    EXPECT_EQ(UIGuideRevise::layoutButtons().size(), 0u);
}
