/*
 * Shows which of the bag's nine pages are open, purely by showing and hiding six nodes per page.
 * Loading ends in OnReset. A refresh needs SetActivePageNumber before SetVipActivePageNumber,
 * because the second reads the count the first remembers and repaints backgrounds the first has
 * set to normal. Presses on the lock buttons meet in one handler, which passes them to the
 * registered target.
 */
#include "manager/ui/uimain/package/UIScrollPackage.h"

#include <cstdio>
#include <string>
#include <utility>

#include "engine/base/Log.h"

UI_LAYOUT_CREATE(UIScrollPackage)

namespace {

constexpr const char* kLockSelector = "NotActivePage";

// The member names of the six lists, pages counted from 1.
std::string pageNodeName(int list, int page) {
    // Same order as PageNode, because the list number picks the format. List 2 with page 0 gives
    // NotActivePage1.
    static const char* const formats[UIScrollPackage::kPageNodes] = {
        "ScrollPackageNode%dCustom", "ScrollPackageNode%dVIP", "NotActivePage%d",
        "NotActivePage%d_00",        "NotActivePage%d_01",     "NotActivePage%d_02",
    };
    char name[40];
    std::snprintf(name, sizeof name, formats[list], page + 1);
    return name;
}

// One flat index covers all lists: I / 9 is the list and I % 9 the page, so I = 20 is list 2, page
// 2, named NotActivePage3.
template <std::size_t... I>
void addPageRows(UILayoutMembers<UIScrollPackage>& rows, std::vector<std::string>& names,
                 std::index_sequence<I...>) {
    constexpr int pages = UIScrollPackage::kPages;
    (names.push_back(pageNodeName(static_cast<int>(I) / pages, static_cast<int>(I) % pages)), ...);
    std::size_t at = names.size() - sizeof...(I);
    (rows.push_back(
         {names[at++].c_str(),
          &UIScrollPackage::assignPageNode<I / UIScrollPackage::kPages, I % UIScrollPackage::kPages>,
          &UIScrollPackage::pageNodeBound<I / UIScrollPackage::kPages, I % UIScrollPackage::kPages>}),
     ...);
}

} // namespace

const UILayoutMembers<UIScrollPackage>& UIScrollPackage::layoutMembers() {
    static std::vector<std::string> names;
    static const UILayoutMembers<UIScrollPackage> rows = [] {
        UILayoutMembers<UIScrollPackage> made;
        // The rows keep c_str pointers into these strings, so the vector must not reallocate while
        // it fills: all 54 places are reserved first. It is static because the rows outlive this
        // call.
        names.reserve(kPages * kPageNodes);
        addPageRows(made, names, std::make_index_sequence<kPages * kPageNodes>());
        made.push_back(uiMember<&UIScrollPackage::m_pbg1>("bg1"));
        made.push_back(uiMember<&UIScrollPackage::m_pbg2>("bg2"));
        made.push_back(uiMember<&UIScrollPackage::m_pbg3>("bg3"));
        return made;
    }();
    return rows;
}

const UILayoutButtons<UIScrollPackage>& UIScrollPackage::layoutButtons() {
    // Empty because the lock buttons are resolved in onResolveCCBCCControlSelector.
    static const UILayoutButtons<UIScrollPackage> rows;
    return rows;
}

engine::SelControlHandler UIScrollPackage::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    if (target != this)
        return nullptr;
    // The nine selectors share one handler; the page can be found again from the sender through
    // pageOfLock.
    for (int page = 1; page <= kPages; ++page)
        if (selectorName == kLockSelector + std::to_string(page) + ":")
            return engine::controlSelector(&UIScrollPackage::onClickNotActivePage);
    return nullptr;
}

void UIScrollPackage::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    OnReset();
}

void UIScrollPackage::show(int page, PageNode node, bool visible) {
    if (engine::Node* target = getPageNode(page, node))
        target->setVisible(visible);
}

