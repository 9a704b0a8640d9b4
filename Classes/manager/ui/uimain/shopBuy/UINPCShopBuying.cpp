/*
 * Runs the box that buys a number of one goods item from an NPC. initDate loads the goods into
 * m_pGoods and starts at a count of 1; the edit box and the two side buttons then change the
 * count. Each change ends in refreshNumAndAmountCost, which redraws both costs and the box from
 * the count and the loaded price. Confirm sends the purchase and close drops it, and both remove
 * the box, so initDate must have run before either cost means anything.
 */
#include "manager/ui/uimain/shopBuy/UINPCShopBuying.h"

#include <string>

#include "Packets/NPCShop/CGNPCShopItemBuy.h"
#include "common/Packet/SocketIOStream.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/shopBuy/NPCShopCount.h"

UI_LAYOUT_CREATE(UINPCShopBuying)

namespace {

constexpr int kButtonPriority = -128;

// The two figures are shown side by side and not summed: a price of 99 with a tax of 4 reads
// "99+4".
std::string pricePlusTax(int64_t price, int64_t tax) {
    return std::to_string(price) + "+" + std::to_string(tax);
}

bool guideRuns() {
    return !DataManager::getInstance()->guideOff;
}

} // namespace

const UILayoutMembers<UINPCShopBuying>& UINPCShopBuying::layoutMembers() {
    using W = UINPCShopBuying;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pScrollNPCShopBuying01>("ScrollNPCShopBuying01"),
        uiMember<&W::m_pNPCShopBuyingItemNumBack>("NPCShopBuyingItemNumBack"),
        uiMember<&W::m_pNPCShopBuyingItemLeftBtn>("NPCShopBuyingItemLeftBtn"),
        uiMember<&W::m_pNPCShopBuyingItemRightBtn>("NPCShopBuyingItemRightBtn"),
        uiMember<&W::m_pNPCShopBuyingLayerCloseBtn>("NPCShopBuyingLayerCloseBtn"),
        uiMember<&W::m_pNPCShopBuyingItemConfirmBtn>("NPCShopBuyingItemConfirmBtn"),
        uiMember<&W::m_pNPCShopBuyingItemCost>("NPCShopBuyingItemCost"),
        uiMember<&W::m_pNPCShopBuyingItemAmountCost>("NPCShopBuyingItemAmountCost"),
    };
    return rows;
}

const UILayoutButtons<UINPCShopBuying>& UINPCShopBuying::layoutButtons() {
    using W = UINPCShopBuying;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, NPCShopBuyingItemLeftBtn),
        UI_BUTTON(W, NPCShopBuyingItemRightBtn),
        UI_BUTTON(W, NPCShopBuyingLayerCloseBtn),
        UI_BUTTON(W, NPCShopBuyingItemConfirmBtn),
    };
    return rows;
}

void UINPCShopBuying::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
    for (CCSpriteButton* button : {m_pNPCShopBuyingItemLeftBtn.get(), m_pNPCShopBuyingItemRightBtn.get(),
                                   m_pNPCShopBuyingLayerCloseBtn.get(), m_pNPCShopBuyingItemConfirmBtn.get()})
        if (button)
            button->setTouchPriority(kButtonPriority);
    if (m_pNPCShopBuyingItemNumBack)
        m_pNPCShopBuyingItemNumBack->setDelegate(this);
}

// The fraction is cut off for one unit, before any multiplying by the count. At a rate of 0.05 a
// price of 99 gives 4.95, kept as 4, so ten units show a tax of 40 and not 49.
int64_t UINPCShopBuying::unitTax(int price) {
    return static_cast<int64_t>(static_cast<float>(price) * DataManager::getInstance()->taxRate);
}

void UINPCShopBuying::initDate(int goodsID, int npcID) {
    m_nGoodsID = goodsID;
    m_nNpcID = npcID;
    m_nCount = 1;
    // The order matters: the query fills the new goods object, and both the description and the
    // costs read from it afterwards.
    m_pGoods.reset(GoodsItem::createGoods());
    DBManager::getInstance()->queryGood(goodsID, m_pGoods.get());
    npcshop::fillDescription(m_pScrollNPCShopBuying01.get(), m_pGoods.get(), nullptr);
    refreshNumAndAmountCost();
}

