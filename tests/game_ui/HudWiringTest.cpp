// The class-keyed rows of the built windows, seen in the running game: the
// gray cover under the message boxes and the settings window, the closing
// sets with the out-of-drug prompt, and the event cases whose classes are
// built, through a game scene with its HUD and a loopback game server.
#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/custom/ui/SpriteFace.h"
#include "data/BaseGoods.h"
#include "data/GoodsData.h"
#include "data/activity/ActivityOnLineData.h"
#include "data/equip/EquipDynamicInfo.h"
#include "engine/graphics/Scale9Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/jni/Jni.h"
#include "engine/scene/actions/CompositeActions.h"
#include "game_events/LoopbackNet.h"
#include "manager/ui/UIMainClosingSets.h"
#include "manager/ui/uimain/Reward/CountdownReward.h"
#include "manager/ui/uimain/Tips/UITips05.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips3.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/set/UISetting.h"
#include "support/HudLayout.h"
#include "support/ImageFixtures.h"
#include "support/RaisedEvents.h"
#include "support/TipsLayouts.h"
#include "support/TradeLayouts.h"
#include "support/jvm/JvmHarness.h"

namespace {

using testsupport::GameServerPeer;
using Param = Events::EVENTPARAM;

// Small layout sources stand behind the windows that the tests open in a running game scene. This
// one gives the HUD the layers and buttons the tests reach through its members, and its CCBFile
// entry pulls in the countdown window from a second source. The strip used by the leftovers test
// is not among the nodes, so that test creates and assigns it itself.
const char kHud[] = R"(
node UIMain_0316
  size contentSize 1280 720
  node CCLayer root teamlayer
  node CCScrollView root tasklayer
    size contentSize 300 200
  node CCSpriteButton root missionbtn
  node CCSpriteButton root teambtn
  node CCLayer root leftlayer
  node CCSpriteButton root shensuobtn1
  node CCSpriteButton root shensuobtn2
  node CCLayer root systemmessagelayer
    size contentSize 800 40
  node CCBFile root CountdownReward
    file ccbFile "20130603/Files/Main/CountdownReward.ccbi"
)";

// Read through the ccbFile entry of the HUD layout, so SetUp has to write it under exactly that
// path and before the scene is built.
const char kCountdown[] = R"(
node CountdownReward
  node CCNode root CountdownRewardNode1
    node CCLabelTTF root CountdownTimerLabel
  node CCNode root CountdownRewardNode2
  node CCNode root zaixianshichang
  node CCSpriteButton root CountdownRewardBtn
)";

const char kSetting[] = R"(
node UISetting
  size contentSize 600 400
  node CCSpriteButton root SettingCloseBtn
  node CCLayer root SettingLayer1
  node CCLayer root SettingLayer2
)";

const char kTips3[] = R"(
node UITips3
  size contentSize 400 300
  node CCSpriteButton root Tips3CloseBtn
  node CCLabelTTF root Tips3Label01
  node CCLabelTTF root Tips3Label02
  node CCControlButton root Tips3Btn1
)";

