/*
 * Answers look-ups on realms, horse models and wings, and lists the faction entries of a given
 * level. Realms and horses go through queryRealm and queryHorseModel, which hand back a record or
 * null; the horse and realm text methods turn null into 0 or an empty string. The other path runs
 * a select on m_pDataInterface, reads columns by position and then calls resetStmt. Those methods
 * share that one object, so a row's columns must be read before the reset and before another
 * select begins. Realm bonuses are summed by walking the whole of m_mapRealm.
 */
#include <cstdlib>
#include <string>

#include "common/utils/Decimal.h"
#include "data/player/FixRealmData.h"
#include "db/DBManager.h"
#include "db/Sqlite3Helper.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/db/DBManager";
constexpr const char* kRealmSkillTable = "t_realm_lianyao";
constexpr const char* kHorseModelTable = "t_horse_model";
constexpr const char* kWingTable = "t_xinghunshenyi";

// These are column positions counted from 0, not names, so they must follow the column order of
// their tables.
constexpr int kRealmSkillRealm = 1;
constexpr int kHorseModelId = 0;
constexpr int kWingName = 1;
constexpr int kWingAvatars = 2;
constexpr int kWingValue = 5;

// Writes through an out-pointer, or reports the missing one.
template <class T> void put(T* out, const T& value, const char* function, int line) {
    // A null pointer is reported and skipped, so a caller that passes several outputs still gets
    // the others filled. The function and line come from the call site, which makes the report
    // point there and not at this helper.
    if (out)
        *out = value;
    else
        engine::checkLine(kSource, function, line);
}

// Whether the list holds the number as a whole item. Items are the runs of
// digits (with a leading minus) between any other characters.
bool listHolds(const std::string& list, int number) {
    // Looking for 12 in "112,12" first cuts out "112", which is a different number, then goes on
    // behind it and finds "12". A plain text search would already have stopped inside 112.
    std::size_t at = 0;
    while (at < list.size()) {
        const std::size_t start = list.find_first_of("-0123456789", at);
        if (start == std::string::npos)
            return false;
        // Searching from one past the start lets a minus open an item but not continue one: "1-2"
        // gives 1 and then -2. It also puts the end beyond the start, so the loop moves on with
        // each pass.
        std::size_t end = list.find_first_not_of("0123456789", start + 1);
        if (end == std::string::npos)
            end = list.size();
        const std::string item = list.substr(start, end - start);
        const decimal::Prefix value = decimal::prefix(item);
        // The item must be read to its last character and fit the value type before it is
        // compared, so an overlong run of digits is passed over.
        if (value.end == item.size() && value.fits && value.value == number)
            return true;
        at = end;
    }
    return false;
}

// The end of a realm's tier: the id itself when it is a multiple of 10,
// else the next multiple of 10 above it.
int tierEnd(int id) {
    if (id % 10 == 0)
        return id;
    // Integer division rounds towards zero, so a negative id needs one more step down. 23 gives 2
    // and then 30; -5 gives 0 - 1 = -1 and then 0; -15 gives -2 and then -10.
    const int below = id / 10 - (id < 0 ? 1 : 0);
    return (below + 1) * 10;
}

// Adds on top of what the sums already hold. Taking the array by reference fixes its length at six
// when compiling, matching the loop.
void addGains(int (&sums)[6], const T_REALM& row) {
    for (int i = 0; i < 6; ++i)
        sums[i] += row.f_attr[i];
}

} // namespace

// The ids come in the map's own iteration order; a level without entries gives an empty list.
std::vector<int> DBManager::queryFactionShenshouIDListByLv(int nFactionLv) {
    std::vector<int> ids;
    for (const auto& entry : m_mapFactionShenshou)
        if (entry.second->f_level == nFactionLv)
            ids.push_back(entry.first);
    return ids;
}

void DBManager::queryFixRealmName(int nID, std::string& name) {
    const T_REALM* realm = queryRealm(nID);
    name = realm ? realm->f_name : std::string();
}

void DBManager::queryFixRealm(int nID, std::string& name, std::string& desc) {
    const T_REALM* realm = queryRealm(nID);
    name = realm ? realm->f_name : std::string();
    desc = realm ? realm->f_desc : std::string();
}

