/*
 * Drives the weekly loop windows from events: an update event copies the current task into members
 * with setContent and redraws with updateUI, while the open and close events show and hide the
 * windows. Presses work on that stored task and end in requests, some after a prompt. Task id -1
 * means no task: updateUI and the task requests then do nothing. hideUI returns to that state, so
 * a request has to go out before hiding. initChildUI builds the side windows once the main window
 * is known; either may be missing, so drawing tests for each.
 */
#include "manager/ui/uimain/task/UITaskWeekLoopNewLogic.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "Packets/Shop/CGShopItemInfo.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/GoodsItem.h"
#include "data/task/TaskLogic.h"
#include "data/task/TaskPacket.h"
#include "data/task/TaskTool.h"
#include "data/vip/VipData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "manager/UIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/task/UITaskWeekLoop01.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/task/UITaskWeekLoopNewLogic";
constexpr const char* kStarLayout = "20130603/Files/task/UITaskWeekLoop02.ccbi";
constexpr const char* kRewardListLayout = "20130603/Files/task/UITaskWeekLoopItem.ccbi";
constexpr int kMaxStar = 5;
// The lowest VIP level for which the complete button looks for the item and may prompt; level 4
// still sends at once.
constexpr int kQuickCompleteVip = 5;
constexpr int kQuickCompleteText = 100329;
constexpr int kRefreshStarText = 100335;
// Only the amount named in the prompt; the request itself is given nothing but the task id.
constexpr int kRefreshStarPrice = 5;
constexpr int kCopperText = 4970;
constexpr int kExperienceText = 2980;
constexpr int kZhenqiText = 2912;
constexpr int kItemTipEvent = 198;

// Registering, counting and removing all use this one cast, so the member function they compare is
// the same.
Events::EVENT_EXE handler() {
    return static_cast<Events::EVENT_EXE>(&UITaskWeekLoopNewLogic::onEvent);
}

