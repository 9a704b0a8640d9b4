// The whisper window over the stand-in layouts: contacts kept in step with
// the chat store's conversations, lines shown as bubbles, the text box sent
// to the loopback peer with its insertions, and the friend chooser.
#include <string>
#include <vector>

#include "WhisperFixture.h"
#include "game_map/WorldFixture.h"
#include "support/ScreenMessages.h"
#include "support/TouchInjector.h"

using namespace chatwin;
using testsupport::GameServerPeer;

namespace {

constexpr int kSelectPeopleSend = 10347;
constexpr int kFriendListSend = 10349;
constexpr int kPrivateSend = 30105;
constexpr int kFriendListAnswer = 10350;

std::string equip(int goods, int cell, int quality) {
    return "&equip{" + std::to_string(goods) + ",50," + std::to_string(cell) + ",0," +
           std::to_string(quality) + "}{/equip}";
}

// Event 444 as the bag page raises it.
void pickItem(int goods, int cell, int quality) {
    Events::EVENTPARAM param;
    const int numbers[] = {goods, kOwnId, cell, 0, quality};
    for (int i = 0; i < 5; ++i)
        param.nParam1[i + 1] = numbers[i];
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_CHAT_INSERT_GOOD, &param);
}

void pickFace(int face) {
    Events::EVENTPARAM param;
    param.nParam1[1] = face;
    Events::EventInterface::ExecuteCallbackEvent(443, &param);
}

} // namespace

