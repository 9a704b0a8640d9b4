// The server page of the login controller: which servers the table lists,
// the last-server row, the area buttons and the selection marks.
#include <set>

#include "common/custom/ui/CCSpriteButton.h"
#include "common/custom/ui/CustomTableView.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "manager/scene/login/LoginLogic.h"
#include "manager/scene/login/UILoginServerBar.h"
#include "manager/ui/TableViewCellLoader.h"
#include "net/NetManager.h"
#include "net/ServerItem.h"

namespace {

// Fills the server page from NetManager's server list according to m_nSelectServerList, which is
// either the recommended list or one of three areas. A change of list stores the choice, resizes
// the table and runs initLoginServerLayer, which rebuilds the page; the table then gets its rows
// through the callbacks. Clicks on a row and on the last-server row both end in
// onClickServerCallback, which stores m_nSelectServerID and refreshes the marks. One server can
// appear both in the last-server row and in the table, and the rules for the marks see to it that
// only one of the two is marked.
constexpr const char* kSource = "Classes/manager/scene/login/LoginLogic_ServerList";
constexpr const char* kTable = "ScrollLoginServerList";
constexpr const char* kLastServerRow = "LoginServerLastSelectNode";
// Position is the area ID minus 1, as initAreaButton relies on.
constexpr const char* kAreaButtons[] = {"LoginServerAreaBtn01", "LoginServerAreaBtn02",
                                        "LoginServerAreaBtn03"};
// Rows the table shows: the recommended list is shorter, its last-server row
// stands above it.
constexpr int kRecommendRows = 3;
constexpr int kAreaRows = 5;

// An index past the end gives null instead of a read outside the array. This matters because the
// list is built anew for each call and may be shorter than when the rows were counted.
ServerItem* serverAt(engine::Array* list, unsigned int index) {
    return list && index < list->count() ? dynamic_cast<ServerItem*>(list->objectAtIndex(index)) : nullptr;
}

UILoginServerBar* barOfCell(engine::TableViewCell* cell) {
    auto* holder = dynamic_cast<CustomTableViewCell_T<UILoginServerBar*>*>(cell);
    return holder ? holder->getContent() : nullptr;
}

} // namespace

// Keeps the order of the full list, so row numbers follow it. With recommended set, areaId is
// ignored and types 2 and 3 are taken. Without a server list the result is an empty array.
engine::Array* getServerListBySelect(int areaId, bool recommended) {
    engine::Array* chosen = engine::Array::create();
    engine::Array* all = NetManager::getInstance()->getServerList();
    if (!chosen || !all)
        return chosen;
    for (engine::Ref* object : all->data()) {
        auto* item = dynamic_cast<ServerItem*>(object);
        if (!item)
            break;
        const bool wanted =
            recommended ? (item->serverType == 2 || item->serverType == 3) : item->areaId == areaId;
        if (wanted)
            chosen->addObject(item);
    }
    return chosen;
}

// The enum values of the three areas serve directly as area IDs, so they must stay equal to the
// IDs the servers carry. The recommended list gives -1, which getShownServerList never compares
// with an area.
int LoginLogic::getAreaIDByServerList(ENUM_SERVERLIST list) const {
    return list >= SERVERLIST_AREA1 && list <= SERVERLIST_AREA3 ? list : -1;
}

// Nothing is cached: counting rows and filling a row each filter the full list again, so both
// follow m_nSelectServerList at once.
engine::Array* LoginLogic::getShownServerList() {
    return getServerListBySelect(getAreaIDByServerList(static_cast<ENUM_SERVERLIST>(m_nSelectServerList)),
                                 m_nSelectServerList == SERVERLIST_RECOMMEND);
}

UILoginServerBar* LoginLogic::lastServerBar() const {
    return dynamic_cast<UILoginServerBar*>(getLoginWindowNode(kLastServerRow));
}

// The order matters. The default selection needs the table's cells and the final visibility of the
// last-server row, so it comes after both. Rows filled in the first step are marked by the old
// selection, which the default selection then corrects.
void LoginLogic::initLoginServerLayer() {
    initLoginServerList();
    initLoginLastServer();
    initAreaButton();
    initDefaultSelectServer();
    initServerListPosition();
}

// The table keeps the place the layout gives it; nothing moves it.
void LoginLogic::initServerListPosition() {}

void LoginLogic::initLoginServerList() {
    if (auto* table = dynamic_cast<CustomTableView*>(getLoginWindowNode(kTable)))
        table->updateViewContent(true);
}

void LoginLogic::hideLoginLastServer() {
    for (const char* name : {"LoginServerLastSelectImg", "LoginServerRecommendImg", kLastServerRow})
        if (engine::Node* node = getLoginWindowNode(name))
            node->setVisible(false);
}

