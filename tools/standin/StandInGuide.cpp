// The stand-in world's guide: every role has finished the new-player guide,
// so the client keeps its guide record and shows no guide overlay over the
// road.
#include "Packets/NewbieGuide/GCPlayerOnline.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

std::string StandInWorld::guideProgressFrame() {
    Packets::GCPlayerOnline progress;
    // Mount opened, stage 28, step 30: the guide is complete.
    progress.m_strProgress = "1,28,30";
    return frameOf(progress);
}

} // namespace standin
