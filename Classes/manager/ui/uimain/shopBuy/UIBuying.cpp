/*
 * Runs the quick-buy dialog from the goods on show to the purchase packet. showBuying stores the
 * purchase in the fields, draws the name, icons and captions that stay fixed for one opening, and
 * ends in updateBuying, which redraws whatever depends on the count. Typing and the two scroll
 * buttons each work out a new count and pass it to changeCount, so the total, the warning and the
 * confirm button change together. Confirm, recharge and close switch the dialog off but leave the
 * fields alone until the next showBuying overwrites them.
 */
#include "manager/ui/uimain/shopBuy/UIBuying.h"

#include <string>

#include "Packets/Shop/CGShopItemBuy.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/player/PlayerBaseAttribute.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/ui/NodeSetters.h"

UI_LAYOUT_CREATE(UIBuying)

namespace {

constexpr const char* kSource = "manager/ui/uimain/shopBuy/UIBuying";

// The currency of the goods: its name and its icon's sprite frame.
struct Currency {
    // A Language text id, looked up at each opening.
    int nameText;
    const char* iconFrame;
};
constexpr Currency kYuanbao = {100013, "UI_n_Common_Icon_Coin_3.png"};
constexpr Currency kLiJin = {2921, "UI_n_Common_Icon_Coin_2.png"};
constexpr int kOwnMoneyCaption = 100014;
constexpr int kTotalCaption = 4919;
constexpr int kWarning = 100015;

} // namespace

const UILayoutMembers<UIBuying>& UIBuying::layoutMembers() {
    using W = UIBuying;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pBuyingItemCloseBtn>("BuyingItemCloseBtn"),
        uiMember<&W::m_pBuyingIcon>("BuyingIcon"),
        uiMember<&W::m_pBuyingItemName>("BuyingItemName"),
        uiMember<&W::m_pBuyingItemRate>("BuyingItemRate"),
        uiMember<&W::m_pBuyingItemAmountRate>("BuyingItemAmountRate"),
        uiMember<&W::m_pBuyingItemOwnMoney>("BuyingItemOwnMoney"),
        uiMember<&W::m_pBuyingItemFlag>("BuyingItemFlag"),
        uiMember<&W::m_pBuyingItemRechargeBtn>("BuyingItemRechargeBtn"),
        uiMember<&W::m_pBuyingItemConfirmBtn>("BuyingItemConfirmBtn"),
        uiMember<&W::m_pBuyingItemScrollLeftBtn>("BuyingItemScrollLeftBtn"),
        uiMember<&W::m_pBuyingItemScrollRightBtn>("BuyingItemScrollRightBtn"),
        uiMember<&W::m_pBuyingItemTextboxBtn>("BuyingItemTextboxBtn"),
        uiMember<&W::m_pTypeLabel>("typeLabel"),
        uiMember<&W::m_pIcon>("icon"),
        uiMember<&W::m_pUserMoney>("UserMoney"),
        uiMember<&W::m_pTotalMoney>("TotalMoney"),
    };
    return rows;
}

const UILayoutButtons<UIBuying>& UIBuying::layoutButtons() {
    using W = UIBuying;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, BuyingItemCloseBtn),       UI_BUTTON(W, BuyingItemRechargeBtn),
        UI_BUTTON(W, BuyingItemConfirmBtn),     UI_BUTTON(W, BuyingItemScrollLeftBtn),
        UI_BUTTON(W, BuyingItemScrollRightBtn),
    };
    return rows;
}

void UIBuying::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
    // The delegate is what brings a finished edit to editBoxReturn. Four characters allow up to
    // 9999, which countOfText then cuts to the largest count.
    if (m_pBuyingItemTextboxBtn) {
        m_pBuyingItemTextboxBtn->setDelegate(this);
        m_pBuyingItemTextboxBtn->setMaxLength(kCountLength);
    }
}

// The cast applies before the addition, so the sum is made in 64 bits: 2000000000 and 1000000000
// give 3000000000, which a 32-bit int cannot hold. Without player data the result is 0, and any
// goods with a positive price cannot be paid for.
int64_t UIBuying::getPlayerYuanbaoAndYuanyu() {
    const PlayerBaseAttribute* own = DataManager::getInstance()->getPlayerBaseAttribute();
    return own ? static_cast<int64_t>(own->m_nYuanBao) + own->m_nYuanYu : 0;
}

int64_t UIBuying::getPlayerLiJin() {
    const PlayerBaseAttribute* own = DataManager::getInstance()->getPlayerBaseAttribute();
    return own ? own->m_nLiJin : 0;
}

