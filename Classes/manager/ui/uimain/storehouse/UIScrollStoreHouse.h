#pragma once
// The content of the warehouse's paged view: three markers giving the first
// cell's place and a cell's size, and per page a lock button and a lock
// sign, shown while the page is closed. A refresh only opens pages; a reset
// closes all but the first.
#include <array>

#include "common/custom/ui/CustomControlButton.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/layout/LayerLoaders.h"
#include "manager/ui/UILayoutLoader.h"
#include "manager/ui/UILayoutWindow.h"

class UIScrollStoreHouse : public UILayoutWindow<UIScrollStoreHouse>, public engine::NodeLoaderListener {
public:
    static constexpr int kPages = 5;
    // The lock of page k asks the activation popup for this position plus k.
    static constexpr int kPositionOffset = 2;
    static constexpr int kShowTypeStorage = 3;

    UI_LAYOUT_CREATOR(UIScrollStoreHouse)
    static const UILayoutMembers<UIScrollStoreHouse>& layoutMembers();
    static const UILayoutButtons<UIScrollStoreHouse>& layoutButtons();
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Closes every page, then opens the first.
    virtual void OnReset();
    // Page index 0 to 4: its lock and sign show while it is closed.
    void SetActivePage(int page, bool open);
    // Opens pages 0 to n - 1 (all five for more); closes none.
    void SetActivePageNumber(int pages);
    // Whether the button lies inside the visible part of the scroll view.
    bool inner(engine::Node* button) const;
    // The lock of page k (2 to 5) pressed: the activation popup for its
    // position, when the lock can be seen.
    void onClickNotActivePage(int page, engine::Node* button);

    UI_BUTTON_HANDLER(SHNotActivePage1)
    UI_BUTTON_HANDLER(SHNotActivePage2)
    UI_BUTTON_HANDLER(SHNotActivePage3)
    UI_BUTTON_HANDLER(SHNotActivePage4)
    UI_BUTTON_HANDLER(SHNotActivePage5)

    CustomControlButton* getLockButton(int page) const;
    engine::Sprite* getLockSign(int page) const;
    engine::Sprite* getFirstCellMarker() const { return m_pStoreHouse1.get(); }
    engine::Sprite* getRightCellMarker() const { return m_pStoreHouse2.get(); }
    engine::Sprite* getBelowCellMarker() const { return m_pStoreHouse3.get(); }

private:
    template <std::size_t... I>
    static void addPageRows(UILayoutMembers<UIScrollStoreHouse>& rows, std::index_sequence<I...>);

    engine::RefPtr<engine::Sprite> m_pStoreHouse1;
    engine::RefPtr<engine::Sprite> m_pStoreHouse2;
    engine::RefPtr<engine::Sprite> m_pStoreHouse3;
    std::array<engine::RefPtr<CustomControlButton>, kPages> m_arrLocks;
    std::array<engine::RefPtr<engine::Sprite>, kPages> m_arrSigns;
};
UI_LAYOUT_LOADER(UIScrollStoreHouse, engine::LayerLoader)
