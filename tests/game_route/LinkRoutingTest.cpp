// The link router over a game scene with its HUD: walking the leg on the
// current map, waiting for a map transfer, acting on arrival, and reading
// map-link texts.
#include <climits>
#include <functional>
#include <string>

#include "RouteFixture.h"
#include "common/UIWindow/UIWindowManager.h"
#include "data/map/TransOutItem.h"
#include "data/npc/NpcData.h"
#include "engine/base/Value.h"
#include "game_fight/RecordingSprites.h"
#include "manager/sprite/ai/NPC/NPC.h"

namespace {
// The bodies sent under this id are one byte here, 1 to turn automatic fighting on and 0 to turn
// it off.
constexpr int kAutoState = 50583;

// Counts the task log's close requests.
class CloseListener : public engine::Ref {
public:
    int onClose(Events::EventInfo&) {
        ++closes;
        return 1;
    }
    int closes = 0;
};

// The last entry is the route's final destination, with the teleport points before it. The result
// is null when there is no list or its last object is of another type.
const TransOutItem* lastLeg(const CustomLabelLinkManage* router) {
    engine::Array* list = router->getMoveList();
    return list ? dynamic_cast<const TransOutItem*>(list->lastObject()) : nullptr;
}
} // namespace

class LinkRoutingTest : public RouteTest {};

TEST_F(LinkRoutingTest, ALegOnTheCurrentMapIsWalkedWithAutomaticPathing) {
    WalkServer server;
    router->linkHandler(20, 9, 0, 0);
    EXPECT_EQ(router->getMoveList(), nullptr) << "scene 0 routes nothing";
    EXPECT_FALSE(walking());

    // A leg is taken off the list when its walk starts, not when it ends. So the count is already
    // 0 while the player is still walking, and the move callback is what remains to handle the
    // arrival.
    router->linkHandler(20, 9, kHome, 0);
    EXPECT_TRUE(walking());
    EXPECT_TRUE(game->getAuatoPath());
    EXPECT_TRUE(map->hasMoveFinishCallBack());
    EXPECT_EQ(router->getMoveListNum(), 0);
    EXPECT_FALSE(server.walks().empty()) << "the walk reaches the game server";
}

TEST_F(LinkRoutingTest, APointOnTheOwnCellTurnsPathingOffAndLogsTheAnswer) {
    // Pathing is switched on first, so that the false below can come just from the router's answer
    // to a target on the player's own cell (2, 9).
    game->setAuatoPath(true);
    router->linkHandler(kOwnServerX, kOwnServerY, kHome, 0);
    EXPECT_FALSE(game->getAuatoPath());
    EXPECT_TRUE(capture.contains("movePlayerToReturn:2"));
}

// The flag works once: the router clears it and drops the leg without walking, which leaves no
// legs and no path.
TEST_F(LinkRoutingTest, TheTaskRunFlagIsClearedAndItsLegSkipped) {
    DataManager::getInstance()->setTaskRun(true);
    router->linkHandler(20, 9, kHome, 0);
    EXPECT_FALSE(DataManager::getInstance()->getTaskRun());
    EXPECT_FALSE(walking());
    EXPECT_EQ(router->getMoveListNum(), 0);
}

TEST_F(LinkRoutingTest, AnOpenDialogOfTheSameTargetStopsTheRouteAndAnotherTargetHidesIt) {
    router->linkHandler(20, 9, kHome, 3001);
    // The first link sets the target to 3001 and starts a walk. Stopping that walk here makes the
    // later walking() checks speak for the second and third links alone.
    map->setStopPlayerMove();
    DialogWindow* dialog = openDialog();
    router->linkHandler(25, 9, kHome, 3001);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(walking());

    router->linkHandler(25, 9, kHome, 77);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(UIGuideLogic::getInstance()->getGuideArrowsVisible()) << "the guide is not finished";
    EXPECT_TRUE(walking());
    EXPECT_EQ(router->getTargetId(), 77);

    // With the guide finished the arrows are left alone.
    UIGuideLogic::getInstance()->setGuideArrowsVisible(true);
    // The arrows are made visible before this, so they would be seen to go out if moveBefore still
    // touched them. The dialog is hidden in both guide states.
    DataManager::getInstance()->guideOff = true;
    dialog->setVisible(true);
    router->moveBefore();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(UIGuideLogic::getInstance()->getGuideArrowsVisible());
}

