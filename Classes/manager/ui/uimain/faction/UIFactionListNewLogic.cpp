/*
 * Drives the guild list: events open, close and fill the window, and the table pulls its rows from
 * the pages held here. A cell that finds no guild has its page requested; the answer comes back as
 * the page event, is stored by setPage, and leads to a table update and a refresh of the details.
 * Pages, pending requests and the selected guild id are the shared state, and hideUI resets them
 * all. The selection is kept as an id, not a pointer, so it survives the replacement of a page and
 * may name a guild whose page has not arrived yet.
 */
#include "manager/ui/uimain/faction/UIFactionListNewLogic.h"

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/custom/ui/CustomTableView.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"
#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/TableViewCellLoader.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"
#include "manager/ui/uimain/faction/UIFactionListNew.h"
#include "manager/ui/uimain/faction/UIFactionListNew01.h"

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionListNewLogic";
constexpr int kAlreadyInGuildText = 171;
// The cell kind of the guild list's rows.
constexpr int kRowCellKind = 4;
} // namespace

UIFactionListNewLogic* UIFactionListNewLogic::create() {
    auto* logic = new UIFactionListNewLogic();
    logic->init();
    return logic;
}

UIFactionListNewLogic::~UIFactionListNewLogic() {
    // The window may outlive the logic, so its pointer back has to be cleared here.
    if (m_pView)
        m_pView->detachLogic();
}

bool UIFactionListNewLogic::init() {
    registerEvent();
    return true;
}

void UIFactionListNewLogic::registerEvent() {
    // All four ids lead to the one handler, which tells them apart by info.eventID. An id added
    // here also needs a case in onEvent, or it ends in the assertion there.
    for (const int id : {kOpenEvent, kPreselectEvent, kCloseEvent, kPageEvent})
        Events::EventInterface::PushCallbackEvent(
            id, this, static_cast<Events::EVENT_EXE>(&UIFactionListNewLogic::onEvent));
}

int UIFactionListNewLogic::onEvent(Events::EventInfo& info) {
    reportingCall(kSource, __LINE__, "onEvent", false, [&] {
        const Events::EVENTPARAM* param = info.executeParam;
        switch (info.eventID) {
        case kCloseEvent:
            hideUI();
            break;
        case kPageEvent: {
            // The sender puts the list's address in pParam[0], the page number in int slot 1 and
            // the page count in slot 2. The cast cannot check the type. setPage copies the list,
            // so it need only live for the duration of the call.
            const auto* list = param ? static_cast<const FactionProfileList*>(param->pParam[0]) : nullptr;
            if (list)
                setPage(param->nParam1[1], param->nParam1[2], *list);
            break;
        }
        case kPreselectEvent:
            // Stored before the window is shown, so that setPage finds an id other than -1 and
            // does not select the first guild of page 1 instead.
            if (param)
                m_nSelectFactionID = param->nParam1[0];
            showUI();
            break;
        case kOpenEvent:
            showUI();
            break;
        default:
            MyAssert(kSource, __LINE__, "onEvent", "false", "");
            break;
        }
        return true;
    });
    return 1;
}

void UIFactionListNewLogic::forgetUI(UIFactionListNew* window) {
    // The comparison keeps an older window that is being destroyed from clearing the pointer to a
    // newer one that has already taken its place.
    if (m_pView == window)
        m_pView = nullptr;
}

bool UIFactionListNewLogic::isVisible() const {
    return m_pView && m_pView->isVisible();
}

void UIFactionListNewLogic::showUI() {
    if (!m_pView) {
        engine::checkLine(kSource, "showUI", __LINE__);
        return;
    }
    m_pView->changeVisibleState();
    // The toggle may just as well have hidden the window, and then nothing is requested. Page 1 is
    // asked for even when it is already held, which refreshes it, unless a request for it is still
    // pending.
    if (m_pView->isVisible())
        getPageInfo(1);
}

void UIFactionListNewLogic::hideUI() {
    // Runs before the close because the reset still reaches into the window to clear the beast.
    resetAttr();
    faction_ui::closeRegistryWindow(m_pView);
}

// Puts back the state of a new logic. The page count returns to 1, not 0: getPageInfo refuses
// pages above the count, so with 0 the first page could never be requested. The table then reports
// six cells until the real count arrives.
void UIFactionListNewLogic::resetAttr() {
    m_nCurrentPage = 0;
    m_nPageCount = 1;
    m_bFullReload = true;
    m_nSelectFactionID = -1;
    m_mapPage.clear();
    m_setRequested.clear();
    if (m_pView)
        m_pView->clearGuardianAnimal();
}

void UIFactionListNewLogic::setPage(int page, int pageCount, const FactionProfileList& list) {
    m_nCurrentPage = page;
    m_nPageCount = pageCount;
    // Stored before updateUI, since the cells drawn there look their guild up in this map. A page
    // that was already held is replaced, which ends the life of pointers into the old one.
    m_mapPage[page] = list;
    // The page is no longer pending, so it can be requested again later.
    m_setRequested.erase(page);
    // Only a missing selection is filled in, with the first guild of the page that arrived. A
    // guild touched or preselected earlier stays selected.
    if (faction_ui::heldCount(list) > 0 && m_nSelectFactionID == -1)
        m_nSelectFactionID = list.m_vecList.front().m_nFactionID;
    updateUI();
    updateSelectFactionProfile();
}

