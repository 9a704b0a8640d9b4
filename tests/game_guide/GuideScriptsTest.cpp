// The per-task guide scripts over a fixture HUD with every overlay of the
// registry: one walk per table script from its start through the presses of
// its lit buttons to its ending, then the scripts' own branches and guards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "Packets/Helper/CGHelperRiseOrderReq.h"
#include "Packets/instance/CGInstanceNPC.h"
#include "data/Helper/HelperData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/task/TaskAI.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "manager/UIManager.h"
#include "manager/ui/Guide/UIGuideGrayLayer.h"
#include "manager/ui/Guide/UIGuideTask.h"
#include "manager/ui/UIMainLogic.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/GuideLayouts.h"
#include "support/RaisedEvents.h"

using namespace guide_test;

namespace {

// A height the steps that leave the height alone keep.
constexpr float kMarkedHeight = 55;

class GuideScriptsTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        for (const GuideOverlayRow& row : GuideReviseLogic::overlayRows()) {
            const std::string layout = row.layout;
            const std::string name = layout.substr(layout.rfind('/') + 1);
            const GuideOverlayClass* overlay = findGuideOverlay(name);
            testsupport::writeLayoutSource(temp, "package/" + layout + ".ccbi",
                                           overlay ? testsupport::guideOverlaySource(*overlay)
                                                   : overlaySource(0));
        }
        hud = runGuideHud();
        ASSERT_NE(hud, nullptr);
        guide = UIGuideLogic::getInstance();
        guide->init(5);
        TaskAI::getInstance()->setCurrentTaskID(-1);
    }
    void TearDown() override {
        TaskAI::getInstance()->setCurrentTaskID(-1);
        GuideTest::TearDown();
    }

    UIGuideTaskLayer* overlay(int key) const {
        return dynamic_cast<UIGuideTaskLayer*>(guide->getReviseLogic()->getGrayGuide(key));
    }
    // Presses an overlay button the way its layout's selector does.
    void press(int key, const std::string& node) {
        UIGuideTaskLayer* layer = overlay(key);
        ASSERT_NE(layer, nullptr);
        for (const GuideOverlayButton& button : layer->overlayRow().buttons)
            if (button.node == node) {
                guide->getReviseLogic()->onClickOverlayButton(button, nullptr, 0);
                return;
            }
        FAIL() << "no button " << node;
    }
    // The one visible step layer of the overlay ("" for none, "+" for several).
    static std::string visibleLayer(UIGuideTaskLayer* layer) {
        std::string shown;
        for (const GuideOverlayNode& node : layer->overlayRow().nodes)
            if (node.kind == GuideNodeKind::Step && layer->getMember(node.name)->isVisible())
                shown = shown.empty() ? node.name : "+";
        return shown;
    }
    void expectLit(UIGuideTaskLayer* layer, const char* button) {
        engine::Node* node = layer->getMember(button);
        ASSERT_NE(node, nullptr) << button;
        UIGuideGrayLayer* gray = guide->getGrayLayer();
        EXPECT_EQ(gray->getParent(), node->getParent()) << button;
        // The left strip ends where the button starts; the bottom one where it starts upwards.
        EXPECT_FLOAT_EQ(gray->getLeftStrip()->getPositionX() + gray->getLeftStrip()->getContentSize().width,
                        node->getPositionX())
            << button;
    }

    static engine::Node* top() { return UIManager::getInstance()->getTopUI(); }

    UIMain_0316* hud = nullptr;
    UIGuideLogic* guide = nullptr;
};

struct Step {
    const char* press; // the lit button pressed to reach the step; null for the start
    const char* layer; // the visible step layer after it; null to skip the layer checks
    bool keepsHeight;
    const char* lit; // null when nothing new is lit
    bool sequence = true;
};

struct Walk {
    const char* name;
    int key;
    std::function<void(UIGuideLogic&)> start;
    // 170 raised by every step, by the first only, or by none.
    enum Stops { None, First, Every } stops;
    std::vector<Step> steps;
    const char* endPress;
    bool runs; // the ending raises 169
};

