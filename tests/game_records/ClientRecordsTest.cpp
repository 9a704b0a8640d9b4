/*
 * Tests the client's in-memory records: their start values, the message that fills the player's
 * attributes, the buff countdown and the rules of the social, team and NPC lists. Body encodes
 * values as a server message and Packets::readFields decodes them into a record, so both must
 * agree on field order and width. Client-state records are reached through singletons and keep
 * their changes during a test, so the order of steps within a test matters. Buff tests move time
 * themselves by calling the scheduler's update.
 */
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/Packet/PacketFields.h"
#include "data/map/NetBuffData.h"
#include "data/map/NetMonsterData.h"
#include "data/map/NetPathStructure.h"
#include "data/npc/NpcData.h"
#include "data/other/NetOtherPlayerStallList.h"
#include "data/other/OtherNetData.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/player/PlayerSkillData.h"
#include "data/social/SocialData.h"
#include "data/team/TeamInformationData.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game_state/GameStateFixture.h"

namespace {

class ClientRecords : public GameStateTest {
protected:
    static DataManager& state() { return *DataManager::getInstance(); }
    static engine::Scheduler& scheduler() { return *engine::Director::getInstance()->getScheduler(); }
};

// A message body in the game-server encodings: big-endian numbers, texts as a
// 16-bit length and the bytes.
class Body {
public:
    // Appends the bytes of the value from last to first, which gives big-endian on a little-endian
    // host. T sets the width, so callers name it or pass a typed variable: number<int16_t>(55)
    // appends 00 37, while a plain 55 would append four bytes.
    template <class T> Body& number(T value) {
        unsigned char raw[sizeof(T)];
        std::memcpy(raw, &value, sizeof(T));
        for (std::size_t i = sizeof(T); i > 0; --i)
            m_bytes.push_back(static_cast<char>(raw[i - 1]));
        return *this;
    }
    Body& text(const std::string& value) {
        // The prefix counts bytes, not characters, and holds at most 65535. "role" becomes 00 04
        // and its four letters.
        number(static_cast<uint16_t>(value.size()));
        m_bytes += value;
        return *this;
    }
    const std::string& bytes() const { return m_bytes; }

private:
    std::string m_bytes;
};

} // namespace

// Not every id starts at 0: the player id does, but the faction, team and captain ids start at -1,
// so one test for "unset" does not fit them all.
TEST_F(ClientRecords, TheClientStateHoldsItsRecordsWithTheirStartValues) {
    NetPlayerData* player = state().m_pNetPlayerData.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->m_nRealmID, 100);
    EXPECT_TRUE(player->m_bRealmAdvance);
    EXPECT_EQ(player->m_nFactionID, -1);
    EXPECT_EQ(player->m_nSitMode, 1);
    EXPECT_EQ(player->m_nPlayerID, 0);
    for (const std::string* text :
         {&player->m_strRealmName, &player->m_strSitPartnerName, &player->m_strPlayerName,
          &player->m_strFactionName, &player->m_strSpouseName, &player->m_strTeamName})
        EXPECT_TRUE(text->empty());
    for (engine::IntDictionary* list :
         {player->m_dicFaceLift.get(), player->m_dicVipBuff.get(), player->m_dicShowEquip.get(),
          player->m_dicHeadTitle.get(), player->m_dicBuff.get()}) {
        // Ends the test before a null dictionary is used by the count below.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->count(), 0u);
    }

    PlayerBaseAttribute* attribute = state().getPlayerBaseAttribute();
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->m_nLevel, 0);
    EXPECT_EQ(attribute->m_dExp, 0.0);

    PlayerSkillData* skills = state().getSkillData();
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->m_dicWugong->count(), 0u);
    EXPECT_EQ(skills->m_arrLevelUp->count(), 0u);

    TeamInformationData* team = state().getTeamData();
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->m_nTeamID, -1);
    EXPECT_EQ(team->m_nCaptainID, -1);
    EXPECT_EQ(team->m_nTeamNum, 0);

    EXPECT_NE(state().m_pNetOtherPlayerStallList.get(), nullptr);
    EXPECT_NE(state().m_pNetOtherPlayerStallList->m_dicStall, nullptr);
    // Both ways must lead to one object; otherwise lists filled through one would look empty
    // through the other.
    EXPECT_EQ(SocialData::getInstance(), state().m_pSocialData.get());
    ASSERT_NE(SocialData::getInstance(), nullptr);
    // Nothing was reported missing.
    EXPECT_EQ(capture.count("Classes/data/DataManager function:"), 0u);
}