// 32 bytes are enough: a 32-bit int takes at most 11 characters and the terminator.
std::string number(int value) {
    char text[32];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

// Splits at commas. Inner empty pieces are kept and a trailing one is not: "a,,b" gives "a", ""
// and "b", "a," gives only "a", and an empty text gives no pieces.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // After a trailing comma start equals the size; find accepts that and returns npos, so the
    // loop ends through the break.
    while (start <= text.size()) {
        const std::size_t end = text.find(',', start);
        if (end == std::string::npos) {
            if (start < text.size())
                pieces.push_back(text.substr(start));
            break;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Without VIP data the level counts as 0, which is below kQuickCompleteVip.
int vipLevel() {
    const VipData* vip = DataManager::getInstance()->getVipData();
    return vip ? vip->getVipLevel() : 0;
}

} // namespace

UITaskWeekLoopNewLogic* UITaskWeekLoopNewLogic::create() {
    auto* logic = new UITaskWeekLoopNewLogic();
    logic->init();
    return logic;
}

// The windows can outlive the logic, and their presses go through the pointer they hold to it, so
// each one is cleared here.
UITaskWeekLoopNewLogic::~UITaskWeekLoopNewLogic() {
    if (m_pUITaskWeekLoop01)
        m_pUITaskWeekLoop01->detachLogic();
    if (m_pUITaskWeekLoop02)
        m_pUITaskWeekLoop02->setLogic(nullptr);
    if (m_pUITaskWeekLoopItem)
        m_pUITaskWeekLoopItem->setLogic(nullptr);
}

bool UITaskWeekLoopNewLogic::init() {
    // These three are registered for windows open or closed; listenToBag adds the bag event only
    // while the main window is shown.
    for (const int id : {Events::CE_UI_TASKWEEKLOOP_OPEN, Events::CE_UI_TASKWEEKLOOP_CLOSE,
                         Events::CE_UI_TASKWEEKLOOP_UPDATE})
        Events::EventInterface::PushCallbackEvent(id, this, handler());
    return true;
}

// Returns 1 in every case, also after a failed check. An exception from the drawing code, such as
// a star index out of range, ends here and does not reach the event's sender.
int UITaskWeekLoopNewLogic::onEvent(Events::EventInfo& info) {
    try {
        const Events::EVENTPARAM* param = info.executeParam;
        switch (info.eventID) {
        case Events::CE_UI_TASKWEEKLOOP_OPEN:
            showUI();
            break;
        case Events::CE_UI_TASKWEEKLOOP_CLOSE:
            hideUI();
            break;
        case Events::CE_UI_TASKWEEKLOOP_UPDATE: {
            if (!param) {
                MyAssert(kSource, __LINE__, "onEvent", "pParam", "%s", "");
                break;
            }
            // The slot numbers run across both arrays: integers in 0, 1, 2 and 6, pointers in 3, 4
            // and 5. The casts are unchecked, so the sender must pass exactly these types; a null
            // pointer becomes an empty value.
            const auto* texts = static_cast<const std::string*>(param->pParam[3]);
            const auto* taskInfo = static_cast<const CTaskInfo*>(param->pParam[4]);
            const auto* reward = static_cast<const CTaskReward*>(param->pParam[5]);
            // setContent copies the values, so the sender's objects need to live only as long as
            // the event.
            setContent(param->nParam1[0], param->nParam1[1], param->nParam1[2],
                       texts ? *texts : std::string(), taskInfo ? *taskInfo : CTaskInfo(),
                       reward ? *reward : CTaskReward(), param->nParam1[6]);
            // Redraws hidden windows too; an update does not show them, that takes the open event.
            updateUI();
            break;
        }
        case Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID:
            if (!param) {
                engine::checkLine(kSource, "onEvent", __LINE__);
                break;
            }
            // Changes of other items are ignored, since only the refresh item's count is on
            // display.
            if (param->nParam1[0] == getRefreshStarItemID())
                updateHaveItemNum();
            break;
        default:
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

// Answers only for the stored task. The pointer leads into this object, so what it shows changes
// with later updates and resets, and it must not be used after the logic is gone.
CTaskInfo* UITaskWeekLoopNewLogic::getTaskInfo(int taskId) {
    if (taskId != m_nTaskID) {
        MyAssert(kSource, __LINE__, "getTaskInfo", "nTaskID == m_nTaskID", "%s", "");
        return nullptr;
    }
    return &m_info;
}

// ---- windows ----

void UITaskWeekLoopNewLogic::forgetUI(UITaskWeekLoop01* window) {
    // A window that was replaced may be destroyed later and must not clear the pointer to its
    // successor.
    if (m_pUITaskWeekLoop01 != window)
        return;
    listenToBag(false);
    m_pUITaskWeekLoop01 = nullptr;
}

void UITaskWeekLoopNewLogic::initChildUI() {
    if (!m_pUITaskWeekLoop01)
        return;
    // On a second call the old side windows are about to be replaced; they lose their logic first
    // in case something else still holds them.
    if (m_pUITaskWeekLoop02)
        m_pUITaskWeekLoop02->setLogic(nullptr);
    if (m_pUITaskWeekLoopItem)
        m_pUITaskWeekLoopItem->setLogic(nullptr);
    // A failed load and a node of another class both give null, and the drawing code then treats
    // the window as missing.
    m_pUITaskWeekLoop02 = dynamic_cast<UITaskWeekLoop02*>(CCBLoader::GetMe()->GetNode(kStarLayout, nullptr));
    if (m_pUITaskWeekLoop02) {
        UIManager::getInstance()->addUI(m_pUITaskWeekLoop01, m_pUITaskWeekLoop02.get());
        m_pUITaskWeekLoop02->setLogic(this);
        m_pUITaskWeekLoop02->setVisible(false);
    } else {
        engine::checkLine(kSource, "initChildUI", __LINE__);
    }
    m_pUITaskWeekLoopItem =
        dynamic_cast<UITaskWeekLoopItem*>(CCBLoader::GetMe()->GetNode(kRewardListLayout, nullptr));
    if (m_pUITaskWeekLoopItem) {
        // The cells have to exist before updateTaskItem can fill them.
        m_pUITaskWeekLoopItem->createScrollChilds();
        UIManager::getInstance()->addUI(m_pUITaskWeekLoop01, m_pUITaskWeekLoopItem.get());
        m_pUITaskWeekLoopItem->setLogic(this);
        m_pUITaskWeekLoopItem->setVisible(false);
    } else {
        engine::checkLine(kSource, "initChildUI", __LINE__);
    }
}

// Compares the wanted state with the registered one, so a repeated call neither registers the
// handler twice nor removes one that is not there.
void UITaskWeekLoopNewLogic::listenToBag(bool listen) {
    const bool listening = Events::EventInterface::GetCallbackEventCountByMemberFunc(
                               Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this, handler()) > 0;
    if (listen && !listening)
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this, handler());
    else if (!listen && listening)
        Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this,
                                                             handler());
}

void UITaskWeekLoopNewLogic::showUI() {
    if (!m_pUITaskWeekLoop01) {
        engine::checkLine(kSource, "showUI", __LINE__);
        return;
    }
    m_pUITaskWeekLoop01->centerToParentWindow();
    // This toggles, so an open event on a shown window closes it; the bag listener follows
    // whichever visibility results.
    m_pUITaskWeekLoop01->changeVisibleState();
    listenToBag(m_pUITaskWeekLoop01->isVisible());
}

void UITaskWeekLoopNewLogic::hideUI() {
    // Each window that exists goes, so that a side window that failed to
    // load never keeps the main window open.
    if (m_pUITaskWeekLoop01 && m_pUITaskWeekLoop01->isVisible()) {
        // The toggle can only hide here, because the window was just found visible.
        m_pUITaskWeekLoop01->changeVisibleState();
        listenToBag(false);
    }
    if (m_pUITaskWeekLoop02 && m_pUITaskWeekLoop02->isVisible())
        m_pUITaskWeekLoop02->setIsClickAndVisible(false, true);
    if (m_pUITaskWeekLoopItem && m_pUITaskWeekLoopItem->isVisible())
        m_pUITaskWeekLoopItem->setIsClickAndVisible(false, true);
    // Forgets the task even when no window was open; accept and complete presses have no effect
    // until the next update event.
    resetAttr();
}

// Only stores; the windows change when updateUI runs afterwards.
void UITaskWeekLoopNewLogic::setContent(int taskId, int first, int second, const std::string& starTexts,
                                        const CTaskInfo& info, const CTaskReward& reward, int extra) {
    m_nTaskID = taskId;
    m_nFirst = first;
    m_nSecond = second;
    m_strStarTexts = starTexts;
    m_info = info;
    m_reward = reward;
    m_nExtra = extra;
}

void UITaskWeekLoopNewLogic::resetAttr() {
    m_nTaskID = -1;
    m_nFirst = 0;
    m_nSecond = 0;
    m_strStarTexts.clear();
    m_info.reset();
    m_reward.reset();
    m_nExtra = -1;
}

void UITaskWeekLoopNewLogic::updateUI() {
    if (m_nTaskID == -1)
        return;
    // The task object lives only for this call. If none can be made, the windows keep their old
    // content.
    const std::unique_ptr<TaskLogic> task =
        TaskLogicManager::createLogicOrReport(m_nTaskID, kSource, __LINE__, "updateUI");
    if (!task)
        return;
    // Set before the first question to the task, so that it has its data source when asked for the
    // track text and the loop maximum.
    task->setTaskDataDelegate(this);
    const int star = m_reward.m_nStar;
    setStarLv(star);
    if (m_pUITaskWeekLoop01) {
        uiset::text(m_pUITaskWeekLoop01->getTarget(), task->getAcceptTrack());
        // This and setRewardGoods use the main window without a test, so they have to stay inside
        // this branch.
        setRewardAttribute(m_reward.m_nCopper, m_reward.m_nExperience, m_reward.m_nZhenqi);
        setRewardGoods(m_reward.m_strItem);
        char loop[48];
        // Two 32-bit ints of at most 11 characters, three characters between them and the
        // terminator make 26, within the 48.
        std::snprintf(loop, sizeof loop, "%d / %d", m_nFirst, task->getLoopMaxCount());
        uiset::text(m_pUITaskWeekLoop01->getLoopNum(), loop);
        uiset::text(m_pUITaskWeekLoop01->getDoneNum(), number(m_nSecond));
    }
    setStarLv02(star);
    setRefreshStarItemID(getRefreshStarItemID());
    updateHaveItemNum();
    if (m_pUITaskWeekLoop02)
        uiset::text(m_pUITaskWeekLoop02->getItemNum(), number(star < kMaxStar ? 1 : 0));
    setStarLvExp(m_strStarTexts);
    updateTaskItem();
}

// Level 3 shows stars 0 to 2, hides 3 and 4 and leaves the refresh button enabled; level 5 shows
// all five and disables it.
void UITaskWeekLoopNewLogic::setStarLv(int level) {
    UITaskWeekLoop01* window = m_pUITaskWeekLoop01;
    // Star 0 stands for the whole set: if it is missing or has no parent, nothing is changed, the
    // button included.
    if (!window || !window->getStar(0) || !window->getStar(0)->getParent())
        return;
    for (int i = 0; i < kStarsPerWindow; ++i)
        uiset::shown(window->getStar(i), i < level);
    uiset::enabled(window->getRefreshStarBtn(), level < kMaxStar);
}

// Amounts below 1 get no line: copper 100, experience 0 and zhenqi 20 give two lines ending in
// ":100" and ":20". With no amount at all the label is emptied. The main window must exist.
void UITaskWeekLoopNewLogic::setRewardAttribute(int copper, int experience, int zhenqi) {
    std::string text;
    const std::pair<int, int> lines[] = {
        {kCopperText, copper}, {kExperienceText, experience}, {kZhenqiText, zhenqi}};
    for (const auto& line : lines) {
        if (line.second < 1)
            continue;
        if (!text.empty())
            text += "\n";
        text += Language::GetText(line.first) + ":" + number(line.second);
    }
    uiset::text(m_pUITaskWeekLoop01->getRewardAttribute(), text);
}

// An entry that does not parse is dropped and the next one moves up: of three entries with a bad
// second, slots 0 and 1 are filled and slot 2 is hidden. Entries past the third slot are not
// shown.
void UITaskWeekLoopNewLogic::setRewardGoods(const std::string& text) {
    std::vector<TASKITEMREWARD> rewards;
    for (const std::string& entry : split(text)) {
        TASKITEMREWARD reward;
        if (TaskTool::parseItemReward(entry, reward))
            rewards.push_back(reward);
    }
    for (int k = 0; k < UITaskWeekLoop01::kRewardSlots; ++k) {
        UIItemActionClick* slot = m_pUITaskWeekLoop01->getRewardSlot(k);
        if (!slot)
            continue;
        const bool shown = static_cast<int>(rewards.size()) > k;
        slot->setVisible(shown);
        // No target or callback is passed, so unlike the slots of the reward list these do not
        // lead to onClickItemCallback.
        if (shown)
            slot->initView(rewards[k].itemId, rewards[k].count, nullptr, nullptr, nullptr, 0);
    }
}

void UITaskWeekLoopNewLogic::setStarLv02(int level) {
    UITaskWeekLoop02* window = m_pUITaskWeekLoop02.get();
    if (!window || !window->getStar(0) || !window->getStar(0)->getParent())
        return;
    char frameName[32];
    // The picture depends on the level and is the same for all lit stars: level 3 puts
    // ui_dh_star_03.png on stars 0 to 2.
    std::snprintf(frameName, sizeof frameName, "ui_dh_star_%02d.png", level);
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    for (int i = 0; i < kStarsPerWindow; ++i) {
        engine::Sprite* star = window->getStar(i);
        if (!star)
            continue;
        // Without the frame a lit star keeps its previous picture but is still shown.
        if (i < level && frame)
            star->setDisplayFrame(frame);
        star->setVisible(i < level);
    }
    uiset::enabled(window->getRefreshStarBtn(), level < kMaxStar);
}

// Draws the item's icon and name; the id is not stored here, callers take it from
// getRefreshStarItemID each time.
void UITaskWeekLoopNewLogic::setRefreshStarItemID(int itemId) {
    if (!m_pUITaskWeekLoop02)
        return;
    DBManager* db = DBManager::getInstance();
    if (engine::Sprite* icon = m_pUITaskWeekLoop02->getItemIcon())
        Utils::setTexture2DByIconID(icon, db->queryGoodBigIcon(itemId));
    uiset::text(m_pUITaskWeekLoop02->getItemName(), db->queryGoodName(itemId));
}

void UITaskWeekLoopNewLogic::updateHaveItemNum() {
    if (m_pUITaskWeekLoop02)
        uiset::text(m_pUITaskWeekLoop02->getHaveNum(), number(getHaveItemNum(getRefreshStarItemID())));
}

// Asks by event: the id goes out in slot 0 and the count comes back in slot 1 of the same
// parameter, so the answer must be written before the call returns.
int UITaskWeekLoopNewLogic::getHaveItemNum(int itemId) const {
    Events::EVENTPARAM param;
    param.nParam1[0] = itemId;
    // The result when no listener answers.
    param.nParam1[1] = 0;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, &param);
    return param.nParam1[1];
}

// Reads the goods data directly, without an event. The presses decide by this count, while the
// star window shows the one from getHaveItemNum.
int UITaskWeekLoopNewLogic::getGoodNum(int itemId) const {
    const GoodsData* goods = DataManager::getInstance()->getGoodsData();
    return goods ? goods->getPackageItemNum(itemId) : 0;
}

// Three pieces fill texts 0 to 2 and empty 3 and 4, so nothing of a longer earlier list remains.
void UITaskWeekLoopNewLogic::setStarLvExp(const std::string& texts) {
    if (!m_pUITaskWeekLoop02)
        return;
    const std::vector<std::string> pieces = split(texts);
    for (int i = 0; i < kStarsPerWindow; ++i)
        uiset::text(m_pUITaskWeekLoop02->getStarText(i),
                    i < static_cast<int>(pieces.size()) ? pieces[i] : "");
}

void UITaskWeekLoopNewLogic::updateTaskItem() {
    if (!m_pUITaskWeekLoopItem)
        return;
    const auto& cells = m_pUITaskWeekLoopItem->getCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        UIScrollTaskWeekLoopItem* cell = cells[i].get();
        int first = 0;
        int second = 0;
        std::vector<REWARD_ITEM> items;
        // Rows count from 1, so cell 0 asks for row 1 and cell 19 for row 20.
        DBManager::getInstance()->queryTaskRewardItem(static_cast<int>(i) + 1, first, second, items);
        // A row without rewards hides its cell; the cells below keep their places.
        if (items.empty()) {
            cell->setVisible(false);
            continue;
        }
        for (int k = 0; k < UIScrollTaskWeekLoopItem::kSlots && k < static_cast<int>(items.size()); ++k) {
            UIItemActionClick* slot = cell->getSlot(k);
            if (!slot)
                continue;
            // The item id travels with the slot as an Integer, which onClickItemCallback expects
            // to get back on a press.
            slot->initView(
                items[k].itemId, items[k].count, this,
                static_cast<UIItemActionClick::SelCallFuncO>(&UITaskWeekLoopNewLogic::onClickItemCallback),
                engine::Integer::create(items[k].itemId), 0);
            slot->setVisible(true);
        }
        uiset::text(cell->getNum(), number(second));
        cell->setVisible(true);
    }
}

// ---- presses ----

void UITaskWeekLoopNewLogic::onClickButtonCallBack_TaskWeekLoopCloseBtn(engine::Ref*, engine::ControlEvent) {
    hideUI();
}

void UITaskWeekLoopNewLogic::onClickButtonCallBack_TaskWeekLoopAcceptBtn(engine::Ref*, engine::ControlEvent) {
    if (m_nTaskID == -1)
        return;
    // The request needs m_nTaskID, which hideUI resets to -1, so it has to go out first.
    TaskPacket::requestTaskAccept(m_nTaskID);
    hideUI();
}

// Tests the id itself because it is also reached from a prompt, and the task may have been reset
// while that was open.
void UITaskWeekLoopNewLogic::sendLoopSubmit() const {
    if (m_nTaskID != -1)
        TaskPacket::requestTaskLoopSubmit(m_nTaskID);
}

void UITaskWeekLoopNewLogic::sendRefreshStar() const {
    if (m_nTaskID != -1)
        TaskPacket::requestTaskLoopRefreshStar(m_nTaskID);
}

void UITaskWeekLoopNewLogic::onClickButtonCallBack_TaskWeekLoopCompleteBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    if (m_nTaskID == -1)
        return;
    const std::unique_ptr<TaskLogic> task = TaskLogicManager::createLogicOrReport(
        m_nTaskID, kSource, __LINE__, "onClickButtonCallBack_TaskWeekLoopCompleteBtn");
    // The VIP level and the item matter only for a task that can be accepted now.
    if (!task || !task->isCanAccept())
        return;
    // Below level 5 the request goes out and the window stays open; from level 5 on the window
    // closes once the request is sent.
    if (vipLevel() < kQuickCompleteVip) {
        sendLoopSubmit();
        return;
    }
    // One item in the bag is enough to send without asking; with none, the request waits for the
    // prompt's callback.
    if (getGoodNum(kQuickCompleteItem) >= 1) {
        sendLoopSubmit();
        hideUI();
        return;
    }
    UITips2::createAndShowInGameScene(Language::GetText(kQuickCompleteText), this,
                                      tipsSelector(&UITaskWeekLoopNewLogic::doubleSitInterruptTouch),
                                      nullptr);
}

