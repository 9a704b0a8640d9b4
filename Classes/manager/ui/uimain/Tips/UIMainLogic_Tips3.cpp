// The HUD controller's NPC dialog slot and its out-of-drug prompt.
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips3.h"

void UIMainLogic::setUINPCDialog(UIBaseLayer* dialog) {
    m_pUINPCDialog.reset(dialog);
}

void UIMainLogic::initUITips3() {
    if (m_pUITips3 || !m_pUIMain)
        return;
    auto* panel = dynamic_cast<UITips3*>(CCBLoader::GetMe()->GetNode(UITips3::kLayout, this));
    if (!panel)
        return;
    m_pUITips3.reset(panel);
    panel->initLogic();
    m_pUIMain->addChild(panel);
    panel->centerToParentWindow();
    panel->setIsClickAndVisible(false, true);
}
