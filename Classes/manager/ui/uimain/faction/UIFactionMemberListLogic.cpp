/*
 * Decides what the guild member list shows and answers its table's questions. Opening or
 * refreshing clears the paging state; the own guild then requests page 1, and setPage stores each
 * arriving page and redraws, while another guild is drawn at once from its core members. Drawing a
 * row whose page is not held yet marks the row for reload and requests that page, so scrolling
 * drives the loading. A touched row is handed on to the member action menu.
 */
#include "manager/ui/uimain/faction/UIFactionMemberListLogic.h"

#include <algorithm>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/custom/ui/CustomTableView.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"
#include "manager/ui/uimain/faction/UIFactionMemberList.h"
#include "manager/ui/uimain/faction/UIScrollFactionMemberList.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionMemberListLogic";
constexpr float kCellWidth = 684;
constexpr float kCellHeight = 44;
// Another guild's list shows at least this many rows.
constexpr unsigned int kOtherFactionRows = 7;
// Raised by the member action menu after a kick or a post change.
constexpr int kRefresh = 86;

} // namespace

using faction_ui::heldCount;

UIFactionMemberListLogic* UIFactionMemberListLogic::create() {
    auto* logic = new UIFactionMemberListLogic();
    logic->init();
    return logic;
}

UIFactionMemberListLogic::~UIFactionMemberListLogic() {
    // The window may outlive the logic; detaching stops it from forwarding table calls and presses
    // to a destroyed object.
    if (m_pUIFactionMemberList)
        m_pUIFactionMemberList->detachLogic();
}

bool UIFactionMemberListLogic::init() {
    for (const int id : {kRefresh, static_cast<int>(Events::CE_UI_FACTIONMEMBERLIST_OPEN),
                         static_cast<int>(Events::CE_UI_FACTIONMEMBERLIST_CLOSE),
                         static_cast<int>(Events::CE_UI_FACTIONMEMBERLIST_UPDATE),
                         static_cast<int>(Events::CE_UI_FACTIONMEMBERLIST_SETCONTENT)})
        Events::EventInterface::PushCallbackEvent(
            id, this, static_cast<Events::EVENT_EXE>(&UIFactionMemberListLogic::onEvent));
    return true;
}

int UIFactionMemberListLogic::onEvent(Events::EventInfo& info) {
    reportingCall(kSource, __LINE__, "onEvent", false, [&] {
        const Events::EVENTPARAM* param = info.executeParam;
        switch (info.eventID) {
        case Events::CE_UI_FACTIONMEMBERLIST_OPEN:
            showUI();
            break;
        case Events::CE_UI_FACTIONMEMBERLIST_CLOSE:
            hideUI();
            break;
        case Events::CE_UI_FACTIONMEMBERLIST_UPDATE:
            // Raised after posts, titles and kicks; the list waits for its next refresh.
            break;
        case Events::CE_UI_FACTIONMEMBERLIST_SETCONTENT: {
            // pParam[0] carries the page's members, nParam1[1] the page number and nParam1[2] the
            // page count. An event without a list is dropped.
            const auto* list = param ? static_cast<const FactionPlayerList*>(param->pParam[0]) : nullptr;
            if (list)
                setPage(param->nParam1[1], param->nParam1[2], *list);
            break;
        }
        case kRefresh:
            showUI_Refresh();
            break;
        default:
            engine::checkLine(kSource, "onEvent", __LINE__);
            break;
        }
        return true;
    });
    return 1;
}

void UIFactionMemberListLogic::forgetUI(UIFactionMemberList* window) {
    // Just the window held now is forgotten, so the late destruction of an older window cannot
    // unhook a newer one.
    if (m_pUIFactionMemberList == window)
        m_pUIFactionMemberList = nullptr;
}

bool UIFactionMemberListLogic::isVisible() const {
    return m_pUIFactionMemberList && m_pUIFactionMemberList->isVisible();
}

void UIFactionMemberListLogic::resetAttr() {
    m_mapPage.clear();
    // Pending marks must go together with the pages: a page left marked would be refused by
    // getPageInfo after the refresh.
    m_setPending.clear();
    m_nLastPage = 0;
    // One page rather than none lets getPageInfo(1) pass its range check before the first answer
    // has brought the real count.
    m_nPageCount = 1;
    m_nFactionID = -1;
    m_bFullReload = true;
}

void UIFactionMemberListLogic::showUI() {
    if (!m_pUIFactionMemberList) {
        engine::checkLine(kSource, "showUI", __LINE__);
        return;
    }
    // The toggle hides a window that was shown; the refresh then stops at its visibility check and
    // requests nothing.
    m_pUIFactionMemberList->changeVisibleState();
    showUI_Refresh();
}

