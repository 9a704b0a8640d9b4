// The revival dialog and the second dialog after a return home.
#include <string>
#include <vector>

#include "RevivalFixture.h"
#include "engine/base/Value.h"
#include "manager/ui/dialog/UIReborn.h"
#include "manager/ui/dialog/UIReborn2.h"
#include "manager/ui/dialog/UIReborn2Logic.h"
#include "manager/ui/dialog/UIRebornLogic.h"
#include "support/ScreenMessages.h"

namespace {

// Returns the window events waiting in the UI-open queue, in queue order. The cast is unchecked,
// so each entry must be an engine::Integer.
std::vector<int> queued() {
    std::vector<int> out;
    for (engine::Ref* object : DataManager::getInstance()->getUIOpenActions()->data())
        out.push_back(static_cast<engine::Integer*>(object)->getValue());
    return out;
}

// A null button and a button without a title both read "(none)", so a missing one fails a
// comparison instead of crashing the test.
std::string title(CCSpriteButton* button) {
    engine::String* text = button ? button->getTitleForState(engine::kControlStateNormal) : nullptr;
    return text ? text->getString() : "(none)";
}

} // namespace

class RevivalDialogTest : public RevivalFixture {
protected:
    // Opens the dialog through the HUD and looks it up by its window name. The result is null when
    // nothing is hosted under that name or the window is of another type, so callers assert on it
    // before use.
    UIReborn* show() {
        hud->setIsShowUIReborn(true, game, "fallen");
        return dynamic_cast<UIReborn*>(hud->getHostedWindow("UIReborn"));
    }
};

// The item count and the button title are checked together because the title depends on both stock
// and level: with items in the bag it is "Revive", without them it is "Pay to revive" at level 20
// but "Revive" again at level 14.
TEST_F(RevivalDialogTest, CountsTheUnexpiredRevivalItemsAndTitlesTheReviveButton) {
    struct Case {
        const char* name;
        bool items;
        int level;
        const char* count;
        const char* title;
    };
    const Case cases[] = {
        {"three held, two expired, one of another id", true, 20, "3", "Revive"},
        {"none at level 20", false, 20, "0", "Pay to revive"},
        {"none at level 14", false, 14, "0", "Revive"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bag belongs to a singleton and outlives a row; without this the rows expecting "0"
        // would still find the goods of the first one.
        DataManager::getInstance()->getGoodsData()->getGoods(GOODS_TYPE_PACKAGE)->removeAllObjects();
        if (c.items) {
            // Only this stack counts, which gives the expected "3": cells 2 and 3 are expired and
            // cell 4 holds an id that is not counted.
            putGoods(1, 1203, 3);
            putGoods(2, 1201, 1, true);
            putGoods(3, 1201, 1, true);
            putGoods(4, 1207, 1);
        }
        setLevel(c.level);
        UIReborn* dialog = show();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_TRUE(dialog->getBody(1)->isVisible());
        EXPECT_FALSE(dialog->getBody(2)->isVisible());
        // Both bodies are filled whichever one is visible, so the hidden one is read as well.
        for (int body : {1, 2}) {
            EXPECT_EQ(dialog->getItemNumLabel(body)->getString(), c.count);
            EXPECT_EQ(title(dialog->getReviveButton(body)), c.title);
            // Each new dialog starts at 15 again, even though the row before left its own at 9.
            // The " s" is text 1923 from the fixture.
            EXPECT_EQ(dialog->getCountLabel(body)->getString(), "15 s");
        }
        hud->setCountDown(9);
        EXPECT_EQ(dialog->getCountLabel(1)->getString(), "9 s");
        // Hiding has to drop the hosted window, not just make it invisible, or the lookup below
        // would still find it.
        hud->hidUIReborn();
        EXPECT_EQ(hud->getHostedWindow("UIReborn"), nullptr);
    }
}

// Scene 20317 shows that two choices are separate: it opens the first body like an ordinary scene,
// yet queues nothing, like the scenes with the second body.
TEST_F(RevivalDialogTest, EveryReturnHomeSendsKindOneAndQueuesTheSecondDialogOutsideTheSpecialScenes) {
    struct Case {
        int scene;
        const char* button;
        std::vector<int> queued;
    };
    const Case cases[] = {
        {kOrdinaryScene, "close", {292}},
        {kOrdinaryScene, "home 1", {292}},
        {kOrdinaryScene, "home 2", {292}},
        {20316, "home 2", {}},
        {20244, "close", {}},
        {20317, "close", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.scene) + " " + c.button);
        // A new server for each row keeps the messages compared below to this row's single press.
        WalkServer server;
        // A 292 left by an earlier row would fail the rows that expect an empty queue.
        DataManager::getInstance()->getUIOpenActions()->removeAllObjects();
        // The scene id must be in place before show(), since the visible body is checked as soon
        // as the dialog opens.
        DataManager::getInstance()->currentSceneId = c.scene;
        UIReborn* dialog = show();
        ASSERT_NE(dialog, nullptr);
        const bool second = c.scene == 20316 || c.scene == 20244;
        EXPECT_EQ(dialog->getBody(2)->isVisible(), second);
        EXPECT_EQ(dialog->getBody(1)->isVisible(), !second);
        if (second) {
            // The suffix follows the scene, not the body: in an ordinary scene the same label of
            // body 2 reads "15 s".
            EXPECT_EQ(dialog->getCountLabel(2)->getString(), "15 s left");
        }
        const std::string button = c.button;
        // The handlers are called directly with no sender. "home 2" stands for a different handler
        // depending on which body the scene shows.
        if (button == "close")
            dialog->onClickButtonCallBack_RebornCloseBtn(nullptr, kUp);
        else if (button == "home 1")
            dialog->onClickButtonCallBack_Node01ui_death_revival_1(nullptr, kUp);
        else if (second)
            dialog->onClickButtonCallBack_Node02ui_death_revival_2(nullptr, kUp);
        else
            dialog->onClickButtonCallBack_Node01ui_death_revival_2(nullptr, kUp);
        // The message body is one byte holding the kind, here 1.
        EXPECT_EQ(server.bodies(20075), std::vector<std::string>{std::string(1, '\x01')});
        EXPECT_EQ(queued(), c.queued);
        EXPECT_EQ(hud->getHostedWindow("UIReborn"), nullptr) << "closed and forgotten";
    }
}

