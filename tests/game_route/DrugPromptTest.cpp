// The out-of-drug prompt in the HUD: when the last drug of a kind leaves the
// bag and neither bag nor storage holds another, it shows the kind's text
// and its button walks to the drug seller.
#include <map>
#include <string>

#include "RouteFixture.h"
#include "manager/ui/uimain/Tips/UITips3.h"
#include "support/LayoutSource.h"

namespace {
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

// SetUp writes this text under UITips3::kLayout before the HUD loads the panel. The two selector
// strings name the handlers that the buttons must reach.
const char kTips3Layout[] = R"(
node UITips3
  size contentSize 400 300
  node CCSpriteButton root Tips3CloseBtn
    blockControl ccControl "onClickTips3CloseBtn:" root 32
  node CCLabelTTF root Tips3Label01
  node CCLabelTTF root Tips3Label02
  node CCControlButton root Tips3Btn1
    blockControl ccControl "onClickTips3Btn1:" root 32
)";

// Goods 501 and 502 are kind 16, 601 and 602 kind 17 (602 with a buff),
// 701 kind 15, 801 kind 19.
const char kDrugRows[] =
    "INSERT INTO t_goodmodel (f_id, f_name, f_drug_type, f_drug_buff_id) VALUES "
    "(501, 'a', 16, 0), (502, 'b', 16, 0), (601, 'c', 17, 0), (602, 'd', 17, 3), (701, 'e', 15, 0), "
    "(801, 'f', 19, 0);"
    "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (1323, 'a', 'out of 18'), (1324, 'b', 'out of "
    "17'), "
    "(1325, 'c', 'out of 16');";

// Answers the bag's or the storage's count queries from a table of counts.
class StockListener : public engine::Ref {
public:
    // Answers in place: the item number comes in nParam1[0] and the count goes back in nParam1[1].
    // The map's operator[] makes an unlisted item 0, so a test lists just what is in stock.
    int onQuery(Events::EventInfo& info) {
        ++queries;
        info.executeParam->nParam1[1] = counts[info.executeParam->nParam1[0]];
        return 1;
    }
    std::map<int, int> counts;
    int queries = 0;
};
} // namespace

class DrugPromptTest : public RouteTest {
protected:
    // The base SetUp puts these rows into the database as it opens it, so they are there before
    // the panel is loaded.
    std::string extraRows() const override { return kDrugRows; }

    // The order matters: the base makes the temp folder and the HUD, the layout must be on disk
    // before initUITips3 reads it, and both stock listeners must be in place before a test reports
    // a changed count.
    void SetUp() override {
        RouteTest::SetUp();
        testsupport::writeLayoutSource(temp, std::string("package/") + UITips3::kLayout, kTips3Layout);
        hud->initUITips3();
        panel = dynamic_cast<UITips3*>(hud->getUITips3());
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->getLogic(), nullptr);
        listen(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, bag);
        listen(Events::CE_UI_STORAGE_GETITEMNUMBYITEMID, storage);
    }
    // adopt takes over the reference that new gives, and the fixture's RefPtr then holds the
    // listener until the fixture is destroyed.
    static void listen(int event, engine::RefPtr<StockListener>& listener) {
        listener = engine::RefPtr<StockListener>::adopt(new StockListener());
        Events::EventInterface::PushCallbackEvent(event, listener.get(),
                                                  static_cast<Events::EVENT_EXE>(&StockListener::onQuery));
    }
    // The bag's count of an item changed.
    static void countChanged(int item, int count) {
        Events::EVENTPARAM change;
        change.nParam1[0] = item;
        change.nParam1[1] = count;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, &change);
    }
    std::string content() const { return panel->getContentLabel()->getString(); }

    UITips3* panel = nullptr;
    engine::RefPtr<StockListener> bag;
    engine::RefPtr<StockListener> storage;
};

TEST_F(DrugPromptTest, TheLoadedPanelIsHiddenInTheHud) {
    EXPECT_EQ(panel->getParent(), UIMain_0316::getInstance());
    EXPECT_FALSE(panel->isVisible());
    hud->initUITips3();
    EXPECT_EQ(hud->getUITips3(), panel) << "loaded once";
}

TEST_F(DrugPromptTest, ADrugLeftInTheStorageShowsNoPrompt) {
    storage->counts[502] = 2;
    countChanged(501, 0);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(panel->getLogic()->getPromptKind(), 0);
    // Kind 16 has two drugs, 501 and 502, so one change of 501 makes two storage queries.
    EXPECT_EQ(storage->queries, 2) << "each drug of the kind is looked for";
}

// The empty count tables answer 0 for 601 in bag and storage, so kind 17 has run out.
TEST_F(DrugPromptTest, TheLastDrugOfAKindShowsItsTextAndTheButtonWalksToTheSeller) {
    countChanged(601, 0);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(content(), "out of 17");
    UITips3Logic* logic = panel->getLogic();
    EXPECT_EQ(logic->getTargetNPC(), UITips3Logic::kDrugSellerNPC);
    EXPECT_EQ(logic->getTargetScene(), kHome);

    // The press goes through the control's own event path, so the layout's selector binding is
    // tested along with the handler.
    panel->getRouteButton()->sendActionsForControlEvents(kUp);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(logic->getPromptKind(), 0);
    EXPECT_EQ(logic->getTargetScene(), 0);
    EXPECT_EQ(router->getTargetId(), UITips3Logic::kDrugSellerNPC);
    EXPECT_TRUE(walking());
    walkToTheEnd();
    // This is f_x and f_y of NPC 1061 in kRouteRows, who stands on the home map, so no teleport is
    // needed.
    EXPECT_EQ(map->getPlayerNetPoint(), engine::Point(25, 9));
}

TEST_F(DrugPromptTest, TheSameKindAgainWhileShownLeavesTheText) {
    countChanged(601, 0);
    // A marker the panel would not write itself: if it survives the second event, the text was not
    // set again.
    panel->setContent("changed");
    countChanged(601, 0);
    EXPECT_EQ(content(), "changed");
    EXPECT_TRUE(panel->isVisible());

    countChanged(501, 0);
    EXPECT_EQ(content(), "out of 16") << "another kind replaces the text";
    EXPECT_TRUE(panel->isVisible());
}

// 601 still has 1 or 3 left, 701 and 801 are of kinds 15 and 19, 602 carries buff 3, and 999999
// has no row in t_goodmodel.
TEST_F(DrugPromptTest, CountsLeftOtherKindsAndBuffDrugsShowNothing) {
    const struct {
        int item, count;
    } cases[] = {{601, 1}, {601, 3}, {701, 0}, {801, 0}, {602, 0}, {999999, 0}};
    for (const auto& c : cases) {
        countChanged(c.item, c.count);
        EXPECT_FALSE(panel->isVisible()) << c.item << " " << c.count;
        EXPECT_EQ(panel->getLogic()->getPromptKind(), 0) << c.item << " " << c.count;
    }
    // The event can arrive without a parameter block, and the handler has to cope with that.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID);
    EXPECT_FALSE(panel->isVisible()) << "no payload";
}

TEST_F(DrugPromptTest, AfterTheCloseButtonTheSameKindShowsAgain) {
    countChanged(601, 0);
    panel->setContent("changed");
    // Closing must also forget the prompted kind. Otherwise the next event for 601 would count as
    // the same kind still shown, and the marker text would stay.
    panel->onClickButtonCallBack_Tips3CloseBtn(nullptr, kUp);
    EXPECT_FALSE(panel->isVisible());
    countChanged(601, 0);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(content(), "out of 17");
}
