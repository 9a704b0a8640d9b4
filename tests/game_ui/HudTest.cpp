// The HUD layer read from its layout: one layer and controller, a failed read
// tried again, the member binding, the start state, the task-track rows, and
// the controller's set-up steps, reset and tear-down.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "data/task/TaskAI.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "support/HudLayout.h"
#include "support/TipsLayouts.h"

namespace {

// A task-track row of the tests' own, recording what the HUD asks of it.
class TestTaskRow : public engine::Layer, public UIMainTaskTrackRow {
public:
    // Makes the row buildable from a layout. SetUp writes that layout and registers the loader
    // under the same class name.
    UI_LAYOUT_CREATOR(TestTaskRow)
    void setTask(int taskId, const std::string& first, const std::string& second) override {
        // Joins the arguments with single blanks, so setTask(42, "Kill", "3/5") is kept as "set 42
        // Kill 3/5". The tests compare these texts exactly.
        calls.push_back("set " + std::to_string(taskId) + " " + first + " " + second);
    }
    void clearTask() override { calls.push_back("clear"); }
    void selectTask(bool select) override { calls.push_back(select ? "select" : "unselect"); }
    // Kept as a flag and not added to calls, so a teleport update does not disturb the tests that
    // compare the whole call list.
    void setTeleportVisible(bool visible) override { teleport = visible; }
    // Holds the calls in the order they came, from the row's creation on. Tests compare the whole
    // vector, so one extra call from the HUD to a row fails them.
    std::vector<std::string> calls;
    bool teleport = false;
};
// Provides the TestTaskRowLoader that SetUp hands to the node loader library.
UI_LAYOUT_LOADER(TestTaskRow, engine::LayerLoader)
UI_LAYOUT_CREATE(TestTaskRow)

// A controller recording the set-up steps other HUD parts own.
class StepRecordingHud : public UIMainLogic {
public:
    // The overrides in this class record the step and do not call the base version, so a test sees
    // which steps ran, and in what order, without their effects.
    void setUIButtionShowOrHide(int id, bool show) override {
        // Gives texts such as "button 4 hidden" for id 4 and false.
        calls.push_back("button " + std::to_string(id) + (show ? " shown" : " hidden"));
    }
    void initSpriteState() override { calls.push_back("initSpriteState"); }
    void setAdaptAllPhone() override { calls.push_back("setAdaptAllPhone"); }
    void registerEvent() override { calls.push_back("registerEvent"); }
    std::vector<std::string> calls;
};

// The start-state layout: every node the start state changes, each with
// the opposite state.
const char kStartLayout[] = R"(
node UIMain_0316
  node CCLabelTTF root messagefram3Label
  node CCLabelTTF root messagefram4Label
  node CCScale9Sprite root messagefram3
  node CCScale9Sprite root messagefram4
  node CCLayer root PlayerBuff
  node CCSpriteButton root buffbtn
    blockControl ccControl "onClickbuffbtn:" root 32
  node CCSpriteButton root messagefram3Btn
    blockControl ccControl "messagefram3Btn:" root 32
  node CCScrollView root tasklayer
    check visible false
  node CCLayer root teamlayer
  node CCSpriteButton root missionbtn
  node CCSpriteButton root teambtn
  node CCSprite root SkillTxt001
  node CCSprite root SkillTxt002
  node CCSprite root SkillTxt003
  node CCNode root UIAssistantBtnNode
    check visible false
  node CCNode root PKStateNode1
  node CCSprite root SignBtn
  node CCLayer root InstanceLayer
    check visible false
)";

