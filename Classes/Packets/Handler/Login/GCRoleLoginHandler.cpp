#include "Packets/Handler/Login/GCRoleLoginHandler.h"

namespace Packets {

// Provisional: the login road's reaction to this answer is not built yet.
int GCRoleLoginHandler::ExecuteHandler(GCRoleLogin*) {
    return 0;
}

} // namespace Packets
