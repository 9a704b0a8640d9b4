/*
 * Stores goods in two levels of dictionaries: goods type to container, then position to record.
 * init builds the containers, and the goods methods reach them through getGoods, so with an
 * unregistered type or before init, lookups find nothing and changes do nothing. Where a caller
 * gives only a position, its range picks the container; the ranges do not overlap, so a position
 * belongs to one container at most.
 */
#include "data/GoodsData.h"

#include "data/BaseGoods.h"
#include "data/RecordCreate.h"
#include "data/equip/EquipDynamicInfo.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/data/GoodsData";

// The order the containers are registered in.
const GoodsType kGoodsTypes[] = {GOODS_TYPE_BODY,    GOODS_TYPE_BOOTH,        GOODS_TYPE_PACKAGE,
                                 GOODS_TYPE_STORAGE, GOODS_TYPE_TEMP_PACKAGE, GOODS_TYPE_BLESSING_TREE};

// Both bounds count: 279 is still a bag position, 280 is not.
bool within(int value, int first, int last) {
    return value >= first && value <= last;
}

} // namespace

GoodsData* GoodsData::create() {
    return createRecord<GoodsData>();
}

GoodsData::~GoodsData() = default;

bool GoodsData::init() {
    m_pGoodsDict.reset(engine::IntDictionary::create());
    if (!m_pGoodsDict)
        return false;
    // A failure part-way returns false and leaves the earlier containers registered; they are
    // released with the outer dictionary.
    for (GoodsType type : kGoodsTypes) {
        engine::IntDictionary* container = engine::IntDictionary::create();
        if (!container)
            return false;
        m_pGoodsDict->setObject(container, type);
    }
    return true;
}

engine::IntDictionary* GoodsData::getGoods(GoodsType type) const {
    return m_pGoodsDict ? m_pGoodsDict->objectForKeyAs<engine::IntDictionary>(type) : nullptr;
}

void GoodsData::clearGoods(GoodsType type) {
    if (engine::IntDictionary* container = getGoods(type))
        container->removeAllObjects();
}

// The key is the record's own index, read at this moment; a record whose index changes later stays
// under the old key. The caller must pass the type that fits the position: getItem(105) looks only
// in the bag and would miss a record stored under the warehouse type.
void GoodsData::addGoodsToDict(BaseGoods* goods, GoodsType type) {
    engine::IntDictionary* container = getGoods(type);
    if (container && goods)
        container->setObject(goods, goods->getIndex());
}

void GoodsData::removeGoodsForIndex(GoodsType type, int index) {
    if (engine::IntDictionary* container = getGoods(type))
        container->removeObjectForKey(index);
}

void GoodsData::removeGoodsForObejct(GoodsType type, BaseGoods* goods) {
    if (goods)
        removeGoodsForIndex(type, goods->getIndex());
}

BaseGoods* GoodsData::goodsAt(GoodsType type, int index) const {
    engine::IntDictionary* container = getGoods(type);
    return container ? container->objectForKeyAs<BaseGoods>(index) : nullptr;
}

BaseGoods* GoodsData::getEquipPoint(ITEM_EQUIPPOINT point) const {
    if (!within(point, ITEM_EQUIPPOINT_FIRST, ITEM_EQUIPPOINT_LAST))
        return nullptr;
    return goodsAt(GOODS_TYPE_BODY, point);
}

BaseGoods* GoodsData::getItem(int index) const {
    if (within(index, ITEM_EQUIPPOINT_FIRST, ITEM_EQUIPPOINT_LAST))
        return goodsAt(GOODS_TYPE_BODY, index);
    if (within(index, kPackagePositionFirst, kPackagePositionLast))
        return goodsAt(GOODS_TYPE_PACKAGE, index);
    if (within(index, kStoragePositionFirst, kStoragePositionLast))
        return goodsAt(GOODS_TYPE_STORAGE, index);
    return nullptr;
}

int GoodsData::getPackageItemNum(int itemId) const {
    engine::IntDictionary* bag = getGoods(GOODS_TYPE_PACKAGE);
    if (!bag)
        return 0;
    int count = 0;
    // Stacks add up: counts of 20 and 5 for the same item give 25, and a third stack whose expire
    // value is 1 adds nothing. An item that is not in the bag gives 0.
    for (const auto& entry : bag->entries()) {
        auto* goods = dynamic_cast<BaseGoods*>(entry.second);
        if (goods && goods->getExpire() != 1 && goods->getId() == itemId)
            count += goods->getCount();
    }
    return count;
}

bool GoodsData::setEquipDynamicInfo(EquipDynamicInfo* info) {
    // The check lines carry fixed line numbers, which reports are matched by.
    if (!info) {
        engine::checkLine(kSource, "setEquipDynamicInfo", 130);
        engine::checkLine(kSource, "setEquipDynamicInfo", 131);
        return false;
    }
    const int position = info->position;
    if (position <= 0) {
        engine::checkLine(kSource, "setEquipDynamicInfo", 131);
        return false;
    }
    // The mount's slots, 21 to 24, lie inside the worn range 1 to 70, so this test must come
    // first; otherwise they would be looked up among the worn goods.
    if (within(position, ITEM_EQUIPPOINT_HORSE_FIRST, ITEM_EQUIPPOINT_HORSE_LAST))
        return true;

    // Chooses the container by range as getItem does, but accepts the temporary package too: 3005
    // is looked up there, while the stall position 2005 ends in a check line and false.
    GoodsType type;
    if (within(position, ITEM_EQUIPPOINT_FIRST, ITEM_EQUIPPOINT_LAST))
        type = GOODS_TYPE_BODY;
    else if (within(position, kPackagePositionFirst, kPackagePositionLast))
        type = GOODS_TYPE_PACKAGE;
    else if (within(position, kStoragePositionFirst, kStoragePositionLast))
        type = GOODS_TYPE_STORAGE;
    else if (within(position, kTempPackagePositionFirst, kTempPackagePositionLast))
        type = GOODS_TYPE_TEMP_PACKAGE;
    else {
        engine::checkLine(kSource, "setEquipDynamicInfo", 162);
        return false;
    }

    BaseGoods* goods = goodsAt(type, position);
    // The goods record must be stored before its equipment information arrives; information for an
    // empty position is not kept for later.
    if (!goods) {
        engine::checkLine(kSource, "setEquipDynamicInfo", 166);
        return false;
    }
    goods->setEquipDynamicInfo(info);
    return true;
}
