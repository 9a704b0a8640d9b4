#pragma once
// The layer over the map that shows floating combat figures. For now it only
// adds the figures it is given and plays them (each removes itself when it
// ends); the effect layer completes the placement over the target, the figure
// list and the bone animations.
#include "engine/scene/Layer.h"

class FigureEffect;
class Skill;

class EffectLayer : public engine::Layer {
public:
    // Created on first use and kept with one reference.
    static EffectLayer* getInstance();
    static void purgeSharedEffectLayer();
    static EffectLayer* create() { return engine::createNode<EffectLayer>(); }

    // Adds the figure and plays it.
    void addEffect(FigureEffect* figure, bool onStage);
    // Removes every figure over that sprite (a sprite leaving the map).
    void removeTag(engine::Node* sprite);
    // Removes everything the layer holds (the game scene leaving).
    void removeAll();
    // A skill's hit effect at a map point. For now the skill is added there
    // and played once; the particle cache's effects come with the layer.
    void addSkill(Skill* skill, const engine::Point& point);
    // The basic attack's one sprite over its player: added when it has no
    // parent, played unless it already plays, placed at the point. Any other
    // skill does nothing here.
    void addSkill(Skill* skill, const engine::Point& point, bool unused);
    // The tribulation's lightning. For now only whether it runs is kept.
    void startDuJie() { m_bDuJie = true; }
    void endDujie() { m_bDuJie = false; }
    bool getDuJie() const { return m_bDuJie; }

private:
    bool m_bDuJie = false;
};
