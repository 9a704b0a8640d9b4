// The contact lists' player search and the scouting popup of an online
// enemy, both run by the social logic.
#include <cstdio>
#include <string>

#include "Packets/Shop/CGShopItemInfo.h"
#include "Packets/Social/SocialRecords.h"
#include "Packets/Social/TOS/CGEnemyScout.h"
#include "Packets/Social/TOS/CGSearchPlayers.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "manager/UIManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/social/PlayerActions.h"
#include "manager/ui/uimain/social/UIInquirePlayer.h"
#include "manager/ui/uimain/social/UISearchPlayer.h"
#include "manager/ui/uimain/social/UISocial.h"
#include "manager/ui/uimain/social/UISocialLogic.h"

namespace {

// Names this source in the MyAssert calls of the catch blocks below, which report an exception and
// end it there instead of letting it reach the UI code that called.
constexpr const char* kSource = "Classes/manager/ui/uimain/social/UISocialSearch";
constexpr int kAddFriendTitle = 584;
constexpr int kBlacklistTitle = 1098;
// The mode byte of every search but the blacklist entry's first.
constexpr int kNameSearch = 1;
// This goes into the packet's mode field, a different set of values from kSearchFriends and
// kSearchBlacklist, which are kept in m_nCurrentPopup and never sent by this code. The 0 here
// therefore has nothing to do with kSearchFriends being 0.
constexpr int kBlacklistEntry = 0;
// A full page: another may follow.
constexpr std::size_t kPageRows = 5;

// The flag is stored inverted: the guide counts as running as long as guideOff is false.
bool guideRunning() {
    return !DataManager::getInstance()->guideOff;
}

void enable(engine::Control* button, bool enabled) {
    if (button)
        button->setEnabled(enabled);
}

// Counting, adding and removing the callback all go through this one cast, so the three calls name
// the same member function and the removal matches what was registered.
Events::EVENT_EXE eventHandler() {
    return static_cast<Events::EVENT_EXE>(&UISocialLogic::onEvent);
}

} // namespace

// ---- the player search ----

void UISocialLogic::sendSearch(int page, const std::string& name, int mode) {
    // The page is narrowed to 16 bits and the mode to 8, so callers must keep to those ranges.
    Packets::CGSearchPlayers message;
    message.m_nPage = static_cast<int16_t>(page);
    message.m_strName = name;
    message.m_nMode = static_cast<uint8_t>(mode);
    SocketOutputStream::SendPacket(&message);
}

// Builds the window for the first opening or for one after a close. The HUD is optional here:
// without it the window is still loaded and held, just not attached to a parent.
void UISocialLogic::loadSearchWindow() {
    auto* window =
        dynamic_cast<UISearchPlayer*>(CCBLoader::GetMe()->GetNode(UISearchPlayer::kLayoutPath, nullptr));
    // The cast also gives null when the layout's root is of another type. m_pUISearchPlayer then
    // stays empty, so the next opening tries to load again.
    if (!window) {
        engine::logAt(engine::LogLevel::Warning, "player search layout %s did not load",
                      UISearchPlayer::kLayoutPath);
        return;
    }
    m_pUISearchPlayer = window;
    if (UIMain_0316* hud = UIMain_0316::getInstance())
        hud->addChild(window);
    window->centerToParentWindow();
    window->setUISocialLogic(this);
    window->setIsClickAndVisible(true, true);
    SearchPlayerRows::setUpInputBox(window->getInputBox(), true);
    // No player is selected before the first answer, so the buttons that need a selection or a
    // page start disabled. updateSearchPlayerList turns them on once rows exist.
    enable(window->getAddBtn(), false);
    uiset::shown(window->getAddBtn2(), false);
    enable(window->getCheckBtn(), false);
    enable(window->getUpBtn(), false);
    enable(window->getDownBtn(), false);
}

