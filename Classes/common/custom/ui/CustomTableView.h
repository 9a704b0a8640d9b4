#pragma once
// Recycled lists: the engine's table view with the hidden-ancestor check on
// touch and a partial refresh. A data source that cannot fill a row yet
// marks its index; when the row's data arrives, updateViewContent(false)
// refreshes exactly the marked rows that still have a cell.
//
// CustomTableViewGroup: side-by-side columns that page by their own view
// size on release and keep their sibling groups at the same offset.
#include <set>

#include "engine/layout/LayoutBindings.h"
#include "engine/layout/ScrollViewLoader.h"
#include "engine/ui/TableView.h"
#include "manager/ui/UILayoutLoader.h"

class CustomTableView : public engine::TableView, public engine::NodeLoaderListener {
public:
    UI_LAYOUT_CREATOR(CustomTableView)
    // The engine table's, with a zero view size and no container.
    bool init() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}

    void insertReloadIndex(unsigned int index) { m_reloadIndices.insert(index); }
    void eraseReloadIndex(unsigned int index) { m_reloadIndices.erase(index); }
    void clearReloadIndex() { m_reloadIndices.clear(); }
    const std::set<unsigned int>& getReloadIndices() const { return m_reloadIndices; }

    // True: forget the marks and reload everything. False: positions and
    // size again, fill rows that have no cell, then refresh the marked rows
    // that have one (in ascending order); the marks are gone afterwards.
    void updateViewContent(bool reload);
    // Every visible row is asked again, without a reload.
    void forceUpdateViewContent();
    // No cell left in use or in the pool.
    void clearAllCell();

protected:
    std::set<unsigned int> m_reloadIndices;
};

UI_LAYOUT_LOADER(CustomTableView, engine::ScrollViewLoader)

class CustomTableViewGroup : public CustomTableView {
public:
    UI_LAYOUT_CREATOR(CustomTableViewGroup)
    // The scroll reaction, then the siblings follow.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    // Gives this group's offset to every sibling group in one pass.
    void followMe();
    // Pages of the view's own size; the direction both does not snap.
    void relocateContainer(bool animated) override;
    // A group never glides: a drag snaps at once.
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    // Set while this group takes an offset from a sibling, so it does not pass it on again.
    bool m_bFollowing = false;
};

UI_LAYOUT_LOADER(CustomTableViewGroup, CustomTableViewLoader)

// A cell holding one content node of a layout class (T is a pointer type),
// added as its only child when the cell is made.
template <class T> class CustomTableViewCell_T : public engine::TableViewCell {
public:
    static CustomTableViewCell_T* create(T content) {
        auto* cell = engine::createNode<CustomTableViewCell_T>();
        if (cell && content) {
            cell->m_pContent = content;
            cell->addChild(content);
        }
        return cell;
    }
    T getContent() const { return m_pContent; }

private:
    T m_pContent = nullptr;
};
