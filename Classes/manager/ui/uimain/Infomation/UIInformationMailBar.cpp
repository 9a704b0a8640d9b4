/*
 * Draws one mail's row and answers its clicks. Opening sends a read request for an unread mail and
 * puts a detail window into the mail box; deleting first checks that the attachments are taken,
 * then asks, and the request itself is sent from the confirmation. The row acts on its own copy of
 * the mail and does not change it after initView, so a new state shows once a row is filled again.
 */
#include "manager/ui/uimain/Infomation/UIInformationMailBar.h"

#include "Packets/Information/CGEmailDelete.h"
#include "Packets/Information/CGEmailRead.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Infomation/UIInformationMail.h"
#include "manager/ui/uimain/Infomation/UIMail.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"

UI_LAYOUT_CREATE(UIInformationMailBar)

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/Infomation/UIInformationMailBar";

void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}
} // namespace

const UILayoutMembers<UIInformationMailBar>& UIInformationMailBar::layoutMembers() {
    using W = UIInformationMailBar;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pMailBarNodeBtn>("MailBarNodeBtn"),
        uiMember<&W::m_pMailBarNodeLabel1>("MailBarNodeLabel1"),
        uiMember<&W::m_pMailBarNodeLabel2>("MailBarNodeLabel2"),
        uiMember<&W::m_pMailBarNodeIconRed>("MailBarNodeIconRed"),
        uiMember<&W::m_pMailBarNodeIconGray>("MailBarNodeIconGray"),
        uiMember<&W::m_pMailBarNodeDelBtn>("MailBarNodeDelBtn"),
    };
    return rows;
}

const UILayoutButtons<UIInformationMailBar>& UIInformationMailBar::layoutButtons() {
    static const UILayoutButtons<UIInformationMailBar> rows = {
        UI_BUTTON(UIInformationMailBar, MailBarNodeBtn),
        UI_BUTTON(UIInformationMailBar, MailBarNodeDelBtn),
    };
    return rows;
}

void UIInformationMailBar::setUIMailLogic(UIMailLogic* logic) {
    if (logic)
        m_pLogic = logic;
}

void UIInformationMailBar::initView(CEamilList::CEamil mail) {
    m_mail = std::move(mail);
    if (m_pMailBarNodeLabel1)
        m_pMailBarNodeLabel1->setString(m_mail.rowText);
    if (m_pMailBarNodeLabel2)
        m_pMailBarNodeLabel2->setString(m_mail.title);
    // Both icons go off first, so a row filled a second time shows only one. Grey needs isTaken to
    // be exactly 1; a 0 or another value gives red.
    show(m_pMailBarNodeIconRed.get(), false);
    show(m_pMailBarNodeIconGray.get(), false);
    show(m_mail.isTaken == 1 ? m_pMailBarNodeIconGray.get() : m_pMailBarNodeIconRed.get(), true);
}

void UIInformationMailBar::onClickButtonCallBack_MailBarNodeBtn(engine::Ref*, engine::ControlEvent) {
    try {
        // Sent before the window is built, so the request goes out even when the detail window
        // cannot be made.
        if (m_mail.isRead != 1) {
            Packets::CGEmailRead read;
            read.m_nMailId = m_mail.mailId;
            SocketOutputStream::SendPacket(&read);
        }
        UIMail* box = m_pLogic ? m_pLogic->getUIMail() : nullptr;
        auto* detail =
            dynamic_cast<UIInformationMail*>(CCBLoader::GetMe()->GetNode(UIMailLogic::kDetailLayout, this));
        // A null logic ends here too, since it gives no box; below this point m_pLogic is set.
        if (!box || !detail)
            return;
        box->addChild(detail);
        // Centring needs the parent, so it follows addChild.
        detail->centerToParentWindow();
        detail->setIsClickAndVisible(true, true);
        detail->setUIMailLogic(m_pLogic);
        detail->initView(m_mail);
    } catch (...) {
        // An exception from the steps above is reported here and goes no further than this
        // handler.
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_MailBarNodeBtn", "FALSE", "%s", "");
    }
}

void UIInformationMailBar::onClickButtonCallBack_MailBarNodeDelBtn(engine::Ref*, engine::ControlEvent) {
    if (m_mail.isTaken != 1) {
        UITips1::createAndShowInGameScene(Language::GetText(kNotTakenText), nullptr, nullptr, nullptr,
                                          nullptr, nullptr);
        return;
    }
    // Nothing is sent yet: the question is given this row and emailDelete as the call to make on
    // confirmation.
    UITips2::createAndShowInGameScene(Language::GetText(kDeleteText), this,
                                      tipsSelector(&UIInformationMailBar::emailDelete), nullptr);
}

void UIInformationMailBar::emailDelete(engine::Ref* /*object*/) {
    Packets::CGEmailDelete deletion;
    // The packet takes a list of entries; it gets a single one, built from this mail's id. The row
    // itself is not removed here.
    deletion.m_list.deletes.push_back({m_mail.mailId});
    SocketOutputStream::SendPacket(&deletion);
}
