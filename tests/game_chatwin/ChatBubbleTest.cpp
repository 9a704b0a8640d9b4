// The chat bubbles (flag, colour, VIP mark, width, link taps) and the player
// popup the portrait of another player's bubble opens, over the stand-in
// layouts.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "ChatWindowFixture.h"
#include "common/utils/SharedColours.h"
#include "game_map/WorldFixture.h"
#include "support/ImageFixtures.h"

using namespace chatwin;
using testsupport::GameServerPeer;

namespace {

// Fills a line by hand, skipping the receive path, so that a test can pair a channel with a sender
// freely. The addressee's name is set to Ann on each line; the own private line is the one checked
// for it.
ChatInfo* chatLine(int channel, int roleId, const std::string& name, const std::string& text, int vip = 0) {
    ChatInfo* info = ChatInfo::create();
    info->setChatChannel(static_cast<ChatChannel>(channel));
    info->setRoleId(roleId);
    info->setRoleName(name);
    info->setChatInfoText(text);
    info->setVIPLevel(vip);
    info->setDesRoleName("Ann");
    return info;
}

bool sameColour(const engine::Colour3B& a, const engine::Colour3B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

// The right edge of a node, whatever its anchor.
float rightEdge(const engine::Node* node) {
    // The anchor's x is the share of the width lying left of the position, so 1 minus it lies to
    // the right: x 200, anchor 0.5 and width 100 give 250. Scale is not taken into account.
    return node->getPosition().x + (1 - node->getAnchorPoint().x) * node->getContentSize().width;
}

} // namespace

class ChatBubbleTest : public ChatWindowTest {
protected:
    void SetUp() override {
        // The base set-up comes first. The two pictures are written next, so that they are in
        // place before a window or bubble asks for them, and the window is opened last.
        ChatWindowTest::SetUp();
        temp.write("package/20130603/Resources/gap_transparent1x1.png",
                   testsupport::asText(testsupport::makePng(1, 1)));
        // The bubbles' background, whose fixed left and right parts the layout gives.
        temp.write("package/standin/ui/panel_dark.png", testsupport::asText(testsupport::makePng(64, 64)));
        window = open();
        ASSERT_NE(window, nullptr);
    }
    // Both helpers need an open window, because logic() is null without one. A line from role 50
    // comes back as a UIChatDialogue02, for which other() returns null.
    UIBaseLayer* bubbleOf(ChatInfo* info) { return logic()->createChatItem(info, engine::Size()); }
    UIChatDialogue01* other(ChatInfo* info) { return dynamic_cast<UIChatDialogue01*>(bubbleOf(info)); }

