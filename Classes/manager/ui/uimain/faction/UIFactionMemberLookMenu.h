#pragma once
// The pop-up menu on one row of the guild member list: view, befriend and
// chat with the member and, for officers of the own guild, kick and change
// the member's post or title. The server checks every right; the enabled
// buttons only spare the player a refused request. Every action closes it.
#include <optional>

#include "common/custom/ui/CCSpriteButton.h"
#include "data/faction/FactionDB.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/uimain/faction/FactionRegistryWindow.h"

class UIFactionMemberLookMenuLogic;

class UIFactionMemberLookMenu
    : public FactionRegistryWindow<UIFactionMemberLookMenu, UIFactionMemberLookMenuLogic>,
      public engine::NodeLoaderListener {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Faction/UIFactionMemberLookMenu.ccbi";

    UI_LAYOUT_CREATOR(UIFactionMemberLookMenu)
    ~UIFactionMemberLookMenu() override;
    static const UILayoutMembers<UIFactionMemberLookMenu>& layoutMembers();
    static const UILayoutButtons<UIFactionMemberLookMenu>& layoutButtons();

    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    // Kick for posts 1 to 5, post and title for posts 1 to 4, all only in the own guild.
    void setButtonState(bool ownFaction, int post);

    CCSpriteButton* getKickBtn() const { return m_pFactionMemberLookMenuKickBtn.get(); }
    CCSpriteButton* getChangePostBtn() const { return m_pFactionMemberLookMenuChangePostBtn.get(); }
    CCSpriteButton* getChangeTitleBtn() const { return m_pFactionMemberLookMenuChangeTitleBtn.get(); }

    UI_BUTTON_HANDLER(FactionMemberLookMenuPlayerInfoBtn)
    UI_BUTTON_HANDLER(FactionMemberLookMenuAddFriendBtn)
    UI_BUTTON_HANDLER(FactionMemberLookMenuChatBtn)
    UI_BUTTON_HANDLER(FactionMemberLookMenuKickBtn)
    UI_BUTTON_HANDLER(FactionMemberLookMenuChangePostBtn)
    UI_BUTTON_HANDLER(FactionMemberLookMenuChangeTitleBtn)
    UI_BUTTON_HANDLER(FactionMemberLookMenuCloseBtn)

private:
    engine::RefPtr<CCSpriteButton> m_pFactionMemberLookMenuPlayerInfoBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionMemberLookMenuAddFriendBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionMemberLookMenuChatBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionMemberLookMenuKickBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionMemberLookMenuChangePostBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionMemberLookMenuChangeTitleBtn;
    engine::RefPtr<CCSpriteButton> m_pFactionMemberLookMenuCloseBtn;
};
UI_LAYOUT_LOADER(UIFactionMemberLookMenu, engine::LayerLoader)

class UIFactionMemberLookMenuLogic
    : public FactionPopupLogic<UIFactionMemberLookMenu, UIFactionMemberLookMenuLogic> {
public:
    static constexpr const char* kLogicSource =
        "Classes/manager/ui/uimain/faction/UIFactionMemberLookMenuLogic";
    static constexpr int UILOGIC_SLOT = 17;
    static constexpr int kWindowID = 18;
    static constexpr int kOpenEvent = Events::CE_UI_FACTIONMEMBERLOOKMENU_OPEN;
    static constexpr int kCloseEvent = Events::CE_UI_FACTIONMEMBERLOOKMENU_CLOSE;
    // Asks the member list's first page again.
    static constexpr int kMemberListRefreshEvent = 86;

    // A new logic (the caller's reference) listening to its two events.
    static UIFactionMemberLookMenuLogic* create();

    // Event 100's member record (copied) and button states.
    void takeOpenPayload(const Events::EVENTPARAM& param);
    // The member forgotten, as on every close.
    void resetAttr();
    void updateButtonState(bool ownFaction, int post);

    int getPlayerID() const { return m_nPlayerID; }
    // The menu's own copy of the member; null when opened without one.
    const FactionPlayer* getFactionPlayer() const { return m_member ? &*m_member : nullptr; }

    void onClickButtonCallBack_FactionMemberLookMenuPlayerInfoBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionMemberLookMenuAddFriendBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionMemberLookMenuChatBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionMemberLookMenuKickBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionMemberLookMenuChangePostBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionMemberLookMenuChangeTitleBtn(engine::Ref*, engine::ControlEvent);
    void onClickButtonCallBack_FactionMemberLookMenuCloseBtn(engine::Ref*, engine::ControlEvent);

private:
    // The kept member, or the report of its absence; null then.
    FactionPlayer* memberOrReport(const char* function);
    // Raises the event with the kept member in pointer slot 0.
    void raiseWithMember(int eventId);

    int m_nPlayerID = -1;
    std::optional<FactionPlayer> m_member;
};
