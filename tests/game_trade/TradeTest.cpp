// Player trade: the message sizes, the request and start through the HUD,
// offering and taking out goods, the server's reports matched to a side,
// locking and confirming, and the end of a trade.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Packets/Trade/CGAcceptRequestTrade.h"
#include "Packets/Trade/CGCancelTrade.h"
#include "Packets/Trade/CGFinishTrade.h"
#include "Packets/Trade/CGLockTrade.h"
#include "Packets/Trade/CGRequestTrade.h"
#include "Packets/Trade/CGTradePutInGoods.h"
#include "Packets/Trade/CGTradePutInMoney.h"
#include "Packets/Trade/CGTradeTakeOutGoods.h"
#include "Packets/Trade/GCAcceptRequestTrade.h"
#include "Packets/Trade/GCTradeChangeGoods.h"
#include "Packets/Trade/GCTradeResult.h"
#include "common/Packet/PacketFactoryManager.h"
#include "data/BaseGoods.h"
#include "data/DataManager.h"
#include "data/GoodsData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Value.h"
#include "game_events/LoopbackNet.h"
#include "game_ui/UiFixture.h"
#include "manager/ui/uimain/Stall/UIStallLogic.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/Trade/UIBuyingbusiness.h"
#include "manager/ui/uimain/Trade/UIBuyingbusinessLogic.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"
#include "support/RaisedEvents.h"
#include "support/ScreenMessages.h"
#include "support/TipsLayouts.h"
#include "support/TradeLayouts.h"

namespace {

using Peer = testsupport::GameServerPeer;
// The first two ids are the two sides of the trade. The third belongs to neither, so reports that
// carry it must be ignored.
constexpr int kOwn = 7001;
constexpr int kPartner = 7002;
constexpr int kStranger = 7003;
constexpr int kSword = 1001; // equipment
constexpr int kPill = 1002;  // not equipment

// One goods entry as it lies on the wire: 4 + 1 + 2 + 2 + 4 = 13 bytes. A report with two entries
// therefore measures 5 + 2 * 13 = 31 bytes, the size the first test expects.
std::string goodsRecord(int goods, int colour, int slot, int cell, int count) {
    return Peer::int32(goods) + Peer::int8(colour) + Peer::int16(slot) + Peer::int16(cell) +
           Peer::int32(count);
}

// The tests fill this by position, so the field order matters: {kPill, 2, 120} is a pill in trade
// slot 2 that lies in cell 120 of its owner's bag.
struct Record {
    int goods, slot, cell;
};

class TradeTest : public UiTest {
protected:
    // Layouts, database rows, player data and the bag are in place before runGameScene builds the
    // HUD. The bag holds cells 100 to 107: the sword in 100, a bound pill in 101 and unbound pills
    // in the rest. The 500 copper and 30 yuanbao are the limits that the locking test cuts to.
    void SetUp() override {
        UiTest::SetUp();
        testsupport::writeTipsLayouts(temp);
        testsupport::writeTradeLayouts(temp);
        packageDb(
            "INSERT INTO t_goodmodel (f_id, f_name, f_kind) VALUES (1001, 'sword', 2), (1002, 'pill', 6);"
            "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (106, 'a', '$1 asks to trade'), "
            "(2910, 'b', ' offers');"
            "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
            "(77, 'c', 'Trade failed', 0, 0);");
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        state().m_pNetPlayerData->m_nPlayerID = kOwn;
        state().getPlayerBaseAttribute()->m_nCopper = 500;
        state().getPlayerBaseAttribute()->m_nYuanBao = 30;
        for (int cell = 100; cell < 108; ++cell) {
            PackageGoods* goods = PackageGoods::createGoods();
            goods->setId(cell == 100 ? kSword : kPill);
            goods->setIndex(static_cast<int16_t>(cell));
            goods->setCount(1);
            goods->setBinding(cell == 101 ? 1 : 0);
            state().getGoodsData()->addGoodsToDict(goods, GOODS_TYPE_PACKAGE);
        }
        ui = runGameScene();
        ASSERT_NE(ui, nullptr);
        hud = ui->getUIMainLogic();
        hud->registerEvent();
    }
    // The loopback server goes first, while the packet factory still exists. The global is set
    // back to null after the delete so that it doesn't keep pointing at a freed manager.
    void TearDown() override {
        net.reset();
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
    }

