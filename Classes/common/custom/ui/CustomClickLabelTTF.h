#pragma once
// A text label that hands its owner a stored text when it is tapped: the
// clickable runs of the rich-text label (player names, item names, map
// links) are made of it. Inside a scroll view a touch that turned into a
// drag, or that lands on a part the view clips away, does not count.
//
// The label registers for touches (targeted, swallowing the touches it
// claims) while it is in the running scene. Its owner is kept weakly: the
// window that holds the label is not kept alive by it, and an owner that is
// gone is not called.
#include "common/custom/ui/ScrollViewNode.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Value.h"
#include "engine/base/WeakRef.h"
#include "engine/graphics/LabelTTFEx.h"
#include "engine/scene/InputDelegates.h"

class CustomClickLabelTTF : public engine::LabelTTFEx,
                            public engine::TargetedTouchDelegate,
                            public ScrollViewNode {
public:
    // Called with the click text.
    using ClickHandler = void (engine::Ref::*)(engine::Ref* object);
    template <class T> static ClickHandler clickHandler(void (T::*fn)(engine::Ref*)) {
        return static_cast<ClickHandler>(fn);
    }

    static constexpr int kDefaultTouchPriority = 1;

    static CustomClickLabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                                       const engine::Size& dimensions, engine::TextHAlignment hAlignment,
                                       engine::TextVAlignment vAlignment);
    ~CustomClickLabelTTF() override;

    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Only a registered label takes a new priority (it registers anew with
    // it); before it enters the scene the call is ignored.
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_nTouchPriority; }
    bool isRegistered() const { return m_bRegistered; }

    // A new target replaces the old one with its callback; the stored target
    // again changes nothing, the callback included.
    void setClickCallBack(engine::Ref* target, ClickHandler handler);
    engine::Ref* getClickTarget() const { return m_pClickTarget.get(); }
    ClickHandler getClickHandler() const { return m_pClickHandler; }
    void setClickContent(engine::String* text) { m_pClickContent = text; }
    engine::String* getClickContent() const { return m_pClickContent.get(); }

    // The touch, in the parent's space, lies in the label's bounding box.
    bool isTouchInside(engine::Touch* touch) const;

private:
    engine::WeakRef<engine::Ref> m_pClickTarget;
    ClickHandler m_pClickHandler = nullptr;
    engine::RefPtr<engine::String> m_pClickContent;
    int m_nTouchPriority = kDefaultTouchPriority;
    bool m_bRegistered = false;
};
