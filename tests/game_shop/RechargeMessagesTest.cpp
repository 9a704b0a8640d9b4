// The recharge, monthly card, first-recharge, switch and deal messages: their
// sizes, what their handlers change and raise, and what they never change.
#include <string>
#include <utility>
#include <vector>

#include "Packets/AppStoreIAP/CGAppStoreIAP.h"
#include "Packets/AppStoreIAP/GCAppStoreIAP.h"
#include "Packets/buy/GCChongZhi.h"
#include "Packets/buy/GCGongHuiMa.h"
#include "Packets/deal/CGDeal.h"
#include "Packets/deal/CGZelqSel.h"
#include "Packets/deal/GCDeal.h"
#include "Packets/deal/GCZelqMall.h"
#include "Packets/deal/GCZelqSel.h"
#include "Packets/mall/CGBuyMonthCar.h"
#include "Packets/mall/CGMonthCarGet.h"
#include "Packets/mall/CGRechargeFristGet.h"
#include "Packets/mall/GCMonthCar.h"
#include "Packets/mall/GCRecharge.h"
#include "Packets/mall/GCRechargeFrist.h"
#include "Packets/mall/GCRechargeFristType.h"
#include "ShopFixture.h"
#include "data/StaticVariable.h"
#include "data/activity/ActivityUIFirstRechargeData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/recharge/RechargeData.h"
#include "engine/base/Value.h"
#include "net/NetManager.h"

using items_test::int32;
using items_test::int8;
using items_test::text;

namespace {

// Keeps the recharge list raised with event 474, as the recharge window does.
class KeptList : public engine::Ref {
public:
    // Registers for the event at once, so the object must exist before the message that raises it
    // is received.
    KeptList() {
        Events::EventInterface::PushCallbackEvent(474, this,
                                                  static_cast<Events::EVENT_EXE>(&KeptList::onEvent));
    }
    // The registration names this object, and a later raise must not reach it once it is gone.
    ~KeptList() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        // Reading the parameter as a Ref first lets dynamic_cast check the real type; an object of
        // another type leaves list null.
        list = dynamic_cast<RechargeData*>(static_cast<engine::Ref*>(info.executeParam->pParam[0]));
        return 1;
    }
    // Holds a reference, so the list can still be read after the event has returned.
    engine::RefPtr<RechargeData> list;
};

// Cases pass raw message bodies to receive and look for the effect in raised events, static
// switches or the player's data. The switches and zelqMallValue outlive a case, so TearDown resets
// them.
class RechargeMessageTest : public shop_test::ShopTest {
protected:
    void TearDown() override {
        StaticVariable::s_bChongZhi = StaticVariable::s_bGonghui = StaticVariable::s_bReMen = false;
        DataManager::getInstance()->zelqMallValue = 0;
        shop_test::ShopTest::TearDown();
    }
};

// One count byte, then three four-byte values per tier. tiers(3) ends with 300, 30 and 2, so the
// last tier shows whether reading kept in step.
std::string tiers(int count) {
    std::string body = int8(count);
    for (int i = 0; i < count; ++i)
        body += int32(100 * (i + 1)) + int32(10 * (i + 1)) + int32(i);
    return body;
}

// The index must be in range and the element an Integer, since the cast is not checked; callers
// compare the count first.
int tierValue(engine::Array* list, int index) {
    return dynamic_cast<engine::Integer*>(list->objectAtIndex(index))->getValue();
}

} // namespace

