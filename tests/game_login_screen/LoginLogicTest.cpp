// The login controller: the page switch, the callback events, the message
// boxes, the back key, the fit to the screen and the channel pages.
#include <string>
#include <vector>

#include "LoginFixture.h"
#include "common/Event/EventInterface.h"
#include "manager/scene/login/LoginChannels.h"
#include "manager/ui/uimain/Tips/UIQuitTips.h"
#include "manager/ui/uimain/Tips/UITips05.h"
#include "manager/ui/uimain/Tips/UITips1.h"

namespace {

using namespace logintest;

// Drives the controller as the game does, through callback events and direct calls, and reads the
// outcome from the window.
class LoginLogicTest : public LoginTest {
protected:
    static void raise(int id) { Events::EventInterface::ExecuteCallbackEvent(id); }
    // The parameter block lives on the stack, so a handler has to read the value during the call
    // and may not keep the pointer.
    static void raise(int id, int int0) {
        Events::EVENTPARAM param;
        param.nParam1[0] = int0;
        Events::EventInterface::ExecuteCallbackEvent(id, &param);
    }
    static std::string labelText(engine::LabelTTF* label) { return label ? label->getString() : "<none>"; }
    // The one-button boxes in the window other than the login message box.
    static std::vector<UITips1*> extraBoxes(LoginLogic* logic) {
        // Looks only at direct children of the window. The controller's own message box is a
        // UITips1 in the same window, so it has to be left out or each count would be one too
        // high.
        std::vector<UITips1*> boxes;
        engine::Array* children = logic->getUILogin()->getChildren();
        for (std::size_t i = 0; i < children->count(); ++i)
            if (auto* box = dynamic_cast<UITips1*>(children->objectAtIndex(i)))
                if (box != logic->getMessageBox())
                    boxes.push_back(box);
        return boxes;
    }
};

// Fixes the state the other tests start from: page 1, the login button up, and the enter and
// logout buttons hidden until someone is logged in.
TEST_F(LoginLogicTest, TheScreenStartsOnTheAccountPageLoggedOut) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    EXPECT_EQ(loginScene->getTag(), GAME_SCENE_TAG);
    EXPECT_EQ(logic->getSubLayer(), 1);
    EXPECT_EQ(pagesShown(logic), std::vector<int>{1});
    EXPECT_TRUE(shown(logic, "LoginLoginBtn"));
    EXPECT_TRUE(shown(logic, "LoginFirstLabel02"));
    EXPECT_FALSE(shown(logic, "LoginEnterGameBtn"));
    EXPECT_FALSE(shown(logic, "LoginLogoutBtn"));
    EXPECT_FALSE(shown(logic, "LoginFirstLabel01"));
    EXPECT_FALSE(shown(logic, "AccountErrorTip2"));
    EXPECT_TRUE(shown(logic, "UILoginLogoNode01"));
    EXPECT_FALSE(shown(logic, "UILoginLogoNode02"));
    // The layout gives the logo no scale, so 1.2 can only come from the code.
    EXPECT_FLOAT_EQ(member(logic, "UILoginLogo01")->getScale(), 1.2f);
    EXPECT_EQ(labelText(logic->getUILogin()->getMemberAs<engine::LabelTTF>("LoginClientVersionLabel")),
              "v3.1.0");
    EXPECT_EQ(logic->getMessageBox()->getParent(), logic->getUILogin());
    EXPECT_FALSE(logic->getMessageBox()->getIsUImain());
    EXPECT_FALSE(logic->getMessageBox()->isVisible());
    EXPECT_FALSE(logic->getReconnectionBox()->isVisible());
    EXPECT_FALSE(logic->getQuitBox()->isVisible());
    // The quit box hangs on the scene and the message box on the window, so hiding or scaling the
    // window does not treat them alike.
    EXPECT_EQ(logic->getQuitBox()->getParent(), loginScene);
    // Exactly one handler for 471 after one login screen; a second registration would make each
    // such event run twice.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(471), 1);
}

TEST_F(LoginLogicTest, SwitchingPages) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    ModalDialog* waiting = logic->getModalDialog();
    ASSERT_NE(waiting, nullptr);

    // The page shown again only hides the waiting layer.
    waiting->showUI();
    logic->replaceSubLayer(LoginLogic::KSubLayer_Account);
    EXPECT_FALSE(waiting->isActive());
    EXPECT_EQ(pagesShown(logic), std::vector<int>{1});

    // The choose-role page with the chosen slot outside the (empty) role list
    // shows without a figure.
    ASSERT_TRUE(logic->getRoleList().empty());
    waiting->showUI();
    logic->replaceSubLayer(LoginLogic::KSubLayer_ChooseRole);
    // Gives the page 0.3 seconds, 18 frames, so that anything done a little after the switch has
    // run before the check.
    frames.advance(0.3, 1.0f / 60);
    EXPECT_EQ(pagesShown(logic), std::vector<int>{4});
    EXPECT_FALSE(waiting->isActive());

    logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
    EXPECT_EQ(pagesShown(logic), std::vector<int>{2});
    // The value 7 lies outside the four pages. The old page is hidden although no new one takes
    // its place.
    logic->replaceSubLayer(static_cast<LoginLogic::KSubLayer>(7));
    EXPECT_TRUE(pagesShown(logic).empty()) << "an unknown page shows nothing";
}

