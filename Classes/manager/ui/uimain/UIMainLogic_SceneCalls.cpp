// The HUD operations the game scene calls. The HUD parts they refresh are not
// laid out yet, so each does nothing until the HUD's own work fills it in.
#include "manager/ui/UIMainLogic.h"

#include "engine/scene/Node.h"

// Skill presses call the scene's operation; the scene is also what
// getGameScene answers.
void UIMainLogic::setSelectorSkill(engine::Ref* target, SceneCallback callback) {
    m_pGameScene = dynamic_cast<engine::Node*>(target);
    m_pSkillSelector = callback;
}
void UIMainLogic::setSelectorWorldMap(engine::Ref* /*target*/, SceneCallback /*callback*/) {}
void UIMainLogic::refreshUIAttribute() {}
// Nothing while no mount window exists (getUIHorse is null); the window's
// refresh and its grade effect come with the mount window's logic.
void UIMainLogic::refreshHorseUI() {}
engine::Node* UIMainLogic::getLXGJbutton() const {
    return nullptr;
}
