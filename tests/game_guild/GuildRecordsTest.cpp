// The guild records read from message bodies: their fields, their wire sizes,
// and bodies that end early or announce more than they hold.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/faction/FactionDB.h"
#include "engine/base/Log.h"
#include "game_state/GameStateFixture.h"
#include "support/GuildBytes.h"
#include "support/WireBytes.h"

using testsupport::WireBytes;

namespace {

// What reading one body gave: whether it read cleanly and the record's size.
struct Outcome {
    // From readInto this is true only when Reads returned true and the stream did not fail either.
    // Both are asked because either one alone can signal a short body.
    bool read;
    // GetSize() of the record after the read, not the number of bytes taken from the stream. Tests
    // compare it with the body length to see whether the two agree.
    int size;
};

// Reads `body` into a fresh `Record`, then lets `check` look at it.
template <class Record>
Outcome readInto(const std::string& body, const std::function<void(Record&)>& check = nullptr) {
    Record record;
    // The stream is given a pointer into `body` and its length, so `body` has to outlive it; here
    // both last until the function returns.
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    // The && stops at a false Reads, so the stream's own state is asked for only after a read that
    // claims success.
    const bool read = record.Reads(in) && !in.IsFailed();
    // Runs after a failed read too, which lets a test look at the entries read before the body
    // ended. With the default nullptr the function object is empty and is skipped.
    if (check)
        check(record);
    return {read, record.GetSize()};
}

// Writes `sample` out by hand, reads it back into a fresh record and writes
// that again: the same bytes, of the given size, only when every field was
// read into its own member.
template <class Record, class Encode>
void expectRoundTrip(const char* name, const Record& sample, Encode encode, int size) {
    SCOPED_TRACE(name);
    // The encoder's result converts to std::string here, while the comparison further down calls
    // str() because it needs the string itself.
    const std::string bytes = encode(sample);
    EXPECT_EQ(static_cast<int>(bytes.size()), size);
    Record read;
    SocketInputStream in(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_TRUE(read.Reads(in));
    EXPECT_FALSE(in.IsFailed());
    // Comparing encoded bytes needs no equality operator on the record. Two swapped fields show up
    // only if the sample gives them different values, so a new field in a sample should not repeat
    // the value of a neighbour of the same width.
    EXPECT_EQ(encode(read).str(), bytes);
    // The size is asked of the record that was read, so it depends on the strings and vectors that
    // Reads filled in, not on those of the sample.
    EXPECT_EQ(read.GetSize(), size);
}

// The same player record travels in two layouts, so Reads and GetSize are static functions of a
// Form instead of members of the record. Form cannot be deduced and is named at the call; Encode
// is deduced from the argument.
template <class Form, class Encode>
void expectFormRoundTrip(const char* name, const FactionCorePlayer& sample, Encode encode, int size) {
    SCOPED_TRACE(name);
    const std::string bytes = encode(sample);
    EXPECT_EQ(static_cast<int>(bytes.size()), size);
    FactionCorePlayer read;
    SocketInputStream in(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_TRUE(Form::Reads(read, in));
    EXPECT_FALSE(in.IsFailed());
    EXPECT_EQ(encode(read).str(), bytes);
    EXPECT_EQ(Form::GetSize(read), size);
}

// The cut-off test counts bytes inside this record: "Ann" takes 2 + 3 bytes and "Elder" 2 + 5, a
// two-byte length before the text. Changing either string moves the place where that test has to
// cut.
FactionPlayer sampleMember() {
    FactionPlayer member;
    member.m_nPlayerID = 5;
    member.m_strPlayerName = "Ann";
    member.m_strTitle = "Elder";
    member.m_nContribution = 600;
    return member;
}

using GuildRecordsTest = GameStateTest;

// Counts message boxes, not occurrences: a box holding the text twice still adds one, since each
// comparison yields 0 or 1.
int reportsContaining(const std::string& text) {
    int count = 0;
    for (const auto& box : engine::messageBoxes())
        count += box.text.find(text) != std::string::npos;
    return count;
}

} // namespace

TEST_F(GuildRecordsTest, EachRecordReadsEveryFieldInWireOrderAndSizesItselfByItsStrings) {
    FactionProfile profile;
    profile.m_nFactionID = 31;
    profile.m_strFactionName = "Hall";
    profile.m_nMasterID = 77;
    profile.m_strMasterName = "Master";
    profile.m_nValue1 = 2;
    profile.m_nFlag1 = 3;
    profile.m_nMasterOnLine = 1;
    profile.m_nPlayerCount = 18;
    profile.m_nPlayerCountMax = 40;
    profile.m_nValue2 = 5;
    profile.m_nFlag2 = 6;
    profile.m_strText1 = "t1";
    profile.m_nValue3 = 8;
    profile.m_nFactionLv = 9;
    profile.m_nRecruitState = 10;
    profile.m_nValue4 = 11;
    profile.m_strText2 = "text2";
    profile.m_dGameMoney = 1500.5;
    profile.m_dProsperous = 88.25;
    profile.m_nGuardianAnimalID = 14;
    profile.m_nWarRanking = 1;
    profile.m_nRanking = 16;

    FactionPlayer member;
    member.m_nPlayerID = 5;
    member.m_strPlayerName = "Ann";
    member.m_nPlayerLv = 45;
    member.m_nHeadID = 3;
    member.m_nJob = 2;
    member.m_nOnLine = 1;
    member.m_nPost = 4;
    member.m_strTitle = "Elder";
    member.m_nValue1 = 6;
    member.m_nValue2 = 7;
    member.m_nValue3 = 8;
    member.m_nValue4 = 9;
    member.m_nValue5 = 10;
    member.m_nContribution = 600;

    FactionCorePlayer core;
    core.m_nPlayerID = 8;
    core.m_strPlayerName = "Lead";
    core.m_nPlayerLv = 50;
    core.m_nPost = 1;
    core.m_strTitle = "Boss";
    core.m_nContribution = 70;
    core.m_nJob = 3;
    // The city-master form is 8 bytes and the name, with no title, level or contribution. Those
    // are reset in the copy so that the sample holds just what this form carries.
    FactionCorePlayer master = core;
    master.m_strTitle.clear();
    master.m_nPlayerLv = 0;
    master.m_nContribution = 0;

    FactionSearchPlayer found;
    found.m_nPlayerID = 12;
    found.m_strPlayerName = "Bo";
    found.m_nPlayerLv = 33;
    found.m_nJob = 4;

    FactionPlayerContribution line;
    line.m_nPlayerID = 13;
    line.m_strPlayerName = "Cy";
    line.m_nPlayerLv = 20;
    line.m_nPost = 5;
    line.m_nOnLine = 1;
    line.m_nMoney = 100;
    line.m_nItemNum = 3;
    line.m_nContribution = 40;
    line.m_nProsperous = 9;
    line.m_nJuyuanLingNum = 2;

    FactionApplyJoinPlayer applicant;
    applicant.m_nPlayerID = 14;
    applicant.m_strPlayerName = "Di";
    applicant.m_nPlayerLv = 30;
    applicant.m_nJob = 2;
    applicant.m_nHeadID = 7;
    applicant.m_nShentong = 900;

    FactionFlagDB flag;
    flag.m_nFlag1 = 1;
    flag.m_nValue1 = 2;
    // The nine values are separate members, so pointers to them let one loop fill them with 10 to
    // 18. Distinct numbers make a swapped pair visible in the bytes; together they take 18 of the
    // record's 23.
    int16_t* flagValues[] = {&flag.m_nFlagValue1, &flag.m_nFlagValue2, &flag.m_nFlagValue3,
                             &flag.m_nFlagValue4, &flag.m_nFlagValue5, &flag.m_nFlagValue6,
                             &flag.m_nFlagValue7, &flag.m_nFlagValue8, &flag.m_nFlagValue9};
    for (int i = 0; i < 9; ++i)
        *flagValues[i] = static_cast<int16_t>(10 + i);

    FactionUpgradeInfo upgrade;
    upgrade.m_material1.m_dGameMoney = 1;
    upgrade.m_material1.m_dProsperous = 2;
    upgrade.m_material2.m_dGameMoney = 3;
    upgrade.m_material2.m_dProsperous = 4;
    // Ids and amounts are parallel vectors, so index i in both describes one item and they must
    // stay the same length. Two items add 2 * 8 bytes to the 20 of an empty material, giving 36;
    // m_material1 keeps no items and covers the bare 20.
    upgrade.m_material2.m_vecItemID = {41106, 41107};
    upgrade.m_material2.m_vecItemNum = {2, 5};
    upgrade.m_nPlayerCount = 60;
    upgrade.m_nAttack = 5;
    upgrade.m_nDefence = 6;
    upgrade.m_nHP = 7;
    upgrade.m_nValue5 = 8;
    upgrade.m_nValue6 = 9;
    upgrade.m_nValue7 = 10;
    upgrade.m_nValue8 = 11;
    upgrade.m_nHaveItemNum = 1;

    FactionWarGroup group;
    // Names and states pair up by index. Each guild costs its name and 3 bytes, so "Red" gives 6
    // and "Blue" 7, after one byte for the count.
    group.m_vecFactionName = {"Red", "Blue"};
    group.m_vecState = {1, 0};
    FactionWarDailyAward award;
    award.m_vecItemID = {11, 12};
    award.m_vecItemNum = {1, 3};
    FactionMijingDamageRank rank;
    rank.m_nRank = 2;
    rank.m_strPlayerName = "Ed";
    rank.m_dDamage = 12345.5;
    FactionMijingSkillPos cells;
    // Parallel again: the cells are (4, 5) and (6, 7). At 4 bytes a cell plus the count byte that
    // makes 9.
    cells.m_vecPosX = {4, 6};
    cells.m_vecPosY = {5, 7};

    BHFlagDB header;
    header.m_nFlag1 = 1;
    header.m_strFlagName = "Wolf";
    header.m_nFlagValue = 3;
    header.m_nBonus1 = 4;
    header.m_nBonus2 = 5;
    header.m_nBonus3 = 6;
    header.m_nValue1 = 7;
    header.m_nBonus4 = 8;
    header.m_nBonus5 = 9;
    header.m_nBonus6 = 10;
    BHFlagItem banner;
    banner.m_nValue1 = 1;
    banner.m_nSceneID = 20244;
    banner.m_nPosX = 3;
    banner.m_nPosY = 4;
    banner.m_nValue2 = 5;
    banner.m_strName = "Hall";
    banner.m_nPercent = 60;
    banner.m_nLeftTime = 90;
    FactionRecommendListItem recommended;
    recommended.m_nFactionID = 31;
    recommended.m_strFactionName = "Hall";
    recommended.m_nFactionLv = 3;
    recommended.m_nPower = 4000;
    recommended.m_nGuardianAnimalID = 5;
    recommended.m_nGuardianAnimalRewardLv = 6;
    recommended.m_nWarRanking = 1;

    // The sum is written out in parts so a mismatch can be traced: 64 fixed bytes, then the text
    // of "Hall", "Master", "t1" and "text2". The length prefixes are already in the fixed part.
    expectRoundTrip("guild list entry: 64 and its four strings", profile, guildbytes::profile,
                    64 + 4 + 6 + 2 + 5);
    expectRoundTrip("member: 28 and two strings", member, guildbytes::member, 28 + 3 + 5);
    expectFormRoundTrip<FactionCorePlayer_GCFactionOther>(
        "core member, guild-profile form: 16 and two strings", core, guildbytes::coreOther, 16 + 4 + 4);
    expectFormRoundTrip<FactionCorePlayer_GCFactionCityMaster>(
        "core member, city-master form: 8 and the name", master, guildbytes::coreCityMaster, 8 + 4);
    expectRoundTrip("player found: 9 and the name", found, guildbytes::searchPlayer, 9 + 2);
    expectRoundTrip("contribution line: 28 and the name", line, guildbytes::contribution, 28 + 2);
    expectRoundTrip("application: 14 and the name", applicant, guildbytes::applicant, 14 + 2);
    expectRoundTrip("banner of a shown guild", flag, guildbytes::flag, 23);
    expectRoundTrip("upgrade: 34 and two materials", upgrade, guildbytes::upgradeInfo, 34 + 20 + 36);
    expectRoundTrip("war group: per guild its name and 3", group, guildbytes::warGroup, 1 + 6 + 7);
    expectRoundTrip("daily award", award, guildbytes::dailyAward, 17);
    expectRoundTrip("ranking line: 11 and the name", rank, guildbytes::damageRank, 11 + 2);
    expectRoundTrip("skill cells", cells, guildbytes::skillPos, 9);
    expectRoundTrip("banner window header: 23 and the name", header, guildbytes::bannerHeader, 23 + 4);
    expectRoundTrip("planted banner: 26 and the name", banner, guildbytes::banner, 26 + 4);
    expectRoundTrip("recommended guild: 20 and the name", recommended, guildbytes::recommended, 20 + 4);

    // Upper bounds reckon 256 bytes of text for a string: a guild list entry is 64 + 4 * 256 =
    // 1088. A list multiplies the largest entry by its capacity and adds the width of its count,
    // so 6 * 1088 + 4 for guilds, whose count takes four bytes, and + 1 where the count is a
    // single byte.
    const struct {
        const char* name;
        int size;
        int expected;
    } maxima[] = {
        {"FactionProfile", FactionProfile::GetMaxSize(), 1088},
        {"FactionProfileList", FactionProfileList::GetMaxSize(), 6 * 1088 + 4},
        {"FactionPlayerList", FactionPlayerList::GetMaxSize(), 7 * 540 + 4},
        {"FactionCorePlayerList_GCFactionOther", FactionCorePlayerList_GCFactionOther::GetMaxSize(),
         20 * 528 + 1},
        {"FactionCorePlayerList_GCFactionCityMaster", FactionCorePlayerList_GCFactionCityMaster::GetMaxSize(),
         20 * 264 + 1},
        {"FactionSearchPlayerList", FactionSearchPlayerList::GetMaxSize(), 5 * 265 + 1},
        {"FactionPlayerContributionList", FactionPlayerContributionList::GetMaxSize(), 7 * 284 + 4},
        {"FactionUpgradeInfo", FactionUpgradeInfo::GetMaxSize(), 234},
        {"FactionWarGroupList", FactionWarGroupList::GetMaxSize(), 16 * 1037 + 1},
        {"FactionMijingDamageRankingList", FactionMijingDamageRankingList::GetMaxSize(), 10 * 267 + 1},
        {"FactionMijingSkillPos", FactionMijingSkillPos::GetMaxSize(), 257},
        {"BHFlagItem", BHFlagItem::GetMaxSize(), 282},
        {"FactionRecommendList", FactionRecommendList::GetMaxSize(), 829},
    };
    for (const auto& m : maxima)
        EXPECT_EQ(m.size, m.expected) << m.name;
    // None of the well-formed reads above may raise a message box.
    EXPECT_TRUE(engine::messageBoxes().empty());
}

TEST_F(GuildRecordsTest, ListsReadEveryEntryTheyAnnounceAndAnEmptyListIsItsCount) {
    // One more than the six entries that FactionProfileList::GetMaxSize() allows for, to show that
    // the capacity bounds that figure and not the read.
    std::vector<FactionProfile> seven(7);
    for (int i = 0; i < 7; ++i) {
        seven[i].m_nFactionID = 100 + i;
        seven[i].m_strFactionName = "G" + std::to_string(i);
    }
    // The template argument is the type of the leading count, which must match what the list
    // reads: four bytes here.
    const std::string page = guildbytes::list<int32_t>(seven, guildbytes::profile);
    const Outcome whole = readInto<FactionProfileList>(page, [](FactionProfileList& list) {
        EXPECT_EQ(list.m_nCount, 7);
        // ASSERT leaves only this lambda, not the test, but that is enough to keep the index 6
        // below from running past a shorter list.
        ASSERT_EQ(list.m_vecList.size(), 7u) << "the page size 6 is not enforced";
        EXPECT_EQ(list.m_vecList[6].m_strFactionName, "G6");
    });
    EXPECT_TRUE(whole.read);
    EXPECT_EQ(whole.size, static_cast<int>(page.size()));

    // Each case carries its own reader because the record types differ, and std::function gives
    // them one signature. An empty list must report just the width of its count: 4, 2 or 1 bytes.
    // The first case shows that a count of -3 reads cleanly as no items, leaving 8 + 8 + 4 = 20.
    const struct {
        const char* name;
        std::string body;
        std::function<Outcome(const std::string&)> read;
        int size;
    } cases[] = {
        {"upgrade material with a negative count", WireBytes().f64(10).f64(20).i32(-3),
         [](const std::string& b) { return readInto<FactionUpgradeMaterial>(b); }, 20},
        {"no guilds", WireBytes().i32(0),
         [](const std::string& b) { return readInto<FactionProfileList>(b); }, 4},
        {"no members", WireBytes().i32(0),
         [](const std::string& b) { return readInto<FactionPlayerList>(b); }, 4},
        {"no contributions", WireBytes().i32(0),
         [](const std::string& b) { return readInto<FactionPlayerContributionList>(b); }, 4},
        {"no applications", WireBytes().i16(0),
         [](const std::string& b) { return readInto<FactionApplyJoinPlayerList>(b); }, 2},
        {"no core members", WireBytes().u8(0),
         [](const std::string& b) { return readInto<FactionCorePlayerList>(b); }, 1},
        {"two city masters in their form",
         WireBytes().u8(2).u8(1).i32(8).text("Lead").u8(2).u8(2).i32(9).text("Vi").u8(1),
         [](const std::string& b) {
             // readInto cannot serve here, because this layout is reached through static functions
             // that take the list. In the body an entry is the post, the id, the name and one more
             // byte, so "Lead" takes 12 bytes and "Vi" 10; with the count that is 23.
             FactionCorePlayerList list;
             SocketInputStream in(b.data(), static_cast<int>(b.size()));
             const bool read = FactionCorePlayerList_GCFactionCityMaster::Reads(list, in);
             EXPECT_EQ(list.m_vecList.size(), 2u);
             EXPECT_EQ(list.m_vecList[1].m_strPlayerName, "Vi");
             EXPECT_EQ(list.m_vecList[1].m_nPost, 2);
             // The type is spelled out because a lambda without a declared return type cannot
             // deduce one from a bare braced list.
             return Outcome{read, FactionCorePlayerList_GCFactionCityMaster::GetSize(list)};
         },
         1 + 8 + 4 + 8 + 2},
        {"no players found", WireBytes().u8(0),
         [](const std::string& b) { return readInto<FactionSearchPlayerList>(b); }, 1},
        {"no war groups", WireBytes().u8(0),
         [](const std::string& b) { return readInto<FactionWarGroupList>(b); }, 1},
        {"no ranking", WireBytes().u8(0),
         [](const std::string& b) { return readInto<FactionMijingDamageRankingList>(b); }, 1},
        {"no recommendations", WireBytes().u8(0),
         [](const std::string& b) { return readInto<FactionRecommendList>(b); }, 1},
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
}

TEST_F(GuildRecordsTest, ABodyThatEndsInsideAnEntryFailsTheReadAndCountsReserveNothing) {
    // The whole record is 28 + 3 + 5 = 36 bytes; the cut below keeps the first 19.
    const std::string member = guildbytes::member(sampleMember());
    // Cut inside the title: its count promises five bytes, two are there.
    const std::string cut = member.substr(0, 4 + 5 + 2 + 4 + 2 + 2);
    EXPECT_FALSE(readInto<FactionPlayer>(cut).read);

    // A page announcing two billion members holding one stops after it.
    const Outcome huge =
        readInto<FactionPlayerList>(WireBytes().i32(0x7FFFFFFF).raw(member),
                                    [](FactionPlayerList& list) { EXPECT_EQ(list.m_vecList.size(), 1u); });
    // The list held the one complete member when the body ran out, so entries must be added as
    // they are read. Reserving room for the announced count up front would ask for memory for two
    // billion records.
    EXPECT_FALSE(huge.read);
    // The four bytes after the count are less than the 8 that one item needs, so the read must
    // fail instead of returning a half-filled material.
    EXPECT_FALSE(readInto<FactionUpgradeMaterial>(WireBytes().f64(1).f64(2).i32(0x7FFFFFFF).i32(1)).read);
    // Three guilds are announced and one is present.
    EXPECT_FALSE(readInto<FactionWarGroup>(WireBytes().u8(3).text("Red").u8(1)).read);
}

TEST_F(GuildRecordsTest, AnApplicationListAnnouncingMoreThan512ReadsAndCounts512AfterOneReport) {
    // 600 entries follow a two-byte count, 88 more than the list keeps.
    std::string body = WireBytes().i16(600);
    FactionApplyJoinPlayer applicant;
    applicant.m_strPlayerName = "ap";
    applicant.m_nHeadID = 7;
    for (int i = 0; i < 600; ++i) {
        // The id equals the position, so the check on entry 511 also proves that none was skipped
        // or shifted.
        applicant.m_nPlayerID = i;
        body += guildbytes::applicant(applicant).str();
    }
    // Only the id changes between entries, so the last one gives the size of them all: 14 + 2 for
    // "ap", 16 bytes.
    const int entry = static_cast<int>(guildbytes::applicant(applicant).size());
    const Outcome outcome = readInto<FactionApplyJoinPlayerList>(body, [](FactionApplyJoinPlayerList& list) {
        // m_nCount keeps the announced number while readCount() gives the entries actually held.
        // Loops over m_arrList need the latter, or they would run past index 511.
        EXPECT_EQ(list.m_nCount, 600);
        EXPECT_EQ(list.readCount(), 512);
        EXPECT_EQ(list.m_arrList[511].m_nPlayerID, 511);
        EXPECT_EQ(list.m_arrList[0].m_nHeadID, 7);
    });
    // Going over the limit is not a read failure, although 88 entries stay unread in the body.
    EXPECT_TRUE(outcome.read);
    EXPECT_EQ(outcome.size, 2 + 512 * entry) << "so the size check refuses the 600-entry body";
    // The record reports 2 + 512 * 16 = 8194 bytes against a body of 2 + 600 * 16 = 9602. Code
    // comparing the two relies on this difference to notice the overlong list.
    EXPECT_NE(outcome.size, static_cast<int>(body.size()));
    // One report for the whole list, not one for each entry over the limit.
    EXPECT_EQ(reportsContaining("Faction Apply Join Player Num 600>512"), 1);
    EXPECT_EQ(FactionApplyJoinPlayerList::GetMaxSize(), 512 * 270 + 2);
}

TEST_F(GuildRecordsTest, DefaultsCleanUpCopiesAndTheMemberLimitOfTheGuildLevel) {
    // The row's id and level differ on purpose of the lookup: level 2 finds the limit 40 only if
    // the search goes by f_level, not by f_id.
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
    // CleanUp does not restore the constructed state: the post starts at 0 but is 255 afterwards,
    // so a cleaned record and a new one are not interchangeable.
    core.CleanUp();
    EXPECT_EQ(core.m_nPost, 255);
    EXPECT_EQ(core.m_strPlayerName, "");

    FactionProfile profile;
    // Defaults vary by field, 255 for some and -1 for others, so a test for "not set" has to use
    // the value of that very field.
    EXPECT_EQ(profile.m_nWarRanking, 255);
    EXPECT_EQ(profile.m_nGuardianAnimalID, -1);
    EXPECT_EQ(FactionApplyJoinPlayer().m_nHeadID, 255);
    EXPECT_EQ(FactionFlagDB().m_nValue1, -1);
    profile.m_strFactionName = "Hall";
    FactionProfileList list;
    list.m_vecList.push_back(profile);
    // The copy must own its entries: renaming the guild in the original afterwards leaves "Hall"
    // in the copy.
    FactionProfileList copy = list;
    list.m_vecList[0].m_strFactionName = "Other";
    EXPECT_EQ(copy.m_vecList[0].m_strFactionName, "Hall");

    BHFlagItem banner;
    banner.m_nSceneID = 20244;
    banner.m_strName = "Hall";
    // A null source is accepted and leaves the banner as it was, rather than clearing it.
    banner.updateData(nullptr);
    EXPECT_EQ(banner.m_nSceneID, 20244);
    EXPECT_EQ(banner.m_strName, "Hall");
    BHFlagItem copied(banner);
    EXPECT_EQ(copied.m_strName, "Hall");
    // The copy starts with a reference count of its own at 1.
    EXPECT_EQ(copied.retainCount(), 1u);
    // Cleaning sets the scene id to 0, not to the -1 that some other records use for an id.
    copied.CleanUp();
    EXPECT_EQ(copied.m_nSceneID, 0);
}
