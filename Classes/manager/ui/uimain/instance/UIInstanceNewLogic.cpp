/*
 * Drives the dungeon window from the client's dungeon record and from server messages. Opening the
 * window or changing the difficulty redraws the buttons, then the rows, then the selected detail,
 * in that order, because redrawing the rows clears the highlight. Enter and sweep share one ticket
 * check that either sends the request or asks for a purchase first. The team confirmation runs
 * beside this with its own window and two one-second countdowns on the same scheduler target, so
 * stopping all ticks for this controller stops both. Window handlers mostly run inside a guard
 * that reports exceptions and carries on.
 */
#include "manager/ui/uimain/instance/UIInstanceNewLogic.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Packets/instance/CGInstance.h"
#include "Packets/instance/CGInstanceNPCLING.h"
#include "Packets/instance/CGInstanceSweep.h"
#include "Packets/instance/CGInstanceTeamConfirm.h"
#include "Packets/instance/GCInstanceSweep.h"
#include "common/Packet/SocketIOStream.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "common/utils/Decimal.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/instance/InstanceData.h"
#include "data/team/TeamInformationData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/instance/UIInstanceNew.h"
#include "manager/ui/uimain/instance/UIInstanceNewBar.h"
#include "manager/ui/uimain/instance/UIInstanceNewScroll.h"
#include "manager/ui/uimain/instance/UIInstanceNewScrollText.h"
#include "manager/ui/uimain/instance/UIInstanceReward3.h"
#include "manager/ui/uimain/instance/UIInstanceTeamTrans.h"

