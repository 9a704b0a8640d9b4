// The garden window and its controller over the stand-in layouts: the plot
// drawing as a table of gardens, the plot and one-touch presses as the
// server receives them, the lists' pages, the seed market and its popup, and
// a garden the server opens reaching the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GardenFixture.h"
#include "common/Event/EventInterface.h"
#include "manager/UIManager.h"

using namespace garden_test;

namespace {

const engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

// What one plot shows, widget by widget.
struct PlotView {
    // Both view() and the case tables fill this struct by position, so the field order is part of
    // its contract. A new field needs the same place in view() and an entry in operator== and
    // operator<<, or a difference in it would go unnoticed or unprinted.
    bool locked, land, extension, plant, weed, pest, dig, sow, fertilise, harvest, weeding, killPests;
    bool operator==(const PlotView& o) const {
        return locked == o.locked && land == o.land && extension == o.extension && plant == o.plant &&
               weed == o.weed && pest == o.pest && dig == o.dig && sow == o.sow && fertilise == o.fertilise &&
               harvest == o.harvest && weeding == o.weeding && killPests == o.killPests;
    }
};
// GoogleTest finds this by argument-dependent lookup and prints both plots with it when an
// EXPECT_EQ fails.
std::ostream& operator<<(std::ostream& out, const PlotView& v) {
    return out << "locked " << v.locked << " land " << v.land << " ext " << v.extension << " plant "
               << v.plant << " weed " << v.weed << " pest " << v.pest << " dig " << v.dig << " sow " << v.sow
               << " feed " << v.fertilise << " reap " << v.harvest << " weeding " << v.weeding << " kill "
               << v.killPests;
}

// Stand-in for the bag: answers the count of goods asked for.
class Bag : public engine::Ref {
public:
    // Registers the object as the listener for the count query, so the answer holds just as long
    // as the object lives.
    explicit Bag(int count) : m_nCount(count) {
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, this,
                                                  static_cast<Events::EVENT_EXE>(&Bag::onAsk));
    }
    // Removes the listener with the object. A stack instance would otherwise leave the event
    // system holding a dangling pointer after its scope ends.
    ~Bag() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onAsk(Events::EventInfo& info) {
        // The answer travels back in the asker's own parameter block: slot 1 of nParam1 takes the
        // count. The goods id asked for is not looked at, so each query gets the same number.
        info.executeParam->nParam1[1] = m_nCount;
        return 1;
    }

private:
    int m_nCount;
};

} // namespace

class GardenWindowTest : public GardenTest {
protected:
    // Reads the widgets of one plot, counted from 0, out of the current window. A garden must have
    // been opened first, since the window pointer is used without a check. The braced list has to
    // follow the field order of PlotView.
    PlotView view(int plot) const {
        UIHerbalGarden* w = window();
        auto fn = [&](UIHerbalGarden::Function f) { return shown(w->getFunctions(f)[plot].get()); };
        return {shown(w->getUnusedLands()[plot].get()),
                shown(w->getLands()[plot].get()),
                shown(w->getNoUses()[plot].get()),
                shown(w->getPlants()[plot].get()),
                shown(w->getWeeds()[plot].get()),
                shown(w->getPests()[plot].get()),
                fn(UIHerbalGarden::Dig),
                fn(UIHerbalGarden::Sow),
                fn(UIHerbalGarden::Fertilise),
                fn(UIHerbalGarden::Harvest),
                fn(UIHerbalGarden::Weed),
                fn(UIHerbalGarden::KillPests)};
    }
    // The button is still owned by the window; the caller gets a plain pointer to pass as the
    // sender of a press.
    CCSpriteButton* function(UIHerbalGarden::Function f, int plot) const {
        return window()->getFunctions(f)[plot].get();
    }
};

