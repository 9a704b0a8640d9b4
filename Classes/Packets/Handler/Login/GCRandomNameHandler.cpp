#include "Packets/Handler/Login/GCRandomNameHandler.h"

namespace Packets {

// Provisional: the login road's reaction to this answer is not built yet.
int GCRandomNameHandler::ExecuteHandler(GCRandomName*) {
    return 0;
}

} // namespace Packets
