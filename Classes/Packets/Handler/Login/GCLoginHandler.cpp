#include "Packets/Handler/Login/GCLoginHandler.h"

namespace Packets {

// Provisional: the login road's reaction to this answer is not built yet.
int GCLoginHandler::ExecuteHandler(GCLogin*) {
    return 0;
}

} // namespace Packets
