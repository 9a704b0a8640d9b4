/*
 * Drives the shop window: builds the goods pages, opens the buy dialog and sends sales to the
 * server. startSetView registers for bag clicks, fills the list and shows the window. A pressed
 * goods row raises an event with the goods and NPC ids, while a clicked bag item opens the sell
 * panel. The panel's answer returns to onPressNPCSellHandler, which sends the packet. The carried
 * shop takes the same route through the window's setNpcDate.
 */
#include "manager/ui/uimain/shopBuy/UIShopLogic.h"

#include "Packets/NPCShop/CGNPCShopItemSell.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/npc/NpcData.h"
#include "db/DBManager.h"
#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/shopBuy/UIScrollNPCShop01.h"
#include "manager/ui/uimain/shopBuy/UIShop.h"

namespace {

constexpr int kEventBuyDialog = 448;
constexpr int kPageZOrder = 100;

// The stored flag means off, so it is inverted here.
bool guideRuns() {
    return !DataManager::getInstance()->guideOff;
}

void pointGuideAtShop() {
    if (!guideRuns())
        return;
    if (UIMain_0316* hud = UIMain_0316::getExistingInstance())
        if (UIMainLogic* logic = hud->getUIMainLogic())
            UIGuideLogic::getInstance()->showArrowsToNPCShop_LINGYUZHI(logic->getUIShop());
}

} // namespace

// Gives null when init fails. The result is autoreleased, so it has to be retained to last; UIShop
// passes it to holdLogic.
UIShopLogic* UIShopLogic::createUIShopLogic(UIShop* window) {
    auto* logic = new UIShopLogic(window);
    if (!logic->init()) {
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

void UIShopLogic::startSetView() {
    // Clears an earlier registration first, so that opening one shop after another doesn't leave
    // this object listening twice.
    stopBagListening();
    Events::EventInterface::PushCallbackEvent(
        Events::CE_CLICKPACKITEM, this, static_cast<Events::EVENT_EXE>(&UIShopLogic::onClickPackageItem));
    onPressTypeHandler(engine::Integer::create(0));
    m_pWindow->setIsClickAndVisible(true, true);
}

void UIShopLogic::stopBagListening() {
    // Must name the same event, object and method as the registration in startSetView.
    Events::EventInterface::DelCallbackEventByMemberFunc(
        Events::CE_CLICKPACKITEM, this, static_cast<Events::EVENT_EXE>(&UIShopLogic::onClickPackageItem));
}

void UIShopLogic::onPressTypeHandler(engine::Ref* value) {
    auto* type = dynamic_cast<engine::Integer*>(value);
    // Anything that isn't an Integer selects goods type 0.
    setUIScrollNPCShop01(type ? type->getValue() : 0);
}

void UIShopLogic::setUIScrollNPCShop01(int type) {
    CustomScrollView* list = m_pWindow->getList();
    if (!list)
        return;
    list->setVisible(true);
    engine::Node* content = list->getContainer();
    if (!content) {
        content = engine::Layer::create();
        content->setAnchorPoint(engine::Point(0, 0));
        list->setContainer(content);
    }
    // Drops the pages of the previous shop or type; the container itself is reused.
    content->removeAllChildren();

    NpcShop* shop = m_pWindow->getShop();
    engine::Array* goods = shop ? shop->getShopArray(type) : nullptr;
    const int count = goods ? static_cast<int>(goods->count()) : 0;
    const int rows = UIScrollNPCShop01::kRows;
    // Rounds up: 20 goods in rows of nine give 2 full pages and 1 more for the last two, so 3.
    const int pageCount = count / rows + (count % rows ? 1 : 0);
    engine::Node* page = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % rows == 0) {
            page = CCBLoader::GetMe()->GetNode(UIScrollNPCShop01::kLayoutFile, content);
            if (!page)
                return;
            page->setPosition(engine::Point((i / rows) * page->getContentSize().width, 0));
            // Pages are tagged from 0, and the size calculation after the loop looks up tag 0.
            content->addChild(page, kPageZOrder, i / rows);
            // All nodes of a new page start hidden and only filled rows are shown again, so a last
            // page with two goods doesn't show seven blank rows.
            if (engine::Array* children = page->getChildren())
                for (engine::Ref* child : children->data())
                    static_cast<engine::Node*>(child)->setVisible(false);
        }
        // Row tags start at 1 on each page: goods index 19 is on page 2 at tag 2.
        auto* row = dynamic_cast<UIScrollNPCShop01Item*>(page->getChildByTag(i % rows + 1));
        if (!row)
            continue;
        // The cast to a Ref method is valid because the target passed with it is this same object.
        row->initView(dynamic_cast<GoodsItem*>(goods->objectAtIndex(i)), this,
                      static_cast<UIScrollNPCShop01Item::SelCallFuncO>(&UIShopLogic::onPressNPCSHOP01Item));
        row->setVisible(true);
    }
    // Stays zero when there are no goods; otherwise it is one page high and as wide as all pages
    // side by side.
    engine::Size size;
    if (engine::Node* first = content->getChildByTag(0))
        size = engine::Size(first->getContentSize().width * pageCount, first->getContentSize().height);
    content->setContentSize(size);
    // Back to the first page, matching the page 0 that setShopInit selects.
    content->setPosition(engine::Point(0, 0));
    if (!content->getParent())
        list->setContainer(content);
    list->setContentSize(size);
    list->setPageNum(pageCount);
    list->setHideEvent(true);
    list->reSetButtonEvent();
    setShopInit(pageCount);
}

