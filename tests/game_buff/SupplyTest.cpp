// The supply logic over the test HUD: the amounts of the supply buffs, the
// restoration indicators and their arrival effects, and the supply window.
#include <gtest/gtest.h>

#include "BuffFixture.h"
#include "engine/graphics/ProgressTimer.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/Buff/UISupply.h"
#include "support/BoneAnimations.h"

namespace buff_test {
namespace {

constexpr int kSupply = 435;
constexpr int kPurchase = 448;

// Answers the bag's look-ups: every count as given, every cell as given.
class FakeBag : public engine::Ref {
public:
    // Registers for both look-ups on creation, so a bag must exist before the window or button
    // that asks it is used.
    FakeBag(int count, int cell) : m_count(count), m_cell(cell) {
        const auto handler = static_cast<Events::EVENT_EXE>(&FakeBag::onEvent);
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, this, handler);
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETITEMINDEXBYITEMID, this, handler);
    }
    // The event registry holds this object as a callback target, so it must be taken out before
    // the memory goes.
    ~FakeBag() override { Events::EventInterface::DelCallbackEventByObject(this); }
    // The asker puts the item id in nParam1[0] and reads the answer from nParam1[1] of the same
    // parameter block, so the reply is written in place. The cell is returned for any item, and -1
    // stands for no cell.
    int onEvent(Events::EventInfo& info) {
        info.executeParam->nParam1[1] = info.eventID == Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID
                                            ? countOf(info.executeParam->nParam1[0])
                                            : m_cell;
        return 1;
    }
    // Items 900036 and 900037 are always reported as absent, whatever m_count says, so one bag can
    // show a stocked row and an empty one side by side.
    int countOf(int item) const { return item == 900036 || item == 900037 ? 0 : m_count; }
    int m_count;
    int m_cell;
};

class SupplyTest : public BuffTest {
protected:
    // Besides adding rows, this writes the landing animation's layout file. It runs inside
    // BuffTest::SetUp, after temp is ready and before the scene starts, so the file and its row
    // are both there when an animation is requested.
    std::string rows() const override {
        std::string bones;
        for (int id : {UISupplyLogic::kLandingAnimation}) {
            const std::string file = "bone" + std::to_string(id) + ".ccbi";
            testsupport::writeBoneLayout(temp, "bones/" + file, std::to_string(id), 1, false);
            bones += testsupport::boneRowSql({id, file});
        }
        return BuffTest::rows() + bones;
    }
    // The resource table is read from the database, so it can be loaded only after the base class
    // has packaged the rows.
    void SetUp() override {
        BuffTest::SetUp();
        db().initResourceTable();
    }
    // Raises the supply event directly with the payload a buff message would produce: buff id,
    // amount, seconds. This skips the message path and lets a test choose 0 seconds, which means
    // the supply has ended.
    static void supply(int buff, int amount, int seconds) {
        Events::EVENTPARAM param;
        param.nParam1[0] = buff;
        param.nParam1[1] = amount;
        param.nParam1[2] = seconds;
        Events::EventInterface::ExecuteCallbackEvent(kSupply, &param);
    }
    engine::ProgressTimer* bar(int type) const { return hud().getRestorationNode(type); }
    // The landing animations playing on a restoration bar.
    static int landings(engine::Node* node) {
        // A landing is recognised by tag 1 among the bar's direct children. A missing bar or one
        // without a child list counts as 0.
        int playing = 0;
        if (node && node->getChildren())
            for (engine::Ref* child : node->getChildren()->data())
                playing += static_cast<engine::Node*>(child)->getTag() == 1 ? 1 : 0;
        return playing;
    }
    UISupply& window() const {
        UISupply* open = supplyLogic().getUISupply();
        EXPECT_NE(open, nullptr);
        return *open;
    }
};

// Type -1 is neither HP nor MP and must give 0 too, instead of failing. closeStopActionHandler is
// called to bring the indicators up to date before they are read.
TEST_F(SupplyTest, WithNoAmountKnownEveryTotalIsZeroAndTheIndicatorsEmpty) {
    for (int type : {-1, 0, 1})
        EXPECT_EQ(supplyLogic().countTotalSupply(type), 0) << type;
    hud().closeStopActionHandler();
    EXPECT_FLOAT_EQ(bar(UISupplyLogic::kTypeHp)->getPercentage(), 0);
    EXPECT_FLOAT_EQ(bar(UISupplyLogic::kTypeMp)->getPercentage(), 0);
}