void LoginLogic::initLoginLastServer() {
    // Only the recommended list has a last-server row; in an area list the row and both headings
    // disappear.
    if (m_nSelectServerList != SERVERLIST_RECOMMEND) {
        hideLoginLastServer();
        return;
    }
    for (const char* name : {"LoginServerLastSelectImg", "LoginServerRecommendImg"})
        if (engine::Node* node = getLoginWindowNode(name))
            node->setVisible(true);

    NetManager* net = NetManager::getInstance();
    ServerItem* last = nullptr;
    if (engine::Array* all = net->getServerList()) {
        for (engine::Ref* object : all->data()) {
            auto* item = dynamic_cast<ServerItem*>(object);
            // The first entry with the stored ID wins. If the server is no longer listed, last
            // stays null and the row is hidden while the headings remain.
            if (item && item->serverId == net->getLastServerID()) {
                last = item;
                break;
            }
        }
    }
    UILoginServerBar* row = lastServerBar();
    if (!row)
        return;
    engine::log("2m_p_LoginServerLastSelectNode:setVisible%d", row->isVisible() ? 1 : 0);
    row->setVisible(last != nullptr);
    engine::log("m_p_LoginServerLastSelectNode:setVisible%d", row->isVisible() ? 1 : 0);
    if (!last)
        return;
    // This row stands outside the table, so its clicks do not come through tableCellTouched and
    // need a callback of their own.
    row->setClickCallbackFunc(this, engine::controlSelector(&LoginLogic::onClickServerCallback));
    fillServerBar(row, last);
}

// Sets all shown server data, so a reused bar keeps nothing of its previous server. The selection
// mark is not part of it; callers set that afterwards, since it depends on the ID stored here.
// Both pointers must be valid.
void LoginLogic::fillServerBar(UILoginServerBar* bar, ServerItem* server) {
    bar->setServerName(server->serverName.c_str(), server->serverType);
    bar->setSelfPlayerNum(server->roleCount);
    bar->setServerStatus(server->serverStatus);
    bar->setServerType(server->serverType);
    bar->setServerID(server->serverId);
    bar->setPlayerName(server->name);
    bar->setPlayerHeadImg(server->headImg);
}

