#pragma once
// The content of the bag's paged view: per page its normal and VIP
// backgrounds, the lock button over a closed page and the page's three lock
// signs (_00 a page that can be bought, _01 and _02 the two VIP pages), and
// three markers of the first cell, the cell right of it and the one below.
// It remembers how many pages are open and how many of them the VIP level
// opened; a refresh only opens pages, a reset locks all but the first.
#include <array>

#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "engine/ui/ControlButton.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIScrollPackage : public UILayoutWindow<UIScrollPackage>, public engine::NodeLoaderListener {
public:
    static constexpr int kPages = 9;
    // Pages from this index on are the VIP pages at reset.
    static constexpr int kFirstVipPage = 7;
    // The six nodes of a page, in the order of the lists.
    enum PageNode { kCustom, kVip, kLock, kSign00, kSign01, kSign02, kPageNodes };

    UI_LAYOUT_CREATOR(UIScrollPackage)
    static const UILayoutMembers<UIScrollPackage>& layoutMembers();
    static const UILayoutButtons<UIScrollPackage>& layoutButtons();
    // The lock buttons' selectors "NotActivePage1:" to "NotActivePage9:" go
    // to the lock handler set by the window holding the grid.
    engine::SelControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                            const std::string& selectorName) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    void OnReset();
    // Page i (0 to 8): open shows the normal background, closed the VIP
    // background, the lock and its signs.
    void SetActivePage(int page, bool open);
    // Opens pages 1 to n and remembers n; closes none.
    void SetActivePageNumber(int pages);
    // The visuals of the pages the VIP level opens (v of them), over the
    // remembered open pages.
    void SetVipActivePageNumber(int vipPages);

    // Where a lock press goes: the handler is called with the lock button.
    void setLockHandler(engine::Ref* target, engine::SelControlHandler handler);
    void onClickNotActivePage(engine::Ref* sender, engine::ControlEvent event);

    // The node of a page (0 to 8); null outside or when the layout has none.
    engine::Node* getPageNode(int page, PageNode node) const;
    // The lock button of a page, 0 to 8.
    engine::ControlButton* getLockButton(int page) const;
    // The page (1 to 9) of a lock button; 0 for another node.
    int pageOfLock(const engine::Ref* button) const;
    engine::Sprite* getFirstCellMarker() const { return m_pbg1.get(); }
    engine::Sprite* getRightCellMarker() const { return m_pbg2.get(); }
    engine::Sprite* getBelowCellMarker() const { return m_pbg3.get(); }
    int getActivePageNumber() const { return m_nActivePageNumber; }
    int getVipActivePageNumber() const { return m_nVipActivePageNumber; }

    template <int List, int Page> static bool assignPageNode(UIScrollPackage& window, engine::Node* node) {
        if (List == kLock) {
            auto* button = dynamic_cast<engine::ControlButton*>(node);
            window.m_arrPages[List][Page].reset(button);
            return button || !node;
        }
        if (List == kCustom || List == kVip) {
            window.m_arrPages[List][Page].reset(node);
            return true;
        }
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        window.m_arrPages[List][Page].reset(sprite);
        return sprite || !node;
    }

    template <int List, int Page> static bool pageNodeBound(const UIScrollPackage& window) {
        return static_cast<bool>(window.m_arrPages[List][Page]);
    }

private:
    void show(int page, PageNode node, bool visible);
    // Pages v of the VIP level cannot open yet: lock and the sign of their own.
    void lockVipPage(int page, PageNode sign);

    std::array<std::array<engine::RefPtr<engine::Node>, kPages>, kPageNodes> m_arrPages;
    engine::RefPtr<engine::Sprite> m_pbg1;
    engine::RefPtr<engine::Sprite> m_pbg2;
    engine::RefPtr<engine::Sprite> m_pbg3;
    int m_nActivePageNumber = 0;
    int m_nVipActivePageNumber = 0;
    engine::Ref* m_pLockTarget = nullptr;
    engine::SelControlHandler m_lockHandler = nullptr;
};
UI_LAYOUT_LOADER(UIScrollPackage, engine::LayerLoader)
