// The stand-in world's item unite: every request of a role in play is
// answered as a success, its value the unite stones the request added.
#include <string>
#include <vector>

#include "Packets/equipstrengthen/CGItemUnite.h"
#include "Packets/equipstrengthen/GCItemUnite.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

void StandInWorld::installItemUnite() {
    m_peer.respond(Packets::CGItemUnite::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGItemUnite ask;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!accountOn(connection) || !decode(body, ask))
                return std::vector<std::string>{};
        }
        Packets::GCItemUnite answer;
        answer.m_nResult = 1;
        answer.m_nValue = ask.m_nStones;
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
