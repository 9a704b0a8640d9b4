/*
 * Turns container records into table cells and player presses into item requests. Events and
 * presses change two pieces of state, the selected cell and the running bulk action, and refresh
 * brings both in line with the container when an update event arrives. A bulk action advances by
 * one request per bulkStep call, so it moves on only as updates come in while the window is shown.
 * Records are looked up by cell number each time they are needed and are not kept between calls.
 */
#include "manager/ui/uimain/package/UITempPackageLogic.h"

#include <cmath>
#include <cstdlib>

#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/custom/ui/CustomTableView.h"
#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/item/ItemPacket.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"
#include "manager/ui/TableViewCellLoader.h"
#include "manager/ui/uimain/Action/StoredGoodsCell.h"
#include "manager/ui/uimain/Action/UIItemAction.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/package/UITempPackage.h"

namespace {

constexpr const char* kSource = "Classes/manager/ui/uimain/package/UITempPackageLogic";
constexpr int kDestroyText = 100288;
constexpr int kDestroyAllText = 100289;
constexpr int kOneDay = 86400;
// Taken out, an item goes to the bag, which picks the cell.
constexpr int kToBag = 2;
constexpr int kCellsPerPage = 20;

using ItemCell = CustomTableViewCell_T<UIItemAction*>;

// Null stands for an empty cell as well as for a missing store or container, so callers need just
// one check.
PackageGoods* recordAt(int cell) {
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    engine::IntDictionary* cells = goods ? goods->getGoods(GOODS_TYPE_TEMP_PACKAGE) : nullptr;
    return cells ? cells->objectForKeyAs<PackageGoods>(cell) : nullptr;
}

// The first cell in order that holds a record, -1 for an empty container.
int firstFilledCell() {
    for (int cell = UITempPackageLogic::kFirstCell; cell <= UITempPackageLogic::kLastCell; ++cell)
        if (recordAt(cell))
            return cell;
    return -1;
}

// The goods id is compared too, so a cell since refilled with other goods no longer matches.
bool holds(int cell, int goodsId) {
    PackageGoods* record = recordAt(cell);
    return record && record->getId() == goodsId;
}

} // namespace

// Static, so the count spans all instances of the logic, not just the present one.
int UITempPackageLogic::s_nShowCount = 0;

// The object starts with the reference from new, which passes to the caller.
UITempPackageLogic* UITempPackageLogic::create() {
    auto* logic = new UITempPackageLogic();
    logic->init();
    return logic;
}

UITempPackageLogic::~UITempPackageLogic() = default;

// One handler serves all four ids and tells them apart by eventID.
bool UITempPackageLogic::init() {
    const auto handler = static_cast<Events::EVENT_EXE>(&UITempPackageLogic::onEvent);
    for (int id : {Events::CE_UI_TEMPPACKAGE_OPEN, Events::CE_UI_TEMPPACKAGE_CLOSE,
                   Events::CE_UI_TEMPPACKAGE_UPDATE, Events::CE_UI_TEMPPACKAGE_CLEARALLITEM})
        Events::EventInterface::PushCallbackEvent(id, this, handler);
    return true;
}

// The result is 1 on every path, also after a caught exception.
int UITempPackageLogic::onEvent(Events::EventInfo& info) {
    try {
        switch (info.eventID) {
        case Events::CE_UI_TEMPPACKAGE_OPEN:
            showUI();
            break;
        case Events::CE_UI_TEMPPACKAGE_CLOSE:
            hideUI();
            break;
        case Events::CE_UI_TEMPPACKAGE_UPDATE:
            refresh();
            break;
        default:
            // 29 clears nothing here: the update that follows it redraws.
            break;
        }
    } catch (...) {
        MyAssert(kSource, __LINE__, "onEvent", "FALSE", "%s", "");
    }
    return 1;
}

// Cells are numbered page by page, while a table runs through one row of all pages. Row 2, idx 7
// is page 1, column 2: 3000 + 20 + 10 + 2 = 3032. Row 3, idx 39 gives 3000 + 140 + 15 + 4 = 3159,
// which is kLastCell.
int UITempPackageLogic::cellOf(int row, unsigned int idx) {
    const int index = static_cast<int>(idx);
    return kFirstCell + index / kColumns * kCellsPerPage + row * kColumns + index % kColumns;
}

// The sum is done in 64 bits so that a late creation time plus a day cannot overflow an int.
// Negative times count as 0.
std::string UITempPackageLogic::expiryText(int createTime) {
    const int64_t created = createTime > 0 ? createTime : 0;
    return Utils::getCurrentTimeText(created + kOneDay, "%04d/%02d/%02d %02d:%02d");
}