TEST_F(LoginLogicTest, ReturningToTheForegroundWaitsThreeSecondsOnTheAccountPageOnly) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    auto* login = logic->getUILogin()->getMemberAs<engine::ControlButton>("LoginLoginBtn");
    // The button is disabled by hand as a marker: the end of the wait enables it again, so its
    // state tells whether that step ran.
    login->setEnabled(false);
    raise(220);
    EXPECT_TRUE(logic->getModalDialog()->isActive());
    // The two advances lie on either side of the limit: 2.9 seconds is still waiting, 2.9 + 0.2 =
    // 3.1 is over.
    frames.advance(2.9, 1.0f / 60);
    EXPECT_TRUE(logic->getModalDialog()->isActive());
    frames.advance(0.2, 1.0f / 60);
    EXPECT_FALSE(logic->getModalDialog()->isActive());
    EXPECT_TRUE(login->isEnabled());

    // Entering the scene ends the wait early.
    login->setEnabled(false);
    raise(220);
    // Event 221 cancels the pending step. After 3.5 seconds, past the three, the button is still
    // disabled, which shows that the step never came.
    raise(221);
    frames.advance(3.5, 1.0f / 60);
    EXPECT_FALSE(login->isEnabled());

    // The same event on the server page starts no wait at all.
    logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
    raise(220);
    EXPECT_FALSE(logic->getModalDialog()->isActive());
}

TEST_F(LoginLogicTest, EachMissingAppEventAddsABox) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    // Raised twice to show that a box is added each time and none is reused; both then carry the
    // same text.
    raise(342);
    raise(342);
    std::vector<UITips1*> boxes = extraBoxes(logic);
    ASSERT_EQ(boxes.size(), 2u);
    for (UITips1* box : boxes) {
        EXPECT_TRUE(box->isVisible());
        EXPECT_FALSE(box->getIsUImain());
        EXPECT_EQ(labelText(box->getLabel()), "App missing");
    }
    EXPECT_FALSE(logic->isMessageBoxUp()) << "the box does not hold the buttons back";
}

TEST_F(LoginLogicTest, MessageBoxesByTipKind) {
    // One row per tip kind, giving the state after the next frame. Kinds 0 and 9 put up nothing, 1
    // uses the reconnection box, and 2 and 3 share the message box.
    struct Case {
        int kind;
        bool boxUp;
        bool reconnection;
        bool message;
        const char* text;
    } cases[] = {
        {0, false, false, false, ""},
        {1, true, true, false, "Reconnecting"},
        {2, true, false, true, "Network failure"},
        {3, true, false, true, "Server says no"},
        {9, false, false, false, ""},
    };
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Each round starts with a box already up. Kinds 0 and 9 therefore also show that such a
        // call takes the earlier box down and clears the flag.
        logic->onShow_Tip(3, "before");
        frames.step(1.0f / 60);
        logic->getModalDialog()->showUI();
        // The same text goes in for each kind, but only kind 3 displays it. Kind 2 shows "Network
        // failure" and kind 1 "Reconnecting", both from the text table.
        logic->onShow_Tip(c.kind, "Server says no");
        EXPECT_EQ(logic->isMessageBoxUp(), c.boxUp);
        EXPECT_EQ(logic->getModalDialog()->isActive(), !c.boxUp) << "a shown box ends the wait";
        EXPECT_FALSE(logic->getReconnectionBox()->isVisible()) << "never in the frame of the press";
        EXPECT_EQ(logic->getMessageBox()->isVisible(), c.kind == 3) << "a server text shows at once";
        // The boxes of kinds 1 and 2 appear only with this frame, while isMessageBoxUp already
        // answered true before it. Code that asks whether a box is up should use the flag and not
        // the visibility.
        frames.step(1.0f / 60);
        EXPECT_EQ(logic->getReconnectionBox()->isVisible(), c.reconnection);
        EXPECT_EQ(logic->getMessageBox()->isVisible(), c.message);
        if (c.reconnection) {
            EXPECT_EQ(labelText(logic->getReconnectionBox()->m_pMsg.get()), c.text);
            EXPECT_EQ(labelText(logic->getReconnectionBox()->m_pTimes.get()), "");
        }
        if (c.message) {
            EXPECT_EQ(labelText(logic->getMessageBox()->getLabel()), c.text);
        }
    }

    // Confirming a message box goes back to the account page.
    logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
    logic->onShow_Tip(2, "");
    frames.step(1.0f / 60);
    // Calls the button's handler directly; the sender is not needed, so null will do.
    logic->getMessageBox()->onClickButtonCallBack_Tips1Btn1(nullptr, kUp);
    EXPECT_FALSE(logic->isMessageBoxUp());
    EXPECT_EQ(pagesShown(logic), std::vector<int>{1});
}

