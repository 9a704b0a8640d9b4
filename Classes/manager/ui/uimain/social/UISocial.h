/*
 * Declares the social window as a holder of nodes that the controller drives by index or by name.
 * Tabs, tables and layers are three parallel arrays with one index per list, the popups have an
 * index of their own, and popup buttons are looked up by node name. The window keeps no record of
 * the selected tab or the open popup, so that state belongs to its users. Out-of-range indexes and
 * unknown names give null instead of failing.
 */
#pragma once
// The social window: four tabs, each a layer holding its list; the eight
// per-player popups (online and offline of each list); the search buttons.
// Every button goes to the contact lists' controller once it is set.
#include <array>
#include <cstddef>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomControlButton.h"
#include "common/custom/ui/CustomTableView.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UISocialLogic;

class UISocial : public UILayoutWindow<UISocial, UISocialLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Social/UISocial.ccbi";
    // The sum over the lists: 13 for friends, 7 for enemies, 5 for the blacklist and 14 for recent
    // contacts. It sizes both the name list and m_arrPopupButton, so the two arrays cannot differ
    // in length.
    static constexpr std::size_t kPopupButtonCount = 39;
    UI_LAYOUT_CREATOR(UISocial)
    static const UILayoutMembers<UISocial>& layoutMembers();
    static const UILayoutButtons<UISocial>& layoutButtons();
    // The popup buttons' names, in binding order.
    static const std::array<const char*, kPopupButtonCount>& popupButtonNames();

    // A null logic changes nothing.
    void setUISocialLogic(UISocialLogic* logic) {
        // Lets a caller pass a pointer it has not checked; the window then keeps whatever logic it
        // had.
        if (logic)
            m_pLogic = logic;
    }

    // Handlers for the window's own buttons come first, then one for each popup button; a new
    // popup button also needs its handler defined by SOCIAL_POPUP_BUTTON in the source file.
    UI_BUTTON_HANDLER(SocialCloseBtn)
    UI_BUTTON_HANDLER(SocialBtn11)
    UI_BUTTON_HANDLER(SocialBtn12)
    UI_BUTTON_HANDLER(SocialBtn13)
    UI_BUTTON_HANDLER(SocialBtn14)
    UI_BUTTON_HANDLER(SocialAddFriendsBtn)
    UI_BUTTON_HANDLER(SocialBadGuyBtn)
    UI_BUTTON_HANDLER(SFP1TradeBtn)
    UI_BUTTON_HANDLER(SFP1CheckBtn)
    UI_BUTTON_HANDLER(SFP1ChatBtn)
    UI_BUTTON_HANDLER(SFP1TrainingBtn)
    UI_BUTTON_HANDLER(SFP1DefriendBtn)
    UI_BUTTON_HANDLER(SFP1DeleteBtn)
    UI_BUTTON_HANDLER(SFP1CloseBtn)
    UI_BUTTON_HANDLER(SFP1FactionBtn)
    UI_BUTTON_HANDLER(SFP1TeamBtn)
    UI_BUTTON_HANDLER(SFP1MarryBtn)
    UI_BUTTON_HANDLER(SFP1FlowerBtn)
    UI_BUTTON_HANDLER(SFP2DeleteBtn)
    UI_BUTTON_HANDLER(SFP2CloseBtn)
    UI_BUTTON_HANDLER(SEP1CheckBtn)
    UI_BUTTON_HANDLER(SEP1InquireBtn)
    UI_BUTTON_HANDLER(SEP1DeleteBtn)
    UI_BUTTON_HANDLER(SEP1ChatBtn)
    UI_BUTTON_HANDLER(SEP1CloseBtn)
    UI_BUTTON_HANDLER(SEP2DeleteBtn)
    UI_BUTTON_HANDLER(SEP2CloseBtn)
    UI_BUTTON_HANDLER(SBP1CheckBtn)
    UI_BUTTON_HANDLER(SBP1DeleteBtn)
    UI_BUTTON_HANDLER(SBP1CloseBtn)
    UI_BUTTON_HANDLER(SBP2DeleteBtn)
    UI_BUTTON_HANDLER(SBP2CloseBtn)
    UI_BUTTON_HANDLER(SLP1TradeBtn)
    UI_BUTTON_HANDLER(SLP1CheckBtn)
    UI_BUTTON_HANDLER(SLP1ChatBtn)
    UI_BUTTON_HANDLER(SLP1TrainingBtn)
    UI_BUTTON_HANDLER(SLP1DefriendBtn)
    UI_BUTTON_HANDLER(SLP1DeleteBtn)
    UI_BUTTON_HANDLER(SLP1CloseBtn)
    UI_BUTTON_HANDLER(SLP1FactionBtn)
    UI_BUTTON_HANDLER(SLP1TeamBtn)
    UI_BUTTON_HANDLER(SLP1FriendBtn)
    UI_BUTTON_HANDLER(SLP1MarryBtn)
    UI_BUTTON_HANDLER(SLP1FlowerBtn)
    UI_BUTTON_HANDLER(SLP2DeleteBtn)
    UI_BUTTON_HANDLER(SLP2CloseBtn)

    CCSpriteButton* getCloseBtn() const { return m_pSocialCloseBtn.get(); }
    // Tabs 0 to 3.
    CustomControlButton* getTab(std::size_t i) const { return i < 4 ? m_arrTab[i].get() : nullptr; }
    // Takes the same index as getTab and getLayer, so getTable(1) is the list inside getLayer(1).
    // The limit 4 is written out in each getter and must change together with the array sizes.
    CustomTableView* getTable(std::size_t i) const { return i < 4 ? m_arrTable[i].get() : nullptr; }
    engine::Layer* getLayer(std::size_t i) const { return i < 4 ? m_arrLayer[i].get() : nullptr; }
    // Popups 0 to 7 in the controller's index order.
    engine::Node* getPopup(std::size_t i) const { return i < 8 ? m_arrPopup[i].get() : nullptr; }
    // Opens no window itself; the click goes to the social logic like that of the tabs.
    CCSpriteButton* getAddFriendsBtn() const { return m_pSocialAddFriendsBtn.get(); }
    CCSpriteButton* getBadGuyBtn() const { return m_pSocialBadGuyBtn.get(); }
    // A popup button by its node name; null for another name.
    CCSpriteButton* getPopupButton(const char* name) const;

private:
    engine::RefPtr<CCSpriteButton> m_pSocialCloseBtn;
    std::array<engine::RefPtr<CustomControlButton>, 4> m_arrTab;
    engine::RefPtr<CCSpriteButton> m_pSocialAddFriendsBtn;
    // One table per list, bound from ScrollSocial01 to ScrollSocial04 into slots 0 to 3.
    std::array<engine::RefPtr<CustomTableView>, 4> m_arrTable;
    std::array<engine::RefPtr<engine::Layer>, 4> m_arrLayer;
    engine::RefPtr<CCSpriteButton> m_pSocialBadGuyBtn;
    // Filled by slot number in layoutMembers and read by position in getPopupButton, which is why
    // both must follow the order of popupButtonNames.
    std::array<engine::RefPtr<CCSpriteButton>, kPopupButtonCount> m_arrPopupButton;
    // Two popups for each of the four lists, kept next to each other; the 8 here is repeated as
    // the limit in getPopup.
    std::array<engine::RefPtr<engine::Node>, 8> m_arrPopup;
};

UI_LAYOUT_LOADER(UISocial, engine::LayerLoader)
