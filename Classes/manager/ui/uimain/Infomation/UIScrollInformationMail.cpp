/*
 * Fills the content of a mail's detail window and runs its attachment popup. Loading hides the
 * attachment icons, counts and popup; initView then stores the mail, sets the texts, shifts the
 * layout to fit the body and shows the slots that have goods. The stored mail is read again when a
 * slot button is pressed, to build the popup's text. Nodes the layout did not bind are skipped.
 */
#include "manager/ui/uimain/Infomation/UIScrollInformationMail.h"

#include "common/utils/Separated.h"
#include "common/utils/Utils.h"
#include "db/DBManager.h"
#include "engine/scene/actions/Actions.h"

UI_LAYOUT_CREATE(UIScrollInformationMail)

namespace {

// Accepts null, so a node the layout lacks needs no check by the caller.
void show(engine::Node* node, bool visible) {
    if (node)
        node->setVisible(visible);
}

void setNumber(engine::LabelTTF* label, int value) {
    if (label)
        label->setString(std::to_string(value));
}

} // namespace

using W = UIScrollInformationMail;
#define MAIL_AT(Array, I, Name)                                                                              \
    UILayoutMember<W> {                                                                                      \
        Name, &W::assignAt<&W::Array, I>, &W::boundAt<&W::Array, I>                                          \
    }
// Layout names count from 1 and array indexes from 0. The adjacent literals join, so
// MAIL_FOUR(m_arrCoinFlag, "MailCoin", "Flag") binds MailCoin1Flag to element 0 and MailCoin4Flag
// to element 3.
#define MAIL_FOUR(Array, Prefix, Suffix)                                                                     \
    MAIL_AT(Array, 0, Prefix "1" Suffix), MAIL_AT(Array, 1, Prefix "2" Suffix),                              \
        MAIL_AT(Array, 2, Prefix "3" Suffix), MAIL_AT(Array, 3, Prefix "4" Suffix)
#define MAIL_FIVE(Array, Prefix) MAIL_FOUR(Array, Prefix, ""), MAIL_AT(Array, 4, Prefix "5")

const UILayoutMembers<W>& UIScrollInformationMail::layoutMembers() {
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pMailName>("MailName"),
        uiMember<&W::m_pMailContent>("MailContent"),
        MAIL_FOUR(m_arrCoinFlag, "MailCoin", "Flag"),
        MAIL_FOUR(m_arrCoinSprite, "MailCoin", "Sprite"),
        MAIL_FOUR(m_arrCoinNum, "MailCoin", "Num"),
        MAIL_FOUR(m_arrCoinIcon, "MailCoin", "Icon"),
        MAIL_FIVE(m_arrGoodsBtn, "InfoLayer4Btn"),
        MAIL_FIVE(m_arrGoodsIcon, "InfoLayer4Cs"),
        uiMember<&W::m_pInfoLayer4Popup>("InfoLayer4Popup"),
        uiMember<&W::m_pInfoLayer4PopupLabel>("InfoLayer4PopupLabel"),
        uiMember<&W::m_pUIScrollInformationMailNode>("UIScrollInformationMailNode"),
        MAIL_FIVE(m_arrGoodsNum, "MailGoodsNum"),
    };
    return rows;
}
#undef MAIL_FIVE
#undef MAIL_FOUR
#undef MAIL_AT

const UILayoutButtons<W>& UIScrollInformationMail::layoutButtons() {
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, InfoLayer4Btn1), UI_BUTTON(W, InfoLayer4Btn2), UI_BUTTON(W, InfoLayer4Btn3),
        UI_BUTTON(W, InfoLayer4Btn4), UI_BUTTON(W, InfoLayer4Btn5),
    };
    return rows;
}

void UIScrollInformationMail::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    // Only icons and counts are hidden here; setGoods shows them again slot by slot as it fills
    // them.
    for (int slot = 0; slot < kSlots; ++slot) {
        show(m_arrGoodsIcon[slot].get(), false);
        show(m_arrGoodsNum[slot].get(), false);
    }
    show(m_pInfoLayer4Popup.get(), false);
    show(m_pInfoLayer4PopupLabel.get(), false);
}

