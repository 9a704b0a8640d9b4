// The blessing tree: its messages, the shake with its confirmation boxes, the
// drops' flight and rows, the series, and the store's cells and take-outs.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ActivityFixture.h"
#include "Packets/Activity/blessTree/BlessTreeMessages.h"
#include "common/Event/EventInterface.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/StaticVariable.h"
#include "engine/base/Array.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "manager/ui/uimain/Activity/UIActivityMagicTree.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "support/ImageFixtures.h"
#include "support/TipsLayouts.h"

using namespace activity_test;
using testsupport::GameServerPeer;

namespace {

// Numbers the tree's messages: kTree and kStore are fed in, the others are read back from sent().
// A Bag stands in for the game's listeners, giving the number of shake items and recording what
// the messages raise, while the tests call the logic's button handlers directly. Flights, rows and
// series depend on time, so frames are stepped between a message and its checks.
constexpr int kShake = 90239;
constexpr int kSort = 90241;
constexpr int kStore = 90244;
constexpr int kTreeAsk = 90245;
constexpr int kTree = 90246;
constexpr int kItemMove = 10075;

using Drops = std::vector<std::pair<int, int>>;

// Answers the bag's count of an item and records the raised tree events.
class Bag : public engine::Ref {
public:
    bool init() { return true; }
    int shakeItems = 0;
    std::vector<Events::EVENTPARAM> answers;
    int storeChanges = 0;
    // One handler serves the three ids registered in SetUp. For the count request the item id
    // comes in through nParam1[0] and the answer goes back through nParam1[1]; ids other than 1403
    // get 0, so shakeItems alone decides which box a shake meets.
    int onEvent(Events::EventInfo& info) {
        if (info.eventID == Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID) {
            info.executeParam->nParam1[1] = info.executeParam->nParam1[0] == 1403 ? shakeItems : 0;
            return 1;
        }
        if (static_cast<int>(info.eventID) == 464) {
            // The parameters are copied, but the two lists behind pParam are counted here, during
            // the call, so that no test has to follow those pointers later. A count of -1 records
            // a null list, which differs from an empty one with 0.
            answers.push_back(*info.executeParam);
            const auto* list = static_cast<Packets::BlessTreeResultList*>(info.executeParam->pParam[3]);
            listSizes.push_back(list ? static_cast<int>(list->m_vecItems.size()) : -1);
            auto* hanging = static_cast<engine::Array*>(info.executeParam->pParam[13]);
            hangingCounts.push_back(hanging ? static_cast<int>(hanging->count()) : -1);
        } else {
            // What is left is 465, the store's change event.
            ++storeChanges;
        }
        return 1;
    }
    std::vector<int> listSizes;
    std::vector<int> hangingCounts;
};

// Writes the tree message. The newDrops byte is separate from the number of results, so a test can
// send twelve results of which two are new. open() uses kind 0, and the answers to a shake use
// kind 1. The fixed 42 is the number the window shows as its count, and the figures 10, 20 and 30
// belong to the three rewards.
std::string treeBody(int kind, int freeShakes, const Drops& results, int newDrops) {
    WireBytes body;
    body.u8(static_cast<int>(results.size())).u8(newDrops);
    for (const auto& [id, count] : results)
        body.i32(id).i16(count);
    body.i16(freeShakes).i16(42).u8(kind).u8(0);
    for (int k = 0; k < 3; ++k)
        body.i32(7101 + k).i16(k + 1).i16(10 * (k + 1));
    for (int i = 0; i < 8; ++i)
        body.i32(7101 + i % 3);
    return body;
}

// One 17-byte store entry. In the store message it follows an int16 that holds the number of
// entries.
std::string storeEntry(int id, int cell, int count) {
    return WireBytes().i32(id).i16(cell).i32(count).u8(2).u8(1).i32(0).u8(0);
}

// The expected body of one item move. Only the cell differs between calls, so comparing a list of
// these bodies checks both which cells were asked for and in which order.
std::string moved(int cell) {
    return GameServerPeer::int16(cell) + GameServerPeer::int32(0) + GameServerPeer::int8(2) +
           GameServerPeer::int16(0) + GameServerPeer::int32(0);
}

class MagicTreeTest : public ActivityTest {
protected:
    void SetUp() override {
        ActivityTest::SetUp();
        for (const char* layout :
             {"Activity/UIActivityMagicTree", "Activity/UIActivityMagicTreeLable01",
              "Activity/UIActivityMagicTreeWarehouse", "Action/UIItemAction", "Action/UIItemAction1"})
            testsupport::writeStandinLayout(temp, layout, "Files");
        testsupport::writeTipsLayouts(temp);
        // The bag is registered for the count request, the tree event and the store event, which
        // lets the tests see them without the real listeners' windows.
        for (int id : {static_cast<int>(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID), 464, 465})
            Events::EventInterface::PushCallbackEvent(static_cast<Events::CallbackEventID>(id), bag.get(),
                                                      static_cast<Events::EVENT_EXE>(&Bag::onEvent));
        // The tree's logic is looked up by its number, 65; the interface state is built only when
        // that logic is not there yet.
        if (!hud()->getUILogic(65))
            hud()->initInterfaceState();
        logic = dynamic_cast<UIActivityMagicTreeLogic*>(hud()->getUILogic(65));
        // A failed ASSERT in SetUp keeps the test body from running, so the tests use logic
        // without checking it.
        ASSERT_NE(logic, nullptr);
        // With a scene count of 0 a store message raises no event, so most tests need at least 1
        // here.
        StaticVariable::s_uEnterSceneCount = 1;
    }
    void TearDown() override {
        // The events were registered with a plain pointer to the bag, so they are taken out before
        // the fixture lets go of it.
        Events::EventInterface::DelCallbackEventByObject(bag.get());
        // The counter is static and outlives the test; it is put back to 0 for whichever test runs
        // next.
        StaticVariable::s_uEnterSceneCount = 0;
        ActivityTest::TearDown();
    }
    // Extra database rows: item 1403, the one the bag counts, and the texts of the figures and
    // boxes. The $1 is replaced by a number, so 'x$1' with 20 shows as "x20".
    std::string moreRows() const override {
        return "INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n, f_kind, f_ico, f_big_ico) VALUES "
               "(1403, 'Charm', 'Charm', 1, 71, 71);"
               "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (100281, '', 'use a charm?'), "
               "(100321, '', 'x$1'), (100322, '', 'buy $1 charm?');";
    }
    // The server opens the tree.
    UIActivityMagicTree* open(int freeShakes, const Drops& results = {}, int newDrops = 0) {
        // A tree pointer is good for one opening: tests that close the tree with
        // onVisibleChange(false) take the pointer from open() again.
        receive(kTree, treeBody(0, freeShakes, results, newDrops));
        return logic->getTree();
    }
    // Hides the fixture's own press(): it calls the logic's handler directly, with no touch on the
    // button, and then runs a frame of 0.1 s. With series set, the call goes to the second
    // button's handler, which starts ten shakes.
    void press(CustomSpriteButton* button, bool series = false) {
        ASSERT_NE(button, nullptr);
        if (series)
            logic->onClickButtonCallBack_UIActivityMagicTreeBtn02(button, engine::kControlEventTouchUpInside);
        else
            logic->onClickButtonCallBack_UIActivityMagicTreeBtn01(button, engine::kControlEventTouchUpInside);
        frames.step(0.1f);
    }
    // True only with all three buttons on. A false result therefore says that at least one is off,
    // not that all are.
    bool buttonsEnabled() const {
        UIActivityMagicTree* tree = logic->getTree();
        return tree->getBtn01()->isEnabled() && tree->getBtn02()->isEnabled() &&
               tree->getBtn04()->isEnabled();
    }
    // Gives null both when no shared box exists and when it is hidden, so a null result means that
    // no question is on screen.
    static UITips2* box() {
        UITips2* shared = UITips2::getShared();
        return shared && shared->isVisible() ? shared : nullptr;
    }
    // Puts one item straight into the tree's store, keyed by its cell, without a server message.
    // The item is returned so that a test can go on changing it, for example to mark it as bound.
    static PackageGoods* stash(int cell, int id = 7101) {
        auto* goods = PackageGoods::createGoods();
        goods->setId(id);
        goods->setIndex(static_cast<int16_t>(cell));
        goods->setCount(1);
        DataManager::getInstance()->getGoodsData()->addGoodsToDict(goods, GOODS_TYPE_BLESSING_TREE);
        return goods;
    }

