// Founding a guild over the HUD and a loopback game server: the drawn beast
// and its arrows, the typed texts at the buttons, the request's fixed
// fields, closing and reopening, and a level without beasts.
#include <cstdlib>
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "manager/ui/uimain/faction/UIFactionCreate.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

// Shares its set-up with the variant without beasts further down, which replaces nothing but the
// rows.
class GuildCreateTest : public GuildWindowTest {
protected:
    void SetUp() override {
        GuildWindowTest::SetUp();
        for (const char* name : {"Faction/UIFactionCreate", "Action/UIItemAction1"})
            testsupport::writeStandinLayout(temp, name);
        joinGuild(-1, 0);
    }
    // Three beasts of guild level 1 (4, 7, 9) and one of level 2.
    std::string extraRows() const override {
        // The level 1 beasts are inserted as 9, 4, 7, but the window must list them by id, so
        // index 0 is beast 4 and index 2 is beast 9. Beast 12 belongs to level 2 and must not turn
        // up among them.
        return "INSERT INTO t_faction_shen_shou (f_id, f_level, f_reward0) VALUES "
               "(9, 1, '300*4;301*2'), (4, 1, '301*1'), (7, 1, ''), (12, 2, '300*9');"
               "INSERT INTO t_goodmodel (f_id, f_name_i18n) VALUES (300, 'Jade'), (301, 'Pearl'), "
               "(41106, 'Charter');";
    }
    UIFactionCreateLogic& creation() const {
        return logic<UIFactionCreateLogic>(UIFactionCreateLogic::UILOGIC_SLOT);
    }
    static UIFactionCreate* view() { return open<UIFactionCreate>(UIFactionCreateLogic::kWindowID); }
    // Opening draws the first beast at random, so the seed has to be set right before the event;
    // the same seed then gives the same beast.
    static void openWindow(long seed) {
        srand48(seed);
        raise(UIFactionCreateLogic::kOpenEvent);
    }
    // Builds the body expected for a founding request. Name, notice and beast id vary; the empty
    // text, the 11 and the zeros between them are the fixed fields.
    static std::string request(const std::string& name, const std::string& notice, int beast) {
        return WireBytes().text(name).text(notice).text("").u8(11).text("0,0,0").i32(beast);
    }
};

} // namespace

// Goes from the random start through the arrows to a known beast, so the final request can be
// checked against a fixed id.
TEST_F(GuildCreateTest, TheSeededBeastItsArrowsAndTheTypedTextsReachTheRequests) {
    WalkServer server;
    srand48(17);
    // Repeats the window's own draw: the first number after the seed, modulo the three beasts.
    // openWindow() seeds again, so taking a number here doesn't disturb the draw there.
    const int drawn = static_cast<int>(lrand48() % 3);
    openWindow(17);
    ASSERT_NE(view(), nullptr);
    ASSERT_TRUE(view()->isVisible());
    EXPECT_EQ(creation().getGuardianAnimalIndex(), drawn);
    EXPECT_EQ(view()->getNameBox()->getMaxLength(), 64);
    EXPECT_EQ(view()->getNameBox()->getText(), "");

    // The local name hides the fixture's helper, hence the qualified call inside.
    const auto press = [&](const char* selector) { GuildWindowTest::press(*view(), selector); };
    // Whatever was drawn, three steps are enough to reach index 0 from at most 2, and the surplus
    // ones must stop there.
    for (int i = 0; i < 3; ++i)
        press("onClickFactionCreateLeftarrow:");
    EXPECT_EQ(creation().getGuardianAnimalIndex(), 0);
    EXPECT_FALSE(view()->getLeftArrow()->isEnabled());
    EXPECT_TRUE(view()->getRightArrow()->isEnabled());
    EXPECT_TRUE(view()->getRewardSlot(0)->getNumLabel()->isVisible()) << "beast 4 gives one pearl";
    EXPECT_FALSE(view()->getRewardSlot(1)->getNumLabel()->isVisible());

    press("onClickFactionCreateRightarrow:");
    press("onClickFactionCreateRightarrow:");
    EXPECT_EQ(creation().getGuardianAnimalIndex(), 2);
    EXPECT_TRUE(view()->getLeftArrow()->isEnabled());
    EXPECT_FALSE(view()->getRightArrow()->isEnabled());
    EXPECT_EQ(view()->getRewardSlot(0)->getNumLabel()->getString(), "4") << "beast 9: four jade";
    EXPECT_EQ(view()->getRewardSlot(1)->getNumLabel()->getString(), "2");
    EXPECT_FALSE(view()->getRewardSlot(2)->getNumLabel()->isVisible());
    // At the last beast a further press must not wrap round to the first.
    press("onClickFactionCreateRightarrow:");
    EXPECT_EQ(creation().getGuardianAnimalIndex(), 2);

    // Typed without return: the buttons take the boxes' texts.
    view()->getNameBox()->setText("Dawn");
    // setText() alone doesn't report a finished edit, so the logic hasn't been told of these texts
    // when the buttons are pressed.
    view()->getNoticeBox()->setText("Be kind");
    press("onClickFactionCreateDetectBtn:");
    press("onClickFactionCreateItemBuyBtn:");
    press("onClickFactionCreateingBtn:");
    EXPECT_EQ(server.bodies(51069), std::vector<std::string>{WireBytes().text("Dawn")});
    EXPECT_EQ(server.bodies(12107), std::vector<std::string>{WireBytes().i32(41106).u8(0)});
    // Index 2 stands for beast 9, and it is the id that is sent.
    EXPECT_EQ(server.bodies(51037), std::vector<std::string>{request("Dawn", "Be kind", 9)});
}

