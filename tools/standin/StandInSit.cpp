// The stand-in world's meditation: a training request sits the own role down
// alone, which opens the HUD's meditation panel.
#include <string>
#include <vector>

#include "Packets/Player/CGPlayerTraining.h"
#include "Packets/Social/GCSocialTraining.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

void StandInWorld::installSit() {
    m_peer.respond(Packets::CGPlayerTraining::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account || account->roleId == 0)
            return std::vector<std::string>{};
        Packets::GCSocialTraining sit;
        sit.m_nPlayerID = account->roleId;
        sit.m_nState = Packets::GCSocialTraining::kSitAlone;
        return std::vector<std::string>{frameOf(sit)};
    });
}

} // namespace standin
