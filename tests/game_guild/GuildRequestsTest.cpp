// The guild requests as the game server receives them, byte for byte, and
// the registry rows of the guild request messages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Packets/Faction/CGFactionContributionItem.h"
#include "Packets/Faction/CGFactionCreate.h"
#include "Packets/Faction/CGFactionList.h"
#include "Packets/Faction/CGFactionRecommend.h"
#include "common/Packet/PacketFactoryManager.h"
#include "data/faction/FactionPacket.h"
#include "engine/base/Log.h"
#include "game_map/WorldFixture.h"
#include "game_state/GameStateFixture.h"
#include "support/WireBytes.h"

using testsupport::WireBytes;

namespace {

// Resets the game network on both sides of each test, inside the base fixture's own set-up and
// tear-down, so a test that sends begins without a connection left by another one.
class GuildRequestsTest : public GameStateTest {
protected:
    // A report of an earlier test may have made the network manager.
    void SetUp() override {
        GameStateTest::SetUp();
        testsupport::resetGameNetwork();
    }
    void TearDown() override {
        // The reverse of the order in SetUp: the network goes first, while the base fixture's game
        // state still stands.
        testsupport::resetGameNetwork();
        GameStateTest::TearDown();
    }
    // Adds the result of each search as 0 or 1, so a box counts once however often the text occurs
    // in it. The tests compare the count with 1, which fails for a missing report as well as for a
    // repeated one.
    static int reportsContaining(const std::string& text) {
        int count = 0;
        for (const auto& box : engine::messageBoxes())
            count += box.text.find(text) != std::string::npos;
        return count;
    }
};

// A row of the table below, filled by position, so the order of the fields matters to every
// initializer there.
struct Sent {
    const char* name;
    // Wrapped in a closure so that senders with different parameters fit one table, and so that
    // nothing is sent until the loop has made its server.
    std::function<void()> send;
    int id;
    // The expected body without the message id. It is empty for a request that has no fields.
    std::string body;
};

} // namespace

