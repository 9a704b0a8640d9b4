/*
 * Exercises the OpenServer data records from single rows up to whole answers, and then the request
 * senders. Rows are filled by hand or decoded from literal bytes, and are compared on size, field
 * order and copying. Whole answers are merged into a stored record through updateData, as happens
 * when a second answer follows a first. The senders run against the fixture's loopback server, and
 * what arrives there is compared byte for byte, message id included.
 */
#include <string>

#include "Records3Fixture.h"
#include "data/OpenServer/OSData.h"
#include "data/OpenServer/OpenServerDB.h"
#include "data/OpenServer/OpenServerData.h"
#include "data/OpenServer/OpenServerPacket.h"

namespace {

class OpenServerRecordsTest : public Records3Test {};

// Builds a ranking row from the four fields the tests compare, so that a ranking can be written as
// a braced list of calls.
PlayerRankDB rank(uint8_t job, const std::string& name, int value, int role) {
    PlayerRankDB row;
    row.m_nJob = job;
    row.m_strName = name;
    row.m_nRankValue = value;
    row.m_nRoleID = role;
    return row;
}

// Sets only the index and the text. The value, state and flag keep whatever the row's constructor
// gave them, so a test that compares those must set them itself.
LingQuDB award(uint8_t index, const std::string& text) {
    LingQuDB row;
    row.m_nAwardIndex = index;
    row.m_strAwardText = text;
    return row;
}

} // namespace

// A row's size is its fixed bytes plus the bytes of its text. The guild row has 13 fixed bytes, so
// the five letters of "guild" make 18. The maximum is the same fixed part plus 256, here 269. A
// new field in a row moves both numbers.
TEST_F(OpenServerRecordsTest, RowsSizeTheirFixedBytesPlusTheText) {
    OpenServerItemDB item;
    item.m_strTitle = "0123456789";
    PlayerRankDB player;
    MenPaiDB school;
    school.m_strName = "abc";
    LingQuDB claim;
    claim.m_strAwardText = "ab";
    BPRankDB guild;
    guild.m_strFactionName = "guild";
    // Carries the sizes as plain ints because the rows are of unrelated types; the label names the
    // row when a comparison fails.
    struct Case {
        const char* row;
        int size;
        int expected;
        int max;
        int expectedMax;
    };
    const Case cases[] = {
        {"item, 10-byte title", item.GetSize(), 13, OpenServerItemDB::GetMaxSize(), 259},
        {"player, empty name", player.GetSize(), 11, PlayerRankDB::GetMaxSize(), 267},
        {"school", school.GetSize(), 14, MenPaiDB::GetMaxSize(), 267},
        {"claim", claim.GetSize(), 11, LingQuDB::GetMaxSize(), 265},
        {"guild", guild.GetSize(), 18, BPRankDB::GetMaxSize(), 269},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.size, c.expected) << c.row;
        EXPECT_EQ(c.max, c.expectedMax) << c.row;
    }
}

TEST_F(OpenServerRecordsTest, GuildRowReadsItsBannerBeforeTheName) {
    // The layout is rank (1 byte), banner (4), text length (2), text, level (1), value (4) and
    // guardian (1), with high bytes first. The banner bytes 0, 0, 1, 2 therefore read as 0x0102,
    // and the length 0, 2 covers "Gx".
    const std::string body = bytes({3, 0, 0, 0x01, 0x02, 0, 2, 'G', 'x', 7, 0, 0, 0, 99, 4});
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    BPRankDB row;
    ASSERT_TRUE(row.Reads(in));
    EXPECT_EQ(row.m_nBPRank, 3);
    EXPECT_EQ(row.m_nBPBanner, 0x0102);
    EXPECT_EQ(row.m_strFactionName, "Gx");
    EXPECT_EQ(row.m_nFactionLevel, 7);
    EXPECT_EQ(row.m_nBPValue, 99);
    EXPECT_EQ(row.m_nGuardian, 4);
    // The 13 fixed bytes and 2 text bytes add up to the 15 bytes supplied, which ties GetSize to
    // the layout that Reads consumes.
    EXPECT_EQ(row.GetSize(), static_cast<int>(body.size()));
}

