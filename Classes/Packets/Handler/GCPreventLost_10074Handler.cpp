#include "Packets/Handler/GCPreventLost_10074Handler.h"

namespace Packets {

// Provisional: the play-time display is not built yet.
int GCPreventLost_10074Handler::ExecuteHandler(GCPreventLost_10074*) {
    return 0;
}

} // namespace Packets
