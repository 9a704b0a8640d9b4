/*
 * Follows the login from the enter button to the request for the scene, with the test playing the
 * game server. Each step sends one server message and compares the client's next frames byte for
 * byte. Frame 0 is the account login that enter waits for, and the skip given to after is the
 * number of frames already accounted for. Other tests take the side roads: refusals, role
 * creation, the resource prompt, answers that come after the login scene has gone, and logins
 * answered while the game scene runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LoginFixture.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomEditBox.h"
#include "common/utils/PlistHandler.h"
#include "common/utils/SDK_Tlatform.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/ModalDialog.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "net/NetManager.h"
#include "net/socket/SocketClient.h"
#include "support/LayoutSource.h"

using logintest::LoginTest;
using logintest::serverFrame;
using nettest::byte;
using nettest::EventLog;
using nettest::int32;
using nettest::text;
using testsupport::GameServerPeer;
using Frames = std::vector<std::string>;

namespace {

// High byte first: 10 becomes 00 0a and 300 becomes 01 2c. Higher bits are cut off.
std::string int16(int value) {
    return std::string{static_cast<char>((value >> 8) & 0xff), static_cast<char>(value & 0xff)};
}

// A role record: id, a byte, name, level, job, no items, no extra, no date, a short.
std::string roleRecord(int id, const std::string& name) {
    // Nothing separates the fields, and in a role list the next record starts right after the last
    // short, so a wrong width here would shift all that follows.
    return int32(id) + byte(0) + text(name) + int16(10) + byte(1) + byte(0) + byte(0) + byte(0) + int16(0);
}

// The body of an accepted login, which starts with 1. Refusals are written out in the tests with a
// leading 0 and the error code. The user id and token come back later in the role login and chat
// frames.
std::string loginAnswer(int userId, const std::string& token) {
    return byte(1) + int32(userId) + byte(0) + text("") + text(token) + int32(0) + text("") +
           std::string(8, '\0') + text("name-1");
}

// The frame the client should send to enter with a role. The flag is 1 when the resource prompt's
// enter choice caused it and 0 on the other ways in. Model name and IMEI are asked from Utils, so
// the expectation holds on whatever machine runs the test.
std::string roleLogin(int userId, int roleId, int callerFlag) {
    return int32(10105) + int32(userId) + int32(roleId) + text("") + text("") + byte(1) +
           byte(static_cast<uint8_t>(callerFlag)) + text(Utils::getModelName()) + text(Utils::getIMEI());
}

// A frame with nothing but its id. The tests expect it last after each role login, behind the
// anti-addiction value where one is sent.
const std::string kRecharge = int32(10055);

class RoadTest : public LoginTest {
protected:
    // Enters server 7 (the peer) from the server page and waits for the account login.
    void enter(GameServerPeer& peer) {
        // last_server_id names the only server in the list, so opening the page selects it without
        // a press on a row.
        useHttpPeer();
        http->answer("POST", "/portalgate/cgi-bin/coming.qz", 200,
                     R"({"ret":0,"last_server_id":7,"list":[{"serverId":7,"serverIp":")" + peer.address() +
                         R"("}]})",
                     "application/json");
        net().getZelqNameAndServerList();
        waitForAnswers();
        logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
        ASSERT_EQ(logic->getSelectedServerId(), 7);
        logic->onClickButtonCallBack_LoginServerEnterBtn(nullptr, 0);
        ASSERT_TRUE(pollUntil([&] { return peer.frames().size() >= 1; }));
    }
    // The frames after the first `skip`, once `count` more arrived.
    Frames after(GameServerPeer& peer, std::size_t skip, std::size_t count) {
        // after(peer, 4, 1) waits for five frames in total and returns those from the fifth on.
        // Frames beyond the count are returned too, so a comparison with an exact list also
        // catches a message that should not have been sent.
        Frames all = framesAfter(peer, skip + count);
        return Frames(all.begin() + static_cast<long>(skip), all.end());
    }
    void answer(GameServerPeer& peer, int id, const std::string& body) {
        ASSERT_TRUE(peer.send(serverFrame(id, body)));
    }
    // Waits for the client to read what the peer wrote, with nothing sent back.
    void settle() {
        // The condition never holds, so each round uses up its whole time. Tests call this before
        // checking that nothing was sent or changed, since there is no event to wait for then.
        for (int i = 0; i < 50; ++i)
            pollUntil([] { return false; }, 1);
    }
};

} // namespace

TEST_F(RoadTest, EnterWithABoxUpSetsTheServerButDoesNotConnect) {
    GameServerPeer peer;
    setServers({{7, 0, 1}}, 7);
    logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
    logic->onShow_Tip(LoginLogic::kTipServerMessage, "busy");
    logic->onClickButtonCallBack_LoginServerEnterBtn(nullptr, 0);
    EXPECT_EQ(platform_serverid, "7");
    EXPECT_EQ(net().getSelectServerID(), 7);
    EXPECT_FALSE(peer.waitForConnections(1, 200));
    // Starting a connection opens this wait, as the next test sees, so a closed one shows that the
    // press stopped before that.
    EXPECT_FALSE(logic->getModalDialog()->isActive());
}

// The exchange is 10012 answered by 10013, 10014 by the role login and recharge request, 10106 by
// 30101, and 30102 by 10019. The skips 1, 2, 4 and 5 are the running total of frames.
TEST_F(RoadTest, TheRoadFromEnterToTheSceneRequestAsBytes) {
    // On this channel the recharge request directly follows the role login; channel 1022 in the
    // next test puts a frame between them.
    SDK_Tlatform::getTlatform()->m_nChannelId = 1005;
    // The account text and the player name below are read again for the 30101 frame, so they must
    // be set before the chat attachment.
    node<CustomEditBox>("LoginAccountInputbox1")->setText("acc");
    DataManager::getInstance()->m_pNetPlayerData.get()->m_strPlayerName = "Hero";
    // What was queued for the server when the game data was cleared.
    struct QueuedAtClear : engine::Ref {
        // The size has to be taken inside the handler, because by the time the test could look the
        // queue would have changed. A 1 here would mean that the role login was queued before the
        // data was cleared.
        std::vector<std::size_t> queued;
        int onEvent(Events::EventInfo&) {
            queued.push_back(SocketClient::getInstance()->getSendQueueSize());
            return 1;
        }
    };
    engine::RefPtr<QueuedAtClear> cleared(new QueuedAtClear);
    cleared->release();
    Events::EventInterface::PushCallbackEvent(207, cleared.get(),
                                              static_cast<Events::EVENT_EXE>(&QueuedAtClear::onEvent));
    GameServerPeer peer;
    enter(peer);
    EXPECT_EQ(platform_serverid, "7");
    EXPECT_TRUE(logic->getModalDialog()->isActive()) << "connecting";
    // Only the first four bytes, the message id, are compared; the rest of the login is left open.
    EXPECT_EQ(peer.frames()[0].substr(0, 4), int32(10011)) << "the account login goes out";

    answer(peer, 10012, loginAnswer(501, "tok-1"));
    EXPECT_EQ(after(peer, 1, 1), Frames{int32(10013)});
    EXPECT_EQ(userId, 501);
    EXPECT_EQ(token, "tok-1");

    // The first role of several enters at once.
    answer(peer, 10014, byte(2) + roleRecord(88, "first") + roleRecord(89, "second"));
    EXPECT_EQ(after(peer, 2, 2), (Frames{roleLogin(501, 88, 0), kRecharge}));
    EXPECT_EQ(cleared->queued, std::vector<std::size_t>{0})
        << "cleared once, before the role login was queued";
    EXPECT_EQ(playerId, 88);

    answer(peer, 10106, byte(1));
    EXPECT_EQ(after(peer, 4, 1), Frames{int32(30101) + byte(1) + int32(88) + text("Hero") + int32(501) +
                                        text("acc") + text("tok-1")});
    EXPECT_EQ(DataManager::getInstance()->getPlayerID(), 88);

    answer(peer, 30102, byte(1));
    EXPECT_EQ(after(peer, 5, 1), Frames{int32(10019)});
    // The handler object dies with this test, so the shared event table must let go of it first.
    Events::EventInterface::DelCallbackEventByObject(cleared.get());
}

TEST_F(RoadTest, OnTheAntiAddictionChannelTheRoleLoginIsFollowedByTheValue) {
    SDK_Tlatform::getTlatform()->m_nChannelId = 1022;
    DataManager::getInstance()->antiAddiction = 3;
    // No account login answer is sent in this test, so the id expected in the role login is set by
    // hand.
    userId = 9;
    GameServerPeer peer;
    enter(peer);
    answer(peer, 10014, byte(1) + roleRecord(40, "r"));
    EXPECT_EQ(after(peer, 1, 3), (Frames{roleLogin(9, 40, 0), int32(10073) + int32(3), kRecharge}));

    // A created role enters the same way.
    answer(peer, 10016, byte(1) + int32(41) + byte(0) + text("x") + int16(0) + byte(0) + byte(0) + byte(0));
    // One account login and three frames for the first role make a skip of 4.
    EXPECT_EQ(after(peer, 4, 3), (Frames{roleLogin(9, 41, 0), int32(10073) + int32(3), kRecharge}));
}

TEST_F(RoadTest, AFirstRoleOfIdZeroOpensRoleCreation) {
    GameServerPeer peer;
    enter(peer);
    // The first record decides: its id 0 opens the create page although a usable role 5 follows it
    // in the list.
    answer(peer, 10014, byte(2) + roleRecord(0, "") + roleRecord(5, "later"));
    ASSERT_TRUE(pollUntil([&] { return logic->getSubLayer() == LoginLogic::KSubLayer_CreateRole; }));
    const Frames sent = after(peer, 1, 1);
    // Exactly one frame, since a role login for role 5 would show up as a second.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].substr(0, 4), int32(10009)) << "only the create page's name request";
}

TEST_F(RoadTest, RefusedLoginsShowWhatTheirCodeAsksAndSendNothing) {
    auto* accountTip = node<engine::LabelTTF>("AccountErrorTip");
    // Three ways to treat a code: 982 shows neither tip nor text, 40018 writes its database text
    // under the account box, and 77 opens tip 3.
    struct Case {
        int code;
        int shownTip;
        const char* accountText;
    } cases[] = {{982, 0, ""}, {40018, 0, "unknown account"}, {77, 3, ""}};
    GameServerPeer peer;
    enter(peer);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Tip and label are emptied for each case, so that neither can pass on what the case
        // before left.
        logic->onShow_Tip(0, "");
        accountTip->setString("");
        // The code from before the answer must differ from the expected one; otherwise the wait
        // below would end at once without the answer having been read.
        const int before = g_NET_ERROR_CODE;
        answer(peer, 10012, byte(0) + int32(c.code) + byte(1) + text("x"));
        ASSERT_TRUE(pollUntil([&] { return g_NET_ERROR_CODE == c.code; }));
        EXPECT_NE(before, c.code);
        EXPECT_EQ(logic->getShownTip(), c.shownTip);
        EXPECT_EQ(accountTip->getString(), c.accountText);
    }
    settle();
    EXPECT_EQ(peer.frames().size(), 1u) << "only the account login";
}

TEST_F(RoadTest, RefusedRoleLoginShowsItsTextInTheWaitAndARefusedChatEndsIt) {
    GameServerPeer peer;
    enter(peer);
    // The code 92 is turned into its database text. The status byte is 2 here, so a refusal need
    // not be 0.
    answer(peer, 10106, byte(2) + int32(92) + byte(0));
    ASSERT_TRUE(pollUntil([&] { return logic->getModalDialog()->getLabel()->getString() == "role busy"; }));

    logic->getModalDialog()->showUI();
    answer(peer, 30102, byte(0));
    ASSERT_TRUE(pollUntil([&] { return !logic->getModalDialog()->isActive(); }));
    settle();
    // Neither refusal led to a further message, so no 30101 went out after the refused role login.
    EXPECT_EQ(peer.frames().size(), 1u);
}

TEST_F(RoadTest, LoginGameStoresThePlayerAndTheResourcePromptDownloadsOrEnters) {
    GameServerPeer peer;
    enter(peer);
    Packets::GCResRoles list;
    Packets::CCharacterInfo chosen;
    chosen.m_nRoleID = 305;
    chosen.m_nLevel = 40;
    list.m_roles = {chosen};
    // The role list goes straight to the page instead of through a 10014 answer, because that
    // would enter with the first role at once.
    logic->updataUI_SelectPlayer(&list);
    userId = 12;

    logic->onClickButtonCallBack_LoginChooseRoleBtn3(nullptr, 0);
    EXPECT_EQ(std::string(PlistHandler::sharedConfig()->getPath("playerID")), "305");
    EXPECT_EQ(after(peer, 1, 2), (Frames{roleLogin(12, 305, 0), kRecharge}));
    EXPECT_TRUE(logic->getModalDialog()->isActive());

    // The prompt's "enter" logs in with the flag set.
    logic->AssetsTipsHandler(engine::Integer::create(0));
    EXPECT_EQ(after(peer, 3, 2), (Frames{roleLogin(12, 305, 1), kRecharge}));

    // Any other choice downloads half a second later: the socket closes, the
    // check scene takes over at its download step, going back to the login
    // scene afterwards, and the game data is cleared.
    testsupport::writeLayoutSource(temp, std::string("package/") + CheckScene::kLayout,
                                   "node CheckScene\n  size contentSize 1280 720\n");
    // The log starts only now: entering with a role also raises 207, and an earlier start would
    // count those events too.
    EventLog cleared({207});
    logic->AssetsTipsHandler(engine::Integer::create(40));
    step(0.4f);
    EXPECT_TRUE(socket().isConnected());
    EXPECT_TRUE(cleared.of(207).empty());
    // 0.4 s and 0.2 s pass the half second, while the checks above ran before it. The zero step
    // that follows runs one more frame without moving the clock.
    step(0.2f);
    step(0);
    EXPECT_FALSE(socket().isConnected());
    EXPECT_EQ(cleared.of(207).size(), 1u);
    CheckScene* check = CheckScene::sharedCheckScene();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->getParent(), engine::Director::getInstance()->getRunningScene());
    EXPECT_GE(check->getStep(), 6);
    EXPECT_FALSE(check->isPreload());
}

TEST_F(RoadTest, AnswersAfterTheLoginSceneHasGoneAreDropped) {
    GameServerPeer peer;
    enter(peer);
    auto* box = node<CustomEditBox>("LoginCreateRoleInputbox");
    auto* tip = node<engine::LabelTTF>("CreateRoleErrorTip");
    box->setText("kept");
    // The controller is still read after its scene has been replaced, so the test keeps it alive
    // itself.
    engine::RefPtr<LoginLogic> held(logic);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    step(1.0f / 60);
    // Each answer would leave a mark if it were handled: "late" in the name box, the text of code
    // 91 in the error label, and the create page for an empty role list.
    answer(peer, 10010, text("late"));
    answer(peer, 10016, byte(0) + int32(91) + byte(0));
    answer(peer, 10014, byte(0));
    settle();
    EXPECT_EQ(box->getText(), "kept");
    EXPECT_EQ(tip->getString(), "");
    EXPECT_NE(logic->getSubLayer(), LoginLogic::KSubLayer_CreateRole);
}

TEST_F(RoadTest, PlayTimeRaisesItsEventWithTheSeconds) {
    EventLog playTime({330});
    GameServerPeer peer;
    enter(peer);
    answer(peer, 10074, int32(3600));
    ASSERT_TRUE(pollUntil([&] { return !playTime.of(330).empty(); }));
    // The number is passed on as it came, with no change of unit.
    EXPECT_EQ(playTime.of(330)[0].ints[0], 3600);
}

TEST_F(RoadTest, InTheGameSceneALoginRefusalGoesToTheHudAndTheNoticeToTheConfirmBox) {
    GameServerPeer peer;
    enter(peer);
    GameScene* game = GameScene::create();
    runScene(game);
    UIMainLogic* hud = game->getUIMain()->getUIMainLogic();
    ASSERT_NE(hud, nullptr);

    answer(peer, 10012, byte(0) + int32(77) + byte(1) + text("x"));
    // The same code 77 that opens tip 3 on the login controller now opens it on the hud, because
    // the game scene is the running one.
    ASSERT_TRUE(pollUntil([&] { return hud->getShownTip() == 3; }));

    // The message carries a code, the number of arguments and the arguments: "60" replaces $1 in
    // "refused $1".
    answer(peer, 10070, int32(77) + byte(1) + text("60"));
    ASSERT_TRUE(pollUntil([] { return UITips2::getShared() && UITips2::getShared()->isVisible(); }));
    EXPECT_EQ(UITips2::getShared()->getLabel()->getString(), "refused 60");

    // A reconnection's successful login asks for the roles as on the login
    // scene (the game scene has sent its own messages by now).
    const std::size_t sentBefore = framesAfter(peer, 1).size();
    answer(peer, 10012, loginAnswer(3, "t"));
    EXPECT_EQ(after(peer, sentBefore, 1), Frames{int32(10013)});
}

TEST_F(RoadTest, TheChatAttachLogsNoSecretAndARefusalInTheGameSceneOnlyLogs) {
    // Distinctive strings, so a hit in the log can only come from these values.
    const std::string account = "acct-secret-7", secret = "tok-secret-7";
    node<CustomEditBox>("LoginAccountInputbox1")->setText(account);
    DataManager::getInstance()->m_pNetPlayerData.get()->m_strPlayerName = "Hero";
    GameServerPeer peer;
    enter(peer);
    answer(peer, 10012, loginAnswer(501, secret));
    // Called for its wait alone; the next answer should not go out before the client has replied
    // to this one.
    after(peer, 1, 1);
    answer(peer, 10014, byte(1) + roleRecord(88, "first"));
    after(peer, 2, 2);
    answer(peer, 10106, byte(1));
    // This shows that both values really were sent, without which their absence from the log would
    // prove nothing.
    EXPECT_EQ(after(peer, 4, 1), Frames{int32(30101) + byte(1) + int32(88) + text("Hero") + int32(501) +
                                        text(account) + text(secret)});
    for (const engine::LogLine& line : log->lines()) {
        EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find(account), std::string::npos) << line.text;
    }

    // In the game scene a refused attachment is only logged.
    engine::RefPtr<LoginLogic> held(logic);
    runScene(GameScene::create());
    settle(); // the game scene's own first requests
    // Boxes shown earlier are forgotten, so the last check speaks only of the refusal.
    engine::clearMessageBoxes();
    const bool waiting = logic->getModalDialog()->isActive();
    const std::size_t sent = peer.frames().size();
    answer(peer, 30102, byte(0));
    // This log line is the sign that the refusal was handled; only then do the checks for no
    // change mean anything. The text must match the logged one to the letter, odd spelling and tab
    // included.
    ASSERT_TRUE(pollUntil([&] { return log->contains("char server connetct error\t!"); }));
    settle();
    EXPECT_EQ(peer.frames().size(), sent);
    EXPECT_EQ(logic->getModalDialog()->isActive(), waiting);
    EXPECT_TRUE(engine::messageBoxes().empty());
}
