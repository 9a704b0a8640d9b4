/*
 * Shows guilds in a table whose pages are fetched as their rows come into view. The window is the
 * table's data source and delegate but forwards the questions to the logic, which keeps the
 * received pages in a map keyed by page number, starting at 1. A cell whose guild is not held yet
 * is drawn blank, noted for reload and its page requested; the page event then stores the answer
 * and refreshes the table. Each row copies its guild, and a touch sends that copy's ids and master
 * name to the look menu.
 */
#include "manager/ui/uimain/faction/UIFactionList.h"

#include <cstdio>

#include "common/Event/CallbackEventID.h"
#include "common/UIWindow/ReportingCall.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "data/faction/FactionPacket.h"
#include "data/faction/FactionTool.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/faction/FactionWindowSupport.h"

UI_LAYOUT_CREATE(UIFactionList)
UI_LAYOUT_CREATE(UIFactionList01)

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionList";
constexpr const char* kLogicSource = "Classes/manager/ui/uimain/faction/UIFactionListLogic";

// The result holds at most 63 characters; snprintf cuts anything longer and still ends the text.
// Two ints with a slash need 23 at the most.
template <class... Args> std::string formatted(const char* format, Args... args) {
    char text[64];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

} // namespace

// ---- the window ----

UIFactionList::~UIFactionList() {
    // The table must not ask a window that is going.
    if (m_pFactionList01) {
        m_pFactionList01->setDataSource(nullptr);
        m_pFactionList01->setDelegate(nullptr);
    }
    leaveLogic();
}

const UILayoutMembers<UIFactionList>& UIFactionList::layoutMembers() {
    using W = UIFactionList;
    // Built once, at the first call, and shared by later ones. A name here has to match the node's
    // name in the layout.
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionListCloseBtn>("FactionListCloseBtn"),
        uiMember<&W::m_pFactionListCreateBtn>("FactionListCreateBtn"),
        uiMember<&W::m_pFactionListRecruitBtn>("FactionListRecruitBtn"),
        uiMember<&W::m_pFactionList01>("FactionList01"),
    };
    return rows;
}

const UILayoutButtons<UIFactionList>& UIFactionList::layoutButtons() {
    static const UILayoutButtons<UIFactionList> rows = {
        UI_BUTTON(UIFactionList, FactionListCloseBtn),
        UI_BUTTON(UIFactionList, FactionListCreateBtn),
        UI_BUTTON(UIFactionList, FactionListRecruitBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionList, FactionListCloseBtn)
UI_FORWARD_BUTTON(UIFactionList, FactionListCreateBtn)
UI_FORWARD_BUTTON(UIFactionList, FactionListRecruitBtn)

void UIFactionList::setUILogic(UIBaseLogic* logic) {
    // A logic of another type becomes null in the cast, and setUIFactionListLogic then returns
    // with the present link untouched.
    setUIFactionListLogic(dynamic_cast<UIFactionListLogic*>(logic));
}

void UIFactionList::setUIFactionListLogic(UIFactionListLogic* logic) {
    if (!logic)
        return;
    // The link has three parts: the window's pointer for buttons, the forwarding for the table,
    // and the logic's pointer back to the window.
    m_pLogic = logic;
    forwardTableTo(logic);
    logic->setUI(this);
}

// Both routes to the logic are cut. Clearing the pointer alone would leave the table's questions
// going to the old logic.
void UIFactionList::detachLogic() {
    m_pLogic = nullptr;
    stopTableForwarding();
}

void UIFactionList::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (!m_pFactionList01)
        return;
    // The table is tied to the window, not to the logic, so a logic can be attached or detached
    // without touching the table.
    m_pFactionList01->setDataSource(this);
    m_pFactionList01->setDelegate(this);
    // Puts cell 0 at the top, so that the first guild of page 1 heads the list.
    m_pFactionList01->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
}

void UIFactionList::updateView(bool fullReload) {
    if (m_pFactionList01)
        m_pFactionList01->updateViewContent(fullReload);
}

// ---- a row ----

const UILayoutMembers<UIFactionList01>& UIFactionList01::layoutMembers() {
    using W = UIFactionList01;
    // The index order is the one setFactionProfile fills: id, name, level, master, members,
    // recruiting.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrLabel, 0>("UIFactionListLabel01"),
        uiElement<&W::m_arrLabel, 1>("UIFactionListLabel02"),
        uiElement<&W::m_arrLabel, 2>("UIFactionListLabel03"),
        uiElement<&W::m_arrLabel, 3>("UIFactionListLabel04"),
        uiElement<&W::m_arrLabel, 4>("UIFactionListLabel05"),
        uiElement<&W::m_arrLabel, 5>("UIFactionListLabel06"),
        uiMember<&W::m_pUIFactionListSelectColor>("UIFactionListSelectColor"),
    };
    return rows;
}

const UILayoutButtons<UIFactionList01>& UIFactionList01::layoutButtons() {
    // Empty because a row has no buttons of its own; touches reach it through the table's
    // tableCellTouched.
    static const UILayoutButtons<UIFactionList01> rows;
    return rows;
}

