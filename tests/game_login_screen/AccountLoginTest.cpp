// The account page against the stand-in host and a loopback web service:
// the platform login and its answers, the server-list answer, logout, the
// remember switch and the game-account buttons.
#include <memory>
#include <string>

#include "LoginFixture.h"
#include "common/Event/EventInterface.h"
#include "common/utils/PlistHandler.h"
#include "engine/net/HttpClient.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/scene/login/ProtectedStorage.h"
#include "net/NetManager.h"
#include "support/HttpPeer.h"

namespace {

using namespace logintest;

// Paths without a query, because requestsOn() compares them for equality with request.path.
// Parameters are read separately through request.params.
constexpr const char* kServerListPath = "/portalgate/cgi-bin/coming.qz";
constexpr const char* kClientLogPath = "/portalgate/saveClientLog.do";

// Adds a loopback web service to the login fixture. Platform answers are raised as events, and the
// list request that follows goes to this service.
class AccountLoginTest : public LoginTest {
protected:
    void SetUp() override {
        LoginTest::SetUp();
        http = std::make_unique<testsupport::HttpPeer>();
        // The port is known only once the peer exists, and the host must be set before a test
        // starts a login that sends requests.
        NetManager::getInstance()->setWebServiceHost("127.0.0.1:" + std::to_string(http->port()));
        // Answered for each test in advance, because a successful login also sends a client log
        // request.
        http->answer("GET", kClientLogPath, 200, R"({"ret":0})", "application/json");
        // These two variables live outside the fixture, so a value left by one test would be seen
        // by the next.
        accounts.clear();
        password.clear();
    }
    void TearDown() override {
        // The HTTP client and the network manager go before the peer they talk to, so neither
        // outlives its server.
        engine::HttpClient::destroyInstance();
        NetManager::purgeSharedNetManager();
        http.reset();
        accounts.clear();
        password.clear();
        // Opening the platform login stops the director's animation, and the director is shared,
        // so it is started again for whatever test comes next.
        engine::Director::getInstance()->startAnimation();
        LoginTest::TearDown();
    }

    // Event 346 carries the platform's login answer in its first number: 1 is logged in, 2
    // cancelled and 0 refused. The parameter block is a local and is valid only during the call.
    static void raise(int id, int int0, int int1 = 0) {
        Events::EVENTPARAM param;
        param.nParam1[0] = int0;
        param.nParam1[1] = int1;
        Events::EventInterface::ExecuteCallbackEvent(id, &param);
    }
    // The platform answers 1; the web service answers the server list.
    void loginThroughTheServerList(int status, const std::string& body) {
        // The answer has to be in place first, as raising the event is what sends the request.
        // After the wait, one frame gives the logic its turn to act on the answer.
        http->answer("POST", kServerListPath, status, body, "application/json");
        raise(346, 1);
        ASSERT_TRUE(testsupport::waitForHttpAnswers(10));
        frames.step(1.0f / 60);
    }
    int requestsOn(const std::string& path) const {
        int count = 0;
        for (const auto& request : http->requests())
            count += request.path == path;
        return count;
    }
    static engine::ControlButton* loginButton(LoginLogic* logic) {
        return logic->getUILogin()->getMemberAs<engine::ControlButton>("LoginLoginBtn");
    }
    static CustomEditBox* box(LoginLogic* logic, const char* name) {
        return logic->getUILogin()->getMemberAs<CustomEditBox>(name);
    }
    static const char* config(const char* key) { return PlistHandler::sharedConfig()->getPath(key); }

    std::unique_ptr<testsupport::HttpPeer> http;
};

TEST_F(AccountLoginTest, TheLoginButtonOpensThePlatformLogin) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    // Shown by hand, so that finding it hidden below proves that the press clears an old tip.
    member(logic, "AccountErrorTip2")->setVisible(true);
    HostStandIn::clearCalls();
    logic->onClickButtonCallBack_LoginBtn(nullptr, kUp);
    // The animation rests while the platform's own login is up.
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating());
    EXPECT_EQ(HostStandIn::calls(), std::vector<std::string>{"VkPlatform.LoginPlaform()"});
    EXPECT_FALSE(shown(logic, "AccountErrorTip2"));
    EXPECT_TRUE(capture.contains("onClickButtonCallBack_LoginBtn"));

    // The messaging platforms' two buttons.
    HostStandIn::clearCalls();
    // Pressed in reverse order to show which button makes which call: button 2 leads to
    // LoginPlaform2 and button 1 to LoginPlaform.
    logic->onClickButtonCallBack_LoginPlatformZelqLayerBtn2(nullptr, kUp);
    logic->onClickButtonCallBack_LoginPlatformZelqLayerBtn1(nullptr, kUp);
    EXPECT_EQ(HostStandIn::calls(),
              (std::vector<std::string>{"VkPlatform.LoginPlaform2()", "VkPlatform.LoginPlaform()"}));
}

