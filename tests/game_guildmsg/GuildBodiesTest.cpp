// The guild's server messages: each body's size as its fields and its tail
// make it, and the receive path's refusal of bodies whose tail does not match.
#include <string>

#include "GuildBodies.h"
#include "Packets/Faction/GCFactionOther.h"
#include "Packets/Faction/GCFactionRefuseJoinList.h"
#include "Packets/Faction/GCFactionUIZhuWei.h"
#include "game_net/ServerMessageFixture.h"
#include "support/GuildBytes.h"

using guildmsg::bannerBody;
using guildmsg::serverText;
using guildmsg::warGroup;
using testsupport::WireBytes;

namespace {

using GuildBodiesTest = nettest::ServerMessageTest;

// The guild profile body: every fixed field, the seven strings and the core list.
std::string profileBody(const std::string& name, const std::string& core) {
    // Without the core list, the fixed part of this body is 106 bytes. A string costs a two-byte
    // length plus its characters, and those lengths are already in the 106. With "Oaks" and
    // "Master" the seven strings add 2 + 2 + 4 + 6 + 6 + 2 + 2 = 24 bytes.
    WireBytes b;
    b.i32(42).u8(3).text("t1").u8(4).text("t2").i32(17);
    // Writes 10, 20 up to 90, so a reader that slips by one field shows up as a wrong multiple of
    // ten.
    for (int i = 1; i <= 9; ++i)
        b.i16(i * 10);
    b.i16(5).text(name).f64(1.5).text("Master").i16(12).i32(6).i32(7);
    // The core list goes in as ready-made bytes with its own count in front, so a caller can pass
    // one member or just a zero byte for none.
    b.text("Notice").text("t3").text("t4").raw(core).u8(8);
    // Almost every number here differs from its neighbours, so the field checks can tell swapped
    // values apart.
    b.f64(1000).f64(2.5).f64(300).i32(11).i32(22).i32(33).u8(4).i32(9).i16(77);
    return b;
}

} // namespace

// The sizes are written as sums that follow the layout, so a wrong one points at the part that is
// off. They are counted by hand and must be changed together with the bodies.
TEST_F(GuildBodiesTest, EachBodyIsAsLongAsItsFieldsAndItsTail) {
    FactionCorePlayer master;
    master.m_nPlayerID = 3;
    master.m_strPlayerName = "Ann";
    master.m_nPost = 1;
    // The count in front of the core members is one byte, which is the separate 1 in the size of
    // the guild profile.
    const std::string core =
        guildbytes::list<uint8_t>(std::vector<FactionCorePlayer>{master}, guildbytes::coreOther);
    // The fixed part is 1 + 4 + 2 + 1 + 2 + 1 + 2 = 13 bytes, and the three strings add 4, 1 and 2
    // characters.
    const std::string createOk = WireBytes().u8(1).i32(42).text("Oaks").u8(1).text("a").u8(2).text("bc");
    // Take the banner with its name: 36 bytes of plain fields before the buff count, 8 for two
    // buffs, 13 for the buff count, two bytes, value, countdown and the name's length, then 4
    // characters. That makes 61. With name flag 2 the length and the characters are both absent,
    // so 11 replaces 13 + 4.
    const SizedBody cases[] = {
        {"war group of type 8: time and type only", 51130, WireBytes().f64(5000).u8(8), 9},
        {"war group of type 1: two lists", 51130,
         WireBytes().f64(5000).u8(1).u8(1).raw(warGroup({"Oaks"})).u8(1).raw(warGroup({"Elms", "Ash"})),
         9 + (1 + 1 + 7) + (1 + 1 + 7 + 6)},
        {"war group of type 4: one list", 51130, WireBytes().f64(5000).u8(4).u8(1).raw(warGroup({"Oaks"})),
         9 + 9},
        {"war group of type 16: one list, empty", 51130, WireBytes().f64(5000).u8(16).u8(0), 10},
        {"title changed: the result alone", 51074, WireBytes().u8(1), 1},
        {"title refused: a text", 51074, WireBytes().u8(0).text("No"), 3 + 2},
        {"banner with its name", 10036, bannerBody(60, 1, "Oaks", 2, 5, 30), 36 + 8 + 13 + 4},
        {"banner with name flag 2: no name", 10036, bannerBody(60, 2, "", 1, 5, 30), 36 + 4 + 11},
        // Seven strings of 24 bytes, a list of one core member of 19.
        {"guild profile", 51034, profileBody("Oaks", core), 106 + 24 + 1 + 19},
        {"created", 51038, createOk, 13 + 4 + 1 + 2},
        {"creation refused", 51038, WireBytes().u8(0).raw(serverText(3001, {"Oaks"})), 1 + 5 + 6},
        {"kicked", 51050, WireBytes().u8(1).i32(9).text("Bo"), 7 + 2},
        {"quit", 51058, WireBytes().u8(1).i32(9), 5},
        {"quit refused", 51058, WireBytes().u8(0).raw(serverText(3002)), 6},
        {"notice changed", 51076, WireBytes().u8(1), 1},
        {"name checked and free", 51070, WireBytes().text("Oaks").u8(1), 3 + 4},
        {"name taken", 51070, WireBytes().text("Oaks").u8(0).raw(serverText(3003)), 3 + 4 + 5},
        {"banner taken, text always", 61314, WireBytes().u8(1).raw(serverText(3004)), 6},
        {"recruitment closed", 51220, "", 0},
        {"city taxes", 51110, WireBytes().i32(5).f64(1).f64(2).u8(1).u8(2).u8(3), 23},
        {"guardian beast", 51274, WireBytes().i32(1).i32(2).i32(3).i32(4).i32(5).i32(6).i32(7).i32(8).u8(1),
         33},
        {"banner base", 10038, WireBytes().i32(60).i32(1).i16(2).i16(3).i32(4).u8(1), 17},
        {"war end", 51192, WireBytes().text("Oaks").i32(1).i32(2).u8(10), 11 + 4},
        {"cheering", 61320,
         WireBytes().i32(1).i16(2).i32(42).text("Oaks").i32(3).i32(43).text("Elm").i32(4).i32(5).i32(6).i32(
             7),
         18 + 14 + 13},
        {"refused players", 51184, WireBytes().i16(2).text("Ann").text(""), 2 + 5 + 2},
        {"tax rate", 51142, WireBytes().i32(1500), 4},
    };
    expectFixedSizes(cases);
}

