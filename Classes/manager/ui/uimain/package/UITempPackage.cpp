/*
 * Connects a layout's tables, labels and buttons to the window and passes their calls on to
 * UITempPackageLogic. The layout loader fills the members through layoutMembers, then onNodeLoaded
 * makes the window the source and delegate of its rows, and the destructor undoes that. The logic
 * calls back into the window through rowOf, getRow, reloadRows, setPage and setSelectionVisible,
 * so the two halves depend on each other. Members the layout did not supply are null, and the
 * methods here check for that before using them.
 */
#include "manager/ui/uimain/package/UITempPackage.h"

#include "engine/ui/TableViewCell.h"

UI_LAYOUT_CREATE(UITempPackage)

UITempPackage::~UITempPackage() {
    // The rows are reference counted and may outlive the window, so their plain pointers back to
    // it are cleared before it goes.
    for (auto& row : m_arrRows) {
        if (!row)
            continue;
        row->setDataSource(nullptr);
        row->setDelegate(nullptr);
    }
}

const UILayoutMembers<UITempPackage>& UITempPackage::layoutMembers() {
    using W = UITempPackage;
    // Layout names count from 1 but array elements from 0: UITPSFlN7Flag1 lands in m_arrDots[0],
    // which getPageDot(1) returns.
    static const UILayoutMembers<W> rows = {
        uiElement<&W::m_arrRows, 0>("UITPRow1"),
        uiElement<&W::m_arrRows, 1>("UITPRow2"),
        uiElement<&W::m_arrRows, 2>("UITPRow3"),
        uiElement<&W::m_arrRows, 3>("UITPRow4"),
        uiElement<&W::m_arrDots, 0>("UITPSFlN7Flag1"),
        uiElement<&W::m_arrDots, 1>("UITPSFlN7Flag2"),
        uiElement<&W::m_arrDots, 2>("UITPSFlN7Flag3"),
        uiElement<&W::m_arrDots, 3>("UITPSFlN7Flag4"),
        uiElement<&W::m_arrDots, 4>("UITPSFlN7Flag5"),
        uiElement<&W::m_arrDots, 5>("UITPSFlN7Flag6"),
        uiElement<&W::m_arrDots, 6>("UITPSFlN7Flag7"),
        uiElement<&W::m_arrDots, 7>("UITPSFlN7Flag8"),
        uiMember<&W::m_pUITPSFlN7Flag11>("UITPSFlN7Flag11"),
        uiMember<&W::m_pUITPSlideFlagNode7>("UITPSlideFlagNode7"),
        uiMember<&W::m_pUITPNode001>("UITPNode001"),
        uiMember<&W::m_pUITPItemIcon01>("UITPItemIcon01"),
        uiMember<&W::m_pUITPItemName>("UITPItemName"),
        uiMember<&W::m_pUITPItemText>("UITPItemText"),
        uiMember<&W::m_pUITPItemTimeText>("UITPItemTimeText"),
        uiMember<&W::m_pUITPCloseBtn>("UITPCloseBtn"),
        uiMember<&W::m_pUITPPopBtn>("UITPPopBtn"),
        uiMember<&W::m_pUITPDestroyBtn>("UITPDestroyBtn"),
        uiMember<&W::m_pUITPAllPopBtn>("UITPAllPopBtn"),
        uiMember<&W::m_pUITPAllDestroyBtn>("UITPAllDestroyBtn"),
    };
    return rows;
}

const UILayoutButtons<UITempPackage>& UITempPackage::layoutButtons() {
    // The close button's selector does not follow its member's name, so the pairs are spelled out
    // one by one.
    static const UILayoutButtons<UITempPackage> rows = {
        UI_BUTTON_SELECTOR(UITempPackage, UITPCloseBtn, "onClickUITemporaryPackageCloseBtn:"),
        UI_BUTTON_SELECTOR(UITempPackage, UITPPopBtn, "onClickPopBtn:"),
        UI_BUTTON_SELECTOR(UITempPackage, UITPDestroyBtn, "onClickDestroyBtn:"),
        UI_BUTTON_SELECTOR(UITempPackage, UITPAllPopBtn, "onClickAllPopBtn:"),
        UI_BUTTON_SELECTOR(UITempPackage, UITPAllDestroyBtn, "onClickAllDestroyBtn:"),
    };
    return rows;
}