void UIFactionList01::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    // Read before any guild is shown, since setFactionProfile recolours the master label and
    // clearAttr needs the layout's own colour to go back to. Without the label the white default
    // stays.
    if (m_arrLabel[0])
        m_normalColor = m_arrLabel[0]->getColor();
    if (m_pUIFactionListSelectColor)
        m_selectColor = m_pUIFactionListSelectColor->getColor();
}

// Table cells are reused, so a row may still show another guild. Dropping the copy and the valid
// mark also makes tableCellTouched ignore the row until it is filled again.
void UIFactionList01::clearAttr() {
    faction_ui::clearLabels(m_arrLabel, m_normalColor);
    m_pFactionProfile.reset();
    m_bValid = false;
}

void UIFactionList01::setFactionProfile(const FactionProfile& profile) {
    // The position in this array is the label index. With 12 of 50 members the fifth text is
    // "12/50"; a recruit state of 0 gives the recruiting text and any other value the other one.
    const std::string texts[kLabels] = {
        formatted("%d", profile.m_nFactionID),
        profile.m_strFactionName,
        formatted("%d", profile.m_nFactionLv),
        profile.m_strMasterName,
        formatted("%d/%d", profile.m_nPlayerCount, profile.m_nPlayerCountMax),
        Language::GetText(profile.m_nRecruitState == 0 ? kRecruitingText : kNotRecruitingText),
    };
    for (int i = 0; i < kLabels; ++i)
        if (m_arrLabel[i])
            m_arrLabel[i]->setString(texts[i]);
    // Index 3 is the master's name, whose colour tells whether the master is online.
    if (m_arrLabel[3])
        m_arrLabel[3]->setColor(profile.m_nMasterOnLine != 0 ? faction_ui::kOnLineColor
                                                             : faction_ui::kOffLineColor);
    // The new copy is complete before the old one is freed, so a reference to the row's present
    // guild may be passed in.
    m_pFactionProfile = std::make_unique<FactionProfile>(profile);
    m_bValid = true;
}

// ---- the logic ----

UIFactionListLogic* UIFactionListLogic::create() {
    auto* logic = make<UIFactionListLogic>();
    logic->resetAttr();
    return logic;
}

int UIFactionListLogic::init() {
    listen({kOpenEvent, kCloseEvent, kPageEvent}, &UIFactionListLogic::onEvent);
    return 1;
}

int UIFactionListLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kLogicSource, info, [&](int id, const Events::EVENTPARAM* param) {
        if (id == kOpenEvent) {
            showUI();
        } else if (id == kCloseEvent) {
            hideUI();
        } else if (id == kPageEvent) {
            // Scripts raise this one: a block without its list stores nothing.
            const auto* list = param ? static_cast<const FactionProfileList*>(param->pParam[0]) : nullptr;
            // A list that is not null also proves param is not null. The page number comes in
            // nParam1[1] and the page count in nParam1[2].
            if (list)
                setPage(param->nParam1[1], param->nParam1[2], *list);
        }
        // Tells dispatch whether the id was one of the three. A page event without a list still
        // counts as handled.
        return id == kOpenEvent || id == kCloseEvent || id == kPageEvent;
    });
}

void UIFactionListLogic::showUI() {
    if (!toggle(kLogicSource))
        return;
    // The reset has to come before the request: a page 1 still marked as requested from an earlier
    // opening would make getPageInfo return without asking.
    resetAttr();
    getPageInfo(1);
}

void UIFactionListLogic::resetAttr() {
    m_nCurrentPage = 0;
    // One page is assumed before any answer, because getPageInfo refuses pages above the count;
    // with 0 the first request could not go out.
    m_nPageCount = 1;
    m_bFullReload = true;
    m_mapPage.clear();
    m_setRequested.clear();
}

void UIFactionListLogic::getPageInfo(int page) {
    // With a count of 3, pages 1 to 3 pass while 0 and 4 are refused. The set keeps the six cells
    // of one page from sending six requests while the answer is awaited.
    if (page < 1 || page > m_nPageCount || m_setRequested.count(page))
        return;
    FactionPacket::requestFactionList(page);
    m_setRequested.insert(page);
}

// An answer replaces the whole page and takes it off the requested set, so it can be asked again
// later. Pointers into the replaced list end here; rows are unaffected as they hold copies.
void UIFactionListLogic::setPage(int page, int pageCount, const FactionProfileList& list) {
    m_nCurrentPage = page;
    m_nPageCount = pageCount;
    m_mapPage[page] = list;
    m_setRequested.erase(page);
    updateUI();
}

void UIFactionListLogic::updateUI() {
    // A hidden window leaves before the flag is cleared, so the first refresh that is seen is
    // still a full one.
    if (!isVisible())
        return;
    m_pView->updateView(m_bFullReload);
    m_bFullReload = false;
}

