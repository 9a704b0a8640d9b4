// The guild records read from message bodies: their fields, their wire sizes,
// and bodies that end early or announce more than they hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "data/faction/FactionDB.h"
#include "engine/base/Log.h"
#include "game_state/GameStateFixture.h"
#include "support/WireBytes.h"

using testsupport::WireBytes;

namespace {

// What reading one body gave: whether it read cleanly and the record's size.
struct Outcome {
    bool read;
    int size;
};

// Reads `body` into a fresh `Record`, then lets `check` look at it.
template <class Record>
Outcome readInto(const std::string& body, const std::function<void(Record&)>& check = nullptr) {
    Record record;
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    const bool read = record.Reads(in) && !in.IsFailed();
    if (check)
        check(record);
    return {read, record.GetSize()};
}

// The same for a core member in one of its two forms.
template <class Form>
Outcome readCore(const std::string& body, const std::function<void(FactionCorePlayer&)>& check = nullptr) {
    FactionCorePlayer player;
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    const bool read = Form::Reads(player, in) && !in.IsFailed();
    if (check)
        check(player);
    return {read, Form::GetSize(player)};
}

WireBytes profileBytes(int id, const std::string& name) {
    WireBytes b;
    b.i32(id).text(name).i32(77).text("Master").i16(1).u8(2).u8(1).i16(18).i16(40).i32(3).u8(4).text("t1");
    return b.i32(5).u8(6).u8(0).i32(7).text("text2").f64(1500.5).f64(88).i32(9).u8(1).i32(12);
}

WireBytes memberBytes(const std::string& title) {
    WireBytes b;
    b.i32(5).text("Ann").i16(45).u8(3).u8(2).u8(1).u8(4).text(title);
    for (int i = 1; i <= 5; ++i)
        b.i16(i);
    return b.i32(600);
}

WireBytes applicantBytes(int id) {
    return WireBytes().i32(id).text("ap").i16(30).u8(2).u8(7).i32(900);
}

using GuildRecordsTest = GameStateTest;

int reportsContaining(const std::string& text) {
    int count = 0;
    for (const auto& box : engine::messageBoxes())
        count += box.text.find(text) != std::string::npos;
    return count;
}

} // namespace

