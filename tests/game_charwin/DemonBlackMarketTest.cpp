// The demon black market: its update message, the window the update opens
// and fills over the HUD, the trades with their confirmation and effects,
// and the new-offers request.
#include <string>
#include <vector>

#include "CharWinFixture.h"
#include "data/DataManager.h"
#include "data/DemonBlackMarket/DemonBlackMarketData.h"
#include "data/DemonBlackMarket/DemonUpdateItem.h"
#include "engine/graphics/ProgressTimer.h"
#include "manager/ui/uimain/DemonBlackMarket/UIDemonBlackMarketLogic.h"
#include "manager/ui/uimain/DemonBlackMarket/UIGameplayYdhs.h"
#include "manager/ui/uimain/DemonBlackMarket/UIGameplayYdhsItem01.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "support/LayoutSource.h"
#include "support/RaisedEvents.h"
#include "support/TipsLayouts.h"

using namespace charwin_test;
using testsupport::GameServerPeer;

namespace {

// The tests feed kUpdate to the client as a received message; the three numbers after it are
// looked up among the bodies the client sent.
constexpr int kUpdate = 85066;
constexpr int kAsk = 85061;
constexpr int kTrade = 85065;
constexpr int kNewOffers = 85067;
// The HUD index where market() finds the logic under test.
constexpr int kMarketSlot = 47;
// These ids must match the goods rows inserted by moreRows, whose names the tests expect on the
// rows and in the confirmation.
constexpr int kPelt = 7101;
constexpr int kFang = 7102;

// One entry of an update. Entries are read in pairs: the first of a pair is what the player gives,
// the second what he gets.
struct Offer {
    int count;
    int goods;
};

// An update with valid 1.
std::string update(int tier, int progress, const std::vector<Offer>& items, int count1 = 3, int count2 = 10) {
    // The body is four single bytes, five bytes for each entry and two 16-bit counts. The entry
    // count comes from the list itself, so it always agrees with what follows.
    std::string body = GameServerPeer::int8(1) + GameServerPeer::int8(tier) + GameServerPeer::int8(progress) +
                       GameServerPeer::int8(static_cast<int>(items.size()));
    for (const Offer& item : items)
        body += GameServerPeer::int8(item.count) + GameServerPeer::int32(item.goods);
    return body + GameServerPeer::int16(count1) + GameServerPeer::int16(count2);
}

// Even entries are 5 Pelt and odd ones 1 Fang, so each complete pair reads "5 Pelt for 1 Fang". An
// odd number leaves a last Pelt entry without a partner.
std::vector<Offer> offers(int entries) {
    std::vector<Offer> out;
    for (int i = 0; i < entries; ++i)
        out.push_back(i % 2 ? Offer{1, kFang} : Offer{5, kPelt});
    return out;
}

class DemonBlackMarketTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        // Each layout is written under both folder names, before a test body sends the first
        // update and so opens the window.
        for (const char* name : {"Gameplay/UIGameplayYdhs", "Gameplay/UIGameplayYdhsItem01",
                                 "Gameplay/UIGameplayYdhsani", "Action/UIItemAction1"})
            for (const char* folder : {"Files", "Files_mini"})
                testsupport::writeStandinLayout(temp, name, folder);
        testsupport::writeTipsLayouts(temp);
    }
    // Adds to the base rows instead of replacing them. The text row has four markers, filled in
    // the order count and name given, then count and name received.
    std::string moreRows() const override {
        return CharacterTest::moreRows() +
               "INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n, f_kind, f_position, f_ico, f_big_ico) "
               "VALUES "
               "(7101, 'Pelt', 'Pelt', 1, 0, 71, 71), (7102, 'Fang', 'Fang', 1, 0, 72, 72);"
               "INSERT INTO t_language_flash (id, f_text) VALUES (100176, 'Give %s %s for %s %s?');";
    }
    UIDemonBlackMarketLogic* market() const {
        return dynamic_cast<UIDemonBlackMarketLogic*>(hud->getUILogic(kMarketSlot));
    }
    UIGameplayYdhs* window() const { return market()->getWindow(); }
    // The row widget is expected as the first child of its holder; a missing or empty holder gives
    // null. The window must be open, since window() is used unchecked.
    UIGameplayYdhsItem01* row(std::size_t i) const {
        engine::Node* holder = window()->getRowHolder(i);
        return holder && holder->getChildrenCount() > 0
                   ? dynamic_cast<UIGameplayYdhsItem01*>(holder->getChildren()->objectAtIndex(0))
                   : nullptr;
    }
    // The exchange effects now on the row holder.
    std::size_t effects(std::size_t i) const {
        // The row shares its holder with the effects, so it is taken off the count: a holder with
        // a row and one effect has two children and gives 1.
        engine::Node* holder = window()->getRowHolder(i);
        return holder->getChildrenCount() - (row(i) ? 1 : 0);
    }
};

} // namespace