TEST_F(GuideScriptsTest, EveryTableScriptWalksFromItsStartToItsEnding) {
    const std::vector<Walk> walks = {
        {"138",
         139,
         [](UIGuideLogic& g) { g.setTask138(1, 139); },
         Walk::Every,
         {{nullptr, "Task138A", true, "Task138ABtn"},
          {"Task138ABtn", "Task138B", true, "Task138BBtn"},
          {"Task138BBtn", "Task138C", true, "Task138CBtn"}},
         "Task138CBtn",
         true},
        {"2011",
         131,
         [](UIGuideLogic& g) { g.setTask2011(1, 131); },
         Walk::Every,
         {{nullptr, "Task2011A", false, "Task2011ABtn"},
          {"Task2011ABtn", "Task2011B", false, "Task2011BBtn"}},
         "Task2011BBtn",
         true},
        {"901",
         900,
         [](UIGuideLogic& g) { g.setTask901(1, 900); },
         Walk::Every,
         {{nullptr, "Task901A", false, "Task901ABtn"},
          {"Task901ABtn", "Task901B", false, "Task901BBtn"},
          {"Task901BBtn", "Task901D", false, "Task901DBtn"},
          {"Task901DBtn", "Task901F", false, "Task901FBtn"},
          {"Task901FBtn", "Task901G", false, "Task901GBtn"}},
         "Task901GBtn",
         true},
        {"902",
         902,
         [](UIGuideLogic& g) { g.setTask902(1, 902); },
         Walk::Every,
         {{nullptr, "Task902A", false, "Task902ABtn"},
          {"Task902ABtn", "Task902B", false, "Task902BBtn"},
          {"Task902BBtn", "Task902E", false, "Task902EBtn"}},
         "Task902EBtn",
         true},
        {"904",
         904,
         [](UIGuideLogic& g) { g.setTask904(1, 904); },
         Walk::Every,
         {{nullptr, "Task904A", false, "Task904ABtn"},
          {"Task904ABtn", "Task904B", false, "Task904BBtn"},
          {"Task904BBtn", "Task904F", false, "Task904FBtn"},
          {"Task904FBtn2", "Task904F", true, nullptr}},
         "Task904FBtn",
         true},
        {"907",
         907,
         [](UIGuideLogic& g) { g.setTask907(1, 907); },
         Walk::None,
         {{nullptr, "Task907A", false, "Task907ABtn"},
          {"Task907ABtn", "Task907B", false, "Task907BBtn"},
          {"Task907BBtn", "Task907C", false, "Task907CBtn"},
          {"Task907CBtn", "Task907D", false, "Task907NextBtn", false},
          {"Task907NextBtn", "Task907E", false, "Task907EBtn"},
          {"Task907EBtn", "Task907F", false, "Task907FBtn"},
          {"Task907FBtn", "Task907G", false, "Task907GBtn"},
          {"Task907GBtn", "Task907H", false, "Task907HBtn"},
          {"Task907HBtn", "Task907I", false, "Task907IBtn"},
          {"Task907IBtn", "Task907J", false, "Task907JBtn"},
          {"Task907JBtn", "Task907K", false, "Task907KBtn"},
          {"Task907KBtn", "Task907L", false, "Task907LBtn"},
          {"Task907LBtn", "Task907M", false, "Task907MBtn"},
          {"Task907MBtn", "Task907N", false, "Task907NBtn"},
          {"Task907NBtn", "Task907O", false, "Task907OBtn"},
          {"Task907OBtn", "Task907P", false, "Task907PBtn"},
          {"Task907PBtn", "Task907Q", false, "Task907QBtn"}},
         "Task907QBtn",
         true},
        {"909",
         909,
         [](UIGuideLogic& g) { g.setTask909(1, 909); },
         Walk::Every,
         {{nullptr, "Task909A", false, "Task909ABtn"},
          {"Task909ABtn", "Task909B", false, "Task909BBtn"},
          {"Task909BBtn", "Task909D", false, "Task909DBtn"}},
         "Task909DBtn",
         true},
        {"911",
         911,
         [](UIGuideLogic& g) { g.setTask911(1, 0); },
         Walk::Every,
         {{nullptr, "Task911A", false, "Task911ABtn"},
          {"Task911ABtn", "Task911B", false, "Task911BBtn"},
          {"Task911BBtn", "Task911C", true, "Task911CBtn"},
          {"Task911CBtn", "Task911D", true, "Task911DBtn"},
          {"Task911DBtn", "Task911F", true, "Task911FBtn"},
          {"Task911FBtn", "Task911E", true, "Task911EBtn"}},
         "Task911EBtn",
         true},
        {"912",
         950,
         [](UIGuideLogic& g) { g.setTask912(1, 950); },
         Walk::Every,
         {{nullptr, "Task912A", true, "Task912ABtn"},
          {"Task912ABtn", "Task912B", false, "Task912BBtn"},
          {"Task912BBtn", "Task912C", true, "Task912CBtn"}},
         "Task912CBtn",
         true},
        {"913",
         686,
         [](UIGuideLogic& g) { g.setTask_wing(1); },
         Walk::First,
         {{nullptr, "Task913A", false, "Task913ABtn"},
          {"Task913ABtn", "Task913B", false, "Task913BBtn"},
          {"Task913BBtn", "Task913C", true, "Task913CBtn"}},
         "Task913CBtn",
         true},
        {"914",
         140,
         [](UIGuideLogic& g) { g.setTask140(2, 140); },
         Walk::First,
         {{nullptr, "Task914A", false, "Task914Btn"},
          {"Task914Btn", "Task914B", false, "Task914BBtn"},
          {"Task914BBtn", "Task914C", false, "Task914CBtn"},
          {"Task914LBtn", "Task914M", false, "Task914MBtn"}},
         "Task914MBtn",
         true},
    };
    engine::LogCapture capture;
    for (const Walk& walk : walks) {
        SCOPED_TRACE(walk.name);
        UIGuideTaskLayer* layer = overlay(walk.key);
        ASSERT_NE(layer, nullptr);
        engine::LayoutAnimationManager* timeline = guide->getReviseLogic()->getAnimationManager(walk.key);
        ASSERT_NE(timeline, nullptr);
        bool first = true;
        for (const Step& step : walk.steps) {
            SCOPED_TRACE(step.press ? step.press : "start");
            Raised events({169, 170});
            layer->setPositionY(kMarkedHeight);
            if (step.press)
                press(walk.key, step.press);
            else
                walk.start(*guide);
            EXPECT_EQ(UIManager::getInstance()->getTopUI(), layer) << "the overlay is on top";
            const bool stops = walk.stops == Walk::Every || (walk.stops == Walk::First && first);
            first = false;
            EXPECT_EQ(events.counts[170], stops ? 1 : 0);
            EXPECT_EQ(events.counts[169], 0);
            EXPECT_EQ(visibleLayer(layer), step.layer);
            if (step.sequence) {
                EXPECT_EQ(timeline->getRunningSequenceName(), std::string(step.layer) + "01");
            }
            EXPECT_FLOAT_EQ(layer->getPositionY(), step.keepsHeight ? kMarkedHeight : 0);
            if (step.lit)
                expectLit(layer, step.lit);
        }
        Raised events({169});
        press(walk.key, walk.endPress);
        EXPECT_NE(UIManager::getInstance()->getTopUI(), layer) << "the ending takes the overlay off";
        EXPECT_EQ(guide->getGrayLayer()->getParent(), nullptr);
        EXPECT_EQ(events.counts[169], walk.runs ? 1 : 0);
    }
    for (const engine::LogLine& line : capture.lines())
        EXPECT_EQ(line.text.find("no guide action"), std::string::npos) << line.text;
}

