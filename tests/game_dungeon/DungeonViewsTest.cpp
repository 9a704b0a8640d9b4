// The dungeon views over their stand-in layouts: presses go to the
// controller only when one is set, a rebound member releases the node it
// replaces, a missing member is one check line; the clear-reward window's
// time, reward and delayed showing, and its two buttons leaving the dungeon.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DungeonFixture.h"
#include "Packets/instance/GCInstanceSweep.h"
#include "data/player/PlayerBaseAttribute.h"
#include "db/DBManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/ui/ControlButton.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainHostTable.h"
#include "manager/ui/uimain/instance/UIInstanceNewScroll.h"
#include "manager/ui/uimain/instance/UIInstanceReward.h"
#include "manager/ui/uimain/instance/UIInstanceReward3.h"
#include "manager/ui/uimain/instance/UIInstanceTeamTrans.h"
#include "manager/ui/uimain/instance/UIScrollInstance.h"
#include "support/HudLayout.h"
#include "support/TipsLayouts.h"

using namespace dungeon_test;

namespace {

// The controller's operations the views reach, counted.
class CountingLogic : public UIInstanceNewLogic {
public:
    // Each override only counts, so a test can tell which button reached the controller, and how
    // often, without the real controller's work being done.
    void onClickButtonCallBack_UIInstanceNewScrollEasyBtn(engine::Ref*, engine::ControlEvent) override {
        ++easy;
    }
    void onClickButtonCallBack_UIInstanceNewScrollEnterBtn(engine::Ref*, engine::ControlEvent) override {
        ++enter;
    }
    void onClickButtonCallBack_InstanceReward3CloseBtn(engine::Ref*, engine::ControlEvent) override {
        ++close3;
    }
    void onClickButtonCallBack_InstanceTeamTransRefuseBtn(engine::Ref*, engine::ControlEvent) override {
        ++refuse;
    }
    int easy = 0, enter = 0, close3 = 0, refuse = 0;
};

// The older controller's entries, in the order pressed.
class EntryLogic : public UIInstanceLogic {
public:
    void onClickButtonCallBack_InstanceNode1Btn(engine::Ref*, engine::ControlEvent) override {
        entries.push_back(1);
    }
    void onClickButtonCallBack_InstanceNode3Btn(engine::Ref*, engine::ControlEvent) override {
        entries.push_back(3);
    }
    std::vector<int> entries;
};

} // namespace

class DungeonViewsTest : public DungeonTest {
protected:
    // The layouts are written after the base set-up and before any test loads a view. A view whose
    // layout is not in this list has to get one from the test that loads it.
    void SetUp() override {
        DungeonTest::SetUp();
        for (const char* name :
             {"Action/UIItemActionClick", "Instance/UIInstanceNewScroll", "Instance/UIInstanceNewScrollText",
              "Instance/UIInstanceReward", "Instance/UIInstanceReward3", "Instance/UIInstanceTeamTrans",
              "Instance/UIScrollInstance"})
            testsupport::writeStandinLayout(temp, name);
    }

    // Gives null when the loaded node is of another class, so callers check the result before
    // using it. They keep it in a RefPtr so that the view outlives its autorelease.
    template <class W> W* load(const char* path) {
        return dynamic_cast<W*>(CCBLoader::GetMe()->GetNode(path, nullptr));
    }
};

TEST_F(DungeonViewsTest, PressesReachTheControllerOnlyOnceOneIsSet) {
    engine::RefPtr<UIInstanceNewScroll> scroll(load<UIInstanceNewScroll>(UIInstanceNewScroll::kLayoutFile));
    engine::RefPtr<UIInstanceReward3> sweep(load<UIInstanceReward3>(UIInstanceReward3::kLayoutFile));
    engine::RefPtr<UIInstanceTeamTrans> team(load<UIInstanceTeamTrans>(UIInstanceTeamTrans::kLayoutFile));
    ASSERT_TRUE(scroll && sweep && team);
    engine::RefPtr<CountingLogic> logic(engine::adoptCreated(new CountingLogic, engine::noInit));

    // None of the views has a controller yet, so these presses must do nothing and must not crash.
    // Setting null explicitly is tried as well before the Enter press.
    press(scroll->getEasyBtn());
    press(sweep->getCloseBtn());
    press(team->getRefuseBtn());
    scroll->setUIInstanceNewLogic(nullptr);
    press(scroll->getEnterBtn());
    EXPECT_EQ(logic->easy + logic->enter + logic->close3 + logic->refuse, 0);

    scroll->setUIInstanceNewLogic(logic.get());
    sweep->setUIInstanceNewLogic(logic.get());
    team->setUIInstanceNewLogic(logic.get());
    // Passing null after a real controller does not take it away: the Easy and Enter presses below
    // are still counted.
    scroll->setUIInstanceNewLogic(nullptr);
    press(scroll->getEasyBtn());
    press(scroll->getEnterBtn());
    press(sweep->getCloseBtn());
    press(team->getRefuseBtn());
    // Each counter stands at exactly 1, which shows both that the presses made without a
    // controller were not kept for later and that no button is wired to another one's operation.
    EXPECT_EQ(logic->easy, 1);
    EXPECT_EQ(logic->enter, 1);
    EXPECT_EQ(logic->close3, 1);
    EXPECT_EQ(logic->refuse, 1);
    // The press handlers are not offered as menu item selectors, so the layout reader gets null
    // when it asks for this name that way.
    EXPECT_EQ(scroll->onResolveCCBCCMenuItemSelector(scroll.get(), "onClickUIInstanceNewScrollEasyBtn:"),
              nullptr);
}

