#pragma once
// The window base of the paged item grids (the bag, the warehouse): pages of
// 4 rows of 5 cells over one container of the goods store. It draws the cells
// of the open pages only (icon button, count, short description and four
// badges), follows the page shown for the page marker, answers the
// container's callback events and opens the item information popup for a
// pressed cell, asking the server for the piece's dynamic information first
// when the client lacks it. A subclass binds the layout nodes and supplies
// the records, the page counts and the first cell's place.
#include <vector>

#include "common/Event/EventDefine.h"
#include "common/custom/ui/CustomScrollView2.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayoutBindings.h"
#include "engine/ui/Control.h"
#include "engine/ui/ScrollView.h"
#include "manager/sprite/items/PackageItem.h"
#include "manager/ui/UIBaseLayer.h"

class BaseGoods;

// What the grid does for one of the container's callback events.
enum class PackEventOp {
    Show,
    Hide,
    Update,
    UpdateAttribute,
    UpdateActivePages,
    UpdateItemNum,
    ClearAll,
    ItemNumById,
    ItemIndexById,
    WinInfo,
    Visible,
};

// One row of the grids' event table: the bag's event, the warehouse's (0
// for none) and the operation both stand for.
struct PackEventRow {
    int bag;
    int storage;
    PackEventOp op;
};

class UIPack : public UIBaseLayer,
               public engine::MemberVariableAssigner,
               public engine::SelectorResolver,
               public engine::NodeLoaderListener,
               public engine::ScrollViewDelegate {
public:
    static constexpr int kCellsPerPage = 20;
    static constexpr int kColumns = 5;
    // Tags of a cell's labels: the cell plus these.
    static constexpr int kCountTag = 10000;
    static constexpr int kDescriptionTag = 20000;
    // What onEvent answers for an event it does not handle (kept, not counted).
    static constexpr int kUnhandled = 3;

    // The container type: 1 worn equipment, 2 bag, 3 warehouse.
    explicit UIPack(int type);
    ~UIPack() override;

    // The whole event table, in event order.
    static const std::vector<PackEventRow>& eventTable();

    // Registers the window's events, then makes the badge dictionaries.
    bool init() override;
    // Sets up the paged view and the items layer once the layout has loaded.
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                   engine::Node* node) override;
    engine::SelMenuHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                          const std::string& selectorName) override;
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override;

    // Removes every cell node.
    virtual void OnReset();
    // Registers the container's events of the table (the subclass says which).
    virtual void registerEvent() {}
    // The table's events, and the look-up answer (event 30) while waiting
    // for one. Handled events answer 1 (the one-shot answer 0); any other
    // answers kUnhandled after the check line.
    virtual int onEvent(Events::EventInfo& info);
    virtual void hideChild() {}
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override { (void)view; }
    // The number of pages of the grid's view; 0 in the base.
    virtual int numberOfCellsInView(engine::Node* view);
    // One page: the content's width over the page count, by its height.
    virtual engine::Size cellSizeForView(engine::Node* view);
    // The page of an offset, kept within the pages.
    virtual int indexFromOffset(const engine::Point& offset);
    // The page of an offset, not clamped; 0 while a page has no size.
    virtual int _indexFromOffset(const engine::Point& offset);
    // Moves the page marker onto the page's dot (nothing without such a dot).
    virtual void selectTag(int page);
    // The press road of a cell (the button is the one remembered as pressed).
    virtual void onClickItemCallbackEx(PackageItem* item);
    // The container's records keyed by cell; null in the base.
    virtual engine::IntDictionary* getItems();
    // The first cell's position and a cell's size; false in the base.
    virtual bool getFirstItemBtnAttr(engine::Point& first, engine::Size& cell);
    virtual int getActivePageNumber() { return 0; }
    virtual void setItemNum(int count, int capacity) { (void)count, (void)capacity; }
    // The sum of the counts of the records of a goods id, records whose
    // expire state is 1 left out.
    virtual int getItemNumByItemID(int goodsId);
    // The cell of the first record of a goods id in the order the records
    // were stored; -1 for none.
    virtual int getItemIndexByItemID(int goodsId);
    // Uses the goods of a cell; 1 when a request went, 0 in the base.
    virtual int useItem(int goodsId, int cell);
    // Toggles the window; shown, it is redrawn.
    virtual void showUI();
    // Hides a shown window and raises 194 (the item popup closes).
    virtual void hideUI();
    virtual void updateUI();
    virtual void updateActivePageNumber() {}
    virtual void updateAttribute() {}
    virtual void updateItemNum();
    virtual void updateAllItem();
    virtual void updatePageItem(int page);
    virtual void updateOneItem(int cell, const engine::Point& position, const engine::Size& size);

    // The press callback every cell button gets.
    void onClickItemCallback(engine::Ref* sender, engine::ControlEvent event);

    // Whether a node of a grid's page content lies strictly inside the view
    // showing that content (the content's parent); false when the node, its
    // parent or the view is missing. Only such a lock button acts.
    static bool insideScrollView(const engine::Node* button, const engine::Node* content);

    // The first cell of the container; -1 for a type without cells here.
    int getBeginIndex() const;
    int getType() const { return m_nType; }
    // The button pressed last, or null.
    PackageItem* getSelectItem() const { return m_pSelectItem.get(); }
    // The piece whose single decomposition went to the server unconfirmed:
    // the server's confirmation box answers for that piece only, once.
    void setResolvePiece(int cell, int goodsId);
    // The pending piece, forgotten as it is taken; false when there is none.
    bool takeResolvePiece(int& cell, int& goodsId);
    CustomScrollView21* getScrollView() const { return m_pScrollView.get(); }
    engine::Layer* getItemsLayer() const { return m_pItemsLayer.get(); }
    engine::Sprite* getPageMarker() const { return m_pPageMarker.get(); }
    // The cell's nodes, null when it has none.
    PackageItem* getCellButton(int cell) const;
    engine::LabelTTF* getCountLabel(int cell) const;
    engine::LabelTTF* getDescriptionLabel(int cell) const;
    // The badge of a cell: 0 quality frame, 1 bound mark, 2 unusable
    // overlay, 3 time-limit badge.
    engine::Sprite* getBadge(int badge, int cell) const;

