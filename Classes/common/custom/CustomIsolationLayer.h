#pragma once
// A full-screen layer that claims and swallows every touch one step ahead of
// the engine's menus, so nothing behind it is touched.
#include "engine/scene/Layer.h"

class CustomIsolationLayer : public engine::Layer {
public:
    // One step ahead of the engine's menus (-128).
    static constexpr int kTouchPriority = -129;

    static CustomIsolationLayer* create() { return engine::createNode<CustomIsolationLayer>(); }

    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void registerWithTouchDispatcher() override;
};
