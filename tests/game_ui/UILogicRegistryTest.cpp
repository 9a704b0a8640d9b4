// The HUD controller's feature-logic registry: slot order of creation, the
// slots never filled, the class check before a row's hooks, one release per
// logic, and the rows still waiting for their logic class.
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "common/UIWindow/UIWindowManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/input/TouchHandler.h"
#include "manager/ui/UIBaseLogic.h"
#include "manager/ui/UILogicTable.h"

namespace {

// The row hooks are plain functions without captures and the destructors have no link to the test,
// so they all write to this shared list. The fixture empties it before each test.
std::vector<std::string> g_events;

// A window logic and a plain reference-counted object (as slots 57 and 62
// hold), both recording what happens to them.
class FirstLogic : public UIBaseLogic {
public:
    ~FirstLogic() override { g_events.push_back("~FirstLogic"); }
};
class PlainLogic : public engine::Ref {
public:
    ~PlainLogic() override { g_events.push_back("~PlainLogic"); }
};

// Has the form a row's create hook needs. The object is returned with the one reference from new,
// which passes to the registry; any T other than FirstLogic is logged as Plain.
template <class T> engine::Ref* createRecorded() {
    g_events.push_back(std::string("create ") + (std::is_same<T, FirstLogic>::value ? "First" : "Plain"));
    return new T();
}

class UILogicRegistryTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        g_events.clear();
    }
    // The registry's rows with the two test classes attached to slots 3 and 57.
    static std::vector<UILogicRow> testRows() {
        // Works on a copy, so the shared table keeps its own hooks for the other tests.
        std::vector<UILogicRow> rows = uiLogicRows();
        rows[57].create = createRecorded<PlainLogic>;
        // isClass has to be changed together with create. It is asked before a hook runs, and with
        // the old check the new object would not match and its hooks would be skipped.
        rows[57].isClass = isUILogicClass<PlainLogic>;
        rows[57].reset = [](engine::Ref*) { g_events.push_back("reset Plain"); };
        // Slot 3 is attached after slot 57, so a log that starts with First follows from the slot
        // order and not from the order of these lines.
        rows[3].create = createRecorded<FirstLogic>;
        rows[3].isClass = isUILogicClass<FirstLogic>;
        rows[3].reset = [](engine::Ref*) { g_events.push_back("reset First"); };
        rows[3].close = [](engine::Ref*) { g_events.push_back("close First"); };
        return rows;
    }
};

// Other code indexes the table by slot, so a row's position must equal its slot number. Slots 43
// and 50 keep their places as rows without a class, which keeps the later rows in line.
TEST(UILogicTable, RowsAreInSlotOrderWithTheTwoSlotsNeverFilled) {
    const std::vector<UILogicRow>& rows = uiLogicRows();
    ASSERT_EQ(rows.size(), static_cast<size_t>(UIMainLogic::kUILogicCount));
    for (int slot = 0; slot < UIMainLogic::kUILogicCount; ++slot)
        EXPECT_EQ(rows[slot].slot, slot);
    for (int slot : {43, 50}) {
        EXPECT_EQ(rows[slot].logicClass, nullptr);
        EXPECT_FALSE(rows[slot].attached());
    }
    EXPECT_EQ(rows[14].windowId, 14);
    // From here on the window id is one above the slot, because ids 14 and 15 both belong to slot
    // 14.
    EXPECT_EQ(rows[15].windowId, 16);
    EXPECT_EQ(rows[42].windowId, 43);
}

// Every logic class of the table is built now, so no row may wait for one.
TEST(UILogicTable, ListsTheRowsWhoseLogicClassIsNotBuilt) {
    const std::vector<std::string> expected;
    // Collecting the names makes a failure print the rows concerned. The two slots without a class
    // are passed over because their logicClass is null.
    std::vector<std::string> missing;
    for (const UILogicRow& row : uiLogicRows())
        if (row.logicClass && !row.attached())
            missing.push_back(row.logicClass);
    EXPECT_EQ(missing, expected);
}

TEST(UILogicTable, WindowIdsConvertToTheirSlots) {
    // The two donation windows share one slot; later ids sit one below.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {13, 13}, {14, 14}, {15, 14}, {16, 15}, {43, 42}};
    for (const auto& [windowId, slot] : cases) {
        EXPECT_EQ(UIMainLogic::convertWindowIDToUILogicType(windowId), slot) << windowId;
        // Id 15 has no way back: it converts to slot 14, whose row carries id 14.
        if (windowId != 15) {
            EXPECT_EQ(uiLogicRows()[slot].windowId, windowId);
        }
    }
}

