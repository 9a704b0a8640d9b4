// The HUD controller's out-of-drug prompt.
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips3.h"

void UIMainLogic::initUITips3() {
    if (m_pUIMain)
        initHostedWindow("UITips3");
}

UIBaseLayer* UIMainLogic::getUITips3() const {
    return getHostedWindow("UITips3");
}

// The cast is unchecked, so this may be paired only with the window named UITips3, whose own
// initLogic it runs.
void UIMainLogic::bindUITips3(UIMainLogic&, UIBaseLayer& window) {
    static_cast<UITips3&>(window).initLogic();
}
