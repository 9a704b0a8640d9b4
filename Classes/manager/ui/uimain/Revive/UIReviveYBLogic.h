#pragma once
// The paid revival window's logic: 143 shows, 144 hides, 145 counts down;
// the confirm asks for the paid revival.
#include "engine/ui/Control.h"
#include "manager/ui/uimain/Revive/ReviveLogic.h"
#include "manager/ui/uimain/Revive/UIReviveYB.h"

class UIReviveYBLogic : public ReviveLogic<UIReviveYB> {
public:
    static constexpr int UILOGIC_SLOT = 36;
    static constexpr int kWindowID = 37;
    static UIReviveYBLogic* create();
    bool init();

    void onClickButtonCallBack_ReviveYBCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ReviveYBConfirmBtn(engine::Ref* sender, engine::ControlEvent event);
};
