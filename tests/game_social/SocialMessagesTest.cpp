// The social messages: their sizes, and what their handlers store, raise
// and refuse when they arrive through the receive path.
#include <string>
#include <vector>

#include "Packets/Social/GCSocialFriendAdd.h"
#include "Packets/Social/GCSocialTraining.h"
#include "Packets/Social/SocialRecords.h"
#include "Packets/Social/TOC/GCEnemyScout.h"
#include "SocialFixture.h"
#include "common/Packet/SocketIOStream.h"
#include "manager/ui/uimain/Tips/UITips1.h"

using namespace social_test;

namespace {

constexpr int kFriendsList = 10308;
constexpr int kEnemies = 10342;
constexpr int kBlacklist = 10358;
constexpr int kRecent = 10332;
constexpr int kFriendAdded = 10304;
constexpr int kAddedMe = 10306;
constexpr int kBlacklistAdd = 10354;

// A friend-added body with its membership flags.
std::string friendAdded(int id, const std::string& name, int firstFlag = 0) {
    // The membership block writes its two extra bytes for any flag other than 0, so firstFlag 2
    // gives a body two bytes longer than GCSocialFriendAdd counts.
    return int32(id) + text(name) + int32(5) + int8(1) + int8(0) + int16(40) + text("Guild") + int16(0) +
           int8(2) + int8(0) + membership(firstFlag);
}

} // namespace