TEST(RechargeMessageSizes, EachLayoutHasItsSize) {
    // With no tiers the fixed part is 8 bytes: count 1, text length 2, a four-byte value and a
    // one-byte value. The tip adds its 3 characters and each tier adds 12, so sixteen tiers give 8
    // + 192 = 200.
    Packets::GCRecharge none;
    none.m_strTip = "tip";
    Packets::GCRecharge sixteen;
    sixteen.m_tiers.m_nCount = 16;
    Packets::GCRecharge announced21;
    announced21.m_tiers.m_nCount = 21;
    // A result of 0 is the whole message. With result 2 two texts follow, giving 1 + (2 + 2) + (2
    // + 3) = 10.
    Packets::GCDeal refused;
    Packets::GCDeal other;
    other.m_deal.m_nResult = 2;
    other.m_deal.m_strFirst = "ab";
    other.m_deal.m_strDeal = "cde";
    Packets::GCRechargeFrist empty;
    Packets::GCRechargeFrist full;
    // Two leading bytes, then three blocks of one count byte and five goods of 5 bytes each: 2 + 3
    // x 26 = 80.
    full.m_record.m_data.m_nGroupCount = 3;
    for (auto& group : full.m_record.m_data.m_groups)
        group.m_nCount = 5;
    Packets::GCMonthCar card;
    Packets::CGBuyMonthCar buy;
    Packets::CGMonthCarGet claim;
    Packets::CGRechargeFristGet pick;
    Packets::GCRechargeFristType type;
    Packets::GCChongZhi switches;
    Packets::GCGongHuiMa code;
    code.m_strCode = "xy";
    // The expected size is 0 even with a receipt text set.
    Packets::CGAppStoreIAP receipt;
    receipt.m_strReceipt = "r";
    Packets::GCAppStoreIAP iap;
    Packets::CGDeal ask;
    Packets::CGZelqSel sel;
    Packets::GCZelqSel value;
    Packets::GCZelqMall mall;
    const std::vector<std::pair<Packets::Packet*, int>> cases = {
        {&none, 8 + 3}, {&sixteen, 200}, {&announced21, 8 + 12 * 21},
        {&refused, 1},  {&other, 10},    {&empty, 2},
        {&full, 80},    {&card, 14},     {&buy, 1},
        {&claim, 1},    {&pick, 1},      {&type, 1},
        {&switches, 3}, {&code, 4},      {&receipt, 0},
        {&iap, 1},      {&ask, 4},       {&sel, 0},
        {&value, 4},    {&mall, 5},
    };
    for (const auto& [packet, size] : cases)
        EXPECT_EQ(static_cast<int>(packet->GetPacketSize()), size) << packet->GetPacketID();
}

TEST_F(RechargeMessageTest, TheTierListReachesItsListenerTierByTier) {
    // At most 20 tiers are kept. For 21 announced, the last one kept has index 19 and the values
    // 2000, 200 and 19.
    struct Case {
        int announced;
        int kept;
    } cases[] = {{0, 0}, {3, 3}, {16, 16}, {21, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.announced);
        // A new listener per row starts with a null list, so an earlier row's list cannot pass for
        // this one's.
        KeptList kept;
        receive(90010, tiers(c.announced) + text("tip") + int32(5005) + int8(1));
        ASSERT_NE(kept.list, nullptr);
        RechargeData& list = *kept.list;
        EXPECT_EQ(list.m_nTierCount, c.kept);
        ASSERT_EQ(static_cast<int>(list.m_arrTierPrice->count()), c.kept);
        if (c.kept > 0) {
            const int last = c.kept - 1;
            EXPECT_EQ(tierValue(list.m_arrTierValue1.get(), last), 100 * c.kept);
            EXPECT_EQ(tierValue(list.m_arrTierPrice.get(), last), 10 * c.kept);
            EXPECT_EQ(tierValue(list.m_arrTierValue3.get(), last), last);
        }
        // The fields after an over-long list are still read where they are.
        EXPECT_EQ(list.m_strRechargeText, "tip");
        EXPECT_EQ(list.m_nRechargeValue1, 5005);
        EXPECT_EQ(list.m_nRechargeValue2, 1);
    }
    // A list one byte short is refused before the handler.
    KeptList kept;
    // Two tiers, an empty text and the four-byte value make 1 + 24 + 2 + 4 = 31 bytes, while the
    // full message needs 32.
    receive(90010, tiers(2) + text("") + int32(1));
    EXPECT_EQ(kept.list, nullptr);
}

