// Player stalls: the stall messages as the server writes them and what their
// handlers store, the own stall with its pages, cells and price popup,
// another player's stall, and the stall list with its search and pages.
#include <memory>
#include <string>
#include <vector>

#include "Packets/BaiTanPacket/TOC/GCTanWeiGoodUpdate.h"
#include "Packets/BaiTanPacket/TOC/GCTanWeiList.h"
#include "Packets/BaiTanPacket/TOC/GCTanWeiPlayerList.h"
#include "Packets/Goods/GCSellGoods.h"
#include "common/Packet/PacketFactoryManager.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/other/NetOtherPlayerStallList.h"
#include "game_events/LoopbackNet.h"
#include "game_ui/UiFixture.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/uimain/Stall/UIBuyingChakan.h"
#include "manager/ui/uimain/Stall/UIBuyingDingjia.h"
#include "manager/ui/uimain/Stall/UIBuyingList.h"
#include "manager/ui/uimain/Stall/UIBuyingList01.h"
#include "manager/ui/uimain/Stall/UIScrollBuyingChakan.h"
#include "manager/ui/uimain/Stall/UIStallLogic.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"
#include "support/LayoutSource.h"
#include "support/RaisedEvents.h"

namespace {

using Peer = testsupport::GameServerPeer;
constexpr int kOwner = 8101;
// Has to match the id of the sword row that SetUp puts into the database, from which the cells
// take their names.
constexpr int kSword = 1001;
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

// The defaults let a test name just the id and the cell. In these tests bag cells count from 100
// and stall cells from 2000.
struct Goods {
    int id;
    int cell;
    int count = 1;
    int cash = 0;
    int gold = 0;
    int quality = 0;
};

// One entry of another player's goods: 4 + 2 + 4 + 4 + 4 + 1 + 1 + 1 = 21 bytes, which is why
// three goods add 63 to the size expected in the first test. The order must stay as the handler
// reads it.
std::string everyGood(const Goods& g) {
    return Peer::int32(g.id) + Peer::int16(g.cell) + Peer::int32(g.count) + Peer::int32(g.cash) +
           Peer::int32(g.gold) + Peer::int8(g.quality) + Peer::int8(0) + Peer::int8(0);
}

struct Stall {
    int owner;
    std::string name;
    std::string stallName;
    int number;
};

// The assertion leaves only this helper: on a null button the test is marked as failed but goes on
// after the call.
void press(engine::Control* button) {
    ASSERT_NE(button, nullptr);
    button->sendActionsForControlEvents(kUp);
}

engine::IntDictionary* stallCells() {
    return DataManager::getInstance()->getGoodsData()->getGoods(GOODS_TYPE_BOOTH);
}

// The data manager keeps ownership; callers borrow the pointer and ask anew each time.
NetOtherPlayerStallList* stallList() {
    return DataManager::getInstance()->m_pNetOtherPlayerStallList.get();
}

class StallTest : public UiTest {
protected:
    // The layouts, the database rows, the packet factory and the bag have to be in place before
    // the scene runs, since the windows and messages draw on them.
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : {"Buying/UIBuyingChakan", "Buying/UIBuyingDingjia", "Buying/UIBuyingList",
                                 "Buying/UIBuyingList01", "Buying/UIScrollBuyingChakan"})
            testsupport::writeStandinLayout(temp, name, "Files");
        packageDb("INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n, f_kind) VALUES (1001, 'sword', "
                  "'sword', 2), (1002, 'pill', 'pill', 6);");
        // Incoming messages are built through this global, so it must be ready before the first
        // receive. The fixture owns it and deletes it in TearDown.
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        // Fills bag cells 100 to 102 with counts 3, 4 and 5, as the count is the cell minus 97.
        // Cell 100 holds the sword and the other two pills, so cell 101 is the four pills that the
        // price popup shows.
        for (int cell = 100; cell < 103; ++cell) {
            PackageGoods* goods = PackageGoods::createGoods();
            goods->setId(cell == 100 ? kSword : 1002);
            goods->setIndex(static_cast<int16_t>(cell));
            goods->setCount(cell - 97);
            state().getGoodsData()->addGoodsToDict(goods, GOODS_TYPE_PACKAGE);
        }
        ui = runGameScene();
        ASSERT_NE(ui, nullptr);
        hud = ui->getUIMainLogic();
        hud->registerEvent();
        // As the loading scene does: the feature logics, the stall's among them.
        hud->initInterfaceState();
    }
    // The server goes first, while the packet factory still exists, and the global is cleared so
    // that it does not dangle between tests.
    void TearDown() override {
        net.reset();
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
    }

    // Gives null when the slot is empty or holds another logic; most callers use the result
    // unchecked.
    UIStallLogic* logic() const {
        return dynamic_cast<UIStallLogic*>(hud->getUILogic(UIStallLogic::UILOGIC_SLOT));
    }
    // Started on first use, so tests that just receive messages need no connection. A test that
    // checks what a press sends calls this before the press.
    LoopbackGameServer& server() {
        if (!net)
            net = std::make_unique<LoopbackGameServer>();
        return *net;
    }
    // Hands the payload straight to the data centre, past the socket, so the handlers have run
    // when this returns.
    static void receive(int id, const std::string& body) {
        const std::string payload = Peer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
    // The bodies of the messages of that id the server got.
    std::vector<std::string> sent(int id) {
        // A frame has two bytes in front, then the id in four and the body from the seventh byte
        // on; shorter frames are skipped. Nothing is removed from the server, so the result grows
        // over a test and later checks count the earlier messages too.
        std::vector<std::string> out;
        for (const std::string& frame : server().frames())
            if (frame.size() >= 6 && frame.substr(2, 4) == Peer::int32(id))
                out.push_back(frame.substr(6));
        return out;
    }
    // Here the cell comes before the id and one byte follows the quality, unlike an entry of
    // another player's goods, so everyGood cannot be used for it.
    static void shelve(const Goods& g) {
        receive(13002, Peer::int16(g.cell) + Peer::int32(g.id) + Peer::int32(g.count) + Peer::int32(g.cash) +
                           Peer::int32(g.gold) + Peer::int8(g.quality) + Peer::int8(0));
    }
    // The arguments are the page and then the page count, but the message has them the other way
    // round: stalls(1, 2, ...) writes 2 first.
    static void stalls(int page, int pages, const std::vector<Stall>& entries) {
        std::string body =
            Peer::int16(pages) + Peer::int16(page) + Peer::int8(static_cast<int>(entries.size()));
        for (const Stall& s : entries)
            body += Peer::int32(s.owner) + Peer::text(s.name) + Peer::int8(5) + Peer::text(s.stallName) +
                    Peer::int8(s.number);
        // The closing number follows the entries even when there are none, so an empty page still
        // has a body to read to its end.
        receive(13006, body + Peer::int16(77));
    }
    // The stall name is fixed, and the byte 3 between the two names is one that the stored entry
    // is expected not to show.
    static void playerStall(int owner, const std::vector<Goods>& goods, const std::string& name = "Bo") {
        std::string body = Peer::int32(owner) + Peer::text(name) + Peer::int8(3) + Peer::text("Bo's") +
                           Peer::int8(static_cast<int>(goods.size()));
        for (const Goods& g : goods)
            body += everyGood(g);
        receive(13012, body);
    }
    // Returns the event's result, by which the tests tell whether the tap was taken: above 0 while
    // the own stall is open, 0 once it is closed.
    static int tapBag(int cell) {
        Events::EVENTPARAM tap;
        tap.nParam1[0] = cell;
        return Events::EventInterface::ExecuteCallbackEvent(Events::CE_CLICKPACKITEM, &tap);
    }
    // Goes through the event, as the game does, and not through the logic directly; gives null
    // when the logic is missing.
    UIBuyingChakan* openOwn() {
        Events::EventInterface::ExecuteCallbackEvent(381);
        return logic() ? logic()->getStallView() : nullptr;
    }
    // The cells come in the order of the holder's children, which is the order the tests index
    // them by. A missing holder or child array gives an empty result.
    std::vector<UIScrollBuyingChakan*> cells() const {
        std::vector<UIScrollBuyingChakan*> out;
        if (engine::Node* holder = logic()->getGoodsHolder())
            if (engine::Array* children = holder->getChildren())
                for (engine::Ref* child : children->data())
                    if (auto* cell = dynamic_cast<UIScrollBuyingChakan*>(child))
                        out.push_back(cell);
        return out;
    }
    // Needs the stall list to be open: the list window is used without a check.
    std::vector<UIBuyingList01*> rows() const {
        std::vector<UIBuyingList01*> out;
        engine::Node* holder = logic()->getStallList()->getRowHolder();
        if (engine::Array* children = holder->getChildren())
            for (engine::Ref* child : children->data())
                if (auto* row = dynamic_cast<UIBuyingList01*>(child))
                    out.push_back(row);
        return out;
    }

    UIMain_0316* ui = nullptr;
    UIMainLogic* hud = nullptr;
    std::unique_ptr<LoopbackGameServer> net;
};

} // namespace

