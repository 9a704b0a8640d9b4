#pragma once
// The guild main window's controller, made once by the HUD. It opens the
// window on a guild id (asking for that guild's profile, and for the first
// member page when it is the player's own guild), fills it from the profile
// the server answers, sets the buttons by the player's post, and keeps the
// last profile shown: event 73 answers with it, open window or not.
#include <string>

#include "common/Event/EventDefine.h"
#include "data/faction/FactionDB.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIFaction;

class UIFactionLogic : public UIBaseLogic {
public:
    // The HUD's feature-logic slot and the window.
    static constexpr int UILOGIC_SLOT = 7;
    static constexpr int kWindowID = 7;

    // A new logic (the caller's reference) that has run init.
    static UIFactionLogic* create();
    ~UIFactionLogic() override;
    // Listens to events 70 to 73.
    bool init();
    void registerEvent();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);

    // The window binds itself, and forgets itself when it goes.
    void setUI(UIFaction* window);
    void forgetUI(UIFaction* window);
    UIFaction* getUI() const { return m_pUIFaction; }

    // Toggles the window; once shown, asks for the guild's profile (none for
    // -1) and, for the own guild, for member page 1.
    void showUI(int factionId);
    void hideUI();
    void updateUI() {}
    // Fills the labels and the notice box, and keeps the notice; a null
    // record only writes the check line.
    void setContent(FactionData* data);
    void updateButtonState();
    // The notice box reported its return with this text.
    void editBoxReturn(const std::string& text);
    // Empties the per-opening notice.
    void resetAttr() { m_strNotice.clear(); }

    const FactionData& getFactionData() const { return m_factionData; }
    const std::string& getNotice() const { return m_strNotice; }

    // ---- presses of the window ----
    void onClickButtonCallBack_FactionCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionQuitBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionDismissBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionChangeNoticeBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionMemberListLookBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionListLookBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionInfoLookBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionTaskLookBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionUpgradeLookBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionDonateLookBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionAddMemberBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionCityMasterBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionMijingSetBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionFlagLookBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionWorshipBtn(engine::Ref* sender, engine::ControlEvent event);

    // The confirm box's answers to quit and dismiss.
    void onQuitConfirmed(engine::Ref* object);
    void onDismissConfirmed(engine::Ref* object);

private:
    UIFactionLogic() = default;
    // The press of a row of the button table, by its node name.
    void press(const char* node);
    bool isVisible() const;

    UIFaction* m_pUIFaction = nullptr;
    FactionData m_factionData;
    std::string m_strNotice;
};
