#include "manager/ui/uimain/instance/UIInstanceNewLogic.h"

#include "manager/ui/UIBaseLayer.h"

void UIInstanceNewLogic::showInstance() {}

void UIInstanceNewLogic::onClickButtonCallBack_UIInstanceNewScrollEasyBtn(engine::Ref*,
                                                                          engine::ControlEvent) {}
void UIInstanceNewLogic::onClickButtonCallBack_UIInstanceNewScrollNormalBtn(engine::Ref*,
                                                                            engine::ControlEvent) {}
void UIInstanceNewLogic::onClickButtonCallBack_UIInstanceNewScrollHardBtn(engine::Ref*,
                                                                          engine::ControlEvent) {}
void UIInstanceNewLogic::onClickButtonCallBack_UIInstanceNewScrollEnterBtn(engine::Ref*,
                                                                           engine::ControlEvent) {}
void UIInstanceNewLogic::onClickButtonCallBack_UIInstanceNewScrollAutoBtn(engine::Ref*,
                                                                          engine::ControlEvent) {}

void UIInstanceNewLogic::showInstanceSweep(Packets::GCInstanceSweep*) {}
void UIInstanceNewLogic::onClickButtonCallBack_InstanceReward3CloseBtn(engine::Ref*, engine::ControlEvent) {}
void UIInstanceNewLogic::onClickButtonCallBack_InstanceReward3ConfirmBtn(engine::Ref*, engine::ControlEvent) {
}

void UIInstanceNewLogic::showTeam(int, int, int) {}
void UIInstanceNewLogic::refreshTeamState(int, int) {}
void UIInstanceNewLogic::hideTeamState() {}
void UIInstanceNewLogic::onClickButtonCallBack_InstanceTeamTransConfirmBtn(engine::Ref*,
                                                                           engine::ControlEvent) {}
void UIInstanceNewLogic::onClickButtonCallBack_InstanceTeamTransRefuseBtn(engine::Ref*,
                                                                          engine::ControlEvent) {}
void UIInstanceNewLogic::onClickButtonCallBack_InstanceTeamTransCloseBtn(engine::Ref*, engine::ControlEvent) {
}

UIInstanceNewLogic* instanceNewLogicOf(UIBaseLayer* window) {
    auto* holder = dynamic_cast<UIInstanceNewLogicHolder*>(window);
    return holder ? holder->getUIInstanceNewLogic() : nullptr;
}
