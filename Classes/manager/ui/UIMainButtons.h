#pragma once
// The HUD layout's 64 button selectors: X(button, selector, collapses). Each
// resolves to the layer's onClickButtonCallBack_<button>, which forwards to
// the controller's operation of the same name; when `collapses` is true the
// quick layer closes first (closeAction).
#define UIMAIN_BUTTONS(X)                                                                                    \
    X(SignBtn, "onClickSignBtn:", true)                                                                      \
    X(buffbtn, "onClickbuffbtn:", true)                                                                      \
    X(messagefram3Btn, "messagefram3Btn:", true)                                                             \
    X(shuxingbtn2, "shuxingbtn2:", true)                                                                     \
    X(UIPlayerHead_avatar2, "UIPlayerHead_avatar2:", true)                                                   \
    X(theteamBtn1, "onClicktheteamBtn1:", true)                                                              \
    X(theteamBtn2, "onClicktheteamBtn2:", true)                                                              \
    X(theteamBtn3, "onClicktheteamBtn3:", true)                                                              \
    X(missionbtn, "missionbtn:", true)                                                                       \
    X(teambtn, "teambtn:", true)                                                                             \
    X(shensuobtn1, "shensuobtn1:", true)                                                                     \
    X(shensuobtn2, "shensuobtn2:", true)                                                                     \
    X(KillFuctionmain, "KillFuctionmain:", true)                                                             \
    X(KillFuction1, "KillFuction1:", true)                                                                   \
    X(KillFuction2, "KillFuction2:", true)                                                                   \
    X(KillFuction3, "KillFuction3:", true)                                                                   \
    X(KillFuction5, "KillFuction5:", true)                                                                   \
    X(KillFuction6, "KillFuction6:", true)                                                                   \
    X(KillFuction4, "KillFuction4:", true)                                                                   \
    X(SocialLayerBtn1, "onClickSocialLayerBtn1:", true)                                                      \
    X(SocialLayerBtn2, "onClickSocialLayerBtn2:", true)                                                      \
    X(SocialLayerBtn3, "onClickSocialLayerBtn3:", true)                                                      \
    X(SocialLayerBtn4, "onClickSocialLayerBtn4:", true)                                                      \
    X(SocialLayerBtn5, "onClickSocialLayerBtn5:", true)                                                      \
    X(SocialLayerBtn6, "onClickSocialLayerBtn6:", true)                                                      \
    X(SocialLayerBtn7, "onClickSocialLayerBtn7:", true)                                                      \
    X(shuxingbtn3, "shuxingbtn3:", true)                                                                     \
    X(UIPlayerHead_avatar3, "UIPlayerHead_avatar3:", true)                                                   \
    X(InstanceSpreadBtn, "onClickInstanceSpreadBtn:", true)                                                  \
    X(fightbutton, "onclickfightbutton:", true)                                                              \
    X(LXGJbutton, "onclickLXGJbutton:", true)                                                                \
    X(onclickmapbtn, "onclickmap:", true)                                                                    \
    X(ChangeLineBtn, "onClickChangeLineBtn:", true)                                                          \
    X(pkstatebtn, "statebtn:", true)                                                                         \
    X(autofindwabaobtn, "onclickautofindwabaobtn:", true)                                                    \
    X(autofindwabaoclosebtn, "onClickautofindwabaoclosebtn:", true)                                          \
    X(InterfaceRestorationBtn, "onClickInterfaceRestorationBtn:", true)                                      \
    X(InterfaceMailBtn, "onClickInterfaceMailBtn:", true)                                                    \
    X(InterfaceShieldBtn, "onClickInterfaceShieldBtn:", false)                                               \
    X(InterfaceShieldBtn2, "onClickInterfaceShieldBtn2:", false)                                             \
    X(shuxingbtn1, "shuxingbtn1:", true)                                                                     \
    X(qiehuananniuskill, "onclickqiehuananniuskill:", false)                                                 \
    X(qiehuananniu, "onclickqiehuananniu:", true)                                                            \
    X(dazuobutton, "onclickdazuobutton:", true)                                                              \
    X(horsebutton, "onclickhorsebutton:", true)                                                              \
    X(quickbutton1, "quickbutton1:", true)                                                                   \
    X(quickbutton2, "quickbutton2:", true)                                                                   \
    X(quickbutton3, "quickbutton3:", true)                                                                   \
    X(quickbutton4, "quickbutton4:", true)                                                                   \
    X(quickbutton5, "quickbutton5:", true)                                                                   \
    X(quickbutton6, "quickbutton6:", true)                                                                   \
    X(quickbutton7, "quickbutton7:", true)                                                                   \
    X(quickbutton8, "quickbutton8:", true)                                                                   \
    X(quickbuttonBangPai, "quickbuttonBangPai:", true)                                                       \
    X(quickbuttonshopx, "onclickshopxbutton:", true)                                                         \
    X(TopTipsBtn01, "onClickTopTipsBtn01:", true)                                                            \
    X(TopTipsBtn02, "onClickTopTipsBtn02:", true)                                                            \
    X(PaiHangBangBtn, "onClickPaiHangBangBtn:", true)                                                        \
    X(MainIconShopBtn, "onClickMainIconShopBtn:", true)                                                      \
    X(FactionEncourageBtn, "onClickFactionEncourageBtn:", true)                                              \
    X(MonthPayBtn, "onClickMonthPayBtn:", true)                                                              \
    X(RMBtn, "onClickRMBtn:", true)                                                                          \
    X(XYZPBtn, "onClickXYZPBtn:", true)                                                                      \
    X(KFHDBtn, "onClickKFHDBtn:", true)
