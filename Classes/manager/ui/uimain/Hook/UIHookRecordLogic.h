#pragma once
// The record list's controller, made once by the HUD: 203 opens the list of
// the stored runs not yet claimed, 204 closes it, and while it is shown every
// bag change rebuilds the rows.
#include "common/Event/CallbackEventID.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIOpenCloseLogic.h"

class UIHookRecord;

class UIHookRecordLogic
    : public UIOpenCloseLogic<UIHookRecordLogic, UIHookRecord, Events::CE_UI_HOOKRECORD_OPEN,
                              Events::CE_UI_HOOKRECORD_CLOSE> {
public:
    static constexpr const char* kSource = "Classes/manager/ui/uimain/Hook/UIHookRecordLogic";
    static constexpr int kMostRows = 3;

    void showUI();
    // Hides the list; the window stays made and bound.
    void hideUI();
    // Rebuilds the rows; with none to show the list closes.
    void updateUI();

    void onClickButtonCallBack_HookRecordCloseBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    friend UIOpenCloseLogic;
    UIHookRecordLogic() = default;
    // Bag changes, followed while the window is shown.
    void onOtherEvent(Events::EventInfo& info);
    void followVisibility();
};
