// The guild upgrade window filled from the upgrade information and its
// request; the city window with its not-open functions and the tax window
// with its rate, amounts and collecting.
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "manager/ui/uimain/faction/UIFactionCity.h"
#include "manager/ui/uimain/faction/UIFactionUpgrade.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

// Fills both materials but gives the first one a marker cost of 1, so a window that read the wrong
// material would show "1" instead of the copper passed in. With item 0 the item vectors stay
// empty, which is the case without a cost item. Otherwise each vector gets a second entry of 9
// that must not turn up in the shown text.
FactionUpgradeInfo upgradeInfo(double copper, double prosperity, int item = 0, int count = 0) {
    FactionUpgradeInfo info;
    info.m_material1.m_dGameMoney = 1;
    info.m_material2.m_dGameMoney = copper;
    info.m_material2.m_dProsperous = prosperity;
    if (item != 0) {
        info.m_material2.m_vecItemID = {item, 9};
        info.m_material2.m_vecItemNum = {count, 9};
    }
    info.m_nPlayerCount = 40;
    info.m_nAttack = 5;
    info.m_nDefence = 6;
    info.m_nHP = 700;
    // No gain label is expected to show this 99; it would give away a window that picked the wrong
    // field.
    info.m_nValue5 = 99;
    info.m_nHaveItemNum = 7;
    return info;
}

class GuildUpgradeCityTest : public GuildWindowTest {
protected:
    // The base set-up appends this text to its own SQL, so it has to be a complete statement. The
    // row supplies the name that the cost label shows for item 4001.
    std::string extraRows() const override {
        return "INSERT INTO t_goodmodel (f_id, f_name_i18n) VALUES (4001, 'Token');";
    }
    void SetUp() override {
        GuildWindowTest::SetUp();
        for (const char* name :
             {"Faction/UIFactionUpgrade", "Faction/UIFactionCity", "Faction/UIScrollFactionCity",
              "Faction/UIFactionTax", "Action/UIItemAction1"})
            testsupport::writeStandinLayout(temp, name);
    }
    static UIFactionUpgrade* upgrade() { return open<UIFactionUpgrade>(UIFactionUpgradeLogic::kWindowID); }
    static UIFactionCity* city() { return open<UIFactionCity>(UIFactionCityLogic::kWindowID); }
    static UIFactionTax* tax() { return open<UIFactionTax>(UIFactionTaxLogic::kWindowID); }
    // The parameter points at this function's own copy of the information, which lives just until
    // the raise returns.
    static void showUpgrade(FactionUpgradeInfo info) {
        Events::EVENTPARAM param(&info);
        raise(UIFactionUpgradeLogic::kInfoEvent, &param);
    }
    // The amounts travel in signed slots, and the cast keeps their bits: 4000000000 is stored as
    // -294967296 and has to be read back as unsigned.
    static void fillTax(int rate, uint32_t yesterday, uint32_t surplus) {
        Events::EVENTPARAM param;
        param.nParam1[0] = rate;
        param.nParam2[1] = static_cast<int32_t>(yesterday);
        param.nParam2[2] = static_cast<int32_t>(surplus);
        raise(UIFactionTaxLogic::kContentEvent, &param);
    }
};

} // namespace

TEST_F(GuildUpgradeCityTest, TheUpgradeShowsTheSecondCostsAndRefreshesInPlace) {
    showUpgrade(upgradeInfo(1500000.0, 300.0));
    UIFactionUpgrade* window = upgrade();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->getCostMoney()->getString(), "1500000");
    EXPECT_EQ(window->getCostProsperous()->getString(), "300");
    // Item 0 left the item vectors empty, so both the name and the icon must be hidden.
    EXPECT_FALSE(window->getCostItemName()->isVisible()) << "no cost item";
    EXPECT_FALSE(window->getCostItem()->isVisible());
    // Player count, attack, defence and HP, in the order of the gain labels.
    const std::vector<std::string> gains = {"40", "5", "6", "700"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window->getGain(i)->getString(), gains[i]) << i;

    // A second answer while open refreshes the figures and keeps the window.
    showUpgrade(upgradeInfo(10.0, 299.6, 4001, 2));
    // The same pointer shows that the window was refilled and not built again.
    ASSERT_EQ(upgrade(), window);
    EXPECT_TRUE(window->isVisible());
    // 299.6 shows as 300, so the prosperity cost is rounded and not cut.
    EXPECT_EQ(window->getCostProsperous()->getString(), "300");
    // Name and amount come from the first entries, 4001 and 2, while the icon's number is the 7
    // from m_nHaveItemNum.
    EXPECT_EQ(window->getCostItemName()->getString(), "Token*2");
    EXPECT_TRUE(window->getCostItem()->isVisible());
    EXPECT_EQ(window->getCostItem()->getNumLabel()->getString(), "7") << "the count held";
}

