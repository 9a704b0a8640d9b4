/*
 * Runs the login client against a game-server peer and an HTTP peer that fail on cue, and checks
 * what the player is left with. A case usually lists the peer's address as server 7, presses
 * enter, waits for the login to arrive, then lets one side misbehave. It then looks for a log
 * line, a visible box or tip, and a way back that works. The fixture's logic pointer drives the
 * screens, so a test that replaces the login scene must point it at the new one before using the
 * helpers again. Network events arrive through polling and timers through stepped frames, so many
 * waits need both.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "engine/base/Array.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "game_login/LoginFixture.h"
#include "manager/ModalDialog.h"
#include "manager/scene/Loading/LoadingGameScene.h"
#include "manager/scene/game/GameScene.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "net/NetManager.h"
#include "net/socket/SocketClient.h"
#include "support/LayoutSource.h"
#include "support/TouchInjector.h"

using logintest::LoginTest;
using logintest::serverFrame;
using nettest::byte;
using nettest::int32;
using nettest::text;
using testsupport::GameServerPeer;
using testsupport::HttpFault;

namespace {

// The fake answers are registered under this path, so it has to match the one the client posts to
// for its server list.
constexpr const char* kServerListPath = "/portalgate/cgi-bin/coming.qz";

// Builds the body of message 10012, the answer to a login. The fields have no names on the wire,
// so their order and widths must match what the client reads. The name comes last, so cutting one
// byte off the end leaves the earlier fields readable and breaks only the last.
std::string loginAnswer(int userId, const std::string& token) {
    return byte(1) + int32(userId) + byte(0) + text("") + text(token) + int32(0) + text("") +
           std::string(8, '\0') + text("name-1");
}

// The helpers contain ASSERT checks, which return only from the helper itself. A test goes on
// after such a failure unless it wraps the call in ASSERT_NO_FATAL_FAILURE.
class HostileLoginTest : public LoginTest {
protected:
    // Server 7 at the peer, on the server page.
    void listPeer(GameServerPeer& peer) {
        // Must come first: the http pointer used next is the peer this starts.
        useHttpPeer();
        http->answer("POST", kServerListPath, 200,
                     R"({"ret":0,"last_server_id":7,"list":[{"serverId":7,"serverIp":")" + peer.address() +
                         R"("}]})",
                     "application/json");
        // The request runs in the background, so the answers must be awaited before the page is
        // switched and the selection read.
        net().getZelqNameAndServerList();
        waitForAnswers();
        logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
        // The selection comes from last_server_id in the answer. Without it the enter button would
        // have no peer to connect to.
        ASSERT_EQ(logic->getSelectedServerId(), 7);
    }
    // Presses enter and waits for the account login at the peer.
    void enter(GameServerPeer& peer, std::size_t framesBefore) {
        // Calls the button's handler directly, with no touch involved, so it works even when the
        // layout has no real button on the screen.
        logic->onClickButtonCallBack_LoginServerEnterBtn(nullptr, 0);
        // Compares with a count taken before the press because the peer keeps the frames of its
        // earlier connections. With one old login, framesBefore is 1 and only a second frame ends
        // the wait.
        ASSERT_TRUE(pollUntil([&] { return peer.frames().size() > framesBefore; }))
            << "no login reached the peer";
        // A frame from the peer begins with its four-byte message id, the length header already
        // removed.
        EXPECT_EQ(peer.frames().back().substr(0, 4), int32(10011)) << "the account login";
    }
    // Steps frames of `dt` until `done` holds, for at most `seconds` of game time.
    bool stepUntil(const std::function<bool()>& done, float seconds, float dt = 0.05f) {
        // With the default dt, 2 seconds of game time is about 40 frames and 17 seconds about 340.
        // Game time advances by dt however long a frame really takes, so a 15 s time-out passes
        // much faster than on a clock.
        for (float t = 0; t < seconds; t += dt) {
            if (done())
                return true;
            // Stepping moves the game's timers. The poll after it has a condition that never
            // holds, so it uses its whole short limit and gives the socket a turn between frames.
            step(dt);
            pollUntil([] { return false; }, 1);
        }
        // Looks once more, since the last step may be the one that made the condition true.
        return done();
    }
    bool connectionFailedBoxUp() {
        // The box pointer is tested before use because there may be no box yet. The logic's own
        // flag and the node's visibility must agree, so a box that is flagged but hidden does not
        // count.
        UITips1* box = logic->getMessageBox();
        return logic->isMessageBoxUp() && box && box->isVisible();
    }
    // The login scene as the package lays it out, running, its logic the fixture's.
    void runPackagedLogin() {
        // Replaces the plain fixture screen with one built from layout files, so those files must
        // be written to the temp folder before this is called.
        LoginGameScene* packaged = LoginGameScene::creatLoginScene();
        ASSERT_NE(packaged, nullptr);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(packaged);
        engine::Director::getInstance()->replaceScene(scene);
        // The director swaps scenes at a frame, not inside replaceScene, so one frame has to run
        // before the new scene is used.
        step(1.0f / 60);
        // From here the inherited helpers act on the packaged screen instead of the one the
        // fixture made.
        logic = packaged->getLoginLogic();
        ASSERT_NE(logic, nullptr);
        ASSERT_NE(logic->getUILogin(), nullptr) << "the packaged login window did not load";
    }
};

} // namespace

// Every case: the line that names the failure, the connection-failed box,
// and after its confirm a new enter reaches the peer on a new connection.
TEST_F(HostileLoginTest, AGameServerFailureDuringLoginSaysSoShowsTheBoxAndEnterReconnects) {
    // One way for the server to fail: what it does once the login has arrived, the log line
    // expected, and how long to step for the box.
    struct Case {
        const char* name;
        std::function<void(GameServerPeer&)> misbehave;
        const char* line;
        // Game time the client needs to notice (the wait's time-out is 15 s).
        float seconds;
    };
    // A complete, valid frame, length header included. One case below shortens a copy of it.
    const std::string answerShort = serverFrame(10012, loginAnswer(5, "tok"));
    // The one-byte case sends half of the two-byte length, so the client knows a frame has begun
    // but not its size. The random bytes begin with 0xdead, which read as a length is 57005.
    const Case cases[] = {
        {"closed at once", [](GameServerPeer& peer) { peer.drop(); }, "the server closed the connection", 2},
        {"never answers", [](GameServerPeer&) {}, "login: no answer from the game server in 15 s", 17},
        {"half a header, then silence", [](GameServerPeer& peer) { peer.send(std::string(1, '\0')); },
         "no answer in 0.5 s: a frame begun was not finished", 2},
        {"random bytes", [](GameServerPeer& peer) { peer.send("\xde\xad\xbe\xef\x01\x02\x03\x04\x05"); },
         "the server sent a frame the client cannot read", 2},
        {"a login answer a byte short",
         [&](GameServerPeer& peer) {
             // The length still covers the frame, so the frame is whole and its body short.
             std::string frame = answerShort.substr(0, answerShort.size() - 1);
             // The length is big-endian and counts its own two bytes. A frame of 300 bytes,
             // 0x012c, gets 0x01 and then 0x2c. Without this rewrite the client would wait for the
             // missing byte and the case would test an unfinished frame instead of an unreadable
             // body.
             frame[0] = static_cast<char>((frame.size() >> 8) & 0xff);
             frame[1] = static_cast<char>(frame.size() & 0xff);
             peer.send(frame);
         },
         "the answer to the login could not be read (", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameServerPeer peer;
        listPeer(peer);
        // Shortens the wait for the rest of a begun frame to half a second, which fits well inside
        // the 2 seconds the half-header case is given.
        socket().setReceiveTimeout(0.5);
        enter(peer, 0);
        ASSERT_TRUE(logic->getModalDialog()->isActive()) << "waiting for the answer";
        c.misbehave(peer);
        // The result is dropped on purpose of the next line: this gives the network real time to
        // deliver the failure, while a box that depends on game time, such as the 15 s one,
        // appears only in the stepping that follows.
        pollUntil([&] { return connectionFailedBoxUp(); }, 1500);
        EXPECT_TRUE(stepUntil([&] { return connectionFailedBoxUp(); }, c.seconds)) << "no box";
        EXPECT_TRUE(log->contains(c.line)) << "no line: " << c.line;
        EXPECT_FALSE(socket().isConnected());

        // The box's confirm leaves the server page up with server 7 chosen, so the "Enter the game" on the
        // screen is the server page's: one press of it makes a new connection and its login.
        logic->getMessageBox()->onClickButtonCallBack_Tips1Btn1(nullptr, 0);
        EXPECT_FALSE(logic->isMessageBoxUp());
        EXPECT_EQ(logic->getSubLayer(), LoginLogic::KSubLayer_ServerList);
        EXPECT_TRUE(logic->getLoginWindowNode("LoginServerLayer")->isVisible());
        EXPECT_FALSE(logic->getLoginWindowNode("LoginAccountLayer")->isVisible());
        EXPECT_EQ(logic->getSelectedServerId(), 7);
        // The first login is already among the frames, so the new one must raise the count above
        // this.
        const std::size_t before = peer.frames().size();
        enter(peer, before);
        // The peer counts connections over its whole life: one for the failed entry and one for
        // the retry.
        EXPECT_EQ(peer.connections(), 2);
        // Closes the connection and the waiting dialog that the second enter opened, so the next
        // case starts with neither.
        NetTest::net().closeSocket();
        logic->getModalDialog()->closeUI();
    }
}

// Every case: the line, the server-list tip on the account page, the login
// button left to retry, and a good answer then shows the servers.
TEST_F(HostileLoginTest, AServerListFailureSaysSoShowsTheTipAndARetryShowsTheServers) {
    struct Case {
        const char* name;
        std::function<void(testsupport::HttpPeer&)> misbehave;
        const char* line;
    };
    // 6 MiB against a limit of 4194304 bytes, which is 4 MiB. Sent in pieces of 256 KiB, the first
    // 16 reach the limit exactly and the 17th passes it.
    const std::string oversize(6 * 1024 * 1024, ' ');
    const Case cases[] = {
        {"500", [](testsupport::HttpPeer& p) { p.answer("POST", kServerListPath, 500, "down"); },
         "server list: the web service did not answer (status 500"},
        {"reset",
         [](testsupport::HttpPeer& p) { p.misbehave("POST", kServerListPath, HttpFault::Reset, "{}"); },
         "server list: the web service did not answer"},
        {"redirect loop",
         [](testsupport::HttpPeer& p) { p.misbehave("POST", kServerListPath, HttpFault::RedirectLoop); },
         "server list: the web service did not answer (status 302"},
        {"broken JSON",
         [](testsupport::HttpPeer& p) { p.answer("POST", kServerListPath, 200, R"({"ret":0,"list":[)"); },
         "server list: the web service's answer is not a reply the client reads"},
        {"1 byte/s past the time-out",
         [](testsupport::HttpPeer& p) {
             // One byte every 1000 ms would need 100 seconds for this body, far past the 2-second
             // time-out set below. The expected line still says status 200 because the headers
             // arrive before the body stalls.
             p.misbehave("POST", kServerListPath, HttpFault::Trickle, std::string(100, ' '), 1, 1000);
         },
         "server list: the web service did not answer (status 200, Operation timed out"},
        {"oversize",
         [&](testsupport::HttpPeer& p) {
             p.misbehave("POST", kServerListPath, HttpFault::Trickle, oversize, 256 * 1024);
         },
         "the answer is larger than 4194304 bytes"},
    };
    useHttpPeer();
    net().setServerListTimeout(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The retry of the previous case ended on the server page, so the account page has to be
        // put back before the next failure.
        logic->replaceSubLayer(LoginLogic::KSubLayer_Account);
        c.misbehave(*http);
        net().getZelqNameAndServerList();
        waitForAnswers();
        EXPECT_TRUE(log->contains(c.line)) << "no line: " << c.line;
        EXPECT_TRUE(logic->getLoginWindowNode("AccountErrorTip2")->isVisible()) << "no tip";
        EXPECT_TRUE(logic->getLoginWindowNode("LoginAccountLayer")->isVisible()) << "left the account page";

        // Registered for the same method and path, this takes the place of the failure. The listed
        // address is never connected to here; only the list is read.
        http->answer("POST", kServerListPath, 200,
                     R"({"ret":0,"last_server_id":7,"list":[{"serverId":7,"serverIp":"127.0.0.1:1"}]})",
                     "application/json");
        net().getZelqNameAndServerList();
        waitForAnswers();
        EXPECT_TRUE(logic->getLoginWindowNode("LoginServerLayer")->isVisible())
            << "the retry shows the servers";
        // The count stays at 1 in each pass, so a new answer replaces the old list and does not
        // add to it.
        EXPECT_EQ(net().getServerList()->count(), 1u);
    }
}

// A connection lost in the game scene: the line, the HUD's connection box,
// and its confirm takes the player back to the login, where enter reconnects.
TEST_F(HostileLoginTest, ALostConnectionInTheGameSceneShowsTheHudBoxAndItsConfirmReconnects) {
    struct Case {
        const char* name;
        std::function<void(GameServerPeer&)> misbehave;
        const char* line;
    };
    // The bytes ff ff give a length of 65535. The bytes 00 01 give 1, less than the header itself
    // takes. That string needs its explicit size of 2, as a plain literal would end at the leading
    // zero.
    const Case cases[] = {
        {"the server closes", [](GameServerPeer& peer) { peer.drop(); }, "the server closed the connection"},
        {"a frame length over the limit", [](GameServerPeer& peer) { peer.send("\xff\xff"); },
         "the server sent a frame the client cannot read"},
        {"a frame length under 2", [](GameServerPeer& peer) { peer.send(std::string("\0\1", 2)); },
         "the server sent a frame the client cannot read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameServerPeer peer;
        listPeer(peer);
        enter(peer, 0);
        // No login answer is sent in this test, so the waiting dialog is closed by hand and the
        // game scene is put up directly.
        logic->getModalDialog()->closeUI();
        GameScene* game = GameScene::create();
        engine::Scene* holder = engine::Scene::create();
        holder->addChild(game);
        testsupport::FrameStepper stepper;
        testsupport::FrameStepper::startAnimation();
        engine::Director::getInstance()->replaceScene(holder);
        stepper.step(1.0f / 60);
        ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), holder);
        UIMainLogic* hud = game->getUIMain()->getUIMainLogic();
        ASSERT_NE(hud, nullptr);

        // Comes after the scene is running and its HUD exists, so that the HUD is there to hear of
        // the loss.
        c.misbehave(peer);
        ASSERT_TRUE(pollUntil([&] { return hud->getShownTip() == 2; }))
            << "no HUD box; state " << socket().getState() << " shown " << hud->getShownTip();
        ASSERT_NE(hud->getUITips1(), nullptr);
        EXPECT_TRUE(hud->getUITips1()->isVisible());
        EXPECT_TRUE(log->contains(c.line)) << "no line: " << c.line;

        hud->getUITips1()->onClickButtonCallBack_Tips1Btn1(nullptr, 0);
        // 30 frames of 0.05 s make 1.5 s of game time, enough for the delayed change of scene to
        // finish.
        for (int i = 0; i < 30; ++i)
            step(0.05f);
        // The login scene and the game scene are both looked up under this tag, so finding a child
        // proves little. The cast is what tells which of them is running.
        auto* login = dynamic_cast<LoginGameScene*>(
            engine::Director::getInstance()->getRunningScene()->getChildByTag(GAME_SCENE_TAG));
        ASSERT_NE(login, nullptr) << "the confirm goes back to the login";
        // The logic held so far belongs to the login scene that was replaced. The enter helper
        // below must press the button of the new one.
        logic = login->getLoginLogic();
        ASSERT_NE(logic, nullptr);
        // The server list is not requested again, so the enter that follows also shows that the
        // chosen server outlived the change of scenes.
        logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
        enter(peer, peer.frames().size());
        EXPECT_EQ(peer.connections(), 2);
        NetTest::net().closeSocket();
        logic->getModalDialog()->closeUI();
    }
}

// A connection lost while the loading scene loads: the line, the loading's
// connection box, no game scene however long it waits, and the box's confirm
// goes back to the login.
TEST_F(HostileLoginTest, ALostConnectionWhileLoadingStopsTheLoadingWithItsBoxAndLeadsBackToTheLogin) {
    GameServerPeer peer;
    listPeer(peer);
    enter(peer, 0);
    logic->getModalDialog()->closeUI();
    LoadingGameScene* loading = engine::createNode<LoadingGameScene>();
    ASSERT_NE(loading, nullptr);
    loading->initLoading(20218, engine::Point(3, 4));
    engine::Scene* holder = engine::Scene::create();
    holder->addChild(loading);
    testsupport::FrameStepper stepper;
    testsupport::FrameStepper::startAnimation();
    engine::Director::getInstance()->replaceScene(holder);
    stepper.step(1.0f / 60);
    ASSERT_EQ(engine::Director::getInstance()->getRunningScene(), holder);

    peer.drop();
    // Waits for the loading scene itself to learn of the loss. Stepping earlier could let the
    // loading finish before the drop was noticed.
    ASSERT_TRUE(pollUntil([&] { return loading->isConnectionLost(); }))
        << "the loading did not hear the drop";
    EXPECT_TRUE(log->contains("the server closed the connection"));
    // 200 frames of 1/60 s are about 3.3 s of game time in which a loading that ignored the loss
    // could move on.
    for (int i = 0; i < 200; ++i)
        stepper.step(1.0f / 60);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    ASSERT_EQ(running, holder) << "the loading went on without a connection";
    EXPECT_EQ(dynamic_cast<GameScene*>(running->getChildByTag(GAME_SCENE_TAG)), nullptr);
    ASSERT_NE(loading->getMessageBox(), nullptr);
    EXPECT_TRUE(loading->getMessageBox()->isVisible());

    // The way back starts 0.3 s after the confirm, as from the game scene.
    loading->getMessageBox()->onClickButtonCallBack_Tips1Btn1(nullptr, 0);
    // 8 frames of 0.05 s make 0.4 s, just past the 0.3 s delay. A longer delay in the client would
    // need more frames here.
    for (int i = 0; i < 8; ++i)
        step(0.05f);
    auto* login = dynamic_cast<LoginGameScene*>(
        engine::Director::getInstance()->getRunningScene()->getChildByTag(GAME_SCENE_TAG));
    ASSERT_NE(login, nullptr) << "the confirm goes back to the login";
    logic = login->getLoginLogic();
    ASSERT_NE(logic, nullptr);
}

// A drop before the login was written: the next connection carries one
// login, and the server sees exactly one login in all.
TEST_F(HostileLoginTest, AReconnectAfterADropBeforeTheLoginCarriesExactlyOneLogin) {
    GameServerPeer peer;
    listPeer(peer);
    // Pressed directly, because the enter helper waits for the login to arrive and here it must
    // not.
    logic->onClickButtonCallBack_LoginServerEnterBtn(nullptr, 0);
    // The connect completes and the login is queued; the server drops before the client writes it.
    ASSERT_TRUE(pollUntil([] { return socket().isConnected(); }));
    // The client may see itself connected before the peer has accepted. Without this wait the drop
    // could find no connection to close.
    ASSERT_TRUE(peer.waitForConnections(1));
    EXPECT_EQ(socket().getSendQueueSize(), 1u) << "the login, queued";
    peer.drop();
    // Gives the close time to reach the client before it polls again.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(pollUntil([] { return !socket().isConnected(); }));
    EXPECT_TRUE(peer.frames().empty());

    logic->getMessageBox()->onClickButtonCallBack_Tips1Btn1(nullptr, 0);
    logic->onClickButtonCallBack_LoginServerEnterBtn(nullptr, 0);
    ASSERT_TRUE(pollUntil([&] { return !peer.frames().empty(); }));
    // Polls on after the first login has arrived, because a duplicate left over from the first
    // connection could come a little later and would be missed by counting at once.
    for (int i = 0; i < 20; ++i)
        pollUntil([] { return false; }, 2);
    const std::vector<std::string> got = peer.frames();
    EXPECT_EQ(std::count_if(got.begin(), got.end(),
                            [](const std::string& f) { return f.substr(0, 4) == int32(10011); }),
              1)
        << "logins at the server";
    EXPECT_EQ(peer.connections(), 2);
    net().closeSocket();
}

// The login screen as the package lays it out: the tip the account page keeps
// after a failed server list says something.
TEST_F(HostileLoginTest, AfterAFailedServerListThePackagedAccountPageShowsATipThatReads) {
    // The layout must exist before the packaged scene is created, as that is when it is loaded.
    testsupport::writeStandinLayout(temp, "Login/UILogin");
    ASSERT_NO_FATAL_FAILURE(runPackagedLogin());

    // Both a failed request and a well-formed reply with no servers must end in the same readable
    // tip.
    struct Case {
        const char* name;
        int status;
        const char* body;
    } cases[] = {
        {"an error", 500, ""},
        {"no usable server", 200, R"({"ret":0,"list":[]})"},
    };
    useHttpPeer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logic->replaceSubLayer(LoginLogic::KSubLayer_Account);
        http->answer("POST", kServerListPath, c.status, c.body, "application/json");
        net().getZelqNameAndServerList();
        waitForAnswers();
        auto* tip = node<engine::LabelTTF>("AccountErrorTip2");
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->isVisible());
        // A node's own flag can be set while a parent is hidden, so the parents are checked as
        // well.
        EXPECT_TRUE(tip->hasVisibleParents()) << "the tip stands inside a hidden node";
        EXPECT_FALSE(tip->getString().empty()) << "a tip without words";
        EXPECT_TRUE(logic->getLoginWindowNode("LoginAccountLayer")->isVisible());
    }
}

// The login screen and its box as the package lays them out, pressed where they show: after the box of a
// failed entry one tap on "Enter the game" connects again.
TEST_F(HostileLoginTest, OnThePackagedScreenOneTapOnEnterTheGameAfterTheConnectionBoxConnectsAgain) {
    for (const char* layout : {"Login/UILogin", "Login/UILoginServerBar", "Tips/UITips1"})
        testsupport::writeStandinLayout(temp, layout);
    engine::GLView* view = engine::GLView::sharedOpenGLView();
    // The view gets its size and is handed to the director before the scene is built, since the
    // taps below depend on where nodes land on the screen.
    view->setFrameSize(1280, 720);
    engine::Director::getInstance()->setOpenGLView(view);
    ASSERT_NO_FATAL_FAILURE(runPackagedLogin());
    // The middle of a node, in design points.
    auto middle = [](engine::Node* node) {
        // The middle is taken in the node's own coordinates and then mapped to the screen's. A
        // node of 200 by 60 gives (100, 30) before the mapping.
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
    };
    // A tap is followed by one frame so that its effects are in place before the next check.
    auto tap = [&](engine::Point at) {
        testsupport::tap(at);
        step(1.0f / 60);
    };

    GameServerPeer peer;
    listPeer(peer);
    engine::Node* enter = logic->getLoginWindowNode("LoginServerEnterBtn");
    ASSERT_NE(enter, nullptr);
    // Computed once and used for both taps, so the second press lands on the same spot and
    // succeeds only if nothing covers or moves the button.
    const engine::Point enterAt = middle(enter);
    tap(enterAt);
    ASSERT_TRUE(pollUntil([&] { return peer.frames().size() >= 1; })) << "the first tap did not connect";
    peer.drop();
    ASSERT_TRUE(stepUntil([&] { return connectionFailedBoxUp(); }, 2)) << "no box";

    UITips1* box = logic->getMessageBox();
    engine::Node* confirm = box->getConfirmButton();
    ASSERT_NE(confirm, nullptr);
    tap(middle(confirm));
    EXPECT_FALSE(logic->isMessageBoxUp());
    EXPECT_FALSE(box->isVisible());

    tap(enterAt);
    EXPECT_TRUE(pollUntil([&] { return peer.frames().size() >= 2; })) << "one tap did not connect again";
    EXPECT_EQ(peer.connections(), 2);
    net().closeSocket();
}

// A reply can arrive intact and still offer nothing to enter. Each such reply must leave the list
// empty and marked as not read, and must log a single line however many entries are bad.
TEST_F(HostileLoginTest, AServerListWithNoUsableServerSaysSoInOneLineAndKeepsTheAccountPageAndItsTip) {
    std::string junk = R"({"ret":0,"list":[)";
    // Each entry is 30 bytes, so passing 1 MiB takes 34952 of them. The size stays below the 4 MiB
    // limit, so the reply is judged by its content.
    while (junk.size() < 1024 * 1024)
        junk += R"({"serverId":"7","serverIp":7},)";
    // The closing entry has no comma after it, which keeps the whole text valid JSON.
    junk += R"(17]})";
    struct Case {
        const char* name;
        std::string body;
        const char* line;
    };
    const Case cases[] = {
        {"an empty list", R"({"ret":0,"list":[]})", "lists no server the client can enter (0 entries"},
        {"ret as a text", R"({"ret":"0","list":[{"serverId":7,"serverIp":"127.0.0.1:1"}]})",
         "(\"ret\" is not a number"},
        {"list as a text", R"({"ret":0,"list":"none"})", "(\"list\" is not a list"},
        {"no list", R"({"ret":0})", "(\"list\" is missing"},
        {"1 MiB of entries of the wrong types", junk, "lists no server the client can enter ("},
    };
    useHttpPeer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        logic->replaceSubLayer(LoginLogic::KSubLayer_Account);
        // The count below must cover this case alone, so the lines of earlier cases are removed
        // first.
        log->clear();
        http->answer("POST", kServerListPath, 200, c.body, "application/json");
        net().getZelqNameAndServerList();
        waitForAnswers();
        EXPECT_EQ(log->count("server list:"), 1u) << "one line";
        EXPECT_TRUE(log->contains(c.line)) << "no line: " << c.line;
        EXPECT_EQ(net().getServerList()->count(), 0u);
        EXPECT_FALSE(net().isServerListRead());
        EXPECT_TRUE(logic->getLoginWindowNode("AccountErrorTip2")->isVisible()) << "no tip";
        EXPECT_TRUE(logic->getLoginWindowNode("LoginAccountLayer")->isVisible()) << "left the account page";
        EXPECT_FALSE(logic->getLoginWindowNode("LoginServerLayer")->isVisible());
    }
    // Entries of the wrong types among good ones are left out, in one line.
    log->clear();
    // Of the three entries, the second has its id as a text and the third is a bare number, which
    // gives the 2 of 3 in the expected line. The one good entry is enough to open the server page.
    http->answer("POST", kServerListPath, 200,
                 R"({"ret":0,"list":[{"serverId":7,"serverIp":"127.0.0.1:1"},{"serverId":"8"},3]})",
                 "application/json");
    net().getZelqNameAndServerList();
    waitForAnswers();
    EXPECT_EQ(net().getServerList()->count(), 1u);
    EXPECT_TRUE(log->contains("server list: 2 of 3 entries are not a server with a numeric id, left out"));
    EXPECT_TRUE(logic->getLoginWindowNode("LoginServerLayer")->isVisible());
}
