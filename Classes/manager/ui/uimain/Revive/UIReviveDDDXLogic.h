#pragma once
// The team-duel revival window's logic: 146 shows (with the killer's text),
// 147 hides, 148 counts down; close and the first confirm return to town,
// the second confirm pays.
#include "engine/ui/Control.h"
#include "manager/ui/uimain/Revive/ReviveLogic.h"
#include "manager/ui/uimain/Revive/UIReviveDDDX.h"

class UIReviveDDDXLogic : public ReviveLogic<UIReviveDDDX> {
public:
    static constexpr int UILOGIC_SLOT = 37;
    static constexpr int kWindowID = 38;
    static UIReviveDDDXLogic* create();
    bool init();

    void onClickButtonCallBack_ReviveDDDXCloseBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ReviveDDDXConfirmBtn(engine::Ref* sender, engine::ControlEvent event);
    void onClickButtonCallBack_ReviveDDDXConfirmBtn2(engine::Ref* sender, engine::ControlEvent event);

protected:
    void shown(Events::EventInfo& info) override;
};