// Fills a whole record, unlike the overload for name and description, and leaves early when there
// is no record to fill.
void DBManager::queryFixRealm(int nID, FixRealmData* realm) {
    if (!realm) {
        engine::checkLine(kSource, "queryFixRealm", __LINE__);
        return;
    }
    if (const T_REALM* row = queryRealm(nID)) {
        realm->m_nRealmID = row->f_id;
        realm->m_strRealmText1 = row->f_c1;
        realm->m_strDesc = row->f_desc;
        realm->m_nRealmValues1[0] = row->f_c3;
        realm->m_nRealmValues1[1] = row->f_c4;
        realm->m_nRealmValues1[2] = row->f_c5;
        realm->m_strRealmText2 = row->f_c6;
        realm->m_nRealmValues2[0] = row->f_c7;
        realm->m_nRealmValues2[1] = row->f_c8;
        realm->m_nRealmValues2[2] = row->f_c9;
        for (int& sum : realm->m_nCurrentBonus)
            sum = 0;
        realm->m_nRealmValues3[0] = row->f_zhenqi;
        realm->m_nRealmValues3[1] = row->f_copper;
        realm->m_nRealmValues3[2] = row->f_item_id;
        realm->m_nRealmValues3[3] = row->f_c19;
        realm->m_nRealmValues3[4] = row->f_chance;
        realm->m_strName = row->f_name;
        realm->m_strRealmText3 = row->f_c22;
    }
    // For nID 23 the end is 30: m_nCurrentBonus receives the gains of the ids below 23 and
    // m_nStageBonus those of the ids below 30. For nID 20 the end is 20 itself, so both take the
    // same rows. The realm's own gains are not part of m_nCurrentBonus.
    const int end = tierEnd(nID);
    for (const auto& entry : m_mapRealm) {
        if (entry.first < nID)
            addGains(realm->m_nCurrentBonus, *entry.second);
        if (entry.first < end)
            addGains(realm->m_nStageBonus, *entry.second);
    }
}

// Works in two steps: the skill id leads to a realm id in the table, and that realm id leads to
// the name. The statement is reset before the second look-up starts.
void DBManager::queryLianYaoAndJingJie(int skillID, std::string& name, int& realmID) {
    m_pDataInterface->selectData(kRealmSkillTable, "f_skill_id", skillID);
    realmID = m_pDataInterface->getIntDataFromColumn(kRealmSkillRealm);
    m_pDataInterface->resetStmt();
    queryFixRealmName(realmID, name);
}

// Each output is written or reported on its own, and an unknown id gives 0, 0 and an empty name.
void DBManager::queryHorse(int nID, int* iconID, int* value, std::string* name) {
    const T_HORSE_MODEL* model = queryHorseModel(nID);
    put(iconID, model ? model->f_icon_id : 0, __func__, __LINE__);
    put(value, model ? model->f_c4 : 0, __func__, __LINE__);
    put(name, model ? model->f_name : std::string(), __func__, __LINE__);
}

std::string DBManager::queryHorseName(int nID) {
    const T_HORSE_MODEL* model = queryHorseModel(nID);
    return model ? model->f_name : std::string();
}

int DBManager::queryHorseIconID(int nID) {
    const T_HORSE_MODEL* model = queryHorseModel(nID);
    return model ? model->f_icon_id : 0;
}

void DBManager::queryHorseAvatarID(int nID, int* avatarID) {
    const T_HORSE_MODEL* model = queryHorseModel(nID);
    put(avatarID, model ? model->f_avatar_id : 0, __func__, __LINE__);
}

int DBManager::queryHorseNext(int nID) {
    const T_HORSE_MODEL* model = queryHorseModel(nID);
    return model ? model->f_jinjie : 0;
}

void DBManager::queryHorseGoode(int nID, int* value1, int* value2, int* value3, int* value4) {
    const T_HORSE_MODEL* model = queryHorseModel(nID);
    put(value1, model ? model->f_c6 : 0, __func__, __LINE__);
    put(value2, model ? model->f_c7 : 0, __func__, __LINE__);
    put(value3, model ? model->f_c10 : 0, __func__, __LINE__);
    put(value4, model ? model->f_c11 : 0, __func__, __LINE__);
}

// The reverse of queryHorseNext: it finds the row whose f_jinjie is nID. If model 4 has f_jinjie
// 5, queryHorseNext(4) gives 5 and this method gives 4 for 5.
int DBManager::queryHorseBefor(int nID) {
    m_pDataInterface->selectData(kHorseModelTable, "f_jinjie", nID);
    const int before = m_pDataInterface->getIntDataFromColumn(kHorseModelId);
    m_pDataInterface->resetStmt();
    return before;
}

void DBManager::queryWingLevel(int avatarID, int& level) {
    // Set first, so that 0 is the answer when no row lists the avatar.
    level = 0;
    // The text match only narrows the rows down; an avatar list is a list of
    // numbers, so a row counts only when one of its items is the id.
    const std::string number = std::to_string(avatarID);
    m_pDataInterface->selectDataLike(kWingTable, "f_ava_id", number.c_str());
    for (; m_pDataInterface->hasRowData(); m_pDataInterface->nextRowData()) {
        // The first row that really lists the id decides. Leaving by break still reaches the
        // resetStmt below the loop.
        if (listHolds(m_pDataInterface->getDataFromColumn(kWingAvatars), avatarID)) {
            level = m_pDataInterface->getIntDataFromColumn(kWingValue);
            break;
        }
    }
    m_pDataInterface->resetStmt();
}

void DBManager::queryWingName(int wingID, std::string& name) {
    m_pDataInterface->selectData(kWingTable, "f_id", wingID);
    name = m_pDataInterface->getDataFromColumn(kWingName);
    m_pDataInterface->resetStmt();
}

// Hands out the same column as queryWingLevel, but finds the row by f_id instead of by an avatar
// in its list.
void DBManager::queryWingID(int wingID, int& value) {
    m_pDataInterface->selectData(kWingTable, "f_id", wingID);
    value = m_pDataInterface->getIntDataFromColumn(kWingValue);
    m_pDataInterface->resetStmt();
}
