// The stand-in world's city war: the role's guild holds the city with the
// role as master and its two members as deputy and elder; the daily award is
// two goods; applying is answered with the draw of the sixteen-group stage,
// and entering the war map with the war's end, whose popup then counts down.
#include <string>
#include <vector>

#include "Packets/Faction/CGFactionCityMaster.h"
#include "Packets/Faction/CGFactionWarApply.h"
#include "Packets/Faction/CGFactionWarEnter.h"
#include "Packets/Faction/CGFactionWarLookDailyAward.h"
#include "Packets/Faction/GCFactionCityMaster.h"
#include "Packets/Faction/GCFactionWarEnd.h"
#include "Packets/Faction/GCFactionWarGroup.h"
#include "Packets/Faction/GCFactionWarLookDailyAward.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// A member of the city's leadership besides the role itself. The fields stand in the order in
// which they are written to the stream.
struct Leader {
    uint8_t post;
    int id;
    const char* name;
    uint8_t job;
};
// The role's own entry, with post 1, is written from its account, so this list starts at post 2.
const Leader kLeaders[] = {{2, 9001, "Bramble", 2}, {3, 9002, "Wren", 3}};

// Goods models of standin-assets/gamedata.sql.
constexpr int32_t kAward[][2] = {{2001, 2}, {1001, 1}};

// The draw: groups of up to four guilds, the first of each through.
const std::vector<std::vector<const char*>> kDraw = {
    {StandInWorld::kGuildName, "Thornwatch", "Saltmarsh", "Fernhollow"},
    {"Ironbrook", "Mistvale"},
    {"Ashgate"},
};

// The war map's scene.
constexpr int kWarScene = 20244;

} // namespace

void StandInWorld::installFactionWar() {
    m_peer.respond(Packets::CGFactionCityMaster::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        // An account with no role yet has no name or job to show as master, so it gets no answer.
        if (!account || account->roleId == 0)
            return std::vector<std::string>{};
        const std::string master = account->roleName;
        const uint8_t job = static_cast<uint8_t>(account->job);
        // The lambda captures by reference, which holds because frameOf runs it before returning,
        // while the account is still under the lock.
        return std::vector<std::string>{
            frameOf(Packets::GCFactionCityMaster::PACKET_ID, [&](SocketOutputStream& out) {
                // These fields are written by hand, so their order and widths are the message's
                // layout; the casts fix how many bytes each number takes. The last byte counts the
                // records that follow: the role plus two leaders, 3.
                out << static_cast<int32_t>(kGuildID) << std::string(kGuildName) << 1.7e12
                    << static_cast<uint8_t>(1 + std::size(kLeaders));
                // The master's record has the same four fields as the leaders' below: post, id,
                // name, job. A field added to one must be added to the other.
                out << static_cast<uint8_t>(1) << static_cast<int32_t>(account->roleId) << master << job;
                for (const Leader& leader : kLeaders)
                    out << leader.post << static_cast<int32_t>(leader.id) << std::string(leader.name)
                        << leader.job;
            })};
    });
    m_peer.respond(
        Packets::CGFactionWarLookDailyAward::PACKET_ID, [this](int connection, const std::string&) {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!accountOn(connection))
                return std::vector<std::string>{};
            return std::vector<std::string>{
                frameOf(Packets::GCFactionWarLookDailyAward::PACKET_ID, [&](SocketOutputStream& out) {
                    // Two flag bytes come first, then the number of awards. For kAward that makes
                    // 1, 0, 2, followed by the pairs 2001, 2 and 1001, 1 as 32-bit values.
                    out << static_cast<uint8_t>(1) << static_cast<uint8_t>(0)
                        << static_cast<uint8_t>(std::size(kAward));
                    for (const auto& item : kAward)
                        out << item[0] << item[1];
                })};
        });
    // The request's body is ignored and no application is stored, so each apply gets the same
    // draw.
    m_peer.respond(Packets::CGFactionWarApply::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection))
            return std::vector<std::string>{};
        return std::vector<std::string>{
            frameOf(Packets::GCFactionWarGroup::PACKET_ID, [&](SocketOutputStream& out) {
                // The stage byte is 16 although only kDraw.size(), 3, groups follow; the reader
                // must go by the second byte.
                out << 1.7e12 << static_cast<uint8_t>(16) << static_cast<uint8_t>(kDraw.size());
                for (const auto& group : kDraw) {
                    // Each group carries its own size, as the groups differ in length: 4, 2 and 1.
                    out << static_cast<uint8_t>(group.size());
                    // The byte after each name is 1 for the group's first guild and 0 for the
                    // rest, so the first group reads 1, 0, 0, 0 and a guild alone in its group is
                    // through. Reordering a group in kDraw changes who advances.
                    for (std::size_t i = 0; i < group.size(); ++i)
                        out << std::string(group[i]) << static_cast<uint8_t>(i == 0 ? 1 : 0);
                }
            })};
    });
    m_peer.respond(Packets::CGFactionWarEnter::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGFactionWarEnter request;
        std::lock_guard<std::mutex> lock(m_mutex);
        // The order matters: the scene is compared only once decode has filled the request.
        // Entering a scene other than kWarScene gets no answer.
        if (!accountOn(connection) || !decode(body, request) || request.m_nSceneID != kWarScene)
            return std::vector<std::string>{};
        Packets::GCFactionWarEnd end;
        // The holder of the city is also named in the war's end, matching the CGFactionCityMaster
        // answer.
        end.m_strText = kGuildName;
        end.m_nValue1 = 120;
        end.m_nValue2 = 3;
        end.m_nCountdown = 10;
        return std::vector<std::string>{frameOf(end)};
    });
}

} // namespace standin
