/*
 * Drives the open-server window: builds the activity list, asks the server for the chosen activity
 * and writes the stored records into the matching layout. After init has loaded the hidden window,
 * InitUIServerActivity fills the list and selects its first entry, which sends a request and opens
 * the wait display. InitUIServerActivityLayer then takes the records from DataManager, fills one
 * of the layouts by type and ends the wait. The selected type is shared state that the page
 * buttons rely on. The close paths end in releaseUI, which also drops the stored records, so the
 * next opening starts empty.
 */
#include "manager/ui/uimain/Activity/UIOpenServerActivityLogic.h"

#include <algorithm>
#include <cstdio>

#include "common/Event/EventInterface.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/GoodsItem.h"
#include "data/OpenServer/OpenServerDB.h"
#include "data/OpenServer/OpenServerPacket.h"
#include "data/faction/FactionTool.h"
#include "data/other/OtherPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/scene/actions/Actions.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Activity/UIOpenServerActivity.h"
#include "manager/ui/uimain/Activity/UIScrollLimitedTimeActivity01.h"

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIOpenServerActivityLogic";
// The activity type decides the layout: 1 is the player ranking, 7 the guild ranking, and 2 to 6
// share the four-place layout.
constexpr int kRanking = 1;
constexpr int kGuilds = 7;
constexpr int kAssistantPageNumber = 6;
constexpr int kRankPictures = 10;

// Null and objects of another class both fail the cast and read as 0, so a caller that must tell
// them from a real 0 has to check the class itself.
int intOf(engine::Ref* object) {
    auto* boxed = dynamic_cast<engine::Integer*>(object);
    return boxed ? boxed->getValue() : 0;
}

std::string text(int id) {
    DBManager* db = DBManager::getInstance();
    // Without a database the text is empty, so labels built from it still show their numbers.
    return db ? db->queryLanguage(id) : std::string();
}

// The value a top-four row shows for its ranking; empty below 1.
std::string measureText(int type, int value) {
    if (value < 1)
        return "";
    // Type 2 with value 45 gives LV:45, and type 5 turns the number into a name. Type 6 uses the
    // same layout but has no case here, so its value label stays empty.
    switch (type) {
    case 2:
        return "LV:" + std::to_string(value);
    case 3:
        return text(413) + ":" + std::to_string(value);
    case 4:
        return text(100282) + ":" + std::to_string(value);
    case 5: {
        std::string name;
        if (DBManager* db = DBManager::getInstance())
            db->queryFixRealmName(value, name);
        // Still empty if there is no database or the query wrote nothing.
        return name;
    }
    default:
        return "";
    }
}

template <class Record> Record* storedRanking(int type) {
    // Gives null both for a missing record and for one of another class, so callers need a single
    // check.
    return dynamic_cast<Record*>(DataManager::getInstance()->getOpenServerContentData(type, 0));
}

const LingQuDB* goalRow(const std::vector<LingQuDB>& rows, int index) {
    // Compares award indexes, not positions. The result points into the vector of the record, so
    // it must not be kept beyond a change of that record.
    auto found = std::find_if(rows.begin(), rows.end(),
                              [index](const LingQuDB& row) { return row.m_nAwardIndex == index; });
    return found == rows.end() ? nullptr : &*found;
}
} // namespace

UIOpenServerActivityLogic* UIOpenServerActivityLogic::createUIOpenServerActivityLogic() {
    auto* logic = new UIOpenServerActivityLogic();
    // The new object belongs to the autorelease pool, so the caller must retain it to keep it. No
    // window exists until init is called.
    logic->autorelease();
    return logic;
}

UIOpenServerActivityLogic::~UIOpenServerActivityLogic() {
    // Closing here covers a logic that is dropped while its window is open: the window loses its
    // pointer to the logic and the wait display is hidden.
    reportingCall(kSource, __LINE__, "~UIOpenServerActivityLogic", false, [this] {
        releaseUI();
        return true;
    });
}