namespace {

// Names this source in the reports made by guard.
constexpr const char* kSource = "Classes/manager/ui/uimain/instance/UIInstanceNewLogic";
// Asked for after a sweep when the list names no NPC.
constexpr int kDefaultNpc = 1065;
// Easy, normal and hard.
constexpr int kDifficultyTexts[] = {5258, 5259, 5260};
constexpr int kPurchaseText = 100333;
// The answer states: 1 confirmed, 2 refused, 3 (and the start) waiting.
constexpr int kConfirmedText = 2297;
constexpr int kRefusedText = 2632;
constexpr int kWaitingText = 1246;
constexpr int kWaitPrefixText = 6803;
constexpr int kTransferPrefixText = 538;
constexpr int kAnswerConfirm = 1;
constexpr int kAnswerRefuse = 2;
constexpr float kTickSeconds = 1.0f;
// A path prefix in spite of its name: the model ID and .png are appended, so model 12 gives
// images/icon1/icon_fb_12.png.
constexpr const char* kIconFormat = "images/icon1/icon_fb_";

// Runs the body; an exception is reported under the operation's name.
template <class Body> void guard(const char* function, Body&& body) {
    // The exception ends here, so callers go on as if the body had returned; steps finished before
    // the throw stay done. The reported line is the one in this helper, which makes the function
    // name the way to find the failing operation.
    try {
        body();
    } catch (...) {
        MyAssert(kSource, __LINE__, function, "FALSE", "%s", "");
    }
}

// Reads a number from a list of boxed integers. A null list, a negative index or an entry of
// another type gives 0, so callers need no checks of their own.
int intAt(engine::Array* list, int index) {
    auto* value = list && index >= 0 ? dynamic_cast<engine::Integer*>(list->objectAtIndex(index)) : nullptr;
    return value ? value->getValue() : 0;
}

// A dungeon's name up to its first "|".
std::string instanceName(int instanceModelID) {
    std::string name;
    if (DBManager* db = DBManager::getInstance())
        db->queryInstance(instanceModelID, name);
    // Without a "|" find gives npos and the whole name is kept; "Cave|2" becomes "Cave".
    return name.substr(0, name.find('|'));
}

// One query yields both level and description; the description is copied out only when the caller
// passes a string. Without a database the level is 0 and the text empty.
int instanceLevel(int instanceModelID, std::string* desc = nullptr) {
    int level = 0;
    std::string text;
    if (DBManager* db = DBManager::getInstance())
        db->queryInstance(instanceModelID, level, text);
    if (desc)
        *desc = text;
    return level;
}

std::string goodName(int itemId) {
    DBManager* db = DBManager::getInstance();
    return db ? db->queryGoodName(itemId) : std::string();
}

InstanceData* instanceData() {
    return DataManager::getInstance()->getInstanceData();
}

// Asks for the HUD that already exists; callers check for null.
UIMain_0316* hudLayer() {
    return UIMain_0316::getExistingInstance();
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// The member's level and camp as a row shows them.
void fillMember(const TeamItem& member, engine::LabelTTF* name, engine::LabelTTF* level,
                engine::LabelTTF* camp) {
    uiset::text(name, member.m_strName);
    uiset::text(level, std::to_string(member.m_nLevel));
    uiset::text(camp, Utils::getFactionName(member.m_nJob));
}

} // namespace

// Takes both countdowns off the scheduler first, so that no tick is left aimed at a controller
// that is gone.
UIInstanceNewLogic::~UIInstanceNewLogic() {
    scheduler()->unscheduleAllForTarget(this);
    // The confirmation window answers through this controller only.
    if (m_pUIInstanceTeamTrans)
        m_pUIInstanceTeamTrans->removeFromParent();
}

UIInstanceNewLogic* UIInstanceNewLogic::createLogic(UIInstanceNew* window) {
    auto* logic = new UIInstanceNewLogic();
    // Nothing else holds the new object yet, so a failed init can delete it directly.
    if (!logic->init(window)) {
        delete logic;
        return nullptr;
    }
    // The caller has to take its own reference to keep the controller beyond the autorelease pool.
    logic->autorelease();
    return logic;
}

// The window has to be stored before the panel is created, since the panel is added to it. A panel
// that fails to load does not fail init; the other methods check for a null panel.
bool UIInstanceNewLogic::init(UIInstanceNew* window) {
    m_pUIInstanceNew = window;
    m_arrBars = engine::Array::create();
    createUIInstanceNewScroll();
    return true;
}

// Clears the plain pointers into the window, which would dangle once it is destroyed, and releases
// the rows. The team window and the countdowns are left alone, because they do not live inside
// this window.
void UIInstanceNewLogic::forgetWindow() {
    m_pUIInstanceNew = nullptr;
    m_pUIInstanceNewScroll = nullptr;
    m_pUIInstanceReward3 = nullptr;
    if (m_arrBars)
        m_arrBars->removeAllObjects();
}

void UIInstanceNewLogic::createUIInstanceNewScroll() {
    guard("createUIInstanceNewScroll", [&] {
        // A second call finds the panel in place and does nothing.
        if (!m_pUIInstanceNew || m_pUIInstanceNewScroll)
            return;
        // The cast also catches a layout whose root is of another class; it is then treated like
        // one that did not load.
        auto* panel = dynamic_cast<UIInstanceNewScroll*>(
            CCBLoader::GetMe()->GetNode(UIInstanceNewScroll::kLayoutFile, this));
        if (!panel) {
            engine::log("%s did not load", UIInstanceNewScroll::kLayoutFile);
            return;
        }
        m_pUIInstanceNewScroll = panel;
        m_pUIInstanceNew->addChild(panel);
        panel->setUIInstanceNewLogic(this);
        panel->centerToParentWindow();
    });
}

// Null means there is no such row. refreshLeft relies on this to decide when to load a new one,
// and selectLeft to ignore an index without a row.
UIInstanceNewBar* UIInstanceNewLogic::getBar(int index) const {
    if (!m_arrBars || index < 0)
        return nullptr;
    return dynamic_cast<UIInstanceNewBar*>(m_arrBars->objectAtIndex(static_cast<std::size_t>(index)));
}

int UIInstanceNewLogic::getBarCount() const {
    return m_arrBars ? static_cast<int>(m_arrBars->count()) : 0;
}

// Checks against the data's count, not against the rows: rows left from a longer list stay in the
// array, hidden.
bool UIInstanceNewLogic::isListed(int index) const {
    InstanceData* data = instanceData();
    return data && index >= 0 && index < data->m_nCount;
}

// Each difficulty has its own list of counts, indexed like the dungeon IDs. The result is shown in
// the row and also serves as the ticket cost in payOrSend.
int UIInstanceNewLogic::difficultyCount(int index) const {
    InstanceData* data = instanceData();
    if (!data)
        return 0;
    switch (m_nDifficulty) {
    case 0:
        return intAt(data->m_arrEasy.get(), index);
    case 1:
        return intAt(data->m_arrNormal.get(), index);
    case 2:
        return intAt(data->m_arrHard.get(), index);
    default:
        return 0;
    }
}

// Starts afresh each time: lowest difficulty, first dungeon. The rows have to exist before
// selectLeft(0) can find one; with an empty first list that call does nothing.
void UIInstanceNewLogic::showInstance() {
    guard("showInstance", [&] {
        if (m_pUIInstanceNew && !m_pUIInstanceNew->isVisible())
            m_pUIInstanceNew->setIsClickAndVisible(true, true);
        m_nDifficulty = 0;
        m_nSelectIndex = 0;
        refreshHand();
        refreshLeft();
        selectLeft(0);
    });
}

// The button of the current difficulty is disabled, the other two enabled. With difficulty 1, easy
// and hard can be pressed and normal cannot.
void UIInstanceNewLogic::refreshHand() {
    UIInstanceNewScroll* panel = m_pUIInstanceNewScroll;
    if (!panel)
        return;
    engine::ControlButton* buttons[] = {panel->getEasyBtn(), panel->getNormalBtn(), panel->getHardBtn()};
    for (int i = 0; i < 3; ++i)
        if (buttons[i])
            buttons[i]->setEnabled(i != m_nDifficulty);
    if (m_nDifficulty >= 0 && m_nDifficulty < 3)
        uiset::text(panel->getDifficulty(), Language::GetText(kDifficultyTexts[m_nDifficulty]));
}

void UIInstanceNewLogic::refreshLeft() {
    guard("refreshLeft", [&] {
        InstanceData* data = instanceData();
        CustomScrollView* view = m_pUIInstanceNewScroll ? m_pUIInstanceNewScroll->getView() : nullptr;
        if (!data || !view || !view->getContainer())
            return;
        // A negative count is treated as an empty list.
        const int count = std::max(data->m_nCount, 0);
        // Starting value for an empty list: the content is then as tall as the view.
        int height = static_cast<int>(view->getViewSize().height);
        for (int i = 0; i < count; ++i) {
            UIInstanceNewBar* bar = getBar(i);
            if (!bar) {
                bar = dynamic_cast<UIInstanceNewBar*>(
                    CCBLoader::GetMe()->GetNode(UIInstanceNewBar::kLayoutFile, this));
                if (!bar) {
                    engine::log("%s did not load", UIInstanceNewBar::kLayoutFile);
                    return;
                }
                view->getContainer()->addChild(bar);
                bar->setUIInstanceNewLogic(this);
                // Rows are appended in index order and are not taken out singly, so a row's place
                // in the array equals its dungeon index.
                m_arrBars->addObject(bar);
            }
            // The press handler knows the row by this tag alone, so it has to equal the dungeon
            // index.
            if (bar->getBtn())
                bar->getBtn()->setTag(i);
            const float rowHeight = bar->getContentSize().height;
            // The content is at least as tall as the view, which keeps a short list at the top.
            // With a view of 300 and rows of 80, five rows give 400 and two give 300.
            height = static_cast<int>(std::max(
                static_cast<float>(static_cast<int>(view->getViewSize().height)), count * rowHeight));
            // Positions count up from the bottom, so the first row gets the highest one. At height
            // 400 with five rows of 80, row 0 sits at 320 and row 4 at 0.
            bar->setPosition(
                engine::Point(0, static_cast<float>(static_cast<int>(height - (i + 1) * rowHeight))));
            // A reused row may have been hidden by an earlier, shorter list.
            bar->setVisible(true);
            // No highlight survives a refresh; callers follow it with selectLeft to set it again.
            uiset::shown(bar->getSelect(), false);

            const int model = intAt(data->m_arrInstanceIDs.get(), i);
            uiset::text(bar->getLevel(), std::to_string(instanceLevel(model)));
            uiset::text(bar->getName(), instanceName(model));
            // A row keeps its present picture when no texture comes back for the model.
            if (engine::Sprite* icon = bar->getIcon())
                if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(
                        kIconFormat + std::to_string(model) + ".png"))
                    icon->setTexture(texture);
            uiset::text(bar->getNum(), std::to_string(difficultyCount(i)) + "/" +
                                           std::to_string(intAt(data->m_arrLimits.get(), i)));
        }
        // Surplus rows are hidden rather than removed, ready for a longer list. With 8 rows and a
        // count of 5, rows 5 to 7 are hidden.
        for (int i = count; i < getBarCount(); ++i)
            uiset::shown(getBar(i), false);
        // Set after the loop, once the final height is known, and before the view is scrolled to
        // its top.
        view->setContentSize(engine::Size(view->getContentSize().width, static_cast<float>(height)));
        view->setHideEvent(true);
        view->reSetButtonEvent();
        view->topContent();
    });
}

