// The update bulletin: the two layouts, the reward's receive button and
// mark, the text view's size, refilling, the receive answer and closing.
#include <string>
#include <vector>

#include "ActivityFixture.h"
#include "manager/ui/uimain/Activity/UIUpdateBulletin.h"
#include "manager/ui/uimain/Activity/UIUpdateBulletinLogic.h"

using namespace activity_test;

namespace {

constexpr int kBulletin = 57092;
constexpr int kReceived = 57094;

class UpdateBulletinTest : public ActivityTest {
protected:
    // The base set-up comes first because temp and the HUD are used here. The layouts are written
    // before the HUD sets up its windows, so they are on disk when one is loaded.
    void SetUp() override {
        ActivityTest::SetUp();
        for (const char* layout : {"Activity/UIUpdateBulletin", "Activity/UIUpdateBulletinTxt",
                                   "Activity/UIUpdateBulletinTxtNew", "Action/UIItemAction1"})
            testsupport::writeStandinLayout(temp, layout, "Files");
        // The HUD's feature logics and its lazy windows.
        hud()->initInterfaceState();
    }
    // The fields go in reading order: title, body text, reward item id, state byte and reward
    // text. An item id of 0 means there is no reward.
    static void bulletin(const std::string& text, int itemId, int state) {
        receive(kBulletin, WireBytes().text("Update 1.2").text(text).i32(itemId).u8(state).text("A pelt"));
    }
    UIUpdateBulletin* window() const {
        return dynamic_cast<UIUpdateBulletin*>(hud()->getHostedWindow("UIUpdateBulletin"));
    }
};

} // namespace

TEST_F(UpdateBulletinTest, TheTwoLayoutsTheMarkAndTheButton) {
    // The percent signs must come out unchanged, which they would not if the text were used as a
    // format string. State 0 with a reward shows the received mark in place of the button.
    bulletin("%s%n new maps", 7101, 0);
    UIUpdateBulletin* shown = window();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(shown->getTitle()->getString(), "Update 1.2");
    EXPECT_TRUE(shown->getRewardNode()->isVisible());
    EXPECT_FALSE(shown->getTextNode()->isVisible());
    EXPECT_EQ(shown->getRewardText()->getString(), "A pelt");
    EXPECT_TRUE(shown->getReceivedMark()->isVisible());
    EXPECT_FALSE(shown->getReceiveBtn()->isVisible());
    auto* layer = dynamic_cast<UIUpdateBulletinTxt*>(shown->getRewardView()->getContainer());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getText()->getString(), "%s%n new maps");

    // No reward: the text-only layout, the button left as it was; the same window refilled.
    bulletin("short", 0, 1);
    ASSERT_EQ(window(), shown);
    EXPECT_FALSE(shown->getRewardNode()->isVisible());
    EXPECT_TRUE(shown->getTextNode()->isVisible());
    // State 1 would show the button if there were a reward. With item 0 the state is not applied,
    // so the button stays hidden from the first message.
    EXPECT_FALSE(shown->getReceiveBtn()->isVisible());
    CustomScrollView* view = shown->getTextView();
    EXPECT_EQ(dynamic_cast<UIUpdateBulletinTxtNew*>(view->getContainer())->getText()->getString(), "short");
    EXPECT_EQ(view->getContentSize().height, view->getViewSize().height) << "the view's height at least";
}

TEST_F(UpdateBulletinTest, ReceivingTurnsTheButtonIntoTheMarkAndClosingForgetsTheWindow) {
    connect();
    bulletin("text", 7101, 1);
    UIUpdateBulletin* shown = window();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->getReceiveBtn()->isVisible());
    EXPECT_FALSE(shown->getReceivedMark()->isVisible());
    press(shown->getReceiveBtn());
    // The request has an empty body, so one empty string is expected.
    EXPECT_EQ(sent(57093), std::vector<std::string>{""});
    receive(kReceived, WireBytes().u8(1));
    EXPECT_FALSE(shown->getReceiveBtn()->isVisible());
    EXPECT_TRUE(shown->getReceivedMark()->isVisible());
    // Answer 2 brings the button back after answer 1 had hidden it, so the change is not final.
    receive(kReceived, WireBytes().u8(2));
    EXPECT_TRUE(shown->getReceiveBtn()->isVisible());

    // The handler is called directly with a null sender, so it has to work without one. The frame
    // of zero length lets the removal finish without moving any timer on.
    shown->onClickButtonCallBack_UIUpdateBulletinCloseBtn(nullptr, engine::kControlEventTouchUpInside);
    frames.step(0);
    EXPECT_EQ(window(), nullptr);
    receive(kReceived, WireBytes().u8(1)); // no window: nothing
    bulletin("again", 0, 1);
    // The closed window is not reused: the lookup was null, and this message has to build and show
    // a new one.
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
}
