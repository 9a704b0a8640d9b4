// What the HUD sends and reads through the host: the line change with its
// 3-s gap and line order, and the channels that show the first top-tips
// button after a map load.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "data/map/MapTransportData.h"
#include "engine/base/Value.h"
#include "engine/jni/Jni.h"
#include "game_events/LoopbackNet.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "support/ScreenMessages.h"
#include "support/TipsLayouts.h"
#include "support/jvm/JvmHarness.h"

using testsupport::HostStandIn;

namespace {

// Presses HUD buttons in a running game scene and checks what reaches a loopback game server, what
// appears on the screen, and how a host setting decides whether a button shows. SetUp writes the
// layouts and text rows before the scene is built, then keeps the scene's HUD and its logic object
// for the tests. The server is created on the first call of server(), so a test that sends
// something calls it before the first press and reads the received frames back as raw bytes.
class HudTrafficTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::jni::setJavaVM(testsupport::Jvm::vm());
        HostStandIn::reset();
        testsupport::writeTipsLayouts(temp);
        // Text 100193 is shown when a line press comes too early. In flash text 106 the $1 gives
        // way to the asker's name, so "Bo" yields "Bo asks to trade".
        packageDb("INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
                  "(100193, 'a', 'Wait a moment', 0, 0);"
                  "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (106, 'b', '$1 asks to trade');");
        ui = runGameScene();
        ASSERT_NE(ui, nullptr);
        hud = ui->getUIMainLogic();
        ASSERT_NE(hud, nullptr);
    }
    void TearDown() override {
        net.reset();
        HostStandIn::reset();
        UiTest::TearDown();
    }
    LoopbackGameServer& server() {
        if (!net)
            net = std::make_unique<LoopbackGameServer>();
        return *net;
    }
    // The line byte of every line request the server got.
    std::vector<int> linesAsked() {
        std::vector<int> lines;
        // Only the tail is compared: four big-endian bytes, 0x0000277f or 10111, then the line
        // byte. The explicit length of 4 is needed because the literal begins with zero bytes and
        // would otherwise make an empty string.
        for (const std::string& frame : server().frames())
            if (frame.size() >= 5 && frame.substr(frame.size() - 5, 4) == std::string("\x00\x00\x27\x7f", 4))
                lines.push_back(static_cast<unsigned char>(frame.back()));
        return lines;
    }

    UIMain_0316* ui = nullptr;
    UIMainLogic* hud = nullptr;
    std::unique_ptr<LoopbackGameServer> net;
};

TEST_F(HudTrafficTest, TheLineButtonAsksOnceWithinThreeSecondsAndFollowsTheLineOrder) {
    // Called for its side effect: the server has to exist before the first press.
    server();
    engine::LabelTTF* name = engine::LabelTTF::create("", "Arial", 20);
    ui->addChild(name);
    ui->m_pLineName = name;
    DataManager* state = DataManager::getInstance();
    state->currentSceneId = 20001;
    state->m_pMapTransportData->m_nLine = 6;

    // No time passes between the two presses, so the first sends a request and the second only
    // shows the waiting text.
    hud->onClickButtonCallBack_ChangeLineBtn(nullptr, 32);
    hud->onClickButtonCallBack_ChangeLineBtn(nullptr, 32);
    EXPECT_EQ(linesAsked(), std::vector<int>{1}) << "line 6 is followed by line 1";
    std::size_t waits = 0;
    for (MsgData* message : testsupport::screenMessages())
        waits += message->m_strText == "Wait a moment" ? 1 : 0;
    EXPECT_EQ(waits, 1u);

    // The game scene's passes advance the gap; in 20223 the lines are 7 and 8.
    const struct {
        int scene, line, next;
    } cases[] = {{20223, 8, 7}, {20223, 6, 7}, {20223, 7, 8}, {20001, 2, 3}};
    // The server keeps its earlier frames, so the list starts with the 1 already asked for above.
    std::vector<int> expected{1};
    for (const auto& c : cases) {
        state->currentSceneId = c.scene;
        state->m_pMapTransportData->m_nLine = c.line;
        // Adds the full three seconds, without which the next press would be refused and send
        // nothing.
        hud->addChangeLineTime(3);
        hud->onClickButtonCallBack_ChangeLineBtn(nullptr, 32);
        expected.push_back(c.next);
    }
    EXPECT_EQ(linesAsked(), expected);
}

TEST_F(HudTrafficTest, ATradeRequestAsksAndBothButtonsAnswerTheAsker) {
    server();
    hud->registerEvent();
    Events::EVENTPARAM request;
    // Four different bytes, so a wrong byte order in the answer would show.
    request.nParam1[0] = 0x01020304;
    const std::string bo("Bo");
    request.pParam[1] = const_cast<std::string*>(&bo);
    Events::EventInterface::ExecuteCallbackEvent(243, &request);
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getLabel()->getString(), "Bo asks to trade");
    box->onClickButtonCallBack_Tips2Btn1(nullptr, 32);
    // Raised again so that the second button answers a request of its own.
    Events::EventInterface::ExecuteCallbackEvent(243, &request);
    box->onClickButtonCallBack_Tips2Btn2(nullptr, 32);
    const std::string asker("\x01\x02\x03\x04", 4);
    const std::string id("\x00\x00\x2a\x49", 4); // 10825
    std::vector<std::string> answers;
    // An answer ends in nine bytes: the id, one byte for yes or no, and the asker's four bytes.
    // The last five are kept for the comparison.
    for (const std::string& frame : server().frames())
        if (frame.size() >= 9 && frame.substr(frame.size() - 9, 4) == id)
            answers.push_back(frame.substr(frame.size() - 5));
    EXPECT_EQ(answers,
              (std::vector<std::string>{std::string("\x01", 1) + asker, std::string("\x00", 1) + asker}));
}

TEST_F(HudTrafficTest, TheFirstTopTipsButtonShowsOnlyOnItsChannels) {
    CCSpriteButton* button = CCSpriteButton::create();
    ui->addChild(button);
    ui->m_pTopTipsBtn01 = button;
    const struct {
        const char* channel;
        bool shown;
    } cases[] = {{"1034", true}, {"1033", false}, {"1045", true}, {"10008", false}};
    // Shown and hidden channels alternate, so each refresh after the first has to change the
    // button and not just leave it as it was.
    for (const auto& c : cases) {
        HostStandIn::set("channelId", c.channel);
        hud->refreshUIForUIMain();
        EXPECT_EQ(button->isVisible(), c.shown) << c.channel;
    }
}

} // namespace