    UIChat* window = nullptr;
};

// The sender is weighed before the channel: in channel 0, ids -1 and -2 get flags of their own,
// while role 7 gets the flag of its channel. The colour is an index into SharedColours::kColours.
// Channel 4 keeps the announcement's flag and colour 22 but disables the portrait.
TEST_F(ChatBubbleTest, ChannelAndSenderChooseTheFlagAndTheTextColour) {
    struct Case {
        int channel;
        int roleId;
        const char* flag;
        int colour;
        bool portrait;
    };
    const Case cases[] = {
        {0, -1, "AnnouncementFlag.png", 22, true},  {0, -2, "SystemFlag.png", 22, true},
        {0, 7, "ComprehensiveFlag.png", 17, true},  {1, 7, "TeamFlag.png", 19, true},
        {2, 7, "FactionFlag.png", 20, true},        {3, 7, "ChuanyinFlag.png", 21, true},
        {4, -1, "AnnouncementFlag.png", 22, false}, {6, 7, "WhisperFlag.png", 18, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.channel) + " from " + std::to_string(c.roleId));
        // The frames of all cases are cached before the bubble is built, so a wrong choice
        // displays another existing frame and fails the comparison below. A name cached in an
        // earlier round returns the same frame again.
        for (const Case& each : cases)
            frame(each.flag);
        UIChatDialogue01* bubble = other(chatLine(c.channel, c.roleId, "Bob", "hi"));
        ASSERT_NE(bubble, nullptr);
        EXPECT_TRUE(bubble->getFlag()->isFrameDisplayed(frame(c.flag)));
        engine::Array* runs = bubble->getTextLabel()->getTextRuns();
        ASSERT_GT(runs->count(), 0u);
        // The text "hi" has no markup, so its first run carries the line's own colour. The count
        // is asserted first because an empty run list has no object at 0.
        EXPECT_TRUE(sameColour(static_cast<engine::LabelTTF*>(runs->objectAtIndex(0))->getColor(),
                               SharedColours::kColours[c.colour]));
        EXPECT_EQ(bubble->getPortraitButton()->isEnabled(), c.portrait);
        EXPECT_EQ(bubble->getTextLabel()->getText(), "hi");
    }
    // The name line: another's private line and every other line.
    EXPECT_EQ(other(chatLine(6, 7, "Bob", "x"))->getNameLabel()->getString(), "Bob to you say: ");
    EXPECT_EQ(other(chatLine(1, 7, "Bob", "x"))->getNameLabel()->getString(), "Bob:");
    // The own private line names the addressee: "To ", the Ann set by chatLine() and ": " make "To
    // Ann: ". The sender's name "Me" does not appear.
    auto* own = dynamic_cast<UIChatDialogue02*>(bubbleOf(chatLine(6, kOwnId, "Me", "x")));
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getNameLabel()->getString(), "To Ann: ");
}

TEST_F(ChatBubbleTest, TheVipMarkHasTwoDigitsAndLevelZeroIsTransparent) {
    for (int level = 1; level <= 9; ++level) {
        char name[16];
        // The zero is part of the format, so this works for levels 1 to 9: level 3 gives
        // "vip03.png", nine characters and the terminator, within the 16 of the buffer.
        std::snprintf(name, sizeof name, "vip0%d.png", level);
        // The frame is made before the bubble so that the bubble can find it by name. Each level
        // has a frame of its own, and a mark of the wrong level would not match.
        engine::SpriteFrame* mark = frame(name);
        UIChatDialogue01* bubble = other(chatLine(0, 7, "Bob", "hi", level));
        EXPECT_TRUE(bubble->getVipMark()->isFrameDisplayed(mark)) << name;
    }
    UIChatDialogue01* plain = other(chatLine(0, 7, "Bob", "hi", 0));
    ASSERT_NE(plain->getVipMark()->getTexture(), nullptr);
    // The transparent mark is recognised by its file, not by a frame. The key is searched, not
    // compared whole, so a directory in front of the name does not matter.
    EXPECT_NE(plain->getVipMark()->getTexture()->getKey().find("gap_transparent1x1.png"), std::string::npos);
}