// Builds a game scene from the layouts above and lets each test act on it through events, the
// HUD's logic object or a window's own calls. Effects on the cover and the stacking are read after
// settle(), which drains the pool and runs an event pass. The HUD, its logic and the gray cover
// are plain pointers to objects the scene provides; the server alone is owned here and is created
// on demand.
class HudWiringTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::jni::setJavaVM(testsupport::Jvm::vm());
        testsupport::writeTipsLayouts(temp);
        testsupport::writeHudLayout(temp, kHud);
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Main/CountdownReward.ccbi", kCountdown);
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Setting/UISetting.ccbi", kSetting);
        testsupport::writeLayoutSource(temp, std::string("package/") + UITips3::kLayout, kTips3);
        // The HUD layout and the countdown layout must be on disk by now, because the scene reads
        // them while it is being built.
        hud = runGameScene();
        ASSERT_NE(hud, nullptr);
        logic = hud->getUIMainLogic();
        ASSERT_NE(logic, nullptr);
        // As the loading scene finishes: the HUD listens from here on.
        logic->initOthers();
        gray = logic->getUILayerGray();
        ASSERT_NE(gray, nullptr);
    }
    void TearDown() override {
        net.reset();
        UiTest::TearDown();
    }

    // As at the end of a frame: the auto-releases, then one event pass.
    static void settle() {
        engine::AutoreleasePool::instance().drain();
        tick();
    }
    static int raise(int id, Param* param = nullptr) {
        return Events::EventInterface::ExecuteCallbackEvent(id, param);
    }
    LoopbackGameServer& server() {
        if (!net)
            net = std::make_unique<LoopbackGameServer>();
        return *net;
    }

    // Whether the gray cover lies directly beneath the window, shown.
    bool coverBeneath(engine::Node* window) const {
        // Draw orders compare only between children of one parent, hence the parent check. The
        // cover must be exactly one step lower: with the window at 5, a cover at 4 passes and one
        // at 3 does not.
        return gray->isVisible() && window->isVisible() && gray->getParent() == window->getParent() &&
               window->getZOrder() == gray->getZOrder() + 1;
    }
    // Has the logic create the settings window, then finds it by its hosted name and shows it. The
    // result is null when no such window is hosted, so callers assert it before use. The event
    // pass in settle() runs before the caller looks at the cover.
    UISetting* openSetting() {
        logic->initUISetting();
        auto* setting = dynamic_cast<UISetting*>(logic->getHostedWindow("UISetting"));
        if (setting)
            setting->setIsClickAndVisible(true, true);
        settle();
        return setting;
    }
    // Works like openSetting(), but for the prompt, which the logic hands out through a getter of
    // its own as a plain base layer.
    UIBaseLayer* openPrompt() {
        logic->initUITips3();
        UIBaseLayer* prompt = logic->getUITips3();
        if (prompt)
            prompt->setIsClickAndVisible(true, true);
        settle();
        return prompt;
    }

    UIMain_0316* hud = nullptr;
    UIMainLogic* logic = nullptr;
    engine::Node* gray = nullptr;
    std::unique_ptr<LoopbackGameServer> net;
};

// ---- The gray cover through the built windows ----

TEST_F(HudWiringTest, AMessageBoxOpensOverTheGrayCoverAndTakesItAlongWhenItCloses) {
    UITips1::createAndShowInGameScene("Are you sure?", nullptr, nullptr, nullptr, nullptr, nullptr);
    settle();
    UITips1* box = UITips1::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(coverBeneath(box));
    // The cover manager must agree with what is on screen: the box is both the last covered layer
    // and a member of its list.
    EXPECT_EQ(CoverManager::getLastCoveredLayer(), box);
    EXPECT_TRUE(CoverManager::isContainLayer(box));

    UITips1::setShow(false);
    settle();
    EXPECT_FALSE(gray->isVisible());
    EXPECT_FALSE(CoverManager::isContainLayer(box));
    // Nothing else was covered before the box opened, so no layer is left to return to.
    EXPECT_EQ(CoverManager::getLastCoveredLayer(), nullptr);
}

