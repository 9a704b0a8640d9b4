// NPCs, maps, teleport points, dungeons, jump stamina and image sizes.
#include <cstdlib>
#include <string>

#include "common/utils/Decimal.h"
#include "data/npc/NpcData.h"
#include "db/DBManager.h"
#include "db/Sqlite3Helper.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/db/DBManager";

constexpr const char* kInstanceTable = "t_instance";
constexpr const char* kImageSizeTable = "t_image_size";

// Columns of "t_instance".
enum InstanceColumn {
    // Positions in a "t_instance" row, which must follow the table's column order.
    kInstanceName = 1,
    kInstanceLevel = 7,
    kInstanceTimes = 10,
    kInstanceDesc = 15,
    kInstanceNpc = 21,
};

constexpr int kImageWidth = 1;
constexpr int kImageHeight = 2;

// A null pointer here means that the caller does not want the value, and it is passed over without
// a report.
template <class T> void put(T* out, const T& value) {
    if (out)
        *out = value;
}

long long distance(int a, int b) {
    // Widening before the subtraction keeps far-apart numbers from overflowing an int: 2147483647
    // and -1 are 2147483648 apart, one more than an int holds.
    return std::llabs(static_cast<long long>(a) - b);
}

} // namespace

// Gives f_scene_name, while queryNpcItemWithNPCID puts f_name into the item's name, so the two may
// differ for one NPC.
std::string DBManager::queryNPCName(int nID) {
    const T_NPC* npc = queryNpc(nID);
    return npc ? npc->f_scene_name : std::string();
}

int DBManager::queryNPCIconID(int nID) {
    const T_NPC* npc = queryNpc(nID);
    return npc ? npc->f_icon_id : 0;
}

// Returns 1 whether or not the NPC exists; an unknown id shows as zeros and an empty name.
int DBManager::queryNPCSceneInfo(int nID, int* mapID, int* x, int* y, std::string* name) {
    const T_NPC* npc = queryNpc(nID);
    put(mapID, npc ? npc->f_map_id : 0);
    put(x, npc ? npc->f_x : 0);
    put(y, npc ? npc->f_y : 0);
    put(name, npc ? npc->f_scene_name : std::string());
    return 1;
}

// Copies one NPC record into an item the caller supplies. An unknown id leaves the item as it was.
void DBManager::queryNpcItemWithNPCID(int nID, NpcItem* item) {
    if (!item) {
        engine::checkLine(kSource, __func__, __LINE__);
        return;
    }
    const T_NPC* npc = queryNpc(nID);
    if (!npc)
        return;
    item->m_nNpcID = npc->f_id;
    item->m_pos = engine::Point(static_cast<float>(npc->f_x), static_cast<float>(npc->f_y));
    item->m_nSceneID = npc->f_map_id;
    item->m_strName = npc->f_name;
    item->m_strTitle = npc->f_title;
    item->m_strDialog = npc->f_greeting;
    // The figure id is held as text in the record and becomes a number here.
    item->m_nFigureID = decimal::leading(npc->f_figure_id);
    item->m_nIconID = npc->f_icon_id;
    item->m_nPortraitID = npc->f_portrait_id;
    item->m_nNpcValue1 = npc->f_c10;
    item->m_strFunction = npc->f_functions;
    item->m_strTaskFunction = npc->f_tasks;
    item->m_strShopGoods = npc->f_goods;
    item->m_strNpcText1 = npc->f_c14;
    item->m_nShopType = npc->f_shop_kind;
    for (int i = 0; i < 9; ++i)
        item->m_nNpcValues[i] = npc->f_c16_24[i];
    // Pointers gather the five separate fields so that one loop can copy them without an extra
    // copy of each text. Their order fixes the slots: f_scene_name lands in slot 1. The list and
    // the loop bound must stay the same length.
    const std::string* texts[] = {&npc->f_c25, &npc->f_scene_name, &npc->f_c27, &npc->f_c28, &npc->f_c29};
    for (int i = 0; i < 5; ++i)
        item->m_strNpcTexts[i] = *texts[i];
}

