// The stand-in world's guild banner and cheering: the role's guild has a
// banner of level 3 planted on two maps, one counting down, and the
// cheering ranking holds three guilds, the role's own second. The cheering
// button shows from the scene entry on; a cheer adds the option's number to the
// role's own and its guild's, and the page comes back with the ranking in its new
// order.
#include <algorithm>
#include <string>
#include <vector>

#include "Packets/Faction/CGFactionFlagUI.h"
#include "Packets/Faction/CGFactionUIZhuWei.h"
#include "Packets/Faction/CGFactionZhuWei.h"
#include "Packets/Faction/GCFactionFlagUI.h"
#include "Packets/Faction/GCFactionUIZhuWei.h"
#include "Packets/Faction/GCUIZhuWei.h"
#include "data/faction/FactionDB.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

struct Planted {
    int sceneId;
    int x;
    int y;
    const char* name;
    int percent;
    int seconds;
};
// Maps of standin-assets/gamedata.sql.
constexpr Planted kPlanted[] = {{1, 30, 40, "North post", 20, 3661}, {20218, 12, 18, "Ford", 10, 0}};

struct Ranked {
    int id;
    const char* name;
    int number;
};
// The other guilds; the role's own comes in with the number its account keeps.
constexpr Ranked kOtherGuilds[] = {{3002, "River Hall", 58}, {3003, "Stone Hall", 12}};
constexpr int kOptions[] = {1, 10, 100};

struct Count {
    int32_t count;
    template <class V> void Fields(V& v) { v(count); }
};

// The cheering page as it goes on the wire: the own number, the counted
// ranking, then the three option numbers.
struct RankEntry {
    int32_t id;
    std::string name;
    int32_t number;
    template <class V> void Fields(V& v) { v(id, name, number); }
};
struct CheeringHead {
    int32_t own;
    int16_t count;
    template <class V> void Fields(V& v) { v(own, count); }
};
struct CheeringTail {
    int32_t first;
    int32_t second;
    int32_t third;
    template <class V> void Fields(V& v) { v(first, second, third); }
};

} // namespace

std::string StandInWorld::cheeringSwitchFrame() {
    Packets::GCUIZhuWei open;
    open.m_nIsOpen = 1;
    return frameOf(open);
}

void StandInWorld::installBanner() {
    m_peer.respond(Packets::CGFactionFlagUI::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!accountOn(connection))
            return std::vector<std::string>{};
        return std::vector<std::string>{
            frameOf(Packets::GCFactionFlagUI::PACKET_ID, [](SocketOutputStream& out) {
                BHFlagDB flag;
                flag.m_strFlagName = kGuildName;
                flag.m_nFlagValue = 3;
                flag.m_nBonus1 = 5;
                flag.m_nBonus2 = 4;
                flag.m_nBonus3 = 3;
                flag.m_nBonus4 = 2;
                flag.m_nBonus5 = 1;
                Packets::writeFields(out, flag);
                Count count{static_cast<int32_t>(std::size(kPlanted))};
                Packets::writeFields(out, count);
                for (const Planted& p : kPlanted) {
                    BHFlagValues item;
                    item.m_nSceneID = p.sceneId;
                    item.m_nPosX = static_cast<int16_t>(p.x);
                    item.m_nPosY = static_cast<int16_t>(p.y);
                    item.m_nValue2 = 1;
                    item.m_strName = p.name;
                    item.m_nPercent = p.percent;
                    item.m_nLeftTime = p.seconds;
                    Packets::writeFields(out, item);
                }
            })};
    });
    m_peer.respond(Packets::CGFactionUIZhuWei::PACKET_ID, [this](int connection, const std::string&) {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Account* account = accountOn(connection);
        if (!account)
            return std::vector<std::string>{};
        return std::vector<std::string>{cheeringPageFrame(*account)};
    });
    // A cheer carries one of the page's option numbers; any other is refused without an answer.
    m_peer.respond(Packets::CGFactionZhuWei::PACKET_ID, [this](int connection, const std::string& body) {
        Packets::CGFactionZhuWei cheer;
        std::lock_guard<std::mutex> lock(m_mutex);
        Account* account = accountOn(connection);
        if (!account || !decode(body, cheer) ||
            std::find(std::begin(kOptions), std::end(kOptions), cheer.m_nFactionID) == std::end(kOptions))
            return std::vector<std::string>{};
        account->cheers += cheer.m_nFactionID;
        account->guildCheers += cheer.m_nFactionID;
        return std::vector<std::string>{cheeringPageFrame(*account)};
    });
}

std::string StandInWorld::cheeringPageFrame(const Account& account) {
    std::vector<Ranked> ranking(std::begin(kOtherGuilds), std::end(kOtherGuilds));
    ranking.push_back({kGuildID, kGuildName, account.guildCheers});
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const Ranked& a, const Ranked& b) { return a.number > b.number; });
    return frameOf(Packets::GCFactionUIZhuWei::PACKET_ID, [&](SocketOutputStream& out) {
        CheeringHead head{account.cheers, static_cast<int16_t>(ranking.size())};
        Packets::writeFields(out, head);
        for (const Ranked& r : ranking) {
            RankEntry entry{r.id, r.name, r.number};
            Packets::writeFields(out, entry);
        }
        CheeringTail tail{kOptions[0], kOptions[1], kOptions[2]};
        Packets::writeFields(out, tail);
    });
}

} // namespace standin