TEST_F(StallTest, MessagesAreReadWhole) {
    Packets::GCTanWeiList list;
    list.m_items.m_list.resize(2);
    list.m_items.m_list[0].m_strOwnerName = "abc";
    list.m_items.m_list[1].m_strStallName = "de";
    Packets::GCTanWeiPlayerList goods;
    goods.m_strOwnerName = "ab";
    goods.m_goods.m_list.resize(3);
    Packets::GCTanWeiGoodUpdate update;
    update.m_strText1 = "xy";
    update.m_strText2 = "z";
    Packets::GCSellGoods own;
    own.m_strName = "shop";
    own.m_list.m_list.resize(2);
    // Each size is the fixed part, then the text, then the entries. The list has 7 fixed bytes,
    // two entries of 10, and 3 + 2 letters; the goods have 10, two letters and 3 * 21; the own
    // stall has 4, four letters and 2 * 24.
    const struct {
        const char* name;
        Packets::Packet* message;
        int size;
    } cases[] = {{"stall list", &list, 7 + 20 + 5},
                 {"stall goods", &goods, 10 + 2 + 63},
                 {"goods notice", &update, 15 + 3},
                 {"own stall", &own, 4 + 4 + 48}};
    for (const auto& c : cases)
        EXPECT_EQ(c.message->GetPacketSize(), c.size) << c.name;
}

