// The stand-in world's meditation: a training request sits the own role down
// alone, which opens the HUD's meditation panel; the panel's stand-up request
// stands it up again, which closes the panel.
#include <string>
#include <vector>

#include "Packets/Player/CGPlayerTraining.h"
#include "Packets/Social/GCSocialTraining.h"
#include "Packets/sit/CGSit.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {
// Any state other than sitting alone or as a pair stands the role up.
constexpr uint8_t kStandUp = 0;
} // namespace

void StandInWorld::installSit() {
    const auto answerWith = [this](uint8_t state) {
        return [this, state](int connection, const std::string&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            const Account* account = accountOn(connection);
            if (!account || account->roleId == 0)
                return std::vector<std::string>{};
            Packets::GCSocialTraining training;
            training.m_nPlayerID = account->roleId;
            training.m_nState = state;
            return std::vector<std::string>{frameOf(training)};
        };
    };
    m_peer.respond(Packets::CGPlayerTraining::PACKET_ID, answerWith(Packets::GCSocialTraining::kSitAlone));
    m_peer.respond(Packets::CGSit::PACKET_ID, answerWith(kStandUp));
}

} // namespace standin