    // The fixture owns the bag through this reference, while logic is a plain pointer to an object
    // that the hud holds.
    engine::RefPtr<Bag> bag{engine::createRef<Bag>()};
    UIActivityMagicTreeLogic* logic = nullptr;
};

} // namespace

TEST_F(MagicTreeTest, MessagesReachTheirEventsTheBadgeAndTheStore) {
    receive(kTree, treeBody(2, 3, {}, 0));
    ASSERT_EQ(bag->answers.size(), 1u) << "64 bytes without results";
    // 2 bytes of counts, 6 for the shakes, the count and the kind, 3 * 8 for the rewards and 8 * 4
    // for the hanging items make 64.
    EXPECT_EQ(treeBody(2, 3, {}, 0).size(), 64u);
    EXPECT_EQ(bag->listSizes.back(), 0);
    EXPECT_EQ(bag->hangingCounts.back(), 8);
    EXPECT_EQ(bag->answers[0].nParam1[0], 2);
    EXPECT_EQ(bag->answers[0].nParam1[1], 3);
    EXPECT_EQ(bag->answers[0].nParam1[2], 42);
    // Slots 10 and 12 carry the third reward: item 7101 + 2 and figure 10 * 3.
    EXPECT_EQ(bag->answers[0].nParam1[10], 7103);
    EXPECT_EQ(bag->answers[0].nParam1[12], 30);
    // One result makes the body 70 bytes long. Cut to 60 it ends inside the sixth of the eight
    // hanging ids, and the whole message is dropped: no second answer is recorded.
    receive(kTree, treeBody(2, 3, {{7101, 1}}, 1).substr(0, 60));
    EXPECT_EQ(bag->answers.size(), 1u) << "a result running past the body";

    // The store is replaced whole; before the first scene entry nothing is raised.
    stash(3200);
    StaticVariable::s_uEnterSceneCount = 0;
    // The item stashed in cell 3200 is gone afterwards, which leaves only the entry for cell 3161.
    receive(kStore, GameServerPeer::int16(1) + storeEntry(7102, 3161, 4));
    GoodsData* goods = DataManager::getInstance()->getGoodsData();
    EXPECT_EQ(goods->getGoods(GOODS_TYPE_BLESSING_TREE)->count(), 1u);
    EXPECT_EQ(goods->getGoods(GOODS_TYPE_BLESSING_TREE)->objectForKeyAs<PackageGoods>(3161)->getCount(), 4);
    EXPECT_EQ(bag->storeChanges, 0);
    StaticVariable::s_uEnterSceneCount = 1;
    receive(kStore, GameServerPeer::int16(0));
    EXPECT_EQ(goods->getGoods(GOODS_TYPE_BLESSING_TREE)->count(), 0u);
    EXPECT_EQ(bag->storeChanges, 1);
    // Refused: a negative count, an entry past the body.
    stash(3200);
    receive(kStore, GameServerPeer::int16(-1));
    // The count promises two entries but the body holds one. Neither this message nor the negative
    // count raises the store event.
    receive(kStore, GameServerPeer::int16(2) + storeEntry(7102, 3161, 4));
    EXPECT_EQ(goods->getGoods(GOODS_TYPE_BLESSING_TREE)->count(), 1u);
    EXPECT_EQ(bag->storeChanges, 1);

    // The requests: the tree button's event asks with 0, a shake carries 1.
    connect();
    Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(463));
    EXPECT_EQ(sent(kTreeAsk), std::vector<std::string>{GameServerPeer::int8(0)});
    // With free shakes left no box comes up, so the press below sends its request at once.
    UIActivityMagicTree* tree = open(5);
    ASSERT_NE(tree, nullptr);
    press(tree->getBtn01());
    EXPECT_EQ(sent(kShake), std::vector<std::string>{GameServerPeer::int8(1)});
}

