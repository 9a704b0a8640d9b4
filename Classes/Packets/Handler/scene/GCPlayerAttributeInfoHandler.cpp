#include "Packets/Handler/scene/GCPlayerAttributeInfoHandler.h"

#include "Packets/scene/TOC/GCPlayerAttributeInfo.h"

namespace Packets {

// Provisional: the view record and the HUD's view window come with the HUD.
int GCPlayerAttributeInfoHandler::ExecuteHandler(GCPlayerAttributeInfo*) {
    return 0;
}

} // namespace Packets
