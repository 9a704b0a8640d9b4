// The arena's wire bodies, their size checks and the two handlers that act.
#include <gtest/gtest.h>

#include <string>

#include "ArenaFixture.h"
#include "data/arena/ShengWangData.h"
#include "engine/base/Array.h"
#include "manager/ui/uimain/duel/UIDuelTips.h"
#include "support/LayoutSource.h"

using namespace arena_test;

namespace {

// Ids that more than one check uses. readBody creates the message for an id and parses the body
// directly, while runs and receive push the body through the receive path to the listeners.
constexpr int kState = 85702;
constexpr int kShopList = 53252;
constexpr int kFight = 85718;

// 13 bytes: 4 + 4 + 1 + 4, with the arguments in wire order.
std::string shopRow(int value1, int model, int value2, int price) {
    return int32(value1) + int32(model) + int8(value2) + int32(price);
}

// The four amounts differ, so a panel that shows the wrong one is noticed: the first, 11, is the
// one read back through getAmount(1).
std::string fightResult(int win, int chest, int rank) {
    return int8(win) + text("won") + int32(11) + int32(22) + int32(33) + int32(44) + int32(chest) +
           int32(rank);
}

class ArenaMessagesTest : public ArenaTest {};

} // namespace

TEST_F(ArenaMessagesTest, BodiesReadToTheirComputedSizes) {
    struct Case {
        const char* name;
        int id;
        std::string body;
    };
    // Bodies with a repeated part carry its count in front, so a case's count and its rows must
    // agree. The item count of -3 is followed directly by the mount flag, because no item may be
    // read for it.
    const Case cases[] = {
        {"no opponents, no chests", kState, arenaState(1, {})},
        {"a rider without a mount ends after the flag", kState, arenaState(1, {player(1, "ab", 3)})},
        {"a rider with its mount and two items", kState,
         arenaState(1, {player(-4, "cd", 0, 77, {901, 902})})},
        {"fifteen opponents and two chests", kState, arenaState(2, players(15), 15, {{1, 501}, {2, 502}})},
        {"a negative item count reads as none", kState,
         arenaState(1, {int32(1) + text("x") + int32(0) + int32(0) + int32(0) + int32(1) + int8(0) +
                        int32(-3) + int8(0)})},
        {"extra challenge", 85704, int32(4) + int8(0) + int32(30)},
        {"clear time", 85706, int32(0)},
        {"ranking of two", 85708,
         int32(2) + int32(1) + int32(1) + text("a") + int32(5) + int32(2) + int32(2) + text("bcd") +
             int32(6) + int32(0) + int8(0)},
        {"one player's record", 85710, player(3, "e", 2, 5)},
        {"fight result", kFight, fightResult(1, 0, 9)},
        {"pending reward", 85720, int32(1) + int32(2)},
        {"shop list of two", kShopList,
         int8(3) + int8(2) + shopRow(1, 2, 3, 4) + shopRow(5, 6, 7, 8) + int32(9)},
        {"purchase", 53254, int32(0) + int8(0) + int32(70) + int8(0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The message computes its size from the fields it read, so a field left out of that sum
        // shows up here even when parsing succeeded.
        const Read whole = readBody(c.id, c.body);
        EXPECT_TRUE(whole.read);
        EXPECT_EQ(whole.size, static_cast<int>(c.body.size()));
        EXPECT_TRUE(runs(c.id, c.body));
        // One byte missing or one too many must keep the message from its listeners, so the size
        // has to match exactly and not merely suffice.
        EXPECT_FALSE(runs(c.id, c.body.substr(0, c.body.size() - 1))) << "truncated";
        EXPECT_FALSE(runs(c.id, c.body + int8(0))) << "overlong";
    }
    // 37 bytes up to and including the opponent count, then 2 + 4 + 4 + 1 for the tail with its
    // chest count.
    EXPECT_EQ(arenaState(1, {}).size(), 48u);
    EXPECT_EQ(player(1, "ab", 3).size(), 27u + 2u + 1u) << "the flag and no mount";
    // 27 fixed bytes include the name's 2-byte length; then come 2 for the name, 16 for one item
    // and 6 for the flag with its mount.
    EXPECT_EQ(player(1, "ab", 3, 9, {1}).size(), 27u + 2u + 16u + 6u);
}

TEST_F(ArenaMessagesTest, AStateWithMoreThanFifteenOpponentsIsRefusedWhole) {
    // The count says 16 and 16 opponents follow, so the body is consistent and the limit is the
    // reason for refusing it.
    const std::string sixteen = arenaState(1, players(16));
    EXPECT_FALSE(readBody(kState, sixteen).read);
    EXPECT_FALSE(runs(kState, sixteen));
    EXPECT_TRUE(runs(kState, arenaState(1, players(15))));
}

TEST_F(ArenaMessagesTest, AShopListReplacesTheStoredRows) {
    // Taken once and read after every receive, so the handler has to refill this same array
    // object.
    engine::Array& rows = *state().getShengWangShopDatas();
    receive(kShopList, int8(1) + int8(2) + shopRow(1, 2001, 3, 40) + shopRow(5, 2002, 7, 80) + int32(9));
    ASSERT_EQ(rows.count(), 2u);
    // Index 1 is the second wire row (5, 2002, 7, 80), whose four values differ so that swapped
    // fields are caught.
    auto* second = dynamic_cast<ShengWangData*>(rows.objectAtIndex(1));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->m_nShopValue1, 5);
    EXPECT_EQ(second->m_nShopID, 2002);
    EXPECT_EQ(second->m_nShopValue2, 7);
    EXPECT_EQ(second->m_nShopValue3, 80);

    receive(kShopList, int8(1) + shopRow(9, 2009, 0, 1) + int32(9));
    // A count of 0 still has the trailing number after it, 6 bytes in all.
    receive(kShopList, int8(2) + int8(0) + int32(9));
    EXPECT_EQ(rows.count(), 0u) << "an empty list empties the shop";
}

TEST_F(ArenaMessagesTest, AFightResultWithoutAGameSceneOnlyEndsTheGuideDuel) {
    // Set beforehand, so that the false read below can come only from the handler.
    state().setDuelGuide(true);
    receive(kFight, fightResult(1, 0, 9));
    EXPECT_FALSE(state().getDuelGuide());
}

TEST_F(ArenaMessagesTest, AFightResultInTheGameFillsTheHudsResultPanel) {
    // The layout has to exist before the result arrives, because the panel is built from it then.
    // It names the nodes this test reads and little else.
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Duel/UIDuelTips.ccbi", R"(
node UIDuelTips
  node CCLabelTTF root UIDuelPMTxt
  node CCLabelTTF root UIDuelPMTxt1
  node CCLabelTTF root UIDuelHDTxt1
  node CCLabelTTF root UIDuelHDTxt4
  node CCLayer root UIDuelTipsNode01
  node CCLayer root UIDuelTipsNode02
)");
    UIMain_0316* hud = runGameScene();
    state().setDuelGuide(true);
    // A lost fight with chest 0, which selects the panel's no-item node over its item node.
    receive(kFight, fightResult(0, 0, 9));
    EXPECT_FALSE(state().getDuelGuide());
    auto* panel = dynamic_cast<UIDuelTips*>(hud->getUIMainLogic()->getHostedWindow("UIDuelTips"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getAmount(1)->getString(), "11");
    EXPECT_FALSE(panel->getItemNode()->isVisible()) << "no chest";
    EXPECT_TRUE(panel->getNoItemNode()->isVisible());
}
