// The stand-in world's herbal garden: the home button's request is answered
// with the role's own garden of four opened plots (one ripe, one growing with
// weeds, one tilled, one withered), and the seed market offers three seeds.
#include <mutex>
#include <string>
#include <vector>

#include "Packets/Farm/TOC/FarmMessages.h"
#include "Packets/Farm/TOS/FarmRequests.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// A goods model of standin-assets/gamedata.sql sold as the seed.
constexpr int kSeed = 1001;

struct Plot {
    uint8_t land;
    uint8_t stage;
    uint8_t weed;
};
constexpr Plot kPlots[] = {{2, 3, 0}, {2, 1, 1}, {1, 0, 0}, {2, 4, 0}};

} // namespace

void StandInWorld::installGarden() {
    m_peer.respond(Packets::CGOpenFarm::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account)
            return std::vector<std::string>{};
        Packets::GCOpenFarm garden;
        garden.m_nOwnerID = account->roleId;
        garden.m_strOwnerName = account->roleName;
        for (const Plot& plot : kPlots) {
            FarmCellList::FarmCell cell;
            cell.m_nIndex = static_cast<uint8_t>(garden.m_cells.m_vecCells.size());
            cell.m_nLandState = plot.land;
            cell.m_nStage = plot.stage;
            cell.m_nWeed = plot.weed;
            garden.m_cells.m_vecCells.push_back(cell);
        }
        garden.m_cells.m_nCount = static_cast<uint8_t>(garden.m_cells.m_vecCells.size());
        return std::vector<std::string>{frameOf(garden)};
    });
    m_peer.respond(Packets::CGSeedlist::PACKET_ID, [](int, const std::string&) {
        Packets::GCSeedlist market;
        for (int row = 1; row <= 3; ++row) {
            Seeditemlist::Seeditem offer;
            offer.m_nRowID = row;
            offer.m_nSeedItem = kSeed;
            offer.m_nShown = 100 * row;
            market.m_list.m_vecItems.push_back(offer);
        }
        market.m_list.m_nCount = static_cast<uint8_t>(market.m_list.m_vecItems.size());
        return std::vector<std::string>{frameOf(market)};
    });
}

} // namespace standin
