/*
 * Lets the player choose how many of one bag item to sell and hands the number to a callback.
 * initDate comes first: it loads the goods record, sets the limit and resets the count. The arrow
 * buttons and the edit box then change m_nCount and call refreshNumAndAmountCost, which applies
 * the upper limit and redraws the prices and the count. Confirm and close both end in answer.
 */
#include "manager/ui/uimain/shopBuy/UINPCShopSelling.h"

#include <string>

#include "data/equip/EquipDynamicInfo.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/shopBuy/NPCShopCount.h"

UI_LAYOUT_CREATE(UINPCShopSelling)

namespace {

const engine::Colour3B kCountColour(152, 249, 217);

} // namespace

const UILayoutMembers<UINPCShopSelling>& UINPCShopSelling::layoutMembers() {
    using W = UINPCShopSelling;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pScrollNPCShopBuying01>("ScrollNPCShopBuying01"),
        uiMember<&W::m_pNPCShopSellingItemLeftBtn>("NPCShopSellingItemLeftBtn"),
        uiMember<&W::m_pNPCShopSellingItemRightBtn>("NPCShopSellingItemRightBtn"),
        uiMember<&W::m_pNPCShopSellingItemConfirmBtn>("NPCShopSellingItemConfirmBtn"),
        uiMember<&W::m_pNPCShopSellingLayerCloseBtn>("NPCShopSellingLayerCloseBtn"),
        uiMember<&W::m_pNPCShopSellingItemCost>("NPCShopSellingItemCost"),
        uiMember<&W::m_pNPCShopSellingItemAmountCost>("NPCShopSellingItemAmountCost"),
        uiMember<&W::m_pNPCShopSellingItemNumEditBox>("NPCShopSellingItemNumEditBox"),
    };
    return rows;
}

const UILayoutButtons<UINPCShopSelling>& UINPCShopSelling::layoutButtons() {
    using W = UINPCShopSelling;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, NPCShopSellingItemLeftBtn),
        UI_BUTTON(W, NPCShopSellingItemRightBtn),
        UI_BUTTON(W, NPCShopSellingItemConfirmBtn),
        UI_BUTTON(W, NPCShopSellingLayerCloseBtn),
    };
    return rows;
}

void UINPCShopSelling::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
    if (CustomEditBox* box = m_pNPCShopSellingItemNumEditBox.get()) {
        box->setPlaceHolder("1");
        box->setInputFlag(engine::kEditBoxInputFlagSensitive);
        box->setFontColor(kCountColour);
        box->setMaxLength(kCountLength);
        box->setInputMode(engine::kEditBoxInputModeNumeric);
        // Makes this panel receive editBoxReturn, the path by which a typed number reaches
        // m_nCount.
        box->setDelegate(this);
    }
}

void UINPCShopSelling::initDate(int itemID, engine::Ref* target, SelCallFuncO callback, int stackCount,
                                int binding) {
    m_pTarget = target;
    m_pCallback = callback;
    m_nCount = 1;
    m_nMaxCount = stackCount;
    // Only the value 1 halves the price; the description below gets the raw binding value instead.
    m_bBound = binding == 1;
    m_pGoods.reset(GoodsItem::createGoods());
    DBManager::getInstance()->queryGood(itemID, m_pGoods.get());
    EquipDynamicInfo* info = EquipDynamicInfo::create();
    info->tipState = static_cast<int8_t>(binding);
    npcshop::fillDescription(m_pScrollNPCShopBuying01.get(), m_pGoods.get(), info);
    // Comes last because it reads the count, limit, binding and goods set above.
    refreshNumAndAmountCost();
}

void UINPCShopSelling::refreshNumAndAmountCost() {
    // The right button adds 1 without a check and relies on this limit: with a stack of 20, a
    // press at 20 makes 21 and this line brings it back to 20.
    if (m_nMaxCount < m_nCount)
        m_nCount = m_nMaxCount;
    const int price = m_pGoods ? m_pGoods->f_sale_price : 0;
    // Integer division drops the odd half before the count is applied: a bound item priced 15
    // sells at 7, so three bring 21, not 22.
    const int unit = m_bBound ? price / 2 : price;
    uiset::text(m_pNPCShopSellingItemCost.get(), std::to_string(unit));
    // Widened before multiplying, since a unit price of 2000000 times 2000 is 4000000000, more
    // than a 32-bit int holds.
    uiset::text(m_pNPCShopSellingItemAmountCost.get(), std::to_string(int64_t{unit} * m_nCount));
    if (m_pNPCShopSellingItemNumEditBox)
        m_pNPCShopSellingItemNumEditBox->setText(std::to_string(m_nCount));
}

void UINPCShopSelling::editBoxReturn(engine::EditBox* editBox) {
    if (!editBox)
        return;
    // An emptied box counts as 1, the same number its placeholder shows.
    const std::string text = editBox->getText().empty() ? std::string("1") : editBox->getText();
    const int count = npcshop::typedCount(text, m_nMaxCount);
    // Like the left button, a typed count never falls below 1.
    m_nCount = count < 1 ? 1 : count;
    refreshNumAndAmountCost();
}

void UINPCShopSelling::onClickButtonCallBack_NPCShopSellingItemLeftBtn(engine::Ref*, engine::ControlEvent) {
    m_nCount = m_nCount - 1 < 1 ? 1 : m_nCount - 1;
    refreshNumAndAmountCost();
}

void UINPCShopSelling::onClickButtonCallBack_NPCShopSellingItemRightBtn(engine::Ref*, engine::ControlEvent) {
    ++m_nCount;
    refreshNumAndAmountCost();
}

void UINPCShopSelling::onClickButtonCallBack_NPCShopSellingItemConfirmBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    answer(m_nCount);
}

void UINPCShopSelling::onClickButtonCallBack_NPCShopSellingLayerCloseBtn(engine::Ref*, engine::ControlEvent) {
    answer(-1);
}

void UINPCShopSelling::answer(int count) {
    // Hidden before the callback runs, so code called from there finds the panel already closed.
    setVisible(false);
    // Without a target or a callback the panel just closes and no one is told.
    if (m_pTarget && m_pCallback)
        (m_pTarget->*m_pCallback)(engine::Integer::create(count));
}
