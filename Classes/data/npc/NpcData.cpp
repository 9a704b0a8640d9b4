/*
 * Loads the NPCs of a scene from the database into a dictionary and turns the id texts of an NPC
 * into numbers. The query receives this NpcData as its target, so the dictionary has to be ready
 * before it runs.
 */
#include "data/npc/NpcData.h"

#include "common/utils/Separated.h"
#include "common/utils/Utils.h"
#include "data/HeldContainer.h"
#include "data/npc/NPCFuncDate.h"
#include "db/DBManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"

namespace {

// The text "3,0,5" gives 3, 0, 5, or 3, 5 when skipZero is set.
std::vector<int> idList(const std::string& text, bool skipZero) {
    std::vector<int> ids;
    for (const int id : separated::numbers(text, ",")) {
        if (id != 0 || !skipZero)
            ids.push_back(id);
    }
    return ids;
}

} // namespace

NpcItem* NpcItem::createNPCItem() {
    return engine::createRefWith<NpcItem>(engine::noInit);
}

std::vector<int> NpcItem::getFunction() const {
    return idList(m_strFunction, false);
}

std::vector<int> NpcItem::getTaskFunction() const {
    return idList(m_strTaskFunction, true);
}

NpcData* NpcData::createNpcData() {
    return engine::createRefWith<NpcData>(engine::noInit);
}

NpcData::~NpcData() {
    releaseHeld(m_dicNpcData);
}

bool NpcData::loadNpcData(int sceneId) {
    // A later load empties the same dictionary instead of making a new one, so the previous
    // scene's NPCs are gone before the query adds the next ones.
    if (m_dicNpcData)
        m_dicNpcData->removeAllObjects();
    else
        createHeld(m_dicNpcData);
    const engine::TimeOfDay start = engine::timeOfDay();
    if (DBManager* db = DBManager::getInstance())
        db->queryNpcDataWithSceneID(sceneId, this);
    const engine::TimeOfDay end = engine::timeOfDay();
    // Microseconds between the two readings: from 9 s 999900 to 10 s 200 gives 300, while the
    // whole-second difference logged beside it is 1.
    const int64_t elapsed =
        end.seconds * 1000000 + end.microseconds - start.seconds * 1000000 - start.microseconds;
    engine::log("read ndc data from xml----------------------------------======%d,%d",
                static_cast<int>(elapsed), static_cast<int>(end.seconds - start.seconds));
    return true;
}

NPCTaskFuncDate* NPCTaskFuncDate::createNPCTaskFuncDate() {
    return engine::createRefWith<NPCTaskFuncDate>(engine::noInit);
}
