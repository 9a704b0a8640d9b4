#pragma once
// A strip of picture tabs: the selected tab stands raised in front, the
// others lie to its left and right, each squeezed on the edge that faces the
// selected one so that they seem turned away. A tap on a side tab brings it
// to the front with a short animation and tells the owner the new index.
//
// Tab i (tag i) of content size (W, H) with spacing s stands at
// (W/2 + s i, H/2) left of the selection, at (W/2 + s (i + 2), H/2) right of
// it, and at (W/2 + s (i + 1), H/2 + H/20) when selected. While any tab's
// animation runs, both arrangements and taps are refused, so they never
// overlap.
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/scene/Layer.h"

class DistortNode;

class DistortTab : public engine::Layer {
public:
    // Told the strip and a pointer to the new index (valid during the call only).
    using SelectHandler = void (engine::Ref::*)(engine::Ref* strip, void* index);
    template <class T> static SelectHandler selectHandler(void (T::*fn)(engine::Ref*, void*)) {
        return static_cast<SelectHandler>(fn);
    }

    static constexpr float kArrangeDuration = 0.3f;
    static constexpr float kClickDuration = 0.2f;
    static constexpr float kRefreshInterval = 1.0f / 60;

    // One tab per picture file, in order; null when the layer cannot be made.
    static DistortTab* create(const std::vector<std::string>& pictures, int spacing);
    ~DistortTab() override;
    using engine::Layer::init;
    bool init(const std::vector<std::string>& pictures, int spacing);

    // Selects tab k (0 for an index out of range) and squeezes the side tabs
    // by the fraction at once, moving every tab to its place over 0.3 s.
    // False while an animation runs or without tabs.
    bool setDistort(int index, float fraction);
    // The target is kept weakly: the window that holds the strip is not kept
    // alive by it. The stored target again changes nothing.
    void setSelector(engine::Ref* target, SelectHandler handler);

    int getTabSize() const;
    int getSeletIndex() const { return m_nSelectIndex; }
    float getDistortion() const { return m_fDistort; }
    int getSpacing() const { return m_nSpacing; }
    engine::Array* getTabs() const { return m_pTabs.get(); }
    DistortNode* getTab(int index) const;
    // False without tabs, or while some tab i runs its action tagged i.
    bool isActionEnd() const;

    // The three places of tab i.
    engine::Point leftPosition(int index) const;
    engine::Point rightPosition(int index) const;
    engine::Point selectedPosition(int index) const;

    // Animates the selection to tab k over 0.2 s: positions and corners together.
    void clickAction(int index);
    void onClickCallback(engine::Ref* object);
    // Registers the tabs anew, in child order, one frame from now.
    void refreshTouchPriority();
    void refresh(float dt);

private:
    void createDistortNodes(const std::vector<std::string>& pictures);
    void logChildOrder() const;

    engine::RefPtr<engine::Array> m_pTabs;
    int m_nSpacing = 0;
    int m_nSelectIndex = 0;
    float m_fDistort = 0;
    engine::WeakRef<engine::Ref> m_pSelectTarget;
    SelectHandler m_pSelectHandler = nullptr;
};
