/*
 * Refreshes table rows, either all at once or just the marked ones, and keeps the sibling tables
 * of a group at one offset. A scroll of one group is handed on by followMe to the other groups
 * under the same parent, with m_bFollowing raised on the receiver to stop the echo. A release goes
 * through the group's own ccTouchEnded, which reports the touched cell and snaps by whole views.
 */
#include "common/custom/ui/CustomTableView.h"

#include <vector>

#include "common/custom/ui/NodeStaticMethod.h"
#include "common/custom/ui/ScrollViewSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/Touch.h"

UI_LAYOUT_CREATE(CustomTableView)
UI_LAYOUT_CREATE(CustomTableViewGroup)

bool CustomTableView::init() {
    return initWithViewSize(engine::Size(), nullptr);
}

bool CustomTableView::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    if (!NodeStaticMethod::hasVisibleParents(this))
        return false;
    return engine::TableView::ccTouchBegan(touch, event);
}

void CustomTableView::updateViewContent(bool reload) {
    if (reload) {
        m_reloadIndices.clear();
        reloadData();
        return;
    }
    updateCellPositions();
    updateContentSize();
    if (m_dataSource && m_dataSource->numberOfCellsInTableView(this) > 0) {
        // Runs before the marked rows are looked up, so that m_indices matches the rows now in
        // view.
        scrollViewDidScroll(this);
        // The set is copied: refreshing a row may mark rows again.
        const std::set<unsigned int> marked = m_reloadIndices;
        for (unsigned int index : marked)
            if (m_indices.count(index))
                updateCellAtIndex(index);
    }
    // Marks of rows out of view, and marks made during the refresh, are dropped here too.
    m_reloadIndices.clear();
}

void CustomTableView::forceUpdateViewContent() {
    // With no index listed as shown, the scroll pass takes the visible rows as new.
    m_indices.clear();
    scrollViewDidScroll(this);
}

void CustomTableView::clearAllCell() {
    // Index 0 is taken each time because the used list shrinks with every move. The freed list is
    // emptied last, as the moved cells end up there.
    while (m_cellsUsed->count() > 0)
        moveCellOutOfSight(static_cast<engine::TableViewCell*>(m_cellsUsed->objectAtIndex(0)));
    m_cellsFreed->removeAllObjects();
}

// --- groups ---

void CustomTableViewGroup::scrollViewDidScroll(engine::ScrollView* view) {
    CustomTableView::scrollViewDidScroll(view);
    if (!m_bFollowing)
        followMe();
}

void CustomTableViewGroup::followMe() {
    if (!getParent()) {
        ENGINE_CHECK_LINE();
        return;
    }
    const engine::Point offset = getContentOffset();
    // A copy of the child list, so that a reaction which adds or removes children does not disturb
    // the loop.
    const std::vector<engine::Ref*> siblings = getParent()->getChildren()->data();
    for (engine::Ref* child : siblings) {
        auto* group = dynamic_cast<CustomTableViewGroup*>(child);
        if (!group || group == this || group->getContentOffset() == offset)
            continue;
        // The follower's own reaction must not hand the offset back.
        group->m_bFollowing = true;
        group->setContentOffset(offset, false);
        group->m_bFollowing = false;
    }
}

void CustomTableViewGroup::relocateContainer(bool animated) {
    if (!m_container)
        return;
    const engine::Point old = m_container->getPosition();
    const engine::Point rest = clampedRest(*this);
    float x = rest.x, y = rest.y;
    // A page is one view size here, not a share of the content, and snapping starts from the
    // clamped rest.
    if (m_direction == engine::ScrollViewDirection::Vertical)
        y = snapToPage(y, m_viewSize.height, m_scrollDistance.y, kPageShareUpDown);
    else if (m_direction == engine::ScrollViewDirection::Horizontal)
        x = snapToPage(x, m_viewSize.width, m_scrollDistance.x, kPageShareSideways);
    if (x != old.x || y != old.y)
        setContentOffset(engine::Point(x, y), animated);
}

void CustomTableViewGroup::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // A hidden group reports and snaps nothing, but still lets go of the
    // touch: a touch kept would make it refuse every later one.
    if (m_touchedCell) {
        // Keeps the cell alive through the delegate calls, which may change the table.
        engine::RefPtr<engine::TableViewCell> cell = m_touchedCell;
        engine::Rect box = boundingBox();
        if (getParent())
            box.origin = getParent()->convertToWorldSpace(box.origin);
        const bool inside = isVisible() && touch && box.containsPoint(touch->getLocation());
        if (inside && m_tableViewDelegate) {
            m_tableViewDelegate->tableCellUnhighlight(this, cell.get());
            m_tableViewDelegate->tableCellTouched(this, cell.get());
        }
        m_touchedCell = nullptr;
    }
    if (m_touches->containsObject(touch)) {
        if (isVisible() && m_touches->count() == 1 && m_touchMoved)
            relocateContainer(true);
        m_touches->removeObject(touch);
    }
    // While another finger is still down the drag goes on, so the flags stay.
    if (m_touches->count() == 0) {
        m_dragging = false;
        m_touchMoved = false;
    }
}
