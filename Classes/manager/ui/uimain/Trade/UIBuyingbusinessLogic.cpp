/*
 * Turns taps in the trade window into request packets and redraws the window from the trade
 * events. openLayer stores the partner's id and registers CallBackHandler, which hands each event
 * to the method for goods, money, lock state or result. Putting an item in only sends a request;
 * the own offer in m_pOwnGoods is rebuilt when onGoodsChanged receives the own report. Locking
 * sends both money amounts and then the lock, and finishing needs both lock marks visible. A trade
 * ends through onResult or the close button, and both run CancelCallBack before the window is
 * removed.
 */
#include "manager/ui/uimain/Trade/UIBuyingbusinessLogic.h"

#include <string>

#include "Packets/Trade/CGCancelTrade.h"
#include "Packets/Trade/CGFinishTrade.h"
#include "Packets/Trade/CGLockTrade.h"
#include "Packets/Trade/CGTradePutInGoods.h"
#include "Packets/Trade/CGTradePutInMoney.h"
#include "Packets/Trade/CGTradeTakeOutGoods.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "db/DBManager.h"
#include "engine/base/Create.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Trade/UIBuyingbusinessLogic";
constexpr Events::CallbackEventID kStateEvent = 245;
constexpr Events::CallbackEventID kMoneyEvent = 246;
constexpr Events::CallbackEventID kGoodsEvent = 247;
constexpr Events::CallbackEventID kResultEvent = 248;
// openLayer, CancelCallBack and the destructor all walk this one list, so an id added here is
// registered and unregistered together. It also needs its own case in CallBackHandler.
constexpr Events::CallbackEventID kTradeEvents[] = {kStateEvent, kMoneyEvent, kGoodsEvent, kResultEvent,
                                                    Events::CE_CLICKPACKITEM};
// The HUD's busy mark: shown while a change waits for the server's report.
constexpr Events::CallbackEventID kBusyShow = 173;
constexpr Events::CallbackEventID kBusyHide = 174;
constexpr int kPartnerNameText = 2910;
// These are the two states onStateChanged acts on; other values change nothing.
constexpr int kStateLocked = 1;
constexpr int kStateConfirmed = 2;
// lockTrade sends these as the kind of each money packet.
constexpr int kMoneyCopper = 1;
constexpr int kMoneyYuanbao = 2;
constexpr int kBound = 1;
constexpr int kEquipmentKind = 2;
constexpr int kSlots = static_cast<int>(UIBuyingbusiness::kSlots);

// Answers 0 while no player data exists.
int ownRoleId() {
    const NetPlayerData* player = DataManager::getInstance()->m_pNetPlayerData.get();
    return player ? player->m_nPlayerID : 0;
}

template <class M> void send(M& message) {
    SocketOutputStream::SendPacket(&message);
}

// A missing widget counts as hidden, so callers need no null check of their own.
bool isShown(const engine::Node* node) {
    return node && node->isVisible();
}

void setNumber(engine::LabelTTF* label, int value) {
    if (label)
        label->setString(std::to_string(value));
}

// Draws a record in a slot widget: the model's icon, the count, the record's
// colour, and the quality frame only for equipment.
void showRecord(UIItemActionClick* slot, const CTradeGoodsList::CTradeGoods& record) {
    // The slot number comes straight from the report, and the window's getters answer null outside
    // 1 to 5, so such a record ends here undrawn.
    if (!slot)
        return;
    DBManager* db = DBManager::getInstance();
    engine::RefPtr<GoodsItem> model(GoodsItem::createGoods());
    // When the lookup fails the slot still shows its icon and count, but the quality frame stays
    // hidden because the kind cannot be relied on.
    const bool known = model && db->queryGood(record.m_nGoodsID, model.get());
    slot->setVisible(true);
    slot->setItemIconID(db->queryGoodBigIcon(record.m_nGoodsID));
    slot->setItemNum(record.m_nCount);
    slot->setIsHide(true);
    slot->setEquipColor(record.m_nColor);
    if (EffectEquipColor* frame = slot->getClickEquipColor())
        frame->setVisible(known && model->f_kind == kEquipmentKind);
}

} // namespace

