#include "Packets/Handler/NewbieGuide/GCGetAllIDsHandler.h"

#include "Packets/NewbieGuide/GCGetAllIDs.h"

namespace Packets {

// Never dispatched (no factory is registered); the records mean nothing to the client.
int GCGetAllIDsHandler::ExecuteHandler(GCGetAllIDs* /*packet*/) {
    return 0;
}

} // namespace Packets
