// The chat messages on the wire and what their handlers raise: the sizes of
// every server message and the refusal of a short body, event 388 per
// channel, the whisper answers, the horn's notice and the error text, and the
// client messages as bytes.
#include <string>
#include <vector>

#include "ChatFixture.h"
#include "Packets/chat/CGChatCommon.h"
#include "Packets/chat/CGChatConnect.h"
#include "Packets/chat/CGChatFaction.h"
#include "Packets/chat/CGChatFriendList.h"
#include "Packets/chat/CGChatHorn.h"
#include "Packets/chat/CGChatPrivate.h"
#include "Packets/chat/CGChatSelectPeople.h"
#include "Packets/chat/CGChatTeam.h"
#include "Packets/chat/CGChatWorld.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "support/ScreenMessages.h"

using namespace chattest;

namespace {

// Ids of the server's messages. The matching client message is one lower, 30105 for 30106 for
// instance, except for the horn, which the client sends as 30151.
constexpr int kPrivate = 30106, kFaction = 30108, kTeam = 30110, kCommon = 30112, kWorld = 30114,
              kHorn = 30116, kError = 30120, kSelectPeople = 10348, kFriendList = 10350, kConnect = 30102;

using ChatMessagesTest = ChatTest;

// Builds an error body: a zero byte, the text id, the argument count in one byte, then the
// arguments. That is 6 bytes plus 2 and its characters for each argument, so {"ab", "c"} gives 6 +
// 4 + 3 = 13.
std::string errorBody(int textId, const std::vector<std::string>& args) {
    std::string body = int8(0) + int32(textId) + int8(static_cast<int>(args.size()));
    for (const std::string& arg : args)
        body += text(arg);
    return body;
}

} // namespace