// Moves the highlight and fills the detail panel. Without a row or without data it returns before
// touching anything, so the old selection stays.
void UIInstanceNewLogic::selectLeft(int index) {
    guard("selectLeft", [&] {
        UIInstanceNewBar* bar = getBar(index);
        InstanceData* data = instanceData();
        if (!bar || !data)
            return;
        // The old row is cleared before the new one is lit; in the other order, selecting the same
        // row again would switch its highlight off.
        if (UIInstanceNewBar* previous = getBar(m_nSelectIndex))
            uiset::shown(previous->getSelect(), false);
        m_nSelectIndex = index;
        uiset::shown(bar->getSelect(), true);

        UIInstanceNewScroll* panel = m_pUIInstanceNewScroll;
        // The selection itself is already made, so enter and sweep use the new index even without
        // a panel.
        if (!panel)
            return;
        const int model = intAt(data->m_arrInstanceIDs.get(), index);
        std::string desc;
        instanceLevel(model, &desc);
        if (CustomScrollView* descView = panel->getDesc()) {
            // The label is inside the scroll view's container, which has to be of this class to
            // reach it.
            if (auto* text = dynamic_cast<UIInstanceNewScrollText*>(descView->getContainer()))
                uiset::text(text->getLabel(), desc);
            descView->topContent();
        }
        uiset::text(panel->getName(), instanceName(model));

        int times = 0;
        if (DBManager* db = DBManager::getInstance())
            db->queryInstanceTimes(model, times);
        // Never shown below zero. A count of 3 with times 1 gives 3; a count of 1 with times 4
        // would give -2 and shows 0.
        const int entries = std::max(0, difficultyCount(index) - times + 1);
        uiset::text(panel->getItem(), goodName(kEntryItem) + " x " + std::to_string(entries));

        std::string reward;
        if (DBManager* db = DBManager::getInstance())
            db->queryInstanceReward(model, reward);
        std::vector<std::string> parts;
        // The reward text is an item ID and a number joined by "*": "501*3" puts item 501 in the
        // slot with the number 3. Both parts are needed before the slot is touched.
        Utils::split(reward, "*", parts);
        UIItemActionClick* slot = panel->getReward();
        if (parts.size() >= 2 && slot) {
            slot->setItemIconByItemID(decimal::leading(parts[0]));
            slot->setItemNum(decimal::leading(parts[1]));
        }
    });
}