TEST_F(GuildBodiesTest, AResultWhoseTailDoesNotMatchIsRefusedBeforeItsHandler) {
    // In these messages a leading result or type byte decides which fields follow. The bodies pair
    // such a byte with the wrong remainder, too long or too short, such as a result of 1 followed
    // by a text.
    const struct {
        const char* what;
        PacketID id;
        std::string body;
    } cases[] = {
        {"a success with the failure's text", 51074, WireBytes().u8(1).text("No")},
        {"a failure without its text", 51076, WireBytes().u8(0)},
        {"a creation success with a server text instead", 51038, WireBytes().u8(1).raw(serverText(3001))},
        {"a war group of type 8 with a list", 51130, WireBytes().f64(1).u8(8).u8(0)},
        {"a banner of name flag 2 with a name", 10036,
         bannerBody(60, 1, "Oaks", 0, 0, 0).replace(12, 1, "\x02")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(runs(c.id, c.body));
    }
}

TEST_F(GuildBodiesTest, RecordsOfTheProfileLandInTheirFields) {
    // The single zero byte is an empty core list, so the fields after it still have to be found at
    // the right place.
    nettest::ReadResult result = nettest::readBody(51034, profileBody("Oaks", WireBytes().u8(0)));
    ASSERT_TRUE(result.read);
    auto* profile = static_cast<Packets::GCFactionOther*>(result.message.get());
    EXPECT_EQ(profile->m_factionDB.m_nFactionID, 42);
    // Two flag bytes stand close together on the wire but belong to different records: the 3 goes
    // to the flag record, the 4 to the guild record.
    EXPECT_EQ(profile->m_factionFlagDB.m_nFlag1, 3);
    EXPECT_EQ(profile->m_factionDB.m_nFlag1, 4);
    EXPECT_EQ(profile->m_factionFlagDB.m_nValue1, 17);
    EXPECT_EQ(profile->m_factionFlagDB.m_nFlagValue9, 90);
    EXPECT_EQ(profile->m_factionDB.m_strFactionName, "Oaks");
    EXPECT_EQ(profile->m_strMasterName, "Master");
    EXPECT_EQ(profile->m_factionDB.m_strNotice, "Notice");
    EXPECT_EQ(profile->m_factionDB.m_dProsperous, 300);
    EXPECT_EQ(profile->m_factionDB.m_nHP, 33);
    EXPECT_EQ(profile->m_factionDB.m_nFactionLv, 4);
    // This is the last field of the body, so it is right only if everything before it was read at
    // its proper width.
    EXPECT_EQ(profile->m_nJuyuanLingNum, 77);
}

TEST_F(GuildBodiesTest, ListsAboveTheirArraysAreReportedCutAndRefused) {
    WireBytes names;
    // The body announces 600 names and really holds them, three bytes each, 1802 bytes in all.
    names.i16(600);
    for (int i = 0; i < 600; ++i)
        names.text("p");
    nettest::ReadResult result = nettest::readBody(51184, names);
    ASSERT_TRUE(result.read);
    EXPECT_EQ(static_cast<Packets::GCFactionRefuseJoinList*>(result.message.get())->m_list.readCount(), 512);
    // Reading stops after 512 names, at byte 1538, and leaves 264 bytes behind. The read itself
    // still reports success, while the receive path refuses the message.
    EXPECT_EQ(result.size, 2 + 512 * 3);
    EXPECT_FALSE(runs(51184, names));

    // Cheering triples that end inside the body fail the read.
    EXPECT_FALSE(runs(61320, WireBytes().i32(1).i16(3).i32(42).text("Oaks").i32(3)));
}
