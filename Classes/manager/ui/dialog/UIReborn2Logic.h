#pragma once
// The second dialog's logic, in the HUD's logic registry: event 292 shows
// the dialog (its mount shortcut enabled with the free mount); each shortcut
// closes it and opens its window.
#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIReborn2;

class UIReborn2Logic : public UIBaseLogic {
public:
    static constexpr int UILOGIC_SLOT = 54;
    // A new logic (the caller's reference) listening to event 292.
    static engine::Ref* createLogic();
    bool init();
    void registerEvent();

    void setUIReborn2(UIReborn2* view) { m_pUIReborn2 = view; }
    UIReborn2* getUIReborn2() const { return m_pUIReborn2; }
    void forgetView(UIReborn2* view);
    // Hides the dialog, makes the HUD forget it and removes it.
    void coseUI();
    int onEvent(Events::EventInfo& info);

    void onClickButtonCallBack_UIReborn2Btn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIReborn2Btn02(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIReborn2Btn03(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIReborn2Btn04(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIReborn2CloseBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    UIReborn2* m_pUIReborn2 = nullptr;
};