void UITempPackageLogic::showUI() {
    if (!m_pUI)
        return;
    toggleUI();
    // The toggle has already happened, so an invisible window here means that this call closed it.
    if (!m_pUI->isVisible())
        return;
    // However the window was hidden (this event again, the HUD closing
    // everything), a run it was doing ended with it.
    m_nBulk = kNone;
    m_vecDestroyRun.clear();
    // The increment comes after the comparison, so only the very first showing takes the plain
    // reload. The bulk action was just reset, so the refresh of later showings sends no request.
    if (s_nShowCount++ == 0)
        m_pUI->reloadRows();
    else
        refresh();
}

void UITempPackageLogic::hideUI() {
    // toggleUI would open a hidden window, hence the check. The state below is reset in either
    // case.
    if (isShown())
        toggleUI();
    m_nSelectCell = -1;
    m_nBulk = kNone;
    m_vecDestroyRun.clear();
}

void UITempPackageLogic::refresh() {
    // A hidden window neither redraws nor advances a bulk action.
    if (!isShown())
        return;
    if (m_nSelectCell != -1 && !recordAt(m_nSelectCell)) {
        m_pUI->setSelectionVisible(false);
        m_nSelectCell = -1;
    }
    bulkStep();
    m_pUI->reloadRows();
}

// Sends at most one request per call and relies on refresh to be called again. With records in
// 3000 and 3004, take all asks for 3000, then for 3004 once 3000 is empty, and ends on the call
// that finds nothing.
void UITempPackageLogic::bulkStep() {
    if (m_nBulk == kTakeAll) {
        const int cell = firstFilledCell();
        if (cell != -1)
            ItemPacket::requestItemMove(cell, 0, kToBag, 0, 0);
        else
            m_nBulk = kNone;
    } else if (m_nBulk == kDestroyAll) {
        // Records gone or replaced since the confirmation leave the run; the
        // first one still there is asked again until its deletion arrives.
        while (!m_vecDestroyRun.empty() &&
               !holds(m_vecDestroyRun.front().first, m_vecDestroyRun.front().second))
            m_vecDestroyRun.erase(m_vecDestroyRun.begin());
        if (!m_vecDestroyRun.empty())
            ItemPacket::requestItemDestroy(m_vecDestroyRun.front().first, 0);
        else
            m_nBulk = kNone;
    }
}

void UITempPackageLogic::selectCell(int cell) {
    // Checked before anything is changed, so touching an empty cell keeps the former selection on
    // display.
    PackageGoods* record = recordAt(cell);
    if (!m_pUI || !record)
        return;
    m_pUI->setSelectionVisible(true);
    DBManager* db = DBManager::getInstance();
    if (UIItemAction* icon = m_pUI->getItemIcon()) {
        icon->setItemIconByItemID(record->getId());
        icon->setItemNum(record->getCount());
        icon->setEffectEquipColor(record->getQuality());
        // Set after setSelectionVisible(true), which leaves the binding mark alone; otherwise the
        // previous item's mark would stay.
        icon->setBangdingVisible(record->getBinding() != 0);
    }
    if (engine::LabelTTF* name = m_pUI->getItemName())
        name->setString(db ? db->queryGoodName(record->getId()) : std::string());
    if (engine::LabelTTF* text = m_pUI->getItemText())
        text->setString(db ? db->queryGoodDesc(record->getId()) : std::string());
    m_pUI->m_nCreateTime = record->getCreateTime() > 0 ? record->getCreateTime() : 0;
    if (engine::LabelTTF* time = m_pUI->getItemTimeText())
        time->setString(expiryText(m_pUI->m_nCreateTime));
    // From here on the take out and destroy buttons act on this cell.
    m_nSelectCell = cell;
}

// The height spans from the top row to the bottom row, gaps included, and is shared out evenly.
// With rows at y 315 and 45 and a view 80 high, it is (270 + 80) / 4 = 87.5. All four tables get
// the same size.
engine::Size UITempPackageLogic::cellSizeForTable(engine::TableView* /*table*/) {
    CustomTableViewGroup* first = m_pUI ? m_pUI->getRow(0) : nullptr;
    CustomTableViewGroup* last = m_pUI ? m_pUI->getRow(UITempPackage::kRows - 1) : nullptr;
    if (!first || !last)
        return engine::Size();
    const engine::Size view = first->getViewSize();
    const float height = first->getPositionY() - last->getPositionY() + view.height;
    return engine::Size(view.width / kColumns, height / UITempPackage::kRows);
}

