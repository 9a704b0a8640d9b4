// The banner window's content. The banner window fills itself from it; until
// that window is built the content is taken note of and dropped.
#include "Packets/Faction/GCFactionFlagUI.h"

namespace Packets {

int GCFactionFlagUIHandler::ExecuteHandler(GCFactionFlagUI*) {
    return 0;
}

} // namespace Packets