// Calls each sender once and compares the body the server got with one built by hand. Several ids
// occur in more than one row, such as 51035, 51215 and 51093, so the rows must not share a server.
TEST_F(GuildRequestsTest, EachSenderPutsItsMessagesFieldsInWireOrder) {
    // Parallel lists: entry i of each describes one item. The "items" row captures them by
    // reference, so they have to live until the loop has run. 70000 is too large for the 16-bit
    // cell field, which keeps 70000 - 65536 = 4464.
    const std::vector<int> cells = {3, 70000}, goods = {41106, 41107}, numbers = {1, 5};
    // Some arguments do not reach the wire as given. The guild id of a member page is left out, so
    // guilds 99 and 1 give equal bytes. The open flag of the recruitment conditions is inverted,
    // true going out as 0, while the automatic flag keeps its sense. A realm time of 0x102 is cut
    // to its low byte, 2.
    const Sent cases[] = {
        {"guild list page", [] { FactionPacket::requestFactionList(2); }, 51031,
         WireBytes().u8(0).i16(6).i16(2)},
        {"guild profile", [] { FactionPacket::requestFactionInfo(31); }, 51033, WireBytes().i32(31)},
        {"member page, guild 99", [] { FactionPacket::requestFactionPlayerList(99, 3); }, 51035,
         WireBytes().u8(2).i16(7).i16(3)},
        {"member page, guild 1: the same bytes", [] { FactionPacket::requestFactionPlayerList(1, 3); }, 51035,
         WireBytes().u8(2).i16(7).i16(3)},
        {"recruitment conditions", [] { FactionPacket::requestFactionRecruitCondition(); }, 51211, ""},
        {"recruitment open, level 30",
         [] { FactionPacket::requestFactionSetRecruitCondition(true, 30, "", false); }, 51215,
         WireBytes().u8(0).i32(30).text("").u8(0)},
        {"recruitment closed, automatic",
         [] { FactionPacket::requestFactionSetRecruitCondition(false, 1, "hi", true); }, 51215,
         WireBytes().u8(1).i32(1).text("hi").u8(1)},
        {"creation", [] { FactionPacket::requestFactionCreate("Hall", "a", "b", 11, "0,0,0", 4); }, 51037,
         WireBytes().text("Hall").text("a").text("b").u8(11).text("0,0,0").i32(4)},
        {"name check", [] { FactionPacket::requestFactionCheckName("Hall"); }, 51069,
         WireBytes().text("Hall")},
        {"application", [] { FactionPacket::requestFactionApplyJoin2(31); }, 51039, WireBytes().i32(31)},
        {"validation", [] { FactionPacket::requestFactionApplyValidate(8, true); }, 51041,
         WireBytes().i32(8).u8(1)},
        {"city master", [] { FactionPacket::requestFactionCityMaster(); }, 51171, ""},
        {"tax rate", [] { FactionPacket::requestFactionCityTaxRate(); }, 51109, ""},
        {"taxes", [] { FactionPacket::requestFactionCityGetTaxes(); }, 51113, ""},
        {"quit", [] { FactionPacket::requestFactionQuit(); }, 51057, ""},
        {"dismiss", [] { FactionPacket::requestFactionDismiss(); }, 51053, ""},
        {"notice", [] { FactionPacket::requestFactionChangeNotice("Meet"); }, 51063,
         WireBytes().text("Meet")},
        {"copper", [] { FactionPacket::requestFactionContributionMoney(5000); }, 51091,
         WireBytes().i32(5000)},
        {"items", [&] { FactionPacket::requestFactionContributionItem(2, cells, goods, numbers); }, 51093,
         WireBytes().u8(2).i16(3).i32(41106).i32(1).i16(70000).i32(41107).i32(5)},
        {"no items: the single byte 0", [] { FactionPacket::requestFactionContributionItem(0, {}, {}, {}); },
         51093, WireBytes().u8(0)},
        {"kick", [] { FactionPacket::requestFactionKick(8); }, 51049, WireBytes().i32(8)},
        {"post", [] { FactionPacket::requestFactionChangePost(8, 3); }, 51059, WireBytes().i32(8).u8(3)},
        {"title", [] { FactionPacket::requestFactionChangeTitle(8, "Sage"); }, 51061,
         WireBytes().i32(8).text("Sage")},
        {"search", [] { FactionPacket::requestFactionSearchPlayer("An", 2); }, 51047,
         WireBytes().text("An").i16(2)},
        {"invite", [] { FactionPacket::requestFactionInvite(8); }, 51043, WireBytes().i32(8)},
        {"contribution page", [] { FactionPacket::requestFactionContributionList(4, 1); }, 51081,
         WireBytes().i16(7).i16(4).u8(1)},
        {"upgrade costs", [] { FactionPacket::requestFactionUpgradeInfo(31); }, 51153, WireBytes().i32(31)},
        {"upgrade", [] { FactionPacket::requestFactionUpgrade(31); }, 51155, WireBytes().i32(31)},
        {"war application", [] { FactionPacket::requestFactionWarApply(); }, 51131, ""},
        {"war map", [] { FactionPacket::requestFactionWarEnter(20244); }, 61315, WireBytes().i32(20244)},
        {"banner taking", [] { FactionPacket::requestFactionWarTakeFlag(900); }, 61311, WireBytes().i32(900)},
        {"daily award", [] { FactionPacket::requestFactionWarDailyAward(); }, 51173, ""},
        {"daily award look", [] { FactionPacket::requestFactionWarLookDailyAward(); }, 51175, ""},
        {"realm time", [] { FactionPacket::requestFactionMijingTime(); }, 51167, ""},
        {"realm time set: the low byte", [] { FactionPacket::requestFactionMijingSetTime(0x102); }, 51161,
         WireBytes().u8(2)},
        {"realm opening", [] { FactionPacket::requestFactionMijingEnter(); }, 51165, ""},
        {"realm entry", [] { FactionPacket::requestFactionMijingEnter2(); }, 51163, ""},
        {"beast", [] { FactionPacket::requestFactionGuardianAnimal(); }, 51273, ""},
        {"worship", [] { FactionPacket::requestFactionGuardianAnimalWorship(true); }, 51275,
         WireBytes().u8(1)},
        {"beast home", [] { FactionPacket::requestFactionGuardianAnimalGoHome(); }, 51277, ""},
        {"new beast", [] { FactionPacket::requestFactionGuardianAnimalNew(6); }, 51279, WireBytes().i32(6)},
        {"banner page", [] { FactionPacket::requestFactionFlagUI(); }, 51079, ""},
        {"banner planting", [] { FactionPacket::requestFactionFlagInseter(901); }, 51095,
         WireBytes().i32(901)},
        {"friend", [] { FactionPacket::requestFriendAdd(8); }, 10303, WireBytes().i32(8)},
        {"attributes", [] { FactionPacket::requestPlayerAttribute(8); }, 20107, WireBytes().i32(8)},
        {"leave the copy", [] { FactionPacket::requestLeaveCopy(); }, 10725, ""},
        {"tower", [] { FactionPacket::requestZhenmotaEnter(20321); }, 85357, WireBytes().i32(20321)},
        {"shop offer: the id and a zero byte", [] { FactionPacket::requestShopItemInfo(41106); }, 12107,
         WireBytes().i32(41106).u8(0)},
        {"a null text goes as an empty one", [] { FactionPacket::requestFactionCheckName(nullptr); }, 51069,
         WireBytes().text("")},
    };
    for (const Sent& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so bodies() holds what this row sent and nothing of an earlier
        // row with the same id.
        WalkServer server;
        c.send();
        // Comparing the whole list also checks the number of messages: none, or a second one,
        // fails like a wrong byte.
        EXPECT_EQ(server.bodies(c.id), std::vector<std::string>{c.body});
        // Resets the client side while this row's server still exists; the server itself goes at
        // the end of the loop body.
        testsupport::resetGameNetwork();
    }
    // Stands after the loop, so a report raised by any row fails the test.
    EXPECT_TRUE(engine::messageBoxes().empty());
}

