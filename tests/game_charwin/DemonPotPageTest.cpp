// Page 2 of the character window: the summons count, the soul gauges, the
// summons sequence with its slot machine and result window, the one-key mode
// and the buttons leading to the codex and the black market.
#include <set>
#include <string>
#include <vector>

#include "CharWinFixture.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Array.h"
#include "engine/base/Random.h"
#include "engine/base/Value.h"
#include "manager/ui/uimain/attribute/UIPlayerAttribute06.h"
#include "manager/ui/uimain/demonpot/UIDemonPotResult.h"
#include "support/ImageFixtures.h"
#include "support/LayoutSource.h"
#include "support/RaisedEvents.h"

using namespace charwin_test;

namespace {

// A single summons and the one-key mode send different messages, so the tests can tell which path
// made a request.
constexpr int kSummon = 50907;
constexpr int kOneKeySummon = 50911;
constexpr int kHandInAll = 50909;
// Two rewards of the pot, with pictures of their own.
constexpr int kPelt = 7101;
// Both ids also stand in the reward list inserted by moreRows, and have to change together with
// it.
constexpr int kFang = 7102;

// Every test here starts with the window open on page 2.
class DemonPotPageTest : public CharacterTest {
protected:
    void SetUp() override {
        CharacterTest::SetUp();
        for (const char* folder : {"Files", "Files_mini"}) {
            testsupport::writeStandinLayout(temp, "Attribute/UIPlayerAttribute06", folder);
            testsupport::writeStandinLayout(temp, "Attribute/UIPlayerAttribute06_ani", folder);
            testsupport::writeStandinLayout(temp, "demonpot/UIDemonPotResult", folder);
        }
        // The numbers are the f_big_ico values of the two goods rows. Separate files give separate
        // textures, which the comparisons by pointer rely on.
        for (int icon : {71, 72})
            temp.write("package/images/icon1/" + std::to_string(icon) + "-09_0_00_00_00_0_0_1_0.png",
                       testsupport::asText(testsupport::makePng(4, 4)));
        openByButton();
        Events::EventInterface::Tick(0);
        logic()->selectLianYaohu();
        // The helpers below use page() unchecked, so a page that failed to open has to stop the
        // test here.
        ASSERT_NE(page(), nullptr);
    }
    // The reward list names Pelt twice and Fang once. Three entries for two goods mean that the
    // slot machine can show two different pictures at most.
    std::string moreRows() const override {
        return CharacterTest::moreRows() +
               "INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n, f_kind, f_position, f_ico, f_big_ico) "
               "VALUES "
               "(7101, 'Pelt', 'Pelt', 1, 0, 71, 71), (7102, 'Fang', 'Fang', 1, 0, 72, 72);"
               "INSERT INTO t_goods_dc (f_id, f_c2, f_c3) VALUES (1, 'Wolf', "
               "'7101#2#900,7102#1#900,7101#1#900');";
    }
    UIPlayerAttribute06* page() const { return logic()->getPage2(); }
    // Writes the player's data directly and then raises the event after which the page shows it;
    // the data alone would leave the gauges as they were.
    void points(int value, int progress = 0) {
        PlayerBaseAttribute& player = *DataManager::getInstance()->getPlayerBaseAttribute();
        player.m_nDemonPotFragments = value;
        player.m_nDemonPotProgress = progress;
        raise(331);
    }
    void summon() { press(page()->m_pUIZhaohunBtn01.get()); }
    // Time passes in frames of 0.05 s, about 70 of them for 3.5 s, so the stages of the sequence
    // run one after another. The sum is a float and may end a frame late, so the tests keep some
    // distance from the exact moments.
    void wait(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f)
            frames.step(0.05f);
    }
    // Stands in for the server's reply by raising the event with the list of goods ids. The
    // parameter lives on the stack, so it is valid just for the duration of the call.
    static void reply(const std::vector<int>& goods) {
        engine::Array* list = engine::Array::create();
        for (int id : goods)
            list->addObject(engine::Integer::create(id));
        Events::EVENTPARAM param(list);
        Events::EventInterface::ExecuteCallbackEvent(350, &param);
    }
    // The tests compare textures by pointer, which needs the same texture back for the same icon
    // each time.
    static engine::Texture2D* iconOf(int goods) {
        return Utils::getTexture2DByIconID(DBManager::getInstance()->queryGoodBigIcon(goods));
    }
};

} // namespace

