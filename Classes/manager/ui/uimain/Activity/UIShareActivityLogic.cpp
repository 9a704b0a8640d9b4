/*
 * Runs the share-reward window: it loads the rows and the prompt, fills them from the share stores
 * and the database, and turns presses into packets or events. Tags tie a button to its row:
 * achievement rows count from 1, daily rows are multiples of kDailyTagStep. A claim or share press
 * stores its tag in m_nPendingTag, which blocks further ones until refreshShareButton or refreshUI
 * clears it. Rows and store keys are matched by position, so the order of allKeys must agree
 * between a refresh and a press.
 */
#include "manager/ui/uimain/Activity/UIShareActivityLogic.h"

#include <algorithm>
#include <utility>

#include "Packets/Activity/ShareMessages.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Value.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Activity/RewardRows.h"
#include "manager/ui/uimain/Activity/RewardTexts.h"
#include "manager/ui/uimain/Activity/UIShareActivity.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIShareActivityLogic";
constexpr const char* kRowLayout = "20130603/Files/Activity/UIShareActivityList.ccbi";
constexpr const char* kTipsLayout = "20130603/Files/Activity/UIActivityShareTips.ccbi";
constexpr int kAchievementEvent = 329;
// The four states a store can give for a kind. Other values, such as the -1 from stateOf, leave a
// row's buttons and backgrounds as they were.
constexpr int kNotAchieved = 0;
constexpr int kCanShare = 1;
constexpr int kCanClaim = 2;
constexpr int kClaimed = 3;
// The achievement button ignores row tags above this number.
constexpr int kLastAchievementTag = 998;

using reward_rows::show;

// Adds this file's name to the shared wrapper. A return inside a body leaves only that lambda, not
// the method around it.
template <class Body> void guarded(const char* function, Body&& body) {
    reward_rows::guarded(kSource, function, std::forward<Body>(body));
}

// Gives 0 for a null sender or one that is not a node. As 0 also means no pending press, such a
// sender never blocks later ones.
int tagOf(engine::Ref* sender) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    return node ? node->getTag() : 0;
}

// Gives -1 for a missing store or entry, which keeps it apart from kNotAchieved, a real state with
// value 0.
int stateOf(engine::IntDictionary* store, int kind) {
    auto* state = store ? store->objectForKeyAs<engine::Integer>(kind) : nullptr;
    return state ? state->getValue() : -1;
}

// Shows the buttons and backgrounds of a row: claim, share, achievement,
// finished mark, then backgrounds 1 to 3.
void look(UIShareActivityList* row, bool claim, bool share, bool achievement, bool finished, bool bar1,
          bool bar2, bool bar3) {
    // The row is used unchecked, so callers must rule out null first.
    show(row->getBtn(1), claim);
    show(row->getBtn(2), share);
    show(row->getBtn(3), achievement);
    show(row->getFinishedMark(), finished);
    show(row->getBar(1), bar1);
    show(row->getBar(2), bar2);
    show(row->getBar(3), bar3);
}

} // namespace

// Builds the rows and the prompt but leaves their texts and states to refreshUI. A null window
// gives a logic without rows.
UIShareActivityLogic* UIShareActivityLogic::createLogic(UIShareActivity* window) {
    UIShareActivityLogic* logic = engine::createRef<UIShareActivityLogic>();
    if (!logic || !window)
        return logic;
    // Set before anything else, because showDataShare at the end returns early without a window.
    logic->m_pWindow = window;
    for (CCSpriteButton* tab : {window->getDailyTab(), window->getAchievementTab()})
        if (tab)
            Utils::setButtonLabelChangeVertical(tab);
    if (engine::Node* daily = window->getDailyNode()) {
        daily->removeAllChildrenWithCleanup(true);
        for (int n = 0; n < kDailyRows; ++n) {
            // Daily tags are multiples of the step: the third row, n = 2, gets 3 * kDailyTagStep,
            // which rowOfTag turns back into index 2.
            UIShareActivityList* row = logic->loadRow(daily, (n + 1) * kDailyTagStep);
            // Stopping at the first failure keeps the index in the list equal to n, which the tags
            // rely on.
            if (!row)
                break;
            // Rows run downwards from the node's origin: the first at 0, the third two row heights
            // below.
            row->setPosition(engine::Point(0, -kRowHeight * n));
            logic->m_vecDailyRows.emplace_back(row);
        }
    }
    // A first batch is made ahead; refreshUI adds more when the store lists more, and it also sets
    // their positions.
    if (CustomScrollView* list = window->getScrollView())
        for (int n = 0; n < kFirstAchievementRows; ++n)
            if (UIShareActivityList* row = logic->loadRow(list->getContainer(), n + 1))
                logic->m_vecAchievementRows.emplace_back(row);
    if (auto* tips = dynamic_cast<UIActivityShareTips*>(CCBLoader::GetMe()->GetNode(kTipsLayout, logic))) {
        // Added to the window before centring, which needs a parent to work from.
        window->addChild(tips);
        tips->setUIShareActivityLogic(logic);
        tips->centerToParentWindow();
        tips->setVisible(false);
        logic->m_pTips = tips;
    }
    logic->showDataShare();
    return logic;
}

