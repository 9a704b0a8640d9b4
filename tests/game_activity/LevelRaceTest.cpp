// The level race: the records' conditional parts, the tier rows' places,
// the tier texts, the ranking popup and the time texts.
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "Packets/Activity/LevelRaceMessages.h"
#include "common/Event/EventInterface.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/uimain/Activity/UIActivityLvuper.h"
#include "manager/ui/uimain/Activity/UIActivityLvuperLogic.h"

using namespace activity_test;
using Tier = Packets::CActivityRankLvDataList::CActivityRankLvData;
using RankedPlayer = Packets::CActivityRankLvPlayerList::ActivityRankLvPlayer;

namespace {

// The first three are messages fed in through receive. kOpenEvent is an event id, raised to open
// the window.
constexpr int kTiers = 51702;
constexpr int kRanking = 50374;
constexpr int kTimes = 70034;
constexpr int kOpenEvent = 312;

class LevelRaceTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        for (const char* layout : {"Activity/UIActivityLvuper", "Activity/UIActivityLvuper_01",
                                   "Activity/UIALvuperScrollViewNode01", "Activity/UIActivityLvuperList",
                                   "Activity/UIActivityLvuperListItem", "Action/UIItemAction1"})
            testsupport::writeStandinLayout(temp, layout, "Files");
    }
    // The unit texts begin with a space because they are appended straight to the number, as in 50
    // gold. The Level text takes the tier's range in place of %s.
    std::string moreRows() const override {
        return "INSERT INTO t_language_flash (id, f_text) VALUES (1444, 'Level %s'), (2921, ' gold'), "
               "(4970, ' silver'), (100074, 'Not ranked');";
    }
    UIActivityLvuper* window() const {
        return dynamic_cast<UIActivityLvuper*>(hud()->getHostedWindow("UIActivityLvuper"));
    }
    // A failed ASSERT leaves only this helper, not the test that called it, and it needs a
    // function returning void.
    void open() {
        Events::EventInterface::ExecuteCallbackEvent(kOpenEvent);
        ASSERT_NE(window(), nullptr);
    }
    // Tiers "1".."n" of kind 4 with amount 3 = 1.
    static void tiers(int n) {
        WireBytes body;
        body.u8(n);
        // Tiers of kind 4 end after their four 16-bit numbers. A gift count here would shift every
        // tier behind it.
        for (int i = 1; i <= n; ++i)
            body.text(std::to_string(i)).u8(4).i16(0).i16(0).i16(1).i16(0);
        receive(kTiers, body);
    }
    // The rows are stored in reverse of the message: row 0 is the last tier sent. The window must
    // be open.
    UIActivityLvuper_01* row(int k) const {
        return dynamic_cast<UIActivityLvuper_01*>(window()->getLogic()->getRows()->objectAtIndex(k));
    }
    // The template row gives the height and the starting place that the tests measure the built
    // rows against.
    UIActivityLvuper_01* pattern() const {
        return dynamic_cast<UIALvuperScrollViewNode01*>(window()->getScrollView()->getContainer())
            ->getTemplate();
    }
};

} // namespace

TEST_F(LevelRaceTest, TiersCarryGiftsFromKindFiveAndPlayersTheirFlaggedPairs) {
    struct Case {
        int kind;
        int gifts;
        int size;
    };
    // The 11 fixed bytes are 2 for the text's length, 1 for the kind and 8 for four 16-bit
    // numbers, and the text adds 4. Kind 5 adds a count byte even when it is 0, and each gift 6
    // bytes, so two gifts give 12 + 4 + 12 = 28.
    for (const Case& c : {Case{4, 0, 11 + 4}, Case{5, 0, 12 + 4}, Case{5, 2, 12 + 4 + 12}}) {
        // The trace number joins kind and gifts, giving 40, 50 and 52, so a failing case can be
        // told apart.
        SCOPED_TRACE(c.kind * 10 + c.gifts);
        Tier tier;
        tier.m_strText = "1,10";
        tier.m_nKind = static_cast<uint8_t>(c.kind);
        tier.m_gifts.m_gifts.m_list.resize(c.gifts);
        EXPECT_EQ(Packets::fieldsSize(tier), c.size);
    }
    RankedPlayer player;
    player.m_strName = "Aria";
    // A player without flags takes 16 bytes plus the name, here 20. Each set flag brings a pair of
    // bytes, so three flags add 6.
    EXPECT_EQ(Packets::fieldsSize(player), 16 + 4);
    player.m_nFlag1 = player.m_nFlag2 = player.m_nFlag3 = 1;
    EXPECT_EQ(Packets::fieldsSize(player), 22 + 4);

    // A kind-5 tier with no gifts still carries its count on the wire.
    open();
    receive(kTiers, WireBytes()
                        .u8(2)
                        .text("a")
                        .u8(5)
                        .i16(0)
                        .i16(0)
                        .i16(0)
                        .i16(0)
                        .u8(0)
                        .text("b")
                        .u8(4)
                        .i16(0)
                        .i16(0)
                        .i16(0)
                        .i16(0));
    // Two rows prove that the zero count of tier a was read. Were it taken for part of tier b, the
    // rest of the body would not line up.
    ASSERT_EQ(window()->getLogic()->getRows()->count(), 2u);
}