TEST_F(StallTest, HandlersKeepTheStallsAndRaiseTheirEvents) {
    engine::RefPtr<Raised> heard(new Raised({382, 383, 384, 385}));
    // The new object already counts one reference and the RefPtr adds its own; giving the first
    // one up leaves the RefPtr as sole owner.
    heard->release();
    // Three entries arrive but owner 7 comes twice. The stalls are keyed by owner, so two remain
    // and the later name wins.
    stalls(1, 2, {{7, "Al", "Al's", 3}, {8, "Cy", "Cy's", 4}, {7, "Al", "Al again", 9}});
    ASSERT_EQ(stallList()->m_dicStall->count(), 2u) << "a repeated owner replaces";
    EXPECT_EQ(stallList()->m_dicStall->objectForKeyAs<OtherPlayStallListItem>(7)->m_strStallName, "Al again");
    EXPECT_EQ(stallList()->m_nPageCount, 2);
    // An empty page empties the list, its trailing value read and ignored.
    stalls(1, 1, {});
    EXPECT_EQ(stallList()->m_dicStall->count(), 0u);
    // One event per list message, the empty one included, so that a window can clear its rows.
    EXPECT_EQ(heard->order, (std::vector<int>{385, 385}));

    // A count whose entries the body does not hold is refused: the list stays.
    stalls(1, 1, {{7, "Al", "Al's", 3}});
    // The body announces three entries and breaks off inside the first. The stall stored just
    // before must survive, so the old list may not be cleared until the whole message has been
    // read.
    receive(13006, Peer::int16(1) + Peer::int16(1) + Peer::int8(3) + Peer::int32(9) + Peer::text("Cy"));
    EXPECT_EQ(stallList()->m_dicStall->count(), 1u);
    // Clears the list so that the goods message below meets an owner who is not in it.
    stalls(1, 1, {});

    // The goods of an owner not listed: an entry with only the id and names.
    playerStall(kOwner, {{kSword, 2003, 2, 50, 5}, {1002, 2000}});
    auto* entry = stallList()->m_dicStall->objectForKeyAs<OtherPlayStallListItem>(kOwner);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_strName, "Bo");
    EXPECT_EQ(entry->m_strStallName, "Bo's");
    EXPECT_EQ(entry->m_nStallValue, 0);
    EXPECT_EQ(entry->m_nStallShowValue, 0);
    // Goods are keyed by their cell, not by their id.
    auto* sword = entry->m_dicGoods->objectForKeyAs<BoothGoods>(2003);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getCash(), 50);
    EXPECT_EQ(sword->getGameGold(), 5);
    // The event carries the owner, so a listener knows whose stall has changed.
    EXPECT_EQ(heard->payloads.back().nParam1[0], kOwner);
    playerStall(kOwner, {});
    // The entry fetched earlier is still the one in use: a second goods message empties and
    // refills it in place.
    EXPECT_EQ(entry->m_dicGoods->count(), 0u);
    EXPECT_EQ(heard->order.back(), 382);

    // Shelving a cell that holds goods replaces them.
    shelve({kSword, 2001, 1, 10, 1});
    shelve({1002, 2001, 4, 20, 2});
    ASSERT_EQ(stallCells()->count(), 1u);
    EXPECT_EQ(stallCells()->objectForKeyAs<BoothGoods>(2001)->getId(), 1002);
    EXPECT_EQ(stallCells()->objectForKeyAs<BoothGoods>(2001)->getCash(), 20);
    receive(13016, Peer::text("Best"));
    EXPECT_EQ(state().getGoodsData()->getStallName(), "Best");
    // The goods notice is read and changes nothing.
    const std::size_t before = heard->order.size();
    receive(13018, Peer::int8(1) + Peer::int8(2) + Peer::int8(3) + Peer::text("a") + Peer::text("b") +
                       Peer::int32(4) + Peer::int32(5));
    EXPECT_EQ(heard->order.size(), before);
    // One event for each of the two shelvings and one for the new stall name; the notice adds
    // none.
    EXPECT_EQ(heard->counts[383], 2);
    EXPECT_EQ(heard->counts[384], 1);
}

