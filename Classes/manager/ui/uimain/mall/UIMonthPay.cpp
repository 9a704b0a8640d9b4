/*
 * Fills the card window from the values passed to showUI and turns its buttons into server
 * requests. Each showUI call rewrites the labels and button states, while making the window
 * visible and setting up the card icon happen only when it was hidden. A buy, renew or claim press
 * sends a message and changes nothing on screen, so the window keeps its old state until showUI
 * runs again. Closing hides the window first and then tells the HUD.
 */
#include "manager/ui/uimain/mall/UIMonthPay.h"

#include "Packets/mall/CGBuyMonthCar.h"
#include "Packets/mall/CGMonthCarGet.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "engine/base/Value.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/mall/MallGoodsTip.h"

UI_LAYOUT_CREATE(UIMonthPay)

using mallwindows::setNumber;
using mallwindows::setShown;
using mallwindows::setText;

namespace {

// Language text ids. The first two are appended to a number; the third replaces both lines when no
// card is owned.
constexpr int kAmountText = 6004;
constexpr int kDaysText = 2374;
constexpr int kNoCardText = 100334;

// Message must have an m_nType field and be accepted by SendPacket. It lives on the stack, so it
// is gone once the send returns.
template <class Message> void sendRequest() {
    Message message;
    message.m_nType = 1;
    SocketOutputStream::SendPacket(&message);
}

} // namespace

const UILayoutMembers<UIMonthPay>& UIMonthPay::layoutMembers() {
    using W = UIMonthPay;
    static const UILayoutMembers<UIMonthPay> rows = {
        uiMember<&W::m_pMonthPayCloseBtn>("MonthPayCloseBtn"),
        uiMember<&W::m_pMonthPayBtn1>("MonthPayBtn1"),
        uiMember<&W::m_pMonthPayBtn2>("MonthPayBtn2"),
        uiMember<&W::m_pMonthPayBtn3>("MonthPayBtn3"),
        uiMember<&W::m_pMonthPayMoney>("MonthPayMoney"),
        uiMember<&W::m_pMonthPayDay>("MonthPayDay"),
        uiMember<&W::m_pMonthPayTips1>("MonthPayTips1"),
        uiMember<&W::m_pMonthPayTips2>("MonthPayTips2"),
        uiMember<&W::m_pMonthPayTips3>("MonthPayTips3"),
        uiMember<&W::m_pMonthPayIcon>("MonthPayIcon"),
    };
    return rows;
}

const UILayoutButtons<UIMonthPay>& UIMonthPay::layoutButtons() {
    static const UILayoutButtons<UIMonthPay> rows = {
        UI_BUTTON(UIMonthPay, MonthPayCloseBtn), UI_BUTTON(UIMonthPay, MonthPayBtn1),
        UI_BUTTON(UIMonthPay, MonthPayBtn2), UI_BUTTON(UIMonthPay, MonthPayBtn3)};
    return rows;
}

// Buy and the renew and claim pair exclude each other through owned. The two tip numbers are
// written in both cases, but the amount and day lines only carry numbers for an owned card.
void UIMonthPay::showUI(bool owned, int amount, int daysLeft, bool claimed, int tip) {
    setShown(m_pMonthPayBtn1.get(), !owned);
    setShown(m_pMonthPayBtn2.get(), owned);
    setShown(m_pMonthPayBtn3.get(), owned);
    setShown(m_pMonthPayTips2.get(), owned);
    // With kRenewDays at 3, a card with 3 days left can be renewed and one with 4 cannot.
    if (m_pMonthPayBtn2)
        m_pMonthPayBtn2->setEnabled(daysLeft <= kRenewDays);
    if (m_pMonthPayBtn3)
        m_pMonthPayBtn3->setEnabled(!claimed);
    setNumber(m_pMonthPayTips1.get(), amount);
    setNumber(m_pMonthPayTips3.get(), tip);
    if (owned) {
        setText(m_pMonthPayMoney.get(), std::to_string(amount) + Language::GetText(kAmountText));
        setText(m_pMonthPayDay.get(), std::to_string(daysLeft) + Language::GetText(kDaysText));
    } else {
        setText(m_pMonthPayMoney.get(), Language::GetText(kNoCardText));
        setText(m_pMonthPayDay.get(), Language::GetText(kNoCardText));
    }
    // A refresh of an open window ends here, so the icon is not initialised again on every update.
    if (isVisible())
        return;
    setIsClickAndVisible(true, true);
    if (m_pMonthPayIcon) {
        m_pMonthPayIcon->initView(
            kCardGoods, 0, this,
            static_cast<UIItemActionClick::SelCallFuncO>(&UIMonthPay::onClickItemCallback),
            engine::Integer::create(kCardGoods), 0);
        m_pMonthPayIcon->setItemNumVisible(false);
    }
}

// Without a main layer or HUD the window is still hidden; only the HUD call is skipped.
void UIMonthPay::closeUI() {
    setIsClickAndVisible(false, true);
    UIMain_0316* layer = UIMain_0316::getExistingInstance();
    if (UIMainLogic* hud = layer ? layer->getUIMainLogic() : nullptr)
        hud->showMonthCar_null();
}

// The sender is ignored because the slot only ever holds kCardGoods.
void UIMonthPay::onClickItemCallback(engine::Ref* /*sender*/) {
    mallwindows::raiseGoodsTip(kCardGoods);
}

void UIMonthPay::onClickButtonCallBack_MonthPayCloseBtn(engine::Ref*, engine::ControlEvent) {
    closeUI();
}

void UIMonthPay::onClickButtonCallBack_MonthPayBtn1(engine::Ref*, engine::ControlEvent) {
    sendRequest<Packets::CGBuyMonthCar>();
}

// Renewing sends the same message as buying, with nothing in it to tell the two apart.
void UIMonthPay::onClickButtonCallBack_MonthPayBtn2(engine::Ref*, engine::ControlEvent) {
    sendRequest<Packets::CGBuyMonthCar>();
}

void UIMonthPay::onClickButtonCallBack_MonthPayBtn3(engine::Ref*, engine::ControlEvent) {
    sendRequest<Packets::CGMonthCarGet>();
}
