// The dig-treasure finder over the game scene and its HUD: the server's
// coordinates walk the player there and show the controls and the search
// effect; the bag stops the search when the digging item is used up.
#include <string>

#include "common/Packet/PacketFactoryManager.h"
#include "data/BaseGoods.h"
#include "data/DigTreasure/DigTreasureData.h"
#include "data/DigTreasure/DigTreasureManager.h"
#include "data/GoodsData.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "game_ui/UiFixture.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"
#include "support/HudLayout.h"
#include "support/LayoutSource.h"
#include "support/RaisedEvents.h"
#include "support/WireBytes.h"

namespace {

// The effect: a known size to centre, and the search sequence.
const char kEffectLayout[] = R"(
timeline 0 "xunbao_01" 1 autoplay
timeline 1 "xunbao_02" 1
node xunbao
  size contentSize 100 60
  node CCSprite
    key 1 0 degrees rotation 0
    key 1 1 degrees rotation 90
)";

// Runs the finder against a real game scene. Tests feed it server bytes through coordinate() and
// bag events through countChanged(), then read the outcome from the shared search data, the HUD
// layer and the effect node.
class DigTreasureTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Both layout sources have to be on disk before anything loads them; the HUD's is needed
        // as soon as runGameScene() builds the scene.
        testsupport::writeLayoutSource(temp, testsupport::kHudLayoutPath, testsupport::kHudLayout);
        testsupport::writeLayoutSource(temp, std::string("package/") + DigTreasureManager::kEffectLayout,
                                       kEffectLayout);
        // A raw global owned by this fixture: it is created before any payload is parsed and
        // deleted in TearDown.
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        hud = runGameScene();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->m_pautofindwabaolayer, nullptr);
        // The size the centring check relies on: a 100 by 60 effect in a 300 by 200 layer belongs
        // at ((300 - 100) / 2, (200 - 60) / 2) = (100, 70).
        hud->m_pautofindwabaolayer->setContentSize(engine::Size(300, 200));
        // Starts hidden, so a visible layer later proves that a search showed it.
        hud->m_pautofindwabaolayer->setVisible(false);
        // Drops an instance left by an earlier test, with its effect, so the new one registers its
        // events and starts clean.
        DigTreasureManager::destroyInstance();
        DigTreasureManager::getInstance()->registerEvent();
    }
    void TearDown() override {
        // The finder goes first, while the scene that carries its effect still exists; the base
        // class clears up last.
        DigTreasureManager::destroyInstance();
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
    }

    // Builds the body of message 61200 and hands it to the network parser as if it had arrived
    // from the server. The fields take 4 + 2 + 2 + 4 + 2 = 14 bytes, and x and y are 16-bit values
    // that may be negative.
    static void coordinate(int scene, int x, int y, int item, int cell) {
        const std::string body = testsupport::WireBytes().i32(scene).i16(x).i16(y).i32(item).i16(cell);
        ASSERT_EQ(body.size(), 14u);
        const std::string payload = testsupport::GameServerPeer::payload(61200, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
    // The event expects the item in slot 0, the new count in slot 1 and the bag cell in slot 2.
    static void countChanged(int item, int count, int cell) {
        Events::EVENTPARAM param;
        param.nParam1[0] = item;
        param.nParam1[1] = count;
        param.nParam1[2] = cell;
        Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID, &param);
    }
    static DigTreasureData& dig() { return *DataManager::getInstance()->m_pDigTreasureData.get(); }
    // The effect node carries its animation manager as user object. The result is null until a
    // first search has created the effect, so tests assert it before use.
    static engine::LayoutAnimationManager* animation() {
        engine::Node* effect = DigTreasureManager::getInstance()->getEffect();
        return effect ? dynamic_cast<engine::LayoutAnimationManager*>(effect->getUserObject()) : nullptr;
    }
    // A running search needs all three signs: a scene id other than 0, the visible layer and a
    // close button that works.
    bool searching() const {
        return dig().m_nSceneID != 0 && hud->m_pautofindwabaolayer->isVisible() &&
               hud->m_pautofindwabaoclosebtn->isEnabled();
    }

    UIMain_0316* hud = nullptr;
};

} // namespace

