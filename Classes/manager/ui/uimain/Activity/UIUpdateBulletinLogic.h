#pragma once
// The update bulletin's controller (a slot of the HUD's logic registry):
// fills the window from the bulletin message (event 457, after the HUD made
// the window) and turns the receive button into the mark on a receive
// answer (event 458).
#include <string>

#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIUpdateBulletin;
class CustomScrollView;

class UIUpdateBulletinLogic : public UIBaseLogic {
public:
    static constexpr int UILOGIC_SLOT = 64;
    static constexpr int kBulletinEvent = 457;
    static constexpr int kReceivedEvent = 458;

    static engine::Ref* createLogic();
    bool init();
    void registerEvent();
    void setUIUpdateBulletin(UIUpdateBulletin* window) { m_pWindow = window; }

    int onEvent(Events::EventInfo& info);
    void showUI(const std::string& title, const std::string& text, int itemId, bool received,
                const std::string& rewardText);
    void recordUI(bool received);
    void hideUI();

    void onClickButtonCallBack_UIUpdateBulletinBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIUpdateBulletinCloseBtn(engine::Ref* sender, engine::ControlEvent event);

    UIUpdateBulletin* getWindow() const { return m_pWindow; }

private:
    UIUpdateBulletin* m_pWindow = nullptr; // a child of the HUD layer
};