TEST_F(MagicTreeTest, OneShakeFliesItsDropsIntoTheStoreButtonAndBringsTheButtonsBack) {
    connect();
    UIActivityMagicTree* tree = open(5);
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getCountText()->getString(), "42");
    EXPECT_EQ(tree->getRewardFigure(1)->getString(), "x20");
    press(tree->getBtn01());
    EXPECT_EQ(sent(kShake).size(), 1u);
    EXPECT_FALSE(tree->getBtn01()->isEnabled());
    // The hanging items are hidden from the press until the drops have landed.
    EXPECT_FALSE(tree->getHanging(0)->isVisible());
    receive(kTree, treeBody(1, 4, {{7102, 2}, {7101, 1}}, 1));
    // The newDrops byte is 1, so a single icon flies although both results get a row.
    ASSERT_EQ(logic->getFlyingIcons().size(), 1u);
    UIItemAction* icon = logic->getFlyingIcons()[0];
    EXPECT_EQ(logic->getResultRows().size(), 2u);
    // Measured before any frame runs. After 1.9 s the icon must be within a tenth of this distance
    // and still under way; by 2.2 s it has landed and is gone.
    const float start = icon->getPosition().distance(tree->getBtn04()->getPosition());
    frames.advance(1.9, 0.1f);
    EXPECT_LT(icon->getPosition().distance(tree->getBtn04()->getPosition()), start * 0.1f);
    EXPECT_LT(icon->getScale(), 0.2f);
    EXPECT_FALSE(buttonsEnabled());
    frames.advance(0.3, 0.1f);
    EXPECT_TRUE(logic->getFlyingIcons().empty());
    EXPECT_TRUE(tree->getHanging(0)->isVisible());
    EXPECT_TRUE(buttonsEnabled());
    EXPECT_EQ(sent(kShake).size(), 1u);
}

