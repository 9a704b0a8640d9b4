#include "manager/ui/uimain/faction/UIFactionSearchPlayer.h"

#include "common/UIWindow/ReportingCall.h"
#include "common/utils/LanguageEx.h"
#include "common/utils/MyAssert.h"
#include "data/faction/FactionPacket.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/faction/FactionPagedTable.h"

UI_LAYOUT_CREATE(UIScrollFactionSearchPlayer)
UI_LAYOUT_CREATE(UIFactionSearchPlayer)

namespace {
constexpr const char* kSource = "Classes/manager/ui/uimain/faction/UIFactionSearchPlayerLogic";
constexpr float kCellWidth = 360;
constexpr float kCellHeight = 45;
constexpr int kNone = -1;

} // namespace

// ---- the row ----

const UILayoutMembers<UIScrollFactionSearchPlayer>& UIScrollFactionSearchPlayer::layoutMembers() {
    using W = UIScrollFactionSearchPlayer;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pSFSPBackBtn>("SFSPBackBtn"),
        uiMember<&W::m_pSFSPPlayerName>("SFSPPlayerName"),
        uiMember<&W::m_pSFSPPlayerLevel>("SFSPPlayerLevel"),
        uiMember<&W::m_pSFSPPlayerJob>("SFSPPlayerJob"),
    };
    return rows;
}

const UILayoutButtons<UIScrollFactionSearchPlayer>& UIScrollFactionSearchPlayer::layoutButtons() {
    static const UILayoutButtons<UIScrollFactionSearchPlayer> rows;
    return rows;
}

void UIScrollFactionSearchPlayer::clearAttr() {
    for (engine::LabelTTF* label :
         {m_pSFSPPlayerName.get(), m_pSFSPPlayerLevel.get(), m_pSFSPPlayerJob.get()})
        uiset::text(label, "");
    m_bValid = false;
    m_nPlayerID = kNone;
    setHighlight(false);
}

void UIScrollFactionSearchPlayer::setPlayer(const FactionSearchPlayer& player) {
    uiset::text(m_pSFSPPlayerName.get(), player.m_strPlayerName);
    uiset::text(m_pSFSPPlayerLevel.get(), std::to_string(player.m_nPlayerLv));
    uiset::text(m_pSFSPPlayerJob.get(), LanguageEx::GetJobName(player.m_nJob));
    m_nPlayerID = player.m_nPlayerID;
    m_bValid = true;
}

void UIScrollFactionSearchPlayer::setHighlight(bool highlighted) {
    m_bHighlight = highlighted;
    if (m_pSFSPBackBtn)
        m_pSFSPBackBtn->setHighlighted(highlighted);
    faction_ui::zoomListRow(this, highlighted);
}

// ---- the window ----

UIFactionSearchPlayer::~UIFactionSearchPlayer() {
    // Neither the table nor the box may call a window that is going.
    if (m_pFactionSearchPlayerList) {
        m_pFactionSearchPlayerList->setDataSource(nullptr);
        m_pFactionSearchPlayerList->setDelegate(nullptr);
    }
    if (m_pFactionSearchPlayerInputName && m_pFactionSearchPlayerInputName->getDelegate() == this)
        m_pFactionSearchPlayerInputName->setDelegate(nullptr);
    leaveLogic();
}

void UIFactionSearchPlayer::setUILogic(UIBaseLogic* logic) {
    FactionRegistryWindow::setUILogic(logic);
    forwardTableTo(getLogic());
}

const UILayoutMembers<UIFactionSearchPlayer>& UIFactionSearchPlayer::layoutMembers() {
    using W = UIFactionSearchPlayer;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pFactionSearchPlayerInputName>("FactionSearchPlayerInputName"),
        uiMember<&W::m_pFactionSearchPlayerSearchBtn>("FactionSearchPlayerSearchBtn"),
        uiMember<&W::m_pFactionSearchPlayerInviteBtn>("FactionSearchPlayerInviteBtn"),
        uiMember<&W::m_pFactionSearchPlayerLookPlayerInfoBtn>("FactionSearchPlayerLookPlayerInfoBtn"),
        uiMember<&W::m_pFactionSearchPlayerCloseBtn>("FactionSearchPlayerCloseBtn"),
        uiMember<&W::m_pFactionSearchPlayerList>("FactionSearchPlayerList"),
    };
    return rows;
}