TEST_F(GardenWindowTest, PlotsAreDrawnFromTheGardenShown) {
    //                      locked land  ext  plant weed pest dig  sow  feed reap weeding kill
    const PlotView lockedFirst{true,  false, true,  false, false, false,
                               false, false, false, false, false, false};
    // A locked plot that is not the first one after the opened plots: it shows its lock but no
    // extension button.
    const PlotView locked{true, false, false, false, false, false, false, false, false, false, false, false};
    // Land with nothing on it and nothing to press, which is expected both for a friend's tilled
    // plot and for a land state the window has no drawing for.
    const PlotView bare{false, true, false, false, false, false, false, false, false, false, false, false};
    struct Case {
        const char* what;
        int owner;
        // The cell's numbers are land state, growth stage, weeds and pests. {2, 2, 0, 1} is a
        // planted plot at stage 2 with pests but no weeds; numbers left out are not given by the
        // case.
        Cell cell;
        PlotView expected;
    };
    // The cases fix which state wins. Ripe hides weeds and pests and offers only the harvest.
    // While growing, weeds come before pests: with both present both are drawn, but only the
    // weeding button shows. Feeding needs a clean plot, and feeding, digging and sowing need the
    // player's own garden, while weeding is offered on a friend's too.
    const Case cases[] = {
        {"ripe with weeds and pests",
         kMe,
         {2, 3, 1, 1},
         {false, true, false, true, false, false, false, false, false, true, false, false}},
        {"growing with weeds and pests",
         kMe,
         {2, 1, 1, 1},
         {false, true, false, true, true, true, false, false, false, false, true, false}},
        {"the same on a friend's garden",
         kFriend,
         {2, 1, 1, 1},
         {false, true, false, true, true, true, false, false, false, false, true, false}},
        {"growing with pests only",
         kMe,
         {2, 2, 0, 1},
         {false, true, false, true, false, true, false, false, false, false, false, true}},
        {"growing, clean",
         kMe,
         {2, 0},
         {false, true, false, true, false, false, false, false, true, false, false, false}},
        {"growing, clean, a friend's",
         kFriend,
         {2, 0},
         {false, true, false, true, false, false, false, false, false, false, false, false}},
        {"withered",
         kMe,
         {2, 4},
         {false, true, false, true, false, false, true, false, false, false, false, false}},
        {"withered, a friend's",
         kFriend,
         {2, 4},
         {false, true, false, true, false, false, false, false, false, false, false, false}},
        {"stage 7",
         kMe,
         {2, 7},
         {false, true, false, true, false, false, false, false, false, false, false, false}},
        {"tilled",
         kMe,
         {1},
         {false, true, false, false, false, false, false, true, false, false, false, false}},
        {"tilled, a friend's", kFriend, {1}, bare},
        {"land 5", kMe, {5, 3}, bare},
    };
    // One cell is sent each time, so plot 0 carries the case, plot 1 is the first locked plot with
    // the extension, and plot 2 is locked without it.
    for (const Case& c : cases) {
        open(c.owner, {c.cell});
        EXPECT_EQ(view(0), c.expected) << c.what;
        EXPECT_EQ(view(1), lockedFirst) << c.what;
        EXPECT_EQ(view(2), locked) << c.what;
    }
    // Stage 7 shows the plain white picture; a ripe plant its picture, tagged by stage.
    open(kMe, {Cell{2, 7}});
    // The cache returns the same texture object for the same key, so comparing pointers is enough
    // to tell whether the plant uses the white picture.
    engine::Texture2D* white =
        engine::TextureCache::getInstance()->addImage(engine::TextureCache::kWhiteImageKey);
    EXPECT_EQ(window()->getPlants()[0]->getTexture(), white);
    open(kMe, {Cell{2, 3}});
    EXPECT_NE(window()->getPlants()[0]->getTexture(), white);
    EXPECT_EQ(window()->getPlants()[0]->getTag(), 3);
    EXPECT_FLOAT_EQ(window()->getPlants()[0]->getPositionY(), 90.0f);
}