// The close event goes out just when a window is registered under kTaskLogWindow and is visible.
// The three calls to moveBefore try no window, a hidden one and a shown one.
TEST_F(LinkRoutingTest, AShownTaskLogIsAskedToClose) {
    auto listener = engine::RefPtr<CloseListener>::adopt(new CloseListener());
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_TASKLOG_CLOSE, listener.get(),
                                              static_cast<Events::EVENT_EXE>(&CloseListener::onClose));
    router->moveBefore();
    EXPECT_EQ(listener->closes, 0) << "no task log is open";

    DialogWindow* taskLog = engine::createNode<DialogWindow>();
    UIMain_0316::getInstance()->addChild(taskLog);
    ASSERT_TRUE(UIWindowManager::getInstance()->addUI(CustomLabelLinkManage::kTaskLogWindow, taskLog));
    taskLog->setVisible(false);
    router->moveBefore();
    EXPECT_EQ(listener->closes, 0) << "a hidden task log is left alone";
    taskLog->setVisible(true);
    router->moveBefore();
    EXPECT_EQ(listener->closes, 1);
}

// The four calls send two requests. With the player's flag off, false sends nothing and true sends
// 1. The test then sets the flag itself, as setAutoFight only asks the server, after which true
// sends nothing and false sends 0.
TEST_F(LinkRoutingTest, AutomaticFightingIsAskedForOnlyWhenThePlayersFlagDiffers) {
    WalkServer server;
    router->setAutoFight(false);
    router->setAutoFight(true);
    own->setAutomatic(true);
    router->setAutoFight(true);
    router->setAutoFight(false);
    EXPECT_EQ(server.bodies(kAutoState),
              (std::vector<std::string>{std::string(1, '\1'), std::string(1, '\0')}));
}

TEST_F(LinkRoutingTest, ARouteAcrossTwoMapsWaitsForTheTransferAndPlansAgainFromThere) {
    // The plan has two legs: teleport point 10 on (30, 9) of the home map, then (12, 3) in scene
    // 2. The first is taken off as its walk starts, so 1 is left.
    router->linkHandler(12, 3, kField, 0);
    ASSERT_EQ(router->getMoveListNum(), 1) << "the teleport point is being walked";
    EXPECT_TRUE(walking());
    EXPECT_TRUE(game->getAuatoPath());
    walkToTheEnd();
    EXPECT_EQ(map->getPlayerNetPoint(), engine::Point(30, 9));
    // Reaching the teleport point is not arrival. The next leg lies on another map, so the list
    // and the callback must outlast this walk until the scene has changed.
    EXPECT_EQ(router->getMoveListNum(), 1) << "the walk's end does not step the route";
    EXPECT_TRUE(map->hasMoveFinishCallBack());

    // The server carries the player to scene 2; the new scene calls the callback.
    router->resetRoute(true);
    DataManager::getInstance()->currentSceneId = kField;
    // The reroute flag and the new scene id must both be set before the callback runs. It then
    // plans again from scene 2, clears the flag and walks the one leg left, so the count falls to
    // 0.
    map->moveFinish();
    EXPECT_FALSE(router->getReroute());
    EXPECT_EQ(router->getMoveListNum(), 0);
    EXPECT_TRUE(walking());
    walkToTheEnd();
    EXPECT_EQ(map->getPlayerNetPoint(), engine::Point(12, 3));
    EXPECT_FALSE(map->hasMoveFinishCallBack()) << "arrival clears the callback";
    EXPECT_EQ(router->getMoveList(), nullptr) << "and the map's cancel drops the list";
}

TEST_F(LinkRoutingTest, ALegOnAnotherMapWaitsWithoutACallback) {
    router->linkHandler(12, 3, kField, 0);
    // Scene 5 is neither the leg's map nor one with a way to it, so the handler can't walk. It
    // clears the callback but keeps the leg, which a later reroute can still use.
    DataManager::getInstance()->currentSceneId = 5;
    router->mapMoveHandler();
    EXPECT_FALSE(map->hasMoveFinishCallBack());
    EXPECT_EQ(router->getMoveListNum(), 1);

    router->resetRoute(true);
    EXPECT_TRUE(router->getReroute());
    // resetRoute changes the flag just while legs are pending. With the list cleared, passing
    // false has no effect and the earlier true stays.
    router->moveListClear();
    router->resetRoute(false);
    EXPECT_TRUE(router->getReroute()) << "without legs the flag stays";
}