// Returns null with a warning when the layout gives no row or there is no parent. Otherwise the
// row is attached, tagged and linked to this logic; its position is left to the caller.
UIShareActivityList* UIShareActivityLogic::loadRow(engine::Node* parent, int tag) {
    auto* row = dynamic_cast<UIShareActivityList*>(CCBLoader::GetMe()->GetNode(kRowLayout, this));
    if (!row || !parent) {
        engine::logAt(engine::LogLevel::Warning, "share row layout %s did not load", kRowLayout);
        return nullptr;
    }
    parent->addChild(row);
    row->setButtonsTag(tag);
    show(row->getFinishedMark(), false);
    row->setUIShareActivityLogic(this);
    return row;
}

// Opens the daily page. Its own tab is disabled so that it can't be pressed again, and the other
// is enabled.
void UIShareActivityLogic::showDataShare() {
    if (!m_pWindow)
        return;
    show(m_pWindow->getScrollView(), false);
    if (CCSpriteButton* tab = m_pWindow->getAchievementTab())
        tab->setEnabled(true);
    show(m_pWindow->getDailyNode(), true);
    if (CCSpriteButton* tab = m_pWindow->getDailyTab())
        tab->setEnabled(false);
}

void UIShareActivityLogic::showAchShare() {
    if (!m_pWindow)
        return;
    show(m_pWindow->getDailyNode(), false);
    if (CCSpriteButton* tab = m_pWindow->getDailyTab())
        tab->setEnabled(true);
    CustomScrollView* list = m_pWindow->getScrollView();
    show(list, true);
    if (CCSpriteButton* tab = m_pWindow->getAchievementTab())
        tab->setEnabled(false);
    if (list && list->getContainer()) {
        engine::Node* container = list->getContainer();
        // Scrolls to the first entry by lining up the content's top with the view's. A view of 400
        // and content of 900 give -500; content of 300 would give 100, which min turns into 0.
        const float top = list->getViewSize().height - container->getContentSize().height;
        container->setPosition(engine::Point(container->getPosition().x, std::min(top, 0.0f)));
    }
}

// Writes texts and icon, then picks the look from the state. State 2 shows the claim button on
// background 1; state 3 shows the finished mark there and no button.
void UIShareActivityLogic::setListItem(UIShareActivityList* row, const std::string& reward,
                                       const std::string& title, const std::string& description, int icon,
                                       int state, bool daily) {
    if (!row)
        return;
    if (row->getReward())
        row->getReward()->setString(reward_texts::lastRewardText(reward));
    if (row->getTitle())
        row->getTitle()->setString(title);
    if (row->getDescription())
        row->getDescription()->setString(description);
    if (row->getIcon())
        Utils::setTexture2DByIconID(row->getIcon(), icon);
    // Hidden before the switch because an unknown state calls no look, and a reused row could keep
    // the mark of an earlier entry.
    show(row->getFinishedMark(), false);
    switch (state) {
    case kNotAchieved:
        // Only an achievement row offers the way to the achievement; a daily row shows no button
        // in this state.
        look(row, false, false, !daily, false, false, false, true);
        break;
    case kCanShare:
        look(row, false, true, false, false, false, true, false);
        break;
    case kCanClaim:
        look(row, true, false, false, false, true, false, false);
        break;
    case kClaimed:
        look(row, false, false, false, true, true, false, false);
        break;
    default:
        break;
    }
}