TEST_F(GardenWindowTest, OpenedCountsDecideTheLockedPlotsAndTheExtension) {
    // The last argument is the opened count, and it outranks the cells: all twelve say tilled, yet
    // with a count of 0 each plot is drawn locked and plot 0 becomes the one to extend.
    open(kMe, std::vector<Cell>(12, Cell{1}), 0);
    for (int plot = 0; plot < 12; ++plot) {
        EXPECT_TRUE(view(plot).locked) << plot;
        EXPECT_EQ(view(plot).extension, plot == 0) << plot;
    }
    // The extension button's tag is its plot index from 0, the number its press puts in the
    // request.
    EXPECT_EQ(window()->getNoUses()[0]->getTag(), 0);
    // With all twelve opened there is no next plot, so the extension button must not appear
    // anywhere.
    open(kMe, std::vector<Cell>(12, Cell{1}), 12);
    for (int plot = 0; plot < 12; ++plot) {
        EXPECT_FALSE(view(plot).locked) << plot;
        EXPECT_FALSE(view(plot).extension) << plot;
    }
    // The owner's name with its suffix; the home button only on a friend's garden.
    EXPECT_EQ(window()->getPlayerName()->getString(), "Me's garden");
    EXPECT_FALSE(shown(window()->getHomeBtn()));
    EXPECT_TRUE(shown(window()->getHBNode()));
    open(kFriend, {Cell{1}});
    EXPECT_EQ(window()->getPlayerName()->getString(), "Ann's garden");
    EXPECT_TRUE(shown(window()->getHomeBtn()));
    EXPECT_FALSE(shown(window()->getHBNode()));
}

TEST_F(GardenWindowTest, PlotPressesSendTheirRequests) {
    // Plot 0 is ripe for the harvest, plot 1 grows with weeds for the weeding, and an opened count
    // of 2 makes plot 2 the extension plot.
    open(kFriend, {Cell{2, 3}, Cell{2, 1, 1, 0}}, 2);
    connect();
    HerbalGardenLogic& garden = *logic();
    // On a friend's garden: extension and dig send nothing, harvest names the owner.
    window()->onClickButtonCallBack_HBNoUse(window()->getNoUses()[2].get(), kUp);
    garden.onClickButtonCallBack_HBFunctionBtn_shovel(function(UIHerbalGarden::Dig, 0), kUp);
    window()->onClickButtonCallBack_HBFunctionBtn4(function(UIHerbalGarden::Harvest, 0), kUp);
    // Weeding hides its button and the weeds at once.
    window()->onClickButtonCallBack_HBFunctionBtn5(function(UIHerbalGarden::Weed, 1), kUp);
    // No reply has been received at this point, so the change on screen comes from the press
    // itself and not from a redraw.
    EXPECT_FALSE(shown(function(UIHerbalGarden::Weed, 1)));
    EXPECT_FALSE(shown(window()->getWeeds()[1].get()));
    EXPECT_TRUE(sent(60525).empty());
    EXPECT_TRUE(sent(60503).empty());
    // The two bodies order their fields differently: harvest writes the plot byte and then the
    // owner, weeding writes the owner and then the plot byte.
    EXPECT_EQ(sent(60509), std::vector<std::string>{int8(0) + int32(kFriend)});
    EXPECT_EQ(sent(60511), std::vector<std::string>{int32(kFriend) + int8(1)});

    // Home, then on the own garden.
    window()->onClickButtonCallBack_HBhomeBtn(nullptr, kUp);
    EXPECT_EQ(sent(60501), std::vector<std::string>{""});
    // The own garden now has a withered plot 0 to dig and a clean growing plot 1 to feed. The
    // opened count stays 2, so plot 2 is pressed for the extension again, this time with a request
    // expected.
    open(kMe, {Cell{2, 4}, Cell{2, 0}}, 2);
    window()->onClickButtonCallBack_HBNoUse(window()->getNoUses()[2].get(), kUp);
    window()->onClickButtonCallBack_HBFunctionBtn1(function(UIHerbalGarden::Dig, 0), kUp);
    window()->onClickButtonCallBack_HBFunctionBtn3(function(UIHerbalGarden::Fertilise, 1), kUp);
    window()->onClickButtonCallBack_HBAllGainBtn(nullptr, kUp);
    window()->onClickButtonCallBack_HBAllReclamationBtn(nullptr, kUp);
    EXPECT_EQ(sent(60525), std::vector<std::string>{int8(2) + int32(kMe)});
    EXPECT_EQ(sent(60503), std::vector<std::string>{int8(0) + int32(kMe)});
    // No fertiliser in the bag: the quick-buy query, then the request all the same.
    EXPECT_EQ(sent(12107), std::vector<std::string>{int32(71077) + int8(0)});
    // The feeding body is the plot, the fertiliser's goods id and the garden's owner, in that
    // order.
    EXPECT_EQ(sent(60507), (std::vector<std::string>{int8(1) + int32(71077) + int32(kMe)}));
    EXPECT_EQ(sent(60537), std::vector<std::string>{""});
    EXPECT_EQ(sent(60539), std::vector<std::string>{""});
    {
        Bag bag(3);
        window()->onClickButtonCallBack_HBFunctionBtn3(function(UIHerbalGarden::Fertilise, 1), kUp);
    }
    EXPECT_EQ(sent(12107).size(), 1u);
    EXPECT_EQ(sent(60507).size(), 2u);
}

