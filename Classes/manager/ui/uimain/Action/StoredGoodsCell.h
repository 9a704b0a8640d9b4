#pragma once
// An item cell of a container window showing the goods of its cell: icon,
// count, the quality's frame and the bound mark; an empty cell shows none.
#include "data/BaseGoods.h"
#include "manager/ui/uimain/Action/UIItemAction.h"

inline void showStoredGoods(UIItemAction& slot, const BaseGoods* goods) {
    if (goods) {
        slot.setItemIconByItemID(goods->getId());
        slot.setItemNum(goods->getCount());
        slot.setEffectEquipColor(goods->getQuality());
        slot.setBangdingVisible(goods->getBinding() != 0);
    } else {
        slot.setBangdingVisible(false);
    }
    slot.setItemIconVisible(goods != nullptr);
    slot.setItemNumVisible(goods != nullptr);
    slot.setItemEquipColorVisible(goods != nullptr);
}