// Nothing of an earlier purchase may survive an opening, so every purchase field is set before
// updateBuying reads them. For the largest count, 50 stays 50, while 0, a negative value or 5000
// becomes 2000.
void UIBuying::showBuying(int shopItemID, int goodsID, int price, int maxCount, int /*unused*/, int count,
                          bool yuanbao) {
    m_bYuanbao = yuanbao;
    // The count stays within 1 to 2000 on every path: it goes out as a short.
    m_nMaxCount = maxCount <= 0 || maxCount > kDefaultMaxCount ? kDefaultMaxCount : maxCount;
    setIsClickAndVisible(true, true);
    if (shopItemID < 1)
        engine::checkLine(kSource, "showBuying", 169);
    if (goodsID < 1)
        engine::checkLine(kSource, "showBuying", 170);
    if (count < 0)
        engine::checkLine(kSource, "showBuying", 171);
    m_nCount = count;
    m_nShopItemID = shopItemID;
    m_nPrice = price;
    m_nGoodsID = goodsID;

    // The goods id only finds the name and the icon; the purchase itself is sent under the shop
    // item id.
    DBManager* db = DBManager::getInstance();
    uiset::text(m_pBuyingItemName.get(), db->queryGoodName(goodsID));
    if (m_pBuyingIcon)
        Utils::setTexture2DByIconID(m_pBuyingIcon.get(), db->queryGoodBigIcon(goodsID));

    const Currency& currency = m_bYuanbao ? kYuanbao : kLiJin;
    const std::string name = Language::GetText(currency.nameText);
    uiset::text(m_pTypeLabel.get(), name);
    // When the frame is not found, the icon keeps the picture it already has.
    if (m_pIcon)
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->spriteFrameByName(currency.iconFrame))
            m_pIcon->setDisplayFrame(frame);
    // Two of these texts take the currency name as an argument, while the total caption has the
    // name and a colon appended, so its stored text must read well as a prefix.
    uiset::text(m_pUserMoney.get(), Language::GetText(kOwnMoneyCaption, "%s", name));
    uiset::text(m_pTotalMoney.get(), Language::GetText(kTotalCaption) + name + ":");
    uiset::text(m_pBuyingItemFlag.get(), Language::GetText(kWarning, "%s", name));
    updateBuying();
}

// The money is read afresh at each call, so calling this again after the player's money changes is
// enough to correct the confirm button and the warning.
void UIBuying::updateBuying() {
    uiset::enabled(m_pBuyingItemRechargeBtn.get(), StaticVariable::s_bChongZhi);
    const int64_t money = m_bYuanbao ? getPlayerYuanbaoAndYuanyu() : getPlayerLiJin();
    const std::string count = std::to_string(m_nCount);
    uiset::text(m_pBuyingItemRate.get(), std::to_string(m_nPrice));
    if (m_pBuyingItemTextboxBtn) {
        m_pBuyingItemTextboxBtn->setText(count);
        m_pBuyingItemTextboxBtn->setPlaceHolder(count);
    }
    // In 64 bits: a large count at a large price must neither wrap nor pass
    // the money test.
    const int64_t total = getTotal();
    uiset::text(m_pBuyingItemAmountRate.get(), std::to_string(total));
    uiset::text(m_pBuyingItemOwnMoney.get(), std::to_string(money));
    // With 500 in hand and a price of 60, a count of 8 costs 480 and can be confirmed; 9 costs
    // 540, which disables the button and shows the warning. The test on the count keeps a count of
    // 0, whose total of 0 would pass, from being confirmed.
    const bool payable = m_nCount >= 1 && money >= total;
    uiset::enabled(m_pBuyingItemConfirmBtn.get(), payable);
    if (m_pBuyingItemFlag)
        m_pBuyingItemFlag->setVisible(!payable);
}

// The lower bound is applied first, then the upper: with a largest count of 2000, a value of 0
// becomes 1 and 5000 becomes 2000. A largest count of 0 means no limit, which holds only before
// the first showBuying.
int UIBuying::countOfText(const std::string& text) const {
    int count = decimal::leading(text);
    if (count < 1)
        count = 1;
    if (m_nMaxCount != 0 && count > m_nMaxCount)
        count = m_nMaxCount;
    return count;
}

// Stores the count as given; each caller applies the limits first.
void UIBuying::changeCount(int count) {
    m_nCount = count;
    updateBuying();
}

void UIBuying::editBoxReturn(engine::EditBox* editBox) {
    if (editBox)
        changeCount(countOfText(editBox->getText()));
}

void UIBuying::onClickButtonCallBack_BuyingItemScrollLeftBtn(engine::Ref*, engine::ControlEvent) {
    changeCount(m_nCount - 1 < 1 ? 1 : m_nCount - 1);
}

void UIBuying::onClickButtonCallBack_BuyingItemScrollRightBtn(engine::Ref*, engine::ControlEvent) {
    // At the largest count another press changes nothing: with a limit of 50, 49 becomes 50 and 50
    // stays 50.
    const int next = m_nMaxCount != 0 && m_nCount + 1 > m_nMaxCount ? m_nMaxCount : m_nCount + 1;
    changeCount(next);
}

// Only the shop item id and the count are put in the packet; the price, total and currency stay in
// the dialog.
void UIBuying::onClickButtonCallBack_BuyingItemConfirmBtn(engine::Ref*, engine::ControlEvent) {
    setIsClickAndVisible(false, true);
    Packets::CGShopItemBuy buy;
    buy.m_nShopID = m_nShopItemID;
    buy.m_nCount = static_cast<int16_t>(m_nCount);
    SocketOutputStream::SendPacket(&buy);
}

// Leaves the purchase unsent and raises the event for other code to act on.
void UIBuying::onClickButtonCallBack_BuyingItemRechargeBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_BuyingItemRechargeBtn");
    setIsClickAndVisible(false, true);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_Zelq_BUY);
}

void UIBuying::onClickButtonCallBack_BuyingItemCloseBtn(engine::Ref*, engine::ControlEvent) {
    setIsClickAndVisible(false, true);
}