TEST_F(GardenWindowTest, TheWindowMakesOneControllerAndResolvesItsSelectors) {
    open(kMe, {});
    HerbalGardenLogic* first = logic();
    // A second call must keep the controller that exists; a replacement would lose its state and
    // leave earlier pointers to it stale.
    window()->initLogic();
    EXPECT_EQ(logic(), first);
    UIHerbalGarden* w = window();
    // Selectors match by their exact layout spelling, which differs from the handler's name: the
    // home button answers to "onClickHBBackhomeBtn:" only. An unknown name gives null instead of
    // some default handler.
    EXPECT_EQ(w->onResolveCCBCCControlSelector(w, "onClickHBhomeBtn:"), nullptr);
    EXPECT_NE(w->onResolveCCBCCControlSelector(w, "onClickHBBackhomeBtn:"), nullptr);
    EXPECT_NE(w->onResolveCCBCCControlSelector(w, "onClickHBFunctionBtn126:"), nullptr);
    EXPECT_EQ(w->onResolveCCBCCControlSelector(w, "onClickHBFunctionBtn127:"), nullptr);
    EXPECT_EQ(w->onResolveCCBCCControlSelector(w, "onClickHBNode01:"), nullptr);
    // Pins the sizes of the two layout tables, so an entry dropped or added by accident is
    // noticed. A deliberate change to a table has to change its number here.
    EXPECT_EQ(UIHerbalGarden::layoutMembers().size(), 167u);
    EXPECT_EQ(UIHerbalGarden::layoutButtons().size(), 117u);
    // Every extension button runs the one extension operation with its own tag.
    connect();
    const engine::SelControlHandler extension = w->onResolveCCBCCControlSelector(w, "onClickHBNoUse01:");
    std::vector<std::string> expected;
    // Selectors count plots from 01 to 12 while tags count from 0, hence the minus one below.
    for (int plot = 1; plot <= 12; ++plot) {
        char selector[32];
        std::snprintf(selector, sizeof selector, "onClickHBNoUse%02d:", plot);
        const engine::SelControlHandler handler = w->onResolveCCBCCControlSelector(w, selector);
        EXPECT_EQ(handler, extension) << selector;
        CCSpriteButton* button = w->getNoUses()[plot - 1].get();
        // The tag is set by hand because the handler is shared: the tag is all that tells it which
        // plot was pressed. Plot 12, for example, carries tag 11 and must send int8(11) and the
        // owner.
        button->setTag(plot - 1);
        (static_cast<engine::Ref*>(w)->*handler)(button, kUp);
        expected.push_back(int8(plot - 1) + int32(kMe));
    }
    EXPECT_EQ(sent(60525), expected);
}