// Shared by the three difficulty buttons. The difficulty is stored first because the refreshes
// read it; the selected dungeon is kept and its detail redrawn with the new count.
void UIInstanceNewLogic::setDifficulty(int difficulty, const char* button) {
    guard("setDifficulty", [&] {
        m_nDifficulty = difficulty;
        refreshHand();
        refreshLeft();
        selectLeft(m_nSelectIndex);
        engine::log("onClickButtonCallBack_%s", button);
    });
}

void UIInstanceNewLogic::onClickButtonCallBack_UIInstanceNewScrollEasyBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    setDifficulty(0, "UIInstanceNewScrollEasyBtn");
}

void UIInstanceNewLogic::onClickButtonCallBack_UIInstanceNewScrollNormalBtn(engine::Ref*,
                                                                            engine::ControlEvent) {
    setDifficulty(1, "UIInstanceNewScrollNormalBtn");
}

void UIInstanceNewLogic::onClickButtonCallBack_UIInstanceNewScrollHardBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    setDifficulty(2, "UIInstanceNewScrollHardBtn");
}

void UIInstanceNewLogic::onClickButtonCallBack_UIInstanceNewBarBtn(engine::Ref* sender,
                                                                   engine::ControlEvent) {
    // The sender is the row's button, whose tag refreshLeft set to the dungeon index.
    if (auto* button = dynamic_cast<engine::Node*>(sender))
        selectLeft(button->getTag());
}

// Decides between sending and the purchase prompt, for enter and sweep alike. The two member
// pointers keep the request and its prompt confirm together.
void UIInstanceNewLogic::payOrSend(int held, void (UIInstanceNewLogic::*send)(),
                                   void (UIInstanceNewLogic::*confirm)(engine::Ref*)) {
    // One entry item fewer than the count is enough.
    const int cost = difficultyCount(m_nSelectIndex);
    // With a cost of 3, two held items pass (2 + 1 - 3 = 0) and one does not (-1). A cost of 0 or
    // 1 passes with none held.
    if (held + 1 - cost >= 0) {
        (this->*send)();
        return;
    }
    int price = 0;
    if (DBManager* db = DBManager::getInstance())
        db->queryShopPrice(kEntryItem, price);
    // The prompt names the price of the missing items only: cost 3, none held and a price of 10
    // give 10 * (3 - 1 - 0) = 20. Nothing is sent until the player confirms.
    UITips2::createAndShowInGameScene(Language::GetText(kPurchaseText, "%d", price * (cost - 1 - held)), this,
                                      tipsSelector(confirm), nullptr);
}

