/*
 * Writes the lines common to the item descriptions and offers the null-tolerant helpers that the
 * derived views build on. A derived view calls showUI for the shared part, adds its own lines,
 * places them by their visibility and ends with fitScroll. That last step takes the description as
 * the lowest line and sizes the scroll content to it.
 */
#include "manager/ui/uimain/itemInfo/TipView.h"

#include <cstdint>
#include <string>

#include "common/custom/ui/CustomScrollView.h"
#include "common/utils/Language.h"
#include "common/utils/LanguageEx.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "engine/ui/ScrollView.h"
#include "manager/ui/NodeSetters.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

namespace {
constexpr int kBoundText = 55;
constexpr int kUnboundText = 69;
constexpr int kNoBinding = -1;
constexpr const char* kTimeFormat = "%04d/%02d/%02d %02d:%02d:%02d";
// Below the description, the content keeps this margin.
constexpr int kBottomMargin = 20;
} // namespace

// Answers the requested flag even for a null node, so callers can use it directly as the condition
// for filling the line.
bool TipView::setVisibleState(engine::Node* node, bool visible) {
    if (node && node->isVisible() != visible)
        node->setVisible(visible);
    return visible;
}

int TipView::yOf(engine::Node* node) {
    return node ? static_cast<int>(node->getPosition().y) : 0;
}

void TipView::setY(engine::Node* node, int y) {
    uiset::setY(node, static_cast<float>(y));
}

void TipView::setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

void TipView::showUI(GoodsItem* item, EquipDynamicInfo* info) {
    if (!item) {
        MyAssert("Classes/manager/ui/uimain/itemInfo/TipView", __LINE__, "showUI", "item", "no goods row");
        return;
    }
    setText(m_pName, item->f_name_i18n);
    if (m_pIcon)
        m_pIcon->setItemIconID(item->f_big_ico);
    setText(m_pDescribe, item->f_desc_i18n);
    setText(m_pLevel, std::to_string(item->f_limit_grade));
    setText(m_pJob, LanguageEx::GetJobNameEx(item->f_popsinger));

    if (setVisibleState(m_pBinding, item->f_binding != kNoBinding)) {
        // The record decides when there is one: only tipState 1 is bound. Without it the goods row
        // decides, and there 1 means not yet bound, while any other value except -1, which hides
        // the line, means bound.
        const bool bound = info ? info->tipState == 1 : item->f_binding != 1;
        setText(m_pBinding, "[" + Language::GetText(bound ? kBoundText : kUnboundText) + "]");
    }

    // Without a record, or with an end time of 0 or less, both time lines are hidden.
    const bool limited = setVisibleState(m_pTimeFlag, info && info->endTime > 0);
    setVisibleState(m_pTime, limited);
    if (limited)
        setText(m_pTime, Utils::getCurrentTimeText(static_cast<int64_t>(info->endTime / 1000), kTimeFormat));
    else if (!info)
        setText(m_pTime, "");
}

void TipView::updateUI(GoodsItem* /*item*/, EquipDynamicInfo* /*info*/) {}

void TipView::fitScroll(engine::Node* scroll, const engine::Size& contentSize,
                        engine::Node* container) const {
    auto* view = dynamic_cast<engine::ScrollView*>(scroll);
    if (!view || !m_pDescribe) {
        MyAssert("Classes/manager/ui/uimain/itemInfo/TipView", __LINE__, "resetUIWithScrollView", "scroll",
                 "no scroll view or description");
        return;
    }
    // With the description at y 100, a height of 150 and the margin of 20, bottom is -70; a
    // content height of 400 then grows to 470.
    const int bottom =
        yOf(m_pDescribe) - static_cast<int>(m_pDescribe->getContentSize().height) - kBottomMargin;
    engine::Size size(contentSize.width, contentSize.height - static_cast<float>(bottom));
    const engine::Size visible = view->getViewSize();
    int shortfall = 0;
    if (size.height < visible.height) {
        // Zero or negative here: 470 in a view of 600 gives -130.
        shortfall = static_cast<int>(size.height - visible.height);
        size = visible;
    }
    view->setContentSize(size);
    // Moves the container so that the lowest line meets the content's lower end. In the example y
    // is 70 when the content fills the view; with the shortfall of -130 it is 200, which puts the
    // top of the 400 high layout at 600, the view's upper edge.
    if (container)
        container->setPosition(
            engine::Point(container->getPosition().x, static_cast<float>(-bottom - shortfall)));
    // Scrolling to the top comes last, after the content has its final size and position.
    if (auto* custom = dynamic_cast<CustomScrollView*>(view))
        custom->topContent();
}