const UILayoutButtons<UIFactionSearchPlayer>& UIFactionSearchPlayer::layoutButtons() {
    using W = UIFactionSearchPlayer;
    static const UILayoutButtons<W> rows = {
        UI_BUTTON(W, FactionSearchPlayerSearchBtn),
        UI_BUTTON(W, FactionSearchPlayerInviteBtn),
        UI_BUTTON(W, FactionSearchPlayerLookPlayerInfoBtn),
        UI_BUTTON(W, FactionSearchPlayerCloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UIFactionSearchPlayer, FactionSearchPlayerSearchBtn)
UI_FORWARD_BUTTON(UIFactionSearchPlayer, FactionSearchPlayerInviteBtn)
UI_FORWARD_BUTTON(UIFactionSearchPlayer, FactionSearchPlayerLookPlayerInfoBtn)
UI_FORWARD_BUTTON(UIFactionSearchPlayer, FactionSearchPlayerCloseBtn)

void UIFactionSearchPlayer::onNodeLoaded(engine::Node*, engine::NodeLoader*) {
    if (CustomEditBox* box = m_pFactionSearchPlayerInputName.get()) {
        box->setDelegate(this);
        box->initString(kNameMaxLength, "");
        box->setText("");
    }
    if (CustomTableView* table = m_pFactionSearchPlayerList.get()) {
        table->setDataSource(this);
        table->setDelegate(this);
        table->setVerticalFillOrder(engine::TableViewVerticalFillOrder::TopDown);
    }
}

void UIFactionSearchPlayer::editBoxReturn(engine::EditBox* editBox) {
    if (editBox && m_pLogic)
        m_pLogic->editBoxReturn(editBox->getText());
}

void UIFactionSearchPlayer::applyTypedName() {
    faction_ui::applyReturn(m_pFactionSearchPlayerInputName.get());
}

void UIFactionSearchPlayer::setSearchName(const std::string& name) {
    if (m_pFactionSearchPlayerInputName)
        m_pFactionSearchPlayerInputName->setText(name.c_str());
}

void UIFactionSearchPlayer::updateView(bool fullReload) {
    if (m_pFactionSearchPlayerList)
        m_pFactionSearchPlayerList->updateViewContent(fullReload);
}

UIScrollFactionSearchPlayer* UIFactionSearchPlayer::rowAt(unsigned int index) const {
    return m_pFactionSearchPlayerList
               ? UIFactionSearchPlayerLogic::rowOf(m_pFactionSearchPlayerList->cellAtIndex(index))
               : nullptr;
}

int UIFactionSearchPlayer::getSelectCellIndex() const {
    if (!m_pFactionSearchPlayerList || !m_pLogic)
        return kNone;
    const unsigned int cells = m_pLogic->numberOfCellsInTableView(m_pFactionSearchPlayerList.get());
    for (unsigned int index = 0; index < cells; ++index)
        if (UIScrollFactionSearchPlayer* row = rowAt(index))
            if (row->isHighlighted())
                return static_cast<int>(index);
    return kNone;
}

int UIFactionSearchPlayer::getSelectCellPlayerID() const {
    const int index = getSelectCellIndex();
    UIScrollFactionSearchPlayer* row = index == kNone ? nullptr : rowAt(static_cast<unsigned int>(index));
    return row ? row->getPlayerID() : kNone;
}

void UIFactionSearchPlayer::setSelectCellIndex(int index) {
    if (!m_pFactionSearchPlayerList || !m_pLogic)
        return;
    const unsigned int cells = m_pLogic->numberOfCellsInTableView(m_pFactionSearchPlayerList.get());
    for (unsigned int shown = 0; shown < cells; ++shown)
        if (UIScrollFactionSearchPlayer* row = rowAt(shown))
            row->setHighlight(static_cast<int>(shown) == index);
}

// ---- the logic ----

UIFactionSearchPlayerLogic* UIFactionSearchPlayerLogic::create() {
    return make<UIFactionSearchPlayerLogic>();
}

int UIFactionSearchPlayerLogic::init() {
    listen({kOpenEvent, kCloseEvent, kPageEvent}, &UIFactionSearchPlayerLogic::onEvent);
    return 1;
}

int UIFactionSearchPlayerLogic::onEvent(Events::EventInfo& info) {
    return dispatch(kSource, info, [&](int id, const Events::EVENTPARAM* param) {
        switch (id) {
        case kOpenEvent:
            showUI();
            return true;
        case kCloseEvent:
            hideUI();
            return true;
        case kPageEvent: {
            if (!param)
                return true;
            const auto* list = static_cast<const FactionSearchPlayerList*>(param->pParam[0]);
            const auto* name = static_cast<const char*>(param->pParam[1]);
            if (!list)
                MyAssert(kSource, __LINE__, "onEvent", "pFactionSearchPlayerList", "");
            if (!name)
                MyAssert(kSource, __LINE__, "onEvent", "pszSearchName", "");
            // Half an answer is not kept: the table would show a page under a wrong name.
            if (list && name)
                setPage(param->nParam1[2], name, *list);
            return true;
        }
        default:
            return false;
        }
    });
}

void UIFactionSearchPlayerLogic::showUI() {
    toggle(kSource);
}

void UIFactionSearchPlayerLogic::resetAttr() {
    m_mapPage.clear();
    m_setAwaited.clear();
    m_nCurrentPage = 0;
    m_nPageCount = 0;
    m_strSearchName.clear();
    m_bFullReload = true;
}

void UIFactionSearchPlayerLogic::hideUI() {
    if (!isVisible())
        return;
    resetAttr();
    m_pView->setSelectCellIndex(kNone);
    m_pView->setSearchName("");
    m_pView->updateView(true);
    FactionWindowLogic::hideUI();
}

void UIFactionSearchPlayerLogic::updateUI() {
    if (!m_pView)
        return;
    m_pView->setSearchName(m_strSearchName);
    if (!m_pView->isVisible())
        return;
    m_pView->updateView(m_bFullReload);
    m_bFullReload = false;
}

void UIFactionSearchPlayerLogic::editBoxReturn(const std::string& text) {
    m_strSearchName = text;
}

void UIFactionSearchPlayerLogic::setPage(int page, const std::string& name,
                                         const FactionSearchPlayerList& list) {
    m_nCurrentPage = page;
    // A full page may have a next one: its rows follow, to be asked.
    m_nPageCount = faction_ui::heldCount(list) > kPageSize - 1 ? page + 1 : page;
    m_strSearchName = name;
    // A copy: the message goes once its handler returns.
    m_mapPage[page] = list;
    m_setAwaited.erase(page);
    updateUI();
}

void UIFactionSearchPlayerLogic::getPageInfo(int page) {
    if (page < 1 || page > m_nPageCount || m_setAwaited.count(page))
        return;
    FactionPacket::requestFactionSearchPlayer(m_strSearchName.c_str(), page);
    m_setAwaited.insert(page);
}

const FactionSearchPlayer* UIFactionSearchPlayerLogic::playerByCellIndex(unsigned int cell) const {
    return faction_ui::entryOfRow(m_mapPage, cell, kPageSize);
}

int UIFactionSearchPlayerLogic::selectedPlayerID() const {
    return m_pView ? m_pView->getSelectCellPlayerID() : kNone;
}

engine::Size UIFactionSearchPlayerLogic::cellSizeForTable(engine::TableView*) {
    return engine::Size(kCellWidth, kCellHeight);
}

unsigned int UIFactionSearchPlayerLogic::numberOfCellsInTableView(engine::TableView*) {
    return m_nPageCount > 0 ? static_cast<unsigned int>(m_nPageCount) * kPageSize : 0;
}

UIScrollFactionSearchPlayer* UIFactionSearchPlayerLogic::rowOf(engine::TableViewCell* cell) {
    auto* holder = dynamic_cast<UIScrollFactionSearchPlayerTableViewCell*>(cell);
    return holder ? holder->getContent() : nullptr;
}

engine::TableViewCell* UIFactionSearchPlayerLogic::tableCellAtIndex(engine::TableView* table,
                                                                    unsigned int idx) {
    return reportingCall<engine::TableViewCell*>(kSource, __LINE__, "tableCellAtIndex", nullptr, [&] {
        return faction_ui::pagedCell<UIScrollFactionSearchPlayerTableViewCell, UIScrollFactionSearchPlayer>(
            table, idx, this, playerByCellIndex(idx), kPageSize,
            [](UIScrollFactionSearchPlayer& row, const FactionSearchPlayer& player) {
                row.setPlayer(player);
            },
            [this](int page) { getPageInfo(page); });
    });
}

void UIFactionSearchPlayerLogic::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    UIScrollFactionSearchPlayer* row = rowOf(cell);
    if (row && row->isValidUI() && m_pView)
        m_pView->setSelectCellIndex(static_cast<int>(cell->getIdx()));
}

void UIFactionSearchPlayerLogic::tableCellHighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (UIScrollFactionSearchPlayer* row = rowOf(cell))
        row->setHighlight(true);
}