class HudTest : public UiTest {
protected:
    void SetUp() override {
        // The base goes first: the lines below write into its temp directory.
        UiTest::SetUp();
        // Puts the test row where the HUD looks for its row layout. The size of 300 x 50 is what
        // the heights, widths and offsets expected in the row tests are worked out from.
        testsupport::writeLayoutSource(temp, std::string("package/") + UIMain_0316::kTaskTrackPath,
                                       "node TestTaskRow\n  size contentSize 300 50\n");
        // The name given here must equal the node class written in the row layout above, since
        // that is how the reader finds the loader.
        CCBLoader::GetMe()->getNodeLoaderLibrary()->registerNodeLoader("TestTaskRow",
                                                                       TestTaskRowLoader::loader());
    }
    // Null when the row is missing or of another class. Most callers use the result unchecked, so
    // they pass an index below getTaskTrackMax().
    static TestTaskRow* row(UIMain_0316* hud, int index) {
        return dynamic_cast<TestTaskRow*>(hud->getTaskTrackRow(index));
    }
    // Lets an animated scroll finish.
    void settle() {
        // Thirty frames of 1/60 s make half a second. A scroll animation longer than that would
        // still be moving when the offset is read.
        for (int i = 0; i < 30; ++i)
            frames.step(1.0f / 60);
    }
};

// A failed read must leave no shared layer behind, or the next getInstance() would return it
// instead of reading again. After a good read, further calls return the same pair without new
// work.
TEST_F(HudTest, GetInstanceBuildsOneLayerAndControllerAndReadsAgainAfterAFailure) {
    // Both layout files have to go for the read to fail. The result of remove is ignored, so a
    // file that is already absent does no harm.
    std::remove(temp.file(testsupport::kHudLayoutPath).c_str());
    std::remove(temp.file(testsupport::kHudLayoutMiniPath).c_str());
    // Drops what was logged so far, so the counts below cover this call alone.
    capture.clear();
    EXPECT_EQ(UIMain_0316::getInstance(), nullptr);
    EXPECT_EQ(capture.count("loading iumain use times :"), 1u); // the read is timed even when it fails
    EXPECT_EQ(UIMain_0316::getExistingInstance(), nullptr);

    testsupport::writeHudLayout(temp);
    capture.clear();
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(capture.count("loading iumain use times :"), 2u); // the read and the set-up
    UIMainLogic* controller = hud->getUIMainLogic();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->getUIMain(), hud);
    EXPECT_EQ(UIMain_0316::getInstance(), hud);
    EXPECT_EQ(hud->getUIMainLogic(), controller);
    // Still two lines since the last clear: the repeated getInstance() neither read the layout nor
    // ran the set-up again.
    EXPECT_EQ(capture.count("loading iumain use times :"), 2u);
    // References waiting in the autorelease pool would still be counted, so the pool is drained
    // before the retain count is read.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(controller->retainCount(), 1u); // the layer's reference only

    // Null does not replace the controller.
    hud->setUIMainLogic(nullptr);
    EXPECT_EQ(hud->getUIMainLogic(), controller);
}

