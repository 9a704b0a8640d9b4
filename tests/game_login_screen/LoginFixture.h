/*
 * Runs the real login controller, window and scene against layout text written to disk and a host
 * that only records calls. The strings hold the layouts, and LoginTest writes them out in SetUp
 * together with the text rows the boxes look up. A test picks a channel if it needs one, then
 * calls runLogin, which makes the scene current, steps one frame and hands back the controller.
 * The remaining helpers read the window's nodes through that controller. The channel lives in a
 * singleton, so TearDown has to put it back.
 */
#pragma once
// The login screen over the stand-in host: the login window's layout (a part
// of its nodes, enough for the pages, buttons and boxes the tests press), the
// delete-role dialog, the message boxes and the quit box, the texts of the
// boxes, and a 1280 x 720 screen.
#include <string>
#include <vector>

#include "common/utils/SDK_Tlatform.h"
#include "engine/jni/Jni.h"
#include "game_ui/UiFixture.h"
#include "manager/ModalDialog.h"
#include "manager/scene/login/LoginGameScene.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/UILogin.h"
#include "support/LayoutSource.h"
#include "support/TipsLayouts.h"
#include "support/jvm/JvmHarness.h"

namespace logintest {

using testsupport::HostStandIn;
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

// The window's layout. "LoginFirstLabel01" is a sprite here (a label in the window),
// "LoginServerLastSelectNode" a plain node, "LoginLocalLayer" is left out.
inline const char kLoginLayout[] = R"(
node UILogin
  size contentSize 1280 720
  node CCNode root blacktop
  node CCNode root blackfloor
  node CCSprite root UILoginLogo01
  node CCNode root UILoginLogoNode01
  node CCNode root UILoginLogoNode02
  node CCLabelTTF root LoginClientVersionLabel
  node CCLabelTTF root LoginResourceVersionLabel
  node CCLayer root LoginAccountLayer
    node CCLabelTTF root AccountErrorTip
    node CCLabelTTF root AccountErrorTip2
      text string "tip text"
    node CustomEditBox root LoginAccountInputbox1
      size preferedSize 200 40
    node CustomEditBox root LoginAccountInputbox2
      size preferedSize 200 40
    node CCSpriteButton root LoginAccountBtn1
      blockControl ccControl "onClickLoginAccountBtn1:" root 32
    node CCSpriteButton root LoginCoverBtn1
      blockControl ccControl "onClickLoginCoverBtn1:" root 32
    node CCSpriteButton root LoginCoverBtn2
      blockControl ccControl "onClickLoginCoverBtn2:" root 32
    node CCNode root LoginPlatformLayer
      node CCControlButton root LoginLoginBtn
        position position 100 100
        blockControl ccControl "onClickLoginLoginBtn:" root 32
      node CCControlButton root LoginEnterGameBtn
        blockControl ccControl "onClickLoginEnterGameBtn:" root 32
      node CCSprite root LoginFirstLabel01
      node CCLabelTTF root LoginName
      node CCLabelTTF root LoginFirstLabel02
      node CCControlButton root LoginLogoutBtn
        blockControl ccControl "onClickLoginLogoutBtn:" root 32
    node CCNode root LoginPlatformZelqLayer
      node CCControlButton root LoginPlatformZelqLayerLogoutBtn
  node CCLayer root LoginServerLayer
    node CCSpriteButton root LoginServerBackBtn
      blockControl ccControl "onClickLoginServerBackBtn:" root 32
    node CustomTableView root ScrollLoginServerList
      size contentSize 592 174
    node CCNode root LoginServerLastSelectNode
  node CCLayer root CreateRoleLayer
  node CCLayer root ChooseRoleLayer
    node CCNode root LoginChooseRoleNode1
      position position 100 300
    node CCSpriteButton root LoginChooseRoleBtn1
      position position 1000 100
    node CCBFile root DeleteRoleDlg
      file ccbFile "20130603/Files/Login/UILoginDeleteRole.ccb"
)";

// DeleteMPtxt is a sprite here on purpose: the dialog expects a label, and a test checks that the
// member then binds empty. Turning it into a label breaks that test.
inline const char kDeleteRoleLayout[] = R"(
node UILoginDeleteRole
  size contentSize 400 300
  node CCControlButton root PopupBigClose
    blockControl ccControl "onClickTeamPopupBigClosebtn:" root 32
  node CCLabelTTF root DeletePlayerIDtxt
  node CCSprite root DeleteMPtxt
  node CCLabelTTF root DeleteLvtxt
  node CCSpriteButton root ChooseRolecancel
    blockControl ccControl "onClickChooseRolecancel:" root 32
  node CCSpriteButton root ChooseRoleDelete
    blockControl ccControl "onClickChooseRoleDelete:" root 32
)";

inline const char kTips05Layout[] = R"(
node UITips05
  size contentSize 400 300
  node CCLabelTTF root Msg
  node CCSprite root Tips05Icon
  node CCLabelTTF root Tips05Times
)";

