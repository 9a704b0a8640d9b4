/*
 * Drives the windows for giving copper and goods to the guild. The copper logic holds one amount;
 * typing, the plus, minus and maximum buttons and closing all pass it through the same correction
 * before it is shown. The item logic serves two windows, each tied to one item id: it gathers the
 * matching bag entries into three parallel lists, shows their total, and sends the lists on
 * confirming. While a window is visible its logic also listens for the event that its copper or
 * bag has changed, so that subscription has to be settled after each change of visibility.
 */
#include "manager/ui/uimain/faction/UIFactionDonate.h"

#include <limits>

#include "common/UIWindow/ReportingCall.h"
#include "common/utils/Decimal.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/faction/FactionPacket.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"

UI_LAYOUT_CREATE(UIFactionDonateCopper)
UI_LAYOUT_CREATE(UIFactionDonateItem)
UI_LAYOUT_CREATE(UIFactionDonateItem2)

namespace {

constexpr const char* kCopperSource = "Classes/manager/ui/uimain/faction/UIFactionDonateCopperLogic";
constexpr const char* kItemSource = "Classes/manager/ui/uimain/faction/UIFactionDonateItemLogic";
// Amounts are shown and sent as int, while clampAmount works in 64 bits; this bound makes its
// result fit.
constexpr int64_t kAmountMax = std::numeric_limits<int32_t>::max();

// Meant for a value already stepped or read, so that passing either end is caught: -100 gives 0
// and 2147483700 gives 2147483647.
int64_t clampAmount(int64_t amount) {
    return amount < 0 ? 0 : amount > kAmountMax ? kAmountMax : amount;
}

// Brings the subscription in line with shown and does nothing where they already agree, so it can
// be called after any visibility change without registering the handler twice. The state is asked
// of the event system, not kept in a flag that could drift from it.
template <class Listener> void listenWhile(bool shown, int event, Listener* logic) {
    // Counting, adding and removing must all name the same event, object and handler, as these
    // three together pick out the entry.
    const auto handler = static_cast<Events::EVENT_EXE>(&Listener::onEvent);
    const bool listening =
        Events::EventInterface::GetCallbackEventCountByMemberFunc(event, logic, handler) > 0;
    if (shown && !listening)
        Events::EventInterface::PushCallbackEvent(event, logic, handler);
    else if (!shown && listening)
        Events::EventInterface::DelCallbackEventByMemberFunc(event, logic, handler);
}

} // namespace

// ---- copper ----

UIFactionDonateCopper::~UIFactionDonateCopper() {
    leaveLogic();
}

const UILayoutMembers<UIFactionDonateCopper>& UIFactionDonateCopper::layoutMembers() {
    using W = UIFactionDonateCopper;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFDCCloseBtn>("FDCCloseBtn"), uiMember<&W::m_pFDCNumLabel>("FDCNumLabel"),
        uiMember<&W::m_pFDCMinusBtn>("FDCMinusBtn"), uiMember<&W::m_pFDCPlusBtn>("FDCPlusBtn"),
        uiMember<&W::m_pFDCMaxBtn>("FDCMaxBtn"),     uiMember<&W::m_pFDCConfirmBtn>("FDCConfirmBtn"),
        uiMember<&W::m_pFDCInputNum>("FDCInputNum"),
    };
    return rows;
}

const UILayoutButtons<UIFactionDonateCopper>& UIFactionDonateCopper::layoutButtons() {
    using W = UIFactionDonateCopper;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FDCCloseBtn), UI_BUTTON(W, FDCMinusBtn),   UI_BUTTON(W, FDCPlusBtn),
        UI_BUTTON(W, FDCMaxBtn),   UI_BUTTON(W, FDCConfirmBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionDonateCopper, FDCCloseBtn)
UI_FORWARD_BUTTON(UIFactionDonateCopper, FDCMinusBtn)
UI_FORWARD_BUTTON(UIFactionDonateCopper, FDCPlusBtn)
UI_FORWARD_BUTTON(UIFactionDonateCopper, FDCMaxBtn)
UI_FORWARD_BUTTON(UIFactionDonateCopper, FDCConfirmBtn)