TEST_F(RevivalDialogTest, ReviveOnTheSpotSendsKindZeroAndWithoutASceneOnlyTheQueueFills) {
    {
        // The inner block ends this server before the next one is made, so the later check for no
        // messages starts from nothing.
        WalkServer server;
        UIReborn* dialog = show();
        ASSERT_NE(dialog, nullptr);
        dialog->onClickButtonCallBack_Node01ui_death_revival_0(nullptr, kUp);
        // The count-and-character constructor is needed here: a "\x00" literal would turn into an
        // empty string and lose the zero byte.
        EXPECT_EQ(server.bodies(20075), std::vector<std::string>{std::string(1, '\x00')});
        EXPECT_TRUE(queued().empty());
        EXPECT_EQ(hud->getHostedWindow("UIReborn"), nullptr);
    }
    WalkServer server;
    // With a null scene there is nothing to send the request through, so neither press below sends
    // a message or closes the dialog.
    hud->setIsShowUIReborn(true, nullptr, "fallen");
    auto* dialog = dynamic_cast<UIReborn*>(hud->getHostedWindow("UIReborn"));
    ASSERT_NE(dialog, nullptr);
    dialog->onClickButtonCallBack_Node01ui_death_revival_0(nullptr, kUp);
    dialog->onClickButtonCallBack_RebornCloseBtn(nullptr, kUp);
    EXPECT_TRUE(server.bodies(20075).empty());
    // The one entry comes from the close press; reviving on the spot queues nothing, as the first
    // half shows.
    EXPECT_EQ(queued(), std::vector<int>{292});
    EXPECT_EQ(hud->getHostedWindow("UIReborn"), dialog) << "still open";
}