TEST_F(GardenWindowTest, ListsArePagedByTheirRows) {
    open(kMe, {});
    struct Case {
        int id;
        int count;
        int pages;
    };
    // Friends come five to a page, rounded up: 11 rows need 3 pages and 5 rows just 1. An empty
    // list has 0 pages while the current page still reads 0, so the page index alone does not
    // prove that a page exists.
    for (const Case& c : {Case{60516, 11, 3}, Case{60516, 0, 0}, Case{60516, 5, 1}}) {
        receive(c.id, friends(c.count));
        EXPECT_EQ(logic()->getFriendPageCount(), c.pages) << c.count;
        EXPECT_EQ(logic()->getFriendPage(), 0);
        EXPECT_EQ(logic()->getFriends().size(), static_cast<std::size_t>(c.count));
    }
    // The market rounds up the same way with nine to a page, so the tenth offer opens page 2.
    for (const Case& c : {Case{60532, 9, 1}, Case{60532, 10, 2}, Case{60532, 0, 0}}) {
        receive(c.id, seeds(c.count));
        EXPECT_EQ(logic()->getMarketPageCount(), c.pages) << c.count;
        EXPECT_EQ(logic()->getMarketPage(), 0);
    }
}

TEST_F(GardenWindowTest, TheMarketShowsNineOffersAPage) {
    open(kMe, {});
    connect();
    window()->onClickButtonCallBack_HBShopBtn(nullptr, kUp);
    UIHerbalGardenShop* shop = logic()->getShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->isVisible());
    EXPECT_EQ(shop->getParent(), window());
    // Opening the market asks for the offers with an empty body, and no row may show until the
    // answer has arrived.
    EXPECT_EQ(sent(60531), std::vector<std::string>{""});
    // Counts the row nodes on screen; each shown node adds one, as true converts to 1.
    auto rowsShown = [&] {
        int count = 0;
        for (const auto& node : shop->getNodes())
            count += shown(node.get());
        return count;
    };
    EXPECT_EQ(rowsShown(), 0);
    struct Case {
        int offers;
        int rows;
        bool left, right;
    };
    // The lists follow each other in one open market, so the empty list at the end also checks
    // that the nine rows and the right arrow of the list before it are taken away.
    for (const Case& c : {Case{9, 9, false, false}, Case{10, 9, false, true}, Case{0, 0, false, false}}) {
        receive(60532, seeds(c.offers));
        EXPECT_EQ(rowsShown(), c.rows) << c.offers;
        EXPECT_EQ(shown(shop->getLeftArrow()), c.left) << c.offers;
        EXPECT_EQ(shown(shop->getRightArrow()), c.right) << c.offers;
    }
    receive(60532, seeds(10));
    EXPECT_EQ(shop->getNames()[0]->getString(), "Mint seed");
    EXPECT_EQ(shop->getPrices()[0]->getString(), "250");
    // Ten offers leave one for the second page. The eight other rows must be hidden, and the
    // arrows swap because that page is the last.
    shop->onClickButtonCallBack_HBShopRightarrow(nullptr, kUp);
    EXPECT_EQ(rowsShown(), 1);
    EXPECT_TRUE(shown(shop->getLeftArrow()));
    EXPECT_FALSE(shown(shop->getRightArrow()));
    shop->onClickButtonCallBack_HBShopLeftarrow(nullptr, kUp);
    EXPECT_EQ(rowsShown(), 9);
}

