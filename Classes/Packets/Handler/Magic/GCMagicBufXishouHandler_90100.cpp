/*
 * Shows the amount a player absorbed as a floating message on that player.
 */
#include "Packets/Handler/Magic/GCMagicBufXishouHandler_90100.h"

#include "Packets/Magic/GCMagicBufXishou.h"
#include "common/utils/MyAssert.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

namespace {
// The floating figure of an absorbed amount.
constexpr int kAbsorbedFigure = 12;
} // namespace

namespace Packets {

int GCMagicBufXishouHandler_90100::ExecuteHandler(GCMagicBufXishou* packet) {
    try {
        // The player is looked up by the id in the message; when FightManager finds none, the
        // amount is not shown and the result is still 0.
        if (Player* player = FightManager::getInstance()->getCurrentPlayer(packet->m_nPlayerID))
            player->showMessage(packet->m_nAbsorbed, kAbsorbedFigure, false);
    } catch (...) {
        MyAssert(GCMagicBufXishou::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