protected:
    // Registers the window for its column of the event table.
    void registerTableEvents();
    // Binds the grid's own nodes when a subclass's table names them.
    void setScrollView(CustomScrollView21* view);
    void setPageMarker(engine::Sprite* marker) { m_pPageMarker = marker; }
    void setPageDots(std::vector<engine::RefPtr<engine::Sprite>> dots) { m_vecPageDots = std::move(dots); }

private:
    // The records' dictionaries of the four badges.
    static constexpr int kBadges = 4;
    void clearCell(int cell);
    void buildCell(int cell, BaseGoods* record, const engine::Point& position, const engine::Size& size);
    void updateBadges(int cell, BaseGoods* record);
    // Whether the remembered button is still one of the drawn cells.
    bool selectedStillShown() const;
    void waitForLookUp(int point);
    int onLookUpAnswer(Events::EventInfo& info);
    const PackEventRow* rowOf(int event) const;

    int m_nType;
    engine::RefPtr<CustomScrollView21> m_pScrollView;
    engine::RefPtr<engine::Layer> m_pItemsLayer;
    engine::RefPtr<engine::Sprite> m_pPageMarker;
    std::vector<engine::RefPtr<engine::Sprite>> m_vecPageDots;
    engine::RefPtr<engine::IntDictionary> m_arrBadges[kBadges];
    engine::RefPtr<PackageItem> m_pSelectItem;
    int m_nResolveCell = -1;
    int m_nResolveGoodsId = 0;
};