TEST_F(GuildUpgradeCityTest, ConfirmAsksEachTimeAndOnlySuccessCloses) {
    WalkServer server;
    showUpgrade(upgradeInfo(1.0, 1.0));
    ASSERT_NE(upgrade(), nullptr);
    press(*upgrade(), "onClickFactionUpgradeConfirmBtn:");
    press(*upgrade(), "onClickFactionUpgradeConfirmBtn:");
    // Two presses give two identical bodies, each holding just the own guild's id: sending neither
    // closes the window nor blocks a second request.
    EXPECT_EQ(server.bodies(51155), std::vector<std::string>(2, WireBytes().i32(kOwnGuild)));
    ASSERT_NE(upgrade(), nullptr);
    EXPECT_TRUE(upgrade()->isVisible());
    // Raised with a null parameter, so the handler must cope with having no information to read.
    raise(UIFactionUpgradeLogic::kInfoEvent);
    EXPECT_TRUE(upgrade()->isVisible()) << "109 without a payload changes nothing";
    raise(UIFactionUpgradeLogic::kDoneEvent);
    EXPECT_EQ(upgrade(), nullptr);
}

TEST_F(GuildUpgradeCityTest, TheCityAsksForItsMasterAndItsClosedFunctionsOnlyTell) {
    WalkServer server;
    raise(UIFactionCityLogic::kOpenEvent);
    ASSERT_NE(city(), nullptr);
    ASSERT_TRUE(city()->isVisible());
    ASSERT_NE(city()->getContent(), nullptr);
    // The master's name stays empty because the request has been sent but no answer was raised.
    EXPECT_EQ(city()->getContent()->getMasterName()->getString(), "");
    EXPECT_EQ(server.bodies(51171), std::vector<std::string>{""});
    for (const char* selector : {"onClickFactionCityReputationStoreBtn:", "onClickFactionCitySiegeTime:"}) {
        press(*city(), selector);
        // The text is row 6306 of the fixture's language table.
        EXPECT_TRUE(showsTip("Not yet open")) << selector;
        ASSERT_NE(city(), nullptr);
        EXPECT_TRUE(city()->isVisible()) << selector;
    }
    // The tax window opens on top of the city window, which is still there to take the close press
    // below.
    press(*city(), "onClickFactionCityTaxRateBtn:");
    ASSERT_NE(tax(), nullptr);
    EXPECT_TRUE(tax()->isVisible());
    EXPECT_EQ(server.bodies(51109), std::vector<std::string>{""});
    press(*city(), "onClickFactionCityCloseBtn:");
    EXPECT_EQ(city(), nullptr);
}

TEST_F(GuildUpgradeCityTest, TheTaxShowsWholePercentAndCollectingClosesFirst) {
    WalkServer server;
    raise(UIFactionTaxLogic::kOpenEvent);
    ASSERT_NE(tax(), nullptr);
    // The rate is in hundredths of a percent and the remainder is dropped: 1550 gives 15, and 99
    // gives 0 where rounding would give 1.
    const struct {
        int rate;
        const char* shown;
    } rates[] = {{1550, "15%"}, {99, "0%"}, {1500, "15%"}};
    for (const auto& row : rates) {
        fillTax(row.rate, 5, 123456);
        EXPECT_EQ(tax()->getRate()->getString(), row.shown) << row.rate;
    }
    EXPECT_EQ(tax()->getYesterday()->getString(), "5");
    EXPECT_EQ(tax()->getSurplus()->getString(), "123456");
    fillTax(0, 4000000000u, 0);
    EXPECT_EQ(tax()->getYesterday()->getString(), "4000000000") << "unsigned amounts";

    press(*tax(), "onClickFactionTaxGetBtn:");
    EXPECT_EQ(tax(), nullptr);
    EXPECT_EQ(server.bodies(51113), std::vector<std::string>{""});
    fillTax(1200, 1, 1);
    // Either outcome passes, no window at all or a hidden one; the null check has to come first.
    EXPECT_FALSE(tax() && tax()->isVisible()) << "a late answer shows nothing";
}
