// The chat window over the stand-in layouts, opened from the HUD's chat
// button: what the send button puts on the wire, the tabs, the lines the HUD
// files from the server's messages and the bubbles they become, and the
// player popup's buttons.
#include <string>
#include <vector>

#include "ChatWindowFixture.h"
#include "game_map/WorldFixture.h"
#include "support/ScreenMessages.h"

using namespace chatwin;
using testsupport::GameServerPeer;

namespace {

// The ids the client sends on; each is one below the line id on which the server delivers that
// kind: 30111 and 30112, 30109 and 30110, 30105 and 30106.
constexpr int kCommonSend = 30111;
constexpr int kTeamSend = 30109;
constexpr int kPrivateSend = 30105;

std::string wireText(const std::string& text) {
    return GameServerPeer::text(text);
}

// Builds the markup expected for an own item whose fourth number is 0: equip(1001, 100, 3) gives
// "&equip{1001,50,100,0,3}{/equip}".
std::string equip(int goods, int cell, int quality) {
    return "&equip{" + std::to_string(goods) + ",50," + std::to_string(cell) + ",0," +
           std::to_string(quality) + "}{/equip}";
}

} // namespace

class ChatSendTest : public ChatWindowTest {};

TEST_F(ChatSendTest, TheSendButtonPutsTheLineOnItsChannelsMessage) {
    WalkServer server;
    UIChat* window = open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    struct Case {
        const char* name;
        int tab;
        std::string typed;
        // Item links chosen from the bag after typing: goods id, cell, quality.
        std::vector<std::vector<int>> items;
        int message; // 0: nothing is sent
        std::string body;
        bool kept; // the text stays in the box
    };
    // The longest line that is sent and the shortest that is refused.
    const std::string t75(75, 'a'), t76(76, 'b');
    // The cases run one after the other in the same window. The line "#abc" leaves the team tab as
    // a private message whose body holds the text twice. The word "smile" is the meaning of an
    // emote code in the database, yet it is not turned back into the code.
    const Case cases[] = {
        {"exactly 75 bytes", 1, t75, {}, kCommonSend, wireText(t75), false},
        {"76 bytes are refused", 1, t76, {}, 0, "", true},
        {"an empty box sends nothing", 1, "", {}, 0, "", false},
        {"a line starting with # on the team tab",
         3,
         "#abc",
         {},
         kPrivateSend,
         wireText("#abc") + wireText("#abc"),
         false},
        {"an emote's meaning typed by hand goes as typed",
         1,
         "smile",
         {},
         kCommonSend,
         wireText("smile"),
         false},
        {"two touching item links are joined by a comma",
         1,
         "",
         {{1001, 100, 3}, {1002, 101, 2}},
         kCommonSend,
         wireText(equip(1001, 100, 3) + "," + equip(1002, 101, 2)),
         false},
        {"the system tab sends nothing", 6, "hello", {}, 0, "", false},
        {"a team line", 3, "go", {}, kTeamSend, wireText("go"), false},
    };
    // Bodies are collected per message id and compared after the loop, so a message sent by a case
    // that expects none makes its list too long and fails.
    std::vector<std::string> expected[3];
    const int ids[3] = {kCommonSend, kTeamSend, kPrivateSend};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press(window->getTab(c.tab));
        type(c.typed);
        // Links are chosen after typing because they are added to the box's text, while type()
        // would overwrite them.
        for (const std::vector<int>& item : c.items)
            hud->selectChatItem(item[0], kOwnId, item[1], 0, item[2]);
        // Notices pile up over the cases, so the number before sending is kept and one more is
        // expected on a refusal.
        const std::size_t notices = testsupport::screenMessages().size();
        logic()->sendChatInfo();
        for (int i = 0; i < 3; ++i)
            if (ids[i] == c.message)
                expected[i].push_back(c.body);
        // A refused text stays in the box for the player to shorten. On the system tab the box is
        // emptied although nothing was sent.
        EXPECT_EQ(input(), c.kept ? c.typed : "");
        const bool refused = c.typed.size() > UIChatLogic::kSendMax;
        EXPECT_EQ(testsupport::screenMessages().size(), notices + (refused ? 1 : 0));
        if (refused) {
            EXPECT_EQ(testsupport::screenMessages().back()->m_strText, "Too long");
        }
        type("");
    }
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(server.bodies(ids[i]), expected[i]) << "message " << ids[i];
}

