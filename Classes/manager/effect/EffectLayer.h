#pragma once
// The layer over the map that shows floating combat figures. For now it only
// adds the figures it is given and plays them (each removes itself when it
// ends); the effect layer completes the placement over the target, the figure
// list and the bone animations.
#include "engine/scene/Layer.h"

class FigureEffect;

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
};
