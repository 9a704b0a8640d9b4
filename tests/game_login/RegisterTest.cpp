/*
 * Tests the registration window, the web service's own-account answers and the passport window.
 * Events 471 and 472 join the first two: the net manager turns an answer into an event with the
 * result in nParam1[0] and texts in pParam[1] and pParam[2], and the window reacts to it. The
 * window tests raise these events directly, while the answer test sends real requests to the local
 * peer and listens for what comes out.
 */
#include <gtest/gtest.h>

#include <string>

#include "LoginFixture.h"
#include "common/Event/EventInterface.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/ModalDialog.h"
#include "manager/scene/login/UIPassport.h"
#include "manager/scene/login/UIRegister.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "net/NetManager.h"
#include "support/LayoutSource.h"

using logintest::LoginTest;
using nettest::EventLog;

namespace {

// The window has five direct children here; the own-login test relies on that number to tell that
// no box was added.
const char kRegisterLayout[] = R"(
node UIRegister
  size contentSize 600 400
  node CustomEditBox root LoginAccountInputbox1
    size preferedSize 200 40
  node CustomEditBox root LoginAccountInputbox2
    size preferedSize 200 40
  node CCSpriteButton root UIRegisterBtn3
    blockControl ccControl "onClickUIRegisterBtn3:" root 32
  node CCLabelTTF root mima
  node CCLabelTTF root zhanghao
)";

class RegisterTest : public LoginTest {
protected:
    // Puts the window into the running scene before initLogic starts its controller. The result is
    // null when the layout did not give a UIRegister, so callers assert on it before use.
    UIRegister* loadRegister() {
        testsupport::writeLayoutSource(temp, "package/register.ccbi", kRegisterLayout);
        auto* window = dynamic_cast<UIRegister*>(CCBLoader::GetMe()->GetNode("register.ccbi", nullptr));
        EXPECT_NE(window, nullptr);
        if (window) {
            engine::Director::getInstance()->getRunningScene()->addChild(window);
            window->initLogic();
        }
        return window;
    }
    // The parameter block lives on this stack frame and the texts are only lent, so a handler has
    // to copy whatever it wants to keep after the call.
    static void raise(int id, int result, const char* first, const char* second = nullptr) {
        Events::EVENTPARAM param;
        param.nParam1[0] = result;
        param.pParam[1] = const_cast<char*>(first);
        param.pParam[2] = const_cast<char*>(second);
        Events::EventInterface::ExecuteCallbackEvent(id, &param);
    }
    // An own-account request as the web service would answer it.
    void ask(const char* tag, const std::string& answer) {
        useHttpPeer();
        http->answer("GET", "/own", 200, answer, "application/json");
        auto* request = new engine::HttpRequest;
        request->setUrl(http->url("/own"));
        request->setRequestType(engine::HttpRequest::Type::Get);
        // The address is the same for each request, so the tag is what tells the callback whether
        // a registration or a login was answered.
        request->setTag(tag);
        request->setResponseCallback(&net(), &NetManager::onHttpRequestCompletedForMYRegisterOrLogin);
        engine::HttpClient::getInstance()->send(request);
        // Gives up the reference that came with new; the wait below still needs the client to
        // complete the request.
        request->release();
        waitForAnswers();
    }
};

} // namespace

TEST_F(RegisterTest, ARegisterAnswerFillsTheHiddenDisabledBoxesAndEndsTheWait) {
    UIRegister* window = loadRegister();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(window->getLogic(), nullptr);
    EXPECT_FALSE(window->getPasswordBox()->isVisible());
    EXPECT_FALSE(window->getPasswordCaption()->isVisible());
    EXPECT_FALSE(window->getAccountBox()->isEnabled());
    EXPECT_FALSE(window->getPasswordBox()->isEnabled());

    // The wait is opened by hand, so that finding it closed afterwards can only be the work of the
    // event.
    logic->getModalDialog()->showUI();
    raise(471, 1, "new-account", "s3cret");
    EXPECT_EQ(window->getAccountBox()->getText(), "new-account");
    EXPECT_EQ(window->getPasswordBox()->getText(), "s3cret");
    EXPECT_FALSE(window->getPasswordBox()->isVisible());
    EXPECT_FALSE(logic->getModalDialog()->isActive());

    // A refusal leaves the boxes and still ends the wait.
    logic->getModalDialog()->showUI();
    // With result 0 the first text is a message and not an account, so "no" must not end up in the
    // account box.
    raise(471, 0, "no");
    EXPECT_EQ(window->getAccountBox()->getText(), "new-account");
    EXPECT_FALSE(logic->getModalDialog()->isActive());
}

TEST_F(RegisterTest, ARefusedOwnLoginShowsTheMessageInAOneButtonBox) {
    UIRegister* window = loadRegister();
    ASSERT_NE(window, nullptr);
    raise(472, 1, nullptr);
    EXPECT_EQ(window->getChildrenCount(), 5u) << "a success opens no box";
    raise(472, 0, "wrong password");
    UITips1* box = nullptr;
    // The box is added as a child of the window, so it is found by class among the children.
    for (engine::Ref* child : window->getChildren()->data())
        if (auto* tips = dynamic_cast<UITips1*>(child))
            box = tips;
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(box->getIsUImain());
    EXPECT_EQ(box->getLabel()->getString(), "wrong password");
}