void UIScrollPackage::OnReset() {
    for (int page = 0; page < kPages; ++page) {
        const bool vip = page >= kFirstVipPage;
        show(page, kCustom, !vip);
        show(page, kVip, vip);
        show(page, kLock, true);
        show(page, kSign00, !vip);
        show(page, kSign01, page == kFirstVipPage);
        show(page, kSign02, page == kFirstVipPage + 1);
    }
    // Both counts restart at 0 although the first page is then shown open; the count follows with
    // the next SetActivePageNumber.
    m_nActivePageNumber = 0;
    m_nVipActivePageNumber = 0;
    SetActivePage(0, true);
}

void UIScrollPackage::SetActivePage(int page, bool open) {
    show(page, kCustom, open);
    for (PageNode node : {kVip, kLock, kSign00, kSign01, kSign02})
        show(page, node, !open);
}

void UIScrollPackage::SetActivePageNumber(int pages) {
    for (int page = 0; page < pages && page < kPages; ++page)
        SetActivePage(page, true);
    m_nActivePageNumber = pages;
}

void UIScrollPackage::lockVipPage(int page, PageNode sign) {
    show(page, kVip, true);
    show(page, kLock, true);
    show(page, kCustom, false);
    show(page, kSign00, false);
    show(page, kSign01, sign == kSign01);
    show(page, kSign02, sign == kSign02);
}

// VIP pages take the last places among the open ones. With 5 pages open and 1 VIP page, index 4
// gets the VIP background, index 8 is locked with sign _02, and index 7 is locked with sign _00.
void UIScrollPackage::SetVipActivePageNumber(int vipPages) {
    const int open = m_nActivePageNumber;
    // A refresh only ever opens pages: the VIP locks go on pages not open.
    auto lockIfClosed = [&](int page, PageNode sign) {
        if (page >= open)
            lockVipPage(page, sign);
    };
    auto vipBackground = [&](int page) {
        // With one page open and two VIP pages the second index is -1, which is skipped.
        if (page < 0 || page >= open)
            return;
        show(page, kCustom, false);
        show(page, kVip, true);
    };
    if (vipPages <= 0) {
        lockIfClosed(kFirstVipPage, kSign01);
        lockIfClosed(kFirstVipPage + 1, kSign02);
    } else if (vipPages == 1) {
        lockIfClosed(kFirstVipPage + 1, kSign02);
        vipBackground(open - 1);
    } else {
        vipBackground(open - 1);
        vipBackground(open - 2);
    }
    for (int page = kFirstVipPage; page < kFirstVipPage + vipPages && page < kPages; ++page) {
        if (page < open)
            continue;
        show(page, kLock, true);
        show(page, kSign00, true);
        show(page, kSign01, false);
        show(page, kSign02, false);
    }
    m_nVipActivePageNumber = vipPages;
}

// The target is held as a plain pointer, not a RefPtr, so it must stay alive or be replaced with
// null before it goes.
void UIScrollPackage::setLockHandler(engine::Ref* target, engine::SelControlHandler handler) {
    m_pLockTarget = target;
    m_lockHandler = handler;
}

void UIScrollPackage::onClickNotActivePage(engine::Ref* sender, engine::ControlEvent event) {
    if (m_pLockTarget && m_lockHandler)
        (m_pLockTarget->*m_lockHandler)(sender, event);
}

engine::Node* UIScrollPackage::getPageNode(int page, PageNode node) const {
    if (page < 0 || page >= kPages || node < 0 || node >= kPageNodes)
        return nullptr;
    return m_arrPages[node][page].get();
}

engine::ControlButton* UIScrollPackage::getLockButton(int page) const {
    // assignPageNode stores only control buttons in this list, so null means a page out of range
    // or without a button.
    return dynamic_cast<engine::ControlButton*>(getPageNode(page, kLock));
}

int UIScrollPackage::pageOfLock(const engine::Ref* button) const {
    // The null test keeps an empty entry from matching a null button. The result counts from 1,
    // while getPageNode counts from 0.
    for (int page = 0; page < kPages; ++page)
        if (button && m_arrPages[kLock][page].get() == button)
            return page + 1;
    return 0;
}
