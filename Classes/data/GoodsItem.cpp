#include "data/GoodsItem.h"

GoodsItem* GoodsItem::createGoods() {
    auto* goods = new GoodsItem();
    goods->autorelease();
    return goods;
}
