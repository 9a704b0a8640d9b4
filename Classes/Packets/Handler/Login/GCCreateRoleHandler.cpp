#include "Packets/Handler/Login/GCCreateRoleHandler.h"

namespace Packets {

// Provisional: the login road's reaction to this answer is not built yet.
int GCCreateRoleHandler::ExecuteHandler(GCCreateRole*) {
    return 0;
}

} // namespace Packets