// Refills both pages from the stores, reusing rows already loaded. The daily page is finished
// first and doesn't depend on the scroll view.
void UIShareActivityLogic::refreshUI() {
    guarded("refreshUI", [this] {
        // Any press still waiting is dropped, so buttons respond again after a refresh.
        m_nPendingTag = 0;
        DataManager* data = DataManager::getInstance();
        DBManager* db = DBManager::getInstance();
        auto fill = [this, db](UIShareActivityList* row, engine::IntDictionary* store, int kind, bool daily) {
            std::string reward, title, description;
            int icon = 0;
            // Without a database the row gets empty texts and icon id 0, but its state is still
            // applied.
            if (db)
                db->queryShare(kind, reward, title, description, icon);
            setListItem(row, reward, title, description, icon, stateOf(store, kind), daily);
        };
        engine::IntDictionary* dailyStore = data->getDayShareData();
        const std::vector<int> dailyKeys = dailyStore ? dailyStore->allKeys() : std::vector<int>();
        for (int n = 0; n < static_cast<int>(m_vecDailyRows.size()); ++n) {
            UIShareActivityList* row = m_vecDailyRows[n].get();
            // Rows beyond the stored keys are hidden, and keys beyond the loaded rows are not
            // shown: the daily page never grows.
            const bool listed = n < static_cast<int>(dailyKeys.size());
            show(row, listed);
            if (listed)
                fill(row, dailyStore, dailyKeys[n], true);
        }

        CustomScrollView* list = m_pWindow ? m_pWindow->getScrollView() : nullptr;
        if (!list || !list->getContainer())
            return;
        // All are hidden first, since the store may list fewer entries than last time.
        for (auto& row : m_vecAchievementRows)
            show(row.get(), false);
        engine::IntDictionary* store = data->getAchShareData();
        const std::vector<int> keys = store ? store->allKeys() : std::vector<int>();
        const int count = static_cast<int>(keys.size());
        // Short lists still reserve kDailyRows rows of height. With 4 reserved and 2 entries, the
        // rows sit at 3 and 2 row heights and the space below stays empty.
        const int reserved = std::max(count, kDailyRows);
        float y = static_cast<float>((reserved - 1) * kRowHeight);
        for (int n = 0; n < count; ++n) {
            // Makes a row only when the index runs past those loaded. Its tag is n + 1, so tag 7
            // belongs to index 6.
            if (n >= static_cast<int>(m_vecAchievementRows.size())) {
                UIShareActivityList* made = loadRow(list->getContainer(), n + 1);
                if (!made)
                    break;
                m_vecAchievementRows.emplace_back(made);
            }
            UIShareActivityList* row = m_vecAchievementRows[n].get();
            show(row, true);
            fill(row, store, keys[n], false);
            // Only the height changes. The first key gets the highest y and each later one sits a
            // row height lower, down to 0 for a full list.
            row->setPosition(engine::Point(row->getPosition().x, y));
            y -= kRowHeight;
        }
        engine::Node* container = list->getContainer();
        container->setPosition(engine::Point(container->getPosition().x, -kRowHeight * reserved));
        // The width comes from the first row, or is 0 when none could be loaded.
        const float width =
            m_vecAchievementRows.empty() ? 0 : m_vecAchievementRows[0]->getContentSize().width;
        list->setContentSize(engine::Size(width, static_cast<float>(kRowHeight * reserved)));
        // One page per reserved row, so this must follow the same count as the content height.
        list->setPageNum(reserved);
        list->setHideEvent(true);
        list->reSetButtonEvent();
    });
}

// Turns a button tag into the share kind at that position in the store. Tag 3 reads the third
// achievement key, and 2 * kDailyTagStep the second daily key. A tag outside the store gives 0.
int UIShareActivityLogic::kindOfTag(int tag) const {
    DataManager* data = DataManager::getInstance();
    const bool achievement = tag < kDailyTagStep;
    engine::IntDictionary* store = achievement ? data->getAchShareData() : data->getDayShareData();
    const std::vector<int> keys = store ? store->allKeys() : std::vector<int>();
    const int index = achievement ? tag - 1 : tag / kDailyTagStep - 1;
    return index >= 0 && index < static_cast<int>(keys.size()) ? keys[index] : 0;
}

// Uses the same tag arithmetic as kindOfTag, so the two must change together. Null means that no
// such row is loaded.
UIShareActivityList* UIShareActivityLogic::rowOfTag(int tag) const {
    const bool achievement = tag < kDailyTagStep;
    const auto& rows = achievement ? m_vecAchievementRows : m_vecDailyRows;
    const int index = achievement ? tag - 1 : tag / kDailyTagStep - 1;
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[index].get() : nullptr;
}