TEST_F(SupplyTest, AnEndedSupplyUpdatesTheAmountAndTheIndicatorWithoutAnEffect) {
    // Amounts are kept per buff and summed by type: 90004 and 90001 both count for type 0, so 700
    // + 50 = 750, while type 1 stays at 0. A new amount replaces the buff's old one, so sending 0
    // for both empties the bar.
    supply(90004, 700, 0);
    EXPECT_EQ(supplyLogic().countTotalSupply(0), 700);
    EXPECT_FLOAT_EQ(bar(UISupplyLogic::kTypeHp)->getPercentage(), 100);
    supply(90001, 50, 0);
    EXPECT_EQ(supplyLogic().countTotalSupply(0), 750);
    EXPECT_EQ(supplyLogic().countTotalSupply(1), 0);
    supply(90001, 0, 0);
    supply(90004, 0, 0);
    EXPECT_FLOAT_EQ(bar(UISupplyLogic::kTypeHp)->getPercentage(), 0);
    // Four seconds is longer than the two-second wait before a flight leaves, so an effect started
    // by mistake would have appeared by now.
    for (int i = 0; i < 4; ++i)
        frames.step(1.0f);
    EXPECT_TRUE(supplyLogic().getFlyingEffects().empty());
    EXPECT_EQ(landings(bar(UISupplyLogic::kTypeHp)), 0);
}

// Flights wait in a queue and carry their type as z order. The MP supply 90002 came first, so its
// flight is at the front and the first landing belongs to the MP bar, the second to the HP bar.
// bezierCallBack is called by hand in place of waiting for a flight to arrive.
TEST_F(SupplyTest, TwoRestorationsStartTwoFlightsAndEachLandingTakesTheOldest) {
    supply(90002, 300, 20);
    supply(90001, 300, 20);
    EXPECT_EQ(supplyLogic().countTotalSupply(1), 300);
    // Without a start animation the flights leave after two seconds.
    for (int i = 0; i < 4; ++i)
        frames.step(0.5f);
    ASSERT_EQ(supplyLogic().getFlyingEffects().size(), 2u);
    EXPECT_EQ(supplyLogic().getFlyingEffects().front()->getZOrder(), UISupplyLogic::kTypeMp);
    supplyLogic().bezierCallBack();
    EXPECT_EQ(landings(bar(UISupplyLogic::kTypeMp)), 1);
    EXPECT_EQ(landings(bar(UISupplyLogic::kTypeHp)), 0);
    supplyLogic().bezierCallBack();
    EXPECT_EQ(landings(bar(UISupplyLogic::kTypeHp)), 1);
    // A landing with no flight waiting does nothing.
    supplyLogic().bezierCallBack();
    EXPECT_EQ(landings(bar(UISupplyLogic::kTypeHp)), 1);
    EXPECT_EQ(landings(bar(UISupplyLogic::kTypeMp)), 1);
}