bool UIOpenServerActivityLogic::init() {
    reportingCall(kSource, __LINE__, "init", false, [this] {
        // A repeated init keeps the window that is already there instead of loading a second one.
        if (m_pWindow)
            return true;
        // The sheet is loaded before the layout so that its frames are in the cache while the
        // nodes are built.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
        auto* window = dynamic_cast<UIOpenServerActivity*>(
            CCBLoader::GetMe()->GetNode(UIOpenServerActivity::kLayoutPath, this));
        if (!window) {
            MyAssert(kSource, __LINE__, "init", "window", "%s did not load",
                     UIOpenServerActivity::kLayoutPath);
            return false;
        }
        // This reference keeps the window alive even when there is no HUD to add it to.
        m_pWindow = window;
        if (UIMain_0316* hud = UIMain_0316::getInstance())
            hud->addChild(window);
        window->setUIOpenServerActivityLogic(this);
        window->centerToParentWindow();
        // The window starts hidden and is revealed by showWindow once the list or a layout has
        // been handled.
        window->setIsClickAndVisible(false, true);
        return true;
    });
    // Returned whether or not the window loaded, so it says nothing about success. Later methods
    // test m_pWindow instead.
    return true;
}

void UIOpenServerActivityLogic::showWindow() {
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(true, true);
}

// Rebuilds the whole list, so it can run again when the entries change. It has a side effect: the
// first row selects itself, which sends a request and opens the wait display.
void UIOpenServerActivityLogic::InitUIServerActivity() {
    reportingCall(kSource, __LINE__, "InitUIServerActivity", false, [this] {
        engine::Array* entries = DataManager::getInstance()->getOpenServerDataArray();
        CustomScrollView* list = m_pWindow ? m_pWindow->getList() : nullptr;
        if (!entries || !list || !list->getContainer())
            return true;
        list->getContainer()->removeAllChildren();
        list->getContainer()->setPositionY(0);
        // The selected button sat in a row that was just removed. It is forgotten before the first
        // new row is clicked, because the click would otherwise try to take the highlight off the
        // old button.
        m_pSelectedButton = nullptr;
        int total = 0;
        int k = 0;
        for (std::size_t i = 0; i < entries->count(); ++i) {
            auto* entry = dynamic_cast<OpenServerItemDB*>(entries->objectAtIndex(i));
            if (!entry)
                continue;
            int height = 0;
            // Objects of another class are skipped without using up a number, so the first usable
            // entry gets 0 and is selected even if it is not first in the array. The height stays
            // 0 if no row was made.
            createActTimeDataItem(k++, entry, height);
            total += height;
        }
        updateItemPosition(total);
        showWindow();
        return true;
    });
}

void UIOpenServerActivityLogic::createActTimeDataItem(int k, OpenServerItemDB* entry, int& height) {
    CustomScrollView* list = m_pWindow ? m_pWindow->getList() : nullptr;
    if (!list || !list->getContainer() || !entry)
        return;
    auto* row = dynamic_cast<UIScrollLimitedTimeActivity01*>(
        CCBLoader::GetMe()->GetNode(UIScrollLimitedTimeActivity01::kLayoutPath, nullptr));
    if (!row)
        return;
    // The tag of the row is its place in the list, while the tag of its button, set below, is the
    // activity type that a click reads.
    row->setTag(k);
    row->initView(this, UIScrollLimitedTimeActivity01::callback(
                            &UIOpenServerActivityLogic::onClickCallBack_UIActivity));
    list->getContainer()->addChild(row);
    height = static_cast<int>(row->getContentSize().height);
    CCSpriteButton* button = row->getButton();
    if (!button)
        return;
    button->setTag(entry->m_nActivityID);
    const std::string& name = entry->m_strTitle;
    button->setUserObject(engine::String::create(name));
    // The title is set for both states because the selected entry stays highlighted and would
    // otherwise lose its text or show an old one.
    button->setTitleForState(name, engine::kControlStateNormal);
    button->setTitleForState(name, engine::kControlStateHighlighted);
    if (auto* title = dynamic_cast<engine::LabelTTF*>(button->getTitleLabel()))
        title->setString(name);
    // Selects the first entry as if it had been pressed. The row is already in the list by now,
    // and the button's tag must be set, since the click takes the type from it.
    if (k == 0)
        onClickCallBack_UIActivity(button);
}

void UIOpenServerActivityLogic::updateItemPosition(int total) {
    CustomScrollView* list = m_pWindow ? m_pWindow->getList() : nullptr;
    if (!list || !list->getContainer())
        return;
    const engine::Size view = list->getViewSize();
    // The content is at least as high as the view, so a short list hangs from the top. With a view
    // of 400 and three rows of 100, the height is 400 and the rows sit at 300, 200 and 100.
    const float height = std::max(view.height, static_cast<float>(total));
    list->setContentSize(engine::Size(view.width, height));
    list->topContent();
    // y runs from the top edge downwards, and subtracting the height before placing gives the
    // lower edge of each row. Five rows of 100 start at 500 and end with the last at 0.
    float y = height;
    if (engine::Array* rows = list->getContainer()->getChildren()) {
        for (std::size_t i = 0; i < rows->count(); ++i) {
            auto* row = static_cast<engine::Node*>(rows->objectAtIndex(i));
            y -= row->getContentSize().height;
            row->setPosition(engine::Point(0, y));
        }
    }
}