TEST_F(ChatSendTest, ItemLinksAreReplacedOnSendingAndLimitedInTheBox) {
    WalkServer server;
    UIChat* window = open();
    ASSERT_NE(window, nullptr);
    // A link followed by text gets no comma.
    hud->selectChatItem(1001, kOwnId, 100, 7, 3);
    // The box shows the goods' name in brackets while the insert map keeps the markup for it.
    // Sending swaps one for the other, so the text around the mark can still be edited.
    EXPECT_EQ(input(), "[Sword]");
    type(input() + " hi");
    logic()->sendChatInfo();
    EXPECT_EQ(logic()->getInsertMap()->count(), 0u) << "the map is emptied";

    // A fourth link and an insertion past 25 characters are refused.
    for (int goods : {1003, 1004, 1005, 1006})
        hud->selectChatItem(goods, kOwnId, 100, 0, 1);
    EXPECT_EQ(input(), "[A][B][C]");
    EXPECT_EQ(logic()->getInsertGoodNum(), 3);
    type(std::string(19, 'x'));
    // Nineteen characters and the 7 of "[Sword]" make 26, one over the limit of 25. With the 5 of
    // "[A]ok" they make 24, which fits.
    EXPECT_FALSE(logic()->insertContent("[Sword]"));
    EXPECT_TRUE(logic()->insertContent("[A]ok"));
    EXPECT_EQ(input(), std::string(19, 'x') + "[A]ok");
    // A mark that never went through the map stays as typed.
    type("[Shield]");
    logic()->sendChatInfo();
    // Just the two sent lines may appear, in this order. The three links and the row of x were
    // overwritten in the box without being sent. "[Shield]" names real goods, but without an entry
    // in the map it is not replaced.
    EXPECT_EQ(
        server.bodies(kCommonSend),
        (std::vector<std::string>{wireText("&equip{1001,50,100,7,3}{/equip} hi"), wireText("[Shield]")}));
}

class ChatTabTest : public ChatWindowTest {};

// Tab numbers are not channel numbers: tab 1 stands for channel 0, tab 2 for 6, tab 3 for 1, tab 4
// for 2 and tab 6 for 4. A selected tab is recognised by being disabled.
TEST_F(ChatTabTest, TheSelectedTabIsDisabledAndTheSystemTabClosesTheInputRow) {
    UIChat* window = open();
    ASSERT_NE(window, nullptr);
    const auto inputOpen = [&] {
        return window->getSendButton()->isEnabled() && window->getInsertButton()->isEnabled() &&
               window->getTextBox()->isEnabled();
    };
    // One digit per tab from 1 to 7, with 0 for a disabled one: "1111100" means that tab 6 is
    // selected and tab 7 is disabled as usual.
    const auto enabledTabs = [&] {
        std::string tabs;
        for (int tab = 1; tab <= 7; ++tab)
            tabs += window->getTab(tab)->isEnabled() ? '1' : '0';
        return tabs;
    };
    EXPECT_EQ(enabledTabs(), "0111110") << "the common tab selected, tab 7 never pressable";
    EXPECT_TRUE(logic()->getView(0)->isVisible());

    press(window->getTab(6));
    EXPECT_EQ(enabledTabs(), "1111100");
    EXPECT_FALSE(inputOpen());
    EXPECT_EQ(logic()->getShownChannel(), 4);
    EXPECT_TRUE(logic()->getView(4)->isVisible());
    EXPECT_FALSE(logic()->getView(0)->isVisible());
    // Pressing it again changes nothing.
    press(window->getTab(6));
    EXPECT_EQ(enabledTabs(), "1111100");
    EXPECT_FALSE(inputOpen());

    // Leaving the system tab has to open the input row again, not just change the view.
    press(window->getTab(4));
    EXPECT_EQ(enabledTabs(), "1110110");
    EXPECT_TRUE(inputOpen());
    EXPECT_EQ(logic()->getShownChannel(), 2);

    // The private tab opens the whisper window and keeps the shown view.
    press(window->getTab(2));
    ASSERT_NE(logic()->getUIChatWhisper(), nullptr);
    EXPECT_TRUE(logic()->getUIChatWhisper()->isVisible());
    EXPECT_EQ(enabledTabs(), "1011110");
    // Here the two channels part: lines are now sent to 6, while the view still shown is that of
    // channel 2.
    EXPECT_EQ(logic()->getSendChannel(), 6);
    EXPECT_EQ(logic()->getShownChannel(), 2);
    EXPECT_TRUE(logic()->getView(2)->isVisible());

    // Channel 5 is no channel.
    logic()->changeChatChannel(5);
    // The refused change leaves the send channel where the private tab put it.
    EXPECT_EQ(logic()->getSendChannel(), 6);
    EXPECT_EQ(window->getTextBox()->getPlaceHolder(), "Say something");
    EXPECT_EQ(window->getTextBox()->getMaxLength(), 25);
}

