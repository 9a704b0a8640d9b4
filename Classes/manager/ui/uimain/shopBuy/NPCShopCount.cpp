/*
 * Reads typed counts as capped decimal amounts and refills the item description for the NPC shop
 * dialogs.
 */
#include "manager/ui/uimain/shopBuy/NPCShopCount.h"

#include "common/custom/ui/CustomScrollView.h"
#include "common/utils/Decimal.h"
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo01.h"

namespace npcshop {

int typedCount(const std::string& text, int largest) {
    return decimal::amount(text, largest);
}

void fillDescription(CustomScrollView* view, GoodsItem* goods, EquipDynamicInfo* info) {
    if (!view)
        return;
    view->topContent();
    // A container of another type, or none, is left unfilled.
    if (auto* content = dynamic_cast<UIScrollItemInfo01*>(view->getContainer()))
        content->setItem(goods, info);
}

} // namespace npcshop