TEST_F(SupplyTest, WithoutTheSpecialDrugItsUseGoesAndItsBuyAsksTheShop) {
    engine::RefPtr<FakeBag> bag(new FakeBag(3, 12));
    // The RefPtr has taken its own reference, so the one from new is given back. The bag is then
    // destroyed with the RefPtr and unregisters itself when the test ends.
    bag->release();
    Raised raised{kPurchase};
    hud().onClickButtonCallBack_InterfaceRestorationBtn(nullptr, 0);
    EXPECT_TRUE(window().getUseBtn(0)->isVisible());
    EXPECT_FALSE(window().getBuyBtn(0)->isVisible());
    EXPECT_FALSE(window().getUseBtn(1)->isVisible());
    EXPECT_TRUE(window().getBuyBtn(1)->isVisible());
    EXPECT_EQ(window().getCount(0)->getString(), "3");
    EXPECT_EQ(window().getCount(1)->getString(), "0");
    // The amounts are the f_hurt_value of buffs 90001 and 90004 in the test rows, shown with a
    // plus sign.
    EXPECT_EQ(window().getAmount(0)->getString(), "+300");
    EXPECT_EQ(window().getAmount(1)->getString(), "+900");
    supplyLogic().onClickButtonCallBack_UISupplyLayer01Btn04(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_EQ(raised.order, (std::vector<int>{kPurchase}));
    // The purchase request carries the item to buy in nParam1[1], here the special drug the bag
    // reports as absent.
    EXPECT_EQ(raised.payloads[0].nParam1[1], 900036);
    EXPECT_EQ(raised.payloads[0].nParam1[2], 1061);
}

// The MP total is 40 + 2 = 42 from both MP buffs. Closing destroys the window, and the chosen tab
// is not remembered: reopening goes back to HP, whose total is 0 because no HP supply was sent.
TEST_F(SupplyTest, ReopeningStartsOnTheHpTabAndShowsItsTotal) {
    supply(90002, 40, 0);
    supply(90005, 2, 0);
    supplyLogic().changeVisible(true);
    EXPECT_TRUE(window().getHpCaption(0)->isVisible());
    supplyLogic().onClickButtonCallBack_UISupplyBtn02(window().getTab(1), engine::kControlEventTouchUpInside);
    EXPECT_EQ(supplyLogic().getChosenType(), UISupplyLogic::kTypeMp);
    EXPECT_FALSE(window().getHpCaption(0)->isVisible());
    EXPECT_TRUE(window().getMpCaption(0)->isVisible());
    EXPECT_EQ(window().getTotal()->getString(), "42");
    supplyLogic().changeVisible(false);
    EXPECT_EQ(supplyLogic().getUISupply(), nullptr);
    supplyLogic().changeVisible(true);
    EXPECT_EQ(supplyLogic().getChosenType(), UISupplyLogic::kTypeHp);
    EXPECT_EQ(window().getTotal()->getString(), "0");
    EXPECT_TRUE(window().getTab(0)->isHighlighted());
    EXPECT_FALSE(window().getTab(1)->isHighlighted());
}

// The body is the item id in four bytes followed by the bag's cell in two. With cell -1 the second
// press sends nothing, so the server has exactly one message, for item 2014 in cell 17.
TEST_F(SupplyTest, UseSendsTheItemWithTheCellTheBagNamesAndNothingWithoutOne) {
    WalkServer server;
    engine::RefPtr<FakeBag> bag(new FakeBag(3, 17));
    bag->release();
    supplyLogic().changeVisible(true);
    supplyLogic().onClickButtonCallBack_UISupplyLayer01Btn01(nullptr, engine::kControlEventTouchUpInside);
    bag->m_cell = -1;
    supplyLogic().onClickButtonCallBack_UISupplyLayer01Btn02(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(server.bodies(11201), (std::vector<std::string>{Peer::int32(2014) + Peer::int16(17)}));
}

TEST_F(SupplyTest, CountChangesReachTheOpenWindowAndASlotPressAsksForTheTip) {
    engine::RefPtr<FakeBag> bag(new FakeBag(3, 12));
    bag->release();
    const auto countChanged = [](int item) {
        Events::EVENTPARAM param;
        param.nParam1[0] = item;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, &param);
    };
    supplyLogic().changeVisible(true);
    // The event names just the item, so the bag's count is changed before the event is raised. At
    // 0 the row swaps its use button for the buy button while the window stays open.
    bag->m_count = 0;
    countChanged(2014);
    EXPECT_EQ(window().getCount(0)->getString(), "0");
    EXPECT_FALSE(window().getUseBtn(0)->isVisible());
    EXPECT_TRUE(window().getBuyBtn(0)->isVisible());

    Raised raised{198};
    // The press goes to the item slot itself, which raises event 198 with item 2014 in nParam1[1].
    window().getItem(0)->onClickButtonCallBack_UIClickBtn01(nullptr, engine::kControlEventTouchUpInside);
    ASSERT_EQ(raised.order, (std::vector<int>{198}));
    EXPECT_EQ(raised.payloads[0].nParam1[0], 1);
    EXPECT_EQ(raised.payloads[0].nParam1[1], 2014);
    EXPECT_EQ(raised.payloads[0].nParam1[5], -1);

    // Closed, the window no longer listens for counts.
    const auto listens = [this](int id) {
        return Events::EventInterface::GetCallbackEventCountByMemberFunc(
            id, &supplyLogic(), static_cast<Events::EVENT_EXE>(&UISupplyLogic::onEvent));
    };
    // Counts the registrations of this one handler. The item-count listener lasts as long as the
    // window, but the supply listener remains after closing, so amounts keep being recorded and a
    // reopened window can show them.
    EXPECT_EQ(listens(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID), 1);
    supplyLogic().changeVisible(false);
    EXPECT_EQ(listens(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID), 0);
    EXPECT_EQ(listens(kSupply), 1);
}

} // namespace
} // namespace buff_test