TEST_F(UILogicRegistryTest, EverySlotIsEmptyBeforeFillingAndOutsideTheTable) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    UIMainLogic* controller = hud->getUIMainLogic();
    // The loop runs one step past both ends of the table, so -1 and the count itself must give
    // null and not read outside it.
    for (int type = -1; type <= UIMainLogic::kUILogicCount; ++type)
        EXPECT_EQ(controller->getUILogic(type), nullptr) << type;
    // After filling, null remains for the two slots without a class and for the types outside the
    // range.
    controller->initUILogic(testRows());
    for (int type : {-1, 43, 50, UIMainLogic::kUILogicCount})
        EXPECT_EQ(controller->getUILogic(type), nullptr) << type;
}

// Follows two recorded logics from creation through reset and close to destruction. The registry
// must build each one once, run a hook only on an object of the row's class, and release each one
// once.
TEST_F(UILogicRegistryTest, FillsInSlotOrderRunsHooksOnMatchingClassesAndReleasesOnce) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    UIMainLogic* controller = hud->getUIMainLogic();
    controller->initUILogic(testRows());
    controller->initUILogic(testRows()); // fills once
    EXPECT_EQ(g_events, (std::vector<std::string>{"create First", "create Plain"}));
    engine::Ref* first = controller->getUILogic(3);
    ASSERT_NE(dynamic_cast<FirstLogic*>(first), nullptr);
    // The registry takes over the reference from new. An extra retain would give 2 here and the
    // logic would outlive the controller.
    EXPECT_EQ(first->retainCount(), 1u); // the registry's reference only
    ASSERT_NE(dynamic_cast<PlainLogic*>(controller->getUILogic(57)), nullptr);

    // Slot 57 now holds an object of another class: its hook is skipped.
    auto* other = new FirstLogic();
    // This replaces the PlainLogic, while row 57 still checks for PlainLogic. The reset hook must
    // be left out for the new object, since it could rely on the wrong type.
    controller->setUILogic(57, other);
    other->release();
    // Anything recorded while slot 57 was being refilled is dropped here, so the list holds the
    // results of the next two calls alone.
    g_events.clear();
    controller->resetAllUI();
    controller->closeUILogics();
    EXPECT_EQ(g_events, (std::vector<std::string>{"reset First", "close First"}));
    EXPECT_EQ(controller->getUILogic(3), first); // a reset keeps the logics

    g_events.clear();
    UIMain_0316::purgeSharedUIMain();
    // The pool may still hold references after the purge. Draining it lets the remaining
    // destructors run before the list is compared.
    engine::AutoreleasePool::instance().drain();
    // One line stands for the logic in slot 3 and one for the replacement in slot 57. A double or
    // a missing release would change the count.
    EXPECT_EQ(g_events, (std::vector<std::string>{"~FirstLogic", "~FirstLogic"}));
}

TEST_F(UILogicRegistryTest, LogicsCloseTheirWindowsInTheHudsOrder) {
    UIMainLogic* controller = UIMain_0316::getInstance()->getUIMainLogic();
    std::vector<UILogicRow> rows = uiLogicRows();
    // Social (62), demon pot (53), buff (59) and a row of no closing rank (3).
    for (int slot : {62, 53, 59, 3}) {
        rows[slot].create = createRecorded<FirstLogic>;
        rows[slot].isClass = isUILogicClass<FirstLogic>;
    }
    rows[62].close = [](engine::Ref*) { g_events.push_back("social"); };
    rows[53].close = [](engine::Ref*) { g_events.push_back("demon pot"); };
    rows[59].close = [](engine::Ref*) { g_events.push_back("buff"); };
    rows[3].close = [](engine::Ref*) { g_events.push_back("other"); };
    controller->initUILogic(rows);
    // The create lines from filling the slots are removed, so the list shows the closing order
    // alone.
    g_events.clear();
    controller->closeUILogics();
    EXPECT_EQ(g_events, (std::vector<std::string>{"buff", "demon pot", "social", "other"}));
}

// Slot 33 belongs to window id 34. Its reset hook is held back until the window manager knows a
// window with that id, so the first reset records nothing and the second records one line.
TEST_F(UILogicRegistryTest, TaskLogLogicResetsOnlyWhileItsWindowExists) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    std::vector<UILogicRow> rows = uiLogicRows();
    rows[33].create = createRecorded<FirstLogic>;
    rows[33].isClass = isUILogicClass<FirstLogic>;
    rows[33].reset = [](engine::Ref*) { g_events.push_back("reset TaskLog"); };
    hud->getUIMainLogic()->initUILogic(rows);
    g_events.clear();
    hud->getUIMainLogic()->resetAllUI();
    EXPECT_TRUE(g_events.empty());
    engine::RefPtr<TestWindow> window(makeWindow<TestWindow>());
    ASSERT_TRUE(UIWindowManager::getInstance()->addUI(34, window.get()));
    hud->getUIMainLogic()->resetAllUI();
    EXPECT_EQ(g_events, (std::vector<std::string>{"reset TaskLog"}));
    // The manager is told to forget the window before the local reference ends and the next test
    // begins.
    UIWindowManager::getInstance()->removeUI(34, window.get());
}

