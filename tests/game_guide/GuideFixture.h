#pragma once
// The guide over a game scene whose HUD has the quick buttons, the mount
// button and the three corner badges the guide lays out, the message
// registry built, and the overlay layouts a test writes before the guide
// (and so its overlay registry) is made.
#include <string>

#include "common/Packet/PacketFactoryManager.h"
#include "data/DataManager.h"
#include "game_ui/UiFixture.h"
#include "manager/ui/Guide/GuideReviseLogic.h"
#include "manager/ui/Guide/UIGuideLogic.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"
#include "support/LayoutSource.h"
#include "support/WireBytes.h"

namespace guide_test {

using testsupport::WireBytes;

inline const char kGuideHud[] = R"(
node UIMain_0316
  size contentSize 1280 720
  node CCLayer root quicklayer
    node CCSpriteButton root quickbutton1
      size contentSize 60 60
      position position 100 20
    node CCSpriteButton root quickbutton2
      size contentSize 60 60
      position position 162 20
    node CCSpriteButton root quickbutton3
      size contentSize 60 60
      position position 224 20
    node CCSpriteButton root quickbutton4
      size contentSize 60 60
      position position 286 20
    node CCSpriteButton root quickbutton5
      size contentSize 60 60
      position position 348 20
    node CCSpriteButton root quickbutton6
      size contentSize 60 60
      position position 410 20
    node CCSpriteButton root quickbutton7
      size contentSize 60 60
      position position 472 20
    node CCSpriteButton root quickbutton8
      size contentSize 60 60
      position position 534 20
    node CCSpriteButton root quickbuttonBangPai
      size contentSize 60 60
      position position 596 20
  node CCSpriteButton root horsebutton
  node CCSpriteButton root KillFuction2
    position position 1100 60
  node CCSpriteButton root KillFuction3
    position position 1180 140
  node CCBFile root PlayTips
    file ccbFile "20130603/Files/Main/PlayTips.ccbi"
  node CCBFile root UIRiseOrderBtn
    file ccbFile "20130603/Files/Main/UIRiseOrderBtn.ccbi"
  node CCBFile root RefiningmonsterpotTips
    file ccbFile "20130603/Files/Main/RefiningmonsterpotTips.ccbi"
)";

inline const char kPlayTips[] = R"(
node PlayTips
  node CCSpriteButton root PlayTipBtn
  node CCSprite root PlayTipSprite
  node CCSprite root PlayTipSprite01
  node CCLabelTTF root PlayTipNum
  node CCLayer root animation
)";
inline const char kRiseOrderBtn[] = R"(
node UIRiseOrderBtn
  node CCSpriteButton root UIRiseOrderBtn01
  node CCSprite root RiseOrderSprite
  node CCSprite root RiseOrderSprite01
  node CCLabelTTF root RiseOrderNum
  node CCLayer root RiseOrderanimation
)";
inline const char kPotTips[] = R"(
node RefiningmonsterpotTips
  node CCSpriteButton root RefiningmonsterpotBtn
  node CCSprite root Refiningmonsterpoticon1
  node CCSprite root Refiningmonsterpoticon2
  node CCSprite root Refiningmonsterpoticon3
  node CCSprite root Refiningmonsterpoticon4
  node CCSprite root RefiningmonsterpotNumBar
  node CCSprite root reftipstxtpci
  node CCSprite root RefiningmonsterpotSubscriptBack
  node CCSprite root RefiningmonsterpotSubscriptBack01
  node CCLabelTTF root RefiningmonsterpotSubscriptNum
)";

// An overlay of the registry's table: a layer whose width tells the rows apart
// (row r is r + 1 wide), with two step layers.
inline std::string overlaySource(int row) {
    return "node CCLayer\n  size contentSize " + std::to_string(row + 1) +
           " 10\n  node CCLayer\n  node CCLayer\n";
}

class GuideTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        packageDb("INSERT INTO t_language_flash (id, f_text) VALUES (6805, 'Money is full');");
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        state().guideOff = false;
    }
    void TearDown() override {
        state().guideOff = false;
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
    }

    // Every overlay of the table but the rows named missing.
    void writeOverlays(std::initializer_list<int> missing = {}) const {
        const auto& rows = GuideReviseLogic::overlayRows();
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            if (std::find(missing.begin(), missing.end(), r) == missing.end())
                testsupport::writeLayoutSource(temp, std::string("package/") + rows[r].layout + ".ccbi",
                                               overlaySource(r));
    }
    // The game scene with the guide's HUD; the guide is made anew with it.
    UIMain_0316* runGuideHud() {
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Main/PlayTips.ccbi", kPlayTips);
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Main/UIRiseOrderBtn.ccbi",
                                       kRiseOrderBtn);
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Main/RefiningmonsterpotTips.ccbi",
                                       kPotTips);
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Main/UIMain_0316.ccbi", kGuideHud);
        UIGuideLogic::destroyInstance();
        return runGameScene();
    }

    // The body of a message as the receive path hands it on.
    static void receive(int id, const std::string& body) {
        const std::string payload = testsupport::GameServerPeer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
    static void progress(const std::string& text) { receive(50692, WireBytes().text(text)); }
    static DataManager& state() { return *DataManager::getInstance(); }
};

} // namespace guide_test