// Opening reads the mode from m_nCurrentPopup, so a caller has to set that before calling. Closing
// a window that isn't open does nothing.
void UISocialLogic::changeSocialSearchVisible(bool visible) {
    try {
        if (visible) {
            if (m_pUISearchPlayer)
                m_pUISearchPlayer->setIsClickAndVisible(true, true);
            else
                loadSearchWindow();
            UISearchPlayer* window = m_pUISearchPlayer.get();
            // Still null when loadSearchWindow failed.
            if (!window)
                return;
            // The title follows the mode of this opening, also when the window stayed loaded.
            const bool blacklist = m_nCurrentPopup == kSearchBlacklist;
            if (CCSpriteButton* add = window->getAddBtn()) {
                add->setTitleForState(Language::GetText(blacklist ? kBlacklistTitle : kAddFriendTitle),
                                      engine::kControlStateNormal);
                if (!blacklist && guideRunning())
                    UIGuideLogic::getInstance()->setArrowsPositionToPanelAddFriendButton(add);
            }
            return;
        }
        if (!m_pUISearchPlayer)
            return;
        // This second reference keeps the window alive while it leaves its parent and the member
        // is reset; otherwise it could be destroyed in the middle of these steps.
        engine::RefPtr<UISearchPlayer> window = m_pUISearchPlayer;
        CustomScrollView* scroll = window->getScroll();
        engine::Node* container = scroll ? scroll->getContainer() : nullptr;
        if (scroll)
            UIManager::getInstance()->removeUI(scroll, true);
        // The rows go while the window still holds the scroll view and its container, since the
        // container pointer was borrowed from them.
        m_searchRows.clear(container);
        window->setIsClickAndVisible(false, true);
        window->removeFromParent();
        // An empty member is how the other methods know the window is closed: a late result page
        // is dropped and a search press is ignored.
        m_pUISearchPlayer.reset();
    } catch (...) {
        MyAssert(kSource, __LINE__, "changeSocialSearchVisible", "FALSE", "%s", "");
    }
}

void UISocialLogic::onClickButtonCallBack_SocialAddFriendsBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_SocialAddFriendsBtn");
    // Set before the window opens, because the button title and the guide arrow are chosen from
    // it.
    m_nCurrentPopup = kSearchFriends;
    changeSocialSearchVisible(true);
    sendSearch(1, "", kNameSearch);
}

void UISocialLogic::onClickButtonCallBack_SocialBadGuyBtn(engine::Ref*, engine::ControlEvent) {
    engine::log("onClickButtonCallBack_SocialBadGuyBtn");
    sendSearch(1, "", kBlacklistEntry);
    m_nCurrentPopup = kSearchBlacklist;
    changeSocialSearchVisible(true);
}

// Replaces the shown page. The old rows are cleared first, also when the new page turns out to be
// empty.
void UISocialLogic::updateSearchPlayerList(const Packets::SearchPlayerList& list) {
    try {
        UISearchPlayer* window = m_pUISearchPlayer.get();
        if (!window)
            return;
        CustomScrollView* scroll = window->getScroll();
        engine::Node* container = scroll ? scroll->getContainer() : nullptr;
        m_searchRows.clear(container);
        const std::size_t count = list.m_players.m_list.size();
        if (count == 0) {
            // Zero stands for no selection; the check handler ignores it.
            m_nSearchSelectedId = 0;
            // The casts give the braced list a single element type, which the loop needs to deduce
            // it.
            for (engine::Control* button : {static_cast<engine::Control*>(window->getAddBtn()),
                                            static_cast<engine::Control*>(window->getAddBtn2()),
                                            static_cast<engine::Control*>(window->getCheckBtn()),
                                            static_cast<engine::Control*>(window->getUpBtn()),
                                            static_cast<engine::Control*>(window->getDownBtn())})
                enable(button, false);
            return;
        }
        // The row list gets a factory, so each row is created from its layout here and already
        // knows this logic. The factory returns null when a row's layout doesn't load.
        CustomControlButton* first = m_searchRows.fill(scroll, container, list, [this]() -> SearchPlayerRow* {
            auto* row = dynamic_cast<UIScrollSearchPlayer*>(
                CCBLoader::GetMe()->GetNode(UIScrollSearchPlayer::kLayoutPath, nullptr));
            if (row)
                row->setUISocialLogic(this);
            return row;
        });
        // Selects the first row as if it had been touched, so the add and check buttons act on a
        // player of the new page and not on one from the page before.
        if (first)
            onClickButtonCallBack_ScrollSearchPlayerBtn1(first, engine::kControlEventTouchUpInside);
        SearchPlayerRows::finish(scroll, container, count);
        // Five rows enable the down button and four do not. The up button is off on page 1 and on
        // from page 2.
        enable(window->getDownBtn(), count >= kPageRows);
        enable(window->getUpBtn(), m_nSearchPage >= 2);
        // One of the two add buttons is enabled at a time. The second is also hidden in friend
        // mode, while the first stays in place and is merely disabled in blacklist mode.
        const bool blacklist = m_nCurrentPopup != kSearchFriends;
        enable(window->getAddBtn(), !blacklist);
        enable(window->getAddBtn2(), blacklist);
        uiset::shown(window->getAddBtn2(), blacklist);
        enable(window->getCheckBtn(), true);
        if (scroll) {
            scroll->setHideEvent(true);
            scroll->reSetButtonEvent();
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "updateSearchPlayerList", "FALSE", "%s", "");
    }
}