TEST_F(GardenWindowTest, TheBuyPopupKeepsItsCountAndTotal) {
    open(kMe, {});
    connect();
    window()->onClickButtonCallBack_HBShopBtn(nullptr, kUp);
    UIHerbalGardenShop* shop = logic()->getShop();
    ASSERT_NE(shop, nullptr);
    // Both offers are the same goods, so the name cannot tell them apart. The price of 250 and the
    // leading id 7, which the purchase sends at the end, show that the second row was taken.
    receive(60532, int8(2) + seedRow(3, 72006, 10) + seedRow(7, 72006, 250));
    shop->onClickButtonCallBack_HBShopBuyBtn(shop->getBuyBtns()[1].get(), kUp);
    UIHerbalGardenBuy* buy = logic()->getBuy();
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->isVisible());
    EXPECT_EQ(buy->getItemName()->getString(), "Mint seed");
    EXPECT_EQ(buy->getUnitPrice()->getString(), "250");
    EXPECT_EQ(buy->getCountBox()->getText(), "1");
    // The count starts at 1, so three presses give 4 and a total of 4 x 250 = 1000.
    for (int i = 0; i < 3; ++i)
        buy->onClickButtonCallBack_HBBuyRightBtn(nullptr, kUp);
    EXPECT_EQ(buy->getTotal()->getString(), "1000");
    EXPECT_EQ(buy->getCountBox()->getText(), "4");

    struct Case {
        const char* typed;
        int count;
    };
    // Finishing an edit brings the text into 1 to 999 and writes the result back into the box.
    // "1500" drops to 999, "12x" keeps its leading 12, and text without a leading digit counts as
    // 1.
    for (const Case& c : {Case{"1500", 999}, Case{"abc", 1}, Case{"0", 1}, Case{"12x", 12}, Case{"-5", 1}}) {
        buy->getCountBox()->setText(c.typed);
        logic()->editBoxReturn(buy->getCountBox());
        EXPECT_EQ(logic()->getBuyCount(), c.count) << c.typed;
        EXPECT_EQ(buy->getCountBox()->getText(), std::to_string(c.count)) << c.typed;
    }
    // The bounds hold at both ends; the total does not overflow.
    buy->getCountBox()->setText("999");
    logic()->editBoxReturn(buy->getCountBox());
    buy->onClickButtonCallBack_HBBuyRightBtn(nullptr, kUp);
    EXPECT_EQ(logic()->getBuyCount(), 999);
    // The total takes its unit price from the label's tag, not from its text. The largest 32-bit
    // price times 999 is 2145336163353, which only fits a wider type.
    buy->getUnitPrice()->setTag(2147483647);
    logic()->calcMarketBuyCount();
    EXPECT_EQ(buy->getTotal()->getString(), "2145336163353");
    buy->getCountBox()->setText("1");
    logic()->editBoxReturn(buy->getCountBox());
    buy->onClickButtonCallBack_HBBuyLeftBtn(nullptr, kUp);
    EXPECT_EQ(logic()->getBuyCount(), 1);
    // Typing alone changes nothing.
    logic()->editBoxTextChanged(buy->getCountBox(), "55");
    EXPECT_EQ(logic()->getBuyCount(), 1);

    // A new list while the popup is open: the popup still buys what it shows.
    buy->getCountBox()->setText("12");
    logic()->editBoxReturn(buy->getCountBox());
    // The empty list removes the offer the popup was opened from, yet the order below still
    // carries id 7 and the count 12. The popup must therefore keep its own id rather than look the
    // row up again.
    receive(60532, seeds(0));
    buy->onClickButtonCallBack_HBBuydefineBtn(buy->getConfirm(), kUp);
    EXPECT_EQ(sent(60533), std::vector<std::string>{int32(7) + int16(12)});
    EXPECT_FALSE(buy->isVisible());
}

TEST_F(GardenWindowTest, TheGardenOpeningHidesTheMarketAndClosingReleasesTheWindow) {
    open(kMe, {});
    window()->onClickButtonCallBack_HBShopBtn(nullptr, kUp);
    ASSERT_NE(logic()->getShop(), nullptr);
    // Holds a reference of its own, so the market can still be asked for its visibility even if
    // the garden drops it on opening.
    engine::RefPtr<UIHerbalGardenShop> shop(logic()->getShop());
    receive(60502, openFarm(kMe, "Me", {}));
    EXPECT_FALSE(shop->isVisible());
    EXPECT_TRUE(window()->isVisible());
    // Closing takes the window off the HUD, so window() has to be asked again afterwards; pointers
    // fetched earlier must not be reused.
    window()->onClickButtonCallBack_HBMainCloseBtn(nullptr, kUp);
    EXPECT_EQ(hud->getHostedWindow("UIHerbalGarden"), nullptr);
    // A garden that arrives later builds a new window.
    receive(60502, openFarm(kMe, "Me", {}));
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(GardenWindowTest, AGardenFromTheServerBuildsShowsAndDrawsTheWindowOnce) {
    // The garden comes over a real socket here instead of through open(), so no window may exist
    // before the server's packet.
    EXPECT_EQ(window(), nullptr);
    testsupport::GameServerPeer peer;
    NetManager::getInstance()->setTeamServerDuelIP(peer.address());
    NetManager::getInstance()->startConnServerThread();
    // Waits for the client's first frame, which proves the connection stands before the peer sends
    // anything.
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return !peer.frames().empty(); }));
    using testsupport::GameServerPeer;
    ASSERT_TRUE(
        peer.send(GameServerPeer::frame(GameServerPeer::payload(60502, openFarm(kMe, "Me", {Cell{1}})))));
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return window() != nullptr; }));
    UIHerbalGarden* first = window();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getParent(), hudLayer);
    EXPECT_TRUE(view(0).sow);
    EXPECT_TRUE(view(1).extension);

    ASSERT_TRUE(peer.send(
        GameServerPeer::frame(GameServerPeer::payload(60502, openFarm(kMe, "Me", {Cell{1}, Cell{1}})))));
    // Plot 1 was locked in the first garden, so its sow button can only come from the second
    // packet, which makes it a sound sign that the redraw is done. The window must still be the
    // same object.
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return view(1).sow; }));
    EXPECT_EQ(window(), first);
    testsupport::resetGameNetwork();
}