// Applies the answer to the pending press directly to its row, without reading the stores. On
// success a share makes the row claimable and a claim marks it finished; on failure the row stays
// as it was.
void UIShareActivityLogic::refreshShareButton(bool share, bool success) {
    // With nothing pending there is no row to apply the answer to.
    if (!m_nPendingTag)
        return;
    UIShareActivityList* row = success ? rowOfTag(m_nPendingTag) : nullptr;
    if (row && share)
        look(row, true, false, false, row->getFinishedMark() && row->getFinishedMark()->isVisible(), true,
             false, false);
    else if (row)
        look(row, false, false, false, true, true, false, false);
    // Cleared after failure too, or claim and share presses would stay blocked.
    m_nPendingTag = 0;
}

void UIShareActivityLogic::showTips(int kind) {
    if (!m_pTips)
        return;
    std::string description;
    if (DBManager* db = DBManager::getInstance())
        db->queryShareDes(kind, description);
    // The kind travels as the button's tag, so the prompt's handler doesn't have to look up the
    // row or the store again.
    if (m_pTips->getShareBtn())
        m_pTips->getShareBtn()->setTag(kind);
    if (m_pTips->getDescription())
        m_pTips->getDescription()->setString(description);
    m_pTips->setVisible(true);
}

void UIShareActivityLogic::onClickButtonCallBack_UIShareActivityLeftBtn1(engine::Ref*, engine::ControlEvent) {
    showDataShare();
}

void UIShareActivityLogic::onClickButtonCallBack_UIShareActivityLeftBtn2(engine::Ref*, engine::ControlEvent) {
    showAchShare();
}

void UIShareActivityLogic::onClickButtonCallBack_UIShareActivityCloseBtn(engine::Ref*, engine::ControlEvent) {
    // The window is hidden here and not released, so its rows and the logic's state remain for the
    // next showing.
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(false, true);
}

void UIShareActivityLogic::onClickButtonCallBack_UIShareActivityListBtn1(engine::Ref* sender,
                                                                         engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIShareActivityListBtn1", [this, sender] {
        // One request at a time: refreshShareButton has a single tag by which to find the row an
        // answer belongs to.
        if (m_nPendingTag)
            return;
        m_nPendingTag = tagOf(sender);
        Packets::CGShareReward request;
        request.m_nKind = static_cast<uint8_t>(kindOfTag(m_nPendingTag));
        SocketOutputStream::SendPacket(&request);
    });
}

void UIShareActivityLogic::onClickButtonCallBack_UIShareActivityListBtn2(engine::Ref* sender,
                                                                         engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIShareActivityListBtn2", [this, sender] {
        if (m_nPendingTag)
            return;
        // The tag is stored when the prompt opens, not when its button is pressed, because that
        // button carries only the kind and the answer needs the row. Nothing is sent yet.
        m_nPendingTag = tagOf(sender);
        showTips(kindOfTag(m_nPendingTag));
    });
}

void UIShareActivityLogic::onClickButtonCallBack_UIShareActivityListBtn3(engine::Ref* sender,
                                                                         engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIShareActivityListBtn3", [sender] {
        // No answer follows this button, so it leaves no pending tag behind.
        const int tag = tagOf(sender);
        if (tag < 1 || tag > kLastAchievementTag)
            return;
        DataManager* data = DataManager::getInstance();
        engine::IntDictionary* store = data->getAchShareData();
        const std::vector<int> keys = store ? store->allKeys() : std::vector<int>();
        // Tag 1 stands for keys[0], so the tag may equal the number of keys but not exceed it. A
        // kind of 0 or less raises no event.
        if (keys.empty() || tag > static_cast<int>(keys.size()) || keys[tag - 1] <= 0)
            return;
        Events::EVENTPARAM param;
        param.nParam1[0] = keys[tag - 1];
        Events::EventInterface::ExecuteCallbackEvent(kAchievementEvent, &param);
    });
}

// Sends the kind stored in the button's tag and hides the prompt. The pending tag stays set, as
// the row changes only when refreshShareButton gets the answer.
void UIShareActivityLogic::onClickButtonCallBack_uisharetipsBtn01(engine::Ref* sender, engine::ControlEvent) {
    guarded("onClickButtonCallBack_uisharetipsBtn01", [this, sender] {
        Packets::CGShareSpace request;
        request.m_nKind = static_cast<uint8_t>(tagOf(sender));
        SocketOutputStream::SendPacket(&request);
        if (m_pTips)
            m_pTips->setVisible(false);
    });
}