void UIOpenServerActivityLogic::onClickCallBack_UIActivity(engine::Ref* sender) {
    auto* button = dynamic_cast<CCSpriteButton*>(sender);
    if (!button)
        return;
    // Buttons are compared by tag, so pressing the selected entry again keeps its highlight and
    // merely repeats the request.
    if (m_pSelectedButton && m_pSelectedButton->getTag() != button->getTag()) {
        m_pSelectedButton->setHighlighted(false);
        m_pSelectedButton = nullptr;
    }
    m_pSelectedButton = button;
    m_nSelectedType = button->getTag();
    button->setHighlighted(true);
    // An entry with a tag below 1 can be selected but has nothing to ask for. Others start on page
    // 1.
    if (m_nSelectedType >= 1) {
        OpenServerPacket::requestOpenServerItem(m_nSelectedType, 1);
        openWait();
    }
}

// A page that is already stored is shown at once, with no request and no wait. Otherwise the fill
// happens later, through InitUIServerActivityLayer. Both cases use the type selected in the list.
void UIOpenServerActivityLogic::showRankingPage(int page) {
    if (DataManager::getInstance()->getOpenServerContentData(m_nSelectedType, page)) {
        InitUILayer1(m_nSelectedType, page);
        return;
    }
    OpenServerPacket::requestOpenServerItem(m_nSelectedType, page);
    openWait();
}

void UIOpenServerActivityLogic::onClickButtonCallBack_OSL1Btn1(engine::Ref*, engine::ControlEvent) {
    showRankingPage(1);
}

void UIOpenServerActivityLogic::onClickButtonCallBack_OSL1Btn2(engine::Ref*, engine::ControlEvent) {
    showRankingPage(2);
}

void UIOpenServerActivityLogic::InitUIServerActivityLayer(int type, int page) {
    if (type == kRanking)
        InitUILayer1(type, page);
    else if (type == kGuilds)
        InitUILayer3(type, page);
    else if (type >= 2 && type <= 6)
        InitUILayer2(type, page);
    // Runs for every type, even if no layout was filled, so that the wait display does not stay up
    // over the window. A fill that finds no record returns early and leaves the layout shown
    // before.
    stopWait();
    showWindow();
}

void UIOpenServerActivityLogic::InitUILayer1(int type, int page) {
    auto* record =
        dynamic_cast<OpenServerType1DB*>(DataManager::getInstance()->getOpenServerContentData(type, page));
    UIOpenServerLayer1* layer = m_pWindow ? m_pWindow->getLayer1() : nullptr;
    if (!record || !layer)
        return;
    const bool second = page == 2;
    // The explicit std::size_t is needed because kRows is an int and std::min cannot mix the two
    // types.
    const std::size_t shown = std::min<std::size_t>(record->m_vecRanking.size(), UIOpenServerLayer1::kRows);
    for (std::size_t i = 0; i < shown; ++i) {
        UIScrollOpenServerLayer1* slot = layer->getRow(static_cast<int>(i));
        if (!slot)
            continue;
        const PlayerRankDB& row = record->m_vecRanking[i];
        uiset::text(slot->getName(), row.m_strName);
        // The picture number comes from m_nJob. A value of 3 gives UI_n_FengceHD_Num_03.png, while
        // 0 or 12 falls outside 1 to 10 and gives number 10. The name has 24 characters, so it
        // fits the buffer with its ending zero.
        const int rank = row.m_nJob >= 1 && row.m_nJob <= kRankPictures ? row.m_nJob : kRankPictures;
        char frame[32];
        std::snprintf(frame, sizeof frame, "UI_n_FengceHD_Num_%02d.png", rank);
        // If the frame is not in the cache, the row keeps the picture it had.
        if (engine::Sprite* flag = slot->getFlag())
            if (engine::SpriteFrame* picture =
                    engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame))
                flag->setDisplayFrame(picture);
        uiset::text(slot->getCaption(), second ? text(425) + ":" : text(6120));
        uiset::text(slot->getFirst(), std::to_string(row.m_nRankValue));
        uiset::text(slot->getSecond(), std::to_string(row.m_nRoleID) + text(6004));
    }
    layer->InitServerLayer(record->m_nOwnRank, record->m_nOwnValue, record->m_dEndTime, second);
    // Switches to the layout only after it is filled, so the previous ranking does not flash up.
    // The window pointer is valid here, since the layer came from it.
    m_pWindow->setUIOpenServerLayer(0);
}

