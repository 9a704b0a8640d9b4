#pragma once
// Tracks what the skill window's preview shows. For now it answers only the
// preview's hit layer, and there is no preview yet: the skill sprites complete
// the tracking and the preview supplies the layer.
#include "engine/scene/Node.h"

class SkillPlayManager {
public:
    static SkillPlayManager* getInstance();
    static void destroyInstance();

    // The layer of the preview target's floating numbers; null without a preview.
    engine::Node* getHPNewEffect() const { return nullptr; }

private:
    SkillPlayManager() = default;
};
