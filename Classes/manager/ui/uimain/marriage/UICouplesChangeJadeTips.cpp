/*
 * Binds the jade list window to its layout and fills its scroll view with cells loaded from a
 * layout of their own. The scroll view must be bound before createScrollChilds runs, and getCell
 * is useful just after it.
 */
#include "manager/ui/uimain/marriage/UICouplesChangeJadeTips.h"

#include "engine/base/Log.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/marriage/UICouplesChangeJadeItem.h"
#include "manager/ui/uimain/marriage/UIMarriageLogic.h"

UI_LAYOUT_CREATE(UICouplesChangeJadeTips)

const UILayoutMembers<UICouplesChangeJadeTips>& UICouplesChangeJadeTips::layoutMembers() {
    using W = UICouplesChangeJadeTips;
    static const UILayoutMembers<W> rows = {
        uiMember<&W::m_pUICouplesChangeJadeItemList>("UICouplesChangeJadeItemList"),
        uiMember<&W::m_pUICouplesChangeJadeTipsCloseBtn>("UICouplesChangeJadeTipsCloseBtn"),
    };
    return rows;
}

const UILayoutButtons<UICouplesChangeJadeTips>& UICouplesChangeJadeTips::layoutButtons() {
    static const UILayoutButtons<UICouplesChangeJadeTips> rows = {
        UI_BUTTON(UICouplesChangeJadeTips, UICouplesChangeJadeTipsCloseBtn),
    };
    return rows;
}

UI_FORWARD_BUTTON(UICouplesChangeJadeTips, UICouplesChangeJadeTipsCloseBtn)

UICouplesChangeJadeTips::~UICouplesChangeJadeTips() = default;

// Null means either an index of 12 or more, or a cell that has not been loaded.
UICouplesChangeJadeItem* UICouplesChangeJadeTips::getCell(std::size_t i) const {
    return i < kCells ? m_arrCells[i].get() : nullptr;
}

void UICouplesChangeJadeTips::createScrollChilds() {
    // The first slot doubles as the "already built" mark. It stays empty when the first load
    // fails, so a later call tries again.
    engine::ScrollView* list = m_pUICouplesChangeJadeItemList.get();
    if (!list || m_arrCells[0])
        return;
    auto load = [this] {
        return dynamic_cast<UICouplesChangeJadeItem*>(CCBLoader::GetMe()->GetNode(kCellLayout, this));
    };
    UICouplesChangeJadeItem* first = load();
    if (!first) {
        engine::logAt(engine::LogLevel::Warning, "jade list cell %s did not load", kCellLayout);
        return;
    }
    // The casts drop the fraction, keeping cells on whole units: a width of 150.6 becomes 150.
    const float w = static_cast<float>(static_cast<int>(first->getContentSize().width));
    const float h = static_cast<float>(static_cast<int>(first->getContentSize().height));
    constexpr std::size_t kRows = kCells / kColumns;
    const float height = kRows * h;
    list->setContentSize(engine::Size(list->getViewSize().width, height));
    // With y growing upwards, the negative offset brings the top into view: six rows of 100 in a
    // view 250 high give 250 - 600 = -350.
    list->setContentOffset(engine::Point(0, list->getViewSize().height - height));
    for (std::size_t i = 0; i < kCells; ++i) {
        UICouplesChangeJadeItem* cell = i == 0 ? first : load();
        // A failed later cell leaves a gap and a null slot; the others keep their places.
        if (!cell)
            continue;
        const std::size_t row = i / kColumns;
        const std::size_t column = i % kColumns;
        // For h = 100, index 3 is row 1, column 1, so it sits at x = w, y = 600 - 200 = 400.
        cell->setPosition(engine::Point(column == 0 ? 0 : w, height - (row + 1) * h));
        list->addChild(cell);
        cell->setVisible(true);
        m_arrCells[i] = cell;
    }
}