void UIFactionMemberListLogic::showUI_Refresh() {
    if (!isVisible())
        return;
    // The reset must come before isOwnFaction, which caches the guild id; otherwise the list would
    // go on with the guild it showed last.
    resetAttr();
    // The own guild waits for its first page; another guild's core members are at hand.
    if (isOwnFaction())
        getPageInfo(1);
    else
        updateUI();
    updateButtonState();
}

void UIFactionMemberListLogic::hideUI() {
    faction_ui::closeRegistryWindow(m_pUIFactionMemberList);
}

void UIFactionMemberListLogic::updateUI() {
    if (!isVisible())
        return;
    m_pUIFactionMemberList->updateView(m_bFullReload);
    // The first drawing after a reset rebuilds the table, since the row count may have changed;
    // later pages redraw just the rows that fillRow marked. A hidden window returns above and
    // keeps the flag.
    m_bFullReload = false;
}

// Runs on every refresh of a shown window too, because a changed post can change who may add
// members.
void UIFactionMemberListLogic::updateButtonState() {
    if (m_pUIFactionMemberList)
        m_pUIFactionMemberList->setButtonState(isOwnFaction(), FactionTool::getPlayerFactionPost());
}

void UIFactionMemberListLogic::setPage(int page, int pageCount, const FactionPlayerList& list) {
    m_nLastPage = page;
    m_nPageCount = pageCount;
    // The page is copied, so the event's list need not outlive the call, and a page that arrives
    // twice replaces the earlier copy. It must be stored before updateUI, whose redraw looks it up
    // here.
    m_mapPage[page] = list;
    m_setPending.erase(page);
    updateUI();
}

// The id is asked for once and cached until resetAttr, as isOwnFaction needs it for every row
// drawn. While no guild is supplied it stays -1 and the next call asks again.
int UIFactionMemberListLogic::getCurrentFactionID() {
    if (m_nFactionID != -1)
        return m_nFactionID;
    if (FactionData* data = getFactionData())
        m_nFactionID = data->m_factionDB.m_nFactionID;
    return m_nFactionID;
}

bool UIFactionMemberListLogic::isOwnFaction() {
    return FactionTool::getPlayerFactionID() == getCurrentFactionID();
}

// An event used as a question: the listener puts the guild's address into pParam[0]. The pointer
// is only borrowed and is fetched anew on each call, so no stale one is kept between events.
FactionData* UIFactionMemberListLogic::getFactionData() {
    Events::EVENTPARAM param;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTION_GETFACTIONDATA, &param);
    return static_cast<FactionData*>(param.pParam[0]);
}

FactionCorePlayerList* UIFactionMemberListLogic::getFactionCorePlayerList() {
    FactionData* data = getFactionData();
    return data ? &data->m_corePlayerList : nullptr;
}

// The result points into m_mapPage: it is lost when resetAttr clears the map, and its content
// changes when setPage stores the same page again.
FactionPlayerList* UIFactionMemberListLogic::getFactionPlayerListByCellIndex(unsigned int cell) {
    auto found = m_mapPage.find(getPageIndexByCellIndex(cell));
    return found == m_mapPage.end() ? nullptr : &found->second;
}

const FactionPlayer* UIFactionMemberListLogic::getFactionPlayerByCellIndex(unsigned int cell) {
    const FactionPlayerList* page = getFactionPlayerListByCellIndex(cell);
    // Cell 16 is on page 16 / 7 + 1 = 3 at position 16 % 7 = 2. A page may hold fewer than seven
    // members, so the position is checked against its count.
    const std::size_t position = cell % kPageSize;
    return page && position < heldCount(*page) ? &page->m_vecList[position] : nullptr;
}

const FactionCorePlayer* UIFactionMemberListLogic::getFactionCorePlayerByCellIndex(unsigned int cell) {
    const FactionCorePlayerList* core = getFactionCorePlayerList();
    // Core members are not paged, so the cell number is directly the index in the list.
    return core && cell < heldCount(*core) ? &core->m_vecList[cell] : nullptr;
}

void UIFactionMemberListLogic::getPageInfo(int page) {
    // Another guild has no pages to ask for, and the page count bounds the range. The pending
    // check matters because each of a page's seven rows gets here when drawn, and one request
    // serves them all.
    if (!isOwnFaction() || page < 1 || page > m_nPageCount || m_setPending.count(page))
        return;
    FactionPacket::requestFactionPlayerList(getCurrentFactionID(), page);
    m_setPending.insert(page);
}