TEST_F(WhisperTest, ContactsFollowTheStoresConversations) {
    WalkServer server;
    UIChatWhisper* window = openWhisper();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->getDialogueNode()->isVisible()) << "no contact yet";
    for (int id = 1; id <= 5; ++id)
        found(id, "P" + std::to_string(id));
    EXPECT_EQ(contacts(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(selected(), 5) << "the newest is selected";
    EXPECT_TRUE(window->getDialogueNode()->isVisible());
    const float height = contact(0)->getContentSize().height;
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(contact(i)->getPosition().y, -static_cast<float>(4 - i) * height)
            << "the newest on top at 0";

    struct Step {
        const char* name;
        int open;                  // 436 for this player, or 0
        int close;                 // the close button of this contact, or 0
        std::vector<int> contacts; // after the step
        int selected;
        const char* message; // the screen message shown, or null
    };
    const Step steps[] = {
        {"opening a player with a button selects it", 2, 0, {1, 2, 3, 4, 5}, 2, nullptr},
        {"a sixth is refused", 6, 0, {1, 2, 3, 4, 5}, 2, "Five at most"},
        {"closing the selected contact selects the newest", 0, 2, {1, 3, 4, 5}, 5, nullptr},
        {"closing another one keeps the newest selected", 0, 1, {3, 4, 5}, 5, nullptr},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::size_t notices = testsupport::screenMessages().size();
        if (step.open)
            found(step.open, "P" + std::to_string(step.open));
        for (std::size_t i = 0; step.close && i < whisperLogic()->getLeftButtons()->count(); ++i)
            if (contact(i)->getPlayerID() == step.close) {
                press(contact(i)->getCloseButton());
                break;
            }
        EXPECT_EQ(contacts(), step.contacts);
        EXPECT_EQ(selected(), step.selected);
        EXPECT_EQ(whisperLogic()->getCurrentRoleID(), step.selected);
        EXPECT_EQ(window->getNameLabel()->getString(), "P" + std::to_string(step.selected));
        EXPECT_EQ(conversations()->count(), step.contacts.size()) << "buttons and conversations stay in step";
        ASSERT_EQ(testsupport::screenMessages().size(), notices + (step.message ? 1 : 0));
        if (step.message) {
            EXPECT_EQ(testsupport::screenMessages().back()->m_strText, step.message);
        }
    }
    // Pressing an unselected contact switches the dialogue to it.
    press(contact(0)->getMainButton());
    EXPECT_EQ(selected(), 3);
    EXPECT_EQ(whisperLogic()->getCurrentRoleID(), 3);
    EXPECT_TRUE(server.bodies(kSelectPeopleSend).empty()) << "opening a contact sends nothing";

    while (whisperLogic()->getLeftButtons()->count() > 0)
        press(contact(0)->getCloseButton());
    EXPECT_FALSE(window->getDialogueNode()->isVisible());
    EXPECT_EQ(window->getNameLabel()->getString(), "");
    EXPECT_EQ(whisperLogic()->getCurrentRoleID(), 0);
    EXPECT_EQ(conversations()->count(), 0u);
}

TEST_F(WhisperTest, ReopeningThePrivateChannelRebuildsEveryContact) {
    ASSERT_NE(openWhisper(), nullptr);
    for (int id : {7, 8, 9})
        found(id, "P" + std::to_string(id), 40 + id, 2);
    engine::LogCapture log;
    press(whisper()->getCloseButton());
    EXPECT_EQ(logic()->getUIChatWhisper(), nullptr);
    EXPECT_EQ(logic()->getSendChannel(), 0) << "back on the common channel";
    EXPECT_FALSE(chat()->getTab(1)->isEnabled());
    // The event system lets go of its listeners at its next pass.
    tick();
    engine::AutoreleasePool::instance().drain();
    EXPECT_TRUE(log.contains("~UIChatWhisperLogic"));
    EXPECT_TRUE(log.contains("~UIChatWhisperLogicend"));

    press(chat()->getTab(2));
    ASSERT_NE(whisper(), nullptr);
    EXPECT_EQ(contacts(), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(selected(), 9);
    EXPECT_EQ(contact(0)->getLevelLabel()->getString(), "47");
    EXPECT_EQ(contact(0)->getSchoolLabel()->getString(), Utils::getFactionName(2));
}

TEST_F(WhisperTest, LinesWaitForTheirConversationAndSelectTheirPartner) {
    ASSERT_NE(openWhisper(), nullptr);
    found(7, "P7");
    found(8, "P8");
    // A player without a conversation changes nothing on screen.
    for (int i = 1; i <= 52; ++i)
        whispered(9, kOwnId, "w" + std::to_string(i));
    EXPECT_EQ(contacts(), (std::vector<int>{7, 8}));
    EXPECT_EQ(selected(), 8);
    EXPECT_TRUE(dialogue().empty());
    // Opened, the conversation shows the 50 lines that waited, newest at the bottom.
    found(9, "P9");
    EXPECT_EQ(selected(), 9);
    const std::vector<std::string> shown = dialogue();
    ASSERT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown.front(), "w52");
    EXPECT_EQ(shown.back(), "w3");
    EXPECT_EQ(bubbles().front()->getPosition().y, 0);
    EXPECT_GT(bubbles().back()->getPosition().y, 0);
    EXPECT_GE(whisper()->getDialogueView()->getContentSize().height, 50 * 90.0f);

    // A line from a partner who is not selected selects that partner.
    whispered(7, kOwnId, "hi");
    EXPECT_EQ(selected(), 7);
    EXPECT_EQ(dialogue(), std::vector<std::string>{"hi"});
    EXPECT_EQ(whisper()->getDialogueView()->getContentSize(), whisper()->getDialogueView()->getViewSize());
    // The echo of an own line redraws the current dialogue, in the own bubble.
    whispered(kOwnId, 7, "yo");
    EXPECT_EQ(dialogue(), (std::vector<std::string>{"yo", "hi"}));
    EXPECT_NE(dynamic_cast<UIChatWhisperDialogue02*>(bubbles().front()), nullptr);
    EXPECT_NE(dynamic_cast<UIChatWhisperDialogue01*>(bubbles().back()), nullptr);
}

TEST_F(WhisperTest, BubblesColourTheirTextAndOnlyAnotherPlayersPortraitActs) {
    ASSERT_NE(openWhisper(), nullptr);
    found(7, "P7");
    whispered(7, kOwnId, "look &equip{1001,7,100,0,3}{/equip}");
    whispered(kOwnId, 7, "mine");
    ASSERT_EQ(bubbles().size(), 2u);
    auto* own = dynamic_cast<UIChatWhisperDialogue02*>(bubbles()[0]);
    auto* other = dynamic_cast<UIChatWhisperDialogue01*>(bubbles()[1]);
    ASSERT_TRUE(own && other);
    engine::Array* runs = other->getTextLabel()->getTextRuns();
    ASSERT_GT(runs->count(), 0u);
    const engine::Colour3B colour = static_cast<engine::LabelTTF*>(runs->objectAtIndex(0))->getColor();
    EXPECT_EQ(colour, engine::Colour3B(255, 87, 194));
    // A VIP level of 0 shows the transparent picture in place of a badge.
    ASSERT_NE(other->getVipMark()->getTexture(), nullptr);
    EXPECT_NE(other->getVipMark()->getTexture()->getKey().find("gap_transparent1x1.png"), std::string::npos);
    // The own bubble keeps its right edge; its text area takes the text's width.
    engine::Scale9Sprite* back = own->getBackground();
    EXPECT_EQ(back->getPosition().x + back->getContentSize().width, 420);
    EXPECT_EQ(own->getTextArea()->getContentSize().width,
              (Utils::isHD() ? UIChatWhisperDialogue02::kTextMarginHD : 0) +
                  own->getTextLabel()->getDrawWidthMax() + own->getTextLabel()->getPosition().x);

    RaisedEvents raised({440, Events::CE_UI_LOOKEQUIP});
    press(own->getPortraitButton());
    EXPECT_TRUE(raised.list.empty()) << "the own portrait does nothing";
    press(other->getPortraitButton());
    ASSERT_EQ(raised.list.size(), 1u);
    EXPECT_EQ(raised.list[0].ints[1], 7);
    EXPECT_EQ(raised.list[0].name, "P7");
    // A line of sender 0 opens nothing.
    ChatInfo* nobody = ChatInfo::create();
    nobody->setChatChannel(CHAT_CHANNEL_PRIVATE);
    nobody->setChatInfoText("?");
    other->initData(nobody);
    press(other->getPortraitButton());
    EXPECT_EQ(raised.list.size(), 1u);

    // An item link in a bubble raises 256 on the whisper window.
    raised.list.clear();
    whisperLogic()->onClickChatUnit(engine::String::create("&equip{1001,7,100,0,3}{/equip}"));
    whisperLogic()->onClickChatUnit(engine::String::create("&head{P7,7}{/head}"));
    ASSERT_EQ(raised.list.size(), 1u);
    EXPECT_EQ(raised.list[0].ints[0], 7);
    EXPECT_EQ(raised.list[0].ints[1], 1001);
    EXPECT_EQ(raised.list[0].ints[2], 100);
}

TEST_F(WhisperTest, TheSendButtonTurnsInsertionsIntoMarkupForTheCurrentContact) {
    WalkServer server;
    UIChatWhisper* window = openWhisper();
    ASSERT_NE(window, nullptr);
    found(7, "P7");
    CustomEditBox* box = window->getTextBox();
    std::vector<std::string> expected;

    // Two item links that touch arrive joined by ",".
    pickItem(1001, 100, 3);
    pickItem(1002, 101, 2);
    EXPECT_EQ(box->getText(), "[Sword][Shield]");
    EXPECT_EQ(chat()->getTextBox()->getText(), "") << "the chat input is left alone";
    press(window->getSendButton());
    expected.push_back(GameServerPeer::text("P7") +
                       GameServerPeer::text(equip(1001, 100, 3) + "," + equip(1002, 101, 2)));
    EXPECT_EQ(box->getText(), "");
    EXPECT_EQ(whisperLogic()->getInsertMap()->count(), 0u);

    // One item twice: two names, one map entry, both counted toward 3.
    pickItem(1001, 100, 3);
    pickItem(1001, 100, 3);
    EXPECT_EQ(box->getText(), "[Sword][Sword]");
    EXPECT_EQ(whisperLogic()->getInsertMap()->count(), 1u);
    EXPECT_EQ(whisperLogic()->getInsertGoodNum(), 2);
    pickItem(1003, 102, 1);
    pickItem(1004, 103, 1);
    EXPECT_EQ(box->getText(), "[Sword][Sword][A]") << "a fourth link is refused";
    press(window->getSendButton());
    expected.push_back(
        GameServerPeer::text("P7") +
        GameServerPeer::text(equip(1001, 100, 3) + "," + equip(1001, 100, 3) + "," + equip(1003, 102, 1)));

    // An emote without a meaning goes in as its code; one with a meaning as the meaning.
    pickFace(3);
    EXPECT_EQ(box->getText(), "&3");
    EXPECT_EQ(whisperLogic()->getInsertMap()->count(), 0u);
    pickFace(1);
    EXPECT_EQ(box->getText(), "&3smile");
    box->setText(box->getText() + " ok");
    press(window->getSendButton());
    expected.push_back(GameServerPeer::text("P7") + GameServerPeer::text("&3&1 ok"));
    // An empty box sends nothing.
    press(window->getSendButton());
    EXPECT_EQ(server.bodies(kPrivateSend), expected);
    EXPECT_TRUE(DataManager::getInstance()
                    ->m_pChatData->getPrivateChatInfo()
                    ->objectForKeyAs<engine::Array>(7)
                    ->count() == 0)
        << "nothing is filed before the server echoes it";

    // The search button looks the name box's player up.
    window->getNameBox()->setText("Zed");
    press(window->getSearchButton());
    EXPECT_EQ(server.bodies(kSelectPeopleSend), std::vector<std::string>{GameServerPeer::text("Zed")});
}

TEST_F(WhisperTest, TheBoxesTakeTwentyFiveAndSixtyFourCharacters) {
    UIChatWhisper* window = openWhisper();
    ASSERT_NE(window, nullptr);
    found(7, "P7");
    struct Case {
        CustomEditBox* box;
        std::size_t most;
    };
    for (const Case& c : {Case{window->getTextBox(), 25}, Case{window->getNameBox(), 64}}) {
        c.box->sendActionsForControlEvents(engine::kControlEventTouchUpInside);
        testsupport::typeText(std::string(c.most + 1, 'x'));
        testsupport::commitText();
        EXPECT_EQ(c.box->getText(), std::string(c.most, 'x'));
        EXPECT_EQ(c.box->getPlaceHolder(), "");
    }
}

TEST_F(WhisperTest, TheFriendChooserListsTheFriendsAndOpensThePickedOne) {
    WalkServer server;
    UIChatWhisper* window = openWhisper();
    ASSERT_NE(window, nullptr);
    press(window->getFriendsButton());
    EXPECT_EQ(server.bodies(kFriendListSend), std::vector<std::string>{""});

    // An empty list opens an empty chooser.
    receive(kFriendListAnswer, chattest::int8(0));
    UIChatSelectfriends* chooser = whisperLogic()->getSelectfriends();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(chooser->getParent(), window);
    EXPECT_EQ(chooser->getScrollView()->getContainer()->getChildrenCount(), 0u);

    // Two friends fill it from the top; a second answer replaces its rows.
    const std::string two =
        chattest::int8(2) + chattest::person(11, "Ann", 33, 2) + chattest::person(12, "Ben", 44, 3);
    receive(kFriendListAnswer, two);
    receive(kFriendListAnswer, two);
    EXPECT_EQ(whisperLogic()->getSelectfriends(), chooser);
    CustomScrollView* view = chooser->getScrollView();
    ASSERT_EQ(view->getContainer()->getChildrenCount(), 2u);
    auto* first =
        dynamic_cast<UIChatSelectfriendsList*>(view->getContainer()->getChildren()->objectAtIndex(0));
    auto* second =
        dynamic_cast<UIChatSelectfriendsList*>(view->getContainer()->getChildren()->objectAtIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getNameLabel()->getString(), "Ann");
    EXPECT_EQ(first->getLevelLabel()->getString(), "33");
    EXPECT_EQ(second->getSchoolLabel()->getString(), Utils::getFactionName(3));
    const float rowHeight = first->getContentSize().height;
    EXPECT_EQ(first->getPosition().y, view->getViewSize().height - 2 * rowHeight);
    EXPECT_EQ(second->getPosition().y + rowHeight, view->getViewSize().height);
    EXPECT_EQ(view->getContentSize(), view->getViewSize());

    // A row closes the chooser and opens its friend's conversation.
    press(second->getButton());
    EXPECT_EQ(whisperLogic()->getSelectfriends(), nullptr);
    EXPECT_EQ(chooser->getParent(), nullptr);
    EXPECT_EQ(contacts(), std::vector<int>{12});
    EXPECT_EQ(whisper()->getNameLabel()->getString(), "Ben");
    engine::AutoreleasePool::instance().drain();
}