// The callback given to the quick-complete prompt. It submits the task stored at that moment, and
// does so before hideUI clears it.
void UITaskWeekLoopNewLogic::doubleSitInterruptTouch(engine::Ref*) {
    sendLoopSubmit();
    hideUI();
}

// With a refresh item the request goes out at once, otherwise only from the prompt's callback; it
// is the same request both times. The stars on screen change with a later update event, not here.
void UITaskWeekLoopNewLogic::refreshStar() {
    if (getGoodNum(getRefreshStarItemID()) >= 1) {
        sendRefreshStar();
        return;
    }
    UITips2::createAndShowInGameScene(Language::GetText(kRefreshStarText, "%d", kRefreshStarPrice), this,
                                      tipsSelector(&UITaskWeekLoopNewLogic::useYuanbao), nullptr);
}

// If hideUI ran while the prompt was open, the task id is -1 and nothing is sent.
void UITaskWeekLoopNewLogic::useYuanbao(engine::Ref*) {
    sendRefreshStar();
}

void UITaskWeekLoopNewLogic::onClickButtonCallBack_TaskWeekLoopBuyRefreshStarItemBtn(engine::Ref*,
                                                                                     engine::ControlEvent) {
    // Depends on the item id alone, so unlike the task requests it is also sent while no task is
    // stored.
    Packets::CGShopItemInfo packet;
    packet.m_nGoodsID = getRefreshStarItemID();
    packet.m_nFlag = 0;
    SocketOutputStream::SendPacket(&packet);
}

