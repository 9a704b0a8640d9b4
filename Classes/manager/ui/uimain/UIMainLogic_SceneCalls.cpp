// The HUD operations the game scene calls. The HUD parts they refresh are not
// laid out yet, so each does nothing until the HUD's own work fills it in.
#include "manager/ui/UIMainLogic.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

// Skill presses call the scene's operation; the scene is also what
// getGameScene answers.
void UIMainLogic::setSelectorSkill(engine::Ref* target, SceneCallback callback) {
    m_pGameScene = dynamic_cast<engine::Node*>(target);
    m_pSkillSelector = callback;
}
void UIMainLogic::setSelectorWorldMap(engine::Ref* /*target*/, SceneCallback /*callback*/) {}
void UIMainLogic::refreshUIAttribute() {
    UIBaseLayer* window = getHostedWindow("UIPlayerAttribute");
    if (!window || !window->isVisible())
        return;
    if (auto* logic = dynamic_cast<UIPlayerAttributeLogic*>(getUILogic(UIPlayerAttributeLogic::UILOGIC_SLOT)))
        logic->refreshUI();
}
void UIMainLogic::refreshUIAttributeWithNet() {
    UIBaseLayer* window = getHostedWindow("UIPlayerAttribute");
    if (!window || !window->getParent())
        return;
    if (auto* logic = dynamic_cast<UIPlayerAttributeLogic*>(getUILogic(UIPlayerAttributeLogic::UILOGIC_SLOT)))
        logic->refreshWithNet();
}
void UIMainLogic::onClickPlayerInfoButton() {
    if (!getUIAttribute())
        return;
    if (auto* logic =
            dynamic_cast<UIPlayerAttributeLogic*>(getUILogic(UIPlayerAttributeLogic::UILOGIC_SLOT))) {
        logic->hideOrShowAttribute(true);
        logic->begin();
    }
}
engine::Node* UIMainLogic::getLXGJbutton() const {
    return nullptr;
}