UIBuyingbusinessLogic* UIBuyingbusinessLogic::create(UIBuyingbusiness* window) {
    return engine::createRefWith<UIBuyingbusinessLogic>(
        [&](UIBuyingbusinessLogic* logic) { return logic->init(window); });
}

// Covers a controller that goes while a trade is still open, as openLayer registered this very
// pointer with the event table.
UIBuyingbusinessLogic::~UIBuyingbusinessLogic() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIBuyingbusinessLogic::CallBackHandler);
    for (Events::CallbackEventID id : kTradeEvents)
        Events::EventInterface::DelCallbackEventByMemberFunc(id, this, handler);
}

// A null window is accepted, which is why the methods below test m_pWindow; only a missing
// dictionary makes init fail.
bool UIBuyingbusinessLogic::init(UIBuyingbusiness* window) {
    m_pWindow = window;
    m_pOwnGoods = engine::IntDictionary::create();
    return m_pOwnGoods != nullptr;
}

// The partner is tested first. With partner 7 and own role 3, a report naming 7 is Partner, 3 is
// Own and 9 is Other.
UIBuyingbusinessLogic::Side UIBuyingbusinessLogic::sideOf(int playerId) const {
    if (playerId == m_nPartnerID)
        return Side::Partner;
    // A report about anyone else (a former partner, a third player) belongs
    // to no side of this trade.
    return playerId == ownRoleId() ? Side::Own : Side::Other;
}

// The partner id is set before the listeners are registered, so that sideOf can already match the
// first report. The offers kept from an earlier trade are emptied here, not when that trade ends.
void UIBuyingbusinessLogic::openLayer(int partnerId, const std::string& partnerName) {
    try {
        m_nPartnerID = partnerId;
        if (m_pWindow)
            m_pWindow->setIsClickAndVisible(true, true);
        const auto handler = static_cast<Events::EVENT_EXE>(&UIBuyingbusinessLogic::CallBackHandler);
        for (Events::CallbackEventID id : kTradeEvents) {
            // A trade opened again after a lost connection listens once.
            Events::EventInterface::DelCallbackEventByMemberFunc(id, this, handler);
            Events::EventInterface::PushCallbackEvent(id, this, handler);
        }
        m_nPartnerGoodsCount = 0;
        m_vecPartnerGoods.clear();
        Events::EVENTPARAM visible;
        const int answered =
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_GETVISIBLE, &visible);
        // The bag is opened only when some listener answered the query and reported it hidden.
        // With no answer the bag is left as it is.
        if (answered > 0 && visible.nParam1[0] == 0)
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_OPEN);
        // Emptied before the window check, so the stored offer is reset even when there is no
        // window to draw.
        m_pOwnGoods->removeAllObjects();
        if (!m_pWindow)
            return;
        m_pWindow->initView();
        if (engine::LabelTTF* name = m_pWindow->getPartnerName())
            name->setString(partnerName + Language::GetText(kPartnerNameText));
    } catch (...) {
        MyAssert(kSource, __LINE__, "openLayer", "FALSE", "%s", "");
    }
}

// The partner id and both stored offers keep their values here; the next openLayer replaces them.
void UIBuyingbusinessLogic::CancelCallBack() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UIBuyingbusinessLogic::CallBackHandler);
    for (Events::CallbackEventID id : kTradeEvents)
        Events::EventInterface::DelCallbackEventByMemberFunc(id, this, handler);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLOSE);
    Events::EventInterface::ExecuteCallbackEvent(kBusyHide);
}

