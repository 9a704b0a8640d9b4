#include "data/BaseGoods.h"

#include "data/equip/EquipDynamicInfo.h"

namespace {

// Goods records have no init step: made, then handed out auto-released.
template <class Goods> Goods* autoreleased(Goods* goods) {
    goods->autorelease();
    return goods;
}

} // namespace

BaseGoods::~BaseGoods() {
    engine::releaseIf(m_pEquipDynamicInfo);
}

void BaseGoods::setEquipDynamicInfo(EquipDynamicInfo* info) {
    if (info == m_pEquipDynamicInfo)
        return;
    engine::assignRetained(m_pEquipDynamicInfo, info);
}

BodyGoods* BodyGoods::createGoods() {
    return autoreleased(new BodyGoods());
}

PackageGoods* PackageGoods::createGoods() {
    return autoreleased(new PackageGoods());
}

BoothGoods* BoothGoods::createGoods() {
    return autoreleased(new BoothGoods());
}