TEST_F(DungeonViewsTest, ARebindKeepsTheSecondNodeAndAMissingMemberIsOneCheckLine) {
    // Created directly, without a layout, so the name label is unbound and the test controls every
    // assignment.
    engine::RefPtr<UIInstanceNewScroll> scroll(UIInstanceNewScroll::create());
    engine::RefPtr<engine::LabelTTF> first(engine::LabelTTF::create("a", "font.ttf", 12));
    engine::RefPtr<engine::LabelTTF> second(engine::LabelTTF::create("b", "font.ttf", 12));
    // The count is taken while the test's own RefPtr holds the label. Later checks compare with
    // this number, so they do not depend on who else holds a reference.
    const unsigned int alone = first->retainCount();
    EXPECT_TRUE(scroll->onAssignCCBMemberVariable(scroll.get(), "UIInstanceNewScrollName", first.get()));
    EXPECT_EQ(first->retainCount(), alone + 1);
    // Binding the same member again must drop the reference to the first label and take the
    // second. Without the release, a reloaded layout would leak a node for every member bound
    // twice.
    EXPECT_TRUE(scroll->onAssignCCBMemberVariable(scroll.get(), "UIInstanceNewScrollName", second.get()));
    EXPECT_EQ(scroll->getName(), second.get());
    EXPECT_EQ(first->retainCount(), alone) << "the first node is released";
    // A name the view does not know is answered with false, not swallowed.
    EXPECT_FALSE(scroll->onAssignCCBMemberVariable(scroll.get(), "NoSuchMember", first.get()));

    // The panel's layout without the difficulty label.
    std::string source = standinLayoutSource("Instance/UIInstanceNewScroll");
    const std::size_t at = source.find("  node CCLabelTTF root UIInstanceNewScrollDifficulty");
    ASSERT_NE(at, std::string::npos);
    // The search starts 3 characters on, past the beginning of this node's own "  node ", and so
    // finds the next node. Were the label the last node, find would give npos and the erase would
    // run to the end of the text.
    const std::size_t end = source.find("  node ", at + 3);
    source.erase(at, end - at);
    testsupport::writeLayoutSource(temp, std::string(kFolder) + "Instance/UIInstanceNewScroll.ccbi", source);
    // The loader is released once the changed layout is written, so the load below does not rest
    // on anything the old loader held. The log capture starts after that and sees only this load.
    CCBLoader::Release();
    engine::LogCapture log;
    engine::RefPtr<UIInstanceNewScroll> loaded(load<UIInstanceNewScroll>(UIInstanceNewScroll::kLayoutFile));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getDifficulty(), nullptr);
    // The other members are still bound: one missing label is reported and does not make the load
    // fail.
    EXPECT_NE(loaded->getName(), nullptr);
    EXPECT_EQ(log.count("function:onNodeLoaded"), 1u);
}