// Calls the binding function by hand with chosen names and nodes, so each answer can be checked
// apart from any layout.
TEST_F(HudTest, BindsTheTablesMembersByNameAndKind) {
    engine::RefPtr<UIMain_0316> hud(UIMain_0316::create());
    ASSERT_NE(hud, nullptr);
    // The RefPtrs keep these nodes alive through the pool drain below and add one known reference
    // each to the counts.
    engine::RefPtr<CCSpriteButton> button(CCSpriteButton::create());
    engine::RefPtr<engine::Node> plain(engine::Node::create());
    engine::RefPtr<engine::ScrollView> scroll(engine::ScrollView::create());
    // handled is the expected return value, checkLine whether the check line is logged. True with
    // false means bound, true with true means the name is known but the node was not taken, and
    // false with false means the name is unknown.
    struct Case {
        const char* name;
        engine::Node* node;
        bool handled;
        bool checkLine;
    };
    const Case cases[] = {
        {"SignBtn", button.get(), true, false},          {"KillFuctionmain ", button.get(), true, false},
        {"tasklayer", scroll.get(), true, false},        {"UIAssistantBtnNode", plain.get(), true, false},
        {"quickbutton1", plain.get(), true, true},       // another kind binds empty
        {"InstanceCount", plain.get(), true, true},      // a class not built yet binds nothing
        {"KillFuctionmain", button.get(), false, false}, // the name keeps its blank
        {"quickbutton9", button.get(), false, false},
    };
    // The order matters for one name: "KillFuctionmain" without its blank comes after the bound
    // "KillFuctionmain ", so the later check of that member also shows that the unknown name left
    // it alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a check line from an earlier case would satisfy contains() for a later
        // one.
        capture.clear();
        EXPECT_EQ(hud->onAssignCCBMemberVariable(hud.get(), c.name, c.node), c.handled);
        EXPECT_EQ(capture.contains("function:onAssignCCBMemberVariable"), c.checkLine);
    }
    EXPECT_EQ(hud->m_pSignBtn.get(), button.get());
    EXPECT_EQ(hud->m_pKillFuctionmain.get(), button.get());
    EXPECT_EQ(hud->m_ptasklayer.get(), scroll.get());
    EXPECT_EQ(hud->m_pUIAssistantBtnNode.get(), plain.get());
    EXPECT_EQ(hud->m_pquickbutton1, nullptr);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(button->retainCount(), 3u); // ours and the two members

    // Rebinding releases the node bound before; another owner is not answered.
    hud->onAssignCCBMemberVariable(hud.get(), "SignBtn", nullptr);
    // Binding null to SignBtn drops that member's reference, 3 - 1 = 2, leaving ours and the one
    // in m_pKillFuctionmain.
    EXPECT_EQ(button->retainCount(), 2u);
    // Name and kind both match here, so the refusal can come only from the owner, which is not the
    // HUD itself. The member stays null from the rebinding above.
    EXPECT_FALSE(hud->onAssignCCBMemberVariable(plain.get(), "SignBtn", button.get()));
    EXPECT_EQ(hud->m_pSignBtn, nullptr);
}

// Each node starts opposite to its expected state, so a step missing from the start state shows up
// as a failure and cannot pass by default.
TEST_F(HudTest, LayoutLoadsIntoItsStartState) {
    // Has to be written before the first getInstance(), because the shared layer reads its layout
    // once and is then reused.
    testsupport::writeHudLayout(temp, kStartLayout);
    capture.clear();
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    // The wrong kind and the class not built yet each leave their check line.
    EXPECT_EQ(capture.count("function:onAssignCCBMemberVariable"), 2u);
    // The start layout declares SignBtn as a CCSprite while the member takes a CCSpriteButton, so
    // it binds empty. This accounts for one of the two check lines.
    EXPECT_EQ(hud->m_pSignBtn, nullptr);
    EXPECT_EQ(hud->m_pquickbutton1, nullptr); // not in the layout
    // Pairs each node with its expected visibility. For example, tasklayer is written with visible
    // false and must come out shown, while teamlayer is written visible and must come out hidden.
    const std::vector<std::pair<engine::Node*, bool>> shown = {
        {hud->m_pmessagefram3Label.get(), false}, {hud->m_pmessagefram4Label.get(), false},
        {hud->m_pmessagefram3.get(), false},      {hud->m_pmessagefram4.get(), false},
        {hud->m_pPlayerBuff.get(), false},        {hud->m_ptasklayer.get(), true},
        {hud->m_pteamlayer.get(), false},         {hud->m_pSkillTxt001.get(), false},
        {hud->m_pSkillTxt002.get(), false},       {hud->m_pSkillTxt003.get(), false},
        {hud->m_pUIAssistantBtnNode.get(), true}, {hud->m_pInstanceLayer.get(), true},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // Stops at a member that was not bound, before the next line would dereference it. The
        // streamed index tells which pair failed.
        ASSERT_NE(shown[i].first, nullptr) << i;
        EXPECT_EQ(shown[i].first->isVisible(), shown[i].second) << i;
    }
    EXPECT_FALSE(hud->m_pbuffbtn->isEnabled());
    // The highlight goes with the visible list: the mission button with tasklayer, the team button
    // with teamlayer.
    EXPECT_TRUE(hud->m_pmissionbtn->isHighlighted());
    EXPECT_FALSE(hud->m_pteambtn->isHighlighted());
    // The chat button also answers on touch down and on drags, inside and out.
    for (engine::ControlEvent event :
         {engine::kControlEventTouchDown, engine::kControlEventTouchDragInside,
          engine::kControlEventTouchDragOutside, engine::kControlEventTouchUpInside})
        EXPECT_EQ(hud->m_pmessagefram3Btn->getHandlersForControlEvent(event).size(), 1u) << event;
    // An event outside the list above has no handler, which shows that the additions are selective
    // and not made for every event.
    EXPECT_TRUE(
        hud->m_pmessagefram3Btn->getHandlersForControlEvent(engine::kControlEventTouchDragEnter).empty());

    // Switches to the team side. Both layers and both highlights must change together, or the lit
    // button would not match the list on screen.
    hud->setTrackLayer(false);
    EXPECT_FALSE(hud->m_ptasklayer->isVisible());
    EXPECT_TRUE(hud->m_pteamlayer->isVisible());
    EXPECT_TRUE(hud->m_pteambtn->isHighlighted());
    EXPECT_FALSE(hud->m_pmissionbtn->isHighlighted());
}