inline const char kQuitLayout[] = R"(
node UIQuitTips
  node CCControlButton root QuitTipscancel
    blockControl ccControl "onClickQuitTipscancel:" root 32
  node CCControlButton root QuitTipsBtn
    blockControl ccControl "onClickQuitTipsBtn:" root 32
)";

class LoginTest : public UiTest {
protected:
    // The base class goes first, because the database and the temporary folder used below come
    // from it. The call record is emptied here, so counts from an earlier test do not carry over.
    void SetUp() override {
        UiTest::SetUp();
        engine::jni::setJavaVM(testsupport::Jvm::vm());
        HostStandIn::reset();
        // The tests compare against these exact strings: 358 is the text after a lost connection,
        // 100023 that of tip kind 2, 100024 that of tip kind 1 and 100325 that of the missing-app
        // box. Changing a text here means changing the expectation there.
        packageDb("INSERT INTO t_language_flash (id, keyid, f_text) VALUES "
                  "(358, 'a', 'Try again'), (100023, 'b', 'Network failure'), "
                  "(100024, 'c', 'Reconnecting'), (100325, 'd', 'App missing'), (356, 'e', 'Waiting');");
        writeLayouts();
    }
    // Assigns a fresh object over the shared platform instance, so a channel set by one test is
    // gone in the next while pointers to the instance stay valid.
    void TearDown() override {
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        UiTest::TearDown();
    }

    // The files go under package/, while the loader is asked for paths without that prefix, such
    // as 20130603/Files/Login/UILogin.ccbi. The names end in .ccbi even though the window's layout
    // names the dialog's file with .ccb.
    void writeLayouts() {
        const std::string login = "package/20130603/Files/Login/";
        testsupport::writeLayoutSource(temp, login + "UILogin.ccbi", kLoginLayout);
        testsupport::writeLayoutSource(temp, login + "UILoginDeleteRole.ccbi", kDeleteRoleLayout);
        testsupport::writeLayoutSource(temp, login + "UIQuitTips.ccbi", kQuitLayout);
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Tips/UITips05.ccbi", kTips05Layout);
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Tips/UITips1.ccbi",
                                       testsupport::kTips1Layout);
    }

    // Call it before runLogin: the tests that depend on the channel set it first and then build a
    // new scene.
    static void setChannel(int channel) { SDK_Tlatform::getTlatform()->m_nChannelId = channel; }

    // A login scene as the running scene, its controller returned.
    LoginLogic* runLogin(bool autoLogin = false) {
        // The plain case calls scene() without an argument, so the default is tested too.
        engine::Scene* scene = autoLogin ? LoginGameScene::scene(true) : LoginGameScene::scene();
        // The director accepts a first scene only through runWithScene and later ones through
        // replaceScene. Having both lets a test call runLogin again in a loop, for example once
        // per channel.
        engine::Director* director = engine::Director::getInstance();
        if (director->getRunningScene())
            director->replaceScene(scene);
        else
            director->runWithScene(scene);
        // A replaced scene takes over at the next frame, so without this step the old one would
        // still be running when the test goes on.
        frames.step(1.0f / 60);
        // Finds the login layer by its tag inside the scene. A missing layer gives null here and a
        // null controller to the caller, which is why the tests assert the result first.
        loginScene = dynamic_cast<LoginGameScene*>(scene->getChildByTag(GAME_SCENE_TAG));
        return loginScene ? loginScene->getLoginLogic() : nullptr;
    }

    // Null means either that the controller has no window or that the window bound nothing under
    // that name. The logic pointer itself must not be null.
    static engine::Node* member(LoginLogic* logic, const char* name) {
        return logic->getUILogin() ? logic->getUILogin()->getMember(name) : nullptr;
    }
    // Looks at the node's own flag and not at its parents'. A button can count as shown inside a
    // hidden layer, as the channel table test relies on for LoginPlatformZelqLayerLogoutBtn.
    static bool shown(LoginLogic* logic, const char* name) {
        engine::Node* node = member(logic, name);
        return node && node->isVisible();
    }
    // The pages shown, by sub-layer.
    static std::vector<int> pagesShown(LoginLogic* logic) {
        // Position i in the list stands for page i + 1, so the order must follow the KSubLayer
        // values: LoginAccountLayer gives 1 and ChooseRoleLayer gives 4. Two pages left visible
        // together would both appear, which makes a comparison with one number also a check that
        // the others are hidden.
        std::vector<int> pages;
        const char* names[] = {"LoginAccountLayer", "LoginServerLayer", "CreateRoleLayer", "ChooseRoleLayer"};
        for (int i = 0; i < 4; ++i)
            if (shown(logic, names[i]))
                pages.push_back(i + 1);
        return pages;
    }
    static int countCalls(const std::string& method) { return HostStandIn::count(method); }

    // Set by runLogin and not owned. Each further runLogin overwrites it, so pointers taken from
    // the earlier scene must not be used afterwards.
    LoginGameScene* loginScene = nullptr;
};

} // namespace logintest