namespace {
// The main goal and the goal rows of a ranking with goals, into its layout.
template <class Layer, class Record>
void fillGoals(UIOpenServerActivityLogic* logic, Layer* layer, const Record& record, int type) {
    // A template because the two record types and the two layers offer the same names without a
    // common base used here. The caller has already checked that the content is not null.
    auto* content = layer->getContent();
    using L = UIOpenServerActivityLogic;
    // The handlers belong to the logic class but are stored as members of engine::Ref, hence the
    // casts. They are valid only together with the logic as target, which is passed along each
    // time.
    const auto claim = static_cast<openserver::ClaimCallback>(&L::onClickCallBack_LingQuAward);
    const auto tip = static_cast<UIItemActionClick::SelCallFuncO>(&L::onClickCallBack_UIItemActionClick);
    // Index 0 marks the main goal in a claim; the rows below send their own award index.
    content->initView(logic, claim, engine::Integer::create(type), engine::Integer::create(0));
    uiset::text(content->getGoalLabel(), record.m_strRewardText);
    if (UIItemActionClick* cell = content->getGoalItem())
        cell->initView(record.m_nRewardItem, record.m_nRewardCount, logic, tip,
                       engine::Integer::create(record.m_nRewardItem), 0);
    content->showState(record.m_nRewardState);
    content->setTime(record.m_strTimeText, record.m_dEndTime);
    for (const LingQuDB& row : record.m_vecLingQu) {
        UIScrollOpenServerBar* bar = layer->createUIScrollOpenServerBar();
        if (!bar)
            continue;
        // updateLingQu later asks the layer for a row by this same award index.
        bar->setTag(row.m_nAwardIndex);
        bar->initView(logic, claim, engine::Integer::create(type),
                      engine::Integer::create(row.m_nAwardIndex));
        uiset::text(bar->getLabel(), row.m_strAwardText);
        // In these rows m_nAwardValue is the item and m_nAwardState its count, matching
        // m_nRewardItem and m_nRewardCount of the main goal. The claim state is m_nAwardFlag, so
        // do not pass m_nAwardState to showState.
        if (UIItemActionClick* cell = bar->getItem())
            cell->initView(row.m_nAwardValue, row.m_nAwardState, logic, tip,
                           engine::Integer::create(row.m_nAwardValue), 0);
        bar->showState(row.m_nAwardFlag);
    }
    // Comes after the loop because the number of rows is known only then.
    content->updatelayout();
}
} // namespace

void UIOpenServerActivityLogic::InitUILayer2(int type, int page) {
    auto* record =
        dynamic_cast<OpenServerType2DB*>(DataManager::getInstance()->getOpenServerContentData(type, page));
    UIOpenServerLayer2* layer = m_pWindow ? m_pWindow->getLayer2() : nullptr;
    if (!record || !layer)
        return;
    // Clears the last ranking first. A new one may fill fewer places, and the goal rows are
    // created anew below.
    layer->releaseLayer();
    const std::size_t shown = std::min(record->m_vecRanking.size(), UIOpenServerLayer2::kSlots);
    for (std::size_t i = 0; i < shown; ++i) {
        const MenPaiDB& row = record->m_vecRanking[i];
        uiset::text(layer->getName(i), row.m_strName);
        uiset::text(layer->getValue(i), measureText(type, row.m_nRankValue));
        if (CustomControlButton* button = layer->getButton(i))
            button->setTag(row.m_nRoleID);
        engine::Sprite* holder = layer->getAvatar(i);
        // Skips only the figure, as name, value and button tag are already written. A place
        // without a valid role thus shows its text and no player.
        if (row.m_nRoleID < 1 || !holder)
            continue;
        OtherPlayer* figure = OtherPlayer::createPlayer();
        // The smart pointer holds the data until the end of this pass, so it is there throughout
        // initPlayer. Only the job is filled in.
        engine::RefPtr<OtherPlayerData> card(OtherPlayerData::create());
        if (!figure || !card)
            continue;
        holder->addChild(figure);
        holder->setVisible(true);
        card->m_nJob = row.m_nJob;
        figure->initPlayer(card.get());
        figure->hiddenInformation(false);
    }
    // Without a content view the places are still shown, just without goals.
    if (layer->getContent())
        fillGoals(this, layer, *record, type);
    m_pWindow->setUIOpenServerLayer(1);
}