void UIFactionSearchPlayerLogic::tableCellUnhighlight(engine::TableView*, engine::TableViewCell* cell) {
    if (UIScrollFactionSearchPlayer* row = rowOf(cell))
        row->setHighlight(false);
}

void UIFactionSearchPlayerLogic::onClickButtonCallBack_FactionSearchPlayerSearchBtn(engine::Ref*,
                                                                                    engine::ControlEvent) {
    faction_ui::logPress("FactionSearchPlayerSearchBtn");
    reportingCall(kSource, __LINE__, "FactionSearchPlayerSearchBtn", false, [&] {
        // A name typed without return is searched too.
        if (m_pView)
            m_pView->applyTypedName();
        FactionPacket::requestFactionSearchPlayer(m_strSearchName.c_str(), 1);
        m_bFullReload = true;
        if (m_pView)
            m_pView->setSelectCellIndex(kNone);
        return true;
    });
}

void UIFactionSearchPlayerLogic::onClickButtonCallBack_FactionSearchPlayerInviteBtn(engine::Ref*,
                                                                                    engine::ControlEvent) {
    faction_ui::logPress("FactionSearchPlayerInviteBtn");
    reportingCall(kSource, __LINE__, "FactionSearchPlayerInviteBtn", false, [&] {
        const int playerId = selectedPlayerID();
        if (playerId != kNone)
            FactionPacket::requestFactionInvite(playerId);
        return true;
    });
}

void UIFactionSearchPlayerLogic::onClickButtonCallBack_FactionSearchPlayerLookPlayerInfoBtn(
    engine::Ref*, engine::ControlEvent) {
    faction_ui::logPress("FactionSearchPlayerLookPlayerInfoBtn");
    reportingCall(kSource, __LINE__, "FactionSearchPlayerLookPlayerInfoBtn", false, [&] {
        const int playerId = selectedPlayerID();
        if (playerId != kNone)
            FactionPacket::requestPlayerAttribute(playerId);
        return true;
    });
}

void UIFactionSearchPlayerLogic::onClickButtonCallBack_FactionSearchPlayerCloseBtn(engine::Ref*,
                                                                                   engine::ControlEvent) {
    faction_ui::logPress("FactionSearchPlayerCloseBtn");
    hideUI();
}