TEST_F(DemonBlackMarketTest, UpdatesStoreTheOfferAndAnInvalidOneChangesNothing) {
    Raised heard({UIDemonBlackMarketLogic::kUpdateEvent});
    DemonBlackMarketData& data = *DataManager::getInstance()->m_pDemonBlackMarketData.get();
    // The counts are chosen to show the field's sign and width: -2 must stay negative, and 300
    // would not fit in one byte.
    receive(kUpdate, update(2, 10, offers(6), -2, 300));
    // 4 bytes of head, 6 entries of 5 bytes and 4 bytes of counts make 38.
    EXPECT_EQ(update(2, 10, offers(6)).size(), 38u);
    EXPECT_EQ(heard.counts[UIDemonBlackMarketLogic::kUpdateEvent], 1);
    EXPECT_EQ(data.m_nTier, 2);
    EXPECT_EQ(data.m_nProgress, 10);
    EXPECT_EQ(data.m_nItemCount, 6);
    EXPECT_EQ(data.m_nCount1, -2);
    EXPECT_EQ(data.m_nCount2, 300);
    ASSERT_EQ(data.m_arrItems->count(), 6u);
    auto* first = dynamic_cast<DemonUpdateItem*>(data.m_arrItems->objectAtIndex(0));
    auto* second = dynamic_cast<DemonUpdateItem*>(data.m_arrItems->objectAtIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->m_nCount, 5);
    EXPECT_EQ(first->m_nGoodsID, kPelt);
    EXPECT_EQ(second->m_nGoodsID, kFang);
    EXPECT_EQ(window()->getCount()->getString(), "-2/300");
    // Row 0 takes entries 0 and 1, the given goods in the first name and the received goods in the
    // second.
    EXPECT_EQ(row(0)->getName01()->getString(), "Pelt");
    EXPECT_EQ(row(0)->getName02()->getString(), "Fang");

    // Valid 0: five bytes, nothing stored, nothing raised.
    receive(kUpdate, GameServerPeer::int8(0) + GameServerPeer::int32(0x01020304));
    EXPECT_EQ(heard.counts[UIDemonBlackMarketLogic::kUpdateEvent], 1);
    EXPECT_EQ(data.m_nTier, 2);
    EXPECT_EQ(data.m_arrItems->count(), 6u);
}

TEST_F(DemonBlackMarketTest, TheTierBarAndTheFullText) {
    struct Case {
        int tier;
        int progress;
        float percent;
        bool full;
    };
    // The bar measures progress within its tier. Tier 2 reads 0 at 8 and 40 at 10, 20 for each
    // point; tier 3 reads 75 at 16 and 100 at 17. Progress 8 is a full bar in tier 1 but an empty
    // one in tier 2, and a full bar shows the text in tier 3, not in tier 1.
    for (const Case& c : {Case{2, 10, 40, false}, Case{3, 17, 100, true}, Case{3, 16, 75, false},
                          Case{1, 8, 100, false}, Case{2, 8, 0, false}}) {
        SCOPED_TRACE(c.tier * 100 + c.progress);
        receive(kUpdate, update(c.tier, c.progress, offers(2)));
        ASSERT_NE(market()->getTierBar(), nullptr);
        EXPECT_FLOAT_EQ(market()->getTierBar()->getPercentage(), c.percent);
        EXPECT_EQ(window()->getFulltxt()->isVisible(), c.full);
        // Closing drops the window, so the next case's update has to open a new one and set up its
        // bar again.
        press(window()->getCloseBtn());
        EXPECT_EQ(window(), nullptr);
    }
}