TEST_F(HudTest, TipIconHolderIsMadeOnceAndEmptiedByTheCleanUp) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    hud->removeAllTipIcon(); // nothing to remove yet
    engine::Node* holder = hud->getTipIconNode();
    ASSERT_NE(holder, nullptr);
    // A second call returns the same holder, so icons added through either pointer end up in one
    // place.
    EXPECT_EQ(hud->getTipIconNode(), holder);
    EXPECT_EQ(holder->getParent(), hud);
    EXPECT_FLOAT_EQ(holder->getContentSize().width, 1280);
    // Half of the 1280 width, which puts the holder's position at the middle across.
    EXPECT_FLOAT_EQ(holder->getPosition().x, 640);
    EXPECT_FLOAT_EQ(holder->getPosition().y, 360);
    holder->addChild(engine::Node::create());
    holder->addChild(engine::Node::create());
    // The clean-up is started from the controller and reaches the HUD's holder. The holder is read
    // again afterwards, so it must be emptied and not destroyed.
    hud->getUIMainLogic()->cleanUI();
    EXPECT_EQ(holder->getChildrenCount(), 0u);
}

// The height follows the row count at 50 a row with a floor of two rows: 1 row gives 100, 3 rows
// give 150.
TEST_F(HudTest, TaskTrackRowsGrowShrinkAndStackFromTheTop) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    engine::ScrollView* view = hud->m_ptasklayer.get();
    ASSERT_NE(view, nullptr);
    engine::Node* container = view->getContainer();

    hud->setTaskTrackNumber(1);
    ASSERT_EQ(hud->getTaskTrackMax(), 1);
    // One row needs 1 x 50 = 50, which is raised to 2 x 50 = 100.
    EXPECT_FLOAT_EQ(view->getContentSize().height, 100); // never under two rows
    EXPECT_FLOAT_EQ(view->getContentSize().width, 300);

    hud->setTaskTrackNumber(3);
    ASSERT_EQ(hud->getTaskTrackMax(), 3);
    ASSERT_NE(row(hud, 2), nullptr);
    EXPECT_EQ(container->getChildrenCount(), 3u);
    // A row's z-order equals its index.
    EXPECT_EQ(row(hud, 2)->getZOrder(), 2);
    EXPECT_FLOAT_EQ(view->getContentSize().height, 150);
    // With a height of 150 the rows land at y = 100, 50 and 0. Since y grows upwards, row 0 is on
    // top.
    hud->updateTaskTrackPositions();
    for (int i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(row(hud, i)->getPosition().y, 150 - (i + 1) * 50) << i;

    // Our own reference keeps the row readable after the HUD has dropped it. Without it, the
    // parent and count checks below could touch a destroyed object.
    engine::RefPtr<TestTaskRow> last(row(hud, 2));
    engine::AutoreleasePool::instance().drain();
    hud->setTaskTrackNumber(0);
    EXPECT_EQ(hud->getTaskTrackMax(), 0);
    EXPECT_EQ(container->getChildrenCount(), 0u);
    EXPECT_EQ(last->getParent(), nullptr);
    EXPECT_EQ(last->retainCount(), 1u);                  // the list let it go too
    EXPECT_FLOAT_EQ(view->getContentSize().height, 150); // unchanged without rows
}