TEST_F(RevivalDialogTest, TheSecondDialogOpensAtTheNextSceneLoadWithTheMountShortcutByTheFreeMountFlag) {
    for (bool freeMount : {false, true}) {
        SCOPED_TRACE(freeMount);
        WalkServer server;
        // Set before the second dialog is made, because its mount button is checked right after
        // opening.
        DataManager::getInstance()->freeMountOpened = freeMount;
        UIReborn* dialog = show();
        ASSERT_NE(dialog, nullptr);
        dialog->onClickButtonCallBack_RebornCloseBtn(nullptr, kUp);
        EXPECT_EQ(hud->getHostedWindow("UIReborn2"), nullptr) << "not before the scene load";
        // This plays the part of the next scene load: it takes up the 292 that the close press
        // queued and opens the second dialog.
        game->openUI();
        auto* second = dynamic_cast<UIReborn2*>(hud->getHostedWindow("UIReborn2"));
        ASSERT_NE(second, nullptr);
        EXPECT_TRUE(second->isVisible());
        EXPECT_EQ(second->getMountButton()->isEnabled(), freeMount);
        // The dialog must be gone before the second pass, which again expects none ahead of the
        // scene load.
        second->onClickButtonCallBack_UIReborn2CloseBtn(nullptr, kUp);
        EXPECT_EQ(hud->getHostedWindow("UIReborn2"), nullptr);
    }
}

TEST_F(RevivalDialogTest, TheShortcutsCloseTheSecondDialogAndOpenTheirWindowsOrSayWhyNot) {
    // Event 285 is listened for although no row expects it, so raising it by mistake would fail
    // the comparison.
    Heard heard({288, 281, 285, 267});
    struct Case {
        const char* name;
        int level;
        // A pointer to the handler lets every row share the same press line below.
        void (UIReborn2::*press)(engine::Ref*, engine::ControlEvent);
        std::vector<int> raised;
        const char* message;
    };
    // Levels 10 and 9 sit on the two sides of the realm limit. The mount row is refused for lack
    // of a mount, not for its level of 30. Both refusal texts come from the fixture's t_language
    // rows.
    const Case cases[] = {
        {"strengthen", 1, &UIReborn2::onClickButtonCallBack_UIReborn2Btn01, {288}, nullptr},
        {"realm at 10", 10, &UIReborn2::onClickButtonCallBack_UIReborn2Btn02, {281}, nullptr},
        {"realm at 9", 9, &UIReborn2::onClickButtonCallBack_UIReborn2Btn02, {}, "Level 10 first"},
        {"mount without one", 30, &UIReborn2::onClickButtonCallBack_UIReborn2Btn03, {}, "No mount"},
        {"character", 1, &UIReborn2::onClickButtonCallBack_UIReborn2Btn04, {267}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The listener is shared by all rows, so events from the previous press have to go first.
        heard.raised.clear();
        // Messages pile up over the rows, so only the growth since this point is compared.
        const std::size_t before = testsupport::screenMessages().size();
        setLevel(c.level);
        // Raising 292 directly opens the second dialog at once, without going through the queue.
        Events::EventInterface::ExecuteCallbackEvent(292);
        auto* second = dynamic_cast<UIReborn2*>(hud->getHostedWindow("UIReborn2"));
        ASSERT_NE(second, nullptr);
        ASSERT_TRUE(second->isVisible());
        (second->*c.press)(nullptr, kUp);
        // The dialog closes even when the shortcut is refused.
        EXPECT_EQ(hud->getHostedWindow("UIReborn2"), nullptr);
        EXPECT_EQ(heard.ids(), c.raised);
        const std::vector<MsgData*> shown = testsupport::screenMessages();
        if (c.message) {
            // Asserting the size first also keeps back() from being called on an empty list.
            ASSERT_EQ(shown.size(), before + 1);
            EXPECT_EQ(shown.back()->m_strText, c.message);
        } else {
            EXPECT_EQ(shown.size(), before);
        }
    }
}
