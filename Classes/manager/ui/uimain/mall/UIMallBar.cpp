/*
 * Fills one goods row and answers its two buttons. intView() writes the record into the labels and
 * sprites and keeps it in m_item, which both button handlers read, so the row has to be filled
 * before it is pressed. Buying opens the HUD's dialog and then tells the mall's logic. Looking up
 * sends requests for item details and registers the row through listen(); the answers come back to
 * onEvent().
 */
#include "manager/ui/uimain/mall/UIMallBar.h"

#include "Packets/NPCShop/CGNPCShopItemInfo.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/item/ItemPacket.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/itemInfo/GoodsLookUpRequest.h"
#include "manager/ui/uimain/mall/UIMallLogic.h"

UI_LAYOUT_CREATE(UIMallBar)

namespace {
// Frame put into m_pMallItemicon3 for a row priced in lijin.
constexpr const char* kLiJinCoin = "UI_n_Common_Icon_Coin_2.png";
} // namespace

const UILayoutMembers<UIMallBar>& UIMallBar::layoutMembers() {
    using W = UIMallBar;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pMallItemicon1>("MallItemicon1"),
        uiMember<&W::m_pMallItemicon2>("MallItemicon2"),
        uiMember<&W::m_pMallItemicon3>("MallItemicon3"),
        uiMember<&W::m_pMallItemName1>("MallItemName1"),
        uiMember<&W::m_pMallItemPriceNum1>("MallItemPriceNum1"),
        uiMember<&W::m_pMallItemName>("MallItemName"),
        uiMember<&W::m_pMallItemBuyBtn1>("MallItemBuyBtn1"),
        uiMember<&W::m_pMallItemNode01>("MallItemNode01"),
        uiMember<&W::m_pMallItemMark>("MallItemMark"),
        uiMember<&W::m_pMallItemLookupBtn>("MallItemLookupBtn"),
    };
    return rows;
}

const UILayoutButtons<UIMallBar>& UIMallBar::layoutButtons() {
    using W = UIMallBar;
    static const UILayoutButtons<W> rows = {UI_BUTTON(W, MallItemBuyBtn1), UI_BUTTON(W, MallItemLookupBtn)};
    return rows;
}

void UIMallBar::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    uilayout::reportUnboundMembers(*this);
}

void UIMallBar::intView(MallList::CMallItem item, bool yuanbao) {
    DBManager* db = DBManager::getInstance();
    if (m_pMallItemName1)
        m_pMallItemName1->setString(db->queryGoodName(item.m_nGoodsID));
    if (m_pMallItemName)
        m_pMallItemName->setString(db->queryGoodUseDesc(item.m_nGoodsID));
    // When no texture is found for the icon, the sprite keeps the picture it has.
    if (m_pMallItemicon2)
        if (engine::Texture2D* texture = Utils::getTexture2DByIconID(db->queryGoodBigIcon(item.m_nGoodsID)))
            m_pMallItemicon2->setTexture(texture);
    if (m_pMallItemPriceNum1)
        m_pMallItemPriceNum1->setString(std::to_string(item.m_nPrice));
    m_item = item;
    if (!yuanbao && m_pMallItemicon3)
        if (engine::SpriteFrame* frame =
                engine::SpriteFrameCache::getInstance()->spriteFrameByName(kLiJinCoin))
            m_pMallItemicon3->setDisplayFrame(frame);
    m_bYuanbao = yuanbao;
    if (m_pMallItemMark)
        m_pMallItemMark->setVisible(item.m_nMark == 1);
}

void UIMallBar::onClickButtonCallBack_MallItemBuyBtn1(engine::Ref* sender, engine::ControlEvent event) {
    GameScene* game = GameScene::getRunningGameScene();
    // Without a running scene or its HUD no dialog opens, yet the logic below is still told.
    if (UIMainLogic* hud = game ? game->getUIMainLogic() : nullptr)
        hud->showBuying(m_item.m_nShopItemID, m_item.m_nGoodsID, m_item.m_nPrice, 0, 0, 1, m_bYuanbao);
    // The logic makes sure it is registered for CE_GAME_FIGURE_CHANGE, which refreshes the mall's
    // money labels.
    if (m_pLogic)
        m_pLogic->onClickButtonCallBack_MallItemBuyBtn1(sender, event);
}

namespace {
using goods_lookup::kEquipLookEvent;
using goods_lookup::kEquipLookMyEvent;
} // namespace

UIMallBar::~UIMallBar() {
    // clearRows() can remove a row while its look-up is unanswered; without this the answer would
    // be sent to a destroyed object.
    Events::EventInterface::DelCallbackEventByObject(this);
}

// Registers the row for a look-up answer unless one of its own is pending,
// so that repeated presses show one description.
void UIMallBar::listen(int event, int value) {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIMallBar::onEvent);
    if (Events::EventInterface::GetCallbackEventCountByMemberFunc(event, this, handler) > 0)
        return;
    Events::EVENTPARAM param;
    // Comes back as pushParam in onEvent(): a look-up of goods 1001 stores 1001 here, and the
    // answer is then shown for 1001.
    param.nParam1[0] = value;
    Events::EventInterface::PushCallbackEvent(event, this, handler, &param);
}

void UIMallBar::onClickButtonCallBack_MallItemLookupBtn(engine::Ref*, engine::ControlEvent) {
    // A temporary record, filled from the database so that the worn-piece request can examine the
    // item and its f_position can be read.
    const engine::RefPtr<GoodsItem> goods(GoodsItem::createGoods());
    DBManager::getInstance()->queryGood(m_item.m_nGoodsID, goods.get());
    // The stored value depends on the event: the equipment position for the worn piece, the goods
    // ID for the shop item. The shop details are asked for whether or not the worn ones were.
    if (goods_lookup::requestMyWornDetails(*goods))
        listen(kEquipLookMyEvent, goods->f_position);
    goods_lookup::requestShopDetails(m_item.m_nGoodsID);
    listen(kEquipLookEvent, m_item.m_nGoodsID);
}

int UIMallBar::onEvent(Events::EventInfo& info) {
    // An event may come without parameters; showGoodsLookUp() then gets a null answer.
    void* answer = info.executeParam ? info.executeParam->pParam[0] : nullptr;
    if (info.eventID == kEquipLookMyEvent)
        return goods_lookup::myWornAnswerResult(info);
    if (info.eventID == kEquipLookEvent) {
        UIMainLogic::showGoodsLookUp(info.pushParam->nParam1[0], answer);
        return 0;
    }
    // Reached only with an event other than the two that listen() is called with.
    engine::checkLine("manager/ui/uimain/mall/UIMallBar", "onEvent", __LINE__);
    return 1;
}