TEST_F(StallTest, ButtonsOfAnUnlinkedWindowDoNothing) {
    server();
    // Built straight from its layout, so it is not the window that the logic opened, and its link
    // can be cut and restored freely.
    auto* view =
        dynamic_cast<UIBuyingChakan*>(CCBLoader::GetMe()->GetNode(UIBuyingChakan::kLayoutPath, nullptr));
    ASSERT_NE(view, nullptr);
    view->setUIStallLogic(nullptr);
    EXPECT_EQ(view->getLogic(), nullptr);
    press(view->getRenameButton());
    press(view->getCloseButton());
    EXPECT_TRUE(sent(13015).empty());
    // The same button sends once it is linked again, which shows that the silence before was due
    // to the missing logic and not to a dead button.
    view->setUIStallLogic(logic());
    press(view->getRenameButton());
    EXPECT_EQ(sent(13015).size(), 1u);
}

TEST_F(StallTest, OwnStallPagesAndCells) {
    UIBuyingChakan* view = openOwn();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(view->getTips()->isVisible()) << "an empty stall shows the tip";
    // An empty stall still counts as one page, and with a single page there is nowhere for either
    // arrow to go.
    EXPECT_EQ(view->getScrollView()->getPageNum(), 1);
    EXPECT_FALSE(view->getLeftArrow()->isVisible());
    EXPECT_FALSE(view->getRightArrow()->isVisible());
    EXPECT_FALSE(view->getBuyButton()->isVisible());
    EXPECT_TRUE(view->getListButton()->isVisible());

    // Five goods at four to a page need a second page. Only the second one has a quality, so just
    // that cell should get a frame.
    for (int i = 0; i < 5; ++i)
        shelve({kSword, 2000 + i, 1, 10 * i, i, i == 1 ? 3 : 0});
    EXPECT_FALSE(view->getTips()->isVisible());
    EXPECT_EQ(view->getScrollView()->getPageNum(), 2);
    EXPECT_TRUE(view->getRightArrow()->isVisible());
    const float width = view->getScrollView()->getViewSize().width;
    const float height = view->getScrollView()->getViewSize().height;
    std::vector<UIScrollBuyingChakan*> shown = cells();
    ASSERT_EQ(shown.size(), 5u);
    const engine::Size cell = shown[0]->getContentSize();
    // A page is filled row by row, two columns in each: the third goods start the lower row and
    // the fifth opens the next page.
    const struct {
        int page, column, row;
    } places[] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1}, {1, 0, 0}};
    for (int i = 0; i < 5; ++i) {
        // A column starts 2 in from the page edge, and the next is a cell width plus 4 further on.
        // The lower row sits 4 higher than two full cell heights would put it, so the rows overlap
        // slightly.
        const float x = places[i].page * width + 2 + places[i].column * (cell.width + 4);
        const float y = places[i].row == 0 ? height - cell.height : height - 2 * cell.height + 4;
        EXPECT_FLOAT_EQ(shown[i]->getPositionX(), x) << i;
        EXPECT_FLOAT_EQ(shown[i]->getPositionY(), y) << i;
        // The button's tag holds the cell number, by which a tap finds its goods.
        EXPECT_EQ(shown[i]->getSelectButton()->getTag(), 2000 + i);
    }
    EXPECT_EQ(shown[1]->getCashLabel()->getString(), "10");
    EXPECT_EQ(shown[1]->getNameLabel()->getString(), "sword");
    int qualityFrames = 0;
    for (engine::Ref* child : shown[1]->getChildren()->data())
        if (auto* frame = dynamic_cast<EffectEquipColor*>(child)) {
            ++qualityFrames;
            EXPECT_EQ(frame->getZOrder(), 2);
        }
    EXPECT_EQ(qualityFrames, 1) << "a quality frame only on goods of a quality";

    // The right arrow moves once, then stops.
    for (int press = 0; press < 2; ++press)
        logic()->onClickButtonCallBack_BCkRightArrow(nullptr, kUp);
    // There are two pages, so the second click has to leave the offset at one page width.
    EXPECT_FLOAT_EQ(view->getScrollView()->getContentOffset().x, -width);
    logic()->onClickButtonCallBack_BCkLeftArrow(nullptr, kUp);
    EXPECT_FLOAT_EQ(view->getScrollView()->getContentOffset().x, 0);

    // Seven more make twelve goods, which fill three pages of four exactly and must not open a
    // fourth.
    for (int i = 5; i < 12; ++i)
        shelve({kSword, 2000 + i});
    EXPECT_EQ(view->getScrollView()->getPageNum(), 3);
    EXPECT_EQ(cells().size(), 12u);

    // A cell tap sends its goods back to the bag.
    server();
    // The cells follow the order of shelving, so index 2 is stall cell 2002, the number that the
    // message has to carry.
    press(cells()[2]->getSelectButton());
    EXPECT_EQ(sent(10075), std::vector<std::string>{Peer::int16(2002) + Peer::int32(0) + Peer::int8(2) +
                                                    Peer::int16(0) + Peer::int32(0)});
    // A name typed without the return key is the one sent.
    view->getNameBox()->setText("Cheap");
    press(view->getRenameButton());
    EXPECT_EQ(sent(13015), std::vector<std::string>{Peer::text("Cheap")});

    // The view is not used after this: closing drops the window, and the logic forgets it.
    press(view->getCloseButton());
    EXPECT_EQ(logic()->getStallView(), nullptr);
    EXPECT_EQ(tapBag(100), 0) << "a closed stall no longer takes bag taps";
}

