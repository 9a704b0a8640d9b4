/*
 * Shows guild members' contributions in a paged table whose pages are fetched on demand. Opening
 * the window resets the paging state and requests page 1; the reply comes back as an event, is
 * copied into the page map and triggers a full reload. While the table redraws, it asks the window
 * for cells, the window forwards to the logic, and the logic fills a row from the map or requests
 * the missing page. The page map, the set of requested pages, the current page and the page count
 * must stay in step, since together they decide how many rows exist and which requests go out.
 */
#include "manager/ui/uimain/faction/UIFactionDonateList.h"

#include "common/UIWindow/ReportingCall.h"
#include "common/utils/LanguageEx.h"
#include "common/utils/MyAssert.h"
#include "data/faction/FactionPacket.h"
#include "manager/ui/uimain/faction/FactionPagedTable.h"
#include "manager/ui/uimain/faction/UIFactionDonate.h"

UI_LAYOUT_CREATE(UIScrollFactionDonateList)
UI_LAYOUT_CREATE(UIFactionDonateList)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionDonateListLogic";
constexpr float kCellWidth = 670;
constexpr float kCellHeight = 42;

} // namespace

// ---- the row ----

const UILayoutMembers<UIScrollFactionDonateList>& UIScrollFactionDonateList::layoutMembers() {
    using W = UIScrollFactionDonateList;
    // Each label is tied to its slot in m_labels by the Label enum, the same order setContribution
    // relies on when it fills the values.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_labels, Name>("SFDLPlayerName"),
        uiElement<&W::m_labels, Level>("SFDLPlayerLevel"),
        uiElement<&W::m_labels, Post>("SFDLPlayerPost"),
        uiElement<&W::m_labels, Copper>("SFDLCopper"),
        uiElement<&W::m_labels, ItemNum>("SFDLItemNum"),
        uiElement<&W::m_labels, Item2Num>("SFDLItem2Num"),
        uiElement<&W::m_labels, Contribution>("SFDLContribution"),
        uiElement<&W::m_labels, Prosperous>("SFDLProsperous"),
        uiMember<&W::m_pSFDLSelectColor>("SFDLSelectColor"),
    };
    return rows;
}

const UILayoutButtons<UIScrollFactionDonateList>& UIScrollFactionDonateList::layoutButtons() {
    static const UILayoutButtons<UIScrollFactionDonateList> rows;
    return rows;
}

// Taken at load, before showOnLineState can recolour the name, so clearAttr has the layout's own
// colour to go back to. Without a name label the default stays white.
void UIScrollFactionDonateList::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (m_labels[Name])
        m_defaultColor = m_labels[Name]->getColor();
}

// Null for an index outside 0 to LabelCount - 1, and also for a label the layout did not bind, so
// callers must check.
engine::LabelTTF* UIScrollFactionDonateList::getLabel(int label) const {
    return label >= 0 && label < LabelCount ? m_labels[label].get() : nullptr;
}

// Flag and copy are dropped together; a touch on the row then finds it invalid and
// tableCellTouched passes over it.
void UIScrollFactionDonateList::clearAttr() {
    faction_ui::clearLabels(m_labels, m_defaultColor);
    m_bValid = false;
    m_pContribution.reset();
}

// A null member makes the row invalid, drops the old copy and reports, but leaves the label texts
// as they were; clearAttr is what empties them.
void UIScrollFactionDonateList::setContribution(const FactionPlayerContribution* member) {
    m_bValid = member != nullptr;
    if (!member) {
        m_pContribution.reset();
        MyAssert("Classes/manager/ui/uimain/faction/UIScrollFactionDonateList", __LINE__, "setContribution",
                 "pFactionPlayerContribution", "");
        return;
    }
    // The order must match the Label enum, because the loop below pairs value i with label i. A
    // new column needs its entry at the same position in both.
    const std::string values[LabelCount] = {member->m_strPlayerName,
                                            std::to_string(member->m_nPlayerLv),
                                            LanguageEx::GetFactionPostName(member->m_nPost),
                                            std::to_string(member->m_nMoney),
                                            std::to_string(member->m_nItemNum),
                                            std::to_string(member->m_nJuyuanLingNum),
                                            std::to_string(member->m_nContribution),
                                            std::to_string(member->m_nProsperous)};
    for (int i = 0; i < LabelCount; ++i)
        if (m_labels[i])
            m_labels[i]->setString(values[i]);
    faction_ui::showOnLineState(m_labels, member->m_nOnLine != 0);
    // The row owns a copy because the member lives in the logic's page map, where setPage replaces
    // a page and resetAttr clears them all; a kept pointer would dangle.
    m_pContribution = std::make_unique<FactionPlayerContribution>(*member);
}

