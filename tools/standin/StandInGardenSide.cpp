// The stand-in world's garden side windows: the friends list (six friends,
// two pages) and a visit to one of them, the alchemy furnace's state, a
// recipe's details and a refining that succeeds, and the refining
// pharmacist's state. The recipes are rows of standin-assets/gamedata.sql.
#include <mutex>
#include <string>
#include <vector>

#include "Packets/Farm/TOC/FarmMessages.h"
#include "Packets/Farm/TOS/FarmRequests.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Friends have the ids 90001 to 90006. The friends list and the visit both derive from these two
// constants, so a listed friend can be visited.
constexpr int kFirstFriend = 90001;
constexpr int kFriends = 6;
// The pharmacist's experience and level, and the recipes the level allows.
constexpr int kAlchemyExp = 40;
// Both the furnace and the pharmacist answer with these values, so the two windows agree. Refining
// does not change them.
constexpr uint8_t kAlchemyLevel = 1;
// Recipe ids as one text joined by commas.
constexpr const char* kRecipes = "1,2";

} // namespace

void StandInWorld::installGardenSide() {
    m_peer.respond(Packets::CGFriends::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection))
            return std::vector<std::string>{};
        Packets::GCFriends answer;
        // Varies the rows so that the window shows its different cases: levels run from 10 to 15
        // and names from "Neighbour 1" to "Neighbour 6".
        for (int i = 0; i < kFriends; ++i) {
            FarmFriendList::FarmFriend mate;
            mate.m_nPlayerID = kFirstFriend + i;
            mate.m_strName = "Neighbour " + std::to_string(i + 1);
            mate.m_nHead = 1;
            mate.m_nLevel = static_cast<int16_t>(10 + i);
            // Cleared for each third friend, i = 2 and 5, which are Neighbour 3 and Neighbour 6.
            mate.m_nShowLevel = i % 3 == 2 ? 0 : 1;
            // The two markers are opposites: the first is set for odd i, the second for even i, so
            // each friend has exactly one.
            mate.m_nMarker1 = i % 2;
            mate.m_nMarker2 = (i + 1) % 2;
            answer.m_list.m_vecFriends.push_back(mate);
        }
        // The count is a field of its own beside the vector and must equal the rows pushed; here
        // the loop's bound gives both.
        answer.m_list.m_nCount = kFriends;
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGcheckOtherFarm::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGcheckOtherFarm ask;
        std::lock_guard<std::mutex> lock(m_mutex);
        // The id is tested only after decode has filled it. The range is half open: 90001 to 90006
        // pass, while 90007 gets no answer.
        if (!accountOn(connection) || !decode(body, ask) || ask.m_nFriendID < kFirstFriend ||
            ask.m_nFriendID >= kFirstFriend + kFriends)
            return std::vector<std::string>{};
        // A neighbour's garden of three plots: ripe, growing with pests, tilled.
        Packets::GCcheckOtherFarm garden;
        garden.m_nOwnerID = ask.m_nFriendID;
        // Rebuilds the name the friends list gave this id: 90003 - 90001 + 1 makes "Neighbour 3".
        // Change both places together.
        garden.m_strOwnerName = "Neighbour " + std::to_string(ask.m_nFriendID - kFirstFriend + 1);
        // Each row is land state, stage and pest. The role's own garden uses its third value for
        // weeds instead, so a visit shows the other kind of trouble.
        const uint8_t lands[][3] = {{2, 3, 0}, {2, 1, 1}, {1, 0, 0}};
        for (const auto& land : lands) {
            FarmCellList::FarmCell cell;
            // Taken before the push, so the size so far is the cell's index: 0, 1, 2.
            cell.m_nIndex = static_cast<uint8_t>(garden.m_cells.m_vecCells.size());
            cell.m_nLandState = land[0];
            cell.m_nStage = land[1];
            cell.m_nPest = land[2];
            garden.m_cells.m_vecCells.push_back(cell);
        }
        // Set after the loop, when the vector is complete; the count does not follow the vector by
        // itself.
        garden.m_cells.m_nCount = static_cast<uint8_t>(garden.m_cells.m_vecCells.size());
        return std::vector<std::string>{frameOf(garden)};
    });
    m_peer.respond(Packets::CGOpenAlchemyfurnace::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection))
            return std::vector<std::string>{};
        Packets::GCOpenAlchemyfurnace answer;
        answer.m_nExp = kAlchemyExp;
        answer.m_nLevel = kAlchemyLevel;
        answer.m_strRecipes = kRecipes;
        return std::vector<std::string>{frameOf(answer)};
    });
    // The odds are the same for each recipe, while the proficiency follows the id asked for:
    // recipe 1 shows 10 and recipe 2 shows 20. The id is not checked against kRecipes.
    m_peer.respond(Packets::CGAmmoInfo::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGAmmoInfo ask;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection) || !decode(body, ask))
            return std::vector<std::string>{};
        Packets::GCAmmoInfo answer;
        answer.m_strOdds = "80%";
        answer.m_nProficiency = static_cast<int16_t>(ask.m_nRecipeID * 10);
        return std::vector<std::string>{frameOf(answer)};
    });
    // The request must decode, but its contents do not affect the outcome.
    m_peer.respond(Packets::CGAlchemyfurnace::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGAlchemyfurnace ask;
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection) || !decode(body, ask))
            return std::vector<std::string>{};
        Packets::GCAlchemyfurnace answer;
        // Success is 0 in this message, unlike the gift pack answers, where 1 means agreed.
        answer.m_nResult = 0;
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGOpenRefiningpharmacists::PACKET_ID,
                   [this](int connection, const std::string& body) {
                       Packets::CGOpenRefiningpharmacists ask;
                       std::lock_guard<std::mutex> lock(m_mutex);
                       const Account* account = accountOn(connection);
                       // Only the role's own pharmacist.
                       if (!account || !decode(body, ask) || ask.m_nPlayerID != account->roleId)
                           return std::vector<std::string>{};
                       // Filled from the same constants as the furnace's answer, so experience,
                       // level and recipes match whichever window is opened first.
                       Packets::GCOpenRefiningpharmacists answer;
                       answer.m_nExp = kAlchemyExp;
                       answer.m_nLevel = kAlchemyLevel;
                       answer.m_strRecipes = kRecipes;
                       return std::vector<std::string>{frameOf(answer)};
                   });
}

} // namespace standin
