/*
 * Looks up goods in the player's bag and turns goods ids into icon files, with null checks so that
 * callers can pass unbound sprites and labels.
 */
#include "manager/ui/uimain/equipstrengthen/GemPageSupport.h"

#include <cstdio>

#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "db/DBManager.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"

namespace gempage {

namespace {
// Null when the goods store is missing, which both look-ups below treat as an empty bag.
engine::IntDictionary* bag() {
    GoodsData* store = DataManager::getInstance()->getGoodsData();
    return store ? store->getGoods(GOODS_TYPE_PACKAGE) : nullptr;
}
} // namespace

BaseGoods* bagRecord(int cell) {
    engine::IntDictionary* cells = bag();
    return cells ? cells->objectForKeyAs<BaseGoods>(cell) : nullptr;
}

// The pointers are borrowed from the bag, so use the list before the bag changes.
std::vector<BaseGoods*> bagRecords() {
    std::vector<BaseGoods*> records;
    if (engine::IntDictionary* cells = bag())
        for (int key : cells->allKeys())
            if (auto* record = cells->objectForKeyAs<BaseGoods>(key))
                records.push_back(record);
    return records;
}

std::string iconFile(int goodsId) {
    DBManager* db = DBManager::getInstance();
    // Without a database the icon number falls back to 0. Icon 25 gives
    // images/icon1/25-09_0_00_00_00_0_0_1_0.png.
    const int icon = db ? db->queryGoodBigIcon(goodsId) : 0;
    char file[128];
    std::snprintf(file, sizeof file, "images/icon1/%d-%02d_%d_%02d_%02d_%02d_%d_%d_%d_%d.png", icon, 9, 0, 0,
                  0, 0, 0, 0, 1, 0);
    return file;
}

void showIcon(engine::Sprite* sprite, int goodsId) {
    if (sprite)
        sprite->initWithFile(iconFile(goodsId));
}

void clearIcon(engine::Sprite* sprite) {
    if (sprite)
        sprite->initWithFile(kEmptyIcon);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label)
        label->setString(text);
}

} // namespace gempage
