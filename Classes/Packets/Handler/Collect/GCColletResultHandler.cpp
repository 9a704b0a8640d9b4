/*
 * Ends a gathering: it hides the strip that GCColletDelayedHandler showed, then shows the server's
 * text for result 0, or otherwise marks the gathered monster as collected.
 */
#include "Packets/Handler/Collect/GCColletResultHandler.h"

#include "Packets/Collect/GCColletResult.h"
#include "common/utils/MyAssert.h"
#include "engine/base/Dictionary.h"
#include "manager/effect/EffectLayer.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/ai/GeneralMonster.h"

namespace Packets {

int GCColletResultHandler::ExecuteHandler(GCColletResult* packet) {
    try {
        // Comes before the result is tested, so the strip goes away on every path, even when the
        // monster is no longer there.
        EffectLayer::getInstance()->hideUpHorse();
        if (packet->m_nResult == 0) {
            // The server's text goes through the message display's own
            // substitution, as every server text does.
            packet->m_text.Show();
            return 0;
        }
        engine::IntDictionary* monsters = FightManager::getInstance()->getCurrentMonsters();
        if (!monsters)
            return 0;
        for (int key : monsters->allKeys()) {
            auto* monster = monsters->objectForKeyAs<GeneralMonster>(key);
            // The dictionary key is not taken for the object id; the monster's own id decides, and
            // the first match ends the search.
            if (monster && monster->getID() == packet->m_nObjectID) {
                monster->setColletSucceed();
                break;
            }
        }
    } catch (...) {
        MyAssert(GCColletResult::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
