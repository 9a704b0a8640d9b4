#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "NetTestSupport.h"
#include "common/Event/EventInterface.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/scene/Director.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "net/NetManager.h"
#include "net/socket/SocketClient.h"
#include "support/GameFixture.h"
#include "support/TipsLayouts.h"
#include "support/TradeLayouts.h"

using nettest::byte;
using nettest::EventLog;
using nettest::int32;
using nettest::NetTest;
using nettest::text;
using testsupport::GameServerPeer;
using Frames = std::vector<std::string>;

namespace {

class ConnectionTest : public NetTest {
protected:
    static LoginLogic* runLoginScene() {
        LoginGameScene* login = LoginGameScene::creatLoginScene();
        runScene(login);
        return login->getLoginLogic();
    }
    // With the HUD's connection boxes in the package.
    UIMainLogic* runGameScene() {
        // Written before the scene is created, because the HUD reads its layouts from the package.
        testsupport::writeTipsLayouts(temp);
        GameScene* game = GameScene::create();
        runScene(game);
        return game->getUIMain()->getUIMainLogic();
    }

    // The frames the peer got once `count` arrived and the client had time to
    // send more.
    Frames framesAfter(GameServerPeer& peer, std::size_t count) {
        // A non-fatal check: after a timeout the frames that did arrive are still returned, and
        // the caller's comparison shows what is missing.
        EXPECT_TRUE(pollUntil([&] { return peer.frames().size() >= count; })) << "frames did not arrive";
        // Twenty more rounds of at least 1 ms keep the socket callbacks running, so that a surplus
        // frame turns up in the result and fails the comparison.
        for (int i = 0; i < 20; ++i) {
            socket().dispatchRecvCallback(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return peer.frames();
    }
};

// The account login the connection should send with the platform texts below.
std::string accountLogin(const std::string& channel, const std::string& accountType) {
    // Starts at the message id, because the peer's frames are compared without the length in
    // front. The texts from the user to the pfkey repeat the values in setPlatformLogin, so the
    // two functions must change together.
    return int32(10011) + text(channel) + text("codeVersion:v3.1.0assetsVersion:3.1.0") + text("user-1") +
           text("session-1") + text("21") + text("pay-1") + text("pf-1") + text("pfkey-1") +
           text(accountType);
}

void setPlatformLogin() {
    pf_wexo_user = "user-1";
    pf_wexo_session_id = "session-1";
    platform_serverid = "21";
    pf_wexo_payTokan = "pay-1";
    pf_wexo_pf = "pf-1";
    pf_wexo_pfkey = "pfkey-1";
}

} // namespace

TEST_F(ConnectionTest, CountdownAndLostConnectionShowTheScenesTips) {
    struct Case {
        const char* scene;
        Events::CallbackEventID event;
        int tip;
        int stage;
    } cases[] = {
        // The login cases first: the HUD's cases put the boxes' layouts in the package.
        {"login", 228, 1, 1}, {"login", 227, 0, 1}, {"game", 228, 1, 4},
        {"game", 227, 2, 1},  {"none", 228, 0, 1},
    };
    // A row gives the scene, the event, the tip expected on that scene and the reconnect stage
    // expected afterwards. The "none" row has no scene, so its tip is not looked at.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.event));
        // Without fresh singletons the listeners and the stage of the previous row would count in
        // this one.
        testsupport::resetEngine();
        resetGameCore();
        testsupport::useGameFolders(temp); // the HUD is read from the package
        LoginLogic* login = std::string(c.scene) == "login" ? runLoginScene() : nullptr;
        UIMainLogic* hud = std::string(c.scene) == "game" ? runGameScene() : nullptr;
        // Makes sure the manager exists before the event is raised. In the "none" row it accounts
        // for the one listener expected.
        net();
        // The login controller listens for 227 too.
        const int listeners = login && c.event == 227 ? 2 : 1;
        EXPECT_EQ(Events::EventInterface::ExecuteCallbackEvent(c.event), listeners) << "handled and kept";
        if (login) {
            EXPECT_EQ(login->getShownTip(), c.tip);
        }
        if (hud) {
            EXPECT_EQ(hud->getShownTip(), c.tip);
        }
        EXPECT_EQ(net().getReconnectStage(), c.stage);
    }
}

TEST_F(ConnectionTest, ALostConnectionReachesTheHud) {
    UIMainLogic* hud = runGameScene();
    GameServerPeer peer;
    ASSERT_TRUE(connectAndReceive(peer, 1));
    // The test raises no event itself here. Tip 2 is the one the table above expects for event 227
    // in the game.
    peer.drop();
    EXPECT_TRUE(pollUntil([&] { return hud->getShownTip() == 2; }));
}

TEST_F(ConnectionTest, ConnectingFromTheLoginSendsTheAccountLogin) {
    SDK_Tlatform::getTlatform()->m_nChannelId = 1005;
    DataManager::getInstance()->zelqAccount = false;
    setPlatformLogin();
    LoginLogic* login = runLoginScene();
    // A tip is put up first, so that the 0 checked below shows that connecting took it down.
    login->onShow_Tip(2, "");
    GameServerPeer peer;
    ASSERT_TRUE(connectAndReceive(peer, 1));
    EXPECT_EQ(framesAfter(peer, 1), Frames{accountLogin("1005", "ol")});
    EXPECT_EQ(login->getShownTip(), 0) << "the connection tips are hidden";

    // Every new connection logs in again; a zelq account says so.
    DataManager::getInstance()->zelqAccount = true;
    net().startConnServerThread();
    // The peer keeps the frame of the first connection, so the new login is expected behind it.
    EXPECT_EQ(framesAfter(peer, 2), (Frames{accountLogin("1005", "ol"), accountLogin("1005", "zelq")}));
}

TEST_F(ConnectionTest, ConnectingInTheGameClosesAnOpenTrade) {
    SDK_Tlatform::getTlatform()->m_nChannelId = 1022;
    setPlatformLogin();
    testsupport::writeTradeLayouts(temp);
    UIMainLogic* hud = runGameScene();
    hud->createUITrade();
    UIBuyingbusiness* trade = hud->getUIBuyingbusiness();
    // The lines below use the window, so the test stops here if there is none.
    ASSERT_NE(trade, nullptr);
    trade->setVisible(true);
    hud->onShow_Tip(1, "");
    // Created after the HUD and the trade window, so that only events raised from here on are
    // counted.
    EventLog ended({5, 174});

    GameServerPeer peer;
    ASSERT_TRUE(connectAndReceive(peer, 1));
    // zelqAccount is left as a fresh DataManager has it, and the account type is zelq. The duel
    // test sets it to false and expects ol on the same channel.
    EXPECT_EQ(framesAfter(peer, 1), Frames{accountLogin("1022", "zelq")});
    EXPECT_EQ(hud->getShownTip(), 0);
    EXPECT_FALSE(trade->isVisible());
    EXPECT_EQ(ended.of(5).size(), 1u);
    EXPECT_EQ(ended.of(174).size(), 1u);

    // A hidden trade window is left alone.
    net().startConnServerThread();
    // The frames are not compared. The call waits for the second login and leaves time for a wrong
    // second event 5 to show.
    framesAfter(peer, 2);
    EXPECT_EQ(ended.of(5).size(), 1u);
}

TEST_F(ConnectionTest, DuelModeLogsTheRoleInInstead) {
    struct Case {
        int duel;
        int channel;
        bool antiAddiction;
        bool accountLogin;
    } cases[] = {
        {1, 1022, true, false}, {2, 1022, true, false}, {1, 1005, false, false}, {0, 1022, false, true}};
    // Modes 1 and 2 log the role in, mode 0 the account. The 1005 row has the same antiAddiction
    // value as the others, so the channel alone accounts for its missing second frame.
    for (const Case& c : cases) {
        SCOPED_TRACE("duel " + std::to_string(c.duel) + " channel " + std::to_string(c.channel));
        testsupport::resetEngine();
        resetGameCore();
        SDK_Tlatform::getTlatform()->m_nChannelId = c.channel;
        setPlatformLogin();
        // The server is chosen first: a choice ends any cross-server stay.
        GameServerPeer peer;
        selectPeerServer(peer);
        DataManager* state = DataManager::getInstance();
        state->setTeamServerDuelInto(c.duel);
        state->zelqAccount = false;
        // Two different numbers, because their order in the frame matters: kuaFuValue3 is written
        // first, as 3003, then kuaFuValue2, as 5005.
        state->kuaFuValue2 = 5005;
        state->kuaFuValue3 = 3003;
        state->kuaFuText2 = "duel-account";
        state->kuaFuText3 = "duel-sign";
        state->antiAddiction = 2;
        LoginLogic* login = runLoginScene();
        login->onShow_Tip(1, "");

        Frames expected;
        if (c.accountLogin) {
            expected.push_back(accountLogin(std::to_string(c.channel), "ol"));
        } else {
            expected.push_back(int32(10105) + int32(3003) + int32(5005) + text("duel-account") +
                               text("duel-sign") + byte(1) + byte(0) + text(Utils::getModelName()) +
                               text(Utils::getIMEI()));
            // The lists are compared in order, so this frame must come after the role login. Its 2
            // is the antiAddiction value set above.
            if (c.antiAddiction)
                expected.push_back(int32(10073) + int32(2));
        }
        // connectAndReceive would choose the server again and so end the stay set up above; the
        // connection is started directly.
        net().startConnServerThread();
        ASSERT_TRUE(pollUntil([&] { return peer.frames().size() >= expected.size(); }));
        EXPECT_EQ(framesAfter(peer, expected.size()), expected);
        EXPECT_EQ(login->getShownTip(), c.accountLogin ? 0 : 1) << "a role login leaves the tips alone";
    }
}

TEST_F(ConnectionTest, OtherEventsAreCheckedAndNotAnswered) {
    Events::EventInfo info;
    info.eventID = 5;
    EXPECT_EQ(net().onEvent(info), 3);
    // The text stops before the line number, so that edits to NetManager do not break the check.
    EXPECT_TRUE(log->contains("Classes/net/NetManager function:onEvent line:"));
}
