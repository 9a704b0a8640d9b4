// The server's two text messages: their bodies by display kinds and what the
// handlers show through each kind.
#include <string>
#include <vector>

#include "Packets/ShowMsg/GCShowMsg.h"
#include "Packets/ShowMsg/GCShowMsgEx.h"
#include "UiFixture.h"
#include "common/Packet/SocketIOStream.h"
#include "common/utils/Utils.h"
#include "engine/base/Value.h"
#include "support/ScreenMessages.h"

namespace {

// Builds message bodies by hand, feeds them to the two readers, and passes filled messages to the
// handlers to see what they show. Strings go out as a two-byte length, high byte first, and then
// their bytes: "hi" becomes 00 02 68 69. The kinds string decides both which fields follow the
// text and where the text appears. A listener for chat lines notes how many floating messages are
// queued at that moment, which gives the order of the two.
std::string text(const std::string& value) {
    return std::string{static_cast<char>((value.size() >> 8) & 0xFF),
                       static_cast<char>(value.size() & 0xFF)} +
           value;
}

// Highest byte first: 30 is written as 00 00 00 1E.
std::string int32(int32_t value) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
    return out;
}

// Reads the whole body; false when it ran short or left bytes over.
template <class Message> bool readAll(Message& message, const std::string& body) {
    // A read that succeeds is not enough: the stream must not have failed, and the message's own
    // packet size must equal the body's length.
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    return message.Reads(in) && !in.IsFailed() && message.GetPacketSize() == static_cast<int>(body.size());
}

// The chat lines of kind 1, each with the floating messages queued before it.
class ChatOrder : public engine::Ref {
public:
    // The line arrives as an engine string in pointer slot 5. The queue is measured inside the
    // call, because afterwards the order could no longer be told.
    int onChat(Events::EventInfo& info) {
        texts.push_back(static_cast<engine::String*>(info.executeParam->pParam[5])->getString());
        floatingBefore.push_back(testsupport::screenMessages().size());
        return 1;
    }
    // The two lists grow together, so one index gives a line and the count before it.
    std::vector<std::string> texts;
    std::vector<std::size_t> floatingBefore;
};

class ServerTextTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Text 30 takes two arguments and has no colour. Text 31 has colour 2 and percent signs
        // that must survive.
        packageDb(R"sql(INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES
            (30, 'k', 'Got $1 of $2', 0, 0), (31, 'k', 'Plain %s 100%', 0, 2);)sql");
        chat = new ChatOrder();
        // The RefPtr has taken its own reference by now, so dropping the creating one leaves it as
        // the owner.
        chat->release();
        Events::EventInterface::PushCallbackEvent(388, chat.get(),
                                                  static_cast<Events::EVENT_EXE>(&ChatOrder::onChat));
        runGameScene();
    }
    // The listener is removed while its object is still alive, so no event raised during the base
    // teardown can reach it.
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(chat.get());
        UiTest::TearDown();
    }
    engine::RefPtr<ChatOrder> chat;
};

TEST_F(ServerTextTest, TheKindsDecideWhatFollowsTheText) {
    struct Case {
        const char* kinds;
        std::string tail; // after the two strings
        std::string extra;
        int extraByte;
    };
    // A "4" adds a string after the text and an "8" adds one byte. With "4,8" the body holds just
    // the string and must still be used up exactly, so the "4" wins and no byte is read.
    const Case cases[] = {
        {"1,5", "", "", 0},
        {"8", std::string(1, '\x07'), "", 7},
        {"4,8", text("more"), "more", 0},
        {"14", text("x"), "x", 0}, // a "4" inside a number counts too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kinds);
        Packets::GCShowMsg message;
        ASSERT_TRUE(readAll(message, text(c.kinds) + text("hi") + c.tail));
        EXPECT_EQ(message.m_strText, "hi");
        EXPECT_EQ(message.m_strExtra, c.extra);
        EXPECT_EQ(message.m_nExtra, c.extraByte);
    }
    // The byte a "8" announces is required.
    Packets::GCShowMsg shortBody;
    // The body stops right after the text, where the byte should be.
    EXPECT_FALSE(readAll(shortBody, text("8") + text("hi")));

    Packets::GCShowMsgEx ex;
    // The order is kinds, text id, argument count in one byte, the arguments, then the extra
    // string that the "4" asks for.
    ASSERT_TRUE(
        readAll(ex, text("5,4") + int32(30) + std::string(1, '\x02') + text("a") + text("bc") + text("e")));
    EXPECT_EQ(ex.m_nTextID, 30);
    EXPECT_EQ(ex.m_args, (std::vector<std::string>{"a", "bc"}));
    EXPECT_EQ(ex.m_strExtra, "e");
    Packets::GCShowMsgEx missing; // three arguments announced, two sent
    EXPECT_FALSE(readAll(missing, text("5") + int32(30) + std::string(1, '\x03') + text("a") + text("b")));
}

TEST_F(ServerTextTest, TheReadyTextIsShownOncePerKindAsSent) {
    Packets::GCShowMsg message;
    message.m_strKinds = "1,5";
    // Full of things a formatter would act on. The text was made ready by the server, so every
    // character must come out unchanged.
    message.m_strText = "50% off $1 %s%n";
    EXPECT_EQ(Packets::GCShowMsgHandler::ExecuteHandler(&message), 0);
    // Kind 1 (a chat line) came before kind 5 (a floating notice).
    ASSERT_EQ(chat->texts, std::vector<std::string>{message.m_strText});
    // No floating message was queued when the chat line arrived, so the kinds were handled in the
    // order "1,5" gives them.
    EXPECT_EQ(chat->floatingBefore, std::vector<std::size_t>{0});
    const std::vector<MsgData*> floating = testsupport::screenMessages();
    ASSERT_EQ(floating.size(), 1u);
    EXPECT_EQ(floating[0]->m_strText, message.m_strText);

    // A piece without digits is kind 0, a floating notice as well.
    message.m_strKinds = "x";
    EXPECT_EQ(Packets::GCShowMsgHandler::ExecuteHandler(&message), 0);
    // The first notice is still in the queue, so the second makes two.
    EXPECT_EQ(testsupport::screenMessages().size(), 2u);
}

TEST_F(ServerTextTest, TheDatabaseTextTakesItsArgumentsAndColour) {
    struct Case {
        int textId;
        std::vector<std::string> args;
        const char* shown;
        engine::Colour3B colour;
    };
    // The second argument is itself "$1" and must stay that way: filled-in text is not searched
    // again, so the result is "Got 3 of $1" and not "Got 3 of 3".
    const Case cases[] = {
        {30, {"3", "$1"}, "Got 3 of $1", {255, 255, 255}}, // no colour of its own: the default
        {31, {}, "Plain %s 100%", Utils::getColorForID(2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.textId);
        Packets::GCShowMsgEx message;
        message.m_strKinds = "5";
        message.m_nTextID = c.textId;
        message.m_args = c.args;
        // No reader fills this message, so the count is set by hand to agree with the arguments.
        message.m_nArgCount = static_cast<uint8_t>(c.args.size());
        EXPECT_EQ(Packets::GCShowMsgExHandler::ExecuteHandler(&message), 0);
        // Messages from earlier cases stay queued; the newest one is at the back.
        const MsgData& shown = *testsupport::screenMessages().back();
        EXPECT_EQ(shown.m_strText, c.shown);
        EXPECT_EQ(shown.m_color.r, c.colour.r);
        EXPECT_EQ(shown.m_color.g, c.colour.g);
        EXPECT_EQ(shown.m_color.b, c.colour.b);
    }
}

} // namespace
