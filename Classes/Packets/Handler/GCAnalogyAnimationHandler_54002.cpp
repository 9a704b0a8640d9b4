/*
 * Stores the server's answer about the analogy animation in the shared client state. The play flag
 * is set before the arrival mark, so code that waits for the mark finds the flag already in place.
 */
#include "Packets/Handler/GCAnalogyAnimationHandler_54002.h"

#include "Packets/analogyanimation/GCAnalogyAnimation.h"
#include "common/utils/MyAssert.h"
#include "data/DataManager.h"

namespace Packets {

int GCAnalogyAnimationHandler_54002::ExecuteHandler(GCAnalogyAnimation* packet) {
    try {
        DataManager* state = DataManager::getInstance();
        state->setIsAnalogyAnimation(packet->m_nPlay != 0);
        // The answer arrived; the loading scene takes it from here.
        state->setIsAnalogyAnimationNet(2);
    } catch (...) {
        MyAssert("jni/../../Classes/Packets/Handler/GCAnalogyAnimationHandler_54002", 18, "ExecuteHandler",
                 "FALSE", "");
        return 1;
    }
    return 0;
}

} // namespace Packets