TEST_F(HudWiringTest, EveryBuiltCoveringWindowOpensOverTheCover) {
    const struct {
        const char* name;
        const char* layout;
    } windows[] = {
        {"UITips2", "Tips/UITips2.ccbi"},
        {"UITips07", "Tips/UITips07.ccbi"},
        {"Wait", "Tips/Wait.ccbi"},
        {"UIQuitTips", "Login/UIQuitTips.ccbi"},
        {"UIDuelTips", "Duel/UIDuelTips.ccbi"},
        {"UICalculators", "Mall/UICalculators.ccbi"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        const std::string path = std::string("20130603/Files/") + w.layout;
        // UITips2 already has its layout from SetUp. The others get a bare node here, whose name
        // selects the class to build, since the test needs nothing inside the windows.
        if (std::string(w.name) != "UITips2")
            testsupport::writeLayoutSource(temp, "package/" + path,
                                           std::string("node ") + w.name + "\n  size contentSize 300 200\n");
        auto* window = dynamic_cast<UIBaseLayer*>(CCBLoader::GetMe()->GetNode(path, logic));
        ASSERT_NE(window, nullptr);
        // Checked before the window is added or shown: whether it takes the cover does not depend
        // on its being open.
        EXPECT_TRUE(CoverManager::isCover(window));
        hud->addChild(window);
        window->setIsClickAndVisible(true, true);
        settle();
        EXPECT_TRUE(coverBeneath(window));
        window->setIsClickAndVisible(false, true);
        settle();
        EXPECT_FALSE(gray->isVisible());
        // Taken out so that the next row starts without an earlier window under the HUD.
        window->removeFromParent();
    }
}

TEST_F(HudWiringTest, ClosingAMessageBoxBringsTheSettingsWindowBackOverTheCover) {
    UISetting* setting = openSetting();
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(coverBeneath(setting));

    UITips1::createAndShowInGameScene("Log out?", nullptr, nullptr, nullptr, nullptr, nullptr);
    settle();
    UITips1* box = UITips1::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(coverBeneath(box));
    // The box opens above the settings window. This order is the starting point for the reversed
    // one checked after closing.
    EXPECT_GT(box->getZOrder(), setting->getZOrder());

    UITips1::setShow(false);
    settle();
    EXPECT_TRUE(coverBeneath(setting)) << "the settings window is on top again with the cover beneath";
    // The order has turned round: the settings window was below the box and is now above it.
    // Closing therefore restacks the window that returns; moving the cover down beneath it would
    // not be enough. The box is hidden but still alive, so its order can be read.
    EXPECT_GT(setting->getZOrder(), box->getZOrder());
    EXPECT_EQ(CoverManager::getLastCoveredLayer(), setting);
    EXPECT_TRUE(stacked(setting));
}

// ---- The closing sets ----

TEST_F(HudWiringTest, ClosingSetsCloseTheirWindowsAndMakeTheirCalls) {
    // One closing path with its expected outcome. The names in closed and open are those of the
    // windows table in the loop below, and a name in neither set is not checked, as with the
    // reconnecting box on return to login. The raised list holds the events expected while
    // closing, in order; only 320 is listened for.
    struct Case {
        const char* set;
        void (*close)(UIMainLogic& hud);
        std::set<std::string> closed;
        std::set<std::string> open;
        std::vector<int> raised;
    };
    const Case cases[] = {
        {"closeAllUI (event 205)",
         [](UIMainLogic&) { raise(205); },
         {"prompt", "settings", "trade", "cover"},
         {"reconnecting box"},
         {}},
        {"closeAllForGuide (a guide step)",
         [](UIMainLogic& hud) { hud.setDialogTo2000(); },
         {"prompt", "trade", "reconnecting box"},
         {"settings", "cover"},
         {320}},
        {"scene entered (event 208)",
         [](UIMainLogic&) {
             Param entry;
             entry.nParam1[0] = 1;
             raise(208, &entry);
         },
         {"prompt", "settings", "trade", "cover"},
         {"reconnecting box"},
         {}},
        {"return to login (event 207)",
         [](UIMainLogic&) { raise(207); },
         {"prompt", "settings", "trade", "cover"},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // Every round opens the windows anew, since the round before may have closed any of them.
        UIBaseLayer* prompt = openPrompt();
        ASSERT_NE(prompt, nullptr);
        UISetting* setting = openSetting();
        ASSERT_NE(setting, nullptr);
        testsupport::writeTradeLayouts(temp);
        logic->createUITrade();
        UIBuyingbusiness* trade = logic->getUIBuyingbusiness();
        ASSERT_NE(trade, nullptr);
        // Shown directly, without the click-and-visible call that the prompt and the settings
        // window go through.
        trade->setVisible(true);
        logic->onShow_Tip(UIMainLogic::kTipReconnecting, "");
        ASSERT_NE(logic->getUITips05(), nullptr);
        settle();
        const std::pair<const char*, engine::Node*> windows[] = {{"prompt", prompt},
                                                                 {"settings", setting},
                                                                 {"trade", trade},
                                                                 {"reconnecting box", logic->getUITips05()},
                                                                 {"cover", gray}};
        // All five must be visible first; otherwise a window that never opened would pass as
        // closed.
        for (const auto& [name, node] : windows)
            ASSERT_TRUE(node->isVisible()) << name;

        // Listening starts after the windows are open, so a 320 raised while opening them would
        // not be counted.
        engine::RefPtr<Raised> heard(new Raised({320}));
        heard->release();
        c.close(*logic);
        // The closing is judged after an event pass, when effects that are not immediate have
        // arrived too.
        settle();
        for (const auto& [name, node] : windows) {
            if (c.closed.count(name)) {
                EXPECT_FALSE(node->isVisible()) << name << " is closed";
            }
            if (c.open.count(name)) {
                EXPECT_TRUE(node->isVisible()) << name << " stays open";
            }
        }
        EXPECT_EQ(heard->order, c.raised);
        // Clears what a set may leave behind. After closeAllUI, for example, the reconnecting box
        // is still open, and after the guide step the dialog state is still changed; either would
        // carry over into the next round.
        logic->reSetDialogBack();
        logic->onShow_Tip(UIMainLogic::kTipNone, "");
        setIsClickAndVisible(logic->getUITips05(), false, true);
    }
}

TEST_F(HudWiringTest, TheStepsStillWaitingNameWhatTheyWaitFor) {
    // Every set has its steps in order; a step waiting for a later class says which.
    std::vector<std::string> names;
    for (const UIMainClosingSet& set : uiMainClosingSets()) {
        names.emplace_back(set.name);
        EXPECT_FALSE(set.steps.empty()) << set.name;
        // A step must offer at least one of three things: a function to run, the name of a hosted
        // window, or the class it waits for. A step with none of them would do nothing without
        // saying so.
        for (const UIMainClosingStep& step : set.steps)
            EXPECT_TRUE(step.run || !step.hosted.empty() || step.waitsFor) << set.name << ": " << step.what;
    }
    // The comparison includes the order, so adding, renaming or moving a set means changing this
    // list as well.
    EXPECT_EQ(names, (std::vector<std::string>{"closeAllUI", "closeAllForGuide", "closeStopActionHandler"}));
}

TEST_F(HudWiringTest, LeftoversOfTheLastSceneStopWhenTheNextOneIsEntered) {
    // The chat strip still sliding, a system notice still running, an emote stopped.
    auto* strip = engine::Scale9Sprite::create();
    hud->addChild(strip);
    // Assigned by hand because the HUD layout of these tests has no such node.
    hud->m_pmessagefram3 = strip;
    strip->setVisible(true);
    // Ten seconds is far longer than the test's game time, so the action cannot run out by itself;
    // a count of zero later means that it was stopped.
    strip->runAction(engine::DelayTime::create(10));
    engine::Node* notice = hud->m_psystemmessagelayer.get();
    ASSERT_NE(notice, nullptr);
    notice->setVisible(true);

    temp.write("package/faces/f000_01.png", testsupport::asText(testsupport::makePng(4, 4)));
    engine::Texture2D* picture = engine::TextureCache::getInstance()->addImage("faces/f000_01.png");
    ASSERT_NE(picture, nullptr);
    // The emote takes its picture from the frame cache by name, so the frame for face 0, picture 1
    // is registered before the face is created.
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(picture, engine::Rect(0, 0, 4, 4)),
        SpriteFace::frameName(0, 1));
    SpriteFace* face = SpriteFace::create(0);
    ASSERT_NE(face, nullptr);
    hud->addChild(face);
    // Stops the animation that the new face may already be playing. With the tag confirmed absent,
    // finding it again after the call proves a restart.
    face->stopAllActions();
    ASSERT_EQ(face->getActionByTag(SpriteFace::kAnimationTag), nullptr);

    logic->closeStopActionHandler();
    EXPECT_EQ(strip->numberOfRunningActions(), 0u) << "the strip's slide stops";
    EXPECT_FALSE(notice->isVisible()) << "the notice ends through its callback";
    EXPECT_NE(face->getActionByTag(SpriteFace::kAnimationTag), nullptr) << "the emote plays again";
}

// ---- Event cases whose classes are built ----

TEST_F(HudWiringTest, TrackLayerCasesSwitchTasksAndTeamAndOpenTheLeftLayer) {
    // An event with the tracked task at that moment and the result expected from both. The same
    // event can differ by task: 224 opens the left layer with task 0 and leaves it closed with
    // 122, while 272 opens it even with 122.
    struct Case {
        int id;
        int trackedTask;
        bool tasksShown;
        bool leftOpens;
    };
    const Case cases[] = {
        {224, 0, true, true},    // a task accepted
        {224, 122, true, false}, // ... while a guided task is tracked
        {272, 122, true, true},  // the instance entry has no task exception
        {302, 0, false, false},  // the team panel asked for
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // One HUD serves all rows, so the track layer, the left layer and the button are set back
        // each time. Otherwise the layer opened by the first row would still be open in the
        // second, which expects it closed.
        hud->setTrackLayer(c.id == 302);
        hud->m_pleftlayer->setVisible(false);
        hud->m_pleftlayer->stopAllActions();
        hud->m_pshensuobtn2->setVisible(false);
        TaskAI::getInstance()->setCurrentTaskID(c.trackedTask);
        raise(c.id);
        EXPECT_EQ(hud->m_ptasklayer->isVisible(), c.tasksShown);
        // Exactly one of the two layers is visible, so the team layer is expected to be the
        // opposite of the task layer.
        EXPECT_EQ(hud->m_pteamlayer->isVisible(), !c.tasksShown);
        EXPECT_EQ(hud->m_pleftlayer->isVisible(), c.leftOpens);
    }
}

TEST_F(HudWiringTest, ACountdownRefreshRestartsTheOnlineRewardClock) {
    CountdownReward* countdown = hud->m_pCountdownReward.get();
    ASSERT_NE(countdown, nullptr);
    ActivityOnLineData* online = DataManager::getInstance()->getActivityOnLineData();
    ASSERT_NE(online, nullptr);
    online->setIsHaveActivity(true);
    online->setIsActivityEnd(false);
    // 65 seconds are no hours, one minute and five seconds, shown as 00:01:05. No tick runs
    // between the event and the checks, so the full 65 are still left.
    online->setTime(65);
    raise(326);
    EXPECT_EQ(countdown->getSecondsLeft(), 65);
    EXPECT_EQ(countdown->getTimerLabel()->getString(), "00:01:05");
    EXPECT_TRUE(countdown->isScheduled(&CountdownReward::refreshTime));
}

TEST_F(HudWiringTest, ARevivalChoiceReachesTheServerThroughTheGameScene) {
    // The server is created before the event, which sends at once.
    LoopbackGameServer& peer = server();
    Param choice;
    choice.nParam1[0] = 1; // back to town
    raise(218, &choice);
    // The handler must cope with a null payload. The single frame expected below covers both
    // calls: one was sent for the choice and none for this.
    raise(218); // without a payload: nothing
    const std::vector<std::string> frames = peer.frames();
    ASSERT_EQ(frames.size(), 1u);
    // CGPlayerDeath with its kind byte.
    EXPECT_EQ(frames[0], GameServerPeer::frame(GameServerPeer::payload(20075, std::string(1, '\x01'))));
}

TEST_F(HudWiringTest, TheLookUpAnswerRaisesTheItemOrEquipmentTip) {
    // Three goods for three outcomes: 7001 is of kind 1 and raises the item tip, 198. The two of
    // kind 2 raise the equipment tip, 199: 7002 belongs at point 3, where a piece is worn, and
    // 7003 at point 15, where none is.
    packageDb("INSERT INTO t_goodmodel (f_id, f_kind, f_position) VALUES (7001, 1, 0), (7002, 2, 3), "
              "(7003, 2, 15);");
    // The own worn piece at point 3, with its details known.
    engine::RefPtr<EquipDynamicInfo> wornInfo(EquipDynamicInfo::create());
    BodyGoods* worn = BodyGoods::createGoods();
    worn->setId(7002);
    // Matches the position of 7002 in the table; the comparison depends on the two being equal.
    worn->setIndex(3);
    worn->setEquipDynamicInfo(wornInfo.get());
    DataManager::getInstance()->getGoodsData()->addGoodsToDict(worn, GOODS_TYPE_BODY);

    engine::RefPtr<Raised> heard(new Raised({198, 199}));
    heard->release();
    engine::RefPtr<EquipDynamicInfo> answer(EquipDynamicInfo::create());
    // Plays one look-up from asking to answer. The goods id travels only in the payload of the
    // registration; the reply carries just the details. The handler therefore has to take the id
    // from what was registered. The registration is used up by the answer, so each call makes a
    // new one.
    auto lookUp = [&](int goodsId) {
        Param registration;
        registration.nParam1[0] = goodsId;
        Events::EventInterface::PushCallbackEvent(
            30, logic, static_cast<Events::EVENT_EXE>(&UIMainLogic::onEvent), &registration);
        Param reply;
        reply.pParam[0] = answer.get();
        raise(30, &reply);
        EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(
                      30, logic, static_cast<Events::EVENT_EXE>(&UIMainLogic::onEvent)),
                  0)
            << "the answer ends the registration";
    };

    lookUp(7001);
    ASSERT_EQ(heard->order, (std::vector<int>{198}));
    // Refers into the recorder's list and is read before the next look-up adds an entry.
    const Param& item = heard->payloads.back();
    EXPECT_EQ(item.nParam1[0], 1);
    EXPECT_EQ(item.nParam1[1], 7001);
    EXPECT_EQ(item.pParam[3], answer.get());
    EXPECT_EQ(item.nParam1[5], -1);

    lookUp(7002);
    ASSERT_EQ(heard->order, (std::vector<int>{198, 199}));
    const Param& compared = heard->payloads.back();
    // Slot 0 tells the cases apart: 6 when there is a worn piece to compare with, 1 when the goods
    // are shown alone. With 6, the looked-up details are in pointer slot 1 and those of the worn
    // piece in slot 2.
    EXPECT_EQ(compared.nParam1[0], 6) << "compared with the piece worn at the same point";
    EXPECT_EQ(compared.pParam[1], answer.get());
    EXPECT_EQ(compared.pParam[2], wornInfo.get());
    EXPECT_EQ(compared.nParam1[3], 0);
    EXPECT_EQ(compared.nParam1[4], 1);

    lookUp(7003);
    // The recorder keeps what it heard earlier, so the expected list grows by one with each
    // look-up.
    ASSERT_EQ(heard->order, (std::vector<int>{198, 199, 199}));
    const Param& jade = heard->payloads.back();
    EXPECT_EQ(jade.nParam1[0], 1) << "nothing worn at the jade point";
    EXPECT_EQ(jade.pParam[2], nullptr);
    EXPECT_EQ(jade.nParam1[3], 1);
}

} // namespace