void UIFactionDonateCopper::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_pFDCInputNum)
        m_pFDCInputNum->setDelegate(this);
}

void UIFactionDonateCopper::editBoxReturn(engine::EditBox* editBox) {
    // The text goes on unparsed; the logic turns it into an amount and writes the corrected number
    // back through setAmount.
    if (editBox && m_pLogic)
        m_pLogic->editBoxReturn(editBox->getText());
}

void UIFactionDonateCopper::setMoney(int copper) {
    if (m_pFDCNumLabel)
        m_pFDCNumLabel->setString(std::to_string(copper));
}

void UIFactionDonateCopper::setAmount(int amount) {
    if (m_pFDCInputNum)
        m_pFDCInputNum->setText(std::to_string(amount));
}

std::string UIFactionDonateCopper::getAmountText() const {
    // A missing box reads as empty text, so the caller needs no test of its own.
    return m_pFDCInputNum ? m_pFDCInputNum->getText() : std::string();
}

UIFactionDonateCopperLogic* UIFactionDonateCopperLogic::create() {
    return make<UIFactionDonateCopperLogic>();
}

int UIFactionDonateCopperLogic::init() {
    // The money event is left out on purpose: onVisibleChange adds it only while the window is
    // visible.
    listen({kOpenEvent, kCloseEvent}, &UIFactionDonateCopperLogic::onEvent);
    return 1;
}

int UIFactionDonateCopperLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kCopperSource, info, [&](int id, const Events::EVENTPARAM*) {
        switch (id) {
        case kOpenEvent:
            showUI();
            return true;
        case kCloseEvent:
            hideUI();
            return true;
        case kMoneyEvent:
            // The refresh also measures the amount against the new copper, so one the player can
            // no longer cover falls to 0.
            updateUI();
            return true;
        default:
            return false;
        }
    });
}

void UIFactionDonateCopperLogic::showUI() {
    if (!m_pView) {
        engine::checkLine(kCopperSource, "showUI", __LINE__);
        return;
    }
    // This flips the state, so an open event on a visible window hides it. onVisibleChange reads
    // the new state and therefore has to follow the flip.
    m_pView->changeVisibleState();
    onVisibleChange();
    // A fresh window shows the copper and the amount, 0 after every close.
    updateUI();
}

void UIFactionDonateCopperLogic::hideUI() {
    // Flipping a hidden window would show it, hence the test.
    if (isVisible()) {
        m_pView->changeVisibleState();
        onVisibleChange();
    }
    // Wipes the amount in the logic and in the box, so a caller that still needs it, such as the
    // confirm button, must use it before calling hideUI.
    m_nAmount = 0;
    updateInputMoney();
    FactionWindowLogic::hideUI();
}

void UIFactionDonateCopperLogic::updateUI() {
    if (m_pView)
        m_pView->setMoney(getPlayerMoney());
    updateInputMoney();
}

void UIFactionDonateCopperLogic::onVisibleChange() {
    listenWhile(isVisible(), kMoneyEvent, this);
}

int UIFactionDonateCopperLogic::getPlayerMoney() const {
    const PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    // Without player data the copper counts as 0, which in turn forces the amount to 0.
    return attributes ? attributes->m_nCopper : 0;
}

void UIFactionDonateCopperLogic::editBoxReturn(const std::string& text) {
    // The parsed value is not trusted as it stands: the correction follows at once, and the box
    // then shows the amount that will count.
    m_nAmount = decimal::amount(text);
    updateInputMoney();
}