TEST_F(DigTreasureTest, CoordinatesWalkThereAndShowTheControlsWithOneEffect) {
    // Must exist before the coordinates arrive, since it counts only events raised during its
    // lifetime.
    Raised heard({197, Events::CE_UI_PACKAGE_CLOSE});
    {
        engine::LogCapture log;
        coordinate(20101, 30, 40, 9100, 7);
        // The walk is handed over as one link string in the order x, y, scene and a last number.
        EXPECT_TRUE(log.contains("linkHandler****************************,30__40__20101__2147483647"));
    }
    EXPECT_EQ(dig().m_nSceneID, 20101);
    EXPECT_EQ(dig().m_nItemID, 9100);
    EXPECT_EQ(dig().m_nBagIndex, 7);
    EXPECT_TRUE(searching());
    EXPECT_TRUE(hud->m_pautofindwabaobtn->isEnabled());
    EXPECT_EQ(heard.counts[197], 1);
    EXPECT_EQ(heard.counts[Events::CE_UI_PACKAGE_CLOSE], 1);

    engine::Node* effect = DigTreasureManager::getInstance()->getEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), hud->m_pautofindwabaolayer.get());
    // A negative z-order draws the effect beneath the layer's two buttons.
    EXPECT_EQ(effect->getZOrder(), -1);
    EXPECT_EQ(effect->getPosition(), engine::Point(100, 70)) << "centred in the layer";

    // A second search walks to the new spot with the same effect, its sequence rerun.
    ASSERT_NE(animation(), nullptr);
    // The negative x checks the 16-bit field: read as unsigned, -5 would become 65531.
    coordinate(20102, -5, 12, 9100, 8);
    EXPECT_EQ(DigTreasureManager::getInstance()->getEffect(), effect);
    EXPECT_EQ(hud->m_pautofindwabaolayer->getChildrenCount(), 3u) << "two buttons and one effect";
    EXPECT_EQ(animation()->getRunningSequenceName(), "xunbao_02");
    EXPECT_EQ(dig().m_nPosX, -5) << "sign-extended";
}

TEST_F(DigTreasureTest, OnlyTheSearchItemUsedUpAtItsCellOrAClearedBagStopsTheSearch) {
    // Nothing searched: a count of 0 changes nothing.
    hud->m_pautofindwabaolayer->setVisible(true);
    countChanged(9100, 0, 7);
    EXPECT_TRUE(hud->m_pautofindwabaolayer->isVisible());

    coordinate(20101, 30, 40, 9100, 7);
    struct Case {
        int item, count, cell;
    };
    // Each case differs from the running search in a single field: another item, another cell, or
    // a count that is not yet 0.
    for (const Case& other : {Case{9101, 0, 7}, Case{9100, 0, 8}, Case{9100, 2, 7}}) {
        countChanged(other.item, other.count, other.cell);
        EXPECT_TRUE(searching()) << other.item << " " << other.count << " " << other.cell;
    }
    countChanged(9100, 0, 7);
    EXPECT_EQ(dig().m_nSceneID, 0);
    EXPECT_FALSE(hud->m_pautofindwabaolayer->isVisible());
    EXPECT_FALSE(hud->m_pautofindwabaobtn->isEnabled());
    EXPECT_FALSE(hud->m_pautofindwabaoclosebtn->isEnabled());

    // The stop above cleared the search, so a new one is needed before the second way of stopping
    // can be tested.
    coordinate(20101, 30, 40, 9100, 7);
    ASSERT_TRUE(searching());
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_PACKAGE_CLEARALLITEM, nullptr);
    EXPECT_EQ(dig().m_nSceneID, 0);
    EXPECT_FALSE(hud->m_pautofindwabaolayer->isVisible());
}

TEST_F(DigTreasureTest, EnteringASceneDuringASearchRerunsTheSearchSequence) {
    coordinate(20101, 30, 40, 9100, 7);
    ASSERT_NE(animation(), nullptr);
    // Switches to the other sequence first; otherwise "xunbao_02" would still be running and a
    // missing rerun would go unnoticed.
    animation()->runSequenceNamed("xunbao_01");
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ENTERSCENE, nullptr);
    EXPECT_EQ(animation()->getRunningSequenceName(), "xunbao_02");

    // Using up the item ends the search but keeps the effect node, so its animation can still be
    // asked for below.
    countChanged(9100, 0, 7);
    animation()->runSequenceNamed("xunbao_01");
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_ENTERSCENE, nullptr);
    EXPECT_EQ(animation()->getRunningSequenceName(), "xunbao_01") << "no search, no rerun";
}
