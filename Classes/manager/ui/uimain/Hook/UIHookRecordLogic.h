#pragma once
// The record list's controller, made once by the HUD: 203 opens the list of
// the stored runs not yet claimed, 204 closes it, and while it is shown every
// bag change rebuilds the rows.
#include "common/Event/EventDefine.h"
#include "engine/ui/Control.h"
#include "manager/ui/UIRegistryWindow.h"

class UIHookRecord;

class UIHookRecordLogic : public UIRegistryLogic<UIHookRecord> {
public:
    static constexpr int kMostRows = 3;

    // A new logic (the caller's reference) that has run init.
    static UIHookRecordLogic* create();
    ~UIHookRecordLogic() override;
    bool init();
    int onEvent(Events::EventInfo& info);

    void showUI();
    // Hides the list; the window stays made and bound.
    void hideUI();
    // Rebuilds the rows; with none to show the list closes.
    void updateUI();

    void onClickButtonCallBack_HookRecordCloseBtn(engine::Ref* sender, engine::ControlEvent event);

private:
    UIHookRecordLogic() = default;
    void followVisibility();
};
