/*
 * Creates the alchemy records and cuts a recipe's need-good text into material objects, first at
 * the semicolons, then at the comma. The text is parsed again on each call, so callers get
 * separate objects.
 */
#include <string>
#include <vector>

#include "common/utils/Decimal.h"
#include "common/utils/Separated.h"
#include "data/RecordCreate.h"
#include "data/alchemy/DangYao.h"
#include "data/alchemy/LysInfo.h"

AlchemyMaterial* AlchemyMaterial::create() {
    return createRecord<AlchemyMaterial>();
}

DangYao* DangYao::create() {
    return createRecord<DangYao>();
}

LysInfo* LysInfo::create() {
    return createRecord<LysInfo>();
}

engine::Array* DangYao::getNeedgGoods() const {
    engine::Array* materials = engine::Array::create();
    for (const std::string& pair : separated::all(m_strNeedGood, ';')) {
        const std::vector<std::string> parts = separated::all(pair, ',');
        // For "12,3;7" the first pair gives goods 12, amount 3; "7" has one part and is skipped.
        if (parts.size() != 2)
            continue;
        AlchemyMaterial* material = AlchemyMaterial::create();
        if (!material)
            continue;
        // A part that is not a number counts as 0.
        material->m_nGoodsID = decimal::leading(parts[0]);
        material->m_nAmount = decimal::leading(parts[1]);
        materials->addObject(material);
    }
    return materials;
}
