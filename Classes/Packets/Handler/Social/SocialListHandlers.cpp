// The list messages fill the social store in message order and announce
// it; the additions store one entry; the deletions ask for the list again.
#include <string>

#include "Packets/Handler/Social/SocialHandlers.h"
#include "Packets/Handler/chat/ChatLineEvent.h"
#include "Packets/Social/CGSocialFriendsList.h"
#include "Packets/Social/GCSocialBAdd.h"
#include "Packets/Social/GCSocialBDelete.h"
#include "Packets/Social/GCSocialFriendAdd.h"
#include "Packets/Social/GCSocialFriendDelete.h"
#include "Packets/Social/GCSocialFriendsList.h"
#include "Packets/Social/TOC/GCSocialBlack.h"
#include "Packets/Social/TOC/GCSocialEnemy.h"
#include "Packets/Social/TOC/GCSocialEnemyDel.h"
#include "Packets/Social/TOC/GCSocialFriendAddBe.h"
#include "Packets/Social/TOC/GCSocialRecentContact_DEL.h"
#include "Packets/Social/TOC/GCSocialRecentContacts.h"
#include "Packets/Social/TOS/CGSocialBlack.h"
#include "Packets/Social/TOS/CGSocialEnemy.h"
#include "Packets/Social/TOS/CGSocialRecentContacts.h"
#include "common/Event/CallbackEventID.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Language.h"
#include "data/DataManager.h"
#include "data/social/SocialData.h"
#include "engine/base/Value.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/Tips/UITips1.h"

namespace Packets {
namespace {

// Every handler here gives this same name to runHandler, so it tells the file but not the handler.
constexpr const char* kHandlers = "Classes/Packets/Handler/Social/SocialListHandlers";
// One event for each list, in the order of the type numbers given to storeList: type 1 raises 177
// and type 4 raises 180.
constexpr int kFriendsStored = 177;
constexpr int kEnemiesStored = 178;
constexpr int kBlacklistStored = 179;
constexpr int kRecentStored = 180;
constexpr int kFriendAddedText = 300;
// The task action of adding a friend.
constexpr int kAddFriendAction = 2;
// Names of at most this many bytes get no friend-added box.
constexpr std::size_t kShortName = 3;

void raise(int id) {
    Events::EventInterface::ExecuteCallbackEvent(id);
}

template <class Message> void send(Message message) {
    // SendPacket gets the address of the by-value copy, which lets callers pass a temporary but
    // ends with this call.
    SocketOutputStream::SendPacket(&message);
}

// The fields every list record shares.
template <class Item> void fillCommon(SocialBaseData& entry, const Item& item) {
    // The handlers that add a single friend or blacklist entry set their fields themselves, so a
    // field added here has to be considered there as well.
    entry.setId(item.m_nRoleID);
    entry.setViewName(item.m_strName);
    entry.setLastName(item.m_strLastName);
    entry.setIsChangeName(item.m_nNameChanged);
    entry.setIsOnLine(item.m_nOnline);
    entry.setLevel(item.m_nLevel);
    entry.setParty(item.m_strParty);
    entry.setRealmId(item.m_nRealmID);
    entry.setPopSinger(item.m_nSect);
    entry.m_dOfflineTime = item.m_dOfflineTime;
}

// Empties the list, then stores each record in message order and raises the list's event.
template <class Entry, class Item, class Fill>
void storeList(int type, std::vector<Item>& items, int event, Fill fill) {
    // If the store or the list is missing, the function returns before anything is emptied and no
    // event is raised.
    SocialData* social = SocialData::getInstance();
    engine::IntDictionary* list = social ? social->getSocialDataWithType(type) : nullptr;
    if (!list)
        return;
    // The message is the complete list: whoever is not in it disappears. An empty message
    // therefore clears the list, and the event is still raised so that the display follows.
    list->removeAllObjects();
    for (const Item& item : items) {
        Entry* entry = Entry::createData();
        if (!entry)
            continue;
        fillCommon(*entry, item);
        // The list's own fields come after the shared ones, so fill may also override a shared
        // field.
        fill(*entry, item);
        // The role ID is the key, so a role sent twice ends up with its later record.
        list->setObject(entry, item.m_nRoleID);
    }
    raise(event);
}

} // namespace

int GCSocialFriendsListHandler::ExecuteHandler(GCSocialFriendsList* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        storeList<FriendsData>(1, packet->m_list.m_list, kFriendsStored,
                               [](FriendsData& entry, const PlayerItem& item) {
                                   entry.setFavor(item.m_nFavor);
                                   entry.setHunyanOrBaitan(item.m_nBanquetOrStall);
                                   entry.setIsMarriage(item.m_nMarried);
                               });
    });
}

int GCSocialEnemyHandler::ExecuteHandler(GCSocialEnemy* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        storeList<EnemyData>(2, packet->m_list.m_list, kEnemiesStored,
                             [](EnemyData& entry, const PlayerItem& item) {
                                 // Enemies arrive in the same item type as friends, and its favour
                                 // field carries the hate value here.
                                 entry.setHate(item.m_nFavor);
                                 entry.setHunyanOrBaitan(item.m_nBanquetOrStall);
                             });
    });
}

int GCSocialBlackHandler::ExecuteHandler(GCSocialBlack* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // Blacklist records have no fields beyond the shared ones, hence the empty fill.
        storeList<BlackListData>(3, packet->m_list.m_list, kBlacklistStored,
                                 [](BlackListData&, const PlayerBlackItem&) {});
    });
}