TEST_F(GuideScriptsTest, MountStrengtheningShowsLayerEOnlyAfterAnAdvancement) {
    UIGuideTaskLayer* layer = overlay(900);
    guide->setTask901(2, 900);
    press(900, "Task901BBtn");
    EXPECT_EQ(visibleLayer(layer), "Task901D");
    expectLit(layer, "Task901DBtn");

    // The upgrade reply only counts for the current task 900, once.
    TaskAI::getInstance()->setCurrentTaskID(900);
    Raised events({170});
    guide->callback_shengjie();
    EXPECT_TRUE(guide->getMountAdvanceShown());
    EXPECT_EQ(events.counts[170], 1);
    EXPECT_EQ(visibleLayer(layer), "Task901B");
    press(900, "Task901BBtn");
    EXPECT_EQ(visibleLayer(layer), "Task901E");
    expectLit(layer, "Task901EBtn");
    press(900, "Task901EBtn");
    EXPECT_EQ(visibleLayer(layer), "Task901F");
    guide->callback_shengjie();
    EXPECT_EQ(visibleLayer(layer), "Task901F") << "a second advancement starts nothing";
}

TEST_F(GuideScriptsTest, RealmGuideReturnsToLayerEUntilItsEndingRan) {
    UIGuideTaskLayer* layer = overlay(902);
    guide->setTask902(1, 902);
    press(902, "Task902ABtn");
    press(902, "Task902BBtn");
    EXPECT_EQ(visibleLayer(layer), "Task902E");

    guide->setTask902_5();
    EXPECT_EQ(visibleLayer(layer), "Task902E") << "only for the current task 902";
    layer->getMember("Task902E")->setVisible(false);
    guide->setTask902_5();
    EXPECT_EQ(visibleLayer(layer), "");
    TaskAI::getInstance()->setCurrentTaskID(902);
    guide->setTask902_5();
    EXPECT_EQ(visibleLayer(layer), "Task902E");

    press(902, "Task902EBtn");
    EXPECT_NE(top(), layer);
    guide->setTask902_5();
    guide->setTask902(1, 902);
    EXPECT_NE(top(), layer) << "a finished realm guide does nothing";
}