TEST_F(MagicTreeTest, TheShakeItemBoxesAskOnceAndTheirRefusalsBringTheButtonsBack) {
    connect();
    bag->shakeItems = 2;
    // No free shakes but two shake items: this pairing leads to the question whether to use one.
    UIActivityMagicTree* tree = open(0);
    ASSERT_NE(tree, nullptr);
    press(tree->getBtn01());
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getLabel()->getString(), "use a charm?");
    // Btn2 of the box refuses and Btn1 confirms.
    box()->onClickButtonCallBack_Tips2Btn2(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(buttonsEnabled()) << "refusing the shake-item box";
    // The refusal counts as having asked, so this press shakes without a question.
    press(tree->getBtn01());
    EXPECT_EQ(box(), nullptr) << "asked once an opening";
    EXPECT_EQ(sent(kShake).size(), 1u);

    // Without a shake item: the buy box; cancel brings the buttons back, confirm shakes.
    logic->onVisibleChange(false);
    bag->shakeItems = 0;
    // The tree is closed and opened again, this time with neither free shakes nor shake items.
    tree = open(0);
    press(tree->getBtn01());
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getLabel()->getString(), "buy 1 charm?");
    box()->onClickButtonCallBack_Tips2Btn2(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(buttonsEnabled());
    // Unlike the shake-item question, the buy box comes back on a second press within the same
    // opening.
    press(tree->getBtn01());
    ASSERT_NE(box(), nullptr);
    box()->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    // One request from the first opening and one from this confirmation; the cancelled box added
    // none.
    EXPECT_EQ(sent(kShake).size(), 2u);
}

TEST_F(MagicTreeTest, OpeningTheStoreUnderTheFirstBoxStopsTheShake) {
    connect();
    bag->shakeItems = 1;
    UIActivityMagicTree* tree = open(0);
    ASSERT_NE(tree, nullptr);
    press(tree->getBtn01());
    ASSERT_NE(box(), nullptr);
    // The store button has to stay usable while the question is up, or the case tested here could
    // not come about.
    ASSERT_TRUE(tree->getBtn04()->isEnabled());
    logic->onClickButtonCallBack_UIActivityMagicTreeBtn04(tree->getBtn04(),
                                                          engine::kControlEventTouchUpInside);
    ASSERT_NE(logic->getStore(), nullptr);
    // The confirmation arrives with the store already open: it sends nothing, and it must still
    // give the buttons back.
    box()->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(sent(kShake).empty());
    EXPECT_TRUE(buttonsEnabled());
}