void UIFactionListNewLogic::updateUI() {
    // Returning here leaves m_bFullReload as it is, so a page that arrives while the window is
    // hidden does not use up the full reload.
    if (!isVisible())
        return;
    m_pView->updateView(m_bFullReload);
    m_bFullReload = false;
}

void UIFactionListNewLogic::getPageInfo(int page) {
    // Several cells share a page: with three pages, drawing cells 6 to 11 calls this six times for
    // page 2, yet one request goes out while the answer is pending. Pages 0 and 4 are refused.
    if (page < 1 || page > m_nPageCount || m_setRequested.count(page))
        return;
    FactionPacket::requestFactionList(page);
    m_setRequested.insert(page);
}

// The result points into m_mapPage and is good only until that page is replaced or the logic is
// reset.
const FactionProfileList* UIFactionListNewLogic::getFactionProfileListByCellIndex(unsigned int cell) const {
    auto found = m_mapPage.find(getPageIndexByCellIndex(cell));
    return found == m_mapPage.end() ? nullptr : &found->second;
}

const FactionProfile* UIFactionListNewLogic::getFactionProfileByCellIndex(unsigned int cell) const {
    const FactionProfileList* page = getFactionProfileListByCellIndex(cell);
    // Pages count from 1 and positions from 0: cell 13 is on page 3 (13 / 6 + 1) at position 1 (13
    // % 6). If that page holds only four guilds, cells 16 and 17 fall past its end and give null.
    const std::size_t position = cell % kPageSize;
    return page && position < faction_ui::heldCount(*page) ? &page->m_vecList[position] : nullptr;
}

// Searches every held page, because the selected id says nothing about the page it is on. Null
// means that nothing is selected or that the guild's page is not held.
const FactionProfile* UIFactionListNewLogic::getSelectFactionProfile() const {
    for (const auto& page : m_mapPage)
        for (std::size_t i = 0; i < faction_ui::heldCount(page.second); ++i)
            if (page.second.m_vecList[i].m_nFactionID == m_nSelectFactionID)
                return &page.second.m_vecList[i];
    return nullptr;
}

void UIFactionListNewLogic::updateSelectFactionProfile() {
    const FactionProfile* profile = getSelectFactionProfile();
    // Without a held guild the details stay as they are; they are not blanked.
    if (!profile || !m_pView)
        return;
    // A copy: the sends below must not read a page replaced meanwhile.
    const FactionProfile shown = *profile;
    UIFactionListNew& view = *m_pView;
    view.setLv(shown.m_nFactionLv);
    view.setMasterName(shown.m_strMasterName);
    view.setPlayerCount(shown.m_nPlayerCount, shown.m_nPlayerCountMax);
    view.setGameMoney(shown.m_dGameMoney);
    view.setProsperous(shown.m_dProsperous);
    view.setRanking(shown.m_nRanking);
    view.setGuardianAnimalID(shown.m_nGuardianAnimalID);
    view.setAttributeByFactionLv(shown.m_nFactionLv);
    view.setGuardianAnimalRewardLvByID(shown.m_nGuardianAnimalID);
    view.setWarRanking(shown.m_nWarRanking);
    view.setMijingRewardLvByFactionLv(shown.m_nFactionLv);
    view.setButtonState();
    FactionPacket::requestFactionInfo(shown.m_nFactionID);
}

engine::Size UIFactionListNewLogic::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

// Null for a null cell, a cell of another kind or a cell without a row, so callers need just one
// check.
UIFactionListNew01* UIFactionListNewLogic::rowOf(engine::TableViewCell* cell) {
    auto* holder = dynamic_cast<UIFactionListNew01TableViewCell*>(cell);
    return holder ? holder->getContent() : nullptr;
}

// Reuses a cell the table has given back, or builds one around a new row view, then fills it for
// idx. A cell with no guild to show is still returned, blank, and its page is requested.
engine::TableViewCell* UIFactionListNewLogic::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    return reportingCall<engine::TableViewCell*>(kSource, __LINE__, "tableCellAtIndex", nullptr, [&] {
        engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
        if (!cell) {
            auto* row = dynamic_cast<UIFactionListNew01*>(
                TableViewCellLoader::GetNode(static_cast<TableViewCellID>(kRowCellKind), this));
            cell = UIFactionListNew01TableViewCell::create(row);
        }
        UIFactionListNew01* row = rowOf(cell);
        if (!row)
            return cell;
        // A reused cell still carries the guild, name and highlight of the index it served before.
        row->clearAttr();
        if (const FactionProfile* profile = getFactionProfileByCellIndex(idx)) {
            row->setFactionName(profile->m_strFactionName);
            row->setFactionProfile(profile);
            row->setHighlight(profile->m_nFactionID == m_nSelectFactionID);
            return cell;
        }
        // The row stays blank for now. Its index is handed to the table as one to reload, so that
        // a later update can fill it.
        if (auto* custom = dynamic_cast<CustomTableView*>(table))
            custom->insertReloadIndex(idx);
        getPageInfo(getPageIndexByCellIndex(idx));
        return cell;
    });
}