TEST_F(GuildRecordsTest, EachRecordReadsItsBodyAndSizesItByItsContent) {
    std::string sevenGuilds = WireBytes().i32(7);
    for (int i = 0; i < 7; ++i)
        sevenGuilds += profileBytes(100 + i, "G" + std::to_string(i)).str();

    const struct {
        const char* name;
        std::string body;
        std::function<Outcome(const std::string&)> read;
        int size;
    } cases[] = {
        {"guild list entry: 64 and its four strings", profileBytes(31, "Hall"),
         [](const std::string& body) {
             return readInto<FactionProfile>(body, [](FactionProfile& p) {
                 EXPECT_EQ(p.m_nFactionID, 31);
                 EXPECT_EQ(p.m_strFactionName, "Hall");
                 EXPECT_EQ(p.m_strMasterName, "Master");
                 EXPECT_EQ(p.m_nMasterOnLine, 1);
                 EXPECT_EQ(p.m_nPlayerCountMax, 40);
                 EXPECT_EQ(p.m_strText2, "text2");
                 EXPECT_DOUBLE_EQ(p.m_dGameMoney, 1500.5);
                 EXPECT_EQ(p.m_nGuardianAnimalID, 9);
                 EXPECT_EQ(p.m_nWarRanking, 1);
                 EXPECT_EQ(p.m_nRanking, 12);
             });
         },
         64 + 4 + 6 + 2 + 5},
        {"member: 28 and two strings", memberBytes("Elder"),
         [](const std::string& body) {
             return readInto<FactionPlayer>(body, [](FactionPlayer& p) {
                 EXPECT_EQ(p.m_strPlayerName, "Ann");
                 EXPECT_EQ(p.m_nHeadID, 3);
                 EXPECT_EQ(p.m_nPost, 4);
                 EXPECT_EQ(p.m_strTitle, "Elder");
                 EXPECT_EQ(p.m_nValue5, 5);
                 EXPECT_EQ(p.m_nContribution, 600);
             });
         },
         28 + 3 + 5},
        {"core member, guild-profile form: 16 and two strings",
         WireBytes().i32(8).text("Lead").i16(50).u8(1).text("Boss").i32(70).u8(3),
         [](const std::string& body) {
             return readCore<FactionCorePlayer_GCFactionOther>(body, [](FactionCorePlayer& p) {
                 EXPECT_EQ(p.m_nPlayerID, 8);
                 EXPECT_EQ(p.m_nPlayerLv, 50);
                 EXPECT_EQ(p.m_nPost, 1);
                 EXPECT_EQ(p.m_strTitle, "Boss");
                 EXPECT_EQ(p.m_nContribution, 70);
                 EXPECT_EQ(p.m_nJob, 3);
             });
         },
         16 + 4 + 4},
        {"core member, city-master form: 8 and the name", WireBytes().u8(1).i32(8).text("Lead").u8(2),
         [](const std::string& body) {
             return readCore<FactionCorePlayer_GCFactionCityMaster>(body, [](FactionCorePlayer& p) {
                 EXPECT_EQ(p.m_nPost, 1);
                 EXPECT_EQ(p.m_nPlayerID, 8);
                 EXPECT_EQ(p.m_nJob, 2);
                 EXPECT_EQ(p.m_strTitle, "");
             });
         },
         8 + 4},
        {"upgrade material with a negative count", WireBytes().f64(10).f64(20).i32(-3),
         [](const std::string& body) {
             return readInto<FactionUpgradeMaterial>(
                 body, [](FactionUpgradeMaterial& m) { EXPECT_TRUE(m.m_vecItemID.empty()); });
         },
         20},
        {"upgrade info: two materials and 34",
         WireBytes()
             .f64(1)
             .f64(2)
             .i32(0)
             .f64(3)
             .f64(4)
             .i32(1)
             .i32(41106)
             .i32(2)
             .i32(60)
             .i32(5)
             .i32(6)
             .i32(7)
             .i32(0)
             .i32(0)
             .i32(0)
             .i32(0)
             .i16(1),
         [](const std::string& body) {
             return readInto<FactionUpgradeInfo>(body, [](FactionUpgradeInfo& info) {
                 EXPECT_EQ(info.m_material2.m_vecItemID, std::vector<int32_t>{41106});
                 EXPECT_EQ(info.m_material2.m_vecItemNum, std::vector<int32_t>{2});
                 EXPECT_EQ(info.m_nPlayerCount, 60);
                 EXPECT_EQ(info.m_nHaveItemNum, 1);
             });
         },
         34 + 20 + 28},
        {"war group: per guild its name and 3", WireBytes().u8(2).text("Red").u8(1).text("Blue").u8(0),
         [](const std::string& body) {
             return readInto<FactionWarGroup>(body, [](FactionWarGroup& g) {
                 EXPECT_EQ(g.m_vecFactionName, (std::vector<std::string>{"Red", "Blue"}));
                 EXPECT_EQ(g.m_vecState, (std::vector<uint8_t>{1, 0}));
             });
         },
         1 + 6 + 7},
        {"daily award pairs", WireBytes().u8(2).i32(11).i32(1).i32(12).i32(3),
         [](const std::string& body) { return readInto<FactionWarDailyAward>(body); }, 17},
        {"skill cells", WireBytes().u8(2).i16(4).i16(5).i16(6).i16(7),
         [](const std::string& body) {
             return readInto<FactionMijingSkillPos>(body, [](FactionMijingSkillPos& pos) {
                 EXPECT_EQ(pos.m_vecPosY, (std::vector<int16_t>{5, 7}));
             });
         },
         9},
        {"banner entry: 26 and the name",
         WireBytes().i32(1).i32(20244).i16(3).i16(4).i32(5).text("Hall").i32(60).i32(90),
         [](const std::string& body) {
             BHFlagItem item;
             SocketInputStream in(body.data(), static_cast<int>(body.size()));
             const bool read = item.Reads(in);
             EXPECT_EQ(item.m_nSceneID, 20244);
             EXPECT_EQ(item.m_nLeftTime, 90);
             return Outcome{read, item.GetSize()};
         },
         26 + 4},
        {"a guild page of 7 is read whole", sevenGuilds,
         [](const std::string& body) {
             return readInto<FactionProfileList>(body, [](FactionProfileList& list) {
                 ASSERT_EQ(list.m_vecList.size(), 7u);
                 EXPECT_EQ(list.m_vecList[6].m_strFactionName, "G6");
             });
         },
         static_cast<int>(sevenGuilds.size())},
        // Empty lists are their count alone.
        {"no guilds", WireBytes().i32(0),
         [](const std::string& b) { return readInto<FactionProfileList>(b); }, 4},
        {"no members", WireBytes().i32(0),
         [](const std::string& b) { return readInto<FactionPlayerList>(b); }, 4},
        {"no contributions", WireBytes().i32(0),
         [](const std::string& b) { return readInto<FactionPlayerContributionList>(b); }, 4},
        {"no applications", WireBytes().i16(0),
         [](const std::string& b) { return readInto<FactionApplyJoinPlayerList>(b); }, 2},
        {"no core members", WireBytes().u8(0),
         [](const std::string& b) { return readInto<FactionCorePlayerList_GCFactionCityMaster>(b); }, 1},
        {"no players found", WireBytes().u8(0),
         [](const std::string& b) { return readInto<FactionSearchPlayerList>(b); }, 1},
        {"no war groups", WireBytes().u8(0),
         [](const std::string& b) { return readInto<FactionWarGroupList>(b); }, 1},
        {"no ranking", WireBytes().u8(0),
         [](const std::string& b) { return readInto<FactionMijingDamageRankingList>(b); }, 1},
        {"no award", WireBytes().u8(0),
         [](const std::string& b) { return readInto<FactionWarDailyAward>(b); }, 1},
        {"no cells", WireBytes().u8(0),
         [](const std::string& b) { return readInto<FactionMijingSkillPos>(b); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome outcome = c.read(c.body);
        EXPECT_TRUE(outcome.read);
        EXPECT_EQ(outcome.size, c.size);
    }
    EXPECT_TRUE(engine::messageBoxes().empty());
}

TEST_F(GuildRecordsTest, ABodyThatEndsInsideAnEntryFailsTheReadAndCountsReserveNothing) {
    const std::string member = memberBytes("Elder");
    // Cut inside the title: its count promises five bytes, two are there.
    const std::string cut = member.substr(0, 4 + 5 + 2 + 4 + 2 + 2);
    EXPECT_FALSE(readInto<FactionPlayer>(cut).read);

    // A page announcing two billion members holding one stops after it.
    const Outcome huge =
        readInto<FactionPlayerList>(WireBytes().i32(0x7FFFFFFF).raw(member),
                                    [](FactionPlayerList& list) { EXPECT_EQ(list.m_vecList.size(), 1u); });
    EXPECT_FALSE(huge.read);
    EXPECT_FALSE(readInto<FactionUpgradeMaterial>(WireBytes().f64(1).f64(2).i32(0x7FFFFFFF).i32(1)).read);
    EXPECT_FALSE(readInto<FactionWarGroup>(WireBytes().u8(3).text("Red").u8(1)).read);
}

TEST_F(GuildRecordsTest, AnApplicationListAnnouncingMoreThan512ReadsAndCounts512AfterOneReport) {
    std::string body = WireBytes().i16(600);
    for (int i = 0; i < 600; ++i)
        body += applicantBytes(i).str();
    const int entry = static_cast<int>(applicantBytes(0).size());
    const Outcome outcome = readInto<FactionApplyJoinPlayerList>(body, [](FactionApplyJoinPlayerList& list) {
        EXPECT_EQ(list.m_nCount, 600);
        EXPECT_EQ(list.readCount(), 512);
        EXPECT_EQ(list.m_arrList[511].m_nPlayerID, 511);
        EXPECT_EQ(list.m_arrList[0].m_nHeadID, 7);
    });
    EXPECT_TRUE(outcome.read);
    EXPECT_EQ(outcome.size, 2 + 512 * entry) << "so the size check refuses the 600-entry body";
    EXPECT_NE(outcome.size, static_cast<int>(body.size()));
    EXPECT_EQ(reportsContaining("Faction Apply Join Player Num 600>512"), 1);
    EXPECT_EQ(FactionApplyJoinPlayerList::GetMaxSize(), 512 * 270 + 2);
}

TEST_F(GuildRecordsTest, DefaultsCleanUpCopiesAndTheMemberLimitOfTheGuildLevel) {
    packageDb("INSERT INTO t_gang (f_id, f_name, f_level, f_member_limit) VALUES (1, 'hall', 2, 40);");
    FactionData data;
    data.m_factionDB.m_nFactionLv = 2;
    EXPECT_EQ(data.GetPlayerCountLimit(), 40);
    data.m_factionDB.m_nFactionLv = 3;
    EXPECT_EQ(data.GetPlayerCountLimit(), 0) << "a level without a row";

    FactionCorePlayer core;
    EXPECT_EQ(core.m_nPost, 0);
    EXPECT_EQ(core.m_nPlayerID, -1);
    core.m_strPlayerName = "Lead";
    core.CleanUp();
    EXPECT_EQ(core.m_nPost, 255);
    EXPECT_EQ(core.m_strPlayerName, "");

    FactionProfile profile;
    EXPECT_EQ(profile.m_nWarRanking, 255);
    EXPECT_EQ(profile.m_nGuardianAnimalID, -1);
    EXPECT_EQ(FactionApplyJoinPlayer().m_nHeadID, 255);
    EXPECT_EQ(FactionFlagDB().m_nValue1, -1);
    profile.m_strFactionName = "Hall";
    FactionProfileList list;
    list.m_vecList.push_back(profile);
    FactionProfileList copy = list;
    list.m_vecList[0].m_strFactionName = "Other";
    EXPECT_EQ(copy.m_vecList[0].m_strFactionName, "Hall");

    BHFlagItem banner;
    banner.m_nSceneID = 20244;
    banner.m_strName = "Hall";
    banner.updateData(nullptr);
    EXPECT_EQ(banner.m_nSceneID, 20244);
    EXPECT_EQ(banner.m_strName, "Hall");
    BHFlagItem copied(banner);
    EXPECT_EQ(copied.m_strName, "Hall");
    EXPECT_EQ(copied.retainCount(), 1u);
    copied.CleanUp();
    EXPECT_EQ(copied.m_nSceneID, 0);
}