void UIOpenServerActivityLogic::InitUILayer3(int type, int page) {
    auto* record =
        dynamic_cast<OpenServerType3DB*>(DataManager::getInstance()->getOpenServerContentData(type, page));
    UIOpenServerLayer3* layer = m_pWindow ? m_pWindow->getLayer3() : nullptr;
    if (!record || !layer)
        return;
    layer->releaseLayer();
    const std::size_t shown = std::min(record->m_vecRanking.size(), UIOpenServerLayer3::kSlots);
    for (std::size_t i = 0; i < shown; ++i) {
        const BPRankDB& row = record->m_vecRanking[i];
        uiset::text(layer->getName(i), row.m_strFactionName);
        uiset::text(layer->getValue(i), "LV:" + std::to_string(row.m_nFactionLevel));
        // The press handler reads this tag and sends it with the guild list event; a value below 1
        // makes the button do nothing.
        if (CustomControlButton* button = layer->getButton(i))
            button->setTag(row.m_nBPBanner);
        uiset::text(layer->getSecondValue(i), text(6120) + std::to_string(row.m_nBPValue));
        if (engine::Sprite* holder = layer->getAvatar(i)) {
            FactionTool::runFactionGuardianAnimalAnimation(holder, row.m_nGuardian, 0, nullptr, nullptr);
            holder->setVisible(true);
        }
    }
    if (UIScrollOpenServerLayer3* content = layer->getContent()) {
        // Three arguments select the overload for the join button. The claim target of the main
        // goal is set separately by fillGoals.
        content->initView(
            this,
            static_cast<openserver::JoinCallback>(&UIOpenServerActivityLogic::onClickCallBack_AddBangHui),
            engine::Integer::create(0));
        Player* player = FightManager::getInstance()->getCurrentPlayer();
        if (CCSpriteButton* join = content->getJoinButton())
            join->setEnabled(player && player->getFactionID() < 1);
        fillGoals(this, layer, *record, type);
    }
    m_pWindow->setUIOpenServerLayer(2);
}

void UIOpenServerActivityLogic::updateLingQu(int type, int index) {
    // Type 1 has no goals, so only 2 to 7 can be refreshed.
    if (type < 2 || type > kGuilds || !m_pWindow)
        return;
    // A generic lambda, because the guild layout and the four-place layout differ in record and
    // layer type. It repaints claim states only and keeps rows and scroll position. For type 4 and
    // index 2 it updates the main goal and the row tagged 2 in the second layout.
    auto refresh = [index](auto* record, auto* layer) {
        auto* content = layer ? layer->getContent() : nullptr;
        if (!record || !content)
            return;
        // The main goal is refreshed whatever the index. An index that no row has, such as 0 when
        // the rows start at 1, ends after this.
        content->showState(record->m_nRewardState);
        const LingQuDB* row = goalRow(record->m_vecLingQu, index);
        if (!row)
            return;
        if (UIScrollOpenServerBar* bar = layer->getUIScrollOpenServerBar(index))
            bar->showState(row->m_nAwardFlag);
    };
    if (type == kGuilds)
        refresh(storedRanking<OpenServerType3DB>(type), m_pWindow->getLayer3());
    else
        refresh(storedRanking<OpenServerType2DB>(type), m_pWindow->getLayer2());
}

void UIOpenServerActivityLogic::openWait() {
    m_bWaiting = true;
    Events::EventInterface::ExecuteCallbackEvent(kShowWait);
    // Ends the wait by itself if no answer arrives in time. The action runs on the window, so
    // stopAllActions in releaseUI cancels it before it could call a logic that is gone. Without a
    // window there is no such time limit.
    if (m_pWindow)
        m_pWindow->runAction(engine::Sequence::create(
            engine::DelayTime::create(kWaitSeconds), engine::CallFunc::create([this] { stopWait(); }, this)));
}

void UIOpenServerActivityLogic::stopWait() {
    m_bWaiting = false;
    // Sent even if no wait is open, since releaseUI calls this on every close.
    Events::EventInterface::ExecuteCallbackEvent(kHideWait);
}