TEST_F(ChatBubbleTest, TheBackgroundIsItsInsetsPlusTheWiderOfTextAndName) {
    struct Case {
        const char* name;
        std::string sender;
        std::string text;
    };
    // Each case lets the other side of std::max decide: twenty letters of text beside the name
    // "Bob", then thirty letters of name beside the text "hi".
    const Case cases[] = {
        {"a long text", "Bob", std::string(20, 'w')},
        {"a long name", std::string(30, 'N'), "hi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIChatDialogue01* bubble = other(chatLine(0, 7, c.sender, c.text));
        const float flagX = bubble->getFlag()->getPosition().x;
        const float halfFlag = bubble->getFlag()->getContentSize().width / 2;
        // Measures from the flag's left edge, taking its anchor as centred, to the end of the
        // text. With the flag at 40 and 20 wide, and a text at 60 and 100 wide, this is 100 + 60 -
        // 40 + 10 = 130, and the background must be 154 wide. The name is measured likewise, with
        // 20 more behind it.
        const float byText = bubble->getTextLabel()->getDrawWidthMax() +
                             bubble->getTextLabel()->getPosition().x - flagX + halfFlag;
        const float byName = bubble->getNameLabel()->getPosition().x - flagX + halfFlag +
                             bubble->getNameLabel()->getContentSize().width + 20;
        // The stand-in background has insets of 12 on each side.
        EXPECT_FLOAT_EQ(bubble->getBackground()->getContentSize().width, 24 + std::max(byText, byName));
        EXPECT_FLOAT_EQ(bubble->getBackground()->getPosition().y,
                        bubble->getPortrait()->getPosition().y -
                            bubble->getBackground()->getContentSize().height / 2);
    }
    // The own bubble grows to the left.
    auto* own =
        dynamic_cast<UIChatDialogue02*>(CCBLoader::GetMe()->GetNode(UIChatDialogue02::kLayoutPath, window));
    ASSERT_NE(own, nullptr);
    // The bubble is loaded from its layout here instead of through bubbleOf(), because the edge
    // has to be read before initData() widens the background.
    const float right = rightEdge(own->getBackground());
    own->setUIChatLogic(logic());
    own->initData(chatLine(0, kOwnId, "Me", std::string(22, 'w')));
    EXPECT_FLOAT_EQ(rightEdge(own->getBackground()), right);
    EXPECT_FLOAT_EQ(own->getWidthNode()->getContentSize().width,
                    own->getBackground()->getContentSize().width);
}

// Both lines carry the same tagged text, so the sender alone makes the difference. A trusted
// length of 0 covers none of the text; npos covers all of it, whatever its length.
TEST_F(ChatBubbleTest, OnlyAnotherPlayersTextIsReadWithoutItsMarkup) {
    UIChatDialogue01* player = other(chatLine(0, 7, "Bob", "<font color=\"#ff0000\">red</font>"));
    EXPECT_EQ(player->getTextLabel()->getTrustedLength(), 0u);
    UIChatDialogue01* server = other(chatLine(0, -2, "", "<font color=\"#ff0000\">red</font>"));
    EXPECT_EQ(server->getTextLabel()->getTrustedLength(), std::string::npos);
}

TEST_F(ChatBubbleTest, TappedLinksPickAPlayerOrLookAtAnItem) {
    RaisedEvents raised({Events::CE_UI_LOOKEQUIP});
    ChatSocialData* picked = state().m_pChatSocialData.get();
    struct Case {
        const char* unit;
        int pickedId; // -1: nobody picked
        bool look;
    };
    // A head link picks its player unless the id is the own 50 or the notice's -1. An equip link
    // with five numbers raises the look event; with two it is too short and does nothing. A text
    // that is no link is ignored.
    const Case cases[] = {
        {"&head{Bob,7}{/head}", 7, false},      {"&head{Me,50}{/head}", -1, false},
        {"&head{Notice,-1}{/head}", -1, false}, {"&equip{1001,7,100,3,4}{/equip}", -1, true},
        {"&equip{1001,7}{/equip}", -1, false},  {"plain", -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        // The id and the raises are reset for each case, or an earlier pick would pass for this
        // one. The name is left alone on purpose: the check after the loop then shows that no
        // later case overwrote the "Bob" of the first.
        picked->setRoleId(-1);
        raised.list.clear();
        logic()->onClickChatUnit(engine::String::create(c.unit));
        EXPECT_EQ(picked->getRoleId(), c.pickedId);
        ASSERT_EQ(raised.list.size(), c.look ? 1u : 0u);
        if (c.look) {
            // The event has the first two numbers of the link swapped: "&equip{1001,7,100,3,4}"
            // arrives as 7, 1001, 100, 3. The link's fifth number is not checked.
            EXPECT_EQ(raised.list[0].ints[0], 7);
            EXPECT_EQ(raised.list[0].ints[1], 1001);
            EXPECT_EQ(raised.list[0].ints[2], 100);
            EXPECT_EQ(raised.list[0].ints[3], 3);
        }
    }
    EXPECT_EQ(picked->getRoleName(), "Bob");
}

class ChatPopupTest : public ChatBubbleTest {
protected:
    // The portrait of Bob's line (role 7) pressed: the popup it opens.
    UIChatInteractive* openPopup() {
        UIChatDialogue01* bubble = other(chatLine(0, 7, "Bob", "hi"));
        press(bubble->getPortraitButton());
        // The logic is looked up again after the press, since pressing may change what the HUD
        // hosts.
        return logic() ? logic()->getUIChatInteractive() : nullptr;
    }
};

TEST_F(ChatPopupTest, EachButtonActsOnTheTargetAndClosesThePopup) {
    WalkServer server;
    struct Case {
        int button; // 0: the close button
        int message;
        std::string body;
        int event;
        bool closesChat;
    };
    const std::string target = GameServerPeer::int32(7);
    // No message id occurs twice, which lets the shared server be asked for exactly one body per
    // case. Messages 10181 and 52213 both add a zero byte to the target's id, the first before it
    // and the second after it.
    const Case cases[] = {
        {1, 20107, target, 0, false},
        {2, 10303, target, 0, false},
        {3, 0, "", 389, false},
        {4, 10181, GameServerPeer::int8(0) + target, 0, false},
        {6, 52213, target + GameServerPeer::int8(0), 0, false},
        {0, 0, "", 0, false},
        {7, 10821, target, 0, true},
        {8, 13011, target, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Button 7 closes the chat together with the popup, so the case of button 8 needs a new
        // window.
        if (!chat())
            window = open();
        // A new listener for each round starts with an empty list, so a raise from an earlier case
        // cannot be counted here.
        RaisedEvents raised({389});
        UIChatInteractive* popup = openPopup();
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->getParent(), chat());
        EXPECT_FALSE(popup->getButton(5)->isEnabled()) << "the guild invitation stays disabled";
        press(c.button == 0 ? popup->getCloseButton() : popup->getButton(c.button));
        // Closing has two sides: the logic must forget the popup, and the popup must leave its
        // parent. When the whole chat closed, logic() is null and the first check holds by itself.
        EXPECT_EQ(logic() ? logic()->getUIChatInteractive() : nullptr, nullptr);
        EXPECT_EQ(popup->getParent(), nullptr);
        if (c.message != 0) {
            EXPECT_EQ(server.bodies(c.message), std::vector<std::string>{c.body});
        }
        if (c.event != 0) {
            ASSERT_EQ(raised.list.size(), 1u);
            EXPECT_EQ(raised.list[0].ints[1], 7);
            EXPECT_EQ(raised.list[0].name, "Bob");
            EXPECT_EQ(logic()->getPrivateRoleName(), "Bob");
        }
        EXPECT_EQ(chat() == nullptr, c.closesChat);
        // Draining releases the autoreleased objects of this round, so it has to follow the last
        // use of popup.
        engine::AutoreleasePool::instance().drain();
    }
    // The next opening builds the window anew.
    UIChat* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(ChatPopupTest, AnnouncementsAndOwnLinesOpenNoPopup) {
    for (int roleId : {-1, -2, kOwnId}) {
        SCOPED_TRACE(roleId);
        UIBaseLayer* bubble = bubbleOf(chatLine(0, roleId, "X", "hi"));
        auto* other = dynamic_cast<UIChatDialogue01*>(bubble);
        auto* own = dynamic_cast<UIChatDialogue02*>(bubble);
        // The portraits of -1 and -2 in channel 0 are expected to be enabled by the first test, so
        // the press itself has to be ignored here. The own line comes as the other bubble class,
        // hence the two casts.
        press(other ? other->getPortraitButton() : own->getPortraitButton());
        EXPECT_EQ(logic()->getUIChatInteractive(), nullptr);
    }
    // Nor does a raise of 440 naming them.
    Events::EVENTPARAM param;
    // The role id travels in number slot 1 and the name in pointer slot 2, the same places that
    // event 389 uses.
    param.nParam1[1] = -1;
    param.pParam[2] = engine::String::create("Notice");
    Events::EventInterface::ExecuteCallbackEvent(440, &param);
    EXPECT_EQ(logic()->getUIChatInteractive(), nullptr);
}
