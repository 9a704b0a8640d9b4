#pragma once
// The engine's scroll view with the hidden-ancestor check on touch, a
// forgetful exit (a view that leaves the scene drops the touches it held, so
// it takes new ones when it is back) and jumps to its ends.
#include "engine/layout/ScrollViewLoader.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"

class CustomScrollView2 : public engine::ScrollView {
public:
    UI_LAYOUT_CREATOR(CustomScrollView2)

    void onExit() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // With the glide-off flag the touch is let go before the release handling sees it.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Clears the drag flags and the touches held.
    void onResetTouch();
    // The top end, the bottom end, the left end and the right end of the content.
    void toContentTop(bool animated);
    void toContentBottom(bool animated);
    void toContentLeft(bool animated);
    void toContentRight(bool animated);

    // A release neither glides nor snaps; nothing sets it but tests.
    bool m_bNoGlide = false;
};

UI_LAYOUT_LOADER(CustomScrollView2, engine::ScrollViewLoader)

// The pager of the item grids: the page count, valid page count and snap
// flag are written by the owner. Pages turn with the thresholds of the paged
// views, in the direction of the engine's last drag step; a left drag can
// rest on page V at most (the first page not yet activated).
class CustomScrollView21 : public CustomScrollView2 {
public:
    UI_LAYOUT_CREATOR(CustomScrollView21)

    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void relocateContainer(bool animated) override;
    void verifyPoint(float& x, float& y, const engine::Point& direction) const;

    unsigned int m_nPageNum = 0;
    unsigned int m_nValidPageNum = 0;
    bool m_bIsOnePage = false;
};

UI_LAYOUT_LOADER(CustomScrollView21, engine::ScrollViewLoader)
