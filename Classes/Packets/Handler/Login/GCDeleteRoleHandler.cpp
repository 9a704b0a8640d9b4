#include "Packets/Handler/Login/GCDeleteRoleHandler.h"

namespace Packets {

// Provisional: the login road's reaction to this answer is not built yet.
int GCDeleteRoleHandler::ExecuteHandler(GCDeleteRole*) {
    return 0;
}

} // namespace Packets
