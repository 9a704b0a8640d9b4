#pragma once
// A two-level expandable list read from a property list: a column of parent
// buttons, each with a hidden panel of child buttons that opens below it when
// the parent is clicked, at most one open at a time, all in a vertical
// scroll view of 500 x 350 points.
//
// The file's root dictionary holds "frames": one entry per parent, in the
// file's order, keyed by the parent's title; its value is a dictionary whose
// values are the titles of that parent's children. Parent i has tag i, its
// child j tag j + 10 i (so the tags of a parent with ten or more children run
// into the next parent's; the clicks only log them).
#include <string>

#include "engine/base/Array.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Control.h"

namespace engine {
class ControlButton;
class ScrollView;
} // namespace engine

class CustomTree : public engine::Layer {
public:
    static constexpr float kViewWidth = 500;
    static constexpr float kViewHeight = 350;
    static constexpr int kChildIndent = 25;

    // Null when the layer cannot be made or the file is not a dictionary.
    static CustomTree* createWithPlist(const std::string& file);
    ~CustomTree() override;

    bool initTree(const std::string& file);

    // A control button of the title ("Marker Felt" 30, white) on a clear
    // background, anchored at (0, 0.5), calling `handler` of this tree on
    // touch up inside.
    engine::ControlButton* standardButtonWithTitle(const std::string& title,
                                                   void (CustomTree::*handler)(engine::Ref*,
                                                                               engine::ControlEvent));
    // Shown at scale 1, or hidden at scale 0 so that it has no touch area either.
    void setLayerVisibleAndTouch(engine::Node* layer, bool visible);

    // Opens the parent's panel, or closes it when it was open.
    void onClickParenControlButtonCallBack(engine::Ref* sender, engine::ControlEvent event);
    void onClickChildControlButtonCallBack(engine::Ref* sender, engine::ControlEvent event);

    // Index = the parent's place.
    engine::Array* getParentButtons() const { return m_parentButtons.get(); }
    engine::Array* getChildPanels() const { return m_childPanels.get(); }
    engine::Layer* getContainer() const { return m_container; }
    engine::ScrollView* getScrollView() const { return m_scrollView; }
    int getChildIndent() const { return m_childIndent; }
    const engine::Size& getViewSize() const { return m_viewSize; }

private:
    engine::ControlButton* parentButton(std::size_t index) const;
    engine::Layer* childPanel(std::size_t index) const;
    // The closed place of parent k: counted down from the container's top.
    float closedY(std::size_t index) const;

    int m_childIndent = 0;
    engine::RefPtr<engine::Array> m_parentButtons;
    engine::RefPtr<engine::Array> m_childPanels;
    engine::Layer* m_container = nullptr;
    engine::Size m_viewSize;
    engine::ScrollView* m_scrollView = nullptr;
};