TEST_F(RechargeMessageTest, TheMonthlyCardAndFirstRechargeRaiseTheirEvents) {
    items_test::Heard heard({1, 237, 453});
    receive(50532, int8(1) + int32(30) + int32(4) + int8(0) + int32(9));
    ASSERT_EQ(heard.raises.size(), 1u);
    // The event carries the first three fields; the byte and the value 9 at the end of the message
    // are not in it.
    EXPECT_EQ(heard.raises[0], (items_test::Raise{1, 1, 30, 4}));

    receive(57104, int8(2));
    EXPECT_EQ(DataManager::getInstance()->getActivityUIFirstRechargeData()->getFirstRechargeType(), 2);
    ASSERT_EQ(heard.raises.size(), 2u);
    EXPECT_EQ(heard.raises[1].id, 453);

    struct Case {
        const char* name;
        std::string body;
        bool raised;
    };
    // Builds the largest valid body: three blocks of five goods, each good a four-byte value and
    // one byte.
    std::string threeFull = int8(1) + int8(3);
    for (int g = 0; g < 3; ++g) {
        threeFull += int8(5);
        for (int i = 0; i < 5; ++i)
            threeFull += int32(g * 10 + i) + int8(1);
    }
    // The third row drops the first two bytes of the full body and announces four blocks, though
    // three follow. The last row does hold the 6 x 5 = 30 bytes that six goods need, so it is the
    // count above five that gets it refused, not missing data.
    const Case cases[] = {
        {"no blocks", int8(1) + int8(0), true},
        {"three blocks of five", threeFull, true},
        {"a block count of four with three blocks", int8(1) + int8(4) + threeFull.substr(2), false},
        {"a block of six goods", int8(1) + int8(1) + int8(6) + std::string(30, '\1'), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::size_t before = heard.raises.size();
        receive(57102, c.body);
        EXPECT_EQ(heard.raises.size(), before + (c.raised ? 1 : 0));
        if (c.raised) {
            auto* record = static_cast<RechargeFristData*>(heard.pointers.back());
            EXPECT_NE(record, nullptr);
        }
    }
}

TEST_F(RechargeMessageTest, SwitchesAndMallValuesTakeOnlyWhatTheServerSays) {
    // Only the value 1 switches something on; 0 and 2 both switch it off. The rows change each
    // flag separately, so swapped fields would show.
    struct Case {
        int recharge, gift, hot;
        bool chongZhi, gonghui, reMen;
    } cases[] = {{1, 1, 1, true, true, true}, {2, 0, 1, false, false, true}, {1, 2, 0, true, false, false}};
    for (const Case& c : cases) {
        receive(10056, int8(c.recharge) + int8(c.gift) + int8(c.hot));
        EXPECT_EQ(StaticVariable::s_bChongZhi, c.chongZhi) << c.recharge;
        EXPECT_EQ(StaticVariable::s_bGonghui, c.gonghui) << c.gift;
        EXPECT_EQ(StaticVariable::s_bReMen, c.reMen) << c.hot;
    }

    DataManager& state = *DataManager::getInstance();
    // 59136 carries the value alone, while 59138 puts a result byte before it and takes effect
    // only when that is 1.
    receive(59136, int32(7));
    EXPECT_EQ(state.zelqMallValue, 7);
    receive(59138, int8(0) + int32(8));
    EXPECT_EQ(state.zelqMallValue, 7) << "a result other than 1 keeps the value";
    receive(59138, int8(1) + int32(9));
    EXPECT_EQ(state.zelqMallValue, 9);
    receive(59136, int32(-3));
    EXPECT_EQ(state.zelqMallValue, -3) << "the selection always overwrites";
}

TEST_F(RechargeMessageTest, DealAnswersOtherThanOneChangeNothing) {
    DataManager& state = *DataManager::getInstance();
    // A non-empty id makes both an overwrite and a clearing visible.
    state.payOrderId = "kept";
    const int yuanbao = attributes().m_nYuanBao;
    // A lone 0 is a complete message, and so is the 2 with its two texts; both can be read in full
    // and still must change nothing.
    receive(59102, int8(0));
    receive(59102, int8(2) + text("first") + text("deal"));
    // The texts must follow a result that is not 0.
    receive(59102, int8(1));
    EXPECT_EQ(state.payOrderId, "kept");
    EXPECT_EQ(attributes().m_nYuanBao, yuanbao);
    EXPECT_FALSE(NetManager::getInstance()->hasPendingOrder());
    // TearDown does not reset the order id, so it is cleared here for later cases.
    state.payOrderId.clear();
}

TEST_F(RechargeMessageTest, AnAppStoreAnswerIsDroppedUnmade) {
    // The factory does not know this id, so the message ends before a handler could raise one of
    // the events listened for.
    EXPECT_EQ(g_pPacketFactoryManager->CheckPacketID(90248), false);
    items_test::Heard heard({1, 237, 453, 474});
    receive(90248, int8(1));
    EXPECT_TRUE(heard.raises.empty());
}
