#pragma once
// The artifact window's logic: it takes the three artifact-window answers
// of the treasure messages. The HUD makes it once, with the window when its
// hosting row makes one, and keeps it.
#include "engine/base/RefPtr.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class Node;
} // namespace engine
namespace Packets {
class GCCimeliaArtifactResp;
class GCCimeliaUpgradeInfoResp;
class GCCimeliaUpgradeResp;
} // namespace Packets

class UIArtifactLogic : public UIBaseLogic {
public:
    // Auto-released; the window may be null (the logic then has nothing to show).
    static UIArtifactLogic* createWithUIArtifact(engine::Node* window);
    bool initWithUIArtifact(engine::Node* window);
    ~UIArtifactLogic() override;

    // The three answers; each is logged by its name.
    void updateArtifactData(Packets::GCCimeliaArtifactResp* message);
    void updateGradeData(Packets::GCCimeliaUpgradeInfoResp* message);
    void freedUpgrade(Packets::GCCimeliaUpgradeResp* message);

    engine::Node* getWindow() const { return m_pUIArtifact.get(); }

private:
    engine::RefPtr<engine::Node> m_pUIArtifact;
};