int UIBuyingbusinessLogic::CallBackHandler(Events::EventInfo& info) {
    // The window may go at the result; this controller stays until the end.
    const engine::RefPtr<UIBuyingbusinessLogic> keep(this);
    try {
        const Events::EVENTPARAM* param = info.executeParam;
        switch (info.eventID) {
        // The state event carries the state first and the player second, unlike the money and
        // goods events, which start with the player.
        case kStateEvent:
            if (param)
                onStateChanged(param->nParam1[0], param->nParam1[1]);
            break;
        case kMoneyEvent:
            if (param)
                onMoneyChanged(param->nParam1[0], param->nParam1[1], param->nParam1[2]);
            break;
        // The list travels as an untyped pointer in pParam[1], so whoever raises this event must
        // put a CTradeGoodsList there, or null for an empty offer.
        case kGoodsEvent:
            if (param)
                onGoodsChanged(param->nParam1[0], static_cast<const CTradeGoodsList*>(param->pParam[1]));
            break;
        case kResultEvent:
            onResult();
            break;
        case Events::CE_CLICKPACKITEM:
            if (param)
                setSelectItem(param->nParam1[0]);
            break;
        default:
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "CallBackHandler", "FALSE", "%s", "");
    }
    // Handled, and still listening: while a trade is open a bag tap offers
    // the item and never runs the bag's own action.
    return 1;
}

// Every check runs before the busy mark is raised, so a refused tap leaves no trace. Nothing is
// stored here: the own report brings the item into the offer.
void UIBuyingbusinessLogic::setSelectItem(int cell) {
    // The index of an offered entry is its bag cell, so a second tap on an item already in the
    // offer is ignored.
    for (const auto& entry : m_pOwnGoods->entries()) {
        auto* offered = dynamic_cast<BaseGoods*>(entry.second);
        if (offered && offered->getIndex() == cell)
            return;
    }
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    auto* item = bag ? bag->objectForKeyAs<BaseGoods>(cell) : nullptr;
    // Bound items cannot be traded, and an empty cell has nothing to offer.
    if (!item || item->getBinding() == kBound)
        return;
    // The count is tested apart from the visible slots because onGoodsChanged also stores records
    // whose slot has no widget; those count towards the five without being seen.
    if (m_pOwnGoods->count() >= static_cast<std::size_t>(kSlots) || !m_pWindow)
        return;
    // Visibility marks a slot as taken. With slots 1, 2 and 4 shown the loop stops at 3; with all
    // five shown it reaches 6 and the tap is dropped.
    int slot = 1;
    while (slot <= kSlots && isShown(m_pWindow->getOwnSlot(slot)))
        ++slot;
    if (slot > kSlots)
        return;
    // The mark is taken down by the own report in onGoodsChanged, or by CancelCallBack if the
    // trade ends first.
    Events::EventInterface::ExecuteCallbackEvent(kBusyShow);
    Packets::CGTradePutInGoods message;
    message.m_nCell = static_cast<int16_t>(cell);
    message.m_nSlot = static_cast<int16_t>(slot);
    send(message);
}

void UIBuyingbusinessLogic::cancelSelectItem(int slot) {
    Events::EventInterface::ExecuteCallbackEvent(kBusyShow);
    auto* offered = m_pOwnGoods->objectForKeyAs<BaseGoods>(slot);
    if (!offered)
        return;
    Packets::CGTradeTakeOutGoods message;
    // The request names the bag cell as well as the slot; the cell was kept as the entry's index.
    message.m_nCell = offered->getIndex();
    message.m_nSlot = static_cast<int16_t>(slot);
    send(message);
    // The entry goes at once, so another tap before the report sends no second request. The widget
    // stays visible until onGoodsChanged redraws the side.
    m_pOwnGoods->removeObjectForKey(slot);
}

// A report holds the whole offer of one side, not a difference. If slots 1 and 2 were shown and
// the new list names only slot 2, slot 1 ends up hidden. A null list empties the side.
void UIBuyingbusinessLogic::onGoodsChanged(int playerId, const CTradeGoodsList* goods) {
    const Side side = sideOf(playerId);
    if (side == Side::Other || !m_pWindow)
        return;
    const bool own = side == Side::Own;
    for (int n = 1; n <= kSlots; ++n)
        if (UIItemActionClick* slot = own ? m_pWindow->getOwnSlot(n) : m_pWindow->getPartnerSlot(n))
            slot->setVisible(false);
    // The partner's records are copied because lookUpEquip needs them long after the event has
    // passed.
    if (own)
        m_pOwnGoods->removeAllObjects();
    else
        m_vecPartnerGoods = goods ? goods->m_list : std::vector<CTradeGoodsList::CTradeGoods>();
    if (!own)
        m_nPartnerGoodsCount = static_cast<uint8_t>(m_vecPartnerGoods.size());
    if (goods) {
        for (const CTradeGoodsList::CTradeGoods& record : goods->m_list) {
            showRecord(own ? m_pWindow->getOwnSlot(record.m_nSlot)
                           : m_pWindow->getPartnerSlot(record.m_nSlot),
                       record);
            if (!own)
                continue;
            // Stored under its slot even when the slot is not one of the five.
            PackageGoods* entry = PackageGoods::createGoods();
            entry->setId(record.m_nGoodsID);
            // setSelectItem and cancelSelectItem read this index back as the bag cell.
            entry->setIndex(record.m_nCell);
            m_pOwnGoods->setObject(entry, record.m_nSlot);
        }
    }
    // Only the own report answers a request made here, so a partner's change leaves the busy mark
    // alone.
    if (own)
        Events::EventInterface::ExecuteCallbackEvent(kBusyHide);
}