class DungeonRewardTest : public DungeonViewsTest {
protected:
    // The order matters: layouts and database rows come before the scene that reads them, and the
    // HUD logic can be fetched only once the scene has made the HUD. The value '1207*3' means
    // three of good 1207, and 'none' is a reward text with no "*" to split at.
    void SetUp() override {
        DungeonViewsTest::SetUp();
        testsupport::writeHudLayout(temp);
        testsupport::writeTipsLayouts(temp);
        DBManager::purgeSharedDBManager();
        std::remove(testsupport::workingGameDb().c_str());
        packageDb(
            "INSERT INTO t_goodmodel (f_id, f_name_i18n, f_big_ico) VALUES (1207, 'Dungeon Ticket', 11);"
            "INSERT INTO t_language_flash (id, f_text) VALUES (1335, '$1 min $2 s');"
            "INSERT INTO t_rewards (f_id, f_key, f_value) VALUES (1, 'instance.reward.1', '1207*3'),"
            "(2, 'instance.reward.2', 'none');");
        ASSERT_NE(runGameScene(), nullptr);
        hud = UIMain_0316::getExistingInstance()->getUIMainLogic();
        // The current scene decides which reward row is used: 20225 leads to the first one and
        // 20234, set later in a test, to the second.
        state().currentSceneId = 20225;
    }
    // The window table is reset because a test may have attached a row of its own. The pool is
    // drained while the fixture still stands, so released nodes are destroyed before the base
    // tears it down, and the database manager goes last so that the next test opens its own data.
    void TearDown() override {
        hostedWindowTable().reset();
        engine::AutoreleasePool::instance().drain();
        DungeonViewsTest::TearDown();
        DBManager::purgeSharedDBManager();
    }
    // Looked up by name on each call, and null as long as the HUD hosts no such window.
    UIInstanceReward* window() const {
        return dynamic_cast<UIInstanceReward*>(hud->getHostedWindow("UIInstanceReward"));
    }
    // A missing label reads as "(none)", which keeps it apart from a label with empty text.
    static std::string textOf(engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
    UIMainLogic* hud = nullptr;
};

TEST_F(DungeonRewardTest, TheClearTimeAndRewardAreShownThreeSecondsAfterEachClearMessage) {
    // The time is in milliseconds and is cut, not rounded: 59999 gives 0 min 59 s, while 60000
    // below gives 1 min 0 s. The labels are filled at once even though the window is still hidden.
    receive(10732, int32(59999) + int32(8));
    UIInstanceReward* reward = window();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->isVisible());
    EXPECT_EQ(textOf(reward->getTimeLabel()), "0 min 59 s");
    EXPECT_EQ(textOf(reward->getNumLabel()), "8");
    EXPECT_EQ(textOf(reward->getRewardLabel()), "Dungeon Ticket");
    EXPECT_EQ(reward->getItem()->m_nItemNum, 3);

    // From here the clock counts from the first message. The second message arrives at 1.0 s, the
    // window is still hidden at 2.9 s and visible at 3.1 s.
    frames.advance(1.0, 0.05f);
    state().getPlayerBaseAttribute()->m_uVipLevel = 1;
    receive(10732, int32(60000) + int32(9));
    EXPECT_EQ(window(), reward) << "one window for every clear message";
    EXPECT_EQ(textOf(reward->getTimeLabel()), "1 min 0 s");
    // The reward's 3 pieces become 6 because the VIP level was set before this message; the count
    // is worked out again for each message.
    EXPECT_EQ(reward->getItem()->m_nItemNum, 6) << "doubled with a VIP level";
    frames.advance(1.9, 0.05f);
    EXPECT_FALSE(reward->isVisible());
    frames.advance(0.2, 0.05f);
    EXPECT_TRUE(reward->isVisible()) << "3 s after the first message";
    // Hidden by hand at 3.1 s to see whether the second message has a showing of its own. It falls
    // due at 1.0 + 3 = 4.0 s, so the window is back at 4.1 s.
    reward->setIsClickAndVisible(false, true);
    frames.advance(1.0, 0.05f);
    EXPECT_TRUE(reward->isVisible()) << "3 s after the second message";

    // A reward text without "*" keeps what was shown.
    state().currentSceneId = 20234;
    receive(10732, int32(1000) + int32(1));
    EXPECT_EQ(textOf(reward->getRewardLabel()), "Dungeon Ticket");
    // The item keeps its 6 pieces and its name, but the number label still takes the new value 1,
    // so only the reward part of the update is left out.
    EXPECT_EQ(reward->getItem()->m_nItemNum, 6);
    EXPECT_EQ(textOf(reward->getNumLabel()), "1");
}

TEST_F(DungeonRewardTest, BothButtonsHideTheWindowAndLeaveTheDungeon) {
    // Stands in for the server end, so that the messages sent by the buttons can be read back by
    // their number.
    WalkServer server;
    receive(10732, int32(1000) + int32(1));
    UIInstanceReward* reward = window();
    ASSERT_NE(reward, nullptr);
    reward->initInstanceReward();
    press(reward->getConfirmBtn());
    EXPECT_FALSE(reward->isVisible());
    // The confirm press has hidden the window, so it is set up again before the close button gets
    // its turn.
    reward->initInstanceReward();
    press(reward->getCloseBtn());
    EXPECT_FALSE(reward->isVisible());
    // One message with an empty body for each button, so both take the same way out and neither
    // sends it twice.
    EXPECT_EQ(server.bodies(10725), (std::vector<std::string>{"", ""}));
    EXPECT_TRUE(server.bodies(10735).empty()) << "nothing takes the reward";
}

