// Lazy window creation: the loader's listeners run before the logics', make
// each bound window once, hidden and bound, and call the HUD's own window
// makers; the bind table as a whole.
#include <set>

#include "RegistryFixture.h"

namespace {

// Raises callback events and checks which windows the loader has made by the time a window's own
// logic hears the same event. Loader listeners come from initInterfaceState(), so each test calls
// it before raising anything. The fixture's logics record the window's state at that moment, its
// recording controller notes the window makers called, and the bus is asked how many loader
// listeners are left. Removed listeners are counted after a tick().
class LazyTest : public RegistryTest {
protected:
    static int raise(int event) { return Events::EventInterface::ExecuteCallbackEvent(event); }
    // Matches on the object and the member function, so a logic listening to the same event is not
    // counted.
    static int loaderListeners(int event) {
        return Events::EventInterface::GetCallbackEventCountByMemberFunc(
            event, UIFirstLoad::getInstance(), static_cast<Events::EVENT_EXE>(&UIFirstLoad::onEvent));
    }
};

TEST_F(LazyTest, WindowIsMadeBeforeItsLogicSeesTheEvent) {
    putLayout(0);
    hud->getUIMainLogic()->initInterfaceState();
    hud->getUIMainLogic()->initInterfaceState(); // registers once
    // Slot 0 and window 0. The logic starts listening after the loader has registered, so both sit
    // on events 48 and 49.
    RegistryLogic* logic = putLogic(0, 0);
    logic->listen(48);
    logic->listen(49);

    raise(48);
    raise(48);
    ASSERT_EQ(logic->seen.size(), 2u);
    // The second raise finds the window already there, still hidden and still bound to this logic.
    for (const RegistryLogic::Seen& seen : logic->seen) {
        EXPECT_TRUE(seen.open);
        EXPECT_TRUE(seen.hidden);
        EXPECT_TRUE(seen.bound);
    }
    EXPECT_EQ(RegistryWindow::made, 1);
    EXPECT_EQ(loaderListeners(48), 1);

    // Closed, then a close event for the window that is not open: it is made
    // again, hidden, before the close handler.
    open(0)->removeUIWindow();
    raise(49);
    ASSERT_EQ(logic->seen.size(), 3u);
    EXPECT_TRUE(logic->seen[2].open);
    EXPECT_TRUE(logic->seen[2].hidden);
    EXPECT_TRUE(logic->seen[2].bound);
    // The counter rises in init(), so 2 means a new window was built after the removal and not the
    // old one shown again.
    EXPECT_EQ(RegistryWindow::made, 2);
}

// Each event is raised twice with no tick between. A listener that is to go must therefore already
// be silent at the second raise: 393 records one call, while 267 records two.
TEST_F(LazyTest, HudWindowEventsCallTheControllerAndKeepOrDropTheirListener) {
    RecordingHud* controller = recordingHud();
    controller->initInterfaceState();
    struct Case {
        int event;
        const char* call; // "" for none
        bool stays;
    };
    const Case cases[] = {
        {194, "", false},
        {195, "", false},
        {393, "initUIActivityCorvane", false},
        {267, "initAttributeUi", true},
        {281, "initAttributeUi", true},
        {197, "initUIItemInfoNew", true},
        {262, "initUIDuel", true},
        {292, "initUIReborn2", true},
        {457, "initUIUpdateBulletin", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        controller->calls.clear();
        raise(c.event);
        raise(c.event);
        const std::vector<std::string> once = {c.call};
        const std::vector<std::string> twice = {c.call, c.call};
        if (std::string(c.call).empty())
            EXPECT_TRUE(controller->calls.empty());
        else
            EXPECT_EQ(controller->calls, c.stays ? twice : once);
        tick();
        EXPECT_EQ(loaderListeners(c.event), c.stays ? 1 : 0);
    }

    // The pointer is taken before the destruction because loaderListeners() would ask
    // getInstance() again and count for whatever that returns.
    UIFirstLoad* loader = UIFirstLoad::getInstance();
    UIFirstLoad::destroyInstance();
    tick();
    // One event with a bound window (48) and two that call the controller (267, 457), so both
    // sorts of listener are covered.
    for (int event : {48, 267, 457})
        EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(
                      event, loader, static_cast<Events::EVENT_EXE>(&UIFirstLoad::onEvent)),
                  0);
}

TEST_F(LazyTest, EveryBindRowMakesItsWindowAndKeepsItsListener) {
    ASSERT_EQ(g_arrUIBindEvent.size(), 109u);
    std::set<int> events;
    for (const UIBindEvent& row : g_arrUIBindEvent) {
        EXPECT_TRUE(events.insert(row.nEventID).second) << "event " << row.nEventID << " has two rows";
        EXPECT_NE(row.nWindowID, 15);
        EXPECT_FALSE(row.bSkip);
        EXPECT_FALSE(row.bOnce);
    }
    // Events answered by the HUD's own makers must have no row here, or one event would have two
    // ways to make a window.
    for (int event : UIFirstLoad::hudEventIDs())
        EXPECT_EQ(events.count(event), 0u) << event;
    for (const WindowRow& row : windowRows())
        putLayout(row.id);

    hud->getUIMainLogic()->initInterfaceState();
    for (const UIBindEvent& row : g_arrUIBindEvent) {
        SCOPED_TRACE("event " + std::to_string(row.nEventID));
        // Several rows can name one window. If an earlier row made it, this event must give back
        // the same object.
        UIWindow* before = UIWindowManager::getInstance()->getUI(row.nWindowID);
        raise(row.nEventID);
        RegistryWindow* window = open(row.nWindowID);
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(window->isVisible());
        if (before) {
            EXPECT_EQ(window, before);
        }
        tick();
        EXPECT_EQ(loaderListeners(row.nEventID), 1);
    }
    // 109 events leave 43 windows, since rows share them.
    EXPECT_EQ(UIWindowManager::getInstance()->getAllUI().size(), 43u);
    EXPECT_EQ(open(15), nullptr);
}

} // namespace
