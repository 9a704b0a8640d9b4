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

const CarriedDetails& carried(int goodsId) {
    for (const CarriedDetails& details : kCarried)
        if (details.goodsId == goodsId)
            return details;
    return kCarried[0];
}

} // namespace

bool StandInWorld::walks(int roleId) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (const StandInMeadow::Walker& walker : m_meadow.walkers())
        if (walker.id == roleId)
            return true;
    return false;
}

void StandInWorld::installItems() {
    // A cell the role does not fill is answered with an empty record of that cell; a walker's worn piece
    // with the details of its kind: the sword's for a weapon, the robe's for the rest.
    m_peer.respond(Packets::CGEquipLook::PACKET_ID, [this](int, const std::string& body) {
        Packets::CGEquipLook look;
        if (!decode(body, look))
            return std::vector<std::string>{};
        Packets::GCEquipLookUp answer;
        answer.m_info.ownerId = look.m_nPlayerId;
        answer.m_info.position = look.m_nCell;
        answer.m_info.itemId = 0;
        const auto fill = [&answer](const CarriedDetails& details, int goodsId) {
            answer.m_info.itemId = goodsId;
            answer.m_info.strengthenText = details.strengthen;
            answer.m_info.attributeText = details.base;
            answer.m_info.appendText = details.append;
        };
        if (walks(look.m_nPlayerId)) {
            for (const StandInMeadow::Worn& worn : StandInMeadow::walkerGear())
                if (worn.point == look.m_nCell)
                    fill(carried(worn.goodsId == kSword ? kSword : kRobe), worn.goodsId);
            return std::vector<std::string>{frameOf(answer)};
        }
        for (const CarriedDetails& details : kCarried)
            if (details.cell == look.m_nCell)
                fill(details, details.goodsId);
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
