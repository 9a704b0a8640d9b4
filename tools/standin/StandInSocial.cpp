// The stand-in world's contact lists: each list request is answered with a
// small list, so that every tab of the social window shows rows.
#include <string>
#include <vector>

#include "Packets/Social/CGSocialFriendsList.h"
#include "Packets/Social/GCSocialFriendsList.h"
#include "Packets/Social/TOC/GCSocialBlack.h"
#include "Packets/Social/TOC/GCSocialEnemy.h"
#include "Packets/Social/TOC/GCSocialRecentContacts.h"
#include "Packets/Social/TOS/CGSocialBlack.h"
#include "Packets/Social/TOS/CGSocialEnemy.h"
#include "Packets/Social/TOS/CGSocialRecentContacts.h"
#include "tools/standin/StandInFrames.h"
#include "tools/standin/StandInWorld.h"

namespace standin {

namespace {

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
constexpr Contact kEnemies[] = {{900011, "Crag", true, 41, 3, 0}, {900012, "Dusk", false, 27, 4, 86400000}};
constexpr Contact kBlacklist[] = {{900021, "Ember", false, 12, 1, 3600000}};
constexpr Contact kRecent[] = {{900031, "Fern", true, 25, 2, 0}, {900032, "Gale", false, 36, 3, 600000}};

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

template <class Message, class Item, std::size_t N>
std::vector<std::string> listOf(const Contact (&contacts)[N]) {
    Message message;
    for (const Contact& contact : contacts)
        message.m_list.m_list.push_back(itemOf<Item>(contact));
    return {frameOf(message)};
}

} // namespace

void StandInWorld::installSocial() {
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