TEST_F(GuideScriptsTest, GuardedStartsShowNothing) {
    // The accept guide only for task 132.
    EXPECT_FALSE(guide->setTask132(1, 131));
    EXPECT_NE(top(), overlay(132));
    EXPECT_TRUE(guide->setTask132(1, 132));
    EXPECT_EQ(top(), overlay(132));
    expectLit(overlay(132), "Task132Btn");
    Raised teleport({168});
    press(132, "Task132Btn");
    ASSERT_EQ(teleport.counts[168], 1);
    EXPECT_EQ(teleport.payloads[0].nParam1[0], 132);

    // The arena network step waits for step 3.
    EXPECT_TRUE(guide->setTask908WithNetCallBack());
    EXPECT_NE(top(), overlay(177));
    guide->setTask908(1, 177);
    press(177, "Task908ABtn");
    press(177, "Task908BBtn");
    EXPECT_TRUE(guide->getArenaStepPending());
    EXPECT_EQ(visibleLayer(overlay(177)), "") << "layer B hidden, nothing lit";
    EXPECT_EQ(guide->getGrayLayer()->getParent(), nullptr);
    EXPECT_TRUE(guide->setTask908WithNetCallBack());
    EXPECT_FALSE(guide->getArenaStepPending());
    EXPECT_EQ(visibleLayer(overlay(177)), "Task908C");
    expectLit(overlay(177), "Task908CBtn");

    // The demon pot exactly full, at task 120, once.
    DataManager::getInstance()->demonPotOpened = true;
    TaskAI::getInstance()->setCurrentTaskID(120);
    for (int fill : {99, 101}) {
        DataManager::getInstance()->getPlayerBaseAttribute()->m_nDemonPotProgress = fill;
        guide->setLianYaohu120(1, 120);
        EXPECT_NE(top(), overlay(120)) << fill;
    }
    DataManager::getInstance()->getPlayerBaseAttribute()->m_nDemonPotProgress = 100;
    guide->setLianYaohu120(1, 120);
    EXPECT_EQ(top(), overlay(120));
    expectLit(overlay(120), "Task120Btn");
    press(120, "Task120Btn");
    guide->setLianYaohu120(1, 120);
    EXPECT_NE(top(), overlay(120)) << "a finished pot guide does nothing";

    // The one-shot single steps.
    guide->setGray115(1);
    press(115, "Task115Btn");
    guide->setGray115(1);
    EXPECT_NE(top(), overlay(115));
    guide->setTask524(1, 130);
    EXPECT_TRUE(guide->getColletFinish());
    press(130, "Task524Btn");
    guide->setTask524(1, 130);
    EXPECT_NE(top(), overlay(130));
}