TEST_F(RegisterTest, TheLoginButtonWorksOnceEveryTwoSeconds) {
    UIRegister* window = loadRegister();
    ASSERT_NE(window, nullptr);
    UIRegisterLogic* registerLogic = window->getLogic();
    window->onClickButtonCallBack_UIRegisterBtn3(nullptr, 0);
    EXPECT_FALSE(registerLogic->isReady());
    step(1.0f);
    // A press while paused changes nothing, so the pause still ends 2 s after the first.
    window->onClickButtonCallBack_UIRegisterBtn3(nullptr, 0);
    // 1.0 s and 1.05 s make 2.05 s since the first press. Had the second press restarted the
    // pause, only 1.05 s of it would have passed and the button would still be off.
    step(1.05f);
    EXPECT_TRUE(registerLogic->isReady());
}

TEST_F(RegisterTest, OwnAccountAnswersRaiseTheirEventsAndKeepThePasswordOutOfTheLog) {
    // Keeps copies of the last event's result and texts. A null text is stored as an empty string,
    // so the cases can compare it with "".
    struct Seen : engine::Ref {
        int result = -1;
        std::string first, second;
        int onEvent(Events::EventInfo& info) {
            result = info.executeParam->nParam1[0];
            first =
                info.executeParam->pParam[1] ? static_cast<const char*>(info.executeParam->pParam[1]) : "";
            second =
                info.executeParam->pParam[2] ? static_cast<const char*>(info.executeParam->pParam[2]) : "";
            return 1;
        }
    };
    engine::RefPtr<Seen> seen(new Seen);
    // The new object starts with one reference and the RefPtr adds another; this leaves the RefPtr
    // as the only owner.
    seen->release();
    // Both ids lead to the same handler, so the cases check what an event carries and not which of
    // the two was raised.
    for (int id : {471, 472})
        Events::EventInterface::PushCallbackEvent(id, seen.get(),
                                                  static_cast<Events::EVENT_EXE>(&Seen::onEvent));
    // A ret of 0 becomes result 1 and the other codes become 0. The first text is the account name
    // for a successful registration but the service's message for a refusal: ret 5 with "taken"
    // gives 0, "taken" and an empty second text.
    struct Case {
        const char* tag;
        const char* answer;
        int result;
        const char* first;
        const char* second;
    } cases[] = {
        {"myRegister", R"({"ret":0,"loginname":"acc-1","password":"pw-1"})", 1, "acc-1", "pw-1"},
        {"user_myRegister", R"({"ret":5,"message":"taken"})", 0, "taken", ""},
        {"myLogin", R"({"ret":0})", 1, "", ""},
        {"myLogin", R"({"ret":2,"message":"bad"})", 0, "bad", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        // Without this a case whose answer raised no event could pass on the result of the case
        // before it.
        seen->result = -1;
        ask(c.tag, c.answer);
        EXPECT_EQ(seen->result, c.result);
        EXPECT_EQ(seen->first, c.first);
        EXPECT_EQ(seen->second, c.second);
    }
    // The event table is shared and would keep pointing at the listener, which is freed at the end
    // of this test.
    Events::EventInterface::DelCallbackEventByObject(seen.get());
    for (const engine::LogLine& line : log->lines())
        EXPECT_EQ(line.text.find("pw-1"), std::string::npos) << line.text;
}

TEST_F(RegisterTest, PassportButtonsWaitForAController) {
    const std::string layout = "node UIPassport\n  node CCControlButton root PassportEnterBtn\n"
                               "    blockControl ccControl \"onClickPassportEnterBtn:\" root 32\n";
    testsupport::writeLayoutSource(temp, "package/passport.ccbi", layout);
    auto* window = dynamic_cast<UIPassport*>(CCBLoader::GetMe()->GetNode("passport.ccbi", nullptr));
    ASSERT_NE(window, nullptr);
    // No controller is set yet, and the press has to get through without one.
    window->onClickButtonCallBack_PassportEnterBtn(nullptr, 0);
    window->setLoginLogic(logic);
    // Passing null does not take the controller away; the first one stays.
    window->setLoginLogic(nullptr);
    EXPECT_EQ(window->getLogic(), logic);
    EXPECT_NE(window->onResolveCCBCCControlSelector(window, "onClickPassportOneClickRegisterBtn:"), nullptr);
    EXPECT_NE(window->onResolveCCBCCControlSelector(window, "onClickGapButton:"), nullptr);
    // Names are matched letter by letter, so the "Rigister" spelling finds nothing. The last check
    // shows that the target must be the window itself: a known name with another object gives
    // null.
    EXPECT_EQ(window->onResolveCCBCCControlSelector(window, "onClickPassportOneClickRigisterBtn:"), nullptr);
    EXPECT_EQ(window->onResolveCCBCCControlSelector(logic, "onClickPassportEnterBtn:"), nullptr);
}