// A second init still succeeds and writes its check line, but it must keep the existing gray cover
// and not build another. An init without a HUD also returns true and leaves the HUD and the scene
// null.
TEST_F(UILogicRegistryTest, InitWithoutLayoutOrTwiceWritesItsCheckLineAndKeepsTheLayout) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    UIMainLogic* controller = hud->getUIMainLogic();
    engine::Node* gray = controller->getUILayerGray();
    capture.clear();
    EXPECT_TRUE(controller->init(hud));
    EXPECT_TRUE(capture.contains("function:init line:"));
    EXPECT_EQ(controller->getUIMain(), hud);
    EXPECT_EQ(controller->getUILayerGray(), gray); // one cover

    // No HUD holds this controller, so the release at the end of the test gives up the reference
    // from new.
    auto* bare = new UIMainLogic();
    capture.clear();
    EXPECT_TRUE(bare->init(nullptr));
    EXPECT_TRUE(capture.contains("function:init line:"));
    EXPECT_EQ(bare->getUIMain(), nullptr);
    EXPECT_EQ(bare->getGameScene(), nullptr);
    bare->release();
}

// A controller listening to an event; its destruction must leave no
// listener behind, even with its logics still to release.
class ListeningHud : public UIMainLogic {
public:
    int onEvent(Events::EventInfo&) {
        ++heard;
        return 1;
    }
    // Static, so that the count can still be read after the controller has been destroyed.
    inline static int heard = 0;
};

TEST_F(UILogicRegistryTest, DestructionRemovesTheControllersListenersBeforeItsLogicsGo) {
    UIMain_0316* hud = UIMain_0316::getInstance();
    ASSERT_NE(hud, nullptr);
    auto* controller = new ListeningHud();
    controller->init(hud);
    hud->setUIMainLogic(controller);
    // The HUD holds the controller from here on. With the reference from new gone, purging the HUD
    // is enough to destroy it.
    controller->release();
    controller->initUILogic(testRows());
    Events::EventInterface::PushCallbackEvent(901, controller,
                                              static_cast<Events::EVENT_EXE>(&ListeningHud::onEvent));
    Events::EventInterface::ExecuteCallbackEvent(901);
    // The event is given a tick to arrive, both here and after the purge, so a late delivery is
    // counted in either place.
    tick();
    const int heard = ListeningHud::heard;
    EXPECT_GE(heard, 1);
    g_events.clear();
    UIMain_0316::purgeSharedUIMain();
    engine::AutoreleasePool::instance().drain();
    // Slot 3 goes before slot 57, so the logics are released in slot order.
    EXPECT_EQ(g_events, (std::vector<std::string>{"~FirstLogic", "~PlainLogic"}));
    // A listener left behind would now be called on a destroyed controller. The unchanged count
    // shows that the registration went with it.
    Events::EventInterface::ExecuteCallbackEvent(901);
    tick();
    EXPECT_EQ(ListeningHud::heard, heard);
}

class ButtonRecordingHud : public UIMainLogic {
public:
    // Recording closeAction shows which buttons collapse the open menus before their handler runs.
    void closeAction() override { calls.push_back("closeAction"); }
    void onClickButtonCallBack_quickbutton1(engine::Ref*, unsigned int event) override {
        calls.push_back("quickbutton1 " + std::to_string(event));
    }
    void onClickButtonCallBack_qiehuananniuskill(engine::Ref*, unsigned int) override {
        calls.push_back("qiehuananniuskill");
    }
    void onClickButtonCallBack_InterfaceShieldBtn2(engine::Ref*, unsigned int) override {
        calls.push_back("InterfaceShieldBtn2");
    }
    std::vector<std::string> calls;
};

