// The other player view: showing a record, the divine-power digits, the
// window's visibility and life, the worn items' tips and the two tabs.
#include <string>
#include <vector>

#include "Packets/Item/GCEquipLookUp.h"
#include "common/custom/ui/CustomSpriteButton.h"
#include "common/utils/Language.h"
#include "common/utils/Utils.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/other/OtherNetData.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "game_items/ItemFixture.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/fight/FightManager.h"
#include "manager/ui/uimain/otherattribute/OtherPlayerAttributeLogic.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/LayoutSource.h"

using namespace items_test;
using testsupport::GameServerPeer;

namespace {

// The two ids differ so that the first field of a look-up request tells whose item is being asked
// for.
constexpr int kOwn = 7001;
constexpr int kOther = 42;

// The item tip requests with every value the view sets.
class TipHeard : public engine::Ref {
public:
    // Registers the object's own address as the listener, so the destructor must remove it or a
    // later raise would call into a dead object.
    TipHeard() {
        Events::EventInterface::PushCallbackEvent(199, this,
                                                  static_cast<Events::EVENT_EXE>(&TipHeard::onEvent));
    }
    ~TipHeard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        // Stores a copy of the parameter, so a test can read it after the raise has returned.
        raises.push_back(*info.executeParam);
        return 1;
    }
    std::vector<Events::EVENTPARAM> raises;
};

OtherNetData* record(int shenTong = 0) {
    OtherNetData* r = OtherNetData::createOtherNetData();
    r->m_nRoleID = kOther;
    r->m_strName = "Rival";
    r->m_nLevel = 57;
    r->m_nShenTong = shenTong;
    // Each attribute gets its own value, 10 plus its index, so a label reading the wrong one shows
    // a wrong number. Index 2 over index 3, for example, must read "12/13".
    for (int i = 0; i < 14; ++i)
        r->m_nAttr[i] = 10 + i;
    return r;
}

// Files the item under its body point, replacing one already there. Tests that need its details
// add them to the returned item.
BodyGoods* wear(OtherNetData& r, int point, int id, int quality = 3, int binding = 0) {
    BodyGoods* goods = BodyGoods::createGoods();
    goods->setId(id);
    goods->setIndex(static_cast<int16_t>(point));
    goods->setQuality(static_cast<int8_t>(quality));
    goods->setBinding(static_cast<int8_t>(binding));
    r.m_dicEquip->setObject(goods, point);
    return goods;
}

// Drives the view through the HUD. answer() fills the window and then raises the event that shows
// it, while connect(), sent() and lookUpAnswer() play the server's side of an item look-up.
// window() may be null, but logic() and page() follow it unchecked, so call those only once a
// record has been handed over.
class OtherViewTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // The layouts are written before the scene runs, so they are there when the window is
        // first built.
        for (const char* name :
             {"OtherPlayerAttribute/UIOtherPlayerAttribute", "OtherPlayerAttribute/UIOtherPlayerAttribute01",
              "OtherPlayerAttribute/UIOtherScrollPlayerAttributeLeft"})
            testsupport::writeStandinLayout(temp, name);
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hud().initInterfaceState();
        hud().initOthers();
        // Look-ups of the player's own items carry this id, and answers are matched against it.
        state().m_pNetPlayerData->m_nPlayerID = kOwn;
    }
    void TearDown() override {
        // The network is reset first, while the managers that the base fixture clears are still
        // there.
        testsupport::resetGameNetwork();
        FightManager::purgeSharedFightManager();
        ItemTest::TearDown();
    }
    UIMainLogic& hud() const { return *hudLayer->getUIMainLogic(); }
    // Null before the first record and again after the window was closed, which the closing test
    // relies on.
    UIOtherPlayerAttribute* window() const {
        return dynamic_cast<UIOtherPlayerAttribute*>(hud().getHostedWindow("UIOtherPlayerAttribute"));
    }
    OtherPlayerAttributeLogic& logic() const { return *window()->getLogic(); }
    UIOtherPlayerAttribute01& page() const { return *logic().getPage(); }
    // What the scene-entry handler does with an answer.
    void answer(OtherNetData* r) {
        // The first call makes the window but leaves it hidden; it takes event 222 to show it.
        // Tests of the hidden state make the first call alone.
        hud().updataOtherAttribute(r);
        Events::EventInterface::ExecuteCallbackEvent(222);
    }
    std::size_t connect() {
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        // Waits for the first frame from the client, then returns how many have arrived, so that
        // sent() can pass over those of the connection itself.
        testsupport::pollSocketUntil([&] { return !peer.frames().empty(); });
        return peer.frames().size();
    }
    std::vector<std::string> sent(int id, std::size_t from) {
        // The condition is never true, so this polls for its full time. That gives a request time
        // to arrive and makes an empty result mean that none was sent.
        testsupport::pollSocketUntil([] { return false; }, 150);
        std::vector<std::string> out;
        const std::vector<std::string> all = peer.frames();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].compare(0, 4, int32(id)) == 0)
                out.push_back(all[i].substr(4));
        return out;
    }
    // Raises only the event that follows a look-up. It does not store the details, so a test does
    // that itself where the real handler would.
    static void lookUpAnswer(int owner, int position) {
        Packets::GCEquipLookUp reply;
        reply.m_info.ownerId = owner;
        reply.m_info.position = static_cast<int16_t>(position);
        Events::EVENTPARAM param(&reply);
        Events::EventInterface::ExecuteCallbackEvent_Packet(50102, &param);
    }

    GameServerPeer peer;
    UIMain_0316* hudLayer = nullptr;
};

} // namespace