void UINPCShopBuying::refreshNumAndAmountCost() {
    // Before initDate there is no goods object, and both costs then read "0+0".
    const int price = m_pGoods ? m_pGoods->f_buy_price : 0;
    const int64_t tax = unitTax(price);
    // In 64 bits: 2000 of a dear goods item passes 32 bits.
    uiset::text(m_pNPCShopBuyingItemCost.get(), pricePlusTax(price, tax));
    uiset::text(m_pNPCShopBuyingItemAmountCost.get(),
                pricePlusTax(int64_t{m_nCount} * price, m_nCount * tax));
    // The placeholder is kept equal to the count because editBoxReturn falls back on it when the
    // box is emptied.
    if (m_pNPCShopBuyingItemNumBack) {
        const std::string count = std::to_string(m_nCount);
        m_pNPCShopBuyingItemNumBack->setText(count);
        m_pNPCShopBuyingItemNumBack->setPlaceHolder(count);
    }
}

void UINPCShopBuying::editBoxReturn(engine::EditBox* editBox) {
    if (!editBox)
        return;
    // Clearing the box keeps the current count: at 7, an empty text is read as the placeholder
    // "7". Text without leading digits counts as 0 and is raised to 1 below.
    const std::string text = editBox->getText().empty() ? editBox->getPlaceHolder() : editBox->getText();
    const int count = npcshop::typedCount(text, kMaxCount);
    // A typed 0 would send a purchase of nothing.
    m_nCount = count < 1 ? 1 : count;
    refreshNumAndAmountCost();
}

void UINPCShopBuying::onClickButtonCallBack_NPCShopBuyingItemLeftBtn(engine::Ref*, engine::ControlEvent) {
    m_nCount = m_nCount - 1 < 1 ? 1 : m_nCount - 1;
    refreshNumAndAmountCost();
}

void UINPCShopBuying::onClickButtonCallBack_NPCShopBuyingItemRightBtn(engine::Ref*, engine::ControlEvent) {
    // The count stops at kMaxCount, the same ceiling that typing has, so neither way can pass it.
    m_nCount = m_nCount + 1 > kMaxCount ? kMaxCount : m_nCount + 1;
    refreshNumAndAmountCost();
}

void UINPCShopBuying::onClickButtonCallBack_NPCShopBuyingItemConfirmBtn(engine::Ref*, engine::ControlEvent) {
    // removeMe may drop the last other reference to this box, so this one keeps it alive until the
    // handler ends.
    engine::RefPtr<UINPCShopBuying> keep(this);
    setIsClickAndVisible(false, true);
    Packets::CGNPCShopItemBuy buy;
    // The packet names the NPC, the goods and the count; the price and tax on show are not put in
    // it.
    buy.m_nNPCID = m_nNpcID;
    buy.m_nGoodsID = m_nGoodsID;
    buy.m_nCount = m_nCount;
    SocketOutputStream::SendPacket(&buy);
    if (guideRuns())
        UIGuideLogic::getInstance()->setGuideArrowsVisible(false);
    removeMe();
}

// Closes without sending anything. The box is removed whether or not the arrow could be moved,
// since each missing link, from the HUD to a visible shop, only skips the arrow.
void UINPCShopBuying::onClickButtonCallBack_NPCShopBuyingLayerCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::RefPtr<UINPCShopBuying> keep(this);
    setIsClickAndVisible(false, true);
    // The guide's arrow goes back to the NPC shop this box was opened over; a box opened elsewhere (the
    // quick supply) has no shop, and none is made for the arrow.
    if (guideRuns())
        if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
            if (UIMainLogic* logic = hud->getUIMainLogic())
                if (UIBaseLayer* shop = logic->getHostedWindow("UIShop"); shop && shop->isVisible())
                    UIGuideLogic::getInstance()->showArrowsToNPCShop_LINGYUZHI(shop);
    removeMe();
}