// Covers indexes on both sides of the point where a row can no longer reach the view's top, then
// the calls the rows receive and the teleport flag.
TEST_F(HudTest, SelectedRowScrollsToTheTopWhereTheContentAllows) {
    UIMain_0316* hud = runGameScene();
    ASSERT_NE(hud, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(hud); // animations run on stage
    engine::ScrollView* view = hud->m_ptasklayer.get();                // 200 high: four rows of 50
    hud->setTaskTrackNumber(6);                                        // 300 high
    ASSERT_EQ(hud->getTaskTrackMax(), 6);
    // d = 300 - (index + 1) x 50; the view (200) fits below the row's top
    // while d >= 200, and the row's top becomes the view's top.
    const std::vector<std::pair<int, float>> cases = {{0, -100}, {1, -50}, {2, 0}, {3, 0}, {5, 0}};
    // Index 0 gives d = 250, so its top is at 300 and the offset is 200 - 300 = -100. Index 1
    // gives d = 200, just enough, and the offset 200 - 250 = -50. Index 2 gives d = 150, below
    // 200, so the offset stops at 0, as it does for 3 and 5.
    for (const auto& [index, offset] : cases) {
        // Matches none of the expected offsets, so a selection that did not scroll cannot pass by
        // accident.
        view->setContentOffset(engine::Point(0, -77));
        hud->selectTaskTrack(index, true);
        settle();
        EXPECT_FLOAT_EQ(view->getContentOffset().y, offset) << index;
        EXPECT_EQ(row(hud, index)->calls.back(), "select");
    }
    // Unselecting leaves the offset; an index past the rows is ignored.
    hud->selectTaskTrack(0, false);
    // The last case left the offset at 0. Had unselecting row 0 scrolled as selecting does, it
    // would now be -100.
    settle();
    EXPECT_FLOAT_EQ(view->getContentOffset().y, 0);
    // Six rows have indexes 0 to 5, so 6 is the first one past the end.
    hud->selectTaskTrack(6, true);
    hud->setTaskTrack(6, 1, "a", "b");

    hud->setTaskTrack(1, 42, "Kill", "3/5");
    hud->clearTaskTrack();
    // The "select" comes from the loop above, and the list was not cleared since. Row 0, which was
    // never given a task, gets its "clear" as well.
    EXPECT_EQ(row(hud, 1)->calls, (std::vector<std::string>{"select", "set 42 Kill 3/5", "clear"}));
    EXPECT_EQ(row(hud, 0)->calls, (std::vector<std::string>{"select", "unselect", "clear"}));

    // Shrinking from six to three rows moves an offset past the new end back.
    view->setContentOffset(engine::Point(0, -100));
    hud->setTaskTrackNumber(3);
    settle();
    EXPECT_FLOAT_EQ(view->getContentSize().height, 150);
    EXPECT_FLOAT_EQ(view->getContentOffset().y, -50);

    hud->updateTaskTrackTeleportVisible();
    EXPECT_FALSE(row(hud, 0)->teleport);
    // The flag is set on the shared DataManager, and the update is then called again to pass it on
    // to the rows.
    DataManager::getInstance()->guideOff = true;
    hud->updateTaskTrackTeleportVisible();
    EXPECT_TRUE(row(hud, 0)->teleport);
}

// First checks what the set-up left on the HUD built with the game scene, then runs init on
// separate recording controllers to see its answers to a null and to a repeated layout.
TEST_F(HudTest, InitSetsUpTheLayoutAndReportsANullOrSecondLayout) {
    // Written before the scene builds the HUD, since the set-up already makes the two-button box
    // from these layouts.
    testsupport::writeTipsLayouts(temp);
    UIMain_0316* hud = runGameScene();
    ASSERT_NE(hud, nullptr);
    UIMainLogic* built = hud->getUIMainLogic();
    // The order is part of the check, as the vectors are compared element by element: 1 to 8, then
    // BangPai, then shopx.
    const std::vector<CCSpriteButton*> expected = {
        hud->m_pquickbutton1.get(),    hud->m_pquickbutton2.get(), hud->m_pquickbutton3.get(),
        hud->m_pquickbutton4.get(),    hud->m_pquickbutton5.get(), hud->m_pquickbutton6.get(),
        hud->m_pquickbutton7.get(),    hud->m_pquickbutton8.get(), hud->m_pquickbuttonBangPai.get(),
        hud->m_pquickbuttonshopx.get()};
    EXPECT_EQ(built->getQuickButtons(), expected);
    // Two lists with nulls in the same places would compare equal, so this makes sure that all ten
    // buttons were really bound.
    EXPECT_EQ(std::count(expected.begin(), expected.end(), nullptr), 0);
    // The shared two-button box is made in advance, hidden.
    ASSERT_NE(UITips2::getShared(), nullptr);
    EXPECT_FALSE(UITips2::getShared()->isVisible());
    ASSERT_NE(built->getPendingIds(), nullptr);
    EXPECT_EQ(built->getPendingIds()->count(), 0u);
    engine::LabelTTF* name = built->getSceneNameLabel();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->getParent(), hud);
    EXPECT_FALSE(name->isVisible());
    EXPECT_FLOAT_EQ(name->getPosition().x, 640);
    EXPECT_FLOAT_EQ(name->getPosition().y, 620);
    EXPECT_EQ(name->getColor(), engine::Colour3B(255, 228, 0));
    ASSERT_NE(built->getSceneNameSprite(), nullptr);
    EXPECT_FLOAT_EQ(built->getSceneNameSprite()->getScale(), 2.0f);
    EXPECT_FALSE(built->getSceneNameSprite()->isVisible());
    EXPECT_FALSE(hud->m_pFarawayIcon01->isVisible());
    EXPECT_EQ(stack().getTouchAndShowPriority(), 10);

    // A second init: the check line, the same layout, function buttons 4 to 6 hidden again.
    auto* steps = new StepRecordingHud();
    capture.clear();
    // Null is reported through the log and not through the result: init still returns true, and
    // the controller is left without a layout.
    EXPECT_TRUE(steps->init(nullptr));
    EXPECT_TRUE(capture.contains("function:init line:"));
    EXPECT_EQ(steps->getUIMain(), nullptr);
    // Gives up the reference that came with new. A fresh controller is used next, so that its
    // first init starts with no layout set.
    steps->release();
    steps = new StepRecordingHud();
    capture.clear();
    EXPECT_TRUE(steps->init(hud));
    EXPECT_FALSE(capture.contains("function:init line:"));
    // Compared before the repeated init below, since the list keeps growing and is not cleared in
    // between.
    EXPECT_EQ(steps->calls,
              (std::vector<std::string>{"button 4 hidden", "button 5 hidden", "button 6 hidden"}));
    // The same layout a second time still returns true, and the check line is what tells it from
    // the first call.
    EXPECT_TRUE(steps->init(hud));
    EXPECT_TRUE(capture.contains("function:init line:"));
    EXPECT_EQ(steps->getUIMain(), hud);
    steps->release();
}

