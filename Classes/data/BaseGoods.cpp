/*
 * Builds the goods records and swaps their equipment information; the constructor and destructor
 * stand here, where the included EquipDynamicInfo header completes the type.
 */
#include "data/BaseGoods.h"

#include "data/equip/EquipDynamicInfo.h"
#include "engine/base/Create.h"

BaseGoods::BaseGoods() = default;
BaseGoods::~BaseGoods() = default;

void BaseGoods::setEquipDynamicInfo(EquipDynamicInfo* info) {
    // Setting the information already held changes nothing.
    if (info == m_pEquipDynamicInfo)
        return;
    m_pEquipDynamicInfo.reset(info);
}

BodyGoods* BodyGoods::createGoods() {
    return engine::createRefWith<BodyGoods>(engine::noInit);
}

PackageGoods* PackageGoods::createGoods() {
    return engine::createRefWith<PackageGoods>(engine::noInit);
}

BoothGoods* BoothGoods::createGoods() {
    return engine::createRefWith<BoothGoods>(engine::noInit);
}
