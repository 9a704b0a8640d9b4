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
void UIMainLogic::showUIChat() {}
void UIMainLogic::chengZhangPrompt(Events::EventInfo& /*info*/) {}
void UIMainLogic::showUINPCFunctionJJC() {}
void UIMainLogic::showUITeamServerDuel(void* /*data*/) {}
void UIMainLogic::setLine() {}
void UIMainLogic::createUIInstance() {}
void UIMainLogic::refreshActivityRewardNum() {}
void UIMainLogic::refreshCumulativeTime(float /*dt*/) {}
void UIMainLogic::flashPP(bool /*flash*/) {}
void UIMainLogic::flashMP(bool /*flash*/) {}
void UIMainLogic::refreshLianzhanBuff() {}
void UIMainLogic::showDDDXDescribe() {}
void UIMainLogic::saveChatData(Events::EVENTPARAM* /*data*/) {}
void UIMainLogic::guideGamePlayRIChang() {}
void UIMainLogic::guideGamePlayRIBOSS() {}
void UIMainLogic::guideGamePlayBIZUO() {}
void UIMainLogic::guideGamePlayBIZUO_right1() {}
void UIMainLogic::openUIAssistatBtn() {}
void UIMainLogic::refreshShieldBtn() {}
void UIMainLogic::startEmailAnimation() {}
void UIMainLogic::refreshFirstRechargeBtn() {}
void UIMainLogic::refreshVIPBtn(int /*level*/) {}
void UIMainLogic::showFirstTask() {}
void UIMainLogic::showCountdownReward() {}
void UIMainLogic::InitRiseOrderEntry() {}

// The HUD layout's buttons whose parts are not built yet: each press does
// nothing until its part defines it.
#define UIMAINLOGIC_NO_PRESS(Name)                                                                           \
    void UIMainLogic::onClickButtonCallBack_##Name(engine::Ref* /*sender*/, unsigned int /*event*/) {}
UIMAINLOGIC_NO_PRESS(SignBtn)
UIMAINLOGIC_NO_PRESS(messagefram3Btn)
UIMAINLOGIC_NO_PRESS(shuxingbtn2)
UIMAINLOGIC_NO_PRESS(UIPlayerHead_avatar2)
UIMAINLOGIC_NO_PRESS(theteamBtn1)
UIMAINLOGIC_NO_PRESS(theteamBtn2)
UIMAINLOGIC_NO_PRESS(theteamBtn3)
UIMAINLOGIC_NO_PRESS(missionbtn)
UIMAINLOGIC_NO_PRESS(teambtn)
UIMAINLOGIC_NO_PRESS(SocialLayerBtn1)
UIMAINLOGIC_NO_PRESS(SocialLayerBtn2)
UIMAINLOGIC_NO_PRESS(SocialLayerBtn3)
UIMAINLOGIC_NO_PRESS(SocialLayerBtn4)
UIMAINLOGIC_NO_PRESS(SocialLayerBtn5)
UIMAINLOGIC_NO_PRESS(SocialLayerBtn6)
UIMAINLOGIC_NO_PRESS(SocialLayerBtn7)
UIMAINLOGIC_NO_PRESS(shuxingbtn3)
UIMAINLOGIC_NO_PRESS(UIPlayerHead_avatar3)
UIMAINLOGIC_NO_PRESS(InstanceSpreadBtn)
UIMAINLOGIC_NO_PRESS(LXGJbutton)
UIMAINLOGIC_NO_PRESS(onclickmapbtn)
UIMAINLOGIC_NO_PRESS(ChangeLineBtn)
UIMAINLOGIC_NO_PRESS(autofindwabaobtn)
UIMAINLOGIC_NO_PRESS(autofindwabaoclosebtn)
UIMAINLOGIC_NO_PRESS(InterfaceRestorationBtn)
UIMAINLOGIC_NO_PRESS(InterfaceMailBtn)
UIMAINLOGIC_NO_PRESS(InterfaceShieldBtn)
UIMAINLOGIC_NO_PRESS(InterfaceShieldBtn2)
UIMAINLOGIC_NO_PRESS(shuxingbtn1)
UIMAINLOGIC_NO_PRESS(TopTipsBtn01)
UIMAINLOGIC_NO_PRESS(TopTipsBtn02)
UIMAINLOGIC_NO_PRESS(PaiHangBangBtn)
UIMAINLOGIC_NO_PRESS(MainIconShopBtn)
UIMAINLOGIC_NO_PRESS(FactionEncourageBtn)
UIMAINLOGIC_NO_PRESS(MonthPayBtn)
UIMAINLOGIC_NO_PRESS(RMBtn)
UIMAINLOGIC_NO_PRESS(XYZPBtn)
UIMAINLOGIC_NO_PRESS(KFHDBtn)
#undef UIMAINLOGIC_NO_PRESS
