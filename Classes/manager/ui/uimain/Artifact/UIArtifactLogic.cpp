#include "manager/ui/uimain/Artifact/UIArtifactLogic.h"

#include "Packets/Cimelia/GCCimeliaArtifactResp.h"
#include "Packets/Cimelia/GCCimeliaUpgradeInfoResp.h"
#include "Packets/Cimelia/GCCimeliaUpgradeResp.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

UIArtifactLogic* UIArtifactLogic::createWithUIArtifact(engine::Node* window) {
    auto* logic = new UIArtifactLogic();
    if (!logic->initWithUIArtifact(window)) {
        logic->release();
        return nullptr;
    }
    logic->autorelease();
    return logic;
}

bool UIArtifactLogic::initWithUIArtifact(engine::Node* window) {
    m_pUIArtifact = window;
    return true;
}

UIArtifactLogic::~UIArtifactLogic() = default;

void UIArtifactLogic::updateArtifactData(Packets::GCCimeliaArtifactResp* message) {
    engine::log("UIArtifactLogic::updateArtifactData %d", message ? message->m_nCimeliaID : 0);
}

void UIArtifactLogic::updateGradeData(Packets::GCCimeliaUpgradeInfoResp* message) {
    engine::log("UIArtifactLogic::updateGradeData %d", message ? message->m_nCimeliaID : 0);
}

void UIArtifactLogic::freedUpgrade(Packets::GCCimeliaUpgradeResp* message) {
    engine::log("UIArtifactLogic::freedUpgrade %d", message ? message->m_nCimeliaID : 0);
}
