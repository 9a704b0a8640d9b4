#pragma once
// A pager with a fixed page size: a release settles the content on a page
// boundary at a constant speed, pages count from 1, and the owner (a member
// function or a script function) hears of every page change.
#include "engine/layout/ScrollViewLoader.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UILayoutLoader.h"

class CustomScrollView3 : public engine::ScrollView {
public:
    using PageCallback = void (engine::Ref::*)(float page);
    template <class T> static PageCallback pageCallback(void (T::*fn)(float)) {
        return static_cast<PageCallback>(fn);
    }

    UI_LAYOUT_CREATOR(CustomScrollView3)
    ~CustomScrollView3() override;
    bool init() override;

    void setPageSize(const engine::Size& size) { m_pageSize = size; }
    const engine::Size& getPageSize() const { return m_pageSize; }
    // Points per second; 0 or less settles at once.
    void setSpeed(int speed) { m_nSpeed = speed; }
    int getCurrentPage() const { return m_nCurrentPage; }
    // Off: the finger no longer scrolls the view; releases still settle.
    void setMoveState(bool flag) { m_bMoveState = flag; }
    bool getMoveState() const { return m_bMoveState; }

    // A script function called with the page; the view removes it when it goes.
    void setPageChangedCallBack(int handler);
    // Not held with a reference.
    void setPageChangedCallBack(engine::Ref* target, PageCallback fn);

    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    // The settle on the nearest page boundary, the last page at most.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Over `duration` to the page; with `jump` and more than one page to go,
    // first without animation to the page before the target.
    void scrollToPage(int page, bool jump, float duration);
    // The page callback with the current page, then the script handler.
    void callHandler();
    void scrollPageEnd(engine::Node* node);

    void topContent();
    void leftContent();
    void bottomContent();
    void rightContent();

private:
    engine::Size m_pageSize{100, 100};
    int m_nSpeed = 800;
    int m_nCurrentPage = 1;
    engine::Ref* m_pTarget = nullptr;
    PageCallback m_pCallback = nullptr;
    int m_nScriptHandler = 0;
    bool m_bMoveState = true;
};

UI_LAYOUT_LOADER(CustomScrollView3, engine::ScrollViewLoader)
