/*
 * Loads twenty configuration tables into memory and answers look-ups from there. getInstance
 * creates the manager, init opens the database, and initTable runs the loaders of kTableSteps.
 * Each loader goes through loadMap or loadList, and both of these through readRows, which drives
 * the one access object. The maps and lists own the rows, so the raw pointers given out by the
 * query methods, and those in m_vecTaskList, are good only until the table's release method runs.
 */
#include "db/DBManager.h"

#include <algorithm>

#include "common/utils/MyAssert.h"
#include "db/Sqlite3Helper.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/db/DBManager";
constexpr const char* kDataBaseName = "tz9_gamedata";

// Holds one reference, taken in getInstance and given back in purgeSharedDBManager.
DBManager* s_sharedDBManager = nullptr;

// Pairs a table's loader with its release, so that initTable and releaseTable walk the same list.
// A new table needs an entry here to be loaded at start.
struct TableStep {
    int (DBManager::*load)();
    int (DBManager::*release)();
};

// The fixed order of loading, and of releasing.
const TableStep kTableSteps[] = {
    {&DBManager::initTaskTable, &DBManager::releaseTaskTable},
    {&DBManager::initFactionTable, &DBManager::releaseFactionTable},
    {&DBManager::initFactionShenshouTable, &DBManager::releaseFactionShenshouTable},
    {&DBManager::initTaskDialogTable, &DBManager::releaseTaskDialogTable},
    {&DBManager::initTaskRewardTable, &DBManager::releaseTaskRewardTable},
    {&DBManager::initAchieveTable, &DBManager::releaseAchieveTable},
    {&DBManager::initContinuumKillTable, &DBManager::releaseContinuumKillTable},
    {&DBManager::initSkillEffectTable, &DBManager::releaseSkillEffectTable},
    {&DBManager::initMonsterModelTable, &DBManager::releaseMonsterModelTable},
    {&DBManager::initGoodModelTable, &DBManager::releaseGoodModelTable},
    {&DBManager::initRealmTable, &DBManager::releaseRealmTable},
    {&DBManager::initHorseModelTable, &DBManager::releaseHorseModelTable},
    {&DBManager::initNpcTable, &DBManager::releaseNpcTable},
    {&DBManager::initCimeliaTable, &DBManager::releaseCimeliaTable},
    {&DBManager::initLianyaohuTable, &DBManager::releaseLianyaohuTable},
    {&DBManager::initMapClientTable, &DBManager::releaseMapClientTable},
    {&DBManager::initTransportTable, &DBManager::releaseTransportTable},
    {&DBManager::initGiftPacksTable, &DBManager::releaseGiftPacksTable},
    {&DBManager::initResourceTable, &DBManager::releaseResourceTable},
    {&DBManager::initSpritTreeTable, &DBManager::releaseSpritTreeTable},
};

} // namespace

DBManager* DBManager::getInstance() {
    if (!s_sharedDBManager) {
        DBManager* manager = create();
        if (manager) {
            // create gives an auto-released object; without this reference the shared pointer
            // would outlive it.
            manager->retain();
            s_sharedDBManager = manager;
        }
    }
    // Still null after a failed creation, so the next call tries to open and load again.
    return s_sharedDBManager;
}

DBManager* DBManager::create() {
    // The lambda turns init's int into a bool: 0 counts as failure.
    return engine::adoptCreated(new (std::nothrow) DBManager(),
                                [](DBManager* manager) { return manager->init(); });
}

void DBManager::purgeSharedDBManager() {
    engine::releaseIf(s_sharedDBManager);
    // With the pointer null, a later getInstance builds and loads a new manager.
    s_sharedDBManager = nullptr;
}

DBManager::~DBManager() {
    releaseTable();
    // Null when init could not open the database; then there is nothing to close.
    if (m_pDataInterface) {
        m_pDataInterface->closeDataBase();
        m_pDataInterface.reset();
    }
}

int DBManager::init() {
    Sqlite3Helper* access = Sqlite3Helper::createSqliteHellper();
    if (!access->openDataBase(kDataBaseName))
        return 0;
    // Stored only once the database is open, and before initTable, whose loaders read through this
    // member.
    m_pDataInterface = access;
    return initTable();
}