    // Starts the loopback server on first use and keeps it until TearDown. Call it before the
    // action whose messages are to be checked. A test that just feeds in messages can do without
    // it, since receive doesn't go through it.
    LoopbackGameServer& server() {
        if (!net)
            net = std::make_unique<LoopbackGameServer>();
        return *net;
    }
    // Hands the id and body straight to the net data center, so the message is parsed and handled
    // before this returns. Tests can therefore check the window on the next line without a tick.
    static void receive(int id, const std::string& body) {
        const std::string payload = Peer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
    // The trade messages the server got, each as its id and body.
    std::vector<std::string> sent() {
        // The body size is listed because a frame is matched by its exact length as well as its
        // id. Frames with an id that isn't listed are left out, so a newly tested message needs an
        // entry here.
        static const std::map<int, std::size_t> bodies = {{10821, 4}, {10825, 5}, {10829, 0}, {10831, 0},
                                                          {10833, 0}, {10841, 4}, {10843, 5}, {10847, 4}};
        std::vector<std::string> out;
        for (const std::string& frame : server().frames())
            for (const auto& [id, size] : bodies)
                if (frame.size() >= 2 + 4 + size && frame.size() - 2 == 4 + size &&
                    frame.substr(frame.size() - size - 4, 4) == Peer::int32(id))
                    out.push_back(frame.substr(frame.size() - size - 4));
        return out;
    }
    static std::string put(int cell, int slot) {
        return Peer::payload(10841, Peer::int16(cell) + Peer::int16(slot));
    }
    // Kind 1 is copper and kind 2 is yuanbao, as the locking test pairs them with the two boxes.
    static std::string money(int kind, int amount) {
        return Peer::payload(10843, Peer::int8(kind) + Peer::int32(amount));
    }

    // Starts a trade the way the server does, with an acceptance from the partner. The loopback
    // server is made first so that messages the window sends later are recorded. Returns the HUD's
    // window, which callers check for null before use.
    UIBuyingbusiness* open() {
        server();
        receive(10828, Peer::int32(kPartner) + Peer::int8(1) + Peer::text("Bo") + Peer::int16(3));
        return hud->getUIBuyingbusiness();
    }
    // Sends a full report of one side's goods; an empty list is a valid report with a zero count
    // byte. Each entry gets a count of 2 and the same colour, so differences in drawing come from
    // the goods themselves.
    static void goods(int player, const std::vector<Record>& records, int colour = 4) {
        std::string body = Peer::int32(player) + Peer::int8(static_cast<int>(records.size()));
        for (const Record& r : records)
            body += goodsRecord(r.goods, colour, r.slot, r.cell, 2);
        receive(10842, body);
    }
    // State 1 reports that the player has locked and state 2 that the player has confirmed.
    static void tradeState(int player, int state) { receive(10838, Peer::int32(player) + Peer::int8(state)); }
    // Raises the event of a tap on a bag cell. A result above zero means that a listener took the
    // tap, which keeps the bag from running its own action on the item.
    static int tapBag(int cell) {
        Events::EVENTPARAM tap;
        tap.nParam1[0] = cell;
        return Events::EventInterface::ExecuteCallbackEvent(Events::CE_CLICKPACKITEM, &tap);
    }

    UIMain_0316* ui = nullptr;
    UIMainLogic* hud = nullptr;
    // Null until server() is first called.
    std::unique_ptr<LoopbackGameServer> net;
};

TEST_F(TradeTest, MessageSizesFollowTheirFlagsAndCounts) {
    Packets::GCAcceptRequestTrade accepted;
    accepted.m_nAccepted = 1;
    accepted.m_strName = "Bo";
    Packets::GCAcceptRequestTrade refused;
    refused.m_strRefusal = "busy";
    Packets::GCAcceptRequestTrade refusedEmpty;
    Packets::GCTradeChangeGoods noGoods;
    Packets::GCTradeChangeGoods twoGoods;
    twoGoods.m_goods.m_list.resize(2);
    Packets::GCTradeResult success;
    success.m_nSuccess = 1;
    Packets::GCTradeResult failure;
    failure.m_reason.textID = 77;
    failure.m_reason.argCount = 2;
    failure.m_reason.args = {"ab", ""};
    Packets::CGTradePutInMoney putMoney;
    Packets::CGLockTrade lock;
    // The sizes are written as fixed part plus text. An acceptance is id 4, flag 1, text length 2
    // and a closing 2, so 9, plus the two letters of "Bo". A refusal lacks the closing 2. A
    // failure is 6 plus a two-byte length for each of its two arguments, plus "ab".
    const struct {
        const char* name;
        Packets::Packet* message;
        int size;
    } cases[] = {
        {"accepted", &accepted, 9 + 2},   {"refused", &refused, 7 + 4}, {"refused, empty", &refusedEmpty, 7},
        {"no goods", &noGoods, 5},        {"two goods", &twoGoods, 31}, {"success", &success, 14},
        {"failure", &failure, 6 + 4 + 2}, {"money", &putMoney, 5},      {"lock", &lock, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.message->GetPacketSize(), c.size) << c.name;

    // A refusal read from the wire raises 244 with int 0 = 0 and nothing else.
    engine::RefPtr<Raised> heard(new Raised({244, 248}));
    // The RefPtr holds its own reference, so the one from new is given back here. Otherwise the
    // listener would outlive the test.
    heard->release();
    receive(10828, Peer::int32(kPartner) + Peer::int8(0) + Peer::text(""));
    ASSERT_EQ(heard->order, std::vector<int>{244});
    EXPECT_EQ(heard->payloads[0], Events::EVENTPARAM());
    EXPECT_EQ(hud->getUIBuyingbusiness(), nullptr) << "a refusal changes nothing";
    // A successful result with an empty list reads its 14 bytes.
    receive(10840, Peer::int8(1) + Peer::int32(1) + Peer::int32(2) + Peer::int32(3) + Peer::int8(0));
    EXPECT_EQ(heard->order, (std::vector<int>{244, 248}));
}

TEST_F(TradeTest, ARequestIsAnsweredAndAnAcceptanceOpensTheWindow) {
    server();
    // The name replaces $1 in text 106, which gives the question shown in the box. The first
    // button answers with flag 1 and the second with flag 0, and both send back the id of the
    // player who asked.
    receive(10824, Peer::int32(kPartner) + Peer::text("Bo"));
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLabel()->getString(), "Bo asks to trade");
    box->onClickButtonCallBack_Tips2Btn1(nullptr, 32);
    // The same request comes in again to fill the shared box for the second answer. The pointer
    // taken earlier is still good because the box is reused.
    receive(10824, Peer::int32(kPartner) + Peer::text("Bo"));
    box->onClickButtonCallBack_Tips2Btn2(nullptr, 32);
    EXPECT_EQ(sent(),
              (std::vector<std::string>{Peer::payload(10825, Peer::int8(1) + Peer::int32(kPartner)),
                                        Peer::payload(10825, Peer::int8(0) + Peer::int32(kPartner))}));

    UIBuyingbusiness* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->getLogic()->getPartnerID(), kPartner);
    EXPECT_EQ(window->getPartnerName()->getString(), "Bo offers");
    // A new window shows no goods on either side until a report arrives.
    for (int n = 1; n <= 5; ++n) {
        EXPECT_FALSE(window->getOwnSlot(n)->isVisible()) << n;
        EXPECT_FALSE(window->getPartnerSlot(n)->isVisible()) << n;
    }
    EXPECT_FALSE(window->getTradeButton()->isEnabled());
    EXPECT_TRUE(window->getLockButton()->isEnabled());
    EXPECT_EQ(window->getCopperBox()->getMaxLength(), 9);
    EXPECT_EQ(window->getCopperBox()->getPlaceHolder(), "0");
}

TEST_F(TradeTest, BagTapsOfferFreeItemsOnceAndOwnSlotsTakeThemOut) {
    UIBuyingbusiness* window = open();
    ASSERT_NE(window, nullptr);
    engine::RefPtr<Raised> heard(new Raised({173, 174}));
    heard->release();
    EXPECT_GT(tapBag(100), 0) << "the bag's own action never runs";
    EXPECT_EQ(heard->order, std::vector<int>{173});
    // The server's report, not the tap, marks the item as offered. It puts cell 100 into slot 1,
    // so a second tap on that cell is refused and the next free slot becomes 2.
    goods(kOwn, {{kSword, 1, 100}});
    const struct {
        const char* what;
        int cell;
        std::vector<std::string> sends;
    } cases[] = {{"already offered", 100, {}},
                 {"bound", 101, {}},
                 {"free, next slot", 102, {put(102, 2)}},
                 {"not in the bag", 150, {}}};
    std::vector<std::string> expected{put(100, 1)};
    // An item that can't be offered still counts as a handled tap, so the result is above zero
    // even where nothing is sent. The expected list grows by one entry, for cell 102.
    for (const auto& c : cases) {
        EXPECT_GT(tapBag(c.cell), 0) << c.what;
        expected.insert(expected.end(), c.sends.begin(), c.sends.end());
        EXPECT_EQ(sent(), expected) << c.what;
    }
    // Five offered: a sixth item sends nothing.
    goods(kOwn, {{kPill, 1, 102}, {kPill, 2, 103}, {kPill, 3, 104}, {kPill, 4, 105}, {kPill, 5, 106}});
    tapBag(107);
    EXPECT_EQ(sent(), expected);
    // An own slot takes its item out with that slot's cell.
    window->onclickItem(engine::Integer::create(3));
    expected.push_back(Peer::payload(10847, Peer::int16(104) + Peer::int16(3)));
    EXPECT_EQ(sent(), expected);
}

TEST_F(TradeTest, ReportsDrawTheSideTheirIdNames) {
    UIBuyingbusiness* window = open();
    ASSERT_NE(window, nullptr);
    UIBuyingbusinessLogic* logic = window->getLogic();
    engine::RefPtr<Raised> heard(new Raised({174}));
    heard->release();
    goods(kOwn, {});
    EXPECT_EQ(heard->counts[174], 1) << "an empty own report hides the busy mark";

    // Slot 6 has no place among the five drawn slots, yet its entry must be kept in the goods list
    // without upsetting the drawing.
    goods(kOwn, {{kSword, 1, 100}, {kPill, 6, 102}});
    EXPECT_TRUE(window->getOwnSlot(1)->isVisible());
    ASSERT_NE(logic->getOwnGoods()->objectForKeyAs<BaseGoods>(6), nullptr) << "slot 6 is stored";
    EXPECT_EQ(logic->getOwnGoods()->objectForKeyAs<BaseGoods>(6)->getIndex(), 102);
    // The gaps are deliberate: entries are drawn by their slot number, not by their place in the
    // list, so slot 1 stays hidden. Both entries have the same colour, so the coloured frame
    // depends on the item being equipment.
    goods(kPartner, {{kPill, 2, 120}, {kSword, 4, 121}});
    EXPECT_FALSE(window->getPartnerSlot(1)->isVisible());
    ASSERT_TRUE(window->getPartnerSlot(2)->isVisible());
    ASSERT_TRUE(window->getPartnerSlot(4)->isVisible());
    EXPECT_FALSE(window->getPartnerSlot(2)->getClickEquipColor()->isVisible()) << "not equipment";
    EXPECT_TRUE(window->getPartnerSlot(4)->getClickEquipColor()->isVisible()) << "equipment";
    // The count of 2 comes from the two own reports, the empty one and the one with goods. The
    // partner's report added nothing.
    EXPECT_EQ(heard->counts[174], 2) << "partner reports leave the busy mark";

    receive(10844, Peer::int32(kPartner) + Peer::int32(250) + Peer::int32(9));
    EXPECT_EQ(window->getPartnerCopper()->getString(), "250");
    EXPECT_EQ(window->getPartnerYuanbao()->getString(), "9");
    // The amounts of 1 belong to the own side and must not overwrite the partner's labels.
    receive(10844, Peer::int32(kOwn) + Peer::int32(1) + Peer::int32(1));
    EXPECT_EQ(window->getPartnerCopper()->getString(), "250");

    // A third player's reports change nothing.
    receive(10844, Peer::int32(kStranger) + Peer::int32(5) + Peer::int32(5));
    goods(kStranger, {});
    tradeState(kStranger, 1);
    EXPECT_EQ(window->getPartnerCopper()->getString(), "250");
    EXPECT_TRUE(window->getOwnSlot(1)->isVisible());
    EXPECT_TRUE(window->getPartnerSlot(4)->isVisible());
    EXPECT_FALSE(window->getOwnMark()->isVisible());
    EXPECT_FALSE(window->getPartnerMark()->isVisible());
    EXPECT_EQ(heard->counts[174], 2);

    // A partner slot shows that item.
    engine::RefPtr<Raised> look(new Raised({256}));
    look->release();
    // The partner's slots are numbered after the five own ones, so 9 is partner slot 4, which
    // holds the sword from cell 121. The event carries the owner, the goods id, the cell and the
    // window.
    window->onclickItem(engine::Integer::create(9));
    ASSERT_EQ(look->payloads.size(), 1u);
    EXPECT_EQ(look->payloads[0].nParam1[0], kPartner);
    EXPECT_EQ(look->payloads[0].nParam1[1], kSword);
    EXPECT_EQ(look->payloads[0].nParam1[2], 121);
    EXPECT_EQ(look->payloads[0].pParam[4], window);
}

TEST_F(TradeTest, LockingSendsBothAmountsCutToWhatThePlayerOwns) {
    UIBuyingbusiness* window = open();
    ASSERT_NE(window, nullptr);
    // The player owns 500 copper and 30 yuanbao. "600" is cut to 500 and the box is rewritten to
    // show it. Text that gives an amount within the limit stays as typed, even "abc", which counts
    // as 0, or "12abc", which counts as 12.
    const struct {
        const char* copper;
        const char* yuanbao;
        int sentCopper, sentYuanbao;
        const char* shownCopper;
    } cases[] = {
        {"", "", 0, 0, ""},          {"600", "12", 500, 12, "500"},  {"abc", "-5", 0, 0, "abc"},
        {" 12", "+5", 12, 5, " 12"}, {"12abc", "-", 12, 0, "12abc"}, {"499", "999999999", 499, 30, "499"}};
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        window->getCopperBox()->setText(c.copper);
        window->getYuanbaoBox()->setText(c.yuanbao);
        // One press sends copper, yuanbao and then the lock, in that order, so the amounts arrive
        // before the side is locked. No lock report comes in between, so the same window can be
        // pressed again for the next case.
        window->onClickButtonCallBack_suodingbtn(nullptr, engine::kControlEventTouchUpInside);
        expected.insert(expected.end(),
                        {money(1, c.sentCopper), money(2, c.sentYuanbao), Peer::payload(10829, "")});
        EXPECT_EQ(sent(), expected) << c.copper;
        EXPECT_EQ(window->getCopperBox()->getText(), c.shownCopper) << c.copper;
    }
}

