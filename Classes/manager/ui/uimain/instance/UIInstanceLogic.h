#pragma once
// The older dungeon window's controller, behind the three-entry list cells.
// No window of the client makes it: the cells stay unreachable.
#include "engine/ui/Control.h"
#include "manager/ui/UIBaseLogic.h"

class UIInstanceLogic : public UIBaseLogic {
public:
    // The entries 1 to 3 of a cell.
    virtual void onClickButtonCallBack_InstanceNode1Btn(engine::Ref* sender, engine::ControlEvent event);
    virtual void onClickButtonCallBack_InstanceNode2Btn(engine::Ref* sender, engine::ControlEvent event);
    virtual void onClickButtonCallBack_InstanceNode3Btn(engine::Ref* sender, engine::ControlEvent event);
};
