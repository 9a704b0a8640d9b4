#include "data/BaseGoods.h"

#include "data/equip/EquipDynamicInfo.h"
#include "engine/base/Create.h"

BaseGoods::~BaseGoods() {
    engine::releaseIf(m_pEquipDynamicInfo);
}

void BaseGoods::setEquipDynamicInfo(EquipDynamicInfo* info) {
    if (info == m_pEquipDynamicInfo)
        return;
    engine::assignRetained(m_pEquipDynamicInfo, info);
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