TEST_F(DemonPotPageTest, TheGaugesShowThePointsTowardTheNextSummonsAndTheProgress) {
    struct Case {
        int points;
        int progress;
        const char* count;
        float gauges[5];
        bool summon;
    };
    // Five points pay for one summons, and the rest fill the gauges. 13 points give 2 summons and
    // a rest of 3: three full gauges, the progress of 40 in the fourth and nothing in the fifth.
    // 10 points leave no rest, so the first gauge carries the progress. 4 points pay for none and
    // put the progress in the fifth.
    for (const Case& c :
         {Case{13, 40, "2", {100, 100, 100, 40, 0}, true}, Case{10, 40, "2", {40, 0, 0, 0, 0}, true},
          Case{4, 75, "0", {100, 100, 100, 100, 75}, false}}) {
        SCOPED_TRACE(c.points);
        points(c.points, c.progress);
        EXPECT_EQ(page()->m_pUIZhaohunNum->getString(), c.count);
        for (std::size_t i = 0; i < 5; ++i) {
            ASSERT_NE(page()->m_pBars[i], nullptr);
            EXPECT_FLOAT_EQ(page()->m_pBars[i]->getPercentage(), c.gauges[i]) << i;
        }
        EXPECT_EQ(page()->m_pUIZhaohunBtn01->isEnabled(), c.summon);
        // The ready glow comes with a summons paid for.
        if (c.summon) {
            ASSERT_NE(logic()->getReadyAnimation(), nullptr);
            EXPECT_TRUE(logic()->getReadyAnimation()->isVisible());
        }
    }
    // A progress report alone moves the gauge at the progress.
    DataManager::getInstance()->getPlayerBaseAttribute()->m_nDemonPotProgress = 90;
    // The last case left 4 points, so the fifth gauge is the one that carries the progress.
    raise(352);
    EXPECT_FLOAT_EQ(page()->m_pBars[4]->getPercentage(), 90.0f);
}

TEST_F(DemonPotPageTest, ASummonsSpinsAfterChargeAndReleaseThenAsksOnceAndShowsTheReply) {
    WalkServer server;
    // Ten points pay for two summons, so the second press below is turned away by the busy state
    // and not for lack of points.
    points(10);
    summon();
    summon(); // a press while busy is ignored
    EXPECT_TRUE(logic()->isZhaoHunBusy());
    EXPECT_FALSE(DataManager::getInstance()->zhaoHunFree);
    // At 3.5 s the machine is spinning and nothing has been sent. By 4.1 s the spin is over, its
    // icon is hidden and the request is out.
    wait(3.5f);
    EXPECT_TRUE(page()->m_pTigerIcon->isVisible());
    EXPECT_TRUE(server.bodies(kSummon).empty());
    wait(0.6f);
    // A single body also shows that the second press did not queue a request of its own.
    EXPECT_EQ(server.bodies(kSummon), std::vector<std::string>{""});
    EXPECT_FALSE(page()->m_pTigerIcon->isVisible());

    reply({kPelt, kFang, kPelt});
    UIDemonPotResult* window = logic()->getDemonPotResult();
    ASSERT_NE(window, nullptr);
    EXPECT_NE(window->getParent(), nullptr);
    // The names and icons follow the order of the ids in the reply.
    EXPECT_EQ(window->getName(0)->getString(), "Pelt");
    EXPECT_EQ(window->getName(1)->getString(), "Fang");
    EXPECT_EQ(window->getIcon(1)->getTexture(), iconOf(kFang));
    EXPECT_TRUE(window->getDemonPotResultSureBtn()->isEnabled());
    // The busy state lasts until the window closes.
    EXPECT_TRUE(logic()->isZhaoHunBusy());
    press(window->getDemonPotResultSureBtn());
    EXPECT_EQ(logic()->getDemonPotResult(), nullptr);
    EXPECT_FALSE(logic()->isZhaoHunBusy());
}

TEST_F(DemonPotPageTest, TheStopButtonDuringTheSpinCancelsTheRequest) {
    WalkServer server;
    points(10);
    summon();
    wait(3.5f);
    // The stop comes before the request is due. The further 2 s run well past the 4.1 s by which
    // an undisturbed summons has asked, so an empty list means cancelled and not merely late.
    press(page()->m_pUIZhaohunYJLYStopBtn.get());
    wait(2.0f);
    EXPECT_TRUE(server.bodies(kSummon).empty());
    EXPECT_FALSE(logic()->isZhaoHunBusy());
    EXPECT_FALSE(page()->m_pTigerIcon->isVisible());
    EXPECT_TRUE(page()->m_pUIZhaohunYJLYBtn->isVisible());
    EXPECT_FALSE(page()->m_pUIZhaohunYJLYStopBtn->isVisible());
}

