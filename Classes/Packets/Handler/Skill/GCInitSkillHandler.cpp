/*
 * Loads the player's skills from the server's message into the skill store, then brings the UI up
 * to date. The header values come first, then a record for each skill, then the ID and value
 * pairs. The game scene's skill bar and the event follow last, because both should find the store
 * filled.
 */
#include "Packets/Handler/Skill/GCInitSkillHandler.h"

#include "Packets/Skill/GCInitSkill.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerSkillData.h"
#include "data/player/SkillEvents.h"
#include "engine/base/Log.h"
#include "manager/scene/game/GameScene.h"

namespace Packets {

int GCInitSkillHandler::ExecuteHandler(GCInitSkill* packet) {
    try {
        // Without a store the message's contents are dropped, but the skill bar and the event
        // below still run.
        if (PlayerSkillData* store = DataManager::getInstance()->getSkillData()) {
            store->setMartialLayer(packet->m_nMartialLayer);
            store->setSecondHeaderValue(packet->m_nSecondHeaderValue);
            for (const CSkillList::CSkill& skill : packet->m_skills.m_list) {
                WugongData* record = WugongData::createWugongData();
                // A record that cannot be created costs only that one skill; the loop goes on with
                // the next.
                if (!record)
                    continue;
                record->setSkillID(skill.m_nSkillID);
                // A skill arrives in a full or a short form with different fields. The form is
                // noted in the record, since the level, experience and next-level costs are set
                // only for the full form and the short value only for the other. Each form also
                // has its own setter for the flag.
                if (skill.isFullForm()) {
                    record->setFullForm(1);
                    record->setLevel(skill.m_nLevel);
                    record->setSecondValue(skill.m_nSecondValue);
                    record->setNextLevelExp(skill.m_nNextLevelExp);
                    record->setNextLevelStones(skill.m_nNextLevelStones);
                    record->setExp(skill.m_nExp);
                    record->setSixthValue(skill.m_nSixthValue);
                    record->setRequiredLevel(skill.m_nRequiredLevel);
                    engine::log("WU GONG ID %d,%d", skill.m_nSkillID, skill.m_nLevel);
                    record->setFullFormFlag(skill.flagSet());
                } else {
                    record->setFullForm(0);
                    record->setShortValue(skill.m_nShortValue);
                    record->setShortFormFlag(skill.flagSet());
                }
                store->addWugong(record);
            }
            for (const COtherData& pair : packet->m_others.m_list) {
                OtherData* other = OtherData::createOtherData();
                if (!other || !store->m_dicOther)
                    continue;
                // The key is both stored in the entry and used as its place in the dictionary, so
                // a key sent twice keeps the later value.
                other->m_nID = pair.m_nKey;
                other->m_nValue = pair.m_nValue;
                store->m_dicOther->setObject(other, pair.m_nKey);
            }
        }
        // A book arriving in the game scene fills its skill bar at once.
        if (GameScene* scene = GameScene::getRunningGameScene())
            scene->initSkills(0);
        // The event is raised outside the game scene too.
        Events::EventInterface::ExecuteCallbackEvent(skillevents::kBookArrived);
    } catch (...) {
        MyAssert(GCInitSkill::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
