#include "Packets/Handler/NewbieGuide/GCGuideWingHandler_53950.h"

#include "Packets/NewbieGuide/GCGuideWing.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"
#include "manager/ui/Guide/UIGuideLogic.h"

namespace Packets {

// Only makes sure the controller exists; the wing guide itself starts from the HUD.
int GCGuideWingHandler_53950::ExecuteHandler(GCGuideWing* /*packet*/) {
    try {
        if (!DataManager::getInstance()->guideOff)
            UIGuideLogic::getInstance();
    } catch (...) {
        MyAssert(GCGuideWing::SOURCE_PATH, __LINE__, "ExecuteHandler", "FALSE", "%s", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
