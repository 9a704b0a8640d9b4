#pragma once
// The claim window's controller, made once by the HUD: 201 opens (or, open,
// closes) the window for the stored run, 202 closes it, and while it is shown
// every bag change refreshes the ticket block.
#include "common/Event/CallbackEventID.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIOpenCloseLogic.h"

class UIHookEnd2New;

class UIHookEnd2NewLogic
    : public UIOpenCloseLogic<UIHookEnd2NewLogic, UIHookEnd2New, Events::CE_UI_HOOKEND2NEW_OPEN,
                              Events::CE_UI_HOOKEND2NEW_CLOSE> {
public:
    static constexpr const char* kSource = "Classes/manager/ui/uimain/Hook/UIHookEnd2NewLogic";
    void showUI();
    void hideUI();
    // The stored run's values; nothing without a hook record.
    void updateUI();

    void onClickButtonCallBack_UIHookEnd2NewCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIHookEnd2NewMBtn01(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_UIHookEnd2NewMBtn02(engine::Ref* sender, engine::ControlEvent event);

private:
    friend UIOpenCloseLogic;
    UIHookEnd2NewLogic() = default;
    // Bag changes, followed while the window is shown.
    void onOtherEvent(Events::EventInfo& info);
};