// Quest 7 fights at once. Quest 20 shows the highlight on the first arrival and fights on the
// second, and quest 115 shows it on all three. With the guide finished, quest 20 does neither on
// its first arrival and still fights on the second.
TEST_F(LinkRoutingTest, ArrivalWithoutATargetFightsOrShowsTheGuideHighlight) {
    WalkServer server;
    struct Case {
        int quest;
        bool guideFinished;
        // Per arrival: 'h' the highlight, 'f' fighting, '-' neither.
        std::string arrivals;
    };
    const Case cases[] = {
        {7, false, "ff"},
        {20, false, "hf"},
        {115, false, "hhh"},
        {20, true, "-f"},
    };
    for (const Case& c : cases) {
        // A new router for each case makes the first letter of arrivals stand for the first
        // arrival that router has seen.
        CustomLabelLinkManage::purgeInstance();
        router = CustomLabelLinkManage::getInstance();
        TaskAI::getInstance()->setCurrentTaskID(c.quest);
        DataManager::getInstance()->guideOff = c.guideFinished;
        for (char expected : c.arrivals) {
            // The highlight first moves the HUD's dialog cover out of sight.
            engine::Node* cover = hud->getUILayerGray();
            ASSERT_NE(cover, nullptr);
            // Put back before each arrival, so that a position of 20000 afterwards comes from this
            // arrival and not from an earlier one.
            cover->setPositionY(0);
            const std::size_t requests = server.bodies(kAutoState).size();
            router->linkHandler(20, 9, kHome, 0);
            // linkHandler starts the walk and leaves the list empty, and calling the handler with
            // an empty list is what counts as arrival. The player need not really walk there.
            router->mapMoveHandler();
            const std::vector<std::string> sent = server.bodies(kAutoState);
            // Compares with the count taken before the link: a fight is exactly one more request,
            // and its body is 1.
            const bool fought = sent.size() == requests + 1 && sent.back() == std::string(1, '\1');
            const bool highlighted = cover->getPositionY() == 20000;
            EXPECT_EQ(fought, expected == 'f') << c.quest << " " << c.arrivals;
            EXPECT_EQ(highlighted, expected == 'h') << c.quest << " " << c.arrivals;
        }
    }
}

TEST_F(LinkRoutingTest, ArrivalPursuesTheNpcOrTheNearestVisibleMonsterOfTheModel) {
    CallLog calls;
    // Places a monster of model 9001 to the right of the player, so distance alone decides which
    // one is nearest.
    auto addMonster = [&](int id, float distance, bool visible) {
        RecordingMonster* monster = RecordingMonster::make(&calls, id, 9001);
        monster->setPosition(own->getPosition() + engine::Point(distance, 0));
        monster->setVisible(visible);
        FightManager::getInstance()->getCurrentMonsters()->setObject(monster, id);
    };
    const std::function<void()> noSetup = [] {};
    struct Case {
        const char* what;
        int target;
        std::function<void()> setup;
        bool automatic;
        int pursuedMonster;
        bool pursuedNpc;
    };
    // In the monster case 53 is nearest at 10 but hidden, so 52 at 80 is pursued ahead of 51 at
    // 120. With just the hidden one, nothing is pursued, yet the player is still set to automatic.
    // A route of teleport points alone leaves the player's flag off.
    const Case cases[] = {
        {"teleport points only", CustomLabelLinkManage::kTeleportOnly, noSetup, false, 0, false},
        {"an NPC on the map", 4001,
         [&] {
             NpcItem* item = NpcItem::createNPCItem();
             item->m_nNpcID = 4001;
             NPC* npc = NPC::createNPC(item);
             npc->setPosition(own->getPosition() + engine::Point(60, 0));
             map->addNPC(npc);
         },
         true, 0, true},
        {"monsters of the model", 9001,
         [&] {
             addMonster(51, 120, true);
             addMonster(52, 80, true);
             addMonster(53, 10, false);
         },
         true, 52, false},
        {"none visible", 9001, [&] { addMonster(53, 10, false); }, true, 0, false},
    };
    for (const Case& c : cases) {
        // Clears what the previous case left behind, so that the target and the flag checked below
        // were set by this arrival. It also lets monster 53 be added again under the same id.
        FightManager::getInstance()->getCurrentMonsters()->removeAllObjects();
        game->clearTarget();
        own->setAutomatic(false);
        c.setup();
        router->linkHandler(20, 9, kHome, c.target);
        // Emptied after the link and before the arrival, so the log line looked for below can't
        // come from linkHandler.
        capture.clear();
        router->mapMoveHandler();
        EXPECT_EQ(own->getAutomatic(), c.automatic) << c.what;
        EXPECT_EQ(game->getTargetId(), c.pursuedMonster) << c.what;
        EXPECT_EQ(game->getNpcTarget() != nullptr, c.pursuedNpc) << c.what;
        if (c.target == CustomLabelLinkManage::kTeleportOnly) {
            EXPECT_TRUE(capture.contains("linkHandler****************************,111111111"));
        }
    }
}

