/*
 * Runs the register window from two sources, server answers arriving through onEvent and clicks
 * arriving from the window. The answer to registration writes the account and password into the
 * boxes, the third button sends those texts as a login, and the answer to the login either asks
 * for the server list or shows the refusal. The flag m_bReady links the button to the scheduler: a
 * login clears it and reBtn sets it again.
 */
#include "manager/scene/login/UIRegisterLogic.h"

#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "manager/ModalDialog.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/LoginRoad.h"
#include "manager/scene/login/UIRegister.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "net/NetManager.h"

namespace {

constexpr const char* kSource = "Classes/manager/scene/login/UIRegisterLogic";
constexpr Events::CallbackEventID kRegisterAnswered = 471;
constexpr Events::CallbackEventID kOwnLoginAnswered = 472;
constexpr int kBoxMaxLength = 64;

// Event texts travel as untyped pointers to zero-terminated strings. A null one becomes an empty
// string, so callers can build a std::string from the result.
const char* textOf(void* pointer) {
    return pointer ? static_cast<const char*>(pointer) : "";
}

void prepareBox(CustomEditBox* box) {
    if (!box)
        return;
    box->setTextAlignment(engine::kTextAlignmentLeft);
    box->initString(kBoxMaxLength, "");
    // The register service fills the boxes; the player cannot edit them.
    box->setEnabled(false);
}

} // namespace

// Runs init before handing the object out, so a returned logic has its boxes prepared and its
// events registered.
UIRegisterLogic* UIRegisterLogic::createRegisterLogic(UIRegister* window) {
    return engine::createRefWith<UIRegisterLogic>(
        [&](UIRegisterLogic* logic) { return logic->init(window); });
}

UIRegisterLogic::~UIRegisterLogic() {
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

bool UIRegisterLogic::init(UIRegister* window) {
    // A plain pointer back: the window holds this logic, and a counted reference in return would
    // keep both alive for ever.
    m_pWindow = window;
    // A null window is accepted: the events are still registered, and the handlers test m_pWindow
    // before using it.
    if (window) {
        prepareBox(window->getAccountBox());
        prepareBox(window->getPasswordBox());
        // Hiding the box does not empty it; the third button still reads the password from it.
        if (CustomEditBox* password = window->getPasswordBox())
            password->setVisible(false);
        if (engine::LabelTTF* caption = window->getPasswordCaption())
            caption->setVisible(false);
    }
    registerEvent();
    return true;
}

void UIRegisterLogic::registerEvent() {
    // Both events share one listener, which tells them apart by eventID.
    const auto listener = static_cast<Events::EVENT_EXE>(&UIRegisterLogic::onEvent);
    Events::EventInterface::PushCallbackEvent(kRegisterAnswered, this, listener);
    Events::EventInterface::PushCallbackEvent(kOwnLoginAnswered, this, listener);
}

int UIRegisterLogic::onEvent(Events::EventInfo& info) {
    try {
        Events::EVENTPARAM* param = info.executeParam;
        if (!param) {
            engine::checkLine(kSource, "onEvent", __LINE__);
            return 1;
        }
        switch (info.eventID) {
        case kRegisterAnswered:
            // A first number of 1 or more means success. With 0 the boxes keep their texts, but
            // the waiting dialog below is hidden either way, so a refusal does not leave it up.
            if (param->nParam1[0] >= 1 && m_pWindow) {
                if (CustomEditBox* account = m_pWindow->getAccountBox())
                    account->setText(textOf(param->pParam[1]));
                // Only the hidden, disabled box holds the password.
                if (CustomEditBox* password = m_pWindow->getPasswordBox())
                    password->setText(textOf(param->pParam[2]));
            }
            // The wait belongs to the login controller of the running login scene.
            if (LoginLogic* login = loginroad::runningLoginLogic())
                if (ModalDialog* waiting = login->getModalDialog())
                    waiting->changeShowOrHide(false);
            return 1;
        case kOwnLoginAnswered:
            // Here too 1 or more is success and leads on to the server list. Otherwise the first
            // text slot used, index 1, holds the message to show.
            if (param->nParam1[0] >= 1)
                NetManager::getInstance()->getMyServerList();
            else
                showMessage(textOf(param->pParam[1]));
            return 1;
        default:
            engine::checkLine(kSource, "onEvent", __LINE__);
            return 1;
        }
    } catch (...) {
        // Whatever is thrown above is reported here instead of passing into the event dispatch.
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "");
        return 1;
    }
}

void UIRegisterLogic::showMessage(const std::string& text) {
    if (!m_pWindow)
        return;
    // The cast yields null both for a missing node and for one of another type, and then no
    // message appears.
    auto* box =
        dynamic_cast<UITips1*>(CCBLoader::GetMe()->GetNode("20130603/Files/Tips/UITips1.ccbi", nullptr));
    if (!box)
        return;
    // Added first, so that the box has its parent when it is centred.
    m_pWindow->addChild(box);
    box->initDate(text, nullptr, nullptr, nullptr, nullptr, nullptr);
    box->setIsUImain(false);
    box->centerToParentWindow();
    box->setIsClickAndVisible(true, true);
}

void UIRegisterLogic::reBtn(float /*dt*/) {
    // The timer repeats, so it removes itself on its first run.
    engine::Director::getInstance()->getScheduler()->unscheduleSelector(
        engine::scheduleSelector(&UIRegisterLogic::reBtn), this);
    m_bReady = true;
}

void UIRegisterLogic::onClickButtonCallBack_UIRegisterBtn1(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIRegisterBtn1");
}

void UIRegisterLogic::onClickButtonCallBack_UIRegisterBtn2(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIRegisterBtn2");
}

void UIRegisterLogic::onClickButtonCallBack_UIRegisterBtn3(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIRegisterBtn3");
    // After a login at 0 s, a click at 1 s ends here; once reBtn has run at about 2 s, the next
    // click logs in again.
    if (!m_bReady || !m_pWindow)
        return;
    CustomEditBox* account = m_pWindow->getAccountBox();
    CustomEditBox* password = m_pWindow->getPasswordBox();
    NetManager::getInstance()->myLogin(account ? account->getText() : std::string(),
                                       password ? password->getText() : std::string());
    m_bReady = false;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    const engine::SelSchedule pause = engine::scheduleSelector(&UIRegisterLogic::reBtn);
    // Removing any earlier timer first leaves a single pause running, counted from this click.
    scheduler->unscheduleSelector(pause, this);
    scheduler->scheduleSelector(pause, this, kButtonPause, false);
}
