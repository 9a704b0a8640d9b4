/*
 * Makes a blank item copy without an init step; the database fills it afterwards.
 */
#include "data/GoodsItem.h"

#include "engine/base/Create.h"

GoodsItem* GoodsItem::createGoods() {
    return engine::createRefWith<GoodsItem>(engine::noInit);
}