TEST_F(DemonBlackMarketTest, RowsAreFilledForCompletePairsOnlyAndLaterRowsStay) {
    receive(kUpdate, update(1, 0, offers(8)));
    for (std::size_t i = 0; i < 4; ++i)
        ASSERT_NE(row(i), nullptr) << i;
    // A mark that an update would overwrite if it touched the fourth row.
    row(3)->getName01()->setString("kept");
    for (int entries : {6, 5}) {
        SCOPED_TRACE(entries);
        // The reversed offers put Fang first in rows 0 to 2. A row filled by the next update goes
        // back to Pelt, while a skipped one still shows Fang.
        receive(kUpdate,
                update(1, 0, {{2, kFang}, {1, kPelt}, {2, kFang}, {1, kPelt}, {2, kFang}, {1, kPelt}}));
        receive(kUpdate, update(1, 0, offers(entries)));
        EXPECT_EQ(row(0)->getName01()->getString(), "Pelt");
        EXPECT_EQ(row(1)->getName01()->getString(), "Pelt");
        // The third row needs entries 4 and 5.
        EXPECT_EQ(row(2)->getName01()->getString(), entries == 6 ? "Pelt" : "Fang");
        EXPECT_EQ(row(3)->getName01()->getString(), "kept");
    }
}

TEST_F(DemonBlackMarketTest, TheTradeButtonNeedsTheGivenGoodsInTheBagUnexpired) {
    struct Case {
        int held;
        int expire;
        bool enabled;
    };
    // The offer asks for 5 Pelt: 4 are too few, 5 with the expire value 1 do not count, and 5 with
    // 0 are enough.
    for (const Case& c : {Case{4, 0, false}, Case{5, 1, false}, Case{5, 0, true}}) {
        SCOPED_TRACE(c.held * 10 + c.expire);
        put(GOODS_TYPE_PACKAGE, 0, kPelt, c.held)->setExpire(static_cast<int8_t>(c.expire));
        receive(kUpdate, update(1, 0, offers(2)));
        EXPECT_EQ(row(0)->getBtn01()->isEnabled(), c.enabled);
    }
}

TEST_F(DemonBlackMarketTest, ATradeIsConfirmedSentAndItsReplyPlaysTheEffect) {
    WalkServer server;
    raise(UIDemonBlackMarketLogic::kOpenEvent);
    EXPECT_EQ(server.bodies(kAsk), std::vector<std::string>{""});
    receive(kUpdate, update(1, 3, offers(6)));
    // The first update after opening plays nothing.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(effects(i), 0u) << i;

    // The press opens the confirmation; the trade is sent after its first button. Row 1 is built
    // from entries 2 and 3, hence 5 Pelt for 1 Fang.
    press(row(1)->getBtn01());
    ASSERT_NE(UITips1::getShared(), nullptr);
    EXPECT_EQ(UITips1::getShared()->getLabel()->getString(), "Give 5 Pelt for 1 Fang?");
    UITips1::getShared()->onClickButtonCallBack_Tips1Btn1(nullptr, engine::kControlEventTouchUpInside);
    // The body is one byte, the index of the row.
    EXPECT_EQ(server.bodies(kTrade), std::vector<std::string>{GameServerPeer::int8(1)});

    // The same tier: only the traded row.
    receive(kUpdate, update(1, 4, offers(6)));
    EXPECT_EQ((std::vector<std::size_t>{effects(0), effects(1), effects(2)}),
              (std::vector<std::size_t>{0, 1, 0}));
    // The next tier: every row.
    press(row(0)->getBtn01());
    // The tier goes from 1 to 2. The effect of the earlier trade is still on row 1, so one more on
    // each row turns 0, 1, 0 into 1, 2, 1.
    receive(kUpdate, update(2, 8, offers(6)));
    EXPECT_EQ((std::vector<std::size_t>{effects(0), effects(1), effects(2)}),
              (std::vector<std::size_t>{1, 2, 1}));

    press(window()->getRefreshBtn());
    EXPECT_EQ(server.bodies(kNewOffers), std::vector<std::string>{""});
    // No row index from the earlier presses is left behind.
    EXPECT_EQ(market()->getPressedTag(), -1);
}

TEST(DemonBlackMarketText, MarkersAreReplacedInTurnAndTheRestKept) {
    // Two markers use up the first two values; the surplus values are dropped.
    EXPECT_EQ(UIDemonBlackMarketLogic::fillMarkers("%s of %s", {"5", "Pelt", "1", "Fang"}), "5 of Pelt");
    // A value that itself reads "%s" is not filled again, "%d" is no marker, and the last "%s"
    // stays because the four values have run out.
    EXPECT_EQ(UIDemonBlackMarketLogic::fillMarkers("%s %d %s %s %s %s", {"%s", "b", "c", "d"}),
              "%s %d b c d %s");
}
