#pragma once
// A coloured layer twice the screen's size that swallows the touches falling
// on it, so that nothing below reacts. Layouts may name it; it binds and
// resolves nothing.
#include "engine/layout/LayoutBindings.h"
#include "engine/scene/Layer.h"

class CustomMaskLayer : public engine::ColourLayer,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public engine::NodeLoaderListener {
public:
    // Null when the initialisation fails.
    static CustomMaskLayer* create(const engine::Colour4B& colour);

    // Sized to twice the GL view's frame.
    bool initWithColor(const engine::Colour4B& colour) override;
    bool initWithColor(const engine::Colour4B& colour, float width, float height) override;

    // Registered at the layer's priority, swallowing, on every entry.
    void onEnter() override;
    void onExit() override;
    // Claimed while visible and inside the box.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Registers or removes the handling at once while on the running scene.
    void setTouchEnabled(bool enabled) override;

    engine::SelMenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return nullptr;
    }
    bool onAssignCCBMemberVariable(engine::Ref*, const std::string&, engine::Node*) override { return false; }
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

private:
    void addTouchHandler();
    void removeTouchHandler();

    bool m_bTouch = true;
};
