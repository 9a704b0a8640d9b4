/*
 * Prepares the edit box once the layout has loaded and ends the window from either button.
 * Redeeming reads the text, sends it and leaves at once, so the server's answer is not handled
 * here.
 */
#include "manager/ui/uimain/Activity/UIActivityCDKey.h"

#include "Packets/Activity/CDKeyMessages.h"
#include "common/Packet/SocketIOStream.h"
#include "manager/scene/game/GameScene.h"
#include "manager/ui/UIMainLogic.h"

UI_LAYOUT_CREATE(UIActivityCDKey)

const UILayoutMembers<UIActivityCDKey>& UIActivityCDKey::layoutMembers() {
    using W = UIActivityCDKey;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUIActivityCDKeyCloseBtn>("UIActivityCDKeyCloseBtn"),
        uiMember<&W::m_pUIActivityCDKeyBtn01>("UIActivityCDKeyBtn01"),
        uiMember<&W::m_pUIActivityCDKeytxt001>("UIActivityCDKeytxt001"),
        uiMember<&W::m_pUIActivityCDKeypic>("UIActivityCDKeypic"),
        uiMember<&W::m_pUIActivityCDKeyEditBox>("UIActivityCDKeyEditBox"),
    };
    return rows;
}

const UILayoutButtons<UIActivityCDKey>& UIActivityCDKey::layoutButtons() {
    static const UILayoutButtons<UIActivityCDKey> rows = {
        UI_BUTTON(UIActivityCDKey, UIActivityCDKeyCloseBtn),
        UI_BUTTON(UIActivityCDKey, UIActivityCDKeyBtn01),
    };
    return rows;
}

void UIActivityCDKey::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // The box is null when the layout did not bind it, and there is nothing to set up then.
    if (!m_pUIActivityCDKeyEditBox)
        return;
    m_pUIActivityCDKeyEditBox->initString(kCodeLength, "");
    m_pUIActivityCDKeyEditBox->setInputMode(engine::kEditBoxInputModeAny);
    // The window is the box's delegate, but its edit callbacks are empty: the text is read only
    // when redeem is pressed.
    m_pUIActivityCDKeyEditBox->setDelegate(this);
}

void UIActivityCDKey::leave() {
    setIsClickAndVisible(false, true);
    GameScene* scene = GameScene::getRunningGameScene();
    // With no running game scene or no HUD, the window is hidden and nothing more happens.
    if (UIMainLogic* hud = scene ? scene->getUIMainLogic() : nullptr)
        hud->releaseUIActivityCDKey();
}

void UIActivityCDKey::onClickButtonCallBack_UIActivityCDKeyCloseBtn(engine::Ref*, engine::ControlEvent) {
    leave();
}

void UIActivityCDKey::onClickButtonCallBack_UIActivityCDKeyBtn01(engine::Ref*, engine::ControlEvent) {
    // The code is never written to the log.
    Packets::CGActivityCDKey request;
    // Without an edit box the request still goes out, with the code left at its default.
    if (m_pUIActivityCDKeyEditBox)
        request.m_strCode = m_pUIActivityCDKeyEditBox->getText();
    SocketOutputStream::SendPacket(&request);
    // Leaving comes last, because the text must be read before the HUD is told to release the
    // window.
    leave();
}
