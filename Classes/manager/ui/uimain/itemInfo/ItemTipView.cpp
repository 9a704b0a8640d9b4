/*
 * Adds the task mark and the use-effect line to the common item text, then stacks the visible
 * lines below the job label. For a map item the effect is built from the numbers in its record;
 * otherwise it is the use text of the goods row. An empty effect hides both its caption and its
 * text, and the layout then closes the gap, so showUI has to run first.
 */
#include "manager/ui/uimain/itemInfo/ItemTipView.h"

#include <vector>

#include "common/utils/Language.h"
#include "common/utils/MyAssert.h"
#include "data/GoodsItem.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/equip/EquipDynamicInfoTool.h"
#include "db/DBManager.h"

namespace {
// The spot a treasure map points to: map name, x and y.
constexpr int kMapSpotText = 100163;
constexpr int kLineStep = 30;
} // namespace

void ItemTipView::showUI(GoodsItem* item, EquipDynamicInfo* info) {
    if (!item) {
        MyAssert("Classes/manager/ui/uimain/itemInfo/ItemTipView", __LINE__, "showUI", "item",
                 "no goods row");
        return;
    }
    TipView::showUI(item, info);
    setVisibleState(m_pTaskFlag, item->f_kind == kTaskKind);
    const std::string effect = getEffect1(item, info);
    const bool hasEffect = setVisibleState(m_pUseFlag, !effect.empty());
    setVisibleState(m_pEffect1, hasEffect);
    if (hasEffect)
        setText(m_pEffect1, effect);
}

void ItemTipView::updateUI(GoodsItem* /*item*/, EquipDynamicInfo* /*info*/) {}

std::string ItemTipView::getEffect1(GoodsItem* item, EquipDynamicInfo* info) {
    if (!item)
        return "";
    if (info && item->f_kind == kMapKind) {
        std::vector<int> numbers;
        EquipDynamicInfoTool::parseOtherAttribute_TXZBT(info->suitText, numbers);
        // Missing numbers read as 0, and map 0 skips the database query and leaves the name empty.
        const int map = numbers.empty() ? 0 : numbers[0];
        const int x = numbers.size() >= 2 ? numbers[1] : 0;
        const int y = numbers.size() >= 3 ? numbers[2] : 0;
        const std::string name = map != 0 ? DBManager::getInstance()->queryMapName(map) : std::string();
        const std::string spot = Language::GetText(kMapSpotText, "%s%d%d", name, x, y);
        // An empty formatted text falls through to the use text of the goods row.
        if (!spot.empty())
            return spot;
    }
    return item->f_use_desc_i18n;
}

int ItemTipView::resetUIWithScrollView(engine::Node* scroll, const engine::Size& contentSize,
                                       engine::Node* container) {
    // The job label is the fixed anchor: with it at 500, the first visible line lands at 440.
    int y = yOf(m_pJob) - 2 * kLineStep;
    for (engine::Node* line :
         {static_cast<engine::Node*>(m_pTaskFlag), static_cast<engine::Node*>(m_pUseFlag),
          static_cast<engine::Node*>(m_pEffect1), static_cast<engine::Node*>(m_pBinding)}) {
        if (!shown(line))
            continue;
        setY(line, y);
        y -= kLineStep;
    }
    // The separator takes a line whatever is visible above it.
    setY(m_pLine, y);
    int y2 = y - kLineStep;
    if (shown(m_pTimeFlag)) {
        setY(m_pTimeFlag, y2);
        // Same as one step below the time caption. With the separator at 400, the caption is at
        // 370, the time at 340 and the description at 310.
        y2 = y - 2 * kLineStep;
    }
    if (shown(m_pTime)) {
        setY(m_pTime, y2);
        y2 -= kLineStep;
    }
    if (shown(m_pDescribe))
        setY(m_pDescribe, y2);
    // Reads the description's y, so it has to follow the placement above.
    fitScroll(scroll, contentSize, container);
    return 1;
}
