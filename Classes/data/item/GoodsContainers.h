#pragma once
// The item containers the server keeps for the player and the cells each
// owns. A cell alone tells its container; the ranges below are the only valid
// cells. Within the worn equipment, points 21 to 24 belong to the current
// mount and live in its record, not in the goods store.
#include "data/GoodsType.h"

struct GoodsContainer {
    GoodsType type;
    int first;
    int last;
    // Pages of 20 cells its window shows; 0 for the containers without pages.
    int pages;
    // Whether an item update may fill or change a cell of it.
    bool updatable;
    // The callback event its window redraws on after one of its cells
    // changed, raised without payload; 0 for none.
    int changedEvent;
    // Whether a change also reports the goods count of the cell (event 13).
    bool reportsCounts;
};

// Every container, in the order of their cells.
const GoodsContainer* goodsContainersBegin();
const GoodsContainer* goodsContainersEnd();

// The container of a cell; null for a cell outside every range.
const GoodsContainer* goodsContainerOfCell(int cell);
// The container of a goods type; null for any other type.
const GoodsContainer* goodsContainerOfType(GoodsType type);
// Worn cells 21 to 24: the current mount's equipment.
bool isMountEquipmentCell(int cell);
