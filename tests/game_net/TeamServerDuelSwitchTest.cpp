// The hand-over to another game server: the switch to a duel server and back
// over two loopback peers, the refused addresses, the end of the duel address
// with the stay in the game, and the checked message bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Packets/TeamServerDuel/TeamServerDuelMessages.h"
#include "ServerMessageFixture.h"
#include "common/Event/EventInterface.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Array.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/ui/UIMainLogic.h"
#include "net/NetManager.h"
#include "net/ServiceSettings.h"
#include "net/socket/SocketClient.h"
#include "support/GameNetFixture.h"
#include "support/TipsLayouts.h"

using nettest::byte;
using nettest::int32;
using nettest::text;
using testsupport::GameServerPeer;
using Frames = std::vector<std::string>;

namespace {

constexpr int kRole = 5005;
constexpr int kUser = 3003;
constexpr const char* kSign = "sign-7f3a";

// The order of the parts is the order on the wire. The hand-over test reads the leading byte back
// as kuaFuFlag, "first" as kuaFuText1, "fourth" as kuaFuText4 and the 9 as kuaFuValue1, so a part
// moved here breaks those checks. The role stands before the user here; roleLogin has them the
// other way round.
std::string kuaFuBody(const std::string& host, int port, int role = kRole, int user = kUser,
                      const std::string& sign = kSign) {
    return byte(1) + text(host) + int32(port) + text("first") + text("duel-account") + text(sign) +
           text("fourth") + int32(9) + int32(role) + int32(user);
}

// The same body with its id and framing, for tests that send it through a peer's socket. Tests
// that hand the body straight to the dispatcher use kuaFuBody with runs() instead.
std::string kuaFu(const std::string& host, int port, int role = kRole, int user = kUser,
                  const std::string& sign = kSign) {
    return GameServerPeer::frame(GameServerPeer::payload(10116, kuaFuBody(host, port, role, user, sign)));
}

// Starts with the message id, because that is how the peer's recorded frames are compared. Model
// name and IMEI come from the same Utils calls the test process answers, so the expected text
// holds on whatever machine runs it.
std::string roleLogin(int role, int user, const std::string& sign) {
    return int32(10105) + int32(user) + int32(role) + text("duel-account") + text(sign) + byte(1) + byte(0) +
           text(Utils::getModelName()) + text(Utils::getIMEI());
}

class TeamServerDuelSwitchTest : public nettest::ServerMessageTest {
protected:
    // "Hero" is the player name that the chat connect is later expected to carry to the duel
    // server.
    void SetUp() override {
        nettest::ServerMessageTest::SetUp();
        SDK_Tlatform::getTlatform()->m_nChannelId = 1022;
        pf_wexo_user = "user-1";
        DataManager::getInstance()->antiAddiction = 2;
        DataManager::getInstance()->m_pNetPlayerData->m_strPlayerName = "Hero";
    }
    // The duel address and the service settings sit behind static accessors, not in the fixture,
    // so they are cleared here, before the base fixture takes down the factory manager.
    void TearDown() override {
        NetManager::getInstance()->clearTeamServerDuel();
        ServiceSettings::reset();
        nettest::ServerMessageTest::TearDown();
    }
    static DataManager& state() { return *DataManager::getInstance(); }
    // The frames the peer got once `count` arrived, with time for more.
    Frames settle(GameServerPeer& peer, std::size_t count) {
        // EXPECT and not ASSERT: gtest's fatal checks return without a value and cannot be used in
        // a function that returns one. After a timeout the frames got so far are still returned,
        // so callers check the size before they index.
        EXPECT_TRUE(pollUntil([&] { return peer.frames().size() >= count; })) << "frames did not arrive";
        // The condition is never true, so this uses up its whole limit. A surplus frame arriving
        // meanwhile is in the returned list, where a comparison of the whole list catches it.
        pollUntil([] { return false; }, 100);
        return peer.frames();
    }
    // `entries` goes inside the dict as it is; an empty string gives settings without the
    // duel-hosts key. The reset has to follow the write, so that values read for an earlier case
    // do not answer for the new file.
    void writeServices(const std::string& entries) {
        temp.write("package/config/services.plist",
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + entries +
                       "</dict></plist>\n");
        ServiceSettings::reset();
    }
};

} // namespace

