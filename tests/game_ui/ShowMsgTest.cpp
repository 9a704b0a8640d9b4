// Server message text: placeholders and substitution, the record's limits,
// the display kinds over a game scene with its HUD, and the server text.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/Packet/InterUTF.h"
#include "common/UIShowMsg/UIShowMsg.h"
#include "engine/base/Value.h"
#include "support/ScreenMessages.h"

namespace {

// What the HUD's chat listener received.
class ChatListener : public engine::Ref {
public:
    struct Line {
        int vip, channel, role, head;
        std::string name, text;
    };
    // Parameters 4 and 5 are cast without a check, so an event 388 raised while this listener is
    // registered must carry engine::String objects there. The strings are copied into the line,
    // which stays readable after the event's own objects are gone.
    int onChat(Events::EventInfo& info) {
        const Events::EVENTPARAM& p = *info.executeParam;
        lines.push_back({p.nParam1[0], p.nParam1[1], p.nParam1[2], p.nParam1[3],
                         static_cast<engine::String*>(p.pParam[4])->getString(),
                         static_cast<engine::String*>(p.pParam[5])->getString()});
        return 1;
    }
    std::vector<Line> lines;
};

class ShowMsgTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Rows 1 to 11 each hold one parsing case, row 12 is an empty text and row 20 is the
        // two-argument text that the display tests use.
        packageDb(R"sql(INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES
            (1, 'k', '$1 and $2', 0, 0), (2, 'k', '$2 before $1', 0, 0), (3, 'k', '$12', 0, 0),
            (4, 'k', '$$1', 0, 0), (5, 'k', '$x', 0, 0), (6, 'k', '$ ', 0, 0), (7, 'k', 'end $', 0, 0),
            (8, 'k', 'Level $1', 0, 0), (9, 'k', '%d $1 %n', 0, 0), (10, 'k', '$1 $2', 0, 0),
            (11, 'k', '100%% $1', 0, 0), (12, 'k', '', 0, 0), (20, 'k', 'Notice $1 $2', 0, 0);)sql");
        listener = new ChatListener();
        // The object starts with the reference from new and the RefPtr adds its own. Dropping the
        // first leaves the fixture as the owner.
        listener->release();
        Events::EventInterface::PushCallbackEvent(388, listener.get(),
                                                  static_cast<Events::EVENT_EXE>(&ChatListener::onChat));
    }
    // The listener is unregistered while the RefPtr still holds it, and before the base class
    // takes the rest down.
    void TearDown() override {
        Events::EventInterface::DelCallbackEventByObject(listener.get());
        UiTest::TearDown();
    }
    static UIMainLogic& hud() { return *UIMain_0316::getInstance()->getUIMainLogic(); }
    static std::string text(UIShowMsg msg) { return msg.GetShowText(); }

    engine::RefPtr<ChatListener> listener;
};

