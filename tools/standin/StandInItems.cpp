// The stand-in world's answers about the goods a role carries: the details of
// a piece the client asks to look at, so that pressing a bag cell opens the
// item popup, and the forge's figures of a piece (its star-up, re-roll,
// value reset and grade-up costs and odds, and its appended attribute lines).
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Packets/Item/CGEquipLook.h"
#include "Packets/Item/GCEquipLookUp.h"
#include "Packets/equipstrengthen/CGEquipProperty.h"
#include "Packets/equipstrengthen/CGEquipStrengthQuery.h"
#include "Packets/equipstrengthen/GCEquipProperty.h"
#include "Packets/equipstrengthen/GCEquipStrengthQuery.h"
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

const CarriedDetails* carriedAt(int cell, int goodsId) {
    for (const CarriedDetails& details : kCarried)
        if (details.cell == cell && details.goodsId == goodsId)
            return &details;
    return nullptr;
}

// The forge's figures of a piece of equipment: its star level, its power now and after one more star,
// and what each forge page costs and how likely it is to succeed (in hundredths of a percent).
struct ForgeFigures {
    int goodsId;
    uint8_t star;
    int power;
    int powerAfter;
    int starOdds;
    int starCopper;
    int stonesNeeded;
    int rerollOdds;
    int rerollCopper;
    int attributeStonesNeeded;
    int gradeOdds;
    int gradeCopper;
    int gradeStonesNeeded;
};

const ForgeFigures kForge[] = {
    {StandInWorld::kSword, 2, 120, 138, 6500, 1200, 2, 5000, 800, 1, 4000, 2000, 3},
    {StandInWorld::kRobe, 1, 60, 72, 7500, 900, 1, 5000, 600, 1, 4500, 1500, 2},
};

// The figures of the kind asked, or a flag of 0 for a piece or a kind the forge has none of.
Packets::GCEquipStrengthQuery forgeAnswer(const Packets::CGEquipStrengthQuery& ask) {
    Packets::GCEquipStrengthQuery answer;
    answer.m_nKind = ask.m_nKind;
    const ForgeFigures* figures = nullptr;
    if (carriedAt(ask.m_nIndex, ask.m_nGoodsID))
        for (const ForgeFigures& each : kForge)
            if (each.goodsId == ask.m_nGoodsID)
                figures = &each;
    if (!figures)
        return answer;
    Packets::Message& record = answer.m_record;
    switch (ask.m_nKind) {
    case Packets::EQUIP_QUERY_STAR_UP:
        record.m_starUp.m_nShenTongUp = figures->powerAfter;
        record.m_starUp.m_nShenTong = figures->power;
        record.m_starUp.m_nOdds = figures->starOdds;
        record.m_starUp.m_nCopper = figures->starCopper;
        record.m_starUp.m_nNeed1001 = figures->stonesNeeded;
        record.m_starUp.m_nStar = figures->star;
        break;
    case Packets::EQUIP_QUERY_PROPERTY_COST:
        record.m_cost.m_nOdds = figures->rerollOdds;
        record.m_cost.m_nValue = figures->rerollCopper;
        record.m_cost.m_nNeed1003 = figures->attributeStonesNeeded;
        break;
    case Packets::EQUIP_QUERY_GRADE_UP:
        record.m_gradeUp.m_nOdds = figures->gradeOdds;
        record.m_gradeUp.m_nValue = figures->gradeCopper;
        record.m_gradeUp.m_nNeed1004 = figures->gradeStonesNeeded;
        break;
    default:
        return answer;
    }
    answer.m_nFlag = 1;
    return answer;
}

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
    // The forge asks a page's figures of a piece the role carries, and a piece's attribute lines (its
    // appended attributes); a piece it does not carry has none.
    m_peer.respond(Packets::CGEquipStrengthQuery::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGEquipStrengthQuery ask;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!accountOn(connection) || !decode(body, ask))
                return std::vector<std::string>{};
        }
        Packets::GCEquipStrengthQuery answer = forgeAnswer(ask);
        return std::vector<std::string>{frameOf(answer)};
    });
    m_peer.respond(Packets::CGEquipProperty::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGEquipProperty ask;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!accountOn(connection) || !decode(body, ask))
                return std::vector<std::string>{};
        }
        Packets::GCEquipProperty answer;
        if (const CarriedDetails* details = carriedAt(ask.m_nIndex, ask.m_nGoodsID))
            answer.m_strProperty = details->append;
        return std::vector<std::string>{frameOf(answer)};
    });
}

} // namespace standin
