#pragma once
// The common scroll view of the game's windows. On the engine's view it adds:
// - paging: with a page count set, a release snaps the content to a page,
//   the next one in the direction of the last movement once the content went
//   more than 10 % (sideways) or 20 % (up and down) of a page past a
//   boundary; a valid page count limits how far along the pages it may rest;
// - stepping by one page (rolling) for the arrow buttons of paged windows;
// - button management: after every movement each listed button learns
//   whether its box meets the visible area (a button out of view takes no
//   touch), and the first movement of a drag resets the listed nodes' scale;
// - the scroll position as a percentage and the resting side, to an owner.
// It refuses touches and drags under a hidden ancestor and can be frozen
// (setMoveState(false)).
#include "engine/base/Array.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"

// Step directions of rolling (the content moves by one page).
enum DIR_ROLL { DIR_ROLL_UP = 0, DIR_ROLL_RIGHT = 1, DIR_ROLL_DOWN = 2, DIR_ROLL_LEFT = 3 };

class CustomScrollView : public engine::ScrollView {
public:
    // The owner's callbacks get an engine Integer holding the value.
    using ScrollCallback = void (engine::Ref::*)(engine::Ref* value);
    template <class T> static ScrollCallback callback(void (T::*fn)(engine::Ref*)) {
        return static_cast<ScrollCallback>(fn);
    }

    UI_LAYOUT_CREATOR(CustomScrollView)
    // The engine view's (200 x 200, an empty container), then the empty list of buttons.
    bool init() override;

    // Clipped and bouncing.
    void setContainer(engine::Node* container) override;
    // Refused under a hidden ancestor.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // --- paging ---
    // The page count and the valid page count; 0 means no paging.
    void setPageNum(int count);
    int getPageNum() const { return m_nPageNum; }
    void setValidPageNum(int count) { m_nValidPageNum = count; }
    int getValidPageNum() const { return m_nValidPageNum; }
    // A release snaps at once instead of gliding first.
    void setIsOnePage(bool flag) { m_bIsOnePage = flag; }
    bool getIsOnePage() const { return m_bIsOnePage; }
    // Whether a drag may move the content (the touch is taken either way).
    void setMoveState(bool flag) { m_bMoveState = flag; }
    bool getMoveState() const { return m_bMoveState; }
    // A nudge of 0.3 pages in the direction, then the animated snap.
    void rolling(DIR_ROLL direction);
    // The page shown, from 0 (vertical views count from the bottom end); 0 without paging.
    int getCurrontPageNum() const;
    // How many positions the page arrows can step through; 0 without paging.
    int getSlideNum() const;
    // Limits a snap target to the valid pages.
    void verifyPoint(float& x, float& y, const engine::Point& direction) const;

    // --- position ---
    // Back into the offsets and, with paging, onto a page.
    void relocateContainer(bool animated) override;
    bool getStoppedAnimatedScroll() const { return m_bStoppedAnimatedScroll; }
    bool isMoved() const { return m_bIsMoved; }
    // The top end of the content shown; the left end; the bottom end; the right end.
    void topContent();
    void leftContent();
    void bottomContent();
    void rightContent();

    // --- buttons ---
    // On: lists every direct child of the container and runs the button pass.
    void setHideEvent(bool flag);
    bool getHideEvent() const { return m_bHideEvent; }
    // The button pass over the listed nodes.
    void reSetButtonEvent();
    // Scale 1 for every listed node.
    void openButtonEvent();
    // Lists the node when it is a control button, else its button descendants.
    void addButton(engine::Node* node);
    // The button pass over the children of one node (the flag is not used).
    void setButtonState(engine::Node* node, bool flag = true);
    // The node's box placed at the point (anchor counted, scale not).
    static engine::Rect getItemRect(const engine::Point& point, engine::Node* node);
    engine::Array* getListedNodes() const { return m_pNodes.get(); }

    // --- owner callbacks (no reference on the target is held) ---
    // The percentage 0 (bottom end) to 100 (top end) after moves and glides.
    void bindingCSprite(engine::Ref* target, ScrollCallback fn);
    // -1 when the content rests below 0, else 1, during glides.
    void RegisterPageLogic(engine::Ref* target, ScrollCallback fn);

protected:
    void deaccelerateScrolling(float dt) override;
    void stoppedAnimatedScroll(engine::Node* node) override;

private:
    // Content size / page count along each axis.
    engine::Size pageSize() const;
    // The view's rectangle, inset by 0.01 on every side, in its own space.
    engine::Rect visibleArea() const;
    // The button pass for one node placed at its own position.
    void passButton(engine::Node* node, const engine::Rect& visible);
    void reportPercentage();

    bool m_bHideEvent = false;
    bool m_bStoppedAnimatedScroll = true;
    int m_nPageNum = 0;
    int m_nValidPageNum = 0;
    bool m_bIsOnePage = false;
    bool m_bIsMoved = false;
    bool m_bMoveState = true;
    engine::RefPtr<engine::Array> m_pNodes;
    engine::Point m_lastMove;
    engine::Ref* m_pPercentTarget = nullptr;
    ScrollCallback m_pPercentFn = nullptr;
    engine::Ref* m_pPageTarget = nullptr;
    ScrollCallback m_pPageFn = nullptr;
};

UI_LAYOUT_LOADER(CustomScrollView, engine::ScrollViewLoader)
