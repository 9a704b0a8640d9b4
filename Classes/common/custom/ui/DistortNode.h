#pragma once
// A sprite whose four quad corners can be moved (to look turned away from
// the viewer) and which reports a tap inside its current shape to a target.
//
// Corners are in the sprite's own space, in the order tl, bl, tr, br; with W
// and H the content size the undistorted ones are (0, H), (0, 0), (W, H),
// (W, 0). Squeezing by a fraction f moves an edge in by f W and shortens it by
// f H at top and bottom.
//
// The node registers its own touch handling (targeted, swallowing, at its
// touch priority) each time it enters the scene and drops it on exit; a
// change of priority or of z-order registers it anew, so that after a
// re-sort the node drawn in front can be asked first.
#include "engine/base/Geometry.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/InputDelegates.h"

class DistortNode : public engine::Sprite,
                    public engine::TargetedTouchDelegate,
                    public engine::KeypadDelegate {
public:
    // Called with the node that was tapped.
    using TapHandler = void (engine::Ref::*)(engine::Ref* node);
    template <class T> static TapHandler tapHandler(void (T::*fn)(engine::Ref*)) {
        return static_cast<TapHandler>(fn);
    }

    // An empty sprite; the strip gives it its picture afterwards.
    static DistortNode* create();
    ~DistortNode() override;
    bool init() override;

    void _setZOrder(int z) override;
    void onEnter() override;
    void onExit() override;
    // Claims a touch going down strictly between the current tl and tr x and
    // inside the height, and reports the tap at once.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // Registers or drops the touch handling at once while the node runs.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return m_bTouchEnabled; }
    // Registers anew with the new priority while touch is on.
    virtual void setTouchPriority(int priority);
    int getTouchPriority() const { return m_nTouchPriority; }

    // The target is not kept alive (the strip that owns the node is its target).
    // Giving the stored target again changes nothing, the handler included.
    void setSelector(engine::Ref* target, TapHandler handler);

    // The four corners now; a change shows from the next frame.
    void distort(const engine::Point& tl, const engine::Point& bl, const engine::Point& tr,
                 const engine::Point& br);
    engine::Point getCurrent_tl() const { return m_quad.tl.position; }
    engine::Point getCurrent_bl() const { return m_quad.bl.position; }
    engine::Point getCurrent_tr() const { return m_quad.tr.position; }
    engine::Point getCurrent_br() const { return m_quad.br.position; }

    engine::Point getDistort_original_tl() const;
    engine::Point getDistort_original_bl() const;
    engine::Point getDistort_original_tr() const;
    engine::Point getDistort_original_br() const;
    engine::Point getDistort_tl(float fraction) const;
    engine::Point getDistort_bl(float fraction) const;
    engine::Point getDistort_tr(float fraction) const;
    engine::Point getDistort_br(float fraction) const;

    // Squeezes the left edge (tl, bl), or the right edge (tr, br).
    void distortLeft(float fraction);
    void distortRight(float fraction);
    void resetDistort();

private:
    void registerTouch();
    void unregisterTouch();

    engine::Ref* m_pTapTarget = nullptr; // not retained
    TapHandler m_pTapHandler = nullptr;
    int m_nTouchPriority = -1;
    bool m_bTouchEnabled = true;
};