TEST_F(MagicTreeTest, RowsStackFromTheTopEdgeAndScrollNewDropsIn) {
    UIActivityMagicTree* tree = open(5, Drops(5, {7101, 1}));
    ASSERT_NE(tree, nullptr);
    const float top = tree->getLableNode()->getContentSize().height;
    ASSERT_EQ(logic->getResultRows().size(), 5u);
    const float h = logic->getResultRows()[0]->getContentSize().height;
    // A row's position is its lower edge, so the row that touches the top edge sits at top - h.
    // Later entries of an opening message stand higher, and entry 0 is the lowest of the five.
    EXPECT_FLOAT_EQ(logic->getResultRows()[4]->getPositionY(), top - h) << "entry 4 under the top edge";
    EXPECT_FLOAT_EQ(logic->getResultRows()[0]->getPositionY(), top - 5 * h);

    logic->onVisibleChange(false);
    tree = open(5, Drops(12, {7101, 1}));
    ASSERT_EQ(logic->getResultRows().size(), 12u);
    // Twelve results with two marked new add two rows to the twelve that are there, at indices 12
    // and 13.
    receive(kTree, treeBody(2, 5, Drops(12, {7102, 3}), 2));
    ASSERT_EQ(logic->getResultRows().size(), 14u);
    UIActivityMagicTreeLable01* newest = logic->getResultRows()[12];
    EXPECT_FLOAT_EQ(newest->getPositionY(), top + h) << "entry 0 highest above the region";
    EXPECT_EQ(newest->getNum()->getString(), "3");
    frames.advance(1.0, 0.1f);
    // Two new drops push the list down by two rows, so this one goes from top + h to top - h.
    EXPECT_NEAR(newest->getPositionY(), top - h, 0.01f);
    EXPECT_EQ(logic->getResultRows().size(), 14u);
    frames.advance(0.6, 0.1f);
    ASSERT_EQ(logic->getResultRows().size(), 10u);
    EXPECT_EQ(logic->getResultRows()[9], logic->getResultRows().back());
    // Going from 14 rows to 10 drops the four oldest from the front, which moves the row from
    // index 12 to index 8.
    EXPECT_EQ(logic->getResultRows()[8], newest);
}

TEST_F(MagicTreeTest, ASeriesOfTenWaitsForEachLandingAndAnAnswerWithoutDropsDoesNotStallIt) {
    connect();
    UIActivityMagicTree* tree = open(5);
    ASSERT_NE(tree, nullptr);
    press(tree->getBtn02(), true);
    for (int round = 1; round <= 10; ++round) {
        // Holds at the start of each round: the first shake comes from the press, the later ones
        // from the end of the round before.
        ASSERT_EQ(sent(kShake).size(), static_cast<std::size_t>(round));
        EXPECT_FALSE(buttonsEnabled());
        const bool empty = round == 4;
        // Round 4 brings a result but no new drop. Nothing flies, so the next shake has to go out
        // with no frame stepped, and round 5 checks that right away.
        receive(kTree, treeBody(1, 5, {{7101, 1}}, empty ? 0 : 1));
        if (!empty) {
            frames.advance(1.0, 0.1f);
            EXPECT_EQ(sent(kShake).size(), static_cast<std::size_t>(round)) << "not before the landing";
            // 1.0 s and 1.1 s together outlast the flight, and the landing sends the next shake.
            frames.advance(1.1, 0.1f);
        }
    }
    EXPECT_EQ(logic->getSeriesDone(), 10);
    EXPECT_TRUE(buttonsEnabled());
    // Still ten after the last landing, so the series does not start an eleventh.
    EXPECT_EQ(sent(kShake).size(), 10u);
}

