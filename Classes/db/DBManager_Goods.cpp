#include <initializer_list>
#include <utility>

#include "data/GoodsItem.h"
#include "db/DBManager.h"
#include "db/Sqlite3Helper.h"

namespace {

constexpr const char* kGoodsDcTable = "t_goods_dc";
constexpr const char* kShopTable = "t_shop";
constexpr const char* kShopShengWangTable = "t_shop_shengwang";
constexpr const char* kStrengthenTable = "t_euipment_strengthen";
constexpr const char* kPlayConfigTable = "t_equipment_playconfig";

// Integer columns of the current row into their outputs.
void readInts(Sqlite3Helper* access, std::initializer_list<std::pair<int, int*>> columns) {
    for (const auto& column : columns)
        *column.second = access->getIntDataFromColumn(column.first);
}

} // namespace

// ---- Cached: the goods models ----

GoodsItem* DBManager::queryGood(int nID, GoodsItem* goods) {
    const T_GOODMODEL* row = queryGoodModel(nID);
    if (!row || !goods)
        return nullptr;
    static_cast<GoodsModel&>(*goods) = *row;
    return goods;
}

void DBManager::queryGood(int nID, int& bigIcon, std::string& name) {
    const T_GOODMODEL* row = queryGoodModel(nID);
    bigIcon = row ? row->f_big_ico : 0;
    name = row ? row->f_name_i18n : std::string();
}

std::string DBManager::queryGoodDesc(int nID) {
    const T_GOODMODEL* row = queryGoodModel(nID);
    return row ? row->f_desc_i18n : std::string();
}

std::string DBManager::queryGoodUseDesc(int nID) {
    const T_GOODMODEL* row = queryGoodModel(nID);
    return row ? row->f_use_desc_i18n : std::string();
}

int DBManager::queryGoodBigIcon(int nID) {
    const T_GOODMODEL* row = queryGoodModel(nID);
    return row ? row->f_big_ico : 0;
}

int DBManager::queryGoodColor(int nID) {
    const T_GOODMODEL* row = queryGoodModel(nID);
    return row ? row->f_born_color_grade : 0;
}

int DBManager::queryGoodSalePrice(int nID) {
    const T_GOODMODEL* row = queryGoodModel(nID);
    return row ? row->f_sale_price : 0;
}

void DBManager::queryGiftPacketID(int nID, int& giftPacksID, int& limitGrade) {
    const T_GOODMODEL* row = queryGoodModel(nID);
    giftPacksID = row ? row->gift_packs_id : 0;
    limitGrade = row ? row->f_limit_grade : 0;
}

void DBManager::queryGoodDrugIDList(int drugType, std::vector<int>& ids) {
    for (const auto& entry : m_mapGoodModel)
        if (entry.second->f_drug_type == drugType)
            ids.push_back(entry.first);
}

// ---- Cached: the treasures ----

const T_CIMELIA* DBManager::queryCimelia(int value10, int value12) {
    for (const auto& entry : m_mapCimelia)
        if (entry.second->f_c10 == value10 && entry.second->f_c12 == value12)
            return entry.second.get();
    return nullptr;
}

std::string DBManager::queryCimeName(int nID) {
    const T_CIMELIA* row = queryCimelia(nID);
    return row ? row->f_name : std::string();
}

// ---- On demand: the first matching row, then the statement is finalized ----

std::string DBManager::queryGiftPacksGoods(int nID) {
    m_pDataInterface->selectData(T_GIFT_PACKS::kTable, "good_id", nID);
    std::string goods = m_pDataInterface->getDataFromColumn(10);
    m_pDataInterface->resetStmt();
    return goods;
}

int DBManager::querygoodDc(int nID, int& value, std::string& text) {
    m_pDataInterface->selectData(kGoodsDcTable, "f_id", nID);
    value = m_pDataInterface->getIntDataFromColumn(14);
    text = m_pDataInterface->getDataFromColumn(2);
    m_pDataInterface->resetStmt();
    return 1;
}

int DBManager::querygoodDcTarget(int nID, std::string& target, std::string& text) {
    m_pDataInterface->selectData(kGoodsDcTable, "f_id", nID);
    target = m_pDataInterface->getDataFromColumn(4);
    text = m_pDataInterface->getDataFromColumn(3);
    m_pDataInterface->resetStmt();
    return 1;
}

int DBManager::querygoodDc(int nID, int& value1, int& value2, int& value3, int& value4, int& value5) {
    m_pDataInterface->selectData(kGoodsDcTable, "f_id", nID);
    readInts(m_pDataInterface.get(),
             {{7, &value1}, {8, &value2}, {9, &value3}, {10, &value4}, {11, &value5}});
    m_pDataInterface->resetStmt();
    return 1;
}

void DBManager::queryShop(int nItemID, int& shopID) {
    m_pDataInterface->selectData(kShopTable, "f_goodmodel_id", nItemID, "f_sale_type", 1);
    shopID = m_pDataInterface->getIntDataFromColumn(0);
    m_pDataInterface->resetStmt();
}

void DBManager::queryShopPrice(int nItemID, int& price) {
    m_pDataInterface->selectData(kShopTable, "f_goodmodel_id", nItemID);
    price = m_pDataInterface->getIntDataFromColumn(5);
    m_pDataInterface->resetStmt();
}

void DBManager::queryShopShengWang(int nItemID, int& shopID, int& value) {
    m_pDataInterface->selectData(kShopShengWangTable, "f_goodmodel_id", nItemID);
    readInts(m_pDataInterface.get(), {{0, &shopID}, {3, &value}});
    m_pDataInterface->resetStmt();
}

void DBManager::queryShopShengWangDes(int nItemID, std::string& desc) {
    m_pDataInterface->selectData(kShopShengWangTable, "f_goodmodel_id", nItemID);
    desc = m_pDataInterface->getDataFromColumn(12);
    m_pDataInterface->resetStmt();
}

void DBManager::queryEuipmentStrengThen(int nItemID, int nGrade, int& value1, int& value2, int& value3,
                                        int& value4) {
    m_pDataInterface->selectData(kStrengthenTable, "f_goodmodel_id", nItemID, "f_grade", nGrade);
    readInts(m_pDataInterface.get(), {{4, &value1}, {6, &value2}, {3, &value3}, {19, &value4}});
    m_pDataInterface->resetStmt();
}

void DBManager::queryEuipmentDegreePromote(int nItemID, int& value1, int& value2, int& value3, int& value4) {
    m_pDataInterface->selectData(kPlayConfigTable, "f_goodmodel_id", nItemID);
    readInts(m_pDataInterface.get(), {{8, &value1}, {9, &value2}, {27, &value3}, {34, &value4}});
    m_pDataInterface->resetStmt();
}