int DBManager::initTable() {
    // The results are not looked at: each loader returns 1, so init fails only when the database
    // cannot be opened.
    for (const TableStep& step : kTableSteps)
        (this->*step.load)();
    return 1;
}

int DBManager::releaseTable() {
    for (const TableStep& step : kTableSteps)
        (this->*step.release)();
    return 1;
}

// The one reading loop behind all loaders. Row supplies the table name, the optional column list
// and the read method; insert receives each finished row and decides where it goes.
template <class Row, class Insert>
void DBManager::readRows(const char* loader, bool targetEmpty, Insert insert) {
    // Loading twice adds the rows to those already there.
    if (!targetEmpty)
        engine::checkLine(kSource, loader, __LINE__);
    // A row type without a column list gets the whole table.
    if (Row::kColumns)
        m_pDataInterface->selectTable(Row::kColumns, Row::kTable);
    else
        m_pDataInterface->selectTable(Row::kTable);
    TableRead in(m_pDataInterface.get());
    // The end is tested first: an empty table yields no row at all.
    while (m_pDataInterface->hasRowData()) {
        // Each row reads its columns one after another, so the column position has to start afresh
        // for every row.
        m_pDataInterface->resetColumn();
        auto row = std::make_unique<Row>();
        row->read(in);
        insert(std::move(row));
        m_pDataInterface->nextRowData();
    }
    // Ends this select before the next loader starts its own on the same access object.
    m_pDataInterface->resetStmt();
}

// Files each row under its own key and, when order is given, also notes the rows in table order.
// The map owns them; order only points at them, and since each row is allocated separately, these
// pointers survive later insertions.
template <class Row>
int DBManager::loadMap(const char* loader, RowMap<Row>& target, std::vector<const Row*>* order) {
    readRows<Row>(loader, target.empty(), [&](std::unique_ptr<Row> row) {
        // Taken before the row is moved into the map, after which the pointer can no longer be
        // used.
        const int key = row->key();
        auto placed = target.emplace(key, std::move(row));
        if (!placed.second) {
            // Stopping here would silently lose every later row of the table.
            engine::errorLog("%s function:%s line:%d duplicate key %d in %s, row skipped", kSource, loader,
                             __LINE__, key, Row::kTable);
            // Returns from the lambda only, so readRows goes on with the next row. The first row
            // of a key wins, and the skipped one never enters order, where its pointer would
            // dangle.
            return;
        }
        if (order)
            order->push_back(placed.first->second.get());
    });
    return 1;
}

// For tables without a unique key: every row is kept, in table order.
template <class Row> int DBManager::loadList(const char* loader, RowList<Row>& target) {
    readRows<Row>(loader, target.empty(),
                  [&](std::unique_ptr<Row> row) { target.push_back(std::move(row)); });
    return 1;
}

// Must stay a strict comparison, as the sort requires: two equal levels give false both ways
// round.
bool DBManager::sortTaskTable(const T_TASK* first, const T_TASK* second) {
    return first->f_receptionLevel < second->f_receptionLevel;
}

int DBManager::initTaskTable() {
    loadMap(__func__, m_mapTask, &m_vecTaskList);
    // A stable sort keeps quests of equal level in table order: levels 5, 3, 5 become 3, then the
    // first 5, then the second.
    std::stable_sort(m_vecTaskList.begin(), m_vecTaskList.end(), sortTaskTable);
    return 1;
}

int DBManager::initFactionTable() {
    // The row type is spelled out because the compiler cannot deduce it from a null order
    // argument. __func__ puts this loader's name into the reports.
    return loadMap<T_FACTION>(__func__, m_mapFaction, nullptr);
}

int DBManager::initFactionShenshouTable() {
    return loadMap<T_FACTION_SHEN_SHOU>(__func__, m_mapFactionShenshou, nullptr);
}

int DBManager::initTaskDialogTable() {
    return loadList(__func__, m_vecTaskDialog);
}

int DBManager::initTaskRewardTable() {
    return loadList(__func__, m_vecTaskReward);
}

int DBManager::initAchieveTable() {
    return loadMap<T_ACHIEVE>(__func__, m_mapAchieve, nullptr);
}

int DBManager::initContinuumKillTable() {
    return loadMap<T_CONTINUUM_KILL>(__func__, m_mapContinuumKill, nullptr);
}

int DBManager::initSkillEffectTable() {
    return loadMap<T_SKILL_EFFECT>(__func__, m_mapSkillEffect, nullptr);
}

