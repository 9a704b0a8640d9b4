// The HUD buttons whose handlers no part of the HUD fills yet: each press
// does nothing. A part that handles a button defines its handler in its own
// source and drops the button's line here.
#include "manager/ui/UIMainLogic.h"

#define UIMAIN_UNHANDLED_BUTTON(Name)                                                                        \
    void UIMainLogic::onClickButtonCallBack_##Name(engine::Ref* /*sender*/, unsigned int /*event*/) {}

UIMAIN_UNHANDLED_BUTTON(SignBtn)
UIMAIN_UNHANDLED_BUTTON(messagefram3Btn)
UIMAIN_UNHANDLED_BUTTON(teambtn)
UIMAIN_UNHANDLED_BUTTON(LXGJbutton)
UIMAIN_UNHANDLED_BUTTON(onclickmapbtn)
UIMAIN_UNHANDLED_BUTTON(InterfaceRestorationBtn)
UIMAIN_UNHANDLED_BUTTON(InterfaceMailBtn)
UIMAIN_UNHANDLED_BUTTON(TopTipsBtn01)
UIMAIN_UNHANDLED_BUTTON(TopTipsBtn02)
UIMAIN_UNHANDLED_BUTTON(PaiHangBangBtn)
UIMAIN_UNHANDLED_BUTTON(MainIconShopBtn)
UIMAIN_UNHANDLED_BUTTON(FactionEncourageBtn)
UIMAIN_UNHANDLED_BUTTON(MonthPayBtn)
UIMAIN_UNHANDLED_BUTTON(RMBtn)
UIMAIN_UNHANDLED_BUTTON(XYZPBtn)
UIMAIN_UNHANDLED_BUTTON(KFHDBtn)
