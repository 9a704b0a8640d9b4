// Donations over the HUD: the copper amount's rules, typed or pressed, its
// request; the two item windows collecting every bag stack of their own item.
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "manager/ui/uimain/faction/UIFactionDonate.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

// Covers both the copper window and the pair of item windows, which share one logic object.
class GuildDonationTest : public GuildWindowTest {
protected:
    void SetUp() override {
        GuildWindowTest::SetUp();
        for (const char* name : {"Faction/UIFactionDonateCopper", "Faction/UIFactionDonateItem",
                                 "Faction/UIFactionDonateItem2", "Action/UIItemAction1"})
            testsupport::writeStandinLayout(temp, name);
    }
    static UIFactionDonateCopper* copper() {
        return open<UIFactionDonateCopper>(UIFactionDonateCopperLogic::kWindowID);
    }
    static UIFactionDonateItem* items() {
        return open<UIFactionDonateItem>(UIFactionDonateItemLogic::kWindowID);
    }
    // The second item window is reached through this logic's getUI2().
    UIFactionDonateItemLogic& itemLogic() const {
        return logic<UIFactionDonateItemLogic>(UIFactionDonateItemLogic::UILOGIC_SLOT);
    }
    // Changes the player's copper without raising an event, so an open window learns of it only
    // through kMoneyEvent.
    void setCopper(int value) { state().getPlayerBaseAttribute()->m_nCopper = value; }
};

} // namespace

// Amounts are multiples of 200000. Max and typed numbers are rounded down, so 1150000 gives
// 1000000 and 350000 gives 200000; text that is no number, a negative or an amount above the
// copper gives 0.
TEST_F(GuildDonationTest, TheCopperAmountFollowsItsRules) {
    // In the row with the largest int, Max gives 10737 * 200000 = 2147400000, and Plus must leave
    // it there, because another step would no longer fit an int.
    const struct {
        int copper;
        std::vector<std::string> actions; // a button name, or "=" and the typed text
        const char* amount;
    } rows[] = {
        {1000000, {"Plus"}, "200000"},
        {1000000, {"Max"}, "1000000"},
        {1150000, {"Max"}, "1000000"},
        {300000, {"Plus", "Plus"}, "0"},
        {1000000, {"Minus"}, "0"},
        {1000000, {"=350000"}, "200000"},
        {1000000, {"=-5"}, "0"},
        {1000000, {"=abc"}, "0"},
        {2147483647, {"Max", "Plus"}, "2147400000"},
        {1000000, {"=99999999999999999999"}, "0"},
    };
    // Each row opens and closes the window itself, so it starts from an amount of 0 and not from
    // the result before it.
    for (const auto& row : rows) {
        setCopper(row.copper);
        raise(UIFactionDonateCopperLogic::kOpenEvent);
        UIFactionDonateCopper* window = copper();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        EXPECT_EQ(window->getMoneyLabel()->getString(), std::to_string(row.copper));
        for (const std::string& action : row.actions) {
            if (action[0] == '=') {
                window->getAmountBox()->setText(action.substr(1));
                // Setting the text doesn't apply the rules; the finished edit does.
                window->editBoxReturn(window->getAmountBox());
            } else {
                // The action is the middle of a selector, so Max becomes onClickFDCMaxBtn: here.
                press(*window, "onClickFDC" + action + "Btn:");
            }
        }
        EXPECT_EQ(window->getAmountBox()->getText(), row.amount) << row.copper << " " << row.actions[0];
        raise(UIFactionDonateCopperLogic::kCloseEvent);
        EXPECT_EQ(copper(), nullptr);
    }
}