TEST_F(LevelRaceTest, OpeningAsksForTheTiersAndTheRowsFollowTheViewsFit) {
    connect();
    open();
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(sent(51701), std::vector<std::string>{WireBytes().u8(0)});
    const float h = pattern()->getContentSize().height;
    const float top = pattern()->getPositionY();
    const engine::Size view = window()->getScrollView()->getViewSize();
    // Exactly four whole rows fit the view, so three tiers test the case that fits and six the
    // case that must scroll.
    ASSERT_EQ(static_cast<int>(view.height / h), 4);

    tiers(3);
    EXPECT_FALSE(pattern()->isVisible());
    // When everything fits, row 0 sits at the template's place and each further row one height
    // lower. With three tiers that puts Level 3 on top and Level 1 at the bottom.
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(row(k)->getTitle()->getString(), "Level " + std::to_string(3 - k));
        EXPECT_EQ(row(k)->getPositionY(), top - k * h) << k;
        EXPECT_EQ(row(k)->getPositionX(), pattern()->getPositionX());
    }
    // The content never gets smaller than the view: three rows need less height, yet it stays at
    // the full view height.
    EXPECT_EQ(window()->getScrollView()->getContentSize().height, view.height);

    // Six rows no longer fit, so the content grows to six heights and the rows are placed from its
    // bottom upwards. Row 0, the last tier, lies at 0 and row 5, tier 1, at five heights. The
    // order on screen is thus the reverse of the fitting case.
    tiers(6);
    ASSERT_EQ(window()->getLogic()->getRows()->count(), 6u);
    EXPECT_EQ(row(5)->getTitle()->getString(), "Level 1");
    EXPECT_EQ(row(5)->getPositionY(), 5 * h) << "tier 1 at the top of the content";
    EXPECT_EQ(row(0)->getPositionY(), 0.0f);
    EXPECT_EQ(window()->getScrollView()->getContentSize().height, 6 * h);

    // Held so that the row outlives the emptied list and can show that it was also detached from
    // its parent.
    engine::RefPtr<engine::Node> last(row(0));
    tiers(0);
    EXPECT_EQ(window()->getLogic()->getRows()->count(), 0u);
    EXPECT_EQ(last->getParent(), nullptr);
    EXPECT_EQ(window()->getScrollView()->getContentSize().height, view.height);
    EXPECT_EQ(window()->getScrollView()->getContentSize().width, view.width);
}

