#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "db/DBManager.h"
#include "db/Sqlite3Helper.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kShareTable = "t_achieve_share";

constexpr const char* kAlchemistTable = "t_lianyaoshi";
constexpr const char* kBlessingTable = "t_blessing";

constexpr int kNoTitleAchievement = 2603;
constexpr int kAlchemistLevel = 1;
constexpr int kBlessingText = 2;
constexpr int kSecondsPerHour = 3600;

} // namespace

void DBManager::queryAchieve(int nID, int& value1, std::string& name, std::string& desc, int& number,
                             int& target, std::string& text15, int& value21) {
    const T_ACHIEVE* row = queryAchieve(nID);
    value1 = row ? row->f_c1 : 0;
    name = row ? row->f_name : std::string();
    desc = row ? row->f_desc : std::string();
    number = row ? row->f_number : 0;
    target = row ? row->f_target_count : 0;
    text15 = row ? row->f_c15 : std::string();
    value21 = row ? row->f_c21 : 0;
}

void DBManager::queryPlayerAchievement(int nID, std::string& desc) {
    const T_ACHIEVE* row = queryAchieve(nID);
    desc = row ? row->f_desc : std::string();
}

std::vector<const T_ACHIEVE*> DBManager::queryAchieveIDandTitle() {
    std::vector<const T_ACHIEVE*> titled;
    for (const auto& entry : m_mapAchieve)
        if (!entry.second->f_title.empty() && entry.first != kNoTitleAchievement)
            titled.push_back(entry.second.get());
    return titled;
}

void DBManager::queryShare(int kind, std::string& text1, std::string& text2, std::string& text3, int& value) {
    m_pDataInterface->selectData(kShareTable, "f_kind", kind);
    text1 = m_pDataInterface->getDataFromColumn(4);
    text2 = m_pDataInterface->getDataFromColumn(5);
    text3 = m_pDataInterface->getDataFromColumn(7);
    value = m_pDataInterface->getIntDataFromColumn(12);
    m_pDataInterface->resetStmt();
}

void DBManager::queryInvite(int kind, int& value, std::string& text1, std::string& text2) {
    m_pDataInterface->selectData(kShareTable, "f_kind", kind);
    value = m_pDataInterface->getIntDataFromColumn(12);
    text1 = m_pDataInterface->getDataFromColumn(4);
    text2 = m_pDataInterface->getDataFromColumn(7);
    m_pDataInterface->resetStmt();
}

void DBManager::queryInviteShare(int kind, std::string& text1, std::string& text2, std::string& text3,
                                 std::string& text4) {
    m_pDataInterface->selectData(kShareTable, "f_kind", kind);
    text1 = m_pDataInterface->getDataFromColumn(5);
    text2 = m_pDataInterface->getDataFromColumn(13);
    text3 = m_pDataInterface->getDataFromColumn(7);
    text4 = m_pDataInterface->getDataFromColumn(9);
    m_pDataInterface->resetStmt();
}

void DBManager::queryShareDes(int kind, std::string& desc) {
    m_pDataInterface->selectData(kShareTable, "f_kind", kind);
    desc = m_pDataInterface->getDataFromColumn(7);
    m_pDataInterface->resetStmt();
}

std::string DBManager::queryLianyaohuDesc(int value) {
    for (const auto& entry : m_mapLianyaohu)
        if (entry.second->f_value == value)
            return entry.second->f_text;
    return std::string();
}

std::string DBManager::querylyslevel(int nID) {
    m_pDataInterface->selectData(kAlchemistTable, nID);
    std::string level = m_pDataInterface->getDataFromColumn(kAlchemistLevel);
    m_pDataInterface->resetStmt();
    return level;
}

int DBManager::querySeedmatureTime(int seedID) {
    m_pDataInterface->execute(
        "SELECT sum(f_growth_time) FROM t_plant_model WHERE f_seed_id = ? AND f_stage < 3",
        {static_cast<long long>(seedID)});
    const int seconds = m_pDataInterface->getIntDataFromColumn(0);
    m_pDataInterface->resetStmt();
    return seconds / kSecondsPerHour;
}

int DBManager::querySeedWitherTime(int seedID) {
    m_pDataInterface->execute("SELECT f_growth_time FROM t_plant_model WHERE f_seed_id = ? AND f_stage = 3",
                              {static_cast<long long>(seedID)});
    const int seconds = m_pDataInterface->getIntDataFromColumn(0);
    m_pDataInterface->resetStmt();
    return seconds / kSecondsPerHour;
}

void DBManager::queryDivineDes(int nID, std::string& desc) {
    m_pDataInterface->selectData(kBlessingTable, nID);
    desc = m_pDataInterface->getDataFromColumn(kBlessingText);
}