// The trade's money boxes and the stall's price boxes take typed text the same way.
TEST(TypedAmounts, TradeAndStallBoxesAgree) {
    for (const char* typed : {" 12", "+5", "12abc", "", "-", "-5", "x", "007", "99999999"}) {
        const int price = UIStallLogic::typedPrice(typed);
        EXPECT_EQ(UIBuyingbusinessLogic::typedAmount(typed), price) << typed;
    }
    // Only the limits differ: a stall price stops at its cap, a trade amount at the int range.
    EXPECT_EQ(UIStallLogic::typedPrice("2147483648"), UIStallLogic::kMaxPrice);
    EXPECT_EQ(UIBuyingbusinessLogic::typedAmount("2147483648"), 2147483647);
}

TEST_F(TradeTest, TheTradeButtonWaitsForBothLocks) {
    UIBuyingbusiness* window = open();
    ASSERT_NE(window, nullptr);
    // Calls the handler directly, which works even while the button is disabled. The handler must
    // therefore check the marks itself and not rely on the button.
    auto confirm = [&] {
        window->onClickButtonCallBack_jiaoyibtn(nullptr, engine::kControlEventTouchUpInside);
    };
    tradeState(kPartner, 1);
    EXPECT_TRUE(window->getPartnerMark()->isVisible());
    EXPECT_FLOAT_EQ(window->getPartnerMark()->getScale(), 1.0f);
    EXPECT_FALSE(window->getTradeButton()->isEnabled());
    EXPECT_TRUE(window->getLockButton()->isEnabled());
    confirm();
    EXPECT_TRUE(sent().empty()) << "one mark is not enough";
    tradeState(kOwn, 1);
    EXPECT_TRUE(window->getOwnMark()->isVisible());
    EXPECT_FALSE(window->getLockButton()->isEnabled());
    EXPECT_TRUE(window->getTradeButton()->isEnabled());
    confirm();
    EXPECT_EQ(sent(), std::vector<std::string>{Peer::payload(10831, "")});
    // The partner's confirmation leaves the own button usable. It is the report of the own
    // confirmation that disables it.
    tradeState(kPartner, 2);
    EXPECT_TRUE(window->getTradeButton()->isEnabled());
    tradeState(kOwn, 2);
    EXPECT_FALSE(window->getTradeButton()->isEnabled());
}

