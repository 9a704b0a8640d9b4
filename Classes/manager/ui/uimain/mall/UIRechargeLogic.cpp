/*
 * Runs the recharge window from the record that arrives with the recharge list event. showUI
 * stores that record and fills the slots, VIP line and gift from it; later presses and page turns
 * read the same stored record. A price button goes to endRechage, which works out the tier from
 * slot and page, orders it if the channel allows, and closes the window. The page is not kept in a
 * field but read from the left arrow's visibility, so arrows and slots must be changed together.
 */
#include "manager/ui/uimain/mall/UIRechargeLogic.h"

#include <climits>
#include <string>
#include <vector>

#include "Packets/Shop/CGVipGiftGet.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/StaticVariable.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/recharge/RechargeData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/ui/uimain/mall/MallGoodsTip.h"
#include "manager/ui/uimain/mall/UIRecharge.h"
#include "net/NetManager.h"

using mallwindows::setNumber;
using mallwindows::setShown;
using mallwindows::setText;

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/mall/UIRechargeLogic.cpp";
// Event ids: the first two are listened to here, the next two are raised by the VIP and gift-pack
// buttons.
constexpr int kRechargeListEvent = 474;
constexpr int kVipGiftResultEvent = 307;
constexpr int kVipMallEvent = 305;
constexpr int kGiftPackEvent = 344;
// On this channel showUI hides the last two slots.
constexpr int kHiddenSlotChannel = 9999;
constexpr int kGiftFrame = 5;
constexpr int kContentSlots = 6;
// The text after a price, the VIP line, the top-level line, the next-level
// line and the locked gift's line.
constexpr int kPriceSuffixText = 100299;
// These texts take their numbers through Language::GetText's format arguments, so the count and
// order of the values passed must fit the text.
constexpr int kVipLevelText = 100051;
constexpr int kNextLevelText = 100052;
constexpr int kTopLevelText = 100075;
constexpr int kGiftLockedText = 100310;

// How a channel takes a chosen tier: the payment order of the network
// manager, or nothing (the window only closes).
enum class Route { Order, Nothing };
// Both ends of the range are included.
struct ChannelRoute {
    int from;
    int to;
    Route route;
};
// Channels outside these rows get Route::Nothing: 2999 orders, while 3000, 9999 and 10000 do not.
constexpr ChannelRoute kRoutes[] = {
    {1001, 2999, Route::Order},
    {10001, INT_MAX, Route::Order},
};

Route routeOf(int channel) {
    for (const ChannelRoute& row : kRoutes)
        if (channel >= row.from && channel <= row.to)
            return row.route;
    return Route::Nothing;
}

// A missing list or an entry that is not an Integer reads as 0, which callers show as no bonus or
// no yuanbao.
int valueAt(engine::Array* list, int index) {
    auto* value = list ? dynamic_cast<engine::Integer*>(list->objectAtIndex(index)) : nullptr;
    return value ? value->getValue() : 0;
}

} // namespace