TEST_F(ChatTabTest, TheChatEventsChooseTheAddresseeLinkItemsAndResetTheTabs) {
    UIChat* window = open();
    ASSERT_NE(window, nullptr);
    // Hides the window without closing it, so that event 389 has something to show again.
    window->setIsClickAndVisible(false, true);
    RaisedEvents raised({441});
    // 389: the window shows again and the addressee is chosen.
    Events::EVENTPARAM whisper;
    whisper.nParam1[1] = 7;
    whisper.pParam[2] = engine::String::create("Bob");
    Events::EventInterface::ExecuteCallbackEvent(389, &whisper);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(logic()->getPrivateRoleName(), "Bob");
    EXPECT_EQ(logic()->getPrivateRoleID(), 7);
    EXPECT_EQ(logic()->getSendChannel(), 6);
    // Choosing an addressee raises 441 exactly once, with the id and the name in the same slots as
    // in 389.
    ASSERT_EQ(raised.list.size(), 1u);
    EXPECT_EQ(raised.list[0].ints[1], 7);
    EXPECT_EQ(raised.list[0].name, "Bob");
    // A null name is no addressee.
    Events::EVENTPARAM nameless;
    nameless.nParam1[1] = 8;
    Events::EventInterface::ExecuteCallbackEvent(389, &nameless);
    // The whole raise is ignored, not just the name: id 8 does not replace 7.
    EXPECT_EQ(logic()->getPrivateRoleID(), 7);

    // 445 and 439 (the whisper window's close): back to the common tab.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_CHAT_CLOSE_UICHATWHISPER);
    EXPECT_EQ(logic()->getUIChatWhisper(), nullptr);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_CHAT_INIT_REFRESH);
    // Tab 1 being disabled and tab 2 enabled means that the common tab is selected again, and
    // sending follows it to channel 0.
    EXPECT_FALSE(window->getTab(1)->isEnabled());
    EXPECT_TRUE(window->getTab(2)->isEnabled());
    EXPECT_EQ(logic()->getSendChannel(), 0);

    // 444: a bag item linked into the input (no whisper window is open).
    Events::EVENTPARAM item;
    const int numbers[] = {1001, kOwnId, 104, 2, 3};
    // The numbers fill slots 1 to 5, slot 0 being left out. They appear in the markup in the same
    // order: goods, owner, cell, 2, 3.
    for (int i = 0; i < 5; ++i)
        item.nParam1[i + 1] = numbers[i];
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_CHAT_INSERT_GOOD, &item);
    EXPECT_EQ(input(), "[Sword]");
    auto* markup = dynamic_cast<engine::String*>(logic()->getInsertMap()->objectForKey("[Sword]"));
    ASSERT_NE(markup, nullptr);
    EXPECT_EQ(markup->getString(), "&equip{1001,50,104,2,3}{/equip}");
}

class ChatFilingTest : public ChatWindowTest {
protected:
    // The lines the bubbles of the shown view show, newest first.
    std::vector<std::string> bubbleTexts(int channel) const {
        std::vector<std::string> texts;
        engine::Array* bubbles = logic()->getBubbles(channel);
        // A channel without a bubble array gives an empty list.
        for (std::size_t i = 0; bubbles && i < bubbles->count(); ++i) {
            auto* bubble = dynamic_cast<UIBaseLayer*>(bubbles->objectAtIndex(i));
            auto* other = dynamic_cast<UIChatDialogue01*>(bubble);
            auto* own = dynamic_cast<UIChatDialogue02*>(bubble);
            // The two bubble classes are tried in turn. An object of neither kind appears as "?",
            // so it breaks the comparison instead of being passed over.
            texts.push_back(other ? other->getChatInfo()->getChatInfoText()
                            : own ? own->getChatInfo()->getChatInfoText()
                                  : "?");
        }
        return texts;
    }
};

TEST_F(ChatFilingTest, HornLinesAreCopiedToCommonAndSystemLinesAreNot) {
    UIChat* window = open();
    ASSERT_NE(window, nullptr);
    receive(kHornLine, line(7, 1, "Bob", "loud"));
    // One received line is stored twice, once under its own channel and once under the common one.
    ASSERT_EQ(storedCount(CHAT_CHANNEL_HORN), 1u);
    ASSERT_EQ(storedCount(CHAT_CHANNEL_COMMON), 1u);
    EXPECT_EQ(bubbleTexts(0), std::vector<std::string>{"loud"}) << "the shown common view adds it";

    fileSystemLine("maintenance");
    EXPECT_EQ(storedCount(CHAT_CHANNEL_SYSTEM), 1u);
    EXPECT_EQ(storedCount(CHAT_CHANNEL_COMMON), 1u);
    press(window->getTab(6));
    EXPECT_EQ(bubbleTexts(4), std::vector<std::string>{"maintenance"});
    EXPECT_FALSE(logic()->getBubbles(4)->count() == 0);
    // The newest line stands at the bottom.
    receive(kCommonLine, line(8, 1, "Cy", "first"));
    receive(kCommonLine, line(9, 1, "Di", "second"));
    // Both lines arrived while the system view was shown, so the common view has to hold them when
    // it comes back.
    press(window->getTab(1));
    ASSERT_EQ(bubbleTexts(0), (std::vector<std::string>{"second", "first", "loud"}));
    auto* newest = static_cast<engine::Node*>(logic()->getBubbles(0)->objectAtIndex(0));
    auto* older = static_cast<engine::Node*>(logic()->getBubbles(0)->objectAtIndex(1));
    // Index 0 is the newest bubble and sits at y 0; older ones are stacked above it.
    EXPECT_EQ(newest->getPosition().y, 0);
    EXPECT_GT(older->getPosition().y, 0);
}