TEST_F(GuideScriptsTest, StepsOutsideAScriptDoOnlyTheirFrame) {
    struct Case {
        const char* name;
        int key;
        std::function<void(UIGuideLogic&)> call;
        bool onTop;
        int stops;
    };
    const std::vector<Case> cases = {
        {"901 step 3", 900, [](UIGuideLogic& g) { g.setTask901(3, 900); }, true, 1},
        {"907 step 0", 907, [](UIGuideLogic& g) { g.setTask907(0, 907); }, true, 0},
        {"907 step 18", 907, [](UIGuideLogic& g) { g.setTask907(18, 907); }, true, 0},
        {"914 step 1", 140, [](UIGuideLogic& g) { g.setTask140(1, 140); }, false, 0},
        {"914 step 16", 140, [](UIGuideLogic& g) { g.setTask140(16, 140); }, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIGuideTaskLayer* layer = overlay(c.key);
        for (const GuideOverlayNode& node : layer->overlayRow().nodes)
            if (node.kind == GuideNodeKind::Step)
                layer->getMember(node.name)->setVisible(false);
        Raised events({170});
        c.call(*guide);
        EXPECT_EQ(top() == layer, c.onTop);
        EXPECT_EQ(events.counts[170], c.stops);
        EXPECT_EQ(visibleLayer(layer), "");
        guide->removeGray(c.key);
    }
    // Any wing step but 1 to 3 is the ending.
    guide->setTask_wing(1);
    Raised events({169, 268});
    guide->setTask_wing(7);
    EXPECT_NE(top(), overlay(686));
    EXPECT_EQ(events.counts[169], 1);
    EXPECT_EQ(events.counts[268], 1);
}

class GuideScriptsServerTest : public GuideScriptsTest {
protected:
    void TearDown() override {
        testsupport::resetGameNetwork();
        GuideScriptsTest::TearDown();
    }
    std::size_t connect() {
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        testsupport::pollSocketUntil([&] { return !peer.frames().empty(); });
        return peer.frames().size();
    }
    std::vector<std::string> sent(int id, std::size_t from) {
        testsupport::pollSocketUntil([] { return false; }, 150);
        std::vector<std::string> out;
        const std::vector<std::string> all = peer.frames();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].compare(0, 4, testsupport::GameServerPeer::int32(id)) == 0)
                out.push_back(all[i].substr(4));
        return out;
    }
    testsupport::GameServerPeer peer;
};

TEST_F(GuideScriptsServerTest, RiseOrderChapterAndDungeonEntryGoToTheServer) {
    const std::size_t from = connect();
    struct Case {
        bool record;
        int chapter;
        int count;
        int asked;
    };
    for (const Case& c : {Case{false, 0, 0, 1}, Case{true, 12, 3, 1}, Case{true, 5, 0, 1},
                          Case{true, 5, 3, 5}, Case{true, 11, 1, 11}}) {
        DataManager::getInstance()->removeAllReachData();
        if (c.record) {
            auto* reach = new Reach_DB;
            reach->m_nKind = 0;
            reach->m_nChapter = static_cast<uint8_t>(c.chapter);
            reach->m_nCount = c.count;
            DataManager::getInstance()->AddReachData(reach);
            reach->release();
        }
        guide->setTask912(1, 950);
        press(950, "Task912ABtn");
        guide->removeGray(950);
    }
    const std::vector<std::string> chapters = sent(Packets::CGHelperRiseOrderReq::PACKET_ID, from);
    EXPECT_EQ(chapters, (std::vector<std::string>{testsupport::bytes({1}), testsupport::bytes({1}),
                                                  testsupport::bytes({1}), testsupport::bytes({5}),
                                                  testsupport::bytes({11})}));

    guide->setTask2011(1, 131);
    press(131, "Task2011ABtn");
    press(131, "Task2011BBtn");
    const std::vector<std::string> entries = sent(Packets::CGInstanceNPC::PACKET_ID, from);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0], testsupport::GameServerPeer::int32(1060) +
                              testsupport::GameServerPeer::int32(20225) + testsupport::bytes({1}));
}

} // namespace
