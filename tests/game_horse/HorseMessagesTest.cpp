// The mount messages: what each leaves in the mount store and the own
// player's record, what it shows and what the HUD hears.
#include <string>
#include <vector>

#include "HorseFixture.h"
#include "Packets/horse/GCHorse.h"
#include "Packets/horse/GCHorseMessages.h"
#include "common/Packet/SocketIOStream.h"
#include "data/horse/NetHorseData.h"
#include "engine/base/Value.h"

using namespace horse_test;

namespace {

constexpr int kList = 50030;
constexpr int kDetail = 50032;
constexpr int kUpgrade = 50028;
constexpr int kAdvance = 50026;
constexpr int kLevel = 50014;
constexpr int kAddField = 50050;

// Records the calls instead of drawing. The overrides don't call the base versions, so no page
// opens and a test sees which notices a message caused, and in what order.
class RecordingHorseHud : public UIMainLogic {
public:
    void refreshHorseUI() override { ++horseRefreshes; }
    // Keeps whether data came with the call: false stands for a null pointer, which is how a
    // failed advance query reaches the HUD.
    void refreshHorseStrengthJJ(NetHorseJJData* data) override { advance.push_back(data != nullptr); }
    void refreshHorseStrengthTS(NetHorseTSData* data) override { level.push_back(data != nullptr); }
    void refreshUIStoreHouseHorse(int kind) override { stable.push_back(kind); }
    void showHorseData(NetHorseData* data) override { lookedUp = data; }
    // A counted reference keeps the data alive after the message handler has let go of it.
    engine::RefPtr<NetHorseData> lookedUp;
    int horseRefreshes = 0;
    std::vector<bool> advance;
    std::vector<bool> level;
    std::vector<int> stable;
};

class HorseMessagesTest : public HorseTest {
protected:
    void SetUp() override {
        HorseTest::SetUp();
        // The scene must be running before its HUD logic can be replaced. Messages received before
        // the replacement would not be recorded.
        runGameScene();
        hud = testsupport::installHudLogic<RecordingHorseHud>();
    }
    RecordingHorseHud* hud = nullptr;
};

// The text's id and a zero flag saying that no text follows. With the flag at 1 a text would come
// next, as the size test at the end counts.
std::string failure(int textId) {
    return int32(textId) + int8(0);
}

} // namespace

TEST_F(HorseMessagesTest, ListsFillTheirKindAndTheCarriedListSetsThePlayersMount) {
    receive(kList, listBody(4, 6, {listRow(31, 11, "stall", 0, true)}));
    auto* stall = horses().getHorseData(GOODS_TYPE_BOOTH)->objectForKeyAs<HorseDataItem>(31);
    ASSERT_NE(stall, nullptr) << "a stall row is 8 bytes longer";
    EXPECT_EQ(stall->m_nBoothValue2, 200);
    // If the two prices were not read for kind 4, this value would be 100, the first price.
    EXPECT_EQ(stall->m_nListLast, 9);
    EXPECT_EQ(horses().getBoothMaxNumber(), 6);

    // Row 21 has its riding byte at 1 and row 22 has it at 0, so the own player gets mount 21 with
    // model 11.
    receive(kList, listBody(2, 3, {listRow(21, 11, "first", 1), listRow(22, 12, "second", 0)}));
    EXPECT_EQ(carried().count(), 2u);
    EXPECT_EQ(own().m_nHorseID, 21) << "the ridden mount is the player's";
    EXPECT_EQ(own().m_nHorseModelID, 11);
    EXPECT_TRUE(own().m_bOnHorse);
    EXPECT_EQ(hud->stable, (std::vector<int>{4, 2}));

    // The capacity is taken over even though no row follows: it goes from 3 to 5 while the mounts
    // go from two to none.
    receive(kList, listBody(2, 5, {}));
    EXPECT_EQ(carried().count(), 0u) << "an empty list still empties its kind";
    EXPECT_EQ(horses().getPackageMaxNumber(), 5);
}