// Returns null if the window is null. Otherwise the object is autoreleased, so the caller has to
// hold it to keep it.
UIRechargeLogic* UIRechargeLogic::createLogic(UIRecharge* window) {
    auto* logic = new UIRechargeLogic();
    if (!logic->initUI(window)) {
        // Plain delete is fine here: initUI fails before it registers any event and the object is
        // not yet in the autorelease pool.
        delete logic;
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

bool UIRechargeLogic::initUI(UIRecharge* window) {
    if (!window)
        return false;
    // Set before registering, so an event handler finds the window in place.
    m_pWindow = window;
    registerEvent();
    return true;
}

// Both ids share onEvent, which tells them apart by info.eventID.
void UIRechargeLogic::registerEvent() {
    for (int id : {kRechargeListEvent, kVipGiftResultEvent})
        Events::EventInterface::PushCallbackEvent(id, this,
                                                  static_cast<Events::EVENT_EXE>(&UIRechargeLogic::onEvent));
}

// Exceptions end here and are reported, so none reaches the event dispatcher, and the result is 1
// in every case.
int UIRechargeLogic::onEvent(Events::EventInfo& info) {
    try {
        if (info.eventID == kRechargeListEvent) {
            void* pointer = info.executeParam ? info.executeParam->pParam[0] : nullptr;
            // The parameter arrives as void*, which dynamic_cast cannot start from, so it goes
            // through engine::Ref* first. The sender must therefore have stored an engine::Ref*. A
            // null or differently typed object becomes a null record.
            showUI(pointer ? dynamic_cast<RechargeData*>(static_cast<engine::Ref*>(pointer)) : nullptr);
        } else if (info.eventID != kVipGiftResultEvent) {
            engine::checkLine(kSource, "onEvent", 116);
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "");
    }
    return 1;
}

// Uses the smaller of the declared count and the length of the price list, so a price is never
// read past its end. With 16 declared but 10 prices listed the result is 10.
int UIRechargeLogic::tierCount() const {
    if (!m_pRecord)
        return 0;
    const int listed = static_cast<int>(m_pRecord->m_arrTierPrice ? m_pRecord->m_arrTierPrice->count() : 0);
    return m_pRecord->m_nTierCount < listed ? m_pRecord->m_nTierCount : listed;
}

// Needs at least 16 tiers, two full pages of 8. With 12 tiers the left arrow may be visible, but
// the slots still show the first page, and this returns false to match.
bool UIRechargeLogic::secondPage() const {
    CCSpriteButton* left = m_pWindow ? m_pWindow->getLeftArrow() : nullptr;
    return left && left->isVisible() && tierCount() > 15;
}

// Fills the slots from consecutive tiers: with firstTier 8, slot index 3 shows tier 11. Needs a
// window and, for any tier to be read, a record.
void UIRechargeLogic::fillSlots(int firstTier, bool pictures) {
    const int count = tierCount();
    for (int index = 0; index < kSlots; ++index) {
        const int tier = firstTier + index;
        // A slot past the end of the list is left as it is.
        if (tier >= count)
            continue;
        const UIRecharge::Slot slot = m_pWindow->slot(index);
        const int yuanbao = valueAt(m_pRecord->m_arrTierValue1.get(), tier);
        const int bonus = valueAt(m_pRecord->m_arrTierValue3.get(), tier);
        setNumber(slot.yuanbao, yuanbao);
        setText(slot.price, std::to_string(valueAt(m_pRecord->m_arrTierPrice.get(), tier)) +
                                Language::GetText(kPriceSuffixText));
        if (bonus > 0)
            setNumber(slot.bonus, bonus);
        // Set on every fill, so a bonus from the previous page does not stay visible on a tier
        // without one.
        setShown(slot.bonus, bonus > 0);
        setShown(slot.bonusIcon, bonus > 0);
        if (pictures)
            setShown(slot.bonusPicture, bonus > 0);
        // The last two slots stand for offers without yuanbao of their own.
        if (index >= 6 && yuanbao < 1)
            setShown(slot.group, false);
    }
}

// Without player data the VIP line and balances keep what they showed before.
void UIRechargeLogic::fillVip() {
    const PlayerBaseAttribute* player = DataManager::getInstance()->getPlayerBaseAttribute();
    if (!player)
        return;
    const int level = player->m_uVipLevel;
    const int progress = player->m_nRoleValue10;
    const int target = player->m_nRoleValue11;
    setNumber(m_pWindow->getNumLabel(), player->m_nYuanBao);
    setNumber(m_pWindow->getNumLabel2(), player->m_nYuanYu);
    setText(m_pWindow->getLv01(), Language::GetText(kVipLevelText, "%d", level));
    setText(m_pWindow->getNumTxt01(), std::to_string(progress) + "/" + std::to_string(target));
    // Below the top level the text gets the missing amount and the next level: progress 250 of
    // 1000 at level 3 passes 750 and 4.
    if (level >= kTopVipLevel)
        setText(m_pWindow->getNextLevelLabel(), Language::GetText(kTopLevelText, "%d", level));
    else
        setText(m_pWindow->getNextLevelLabel(),
                Language::GetText(kNextLevelText, "%d%d", target - progress, level + 1));
    if (engine::Sprite* bar = m_pWindow->getBar01()) {
        // Without a target there is no next level to fill towards.
        float scale = level >= kTopVipLevel ? 1.0f : 0.0f;
        // A positive target decides the scale at any level; 250 of 1000 gives 0.25. The casts
        // matter, since integer division would give 0 until the target is reached.
        if (target > 0)
            scale = static_cast<float>(progress) / static_cast<float>(target);
        bar->setScaleX(scale);
    }
}

// Needs a non-null record, which showUI checks beforehand. Without a database the names are empty
// and all content slots are hidden.
void UIRechargeLogic::fillGift() {
    const int goods = m_pRecord->m_nRechargeValue1;
    const int state = m_pRecord->m_nRechargeValue2;
    const int level = DataManager::getInstance()->getPlayerBaseAttribute()
                          ? DataManager::getInstance()->getPlayerBaseAttribute()->m_uVipLevel
                          : 0;
    DBManager* db = DBManager::getInstance();
    if (UIItemActionClick* icon = m_pWindow->getGiftIcon()) {
        // The goods id travels as an Integer object, which onClickItemUpGradeCallback unpacks
        // again when the icon is pressed.
        icon->initView(
            goods, 1, this,
            static_cast<UIItemActionClick::SelCallFuncO>(&UIRechargeLogic::onClickItemUpGradeCallback),
            engine::Integer::create(goods), 0);
        icon->setEffectEquipColor(kGiftFrame);
    }
    setText(m_pWindow->getGiftName(), db ? db->queryGoodName(goods) : std::string());
    // Without player data the level counts as 0, so the line names level 1.
    setText(m_pWindow->getGiftTip(), Language::GetText(kGiftLockedText, "%d", level + 1));
    // The state picks one of three: 0 locked, 1 claimable, 2 taken. Any other value hides all
    // three.
    setShown(m_pWindow->getGiftTip(), state == 0);
    setShown(m_pWindow->getGiftGetBtn(), state == 1);
    setShown(m_pWindow->getGiftDone(), state == 2);

    std::vector<std::string> entries;
    // The contents are entries split by ";", each an item id and a count split by "*". From
    // "2001*3;2002*1" the first slot gets item 2001 with count 3 and the second gets item 2002
    // with count 1.
    if (db)
        Utils::split(db->queryGiftPacksGoods(goods), ";", entries);
    // Runs over the slots rather than the entries, so unused slots get hidden and entries past the
    // sixth are not shown.
    for (int j = 0; j < kContentSlots; ++j) {
        UIItemActionClick* content = m_pWindow->getContent(j);
        engine::LabelTTF* label = m_pWindow->getContentLabel(j);
        // Fresh for each slot, so a slot without an entry has no parts and counts as not shown.
        std::vector<std::string> parts;
        if (j < static_cast<int>(entries.size()))
            Utils::split(entries[j], "*", parts);
        // An entry without its count shows nothing rather than a guess.
        const bool shown = parts.size() >= 2;
        setShown(content, shown);
        setShown(label, shown);
        if (!shown)
            continue;
        const int id = decimal::leading(parts[0]);
        if (content) {
            content->setItemIconByItemID(id);
            content->setItemNum(decimal::leading(parts[1]));
        }
        setText(label, db ? db->queryGoodName(id) : std::string());
    }
}

// A null record is stored too: tierCount then gives 0 and price buttons order nothing, while the
// window keeps its present look.
void UIRechargeLogic::showUI(RechargeData* record) {
    m_pRecord = record;
    if (!m_pWindow || !m_pRecord)
        return;
    fillSlots(0, false);
    const int channel = Utils::getChannelId();
    // Comes after fillSlots and hides both groups whatever their tiers hold.
    if (channel == kHiddenSlotChannel) {
        setShown(m_pWindow->slot(6).group, false);
        setShown(m_pWindow->slot(7).group, false);
    }
    setText(m_pWindow->getTipLabel(), m_pRecord->m_strRechargeText);
    fillVip();
    fillGift();
    m_pWindow->setIsClickAndVisible(true, true);
    // Puts the page state back to the first page, matching fillSlots(0, ...) above. A left arrow
    // still visible from last time could make a press order a tier 8 places too far.
    setShown(m_pWindow->getLeftArrow(), false);
    setShown(m_pWindow->getRightArrow(), channel == kPagedChannel);
    setShown(m_pWindow->getGiftPackBtn(), StaticVariable::s_bGonghui);
}

void UIRechargeLogic::closeUI() {
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(false, true);
}

// Turns the slot into a tier: slotIndex 3 is tier 3 on the first page and tier 11 on the second.
// The order carries the tier's price and the kind, not its index.
void UIRechargeLogic::endRechage(int slotIndex, int kind) {
    try {
        const int tier = slotIndex + (secondPage() ? kSlots : 0);
        // The range check keeps a press on a slot without a tier from ordering anything.
        if (m_pRecord && tier >= 0 && tier < tierCount() && routeOf(Utils::getChannelId()) == Route::Order)
            NetManager::getInstance()->YeepayOrderId(valueAt(m_pRecord->m_arrTierPrice.get(), tier), kind);
    } catch (...) {
        MyAssert(kSource, __LINE__, "endRechage", "FALSE", "");
    }
    // Outside the try block, so the window closes whether an order was sent, skipped or failed
    // with an exception.
    closeUI();
}

// An object that is not an Integer leads to goods id 0.
void UIRechargeLogic::onClickItemUpGradeCallback(engine::Ref* userObject) {
    auto* goods = dynamic_cast<engine::Integer*>(userObject);
    mallwindows::raiseGoodsTip(goods ? goods->getValue() : 0);
}

void UIRechargeLogic::onClickButtonCallBack_UIRechargeCloseBtn(engine::Ref*, engine::ControlEvent) {
    closeUI();
}

void UIRechargeLogic::onClickButtonCallBack_UIRechargeVIPBtn01(engine::Ref*, engine::ControlEvent) {
    Events::EventInterface::ExecuteCallbackEvent(kVipMallEvent);
}

// Only sends the claim. The button and done mark change when fillGift runs for the next record.
void UIRechargeLogic::onClickButtonCallBack_UIRechargeItemGetBtn(engine::Ref*, engine::ControlEvent) {
    Packets::CGVipGiftGet claim;
    claim.m_nKind = 2;
    SocketOutputStream::SendPacket(&claim);
}

void UIRechargeLogic::onClickButtonCallBack_UIRechargeItemGetBtn2(engine::Ref*, engine::ControlEvent) {
    Events::EventInterface::ExecuteCallbackEvent(kGiftPackEvent);
}

// Both arrows are switched before the refill, so secondPage already answers for the page being
// shown.
void UIRechargeLogic::onClickButtonCallBack_UIRechargeLeftarrow(engine::Ref*, engine::ControlEvent) {
    if (!m_pWindow)
        return;
    setShown(m_pWindow->getLeftArrow(), false);
    setShown(m_pWindow->getRightArrow(), true);
    if (m_pRecord)
        fillSlots(0, true);
}

void UIRechargeLogic::onClickButtonCallBack_UIRechargeRightarrow(engine::Ref*, engine::ControlEvent) {
    if (!m_pWindow)
        return;
    setShown(m_pWindow->getLeftArrow(), true);
    setShown(m_pWindow->getRightArrow(), false);
    // The same limit as in secondPage, so the slots on screen and the tier a press orders stay in
    // step.
    if (tierCount() > 15)
        fillSlots(kSlots, true);
}

// Defines both handlers of slot n. They pass index n - 1 and differ in kind: 1 for the plain
// button, 0 for the "b" one. Only plain buttons 2 to 5 write a log line, and only after endRechage
// has returned.
#define RECHARGE_LOGIC_SLOT_PRESSES(n)                                                                       \
    void UIRechargeLogic::onClickButtonCallBack_UIRechargeBtn##n(engine::Ref*, engine::ControlEvent) {       \
        endRechage(n - 1, 1);                                                                                \
        if (n >= 2 && n <= 5)                                                                                \
            engine::log("onClickButtonCallBack_onClickButtonCallBack_UIRechargeBtn%d", n);                   \
    }                                                                                                        \
    void UIRechargeLogic::onClickButtonCallBack_UIRechargeBtn##n##b(engine::Ref*, engine::ControlEvent) {    \
        endRechage(n - 1, 0);                                                                                \
    }
// Expands to a handler pair per slot, matching the forwards in UIRecharge.cpp.
RECHARGE_SLOT_BUTTONS(RECHARGE_LOGIC_SLOT_PRESSES)
#undef RECHARGE_LOGIC_SLOT_PRESSES