void UISocialLogic::setSelectedSearchPlayerButton(engine::Control* button) {
    m_searchRows.select(button);
}

void UISocialLogic::onClickButtonCallBack_ScrollSearchPlayerBtn1(engine::Ref* sender, engine::ControlEvent) {
    auto* button = dynamic_cast<engine::Control*>(sender);
    if (!button || !m_pUISearchPlayer)
        return;
    setSelectedSearchPlayerButton(button);
    // The row button's tag serves as the player's id; the add and check handlers pass it on to the
    // player actions.
    m_nSearchSelectedId = button->getTag();
}

void UISocialLogic::onClickButtonCallBack_SearchPlayerSearchBtn(engine::Ref*, engine::ControlEvent) {
    if (!m_pUISearchPlayer)
        return;
    // The two page buttons end here as well, so each page request carries the text in the box at
    // that moment. Blacklist mode uses the same search mode.
    sendSearch(m_nSearchPage, SearchPlayerRows::typedText(m_pUISearchPlayer->getInputBox()), kNameSearch);
}

void UISocialLogic::onClickButtonCallBack_SearchPlayerSearchUpBtn(engine::Ref* sender,
                                                                  engine::ControlEvent event) {
    // Page 3 becomes 2, while page 1 stays 1 and is simply asked for again.
    m_nSearchPage = m_nSearchPage > 1 ? m_nSearchPage - 1 : 1;
    onClickButtonCallBack_SearchPlayerSearchBtn(sender, event);
}

void UISocialLogic::onClickButtonCallBack_SearchPlayerSearchDownBtn(engine::Ref* sender,
                                                                    engine::ControlEvent event) {
    // There is no upper bound here. The limit comes from updateSearchPlayerList, which enables the
    // button only after a full page.
    ++m_nSearchPage;
    onClickButtonCallBack_SearchPlayerSearchBtn(sender, event);
}

// The mode decides the action, not the button: kSearchBlacklist blacklists the selected player,
// any other value befriends them.
void UISocialLogic::onClickButtonCallBack_SearchPlayerAddBtn(engine::Ref*, engine::ControlEvent) {
    if (m_nCurrentPopup == kSearchBlacklist) {
        playeractions::blacklist(m_nSearchSelectedId);
        return;
    }
    playeractions::befriend(m_nSearchSelectedId);
    // With the guide running, the next step is to close the social window, so the arrow moves to
    // its close button if that window exists.
    if (guideRunning() && m_pUISocial)
        UIGuideLogic::getInstance()->setArrowsPositionToSocialCloseButton(m_pUISocial->getCloseBtn());
}

void UISocialLogic::onClickButtonCallBack_SearchPlayerAddBtn2(engine::Ref* sender,
                                                              engine::ControlEvent event) {
    onClickButtonCallBack_SearchPlayerAddBtn(sender, event);
}

void UISocialLogic::onClickButtonCallBack_SearchPlayerCheckBtn(engine::Ref*, engine::ControlEvent) {
    if (m_nSearchSelectedId > 0)
        playeractions::viewPlayer(m_nSearchSelectedId);
}

void UISocialLogic::onClickButtonCallBack_SearchPlayerCloseBtn(engine::Ref*, engine::ControlEvent) {
    changeSocialSearchVisible(false);
}

// ---- the scouting popup ----

void UISocialLogic::showScoutItemCount() {
    if (UIItemActionClick* icon = m_pUIInquirePlayer ? m_pUIInquirePlayer->getIcon() : nullptr)
        icon->initView(kScoutItem, Utils::getTargetItemNum(kScoutItem), nullptr, nullptr, nullptr, 0);
}