void UIScrollInformationMail::initView(CEamilList::CEamil mail) {
    // The parameter is moved from here, so everything below reads m_mail.
    m_mail = std::move(mail);
    if (m_pMailName)
        m_pMailName->setString(m_mail.title);
    if (m_pMailContent)
        m_pMailContent->setString(m_mail.content);
    // The body stands on the attachment area; the title and the content's
    // height follow by as much as the body moved.
    if (m_pMailContent && m_pUIScrollInformationMailNode) {
        engine::Node* area = m_pUIScrollInformationMailNode.get();
        const float oldY = m_pMailContent->getPosition().y;
        // Read after setString, because the body's height depends on its text. The sum is the top
        // of the area plus the body's height, which makes y the body's upper edge.
        const float newY =
            area->getPosition().y + area->getContentSize().height + m_pMailContent->getContentSize().height;
        // Positive when the body moves down, negative when it moves up. With oldY 300, an area at
        // 50 that is 100 high and a body of 200, newY is 350 and d is -50: the title rises by 50
        // and the content grows by 50.
        const float d = oldY - newY;
        m_pMailContent->setPositionY(newY);
        if (m_pMailName)
            m_pMailName->setPositionY(m_pMailName->getPosition().y - d);
        const engine::Size size = getContentSize();
        setContentSize(engine::Size(size.width, size.height - d));
    }
    const int coins[kCoins] = {m_mail.coin1, m_mail.coin2, m_mail.coin3, m_mail.coin4};
    for (int i = 0; i < kCoins; ++i)
        setNumber(m_arrCoinNum[i].get(), coins[i]);
    // The mail may list more goods than there are slots; setGoods ignores index 5 and above.
    for (std::size_t i = 0; i < m_mail.goods.goods.size(); ++i)
        setGoods(static_cast<int>(i), m_mail.goods.goods[i].itemId, m_mail.goods.goods[i].itemCount);
}

void UIScrollInformationMail::setGoods(int slot, int itemId, int itemCount) {
    if (slot < 0 || slot >= kSlots)
        return;
    if (engine::Sprite* icon = m_arrGoodsIcon[slot].get()) {
        // Two lookups: the item id gives the id of its big icon, and that gives the texture.
        icon->setTexture(Utils::getTexture2DByIconID(DBManager::getInstance()->queryGoodBigIcon(itemId)));
        icon->setVisible(true);
    }
    if (engine::LabelTTF* count = m_arrGoodsNum[slot].get()) {
        setNumber(count, itemCount);
        count->setVisible(true);
    }
}

void UIScrollInformationMail::onPressGoodsHandler(int slot) {
    // Bounded by the mail's goods, not by kSlots: with two attachments, slots 2 to 4 do nothing
    // when pressed.
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_mail.goods.goods.size())
        return;
    if (!m_pInfoLayer4Popup || !m_pInfoLayer4PopupLabel)
        return;
    const CGoodsList::CGoods& goods = m_mail.goods.goods[slot];
    // Cancels the hide still waiting from an earlier press. Without it, a press 1.5 s after the
    // first would have its popup hidden after only 0.5 s.
    m_pInfoLayer4Popup->stopAllActions();
    // An item with a count of 3 reads as its name followed by " * 3". The cut applies to the
    // joined text, so a very long name can push the count out.
    m_pInfoLayer4PopupLabel->setString(utf8::cut(DBManager::getInstance()->queryGoodName(goods.itemId) +
                                                     " * " + std::to_string(goods.itemCount),
                                                 kPopupTextMax));
    m_pInfoLayer4PopupLabel->setVisible(true);
    m_pInfoLayer4Popup->setVisible(true);
    // The sequence runs on the popup, so the stopAllActions call above can reach it.
    m_pInfoLayer4Popup->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPopupSeconds),
        engine::CallFunc::create(this, &UIScrollInformationMail::hideInfoLayer4Popup)));
}

void UIScrollInformationMail::hideInfoLayer4Popup() {
    show(m_pInfoLayer4Popup.get(), false);
    show(m_pInfoLayer4PopupLabel.get(), false);
}

// Turns the button's number, counted from 1, into a slot counted from 0: InfoLayer4Btn3 presses
// slot 2.
#define MAIL_SLOT_BUTTON(Name, Slot)                                                                         \
    void UIScrollInformationMail::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {         \
        onPressGoodsHandler(Slot);                                                                           \
    }
MAIL_SLOT_BUTTON(InfoLayer4Btn1, 0)
MAIL_SLOT_BUTTON(InfoLayer4Btn2, 1)
MAIL_SLOT_BUTTON(InfoLayer4Btn3, 2)
MAIL_SLOT_BUTTON(InfoLayer4Btn4, 3)
MAIL_SLOT_BUTTON(InfoLayer4Btn5, 4)
#undef MAIL_SLOT_BUTTON
