#pragma once
// The bag page of the chat insert panel: one page of twenty item slots per
// open bag page, kept in step with the bag, a dot per page with a marker on
// the page shown, and a pressed item handed to whichever text box takes it
// (event 444).
#include <vector>

#include "common/Event/EventDefine.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/base/WeakRef.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/UIBaseLogic.h"

namespace engine {
class NodeLoader;
}
class CustomScrollView;
class UIChatInsert;
class UIScrollChatInsert02;

class UIChatPackLogic : public UIBaseLogic, public engine::ScrollViewDelegate {
public:
    static constexpr int kCellsPerPage = 20;
    // The bag's first cell.
    static constexpr int kFirstCell = 100;
    static constexpr const char* kPageLayout = "20130603/Files/Chat/UIScrollChatInsert02.ccbi";
    static constexpr const char* kDotFrame = "ui_CommonItemPackageNumBg.png";

    // A new controller over the panel's bag view, auto-released.
    static UIChatPackLogic* create(CustomScrollView* bagView, UIChatInsert* panel);
    ~UIChatPackLogic() override;

    virtual void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader);
    virtual bool init();
    // Events 6 and 8 (the bag changed), 386 (the bag tab) and 387.
    virtual void registerEvent();
    virtual int onEvent(Events::EventInfo& info);
    virtual void hideChild() {}
    // The page marker follows the page the view stopped on.
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override { (void)view; }
    // One page of the bag view.
    virtual engine::Size cellSizeForView(engine::ScrollView* view);
    // The page of an offset, kept within the pages.
    virtual int indexFromOffset(const engine::Point& offset);
    virtual int _indexFromOffset(const engine::Point& offset);
    // The marker onto the page's dot (nothing past the dots).
    virtual void selectTag(int page);
    // The bag's goods by cell; null after the check line.
    virtual engine::IntDictionary* getItems();
    // The own player's open bag pages.
    virtual int getActivePageNumber();
    virtual int getItemNumByItemID(int goodsId);
    virtual int getItemIndexByItemID(int goodsId);
    virtual void showUI();
    // Hides the whole panel.
    virtual void hideUI();
    virtual void updateUI();
    // One page per open bag page, each filled from the bag.
    virtual void updateAllItem();
    virtual void updatePageItem(int page);
    virtual void updateOneItem(int page, int cell);

    // A filled slot's press (the slot's user object is its cell): raises 444.
    void onClickItemCallback(engine::Ref* userObject);

    CustomScrollView* getBagView() const { return m_pBagView.get(); }
    std::size_t getPageCount() const { return m_vecPages.size(); }
    UIScrollChatInsert02* getPage(std::size_t i) const;
    std::size_t getDotCount() const { return m_vecDots.size(); }
    engine::Sprite* getDot(std::size_t i) const {
        return i < m_vecDots.size() ? m_vecDots[i].get() : nullptr;
    }
    engine::Sprite* getMarker() const { return m_pMarker.get(); }

private:
    // One dot per page, centred on L2btn4 at L2btn3's spacing; the marker on the first.
    void setPageTag(int pages);
    float pageWidth() const;

    engine::WeakRef<CustomScrollView> m_pBagView;
    int m_nGoodsType = 2;
    engine::WeakRef<engine::Sprite> m_pMarker;
    std::vector<engine::RefPtr<engine::Sprite>> m_vecDots;
    std::vector<engine::RefPtr<UIScrollChatInsert02>> m_vecPages;
    engine::WeakRef<UIChatInsert> m_pPanel;
};