// The containers must exist as soon as create() returns, so that a handler can add to them without
// making them first.
TEST_F(ClientRecords, RecordsThatMessagesFillStartAsTheirHandlersExpect) {
    OtherPlayerData* other = OtherPlayerData::create();
    EXPECT_EQ(other->m_nFactionID, -1);
    EXPECT_FALSE(other->m_bHasFaction);
    EXPECT_TRUE(other->m_strFactionName.empty());
    ASSERT_NE(other->m_dicBuff, nullptr);
    ASSERT_NE(other->m_arrVipBuff, nullptr);
    ASSERT_NE(other->m_arrHeadTitle, nullptr);
    ASSERT_NE(other->m_dicShowEquip, nullptr);

    EXPECT_NE(OtherNetData::createOtherNetData()->m_dicEquip, nullptr);
    EXPECT_NE(OtherPlayStallListItem::create()->m_dicGoods, nullptr);

    NetMonsterData* monster = NetMonsterData::create();
    // Flag 0 starts set and flags 1 to 6 start clear, so zeroing the whole array would not give
    // the default.
    EXPECT_TRUE(monster->m_bSpecialFlags[0]);
    for (int i = 1; i < 7; ++i)
        EXPECT_FALSE(monster->m_bSpecialFlags[i]) << i;
    EXPECT_TRUE(monster->m_strName.empty());
    EXPECT_NE(monster->m_arrValues, nullptr);
    EXPECT_NE(NetPathStructure::create()->m_arrSteps, nullptr);

    TeamItem* member = TeamItem::create();
    EXPECT_TRUE(member->m_bNear);
    EXPECT_FALSE(member->m_bCaptain);
}

// settime() stores the seconds and puts updatetime on the scheduler. Three updates of one second
// take 3 to 2, 1 and 0; at 0 the selector is unscheduled, so a fourth update leaves 0 and not -1.
TEST_F(ClientRecords, ABuffCountsItsSecondsDownOnTheSchedulerAndStops) {
    engine::RefPtr<NetBuffData> buff(NetBuffData::create());
    const auto key = engine::scheduleSelector(&NetBuffData::updatetime);
    buff->settime(3);
    EXPECT_EQ(buff->m_nRemainTime, 3);
    for (int expected : {2, 1, 0}) {
        scheduler().update(1.0f);
        EXPECT_EQ(buff->m_nRemainTime, expected);
    }
    EXPECT_FALSE(scheduler().isScheduled(key, buff.get()));
    scheduler().update(1.0f);
    EXPECT_EQ(buff->m_nRemainTime, 0);

    // A tick reports the time it gathered; only whole seconds are taken off.
    buff->settime(5);
    // One tick of 2.5 seconds takes off 2, so 5 becomes 3 and the countdown goes on.
    scheduler().update(2.5f);
    EXPECT_EQ(buff->m_nRemainTime, 3);
    EXPECT_TRUE(scheduler().isScheduled(key, buff.get()));

    // Going takes the countdown with it.
    buff = nullptr;
    // The RefPtr gave up its hold above, and draining drops any hold the pool still has. The timer
    // count means something only after both.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(scheduler().timerCount(), 0u);
}

// With no seconds left, the first tick must neither go below 0 nor leave the selector scheduled.
TEST_F(ClientRecords, ABuffSetToNothingStopsOnItsFirstTick) {
    engine::RefPtr<NetBuffData> buff(NetBuffData::create());
    buff->settime(0);
    scheduler().update(1.0f);
    EXPECT_EQ(buff->m_nRemainTime, 0);
    EXPECT_FALSE(scheduler().isScheduled(engine::scheduleSelector(&NetBuffData::updatetime), buff.get()));
}