TEST_F(AccountLoginTest, ALoggedInPlatformLeadsToTheServerListAndTheBulletinOnce) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    // Starts from 0, so that the 2 checked below must come from this login, whose answer has
    // isnotice set along with a title and content.
    state().loginNoticeState = 0;
    loginThroughTheServerList(
        200,
        R"({"ret":0,"nickname":"Hero","last_server_id":9,"isnotice":1,"logintitle":"T","logincontent":"C",
                 "list":[{"serverId":9,"serverIp":"127.0.0.1:1"}]})");
    EXPECT_EQ(requestsOn(kServerListPath), 1);
    ASSERT_EQ(requestsOn(kClientLogPath), 1);
    for (const auto& request : http->requests()) {
        if (request.path == kClientLogPath) {
            // at() throws when the parameter is missing, so a log request without a type fails the
            // test too.
            EXPECT_EQ(request.params.at("type"), "4") << request.target;
        }
    }
    // Page 1 is the account page and page 2 the one a successful login leads to; the list with one
    // entry proves that no other page is shown with it.
    EXPECT_EQ(pagesShown(logic), std::vector<int>{2});
    EXPECT_EQ(logic->getUILogin()->getMemberAs<engine::LabelTTF>("LoginName")->getString(), "Hero");
    EXPECT_TRUE(shown(logic, "LoginEnterGameBtn"));
    EXPECT_TRUE(shown(logic, "LoginLogoutBtn"));
    EXPECT_FALSE(shown(logic, "LoginLoginBtn"));
    EXPECT_EQ(state().loginNoticeState, 2) << "the bulletin was due";

    // A later event must leave the notice state alone, so the bulletin is not taken up a second
    // time.
    raise(347, 1, 200);
    EXPECT_EQ(state().loginNoticeState, 2);

    // A cancelled platform login on the server list goes back to the account page.
    raise(346, 2);
    // Going back also undoes the login state: the login button returns and the logout button goes.
    EXPECT_EQ(pagesShown(logic), std::vector<int>{1});
    EXPECT_TRUE(shown(logic, "LoginLoginBtn"));
    EXPECT_FALSE(shown(logic, "LoginLogoutBtn"));
}

TEST_F(AccountLoginTest, AFailedServerListShowsTheTipAndFreesTheButton) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    // Disabled first, as it would be during a login, so that the enabled state below proves that
    // the failure path releases it.
    loginButton(logic)->setEnabled(false);
    loginThroughTheServerList(404, "");
    EXPECT_TRUE(shown(logic, "AccountErrorTip2"));
    EXPECT_EQ(logic->getUILogin()->getMemberAs<engine::LabelTTF>("AccountErrorTip2")->getString(), "tip text")
        << "the label keeps its own text";
    EXPECT_TRUE(loginButton(logic)->isEnabled());
    EXPECT_EQ(pagesShown(logic), std::vector<int>{1});
}

TEST_F(AccountLoginTest, OnThePackagedScreenAFailedServerListsTipIsOnTheScreen) {
    // These layouts have to be written before runLogin(), which builds the screen from them.
    for (const char* layout : {"Login/UILogin", "Login/UILoginServerBar", "Login/UILoginDeleteRole"})
        testsupport::writeStandinLayout(temp, layout);
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    loginThroughTheServerList(404, "");
    auto* tip = logic->getUILogin()->getMemberAs<engine::LabelTTF>("AccountErrorTip2");
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->isVisible());
    // A node's own visible flag says nothing about its parents; a tip on a hidden page would pass
    // the check above and still not be seen.
    EXPECT_TRUE(tip->hasVisibleParents()) << "the tip stands on a page that is shown";
    EXPECT_FALSE(tip->getString().empty());
    EXPECT_EQ(pagesShown(logic), std::vector<int>{1});
}

