// The HUD buttons whose handlers no part of the HUD fills yet: each press
// does nothing. A part that handles a button defines its handler in its own
// source and drops the button's line here.
#include "manager/ui/UIMainLogic.h"

#define UIMAIN_UNHANDLED_BUTTON(Name)                                                                        \
    void UIMainLogic::onClickButtonCallBack_##Name(engine::Ref* /*sender*/, unsigned int /*event*/) {}

UIMAIN_UNHANDLED_BUTTON(shuxingbtn2)
UIMAIN_UNHANDLED_BUTTON(UIPlayerHead_avatar2)
UIMAIN_UNHANDLED_BUTTON(SocialLayerBtn1)
UIMAIN_UNHANDLED_BUTTON(SocialLayerBtn2)
UIMAIN_UNHANDLED_BUTTON(SocialLayerBtn3)
UIMAIN_UNHANDLED_BUTTON(SocialLayerBtn4)
UIMAIN_UNHANDLED_BUTTON(SocialLayerBtn5)
UIMAIN_UNHANDLED_BUTTON(SocialLayerBtn6)
UIMAIN_UNHANDLED_BUTTON(SocialLayerBtn7)
UIMAIN_UNHANDLED_BUTTON(shuxingbtn3)
UIMAIN_UNHANDLED_BUTTON(UIPlayerHead_avatar3)
UIMAIN_UNHANDLED_BUTTON(ChangeLineBtn)
UIMAIN_UNHANDLED_BUTTON(InterfaceRestorationBtn)
UIMAIN_UNHANDLED_BUTTON(InterfaceShieldBtn)
UIMAIN_UNHANDLED_BUTTON(InterfaceShieldBtn2)
UIMAIN_UNHANDLED_BUTTON(shuxingbtn1)