void UIInstanceNewLogic::onClickButtonCallBack_UIInstanceNewScrollEnterBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    guard("onClickButtonCallBack_UIInstanceNewScrollEnterBtn", [&] {
        // Stops a press on an empty list, where index 0 is selected but names no dungeon.
        if (!isListed(m_nSelectIndex))
            return;
        GoodsData* goods = DataManager::getInstance()->getGoodsData();
        payOrSend(goods ? goods->getPackageItemNum(kEntryItem) : 0, &UIInstanceNewLogic::sendEnter,
                  &UIInstanceNewLogic::goIntoInstance);
    });
}

void UIInstanceNewLogic::onClickButtonCallBack_UIInstanceNewScrollAutoBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    guard("onClickButtonCallBack_UIInstanceNewScrollAutoBtn", [&] {
        if (!isListed(m_nSelectIndex))
            return;
        payOrSend(getItemNum(kEntryItem), &UIInstanceNewLogic::sendSweep,
                  &UIInstanceNewLogic::goIntoInstance1);
    });
}

// Counts as 0 when there is no goods data, which leads payOrSend to the prompt for any cost above
// 1.
int UIInstanceNewLogic::getItemNum(int itemId) {
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    return goods ? goods->getPackageItemNum(itemId) : 0;
}

// Also run from the prompt's confirm, possibly some time after the press, so the index is checked
// against the list again. The window closes whether or not a request went out.
void UIInstanceNewLogic::sendEnter() {
    InstanceData* data = instanceData();
    if (data && isListed(m_nSelectIndex)) {
        Packets::CGInstanceNPCLING request;
        request.m_nNpcID = data->m_nNpcID;
        // Entering uses the entry ID, while the sweep uses the model ID; both lists share the
        // selected index.
        request.m_nInstanceID = intAt(data->m_arrEntryIDs.get(), m_nSelectIndex);
        request.m_nDifficulty = static_cast<uint8_t>(m_nDifficulty);
        SocketOutputStream::SendPacket(&request);
    }
    colseUI();
}

// Leaves the window open, since showInstanceSweep adds the result to it.
void UIInstanceNewLogic::sendSweep() {
    InstanceData* data = instanceData();
    if (!data || !isListed(m_nSelectIndex))
        return;
    Packets::CGInstanceSweep request;
    request.m_nInstanceModelID = intAt(data->m_arrInstanceIDs.get(), m_nSelectIndex);
    SocketOutputStream::SendPacket(&request);
}

// Runs when the purchase prompt is confirmed; going through payOrSend again would only bring the
// prompt back if the item count had not changed.
void UIInstanceNewLogic::goIntoInstance(engine::Ref*) {
    guard("goIntoInstance", [&] { sendEnter(); });
}

void UIInstanceNewLogic::goIntoInstance1(engine::Ref*) {
    guard("goIntoInstance1", [&] { sendSweep(); });
}

void UIInstanceNewLogic::onClickButtonCallBack_InstanceNewCloseBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_InstanceNewCloseBtn");
    colseUI();
}

void UIInstanceNewLogic::colseUI() {
    guard("colseUI", [&] {
        UIInstanceNew* window = m_pUIInstanceNew;
        if (!window)
            return;
        // The window, its views and this controller live on to the end of
        // the frame: the press or tick that closes them is still running.
        retain();
        autorelease();
        window->retain();
        window->autorelease();
        window->setIsClickAndVisible(false, true);
        // Cleared before the HUD is told, so a nested or second call finds no window and returns.
        m_pUIInstanceNew = nullptr;
        if (UIMain_0316* hud = hudLayer())
            if (UIMainLogic* controller = hud->getUIMainLogic())
                controller->hideUIInstance();
    });
}

