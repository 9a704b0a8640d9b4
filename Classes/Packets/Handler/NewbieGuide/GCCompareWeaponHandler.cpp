/*
 * Stores the comparison result for one bag position in the shared weapon table. While guiding is
 * on, it also moves the guide to its comparison step and shows it the weapon first.
 */
#include "Packets/Handler/NewbieGuide/GCCompareWeaponHandler.h"

#include "Packets/NewbieGuide/GCCompareWeapon.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "manager/ui/Guide/UIGuideLogic.h"

namespace Packets {

namespace {
constexpr int kWeaponComparedStep = 3;
} // namespace

int GCCompareWeaponHandler::ExecuteHandler(GCCompareWeapon* packet) {
    try {
        DataManager* state = DataManager::getInstance();
        if (!state->guideOff) {
            UIGuideLogic* guide = UIGuideLogic::getInstance();
            // Progress is only raised here: a guide at step 2 or lower is saved as 3, and one at 3
            // or later keeps its step, so a repeated message cannot set it back.
            if (guide->getStep() <= kWeaponComparedStep - 1)
                guide->saveProgress(kWeaponComparedStep);
            guide->compareWeapon(packet->m_nBagPosition);
        }
        // The bag's weapon marks read the table whether or not a guide runs.
        if (engine::IntDictionary* weapons = state->getWeaponData())
            weapons->setObject(engine::Integer::create(packet->m_nCompare), packet->m_nBagPosition);
    } catch (...) {
        MyAssert(GCCompareWeapon::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
