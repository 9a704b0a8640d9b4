/*
 * Shows a popup with a bag item that a task accepts and, on confirm, asks the server to take it.
 * An open event gives the logic a task ID; the logic scans the bag for matching goods, keeps
 * copies of their details and hands the first to the popup's single slot. Button presses on the
 * popup lead back to the logic, which submits by bag position and then closes. Popup and logic
 * hold raw pointers to each other, so whichever goes first must clear the other's.
 */
#include "manager/ui/uimain/task/UITaskWeekLoopSubmitEquip.h"

#include <memory>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/utils/MyAssert.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/task/TaskLogic.h"
#include "data/task/TaskPacket.h"
#include "db/DBManager.h"

UI_LAYOUT_CREATE(UITaskWeekLoopSubmitEquip)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/task/UITaskWeekLoopSubmitEquipLogic";
constexpr const char* kViewSource = "Classes/manager/ui/uimain/task/UITaskWeekLoopSubmitEquip";

Events::EVENT_EXE handler() {
    return static_cast<Events::EVENT_EXE>(&UITaskWeekLoopSubmitEquipLogic::onEvent);
}

// The bag's goods in the dictionary's order; null, reported, without a store or bag.
engine::IntDictionary* bagOrReport(const char* function) {
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    if (!goods) {
        MyAssert(kSource, __LINE__, function, "pGoodsData", "%s", "");
        return nullptr;
    }
    engine::IntDictionary* bag = goods->getGoods(GOODS_TYPE_PACKAGE);
    if (!bag)
        MyAssert(kSource, __LINE__, function, "pItems", "%s", "");
    return bag;
}

} // namespace

// ---- the popup ----

UITaskWeekLoopSubmitEquip::~UITaskWeekLoopSubmitEquip() {
    // Null once the logic has detached itself, so a popup that the logic closed, or that outlived
    // it, makes no call here.
    if (m_pLogic)
        m_pLogic->forgetUI(this);
}