TEST_F(OtherViewTest, ShowingFillsLabelsSlotsAndFiguresAsATable) {
    const std::string empty = Language::GetText(66);
    std::string realmName;
    // The expected name comes from the same database that the view uses, so the test does not
    // depend on its wording.
    if (DBManager* db = DBManager::getInstance())
        db->queryFixRealmName(101, realmName);
    struct Case {
        std::string guild;
        int spouse;
        int realm;
        std::string guildText, spouseText, realmText;
    };
    const Case cases[] = {
        {"", 0, 100, empty, empty, empty},
        {"Order", 3, 101, "Order", "Mate", realmName},
    };
    for (const Case& c : cases) {
        engine::RefPtr<OtherNetData> r(record());
        r->m_strFactionName = c.guild;
        r->m_nSpouseID = c.spouse;
        r->m_strSpouseName = "Mate";
        r->m_nRealmID = c.realm;
        answer(r.get());
        UIOtherPlayerAttribute01& p = page();
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_banghui->getString(), c.guildText);
        EXPECT_EQ(p.m_ppeiou->getString(), c.spouseText);
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_jingjie->getString(), c.realmText);
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_xingming->getString(), "Rival");
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_dengji->getString(), "57" + Language::GetText(2965));
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_shengming->getString(), "12/13");
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_lingli->getString(), "14/15");
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_tili->getString(), "16/17");
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_gongji->getString(), "18");
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_fangyu->getString(), "19");
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_baoji->getString(), "20");
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_shanbi->getString(), "21");
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_gongjisudu->getString(), "22");
        EXPECT_EQ(p.m_pUIAttributeMiddle_jbxx_yidongsudu->getString(), "23");
        // The bar is scaled to the current value over the maximum, the same 12 of 13 as in the
        // label.
        EXPECT_FLOAT_EQ(p.m_pUIPA01Strip01->getScaleX(), 12.0f / 13);
        EXPECT_EQ(logic().getShownRecord(), r.get());
    }

    // A player wearing nothing: empty icons, frames at quality 1, no bind marks, two figures.
    engine::RefPtr<OtherNetData> worn(record());
    // An item of quality 4 that is bound comes first, so the empty record after it has marks to
    // clear and cannot pass on a fresh window's defaults.
    wear(*worn, 1, 9001, 4, 1);
    answer(worn.get());
    EXPECT_TRUE(logic().getBindMark(1)->isVisible());
    EXPECT_EQ(logic().getQualityFrame(1)->getEquipColor(), 4);
    engine::RefPtr<OtherNetData> bare(record());
    // With a maximum of 0 the ratio 12 / 0 must not reach the bar; its scale is expected to be 0.
    bare->m_nAttr[3] = 0; // no maximum HP
    answer(bare.get());
    for (int point : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15}) {
        EXPECT_EQ(logic().getQualityFrame(point)->getEquipColor(), 1) << point;
        EXPECT_FALSE(logic().getBindMark(point)->isVisible()) << point;
    }
    EXPECT_FLOAT_EQ(page().m_pUIPA01Strip01->getScaleX(), 0.0f) << "a bar without maximum is empty";
    EXPECT_NE(page().m_pUIAttributeMiddle_renwu->getChildByTag(6500), nullptr);
    EXPECT_NE(page().m_pUIAttributeMiddle_renwu2->getChildByTag(6500), nullptr);
    EXPECT_EQ(logic().getSlotButton(13), nullptr) << "point 13 has no slot";
}

