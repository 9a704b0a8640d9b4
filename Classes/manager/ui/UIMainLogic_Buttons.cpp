// The HUD buttons whose handlers no part of the HUD fills yet: each press
// does nothing. A part that handles a button defines its handler in its own
// source and drops the button's line here.
#include "manager/ui/UIMainLogic.h"

#define UIMAIN_UNHANDLED_BUTTON(Name)                                                                        \
    void UIMainLogic::onClickButtonCallBack_##Name(engine::Ref* /*sender*/, unsigned int /*event*/) {}