TEST_F(AccountLoginTest, ARefusedPlatformLoginShowsTheLoggedOutPageAndTheTip) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    // The disabled button and the open dialog imitate a login under way, so the refusal has
    // something to undo.
    loginButton(logic)->setEnabled(false);
    logic->getModalDialog()->showUI();
    raise(346, 0);
    EXPECT_TRUE(shown(logic, "AccountErrorTip2"));
    EXPECT_TRUE(shown(logic, "LoginLoginBtn"));
    EXPECT_TRUE(loginButton(logic)->isEnabled());
    EXPECT_FALSE(logic->getModalDialog()->isActive());
    // The server list is requested only after the answer 1, so a refusal sends nothing to the web
    // service.
    EXPECT_EQ(http->requests().size(), 0u);
}

TEST_F(AccountLoginTest, LogoutReopensThePlatformLoginAndLogsOutWhereTheChannelDoes) {
    // Of these channels, 1003 and 1016 also call the platform's logout; for 1011 and 1001 only the
    // login is opened again.
    struct Case {
        int channel;
        int logouts;
    } cases[] = {{1011, 0}, {1003, 1}, {1016, 1}, {1001, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        setChannel(c.channel);
        LoginLogic* logic = runLogin();
        ASSERT_NE(logic, nullptr);
        HostStandIn::clearCalls();
        logic->onClickButtonCallBack_LogoutBtn(nullptr, kUp);
        EXPECT_EQ(countCalls("VkPlatform.logoutGame"), c.logouts);
        EXPECT_TRUE(shown(logic, "LoginLoginBtn"));
        // The login reopens after a delay: nothing at 0.4 seconds, one call by 0.6. Checking on
        // both sides catches a reopening that comes at once as well as one that never comes.
        frames.advance(0.4, 1.0f / 60);
        EXPECT_EQ(countCalls("VkPlatform.LoginPlaform"), 0);
        frames.advance(0.2, 1.0f / 60);
        EXPECT_EQ(countCalls("VkPlatform.LoginPlaform"), 1);
        // The reopened login has stopped the animation again. It is started before the extra
        // second, in which a repeated call would show up.
        engine::Director::getInstance()->startAnimation();
        frames.advance(1.0, 1.0f / 60);
        EXPECT_EQ(countCalls("VkPlatform.LoginPlaform"), 1) << "once";
    }
}

TEST_F(AccountLoginTest, BackFromTheServerListLogsOutOutsideTheMessagingPlatforms) {
    for (int channel : {1011, 1001}) {
        SCOPED_TRACE(channel);
        setChannel(channel);
        LoginLogic* logic = runLogin();
        ASSERT_NE(logic, nullptr);
        logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
        HostStandIn::clearCalls();
        logic->onClickButtonCallBack_LoginServerBackBtn(nullptr, kUp);
        EXPECT_EQ(pagesShown(logic), std::vector<int>{1});
        // 0.6 seconds covers the reopening delay, so a count of 0 for channel 1011 means no login
        // was scheduled, not that it is still to come.
        frames.advance(0.6, 1.0f / 60);
        EXPECT_EQ(countCalls("VkPlatform.LoginPlaform"), channel == 1011 ? 0 : 1);
        engine::Director::getInstance()->startAnimation();
    }
}

TEST_F(AccountLoginTest, RememberingKeepsTheAccountForTheNextStartUntilItIsSwitchedOff) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(box(logic, "LoginAccountInputbox2")->getInputFlag(), engine::kEditBoxInputFlagPassword);
    EXPECT_FALSE(logic->isRememberAccount());
    // The callback gets the button itself as its sender, because the highlight checked below is
    // set on that node.
    engine::Node* remember = member(logic, "LoginAccountBtn1");
    logic->onClickButtonCallBack_LoginAccountBtn1(remember, kUp);
    EXPECT_TRUE(logic->isRememberAccount());
    EXPECT_TRUE(dynamic_cast<engine::Control*>(remember)->isHighlighted());
    EXPECT_STREQ(config("isRegister"), "1");

    box(logic, "LoginAccountInputbox1")->setText("hero");
    box(logic, "LoginAccountInputbox2")->setText("s3cret");
    // With remembering on, the login splits what it stores: the account goes to the configuration
    // and the password to ProtectedStorage.
    logic->onClickButtonCallBack_LoginCoverBtn2(nullptr, kUp);
    EXPECT_EQ(accounts, "hero");
    EXPECT_EQ(password, "s3cret");
    EXPECT_STREQ(config("account"), "hero");
    EXPECT_EQ(ProtectedStorage::get("password"), "s3cret");
    EXPECT_EQ(NetManager::getInstance()->getReconnectStage(), 1);
    // No server is selected: the connect it asked for is given up before its box comes.
    NetManager::getInstance()->closeSocket();
    EXPECT_STREQ(config("password"), "") << "the password stays out of the configuration";
    // The password must not appear in the recorded host calls or in the captured log either, so a
    // new log line or host call on this path has to leave it out.
    for (const std::string& call : HostStandIn::calls())
        EXPECT_EQ(call.find("s3cret"), std::string::npos) << "recorded without the value: " << call;
    EXPECT_FALSE(capture.contains("s3cret"));

    // The next start fills the boxes.
    logic = runLogin();
    // A new screen gets its values from storage, which shows that they outlast the first login
    // screen.
    ASSERT_NE(logic, nullptr);
    EXPECT_TRUE(logic->isRememberAccount());
    EXPECT_EQ(box(logic, "LoginAccountInputbox1")->getText(), "hero");
    EXPECT_EQ(box(logic, "LoginAccountInputbox2")->getText(), "s3cret");
    // Fetched again because the earlier pointer belongs to the previous screen.
    remember = member(logic, "LoginAccountBtn1");
    EXPECT_TRUE(dynamic_cast<engine::Control*>(remember)->isHighlighted());

    // Switched off, the next start fills nothing and nothing stays stored.
    logic->onClickButtonCallBack_LoginAccountBtn1(remember, kUp);
    EXPECT_FALSE(logic->isRememberAccount());
    EXPECT_FALSE(dynamic_cast<engine::Control*>(remember)->isHighlighted());
    // Switching off erases the stored password at once, without waiting for another login or
    // start.
    EXPECT_EQ(ProtectedStorage::get("password"), "");
    logic = runLogin();
    ASSERT_NE(logic, nullptr);
    EXPECT_FALSE(logic->isRememberAccount());
    EXPECT_EQ(box(logic, "LoginAccountInputbox1")->getText(), "");
    EXPECT_EQ(box(logic, "LoginAccountInputbox2")->getText(), "");
}

