#include "Packets/Handler/AutoPlayer/GCAutoSettingInfoHandler.h"

#include "Packets/AutoPlayer/GCAutoSettingInfo.h"

namespace Packets {

// The client keeps no auto-battle settings: the packet event is all the
// message reaches.
int GCAutoSettingInfoHandler::ExecuteHandler(GCAutoSettingInfo* /*packet*/) {
    return 0;
}

} // namespace Packets