// Loads the result window on first use, fills it, shows it, then asks for the dungeon list again.
// The request goes out even when the result window could not be loaded.
void UIInstanceNewLogic::showInstanceSweep(Packets::GCInstanceSweep* sweep) {
    guard("showInstanceSweep", [&] {
        if (!sweep)
            return;
        if (!m_pUIInstanceReward3 && m_pUIInstanceNew) {
            auto* result = dynamic_cast<UIInstanceReward3*>(
                CCBLoader::GetMe()->GetNode(UIInstanceReward3::kLayoutFile, this));
            if (result) {
                m_pUIInstanceReward3 = result;
                m_pUIInstanceNew->addChild(result);
                result->centerToParentWindow();
                // Kept hidden until its values are written below.
                result->setIsClickAndVisible(false, true);
                result->setUIInstanceNewLogic(this);
            } else {
                engine::log("%s did not load", UIInstanceReward3::kLayoutFile);
            }
        }
        if (UIInstanceReward3* result = m_pUIInstanceReward3) {
            uiset::text(result->getCopperLabel(), std::to_string(sweep->m_nCopper));
            uiset::text(result->getExpLabel(), std::to_string(sweep->m_nExp));
            // Bounded by the slots of the window as well as by the message. If there were 4 slots,
            // a count of 6 would show 4 and a count of 2 would show 2 and hide the rest.
            const int shown = std::min<int>(sweep->m_rewards.m_nCount, UIInstanceReward3::kItems);
            for (int k = 0; k < UIInstanceReward3::kItems; ++k) {
                UIItemActionClick* slot = result->getItem(k);
                engine::LabelTTF* label = result->getItemLabel(k);
                // Each slot is set both ways, because the window is reused and may still show
                // items of an earlier sweep.
                uiset::shown(slot, k < shown);
                uiset::shown(label, k < shown);
                if (k >= shown)
                    continue;
                const int itemId = sweep->m_rewards.m_arrItemIDs[k];
                if (slot) {
                    slot->setItemIconByItemID(itemId);
                    slot->setItemNum(sweep->m_rewards.m_arrItemCounts[k]);
                }
                uiset::text(label, goodName(itemId));
            }
            result->setIsClickAndVisible(true, true);
        }
        // A fresh list of the NPC whose dungeons are shown.
        InstanceData* data = instanceData();
        Packets::CGInstance request;
        // Falls back to the default when there is no data or its NPC is 0.
        request.m_nNpcID = data && data->m_nNpcID != 0 ? data->m_nNpcID : kDefaultNpc;
        SocketOutputStream::SendPacket(&request);
    });
}

// Hidden, not removed: the next sweep fills the same window again.
void UIInstanceNewLogic::onClickButtonCallBack_InstanceReward3CloseBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pUIInstanceReward3)
        m_pUIInstanceReward3->setIsClickAndVisible(false, true);
}

void UIInstanceNewLogic::onClickButtonCallBack_InstanceReward3ConfirmBtn(engine::Ref*, engine::ControlEvent) {
    if (m_pUIInstanceReward3)
        m_pUIInstanceReward3->setIsClickAndVisible(false, true);
}

// The dungeon window is only hidden here, not closed, so this controller lives on to run the
// confirmation. The team window has to exist before updateTeam, which does nothing without it.
void UIInstanceNewLogic::showTeam(int instanceModelID, int mapID, int difficulty) {
    guard("showTeam", [&] {
        if (m_pUIInstanceNew)
            m_pUIInstanceNew->setIsClickAndVisible(false, true);
        onInstanceTeamVisible(true);
        // Kept for the confirm button, which checks this map when it is pressed.
        m_nMapID = mapID;
        updateTeam(instanceModelID, mapID, difficulty);
    });
}

// Hiding keeps the window for reuse; showing loads it on first need. Without a HUD there is no
// parent for it and nothing is shown.
void UIInstanceNewLogic::onInstanceTeamVisible(bool visible) {
    guard("onInstanceTeamVisible", [&] {
        if (!visible) {
            if (m_pUIInstanceTeamTrans)
                m_pUIInstanceTeamTrans->setIsClickAndVisible(false, true);
            return;
        }
        if (!m_pUIInstanceTeamTrans) {
            UIMain_0316* hud = hudLayer();
            if (!hud)
                return;
            auto* team = dynamic_cast<UIInstanceTeamTrans*>(
                CCBLoader::GetMe()->GetNode(UIInstanceTeamTrans::kLayoutFile, this));
            if (!team) {
                engine::log("%s did not load", UIInstanceTeamTrans::kLayoutFile);
                return;
            }
            // This reference is held next to the HUD's own, so the window outlives removal from
            // its parent until closeTeamUI resets it.
            m_pUIInstanceTeamTrans = team;
            hud->addChild(team);
            team->setUIInstanceNewLogic(this);
            team->centerToParentWindow();
        }
        m_pUIInstanceTeamTrans->setIsClickAndVisible(true, true);
    });
}

