// The stand-in world's guide: a new role enters at the first-login guide;
// the progress the client saves at that guide's start is kept for the role,
// so that its next login no longer shows the first-login cover. The guide
// tasks the world counts as finished follow that progress on every login,
// whatever the client saved: a save writes its flags and step, not the tasks.
#include <algorithm>
#include <cstddef>
#include <string>

#include "Packets/NewbieGuide/CGServerSaveNames.h"
#include "Packets/NewbieGuide/GCPlayerOnline.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {
// A progress of ten items or more lists finished tasks from its tenth item on.
constexpr std::ptrdiff_t kItemsWithTasks = 10;
} // namespace

std::string StandInWorld::guideProgressFrame(const Account& account) {
    Packets::GCPlayerOnline progress;
    progress.m_strProgress = account.guideProgress;
    // A shorter one has no list: tasks after it would be read as its flags.
    if (std::count(account.guideProgress.begin(), account.guideProgress.end(), ',') + 1 >= kItemsWithTasks)
        progress.m_strProgress += std::string(",") + kFinishedGuideTasks;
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