TEST_F(HorseMessagesTest, ADetailFillsOnlyACarriedMountAndKeepsFourEquipmentAndEightSkills) {
    receive(kList, listBody(2, 1, {listRow(21, 11, "first", 0)}));
    // Mount 99 is not in the carried list, so its detail must leave mount 21 unloaded and the HUD
    // without a call.
    receive(kDetail, detailBody(99, {7001}, {501}));
    EXPECT_EQ(hud->horseRefreshes, 0) << "a mount not carried changes nothing";
    EXPECT_FALSE(carriedMount(21)->m_bDetailLoaded);

    // Sends five equipment entries and nine skills, one more of each than a mount keeps.
    receive(kDetail,
            detailBody(21, {7001, 7001, 7001, 7001, 7001}, {501, 502, 501, 502, 501, 502, 501, 502, 501}));
    HorseDataItem* mount = carriedMount(21);
    EXPECT_TRUE(mount->m_bDetailLoaded);
    EXPECT_EQ(mount->m_nEquipCount, 4);
    EXPECT_EQ(mount->m_nSkillCount, 8);
    // The value 3 is the second single byte of an equipment entry, so the first index picks the
    // byte and the second the equipment.
    EXPECT_EQ(mount->m_nEquipBytes[1][0], 3);
    EXPECT_EQ(mount->m_nDetailLevel, 12);
    EXPECT_EQ(mount->m_nDetailValue10, 777);
    // 101 + 6 = 107. The attributes follow both lists, so this also shows that the surplus entries
    // were read past: 11 bytes of equipment and 8 of skill.
    EXPECT_EQ(mount->m_nAttribute[6], 107);
    EXPECT_EQ(hud->horseRefreshes, 1);
}

TEST_F(HorseMessagesTest, StrengtheningAnswersWithoutDataShowTheirText) {
    receive(kAdvance, int32(21) + int8(0) + failure(902));
    EXPECT_EQ(hud->advance, (std::vector<bool>{false})) << "the advance page still hears of it";
    receive(kLevel, int32(21) + int8(0) + failure(902));
    EXPECT_TRUE(hud->level.empty()) << "the level page does not";
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"No data", "No data"}));

    // The flag byte 1 makes the reader expect the data block instead of a failure text; the HUD
    // then gets a pointer that is not null.
    std::string advance = int32(21) + int8(1) + int16(2) + int32(12) + text("Steed");
    for (int i = 0; i < 9; ++i)
        advance += int32(i);
    advance += int16(3) + int16(10) + int32(0) + int16(5000) + int32(0) + int32(-4);
    receive(kAdvance, advance);
    EXPECT_EQ(hud->advance, (std::vector<bool>{false, true}));
}

TEST_F(HorseMessagesTest, UpgradeResultsShowTheirTextByTheArgumentCount) {
    // Result 1 picks text 900 and another result picks 901, while the argument count follows the
    // vector.
    auto upgrade = [](int kind, int result, const std::vector<std::string>& args) {
        std::string body = int32(21) + int8(kind) + int8(result) + int32(result == 1 ? 900 : 901) +
                           int8(static_cast<int>(args.size()));
        for (const std::string& arg : args)
            body += text(arg);
        return body;
    };
    receive(kUpgrade, upgrade(7, 0, {"a", "b", "c"}));
    EXPECT_TRUE(shownTexts().empty()) << "three arguments show nothing";
    receive(kUpgrade, upgrade(7, 0, {"a", "b"}));
    receive(kUpgrade, upgrade(1, 1, {"Steed"}));
    // The arguments replace $1 and $2 in order, so "Failed $1 $2" with a and b becomes "Failed a
    // b".
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Failed a b", "Upgraded Steed"}));
    // Three answers were handled, but just the successful one refreshed the mount window.
    EXPECT_EQ(hud->horseRefreshes, 1);

    // More than ten arguments are refused before anything runs.
    Packets::GCHorseUpgrade message;
    // Eleven arguments are one above the limit. Reads is tried directly first, then the same body
    // goes through receive to show that no handler ran: the refresh count stays at 1.
    const std::string body = upgrade(1, 1, std::vector<std::string>(11, "x"));
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    EXPECT_FALSE(message.Reads(in));
    receive(kUpgrade, body);
    EXPECT_EQ(hud->horseRefreshes, 1);
}

TEST_F(HorseMessagesTest, AddFieldCountsOnlyASuccessAndReleaseRemovesTheMount) {
    receive(kList, listBody(2, 1, {listRow(21, 11, "first", 0)}));
    // The first byte picks the store, 1 for carried and 2 for storage; the second is the result.
    // Here it is 0, so the capacity stays at 1.
    receive(kAddField, int8(1) + int8(0));
    EXPECT_EQ(horses().getPackageMaxNumber(), 1);
    receive(kAddField, int8(1) + int8(1));
    receive(kAddField, int8(2) + int8(1));
    EXPECT_EQ(horses().getPackageMaxNumber(), 2);
    EXPECT_EQ(horses().getStorageMaxNumber(), 1);
    // The first 2 comes from the list, the second from the carried success and the 3 from the
    // storage success. The failed request told the HUD nothing.
    EXPECT_EQ(hud->stable, (std::vector<int>{2, 2, 3}));

    receive(50042, int32(21) + int8(0) + text(std::string(64, 'k')));
    EXPECT_NE(carriedMount(21), nullptr) << "a failed release keeps the mount";
    EXPECT_TRUE(shownTexts().empty()) << "a text key too long for the display is refused";
    // A success has no text key after the result byte.
    receive(50042, int32(21) + int8(1));
    EXPECT_EQ(carriedMount(21), nullptr);
}

