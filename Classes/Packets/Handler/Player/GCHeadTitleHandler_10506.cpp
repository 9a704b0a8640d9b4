/*
 * Delivers a player's titles either to the figure in the scene or to the own player's stored
 * record. A figure found by its id is refreshed at once and the record is left alone.
 */
#include "Packets/Handler/Player/GCHeadTitleHandler_10506.h"

#include "Packets/Player/GCHeadTitle.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Array.h"
#include "engine/base/Value.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

namespace Packets {

int GCHeadTitleHandler_10506::ExecuteHandler(GCHeadTitle* packet) {
    try {
        const std::vector<int8_t>& titles = packet->m_titles.m_titles;
        if (Player* player = FightManager::getInstance()->getCurrentPlayer(packet->m_nPlayerID)) {
            engine::Array* list = engine::Array::create();
            for (int8_t title : titles)
                list->addObject(engine::Integer::create(title));
            player->refreshHeadTitle(list);
            return 0;
        }
        // Not in view, as during a map load: the own player's titles wait in
        // its record until its figure is built.
        NetPlayerData* own = DataManager::getInstance()->m_pNetPlayerData.get();
        // Without a figure only the own player's titles are worth keeping; a message about anyone
        // else is dropped and returns 0.
        if (!own || own->m_nPlayerID != packet->m_nPlayerID || !own->m_dicHeadTitle)
            return 0;
        // Emptied first, because a shorter list would not overwrite everything: going from three
        // titles to one would leave the old ones under keys 1 and 2.
        own->m_dicHeadTitle->removeAllObjects();
        for (std::size_t i = 0; i < titles.size(); ++i)
            own->m_dicHeadTitle->setObject(engine::Integer::create(titles[i]), static_cast<int>(i));
    } catch (...) {
        MyAssert(GCHeadTitle::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