TEST_F(TeamServerDuelSwitchTest, GoesToTheDuelServerAndBackWithTheHandedOverLogin) {
    GameServerPeer home;
    GameServerPeer duel;
    ASSERT_TRUE(connectAndReceive(home, 1));

    // A frame still queued for the home server when the hand-over comes (the
    // chat connect after the role-login reply in the same write) does not
    // reach the duel server.
    ASSERT_TRUE(home.send(GameServerPeer::frame(GameServerPeer::payload(10106, byte(1))) +
                          kuaFu("127.0.0.1", duel.port())));
    const Frames there = settle(duel, 2);
    // The whole list is compared, so the order counts too: the role login comes first, and a chat
    // connect left over from the home connection would show as an extra frame.
    EXPECT_EQ(there, (Frames{roleLogin(kRole, kUser, kSign), int32(10073) + int32(2)}));
    EXPECT_EQ(state().getTeamServerDuelInto(), 1);
    EXPECT_EQ(NetManager::getInstance()->getTeamServerDuelIP(), duel.address());
    EXPECT_EQ(state().kuaFuText1, "first");
    EXPECT_EQ(state().kuaFuText4, "fourth");
    EXPECT_EQ(state().kuaFuValue1, 9);
    EXPECT_EQ(state().kuaFuFlag, 1);

    // The role login there answers; the chat connect carries the record.
    ASSERT_TRUE(duel.send(GameServerPeer::frame(GameServerPeer::payload(10106, byte(1)))));
    // Frames add up over the peer's life: 3 means the two checked above plus the chat connect,
    // which is therefore at index 2.
    const Frames chat = settle(duel, 3);
    ASSERT_EQ(chat.size(), 3u);
    EXPECT_EQ(chat[2], int32(30101) + byte(1) + int32(kRole) + text("Hero") + int32(kUser) +
                           text("duel-account") + text(kSign));

    // The duel server sends the client home with other credentials.
    const std::size_t before = home.frames().size();
    // Role, user and sign all differ from the first hand-over, so a login built from the old
    // record cannot match below.
    ASSERT_TRUE(duel.send(kuaFu("127.0.0.1", home.port(), 6006, 4004, "home-sign")));
    const Frames back = settle(home, before + 2);
    // The check below needs just the frame at index `before`, the first one after the return;
    // settle has already reported it if the second is missing.
    ASSERT_GE(back.size(), before + 1);
    EXPECT_EQ(back[before], roleLogin(6006, 4004, "home-sign"));
    EXPECT_EQ(state().getTeamServerDuelInto(), 2);
    // The first connection and the return; the peer counts both.
    EXPECT_EQ(home.connections(), 2);

    // No log line holds a sign.
    EXPECT_FALSE(log->contains(kSign));
    EXPECT_FALSE(log->contains("home-sign"));
    EXPECT_TRUE(log->contains("state 1 -> 2"));
}

TEST_F(TeamServerDuelSwitchTest, TheStateFlipsWithEveryHandOver) {
    // Without a connection the switch still flips the state; the connect
    // itself is the road above.
    const std::string body = kuaFuBody("127.0.0.1", 1);
    std::vector<int> states;
    // The body goes straight to the dispatcher. Traced: the first run gives 1, the second 2, the
    // third 1 again, so repeated hand-overs alternate between 1 and 2 and do not come back to 0.
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(runs(10116, body));
        states.push_back(state().getTeamServerDuelInto());
    }
    EXPECT_EQ(states, (std::vector<int>{1, 2, 1}));
}