TEST_F(LevelRaceTest, ATiersTitleAmountAndGiftCells) {
    // The title takes the first and the last number of the list and drops those between, so
    // 11,20,30 gives 11~30. A single number stands alone without a tilde.
    for (const auto& [text, range] : std::vector<std::pair<std::string, std::string>>{
             {"1,10", "1~10"}, {"11,20,30", "11~30"}, {"50", "50"}}) {
        EXPECT_EQ(UIActivityLvuper_01::titleRange(text), range);
    }
    open();
    // Amount 3 before amount 1; a colour-0 gift has no frame; a kind-4 tier shows no cells.
    receive(kTiers, WireBytes()
                        .u8(2)
                        .text("%s%n")
                        .u8(5)
                        .i16(2000)
                        .i16(0)
                        .i16(50)
                        .i16(0)
                        .u8(2)
                        .i32(7101)
                        .u8(3)
                        .u8(0)
                        .i32(7102)
                        .u8(1)
                        .u8(4)
                        .text("9")
                        .u8(4)
                        .i16(0)
                        .i16(0)
                        .i16(0)
                        .i16(0));
    // The kind-5 tier was sent first and is therefore row 1. The kind-4 tier sent after it is row
    // 0.
    UIActivityLvuper_01* gifts = row(1);
    // Both the first number, 2000, and the third, 50, are set, and the third wins.
    EXPECT_EQ(gifts->getAmount()->getString(), "50 gold");
    EXPECT_EQ(gifts->getTitle()->getString(), "Level %s%n")
        << "the server's text is an argument, never a format";
    // Within this test the lambda's name hides the fixture's member frames. It counts the colour
    // frames that are direct children of a cell.
    auto frames = [](UIItemAction* cell) {
        int n = 0;
        for (unsigned i = 0; i < cell->getChildrenCount(); ++i)
            n += dynamic_cast<EffectEquipColor*>(cell->getChildren()->objectAtIndex(i)) != nullptr;
        return n;
    };
    EXPECT_TRUE(gifts->getCell(0)->isVisible());
    EXPECT_EQ(frames(gifts->getCell(0)), 0);
    EXPECT_EQ(frames(gifts->getCell(1)), 1);
    // Only two gifts were sent, so the third cell stays hidden.
    EXPECT_FALSE(gifts->getCell(2)->isVisible());
    UIActivityLvuper_01* plain = row(0);
    // With all four numbers at zero the amount is an empty text, not a 0 with a unit.
    EXPECT_EQ(plain->getAmount()->getString(), "");
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(plain->getCell(k)->isVisible()) << k;
}

TEST_F(LevelRaceTest, TheRankingPopupAndTheTimeTexts) {
    connect();
    receive(kTimes, WireBytes().text("early").text("x"));
    EXPECT_EQ(window(), nullptr) << "a time message makes no window";
    open();
    receive(kTimes, WireBytes().text("05-01 10:00").text("%s"));
    EXPECT_EQ(window()->getTime(1)->getString(), "05-01 10:00");
    // The text goes into the label unchanged, so a percent sign from the server is not treated as
    // a format.
    EXPECT_EQ(window()->getTime(2)->getString(), "%s");

    UIActivityLvuperList* ranking = window()->getRanking();
    ASSERT_NE(ranking, nullptr);
    // The popup already exists once the window is open, but stays hidden until it is needed.
    EXPECT_FALSE(ranking->isVisible());
    press(window()->getRankingBtn());
    EXPECT_EQ(sent(50373), std::vector<std::string>{WireBytes().u8(1).text("")});
    // On the wire the value comes before the level, the reverse of the parameters, and the value
    // has 32 bits against the level's 16. The flag is written in three places, each followed by
    // its pair only when set. The lone zero byte between the first pair and the second flag is
    // always there.
    auto player = [](const std::string& name, int level, int value, int flag) {
        WireBytes p;
        p.i32(9).text(name).i32(value).i16(level).u8(flag);
        if (flag)
            p.u8(1).u8(2);
        p.u8(0).u8(flag);
        if (flag)
            p.u8(3).u8(4);
        p.u8(flag);
        if (flag)
            p.u8(5).u8(6);
        return p.str();
    };
    // The second byte is the player's own rank, where 0 means not ranked, and the third is the
    // number of players that follow.
    receive(kRanking,
            WireBytes().u8(0).u8(0).u8(2).raw(player("Aria", 60, 1234, 1)).raw(player("Bo", 59, 99, 0)));
    EXPECT_TRUE(ranking->isVisible());
    EXPECT_EQ(ranking->getOwnRank()->getString(), "Not ranked");
    // The row's texts are level, name and value in that order, which is not the order they are
    // sent in.
    EXPECT_EQ(ranking->getRow(1)->getText(1)->getString(), "60");
    EXPECT_EQ(ranking->getRow(1)->getText(2)->getString(), "Aria");
    EXPECT_EQ(ranking->getRow(1)->getText(3)->getString(), "1234");
    EXPECT_EQ(ranking->getRow(2)->getText(2)->getString(), "Bo");
    EXPECT_FALSE(ranking->getRow(3)->isVisible());
    // An empty list is still a valid answer and must update the own rank, here to 7.
    receive(kRanking, WireBytes().u8(0).u8(7).u8(0));
    EXPECT_EQ(ranking->getOwnRank()->getString(), "7");
}
