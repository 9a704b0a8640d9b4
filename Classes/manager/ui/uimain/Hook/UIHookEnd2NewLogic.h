#pragma once
// The claim window's controller, made once by the HUD: 201 opens (or, open,
// closes) the window for the stored run, 202 closes it, and while it is shown
// every bag change refreshes the ticket block.
#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIRegistryWindow.h"

class UIHookEnd2New;

class UIHookEnd2NewLogic : public UIRegistryLogic<UIHookEnd2New> {
public:
    // A new logic (the caller's reference) that has run init.
    static UIHookEnd2NewLogic* create();
    ~UIHookEnd2NewLogic() override;
    bool init();
    int onEvent(Events::EventInfo& info);

    void showUI();
    void hideUI();
    // The stored run's values; nothing without a hook record.
    void updateUI();

    void onClickButtonCallBack_UIHookEnd2NewCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIHookEnd2NewMBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIHookEnd2NewMBtn02(engine::Ref* sender, engine::ControlEvent event);

private:
    UIHookEnd2NewLogic() = default;
};
