/*
 * Runs the wealth-of-heaven window from hidden creation to removal. init builds the window and
 * attaches it to the HUD when there is one, OpenUIWealthHeaven sends the request, and
 * InitUIWealthHeaven starts the countdown and reveals the window. The three button handlers end in
 * releaseUI, after which m_pWindow is null and init can build a new window.
 */
#include "manager/ui/uimain/Activity/UIWealthofHeavenLogic.h"

#include "Packets/Activity/HeavenMessages.h"
#include "common/Packet/SocketIOStream.h"
#include "data/faction/FactionPacket.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/KeepUntilFrameEnd.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/UIWealthofHeaven.h"

UIWealthofHeavenLogic* UIWealthofHeavenLogic::createUIWealthofHeavenLogic() {
    return engine::createRef<UIWealthofHeavenLogic>();
}

UIWealthofHeavenLogic::~UIWealthofHeavenLogic() {
    releaseUI();
}

bool UIWealthofHeavenLogic::init() {
    // A second call keeps the window already held, so the HUD gets no duplicate.
    if (m_pWindow)
        return true;
    auto* window =
        dynamic_cast<UIWealthofHeaven*>(CCBLoader::GetMe()->GetNode(UIWealthofHeaven::kLayoutPath, this));
    if (!window)
        return true;
    m_pWindow.reset(window);
    if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
        hud->addChild(window);
    window->setUIWealthofHeavenLogic(this);
    window->centerToParentWindow();
    window->setIsClickAndVisible(false, false);
    return true;
}

void UIWealthofHeavenLogic::OpenUIWealthHeaven() {
    Packets::CGActivityHeavenUIReq request;
    SocketOutputStream::SendPacket(&request);
}

void UIWealthofHeavenLogic::InitUIWealthHeaven(int count, int seconds) {
    // Without a window, before init or after releaseUI, the numbers are dropped and not stored for
    // later.
    if (!m_pWindow)
        return;
    m_pWindow->beginDownTime(count, seconds);
    m_pWindow->setIsClickAndVisible(true, true);
}

void UIWealthofHeavenLogic::releaseUI() {
    UIWealthofHeaven* window = m_pWindow.get();
    if (!window || !window->getParent())
        return;
    // The window may go inside its own button's press or its own tick.
    keepUntilFrameEnd({window});
    // keepUntilFrameEnd can hold the window past this call, so its tick is stopped explicitly.
    window->unschedule(&UIWealthofHeaven::downTime);
    window->setIsClickAndVisible(false, false);
    window->removeFromParent();
    m_pWindow.reset();
}

void UIWealthofHeavenLogic::onClickButtonCallBack_UIWealthofHeavenBtn01(engine::Ref*, engine::ControlEvent) {
    // The request to leave goes out first, and the window closes without waiting for an answer.
    FactionPacket::requestLeaveCopy();
    releaseUI();
}

void UIWealthofHeavenLogic::onClickButtonCallBack_UIWealthofHeavenBtn02(engine::Ref*, engine::ControlEvent) {
    releaseUI();
}

void UIWealthofHeavenLogic::onClickButtonCallBack_UIWealthofHeavenCloseBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    releaseUI();
}
