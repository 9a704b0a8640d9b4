#pragma once
// The static facts of one item model, a short-lived copy of its goods-model
// row that the configuration database fills (DBManager::queryGood). Callers
// create one, let the database fill it and drop it.
#include "data/GoodsModel.h"
#include "engine/base/Ref.h"

class GoodsItem : public engine::Ref, public GoodsModel {
public:
    // Id 0, empty texts, every number 0; auto-released.
    static GoodsItem* createGoods();
    GoodsItem() = default;
};