// Cell 14 gives page 14 / 6 + 1 = 3 and position 14 % 6 = 2. The result is null when the page is
// not held or its list ends before that position. The pointer leads into m_mapPage and is good
// until that page is replaced or the map cleared.
const FactionProfile* UIFactionListLogic::getFactionProfileByCellIndex(unsigned int cell) const {
    auto found = m_mapPage.find(static_cast<int>(cell / kPageSize) + 1);
    if (found == m_mapPage.end())
        return nullptr;
    const std::size_t position = cell % kPageSize;
    return position < faction_ui::heldCount(found->second) ? &found->second.m_vecList[position] : nullptr;
}

engine::Size UIFactionListLogic::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

unsigned int UIFactionListLogic::numberOfCellsInTableView(engine::TableView*) {
    // Counts whole pages: 3 pages make 18 cells, even if the last page is short, and its spare
    // rows stay blank. A negative count becomes 0 before the cast, which would otherwise turn it
    // into a huge number.
    return static_cast<unsigned int>(m_nPageCount > 0 ? m_nPageCount : 0) * kPageSize;
}

// Null for a null cell as well as for a cell of another type.
UIFactionList01* UIFactionListLogic::rowOf(engine::TableViewCell* cell) {
    auto* holder = dynamic_cast<UIFactionList01TableViewCell*>(cell);
    return holder ? holder->getContent() : nullptr;
}

engine::TableViewCell* UIFactionListLogic::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    return reportingCall<engine::TableViewCell*>(kLogicSource, __LINE__, "tableCellAtIndex", nullptr, [&] {
        // Takes a cell the table has finished with, if there is one, and loads a row layout just
        // when there is none.
        engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
        if (!cell)
            cell = UIFactionList01TableViewCell::create(dynamic_cast<UIFactionList01*>(
                CCBLoader::GetMe()->GetNode(UIFactionList01::kLayoutPath, this)));
        UIFactionList01* row = rowOf(cell);
        if (!row) {
            engine::checkLine(kSource, "tableCellAtIndex", __LINE__);
            return cell;
        }
        // Must come before the lookup, since the blank path below returns without writing to the
        // row.
        row->clearAttr();
        if (const FactionProfile* profile = getFactionProfileByCellIndex(idx)) {
            row->setFactionProfile(*profile);
            return cell;
        }
        // The guild is not here yet: the index is noted for reload and the page asked. Cell 14
        // asks page 3, and its neighbours on that page add no further request.
        if (auto* custom = dynamic_cast<CustomTableView*>(table))
            custom->insertReloadIndex(idx);
        getPageInfo(static_cast<int>(idx / kPageSize) + 1);
        return cell;
    });
}

void UIFactionListLogic::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    reportingCall(kLogicSource, __LINE__, "tableCellTouched", false, [&] {
        UIFactionList01* row = rowOf(cell);
        // Blank rows waiting for their page are not valid, so touching them does nothing.
        if (!row || !row->isValidUI())
            return false;
        const FactionProfile* profile = row->getFactionProfile();
        if (!profile) {
            MyAssert(kLogicSource, __LINE__, "tableCellTouched", "pFactionProfile", "");
            return false;
        }
        // The name stays with the row until the cell is drawn again.
        Events::EVENTPARAM param;
        // The menu gets the guild id in nParam1[0], the master id in nParam1[1] and the master's
        // name in pParam[2]. The cast is there because the text is const while the slot takes a
        // char pointer.
        param.nParam1[0] = profile->m_nFactionID;
        param.nParam1[1] = profile->m_nMasterID;
        param.pParam[2] = const_cast<char*>(profile->m_strMasterName.c_str());
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTIONLOOKMENU_OPEN, &param);
        return true;
    });
}

void UIFactionListLogic::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    faction_ui::zoomListRow(rowOf(cell), true);
}

void UIFactionListLogic::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
    faction_ui::zoomListRow(rowOf(cell), false);
}

void UIFactionListLogic::onClickButtonCallBack_FactionListCreateBtn(engine::Ref*, engine::ControlEvent) {
    reportingCall(kLogicSource, __LINE__, "onClickButtonCallBack_FactionListCreateBtn", false, [&] {
        // An id of -1 means the player has no guild. Any other value, 0 included, gets the message
        // instead of the create window.
        if (FactionTool::getPlayerFactionID() != -1)
            faction_ui::showCentredText(kHasGuildText);
        else
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTIONCREATE_OPEN);
        return true;
    });
}

void UIFactionListLogic::onClickButtonCallBack_FactionListRecruitBtn(engine::Ref*, engine::ControlEvent) {
    reportingCall(kLogicSource, __LINE__, "onClickButtonCallBack_FactionListRecruitBtn", false, [&] {
        // The reverse of the create button: here -1 gets the message, and a guild member goes on
        // to the recruitment conditions.
        if (FactionTool::getPlayerFactionID() == -1)
            faction_ui::showCentredText(kNoGuildText);
        else
            Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_FACTIONRECRUITCONDITION_OPEN);
        return true;
    });
}
