#pragma once
// The direction pad's knob: a control button that follows a thumb around its
// centre, never farther than its radius, and tells its target where it is
// (the moved callback) and whether a touch drives it (the touch callback).
#include "engine/base/Geometry.h"
#include "engine/ui/ControlButton.h"

namespace engine {
class Scale9Sprite;
} // namespace engine

class UIDirButton : public engine::ControlButton {
public:
    using Callback = void (engine::Ref::*)(engine::Ref* knob);

    // The normal background, the pressed one for the highlighted state with a
    // white title there, the preferred size from the size; a missing target or
    // callback writes the "create" check line. Auto-released; null when the
    // button cannot be made.
    static UIDirButton* create(engine::Scale9Sprite* normal, engine::Scale9Sprite* pressed,
                               const engine::Size& size, engine::Ref* target, Callback moved,
                               Callback touched);

    // The control button's own, then twice the size is kept as the preferred size.
    void setPreferredSize(const engine::Size& size) override;
    virtual bool getActive() const { return m_bActive; }
    virtual void setActive(bool active) { m_bActive = active; }

    void initParameters(const engine::Point& centre) { m_centre = centre; }
    const engine::Point& getDirCenterPoint() const { return m_centre; }
    float getRadius() const { return m_fRadius; }

    // A touch at a point of the knob's parent.
    void touchBegan(const engine::Point& point);
    void touchMoved(const engine::Point& point);
    void touchEnded(const engine::Point& point);
    void touchCancelled(const engine::Point& point);

private:
    void call(Callback callback);

    engine::Point m_centre;
    float m_fRadius = 0;
    bool m_bActive = true;
    // The HUD controller, which outlives the knob: not retained.
    engine::Ref* m_pTarget = nullptr;
    Callback m_pMoved = nullptr;
    Callback m_pTouched = nullptr;
};