int DBManager::initMonsterModelTable() {
    return loadMap<T_MONSTER_MODEL>(__func__, m_mapMonsterModel, nullptr);
}

int DBManager::initGoodModelTable() {
    return loadMap<T_GOODMODEL>(__func__, m_mapGoodModel, nullptr);
}

int DBManager::initRealmTable() {
    return loadMap<T_REALM>(__func__, m_mapRealm, nullptr);
}

int DBManager::initHorseModelTable() {
    return loadMap<T_HORSE_MODEL>(__func__, m_mapHorseModel, nullptr);
}

int DBManager::initNpcTable() {
    return loadMap<T_NPC>(__func__, m_mapNpc, nullptr);
}

int DBManager::initCimeliaTable() {
    return loadMap<T_CIMELIA>(__func__, m_mapCimelia, nullptr);
}

int DBManager::initLianyaohuTable() {
    return loadMap<T_LIANYAOHU_TEXT>(__func__, m_mapLianyaohu, nullptr);
}

int DBManager::initMapClientTable() {
    return loadMap<T_MAP_CLIENT>(__func__, m_mapMapClient, nullptr);
}

int DBManager::initTransportTable() {
    return loadMap<T_TRANSPORT>(__func__, m_mapTransport, nullptr);
}

int DBManager::initGiftPacksTable() {
    return loadMap<T_GIFT_PACKS>(__func__, m_mapGiftPacks, nullptr);
}

int DBManager::initResourceTable() {
    return loadMap<T_RESOURCE>(__func__, m_mapResource, nullptr);
}

int DBManager::initSpritTreeTable() {
    return loadMap<T_SPRITETREE>(__func__, m_mapSpriteTree, nullptr);
}

int DBManager::releaseTaskTable() {
    // The list points at rows owned by the map, so it is emptied first and never holds pointers to
    // freed rows.
    m_vecTaskList.clear();
    m_mapTask.clear();
    return 1;
}

int DBManager::releaseFactionTable() {
    m_mapFaction.clear();
    return 1;
}

int DBManager::releaseFactionShenshouTable() {
    m_mapFactionShenshou.clear();
    return 1;
}

int DBManager::releaseTaskDialogTable() {
    m_vecTaskDialog.clear();
    return 1;
}

int DBManager::releaseTaskRewardTable() {
    m_vecTaskReward.clear();
    return 1;
}

int DBManager::releaseAchieveTable() {
    m_mapAchieve.clear();
    return 1;
}

int DBManager::releaseContinuumKillTable() {
    m_mapContinuumKill.clear();
    return 1;
}

int DBManager::releaseSkillEffectTable() {
    m_mapSkillEffect.clear();
    return 1;
}

int DBManager::releaseMonsterModelTable() {
    // Frees the rows, and with them every pointer queryMonsterModel has given out.
    m_mapMonsterModel.clear();
    return 1;
}

int DBManager::releaseGoodModelTable() {
    m_mapGoodModel.clear();
    return 1;
}

int DBManager::releaseRealmTable() {
    m_mapRealm.clear();
    return 1;
}

int DBManager::releaseHorseModelTable() {
    m_mapHorseModel.clear();
    return 1;
}

int DBManager::releaseNpcTable() {
    m_mapNpc.clear();
    return 1;
}

int DBManager::releaseCimeliaTable() {
    m_mapCimelia.clear();
    return 1;
}

int DBManager::releaseLianyaohuTable() {
    m_mapLianyaohu.clear();
    return 1;
}

int DBManager::releaseMapClientTable() {
    // Leaves m_quietMapClientMisses alone, so a map quieted before a reload stays quiet after it.
    m_mapMapClient.clear();
    return 1;
}

int DBManager::releaseTransportTable() {
    m_mapTransport.clear();
    return 1;
}

int DBManager::releaseGiftPacksTable() {
    m_mapGiftPacks.clear();
    return 1;
}

int DBManager::releaseResourceTable() {
    // getAnimatTable gives out the map itself, so a holder of that reference sees it empty from
    // here on.
    m_mapResource.clear();
    return 1;
}

int DBManager::releaseSpritTreeTable() {
    m_mapSpriteTree.clear();
    return 1;
}

