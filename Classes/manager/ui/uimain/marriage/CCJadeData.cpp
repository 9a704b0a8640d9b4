/*
 * Builds one shop offer as a reference-counted object, with all four values stored just as the
 * caller passes them.
 */
#include "manager/ui/uimain/marriage/CCJadeData.h"

#include "engine/base/Create.h"

CCJadeData* CCJadeData::create(int id, const std::string& name, int moneyKind, int price) {
    auto* data = engine::createRefWith<CCJadeData>(engine::noInit);
    data->m_nId = id;
    data->m_strName = name;
    data->m_nMoneyKind = moneyKind;
    data->m_nPrice = price;
    return data;
}
