// The login scene: the automatic login, both back keys, the scrolling
// background, a failing controller and the login data centre.
#include <cmath>

#include "LoginFixture.h"
#include "common/Event/EventInterface.h"
#include "engine/graphics/Sprite.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/ui/uimain/Tips/UIQuitTips.h"
#include "support/ImageFixtures.h"

namespace {

using namespace logintest;

class LoginSceneTest : public LoginTest {};

// A scene whose controller cannot be made.
class ControllerlessLoginScene : public LoginGameScene {
protected:
    // Stands in for a controller that could not be created, to test what the scene's creation
    // makes of a null.
    LoginLogic* createLoginLogic() override { return nullptr; }
};

TEST_F(LoginSceneTest, ThePlainSceneLeavesThePlatformLoginToThePlayer) {
    ASSERT_NE(runLogin(), nullptr);
    EXPECT_FALSE(loginScene->isAutoLogin());
    // Announces the end of the transition by hand and runs 2 seconds, four times the delay of the
    // automatic scene, so a late login would show up.
    loginScene->onEnterTransitionDidFinish();
    frames.advance(2.0, 1.0f / 60);
    EXPECT_EQ(countCalls("VkPlatform.LoginPlaform"), 0);
}

TEST_F(LoginSceneTest, TheAutomaticScenePressesLoginHalfASecondAfterEachEnteringTransition) {
    ASSERT_NE(runLogin(true), nullptr);
    HostStandIn::clearCalls();
    // The checks lie on either side of the half second: nothing at 0.4, one call at 0.6. The scene
    // announces its first transition itself, so the test does not have to.
    frames.advance(0.4, 1.0f / 60);
    EXPECT_EQ(countCalls("VkPlatform.LoginPlaform"), 0);
    frames.advance(0.2, 1.0f / 60);
    EXPECT_EQ(countCalls("VkPlatform.LoginPlaform"), 1);
    EXPECT_FALSE(engine::Director::getInstance()->isAnimating()) << "the platform screen covers the game";

    // Once per transition: nothing more until the next one finishes.
    engine::Director::getInstance()->startAnimation();
    frames.advance(1.0, 1.0f / 60);
    EXPECT_EQ(countCalls("VkPlatform.LoginPlaform"), 1);
    loginScene->onEnterTransitionDidFinish();
    frames.advance(0.6, 1.0f / 60);
    EXPECT_EQ(countCalls("VkPlatform.LoginPlaform"), 2);
}

TEST_F(LoginSceneTest, OnTheIgnoringChannelOnlyTheDelayedBackKeyReachesTheController) {
    // On this channel the controller itself does open the quit box when called directly. The scene
    // is what holds the plain key back, which is why the key goes through loginScene here.
    setChannel(1021);
    LoginLogic* logic = runLogin();
    ASSERT_NE(logic, nullptr);
    ASSERT_NE(logic->getQuitBox(), nullptr);
    capture.clear();
    loginScene->keyBackClicked();
    frames.advance(0.5, 1.0f / 60);
    EXPECT_FALSE(capture.contains("keyBackClicked--"));
    EXPECT_FALSE(logic->getQuitBox()->isVisible());

    // Event 341 reaches the controller after a delay: nothing after 0.05 seconds, the log line and
    // the box by 0.15.
    Events::EventInterface::ExecuteCallbackEvent(341);
    frames.advance(0.05, 1.0f / 60);
    EXPECT_FALSE(capture.contains("keyBackClicked--1021"));
    frames.advance(0.1, 1.0f / 60);
    EXPECT_TRUE(capture.contains("keyBackClicked--1021"));
    EXPECT_TRUE(logic->getQuitBox()->isVisible());
}

TEST_F(LoginSceneTest, TheTwoPicturesNeverLeaveAGap) {
    // The picture must exist before the scene loads it. Its width of 300 gives the distances
    // checked below.
    temp.write("package/20130603/Resources/bg_dynamic.jpg",
               testsupport::asText(testsupport::makeJpeg(300, 20)));
    ASSERT_NE(runLogin(), nullptr);
    engine::Sprite* first = loginScene->getBackground(0);
    engine::Sprite* second = loginScene->getBackground(1);
    ASSERT_TRUE(first && second);
    const float w = first->getContentSize().width;
    ASSERT_EQ(w, 300);
    float leftmost = 0;
    bool firstRestarted = false;
    // Five rounds of the slower picture, at an uneven frame rate.
    for (int frame = 0; frame < 450 * 60 / 7; ++frame) {
        // Alternates frames of 1/80 and 1/50 second, so the movement has to follow elapsed time
        // and not a fixed step per frame.
        frames.step(frame % 2 ? 1.0f / 50 : 1.0f / 80);
        const float a = first->getPositionX();
        const float b = second->getPositionX();
        // The pictures must stay one width apart, give or take what one long frame moves: 300 / 45
        // / 50 = 0.133, plus 0.01 for rounding. A larger difference would be a visible gap or
        // overlap.
        ASSERT_LE(std::fabs(std::fabs(a - b) - w), w / 45 / 50 + 0.01f) << "frame " << frame;
        ASSERT_GE(std::min(a, b), -w - 0.01f);
        leftmost = std::min(leftmost, std::min(a, b));
        // The pictures travel to the left, so a first picture found right of 150 counts as having
        // been set back to the right-hand side.
        firstRestarted = firstRestarted || a > w / 2;
    }
    // Guards against a test that passes because nothing moved: one picture must have come within 5
    // of -300.
    EXPECT_LT(leftmost, -w + 5) << "the pictures went all the way";
    EXPECT_TRUE(firstRestarted);
}

TEST_F(LoginSceneTest, AFailingControllerFailsTheScene) {
    // The scene reports the failure by not coming into being, so callers get null and never a
    // scene without a controller.
    EXPECT_EQ(engine::createNode<ControllerlessLoginScene>(), nullptr);
}

TEST_F(LoginSceneTest, TheDataCentreReadsBackWhatWasSet) {
    LoginDataCenter* centre = LoginDataCenter::shareInstance();
    EXPECT_EQ(centre, LoginDataCenter::shareInstance());
    centre->setLogin_UserID(4711);
    centre->setLogin_PlayerId(305);
    centre->setLogin_Token("t-1");
    centre->setLogin_accounts("player");
    // userId and accounts are read directly, which shows that the setters write to the same values
    // the rest of the game uses.
    EXPECT_EQ(userId, 4711);
    EXPECT_EQ(centre->getLogin_UserID(), 4711);
    EXPECT_EQ(centre->getLogin_PlayerID(), 305);
    EXPECT_EQ(centre->getLogin_token(), "t-1");
    EXPECT_EQ(accounts, "player");
    // The data centre is shared by the whole process, so the account and token are emptied for the
    // tests that follow.
    centre->setLogin_accounts("");
    centre->setLogin_Token("");
}

} // namespace
