// Items and equipment shown for the whole game, and the requests hosted
// windows send before they show. Plain items show at once from the
// configuration tables; equipment after the game server sent the piece's
// dynamic information, beside the own worn piece for comparison.
#include "Packets/Activity/CGUpdateBulletinList.h"
#include "Packets/NPCShop/CGNPCShopItemInfo.h"
#include "Packets/mall/CGRecharge.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/item/ItemPacket.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/iteminfo/UIInfoEquips01.h"
#include "manager/ui/uimain/iteminfo/UIInfoItems01.h"
#include "manager/ui/uimain/package/UIPackageActive.h"

namespace {

// The source path the look-up's check lines carry.
constexpr const char* kCheckSource = "jni/../../Classes/manager/ui/UIMainLogic";
constexpr int kEquipmentKind = 2;
// Two event numbers keep the pieces apart: 30 is registered for the looked-at piece and 31 for the
// player's own worn one. showItems binds both to onLookUpEquip, which can't tell them apart by
// number, so m_bLookMyEquip decides where an answer goes.
constexpr int kEquipLookEvent = 30;
constexpr int kEquipLookMyEvent = 31;
// The tips the look-up answer raises, and what their first integer says.
constexpr int kItemTipEvent = 198;
constexpr int kEquipTipEvent = 199;
constexpr int kTipSingle = 1;
constexpr int kTipCompared = 6;
// The two jade points, which the equipment tip shows apart.
constexpr int kJadePointA = 15;
constexpr int kJadePointB = 16;

// Lets the database fill a goods object for the id. Callers read f_kind from it to tell equipment
// from plain items, and f_position to find the worn piece it competes with.
GoodsItem* goodsModel(int goodsId) {
    GoodsItem* goods = GoodsItem::createGoods();
    DBManager::getInstance()->queryGood(goodsId, goods);
    return goods;
}

// Null means there is nothing to compare with, which also covers the time when no goods store
// exists yet.
BaseGoods* wornAt(int point) {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    return store ? store->getEquipPoint(static_cast<ITEM_EQUIPPOINT>(point)) : nullptr;
}

Player* ownPlayer() {
    return FightManager::getInstance()->getCurrentPlayer();
}

} // namespace

// Remembers the goods in m_pShownItem even when the window can't be opened. A hosted window of
// another class can't take the goods, so it is only made visible.
void UIMainLogic::showItem(GoodsItem* goods) {
    m_pShownItem = goods;
    if (UIBaseLayer* window = initHostedWindow("UIInfoItems01")) {
        window->centerToParentWindow();
        if (auto* info = dynamic_cast<UIInfoItems01*>(window))
            info->showItem(goods);
        else
            window->setIsClickAndVisible(true, true);
    }
}

// Plain goods go straight to showItem. For equipment the worn piece is handled first and the
// looked-at piece second, because showLookedUpEquip places its window by whether the comparison
// window is already visible, and because lookUpEquip gives the first answer to the worn piece.
void UIMainLogic::showItems(int ownerId, int goodsId, int cell, int mountId) {
    GoodsItem* goods = goodsModel(goodsId);
    if (goods->f_kind != kEquipmentKind) {
        showItem(goods);
        return;
    }
    Player* player = ownPlayer();
    if (!player) {
        engine::checkLine(kCheckSource, "showItems", 6613);
        return;
    }
    // A worn piece sits in the cell numbered like its equip position. With f_position 5, the
    // player's own cell 5 is the worn piece itself and gets no comparison, while own cell 40, or
    // cell 5 of another owner, is compared with it.
    const bool own = ownerId == player->getID() && cell == goods->f_position;
    BaseGoods* worn = wornAt(goods->f_position);
    if (!own && worn) {
        if (EquipDynamicInfo* info = worn->getEquipDynamicInfo()) {
            lookUpMyEquip(info);
        } else {
            ItemPacket::requestEquipLook(player->getID(), worn->getIndex(), player->getHorseId());
            // Marks the next answer as the worn piece's. lookUpEquip clears the flag when it uses
            // it, so the answer after that is shown as the looked-at piece.
            m_bLookMyEquip = true;
            Events::EventInterface::PushCallbackEvent(
                kEquipLookMyEvent, this, static_cast<Events::EVENT_EXE>(&UIMainLogic::onLookUpEquip));
        }
    }
    // The player's own goods are in the local store, so a piece whose dynamic information is
    // already there needs no request. Without that information the code falls through to the
    // request below, as for another owner's piece.
    if (ownerId == player->getID()) {
        GoodsData* store = DataManager::getInstance()->getGoodsData();
        BaseGoods* record = store ? store->getItem(cell) : nullptr;
        if (!record) {
            engine::checkLine(kCheckSource, "showItems", 6645);
            return;
        }
        if (EquipDynamicInfo* info = record->getEquipDynamicInfo()) {
            // Shown as the looked-at piece even while the worn piece's answer
            // is awaited: that answer, not this record, is the comparison.
            showLookedUpEquip(info);
            return;
        }
    }
    ItemPacket::requestEquipLook(ownerId, cell, mountId);
    Events::EventInterface::PushCallbackEvent(kEquipLookEvent, this,
                                              static_cast<Events::EVENT_EXE>(&UIMainLogic::onLookUpEquip));
}

