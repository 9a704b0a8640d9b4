// The stand-in world's contact lists: each list request is answered with a
// small list, so that every tab of the social window shows rows. The player
// search finds the meadow's walkers by a part of their names.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "Packets/Social/CGSocialFriendsList.h"
#include "Packets/Social/GCSocialFriendsList.h"
#include "Packets/Social/TOC/GCSearchPlayers.h"
#include "Packets/Social/TOC/GCSocialBlack.h"
#include "Packets/Social/TOC/GCSocialEnemy.h"
#include "Packets/Social/TOC/GCSocialRecentContacts.h"
#include "Packets/Social/TOS/CGSearchPlayers.h"
#include "Packets/Social/TOS/CGSocialBlack.h"
#include "Packets/Social/TOS/CGSocialEnemy.h"
#include "Packets/Social/TOS/CGSocialRecentContacts.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

// Registers the answers to five social requests with m_peer. The four contact lists come from the
// constant tables below: listOf turns each row into a packet item through itemOf and frames the
// finished message, so those replies ignore the connection and the body. The player search is the
// one that decodes its body; it filters the walkers of m_meadow, which it reads under m_mutex, and
// returns one page of matches.
struct Contact {
    int id;
    const char* name;
    bool online;
    int level;
    int sect;
    // Milliseconds offline.
    double offline;
};

// An online and an offline player in every list.
constexpr Contact kFriends[] = {{900001, "Aster", true, 32, 1, 0}, {900002, "Birch", false, 18, 2, 7200000}};
// The last value is in milliseconds, so 86400000 is one day; rows marked online carry 0.
constexpr Contact kEnemies[] = {{900011, "Crag", true, 41, 3, 0}, {900012, "Dusk", false, 27, 4, 86400000}};
constexpr Contact kBlacklist[] = {{900021, "Ember", false, 12, 1, 3600000}};
constexpr Contact kRecent[] = {{900031, "Fern", true, 25, 2, 0}, {900032, "Gale", false, 36, 3, 600000}};

// Works for any packet item that has these seven members, which lets the different list messages
// share one row type. Level and sect are narrowed here, so table values must fit int16_t and
// uint8_t.
template <class Item> Item itemOf(const Contact& contact) {
    Item item;
    item.m_nRoleID = contact.id;
    item.m_strName = contact.name;
    item.m_nOnline = contact.online ? 1 : 0;
    item.m_nLevel = static_cast<int16_t>(contact.level);
    item.m_strParty = "Stand-in guild";
    item.m_nSect = static_cast<uint8_t>(contact.sect);
    item.m_dOfflineTime = contact.offline;
    return item;
}

// Callers name Message and Item, and N is deduced from the table, so a table can grow without
// other changes. Item has to suit the list inside Message.
template <class Message, class Item, std::size_t N>
std::vector<std::string> listOf(const Contact (&contacts)[N]) {
    Message message;
    for (const Contact& contact : contacts)
        message.m_list.m_list.push_back(itemOf<Item>(contact));
    return {frameOf(message)};
}

// Results on one page of the player search.
constexpr std::size_t kSearchPage = 5;

// Takes a copy, so the caller's name keeps its case. The lambda goes through unsigned char because
// std::tolower is undefined for negative char values.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

void StandInWorld::installSocial() {
    m_peer.respond(Packets::CGSearchPlayers::PACKET_ID, [this](int, const std::string& body) {
        Packets::CGSearchPlayers request;
        if (!decode(body, request))
            return std::vector<std::string>{};
        const std::string wanted = lowered(request.m_strName);
        Packets::GCSearchPlayers found;
        std::lock_guard<std::mutex> lock(m_mutex);
        // Page 1 or lower starts at the first match; page 3 passes over (3 - 1) * 5 = 10 matches.
        std::size_t skip = request.m_nPage > 1 ? (request.m_nPage - 1) * kSearchPage : 0;
        for (const StandInMeadow::Walker& walker : m_meadow.walkers()) {
            // An empty search text is found in every name, so it lists all walkers page by page.
            if (lowered(walker.name).find(wanted) == std::string::npos)
                continue;
            // Stands after the name test so that only matches use up the skip count.
            if (skip > 0) {
                --skip;
                continue;
            }
            // A page past the last match still gets a reply, with an empty list.
            if (found.m_list.m_players.m_list.size() == kSearchPage)
                break;
            Packets::SearchPlayerList::SearchPlayer player;
            player.m_nRoleID = walker.id;
            player.m_strName = walker.name;
            player.m_nLevel = StandInMeadow::kWalkerLevel;
            player.m_nSect = static_cast<uint8_t>(walker.job);
            found.m_list.m_players.m_list.push_back(player);
        }
        return std::vector<std::string>{frameOf(found)};
    });
    m_peer.respond(Packets::CGSocialFriendsList::PACKET_ID, [](int, const std::string&) {
        return listOf<Packets::GCSocialFriendsList, Packets::PlayerItem>(kFriends);
    });
    m_peer.respond(Packets::CGSocialEnemy::PACKET_ID, [](int, const std::string&) {
        return listOf<Packets::GCSocialEnemy, Packets::PlayerItem>(kEnemies);
    });
    m_peer.respond(Packets::CGSocialBlack::PACKET_ID, [](int, const std::string&) {
        return listOf<Packets::GCSocialBlack, Packets::PlayerBlackItem>(kBlacklist);
    });
    m_peer.respond(Packets::CGSocialRecentContacts::PACKET_ID, [](int, const std::string&) {
        return listOf<Packets::GCSocialRecentContacts, Packets::PlayerRecentItem>(kRecent);
    });
}

} // namespace standin
