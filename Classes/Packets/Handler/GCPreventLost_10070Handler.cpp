#include "Packets/Handler/GCPreventLost_10070Handler.h"

namespace Packets {

// Provisional: the play-time display is not built yet.
int GCPreventLost_10070Handler::ExecuteHandler(GCPreventLost_10070*) {
    return 0;
}

} // namespace Packets
