/*
 * Keeps the lock button and lock sign of each warehouse page in step with whether that page is
 * open, and turns a press on a lock into a request for the activation popup. Loading resets the
 * content to one open page; later calls to SetActivePageNumber() can open more. Pages are counted
 * from 0 in the arrays and in SetActivePage(), but from 1 in the button names and in
 * onClickNotActivePage().
 */
#include "manager/ui/uimain/storehouse/UIScrollStoreHouse.h"

#include <utility>

#include "engine/base/Log.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/package/UIPack.h"

UI_LAYOUT_CREATE(UIScrollStoreHouse)

namespace {

const char* const kLockNames[UIScrollStoreHouse::kPages] = {
    "SHNotActivePage1", "SHNotActivePage2", "SHNotActivePage3", "SHNotActivePage4", "SHNotActivePage5"};
const char* const kSignNames[UIScrollStoreHouse::kPages] = {"SHNotActivePage1_01", "SHNotActivePage2_01",
                                                            "SHNotActivePage3_01", "SHNotActivePage4_01",
                                                            "SHNotActivePage5_01"};

} // namespace

template <std::size_t... I>
void UIScrollStoreHouse::addPageRows(UILayoutMembers<UIScrollStoreHouse>& rows, std::index_sequence<I...>) {
    (rows.push_back(uiElement<&UIScrollStoreHouse::m_arrLocks, I>(kLockNames[I])), ...);
    (rows.push_back(uiElement<&UIScrollStoreHouse::m_arrSigns, I>(kSignNames[I])), ...);
}

const UILayoutMembers<UIScrollStoreHouse>& UIScrollStoreHouse::layoutMembers() {
    // The lambda runs once, on the first call; later calls return the same table.
    static const UILayoutMembers<UIScrollStoreHouse> rows = [] {
        UILayoutMembers<UIScrollStoreHouse> made = {
            uiMember<&UIScrollStoreHouse::m_pStoreHouse1>("StoreHouse1"),
            uiMember<&UIScrollStoreHouse::m_pStoreHouse2>("StoreHouse2"),
            uiMember<&UIScrollStoreHouse::m_pStoreHouse3>("StoreHouse3"),
        };
        addPageRows(made, std::make_index_sequence<kPages>());
        return made;
    }();
    return rows;
}

const UILayoutButtons<UIScrollStoreHouse>& UIScrollStoreHouse::layoutButtons() {
    static const UILayoutButtons<UIScrollStoreHouse> rows = {
        UI_BUTTON_SELECTOR(UIScrollStoreHouse, SHNotActivePage1, "SHNotActivePage1:"),
        UI_BUTTON_SELECTOR(UIScrollStoreHouse, SHNotActivePage2, "SHNotActivePage2:"),
        UI_BUTTON_SELECTOR(UIScrollStoreHouse, SHNotActivePage3, "SHNotActivePage3:"),
        UI_BUTTON_SELECTOR(UIScrollStoreHouse, SHNotActivePage4, "SHNotActivePage4:"),
        UI_BUTTON_SELECTOR(UIScrollStoreHouse, SHNotActivePage5, "SHNotActivePage5:"),
    };
    return rows;
}

void UIScrollStoreHouse::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    OnReset();
}

// The order matters: SetActivePageNumber() closes nothing, so every page has to be closed before
// the first is opened.
void UIScrollStoreHouse::OnReset() {
    for (int page = 0; page < kPages; ++page)
        SetActivePage(page, false);
    SetActivePageNumber(1);
}

// An index outside 0 to 4 is logged and ignored. Lock and sign are checked separately, so a layout
// lacking one still updates the other.
void UIScrollStoreHouse::SetActivePage(int page, bool open) {
    if (page < 0 || page >= kPages) {
        engine::log("SetActivePage");
        return;
    }
    if (m_arrLocks[page])
        m_arrLocks[page]->setVisible(!open);
    if (m_arrSigns[page])
        m_arrSigns[page]->setVisible(!open);
}

// With 3, pages 0, 1 and 2 open and the locks of 3 and 4 stay as they were. With 7, the count is
// logged and cut to 5, which keeps the loop within the arrays. Zero or less opens nothing.
void UIScrollStoreHouse::SetActivePageNumber(int pages) {
    if (pages > kPages) {
        engine::log("SetActivePageNumber");
        pages = kPages;
    }
    for (int page = 0; page < pages; ++page)
        SetActivePage(page, true);
}

bool UIScrollStoreHouse::inner(engine::Node* button) const {
    return UIPack::insideScrollView(button, this);
}

// A press on a lock outside the visible part of the scroll view is dropped. Without a HUD or its
// logic the press has no effect. The page counts from 1 here: page 3 asks for position 3 + 2 = 5.
void UIScrollStoreHouse::onClickNotActivePage(int page, engine::Node* button) {
    if (!inner(button))
        return;
    UIMain_0316* hud = UIMain_0316::getExistingInstance();
    if (UIMainLogic* logic = hud ? hud->getUIMainLogic() : nullptr)
        logic->showBuyActiveItem(page + kPositionOffset, kShowTypeStorage);
}

void UIScrollStoreHouse::onClickButtonCallBack_SHNotActivePage1(engine::Ref* /*sender*/,
                                                                engine::ControlEvent /*event*/) {
    // The first page is never locked.
    engine::log("onClickButtonCallBack_NotActivePage1");
}

// Defines the press handlers that differ just in their page number. The cast gives null for a
// sender that is not a node, and that null is passed on.
#define UI_STOREHOUSE_LOCK(Page)                                                                             \
    void UIScrollStoreHouse::onClickButtonCallBack_SHNotActivePage##Page(engine::Ref* sender,                \
                                                                         engine::ControlEvent /*event*/) {   \
        onClickNotActivePage(Page, dynamic_cast<engine::Node*>(sender));                                     \
    }
UI_STOREHOUSE_LOCK(2)
UI_STOREHOUSE_LOCK(3)
UI_STOREHOUSE_LOCK(4)
UI_STOREHOUSE_LOCK(5)
#undef UI_STOREHOUSE_LOCK

CustomControlButton* UIScrollStoreHouse::getLockButton(int page) const {
    // An index out of range gives null, as does a page whose button the layout did not supply, so
    // callers must check.
    return page >= 0 && page < kPages ? m_arrLocks[page].get() : nullptr;
}

engine::Sprite* UIScrollStoreHouse::getLockSign(int page) const {
    return page >= 0 && page < kPages ? m_arrSigns[page].get() : nullptr;
}