TEST_F(AccountLoginTest, TheUnrememberedLoginStoresNothingAndBoxesHoldTheButtonsBack) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    box(logic, "LoginAccountInputbox1")->setText("guest");
    box(logic, "LoginAccountInputbox2")->setText("pw");

    // With a box up only the log line is written.
    logic->onShow_Tip(3, "busy");
    // Cleared after the box is up, so that the line looked for below can only come from the
    // presses that follow.
    capture.clear();
    logic->onClickButtonCallBack_LoginCoverBtn1(nullptr, kUp);
    logic->onClickButtonCallBack_LoginCoverBtn2(nullptr, kUp);
    // The remember switch is held back by the box like the two login buttons, so it stays off.
    logic->onClickButtonCallBack_LoginAccountBtn1(member(logic, "LoginAccountBtn1"), kUp);
    EXPECT_TRUE(capture.contains("onClickButtonCallBack_LoginCoverBtn1"));
    EXPECT_EQ(accounts, "");
    EXPECT_FALSE(logic->isRememberAccount());
    EXPECT_EQ(NetManager::getInstance()->getReconnectStage(), 1);

    // Tip 0 takes the box down, and the same button that did nothing before now logs in.
    logic->onShow_Tip(0, "");
    logic->onClickButtonCallBack_LoginCoverBtn1(nullptr, kUp);
    EXPECT_EQ(accounts, "guest");
    // This button moves the stage from 1 to 2, whereas LoginCoverBtn2 in the remembering test ends
    // with 1.
    EXPECT_EQ(NetManager::getInstance()->getReconnectStage(), 2);
    // The account was taken over for this login, but with remembering off neither it nor the
    // password is written to storage.
    EXPECT_STREQ(config("account"), "");
    EXPECT_EQ(ProtectedStorage::get("password"), "");
}

} // namespace