// The popup is built only when none is open. Opening it again keeps the existing one, with its
// last answer, and refreshes just the name.
void UISocialLogic::changeSocialInquireVisible(bool visible) {
    try {
        if (visible) {
            if (!m_pUIInquirePlayer) {
                auto* popup = dynamic_cast<UIInquirePlayer*>(
                    CCBLoader::GetMe()->GetNode(UIInquirePlayer::kLayoutPath, nullptr));
                if (!popup) {
                    engine::logAt(engine::LogLevel::Warning, "scouting popup layout %s did not load",
                                  UIInquirePlayer::kLayoutPath);
                    return;
                }
                m_pUIInquirePlayer = popup;
                const auto id = Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID;
                // The count check keeps this object from being registered twice for the same
                // event. The close branch removes the registration.
                if (Events::EventInterface::GetCallbackEventCountByMemberFunc(id, this, eventHandler()) == 0)
                    Events::EventInterface::PushCallbackEvent(id, this, eventHandler());
                popup->setUISocialLogic(this);
                showScoutItemCount();
                if (UIMain_0316* hud = UIMain_0316::getInstance())
                    hud->addChild(popup);
                // The popup starts without a refusal and with blank map and position, which stay
                // so until showInquireFound or showInquireRefused brings the answer.
                uiset::shown(popup->getRefusalTips(), false);
                uiset::text(popup->getMapLabel(), "");
                uiset::text(popup->getPositionLabel(), "");
                popup->centerToParentWindow();
                popup->setIsClickAndVisible(true, true);
            }
            // Runs for a new popup and for one already open, because the selected player may have
            // changed in between.
            uiset::text(m_pUIInquirePlayer->getNameLabel(), m_strSelectedName);
            return;
        }
        if (!m_pUIInquirePlayer)
            return;
        // Holds the popup until the end of the block, as in the search window's close.
        engine::RefPtr<UIInquirePlayer> popup = m_pUIInquirePlayer;
        popup->setIsClickAndVisible(false, true);
        popup->removeFromParent();
        m_pUIInquirePlayer.reset();
        Events::EventInterface::DelCallbackEventByMemberFunc(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, this,
                                                             eventHandler());
    } catch (...) {
        MyAssert(kSource, __LINE__, "changeSocialInquireVisible", "FALSE", "%s", "");
    }
}

void UISocialLogic::onClickButtonCallBack_InquirePlayerAddBtn(engine::Ref*, engine::ControlEvent) {
    Packets::CGEnemyScout message;
    // This is the player selected in the contact lists, not m_nSearchSelectedId from the search
    // window.
    message.m_nRoleID = m_nSelectedRoleId;
    SocketOutputStream::SendPacket(&message);
}

void UISocialLogic::onClickButtonCallBack_InquirePlayerBuyBtn(engine::Ref*, engine::ControlEvent) {
    // Only a request for the scouting item goes out; the popup stays open and its count is not
    // touched here.
    Packets::CGShopItemInfo message;
    message.m_nGoodsID = kScoutItem;
    message.m_nFlag = 0;
    SocketOutputStream::SendPacket(&message);
}

void UISocialLogic::onClickButtonCallBack_InquirePlayerCloseBtn(engine::Ref*, engine::ControlEvent) {
    changeSocialInquireVisible(false);
}

// The found and refusal tips exclude each other: each answer shows one and hides the other, so a
// second request in the same popup replaces the first result.
void UISocialLogic::showInquireFound(const std::string& mapName, int x, int y) {
    UIInquirePlayer* popup = m_pUIInquirePlayer.get();
    if (!popup)
        return;
    uiset::shown(popup->getFoundTips(), true);
    uiset::shown(popup->getRefusalTips(), false);
    uiset::text(popup->getMapLabel(), mapName);
    char position[64];
    // For x 12 and y 7 the text is "x= 12  y= 7". Two ints of 11 characters each, the fixed text
    // and the end mark need 31 bytes, so 64 are enough.
    std::snprintf(position, sizeof position, "x= %d  y= %d", x, y);
    uiset::text(popup->getPositionLabel(), position);
}

void UISocialLogic::showInquireRefused(const std::string& text) {
    UIInquirePlayer* popup = m_pUIInquirePlayer.get();
    if (!popup)
        return;
    uiset::shown(popup->getFoundTips(), false);
    uiset::shown(popup->getRefusalTips(), true);
    uiset::text(popup->getRefusalTips(), text);
}
