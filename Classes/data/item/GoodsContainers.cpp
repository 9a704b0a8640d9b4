/*
 * Holds one fixed table of the item containers and answers look-ups in it by cell or by type. The
 * results point into that static table, so they stay valid for the whole run and need no release.
 */
#include "data/item/GoodsContainers.h"

#include <iterator>

#include "common/Event/CallbackEventID.h"

namespace {

// The stall and the blessing-tree store have no named event: their windows
// listen to these numbers.
constexpr int kStallChanged = 383;
constexpr int kBlessingTreeChanged = 465;

// type, cells, pages, updatable, changed event, reports counts
const GoodsContainer kContainers[] = {
    {GOODS_TYPE_BODY, ITEM_EQUIPPOINT_FIRST, ITEM_EQUIPPOINT_LAST, 0, false, 0, false},
    {GOODS_TYPE_PACKAGE, kPackagePositionFirst, kPackagePositionLast, 9, true, Events::CE_UI_PACKAGE_UPDATE,
     true},
    {GOODS_TYPE_STORAGE, kStoragePositionFirst, kStoragePositionLast, 5, true, Events::CE_UI_STORAGE_UPDATE,
     false},
    {GOODS_TYPE_BOOTH, kBoothPositionFirst, kBoothPositionLast, 0, false, kStallChanged, false},
    {GOODS_TYPE_TEMP_PACKAGE, kTempPackagePositionFirst, kTempPackagePositionLast, 8, true,
     Events::CE_UI_TEMPPACKAGE_UPDATE, false},
    {GOODS_TYPE_BLESSING_TREE, kBlessingTreePositionFirst, kBlessingTreePositionLast, 0, true,
     kBlessingTreeChanged, false},
};

} // namespace

const GoodsContainer* goodsContainersBegin() {
    return std::begin(kContainers);
}

// One past the last entry: a bound for loops, not to be dereferenced.
const GoodsContainer* goodsContainersEnd() {
    return std::end(kContainers);
}

// Both ends of a range belong to it. The first match wins, so the ranges must not overlap.
const GoodsContainer* goodsContainerOfCell(int cell) {
    for (const GoodsContainer& container : kContainers)
        if (cell >= container.first && cell <= container.last)
            return &container;
    return nullptr;
}

const GoodsContainer* goodsContainerOfType(GoodsType type) {
    for (const GoodsContainer& container : kContainers)
        if (container.type == type)
            return &container;
    return nullptr;
}

// These points also lie within the worn equipment, so goodsContainerOfCell answers the body
// container for cell 22; callers that treat mount equipment differently must ask here as well.
bool isMountEquipmentCell(int cell) {
    return cell >= ITEM_EQUIPPOINT_HORSE_FIRST && cell <= ITEM_EQUIPPOINT_HORSE_LAST;
}