// Reports of the own money are ignored, so the own boxes keep what was typed until lockTrade
// corrects it.
void UIBuyingbusinessLogic::onMoneyChanged(int playerId, int copper, int yuanbao) {
    if (sideOf(playerId) != Side::Partner || !m_pWindow)
        return;
    setNumber(m_pWindow->getPartnerCopper(), copper);
    setNumber(m_pWindow->getPartnerYuanbao(), yuanbao);
}

// The lock marks double as the record of who has locked; finishTrade reads them again.
void UIBuyingbusinessLogic::onStateChanged(int state, int playerId) {
    const Side side = sideOf(playerId);
    if (side == Side::Other || !m_pWindow)
        return;
    if (state == kStateLocked) {
        engine::Node* mark = side == Side::Partner ? static_cast<engine::Node*>(m_pWindow->getPartnerMark())
                                                   : m_pWindow->getOwnMark();
        if (mark) {
            mark->setVisible(true);
            mark->setScale(1.0f);
        }
        // It stays disabled until initView enables it for the next trade.
        if (side == Side::Own && m_pWindow->getLockButton())
            m_pWindow->getLockButton()->setEnabled(false);
        // Tested after either side's lock, so the order does not matter: whichever lock arrives
        // second enables the trade button.
        if (isShown(m_pWindow->getOwnMark()) && isShown(m_pWindow->getPartnerMark()) &&
            m_pWindow->getTradeButton())
            m_pWindow->getTradeButton()->setEnabled(true);
    } else if (state == kStateConfirmed && side == Side::Own && m_pWindow->getTradeButton()) {
        // The own confirmation blocks a second press; the partner's confirmation changes nothing
        // in the window.
        m_pWindow->getTradeButton()->setEnabled(false);
    }
}

// Unregistering comes before the removal, so no trade event can reach a controller whose window is
// gone. CallBackHandler holds a reference that keeps this object alive through removeMe.
void UIBuyingbusinessLogic::onResult() {
    UIBuyingbusiness* window = m_pWindow;
    if (window)
        window->setIsClickAndVisible(false, true);
    CancelCallBack();
    // Removing the window destroys it (and clears the HUD's pointer).
    if (window)
        window->removeMe();
}

int UIBuyingbusinessLogic::typedAmount(const std::string& text) {
    return decimal::amount(text);
}

void UIBuyingbusinessLogic::lockTrade() {
    if (!m_pWindow)
        return;
    // Without player attributes both owned amounts are 0, so whatever was typed is lowered to 0.
    const PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    const struct {
        CustomEditBox* box;
        int owned;
        int kind;
    } kinds[] = {{m_pWindow->getCopperBox(), attributes ? attributes->m_nCopper : 0, kMoneyCopper},
                 {m_pWindow->getYuanbaoBox(), attributes ? attributes->m_nYuanBao : 0, kMoneyYuanbao}};
    for (const auto& kind : kinds) {
        int amount = typedAmount(kind.box ? kind.box->getText() : std::string());
        // A negative balance counts as 0. With 500 owned and 800 typed, the box is rewritten to
        // 500 and 500 is sent; with 300 typed, 300 is sent and the box is untouched.
        const int owned = kind.owned > 0 ? kind.owned : 0;
        if (amount > owned) {
            amount = owned;
            kind.box->setText(std::to_string(amount));
        }
        // Sent for both kinds even when the amount is 0.
        Packets::CGTradePutInMoney message;
        message.m_nKind = static_cast<uint8_t>(kind.kind);
        message.m_nAmount = amount;
        send(message);
    }
    // The lock follows the two amounts, so the offer is complete before it is locked. The mark and
    // the buttons change only when onStateChanged receives the report.
    Packets::CGLockTrade lock;
    send(lock);
}

