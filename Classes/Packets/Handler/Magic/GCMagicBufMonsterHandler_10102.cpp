/*
 * Accepts the message without acting on it: the packet is left unread, no game state changes and
 * the result is 0.
 */
#include "Packets/Handler/Magic/GCMagicBufMonsterHandler_10102.h"

#include "Packets/Magic/GCMagicBufMonster.h"
#include "common/utils/MyAssert.h"

namespace Packets {

int GCMagicBufMonsterHandler_10102::ExecuteHandler(GCMagicBufMonster* packet) {
    try {
        (void)packet;
    } catch (...) {
        MyAssert(GCMagicBufMonster::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