TEST_F(StallTest, PricePopupKeepsItsItemAndCapsPrices) {
    // A bag tap opens the price popup only while the own stall is open, so this has to come first.
    ASSERT_NE(openOwn(), nullptr);
    EXPECT_GT(tapBag(101), 0) << "the bag's own action never runs";
    UIBuyingDingjia* popup = logic()->getPricePopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getItemName()->getString(), "pill");
    EXPECT_EQ(popup->getItemCount()->getString(), "4");
    tapBag(100);
    EXPECT_EQ(logic()->getPricePopup(), popup);
    EXPECT_EQ(logic()->getBagCell(), 101) << "a tap while the popup is open changes nothing";
    EXPECT_EQ(popup->getItemName()->getString(), "pill");

    // Prices end at 900000000. 9999999999 does not fit 32 bits and must still give that limit, not
    // a wrapped number. Leading digits count, so 12abc gives 12, while a negative number or plain
    // letters give 0.
    const struct {
        const char* typed;
        int price;
    } prices[] = {{"1000000000", 900000000},
                  {"9999999999", 900000000},
                  {"-5", 0},
                  {"123", 123},
                  {" 12", 12},
                  {"+5", 5},
                  {"12abc", 12},
                  {"x", 0}};
    for (const auto& p : prices) {
        popup->getCashBox()->setText(p.typed);
        // Stands in for the return key: the price moves to the logic and the label, and the box is
        // emptied for the next entry.
        logic()->editBoxReturn(popup->getCashBox());
        EXPECT_EQ(logic()->getCash(), p.price) << p.typed;
        EXPECT_EQ(popup->getCashLabel()->getString(), std::to_string(p.price)) << p.typed;
        EXPECT_EQ(popup->getCashBox()->getText(), "") << p.typed;
    }
    // The gold price is typed without the return key; 0 is sent as it is.
    server();
    popup->getGoldBox()->setText("7");
    // The cash price in both messages is 0, left by the last entry of the table. The popup stays
    // open after a confirmation, so the second price can be sent from it.
    press(popup->getConfirmButton());
    popup->getGoldBox()->setText("0");
    press(popup->getConfirmButton());
    EXPECT_EQ(sent(13001), (std::vector<std::string>{Peer::int16(101) + Peer::int32(0) + Peer::int32(7),
                                                     Peer::int16(101) + Peer::int32(0) + Peer::int32(0)}));
    shelve({1002, 2000});
    // The popup pointer held above is not used any more from here on.
    EXPECT_EQ(logic()->getPricePopup(), nullptr) << "a redraw of the stall closes the popup";
    EXPECT_EQ(logic()->getGameGold(), 0);
}