// Fills the confirmation from the current team and starts the wait. It needs at least two team
// entries; with fewer it returns without starting the countdown.
void UIInstanceNewLogic::updateTeam(int instanceModelID, int /*mapID*/, int difficulty) {
    UIInstanceTeamTrans* team = m_pUIInstanceTeamTrans.get();
    TeamInformationData* data = DataManager::getInstance()->getTeamData();
    engine::Array* members = data ? data->getTeamItems() : nullptr;
    if (!team || !members || members->count() < 2)
        return;
    // Member rows are hidden first, so that a smaller team does not show names from an earlier
    // one.
    for (int row = 0; row < kMemberRows; ++row)
        uiset::shown(team->getMemberNode(row), false);

    if (TeamItem* captain = data->getTeamItem(data->m_nCaptainID))
        fillMember(*captain, team->getCaptainName(), team->getCaptainLevel(), team->getCaptainGroup());
    // The announced difficulty counts from 1 while the table counts from 0: 2 reads entry 1, the
    // normal text.
    const int difficultyText =
        difficulty >= 1 && difficulty <= 3 ? kDifficultyTexts[difficulty - 1] : difficulty;
    uiset::text(team->getInstanceName(), instanceName(instanceModelID) + Language::GetText(difficultyText));
    uiset::text(team->getInstanceLevel(), std::to_string(instanceLevel(instanceModelID)));

    Player* own = FightManager::getInstance()->getCurrentPlayer();
    if (!own)
        return;
    // Exactly one of the two hints is visible: the first for the captain, the second for other
    // members.
    uiset::shown(team->getTips1(), data->m_nCaptainID == own->getID());
    uiset::shown(team->getTips2(), data->m_nCaptainID != own->getID());

    // Rows beyond the three the window has stay unfilled; an empty row
    // holds no member.
    m_arrMemberIDs.fill(0);
    int row = 0;
    for (engine::Ref* entry : members->data()) {
        auto* member = dynamic_cast<TeamItem*>(entry);
        if (!member)
            continue;
        // The captain has separate labels and takes no member row; only the picture is set here.
        // With captain 7 and members 7, 8 and 9, row 0 gets 8, row 1 gets 9 and row 2 stays
        // hidden.
        if (member->m_nRoleID == data->m_nCaptainID) {
            Utils::setTexture2DByPlayerHeadID(team->getCaptainIcon(), member->m_nHeadID);
            continue;
        }
        if (row >= kMemberRows)
            continue;
        uiset::shown(team->getMemberNode(row), true);
        // refreshTeamState finds the row by this ID when an answer comes in.
        m_arrMemberIDs[row] = member->m_nRoleID;
        fillMember(*member, team->getMemberName(row), team->getMemberLevel(row), team->getMemberGroup(row));
        uiset::text(team->getMemberCondition(row), Language::GetText(kWaitingText));
        ++row;
    }

    // Reset before the tick is scheduled, so that its first run shows the full wait.
    m_nWaitCountDown = kWaitSeconds;
    // A new announcement restarts the wait on a full second.
    scheduler()->unscheduleSelector(static_cast<engine::SelSchedule>(&UIInstanceNewLogic::setWaitCountDown),
                                    this);
    scheduler()->scheduleSelector(static_cast<engine::SelSchedule>(&UIInstanceNewLogic::setWaitCountDown),
                                  this, kTickSeconds, false);
}

void UIInstanceNewLogic::setWaitCountDown(float) {
    guard("setWaitCountDown", [&] {
        if (m_pUIInstanceTeamTrans)
            uiset::text(m_pUIInstanceTeamTrans->getInstanceTime(),
                        Language::GetText(kWaitPrefixText) + std::to_string(m_nWaitCountDown));
        // Lowered after it is shown, so the label runs from 15 down to 0 over sixteen ticks. The
        // last one leaves -1 and stops the ticking; no answer is sent and the window is not hidden
        // here.
        --m_nWaitCountDown;
        if (m_nWaitCountDown < 0)
            scheduler()->unscheduleAllForTarget(this);
    });
}