TEST_F(LinkRoutingTest, MapLinkTextsRouteToTheirPointOrTheNpcsAndMalformedOnesNeverReadPastTheText) {
    struct Case {
        const char* text;
        bool routes;
        int x, y, scene, target;
    };
    // A number counts just when it starts with a digit or minus sign and a delimiter follows;
    // otherwise it reads as 0. So x:q7 gives 0, as do npc:12 and y:8 where the text breaks off.
    // Scene 0 routes nothing, which covers a bare scene:2, scene:abc and a missing colon. Scene -1
    // takes the point from the NPC's row: 3001 stands on (11, 4) in scene 2.
    const Case cases[] = {
        {"&{link#scene:2,x:7,y:8,dis:0,npc:0}Field{/link}", true, 7, 8, kField, 0},
        {"&{link#scene:-1,x:0,y:0,dis:0,npc:3001}Elder{/link}", true, 11, 4, kField, 3001},
        {"&{link#scene:0,x:7,y:8,dis:0,npc:3001}Elder{/link}", false, 0, 0, 0, 0},
        {"&{link#scene:2,x:q7,y:8,dis:0,npc:0}", true, 0, 8, kField, 0},
        {"&{link#scene:2,x:7,y:8,dis:0,npc:12", true, 7, 8, kField, 0},
        {"&{link#scene:2,x:7,y:8", true, 7, 0, kField, 0},
        {"&{link#scene:2", false, 0, 0, 0, 0},
        {"&{link#scene2,x7,y8}", false, 0, 0, 0, 0},
        {"&{link#scene:abc,x:1,y:1,dis:0,npc:0}", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CustomLabelLinkManage::purgeInstance();
        router = CustomLabelLinkManage::getInstance();
        router->linkHandler(engine::String::create(c.text));
        const TransOutItem* leg = lastLeg(router);
        ASSERT_EQ(leg != nullptr, c.routes) << c.text;
        if (!leg)
            continue;
        // The routes in the table end in scene 2 while the player is in 999, so each has the
        // teleport point in front. That leg is already being walked and the destination is the 1
        // left.
        EXPECT_EQ(router->getMoveListNum(), 1) << c.text << ": the teleport point is walked";
        EXPECT_EQ(leg->m_nPosX, c.x) << c.text;
        EXPECT_EQ(leg->m_nPosY, c.y) << c.text;
        EXPECT_EQ(leg->m_nSceneID, c.scene) << c.text;
        EXPECT_EQ(leg->m_nTargetScene, c.scene) << c.text;
        EXPECT_EQ(router->getTargetId(), c.target) << c.text;
    }
    router->linkHandler(engine::String::create(cases[0].text));
    router->linkHandler(static_cast<engine::String*>(nullptr));
    ASSERT_NE(lastLeg(router), nullptr) << "a null text changes nothing";
    EXPECT_EQ(lastLeg(router)->m_nPosX, cases[0].x);
}

TEST_F(LinkRoutingTest, TheLinkOfTheNpcWhoseDialogIsOpenDoesNothing) {
    const char kElder[] = "&{link#scene:-1,x:0,y:0,dis:0,npc:3001}Elder{/link}";
    router->linkHandler(engine::String::create(kElder));
    DialogWindow* dialog = openDialog();
    // The first link set the target to 3001 and left a leg behind. Clearing the list means that a
    // route planned by the second link would show as a new list.
    router->moveListClear();
    router->linkHandler(engine::String::create(kElder));
    EXPECT_EQ(router->getMoveList(), nullptr);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(LinkRoutingTest, ASceneRouteWalksTheTeleportPointsOrLeavesNoList) {
    // The first argument is x, so this is a walk to (2, 0) on the home map, made before the scene
    // route that fails.
    router->linkHandler(kField, 0, kHome, 0);
    router->linkHandler(77);
    EXPECT_EQ(router->getMoveList(), nullptr) << "no way to scene 77";

    // A scene route ends at the teleport, with no destination leg behind it. Its single leg is
    // being walked, so 0 are left, and the target kTeleportOnly tells the arrival to pursue
    // nothing.
    router->linkHandler(kField);
    EXPECT_EQ(router->getMoveListNum(), 0);
    EXPECT_EQ(router->getTargetId(), CustomLabelLinkManage::kTeleportOnly);
    EXPECT_TRUE(walking());
}