TEST_F(StallTest, AnotherPlayersStallSelectsItsFirstGoodsAndBuysIt) {
    engine::RefPtr<Raised> heard(new Raised({5, 256}));
    heard->release();
    // The goods arrive with cell 2004 before 2001. The first selection follows this order and not
    // the cell numbers.
    playerStall(kOwner, {{1002, 2004, 3, 40, 4}, {kSword, 2001, 1, 90, 9}});
    // No event is raised to open the window: the goods message does it by itself.
    UIBuyingChakan* view = logic()->getStallView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(heard->counts[5], 1) << "the bag closes";
    EXPECT_TRUE(view->getBuyButton()->isVisible());
    EXPECT_FALSE(view->getListButton()->isVisible());
    EXPECT_FALSE(view->getTips()->isVisible());
    EXPECT_EQ(view->getOwnerName()->getString(), "Bo");
    EXPECT_EQ(logic()->getSelectedCell(), 2004);
    ASSERT_NE(logic()->getSelectedButton(), nullptr);
    EXPECT_TRUE(logic()->getSelectedButton()->isHighlighted());

    server();
    // In another player's stall a tap selects, where in the own stall it sends the goods back to
    // the bag.
    press(cells()[1]->getSelectButton());
    EXPECT_EQ(logic()->getSelectedCell(), 2001);
    EXPECT_TRUE(sent(10075).empty()) << "another player's goods never move";
    press(view->getBuyButton());
    // The message repeats the id and both prices of the selected goods next to the owner and the
    // cell: here 90 cash and 9 gold.
    EXPECT_EQ(sent(13003), std::vector<std::string>{Peer::int32(kOwner) + Peer::int16(2001) +
                                                    Peer::int32(kSword) + Peer::int32(90) + Peer::int32(9)});
    // Every refresh selects the first goods again.
    playerStall(kOwner, {{kSword, 2007, 1, 1, 1}});
    // The choice of 2001 does not outlast the refresh; cell 2007 is the first of the new goods.
    EXPECT_EQ(logic()->getSelectedCell(), 2007);

    press(cells()[0]->getLookButton());
    ASSERT_EQ(heard->counts[256], 1);
    const Events::EVENTPARAM& look = heard->payloads.back();
    // The look event names the owner, then the goods' id, then the cell. The window is passed
    // along in the fifth pointer.
    EXPECT_EQ(look.nParam1[0], kOwner);
    EXPECT_EQ(look.nParam1[1], kSword);
    EXPECT_EQ(look.nParam1[2], 2007);
    EXPECT_EQ(look.pParam[4], view);
    // A list that arrives meanwhile leaves the shown goods intact.
    stalls(1, 1, {});
    // The empty list has removed the entry that these goods came from, so the open window must
    // keep hold of them for itself; without that, this press would find nothing to buy.
    press(view->getBuyButton());
    EXPECT_EQ(sent(13003).size(), 2u);
}