// The row of digits is centred: with n digits, digit i stands at 290 - 9 * n + 18 * i. For 1234
// the first is at 290 - 36 = 254 and the last at 254 + 54 = 308.
TEST_F(OtherViewTest, DivinePowerDigits) {
    engine::RefPtr<OtherNetData> r(record(1234));
    answer(r.get());
    auto& digits = page().m_pUIAttributeMiddle_stz_z;
    const float xs[] = {254, 272, 290, 308};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(digits[i]->isVisible(), i < 4) << i;
        if (i < 4) {
            EXPECT_FLOAT_EQ(digits[i]->getPosition().x, xs[i]) << i;
        }
    }
    // Nine digits do not fit the eight sprites, so the number is capped. The row then starts at
    // 290 - 72 = 218.
    logic().showShenTong(123456789);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(digits[i]->isVisible()) << "capped at 99999999, digit " << i;
    EXPECT_FLOAT_EQ(digits[0]->getPosition().x, 290 - 9 * 8);
    // Zero hides the whole row; no single "0" is shown.
    logic().showShenTong(0);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(digits[i]->isVisible()) << i;
}

TEST_F(OtherViewTest, AnswersShowAndKeepTheViewAndCloseDestroysIt) {
    engine::RefPtr<OtherNetData> r(record());
    hud().updataOtherAttribute(r.get());
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(window()->isVisible()) << "made hidden";
    EXPECT_EQ(window()->getTag(), 136);
    EXPECT_EQ(window()->getPosition(), Utils::getQuickLayerHeightPoint()) << "at the quick-bar offset";
    Events::EventInterface::ExecuteCallbackEvent(222);
    EXPECT_TRUE(window()->isVisible());
    answer(r.get());
    EXPECT_TRUE(window()->isVisible()) << "a second answer refills and stays shown";
    OtherPlayerAttributeLogic* first = &logic();
    // A second call must keep the logic that is already there, or state such as the shown record
    // would be lost.
    window()->initLogic();
    EXPECT_EQ(&logic(), first) << "one logic per window";

    Heard closed({194});
    // Keeps the closed window alive, so its parent can still be looked at after the pool is
    // drained.
    engine::RefPtr<UIOtherPlayerAttribute> old(window());
    logic().onClickButtonCallBack_UIAttribute_close(nullptr, 0);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(closed.raises.size(), 1u);
    // The last reference goes before the next answer, so the window checked below is a newly built
    // one.
    old.reset();
    answer(r.get());
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_NE(window()->getLogic(), nullptr);
}

