#pragma once
// The guild information window's controller, made once by the HUD: it
// toggles the window (event 79), closes it (80) and ignores 81.
#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIFactionInformation;

class UIFactionInformationLogic : public UIBaseLogic {
public:
    static constexpr int UILOGIC_SLOT = 10;
    static constexpr int kWindowID = 10;

    // A new logic (the caller's reference) that has run init.
    static UIFactionInformationLogic* create();
    ~UIFactionInformationLogic() override;
    // Listens to events 79, 80 and 81.
    bool init();
    // Always 1: the logic stays registered.
    int onEvent(Events::EventInfo& info);

    void setUI(UIFactionInformation* window) { m_pUIFactionInformation = window; }
    void forgetUI(UIFactionInformation* window);
    UIFactionInformation* getUI() const { return m_pUIFactionInformation; }

    void showUI();
    void hideUI();
    void updateUI() {}

    void onClickButtonCallBack_FactionInformationCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionRelationsBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionKnowledgeBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionChatInquiryBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_FactionPositionPermissionsBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    UIFactionInformationLogic() = default;
    void showLayer(const char* node, int tab);

    UIFactionInformation* m_pUIFactionInformation = nullptr;
};