TEST_F(HudTest, InitShowsTheDungeonLayerOnTheStack) {
    testsupport::writeHudLayout(temp, kStartLayout);
    // Windows join the stack only while a game scene with its HUD runs, so
    // the HUD under test is built again once one does.
    ASSERT_NE(runGameScene(), nullptr);
    // Drops the HUD built along with the scene. Otherwise getInstance() would return it, and its
    // set-up would not run again now that the scene is there.
    UIMain_0316::purgeSharedUIMain();
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    tick();
    // The layout writes this layer with visible false, so being visible here is the work of the
    // set-up.
    EXPECT_TRUE(hud->m_pInstanceLayer->isVisible());
    EXPECT_TRUE(stacked(hud->m_pInstanceLayer.get()));
}

// Each of the two set-up calls is made twice. The counts taken before and after show that the
// second call adds no nodes, reads or steps.
TEST_F(HudTest, InterfaceStateAndOthersDoTheirWorkOnce) {
    // The guide layer checked at the end is read from this layout, so it has to exist before
    // initOthers() runs.
    testsupport::writeLayoutSource(temp, std::string("package/") + UIMainLogic::kGuideLayout,
                                   "node CCLayer\n  size contentSize 200 100\n");
    UIMain_0316* hud = runGameScene();
    ASSERT_NE(hud, nullptr);
    auto* steps = new StepRecordingHud();
    steps->init(hud);
    // Puts the recording controller in place of the built one. The HUD takes its own reference,
    // which is why steps can still be used after the release below.
    hud->setUIMainLogic(steps);
    steps->release();
    // Removes the three "button ... hidden" entries that init left, so the final comparison sees
    // the later steps alone.
    steps->calls.clear();
    // The starting point for the child count, taken after init so that nodes added by it are not
    // counted as new.
    const std::size_t children = hud->getChildrenCount();

    capture.clear();
    steps->initInterfaceState();
    // One failed read may log the name more than once, so the number is remembered and not fixed.
    // The second call must leave it unchanged.
    const std::size_t attempt = capture.count("UINPCFunction");
    EXPECT_GE(attempt, 1u); // the dialog's class is not built: the read fails
    steps->initInterfaceState();
    EXPECT_EQ(capture.count("UINPCFunction"), attempt); // and is not tried again
    EXPECT_EQ(steps->getUINPCFunction(), nullptr);
    // Counted after both calls: a second set of labels and pad parts would give eight more
    // children instead of four.
    EXPECT_EQ(hud->getChildrenCount(), children + 4); // the two tip labels, the pad's frame and knob
    ASSERT_NE(steps->getTipLabel7Node(), nullptr);
    // A negative order draws the label behind the HUD's children of order 0 and above.
    EXPECT_EQ(steps->getTipLabel7Node()->getZOrder(), -2);
    // Label 7 sits 24 above label 8.
    EXPECT_FLOAT_EQ(steps->getTipLabel7Node()->getPosition().y - steps->getTipLabel8Node()->getPosition().y,
                    24);
    EXPECT_FALSE(hud->m_pUIHeadLayer2->isVisible());
    EXPECT_FALSE(hud->m_pUIHeadLayer3->isVisible());
    EXPECT_FALSE(hud->m_pautofindwabaolayer->isVisible());
    EXPECT_FALSE(hud->m_pautofindwabaobtn->isVisible());
    ASSERT_NE(steps->getParticleBatchNode(), nullptr);
    EXPECT_FLOAT_EQ(steps->getParticleBatchNode()->getContentSize().width, 1280);

    steps->initOthers();
    steps->initOthers();
    // Two calls leave one entry for each step, in this order.
    EXPECT_EQ(steps->calls,
              (std::vector<std::string>{"initSpriteState", "setAdaptAllPhone", "registerEvent"}));
    EXPECT_TRUE(TaskAI::hasInstance());
    EXPECT_TRUE(UIGuideLogic::hasInstance());
    engine::Node* guide = steps->getUIGuideLayer();
    ASSERT_NE(guide, nullptr);
    // Looks the effect up by its tag, so it must be a direct child of the guide layer.
    engine::Node* effect = guide->getChildByTag(UIMainLogic::kGuideEffectTag);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getZOrder(), 2);
}

