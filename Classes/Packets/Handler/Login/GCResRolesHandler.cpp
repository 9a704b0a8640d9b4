#include "Packets/Handler/Login/GCResRolesHandler.h"

namespace Packets {

// Provisional: the login road's reaction to this answer is not built yet.
int GCResRolesHandler::ExecuteHandler(GCResRoles*) {
    return 0;
}

} // namespace Packets
