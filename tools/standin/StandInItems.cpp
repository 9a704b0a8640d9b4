// The stand-in world's answers about the goods a role carries: the details of
// a piece the client asks to look at, so that pressing a bag cell opens the
// item popup.
#include <cstdint>
#include <string>
#include <vector>

#include "Packets/Item/CGEquipLook.h"
#include "Packets/Item/GCEquipLookUp.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// The details of the carried goods, by cell (bag cells from 100, worn points
// below): what the strengthen, base, appended and inlay texts say.
struct CarriedDetails {
    int cell;
    int goodsId;
    const char* strengthen;
    const char* base;
    const char* append;
};

const CarriedDetails kCarried[] = {
    {100, StandInWorld::kPotion, "", "", ""},
    {101, StandInWorld::kSword, "1,1,1,0,0", "1,120,30,0;3,40,0,5", "3,25,300,0;4,18,300,1"},
    {102, StandInWorld::kHerb, "", "", ""},
    {2, StandInWorld::kRobe, "1,0", "2,60,10,0", "5,80,500,0"},
};

} // namespace

void StandInWorld::installItems() {
    // A cell the role does not fill is answered with an empty record of that cell.
    m_peer.respond(Packets::CGEquipLook::PACKET_ID, [](int, const std::string& body) {
        Packets::CGEquipLook look;
        if (!decode(body, look))
            return std::vector<std::string>{};
        Packets::GCEquipLookUp answer;
        answer.m_info.ownerId = look.m_nPlayerId;
        answer.m_info.position = look.m_nCell;
        answer.m_info.itemId = 0;
        for (const CarriedDetails& details : kCarried) {
            if (details.cell != look.m_nCell)
                continue;
            answer.m_info.itemId = details.goodsId;
            answer.m_info.strengthenText = details.strengthen;
            answer.m_info.attributeText = details.base;
            answer.m_info.appendText = details.append;
        }
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