int GCSocialRecentContactsHandler::ExecuteHandler(GCSocialRecentContacts* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // Recent contacts have neither favour nor hate; only the stall or banquet and the marriage
        // value are added.
        storeList<RecentContactsData>(4, packet->m_list.m_list, kRecentStored,
                                      [](RecentContactsData& entry, const PlayerRecentItem& item) {
                                          entry.setHunyanOrBaitan(item.m_nBanquetOrStall);
                                          entry.setIsMarriage(item.m_nMarried);
                                      });
    });
}

int GCSocialFriendAddHandler::ExecuteHandler(GCSocialFriendAdd* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        SocialData* social = SocialData::getInstance();
        // If the store or the entry is missing, only the storing and its event are skipped. The
        // box, the task action and the guide below do not depend on it.
        FriendsData* entry = social ? FriendsData::createData() : nullptr;
        if (entry) {
            entry->setId(packet->m_nRoleID);
            entry->setViewName(packet->m_strName);
            // The message carries a single name, so it serves as both the shown and the last name.
            entry->setLastName(packet->m_strName);
            entry->setFavor(packet->m_nFavor);
            entry->setIsOnLine(packet->m_nOnline);
            entry->setHunyanOrBaitan(packet->m_nBanquetOrStall);
            entry->setLevel(packet->m_nLevel);
            entry->setParty(packet->m_strParty);
            entry->setRealmId(packet->m_nRealmID);
            entry->setPopSinger(packet->m_nSect);
            // The entry starts as unmarried; a full friends list later replaces it with the value
            // the server sends.
            entry->setIsMarriage(0);
            social->addFriendsToDict(entry);
            // One added friend raises the same event as a whole list, so listeners need no
            // separate case for it.
            raise(kFriendsStored);
        }
        // The box lives on the HUD; a message never builds one.
        if (packet->m_strName.size() > kShortName && UIMain_0316::getExistingInstance())
            UITips1::createAndShowInGameScene(
                Language::GetText(kFriendAddedText, "%d%s", 1, packet->m_strName), nullptr, nullptr, nullptr,
                nullptr, nullptr);
        // The task action is reported even when the name was too short for the box or there is no
        // HUD.
        Events::EVENTPARAM param;
        param.nParam1[0] = kAddFriendAction;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_TASKACTION, &param);
        if (!DataManager::getInstance()->guideOff)
            UIGuideLogic::getInstance()->saveSocialProgress();
    });
}

int GCSocialFriendAddBeHandler::ExecuteHandler(GCSocialFriendAddBe* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // A nonzero value ends the handling here, so the player is not told of having been added.
        if (packet->m_nSuppress != 0)
            return;
        Events::EVENTPARAM param;
        param.nParam1[0] = packet->m_nRoleID;
        param.nParam1[1] = packet->m_nFlag;
        param.nParam1[3] = packet->m_nLevel;
        param.nParam1[4] = packet->m_nJob;
        // The name takes pointer slot 2, which is why the integers go from 1 to 3. It is wrapped
        // in an engine string because the slot takes a pointer.
        param.pParam[2] = engine::String::create(packet->m_strName);
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_SOCIAL_BE_ADD_FRIEND, &param);
    });
}

int GCSocialFriendDeleteHandler::ExecuteHandler(GCSocialFriendDelete*) {
    // The message's own contents are not used and nothing is removed locally. The deleted friend
    // stays in the store until the requested list arrives and storeList rebuilds it.
    return chatevents::runHandler(kHandlers, [] { send(CGSocialFriendsList{}); });
}

int GCSocialEnemyDelHandler::ExecuteHandler(GCSocialEnemyDel*) {
    // As with friends, the enemy leaves the store only when the new list arrives.
    return chatevents::runHandler(kHandlers, [] { send(CGSocialEnemy{}); });
}

int GCSocialRecentContact_DELHandler::ExecuteHandler(GCSocialRecentContact_DEL*) {
    // The recent contacts are likewise requested again as a whole.
    return chatevents::runHandler(kHandlers, [] { send(CGSocialRecentContacts{}); });
}

int GCSocialBAddHandler::ExecuteHandler(GCSocialBAdd* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        SocialData* social = SocialData::getInstance();
        BlackListData* entry = social ? BlackListData::createData() : nullptr;
        if (entry) {
            entry->setId(packet->m_nRoleID);
            entry->setViewName(packet->m_strName);
            entry->setIsOnLine(packet->m_nOnline);
            entry->setLevel(packet->m_nLevel);
            entry->setParty(packet->m_strParty);
            entry->setRealmId(packet->m_nRealmID);
            entry->setPopSinger(packet->m_nSect);
            social->addBlackListToDict(entry);
        }
        // The event is raised even if no entry could be stored, unlike when a friend is added.
        raise(kBlacklistStored);
    });
}

int GCSocialBDeleteHandler::ExecuteHandler(GCSocialBDelete* packet) {
    return chatevents::runHandler(kHandlers, [&] {
        // Here the role is deleted locally before the list is requested, so the removal does not
        // wait for the answer, which then rebuilds the blacklist from the server's data.
        SocialData::deleteBlackListById(packet->m_nRoleID);
        send(CGSocialBlack{});
    });
}

} // namespace Packets
