#pragma once
// A running game scene with its HUD, the message registry and the stand-in
// layouts of the login rewards' windows; messages arrive as the network
// delivers them, and what the client sends reaches a loopback server.
#include <memory>
#include <string>

#include "common/Packet/PacketFactoryManager.h"
#include "game_map/WorldFixture.h"
#include "game_ui/UiFixture.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"
#include "support/LayoutSource.h"
#include "support/WireBytes.h"

namespace activity_test {

using testsupport::WireBytes;

class ActivityTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        for (const char* folder : {"Files", "Files_mini"}) {
            for (const char* layout :
                 {"Activity/UISign", "Activity/UISignBar", "Activity/UISignScroll2", "Activity/UISignDesc",
                  "Activity/UIActivity7Day", "Activity/UIActivityLogin", "Activity/fanpai",
                  "Action/UIItemActionClick", "Activity/UILimitedTimeActivity",
                  "Activity/UIScrollLimitedTimeActivity01", "Activity/UILimitedTimeActivityScroll",
                  "Action/CustomTimeActivity", "Activity/UIActivityReward",
                  "Activity/UIActivityCustomScrollView2", "Activity/UIActivityButtonLayer",
                  "Activity/UIActivityButtonLayer02", "Main/UIMainButtonTips", "Main/UIMainButtonTips01"})
                testsupport::writeStandinLayout(temp, layout, folder);
        }
        packageDb("INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n, f_kind, f_ico, f_big_ico) VALUES "
                  "(7101, 'Pelt', 'Pelt', 1, 71, 71), (7102, 'Fang', 'Fang', 1, 72, 72), "
                  "(7103, 'Blade', 'Blade', 2, 73, 73);" +
                  moreRows());
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        // The HUD hears its events once the scene is entered; these tests enter none.
        hud()->registerEvent();
    }
    void TearDown() override {
        server.reset();
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
    }

    // Rows a suite adds to the packaged database before the scene starts.
    virtual std::string moreRows() const { return std::string(); }
    UIMainLogic* hud() const { return hudLayer->getUIMainLogic(); }
    static void receive(int id, const std::string& body) {
        const std::string payload = testsupport::GameServerPeer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
    static void press(engine::Control* button) {
        ASSERT_NE(button, nullptr);
        button->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
    }
    // Connects the client to a loopback server that records what it sends.
    void connect() { server = std::make_unique<WalkServer>(); }
    std::vector<std::string> sent(int id) { return server->bodies(id); }

    UIMain_0316* hudLayer = nullptr;
    std::unique_ptr<WalkServer> server;
};

} // namespace activity_test