TEST_F(UILogicRegistryTest, EachButtonSelectorResolvesForTheLayerAndForwardsToTheController) {
    engine::RefPtr<UIMain_0316> layer(engine::createNode<UIMain_0316>());
    ASSERT_NE(layer, nullptr);
    std::vector<std::string> selectors;
// The button list is a macro that takes another macro. This one keeps just the selector text of
// each entry, so a button added to the list is tested here as well.
#define UIMAIN_TEST_SELECTOR(Name, Selector, Collapses) selectors.push_back(Selector);
    UIMAIN_BUTTONS(UIMAIN_TEST_SELECTOR)
#undef UIMAIN_TEST_SELECTOR
    EXPECT_EQ(selectors.size(), 64u);
    for (const std::string& selector : selectors)
        EXPECT_NE(layer->onResolveCCBCCControlSelector(layer.get(), selector), nullptr) << selector;
    // A name is resolved only for the layer itself as target, only if it is in the list, and only
    // through the control resolver, not the menu item one.
    auto* other = engine::Node::create();
    EXPECT_EQ(layer->onResolveCCBCCControlSelector(other, "quickbutton1:"), nullptr);
    EXPECT_EQ(layer->onResolveCCBCCControlSelector(layer.get(), "quickbutton9:"), nullptr);
    EXPECT_EQ(layer->onResolveCCBCCMenuItemSelector(layer.get(), "quickbutton1:"), nullptr);

    // The fatal check leaves just this lambda, not the test, so a selector that does not resolve
    // is reported and the later presses still run.
    auto press = [&](const char* selector) {
        engine::SelControlHandler handler = layer->onResolveCCBCCControlSelector(layer.get(), selector);
        ASSERT_NE(handler, nullptr);
        (layer.get()->*handler)(nullptr, engine::kControlEventTouchUpInside);
    };
    // The layer has no controller yet, so the forwarding code has to cope with null.
    press("quickbutton1:"); // no controller: nothing happens
    auto* controller = new ButtonRecordingHud();
    controller->init(layer.get());
    layer->setUIMainLogic(controller);
    controller->release();
    press("quickbutton1:");
    press("onclickqiehuananniuskill:");
    press("onClickInterfaceShieldBtn2:");
    press("onClickSignBtn:");
    const std::string up = std::to_string(engine::kControlEventTouchUpInside);
    // The first and the last button call closeAction and the two in the middle do not. The handler
    // of the last one is not overridden here, so closeAction is its only trace.
    EXPECT_EQ(controller->calls,
              (std::vector<std::string>{"closeAction", "quickbutton1 " + up, "qiehuananniuskill",
                                        "InterfaceShieldBtn2", "closeAction"}));
}

class TouchRecordingHud : public UIMainLogic {
public:
    // The three handlers add 0, 10 and 20 to the number of touches, so a single value tells both
    // the phase and the size of the set.
    void ccTouchesBegan(engine::TouchSet* touches, engine::Event*) override {
        seen.push_back(touches->count());
    }
    void ccTouchesMoved(engine::TouchSet* touches, engine::Event*) override {
        seen.push_back(10 + touches->count());
    }
    void ccTouchesEnded(engine::TouchSet* touches, engine::Event*) override {
        seen.push_back(20 + touches->count());
    }
    std::vector<std::size_t> seen;
};

TEST_F(UILogicRegistryTest, TheLayerIsAStandardTouchHandlerBelowAllAndHandsTouchSetsOn) {
    UIMain_0316* hud = runGameScene();
    ASSERT_NE(hud, nullptr);
    // The game scene claims touches before any standard handler: out of the way here.
    if (GameScene* game = GameScene::getRunningGameScene())
        game->setTouchEnabled(false);
    // Entering the running scene is what registers the layer, so the handler lookup below would
    // find nothing without this line.
    engine::Director::getInstance()->getRunningScene()->addChild(hud); // registers on entering
    auto* controller = new TouchRecordingHud();
    controller->init(hud);
    hud->setUIMainLogic(controller);
    controller->release();

    engine::TouchDispatcher* dispatcher = engine::Director::getInstance()->getTouchDispatcher();
    engine::TouchHandler* handler = dispatcher->findHandler<engine::StandardTouchDelegate>(hud);
    ASSERT_NE(handler, nullptr);
    // The value orders the layer among the standard handlers. Targeted handlers are served before
    // those whatever their priority, which is why the game scene had to be switched off.
    EXPECT_EQ(handler->getPriority(), -9999);
    EXPECT_TRUE(dispatcher->getStandardHandlers()->containsObject(handler));

    engine::Touch a, b;
    engine::TouchSet two({&a, &b});
    engine::TouchSet one({&a});
    dispatcher->touchesBegan(&two, nullptr);
    dispatcher->touchesMoved(&one, nullptr);
    dispatcher->touchesEnded(&two, nullptr);
    // Two touches begin, one moves and two end: 2, 10 + 1 and 20 + 2. One entry per phase shows
    // that the set is handed on whole and not touch by touch.
    EXPECT_EQ(controller->seen, (std::vector<std::size_t>{2, 11, 22}));
}

} // namespace
