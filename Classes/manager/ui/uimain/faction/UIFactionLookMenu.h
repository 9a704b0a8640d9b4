#pragma once
// The pop-up menu on one guild and its master: the guild's profile, asking
// to join, and viewing, befriending or chatting with the master. Alliance and
// hostility are offered but stay disabled. Every other action closes it.
#include <string>

#include "common/custom/ui/CCSpriteButton.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionLookMenuLogic;

class UIFactionLookMenu : public FactionRegistryWindow<UIFactionLookMenu, UIFactionLookMenuLogic>,
                          public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionLookMenu.ccbi";

    UI_LAYOUT_CREATOR(UIFactionLookMenu)
    ~UIFactionLookMenu() override;
    static const UILayoutMembers<UIFactionLookMenu>& layoutMembers();
    static const UILayoutButtons<UIFactionLookMenu>& layoutButtons();

    // Alliance and hostility are disabled once, as the layout loads.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    CCSpriteButton* getAddAllyBtn() const { return m_pFactionLookMenuAddAllyBtn.get(); }
    CCSpriteButton* getAddHostilityBtn() const { return m_pFactionLookMenuAddHostilityBtn.get(); }

    UI_BUTTON_HANDLER(FactionLookMenuMasterBtn)
    UI_BUTTON_HANDLER(FactionLookMenuFactionInfoBtn)
    UI_BUTTON_HANDLER(FactionLookMenuAddFriendBtn)
    UI_BUTTON_HANDLER(FactionLookMenuChatBtn)
    UI_BUTTON_HANDLER(FactionLookMenuApplyJoinBtn)
    UI_BUTTON_HANDLER(FactionLookMenuAddAllyBtn)
    UI_BUTTON_HANDLER(FactionLookMenuAddHostilityBtn)
    UI_BUTTON_HANDLER(FactionLookMenuClose)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionLookMenuMasterBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionLookMenuFactionInfoBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionLookMenuAddFriendBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionLookMenuChatBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionLookMenuApplyJoinBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionLookMenuAddAllyBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionLookMenuAddHostilityBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionLookMenuClose;
};
UI_LAYOUT_LOADER(UIFactionLookMenu, engine::LayerLoader)

class UIFactionLookMenuLogic : public FactionPopupLogic<UIFactionLookMenu, UIFactionLookMenuLogic> {
public:
    static constexpr const char* kLogicSource = "Classes/manager/ui/uimain/faction/UIFactionLookMenuLogic";
    static constexpr int UILOGIC_SLOT = 15;
    static constexpr int kWindowID = 16;
    static constexpr int kOpenEvent = Events::CE_UI_FACTIONLOOKMENU_OPEN;
    static constexpr int kCloseEvent = Events::CE_UI_FACTIONLOOKMENU_CLOSE;
    // Shown to a player who already has a guild and asks to join one.
    static constexpr int kInGuildText = 171;
    // Closes the guild list the menu was opened from.
    static constexpr int kGuildListCloseEvent = 52;

    // A new logic (the caller's reference) listening to its two events.
    static UIFactionLookMenuLogic* create();

    // Event 96's guild id, master id and master name.
    void takeOpenPayload(const Events::EVENTPARAM& param);
    // The guild and its master forgotten, as on every close.
    void resetAttr();

    int getFactionID() const { return m_nFactionID; }
    int getMasterID() const { return m_nMasterID; }
    const std::string& getMasterName() const { return m_strMasterName; }

    void onClickButtonCallBack_FactionLookMenuMasterBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionLookMenuFactionInfoBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionLookMenuAddFriendBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionLookMenuChatBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionLookMenuApplyJoinBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionLookMenuAddAllyBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionLookMenuAddHostilityBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionLookMenuClose(engine::Ref*, engine::ControlEvent);

private:
    int m_nFactionID = -1;
    int m_nMasterID = -1;
    std::string m_strMasterName;
};
