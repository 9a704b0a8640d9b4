/*
 * Binds the social window to its layout and routes its clicks. Window-level buttons go through the
 * plain forwarders, while every popup button goes to one controller entry, onPopupButton, together
 * with its own name as text. That name is the key throughout: it is the node name in the layout,
 * the entry in popupButtonNames, the handler's suffix and the string the controller receives. The
 * 39 popup buttons live in one array, so the order of popupButtonNames and the slot numbers in
 * layoutMembers must agree.
 */
#include "manager/ui/uimain/social/UISocial.h"

#include <cstring>

#include "manager/ui/uimain/social/UISocialLogic.h"

UI_LAYOUT_CREATE(UISocial)

const std::array<const char*, UISocial::kPopupButtonCount>& UISocial::popupButtonNames() {
    // The position in this list is the slot in m_arrPopupButton. Slots 0 to 12 are the friend
    // popups, 13 to 19 the enemy popups, 20 to 24 the blacklist popups and 25 to 38 those of the
    // recent contacts. An entry inserted in the middle shifts everything after it and needs the
    // same shift in layoutMembers. The list must also be full: too few names still compile, but
    // leave null entries at the end, which getPopupButton would hand to strcmp.
    static const std::array<const char*, kPopupButtonCount> names = {
        "SFP1TradeBtn",  "SFP1CheckBtn",  "SFP1ChatBtn",    "SFP1TrainingBtn", "SFP1DefriendBtn",
        "SFP1DeleteBtn", "SFP1CloseBtn",  "SFP1FactionBtn", "SFP1TeamBtn",     "SFP1MarryBtn",
        "SFP1FlowerBtn", "SFP2DeleteBtn", "SFP2CloseBtn",   "SEP1CheckBtn",    "SEP1InquireBtn",
        "SEP1DeleteBtn", "SEP1ChatBtn",   "SEP1CloseBtn",   "SEP2DeleteBtn",   "SEP2CloseBtn",
        "SBP1CheckBtn",  "SBP1DeleteBtn", "SBP1CloseBtn",   "SBP2DeleteBtn",   "SBP2CloseBtn",
        "SLP1TradeBtn",  "SLP1CheckBtn",  "SLP1ChatBtn",    "SLP1TrainingBtn", "SLP1DefriendBtn",
        "SLP1DeleteBtn", "SLP1CloseBtn",  "SLP1FactionBtn", "SLP1TeamBtn",     "SLP1FriendBtn",
        "SLP1MarryBtn",  "SLP1FlowerBtn", "SLP2DeleteBtn",  "SLP2CloseBtn",
    };
    return names;
}