void UIOpenServerActivityLogic::onClickCallBack_LingQuAward(engine::Ref* type, engine::Ref* index) {
    // Both must really be boxed integers: intOf turns anything else into 0, and index 0 would
    // claim the main goal.
    if (!dynamic_cast<engine::Integer*>(type) || !dynamic_cast<engine::Integer*>(index))
        return;
    OpenServerPacket::requestOpenServerAward(intOf(type), intOf(index));
}

void UIOpenServerActivityLogic::onClickCallBack_UIItemActionClick(engine::Ref* itemId) {
    // Anything but a boxed integer becomes item 0 here.
    m_nLastItem = intOf(itemId);
    GoodsItem* goods = GoodsItem::createGoods();
    if (DBManager* db = DBManager::getInstance())
        db->queryGood(m_nLastItem, goods);
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    param.nParam1[1] = goods->f_id;
    param.nParam1[5] = -1;
    // The parameter block lives on the stack, so a handler must take what it needs during the call
    // and not keep the pointer.
    Events::EventInterface::ExecuteCallbackEvent(kItemTipEvent, &param);
}

void UIOpenServerActivityLogic::onClickButtonCallBack_OSL1Btn3(engine::Ref*, engine::ControlEvent) {
    Events::EVENTPARAM param;
    param.nParam1[0] = kAssistantPageNumber;
    // The event goes out before the window is closed, while the selection and the stored records
    // still exist.
    Events::EventInterface::ExecuteCallbackEvent(kAssistantPage, &param);
    releaseUI();
}

void UIOpenServerActivityLogic::onClickButtonCallBack_OSL2NodeBtn(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The tag is the role set by InitUILayer2. Places without a role have a tag below 1 and send
    // nothing.
    if (button && button->getTag() >= 1)
        OpenServerPacket::requestLookPlayerAttributeInfo(button->getTag());
}

void UIOpenServerActivityLogic::onClickButtonCallBack_OSL1NodeBtn(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || button->getTag() < 1)
        return;
    Events::EVENTPARAM param;
    param.nParam1[0] = button->getTag();
    Events::EventInterface::ExecuteCallbackEvent(kGuildList, &param);
}

void UIOpenServerActivityLogic::onClickCallBack_AddBangHui(engine::Ref*) {
    Player* player = FightManager::getInstance()->getCurrentPlayer();
    // Without a current player nothing happens and the window stays open.
    if (!player)
        return;
    // Checked again at the press, because the player may have joined a guild since the button was
    // enabled. In that case the window closes without the event.
    if (player->getFactionID() < 1)
        Events::EventInterface::ExecuteCallbackEvent(kGuildRecommend);
    releaseUI();
}

void UIOpenServerActivityLogic::onClickButtonCallBack_UIOpenServerActivityBtn(engine::Ref*,
                                                                              engine::ControlEvent) {
    releaseUI();
}

// Can be called repeatedly and without a window: the wait, the selection, the sheet and the stored
// records are cleared each time.
void UIOpenServerActivityLogic::releaseUI() {
    stopWait();
    if (engine::RefPtr<UIOpenServerActivity> window = m_pWindow) {
        // The member is emptied first while the local pointer keeps the window alive, so a
        // forgetWindow call for this window during the steps below finds no match and returns.
        m_pWindow.reset();
        window->stopAllActions();
        // Cuts the link before the window leaves its parent, so nothing it does from here on can
        // reach the logic.
        window->detachLogic();
        if (window->getParent()) {
            window->setIsClickAndVisible(false, true);
            window->removeFromParent();
        }
        // A press may still be running on the window.
        window->retain();
        // The extra reference is given up by the autorelease pool later, so the window outlives
        // the local pointer until the handler that led here has returned.
        window->autorelease();
    }
    m_pSelectedButton = nullptr;
    m_nSelectedType = 0;
    m_nLastItem = 0;
    // Comes after the window is taken off the scene, so the frames are dropped only when it is no
    // longer drawn.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    DataManager* state = DataManager::getInstance();
    // With the records gone, showRankingPage has to request every page again after the next
    // opening.
    state->removeOpenServerData();
    state->removeOpenServerContentData();
}

void UIOpenServerActivityLogic::forgetWindow(UIOpenServerActivity* window) {
    // Reacts only to the window currently held, so a late call for an old window cannot clear a
    // newer one.
    if (m_pWindow.get() != window)
        return;
    m_pSelectedButton = nullptr;
    m_pWindow.reset();
}
