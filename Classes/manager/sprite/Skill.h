#pragma once
// A skill effect running on the map. For now it only names the sprite it
// hits, so that the map can drop the effects of a sprite that leaves; the
// effect itself comes with the skill effects.
#include "engine/scene/Node.h"

class BaseSprite;

class Skill : public engine::Node {
public:
    // Auto-released; null when init fails.
    static Skill* create() { return engine::createNode<Skill>(); }
    // Not retained: the map drops the skill before its target leaves.
    BaseSprite* getTargetSprite() const { return m_pTargetSprite; }
    void setTargetSprite(BaseSprite* sprite) { m_pTargetSprite = sprite; }

private:
    BaseSprite* m_pTargetSprite = nullptr;
};
