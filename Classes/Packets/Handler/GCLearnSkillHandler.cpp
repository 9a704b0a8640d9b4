/*
 * Turns a learn message into a new skill record: the layer goes to the skill store, the record is
 * filled and added, and then the windows and the scene's skill bar are told.
 */
#include "Packets/Handler/GCLearnSkillHandler.h"

#include "Packets/GCLearnSkill.h"
#include "common/utils/MyAssert.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/PlayerSkillData.h"
#include "data/player/SkillEvents.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCLearnSkillHandler::ExecuteHandler(GCLearnSkill* packet) {
    try {
        PlayerSkillData* store = DataManager::getInstance()->getSkillData();
        if (!store)
            return 1;
        // The layer belongs to the store, not to the record, so it stays changed even if no record
        // can be created below.
        store->setMartialLayer(packet->m_nMartialLayer);
        WugongData* record = WugongData::createWugongData();
        if (!record)
            return 1;
        record->setSkillID(packet->m_nSkillID);
        record->setLevel(packet->m_nLevel);
        record->setNextLevelExp(packet->m_nNextLevelExp);
        record->setNextLevelStones(packet->m_nNextLevelStones);
        record->setRequiredLevel(packet->m_nRequiredLevel);
        store->addWugong(record);
        // The record has to be in the store by now, so that a listener looking the skill up finds
        // it.
        skillevents::raiseRefresh(packet->m_nSkillID, 0);
        // The skill bar takes a newly learned active skill at once.
        if (Utils::isActiveSkill(packet->m_nSkillID, false))
            if (GameScene* scene = GameScene::getRunningGameScene())
                scene->initSkills(packet->m_nSkillID);
    } catch (...) {
        MyAssert(GCLearnSkill::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