TEST_F(OtherViewTest, SlotTapsFetchMissingDetailsAndRaiseTheTip) {
    const std::size_t from = connect();
    TipHeard tips;
    // A null record still builds the window, which gives the look-up below a logic that has no
    // player yet.
    hud().updataOtherAttribute(nullptr);
    logic().lookUpEquip(1); // before any player
    EXPECT_TRUE(sent(50101, from).empty());

    engine::RefPtr<OtherNetData> r(record());
    BodyGoods* weapon = wear(*r, 1, 9001);
    // Point 1 has its details and point 15 has none, so the two taps below take different ways:
    // one asks for the player's own item, the other for the other player's.
    weapon->setEquipDynamicInfo(EquipDynamicInfo::create());
    wear(*r, 15, 9015);
    answer(r.get());
    logic().lookUpEquip(3); // nothing worn there
    EXPECT_TRUE(sent(50101, from).empty());

    // Own item without details: asked for first, then the comparison.
    BaseGoods* own = put(GOODS_TYPE_BODY, 1, 8001);
    logic().onClickButtonCallBack_UIAttributeMiddle_wuqi(nullptr, 0);
    EXPECT_EQ(sent(50101, from), (std::vector<std::string>{int32(kOwn) + int16(1) + int32(0)}));
    // An answer about someone else must neither raise the tip nor end the wait for the right one.
    lookUpAnswer(999, 1); // a third player's item
    EXPECT_TRUE(tips.raises.empty());
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount_Packet(50102), 1) << "the listener stays";
    // Has to come before the answer is raised, because the tip is expected to carry these very
    // details.
    own->setEquipDynamicInfo(EquipDynamicInfo::create()); // stored by the message's handler
    lookUpAnswer(kOwn, 1);
    ASSERT_EQ(tips.raises.size(), 1u);
    // The first value is 6 when an own item is there to compare with, and 1 below, where the own
    // slot is empty.
    EXPECT_EQ(tips.raises[0].nParam1[0], 6);
    EXPECT_EQ(tips.raises[0].pParam[1], weapon->getEquipDynamicInfo());
    EXPECT_EQ(tips.raises[0].pParam[2], own->getEquipDynamicInfo());
    EXPECT_EQ(tips.raises[0].nParam1[3], 0);
    EXPECT_EQ(tips.raises[0].nParam1[4], 1);
    EXPECT_EQ(tips.raises[0].nParam1[7], 1);
    // The listener is gone once its answer came, so a later answer cannot raise the same tip
    // again.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount_Packet(50102), 0);

    // The other player's item without details, the own slot empty: point 15.
    const std::size_t before = peer.frames().size();
    logic().onClickButtonCallBack_UIAttributeMiddle_3(nullptr, 0);
    EXPECT_EQ(sent(50101, before), (std::vector<std::string>{int32(kOther) + int16(15) + int32(0)}));
    // This answer names position 16 although point 15 was asked for, and the tip still comes.
    lookUpAnswer(kOther, 16);
    ASSERT_EQ(tips.raises.size(), 2u);
    EXPECT_EQ(tips.raises[1].nParam1[0], 1);
    EXPECT_EQ(tips.raises[1].pParam[2], nullptr);
    EXPECT_EQ(tips.raises[1].nParam1[3], 1);
    // Nothing in the test gave this item its details, so they must have been filled in from the
    // answer.
    EXPECT_NE(r->m_dicEquip->objectForKeyAs<BaseGoods>(15)->getEquipDynamicInfo(), nullptr);
}

TEST_F(OtherViewTest, TabsSwitchPagesAndTheEquipmentTabIsSelectedAtEachRefill) {
    engine::RefPtr<OtherNetData> r(record());
    answer(r.get());
    UIOtherScrollPlayerAttributeLeft* tabs = logic().getTabCell();
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(logic().getCurrentTab(), tabs->m_pPlayerAttributeRightBtn2.get());
    // The selected tab is the disabled one, so tapping it again does nothing; switching enables it
    // and disables the other.
    EXPECT_FALSE(tabs->m_pPlayerAttributeRightBtn2->isEnabled());
    tabs->onClickButtonCallBack_PlayerAttributeRightBtn1(nullptr, 0);
    EXPECT_FALSE(tabs->m_pPlayerAttributeRightBtn1->isEnabled());
    EXPECT_TRUE(tabs->m_pPlayerAttributeRightBtn2->isEnabled());
    EXPECT_TRUE(page().m_pPlayerAttributeContentLayer->isVisible());
    EXPECT_FALSE(page().m_pPlayerAttributeEquipLayer->isVisible());
    // Both pages share one place and only their visibility changes, so exactly one of them may be
    // shown.
    EXPECT_EQ(page().m_pPlayerAttributeContentLayer->getPosition(),
              page().m_pPlayerAttributeEquipLayer->getPosition());
    // Sent while the other tab is selected, so the return to the equipment tab has to come from
    // the refill.
    answer(r.get());
    EXPECT_EQ(logic().getCurrentTab(), tabs->m_pPlayerAttributeRightBtn2.get());
    EXPECT_TRUE(page().m_pPlayerAttributeEquipLayer->isVisible());
    EXPECT_FALSE(page().m_pPlayerAttributeContentLayer->isVisible());
}