const T_TASK* DBManager::queryTask(int nTaskID) {
    // The last two arguments only word the report of a miss: quest 7 would give "not found
    // nTaskID:7".
    return findRow(m_mapTask, nTaskID, __func__, "nTaskID");
}

const T_FACTION* DBManager::queryFaction(int nFactionLv) {
    return findRow(m_mapFaction, nFactionLv, __func__, "nFactionLv");
}

const T_FACTION_SHEN_SHOU* DBManager::queryFactionShenshou(int nID) {
    return findRow(m_mapFactionShenshou, nID, __func__, "nID");
}

const T_ACHIEVE* DBManager::queryAchieve(int nID) {
    return findRow(m_mapAchieve, nID, __func__, "nID");
}

const T_CONTINUUM_KILL* DBManager::queryContinuumKill(int nID) {
    return findRow(m_mapContinuumKill, nID, __func__, "nID");
}

const T_SKILL_EFFECT* DBManager::querySkillEffect(int nID) {
    return findRow(m_mapSkillEffect, nID, __func__, "nID");
}

const T_MONSTER_MODEL* DBManager::queryMonsterModel(int nID) {
    return findRow(m_mapMonsterModel, nID, __func__, "nID");
}

const T_GOODMODEL* DBManager::queryGoodModel(int nID) {
    return findRow(m_mapGoodModel, nID, __func__, "nID");
}

const T_REALM* DBManager::queryRealm(int nID) {
    return findRow(m_mapRealm, nID, __func__, "nID");
}

const T_HORSE_MODEL* DBManager::queryHorseModel(int nID) {
    return findRow(m_mapHorseModel, nID, __func__, "nID");
}

const T_NPC* DBManager::queryNpc(int nID) {
    return findRow(m_mapNpc, nID, __func__, "nID");
}

const T_CIMELIA* DBManager::queryCimelia(int nID) {
    return findRow(m_mapCimelia, nID, __func__, "Cimelia for nID");
}

const T_MAP_CLIENT* DBManager::queryMapClient(int nID) {
    // Maps not marked by quietMapClientMisses take the usual path with its report.
    if (!m_quietMapClientMisses.count(nID))
        return findRow(m_mapMapClient, nID, __func__, "nID");
    // For a marked map the row is still returned when there is one; only the report of a miss
    // changes.
    const T_MAP_CLIENT* row = rowFor(m_mapMapClient, nID);
    if (!row)
        engine::log("not found nID:%d (said with the map)", nID);
    return row;
}

bool DBManager::hasMapClient(int nID) const {
    return rowFor(m_mapMapClient, nID) != nullptr;
}

void DBManager::quietMapClientMisses(int nID) {
    m_quietMapClientMisses.insert(nID);
}

const T_TRANSPORT* DBManager::queryTransport(int nID) {
    return findRow(m_mapTransport, nID, __func__, "nID");
}

const T_GIFT_PACKS* DBManager::queryGiftPacks(int nID) {
    return findRow(m_mapGiftPacks, nID, __func__, "nID");
}

const T_RESOURCE* DBManager::queryAnimat(int nID) {
    return findRow(m_mapResource, nID, __func__, "nID");
}

void DBManager::queryTaskName(int nTaskID, std::string& name) {
    const T_TASK* task = queryTask(nTaskID);
    // A miss empties the caller's string, so no earlier name is left in it.
    name = task ? task->f_name_i18n : std::string();
}

std::string DBManager::queryGoodName(int nID) {
    const T_GOODMODEL* good = queryGoodModel(nID);
    return good ? good->f_name_i18n : std::string();
}

std::vector<const T_TRANSPORT*> DBManager::querySceneTransport(int mapID) {
    std::vector<const T_TRANSPORT*> points;
    // Walks the whole table, as the rows are keyed by id and not by map. The result is empty when
    // no point stands on the map.
    for (const auto& entry : m_mapTransport)
        if (entry.second->f_map_id == mapID)
            points.push_back(entry.second.get());
    return points;
}

void DBManager::queryMinSpToJump(int level, int& minSp) {
    // This table is not among the cached ones, so each call runs a query.
    m_pDataInterface->selectData("t_character_grade_client", "f_grade", level);
    minSp = m_pDataInterface->getIntDataFromColumn(1);
    // Comes after the value is read, and ends the statement before another query uses the access
    // object.
    m_pDataInterface->resetStmt();
}