// Sizes are written as fixed bytes plus characters. A common line has two 4-byte ids, 2 bytes in
// front of each text, 4 for a brand block without flags and 2 at the end: 18, then 3 for "Bob" and
// 5 for "hello". Each set flag adds two bytes.
TEST_F(ChatMessagesTest, SizesFollowTheFieldsAndAShortBodyIsRefused) {
    struct Case {
        const char* name;
        int id;
        std::string body;
        int size;
    };
    const std::string none = brand(false, false, false), all = brand(true, true, true);
    const Case cases[] = {
        {"a line with no brand flag", kCommon, line(7, 1, "Bob", "hello", none), 18 + 3 + 5},
        {"a line with every brand flag", kTeam, line(7, 1, "Bob", "hello", all), 24 + 3 + 5},
        {"a guild line with the middle flag", kFaction, line(7, 1, "", "", brand(false, true, false)), 20},
        {"a horn line", kHorn, line(7, 1, "Bob", "x", none), 18 + 4},
        {"a private line", kPrivate, privateLine(7, 2, 30, 1, "Bob", "hi", none, 50, "Me", 0), 26 + 7 + 4},
        {"a private line with every flag", kPrivate, privateLine(7, 2, 30, 1, "B", "", all, 50, "", 0),
         26 + 1 + 10},
        {"a world line", kWorld, int32(7) + text("Bob") + text("yo") + all + int8(0) + int8(0), 10 + 5 + 10},
        {"an error with two arguments", kError, errorBody(61, {"ab", "c"}), 6 + 4 + 3},
        {"an error without arguments", kError, errorBody(61, {}), 6},
        {"a person", kSelectPeople, person(9, "Ann", 40, 3), 9 + 3},
        {"two friends", kFriendList, int8(2) + person(9, "Ann", 40, 3) + person(10, "", 1, 1), 1 + 12 + 9},
        {"no friends", kFriendList, int8(0), 1},
        {"the connect answer", kConnect, int8(1), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Checks the body built by the test against the hand-counted size first; otherwise a
        // mistake in a builder would look like one in the reader.
        ASSERT_EQ(static_cast<int>(c.body.size()), c.size);
        const nettest::ReadResult whole = nettest::readBody(c.id, c.body);
        EXPECT_TRUE(whole.read);
        EXPECT_EQ(whole.size, c.size);
        // One byte less is the tightest short body: everything up to the last field is still
        // complete, so only a check that covers the final byte can refuse it.
        EXPECT_FALSE(nettest::readBody(c.id, c.body.substr(0, c.body.size() - 1)).read);

        // Short, it reaches no listener.
        ChatEvents heard;
        receive(c.id, c.body.substr(0, c.body.size() - 1));
        EXPECT_TRUE(heard.raises.empty());
    }
}

// Slot 0 carries the line's last byte, slot 1 the channel, 2 the sender and 3 the head id. A
// whisper also fills 6 with the addressee's id, 8 with the school and 9 with the level. The brand
// bytes appear in none of the ten.
TEST_F(ChatMessagesTest, EachLineRaisesOneChatLineWithItsChannelAndSlots) {
    struct Case {
        const char* name;
        int id;
        std::string body;
        std::vector<int> ints;          // ints 0 to 9
        std::vector<std::string> texts; // pointers 4, 5 and 7
    };
    const Case cases[] = {
        {"common",
         kCommon,
         line(7, 3, "Bob", "hi", brand(true, false, true), 2),
         {2, 0, 7, 3},
         {"Bob", "hi", ""}},
        {"team",
         kTeam,
         line(8, 4, "Cy", "go", brand(false, false, false), 0),
         {0, 1, 8, 4},
         {"Cy", "go", ""}},
        {"guild",
         kFaction,
         line(9, 5, "Di", "up", brand(true, true, true), 1),
         {1, 2, 9, 5},
         {"Di", "up", ""}},
        {"horn",
         kHorn,
         line(-1, 0, "", "sale", brand(false, false, false), 0),
         {0, 3, -1, 0},
         {"", "sale", ""}},
        {"private",
         kPrivate,
         privateLine(7, 2, 33, 4, "Bob", "psst", brand(false, true, false), 50, "Me", 1),
         {1, 6, 7, 4, 0, 0, 50, 0, 2, 33},
         {"Bob", "psst", "Me"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatEvents heard;
        receive(c.id, c.body);
        // More than one raise would show the line twice; with none, the access to raises[0] below
        // would be out of range.
        ASSERT_EQ(heard.raises.size(), 1u);
        const Heard& raised = heard.raises[0];
        EXPECT_EQ(raised.id, 388);
        std::vector<int> ints(raised.ints, raised.ints + 10);
        std::vector<int> expected = c.ints;
        // Cases list only the leading slots. Padding with zeros makes the comparison also demand
        // that the slots a message does not use are zero.
        expected.resize(10, 0);
        EXPECT_EQ(ints, expected);
        EXPECT_EQ(raised.texts[4], c.texts[0]);
        EXPECT_EQ(raised.texts[5], c.texts[1]);
        EXPECT_EQ(raised.texts[7], c.texts[2]);
    }
    EXPECT_TRUE(engine::messageBoxes().empty()) << "no line was refused";
}

// A world line is read and then dropped without an event, whatever its flags. The handler still
// looks for the game scene, and the two cases break that search at different steps: no node with
// the tag, then a tagged node that is a plain layer.
TEST_F(ChatMessagesTest, WorldLinesRaiseNothingAndReportAMissingGameScene) {
    ChatEvents heard;
    for (const std::string& block : {brand(false, false, false), brand(true, true, true)})
        receive(kWorld, int32(7) + text("Bob") + text("&head{x,9}{/head}") + block + int8(1) + int8(3));
    EXPECT_TRUE(heard.raises.empty());
    EXPECT_TRUE(engine::messageBoxes().empty()) << "the game scene and its HUD are there";

    struct Case {
        const char* name;
        bool tagged;
        const char* missing;
    };
    const Case cases[] = {
        {"a scene without the game scene's tag", false, "pNode"},
        {"the login scene", true, "pGameScene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = engine::Scene::create();
        engine::Layer* root = engine::Layer::create();
        scene->addChild(root);
        if (c.tagged)
            root->setTag(GAME_SCENE_TAG);
        engine::Director::getInstance()->replaceScene(scene);
        // The frame between the swap and the message lets the new scene take over, so the handler
        // meets that scene and not the fixture's.
        frames.step(1.0f / 60);
        // Clearing comes after the frame step, so boxes raised by the change of scene are not
        // counted in the single report expected below.
        engine::clearMessageBoxes();
        capture.clear();
        receive(kWorld, int32(7) + text("Bob") + text("yo") + brand(false, false, false) + int8(0) + int8(0));
        EXPECT_TRUE(heard.raises.empty());
        ASSERT_EQ(engine::messageBoxes().size(), 1u);
        const std::string& report = engine::messageBoxes()[0].text;
        EXPECT_NE(report.find(c.missing), std::string::npos) << report;
        EXPECT_NE(report.find("GCChatWorldHandler"), std::string::npos) << report;
    }
}

// Five messages go in and three events come out. The refused lists must raise nothing at all, not
// even the records that could be read: a count of 3 with two 11-byte records behind it is dropped
// whole.
TEST_F(ChatMessagesTest, WhisperAnswersRaiseTheirEventsAndAListPastItsBodyIsRefused) {
    ChatEvents heard;
    receive(kSelectPeople, person(9, "Ann", 40, 3));
    receive(kFriendList, int8(0));
    receive(kFriendList, int8(2) + person(12, "Cy", 20, 1) + person(11, "Bo", 30, 2));
    // Three records announced, two there; a count far past a short body.
    receive(kFriendList, int8(3) + person(12, "Cy", 20, 1) + person(11, "Bo", 30, 2));
    receive(kFriendList, int8(200) + person(12, "Cy", 20, 1));
    ASSERT_EQ(heard.raises.size(), 3u);

    const Heard& found = heard.raises[0];
    // The look-up answer puts the role id in slot 1, the name in pointer 2, the level in 3 and the
    // school in 4.
    EXPECT_EQ(found.id, 436);
    EXPECT_EQ(found.ints[1], 9);
    EXPECT_EQ(found.texts[2], "Ann");
    EXPECT_EQ(found.ints[3], 40);
    EXPECT_EQ(found.ints[4], 3);

    EXPECT_EQ(heard.raises[1].id, 437);
    // An empty friend list is still an answer: the listener gets a list object with no entries,
    // which hasList tells apart from a null pointer.
    EXPECT_TRUE(heard.raises[1].hasList);
    EXPECT_TRUE(heard.raises[1].friends.empty());

    const std::vector<ChatFriendList::ChatFriendData>& friends = heard.raises[2].friends;
    ASSERT_EQ(friends.size(), 2u);
    // Records keep the order of the message. Role 12 was sent before role 11 and stays first, so
    // the list is not sorted by id.
    EXPECT_EQ(friends[0].m_nRoleID, 12);
    EXPECT_EQ(friends[0].m_strName, "Cy");
    EXPECT_EQ(friends[0].m_nLevel, 20);
    EXPECT_EQ(friends[0].m_nSchool, 1);
    EXPECT_EQ(friends[1].m_strName, "Bo");
}

TEST_F(ChatMessagesTest, TheHornShowsNameAndTextAsTextAndErrorsFloat) {
    UIMainLogic* hud = UIMain_0316::getInstance()->getUIMainLogic();
    ASSERT_NE(hud, nullptr);
    // The text is the notice's argument: placeholders and markup stay as written.
    const std::string said = "<font color=\"#FFFFFF\">x</font> %s %d $1";
    receive(kHorn, line(7, 0, "Bob", said));
    // A line as long as the body allows shows its start, without a report.
    const std::string longText(505, 'y');
    receive(kHorn, line(7, 0, "Bob", longText));
    // Each horn line adds one entry, oldest first, so the count must be right before both are read
    // by index.
    ASSERT_EQ(hud->getSystemNotifications2().size(), 2u);
    EXPECT_EQ(hud->getSystemNotifications2()[0], "Bob:" + said);
    EXPECT_EQ(hud->getSystemNotifications2()[1], ("Bob:" + longText).substr(0, 511));
    EXPECT_TRUE(engine::messageBoxes().empty());

    // Text 61 is "Too fast, wait $1" in the fixture's table; the message's only argument replaces
    // $1 and the result floats as a screen message.
    receive(kError, errorBody(61, {"5s"}));
    const std::vector<MsgData*> shown = testsupport::screenMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->m_strText, "Too fast, wait 5s");
}

TEST_F(ChatMessagesTest, ClientMessagesAreTheirFieldsAfterTheId) {
    Packets::CGChatPrivate whisper;
    whisper.m_strRoleName = "Ann";
    whisper.m_strText = "hi";
    Packets::CGChatSelectPeople lookUp;
    lookUp.m_strRoleName = "Ann";
    Packets::CGChatFriendList friends;
    Packets::CGChatConnect connect;
    connect.m_nPlayerID = 88;
    connect.m_strRoleName = "Hero";
    connect.m_nUserID = 501;
    connect.m_strAccount = "acc";
    connect.m_strToken = "tok";
    // Takes the message by value and as any type, so a temporary of each class that has an
    // m_strText can be filled and framed in one expression.
    const auto textLine = [](auto message, const std::string& said) {
        message.m_strText = said;
        return nettest::frameOf(message);
    };
    // The header's number counts two bytes more than the payload, which itself starts with the
    // 4-byte id. The friend list request is the id alone, so its header is built from 6.
    const auto framed = [](const std::string& payload) {
        return nettest::header(payload.size() + 2) + payload;
    };
    struct Case {
        const char* name;
        std::string frame;
        std::string payload;
    };
    const Case cases[] = {
        {"private", nettest::frameOf(whisper), int32(30105) + text("Ann") + text("hi")},
        {"guild", textLine(Packets::CGChatFaction(), "g"), int32(30107) + text("g")},
        {"team", textLine(Packets::CGChatTeam(), "t"), int32(30109) + text("t")},
        {"common", textLine(Packets::CGChatCommon(), "&3"), int32(30111) + text("&3")},
        {"world", textLine(Packets::CGChatWorld(), "w"), int32(30113) + text("w")},
        {"horn", textLine(Packets::CGChatHorn(), "h"), int32(30151) + text("h")},
        {"look-up", nettest::frameOf(lookUp), int32(10347) + text("Ann")},
        {"friend list: the id alone", nettest::frameOf(friends), int32(10349)},
        {"connect", nettest::frameOf(connect),
         int32(30101) + int8(1) + int32(88) + text("Hero") + int32(501) + text("acc") + text("tok")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.frame, framed(c.payload));
    }
    // The packet size leaves out the message id: a leading byte, two 4-byte numbers and 2 bytes
    // for each of three texts make 15, and "Hero", "acc" and "tok" add 10. The factory's maximum
    // must be large enough for the longest texts allowed.
    EXPECT_EQ(connect.GetPacketSize(), 15 + 4 + 3 + 3);
    EXPECT_EQ(Packets::CGChatConnectFactory().GetPacketMaxSize(), 783u);
    EXPECT_FALSE(capture.contains("tok")) << "the send path logs the id only";
}