TEST_F(DemonPotPageTest, OneKeyModeCyclesOnRepliesAndEndsWithoutOne) {
    WalkServer server;
    // Fifteen points pay for three summons, as many as the cycles started in this test.
    points(15);
    press(page()->m_pUIZhaohunYJLYBtn.get());
    EXPECT_FALSE(page()->m_pUIZhaohunYJLYBtn->isVisible());
    EXPECT_TRUE(page()->m_pUIZhaohunYJLYStopBtn->isVisible());
    wait(4.1f);
    EXPECT_EQ(server.bodies(kOneKeySummon).size(), 1u);
    EXPECT_TRUE(server.bodies(kSummon).empty());
    reply({kPelt, kFang, kFang});
    // Holds its own reference, so the window can still be examined after the next cycle has
    // replaced it.
    engine::RefPtr<UIDemonPotResult> first(logic()->getDemonPotResult());
    ASSERT_NE(first, nullptr);
    // The window waits for the next cycle: its buttons do nothing meanwhile.
    EXPECT_FALSE(first->getDemonPotResultCloseBtn()->isEnabled());
    EXPECT_FALSE(first->getDemonPotResultSureBtn()->isEnabled());
    wait(1.0f);
    // The next cycle began 5 s after the first and took the old window away.
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_TRUE(logic()->isOneKeyRunning());
    // 9.1 s since the press, or 4.1 s into the second cycle, when its request must be out.
    wait(4.0f);
    EXPECT_EQ(server.bodies(kOneKeySummon).size(), 2u);
    // No reply this time: the cycle's end stops the mode.
    wait(1.0f);
    // At 10.1 s the second cycle has passed its 5 s without a reply, so the mode ends and the
    // buttons change back. The request count below stays at 2, as no third cycle began.
    EXPECT_FALSE(logic()->isOneKeyRunning());
    EXPECT_TRUE(page()->m_pUIZhaohunYJLYBtn->isVisible());
    EXPECT_FALSE(page()->m_pUIZhaohunYJLYStopBtn->isVisible());
    EXPECT_EQ(server.bodies(kOneKeySummon).size(), 2u);

    // The stop button closes a one-key result window, whose own buttons are off.
    press(page()->m_pUIZhaohunYJLYBtn.get());
    wait(4.1f);
    reply({kPelt});
    ASSERT_NE(logic()->getDemonPotResult(), nullptr);
    // The stop comes after the reply here, so it has a window to close as well as a mode to end.
    press(page()->m_pUIZhaohunYJLYStopBtn.get());
    EXPECT_EQ(logic()->getDemonPotResult(), nullptr);
    EXPECT_FALSE(logic()->isOneKeyRunning());
}

TEST_F(DemonPotPageTest, TheSlotMachineShowsDrawnRewardsAndNothingWithoutAny) {
    points(10);
    std::set<engine::Texture2D*> seen;
    // Fixed seeds make the draws repeatable. The set must equal both pictures, so a foreign
    // picture fails the test, and so does a reward that never turns up in twelve draws.
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        engine::seedRandom(seed);
        logic()->updateZhaoHunTigermachineIcon();
        EXPECT_TRUE(page()->m_pTigerIcon->isVisible());
        seen.insert(page()->m_pTigerIcon->getTexture());
    }
    EXPECT_EQ(seen, (std::set<engine::Texture2D*>{iconOf(kPelt), iconOf(kFang)}));

    // Without the codex logic there is no reward list to draw from.
    hud->setUILogic(53, nullptr);
    // The icon was visible after the loop, so the update has to hide it and not just leave it
    // alone.
    logic()->updateZhaoHunTigermachineIcon();
    EXPECT_FALSE(page()->m_pTigerIcon->isVisible());
}

TEST_F(DemonPotPageTest, TheCodexAndMarketButtonsRaiseTheirEventsAndCloseTheWindow) {
    using Press = void (UIPlayerAttributeLogic::*)(engine::Ref*, engine::ControlEvent);
    for (auto [handler, event] :
         {std::make_pair<Press, int>(&UIPlayerAttributeLogic::onClickButtonCallBack_UIZhaohunGWTJBtn, 425),
          std::make_pair<Press, int>(&UIPlayerAttributeLogic::onClickButtonCallBack_UIZhaohunYDHSBtn, 415)}) {
        SCOPED_TRACE(event);
        // The handler of the pass before closed the window, so each pass opens it again and goes
        // back to page 2.
        openByButton();
        Events::EventInterface::Tick(0);
        logic()->selectLianYaohu();
        ASSERT_NE(page(), nullptr);
        // Listening starts after the window is open, so an event raised on the way there would not
        // be counted.
        Raised heard({event});
        (logic()->*handler)(nullptr, engine::kControlEventTouchUpInside);
        EXPECT_EQ(heard.counts[event], 1);
        EXPECT_EQ(page(), nullptr);
    }
}

TEST_F(DemonPotPageTest, TheHandInAllButtonSendsItsRequest) {
    WalkServer server;
    // The handler is called directly, with no points set beforehand; the request has an empty
    // body.
    logic()->onClickButtonCallBack_UIZhaohunYJTJBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(kHandInAll), std::vector<std::string>{""});
}
