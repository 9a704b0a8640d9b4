#include <algorithm>
#include <string>
#include <vector>

#include "common/utils/Decimal.h"
#include "common/utils/Separated.h"
#include "data/alchemy/DangYao.h"
#include "data/alchemy/LysInfo.h"
#include "db/DBManager.h"
#include "db/Sqlite3Helper.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/db/DBManager";
constexpr const char* kAlchemistTable = "t_lianyaoshi";
constexpr const char* kRecipeTable = "t_liandan";
constexpr int kAlchemistCount = 10;

// The ids of a recipe list: every piece before a "," (the text ends with
// one), read as its leading decimal number; an empty piece is id 0.
std::vector<int> recipeIds(const std::string& list) {
    std::vector<int> ids;
    for (const std::string& piece : separated::all(list, ','))
        ids.push_back(decimal::leading(piece));
    return ids;
}

} // namespace

void DBManager::queryAllLysInfo(engine::Array* list) {
    if (!list) {
        engine::checkLine(kSource, "queryAllLysInfo", __LINE__);
        return;
    }
    list->removeAllObjects();
    for (int id = 1; id <= kAlchemistCount; ++id) {
        LysInfo* alchemist = LysInfo::create();
        if (!alchemist)
            continue;
        m_pDataInterface->selectData(kAlchemistTable, id);
        alchemist->setId(m_pDataInterface->getIntDataFromColumn(0));
        alchemist->setneed_exp(m_pDataInterface->getIntDataFromColumn(2));
        alchemist->sethp(m_pDataInterface->getIntDataFromColumn(3));
        alchemist->setatk(m_pDataInterface->getIntDataFromColumn(4));
        alchemist->setdef(m_pDataInterface->getIntDataFromColumn(5));
        alchemist->setmp(m_pDataInterface->getIntDataFromColumn(6));
        alchemist->setsp(m_pDataInterface->getIntDataFromColumn(7));
        alchemist->setcrt(m_pDataInterface->getIntDataFromColumn(8));
        alchemist->setdodge(m_pDataInterface->getIntDataFromColumn(9));
        alchemist->setcan_liandan_id(m_pDataInterface->getDataFromColumn(13));
        m_pDataInterface->resetStmt();
        list->addObject(alchemist);
    }
}

void DBManager::queryDangYao(const std::string& ids, engine::Array* list) {
    if (!list) {
        engine::checkLine(kSource, "queryDangYao", __LINE__);
        return;
    }
    list->removeAllObjects();
    for (int id : recipeIds(ids)) {
        DangYao* recipe = DangYao::create();
        if (!recipe)
            continue;
        m_pDataInterface->selectData(kRecipeTable, id);
        recipe->setgoodId(m_pDataInterface->getIntDataFromColumn(1));
        recipe->m_strNeedGood = m_pDataInterface->getDataFromColumn(8);
        recipe->setshowName(m_pDataInterface->getDataFromColumn(10));
        recipe->setadd_exp(m_pDataInterface->getIntDataFromColumn(13));
        recipe->setProbability(m_pDataInterface->getIntDataFromColumn(14));
        m_pDataInterface->resetStmt();
        list->addObject(recipe);
    }
}

void DBManager::queryDangYaoAssort(const std::string& ids, engine::IntDictionary* kinds) {
    if (!kinds) {
        engine::checkLine(kSource, "queryDangYaoAssort", __LINE__);
        return;
    }
    kinds->removeAllObjects();
    for (int id : recipeIds(ids)) {
        DangYao* recipe = DangYao::create();
        if (!recipe)
            continue;
        m_pDataInterface->selectData(kRecipeTable, id);
        recipe->setId(m_pDataInterface->getIntDataFromColumn(0));
        recipe->setgoodId(m_pDataInterface->getIntDataFromColumn(1));
        recipe->m_strNeedGood = m_pDataInterface->getDataFromColumn(7);
        recipe->setshowName(m_pDataInterface->getDataFromColumn(10));
        const int kind = m_pDataInterface->getIntDataFromColumn(4);
        recipe->setadd_exp(m_pDataInterface->getIntDataFromColumn(13));
        recipe->setProbability(m_pDataInterface->getIntDataFromColumn(14));
        m_pDataInterface->resetStmt();
        auto* recipes = kinds->objectForKeyAs<engine::Array>(kind);
        if (!recipes) {
            recipes = engine::Array::create();
            kinds->setObject(recipes, kind);
        }
        recipes->addObject(recipe);
    }
}