// Tries three ways to send a bad contribution: too many items, lists shorter than the count, and a
// packet filled by hand that bypasses the sender's checks.
TEST_F(GuildRequestsTest, AContributionThatDoesNotFitIsReportedAndNothingIsSent) {
    // Made before the first attempt, so that the check for an empty list at the end covers all
    // three.
    WalkServer server;
    // One item more than the limit of 50. The lists are as long as the count passed with them, so
    // the length check has nothing to object to and the maximum alone is tested.
    const std::vector<int> many(51, 1);
    FactionPacket::requestFactionContributionItem(51, many, many, many);
    EXPECT_EQ(reportsContaining("CGFactionContributionItem::ITEM_MAX >= nCount"), 1);
    const std::vector<int> two = {1, 2};
    // The opposite case: 3 is within the limit, but the lists hold two entries.
    FactionPacket::requestFactionContributionItem(3, two, two, two);
    EXPECT_EQ(reportsContaining("vecPackageIndex.size()==nCount"), 1);

    // A message filled past its limit by other code is refused by its writer.
    Packets::CGFactionContributionItem packet;
    // Only the count is set, which is enough: the writer compares it with the limit and reports
    // 51>50, and a second report names the packet id.
    packet.m_nCount = 51;
    SocketOutputStream::SendPacket(&packet);
    EXPECT_EQ(reportsContaining("Faction Contribution Item Num 51>50"), 1);
    EXPECT_EQ(reportsContaining("Packet::Writes PacketID:51093"), 1);
    EXPECT_TRUE(server.bodies(51093).empty());
}