TEST_F(LoginLogicTest, ALostConnectionTimesTheWaitOutAndOffersToTryAgain) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    ModalDialog* waiting = logic->getModalDialog();
    waiting->showUI();
    raise(227);
    // The try-again box takes the time-out's text and ends the wait at once.
    EXPECT_FALSE(waiting->isActive());
    EXPECT_TRUE(logic->isMessageBoxUp());
    EXPECT_TRUE(logic->getMessageBox()->isVisible());
    EXPECT_EQ(labelText(logic->getMessageBox()->getLabel()), "Try again");
    // Keeps running for 2.5 seconds to show that the waiting layer does not come back by itself
    // behind the box.
    frames.advance(2.5, 1.0f / 60);
    EXPECT_FALSE(waiting->isActive());

    logic->replaceSubLayer(LoginLogic::KSubLayer_ServerList);
    logic->getMessageBox()->onClickButtonCallBack_Tips1Btn1(nullptr, kUp);
    EXPECT_FALSE(logic->isMessageBoxUp());
    EXPECT_EQ(pagesShown(logic), std::vector<int>{1});
}

TEST_F(LoginLogicTest, TheBackKeyGoesByTheChannel) {
    struct Case {
        int channel;
        int exits;
        bool quitBox;
    } cases[] = {{1022, 1, false}, {1003, 1, false}, {1001, 0, true}, {1021, 0, true}};
    // Each channel gets a new scene. The calls are cleared after it is built, so the count covers
    // the key press alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        setChannel(c.channel);
        LoginLogic* logic = runLogin();
        ASSERT_NE(logic, nullptr);
        HostStandIn::clearCalls();
        // Raises the box flag before the key. On 1022 and 1003 the platform handles the exit and
        // the flag stays true; on 1001 and 1021 the quit box takes over and the flag is cleared.
        logic->onShow_Tip(1, "");
        logic->keyBackClicked();
        EXPECT_EQ(countCalls("VkPlatform.exitGame"), c.exits);
        EXPECT_FALSE(logic->getQuitBox()->isVisible()) << "not in the frame of the key";
        EXPECT_EQ(logic->isMessageBoxUp(), c.exits == 1);
        frames.step(1.0f / 60);
        EXPECT_EQ(logic->getQuitBox()->isVisible(), c.quitBox);
    }
}

TEST_F(LoginLogicTest, TheWindowFitsTheFrame) {
    // The frame size must be set before the window is built, since the scale is read right after
    // runLogin. The expected 0.75 is the frame's aspect over the layout's: 1024 / 768 = 1.333 over
    // 1280 / 720 = 1.778. The plain width ratio would be 1024 / 1280 = 0.8.
    engine::GLView::sharedOpenGLView()->setFrameSize(1024, 768);
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    EXPECT_FLOAT_EQ(logic->getUILogin()->getScale(), 0.75f);
}

TEST_F(LoginLogicTest, TheChannelTablePicksThePages) {
    // The groups are independent of each other: 1003 is in both the exit and the logout group,
    // 1001 in none.
    struct Case {
        int channel;
        bool messaging;
        bool exits;
        bool logsOut;
    } cases[] = {{1001, false, false, false}, {1011, true, false, false}, {1047, true, false, false},
                 {1022, false, true, false},  {1003, false, true, true},  {1016, false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        EXPECT_EQ(LoginChannels::inGroup(LoginChannels::kMessagingPlatform, c.channel), c.messaging);
        EXPECT_EQ(LoginChannels::inGroup(LoginChannels::kPlatformExit, c.channel), c.exits);
        EXPECT_EQ(LoginChannels::inGroup(LoginChannels::kPlatformLogout, c.channel), c.logsOut);
        setChannel(c.channel);
        LoginLogic* logic = runLogin();
        ASSERT_NE(logic, nullptr);
        // The messaging channels swap one layer for the other, so exactly one of the two is
        // visible. The logout button inside the second layer goes the opposite way and is hidden
        // while its layer shows.
        EXPECT_EQ(shown(logic, "LoginPlatformLayer"), !c.messaging);
        EXPECT_EQ(shown(logic, "LoginPlatformZelqLayer"), c.messaging);
        EXPECT_EQ(shown(logic, "LoginPlatformZelqLayerLogoutBtn"), !c.messaging);
    }
}

TEST_F(LoginLogicTest, LoginEventsWithoutAPayloadOnlyWriteTheCheckLine) {
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    HostStandIn::clearCalls();
    for (int id : {334, 346, 347, 471, 472}) {
        SCOPED_TRACE(id);
        // Clears the log in each round, otherwise the line written for the first event would
        // satisfy the check for the later ones.
        capture.clear();
        raise(id);
        EXPECT_TRUE(capture.contains("function:onEvent line:"));
        EXPECT_EQ(pagesShown(logic), std::vector<int>{1});
        EXPECT_TRUE(shown(logic, "LoginLoginBtn"));
    }
    // Covers the whole loop: none of the five events may reach the platform when no payload comes
    // with it.
    EXPECT_EQ(HostStandIn::callCount(), 0);

    // The anti-addiction value is kept for the role login.
    raise(340, 3);
    EXPECT_EQ(state().antiAddiction, 3);
}

} // namespace