// Sends nothing until both sides have locked, whatever state the trade button is in.
void UIBuyingbusinessLogic::finishTrade() {
    if (!m_pWindow || !isShown(m_pWindow->getOwnMark()) || !isShown(m_pWindow->getPartnerMark()))
        return;
    Packets::CGFinishTrade message;
    send(message);
}

void UIBuyingbusinessLogic::lookUpEquip(int slot) {
    Events::EVENTPARAM param;
    param.nParam1[0] = m_nPartnerID;
    // Searches the copy kept from the partner's last report, and the first record with this slot
    // number supplies the goods id and the cell.
    for (const CTradeGoodsList::CTradeGoods& record : m_vecPartnerGoods) {
        if (record.m_nSlot != slot)
            continue;
        param.nParam1[1] = record.m_nGoodsID;
        param.nParam1[2] = record.m_nCell;
        break;
    }
    param.pParam[4] = m_pWindow;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_LOOKEQUIP, &param);
}

// The window owns this controller, so removeMe may drop the last other reference; keep holds the
// object until the handler returns. The window is removed here directly because, once
// CancelCallBack has run, a result event is no longer heard.
void UIBuyingbusinessLogic::onClickButtonCallBack_UIclosebtn(engine::Ref*, engine::ControlEvent) {
    const engine::RefPtr<UIBuyingbusinessLogic> keep(this);
    Packets::CGCancelTrade message;
    send(message);
    CancelCallBack();
    if (UIBuyingbusiness* window = m_pWindow) {
        window->setIsClickAndVisible(false, true);
        window->removeMe();
    }
}

// Name is pasted into the method name, so each row below must match a handler declared in the
// header.
#define TRADE_SLOT_BUTTON(Name, Call, N)                                                                     \
    void UIBuyingbusinessLogic::onClickButtonCallBack_##Name(engine::Ref*, engine::ControlEvent) {           \
        Call(N);                                                                                             \
    }
TRADE_SLOT_BUTTON(mygoods1, cancelSelectItem, 1)
TRADE_SLOT_BUTTON(mygoods2, cancelSelectItem, 2)
TRADE_SLOT_BUTTON(mygoods3, cancelSelectItem, 3)
TRADE_SLOT_BUTTON(mygoods4, cancelSelectItem, 4)
TRADE_SLOT_BUTTON(mygoods5, cancelSelectItem, 5)
TRADE_SLOT_BUTTON(Playergoods1, lookUpEquip, 1)
TRADE_SLOT_BUTTON(Playergoods2, lookUpEquip, 2)
TRADE_SLOT_BUTTON(Playergoods3, lookUpEquip, 3)
TRADE_SLOT_BUTTON(Playergoods4, lookUpEquip, 4)
TRADE_SLOT_BUTTON(Playergoods5, lookUpEquip, 5)
#undef TRADE_SLOT_BUTTON

void UIBuyingbusinessLogic::onClickButtonCallBack_UItextbox3(engine::Ref*, engine::ControlEvent) {}
void UIBuyingbusinessLogic::onClickButtonCallBack_UItextbox4(engine::Ref*, engine::ControlEvent) {}
void UIBuyingbusinessLogic::onClickButtonCallBack_UIBuyingbusinessMask1(engine::Ref*, engine::ControlEvent) {}

void UIBuyingbusinessLogic::onClickButtonCallBack_suodingbtn(engine::Ref*, engine::ControlEvent) {
    lockTrade();
}

void UIBuyingbusinessLogic::onClickButtonCallBack_jiaoyibtn(engine::Ref*, engine::ControlEvent) {
    finishTrade();
}
