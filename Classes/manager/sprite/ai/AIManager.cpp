/*
 * Fabricates player figures locally from random draws and keeps them in two parallel lists, one
 * for the sprites and one for their routes. The manager is a lazily created singleton: getInstance
 * runs init before handing it out, so both lists exist by the time a caller can reach them.
 * createOtherPlayers refuses to add to a list that already holds players. Each fabrication fills a
 * data record first and then passes it to the sprite.
 */
#include "manager/sprite/ai/AIManager.h"

#include <cstdio>

#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/other/OtherPlayerData.h"
#include "engine/base/Value.h"
#include "manager/map/RouteSet.h"
#include "manager/sprite/player/OtherPlayer.h"

namespace {
AIManager* s_sharedAIManager = nullptr;
} // namespace

AIManager* AIManager::getInstance() {
    if (!s_sharedAIManager) {
        s_sharedAIManager = new AIManager();
        s_sharedAIManager->init();
    }
    return s_sharedAIManager;
}

void AIManager::relese() {
    AIManager* manager = s_sharedAIManager;
    // The pointer is cleared before the deletion, so a second call returns early and a later
    // getInstance builds a fresh manager.
    s_sharedAIManager = nullptr;
    if (!manager)
        return;
    manager->m_pAIList->removeAllObjects();
    manager->m_pAIPathSet->removeAllObjects();
    delete manager;
}

bool AIManager::init() {
    m_pAIList = engine::Array::create();
    m_pAIPathSet = engine::Array::create();
    return true;
}

int AIManager::createOtherPlayers(unsigned count) {
    const std::size_t existing = m_pAIList->count();
    if (existing > 0)
        return static_cast<int>(existing);
    int result = 0;
    for (unsigned i = 0; i < count; ++i)
        result = createOtherPlayer();
    return result;
}

int AIManager::createOtherPlayer() {
    OtherPlayer* player = OtherPlayer::createPlayer();
    OtherPlayerData* record = OtherPlayerData::create();
    RouteSet* route = RouteSet::create();
    if (!player || !record || !route)
        return 0;

    // The draws keep this order, so a seeded source gives the same players.
    record->m_nMoveSpeed = static_cast<int16_t>(kBaseSpeed + Utils::getRand(-kSpeedSpread, kSpeedSpread));
    char name[32];
    std::snprintf(name, sizeof name, "TuHao NO.%d", Utils::getRand(1, kHighestNameNumber));
    record->m_strName = name;
    const int job = Utils::getRand(1, kHighestJob);
    record->m_nJob = static_cast<uint8_t>(job);
    record->m_pos = engine::Point(0, 0);
    record->m_nLevel = static_cast<uint8_t>(Utils::getRand(1, kHighestGrade));
    DataManager* state = DataManager::getInstance();
    // The job drawn above selects the key of both pieces, so clothes and weapon match the job;
    // only the stored number is random.
    record->m_dicShowEquip->setObject(engine::Integer::create(Utils::getRand(0, kHighestEquipValue)),
                                      state->getGuideDuelPlayerClothes(job));
    record->m_dicShowEquip->setObject(engine::Integer::create(Utils::getRand(0, kHighestEquipValue)),
                                      state->getGuideDuelPlayerWeapon(job));

    player->initPlayer(record);
    m_pAIList->addObject(player);
    player->setVisible(false);
    m_pAIPathSet->addObject(route);
    return 1;
}
