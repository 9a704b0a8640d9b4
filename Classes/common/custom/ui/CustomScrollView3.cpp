/*
 * Settles a drag on a page of fixed size and scrolls to a page on request. Both paths store the
 * new page in m_nCurrentPage without waiting for the movement and report it through callHandler,
 * the release at once and scrollToPage after its duration. Offsets run from 0 downwards, so page n
 * lies at -(n - 1) page sizes.
 */
#include "common/custom/ui/CustomScrollView3.h"

#include <cmath>
#include <cstdlib>

#include "common/custom/ui/ScrollViewSupport.h"
#include "engine/scene/actions/CompositeActions.h"
#include "engine/scene/actions/InstantActions.h"
#include "engine/script/LuaEngine.h"

UI_LAYOUT_CREATE(CustomScrollView3)

CustomScrollView3::~CustomScrollView3() {
    // 0 stands for no script handler, here and in callHandler.
    if (m_nScriptHandler)
        engine::LuaEngine::defaultEngine()->removeHandler(m_nScriptHandler);
}

bool CustomScrollView3::init() {
    engine::ScrollView::init();
    return true;
}

void CustomScrollView3::setPageChangedCallBack(int handler) {
    m_nScriptHandler = handler;
}

void CustomScrollView3::setPageChangedCallBack(engine::Ref* target, PageCallback fn) {
    // An owner that goes before the view must set null here first, as callHandler calls through
    // this pointer.
    m_pTarget = target;
    m_pCallback = fn;
}

void CustomScrollView3::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    if (m_bMoveState)
        engine::ScrollView::ccTouchMoved(touch, event);
}

void CustomScrollView3::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::ScrollView::ccTouchEnded(touch, event);
    if (m_direction != engine::ScrollViewDirection::Horizontal &&
        m_direction != engine::ScrollViewDirection::Vertical)
        return;
    // The settle replaces the glide the release may have started.
    unscheduleAllSelectors();
    const bool horizontal = m_direction == engine::ScrollViewDirection::Horizontal;
    const float p = horizontal ? m_pageSize.width : m_pageSize.height;
    // A page under one point cannot be settled on.
    if (p < 1 || !m_container)
        return;
    const engine::Point offset = getContentOffset();
    const float o = horizontal ? offset.x : offset.y;
    // The remainder keeps the sign of the offset. With pages of 100, offset -260 leaves -60, which
    // is past half a page: the target is -300 and the distance 40, or 0.05 s at speed 800. Offset
    // -230 leaves -30 and goes back 30 points to -200.
    const float r = static_cast<float>(static_cast<int>(o) % static_cast<int>(p));
    float target, distance;
    if (r < -0.5f * p) {
        target = o - r - p;
        distance = r + p;
    } else {
        target = o - r;
        distance = std::fabs(std::trunc(r));
    }
    // The last page starts one page before the end of the content: 1000 points with pages of 100
    // stop at -900.
    const float content = horizontal ? getContentSize().width : getContentSize().height;
    if (std::fabs(std::trunc(target)) > content - p)
        target = -(content - p);
    const engine::Point to = horizontal ? engine::Point(target, 0) : engine::Point(0, target);
    if (m_nSpeed > 0)
        setContentOffsetInDuration(to, distance / m_nSpeed);
    else
        setContentOffset(to, false);
    // Target -300 with pages of 100 is page 4. A settle that returns to the current page reports
    // nothing.
    const int page = static_cast<int>(std::fabs(std::trunc(target / p))) + 1;
    if (page != m_nCurrentPage) {
        m_nCurrentPage = page;
        callHandler();
    }
}

void CustomScrollView3::scrollToPage(int page, bool jump, float duration) {
    if (page == m_nCurrentPage)
        return;
    const bool horizontal = m_direction == engine::ScrollViewDirection::Horizontal;
    const bool vertical = m_direction == engine::ScrollViewDirection::Vertical;
    // The jump leaves one page to glide over: from page 2 to page 7 with pages of 100, the content
    // is put at -500 and then glides to -600.
    if (jump && std::abs(page - m_nCurrentPage) > 1) {
        if (horizontal)
            setContentOffset(engine::Point(-m_pageSize.width * (page - 2), 0), false);
        else if (vertical)
            setContentOffset(engine::Point(0, -m_pageSize.height * (page - 2)), false);
    }
    // Set before the glide, so a repeated request for this page returns at the top, and a further
    // request changes the page that an earlier delayed callback reports.
    m_nCurrentPage = page;
    if (horizontal)
        setContentOffsetInDuration(engine::Point(-m_pageSize.width * (page - 1), 0), duration);
    else if (vertical)
        setContentOffsetInDuration(engine::Point(0, -m_pageSize.height * (page - 1)), duration);
    runAction(engine::Sequence::create(engine::DelayTime::create(duration),
                                       engine::CallFuncN::create(this, &CustomScrollView3::scrollPageEnd)));
}

void CustomScrollView3::callHandler() {
    if (m_pTarget && m_pCallback)
        (m_pTarget->*m_pCallback)(static_cast<float>(m_nCurrentPage));
    if (m_nScriptHandler)
        engine::LuaEngine::defaultEngine()->executeScheduleHandler(m_nScriptHandler,
                                                                   static_cast<float>(m_nCurrentPage));
}

void CustomScrollView3::scrollPageEnd(engine::Node*) {
    callHandler();
}

void CustomScrollView3::topContent() {
    showContentEnd(*this, ContentEnd::Top, false);
}

void CustomScrollView3::leftContent() {
    showContentEnd(*this, ContentEnd::Left, false);
}

void CustomScrollView3::bottomContent() {
    showContentEnd(*this, ContentEnd::Bottom, false);
}

void CustomScrollView3::rightContent() {
    showContentEnd(*this, ContentEnd::Right, false);
}
