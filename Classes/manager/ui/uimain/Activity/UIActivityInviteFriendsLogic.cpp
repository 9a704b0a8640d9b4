/*
 * Fills the invite window's list from the invite records and sends the player's claims and
 * invitations. Rows are loaded once, kept in m_vecRows and reused: a refresh hides them all, then
 * shows and fills one for each record. A claim press finds its record by the button's tag, notes
 * the row in m_nRow and sends the request; refreshInviteReward later uses that row to hide the
 * button. Row index, button tag and record index have to stay the same number throughout.
 */
#include "manager/ui/uimain/Activity/UIActivityInviteFriendsLogic.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Packets/Activity/InviteMessages.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/activity/InviteData.h"
#include "db/DBManager.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Activity/RewardRows.h"
#include "manager/ui/uimain/Activity/RewardTexts.h"
#include "manager/ui/uimain/Activity/UIActivityInviteFriends.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/Activity/UIActivityInviteFriendsLogic";
constexpr const char* kRowLayout = "20130603/Files/Activity/UIInviteFriendsList.ccbi";

using reward_rows::show;

// Adds the source label so that callers give just the function name. That name is typed by hand,
// so keep it in step when a method is renamed.
template <class Body> void guarded(const char* function, Body&& body) {
    reward_rows::guarded(kSource, function, std::forward<Body>(body));
}

// Fetched anew for each use and not kept, so a replaced array is picked up; callers check it for
// null.
engine::Array* records() {
    return DataManager::getInstance()->getInviteDatas();
}

} // namespace

UIActivityInviteFriendsLogic* UIActivityInviteFriendsLogic::createLogic(UIActivityInviteFriends* window) {
    UIActivityInviteFriendsLogic* logic = engine::createRef<UIActivityInviteFriendsLogic>();
    if (!logic)
        return nullptr;
    // Must come before the loop, since loadRow finds the list through m_pWindow and returns null
    // without it.
    logic->m_pWindow = window;
    // The preloaded rows start hidden, so the list shows nothing until refreshUI has records for
    // them.
    for (int i = 0; i < kFirstRows; ++i)
        if (UIInviteFriendsList* row = logic->loadRow(i))
            row->setVisible(false);
    return logic;
}

// Loads one row, adds it to the list and appends it to m_vecRows. Any failure returns null before
// anything is added. The tag should be the position the row will take in m_vecRows.
UIInviteFriendsList* UIActivityInviteFriendsLogic::loadRow(int tag) {
    CustomScrollView* list = m_pWindow ? m_pWindow->getScrollView() : nullptr;
    if (!list || !list->getContainer())
        return nullptr;
    // The cast gives null both when nothing loaded and when the layout's root is another type, so
    // one test covers both.
    auto* row = dynamic_cast<UIInviteFriendsList*>(CCBLoader::GetMe()->GetNode(kRowLayout, this));
    if (!row) {
        engine::logAt(engine::LogLevel::Warning, "invite row layout %s did not load", kRowLayout);
        return nullptr;
    }
    list->getContainer()->addChild(row);
    row->setButtonsTag(tag);
    row->setUIActivityInviteFriendsLogic(this);
    m_vecRows.emplace_back(row);
    return row;
}

void UIActivityInviteFriendsLogic::refreshUI() {
    guarded("refreshUI", [this] {
        CustomScrollView* list = m_pWindow ? m_pWindow->getScrollView() : nullptr;
        if (!list || !list->getContainer())
            return;
        // Hiding everything first clears leftovers: if the list shrinks from six records to four,
        // rows 4 and 5 simply stay hidden.
        for (auto& row : m_vecRows)
            show(row.get(), false);
        engine::Array* all = records();
        const int count = all ? static_cast<int>(all->count()) : 0;
        // Space for at least four rows is kept, so two records still give a content area four rows
        // high.
        const int reserved = std::max(count, 4);
        // The y axis points up, so the first row gets the largest y. With two records, reserved is
        // 4: row 0 sits at 4 * kRowHeight - 99 and row 1 at 3 * kRowHeight - 99.
        float y = static_cast<float>(kRowHeight * reserved - 99);
        for (int i = 0; i < count; ++i) {
            auto* record = dynamic_cast<InviteData*>(all->objectAtIndex(i));
            // Rows beyond those already loaded are created here, which lets the list grow past the
            // preloaded ones.
            UIInviteFriendsList* row =
                i < static_cast<int>(m_vecRows.size()) ? m_vecRows[i].get() : loadRow(i);
            // Stops at the first gap; the rows after it were hidden above and stay so.
            if (!row || !record)
                break;
            show(row, true);
            setItem(i, row, *record);
            row->setPosition(engine::Point(row->getPosition().x, y));
            y -= kRowHeight;
        }
        // Lines up the top of the content with the top of the view. Once the content is taller
        // than the view, this y is negative and the first row is still the one in sight.
        engine::Node* container = list->getContainer();
        container->setPosition(engine::Point(container->getPosition().x,
                                             static_cast<float>(kViewHeight - kRowHeight * reserved)));
        const float width = m_vecRows.empty() ? 0 : m_vecRows[0]->getContentSize().width;
        list->setContentSize(engine::Size(width, static_cast<float>(kRowHeight * reserved)));
        list->setPageNum(reserved);
        list->setHideEvent(true);
        list->reSetButtonEvent();
    });
}

