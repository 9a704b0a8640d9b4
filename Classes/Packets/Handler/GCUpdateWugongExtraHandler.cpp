/*
 * Writes extra values to stored skills from two parallel lists, ids and values matched by
 * position, and then asks for one refresh.
 */
#include "Packets/Handler/GCUpdateWugongExtraHandler.h"

#include "Packets/GCUpdateWugongExtra.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "data/player/PlayerSkillData.h"
#include "data/player/SkillEvents.h"
#include "engine/base/Log.h"

namespace Packets {

int GCUpdateWugongExtraHandler::ExecuteHandler(GCUpdateWugongExtra* packet) {
    try {
        PlayerSkillData* store = DataManager::getInstance()->getSkillData();
        const CSkillInfo& info = packet->m_info;
        // Stops at the shorter list: with three ids and two values the third id is ignored.
        for (std::size_t i = 0; i < info.m_vecSkillID.size() && i < info.m_vecValue.size(); ++i) {
            // Without a store each pair is logged as an unknown skill.
            WugongData* record = store ? store->getWugong(info.m_vecSkillID[i]) : nullptr;
            if (record)
                record->setExtraValue(info.m_vecValue[i]);
            else
                engine::log("NO SKILL ID %d", info.m_vecSkillID[i]);
        }
        // Raised once after the loop with id 0 instead of per skill, even if no record changed.
        skillevents::raiseRefresh(0, 0);
    } catch (...) {
        MyAssert(GCUpdateWugongExtra::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
