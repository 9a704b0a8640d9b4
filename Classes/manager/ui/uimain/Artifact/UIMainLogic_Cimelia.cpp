// The HUD's treasure operations: the character window's treasure page and
// the artifact window's logic.
#include "manager/ui/UIBaseLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/uimain/Artifact/UIArtifact.h"
#include "manager/ui/uimain/Artifact/UIArtifactLogic.h"
#include "manager/ui/uimain/attribute/UIPlayerAttributeLogic.h"

namespace {

constexpr const char* kCharacterWindow = "UIPlayerAttribute";
constexpr const char* kArtifactWindow = "UIArtifact";

// The character window's logic while the window is visible, else null.
UIPlayerAttributeLogic* shownCharacterLogic(UIMainLogic& hud) {
    UIBaseLayer* window = hud.getHostedWindow(kCharacterWindow);
    if (!window || !window->isVisible())
        return nullptr;
    return dynamic_cast<UIPlayerAttributeLogic*>(hud.getUILogic(UIPlayerAttributeLogic::UILOGIC_SLOT));
}

} // namespace

void UIMainLogic::updateCimeliaList() {
    if (UIPlayerAttributeLogic* logic = shownCharacterLogic(*this))
        logic->openUICimelia();
}

void UIMainLogic::updateCimeliaInfo(int id) {
    if (UIPlayerAttributeLogic* logic = shownCharacterLogic(*this))
        logic->updateCimeliaAbe(id);
}

void UIMainLogic::refreshUIAttribute07(int id) {
    if (UIPlayerAttributeLogic* logic = shownCharacterLogic(*this))
        logic->refreshFightCimeliaUI(id);
}

UIArtifactLogic* UIMainLogic::getUIArtifactLogic() {
    if (!m_pUIArtifactLogic)
        initHostedWindow(kArtifactWindow);
    return static_cast<UIArtifactLogic*>(m_pUIArtifactLogic.get());
}

void UIMainLogic::bindUIArtifact(UIMainLogic& hud, UIBaseLayer& window) {
    auto* artifact = dynamic_cast<UIArtifact*>(&window);
    UIArtifactLogic* logic = UIArtifactLogic::createWithUIArtifact(artifact);
    if (!logic)
        return;
    artifact->setUIArtifactLogic(logic);
    hud.m_pUIArtifactLogic = logic;
}

void UIMainLogic::releaseUIArtifact() {
    // The logic holds the window and its two sub-pages: it lets them go
    // before the row drops the window.
    if (auto* logic = static_cast<UIArtifactLogic*>(m_pUIArtifactLogic.get()))
        logic->releaseUI();
    m_pUIArtifactLogic.reset();
    releaseHostedWindow(kArtifactWindow);
}