void UIFactionDonateCopperLogic::updateInputMoney() {
    // Keeps the rule the rest relies on: the amount is a multiple of kStep between 0 and the
    // player's copper. Too high an amount isn't cut down to the copper but falls to 0: with 5000
    // copper, 6000 becomes 0.
    if (m_nAmount < 0)
        m_nAmount = 0;
    if (m_nAmount > getPlayerMoney())
        m_nAmount = 0;
    // Rounds down to whole steps: if kStep were 1000, 4700 would become 4000 and 900 would become
    // 0. Rounding last is fine because lowering the amount can't break the upper limit.
    if (m_nAmount != 0)
        m_nAmount -= m_nAmount % kStep;
    // The cast loses nothing, as the amount is by now no higher than the copper, itself an int.
    if (m_pView)
        m_pView->setAmount(static_cast<int>(m_nAmount));
}

void UIFactionDonateCopperLogic::onClickButtonCallBack_FDCMinusBtn(engine::Ref*, engine::ControlEvent) {
    // Held at 0, so a press at 0 changes nothing.
    m_nAmount = clampAmount(m_nAmount - kStep);
    updateInputMoney();
}

void UIFactionDonateCopperLogic::onClickButtonCallBack_FDCPlusBtn(engine::Ref*, engine::ControlEvent) {
    // A step beyond the player's copper isn't held at the top: the correction sends it to 0, and
    // counting starts over.
    m_nAmount = clampAmount(m_nAmount + kStep);
    updateInputMoney();
}

void UIFactionDonateCopperLogic::onClickButtonCallBack_FDCMaxBtn(engine::Ref*, engine::ControlEvent) {
    // Takes all the copper; the correction then rounds it down to a whole step.
    m_nAmount = clampAmount(getPlayerMoney());
    updateInputMoney();
}

void UIFactionDonateCopperLogic::onClickButtonCallBack_FDCConfirmBtn(engine::Ref*, engine::ControlEvent) {
    reportingCall(kCopperSource, __LINE__, "onClickButtonCallBack_FDCConfirmBtn", false, [&] {
        // What is typed counts, even without return.
        if (m_pView)
            editBoxReturn(m_pView->getAmountText());
        // Has to be sent before hideUI, which sets the amount to 0.
        FactionPacket::requestFactionContributionMoney(static_cast<int>(m_nAmount));
        hideUI();
        return true;
    });
}

// ---- items ----

UIFactionDonateItem::~UIFactionDonateItem() {
    leaveLogic();
}

const UILayoutMembers<UIFactionDonateItem>& UIFactionDonateItem::layoutMembers() {
    using W = UIFactionDonateItem;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionDonateItemCloseBtn>("FactionDonateItemCloseBtn"),
        uiMember<&W::m_pFactionDonateItemConfirmBtn>("FactionDonateItemConfirmBtn"),
        uiMember<&W::m_pFactionDonateItem>("FactionDonateItem"),
    };
    return rows;
}