TEST_F(GuildDonationTest, AMoneyChangeRechecksAndConfirmSendsWhatIsTyped) {
    WalkServer server;
    setCopper(1000000);
    raise(UIFactionDonateCopperLogic::kOpenEvent);
    press(*copper(), "onClickFDCMaxBtn:");
    // Half the copper goes while 1000000 is entered. The amount falls to 0 and isn't lowered to
    // the 400000 that would still fit.
    setCopper(500000);
    raise(UIFactionDonateCopperLogic::kMoneyEvent);
    EXPECT_EQ(copper()->getMoneyLabel()->getString(), "500000");
    EXPECT_EQ(copper()->getAmountBox()->getText(), "0") << "above the copper now";

    // Typed without finishing the edit, so confirm has to read the box itself. 400000 is two full
    // steps and within the 500000 left.
    copper()->getAmountBox()->setText("400000");
    press(*copper(), "onClickFDCConfirmBtn:");
    EXPECT_EQ(server.bodies(51091), std::vector<std::string>{WireBytes().i32(400000)});
    EXPECT_EQ(copper(), nullptr);
    raise(UIFactionDonateCopperLogic::kOpenEvent);
    ASSERT_NE(copper(), nullptr);
    EXPECT_EQ(copper()->getAmountBox()->getText(), "0");
}

TEST_F(GuildDonationTest, EachItemWindowDonatesEveryStackOfItsOwnItem) {
    WalkServer server;
    // Item 1335 lies in three cells with 5, 20 and 1 pieces, 26 in all, and item 1333 in the cell
    // between them, so the collecting must skip a cell and go on.
    put(GOODS_TYPE_PACKAGE, 100, 1335, 5);
    put(GOODS_TYPE_PACKAGE, 101, 1333, 2);
    put(GOODS_TYPE_PACKAGE, 102, 1335, 20);
    put(GOODS_TYPE_PACKAGE, 103, 1335, 1);
    raise(UIFactionDonateItemLogic::kOpenEvent);
    ASSERT_NE(items(), nullptr);
    EXPECT_EQ(items()->getItem()->getNumLabel()->getString(), "26");
    EXPECT_EQ(itemLogic().getCells(), (std::vector<int>{100, 102, 103}));

    // The second window, opened after the first collected 1335, sends 1333.
    raise(UIFactionDonateItemLogic::kOpen2Event);
    // Fetched from the logic and not by window id; the check of its parent shows that it hangs
    // directly on the main UI.
    UIFactionDonateItem2* second = itemLogic().getUI2();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getParent(), UIMain_0316::getExistingInstance());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->getItem()->getNumLabel()->getString(), "2");
    // A new stack changes nothing on screen until the bag event, which then recounts both windows:
    // 2 + 4 = 6 for this one, 26 as before for the other.
    put(GOODS_TYPE_PACKAGE, 104, 1333, 4);
    raise(UIFactionDonateItemLogic::kBagEvent);
    EXPECT_EQ(items()->getItem()->getNumLabel()->getString(), "26");
    EXPECT_EQ(second->getItem()->getNumLabel()->getString(), "6") << "each window its own item";
    press(*second, "onClickFactionDonateItem2ConfirmBtn:");
    // Confirming hides the second window and must leave the first one open, with its own cells
    // still collected.
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(
        server.bodies(51093),
        std::vector<std::string>{WireBytes().u8(2).i16(101).i32(1333).i32(2).i16(104).i32(1333).i32(4)});

    press(*items(), "onClickFactionDonateItemConfirmBtn:");
    EXPECT_EQ(items(), nullptr);
    EXPECT_EQ(
        server.bodies(51093).back(),
        std::string(
            WireBytes().u8(3).i16(100).i32(1335).i32(5).i16(102).i32(1335).i32(20).i16(103).i32(1335).i32(
                1)));
    EXPECT_TRUE(itemLogic().getCells().empty()) << "closing empties the lists";

    raise(UIFactionDonateItemLogic::kOpen2Event);
    // The second window is only hidden when it is dismissed, so the same object comes back on the
    // next opening, unlike the first, which is removed.
    EXPECT_EQ(itemLogic().getUI2(), second) << "built once";
    raise(UIFactionDonateItemLogic::kClose2Event);
    EXPECT_FALSE(second->isVisible());
}

// Without any stack the total is 0, and confirm still sends a request, whose body is just the zero
// count.
TEST_F(GuildDonationTest, NoStackSendsAnEmptyList) {
    WalkServer server;
    raise(UIFactionDonateItemLogic::kOpenEvent);
    ASSERT_NE(items(), nullptr);
    EXPECT_EQ(items()->getItem()->getNumLabel()->getString(), "0");
    press(*items(), "onClickFactionDonateItemConfirmBtn:");
    EXPECT_EQ(server.bodies(51093), std::vector<std::string>{WireBytes().u8(0)});
}