namespace {

// The controller's entry points the dungeon messages reach, recorded.
class RecordingLogic : public UIInstanceNewLogic {
public:
    // Every override appends its name and arguments to one list, so a test can check the calls,
    // their arguments and their order in a single comparison.
    void showInstance() override { calls.push_back("showInstance"); }
    void showInstanceSweep(Packets::GCInstanceSweep* sweep) override {
        // The sweep's numbers are turned into text during the call, so the pointer is not needed
        // afterwards.
        calls.push_back("showInstanceSweep " + std::to_string(sweep->m_nExp) + " " +
                        std::to_string(sweep->m_rewards.m_nCount));
    }
    void showTeam(int model, int map, int difficulty) override {
        calls.push_back("showTeam " + std::to_string(model) + " " + std::to_string(map) + " " +
                        std::to_string(difficulty));
    }
    void refreshTeamState(int role, int state) override {
        calls.push_back("refreshTeamState " + std::to_string(role) + " " + std::to_string(state));
    }
    void hideTeamState() override { calls.push_back("hideTeamState"); }
    std::vector<std::string> calls;
};

// A dungeon window of the test's own on the HUD's "UIInstanceNew" row.
class TestDungeonWindow : public TestWindow, public UIInstanceNewLogicHolder {
public:
    // The window gives out its controller through UIInstanceNewLogicHolder, which lets the test
    // put its recorder behind the HUD's window without using the real window class.
    UI_LAYOUT_CREATOR(TestDungeonWindow)
    UIInstanceNewLogic* getUIInstanceNewLogic() const override { return logic.get(); }
    // Created with the window and held by it, so the recorded calls can be read as long as the
    // window exists.
    engine::RefPtr<RecordingLogic> logic{engine::adoptCreated(new RecordingLogic, engine::noInit)};
};
// Provides the TestDungeonWindowLoader that the test below registers, so it has to come before
// that test.
UI_LAYOUT_LOADER(TestDungeonWindow, engine::LayerLoader)
UI_LAYOUT_CREATE(TestDungeonWindow)

} // namespace

TEST_F(DungeonRewardTest, TheDungeonMessagesReachTheControllerOfTheHudsDungeonWindow) {
    // The HUD has to be listening before the first message, or a silent result would prove nothing
    // about the lacking layout.
    hud->registerEvent();
    // Without the window's layout no window is made and nothing is reached.
    receive(10704, int32(501) + int8(2) + int32(20225));
    EXPECT_EQ(hud->getHostedWindow("UIInstanceNew"), nullptr);

    engine::NodeLoaderLibrary* loaders = CCBLoader::GetMe()->getNodeLoaderLibrary();
    // The name's present loader is taken out before the test's own is registered, so that a
    // "UIInstanceNew" node in a layout is built as a TestDungeonWindow.
    loaders->unregisterNodeLoader("UIInstanceNew");
    loaders->registerNodeLoader("UIInstanceNew", TestDungeonWindowLoader::loader());
    // The table row has to accept the test's class too, hence the kind check passed with it.
    // TearDown's reset undoes this for later tests.
    ASSERT_TRUE(hostedWindowTable().attach("UIInstanceNew", isKindOf<TestDungeonWindow>));
    testsupport::writeLayoutSource(temp, std::string(kFolder) + "Instance/UIInstanceNew.ccbi",
                                   "node UIInstanceNew\n  size contentSize 300 200\n");
    receive(10712, int32(1065) + int16(0));
    // A tick is let through before the next message, so the showing of the list is finished first;
    // the expected calls begin with showInstance.
    tick();
    // The wire order is model, difficulty, map, but showTeam takes model, map, difficulty: 501, 2,
    // 20225 arrives as "showTeam 501 20225 2".
    receive(10704, int32(501) + int8(2) + int32(20225));
    receive(10706, int32(88) + int8(2));
    receive(10708, int32(0));
    receive(10742, int32(300) + int32(40) + int8(1) + int32(1207) + int16(2));
    auto* window = dynamic_cast<TestDungeonWindow*>(hud->getHostedWindow("UIInstanceNew"));
    ASSERT_NE(window, nullptr);
    // The whole list is compared, so an extra call would fail too, including a late one from the
    // team message sent before the window could be made. The sweep's "300 1" is its experience and
    // its number of rewards, not the 2 pieces of the good.
    EXPECT_EQ(window->logic->calls,
              (std::vector<std::string>{"showInstance", "showTeam 501 20225 2", "refreshTeamState 88 2",
                                        "hideTeamState", "showInstanceSweep 300 1"}));
}
