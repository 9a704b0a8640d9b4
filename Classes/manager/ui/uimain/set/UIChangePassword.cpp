/*
 * Runs the change-password window: the window class binds the layout and owns the logic, and the
 * logic sets up the boxes and answers the two buttons. After loading, initLogic must be called,
 * since it creates the logic that the forwarded clicks go to. Confirm compares the two entries,
 * sends the password and then closes; closing comes last because it may destroy both objects.
 */
#include "manager/ui/uimain/set/UIChangePassword.h"

#include "common/utils/Language.h"
#include "engine/base/Log.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "net/NetManager.h"

UI_LAYOUT_CREATE(UIChangePassword)

namespace {
// One message serves both refusals, entries that differ and entries that are empty.
constexpr int kDifferentText = 100302;
} // namespace

const UILayoutMembers<UIChangePassword>& UIChangePassword::layoutMembers() {
    static const UILayoutMembers<UIChangePassword> rows = {
        uiMember<&UIChangePassword::m_pUIChangePasswordConfirmBtn>("UIChangePasswordConfirmBtn"),
        uiMember<&UIChangePassword::m_pUIChangePasswordCloseBtn>("UIChangePasswordCloseBtn"),
        uiMember<&UIChangePassword::m_pUIChangePasswordInputbox>("UIChangePasswordInputbox"),
        uiMember<&UIChangePassword::m_pUIChangePasswordInputbox2>("UIChangePasswordInputbox2"),
    };
    return rows;
}

const UILayoutButtons<UIChangePassword>& UIChangePassword::layoutButtons() {
    static const UILayoutButtons<UIChangePassword> rows = {
        UI_BUTTON(UIChangePassword, UIChangePasswordConfirmBtn),
        UI_BUTTON(UIChangePassword, UIChangePasswordCloseBtn)};
    return rows;
}

// A second call keeps the first logic. If creation fails the window stays without one, and a later
// call tries again. The new logic is auto-released, so it has to be held here to outlive the
// current pool.
void UIChangePassword::initLogic() {
    if (m_pLogic)
        return;
    if (UIChangePasswordLogic* logic = UIChangePasswordLogic::createLogic(this))
        holdLogic(logic);
}

UI_FORWARD_BUTTON(UIChangePassword, UIChangePasswordConfirmBtn)
UI_FORWARD_BUTTON(UIChangePassword, UIChangePasswordCloseBtn)

UIChangePasswordLogic* UIChangePasswordLogic::createLogic(UIChangePassword* window) {
    auto* logic = new UIChangePasswordLogic();
    // Checked before autorelease, while the object still has this one owner. Deleting it after
    // autorelease would leave the pool with a dangling pointer.
    if (!logic->initUI(window)) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

// Fails only on a null window. A missing box is skipped and the setup still succeeds; confirming
// then reads that box as empty.
bool UIChangePasswordLogic::initUI(UIChangePassword* window) {
    if (!window)
        return false;
    // A plain pointer, because the window already holds the logic and a counted reference back
    // would keep both alive for good.
    m_pWindow = window;
    for (CustomEditBox* box : {window->getInputbox(), window->getInputbox2()}) {
        if (!box)
            continue;
        box->setInputMode(engine::kEditBoxInputModeAny);
        box->setMaxLength(kMaxLength);
        box->setPlaceHolder("");
        box->setInputFlag(engine::kEditBoxInputFlagPassword);
    }
    return true;
}

void UIChangePasswordLogic::onClickButtonCallBack_UIChangePasswordConfirmBtn(engine::Ref* /*sender*/,
                                                                             engine::ControlEvent /*event*/) {
    // Copied into strings, so the text doesn't depend on the boxes later on. A missing box reads
    // as empty, so nothing is sent unless both exist: "abc" against a missing box differs, and two
    // missing boxes are equal but empty.
    const std::string first = m_pWindow->getInputbox() ? m_pWindow->getInputbox()->getText() : std::string();
    const std::string second =
        m_pWindow->getInputbox2() ? m_pWindow->getInputbox2()->getText() : std::string();
    // An empty password is refused like a mistyped one: nothing is handed over.
    if (first != second || first.empty()) {
        UITips1::createAndShowInGameScene(Language::GetText(kDifferentText), nullptr, nullptr, nullptr,
                                          nullptr, nullptr);
        return;
    }
    // Sent before closing, as the window and this logic may be gone afterwards.
    NetManager::getInstance()->sendChangePassword(first);
    close();
    // Logs a fixed text and touches no member, which is what makes it permissible after close().
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIChangePasswordConfirmBtn");
}

void UIChangePasswordLogic::onClickButtonCallBack_UIChangePasswordCloseBtn(engine::Ref* /*sender*/,
                                                                           engine::ControlEvent /*event*/) {
    close();
    engine::log("onClickButtonCallBack_onClickButtonCallBack_UIChangePasswordCloseBtn");
}

// m_pWindow can't be null here: createLogic hands out a logic only after initUI has stored a
// window.
void UIChangePasswordLogic::close() {
    // Removing the window may destroy it and this logic with it: nothing of
    // either is used afterwards.
    m_pWindow->removeFromParent();
}
