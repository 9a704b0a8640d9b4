#include "Packets/Handler/AutoPlayer/GCAutoSettingHandler.h"

#include "Packets/AutoPlayer/GCAutoSetting.h"

namespace Packets {

// The client keeps no auto-battle settings: the packet event is all the
// message reaches.
int GCAutoSettingHandler::ExecuteHandler(GCAutoSetting* /*packet*/) {
    return 0;
}

} // namespace Packets