TEST_F(TeamServerDuelSwitchTest, RefusedAddressesStoreNothingAndDoNotConnect) {
    // `services` holds the plist entries for the case. The first six leave the duel-hosts key out,
    // so host or port alone causes the refusal; the last two have a well-formed address and are
    // refused by the list.
    struct Case {
        const char* name;
        std::string host;
        int port;
        std::string services;
    } cases[] = {
        {"empty host", "", 9000, ""},
        {"space", "a b", 9000, ""},
        {"colon", "x:y", 9000, ""},
        {"256 bytes", std::string(256, 'h'), 9000, ""},
        {"port 0", "duel.example", 0, ""},
        {"port 70000", "duel.example", 70000, ""},
        {"not listed", "other.example", 9000,
         "<key>duel-hosts</key><array><string>duel.example</string></array>"},
        {"empty list", "duel.example", 9000, "<key>duel-hosts</key><string></string>"},
    };
    GameServerPeer home;
    ASSERT_TRUE(connectAndReceive(home, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeServices(c.services);
        // Set for each case, so that a hand-over wrongly accepted in one case does not fail the
        // next one as well.
        state().setTeamServerDuelInto(0);
        const std::size_t frames = home.frames().size();
        ASSERT_TRUE(home.send(GameServerPeer::frame(
            GameServerPeer::payload(10116, kuaFuBody(c.host, c.port, kRole, kUser, "refused-sign")))));
        // No answer is expected, so the count is already met and settle is just the pause in which
        // the client handles the frame.
        settle(home, frames);
        EXPECT_EQ(state().getTeamServerDuelInto(), 0);
        EXPECT_EQ(NetManager::getInstance()->getTeamServerDuelIP(), "");
        EXPECT_EQ(state().kuaFuHost, "");
        EXPECT_EQ(state().kuaFuText3, "");
        EXPECT_EQ(state().kuaFuValue2, 0);
        EXPECT_EQ(home.connections(), 1) << "the home connection stays";
        EXPECT_TRUE(home.connected());
    }
    EXPECT_FALSE(log->contains("refused-sign"));
    // The refusal names the state, host and port, while the sign sent with it stays out.
    EXPECT_TRUE(log->contains("GCKuaFu refused: state 0, other.example:9000"));
}

TEST_F(TeamServerDuelSwitchTest, AListedHostIsAcceptedInEitherForm) {
    struct Case {
        const char* name;
        std::string services;
        bool accepted;
    } cases[] = {
        {"no key", "", true},
        {"array", "<key>duel-hosts</key><array><string>a.example</string><string>127.0.0.1</string></array>",
         true},
        {"text", "<key>duel-hosts</key><string>a.example, 127.0.0.1</string>", true},
        {"other hosts", "<key>duel-hosts</key><string>a.example 127.0.0.2</string>", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeServices(c.services);
        EXPECT_EQ(NetManager::acceptsTeamServerDuelAddress("127.0.0.1", 9000), c.accepted);
        EXPECT_EQ(NetManager::acceptsTeamServerDuelAddress("127.0.0.1", 65535), c.accepted);
        // 65535 is the highest port; one more is refused even where the list names the host.
        EXPECT_FALSE(NetManager::acceptsTeamServerDuelAddress("127.0.0.1", 65536));
    }
}

TEST_F(TeamServerDuelSwitchTest, TheDuelAddressEndsWithTheStayInTheGame) {
    // The lambdas capture nothing, which is what lets them convert to a plain function pointer.
    struct Case {
        const char* name;
        void (*end)();
    } cases[] = {
        // The HUD clears the game on event 207.
        {"back to the login screen", [] { Events::EventInterface::ExecuteCallbackEvent(207); }},
        {"a server chosen", [] { NetManager::getInstance()->setSelectServerID(7); }},
    };
    testsupport::writeTipsLayouts(temp);
    // Event 207 has an effect here through the HUD's listener, so the scene must run and its main
    // logic be registered before the first case.
    runScene(GameScene::create());
    GameScene::getRunningGameScene()->getUIMainLogic()->registerEvent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameServerPeer duel;
        GameServerPeer chosen;
        NetManager::getInstance()->setTeamServerDuelIP("");
        ASSERT_TRUE(runs(10116, kuaFuBody("127.0.0.1", duel.port())));
        // runs() shows just that the handler was called; the connection itself is awaited here,
        // before the stay is ended.
        ASSERT_TRUE(duel.waitForConnections(1));
        ASSERT_EQ(state().getTeamServerDuelInto(), 1);
        c.end();
        EXPECT_EQ(NetManager::getInstance()->getTeamServerDuelIP(), "");
        EXPECT_EQ(state().getTeamServerDuelInto(), 0);
        EXPECT_EQ(state().kuaFuValue2, 0);
        EXPECT_EQ(state().kuaFuText3, "");
        // Choosing a server and entering reaches that server, with the account login.
        NetManager::getInstance()->getServerList()->removeAllObjects(); // the last case's server
        ASSERT_TRUE(connectAndReceive(chosen, 1));
        // Compares the first four bytes, the message id. A login that still followed the hand-over
        // would start with 10105.
        EXPECT_EQ(chosen.frames()[0].compare(0, 4, int32(10011)), 0);
        EXPECT_EQ(duel.connections(), 1);
    }
}

TEST_F(TeamServerDuelSwitchTest, BodiesAreCheckedAgainstTheirFields) {
    // One opponent entry. In the 54012 bodies the byte after the two leading numbers is the count
    // of such entries: a count of 2 followed by one entry runs out of bytes and is refused.
    const std::string opponent = int32(1) + text("Foe") + byte(2) + int32(3) + int32(4) + int32(5) +
                                 int32(6) + int32(7) + int32(8) + int32(9);
    struct Case {
        const char* name;
        int id;
        std::string body;
        bool runs;
    } cases[] = {
        {"duel state, no opponents", 54012, int32(0) + int32(0) + byte(0), true},
        {"duel state, one opponent", 54012, int32(0) + int32(0) + byte(1) + opponent, true},
        {"duel state, opponent missing", 54012, int32(0) + int32(0) + byte(2) + opponent, false},
        {"duel state, one byte over", 54012, int32(0) + int32(0) + byte(0) + byte(0), false},
        {"purchase reply", 54014, int32(1) + int32(2), true},
        {"purchase reply short", 54014, int32(1) + byte(0), false},
        {"panel value", 85358, int32(1) + int32(2), true},
        {"panel value over", 85358, int32(1) + int32(2) + byte(0), false},
        {"hand-over short", 10116, kuaFuBody("h", 1).substr(1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The short hand-over loses its first byte, not its last, so its fields are read from
        // shifted positions.
        EXPECT_EQ(runs(c.id, c.body), c.runs);
    }
}

TEST_F(TeamServerDuelSwitchTest, TheClientMessagesWriteTheirBodies) {
    Packets::CGKuaFu challenge;
    // The one number is the whole body, hence the size of 4; the two messages below have no fields
    // and size 0.
    challenge.m_nPlayerID = 0x01020304;
    EXPECT_EQ(challenge.GetPacketSize(), 4);
    Packets::CGTeamServerDuel ask;
    Packets::CGTeamServerDuelAdd buy;
    EXPECT_EQ(ask.GetPacketSize(), 0);
    EXPECT_EQ(buy.GetPacketSize(), 0);
    EXPECT_EQ(Packets::GCKuaFuFactory().GetPacketMaxSize(), 1295u);
}
