#pragma once
// The program's scroll view. For now it adds to the engine's view only the
// page settings and the one-page step the scripts use; the paged behaviour of
// the widget set comes with the widgets.
#include "engine/layout/ScrollViewLoader.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"

// Step directions of rolling: the content moves by one page.
enum DIR_ROLL { DIR_ROLL_UP = 0, DIR_ROLL_RIGHT = 1, DIR_ROLL_DOWN = 2, DIR_ROLL_LEFT = 3 };

class CustomScrollView : public engine::ScrollView {
public:
    static CustomScrollView* create();

    void setContainer(engine::Node* container) override;
    void setContentOffset(const engine::Point& offset, bool animated = false) override;
    void setContentOffsetInDuration(const engine::Point& offset, float duration) override;

    void setPageNum(int count) { m_nPageNum = count; }
    int getPageNum() const { return m_nPageNum; }
    void setIsOnePage(bool flag) { m_bIsOnePage = flag; }
    bool getIsOnePage() const { return m_bIsOnePage; }
    // Whether the content may move at all.
    void setMoveState(bool flag) { m_bMoveState = flag; }
    bool getMoveState() const { return m_bMoveState; }
    // One page (the view's size) in that direction, kept inside the content.
    void rolling(DIR_ROLL direction);

private:
    int m_nPageNum = 0;
    bool m_bIsOnePage = false;
    bool m_bMoveState = true;
};

UI_LAYOUT_LOADER(CustomScrollView, engine::ScrollViewLoader)