void UIActivityInviteFriendsLogic::setItem(int index, UIInviteFriendsList* row, const InviteData& record) {
    // These defaults stand when there is no database manager, giving icon 0 and empty texts.
    int icon = 0;
    std::string reward, text;
    if (DBManager* db = DBManager::getInstance())
        db->queryInvite(record.m_nValue1, icon, reward, text);
    // m_nValue2 is the progress and m_nValue3 the target, so 3 and 5 read as 3/5; m_nValue1 is the
    // key for the database lookup and for the claim request.
    const int progress = record.m_nValue2;
    const int target = record.m_nValue3;
    const bool claimable = record.m_bFlag;
    if (row->getIcon())
        Utils::setTexture2DByIconID(row->getIcon(), icon);
    if (row->getText())
        row->getText()->setString(text);
    if (row->getProgress())
        row->getProgress()->setString(std::to_string(progress) + "/" + std::to_string(target));
    const bool reached = progress >= target;
    show(row->getReachedMark(), reached);
    CCSpriteButton* claim = row->getClaimBtn();
    // The first row offers the invite button until the target is met. At 2/5 with the flag unset
    // only that button shows; at 5/5 with the flag set only the claim button does.
    if (index == 0) {
        show(row->getInviteBtn(), progress < target);
        show(claim, claimable);
        if (claim)
            claim->setEnabled(true);
    } else {
        show(row->getInviteBtn(), false);
        // Other rows show a disabled claim button while the goal is open. At 2/5 unflagged it is
        // visible but disabled, at 5/5 flagged it is visible and enabled, and at 5/5 unflagged it
        // is hidden.
        show(claim, claimable || !reached);
        if (claim)
            claim->setEnabled(claimable);
    }
    if (row->getReward())
        row->getReward()->setString(reward_texts::pairText(reward));
}

// Works on the row noted by the last claim press, and only on success; on failure the button stays
// for another try. m_nRow goes back to 0 either way.
void UIActivityInviteFriendsLogic::refreshInviteReward(bool success) {
    if (success && m_vecRows.size() > 1 && m_nRow >= 0 && m_nRow < static_cast<int>(m_vecRows.size()))
        show(m_vecRows[m_nRow]->getClaimBtn(), false);
    m_nRow = 0;
}

void UIActivityInviteFriendsLogic::shareSccess() {
    Packets::CGInvite report;
    SocketOutputStream::SendPacket(&report);
    m_nRow = 0;
}

void UIActivityInviteFriendsLogic::onClickButtonCallBack_UIActivityInviteFriendsCloseBtn(
    engine::Ref*, engine::ControlEvent) {
    if (m_pWindow)
        m_pWindow->setIsClickAndVisible(false, true);
}

void UIActivityInviteFriendsLogic::onClickButtonCallBack_UIInviteFriendsListBtn1(engine::Ref* sender,
                                                                                 engine::ControlEvent) {
    guarded("onClickButtonCallBack_UIInviteFriendsListBtn1", [this, sender] {
        auto* button = dynamic_cast<engine::Node*>(sender);
        engine::Array* all = records();
        // A sender that is not a node gives -1, which the range test below rejects.
        const int index = button ? button->getTag() : -1;
        // Checked against the current array, which may be shorter than it was when the tag was
        // set.
        if (!all || index < 0 || index >= static_cast<int>(all->count()))
            return;
        auto* record = dynamic_cast<InviteData*>(all->objectAtIndex(index));
        if (!record)
            return;
        // Noted before sending, so the row is already known when the result is handled.
        m_nRow = index;
        Packets::CGInviteReward request;
        // The kind travels as one byte, so m_nValue1 has to lie between 0 and 255; 256 would be
        // sent as 0.
        request.m_nKind = static_cast<uint8_t>(record->m_nValue1);
        SocketOutputStream::SendPacket(&request);
    });
}

// The sender's tag is not needed here, because the report carries no row or record.
void UIActivityInviteFriendsLogic::onClickButtonCallBack_UIInviteFriendsListBtn2(engine::Ref*,
                                                                                 engine::ControlEvent) {
    shareSccess();
}