TEST_F(GardenWindowTest, TheGuidePressesItsFixedPlots) {
    // The guide's handlers take no button and so no tag: the harvest goes to plot 0 and the
    // weeding to plot 1. The cells put a ripe plant and weeds exactly there.
    open(kMe, {Cell{2, 3}, Cell{2, 1, 1, 0}}, 2);
    connect();
    logic()->onClickButtonCallBack_GUIDE_harvest();
    logic()->onClickButtonCallBack_HBFunctionBtn_killchao();
    EXPECT_EQ(sent(60509), std::vector<std::string>{int8(0) + int32(kMe)});
    EXPECT_EQ(sent(60511), std::vector<std::string>{int32(kMe) + int8(1)});
    EXPECT_FALSE(shown(window()->getWeeds()[1].get()));
}

TEST_F(GardenWindowTest, ThePharmacistBarHoldsOnlyForLevelsOfTheTable) {
    open(kMe, {});
    const int levels = static_cast<int>(logic()->getLevels()->count());
    // With an empty table, level 1 would not exist and the checks below would mean nothing, so the
    // test stops here.
    ASSERT_GT(levels, 0);
    // Levels count from 1 up to and including the table's size. Outside that range the answer is
    // an empty optional rather than a number.
    EXPECT_FALSE(logic()->levelNeed(0).has_value());
    EXPECT_FALSE(logic()->levelNeed(levels + 1).has_value());
    EXPECT_TRUE(logic()->levelNeed(1).has_value());
    EXPECT_TRUE(logic()->levelNeed(levels).has_value());
    struct Case {
        int exp, need;
        float scale;
    };
    // The scale is experience over need: 50 of 100 gives 0.5. It is not capped, so 300 of 200
    // gives 1.5, and a need of zero or less gives 0 instead of a division.
    for (const Case& c : {Case{50, 100, 0.5f}, Case{10, 0, 0.0f}, Case{10, -5, 0.0f}, Case{300, 200, 1.5f}})
        EXPECT_FLOAT_EQ(HerbalGardenLogic::stripScale(c.exp, c.need), c.scale) << c.exp << "/" << c.need;
}

// The garden's number boxes read their leading digits only, unlike the other
// amount boxes: a blank or a sign first gives no number, raised to 1.
TEST(GardenCounts, TypedCountsTakeLeadingDigitsRaisedToOneAndLoweredToTheLargest) {
    const struct {
        const char* typed;
        int count;
    } cases[] = {{"12", 12}, {"12abc", 12}, {" 12", 1},  {"+5", 1},          {"-3", 1},
                 {"", 1},    {"0", 1},      {"150", 99}, {"99999999999", 99}};
    // The limit is 99 here. "99999999999" is too large for a 32-bit int and must still come out as
    // 99, not as a wrapped number.
    for (const auto& each : cases)
        EXPECT_EQ(HerbalGardenLogic::clampedCount(each.typed, 99), each.count) << '"' << each.typed << '"';
}