// Sorts an answer by m_bLookMyEquip. A null answer is reported and returns before the flag is
// read, so the flag keeps its value.
void UIMainLogic::lookUpEquip(EquipDynamicInfo* info) {
    if (!info) {
        engine::checkLine(kCheckSource, "lookUpEquip", 6434);
        return;
    }
    if (m_bLookMyEquip) {
        lookUpMyEquip(info);
        m_bLookMyEquip = false;
        return;
    }
    showLookedUpEquip(info);
}

// Shows the piece alone in the centre of the parent, or at the quick layer point when the
// comparison window is visible, since lookUpMyEquip puts that window directly to the right of this
// point.
void UIMainLogic::showLookedUpEquip(EquipDynamicInfo* info) {
    m_pLookedUpEquip = info;
    auto* window = getUIInfoEquip();
    if (!window)
        return;
    UIInfoEquips01* mine = m_pMyUIInfoEquip.get();
    if (mine && mine->isVisible())
        window->setPosition(getQuickLayerHeightPoint());
    else
        window->centerToParentWindow();
    // The second field is false for the looked-at piece and true for the worn one in
    // lookUpMyEquip; it is how two windows of the same class are told which role they play.
    const EquipCmpParam param{info, false};
    window->refreshUI(&param);
}

// Fills the comparison window with the worn piece and places it beside the looked-at window, which
// is fetched only for its width.
void UIMainLogic::lookUpMyEquip(EquipDynamicInfo* info) {
    if (!info) {
        engine::checkLine(kCheckSource, "lookUpMyEquip", 6466);
        return;
    }
    m_pLookedUpMyEquip = info;
    UIInfoEquips01* looked = getUIInfoEquip();
    UIInfoEquips01* mine = getMyUIInfoEquip();
    if (!mine)
        return;
    engine::Point at = getQuickLayerHeightPoint();
    // If the looked-at window is 300 wide and the quick layer point has x 100, the comparison
    // window goes to x 400. Without a looked-at window it takes the point itself.
    at.x += looked ? looked->getContentSize().width : 0;
    mine->setPosition(at);
    const EquipCmpParam param{info, true};
    mine->refreshUI(&param);
}

// Makes a separate window instance from the same layout. The comparison needs two of them at once,
// so the second can't come from getUIInfoEquip.
UIInfoEquips01* UIMainLogic::createUIInfoEquips() {
    auto* window = dynamic_cast<UIInfoEquips01*>(createHostedWindow("UIInfoEquips01"));
    if (window)
        window->initUI();
    return window;
}

// Null when the hosted window can't be opened or is of another class, so callers must test the
// result.
UIInfoEquips01* UIMainLogic::getUIInfoEquip() {
    return dynamic_cast<UIInfoEquips01*>(initHostedWindow("UIInfoEquips01"));
}

// Builds the comparison window at the first call and keeps it in m_pMyUIInfoEquip for later ones.
// A failed creation leaves the member null, so the next call tries again.
UIInfoEquips01* UIMainLogic::getMyUIInfoEquip() {
    if (m_pMyUIInfoEquip)
        return m_pMyUIInfoEquip.get();
    m_pMyUIInfoEquip = createUIInfoEquips();
    if (!m_pMyUIInfoEquip)
        return nullptr;
    m_pMyUIInfoEquip->setIsClickAndVisible(false, true);
    if (m_pUIMain)
        m_pUIMain->addChild(m_pMyUIInfoEquip.get());
    m_pMyUIInfoEquip->setIsClickAndVisible(false, true);
    return m_pMyUIInfoEquip.get();
}

// Unpacks the answer for lookUpEquip. Slot 0 is an untyped pointer and must have been stored as an
// engine::Ref*, because the static_cast doesn't check it; the dynamic_cast then turns an object of
// another class into null.
int UIMainLogic::onLookUpEquip(Events::EventInfo& info) {
    auto* ref = info.executeParam ? static_cast<engine::Ref*>(info.executeParam->pParam[0]) : nullptr;
    lookUpEquip(ref ? dynamic_cast<EquipDynamicInfo*>(ref) : nullptr);
    return 0;
}

int UIMainLogic::onEquipLook(Events::EventInfo& info) {
    // The answer ends the look-up whatever it holds.
    const int goodsId = info.pushParam ? info.pushParam->nParam1[0] : 0;
    // The goods id comes from the parameters given at registration, where lookEquip puts it in
    // slot 0, while the piece's information comes from the answer. An id that is absent is passed
    // on as 0.
    showGoodsLookUp(goodsId, info.executeParam ? info.executeParam->pParam[0] : nullptr);
    return 0;
}