TEST_F(HorseMessagesTest, AStableLookUpReachesTheHudWithoutItsName) {
    std::string body = int32(kOwn) + int32(11) + int32(102) + text("named");
    for (int i = 0; i < 4; ++i)
        body += int32(0);
    body += int8(2) + int32(0) + int32(0) + int16(7) + std::string(16, '\0');
    for (int i = 0; i < 18; ++i)
        body += int32(i);
    // Equipment takes 8 bytes an entry here, not the 11 of a mount detail: id, a 16-bit value,
    // then two single bytes. The four parts end up in four parallel arrays, so the same index
    // belongs to the same equipment.
    body +=
        int8(2) + int32(7001) + int16(33) + int8(4) + int8(9) + int32(7002) + int16(44) + int8(3) + int8(8);
    body += int8(1) + int32(501);
    // Numbers 201 to 218 tell the second block from the first, which holds 0 to 17; the last index
    // of both is checked below.
    for (int i = 0; i < 18; ++i)
        body += int32(201 + i);
    receive(50062, body);
    NetHorseData* got = hud->lookedUp.get();
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->m_strName, "") << "the name is not copied";
    EXPECT_EQ(
        std::vector<int>({got->m_nValue1, got->m_nValue2, got->m_nValue3, got->m_nLevel, got->m_nBloodline,
                          got->m_nBlockA[17], got->m_nBlockB[0], got->m_nBlockB[17]}),
        (std::vector<int>{kOwn, 11, 102, 7, 2, 17, 201, 218}));
    auto ints = [](engine::Array* array) {
        // The cast is unchecked, so the arrays given here must hold Integer objects.
        std::vector<int> out;
        for (engine::Ref* ref : array->data())
            out.push_back(static_cast<engine::Integer*>(ref)->getValue());
        return out;
    };
    EXPECT_EQ(ints(got->m_arrEquipID.get()), (std::vector<int>{7001, 7002}));
    EXPECT_EQ(ints(got->m_arrEquipValue.get()), (std::vector<int>{33, 44}));
    EXPECT_EQ(ints(got->m_arrEquipQuality.get()), (std::vector<int>{4, 3}));
    EXPECT_EQ(ints(got->m_arrEquipLast.get()), (std::vector<int>{9, 8}));
    EXPECT_EQ(ints(got->m_arrSkillID.get()), (std::vector<int>{501}));
}

TEST_F(HorseMessagesTest, SizesFollowTheFlagsCountsAndTexts) {
    // The fields are set before the table below calls GetPacketSize, since that size depends on
    // flags, list lengths and texts.
    Packets::GCHorseAttributeJJ advance;
    advance.m_nFlag = 1;
    advance.m_strName = "abc";
    Packets::GCHorseAttributeJJ advanceFailed;
    advanceFailed.m_failure.m_nTextFlag = 1;
    advanceFailed.m_failure.m_strText = "xy";
    Packets::GCHorseAttributeTS level;
    level.m_nFlag = 2;
    Packets::GCHorseAttributeTS levelFailed;
    Packets::GCHorse detail;
    detail.m_strName = "n";
    detail.m_strText1 = "ab";
    detail.m_equip.m_list.resize(2);
    detail.m_skill.m_list.resize(3);
    Packets::GCHorseList stall;
    stall.m_nListKind = 4;
    stall.m_list.m_list.resize(1);
    stall.m_list.m_list[0].m_strName = "ab";
    Packets::GCHorseDown down;
    down.m_strKey = "key";
    // The expected sums split into fixed bytes, texts and entries. A stall list is 7 header bytes,
    // 18 for the row, 2 for the name "ab" and 8 for the two prices, 35 in all. The fixed part
    // already holds the two-byte length of each text.
    const struct {
        const char* what;
        int size;
        int expected;
    } cases[] = {
        {"advance data", advance.GetPacketSize(), 67 + 3},
        {"advance failure with its text", advanceFailed.GetPacketSize(), 12 + 2},
        {"level data", level.GetPacketSize(), 57},
        {"level failure", levelFailed.GetPacketSize(), 10},
        {"detail", detail.GetPacketSize(), 250 + 3 + 11 * 2 + 8 * 3},
        {"stall list", stall.GetPacketSize(), 7 + 18 + 2 + 8},
        {"failed dismount", down.GetPacketSize(), 7 + 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.size, c.expected) << c.what;
}