const UILayoutButtons<UIFactionDonateItem>& UIFactionDonateItem::layoutButtons() {
    static const UILayoutButtons<UIFactionDonateItem> rows = {
        UI_BUTTON(UIFactionDonateItem, FactionDonateItemCloseBtn),
        UI_BUTTON(UIFactionDonateItem, FactionDonateItemConfirmBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionDonateItem, FactionDonateItemCloseBtn)
UI_FORWARD_BUTTON(UIFactionDonateItem, FactionDonateItemConfirmBtn)

const UILayoutMembers<UIFactionDonateItem2>& UIFactionDonateItem2::layoutMembers() {
    using W = UIFactionDonateItem2;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionDonateItem2ConfirmBtn>("FactionDonateItem2ConfirmBtn"),
        uiMember<&W::m_pFactionDonateItem2CloseBtn>("FactionDonateItem2CloseBtn"),
        uiMember<&W::m_pFactionDonateItem2>("FactionDonateItem2"),
    };
    return rows;
}

const UILayoutButtons<UIFactionDonateItem2>& UIFactionDonateItem2::layoutButtons() {
    static const UILayoutButtons<UIFactionDonateItem2> rows = {
        UI_BUTTON(UIFactionDonateItem2, FactionDonateItem2ConfirmBtn),
        UI_BUTTON(UIFactionDonateItem2, FactionDonateItem2CloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionDonateItem2, FactionDonateItem2ConfirmBtn)
UI_FORWARD_BUTTON(UIFactionDonateItem2, FactionDonateItem2CloseBtn)

void UIFactionDonateItem2::setUILogic(UIBaseLogic* logic) {
    // Null, or a logic of another type, leaves m_pLogic null.
    m_pLogic = dynamic_cast<UIFactionDonateItemLogic*>(logic);
}

UIFactionDonateItemLogic* UIFactionDonateItemLogic::create() {
    return make<UIFactionDonateItemLogic>();
}

UIFactionDonateItemLogic::~UIFactionDonateItemLogic() {
    // The window is also a child of the main interface and can outlive this logic, so its link
    // back has to be cut here.
    if (m_pUIFactionDonateItem2)
        m_pUIFactionDonateItem2->detachLogic();
}

int UIFactionDonateItemLogic::init() {
    // One logic serves both item windows, hence two pairs of events. The bag event is added by
    // onVisibleChange while either window is visible.
    listen({kOpenEvent, kCloseEvent, kOpen2Event, kClose2Event}, &UIFactionDonateItemLogic::onEvent);
    return 1;
}

int UIFactionDonateItemLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kItemSource, info, [&](int id, const Events::EVENTPARAM*) {
        switch (id) {
        case kBagEvent:
            // Each shown window shows its own item again.
            if (isVisible())
                updateUI();
            // isVisible2 has already tested the pointer. After this call the shared lists hold the
            // second item, even if the first window was refreshed just before.
            if (isVisible2())
                showItem(m_pUIFactionDonateItem2->getItem(), kSecondItem);
            return true;
        case kOpenEvent:
            showUI();
            return true;
        case kCloseEvent:
            hideUI();
            return true;
        case kOpen2Event:
            showUI2();
            return true;
        case kClose2Event:
            hideUI2();
            return true;
        default:
            return false;
        }
    });
}

bool UIFactionDonateItemLogic::isVisible2() const {
    return m_pUIFactionDonateItem2 && m_pUIFactionDonateItem2->isVisible();
}

void UIFactionDonateItemLogic::showUI() {
    const bool shown = toggle(kItemSource);
    // Called whatever toggle returned, since closing has to settle the bag subscription just as
    // opening does.
    onVisibleChange();
    if (shown)
        updateUI();
}

void UIFactionDonateItemLogic::hideUI() {
    // The base goes first so that onVisibleChange sees the window closed. If the second window is
    // still open, the bag subscription stays; the lists emptied below are filled again by its next
    // refresh or donation.
    FactionWindowLogic::hideUI();
    onVisibleChange();
    m_vecPackageIndex.clear();
    m_vecItemID.clear();
    m_vecItemNum.clear();
}

void UIFactionDonateItemLogic::updateUI() {
    if (m_pView)
        showItem(m_pView->getItem(), kFirstItem);
}

void UIFactionDonateItemLogic::showUI2() {
    // The base class manages only the first window, so the second is made here on first use and
    // kept for later openings.
    if (!m_pUIFactionDonateItem2) {
        auto* window = dynamic_cast<UIFactionDonateItem2*>(
            CCBLoader::GetMe()->GetNode(UIFactionDonateItem2::kLayoutPath, this));
        UIMain_0316* hud = UIMain_0316::getExistingInstance();
        // Both are needed, the window and the parent to hang it on. On failure the member stays
        // null, so the next open event tries again.
        if (!window || !hud) {
            engine::checkLine(kItemSource, "showUI2", __LINE__);
            return;
        }
        window->setUILogic(this);
        // Centring works against the parent, so the window must be added first. The member is set
        // last, once the window is ready for use.
        hud->addChild(window);
        window->centerToParentWindow();
        m_pUIFactionDonateItem2.reset(window);
    }
    // Unlike showUI this doesn't toggle: a second open event leaves the window showing and
    // refreshes its item.
    m_pUIFactionDonateItem2->setIsClickAndVisible(true, true);
    onVisibleChange();
    showItem(m_pUIFactionDonateItem2->getItem(), kSecondItem);
}

void UIFactionDonateItemLogic::hideUI2() {
    // The window is only hidden, and showUI2 brings the same one back.
    if (isVisible2())
        m_pUIFactionDonateItem2->setIsClickAndVisible(false, true);
    onVisibleChange();
}

void UIFactionDonateItemLogic::onVisibleChange() {
    // Both windows share one subscription, which lasts until neither is visible.
    listenWhile(isVisible() || isVisible2(), kBagEvent, this);
}

void UIFactionDonateItemLogic::updateItem(int itemId) {
    // Emptied before the bag is looked up, so a missing bag leaves empty lists and not those of
    // the item asked for before.
    m_vecPackageIndex.clear();
    m_vecItemID.clear();
    m_vecItemNum.clear();
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* bag = store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    if (!bag) {
        engine::checkLine(kItemSource, "updateItem", __LINE__);
        return;
    }
    // The same item can fill several bag entries. Each match adds one element to all three lists,
    // so a position means the same entry in each: stacks of 20 at index 3 and 5 at index 8 give
    // indexes 3 and 8, the same id twice, and counts 20 and 5.
    for (const int key : bag->allKeys()) {
        auto* goods = bag->objectForKeyAs<BaseGoods>(key);
        if (!goods || goods->getId() != itemId)
            continue;
        m_vecPackageIndex.push_back(goods->getIndex());
        m_vecItemID.push_back(goods->getId());
        m_vecItemNum.push_back(goods->getCount());
    }
}

void UIFactionDonateItemLogic::showItem(UIItemAction* slot, int itemId) {
    updateItem(itemId);
    // Guards the rule that the three lists run in step.
    if (m_vecPackageIndex.size() != m_vecItemID.size() || m_vecItemID.size() != m_vecItemNum.size()) {
        engine::checkLine(kItemSource, "updateUI", __LINE__);
        return;
    }
    if (!slot)
        return;
    // Adds up the stacks, so 20 and 5 show as 25. With no match the icon still appears, and the
    // number is 0.
    int total = 0;
    for (const int count : m_vecItemNum)
        total += count;
    slot->setItemIconByItemID(itemId);
    slot->setItemIconVisible(true);
    slot->setItemNum(total);
    slot->setItemNumVisible(true);
}

void UIFactionDonateItemLogic::donate(int itemId) {
    // The lists are shared with the other window: collect this window's item now.
    updateItem(itemId);
    // The first argument counts bag entries, not pieces: stacks of 20 and 5 send 2. Each entry
    // goes with its full count, so confirming offers all the player has of that item.
    FactionPacket::requestFactionContributionItem(static_cast<int>(m_vecPackageIndex.size()),
                                                  m_vecPackageIndex, m_vecItemID, m_vecItemNum);
}

void UIFactionDonateItemLogic::onClickButtonCallBack_FactionDonateItemConfirmBtn(engine::Ref*,
                                                                                 engine::ControlEvent) {
    reportingCall(kItemSource, __LINE__, "onClickButtonCallBack_FactionDonateItemConfirmBtn", false, [&] {
        // donate fills the lists again and hideUI empties them; the other way round they would
        // stay filled after closing.
        donate(kFirstItem);
        hideUI();
        return true;
    });
}

void UIFactionDonateItemLogic::onClickButtonCallBack_FactionDonateItem2ConfirmBtn(engine::Ref*,
                                                                                  engine::ControlEvent) {
    reportingCall(kItemSource, __LINE__, "onClickButtonCallBack_FactionDonateItem2ConfirmBtn", false, [&] {
        // hideUI2 doesn't empty the lists, unlike hideUI. Nothing depends on that, since
        // updateItem clears them before each use.
        donate(kSecondItem);
        hideUI2();
        return true;
    });
}