// The body follows the order in which readFields visits the record. Neighbouring values differ, so
// a swapped or wrongly sized field shows up in the table below.
TEST_F(ClientRecords, TheFullAttributeMessageFillsTheBaseAttributesFieldByField) {
    Body body;
    body.number<int32_t>(1000).number<int32_t>(200).number<int32_t>(30).number<int32_t>(4);
    body.number<int16_t>(55);
    for (int32_t value : {900, 1000, 80, 100, 7, 9})
        body.number(value);
    body.number(12345.5).number(67890.25);
    // Seventeen four-byte values. Of the closing run 3 to 9 the table checks only the ends, but a
    // slip of one field inside it would also move the 9.
    for (int32_t value : {11, 22, -1, -2, 40, 30, 50, 60, 120, 160, 3, 4, 5, 6, 7, 8, 9})
        body.number(value);
    body.number<uint8_t>(4).number<uint8_t>(2).number<int32_t>(777).number<uint8_t>(1).text("role");
    body.number<int32_t>(15).number<int32_t>(71).number<int32_t>(70).number<uint8_t>(0xFF);
    body.number<int32_t>(10).number<int32_t>(11);
    // The message's last value, which the record does not keep.
    body.number<int32_t>(99);

    engine::RefPtr<PlayerBaseAttribute> attribute(PlayerBaseAttribute::createPlayerBaseAttribute());
    // Set to values other than 0 beforehand, so that a field left alone can be told from one that
    // was reset.
    attribute->m_nShenTong = 5;
    attribute->m_nDemonPotFragments = 8;
    SocketInputStream in(body.bytes().data(), static_cast<int>(body.bytes().size()));
    ASSERT_TRUE(Packets::readFields(in, *attribute));
    // Everything but the last value.
    EXPECT_EQ(Packets::fieldsSize(*attribute) + 4, static_cast<int>(body.bytes().size()));

    const PlayerBaseAttribute& a = *attribute;
    // double holds every 32-bit integer exactly, so one type serves the integer fields and the two
    // experience values alike.
    struct Field {
        const char* name;
        double actual;
        double expected;
    };
    const Field fields[] = {
        {"copper", double(a.m_nCopper), 1000},
        {"yuanbao", double(a.m_nYuanBao), 200},
        {"lijin", double(a.m_nLiJin), 30},
        {"yuanyu", double(a.m_nYuanYu), 4},
        {"level", double(a.m_nLevel), 55},
        {"hp", double(a.m_nHp), 900},
        {"max hp", double(a.m_nMaxHp), 1000},
        {"mp", double(a.m_nMp), 80},
        {"max mp", double(a.m_nMaxMp), 100},
        {"stamina", double(a.m_nPp), 7},
        {"max stamina", double(a.m_nMaxPp), 9},
        {"experience", a.m_dExp, 12345.5},
        {"next experience", a.m_dNextExp, 67890.25},
        {"true qi", double(a.m_nZhenQi), 11},
        {"max true qi", double(a.m_nMaxZhenQi), 22},
        {"role value 1", double(a.m_nRoleValue1), -1},
        {"role value 2", double(a.m_nRoleValue2), -2},
        {"dodge", double(a.m_nDodge), 40},
        {"critical", double(a.m_nCrit), 30},
        {"attack", double(a.m_nAttack), 50},
        {"defence", double(a.m_nDefence), 60},
        {"attack speed", double(a.m_nAttackSpeed), 120},
        {"move speed", double(a.m_nMoveSpeed), 160},
        {"role value 3", double(a.m_nRoleValue3), 3},
        {"role value 9", double(a.m_nRoleValue9), 9},
        {"bag pages", double(a.m_uBagPage), 4},
        {"warehouse pages", double(a.m_uStorePage), 2},
        {"warehouse money", double(a.m_nStoreMoney), 777},
        {"role flag", double(a.m_uRoleFlag), 1},
        {"value 15", double(a.m_nValue15), 15},
        {"value 71", double(a.m_nValue71), 71},
        {"value 70", double(a.m_nValue70), 70},
        {"vip level", double(a.m_uVipLevel), 255},
        {"role value 10", double(a.m_nRoleValue10), 10},
        {"role value 11", double(a.m_nRoleValue11), 11},
        // Fields the message does not carry keep their values.
        {"divine power", double(a.m_nShenTong), 5},
        {"demon-pot fragments", double(a.m_nDemonPotFragments), 8},
    };
    for (const Field& field : fields)
        EXPECT_EQ(field.actual, field.expected) << field.name;
    EXPECT_EQ(a.m_strRoleText, "role");
    // The level byte 0xFF reads as -1: no page opens by itself.
    EXPECT_EQ(a.getVipAutoOpenPackageNumber(), 0);

    // A body cut short fails the read.
    SocketInputStream cut(body.bytes().data(), 100);
    // The seventeen integers start at byte 58, so 100 bytes hold ten of them and half of the
    // eleventh. This read comes last because it may overwrite fields before it fails.
    EXPECT_FALSE(Packets::readFields(cut, *attribute));
}

