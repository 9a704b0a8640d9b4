// Provisional bodies of the HUD layout's buttons whose HUD parts are not
// built yet: each does nothing. The part that owns a button defines it in
// its own unit and removes its line here.
#include "manager/ui/UIMainLogic.h"

void UIMainLogic::onClickButtonCallBack_SignBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_buffbtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_messagefram3Btn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_theteamBtn1(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_theteamBtn2(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_theteamBtn3(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_missionbtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_teambtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_shensuobtn1(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_shensuobtn2(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_KillFuctionmain(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_KillFuction1(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_KillFuction2(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_KillFuction3(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_KillFuction5(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_KillFuction6(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_KillFuction4(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_InstanceSpreadBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_fightbutton(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_LXGJbutton(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_onclickmapbtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_pkstatebtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_autofindwabaobtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_autofindwabaoclosebtn(engine::Ref* /*sender*/,
                                                              unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_InterfaceRestorationBtn(engine::Ref* /*sender*/,
                                                                unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_InterfaceMailBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_qiehuananniuskill(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_qiehuananniu(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_dazuobutton(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_horsebutton(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_quickbutton1(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_quickbutton2(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_quickbutton3(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_quickbutton4(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_quickbutton5(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_quickbutton6(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_quickbutton7(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_quickbutton8(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_quickbuttonBangPai(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_quickbuttonshopx(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_TopTipsBtn01(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_TopTipsBtn02(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_PaiHangBangBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_MainIconShopBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_FactionEncourageBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {
}
void UIMainLogic::onClickButtonCallBack_MonthPayBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_RMBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_XYZPBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
void UIMainLogic::onClickButtonCallBack_KFHDBtn(engine::Ref* /*sender*/, unsigned int /*event*/) {}