TEST_F(GuildCreateTest, ClosingEmptiesTheTextsAndAnotherOpeningWhileShownHides) {
    WalkServer server;
    openWindow(3);
    view()->getNameBox()->setText("Dawn");
    view()->getNoticeBox()->setText("Be kind");
    // Hands the notice to the logic as a finished edit would, so the closing below has a stored
    // text to clear.
    view()->editBoxReturn(view()->getNoticeBox());
    EXPECT_EQ(creation().getNotice(), "Be kind");
    GuildWindowTest::press(*view(), "onClickFactionCreateCloseBtn:");
    EXPECT_EQ(view(), nullptr);
    EXPECT_EQ(creation().getName(), "");
    EXPECT_EQ(creation().getNotice(), "");

    openWindow(3);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(view()->getNameBox()->getText(), "");
    EXPECT_EQ(view()->getNoticeBox()->getText(), "");
    GuildWindowTest::press(*view(), "onClickFactionCreateingBtn:");
    // Taken from the logic because the beast is drawn at random and this test is only about the
    // empty texts.
    const int beast = creation().getGuardianAnimalID();
    EXPECT_EQ(server.bodies(51037), std::vector<std::string>{request("", "", beast)});

    raise(UIFactionCreateLogic::kOpenEvent);
    ASSERT_NE(view(), nullptr);
    // Opening while shown only hides, so the window is still there; it takes the close event to
    // remove it.
    EXPECT_FALSE(view()->isVisible());
    raise(UIFactionCreateLogic::kCloseEvent);
    EXPECT_EQ(view(), nullptr);
}

namespace {
// Leaves just a level 2 beast in the table, so the list for a new guild is empty.
class GuildCreateWithoutBeastsTest : public GuildCreateTest {
protected:
    std::string extraRows() const override {
        return "INSERT INTO t_faction_shen_shou (f_id, f_level, f_reward0) VALUES (12, 2, '300*9');";
    }
};
} // namespace

// With an empty list the index has to stay at 0, the arrow must do nothing, and the request still
// goes out with 0 as the beast id.
TEST_F(GuildCreateWithoutBeastsTest, ALevelWithoutBeastsSendsBeastZero) {
    WalkServer server;
    openWindow(5);
    ASSERT_NE(view(), nullptr);
    EXPECT_EQ(creation().getGuardianAnimalIndex(), 0);
    GuildWindowTest::press(*view(), "onClickFactionCreateRightarrow:");
    EXPECT_EQ(creation().getGuardianAnimalIndex(), 0);
    GuildWindowTest::press(*view(), "onClickFactionCreateingBtn:");
    EXPECT_EQ(server.bodies(51037), std::vector<std::string>{request("", "", 0)});
}