void DBManager::queryNpcDataWithSceneID(int nMapID, NpcData* data) {
    // A missing data object and a missing dictionary inside it end up as the same null, so a
    // single check covers both.
    engine::IntDictionary* npcs = data ? data->getNpcData() : nullptr;
    if (!npcs) {
        engine::checkLine(kSource, __func__, __LINE__);
        return;
    }
    for (const auto& entry : m_mapNpc) {
        if (entry.second->f_map_id != nMapID)
            continue;
        // A new item is made for each NPC of the map and filed under the NPC's id. The id comes
        // from the map being walked, and queryNpcItemWithNPCID fills the item from it.
        NpcItem* item = NpcItem::createNPCItem();
        queryNpcItemWithNPCID(entry.first, item);
        npcs->setObject(item, entry.first);
    }
}

// Tests a square, not a circle, with its edges included: a range of 10 around (100, 100) takes
// (110, 90) but not (111, 100). The first match in the map's order is returned, which need not be
// the nearest. The pointer refers to the held record, and null means that nothing is in range.
const T_NPC* DBManager::queryNpcByScenePoint(int nMapID, int x, int y, int range) {
    for (const auto& entry : m_mapNpc) {
        const T_NPC& npc = *entry.second;
        if (npc.f_map_id == nMapID && distance(npc.f_x, x) <= range && distance(npc.f_y, y) <= range)
            return &npc;
    }
    return nullptr;
}

std::string DBManager::queryMapName(int nMapID) {
    std::string name;
    queryMapName(nMapID, name);
    return name;
}

void DBManager::queryMapName(int nMapID, std::string& name) {
    // Map id 0 stands for no map and gives an empty name without a look-up.
    const T_MAP_CLIENT* map = nMapID != 0 ? queryMapClient(nMapID) : nullptr;
    name = map ? map->f_name : std::string();
}

// Follows the same rule for map 0 as queryMapName; an unknown map also gives level 0 and an empty
// area.
void DBManager::queryMapNameAndGrade(int nMapID, std::string& name, int& level, std::string& area) {
    const T_MAP_CLIENT* map = nMapID != 0 ? queryMapClient(nMapID) : nullptr;
    name = map ? map->f_name : std::string();
    level = map ? map->f_level : 0;
    area = map ? map->f_area : std::string();
}

void DBManager::queryInstance(int nInstanceID, std::string& name) {
    m_pDataInterface->selectData(kInstanceTable, "instance_model_id", nInstanceID);
    name = m_pDataInterface->getDataFromColumn(kInstanceName);
    m_pDataInterface->resetStmt();
}

// The overload for level and description; like the one for the name, it finds the row by
// instance_model_id.
void DBManager::queryInstance(int nInstanceID, int& level, std::string& desc) {
    m_pDataInterface->selectData(kInstanceTable, "instance_model_id", nInstanceID);
    level = m_pDataInterface->getIntDataFromColumn(kInstanceLevel);
    desc = m_pDataInterface->getDataFromColumn(kInstanceDesc);
    m_pDataInterface->resetStmt();
}

void DBManager::queryInstanceTimes(int nInstanceID, int& times) {
    m_pDataInterface->selectData(kInstanceTable, "instance_model_id", nInstanceID);
    times = m_pDataInterface->getIntDataFromColumn(kInstanceTimes);
    m_pDataInterface->resetStmt();
}

void DBManager::queryInstanceNPCID(int nInstanceID, int& npcID) {
    m_pDataInterface->selectData(kInstanceTable, "instance_model_id", nInstanceID);
    npcID = m_pDataInterface->getIntDataFromColumn(kInstanceNpc);
    m_pDataInterface->resetStmt();
}

// Reads width and height from one row, so a single select serves both.
void DBManager::queryImage(int nImageID, int& width, int& height) {
    m_pDataInterface->selectData(kImageSizeTable, "f_id", nImageID);
    width = m_pDataInterface->getIntDataFromColumn(kImageWidth);
    height = m_pDataInterface->getIntDataFromColumn(kImageHeight);
    m_pDataInterface->resetStmt();
}

void DBManager::insertMapData(int value1, int value2, int value3, int value4, int value5) {
    // The values are bound to the five placeholders in order. As the statement names no columns,
    // t_map must have exactly five, and the arguments must follow their order; SQLite refuses the
    // insert if the numbers differ.
    m_pDataInterface->sqliteExec("INSERT INTO t_map VALUES (?, ?, ?, ?, ?)",
                                 {static_cast<long long>(value1), static_cast<long long>(value2),
                                  static_cast<long long>(value3), static_cast<long long>(value4),
                                  static_cast<long long>(value5)});
    m_pDataInterface->resetStmt();
}