TEST_F(OpenServerRecordsTest, RowsReadWhatTheServerWritesAndRefuseAShortBody) {
    PlayerRankDB sent = rank(2, "name", -5, 4711);
    // The body comes from the record's own field list, so this is a round trip. Swapping two
    // fields in that list would go unnoticed here; the guild test above pins an order with literal
    // bytes.
    const std::string body = bodyOf(sent);
    {
        SocketInputStream in(body.data(), static_cast<int>(body.size()));
        PlayerRankDB read;
        ASSERT_TRUE(read.Reads(in));
        EXPECT_EQ(read.m_nJob, 2);
        EXPECT_EQ(read.m_strName, "name");
        // A negative value has to come back with its sign.
        EXPECT_EQ(read.m_nRankValue, -5);
        EXPECT_EQ(read.m_nRoleID, 4711);
    }
    {
        // The stream is told the body is one byte shorter than it is. The earlier fields still
        // fit, so Reads must report the failure that only the last field meets.
        SocketInputStream in(body.data(), static_cast<int>(body.size()) - 1);
        PlayerRankDB read;
        EXPECT_FALSE(read.Reads(in));
    }
}

TEST_F(OpenServerRecordsTest, RowsCopyEveryFieldAndIgnoreANullSource) {
    LingQuDB source = award(2, "reward");
    source.m_nAwardValue = 30;
    source.m_nAwardState = 1;
    source.m_nAwardFlag = 2;

    LingQuDB target = award(9, "kept");
    // A null source must leave the target as it was, hence the index 9 and the text "kept", which
    // differ from the source's values.
    target.updateData(nullptr);
    EXPECT_EQ(target.m_nAwardIndex, 9);
    EXPECT_EQ(target.m_strAwardText, "kept");

    target.updateData(&source);
    EXPECT_EQ(target.m_nAwardIndex, 2);
    EXPECT_EQ(target.m_strAwardText, "reward");
    EXPECT_EQ(target.m_nAwardValue, 30);
    EXPECT_EQ(target.m_nAwardState, 1);
    EXPECT_EQ(target.m_nAwardFlag, 2);

    // A copy is a row of its own: it owns its text and its reference count.
    LingQuDB copy(source);
    source.m_strAwardText = "changed";
    EXPECT_EQ(copy.m_strAwardText, "reward");
    EXPECT_EQ(copy.retainCount(), 1u);
}

// The second answer carries one row against the three stored. One row must remain: the list is
// replaced, neither appended to nor merged by rank.
TEST_F(OpenServerRecordsTest, PlayerRankingAnswerReplacesTheRanking) {
    OpenServerType1DB stored;
    OpenServerType1DB first;
    first.m_nType = 1;
    first.m_nIndex = 2;
    first.m_vecRanking = {rank(1, "a", 10, 1), rank(2, "b", 9, 2), rank(3, "c", 8, 3)};
    stored.updateData(&first);

    OpenServerType1DB second;
    second.m_nType = 1;
    second.m_nIndex = 2;
    second.m_nOwnRank = 4;
    second.m_nOwnValue = 77;
    second.m_dEndTime = 1.5e9;
    second.m_vecRanking = {rank(4, "d", 7, 4)};
    stored.updateData(&second);

    EXPECT_EQ(stored.m_nIndex, 2);
    EXPECT_EQ(stored.m_nOwnRank, 4);
    EXPECT_EQ(stored.m_nOwnValue, 77);
    EXPECT_EQ(stored.m_dEndTime, 1.5e9);
    ASSERT_EQ(stored.m_vecRanking.size(), 1u);
    EXPECT_EQ(stored.m_vecRanking[0].m_strName, "d");
}

