#include "Packets/Handler/scene/GCPlayerUpdateHandler.h"

#include "Packets/scene/GCPlayerUpdate.h"

namespace Packets {

// Provisional: the level-up road (effect, host, HUD refreshes, guide) comes
// with the fight registry and the HUD.
int GCPlayerUpdateHandler::ExecuteHandler(GCPlayerUpdate*) {
    return 0;
}

} // namespace Packets