TEST_F(ClientRecords, TheVipLevelOpensBagPagesByItself) {
    // The steps are at 3 and 7: levels 3 to 6 open one page, 7 and 20 open two. -1 and -128 are
    // stored as 255 and 128 and open none, because the byte is taken as signed.
    const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 1}, {6, 1}, {7, 2}, {20, 2}, {-1, 0}, {-128, 0}};
    PlayerBaseAttribute* attribute = state().getPlayerBaseAttribute();
    for (const auto& c : cases) {
        attribute->m_uVipLevel = static_cast<uint8_t>(c.first);
        EXPECT_EQ(attribute->getVipAutoOpenPackageNumber(), c.second) << "VIP " << c.first;
    }
}

TEST_F(ClientRecords, SocialListsReplaceEntriesById) {
    SocialData* social = SocialData::getInstance();
    ASSERT_NE(social, nullptr);
    std::vector<engine::IntDictionary*> lists;
    for (int type = 1; type <= 5; ++type) {
        lists.push_back(social->getSocialDataWithType(type));
        ASSERT_NE(lists.back(), nullptr) << type;
    }
    // If two types shared a dictionary, records of different kinds would replace each other by id.
    for (std::size_t i = 1; i < lists.size(); ++i)
        EXPECT_NE(lists[i], lists[i - 1]);
    // Types run from 1 to 5. Others answer null, which a caller with an unchecked type has to
    // expect.
    for (int type : {0, 6, -1})
        EXPECT_EQ(social->getSocialDataWithType(type), nullptr) << type;

    FriendsData* first = FriendsData::createData();
    first->setId(7);
    first->setViewName("Ann");
    first->setFavor(10);
    FriendsData* second = FriendsData::createData();
    second->setId(8);
    social->addFriendsToDict(first);
    social->addFriendsToDict(second);
    FriendsData* renamed = FriendsData::createData();
    renamed->setId(7);
    renamed->setViewName("Anna");
    social->addFriendsToDict(renamed);
    engine::IntDictionary* friends = social->getSocialDataWithType(1);
    EXPECT_EQ(friends->count(), 2u);
    auto* stored = friends->objectForKeyAs<FriendsData>(7);
    ASSERT_EQ(stored, renamed);
    EXPECT_EQ(stored->getViewNameOnly(), "Anna");
    // The favor of 10 went with the first record. Nothing is merged from the replaced entry, so a
    // new record must bring every value that should survive.
    EXPECT_EQ(stored->getFavor(), 0);
    EXPECT_EQ(stored->m_dOfflineTime, 0.0);

    // Each list takes only its own kind.
    EnemyData* enemy = EnemyData::createData();
    // A friend has id 7 too; ids need to be unique only within one list.
    enemy->setId(7);
    enemy->setHate(3);
    social->addEnemyToDict(enemy);
    RecentContactsData* contact = RecentContactsData::createData();
    contact->setId(9);
    social->addRecentContactsToDict(contact);
    EXPECT_EQ(social->getSocialDataWithType(2)->objectForKeyAs<EnemyData>(7)->getHate(), 3);
    EXPECT_EQ(social->getSocialDataWithType(4)->count(), 1u);

    BlackListData* blocked = BlackListData::createData();
    blocked->setId(5);
    social->addBlackListToDict(blocked);
    // Id 6 is not on the list, so the entry for 5 has to stay.
    SocialData::deleteBlackListById(6);
    EXPECT_EQ(social->getSocialDataWithType(3)->count(), 1u);
    SocialData::deleteBlackListById(5);
    EXPECT_EQ(social->getSocialDataWithType(3)->count(), 0u);

    // friends was fetched before this call and counts 0 after it, so the dictionary is emptied in
    // place. The enemy list keeps its entry.
    social->removeFriends();
    EXPECT_EQ(friends->count(), 0u);
    EXPECT_EQ(social->getSocialDataWithType(2)->count(), 1u);
    social->removeEnemyData();
    social->removeRecentContacts();
    EXPECT_EQ(social->getSocialDataWithType(2)->count(), 0u);
    EXPECT_EQ(social->getSocialDataWithType(4)->count(), 0u);
}