void LoginLogic::initAreaButton() {
    // The set drops repeated areas: servers in areas 1, 3 and 3 give {1, 3}, so buttons 1 and 3
    // are shown and button 2 is hidden.
    std::set<int> areas;
    if (engine::Array* all = NetManager::getInstance()->getServerList())
        for (engine::Ref* object : all->data())
            if (auto* item = dynamic_cast<ServerItem*>(object))
                areas.insert(item->areaId);
    for (int area = 1; area <= 3; ++area) {
        auto* button = dynamic_cast<CCSpriteButton*>(getLoginWindowNode(kAreaButtons[area - 1]));
        if (!button)
            continue;
        const bool present = areas.count(area) > 0;
        button->setVisible(present);
        if (!present)
            continue;
        const std::string title = NetManager::getInstance()->getServerAreaNameWithID(area);
        // The button holds a title for each state, so all three are set, or the text would differ
        // while pressed or disabled.
        for (engine::ControlState state :
             {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
            button->setTitleForState(title, state);
    }
}

void LoginLogic::initDefaultSelectServer() {
    // Stays -1 when neither a last-server row nor a first table cell is found, so no choice of the
    // previous list lives on.
    m_nSelectServerID = -1;
    UILoginServerBar* row = lastServerBar();
    // The visible last-server row is preferred; otherwise the first row of the table is taken.
    if (!row || !row->isVisible()) {
        row = nullptr;
        if (auto* table = dynamic_cast<CustomTableView*>(getLoginWindowNode(kTable)))
            row = barOfCell(table->cellAtIndex(0));
    }
    if (!row)
        return;
    row->setSelectEffect(true);
    m_nSelectServerID = row->getServerID();
    followSelectEffect(row);
}

void LoginLogic::setSelectServerList(ENUM_SERVERLIST list) {
    // Pressing the button of the current list keeps the player's selection, which a rebuild would
    // reset to the default.
    if (list == m_nSelectServerList)
        return;
    m_nSelectServerList = list;
    // Resized before the rebuild, so that the rows are laid out for the new height.
    setSelectServerListSize(list);
    initLoginServerLayer();
}

void LoginLogic::setSelectServerListSize(ENUM_SERVERLIST list) {
    auto* table = dynamic_cast<CustomTableView*>(getLoginWindowNode(kTable));
    if (!table)
        return;
    engine::Size size(table->getViewSize().width, table->getViewSize().height);
    // Only the height changes. With a cell height of 60, for example, the recommended list would
    // get 180 and an area list 300.
    if (list == SERVERLIST_RECOMMEND)
        size.height = kServerCellHeight * kRecommendRows;
    else if (list >= SERVERLIST_AREA1 && list <= SERVERLIST_AREA3)
        size.height = kServerCellHeight * kAreaRows;
    else
        MyAssert(kSource, __LINE__, "setSelectServerListSize", "false", "");
    table->setContentSize(size);
    // The view size is set only when it really differs.
    if (table->getViewSize().width != size.width || table->getViewSize().height != size.height)
        table->setViewSize(size);
}

void LoginLogic::onClickButtonCallBack_LoginServerRecommendBtn(engine::Ref*, engine::ControlEvent) {
    setSelectServerList(SERVERLIST_RECOMMEND);
}

void LoginLogic::onClickButtonCallBack_LoginServerAreaBtn01(engine::Ref*, engine::ControlEvent) {
    setSelectServerList(SERVERLIST_AREA1);
}

void LoginLogic::onClickButtonCallBack_LoginServerAreaBtn02(engine::Ref*, engine::ControlEvent) {
    setSelectServerList(SERVERLIST_AREA2);
}

void LoginLogic::onClickButtonCallBack_LoginServerAreaBtn03(engine::Ref*, engine::ControlEvent) {
    setSelectServerList(SERVERLIST_AREA3);
}

// ---- The table ----

engine::Size LoginLogic::cellSizeForTable(engine::TableView* /*table*/) {
    // setSelectServerListSize multiplies the same height, so the view shows whole rows.
    return engine::Size(kServerCellWidth, kServerCellHeight);
}

unsigned int LoginLogic::numberOfCellsInTableView(engine::TableView* /*table*/) {
    engine::Array* list = getShownServerList();
    return list ? static_cast<unsigned int>(list->count()) : 0;
}

engine::TableViewCell* LoginLogic::tableCellAtIndex(engine::TableView* table, unsigned int index) {
    // A cell that scrolled out is used again if there is one; a new bar is loaded only otherwise.
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell) {
        auto* bar = dynamic_cast<UILoginServerBar*>(
            TableViewCellLoader::GetNode(TABLEVIEWCELL_LOGINSERVERBAR, nullptr));
        cell = CustomTableViewCell_T<UILoginServerBar*>::create(bar);
    }
    UILoginServerBar* bar = barOfCell(cell);
    if (!bar)
        return cell;
    ServerItem* server = serverAt(getShownServerList(), index);
    // A reused bar may be hidden from an earlier use, so visibility is set in both directions.
    bar->setVisible(server != nullptr);
    if (!server)
        return cell;
    // Touches go to the table, which selects through tableCellTouched.
    bar->cancelButtonClickEvent();
    fillServerBar(bar, server);
    // Needs the ID that fillServerBar has just stored. It also clears a mark the reused bar
    // brought along.
    verifySelectEffect(bar);
    return cell;
}

void LoginLogic::tableCellTouched(engine::TableView* /*table*/, engine::TableViewCell* cell) {
    // Passes the bar's button, not the cell, because onClickServerCallback finds the row as the
    // sender's parent.
    if (UILoginServerBar* bar = barOfCell(cell))
        onClickServerCallback(bar->getButton(), engine::kControlEventTouchUpInside);
}

void LoginLogic::tableCellHighlight(engine::TableView* /*table*/, engine::TableViewCell* cell) {
    if (UILoginServerBar* bar = barOfCell(cell))
        bar->setHighlight(true);
}

void LoginLogic::tableCellUnhighlight(engine::TableView* /*table*/, engine::TableViewCell* cell) {
    if (UILoginServerBar* bar = barOfCell(cell))
        bar->setHighlight(false);
}

// ---- Selection ----

void LoginLogic::onClickServerCallback(engine::Ref* sender, engine::ControlEvent /*event*/) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The row must be the direct parent of the button. Any other sender is reported and leaves the
    // selection unchanged.
    auto* row = button ? dynamic_cast<UILoginServerBar*>(button->getParent()) : nullptr;
    if (!row) {
        engine::checkLine(kSource, "onClickServerCallback", __LINE__);
        return;
    }
    // Marked before followSelectEffect runs, because isSelectLastLoginServer reads this mark to
    // decide whether table rows may carry one.
    row->setSelectEffect(true);
    m_nSelectServerID = row->getServerID();
    followSelectEffect(row);
}

// The row must be visible as well as marked, since a hidden row may still carry its mark from the
// recommended list.
bool LoginLogic::isSelectLastLoginServer() const {
    UILoginServerBar* last = lastServerBar();
    return last && last->isVisible() && last->isSelectEffect();
}

void LoginLogic::verifySelectEffect(UILoginServerBar* bar) {
    // If server 12 was chosen in the last-server row and is also listed in the table, the IDs
    // match, but the table row stays unmarked.
    bar->setSelectEffect(bar->getServerID() == m_nSelectServerID && !isSelectLastLoginServer());
}

void LoginLogic::updateSelectEffect() {
    auto* table = dynamic_cast<CustomTableView*>(getLoginWindowNode(kTable));
    if (!table)
        return;
    const unsigned int count = numberOfCellsInTableView(table);
    for (unsigned int i = 0; i < count; ++i)
        if (UILoginServerBar* bar = barOfCell(table->cellAtIndex(i)))
            verifySelectEffect(bar);
}

void LoginLogic::followSelectEffect(UILoginServerBar* bar) {
    if (!bar) {
        MyAssert(kSource, 137, "followSelectEffect", "pServerBar", "");
        return;
    }
    UILoginServerBar* last = lastServerBar();
    // The last-server row must lose its mark before the table is refreshed, or verifySelectEffect
    // would leave the newly chosen table row unmarked. When bar is that row itself, it keeps its
    // mark and the table rows lose theirs.
    if (bar != last && last && last->isVisible())
        last->setSelectEffect(false);
    updateSelectEffect();
}
