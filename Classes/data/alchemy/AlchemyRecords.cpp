#include <cstdlib>
#include <string>
#include <vector>

#include "data/RecordCreate.h"
#include "data/alchemy/DangYao.h"
#include "data/alchemy/LysInfo.h"

namespace {

// Every piece between separators, empty ones included: "a;" gives "a" and "",
// the empty text gives one empty piece.
std::vector<std::string> splitPieces(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    const std::string walked = text + separator;
    std::string::size_type start = 0;
    std::string::size_type end;
    while ((end = walked.find(separator, start)) != std::string::npos) {
        pieces.push_back(walked.substr(start, end - start));
        start = end + separator.size();
    }
    return pieces;
}

} // namespace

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
    for (const std::string& pair : splitPieces(m_strNeedGood, ";")) {
        const std::vector<std::string> parts = splitPieces(pair, ",");
        if (parts.size() != 2)
            continue;
        AlchemyMaterial* material = AlchemyMaterial::create();
        if (!material)
            continue;
        // A part that is not a number counts as 0.
        material->m_nGoodsID = std::atoi(parts[0].c_str());
        material->m_nAmount = std::atoi(parts[1].c_str());
        materials->addObject(material);
    }
    return materials;
}