TEST_F(GuildRequestsTest, MessageSizesAndTheRecommendationsBareId) {
    Packets::CGFactionCreate create;
    // An empty string still takes two bytes for its length, so four of them make 8; the one-byte
    // and the four-byte field bring the sum to 13.
    EXPECT_EQ(create.GetPacketSize(), 13) << "four empty strings";
    Packets::CGFactionContributionItem items;
    EXPECT_EQ(items.GetPacketSize(), 1);
    // The size follows from the count alone, with no item filled in: one byte for the count and 2
    // + 4 + 4 for each item, so 1 + 2 * 10 = 21.
    items.m_nCount = 2;
    EXPECT_EQ(items.GetPacketSize(), 21);

    WalkServer server;
    Packets::CGFactionRecommend recommend;
    recommend.m_nFactionID = 31;
    EXPECT_EQ(recommend.GetPacketSize(), 4) << "computed";
    SocketOutputStream::SendPacket(&recommend);
    // A list with one empty string means that one message came without a body; had nothing
    // arrived, the list itself would be empty.
    EXPECT_EQ(server.bodies(51271), std::vector<std::string>{""}) << "written: the bare id";
}

TEST_F(GuildRequestsTest, TheRequestsRegisterTheirFactoriesWithTheirMaxima) {
    PacketFactoryManager manager;
    ASSERT_TRUE(manager.Init());
    // Each maximum is the sum of the fields at their longest. A text counts 258, two bytes of
    // length and 256 of characters, so the title change has 4 + 258 = 262 and the creation 4 * 258
    // + 1 + 4 = 1037. The contribution has 1 + 50 * 10 = 501.
    const struct {
        int id;
        unsigned int max;
    } rows[] = {
        {51211, 0},    {51109, 0},   {51113, 0},   {51171, 0},   {51057, 0},   {51053, 0},   {51129, 0},
        {51131, 0},    {51173, 0},   {51175, 0},   {51167, 0},   {51165, 0},   {51163, 0},   {51273, 0},
        {51277, 0},    {61319, 0},   {10725, 0},   {51275, 1},   {51161, 1},   {51033, 4},   {51077, 4},
        {51039, 4},    {51043, 4},   {51049, 4},   {51091, 4},   {51153, 4},   {51155, 4},   {61315, 4},
        {61311, 4},    {61317, 4},   {51279, 4},   {51031, 5},   {51035, 5},   {51081, 5},   {51041, 5},
        {51059, 5},    {51063, 258}, {51069, 258}, {51047, 260}, {51061, 262}, {51215, 264}, {51093, 501},
        {51037, 1037}, {12107, 5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        // Ends the test at the first id without a factory, so the maximum is asked only for a
        // registered id.
        ASSERT_TRUE(manager.CheckPacketID(row.id));
        EXPECT_EQ(manager.GetPacketMaxSize(row.id), row.max);
    }
    // The tests above send all three of these messages, so sending does not depend on a registered
    // factory.
    for (int id : {51079, 51095, 51271})
        EXPECT_FALSE(manager.CheckPacketID(id)) << id;

    // A request received reads the fields it writes.
    Packets::Packet* list = manager.CreatePacket(51031);
    // The same bytes that the "guild list page" row expects from the sender, so reading and
    // writing are held to one layout. The string must outlive the stream, which is given a pointer
    // to its data.
    const std::string body = WireBytes().u8(0).i16(6).i16(2);
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    EXPECT_TRUE(list->Reads(in));
    EXPECT_EQ(static_cast<Packets::CGFactionList*>(list)->m_nPage, 2);
    EXPECT_EQ(list->GetPacketSize(), 5);
    // The packet came from the manager and goes back to it. The checks before this line do not end
    // the test when they fail, so it is reached in any case.
    manager.RemovePacket(list);
}