const UILayoutMembers<UITaskWeekLoopSubmitEquip>& UITaskWeekLoopSubmitEquip::layoutMembers() {
    using W = UITaskWeekLoopSubmitEquip;
    // Built on the first call and shared by every popup of this class.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pTaskWeekLoopSubmitEquipConfirmBtn>("TaskWeekLoopSubmitEquipConfirmBtn"),
        uiMember<&W::m_pTaskWeekLoopSubmitEquipItem1>("TaskWeekLoopSubmitEquipItem1"),
        uiMember<&W::m_pTaskWeekLoopSubmitEquipCloseBtn>("TaskWeekLoopSubmitEquipCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UITaskWeekLoopSubmitEquip>& UITaskWeekLoopSubmitEquip::layoutButtons() {
    using W = UITaskWeekLoopSubmitEquip;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, TaskWeekLoopSubmitEquipConfirmBtn),
        UI_BUTTON(W, TaskWeekLoopSubmitEquipCloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UITaskWeekLoopSubmitEquip, TaskWeekLoopSubmitEquipConfirmBtn)
UI_FORWARD_BUTTON(UITaskWeekLoopSubmitEquip, TaskWeekLoopSubmitEquipCloseBtn)

engine::Ref* UITaskWeekLoopSubmitEquip::createLogic() {
    return UITaskWeekLoopSubmitEquipLogic::create();
}

void UITaskWeekLoopSubmitEquip::setUILogic(UIBaseLogic* logic) {
    // A logic of another type is ignored and neither side is linked; a match links both directions
    // at once.
    if (auto* submit = dynamic_cast<UITaskWeekLoopSubmitEquipLogic*>(logic)) {
        m_pLogic = submit;
        submit->setUI(this);
    }
}

void UITaskWeekLoopSubmitEquip::setItem(int quality, int itemId, int count) {
    UIItemAction* slot = m_pTaskWeekLoopSubmitEquipItem1.get();
    if (!slot) {
        MyAssert(kViewSource, __LINE__, "setItem", "0 < m_vecTaskWeekLoopSubmitEquipItem.size()", "%s", "");
        return;
    }
    // Item 0 stands for no item and has no icon.
    slot->setItemIconID(itemId == 0 ? 0 : DBManager::getInstance()->queryGoodBigIcon(itemId));
    slot->setEffectEquipColor(quality);
    slot->setItemNum(count);
    // resetItemList hides both parts, so filling the slot has to show them again.
    slot->setItemIconVisible(true);
    slot->setItemNumVisible(true);
}

void UITaskWeekLoopSubmitEquip::resetItemList() {
    if (UIItemAction* slot = m_pTaskWeekLoopSubmitEquipItem1.get()) {
        slot->setItemIconVisible(false);
        slot->setItemNumVisible(false);
    }
}

// ---- the logic ----

UITaskWeekLoopSubmitEquipLogic* UITaskWeekLoopSubmitEquipLogic::create() {
    auto* logic = new UITaskWeekLoopSubmitEquipLogic();
    logic->init();
    return logic;
}

// Without this detach, a popup outliving the logic would call forgetUI on a destroyed object.
UITaskWeekLoopSubmitEquipLogic::~UITaskWeekLoopSubmitEquipLogic() {
    if (m_pUI)
        m_pUI->detachLogic();
}

bool UITaskWeekLoopSubmitEquipLogic::init() {
    for (const int id :
         {Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_OPEN, Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_CLOSE,
          Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_UPDATE})
        Events::EventInterface::PushCallbackEvent(id, this, handler());
    return true;
}

int UITaskWeekLoopSubmitEquipLogic::onEvent(Events::EventInfo& info) {
    try {
        switch (info.eventID) {
        case Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_OPEN:
            // The task ID travels in the parameter, so an open event without one is reported and
            // changes nothing.
            if (!info.executeParam) {
                MyAssert(kSource, __LINE__, "onEvent", "pParam", "%s", "");
                break;
            }
            showUI();
            // Must be stored before updateUI, which looks the task up by this ID.
            m_nTaskID = info.executeParam->nParam1[0];
            updateUI();
            break;
        case Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_CLOSE:
            hideUI();
            break;
        case Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_UPDATE:
            if (m_pUI)
                updateUI();
            break;
        default:
            break;
        }
    } catch (...) {
        // Whatever is thrown while handling an event stops here as a report, and the result is
        // still 1.
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

void UITaskWeekLoopSubmitEquipLogic::forgetUI(UITaskWeekLoopSubmitEquip* window) {
    // Compares first, so the late destruction of an old popup can't drop the link to a newer one.
    if (m_pUI == window)
        m_pUI = nullptr;
}

void UITaskWeekLoopSubmitEquipLogic::showUI() {
    if (m_pUI)
        m_pUI->changeVisibleState();
}

void UITaskWeekLoopSubmitEquipLogic::hideUI() {
    UITaskWeekLoopSubmitEquip* window = m_pUI;
    if (!window)
        return;
    // changeVisibleState takes no target state, so it is called only while the popup is showing.
    if (window->isVisible())
        window->changeVisibleState();
    m_nTaskID = -1;
    m_vecSubmitItem.clear();
    window->resetItemList();
    // The popup may be inside its own press: it goes with the frame's pool.
    window->retain();
    window->autorelease();
    // Both links are cut before the removal; from here on the popup is reached only through the
    // local pointer.
    window->detachLogic();
    m_pUI = nullptr;
    window->removeUIWindow();
}

// Needs m_nTaskID set. It adds to whatever the list already holds; emptying it is left to hideUI
// and the confirm press.
void UITaskWeekLoopSubmitEquipLogic::updateSubmitItem() {
    const std::unique_ptr<TaskLogic> task =
        TaskLogicManager::createLogicOrReport(m_nTaskID, kSource, __LINE__, "updateSubmitItem");
    if (!task)
        return;
    engine::IntDictionary* bag = bagOrReport("updateSubmitItem");
    if (!bag)
        return;
    for (const auto& entry : bag->entries()) {
        auto* goods = dynamic_cast<BaseGoods*>(entry.second);
        // Entries that aren't BaseGoods are skipped. Values are copied instead of keeping the
        // goods pointer, so a candidate can grow stale but never dangle; stillInBag checks for
        // that before a submit.
        if (goods && task->isHaveTargetItemID(goods->getId()))
            m_vecSubmitItem.push_back(
                {goods->getId(), goods->getCount(), goods->getIndex(), goods->getQuality()});
    }
}

void UITaskWeekLoopSubmitEquipLogic::updateUI() {
    updateSubmitItem();
    if (!m_pUI)
        return;
    if (m_vecSubmitItem.empty()) {
        // With no candidate the slot gets item 0, which setItem handles without a database query.
        m_pUI->setItem(0, 0, 0);
        return;
    }
    // The confirm press submits the front entry too, so the item shown and the item sent come from
    // the same place in the list.
    const TaskWeekLoopSubmitItem& first = m_vecSubmitItem.front();
    m_pUI->setItem(first.quality, first.itemId, first.count);
}

bool UITaskWeekLoopSubmitEquipLogic::stillInBag(const TaskWeekLoopSubmitItem& item) {
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* bag = goods ? goods->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
    // A missing store or bag counts as the item being gone, without a report from here.
    if (!bag)
        return false;
    for (const auto& entry : bag->entries()) {
        auto* held = dynamic_cast<BaseGoods*>(entry.second);
        // The cell decides alone: for a candidate of item 500 in cell 7, finding item 600 there
        // gives false even if 500 now lies in cell 9. Count and quality aren't compared.
        if (held && held->getIndex() == item.bagIndex)
            return held->getId() == item.itemId;
    }
    return false;
}

void UITaskWeekLoopSubmitEquipLogic::onClickButtonCallBack_TaskWeekLoopSubmitEquipConfirmBtn(
    engine::Ref*, engine::ControlEvent) {
    // A bag that changed while the popup was open never hands in another item.
    if (!m_vecSubmitItem.empty() && !stillInBag(m_vecSubmitItem.front())) {
        // Cleared first because updateSubmitItem appends, and the stale entry would stay in front.
        // If item 500 moved from cell 7 to cell 9 and is the first match, the new front entry
        // carries 9.
        m_vecSubmitItem.clear();
        updateSubmitItem();
    }
    // The second scan may find nothing; then the press is reported and no request is sent.
    if (m_vecSubmitItem.empty())
        MyAssert(kSource, __LINE__, "onClickButtonCallBack_TaskWeekLoopSubmitEquipConfirmBtn",
                 "uSelectIndex < m_vecSubmitItem.size()", "%s", "");
    else
        TaskPacket::requestTaskSubmit(m_nTaskID, m_vecSubmitItem.front().bagIndex, 0);
    // Closes whether or not a request went out. It has to come last, since hideUI resets the task
    // ID and the list that the request reads.
    hideUI();
}

void UITaskWeekLoopSubmitEquipLogic::onClickButtonCallBack_TaskWeekLoopSubmitEquipCloseBtn(
    engine::Ref*, engine::ControlEvent) {
    hideUI();
}
