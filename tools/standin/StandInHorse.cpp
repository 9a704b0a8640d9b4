// The stand-in world's mounts: every role enters carrying two, neither ridden,
// and a mount's detail request is answered with its level, bloodline and
// attributes, so the mount window shows the first one whole.
#include <string>
#include <vector>

#include "Packets/horse/GCHorse.h"
#include "Packets/horse/GCHorseMessages.h"
#include "Packets/horse/HorseRequests.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// The carried place of the mount lists and its size.
constexpr int8_t kCarriedList = 2;
constexpr int8_t kCarriedCapacity = 4;

struct Mount {
    int32_t id;
    // A row of the stand-in configuration database (t_horse_model).
    int32_t model;
    const char* name;
    int16_t level;
    uint8_t bloodline;
    int32_t rating;
    // The seven attributes the window lists, in the message's order.
    int32_t attributes[7];
};

const Mount kMounts[] = {
    {81001, 8101, "Chestnut", 12, 1, 860, {420, 150, 95, 60, 48, 30, 22}},
    {81002, 8102, "Grey Wolf", 5, 2, 410, {210, 80, 40, 25, 20, 12, 10}},
};

} // namespace

std::string StandInWorld::carriedMountsFrame() {
    Packets::GCHorseList list;
    list.m_nListKind = kCarriedList;
    list.m_nCapacity = kCarriedCapacity;
    for (const Mount& mount : kMounts) {
        Packets::CHorseListItem row;
        row.m_nListKind = kCarriedList;
        row.m_nHorseID = mount.id;
        row.m_nModelID = mount.model;
        row.m_strName = mount.name;
        row.m_nLevel = mount.level;
        list.m_list.m_list.push_back(row);
    }
    return frameOf(list);
}

void StandInWorld::installHorse() {
    m_peer.respond(Packets::CGHorse::PACKET_ID, [](int, const std::string& body) {
        Packets::CGHorse request;
        if (!decode(body, request))
            return std::vector<std::string>{};
        for (const Mount& mount : kMounts) {
            if (mount.id != request.m_nHorseID)
                continue;
            Packets::GCHorse detail;
            detail.m_nHorseID = mount.id;
            detail.m_strName = mount.name;
            detail.m_nBloodline = mount.bloodline;
            detail.m_nValue10 = mount.rating;
            detail.m_nLevel = mount.level;
            for (int i = 0; i < 7; ++i)
                detail.m_nAttribute[i] = mount.attributes[i];
            return std::vector<std::string>{frameOf(detail)};
        }
        return std::vector<std::string>{};
    });
}

} // namespace standin