// An empty list in an answer is information too: the two stored claim rows must go, although the
// new answer names none. Skipping empty lists in updateData would leave old rows on display.
TEST_F(OpenServerRecordsTest, RankingAnswerWithoutClaimRowsEmptiesTheStoredOnes) {
    OpenServerType2DB stored;
    OpenServerType2DB first;
    first.m_nType = 3;
    first.m_vecLingQu = {award(1, "x"), award(2, "y")};
    first.m_strRewardText = "old";
    stored.updateData(&first);
    ASSERT_EQ(stored.m_vecLingQu.size(), 2u);

    OpenServerType2DB second;
    second.m_nType = 3;
    second.m_strRewardText = "new";
    second.m_nRewardItem = 1001;
    second.m_nRewardCount = 5;
    second.m_nRewardState = 2;
    second.m_strTimeText = "time";
    second.m_dEndTime = 42;
    stored.updateData(&second);
    EXPECT_TRUE(stored.m_vecLingQu.empty());
    EXPECT_EQ(stored.m_strRewardText, "new");
    EXPECT_EQ(stored.m_nRewardItem, 1001);
    EXPECT_EQ(stored.m_nRewardCount, 5);
    EXPECT_EQ(stored.m_nRewardState, 2);
    EXPECT_EQ(stored.m_strTimeText, "time");
    EXPECT_EQ(stored.m_dEndTime, 42);

    // A record of another kind gives only its key.
    OpenServerType3DB guild;
    guild.m_nType = 7;
    guild.m_strRewardText = "guild";
    // The source is a type 3 record and the target a type 2 record. Type 7 is taken over, while
    // the reward text stays "new" even though both records have such a field.
    stored.updateData(&guild);
    EXPECT_EQ(stored.m_nType, 7);
    EXPECT_EQ(stored.m_strRewardText, "new");
}

TEST_F(OpenServerRecordsTest, ContentRecordsAreMadeByType) {
    struct Case {
        int type;
        bool player, school, guild;
    };
    // Types 2 and 6 are the tested ends of the school kind. Types 9 and 0 match none of the three
    // classes and still have to give a record, so a caller gets a non-null pointer for them as
    // well.
    const Case cases[] = {{1, true, false, false}, {2, false, true, false},  {6, false, true, false},
                          {7, false, false, true}, {9, false, false, false}, {0, false, false, false}};
    for (const Case& c : cases) {
        OpenServerDB* record = createOpenServerContent(c.type);
        ASSERT_NE(record, nullptr);
        // The casts tell the concrete class apart at run time; a type that made the wrong class
        // would fail in two columns.
        EXPECT_EQ(dynamic_cast<OpenServerType1DB*>(record) != nullptr, c.player) << c.type;
        EXPECT_EQ(dynamic_cast<OpenServerType2DB*>(record) != nullptr, c.school) << c.type;
        EXPECT_EQ(dynamic_cast<OpenServerType3DB*>(record) != nullptr, c.guild) << c.type;
    }
}

TEST_F(OpenServerRecordsTest, NoticeStartsEmpty) {
    OSData* notice = OSData::create();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->m_nCount, 0);
    EXPECT_EQ(notice->m_dNoticeValue, 0);
    // Looks at every entry, but samples its text arrays at single positions: index 19 of the
    // reward texts and index 0 of the line texts.
    for (const CST_CUIOSN& entry : notice->m_arrEntries) {
        EXPECT_EQ(entry.m_nPairCount, 0);
        EXPECT_TRUE(entry.m_strName.empty());
        EXPECT_TRUE(entry.m_arrRewardTexts[19].empty());
        EXPECT_TRUE(entry.m_arrLineTexts[0].empty());
    }
}

TEST_F(OpenServerRecordsTest, SendersWriteOneMessageEach) {
    // The set names the message ids to collect, and 5 is the number to wait for. Payloads are
    // compared in order of arrival, so the calls inside the lambda must keep the order of the
    // expectations below.
    const std::vector<std::string> sent = sentPayloads({51721, 51723, 51713, 51719, 20107}, 5, [] {
        OpenServerPacket::requestOpenServerUI();
        OpenServerPacket::requestOpenServerUIBoss();
        // Only the low byte of each argument goes.
        OpenServerPacket::requestOpenServerItem(0x103, 2);
        OpenServerPacket::requestOpenServerAward(5, 0x1FF);
        OpenServerPacket::requestLookPlayerAttributeInfo(-2);
    });
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[0], bytes({0, 0, 0xCA, 0x09}));
    EXPECT_EQ(sent[1], bytes({0, 0, 0xCA, 0x0B}));
    // The first four bytes are the message id, high byte first: 51713 is 0xCA01. The arguments
    // follow as one byte each, and 0x103 arrives as 3.
    EXPECT_EQ(sent[2], bytes({0, 0, 0xCA, 0x01, 3, 2}));
    EXPECT_EQ(sent[3], bytes({0, 0, 0xCA, 0x07, 5, 0xFF}));
    // This argument takes four bytes, unlike the two requests above, so -2 keeps its sign as
    // 0xFFFFFFFE.
    EXPECT_EQ(sent[4], bytes({0, 0, 0x4E, 0x8B, 0xFF, 0xFF, 0xFF, 0xFE}));
}