TEST_F(ChatFilingTest, TheFiftyFirstLineDropsTheOldestLineAndBubble) {
    UIChat* window = open();
    ASSERT_NE(window, nullptr);
    press(window->getTab(3));
    // Fills the team channel exactly to its limit of 50, so that nothing has been dropped yet.
    for (int i = 1; i <= 50; ++i)
        receive(kTeamLine, line(7, 1, "Bob", "t" + std::to_string(i)));
    ASSERT_EQ(logic()->getBubbles(1)->count(), 50u);
    const float height = logic()->getView(1)->getContainer()->getContentSize().height;
    // Each bubble takes up at least 90 units of height, so fifty need at least 4500.
    EXPECT_GE(height, 50 * 90.0f) << "the content grew with the bubbles";

    receive(kTeamLine, line(7, 1, "Bob", "t51"));
    ASSERT_EQ(storedCount(CHAT_CHANNEL_TEAM), 50u);
    // The store runs oldest first and the bubbles newest first, so "t2", the oldest line left, is
    // at index 0 here and at the back of the texts below.
    EXPECT_EQ(static_cast<ChatInfo*>(stored(CHAT_CHANNEL_TEAM)->objectAtIndex(0))->getChatInfoText(), "t2");
    const std::vector<std::string> texts = bubbleTexts(1);
    ASSERT_EQ(texts.size(), 50u);
    EXPECT_EQ(texts.front(), "t51");
    EXPECT_EQ(texts.back(), "t2");
    // The dropped bubble must leave the scroll container as well as the list, or it would stay on
    // screen and in memory.
    EXPECT_EQ(logic()->getView(1)->getContainer()->getChildrenCount(), 50u);
}

TEST_F(ChatFilingTest, APrivateLineWhileTheWindowIsHiddenStartsTheChatButtonBlinking) {
    // The stand-in HUD has no chat button glow: one is given.
    hudLayer->m_pmessagefram3btnAni = engine::Sprite::create();
    // The HUD layer's member owns the sprite; this is a plain pointer to it.
    engine::Sprite* glow = hudLayer->m_pmessagefram3btnAni.get();
    receive(kPrivateLine,
            privateLine(7, 2, 30, 1, "Bob", "psst", chattest::brand(false, false, false), kOwnId, "Me", 0));
    EXPECT_EQ(glow->numberOfRunningActions(), 1u);
    // Once the window shows, a private line does not blink it.
    open();
    // Whatever still runs from the first line is stopped by hand, so the zero below speaks for the
    // second line alone.
    glow->stopAllActions();
    receive(kPrivateLine,
            privateLine(7, 2, 30, 1, "Bob", "again", chattest::brand(false, false, false), kOwnId, "Me", 0));
    EXPECT_EQ(glow->numberOfRunningActions(), 0u);
    // Both private lines were also filed under the common channel, the hidden window making no
    // difference.
    EXPECT_EQ(storedCount(CHAT_CHANNEL_COMMON), 2u);
}

TEST_F(ChatFilingTest, TheWindowClosesAndIsBuiltAnewAtTheNextOpening) {
    UIChat* first = open();
    ASSERT_NE(first, nullptr);
    // Moves the first window off the common tab. If its state survived the closing, the second one
    // would show channel 1 instead of 0.
    press(first->getTab(3));
    press(first->getCloseButton());
    EXPECT_EQ(chat(), nullptr) << "the HUD forgot it";
    // The old window's autoreleased objects are let go before a line arrives and a new window is
    // built.
    engine::AutoreleasePool::instance().drain();
    receive(kCommonLine, line(7, 1, "Bob", "while closed"));
    UIChat* second = open();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(logic()->getShownChannel(), 0);
    // The line was filed while no window existed, so the new window must build its bubbles from
    // the stored lines.
    EXPECT_EQ(bubbleTexts(0), std::vector<std::string>{"while closed"});
}
