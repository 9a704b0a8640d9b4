// The revival windows of the two special scenes, made by the window registry
// on their events, and the server's revival count-down.
#include <string>
#include <vector>

#include "Packets/dialog/GCReliveCountDown.h"
#include "RevivalFixture.h"
#include "common/UIWindow/UIWindowManager.h"
#include "engine/base/Value.h"
#include "manager/ui/dialog/UIReborn.h"
#include "manager/ui/uimain/Revive/UIReviveDDDX.h"
#include "manager/ui/uimain/Revive/UIReviveYB.h"

namespace {

// Carries the seconds in the first integer parameter, where the count-down event is read from. The
// parameter block lives on this stack frame, and the tests look at the windows right after the
// call, so they rely on the callbacks having run by then.
void raiseEvent(int event, int seconds = 0) {
    Events::EVENTPARAM param;
    param.nParam1[0] = seconds;
    Events::EventInterface::ExecuteCallbackEvent(event, &param);
}

// Null means either that the registry has no window under this id or that the window there is not
// a W.
template <class W> W* window(int id) {
    return dynamic_cast<W*>(UIWindowManager::getInstance()->getUI(id));
}

} // namespace

class ReviveWindowsTest : public RevivalFixture {
protected:
    // The base set-up comes first because it assigns hud.
    void SetUp() override {
        RevivalFixture::SetUp();
        // The HUD's dispatch passes event 218 to the scene's revival request.
        hud->registerEvent();
    }
};

// Follows a paid revival from button to server: the press raises event 218 with kind 2, and the
// HUD's dispatch turns that into the request message.
TEST_F(ReviveWindowsTest, ThePaidWindowHidesItsCloseButtonCountsDownAndPays) {
    WalkServer server;
    Heard heard({218});
    // In this scene the HUD's usual show call leads to registry window 37.
    DataManager::getInstance()->currentSceneId = 20321;
    hud->setIsShowUIReborn(true, game, "fallen");
    auto* paid = window<UIReviveYB>(37);
    ASSERT_NE(paid, nullptr);
    EXPECT_TRUE(paid->isVisible());
    EXPECT_FALSE(paid->getCloseBtn()->isVisible());
    // This window shows the bare number, without the " s" of the ordinary dialog.
    hud->setCountDown(7);
    EXPECT_EQ(paid->getRemainingTime()->getString(), "7");

    // A second show hides it; a hidden window's count-down writes nothing.
    raiseEvent(143);
    // The pointer is the same as before, so event 143 switched the existing window off and did not
    // make another.
    ASSERT_EQ(window<UIReviveYB>(37), paid);
    EXPECT_FALSE(paid->isVisible());
    // Event 145 is the count-down; the label keeps its 7 because the window is hidden.
    raiseEvent(145, 3);
    EXPECT_EQ(paid->getRemainingTime()->getString(), "7");
    raiseEvent(143);
    EXPECT_TRUE(paid->isVisible());

    paid->onClickButtonCallBack_ReviveYBConfirmBtn(nullptr, kUp);
    EXPECT_EQ(heard.raised, (std::vector<std::pair<int, int>>{{218, 2}}));
    // The kind raised with event 218 arrives unchanged as the one byte of the message.
    EXPECT_EQ(server.bodies(20075), std::vector<std::string>{std::string(1, '\x02')});
    EXPECT_EQ(window<UIReviveYB>(37), nullptr) << "gone from the registry";

    // Its close button asks for nothing.
    raiseEvent(143);
    // With no window left in the registry, the same event 143 makes a new one instead of switching
    // visibility.
    ASSERT_NE(window<UIReviveYB>(37), nullptr);
    window<UIReviveYB>(37)->onClickButtonCallBack_ReviveYBCloseBtn(nullptr, kUp);
    // The one event still recorded is the payment above.
    EXPECT_EQ(heard.raised.size(), 1u);
    EXPECT_EQ(window<UIReviveYB>(37), nullptr);
}