TEST_F(HudTest, ResetAndReleaseClearWhatThePlayerLeft) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    UIMainLogic* controller = hud->getUIMainLogic();
    hud->setTaskTrackNumber(2);
    // Shown first, so that finding it hidden afterwards is the work of the reset.
    hud->m_pautofindwabaolayer->setVisible(true);
    controller->resetAllUI();
    // The list holds nothing but "clear", so making the rows sends them no recorded call of its
    // own.
    EXPECT_EQ(row(hud, 0)->calls, (std::vector<std::string>{"clear"}));
    EXPECT_FALSE(hud->m_pautofindwabaolayer->isVisible());
    // After a reset the current task id reads -1.
    EXPECT_EQ(TaskAI::getInstance()->getCurrentTaskID(), -1);

    hud->m_pUIHeadLayer2->setVisible(true);
    hud->m_pSocialBtnLayer->setVisible(true);
    controller->releaseUI();
    EXPECT_FALSE(hud->m_pUIHeadLayer2->isVisible());
    EXPECT_FALSE(hud->m_pSocialBtnLayer->isVisible());

    // Starts away from 0, so the x of 0 below must come from lockLayer().
    hud->m_pquicklayer->setPosition(engine::Point(-300, 5));
    controller->lockLayer();
    EXPECT_FLOAT_EQ(hud->m_pquicklayer->getPosition().x, 0);
}