// The fixed parts already hold two length bytes for each string, so only the characters are added.
// A friend record has three strings and 35 fixed bytes, and "ab", "c" and "guild" bring it to 43.
TEST(SocialSizes, FollowTheFieldsAndTheirFlags) {
    Packets::PlayerItem item;
    item.m_strName = "ab";
    item.m_strLastName = "c";
    item.m_strParty = "guild";
    Packets::PlayerBlackItem black;
    black.m_strName = "abcd";
    Packets::PlayerRecentItem recent;
    recent.m_strParty = "xy";
    Packets::PlayerItem flagged = item;
    // In the list records any flag other than 0 counts its pair, so 1 and 7 each add two bytes.
    flagged.m_membership.m_first.m_nFlag = 1;
    flagged.m_membership.m_third.m_nFlag = 7;
    Packets::GCSocialTraining together;
    together.m_nState = 2;
    Packets::GCSocialTraining alone;
    alone.m_nState = 1;
    Packets::GCEnemyScout found;
    found.m_nResult = 1;
    found.m_strMapName = "Town";
    Packets::GCEnemyScout refused;
    // The message id decides whether arguments belong to a refusal. 12001 has none and takes 10
    // bytes; 12003 adds two length bytes for each argument and the characters, 10 + 4 + 3 = 17.
    refused.m_nMessageID = 12001;
    Packets::GCEnemyScout withArguments;
    withArguments.m_nMessageID = 12003;
    withArguments.m_strArg1 = "a";
    withArguments.m_strArg2 = "bc";
    Packets::GCSocialFriendAdd added;
    added.m_strName = "Lin";
    Packets::GCSocialFriendAdd addedFlagOne = added;
    // The friend-added message uses a stricter pair than the lists: flag 1 adds two bytes, flag 2
    // adds none.
    addedFlagOne.m_membership.m_selvane.m_nFlag = 1;
    Packets::GCSocialFriendAdd addedFlagTwo = added;
    addedFlagTwo.m_membership.m_selvane.m_nFlag = 2;
    const struct {
        const char* what;
        int size;
        int expected;
    } cases[] = {
        {"a friend: 35 and its strings", item.GetSize(), 35 + 2 + 1 + 5},
        {"two set flags add 2 each", flagged.GetSize(), 35 + 8 + 4},
        {"a blacklist entry", black.GetSize(), 29 + 4},
        {"a recent contact", recent.GetSize(), 31 + 2},
        {"meditation together", together.GetPacketSize(), 13},
        {"meditation alone", alone.GetPacketSize(), 5},
        {"a found enemy", found.GetPacketSize(), 13 + 4},
        {"a refusal", refused.GetPacketSize(), 10},
        {"a refusal with its two arguments", withArguments.GetPacketSize(), 14 + 3},
        {"a friend added", added.GetPacketSize(), 24 + 3},
        {"a friend added, flag 1 counts", addedFlagOne.GetPacketSize(), 24 + 3 + 2},
        {"a friend added, flag 2 does not count", addedFlagTwo.GetPacketSize(), 24 + 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.size, c.expected) << c.what;

    // A flag other than 0 or 1 makes the read itself fail, so the message is refused as its size says.
    for (const char flag : {'\0', '\1', '\2'}) {
        const char bytes[] = {flag, 7, 8};
        // Flag 0 is followed by nothing, so one byte is enough. Flag 2 gets all three bytes like
        // flag 1, so its failure comes from the value and not from a short stream.
        SocketInputStream in(bytes, flag == 0 ? 1 : 3);
        Packets::SocialAddedMemberPair pair;
        EXPECT_EQ(pair.Reads(in) && !in.IsFailed(), flag != 2) << int(flag);
    }
}

class SocialMessagesTest : public SocialTest {};

TEST_F(SocialMessagesTest, ListsAreStoredInMessageOrderAndAnEmptyListEmptiesTheStore) {
    items_test::Heard heard({177, 178, 179, 180});
    const struct {
        int message;
        int type;
        int event;
        // The three record layouts differ, so each list brings the function that writes its own;
        // friends and enemies share one.
        std::string (*make)(const Listed&);
    } lists[] = {
        {kFriendsList, 1, 177, playerItem},
        {kEnemies, 2, 178, playerItem},
        {kBlacklist, 3, 179, blackItem},
        {kRecent, 4, 180, recentItem},
    };
    for (const auto& l : lists) {
        SCOPED_TRACE(l.message);
        // Clearing first makes the counts below belong to this list alone.
        heard.raises.clear();
        Listed second{22, "Second"};
        second.favor = 9;
        // Id 31 is sent before 22, so the expected key order can only come from arrival and not
        // from sorting.
        receive(l.message, listBody({Listed{31, "First"}, second}, l.make));
        ASSERT_EQ(stored(l.type)->allKeys(), (std::vector<int>{31, 22}));
        auto* entry = stored(l.type)->objectForKeyAs<SocialBaseData>(22);
        EXPECT_EQ(entry->getViewName(), "Second");
        EXPECT_EQ(entry->getParty(), "Guild");
        EXPECT_EQ(heard.raises, (std::vector<items_test::Raise>{{l.event, 0, 0, 0}}));

        // An empty list is a valid message: it clears the store and raises the event again, which
        // makes two raises for this list.
        receive(l.message, listBody({}, l.make));
        EXPECT_EQ(stored(l.type)->count(), 0u);
        EXPECT_EQ(heard.raises.size(), 2u);
    }
    // Intimacy and hatred land in their own fields.
    receive(kFriendsList, listBody({Listed{5, "F", 1, 30, 0, 1, 0, 1, 77}}, playerItem));
    EXPECT_EQ(stored(1)->objectForKeyAs<FriendsData>(5)->getFavor(), 77);
    EXPECT_EQ(stored(1)->objectForKeyAs<FriendsData>(5)->getIsMarriage(), 1);
    receive(kEnemies, listBody({Listed{6, "E", 1, 30, 0, 1, 0, 0, 88}}, playerItem));
    EXPECT_EQ(stored(2)->objectForKeyAs<EnemyData>(6)->getHate(), 88);
}

TEST_F(SocialMessagesTest, MoreThanFiftyEnemiesAreRefusedWhole) {
    items_test::Heard heard({178});
    receive(kEnemies, listBody({Listed{1, "Kept"}}, playerItem));
    std::vector<Listed> many;
    // Ids 100 to 150 make 51 entries, one above the limit.
    for (int id = 100; id < 151; ++id)
        many.push_back({id, "e"});
    receive(kEnemies, listBody(many, playerItem));
    // The refused list neither replaces nor empties the store, and raises no event.
    EXPECT_EQ(stored(2)->allKeys(), (std::vector<int>{1}));
    EXPECT_EQ(heard.raises.size(), 1u);
    many.pop_back();
    receive(kEnemies, listBody(many, playerItem));
    // Exactly 50 are accepted, and the count of 50 shows that the earlier enemy 1 was replaced and
    // not kept beside them.
    EXPECT_EQ(stored(2)->count(), 50u);
}

TEST_F(SocialMessagesTest, AFriendAddedIsStoredAnnouncedAndBoxedOnlyForNamesLongerThanThreeBytes) {
    items_test::Heard heard({177, 216});
    receive(kFriendAdded, friendAdded(8, "Lin"));
    ASSERT_NE(stored(1)->objectForKeyAs<FriendsData>(8), nullptr);
    EXPECT_EQ(stored(1)->objectForKeyAs<FriendsData>(8)->getLastName(), "Lin");
    // The order matters: the list event 177 comes first, then 216 with 2 as its first value.
    EXPECT_EQ(heard.raises, (std::vector<items_test::Raise>{{177, 0, 0, 0}, {216, 2, 0, 0}}));
    // With a three-byte name the box may never have been created, so both a null box and a hidden
    // one are accepted.
    EXPECT_TRUE(UITips1::getShared() == nullptr || !UITips1::getShared()->isVisible());

    receive(kFriendAdded, friendAdded(9, "Linda"));
    ASSERT_NE(UITips1::getShared(), nullptr);
    EXPECT_TRUE(UITips1::getShared()->isVisible());
    EXPECT_EQ(UITips1::getShared()->getLabel()->getString(), "Added 1 Linda");
    // Two raises for each friend stored, so four after the second.
    EXPECT_EQ(heard.raises.size(), 4u);

    // A flag of 2 is read but not counted: the size check drops the frame.
    receive(kFriendAdded, friendAdded(10, "Other", 2));
    EXPECT_EQ(stored(1)->objectForKeyAs<FriendsData>(10), nullptr);
}

TEST_F(SocialMessagesTest, BeingAddedIsAnnouncedUnlessTheLastByteSuppressesIt) {
    items_test::Heard heard({176});
    // Only the last byte varies; the raised event carries the id 12 and the byte 3 that follows
    // the name.
    const auto body = [](int suppress) {
        return int32(12) + text("Mei") + int8(3) + int16(45) + int8(2) + text("") + int8(suppress);
    };
    receive(kAddedMe, body(1));
    EXPECT_TRUE(heard.raises.empty());
    receive(kAddedMe, body(0));
    EXPECT_EQ(heard.raises, (std::vector<items_test::Raise>{{176, 12, 3, 0}}));
}

TEST_F(SocialMessagesTest, AMalformedBlacklistAddLeavesTheBlacklistAsItWas) {
    items_test::Heard heard({179});
    const auto body = [](int id, int flag) {
        return int32(id) + text("Bad") + int8(1) + int16(20) + text("") + int16(0) + int8(3) +
               membership(flag);
    };
    // A set flag by itself is no fault: with value 1 and its two bytes the entry is stored.
    receive(kBlacklistAdd, body(40, 1));
    EXPECT_EQ(stored(3)->allKeys(), (std::vector<int>{40}));
    receive(kBlacklistAdd, body(41, 2));
    // Ten bytes hold the id (4), the name with its length (5) and one byte more, so the body ends
    // before the level.
    receive(kBlacklistAdd, body(42, 0).substr(0, 10));
    EXPECT_EQ(stored(3)->allKeys(), (std::vector<int>{40}));
    // The single raise belongs to entry 40; neither malformed message raises one.
    EXPECT_EQ(heard.raises.size(), 1u);
}
