/*
 * Loads the monsters and NPCs of a scene, finds teleport routes between scenes and sorts scenes
 * into kinds of instance. loadData sets the current scene id, which the route search, IsInstance
 * and getInstanceReward rely on, so it has to run before them. nowScenceIsInstance reads the map
 * transport data instead and can differ from them while the two disagree.
 */
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/map/MapTransportData.h"
#include "data/map/NetMonsterData.h"
#include "data/map/TransOutItem.h"
#include "data/monster/MonsterData.h"
#include "data/npc/NpcData.h"
#include "data/other/OtherPlayerData.h"
#include "db/DBManager.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kSource = "Classes/data/DataManager";

// Appends to `route` the teleport points from `start` to `target`, the one
// entering the target first. False when there is no such route, also when
// the search for an earlier step fails: a route that does not begin in the
// start scene would send the player off from the wrong map.
bool appendRoute(DBManager& db, int start, int target, engine::Array& route) {
    // Searches breadth first from the start scene until a point leads to the target, adds that
    // point, then repeats the search with the point's own scene as the target. For a way 1 to 2 to
    // 3, the point from 2 to 3 is added first, then the one from 1 to 2.
    const T_MAP_CLIENT* scene = db.queryMapClient(start);
    std::vector<const T_TRANSPORT*> points = db.querySceneTransport(start);
    std::deque<int> queued;
    std::set<int> expanded;
    while (true) {
        if (!scene || scene->f_id == target)
            return false;
        for (const T_TRANSPORT* point : points) {
            if (point->f_target_map_id == target) {
                if (TransOutItem* entry = TransOutItem::create(point)) {
                    route.addObject(entry);
                    // The points are the lowest of their scene, and the scene
                    // the first of its distance, so the step before is found
                    // by the same search towards this scene.
                    return scene->f_id == start || appendRoute(db, start, scene->f_id, route);
                }
            }
            // Skipping expanded scenes keeps two-way links from running forever. A scene is marked
            // only when it is expanded, so it may wait in the queue twice, which costs time but
            // still ends.
            if (!expanded.count(point->f_target_map_id))
                queued.push_back(point->f_target_map_id);
        }
        if (queued.empty()) {
            MyAssert(kSource, __LINE__, "getTargetSceneSCPointData", "sceneIdList.size()!=0",
                     "sceneID:%d way not find scentID:%d", start, target);
            return false;
        }
        const int next = queued.front();
        scene = db.queryMapClient(next);
        if (!scene)
            return false;
        points = db.querySceneTransport(scene->f_id);
        expanded.insert(next);
        engine::log("chuansongdian:%d", next);
        queued.pop_front();
    }
}

} // namespace

// Asking for the current scene again does nothing. When both data objects exist they are reloaded
// in place; if either is missing, both are replaced.
void DataManager::loadData(int sceneID) {
    if (sceneID == currentSceneId)
        return;
    currentSceneId = sceneID;
    if (m_pMonsterData && m_pNpcData) {
        m_pMonsterData->loadMonsterData(sceneID);
        m_pNpcData->loadNpcData(sceneID);
        return;
    }
    m_pMonsterData.hold(MonsterData::createMonsterData(sceneID));
    NpcData* npcs = NpcData::createNpcData();
    if (npcs)
        npcs->loadNpcData(sceneID);
    m_pNpcData.hold(npcs);
}

engine::IntDictionary* DataManager::getNpcData() const {
    return m_pNpcData ? m_pNpcData->getNpcData() : nullptr;
}

// A target of 0 or less gives an empty array, a failed search gives null, and otherwise the route
// runs from the target back to the current scene.
engine::Array* DataManager::getTargetSceneSCPointData(int targetSceneID) {
    engine::Array* route = engine::Array::create();
    if (targetSceneID <= 0)
        return route;
    DBManager* db = DBManager::getInstance();
    if (!db || !appendRoute(*db, currentSceneId, targetSceneID, *route))
        return nullptr;
    // The last entry is the step to take first, so it must start in the current scene.
    const auto* first = dynamic_cast<const TransOutItem*>(route->lastObject());
    if (!first || first->m_nSceneID != currentSceneId)
        return nullptr;
    return route;
}

// Narrower than nowScenceIsInstance: 20234, for one, is false here but falls under kind 2 there.
bool DataManager::IsInstance() const {
    return currentSceneId == 20225 || currentSceneId == 20236 || currentSceneId == 20242;
}

int DataManager::nowScenceIsInstance() const {
    const int map = m_pMapTransportData ? m_pMapTransportData->m_nCurSceneID : 0;
    switch (map) {
    case 20225:
        return 1;
    case 20234:
    case 20235:
    case 20236:
        return 2;
    case 20242:
        return 3;
    case 20244:
        return 11;
    case 20322:
        return 12;
    default:
        return 0;
    }
}

std::string DataManager::getInstanceReward() const {
    // This numbering is separate from nowScenceIsInstance: 20242 is 4 here and 3 there. Other
    // scenes are queried with kind 0, and without a database the text stays empty.
    int kind = 0;
    if (currentSceneId == 20225)
        kind = 1;
    else if (currentSceneId >= 20234 && currentSceneId <= 20236)
        kind = 2;
    else if (currentSceneId == 20242)
        kind = 4;
    std::string reward;
    if (DBManager* db = DBManager::getInstance())
        db->queryInstanceReward(kind, reward);
    return reward;
}

// Nothing here looks for an entry already cached, so repeated calls pass the same object on again.
void DataManager::addOtherDataCache(OtherPlayerData* data) {
    if (data && m_pOtherDataCache)
        m_pOtherDataCache->addObject(data);
}

void DataManager::addMonsterDataCache(NetMonsterData* data) {
    if (data && m_pMonsterDataCache)
        m_pMonsterDataCache->addObject(data);
}
