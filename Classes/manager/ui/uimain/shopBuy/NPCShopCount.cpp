#include "manager/ui/uimain/shopBuy/NPCShopCount.h"

#include <cstdlib>

#include "common/custom/ui/CustomScrollView.h"
#include "manager/ui/uimain/itemInfo/UIScrollItemInfo01.h"

namespace npcshop {

int typedCount(const std::string& text, int largest) {
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    if (end == text.c_str() || value < 0)
        return 0;
    return value > largest ? largest : static_cast<int>(value);
}

void fillDescription(CustomScrollView* view, GoodsItem* goods, EquipDynamicInfo* info) {
    if (!view)
        return;
    view->topContent();
    if (auto* content = dynamic_cast<UIScrollItemInfo01*>(view->getContainer()))
        content->setItem(goods, info);
}

} // namespace npcshop
