#pragma once
// A text label that calls its owner with itself as soon as a touch goes down
// strictly inside it. It registers for touches (targeted, swallowing, at
// priority -1) while it is in the running scene; the owner is retained.
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTFEx.h"
#include "engine/scene/InputDelegates.h"

class CustomLabelTTF : public engine::LabelTTFEx, public engine::TargetedTouchDelegate {
public:
    // Called with the label.
    using ClickHandler = void (engine::Ref::*)(engine::Ref* label);
    template <class T> static ClickHandler clickHandler(void (T::*fn)(engine::Ref*)) {
        return static_cast<ClickHandler>(fn);
    }

    static constexpr int kTouchPriority = -1;

    // No dimensions, centred, top.
    static CustomLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    // Top.
    static CustomLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                                  const engine::Size& dimensions, engine::TextHAlignment hAlignment);
    static CustomLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                                  const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                  engine::TextVAlignment vAlignment);
    ~CustomLabelTTF() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // A new target replaces the old one with its callback; the stored target
    // again changes nothing, the callback included.
    void setClickCallBack(engine::Ref* target, ClickHandler handler);

private:
    engine::RefPtr<engine::Ref> m_pClickTarget;
    ClickHandler m_pClickHandler = nullptr;
};
