// Provisional bodies of HUD operations the event dispatch calls. Each part
// of the HUD fills its operations in where it defines them.
#include "manager/ui/UIMainLogic.h"

#include "engine/scene/Node.h"
#include "manager/ui/UIBaseLayer.h"

engine::Node* UIMainLogic::getUIMainMember(const std::string& name) const {
    auto it = m_mapUIMainMembers.find(name);
    return it != m_mapUIMainMembers.end() ? it->second.get() : nullptr;
}

void UIMainLogic::setUIMainMember(const std::string& name, engine::Node* node) {
    m_mapUIMainMembers[name] = node;
}

void UIMainLogic::showFactionWarEnd(const std::string& /*text*/, int /*result*/, int /*rank*/,
                                    int /*reward*/) {}
void UIMainLogic::showHuSong(int /*v1*/, int /*v2*/, int /*v3*/, int /*v4*/, int /*v5*/, int /*v6*/,
                             int /*v7*/) {}
void UIMainLogic::setUIButtionShowOrHide(int /*button*/, bool /*show*/) {}
void UIMainLogic::refreshXinshouLiBaoEffect(int /*itemId*/, int /*value*/, int /*show*/) {}
void UIMainLogic::updateTipIcon() {}
void UIMainLogic::updateAutoFindTaskTarget(int /*taskId*/, int /*target*/, int /*count*/) {}
void UIMainLogic::updateTaskTrack(int /*taskId*/) {}
void UIMainLogic::refreshUITeam() {}
void UIMainLogic::chengZhangPrompt(Events::EventInfo& /*info*/) {}
void UIMainLogic::showUINPCFunctionJJC() {}
void UIMainLogic::showUITeamServerDuel(void* /*data*/) {}
void UIMainLogic::openLeftLayer() {}
void UIMainLogic::createUIInstance() {}
void UIMainLogic::refreshActivityRewardNum() {}
void UIMainLogic::refreshCumulativeTime(float /*dt*/) {}
void UIMainLogic::openUISit() {}
void UIMainLogic::closeUISit() {}
void UIMainLogic::showDDDXDescribe() {}
void UIMainLogic::guideGamePlayRIChang() {}
void UIMainLogic::guideGamePlayRIBOSS() {}
void UIMainLogic::guideGamePlayBIZUO() {}
void UIMainLogic::guideGamePlayBIZUO_right1() {}
void UIMainLogic::openUIAssistatBtn() {}
void UIMainLogic::startEmailAnimation() {}
void UIMainLogic::refreshFirstRechargeBtn() {}
void UIMainLogic::refreshVIPBtn(int /*level*/) {}
void UIMainLogic::showFirstTask() {}
void UIMainLogic::showCountdownReward() {}
void UIMainLogic::InitRiseOrderEntry() {}