TEST_F(TradeTest, AResultClosesTheWindowAndANewTradeBuildsANewOne) {
    const struct {
        const char* kind;
        std::string body;
        std::size_t shown;
    } results[] = {
        {"success", Peer::int8(1) + Peer::int32(1) + Peer::int32(2) + Peer::int32(3) + Peer::int8(0), 0},
        {"failure", Peer::int8(0) + Peer::int32(77) + Peer::int8(0), 1}};
    // Each pass needs a new window, because the result before it took the old one away. The
    // listener is added after both locks so that it hears just the events of the ending.
    for (const auto& result : results) {
        UIBuyingbusiness* window = open();
        ASSERT_NE(window, nullptr) << result.kind;
        tradeState(kOwn, 1);
        tradeState(kPartner, 1);
        engine::RefPtr<Raised> heard(new Raised({5, 174}));
        heard->release();
        // The screen messages pile up over the passes, so the difference is compared. A success
        // shows none and the failure shows one, for text 77.
        const std::size_t before = testsupport::screenMessages().size();
        receive(10840, result.body);
        EXPECT_EQ(hud->getUIBuyingbusiness(), nullptr) << result.kind;
        EXPECT_EQ(heard->order, (std::vector<int>{5, 174})) << result.kind;
        EXPECT_EQ(testsupport::screenMessages().size() - before, result.shown) << "the reason of a failure";
        // No listener is left: a report after the end reaches nothing.
        EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(245), 0) << result.kind;
    }
    UIBuyingbusiness* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(TradeTest, TheCloseButtonCancelsAndALostConnectionOnlyHides) {
    UIBuyingbusiness* window = open();
    ASSERT_NE(window, nullptr);
    // This leaves an own mark and a filled partner slot behind, so that reopening has something to
    // clear.
    tradeState(kOwn, 1);
    goods(kPartner, {{kPill, 1, 120}});
    engine::RefPtr<Raised> heard(new Raised({5, 174}));
    heard->release();
    hud->TipsErrorHandler(engine::Integer::create(1));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(hud->getUIBuyingbusiness(), window) << "kept for the next trade";
    EXPECT_EQ(heard->order, (std::vector<int>{5, 174}));
    EXPECT_TRUE(sent().empty()) << "a lost connection sends nothing";

    // The hidden window is filled again for another partner. It must drop the old mark, goods and
    // name and enable locking again, or the new trade would start with the state of the last one.
    window->getLogic()->openLayer(kStranger, "Cy");
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->getOwnMark()->isVisible());
    EXPECT_FALSE(window->getPartnerSlot(1)->isVisible());
    EXPECT_TRUE(window->getLockButton()->isEnabled());
    EXPECT_EQ(window->getPartnerName()->getString(), "Cy offers");

    // Closing removes the window at once, without waiting for an answer from the server. The
    // single cancel message also shows that neither the hiding nor the reopening sent anything.
    window->onClickButtonCallBack_UIclosebtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(sent(), std::vector<std::string>{Peer::payload(10833, "")});
    EXPECT_EQ(hud->getUIBuyingbusiness(), nullptr);
}

} // namespace