TEST_F(MagicTreeTest, TheStoreShowsItsCellsByPageAndTakesItemsOutOneUpdateAtATime) {
    // Both results fit pages of five columns by four rows. Index 7 of row 1 is column 2 of page 1,
    // which gives 20 + 1 * 5 + 2 = 27; index 39 of row 3 gives 7 * 20 + 3 * 5 + 4 = 159.
    EXPECT_EQ(UIActivityMagicTreeLogic::shownIndexOf(1, 7), 27);
    EXPECT_EQ(UIActivityMagicTreeLogic::kFirstCell + UIActivityMagicTreeLogic::shownIndexOf(1, 7), 3187);
    EXPECT_EQ(UIActivityMagicTreeLogic::shownIndexOf(3, 39), 159);
    // The cells' bound mark.
    temp.write("package/frames/bangding.png", testsupport::asText(testsupport::makePng(10, 10)));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/bangding.png");
    ASSERT_NE(texture, nullptr);
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 10, 10)), "bangding.png");
    connect();
    // Cell 3187 is the one worked out above, so the item must turn up at index 7 of row 1.
    stash(3187, 7102)->setBinding(1);
    logic->onVisibleChangePackage(true);
    UIActivityMagicTreeWarehouse* store = logic->getStore();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(logic->cellSizeForTable(store->getRow(0)), engine::Size(80, 84));
    auto* cell =
        dynamic_cast<CustomTableViewCell_T<UIItemAction*>*>(logic->tableCellAtIndex(store->getRow(1), 7));
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->getContent()->getIcon()->isVisible());
    EXPECT_TRUE(cell->getContent()->getBangding()->isVisible());
    // The same index one row higher is cell 3160 + 22 = 3182. It holds nothing, and its table cell
    // is still made, with the icon hidden.
    cell = dynamic_cast<CustomTableViewCell_T<UIItemAction*>*>(logic->tableCellAtIndex(store->getRow(0), 7));
    EXPECT_FALSE(cell->getContent()->getIcon()->isVisible());

    // A page is 400 wide, five cells of 80, so this offset lies 2.6 pages in.
    store->getRow(0)->setContentOffset(engine::Point(-2.6f * 400, 0));
    EXPECT_EQ(store->getCurrentFlag()->getPosition(), store->getPageFlag(3)->getPosition());

    // Sorting only asks.
    logic->onClickButtonCallBack_UIAMTWArrangeBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(sent(kSort), std::vector<std::string>{""});
    EXPECT_EQ(DataManager::getInstance()->getGoodsData()->getGoods(GOODS_TYPE_BLESSING_TREE)->count(), 1u);

    // Take all: one move per store update, then the button comes back.
    stash(3160);
    stash(3300);
    // The store now holds cells 3160, 3187 and 3300. The lowest goes first, and the button stays
    // off until the last one is out.
    logic->onClickButtonCallBack_UIAMTWAllPopBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(store->getAllPopBtn()->isEnabled());
    EXPECT_EQ(sent(kItemMove), std::vector<std::string>{moved(3160)});
    // Plays the server's part for each move: the item leaves the store first, then the store event
    // is raised. In the other order the logic would still find the old item when it looks for the
    // next cell.
    for (int cell : {3160, 3187, 3300}) {
        DataManager::getInstance()
            ->getGoodsData()
            ->getGoods(GOODS_TYPE_BLESSING_TREE)
            ->removeObjectForKey(cell);
        Events::EventInterface::ExecuteCallbackEvent(static_cast<Events::CallbackEventID>(465));
    }
    EXPECT_EQ(sent(kItemMove), (std::vector<std::string>{moved(3160), moved(3187), moved(3300)}));
    EXPECT_TRUE(store->getAllPopBtn()->isEnabled());
    EXPECT_EQ(logic->getTakeMode(), UIActivityMagicTreeLogic::kIdle);
    // On an empty store the button comes back at once, and nothing is sent.
    logic->onClickButtonCallBack_UIAMTWAllPopBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(store->getAllPopBtn()->isEnabled());
    EXPECT_EQ(sent(kItemMove).size(), 3u);
}
