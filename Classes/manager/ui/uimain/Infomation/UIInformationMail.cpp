/*
 * Shows one mail in a window of its own and lets the player take its attachments. The row that was
 * clicked adds the window to the mail box, gives it the logic and then the mail, which is passed
 * on to the scrolled content. Either button ends with the window removed.
 */
#include "manager/ui/uimain/Infomation/UIInformationMail.h"

#include "Packets/Information/CGEmailGet.h"
#include "common/Packet/SocketIOStream.h"
#include "manager/ui/uimain/Infomation/UIScrollInformationMail.h"

UI_LAYOUT_CREATE(UIInformationMail)

const UILayoutMembers<UIInformationMail>& UIInformationMail::layoutMembers() {
    using W = UIInformationMail;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pSettingCloseBtn>("SettingCloseBtn"),
        uiMember<&W::m_pgetBtn>("getBtn"),
        uiMember<&W::m_pscrollview>("scrollview"),
    };
    return rows;
}

const UILayoutButtons<UIInformationMail>& UIInformationMail::layoutButtons() {
    static const UILayoutButtons<UIInformationMail> rows = {
        UI_BUTTON(UIInformationMail, SettingCloseBtn),
        UI_BUTTON(UIInformationMail, GetBtn),
    };
    return rows;
}

void UIInformationMail::setUIMailLogic(UIMailLogic* logic) {
    if (logic)
        m_pLogic = logic;
}

UIScrollInformationMail* UIInformationMail::getContent() const {
    return m_pscrollview ? dynamic_cast<UIScrollInformationMail*>(m_pscrollview->getContainer()) : nullptr;
}

void UIInformationMail::initView(CEamilList::CEamil mail) {
    m_mail = std::move(mail);
    UIScrollInformationMail* content = getContent();
    if (content)
        content->initView(m_mail);
    if (m_pscrollview)
        m_pscrollview->topContent();
    // Nothing here enables the button again, which suits a window made anew for each opening.
    if (m_mail.isTaken == 1 && m_pgetBtn)
        m_pgetBtn->setEnabled(false);
    if (m_pscrollview && content) {
        m_pscrollview->setContentSize(content->getContentSize());
        // Scrolled to the top a second time, since the new content size moves where the top lies.
        m_pscrollview->topContent();
    }
}

void UIInformationMail::close() {
    // Taken out of its parent, the window would end inside its own handler.
    engine::RefPtr<UIInformationMail> self(this);
    setIsClickAndVisible(false, true);
    removeFromParent();
}

void UIInformationMail::onClickButtonCallBack_SettingCloseBtn(engine::Ref*, engine::ControlEvent) {
    close();
}

void UIInformationMail::onClickButtonCallBack_GetBtn(engine::Ref*, engine::ControlEvent) {
    Packets::CGEmailGet take;
    take.m_nMailId = m_mail.mailId;
    SocketOutputStream::SendPacket(&take);
    // Comes last because close() may free the window once it drops its own reference, and m_mail
    // with it.
    close();
}
