/*
 * Gives the three entry handlers empty bodies, so a click does nothing unless a subclass overrides
 * them.
 */
#include "manager/ui/uimain/instance/UIInstanceLogic.h"

void UIInstanceLogic::onClickButtonCallBack_InstanceNode1Btn(engine::Ref*, engine::ControlEvent) {}
void UIInstanceLogic::onClickButtonCallBack_InstanceNode2Btn(engine::Ref*, engine::ControlEvent) {}
void UIInstanceLogic::onClickButtonCallBack_InstanceNode3Btn(engine::Ref*, engine::ControlEvent) {}