void UITaskWeekLoopNewLogic::onClickButtonCallBack_TaskWeekLoop02CloseBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    // Closes only this side window; the main window and the stored task are left as they are.
    if (m_pUITaskWeekLoop02 && m_pUITaskWeekLoop02->isVisible())
        m_pUITaskWeekLoop02->setIsClickAndVisible(false, true);
}

void UITaskWeekLoopNewLogic::onClickButtonCallBack_UITaskWeekLoopItemCloseBtn(engine::Ref*,
                                                                              engine::ControlEvent) {
    if (m_pUITaskWeekLoopItem && m_pUITaskWeekLoopItem->isVisible())
        m_pUITaskWeekLoopItem->setIsClickAndVisible(false, true);
}

void UITaskWeekLoopNewLogic::onClickButtonCallBack_TaskWeekLookBtn(engine::Ref*, engine::ControlEvent) {
    toggleSideWindow(m_pUITaskWeekLoopItem.get(), m_pUITaskWeekLoop02.get());
}

void UITaskWeekLoopNewLogic::toggleStarWindow() {
    toggleSideWindow(m_pUITaskWeekLoop02.get(), m_pUITaskWeekLoopItem.get());
}

// At most one side window is open after a toggle. With the star window open, a press for the
// reward list closes the star window, moves the main window left and opens the list on the right;
// a second press closes the list and centers the main window again.
void UITaskWeekLoopNewLogic::toggleSideWindow(UIBaseLayer* wanted, UIBaseLayer* other) {
    UITaskWeekLoop01* main = m_pUITaskWeekLoop01;
    // All three windows must exist; with one missing, neither toggle does anything.
    if (!main || !wanted || !other)
        return;
    if (other->isVisible())
        other->setIsClickAndVisible(false, true);
    // Read before the wanted window is touched, because it decides between opening and closing.
    const bool wasShown = wanted->isVisible();
    main->setVisible(true);
    if (!wasShown) {
        main->leftToParentWindow(false);
        wanted->setIsClickAndVisible(true, true);
        wanted->rightToParentWindow(true);
    } else {
        main->centerToParentWindow();
        wanted->setIsClickAndVisible(false, true);
    }
}

void UITaskWeekLoopNewLogic::onClickItemCallback(engine::Ref* item) {
    // The slot's Integer from updateTaskItem; null or any other object is ignored.
    auto* itemId = dynamic_cast<engine::Integer*>(item);
    if (!itemId)
        return;
    // A temporary record for the query to fill; the RefPtr lets it go at the end of the method.
    engine::RefPtr<GoodsItem> goods = GoodsItem::createGoods();
    if (!goods || !DBManager::getInstance()->queryGood(itemId->getValue(), goods.get())) {
        engine::checkLine(kSource, "onClickItemCallback", __LINE__);
        return;
    }
    Events::EVENTPARAM tip;
    // The slots are again numbered across both arrays: 3 and 6 are pointers, the others set here
    // are integers.
    tip.nParam1[0] = 1;
    tip.nParam1[1] = goods->f_id;
    tip.nParam1[2] = 0;
    tip.nParam1[4] = 0;
    tip.nParam1[5] = -1;
    tip.pParam[3] = nullptr;
    tip.pParam[6] = nullptr;
    Events::EventInterface::ExecuteCallbackEvent(kItemTipEvent, &tip);
}