void UIShopLogic::setShopInit(int pageCount) {
    // selectTag shows one indicator but hides none, so the one for the previous page count must be
    // cleared here.
    for (int k = 1; k <= UIShop::kSlideFlags; ++k)
        if (engine::Node* flag = m_pWindow->getSlideFlag(k))
            flag->setVisible(false);
    m_pWindow->selectTag(0, pageCount);
}

void UIShopLogic::onPressNPCSHOP01Item(engine::Ref* goodsID) {
    auto* id = dynamic_cast<engine::Integer*>(goodsID);
    if (!id)
        return;
    m_nSelectID = id->getValue();
    Events::EVENTPARAM param;
    param.nParam1[1] = m_nSelectID;
    // NPC id 0 stands for no shop being set.
    param.nParam1[2] = m_pWindow->getShop() ? m_pWindow->getShop()->getNPCID() : 0;
    Events::EventInterface::ExecuteCallbackEvent(kEventBuyDialog, &param);
}

void UIShopLogic::onPressNPCSHOP01ItemGuide() {
    // Goes through the normal row handler, so the guide raises the same event as a real press.
    onPressNPCSHOP01Item(engine::Integer::create(kGuideGoods));
}

int UIShopLogic::onClickPackageItem(Events::EventInfo& info) {
    if (!info.executeParam)
        return 1;
    const int cell = info.executeParam->nParam1[0];
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    // The bag is keyed by cell, so an empty cell finds no goods and the click is ignored.
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    auto* goods = bag ? dynamic_cast<BaseGoods*>(bag->objectForKey(cell)) : nullptr;
    if (!goods)
        return 1;
    // Id and cell are kept because the sell panel answers with a count alone; the sale packet
    // needs all three.
    m_nSelectID = goods->getId();
    m_nSelectCell = cell;
    m_pWindow->setIsClickAndVisible(true, true);
    if (UINPCShopSelling* selling = m_pWindow->getSelling()) {
        selling->setVisible(true);
        // The stack size becomes the panel's upper limit, and the binding decides whether the
        // price is halved.
        selling->initDate(m_nSelectID, this,
                          static_cast<UINPCShopSelling::SelCallFuncO>(&UIShopLogic::onPressNPCSellHandler),
                          goods->getCount(), goods->getBinding());
    }
    return 1;
}

void UIShopLogic::onPressNPCSellHandler(engine::Ref* value) {
    auto* count = dynamic_cast<engine::Integer*>(value);
    if (!count)
        return;
    // The panel's close button answers -1: nothing is sent, and the guide arrow is pointed at the
    // shop if the guide is running.
    if (count->getValue() < 0) {
        pointGuideAtShop();
        return;
    }
    Packets::CGNPCShopItemSell sell;
    sell.m_nNPCID = m_pWindow->getShop() ? m_pWindow->getShop()->getNPCID() : 0;
    sell.m_nItemID = m_nSelectID;
    sell.m_nCount = count->getValue();
    // The packet's cell is 16 bits wide, so the value is narrowed here.
    sell.m_nCell = static_cast<int16_t>(m_nSelectCell);
    SocketOutputStream::SendPacket(&sell);
    if (guideRuns())
        UIGuideLogic::getInstance()->setGuideArrowsVisible(false);
}

void UIShopLogic::showCarryShop() {
    NpcItem* npc = NpcItem::createNPCItem();
    DBManager::getInstance()->queryNpcItemWithNPCID(kCarryShopNpc, npc);
    // Setting the shop on the window leads back to startSetView, which fills the list and shows
    // it.
    m_pWindow->setNpcDate(NpcShop::createNpcShop(npc));
}

void UIShopLogic::onClickButtonCallBack_NPCShopCloseBtn(engine::Ref*, engine::ControlEvent) {
    if (guideRuns())
        UIGuideLogic::getInstance()->setGuideArrowsVisible(false);
    // Holds a reference until the handler returns, so removeMe can't destroy the window while it
    // is still in use here.
    engine::RefPtr<UIShop> keep(m_pWindow);
    // Hiding goes through UIShop's override, which stops the bag listening before the window is
    // removed.
    m_pWindow->setIsClickAndVisible(false, true);
    m_pWindow->removeMe();
}