engine::TableViewCell* UITempPackageLogic::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    // A cell the table has scrolled out is reused before a new one is built.
    engine::TableViewCell* cell = table ? table->dequeueCell() : nullptr;
    if (!cell)
        cell = ItemCell::create(
            dynamic_cast<UIItemAction*>(TableViewCellLoader::GetNode(TABLEVIEWCELL_ITEMACTION, nullptr)));
    auto* holder = dynamic_cast<ItemCell*>(cell);
    UIItemAction* slot = holder ? holder->getContent() : nullptr;
    const int row = m_pUI ? m_pUI->rowOf(table) : -1;
    // A table that is not one of the rows gets its cell back unfilled.
    if (!slot || row < 0)
        return cell;
    // A reused slot still carries another index's item, so it is filled again on each call, with a
    // null record for an empty cell.
    PackageGoods* record = recordAt(cellOf(row, idx));
    showStoredGoods(*slot, record);
    return cell;
}

void UITempPackageLogic::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    const int row = m_pUI ? m_pUI->rowOf(table) : -1;
    // Uses the same mapping as tableCellAtIndex, so the cell selected is the one that was drawn
    // there.
    if (cell && row >= 0)
        selectCell(cellOf(row, cell->getIdx()));
}

void UITempPackageLogic::scrollViewDidScroll(engine::ScrollView* view) {
    if (!m_pUI || !view)
        return;
    const float width = view->getViewSize().width;
    // The width divides the offset below, so a view without width stops here.
    if (width <= 0) {
        engine::log("scrollViewDidScroll");
        return;
    }
    const float offset = std::trunc(view->getContentOffset().x);
    // The offset turns negative as the content moves left. At width 400, an offset of -850.6 is
    // cut to -850 and gives 2.125, page 2; at -799 it is still page 1, as only whole pages count.
    m_pUI->setPage(static_cast<int>(std::fabs(offset / width)));
}

void UITempPackageLogic::onClickButtonCallBack_UITPCloseBtn(engine::Ref* /*sender*/,
                                                            engine::ControlEvent /*event*/) {
    hideUI();
}

void UITempPackageLogic::onClickButtonCallBack_UITPPopBtn(engine::Ref* /*sender*/,
                                                          engine::ControlEvent /*event*/) {
    // Only a request is sent. The selection stays until a refresh finds the record gone.
    if (m_nSelectCell != -1)
        ItemPacket::requestItemMove(m_nSelectCell, 0, kToBag, 0, 0);
}

void UITempPackageLogic::onClickButtonCallBack_UITPDestroyBtn(engine::Ref* /*sender*/,
                                                              engine::ControlEvent /*event*/) {
    UITips1::createAndShowInGameScene(Language::GetText(kDestroyText), this,
                                      tipsSelector(&UITempPackageLogic::confirmDestroy), nullptr, nullptr,
                                      nullptr);
}

void UITempPackageLogic::onClickButtonCallBack_UITPAllPopBtn(engine::Ref* /*sender*/,
                                                             engine::ControlEvent /*event*/) {
    m_nBulk = kTakeAll;
    // Starting to take all replaces a destroy run still under way.
    m_vecDestroyRun.clear();
    bulkStep();
}

void UITempPackageLogic::onClickButtonCallBack_UITPAllDestroyBtn(engine::Ref* /*sender*/,
                                                                 engine::ControlEvent /*event*/) {
    UITips1::createAndShowInGameScene(Language::GetText(kDestroyAllText), this,
                                      tipsSelector(&UITempPackageLogic::confirmDestroyAll), nullptr, nullptr,
                                      nullptr);
}

void UITempPackageLogic::confirmDestroy(engine::Ref* /*box*/) {
    // The selection is read when the player confirms, not when the box opens, and may be gone by
    // then.
    if (m_nSelectCell != -1)
        ItemPacket::requestItemDestroy(m_nSelectCell, 0);
}

void UITempPackageLogic::confirmDestroyAll(engine::Ref* /*box*/) {
    // The list is built on confirmation. With goods 11 in 3000 and goods 12 in 3002 it holds
    // (3000, 11) and (3002, 12), and something arriving in 3001 afterwards is not touched.
    m_vecDestroyRun.clear();
    for (int cell = kFirstCell; cell <= kLastCell; ++cell)
        if (PackageGoods* record = recordAt(cell))
            m_vecDestroyRun.emplace_back(cell, record->getId());
    m_nBulk = kDestroyAll;
    bulkStep();
}
