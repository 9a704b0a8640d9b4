#pragma once
// A plain sprite that calls back as soon as a touch begins strictly inside
// it (the left and bottom edges do not count). It takes touches at -1,
// swallowing, while it is on the stage; the back and menu keys do nothing.
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/InputDelegates.h"

class SpriteButton : public engine::Sprite,
                     public engine::TargetedTouchDelegate,
                     public engine::KeypadDelegate {
public:
    using ClickHandler = void (engine::Ref::*)(engine::Node* node);
    template <class T> static ClickHandler clickSelector(void (T::*fn)(engine::Node*)) {
        return static_cast<ClickHandler>(fn);
    }

    static constexpr int kTouchPriority = -1;

    // Null when the sprite cannot be made.
    static SpriteButton* createWithSpriteFrameName(const std::string& frameName);
    static SpriteButton* createWithTexture(engine::Texture2D* texture);

    // The target is held until the button goes or another target replaces it.
    void setOnClickItemCallback(engine::Ref* target, ClickHandler callback);

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

private:
    engine::RefPtr<engine::Ref> m_pTarget;
    ClickHandler m_pCallback = nullptr;
};
