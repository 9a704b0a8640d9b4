// The stand-in world's guide: a new role enters at the first-login guide;
// the progress the client saves at that guide's start is kept for the role,
// so that its next login no longer shows the first-login cover.
#include "Packets/NewbieGuide/CGServerSaveNames.h"
#include "Packets/NewbieGuide/GCPlayerOnline.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

std::string StandInWorld::guideProgressFrame(const Account& account) {
    Packets::GCPlayerOnline progress;
    progress.m_strProgress = account.guideProgress;
    return frameOf(progress);
}

void StandInWorld::installGuide() {
    m_peer.respond(Packets::CGServerSaveNames::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGServerSaveNames saved;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (account && decode(body, saved))
            account->guideProgress = saved.m_strProgress;
        return std::vector<std::string>{};
    });
}

} // namespace standin