UI_FORWARD_BUTTON(UITempPackage, UITPCloseBtn)
UI_FORWARD_BUTTON(UITempPackage, UITPPopBtn)
UI_FORWARD_BUTTON(UITempPackage, UITPDestroyBtn)
UI_FORWARD_BUTTON(UITempPackage, UITPAllPopBtn)
UI_FORWARD_BUTTON(UITempPackage, UITPAllDestroyBtn)

engine::Ref* UITempPackage::createLogic() {
    return UITempPackageLogic::create();
}

void UITempPackage::onNodeLoaded(engine::Node* /*node*/, engine::NodeLoader* /*loader*/) {
    for (auto& row : m_arrRows) {
        if (!row)
            continue;
        row->setDataSource(this);
        row->setDelegate(this);
    }
    setSelectionVisible(false);
}

// Without a logic the table calls answer with an empty size, a null cell and a count of 0.
engine::Size UITempPackage::cellSizeForTable(engine::TableView* table) {
    return m_pLogic ? m_pLogic->cellSizeForTable(table) : engine::Size();
}

engine::TableViewCell* UITempPackage::tableCellAtIndex(engine::TableView* table, unsigned int idx) {
    return m_pLogic ? m_pLogic->tableCellAtIndex(table, idx) : nullptr;
}

// The count is fixed at 5 columns times 8 pages, 40 cells a row, however few records the container
// holds.
unsigned int UITempPackage::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return m_pLogic ? UITempPackageLogic::kCellsPerTable : 0;
}

void UITempPackage::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    if (m_pLogic)
        m_pLogic->tableCellTouched(table, cell);
}

void UITempPackage::scrollViewDidScroll(engine::ScrollView* view) {
    if (m_pLogic)
        m_pLogic->scrollViewDidScroll(view);
}

void UITempPackage::scrollViewDidZoom(engine::ScrollView* /*view*/) {}

// A null table must be ruled out first, because it would compare equal to a row the layout left
// null.
int UITempPackage::rowOf(engine::TableView* table) const {
    for (int r = 0; r < kRows; ++r)
        if (table && m_arrRows[r].get() == table)
            return r;
    return -1;
}

CustomTableViewGroup* UITempPackage::getRow(int row) const {
    return row >= 0 && row < kRows ? m_arrRows[row].get() : nullptr;
}

void UITempPackage::reloadRows() {
    for (auto& row : m_arrRows)
        if (row)
            row->reloadData();
}

// Pages count from 0 and dots from 1: page 7 takes dot 8, while page 8 finds no dot and leaves the
// marker where it was.
void UITempPackage::setPage(int page) {
    engine::Sprite* dot = getPageDot(page + 1);
    if (dot && m_pUITPSFlN7Flag11)
        m_pUITPSFlN7Flag11->setPosition(dot->getPosition());
}

void UITempPackage::setSelectionVisible(bool visible) {
    if (m_pUITPItemIcon01) {
        m_pUITPItemIcon01->setItemIconVisible(visible);
        m_pUITPItemIcon01->setItemNumVisible(visible);
        m_pUITPItemIcon01->setItemEquipColorVisible(visible);
        // The binding mark is only ever switched off here. Showing leaves it to selectCell, which
        // sets it from the record.
        if (!visible)
            m_pUITPItemIcon01->setBangdingVisible(false);
    }
    for (engine::LabelTTF* label : {m_pUITPItemName.get(), m_pUITPItemText.get(), m_pUITPItemTimeText.get()})
        if (label)
            label->setVisible(visible);
}