unsigned int UIFactionMemberListLogic::getInfoCount() {
    // Whole pages are counted, as the exact number of members is not known: 3 pages give 21 cells
    // even if the last page is short.
    if (isOwnFaction())
        return m_nPageCount > 0 ? static_cast<unsigned int>(m_nPageCount) * kPageSize : 0;
    const FactionCorePlayerList* core = getFactionCorePlayerList();
    const unsigned int count = core ? core->m_nCount : 0;
    // With 4 core members the table has 7 rows, the spare ones blank; with 9 it has 9.
    return count > kOtherFactionRows - 1 ? count : kOtherFactionRows;
}

engine::Size UIFactionMemberListLogic::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

UIScrollFactionMemberList* UIFactionMemberListLogic::rowOf(engine::TableViewCell* cell) {
    auto* holder = dynamic_cast<UIScrollFactionMemberListTableViewCell*>(cell);
    return holder ? holder->getContent() : nullptr;
}

engine::TableViewCell* UIFactionMemberListLogic::tableCellAtIndex(engine::TableView* table,
                                                                  unsigned int idx) {
    return reportingCall<engine::TableViewCell*>(kSource, __LINE__, "tableCellAtIndex", nullptr, [&] {
        // A cell that scrolled out of view is reused first, which saves loading the row layout
        // again.
        engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
        if (!cell) {
            auto* row =
                dynamic_cast<UIScrollFactionMemberList*>(CCBLoader::GetMe()->GetNode(kRowLayout, this));
            cell = UIScrollFactionMemberListTableViewCell::create(row);
        }
        if (UIScrollFactionMemberList* row = rowOf(cell))
            fillRow(*row, idx, table);
        return cell;
    });
}

void UIFactionMemberListLogic::fillRow(UIScrollFactionMemberList& row, unsigned int idx,
                                       engine::TableView* table) {
    // A reused row still carries its former member; without the clearing, those values would show
    // in a row that gets no member below.
    row.clearAttr();
    const bool own = isOwnFaction();
    // A core member is also a FactionPlayer, so both kinds of guild fill the row through the same
    // setters.
    const FactionPlayer* member =
        own ? getFactionPlayerByCellIndex(idx) : getFactionCorePlayerByCellIndex(idx);
    if (!member) {
        // The mark makes the next partial updateUI draw this row again, after setPage has stored
        // its page. For another guild no request follows, because getPageInfo returns at once.
        if (auto* custom = dynamic_cast<CustomTableView*>(table))
            custom->insertReloadIndex(idx);
        getPageInfo(getPageIndexByCellIndex(idx));
        return;
    }
    row.setPlayerName(member->m_strPlayerName);
    row.setPlayerJob(member->m_nJob);
    row.setPlayerLevel(member->m_nPlayerLv);
    row.setPlayerPost(member->m_nPost);
    row.setPlayerTitle(member->m_strTitle);
    row.setPlayerContribution(member->m_nContribution);
    // The online state is set for the own guild alone; in another guild the row keeps what
    // clearAttr left.
    if (own)
        row.setPlayerOnLineState(member->m_nOnLine != 0);
    row.setFactionPlayer(member);
}

void UIFactionMemberListLogic::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    reportingCall(kSource, __LINE__, "tableCellTouched", false, [&] {
        UIScrollFactionMemberList* row = rowOf(cell);
        if (!row || !row->isValidUI())
            return false;
        Events::EVENTPARAM param;
        // The menu enables its buttons by these two values: whether this is the own guild, and the
        // post of the player who is looking, not that of the touched member.
        param.nParam1[1] = isOwnFaction() ? 1 : 0;
        param.nParam1[2] = FactionTool::getPlayerFactionPost();
        // The row's own copy: valid as long as the row.
        param.pParam[0] = const_cast<FactionPlayer*>(row->getFactionPlayer());
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTIONMEMBERLOOKMENU_OPEN, &param);
        return true;
    });
}

void UIFactionMemberListLogic::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (UIScrollFactionMemberList* row = rowOf(cell))
        row->setHighlight(true);
}

void UIFactionMemberListLogic::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (UIScrollFactionMemberList* row = rowOf(cell))
        row->setHighlight(false);
}

void UIFactionMemberListLogic::onClickButtonCallBack_FactionMemberListCloseBtn(engine::Ref*,
                                                                               engine::ControlEvent) {
    faction_ui::logPress("FactionMemberListCloseBtn");
    hideUI();
}

// Relies on setButtonState, which enables the button just for the own guild's master. The player
// search then takes the place of the list.
void UIFactionMemberListLogic::onClickButtonCallBack_FactionMemberListAddMemberBtn(engine::Ref*,
                                                                                   engine::ControlEvent) {
    faction_ui::logPress("FactionMemberListAddMemberBtn");
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTIONSEARCHPLAYER_OPEN, nullptr);
    hideUI();
}