const UILayoutMembers<UISocial>& UISocial::layoutMembers() {
    // Tabs, tables and layers share one index per list: 0 friend, 1 enemy, 2 blacklist, 3 recent
    // contact, as the row layouts are numbered. Popups come in pairs, so list n has slots 2n and
    // 2n + 1: the enemy list, n = 1, has SocialEnemyPopupNode1 in slot 2 and SocialEnemyPopupNode2
    // in slot 3. Each popup's row follows the rows of its own buttons, but the explicit slot
    // numbers, not the order of the rows, decide where a node is stored.
    static const UILayoutMembers<UISocial> rows = {
        uiMember<&UISocial::m_pSocialCloseBtn>("SocialCloseBtn"),
        uiElement<&UISocial::m_arrTab, 0>("SocialBtn11"),
        uiElement<&UISocial::m_arrTab, 1>("SocialBtn12"),
        uiElement<&UISocial::m_arrTab, 2>("SocialBtn13"),
        uiElement<&UISocial::m_arrTab, 3>("SocialBtn14"),
        uiMember<&UISocial::m_pSocialAddFriendsBtn>("SocialAddFriendsBtn"),
        uiElement<&UISocial::m_arrTable, 0>("ScrollSocial01"),
        uiElement<&UISocial::m_arrTable, 1>("ScrollSocial02"),
        uiElement<&UISocial::m_arrTable, 2>("ScrollSocial03"),
        uiElement<&UISocial::m_arrTable, 3>("ScrollSocial04"),
        uiElement<&UISocial::m_arrLayer, 0>("SocialLayer1"),
        uiElement<&UISocial::m_arrLayer, 1>("SocialLayer2"),
        uiElement<&UISocial::m_arrLayer, 2>("SocialLayer3"),
        uiElement<&UISocial::m_arrLayer, 3>("SocialLayer4"),
        uiMember<&UISocial::m_pSocialBadGuyBtn>("SocialBadGuyBtn"),
        uiElement<&UISocial::m_arrPopupButton, 0>("SFP1TradeBtn"),
        uiElement<&UISocial::m_arrPopupButton, 1>("SFP1CheckBtn"),
        uiElement<&UISocial::m_arrPopupButton, 2>("SFP1ChatBtn"),
        uiElement<&UISocial::m_arrPopupButton, 3>("SFP1TrainingBtn"),
        uiElement<&UISocial::m_arrPopupButton, 4>("SFP1DefriendBtn"),
        uiElement<&UISocial::m_arrPopupButton, 5>("SFP1DeleteBtn"),
        uiElement<&UISocial::m_arrPopupButton, 6>("SFP1CloseBtn"),
        uiElement<&UISocial::m_arrPopupButton, 7>("SFP1FactionBtn"),
        uiElement<&UISocial::m_arrPopupButton, 8>("SFP1TeamBtn"),
        uiElement<&UISocial::m_arrPopupButton, 9>("SFP1MarryBtn"),
        uiElement<&UISocial::m_arrPopupButton, 10>("SFP1FlowerBtn"),
        uiElement<&UISocial::m_arrPopup, 0>("SocialFriendPopupNode1"),
        uiElement<&UISocial::m_arrPopupButton, 11>("SFP2DeleteBtn"),
        uiElement<&UISocial::m_arrPopupButton, 12>("SFP2CloseBtn"),
        uiElement<&UISocial::m_arrPopup, 1>("SocialFriendPopupNode2"),
        uiElement<&UISocial::m_arrPopupButton, 13>("SEP1CheckBtn"),
        uiElement<&UISocial::m_arrPopupButton, 14>("SEP1InquireBtn"),
        uiElement<&UISocial::m_arrPopupButton, 15>("SEP1DeleteBtn"),
        uiElement<&UISocial::m_arrPopupButton, 16>("SEP1ChatBtn"),
        uiElement<&UISocial::m_arrPopupButton, 17>("SEP1CloseBtn"),
        uiElement<&UISocial::m_arrPopup, 2>("SocialEnemyPopupNode1"),
        uiElement<&UISocial::m_arrPopupButton, 18>("SEP2DeleteBtn"),
        uiElement<&UISocial::m_arrPopupButton, 19>("SEP2CloseBtn"),
        uiElement<&UISocial::m_arrPopup, 3>("SocialEnemyPopupNode2"),
        uiElement<&UISocial::m_arrPopupButton, 20>("SBP1CheckBtn"),
        uiElement<&UISocial::m_arrPopupButton, 21>("SBP1DeleteBtn"),
        uiElement<&UISocial::m_arrPopupButton, 22>("SBP1CloseBtn"),
        uiElement<&UISocial::m_arrPopup, 4>("SocialBlacklistPopupNode1"),
        uiElement<&UISocial::m_arrPopupButton, 23>("SBP2DeleteBtn"),
        uiElement<&UISocial::m_arrPopupButton, 24>("SBP2CloseBtn"),
        uiElement<&UISocial::m_arrPopup, 5>("SocialBlacklistPopupNode2"),
        uiElement<&UISocial::m_arrPopupButton, 25>("SLP1TradeBtn"),
        uiElement<&UISocial::m_arrPopupButton, 26>("SLP1CheckBtn"),
        uiElement<&UISocial::m_arrPopupButton, 27>("SLP1ChatBtn"),
        uiElement<&UISocial::m_arrPopupButton, 28>("SLP1TrainingBtn"),
        uiElement<&UISocial::m_arrPopupButton, 29>("SLP1DefriendBtn"),
        uiElement<&UISocial::m_arrPopupButton, 30>("SLP1DeleteBtn"),
        uiElement<&UISocial::m_arrPopupButton, 31>("SLP1CloseBtn"),
        uiElement<&UISocial::m_arrPopupButton, 32>("SLP1FactionBtn"),
        uiElement<&UISocial::m_arrPopupButton, 33>("SLP1TeamBtn"),
        uiElement<&UISocial::m_arrPopupButton, 34>("SLP1FriendBtn"),
        uiElement<&UISocial::m_arrPopupButton, 35>("SLP1MarryBtn"),
        uiElement<&UISocial::m_arrPopupButton, 36>("SLP1FlowerBtn"),
        uiElement<&UISocial::m_arrPopup, 6>("SociallatelyPopupNode1"),
        uiElement<&UISocial::m_arrPopupButton, 37>("SLP2DeleteBtn"),
        uiElement<&UISocial::m_arrPopupButton, 38>("SLP2CloseBtn"),
        uiElement<&UISocial::m_arrPopup, 7>("SociallatelyPopupNode2"),
    };
    return rows;
}