// Arguments are used up from left to right and the digit in a placeholder does not select one: row
// 2, "$2 before $1", gives "a before b" for a and b. One digit is read after the dollar sign, so
// "$12" with a becomes "a2". A placeholder with no argument left shows as %s.
TEST_F(ShowMsgTest, PlaceholdersTakeTheArgumentsInTheirOrder) {
    struct Case {
        int id;
        std::vector<std::string> args;
        const char* want;
    };
    const Case cases[] = {
        {1, {"a", "b"}, "a and b"}, {2, {"a", "b"}, "a before b"},
        {3, {"a"}, "a2"},           {4, {"a"}, "$$1"},
        {5, {"a"}, "$x"},           {6, {"a"}, "$ "},
        {7, {"a"}, "end $"},        {8, {}, "Level %s"},
        {9, {"a"}, "%d a %n"},      {10, {"a"}, "a %s"},
        {11, {"a"}, "100% a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        UIShowMsg msg(c.id);
        for (const std::string& arg : c.args)
            msg << arg;
        EXPECT_EQ(msg.GetShowText(), c.want);
        std::string out;
        // Streaming out has to give the same text as GetShowText, and it comes second, so the
        // first call must not use the arguments up.
        msg >> out;
        EXPECT_EQ(out, c.want);
    }
    // Numbers are streamed as text.
    EXPECT_EQ(text(UIShowMsg(1) << 7 << -2.5), "7 and -2.500000");
    // This value does not fit a signed int, so it checks that unsigned numbers have their own path
    // and do not come out as -1. Floating-point values get six decimals.
    EXPECT_EQ(text(UIShowMsg(1) << 4294967295u << 0.5f), "4294967295 and 0.500000");
}

// A refused argument or key leaves the record as it was and writes the failed condition to the
// captured log, which is what the contains checks look for.
TEST_F(ShowMsgTest, LimitsOfTheRecord) {
    UIShowMsg many;
    for (int i = 0; i < 19; ++i)
        many << "x";
    EXPECT_EQ(many.m_uArg, 19u);
    EXPECT_FALSE(capture.contains("m_uArg + 1 < ARG_COUNT"));
    // The twentieth argument is refused: with 19 held, 19 + 1 is no longer below ARG_COUNT, so the
    // count stays at 19.
    many << "x";
    EXPECT_EQ(many.m_uArg, 19u);
    EXPECT_TRUE(capture.contains("m_uArg + 1 < ARG_COUNT"));

    UIShowMsg sized;
    sized << std::string(511, 'a');
    EXPECT_EQ(sized.m_uArg, 1u);
    // A text of 512 bytes is turned away whole, not shortened, as the unchanged count shows. 511
    // bytes is the longest that is taken.
    sized << std::string(512, 'b');
    EXPECT_EQ(sized.m_uArg, 1u);
    EXPECT_TRUE(capture.contains("512 >= 512"));
    // The finished text is cut at 511 bytes, a streamed number at 31.
    EXPECT_EQ(text(UIShowMsg(1) << std::string(400, 'a') << std::string(400, 'b')).size(), 511u);
    // Written out with six decimals, 1e300 has 301 digits before the point, 308 characters in all,
    // so the 31-byte limit is what ends it.
    EXPECT_EQ(text(UIShowMsg() << 1e300).size(), 31u);

    // Clearing the log first means the key check below can be found only if one of the following
    // constructors wrote it.
    capture.clear();
    EXPECT_STREQ(UIShowMsg(std::string(63, 'k')).m_szKey, std::string(63, 'k').c_str());
    EXPECT_FALSE(capture.contains("nLen < sizeof(m_szKey)"));
    // A key that is one character too long is dropped completely, leaving an empty key instead of
    // its first 63 characters.
    EXPECT_STREQ(UIShowMsg(std::string(64, 'k')).m_szKey, "");
    EXPECT_TRUE(capture.contains("nLen < sizeof(m_szKey)"));
    EXPECT_STREQ(UIShowMsg(static_cast<const char*>(nullptr)).m_szKey, "");

    // No id, or any key: the first argument.
    EXPECT_EQ(text(UIShowMsg() << "hello"
                               << "x"),
              "hello");
    EXPECT_EQ(text(UIShowMsg("any-key") << "hello"), "hello");

    // The colour starts white and Clear keeps whatever was set.
    UIShowMsg coloured(1);
    EXPECT_EQ(coloured.m_colorText.g, 255);
    coloured.m_colorText = engine::Colour3B(1, 2, 3);
    coloured << "a";
    // A record reused after Clear goes on with the earlier colour, so a caller that wants white
    // again has to set it.
    coloured.Clear();
    EXPECT_EQ(coloured.m_nMsgID, -1);
    EXPECT_EQ(coloured.m_uArg, 0u);
    EXPECT_EQ(coloured.m_nShowType, -1);
    EXPECT_EQ(coloured.m_colorText.b, 3);
}

TEST_F(ShowMsgTest, DisplayKindsRouteToTheHud) {
    runGameScene();
    hud().initInterfaceState(); // the tip labels
    struct Case {
        int kind;
        int chatChannel; // -1: no chat line
        int chatRole;
        bool floating, tip7, tip8, banner, banner2;
    };
    // Kind 1 writes a chat line alone, while 4 and 6 write one on channel 4 and also add a banner.
    // An unset kind, -1, floats like 0. Kind 3 reaches none of the places checked here, and kind
    // 11 has its own checks below because its colour matters.
    const Case cases[] = {
        {1, 0, -2, false, false, false, false, false}, {2, -1, 0, true, false, false, false, false},
        {5, -1, 0, true, false, false, false, false},  {9, -1, 0, true, false, false, false, false},
        {12, -1, 0, true, false, false, false, false}, {0, -1, 0, true, false, false, false, false},
        {14, -1, 0, true, false, false, false, false}, {-1, -1, 0, true, false, false, false, false},
        {3, -1, 0, false, false, false, false, false}, {4, 4, -1, false, false, false, true, false},
        {6, 4, -1, false, false, false, true, false},  {7, -1, 0, false, true, false, false, false},
        {8, -1, 0, false, false, true, false, false},  {10, -1, 0, false, false, false, true, false},
        {13, -1, 0, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        listener->lines.clear();
        // Notices and banners pile up from one case to the next, so the sizes are taken beforehand
        // and the checks compare the growth.
        const std::size_t floating = testsupport::screenMessages().size();
        const std::size_t banners = hud().getSystemNotifications().size();
        const std::size_t banners2 = hud().getSystemNotifications2().size();
        // The kind number makes the text unique. A tip label still holding "Notice kind 7"
        // therefore does not count as a hit when kind 8 is shown.
        const std::string shown = "kind " + std::to_string(c.kind);
        UIShowMsg msg(20);
        msg.m_nShowType = c.kind;
        // The arguments must come before SHOWMSG, because streaming that value is what displays
        // the message.
        msg << "kind" << c.kind << UIShowMsg::SHOWMSG;
        // A fatal check, since lines[0] is read below and would be out of range if the chat line
        // were absent.
        ASSERT_EQ(listener->lines.size(), c.chatChannel < 0 ? 0u : 1u);
        if (c.chatChannel >= 0) {
            const ChatListener::Line& line = listener->lines[0];
            EXPECT_EQ(line.vip, 0);
            EXPECT_EQ(line.channel, c.chatChannel);
            EXPECT_EQ(line.role, c.chatRole);
            EXPECT_EQ(line.head, -1);
            EXPECT_EQ(line.name, "");
            EXPECT_EQ(line.text, "Notice " + shown);
        }
        EXPECT_EQ(testsupport::screenMessages().size(), floating + (c.floating ? 1 : 0));
        EXPECT_EQ(hud().getTipLabel7Node()->getString() == "Notice " + shown, c.tip7);
        EXPECT_EQ(hud().getTipLabel8Node()->getString() == "Notice " + shown, c.tip8);
        EXPECT_EQ(hud().getSystemNotifications().size(), banners + (c.banner ? 1 : 0));
        EXPECT_EQ(hud().getSystemNotifications2().size(), banners2 + (c.banner2 ? 1 : 0));
    }

    // A special notice is green only for exactly that green.
    const struct {
        // False leaves the record's starting white in place, and the notice then comes out red
        // like one with a near miss of the green.
        bool set;
        engine::Colour3B colour;
        engine::Colour3B want;
    } specials[] = {
        {true, {0, 221, 36}, {0, 221, 36}}, {true, {0, 221, 37}, {255, 0, 0}}, {false, {}, {255, 0, 0}}};
    for (const auto& s : specials) {
        UIShowMsg msg(20);
        msg.m_nShowType = 11;
        if (s.set)
            msg.m_colorText = s.colour;
        msg << "a"
            << "b" << UIShowMsg::SHOWMSG;
        const MsgData& notice = *testsupport::screenMessages(true).back();
        EXPECT_EQ(notice.m_strText, "Notice a b");
        EXPECT_EQ(notice.m_color.r, s.want.r);
        EXPECT_EQ(notice.m_color.g, s.want.g);
        EXPECT_EQ(notice.m_color.b, s.want.b);
    }

    // An empty text with no argument shows nothing; a terminator other than 0 is refused.
    const std::size_t floating = testsupport::screenMessages().size();
    UIShowMsg empty(12);
    // Kind 1 would add a chat line if there were text. The lines were last cleared for kind 13, so
    // the check also shows that the kind 11 notices wrote none.
    empty.m_nShowType = 1;
    empty << UIShowMsg::SHOWMSG;
    EXPECT_TRUE(listener->lines.empty());
    EXPECT_EQ(testsupport::screenMessages().size(), floating);
    // The show type stays at -1, which floats with the normal terminator, so the unchanged count
    // is due to the refused value.
    UIShowMsg other(20);
    other << "a" << static_cast<UIShowMsg::UISHOWMSG>(1);
    EXPECT_EQ(testsupport::screenMessages().size(), floating);
    EXPECT_TRUE(capture.contains("operator<<"));
}

TEST_F(ShowMsgTest, NothingIsShownOffTheGameSceneHud) {
    auto showBoth = [] {
        for (int kind : {1, 5}) {
            UIShowMsg msg(20);
            msg.m_nShowType = kind;
            msg << "a"
                << "b" << UIShowMsg::SHOWMSG;
        }
    };
    showBoth(); // no running scene, no HUD
    runLoginScene();
    showBoth();
    // Neither attempt so far may have created a HUD as a side effect, hence the accessor for an
    // existing one.
    EXPECT_EQ(UIMain_0316::getExistingInstance(), nullptr);
    runGameScene();
    // The HUD and scene now exist, so this flag alone keeps both kinds back. Once it is off, the
    // same calls produce the chat line.
    state().setAnalogyAnimation(true);
    showBoth();
    EXPECT_TRUE(listener->lines.empty());
    EXPECT_TRUE(testsupport::screenMessages().empty());
    state().setAnalogyAnimation(false);
    showBoth();
    EXPECT_EQ(listener->lines.size(), 1u);
}

TEST_F(ShowMsgTest, ServerTextShowsAsAFloatingNotice) {
    runGameScene();
    // No textID is set here, so the argument is not passed on and Show adds nothing. Running this
    // first lets the later size of 1 belong to the second message.
    InterUTF none;
    none.args = {"a"};
    none.argCount = 1;
    EXPECT_EQ(none.GetUIShowMsg().m_uArg, 0u);
    none.Show();
    EXPECT_TRUE(testsupport::screenMessages().empty());

    InterUTF server;
    server.textID = 20;
    // The count claims three arguments while the vector holds two, so copying has to stop at the
    // shorter of both.
    server.argCount = 3; // more than it carries: only what is there is taken
    server.args = {"x", "yz"};
    EXPECT_EQ(server.GetShowText(), "Notice x yz");
    server.Show();
    ASSERT_EQ(testsupport::screenMessages().size(), 1u);
    EXPECT_EQ(testsupport::screenMessages()[0]->m_strText, "Notice x yz");
}

} // namespace