// Takes a reference to each object the controller made, tears everything down, and then expects
// ours to be the last one. A higher count names an object that something still holds.
TEST_F(HudTest, DestructionLeavesNoObjectOfTheControllerAlive) {
    testsupport::writeTipsLayouts(temp);
    testsupport::writeLayoutSource(temp, std::string("package/") + UIMainLogic::kGuideLayout,
                                   "node CCLayer\n");
    UIMain_0316* hud = runGameScene();
    ASSERT_NE(hud, nullptr);
    UIMainLogic* controller = hud->getUIMainLogic();
    // The tip labels, the particle batch and the guide layer are made by these two calls, so they
    // must run before the objects are collected.
    controller->initInterfaceState();
    controller->initOthers();
    // RefPtr and not plain pointers: the objects must outlive the controller for their counts to
    // be read.
    std::vector<engine::RefPtr<engine::Ref>> held = {
        controller->getSceneNameLabel(), controller->getSceneNameSprite(),   controller->getTipLabel7Node(),
        controller->getTipLabel8Node(),  controller->getParticleBatchNode(), controller->getUIGuideLayer(),
        controller->getPendingIds(),     controller->getUILayerGray(),
    };
    for (std::size_t i = 0; i < held.size(); ++i)
        ASSERT_NE(held[i], nullptr) << i;
    // The game scene holds the HUD while it runs: it goes first.
    engine::Director::getInstance()->getRunningScene()->removeAllChildrenWithCleanup(true);
    // Lets go of the shared instance once the scene has dropped its hold. The controller goes with
    // the HUD when the last reference to each is gone.
    UIMain_0316::purgeSharedUIMain();
    // Pool references would otherwise push the counts above one.
    engine::AutoreleasePool::instance().drain();
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(held[i]->retainCount(), 1u) << i;
    // TaskAI is no child of the HUD, yet it too must be gone after the tear-down.
    EXPECT_FALSE(TaskAI::hasInstance());
}

} // namespace