const UILayoutButtons<UISocial>& UISocial::layoutButtons() {
    // Order does not matter here as it does for the popup names, because these rows carry no slot
    // number. A popup button needs a row here as well as one in layoutMembers: the first connects
    // its click, the second makes its node reachable through getPopupButton.
    static const UILayoutButtons<UISocial> rows = {
        // Its layout names the selector without the colon.
        UI_BUTTON_SELECTOR(UISocial, SocialCloseBtn, "onClickSocialCloseBtn"),
        UI_BUTTON(UISocial, SocialBtn11),
        UI_BUTTON(UISocial, SocialBtn12),
        UI_BUTTON(UISocial, SocialBtn13),
        UI_BUTTON(UISocial, SocialBtn14),
        UI_BUTTON(UISocial, SocialAddFriendsBtn),
        UI_BUTTON(UISocial, SocialBadGuyBtn),
        UI_BUTTON(UISocial, SFP1TradeBtn),
        UI_BUTTON(UISocial, SFP1CheckBtn),
        UI_BUTTON(UISocial, SFP1ChatBtn),
        UI_BUTTON(UISocial, SFP1TrainingBtn),
        UI_BUTTON(UISocial, SFP1DefriendBtn),
        UI_BUTTON(UISocial, SFP1DeleteBtn),
        UI_BUTTON(UISocial, SFP1CloseBtn),
        UI_BUTTON(UISocial, SFP1FactionBtn),
        UI_BUTTON(UISocial, SFP1TeamBtn),
        UI_BUTTON(UISocial, SFP1MarryBtn),
        UI_BUTTON(UISocial, SFP1FlowerBtn),
        UI_BUTTON(UISocial, SFP2DeleteBtn),
        UI_BUTTON(UISocial, SFP2CloseBtn),
        UI_BUTTON(UISocial, SEP1CheckBtn),
        UI_BUTTON(UISocial, SEP1InquireBtn),
        UI_BUTTON(UISocial, SEP1DeleteBtn),
        UI_BUTTON(UISocial, SEP1ChatBtn),
        UI_BUTTON(UISocial, SEP1CloseBtn),
        UI_BUTTON(UISocial, SEP2DeleteBtn),
        UI_BUTTON(UISocial, SEP2CloseBtn),
        UI_BUTTON(UISocial, SBP1CheckBtn),
        UI_BUTTON(UISocial, SBP1DeleteBtn),
        UI_BUTTON(UISocial, SBP1CloseBtn),
        UI_BUTTON(UISocial, SBP2DeleteBtn),
        UI_BUTTON(UISocial, SBP2CloseBtn),
        UI_BUTTON(UISocial, SLP1TradeBtn),
        UI_BUTTON(UISocial, SLP1CheckBtn),
        UI_BUTTON(UISocial, SLP1ChatBtn),
        UI_BUTTON(UISocial, SLP1TrainingBtn),
        UI_BUTTON(UISocial, SLP1DefriendBtn),
        UI_BUTTON(UISocial, SLP1DeleteBtn),
        UI_BUTTON(UISocial, SLP1CloseBtn),
        UI_BUTTON(UISocial, SLP1FactionBtn),
        UI_BUTTON(UISocial, SLP1TeamBtn),
        UI_BUTTON(UISocial, SLP1FriendBtn),
        UI_BUTTON(UISocial, SLP1MarryBtn),
        UI_BUTTON(UISocial, SLP1FlowerBtn),
        UI_BUTTON(UISocial, SLP2DeleteBtn),
        UI_BUTTON(UISocial, SLP2CloseBtn),
    };
    return rows;
}

// Turns a node name into its button by finding the name's position and reading the same slot of
// the button array. For example, "SEP1InquireBtn" is found at position 14, and slot 14 is the one
// layoutMembers fills from that node. The result can also be null for a known name if the layout
// bound no node to it.
CCSpriteButton* UISocial::getPopupButton(const char* name) const {
    const auto& names = popupButtonNames();
    // A linear search is enough for 39 short names. The text is compared, not the pointer, so a
    // caller may pass any string with the same characters; case counts. Testing name before strcmp
    // matters, since strcmp must not be given null.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (name && std::strcmp(names[i], name) == 0)
            return m_arrPopupButton[i].get();
    // Reached for an unknown name and also for a null one, which fails the test on every pass.
    return nullptr;
}