// Here the close button does ask for something: it raises kind 1 just as the first confirm button
// does, unlike the close button of the paid window.
TEST_F(ReviveWindowsTest, TheTeamDuelWindowShowsTheKillerAndItsChoicesAskForTownOrPay) {
    Heard heard({218});
    DataManager::getInstance()->currentSceneId = 20322;
    struct Case {
        void (UIReviveDDDX::*press)(engine::Ref*, engine::ControlEvent);
        int kind;
    };
    const Case cases[] = {{&UIReviveDDDX::onClickButtonCallBack_ReviveDDDXCloseBtn, 1},
                          {&UIReviveDDDX::onClickButtonCallBack_ReviveDDDXConfirmBtn, 1},
                          {&UIReviveDDDX::onClickButtonCallBack_ReviveDDDXConfirmBtn2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Remade for each press so that exactly one request is compared.
        WalkServer server;
        heard.raised.clear();
        hud->setIsShowUIReborn(true, game, "Slain by Bram");
        auto* duel = window<UIReviveDDDX>(38);
        ASSERT_NE(duel, nullptr);
        EXPECT_TRUE(duel->isVisible());
        // The text given to the HUD's show call ends up in the killer label.
        EXPECT_EQ(duel->getKillerName()->getString(), "Slain by Bram");
        hud->setCountDown(4);
        EXPECT_EQ(duel->getRemainingTime()->getString(), "4");
        (duel->*c.press)(nullptr, kUp);
        EXPECT_EQ(heard.raised, (std::vector<std::pair<int, int>>{{218, c.kind}}));
        // The expected byte is built from the row's kind, so kind 2 gives a body of one byte with
        // value 2.
        EXPECT_EQ(server.bodies(20075), std::vector<std::string>{std::string(1, static_cast<char>(c.kind))});
        EXPECT_EQ(window<UIReviveDDDX>(38), nullptr);
    }
    // The HUD's hide removes a shown window.
    hud->setIsShowUIReborn(true, game, "again");
    ASSERT_NE(window<UIReviveDDDX>(38), nullptr);
    hud->hidUIReborn();
    EXPECT_EQ(window<UIReviveDDDX>(38), nullptr);
    // The single event is from the last row, as the list was cleared before each press.
    EXPECT_EQ(heard.raised.size(), 1u) << "hiding asks for nothing";
}

TEST_F(ReviveWindowsTest, TheServersCountDownShowsOverTheFigureAndEndsTheOwnPrompt) {
    struct Case {
        int scene;
        int player;
        int otherCountDown;
        bool dialogHidden;
        float promptAfter;
    };
    // A count-down for another player sets that figure's timer, except in the promptless scene,
    // where it stays 0; the dialog and prompt are left alone. For the own player it closes the
    // dialog in both scenes, but ends the prompt, by setting -1, only in the ordinary one.
    const Case cases[] = {
        {kOrdinaryScene, kOther, 9, false, 3.0f},
        {GameScene::kPromptlessDeathScene, kOther, 0, false, 3.0f},
        {GameScene::kPromptlessDeathScene, kOwn, 0, true, 3.0f},
        {kOrdinaryScene, kOwn, 0, true, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " player " + std::to_string(c.player));
        // The figure is shared by the rows; the 9 from the first row would otherwise still be
        // there in the second, which expects 0.
        other->setCountDownTime(0);
        DataManager::getInstance()->currentSceneId = c.scene;
        hud->setIsShowUIReborn(true, game, "fallen");
        ASSERT_NE(hud->getHostedWindow("UIReborn"), nullptr);
        // A running value makes the two outcomes distinct: 3 if the message left the prompt alone,
        // -1 if it ended it.
        game->setPromptForDeathTime(3.0f);
        Packets::GCReliveCountDown message;
        message.m_nPlayerID = c.player;
        message.m_nSeconds = 9;
        // The handler is called directly, so no packet has to be encoded or delivered.
        EXPECT_EQ(Packets::GCReliveCountDownHandler_20078::ExecuteHandler(&message), 0);
        EXPECT_EQ(other->getCountDownTime(), c.otherCountDown);
        EXPECT_EQ(hud->getHostedWindow("UIReborn") == nullptr, c.dialogHidden);
        EXPECT_EQ(game->getPromptForDeathTime(), c.promptAfter);
        // For the own-player rows the dialog is already gone, so this call must also work with
        // nothing to hide.
        hud->hidUIReborn();
    }
}