void UIScrollFactionDonateList::setHighlight(bool highlighted) {
    faction_ui::zoomListRow(this, highlighted);
}

// ---- the window ----

UIFactionDonateList::~UIFactionDonateList() {
    // The table must not ask a window that is going.
    if (m_pScrollFactionDonateList) {
        m_pScrollFactionDonateList->setDataSource(nullptr);
        m_pScrollFactionDonateList->setDelegate(nullptr);
    }
    leaveLogic();
}

// The base call goes first so that getLogic() yields the new logic when the table's questions are
// forwarded to it.
void UIFactionDonateList::setUILogic(UIBaseLogic* logic) {
    FactionRegistryWindow::setUILogic(logic);
    forwardTableTo(getLogic());
}

const UILayoutMembers<UIFactionDonateList>& UIFactionDonateList::layoutMembers() {
    using W = UIFactionDonateList;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFDLCloseBtn>("FDLCloseBtn"),
        uiMember<&W::m_pFactionDonateListCopperBtn>("FactionDonateListCopperBtn"),
        uiMember<&W::m_pFactionDonateListItemBtn>("FactionDonateListItemBtn"),
        uiMember<&W::m_pScrollFactionDonateList>("ScrollFactionDonateList"),
    };
    return rows;
}

const UILayoutButtons<UIFactionDonateList>& UIFactionDonateList::layoutButtons() {
    static const UILayoutButtons<UIFactionDonateList> rows = {
        UI_BUTTON(UIFactionDonateList, FDLCloseBtn),
        UI_BUTTON(UIFactionDonateList, FactionDonateListCopperBtn),
        UI_BUTTON(UIFactionDonateList, FactionDonateListItemBtn),
        // Bound by its selector only: the layout has no member for it.
        UI_BUTTON(UIFactionDonateList, FactionDonateListItem2Btn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionDonateList, FDLCloseBtn)
UI_FORWARD_BUTTON(UIFactionDonateList, FactionDonateListCopperBtn)
UI_FORWARD_BUTTON(UIFactionDonateList, FactionDonateListItemBtn)
UI_FORWARD_BUTTON(UIFactionDonateList, FactionDonateListItem2Btn)

void UIFactionDonateList::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_pScrollFactionDonateList)
        return;
    // The table is given the window, not the logic, so the logic can be set or detached later
    // without touching the table.
    m_pScrollFactionDonateList->setDataSource(this);
    m_pScrollFactionDonateList->setDelegate(this);
    m_pScrollFactionDonateList->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
}

void UIFactionDonateList::updateView(bool fullReload) {
    if (m_pScrollFactionDonateList)
        m_pScrollFactionDonateList->updateViewContent(fullReload);
}

// ---- the logic ----

UIFactionDonateListLogic* UIFactionDonateListLogic::create() {
    return make<UIFactionDonateListLogic>();
}

int UIFactionDonateListLogic::init() {
    listen({kOpenEvent, kCloseEvent, kPageEvent}, &UIFactionDonateListLogic::onEvent);
    return 1;
}

int UIFactionDonateListLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kSource, info, [&](int id, const Events::EVENTPARAM* param) {
        switch (id) {
        case kOpenEvent:
            showUI();
            return true;
        case kCloseEvent:
            hideUI();
            return true;
        // The page number is in nParam1[1], the page count in nParam1[2], and pParam[0] points to
        // the list.
        case kPageEvent:
            // Without a page there is nothing to take.
            if (param && param->pParam[0])
                setPage(param->nParam1[1], param->nParam1[2],
                        *static_cast<const FactionPlayerContributionList*>(param->pParam[0]));
            return true;
        default:
            return false;
        }
    });
}

void UIFactionDonateListLogic::showUI() {
    // A toggle that closes the window ends here, so nothing is reset or requested for it.
    if (!toggle(kSource))
        return;
    // Must come before getPageInfo: with current page 0 and page count 1, page 1 is in range,
    // unmarked and different from the current one, so the request is really sent.
    resetAttr();
    getPageInfo(1);
}

void UIFactionDonateListLogic::resetAttr() {
    m_mapPage.clear();
    m_setRequested.clear();
    m_nCurrentPage = 0;
    m_nPageCount = 1;
    m_bFullReload = true;
}

// A hidden window returns before the flag is cleared, so a pending full reload stays pending.
void UIFactionDonateListLogic::updateUI() {
    if (!isVisible())
        return;
    m_pView->updateView(m_bFullReload);
    m_bFullReload = false;
}