// These seven buttons belong to the window itself and have no entry in popupButtonNames, so
// getPopupButton does not find them. The popup handlers further down are generated from one macro
// that turns its argument into text: SFP1TradeBtn becomes onClickButtonCallBack_SFP1TradeBtn and
// sends "SFP1TradeBtn" with the sender. The control event is dropped, and a click that arrives
// before the logic is set does nothing. A misspelt name there would not match the handler declared
// in the class and would fail to compile.
UI_FORWARD_BUTTON(UISocial, SocialCloseBtn)
UI_FORWARD_BUTTON(UISocial, SocialBtn11)
UI_FORWARD_BUTTON(UISocial, SocialBtn12)
UI_FORWARD_BUTTON(UISocial, SocialBtn13)
UI_FORWARD_BUTTON(UISocial, SocialBtn14)
UI_FORWARD_BUTTON(UISocial, SocialAddFriendsBtn)
UI_FORWARD_BUTTON(UISocial, SocialBadGuyBtn)

// Every popup button goes to the controller's action table under its own name.
#define SOCIAL_POPUP_BUTTON(Name)                                                                            \
    void UISocial::onClickButtonCallBack_##Name(engine::Ref* sender, engine::ControlEvent) {                 \
        if (m_pLogic)                                                                                        \
            m_pLogic->onPopupButton(#Name, sender);                                                          \
    }
SOCIAL_POPUP_BUTTON(SFP1TradeBtn)
SOCIAL_POPUP_BUTTON(SFP1CheckBtn)
SOCIAL_POPUP_BUTTON(SFP1ChatBtn)
SOCIAL_POPUP_BUTTON(SFP1TrainingBtn)
SOCIAL_POPUP_BUTTON(SFP1DefriendBtn)
SOCIAL_POPUP_BUTTON(SFP1DeleteBtn)
SOCIAL_POPUP_BUTTON(SFP1CloseBtn)
SOCIAL_POPUP_BUTTON(SFP1FactionBtn)
SOCIAL_POPUP_BUTTON(SFP1TeamBtn)
SOCIAL_POPUP_BUTTON(SFP1MarryBtn)
SOCIAL_POPUP_BUTTON(SFP1FlowerBtn)
SOCIAL_POPUP_BUTTON(SFP2DeleteBtn)
SOCIAL_POPUP_BUTTON(SFP2CloseBtn)
SOCIAL_POPUP_BUTTON(SEP1CheckBtn)
SOCIAL_POPUP_BUTTON(SEP1InquireBtn)
SOCIAL_POPUP_BUTTON(SEP1DeleteBtn)
SOCIAL_POPUP_BUTTON(SEP1ChatBtn)
SOCIAL_POPUP_BUTTON(SEP1CloseBtn)
SOCIAL_POPUP_BUTTON(SEP2DeleteBtn)
SOCIAL_POPUP_BUTTON(SEP2CloseBtn)
SOCIAL_POPUP_BUTTON(SBP1CheckBtn)
SOCIAL_POPUP_BUTTON(SBP1DeleteBtn)
SOCIAL_POPUP_BUTTON(SBP1CloseBtn)
SOCIAL_POPUP_BUTTON(SBP2DeleteBtn)
SOCIAL_POPUP_BUTTON(SBP2CloseBtn)
SOCIAL_POPUP_BUTTON(SLP1TradeBtn)
SOCIAL_POPUP_BUTTON(SLP1CheckBtn)
SOCIAL_POPUP_BUTTON(SLP1ChatBtn)
SOCIAL_POPUP_BUTTON(SLP1TrainingBtn)
SOCIAL_POPUP_BUTTON(SLP1DefriendBtn)
SOCIAL_POPUP_BUTTON(SLP1DeleteBtn)
SOCIAL_POPUP_BUTTON(SLP1CloseBtn)
SOCIAL_POPUP_BUTTON(SLP1FactionBtn)
SOCIAL_POPUP_BUTTON(SLP1TeamBtn)
SOCIAL_POPUP_BUTTON(SLP1FriendBtn)
SOCIAL_POPUP_BUTTON(SLP1MarryBtn)
SOCIAL_POPUP_BUTTON(SLP1FlowerBtn)
SOCIAL_POPUP_BUTTON(SLP2DeleteBtn)
SOCIAL_POPUP_BUTTON(SLP2CloseBtn)