// Turns the answer into a tip event instead of opening a window here. The goods kind picks the
// event, and the two events use different slots: the answer travels in pointer slot 1 for
// equipment and in slot 3 for a plain item.
void UIMainLogic::showGoodsLookUp(int goodsId, void* answer) {
    GoodsItem* goods = goodsModel(goodsId);
    Events::EVENTPARAM tip;
    if (goods->f_kind == kEquipmentKind) {
        BaseGoods* worn = wornAt(goods->f_position);
        tip.nParam1[0] = worn ? kTipCompared : kTipSingle;
        tip.pParam[1] = answer;
        // May be null although the first integer says compared, when the worn piece has no dynamic
        // information yet. A worn piece at position 15 gives 6 in integer slot 0 and 1 in slot 3.
        tip.pParam[2] = worn ? worn->getEquipDynamicInfo() : nullptr;
        tip.nParam1[3] = goods->f_position == kJadePointA || goods->f_position == kJadePointB ? 1 : 0;
        tip.nParam1[4] = 1;
        Events::EventInterface::ExecuteCallbackEvent(kEquipTipEvent, &tip);
    } else {
        tip.nParam1[0] = kTipSingle;
        tip.nParam1[1] = goods->f_id;
        tip.pParam[3] = answer;
        tip.nParam1[5] = -1;
        Events::EventInterface::ExecuteCallbackEvent(kItemTipEvent, &tip);
    }
}

// Reads owner, goods id, cell and mount from integer slots 0 to 3 of the raised event, then
// requests up to two pieces. The worn piece is asked for first, and its answer is awaited only if
// a request really went out.
void UIMainLogic::lookEquip(Events::EventInfo& info) {
    const Events::EVENTPARAM* raised = info.executeParam;
    if (!raised)
        return;
    const int owner = raised->nParam1[0];
    const int goodsId = raised->nParam1[1];
    const int cell = raised->nParam1[2];
    const int mount = raised->nParam1[3];
    GoodsItem* goods = goodsModel(goodsId);
    if (requestMyEquipDynamicInfo(*goods, mount)) {
        Events::EVENTPARAM mine;
        mine.nParam1[0] = goods->f_position;
        Events::EventInterface::PushCallbackEvent(
            kEquipLookMyEvent, this, static_cast<Events::EVENT_EXE>(&UIMainLogic::onEvent), &mine);
    }
    requestEquipDynamicInfo(owner, cell, mount);
    Events::EVENTPARAM looked;
    looked.nParam1[0] = goodsId;
    // Pointer slot 4 is handed through untouched from the raised event to the awaited answer.
    looked.pParam[4] = raised->pParam[4];
    Events::EventInterface::PushCallbackEvent(kEquipLookEvent, this,
                                              static_cast<Events::EVENT_EXE>(&UIMainLogic::onEvent), &looked);
}

// True only when a request was sent. False covers goods that are no equipment, an empty position,
// a worn piece whose information is already present and a missing player. The mount argument is
// not used; the request carries 0.
bool UIMainLogic::requestMyEquipDynamicInfo(GoodsItem& goods, int /*mountId*/) {
    if (goods.f_kind != kEquipmentKind)
        return false;
    BaseGoods* worn = wornAt(goods.f_position);
    if (!worn || worn->getEquipDynamicInfo())
        return false;
    Player* player = ownPlayer();
    if (!player) {
        engine::checkLine(kCheckSource, "requestMyEquipDynamicInfo", 9354);
        return false;
    }
    ItemPacket::requestEquipLook(player->getID(), worn->getIndex(), 0);
    return true;
}

// Cell 0 means the piece lies in no cell, so the shop item message is sent with the owner id in
// its place; any other cell uses the ordinary equipment request. The result is true in both cases.
bool UIMainLogic::requestEquipDynamicInfo(int ownerId, int cell, int mountId) {
    if (cell != 0) {
        ItemPacket::requestEquipLook(ownerId, cell, mountId);
    } else {
        Packets::CGNPCShopItemInfo message;
        message.m_nId = ownerId;
        message.m_nValue = 0;
        SocketOutputStream::SendPacket(&message);
    }
    return true;
}

// Does nothing while the trade window is visible. The show type is set before the page is opened,
// so that the popup already has it when showBuyActiveItem runs.
void UIMainLogic::showBuyActiveItem(int page, int showType) {
    engine::Node* trade = m_pUIBuyingbusiness.get();
    if (trade && trade->isVisible())
        return;
    UIBaseLayer* window = GetUIPackageActive();
    if (!window)
        return;
    window->setIsClickAndVisible(true, true);
    if (auto* popup = dynamic_cast<UIPackageActive*>(window)) {
        popup->setShowType(showType);
        popup->showBuyActiveItem(page);
    }
}

// The two hosted windows that ask the server before they show.
void UIMainLogic::sendUIRecharge() {
    Packets::CGRecharge message;
    SocketOutputStream::SendPacket(&message);
}

void UIMainLogic::sendOpenUIUpdateBulletin() {
    Packets::CGUpdateBulletinList message;
    SocketOutputStream::SendPacket(&message);
}