void UIFactionListNewLogic::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    reportingCall(kSource, __LINE__, "tableCellTouched", false, [&] {
        UIFactionListNew01* row = rowOf(cell);
        // A blank row has no profile, and getFactionProfile() below would be null.
        if (!row || !row->isValidUI())
            return false;
        row->setHighlight(true);
        m_nSelectFactionID = row->getFactionProfile()->m_nFactionID;
        // The table is repainted after the id has changed, because the repaint compares each row
        // with it; this is what takes the mark off the guild selected before.
        updateSelectEffect(table);
        updateSelectFactionProfile();
        return true;
    });
}

void UIFactionListNewLogic::updateSelectEffect(engine::TableView* table) {
    if (!table)
        return;
    // Walks all cell indexes, not just those on screen; an index for which the table has no cell
    // gives a null row and is skipped.
    for (unsigned int i = 0; i < getInfoCount(); ++i) {
        UIFactionListNew01* row = rowOf(table->cellAtIndex(i));
        if (row && row->isValidUI())
            row->setHighlight(row->getFactionProfile()->m_nFactionID == m_nSelectFactionID);
    }
}

// Changes the look of the row only. The selection itself moves in tableCellTouched.
void UIFactionListNewLogic::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    UIFactionListNew01* row = rowOf(cell);
    if (row && row->isValidUI())
        row->setHighlight(true);
}

void UIFactionListNewLogic::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
    UIFactionListNew01* row = rowOf(cell);
    if (row && row->isValidUI())
        row->setHighlight(false);
}

void UIFactionListNewLogic::raiseTips(int event, int number) {
    // The parameter lives on the stack, so a listener must take the number out during the call and
    // not keep the address.
    Events::EVENTPARAM param;
    param.nParam1[0] = number;
    Events::EventInterface::ExecuteCallbackEvent(event, &param);
}

void UIFactionListNewLogic::onClickButtonCallBack_FactionListNewCloseBtn(engine::Ref*, engine::ControlEvent) {
    faction_ui::logPress("FactionListNewCloseBtn");
    hideUI();
}

void UIFactionListNewLogic::onClickButtonCallBack_FactionListNewAttrBtn01(engine::Ref*,
                                                                          engine::ControlEvent) {
    faction_ui::logPress("FactionListNewAttrBtn01");
    if (const FactionProfile* profile = getSelectFactionProfile())
        raiseTips(kLevelTipsEvent, profile->m_nFactionLv);
}

void UIFactionListNewLogic::onClickButtonCallBack_FactionListNewAttrBtn02(engine::Ref*,
                                                                          engine::ControlEvent) {
    faction_ui::logPress("FactionListNewAttrBtn02");
    const FactionProfile* profile = getSelectFactionProfile();
    // Beast id 0 stands for a guild without a beast, which has no tips to show.
    if (profile && profile->m_nGuardianAnimalID != 0)
        raiseTips(kBeastTipsEvent, profile->m_nGuardianAnimalID);
}

void UIFactionListNewLogic::onClickButtonCallBack_FactionListNewAttrBtn03(engine::Ref*,
                                                                          engine::ControlEvent) {
    faction_ui::logPress("FactionListNewAttrBtn03");
}

void UIFactionListNewLogic::onClickButtonCallBack_FactionListNewAttrBtn04(engine::Ref*,
                                                                          engine::ControlEvent) {
    faction_ui::logPress("FactionListNewAttrBtn04");
    if (const FactionProfile* profile = getSelectFactionProfile())
        raiseTips(kMijingTipsEvent, profile->m_nFactionLv);
}

void UIFactionListNewLogic::onClickButtonCallBack_FactionListNewMemberListLookBtn(engine::Ref*,
                                                                                  engine::ControlEvent) {
    faction_ui::logPress("FactionListNewMemberListLookBtn");
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTIONMEMBERLIST_OPEN);
}

void UIFactionListNewLogic::onClickButtonCallBack_FactionListNewApplyJoinBtn(engine::Ref*,
                                                                             engine::ControlEvent) {
    faction_ui::logPress("FactionListNewApplyJoinBtn");
    // Checked at the press as well as in the button's state. A player's guild id of -1 means no
    // guild; any other value shows the text and sends nothing.
    if (FactionTool::getPlayerFactionID() != -1) {
        faction_ui::showCentredText(kAlreadyInGuildText);
        return;
    }
    // Nothing is selected before the first page with guilds has arrived, and then the press has no
    // effect.
    if (m_nSelectFactionID != -1)
        FactionPacket::requestFactionApplyJoin2(m_nSelectFactionID);
}