TEST_F(StallTest, StallListSearchesAndPages) {
    UIBuyingChakan* view = openOwn();
    ASSERT_NE(view, nullptr);
    server();
    // Opening the list closes the stall window, so the view must not be used below.
    press(view->getListButton());
    EXPECT_EQ(logic()->getStallView(), nullptr);
    UIBuyingList* list = logic()->getStallList();
    ASSERT_NE(list, nullptr);
    // The first request asks for page 1 with an empty text and kind 10, the kind that is also sent
    // when neither option is on.
    EXPECT_EQ(sent(13005), std::vector<std::string>{Peer::int16(1) + Peer::int8(10) + Peer::text("")});

    stalls(1, 1, {{7, "Al", "Al's", 3}, {9, "Cy", "Cy's", 4}});
    // Longer than the second for which a refresh keeps the buttons disabled, so their state
    // afterwards is due to the single page.
    frames.step(1.5f);
    EXPECT_FALSE(list->getLeftButton()->isEnabled());
    EXPECT_FALSE(list->getRightButton()->isEnabled()) << "one page: both stay disabled";
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_EQ(rows()[0]->getOwnerName()->getString(), "Al");
    EXPECT_EQ(rows()[0]->getStallName()->getString(), "Al's");
    EXPECT_EQ(rows()[1]->getNumber()->getString(), "4");
    EXPECT_EQ(list->getPageLabel()->getString(), "1/1");

    // Page 2 of 3 has a page on either side, so both buttons are due to come back. The second
    // refresh arrives after 0.5 s; at 1.1 s only 0.6 s have passed since it, and another 0.5 s
    // complete its wait.
    stalls(2, 3, {{7, "Al", "Al's", 3}});
    frames.step(0.5f);
    stalls(2, 3, {{7, "Al", "Al's", 3}});
    frames.step(0.6f);
    EXPECT_FALSE(list->getRightButton()->isEnabled()) << "each refresh waits a second again";
    frames.step(0.5f);
    EXPECT_TRUE(list->getLeftButton()->isEnabled());
    EXPECT_TRUE(list->getRightButton()->isEnabled());

    // The options are never on together; the search sends its kind and the typed text.
    list->getSearchBox()->setText("sw");
    // Pressing the second option while the first is on switches over; pressing it again turns both
    // off, and the kind falls back to 10.
    const struct {
        CCSpriteButton* option;
        bool first, second;
        int kind;
    } steps[] = {{list->getFirstOption(), true, false, 1},
                 {list->getSecondOption(), false, true, 0},
                 {list->getSecondOption(), false, false, 10}};
    // Starts from what has been sent so far, since sent() returns everything. Each search must add
    // exactly one request, and it asks for page 1 although page 2 is shown.
    std::vector<std::string> expected = sent(13005);
    for (const auto& s : steps) {
        press(s.option);
        EXPECT_EQ(logic()->getFirstOption(), s.first);
        EXPECT_EQ(logic()->getSecondOption(), s.second);
        press(list->getSearchButton());
        expected.push_back(Peer::int16(1) + Peer::int8(s.kind) + Peer::text("sw"));
        EXPECT_EQ(sent(13005), expected) << s.kind;
    }
    // The first row belongs to owner 7, and opening it asks for that owner's goods by this id
    // alone.
    press(rows()[0]->getOpenButton());
    EXPECT_EQ(sent(13011), std::vector<std::string>{Peer::int32(7)});
    press(list->getCloseButton());
    EXPECT_EQ(logic()->getStallList(), nullptr);
}