// Turns an answer state into the text of that member's row. Any state outside 1 to 3 is ignored,
// and so is a role without a row, such as the captain.
void UIInstanceNewLogic::refreshTeamState(int roleID, int state) {
    guard("refreshTeamState", [&] {
        UIInstanceTeamTrans* team = m_pUIInstanceTeamTrans.get();
        int text = 0;
        switch (state) {
        case 1:
            text = kConfirmedText;
            break;
        case 2:
            text = kRefusedText;
            break;
        case 3:
            text = kWaitingText;
            break;
        default:
            return;
        }
        // An unused row holds ID 0, so a role of 0 would match it and has to be turned away here.
        if (!team || roleID == 0)
            return;
        for (int row = 0; row < kMemberRows; ++row) {
            if (m_arrMemberIDs[row] == roleID) {
                uiset::text(team->getMemberCondition(row), Language::GetText(text));
                return;
            }
        }
    });
}

// Switches from waiting for answers to the transfer count. The window is only hidden; closeTeamUI
// removes it when the count ends.
void UIInstanceNewLogic::hideTeamState() {
    guard("hideTeamState", [&] {
        onInstanceTeamVisible(false);
        // The wait is over once the party is put in; its end would otherwise
        // stop the transfer count with it.
        scheduler()->unscheduleAllForTarget(this);
        m_nCountDown = kTransferSeconds;
        scheduler()->scheduleSelector(static_cast<engine::SelSchedule>(&UIInstanceNewLogic::setCountDown),
                                      this, kTickSeconds, false);
    });
}

// Each tick announces the seconds left, then lowers them. Starting from 5 it announces 5, 4, 3, 2
// and 1, and the fifth tick reaches 0 and closes the windows.
void UIInstanceNewLogic::setCountDown(float) {
    guard("setCountDown", [&] {
        UIShowMsg message;
        message.m_nShowType = 5;
        message << (Language::GetText(kTransferPrefixText) + ":" + std::to_string(m_nCountDown))
                << UIShowMsg::SHOWMSG;
        --m_nCountDown;
        if (m_nCountDown <= 0) {
            // Stopped before closing, as closing gives up the window that holds this controller.
            scheduler()->unscheduleAllForTarget(this);
            closeTeamUI();
        }
    });
}

// The parent's link is cut before the reference here is dropped, since the pointer is needed for
// the call. Closing the dungeon window comes last and does nothing if that window is already gone.
void UIInstanceNewLogic::closeTeamUI() {
    guard("closeTeamUI", [&] {
        if (m_pUIInstanceTeamTrans) {
            m_pUIInstanceTeamTrans->removeFromParent();
            m_pUIInstanceTeamTrans.reset();
        }
        colseUI();
    });
}

void UIInstanceNewLogic::sendTeamAnswer(int answer) {
    Packets::CGInstanceTeamConfirm request;
    request.m_nAnswer = static_cast<uint8_t>(answer);
    SocketOutputStream::SendPacket(&request);
}

void UIInstanceNewLogic::onClickButtonCallBack_InstanceTeamTransConfirmBtn(engine::Ref*,
                                                                           engine::ControlEvent) {
    guard("onClickButtonCallBack_InstanceTeamTransConfirmBtn", [&] {
        UIMain_0316* hud = hudLayer();
        UIMainLogic* controller = hud ? hud->getUIMainLogic() : nullptr;
        // Confirmation goes out only when the map check passes; otherwise no answer is sent and
        // the team window is left as it is.
        if (Utils::judgeJumpMapResLevelRank(m_nMapID, hud, controller, nullptr, engine::Integer::create(1),
                                            engine::Integer::create(0)))
            sendTeamAnswer(kAnswerConfirm);
    });
}

// Sends the refusal without hiding the window; hideTeamState or closeTeamUI does that.
void UIInstanceNewLogic::onClickButtonCallBack_InstanceTeamTransRefuseBtn(engine::Ref*,
                                                                          engine::ControlEvent) {
    sendTeamAnswer(kAnswerRefuse);
}

// Closing counts as refusing, so the server gets an answer either way.
void UIInstanceNewLogic::onClickButtonCallBack_InstanceTeamTransCloseBtn(engine::Ref*, engine::ControlEvent) {
    sendTeamAnswer(kAnswerRefuse);
}

// Asks through the holder interface, so callers need not know the window's class. The result is
// also null while the window has no controller yet.
UIInstanceNewLogic* instanceNewLogicOf(UIBaseLayer* window) {
    auto* holder = dynamic_cast<UIInstanceNewLogicHolder*>(window);
    return holder ? holder->getUIInstanceNewLogic() : nullptr;
}
