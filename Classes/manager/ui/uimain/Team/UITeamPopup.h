#pragma once
// The actions on one nearby player of the team window: chat, guild and team
// invitations, the view, the stall, friend, flowers, trade, practice, the
// blacklist and marriage. Every button goes to the team controller, which
// acts on the player the list press picked.
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class TeamLogic;

class UITeamPopup : public UILayoutWindow<UITeamPopup, TeamLogic> {
public:
    static constexpr const char* kLayoutPath = "20130603/Files/Team/UITeamPopup.ccbi";
    UI_LAYOUT_CREATOR(UITeamPopup)
    static const UILayoutMembers<UITeamPopup>& layoutMembers();
    static const UILayoutButtons<UITeamPopup>& layoutButtons();

    void setTeamLogic(TeamLogic* logic) {
        if (logic)
            m_pLogic = logic;
    }

    UI_BUTTON_HANDLER(TeamPopupBigClose)
    UI_BUTTON_HANDLER(TeamPopupChatbtn)
    UI_BUTTON_HANDLER(TeamPopupInvitebtn)
    UI_BUTTON_HANDLER(TeamPopupviewbtn)
    UI_BUTTON_HANDLER(TeamPopupStallsbtn)
    UI_BUTTON_HANDLER(TeamPopupfriendbtn)
    UI_BUTTON_HANDLER(TeamPopupflowerbtn)
    UI_BUTTON_HANDLER(TeamPopupTransactionbtn)
    UI_BUTTON_HANDLER(TeamPopupPracticebtn)
    UI_BUTTON_HANDLER(TeamPopupbtn)
    UI_BUTTON_HANDLER(TeamPopupPulltheblackbtn)
    UI_BUTTON_HANDLER(TeamPopupMarrybtn)

    // A button by its node name; null for another name.
    CCSpriteButton* getButton(const char* name) const;

private:
    engine::RefPtr<CCSpriteButton> m_pTeamPopupBigClose;
    engine::RefPtr<CCSpriteButton> m_pTeamPopupChatbtn;
    engine::RefPtr<CCSpriteButton> m_pTeamPopupInvitebtn;
    engine::RefPtr<CCSpriteButton> m_pTeamPopupviewbtn;
    engine::RefPtr<CCSpriteButton> m_pTeamPopupStallsbtn;
    engine::RefPtr<CCSpriteButton> m_pTeamPopupfriendbtn;
    engine::RefPtr<CCSpriteButton> m_pTeamPopupflowerbtn;
    engine::RefPtr<CCSpriteButton> m_pTeamPopupTransactionbtn;
    engine::RefPtr<CCSpriteButton> m_pTeamPopupPracticebtn;
    engine::RefPtr<CCSpriteButton> m_pTeamPopupbtn;
    engine::RefPtr<CCSpriteButton> m_pTeamPopupPulltheblackbtn;
    engine::RefPtr<CCSpriteButton> m_pTeamPopupMarrybtn;
};

UI_LAYOUT_LOADER(UITeamPopup, engine::LayerLoader)