// All state is stored before updateUI, because the reload reads the page count for the number of
// rows and the map for their contents.
void UIFactionDonateListLogic::setPage(int page, int pageCount, const FactionPlayerContributionList& list) {
    m_nCurrentPage = page;
    m_nPageCount = pageCount;
    // A copy: the message goes once its handler returns.
    m_mapPage[page] = list;
    // The page is unmarked, but it is now the current page, so a getPageInfo during the redraw
    // marks it again without sending.
    m_setRequested.erase(page);
    m_bFullReload = true;
    updateUI();
}

// Example with page count 3 and current page 1: the first call for page 2 sends a request and
// marks it, further calls for 2 return at once, and 0 or 4 is refused. When page 2 arrives it
// becomes current, so asking for it again only marks it.
void UIFactionDonateListLogic::getPageInfo(int page) {
    if (page < 1 || page > m_nPageCount || m_setRequested.count(page))
        return;
    if (page != m_nCurrentPage)
        FactionPacket::requestFactionContributionList(page, kListKind);
    m_setRequested.insert(page);
}

const FactionPlayerContribution*
UIFactionDonateListLogic::getContributionByCellIndex(unsigned int cell) const {
    return faction_ui::entryOfRow(m_mapPage, cell, kPageSize);
}

engine::Size UIFactionDonateListLogic::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

unsigned int UIFactionDonateListLogic::numberOfCellsInTableView(engine::TableView*) {
    // Counts whole pages: 3 pages give 21 rows even if the last holds fewer than 7 members, and
    // the surplus rows have no member. The check keeps a negative count from turning into a huge
    // unsigned number.
    return m_nPageCount > 0 ? static_cast<unsigned int>(m_nPageCount) * kPageSize : 0;
}

// Null for a null cell or one of another type, so the touch and highlight handlers can pass on
// whatever the table hands them.
UIScrollFactionDonateList* UIFactionDonateListLogic::rowOf(engine::TableViewCell* cell) {
    auto* holder = dynamic_cast<UIScrollFactionDonateListTableViewCell*>(cell);
    return holder ? holder->getContent() : nullptr;
}

// A row whose page has not arrived gets a null member. getPageInfo only sends and marks, so it
// does not reload the table in the middle of drawing; the reload comes with the reply through
// setPage.
engine::TableViewCell* UIFactionDonateListLogic::tableCellAtIndex(engine::TableView* table,
                                                                  unsigned int idx) {
    return reportingCall<engine::TableViewCell*>(kSource, __LINE__, "tableCellAtIndex", nullptr, [&] {
        return faction_ui::pagedCell<UIScrollFactionDonateListTableViewCell, UIScrollFactionDonateList>(
            table, idx, this, getContributionByCellIndex(idx), kPageSize,
            [](UIScrollFactionDonateList& row, const FactionPlayerContribution& member) {
                row.setContribution(&member);
            },
            [this](int page) { getPageInfo(page); });
    });
}

// Touching a row opens nothing; it only checks that a valid row holds its member copy, as
// setContribution and clearAttr keep it.
void UIFactionDonateListLogic::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    UIScrollFactionDonateList* row = rowOf(cell);
    if (row && row->isValidUI() && !row->getFactionPlayerContribution())
        MyAssert(kSource, __LINE__, "tableCellTouched", "pFactionPlayerContribution", "");
}

void UIFactionDonateListLogic::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (UIScrollFactionDonateList* row = rowOf(cell))
        row->setHighlight(true);
}

void UIFactionDonateListLogic::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (UIScrollFactionDonateList* row = rowOf(cell))
        row->setHighlight(false);
}

void UIFactionDonateListLogic::onClickButtonCallBack_FactionDonateListCopperBtn(engine::Ref*,
                                                                                engine::ControlEvent) {
    // Opened through its event, so this logic needs no pointer to the copper window's logic.
    Events::EventInterface::ExecuteCallbackEvent(UIFactionDonateCopperLogic::kOpenEvent, nullptr);
}

void UIFactionDonateListLogic::onClickButtonCallBack_FactionDonateListItemBtn(engine::Ref*,
                                                                              engine::ControlEvent) {
    Events::EventInterface::ExecuteCallbackEvent(UIFactionDonateItemLogic::kOpenEvent, nullptr);
}

void UIFactionDonateListLogic::onClickButtonCallBack_FactionDonateListItem2Btn(engine::Ref*,
                                                                               engine::ControlEvent) {
    // Both item windows belong to the same logic; the event id alone picks the second one.
    Events::EventInterface::ExecuteCallbackEvent(UIFactionDonateItemLogic::kOpen2Event, nullptr);
}