// Members are held both in the ordered list from getTeamItems() and in m_dicTeamItem, and the two
// must change together.
TEST_F(ClientRecords, TeamMembersComeAndGoAndTheCaptainMarkMoves) {
    TeamInformationData* team = state().getTeamData();
    for (int roleId : {11, 12, 13}) {
        TeamItem* member = TeamItem::create();
        member->m_nRoleID = roleId;
        team->addTeamItem(member);
    }
    team->m_nTeamID = 4;
    team->m_nTeamNum = 3;
    team->m_strDeclare = "all welcome";
    team->setNewCaptain(11);
    EXPECT_TRUE(team->getTeamItem(11)->m_bCaptain);
    EXPECT_EQ(team->m_nCaptainID, 11);

    // A new captain takes the mark from the old one.
    team->setNewCaptain(12);
    EXPECT_FALSE(team->getTeamItem(11)->m_bCaptain);
    EXPECT_TRUE(team->getTeamItem(12)->m_bCaptain);
    // An id that is no member clears every mark and is stored all the same.
    team->setNewCaptain(99);
    for (int roleId : {11, 12, 13})
        EXPECT_FALSE(team->getTeamItem(roleId)->m_bCaptain) << roleId;
    EXPECT_EQ(team->m_nCaptainID, 99);

    // A member leaving goes from both views; a non-member changes nothing but
    // the count, which follows the members.
    team->m_nTeamNum = 7;
    // 7 is wrong on purpose: removing the unknown id 50 still recounts, and three members give 3.
    team->removeTeamItem(50);
    EXPECT_EQ(team->m_nTeamNum, 3);
    EXPECT_EQ(team->getTeamItems()->count(), 3u);
    // Drops earlier output, so the two log counts below belong to the removal of member 12 alone,
    // which logs both 3 and 2.
    capture.clear();
    team->removeTeamItem(12);
    EXPECT_EQ(team->getTeamItem(12), nullptr);
    ASSERT_EQ(team->getTeamItems()->count(), 2u);
    EXPECT_EQ(static_cast<TeamItem*>(team->getTeamItems()->objectAtIndex(0))->m_nRoleID, 11);
    EXPECT_EQ(static_cast<TeamItem*>(team->getTeamItems()->objectAtIndex(1))->m_nRoleID, 13);
    EXPECT_EQ(team->m_nTeamNum, 2);
    EXPECT_EQ(capture.count(" g_nTeamNum 3"), 1u);
    EXPECT_EQ(capture.count(" g_nTeamNum 2"), 1u);

    // Leaving the team forgets the members and the team, not the captain or
    // the declaration.
    team->removeAllTeam();
    EXPECT_EQ(team->m_nTeamID, -1);
    EXPECT_EQ(team->m_nTeamNum, 0);
    EXPECT_EQ(team->getTeamItems()->count(), 0u);
    EXPECT_EQ(team->m_dicTeamItem->count(), 0u);
    EXPECT_EQ(team->m_nCaptainID, 99);
    EXPECT_EQ(team->m_strDeclare, "all welcome");
}

// The lists are parsed from the text when asked for, so a changed m_strFunction shows at the next
// call.
TEST_F(ClientRecords, AnNpcsIdListsSkipEmptyPiecesAndQuestListsZeros) {
    NpcItem* item = NpcItem::createNPCItem();
    item->m_strFunction = "3,,0,7";
    item->m_strTaskFunction = "3,,0,7";
    EXPECT_EQ(item->getFunction(), (std::vector<int>{3, 0, 7}));
    // The same text gives different lists: the empty piece falls out of both, but 0 stays among
    // the functions and is dropped from the tasks.
    EXPECT_EQ(item->getTaskFunction(), (std::vector<int>{3, 7}));
    item->m_strFunction = "x,12";
    // A piece that is not a number reads as 0 and keeps its place.
    EXPECT_EQ(item->getFunction(), (std::vector<int>{0, 12}));
    item->m_strFunction.clear();
    // An empty text gives no entries, not a single 0.
    EXPECT_TRUE(item->getFunction().empty());
}
