// The line head the chat views start a line with, and how a line's text is
// drawn: the client's own head with every form, another player's text with
// emotes and exact item links only, the server's lines with all markup; and
// the HUD strip that shows them.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ChatFixture.h"
#include "common/custom/ui/CustomClickLabelTTF.h"
#include "common/custom/ui/CustomLabelTTFLink.h"
#include "common/custom/ui/SpriteFace.h"
#include "data/chat/ChatData.h"
#include "data/chat/ChatInfo.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "manager/ui/uimain/uichat/UIChatTidy.h"

using namespace chattest;

namespace {

using Strings = std::vector<std::string>;

// One chat line as the case tables spell it, without what was said. The constructor's defaults let
// a case stop after the name: {0, 7, "Bob"} has VIP level 0 and no addressee, while {6, 50, "Me",
// 0, 9, "Ann"} whispers to role 9.
struct Line {
    Line(int channel, int roleId, std::string name, int vip = 0, int targetId = 0,
         std::string targetName = "")
        : channel(channel), roleId(roleId), name(std::move(name)), vip(vip), targetId(targetId),
          targetName(std::move(targetName)) {}
    int channel;
    // Selects the form of the head: kOwnId is the client's own line, -1 an announcement, -2 a
    // system line, and the other ids used here are other players.
    int roleId;
    std::string name;
    int vip;
    int targetId;
    std::string targetName;
};

// Turns a table row into the object the chat views take. The plain channel number is cast to the
// enum here, so tables can write 6 for a whisper; the head cases leave the said text empty because
// it has no part in the head.
ChatInfo* chatInfo(const Line& line, const std::string& said = "") {
    ChatInfo* info = ChatInfo::create();
    info->setChatChannel(static_cast<ChatChannel>(line.channel));
    info->setRoleId(line.roleId);
    info->setRoleName(line.name);
    info->setVIPLevel(line.vip);
    info->setDesRoleId(line.targetId);
    info->setDesRoleName(line.targetName);
    info->setChatInfoText(said);
    return info;
}

// What a label shows: every text and clickable caption in order, the markup
// its clickable runs carry, its emotes and the colours of its text runs.
struct Shown {
    std::string text;
    // The markup behind each clickable run, as the label stores it, not its caption: a sender's
    // link is kept as "&head{Bob,7}", without the closing {/head}.
    Strings clicks;
    std::vector<int> faces;
    // One entry per plain text run, the text and its colour joined by '#', as in "hi#ff0000".
    // Clickable runs and emotes add nothing here.
    Strings colours;
};

std::string hex(const engine::Colour3B& c) {
    char out[8];
    std::snprintf(out, sizeof out, "%02x%02x%02x", c.r, c.g, c.b);
    return out;
}

// Walks the label's direct children in order and sorts them by type. An emote goes into faces and
// leaves no trace in text, so "a&3b" gives the text "ab" and the face 3. The clickable type is
// tested before the plain label, so such a run lands in clicks and not in colours.
Shown shownBy(const engine::Node* label) {
    Shown shown;
    for (engine::Ref* child : label->getChildren()->data()) {
        if (auto* face = dynamic_cast<SpriteFace*>(child)) {
            shown.faces.push_back(face->getFace());
        } else if (auto* click = dynamic_cast<CustomClickLabelTTF*>(child)) {
            shown.text += click->getString();
            // A clickable run without content is recorded as "?", which matches no expected link,
            // so the comparison fails visibly instead of a null pointer being read.
            shown.clicks.push_back(click->getClickContent() ? click->getClickContent()->getString() : "?");
        } else if (auto* run = dynamic_cast<engine::LabelTTF*>(child)) {
            shown.text += run->getString();
            shown.colours.push_back(run->getString() + "#" + hex(run->getColor()));
        }
    }
    return shown;
}

class ChatHeadTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        // Emote 3 can be drawn.
        engine::RefPtr<engine::Texture2D> texture =
            engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
        texture->initWithData(nullptr, engine::PixelFormat::RGBA8888, 24, 24, engine::Size(24, 24));
        // The frame goes in under the name SpriteFace itself builds for emote 3, so the "&3" cases
        // find a picture. A case with another emote number needs its own frame registered here.
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture.get(), engine::Rect(0, 0, 24, 24)),
            SpriteFace::frameName(3, 1));
    }
    // Builds the label for one line with the same font, size and box each time, so the results
    // differ only through the ChatInfo passed in.
    static CustomLabelTTFLink* strip(ChatInfo* info) {
        return UIChatTidy::processChatInfo(info, "not used", "Arial", 20, engine::Size(2000, 0));
    }
};

} // namespace

TEST_F(ChatHeadTest, HeadsFollowChannelSenderAndVipLevel) {
    struct Case {
        const char* name;
        Line line;
        std::string head;
        std::size_t trusted; // npos: the head's whole length
    };
    // The table uses two marks besides plain byte counts: npos turns into the head's size, and
    // npos - 1 into an expected npos. A plain count ends before an unlinked name: the colour run
    // of "World" takes 29 bytes and "VIP2 " 5, so 34 are trusted and "a,9}: " is not.
    const std::size_t whole = std::string::npos;
    const Case cases[] = {
        {"own common line: texts 4863 and 3213, no link",
         {0, kOwnId, "Me"},
         "<COLOR=\"#f4d689\">World</FONT>I say: ",
         whole},
        {"another player's private line",
         {6, 7, "Bob", 0, kOwnId, "Me"},
         "<COLOR=\"#B83dff\">Whisper</FONT>&head{Bob,7}{/head} to you say: ",
         whole},
        {"own private line names the addressee",
         {6, kOwnId, "Me", 0, 9, "Ann"},
         "<COLOR=\"#B83dff\">Whisper</FONT>To &head{Ann,9}{/head}: ",
         whole},
        {"another player's team line",
         {1, 7, "Bob"},
         "<COLOR=\"#00C0ff\">Team</FONT>&head{Bob,7}{/head}: ",
         whole},
        {"guild", {2, 7, "Bob"}, "<COLOR=\"#00dd24\">Guild</FONT>&head{Bob,7}{/head}: ", whole},
        {"horn", {3, 7, "Bob"}, "<COLOR=\"#ff9600\">Horn</FONT>&head{Bob,7}{/head}: ", whole},
        {"an announcement on the common channel",
         {0, -1, ""},
         "<COLOR=\"#ffffff\">Notice</FONT>&head{,-1}{/head}: ",
         std::string::npos - 1},
        {"a system line on the common channel",
         {0, -2, ""},
         "<COLOR=\"#ffffff\">System</FONT>&head{,-2}{/head}: ",
         std::string::npos - 1},
        {"a system-channel line has an empty colour run",
         {4, 7, "Bob"},
         "<COLOR=\"#\"></FONT>&head{Bob,7}{/head}: ",
         whole},
        {"VIP 3 after the colour run",
         {1, 7, "Bob", 3},
         "<COLOR=\"#00C0ff\">Team</FONT>VIP3 &head{Bob,7}{/head}: ",
         whole},
        {"a name that could open markup is no link",
         {0, 7, "a,9}", 2},
         "<COLOR=\"#f4d689\">World</FONT>VIP2 a,9}: ",
         std::string("<COLOR=\"#f4d689\">World</FONT>VIP2 ").size()},
        {"nor is an addressee's",
         {6, kOwnId, "Me", 0, 9, "<b>"},
         "<COLOR=\"#B83dff\">Whisper</FONT>To <b>: ",
         std::string("<COLOR=\"#B83dff\">Whisper</FONT>To ").size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatInfo* info = chatInfo(c.line);
        // Both functions are held to the same string, so a change to the head's text in one of
        // them has to reach the other.
        EXPECT_EQ(UIChatTidy::addHeadChatInfo(c.line.channel, info), c.head);
        const UIChatTidy::Head head = UIChatTidy::lineHead(c.line.channel, info);
        EXPECT_EQ(head.text, c.head);
        // Server lines are trusted whole, the text included.
        const std::size_t trusted = c.trusted == whole                   ? c.head.size()
                                    : c.trusted == std::string::npos - 1 ? std::string::npos
                                                                         : c.trusted;
        EXPECT_EQ(head.trustedLength, trusted);
    }
}

// The same kind of markup is tried from role 7 and from role -1. From the player it must come out
// letter for letter, apart from emotes and item links; from the announcement it must act.
TEST_F(ChatHeadTest, AnotherPlayersTextActsOnlyThroughEmotesAndExactItemLinks) {
    const std::string red = "<font color=\"#FF0000\">hi</font>";
    const std::string link = "{link#scene:1,x:2,y:3,dis:0,npc:5}Elder{/link}";
    const Line bob{0, 7, "Bob"};
    const Line notice{0, -1, ""};
    struct Case {
        const char* name;
        Line line;
        std::string said;
        std::string shown; // after the head
        Strings clicks;    // after the head's player link
        std::vector<int> faces;
    };
    // An item link counts only with five whole numbers, and a minus sign is allowed:
    // {1001,7,120,-1,4} becomes "[Sword]", the name that the fixture's table has for 1001. With
    // four numbers, or x in place of one, the text stays as typed.
    const Case cases[] = {
        {"a colour run",
         bob,
         "<font color=\"#FFFFFF\">hi</font>",
         "<font color=\"#FFFFFF\">hi</font>",
         {},
         {}},
        {"a colour run in capitals",
         bob,
         "<COLOR=\"#FF0000\">x</FONT>",
         "<COLOR=\"#FF0000\">x</FONT>",
         {},
         {}},
        {"a player link", bob, "&head{x,9}{/head}", "&head{x,9}{/head}", {}, {}},
        {"a map link", bob, link, link, {}, {}},
        {"a map link with its &", bob, "&" + link, "&" + link, {}, {}},
        {"a backslash-n line break", bob, "a\\nb", "a\\nb", {}, {}},
        {"an emote", bob, "a&3b", "ab", {}, {3}},
        {"an exact item link",
         bob,
         "&equip{1001,7,120,-1,4}{/equip}!",
         "[Sword]!",
         {"&equip{1001,7,120,-1,4"},
         {}},
        {"an item link of four numbers",
         bob,
         "&equip{1001,7,120,4}{/equip}",
         "&equip{1001,7,120,4}{/equip}",
         {},
         {}},
        {"an item link with a word for a number",
         bob,
         "&equip{1001,7,x,0,4}{/equip}",
         "&equip{1001,7,x,0,4}{/equip}",
         {},
         {}},
        {"an announcement keeps its markup", notice, red + "&" + link, "hiElder", {"&" + link}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChatInfo* info = chatInfo(c.line, c.said);
        CustomLabelTTFLink* label = strip(info);
        // shownBy reads through this pointer, so a null label has to end the test here.
        ASSERT_NE(label, nullptr);
        const Shown shown = shownBy(label);
        const std::string head = c.line.roleId == 7 ? "WorldBob: " : "Notice: ";
        EXPECT_EQ(shown.text, head + c.shown);
        // The sender's own link comes first in every case, even for the announcement, whose empty
        // name gives "&head{,-1}" and no visible caption. The case's links follow it in the order
        // drawn.
        Strings clicks = {"&head{" + c.line.name + "," + std::to_string(c.line.roleId) + "}"};
        clicks.insert(clicks.end(), c.clicks.begin(), c.clicks.end());
        EXPECT_EQ(shown.clicks, clicks);
        EXPECT_EQ(shown.faces, c.faces);
    }

    // The announcement's colour run is drawn in its colour; the player's is not.
    const Shown announced = shownBy(strip(chatInfo(notice, red)));
    EXPECT_EQ(announced.colours.back(), "hi#ff0000");
    const Shown written = shownBy(strip(chatInfo(bob, red)));
    // The player's markup is still there as text, with "#FF0000" in capitals. hex() writes lower
    // case, so the search for "#ff0000" can match a run's real colour but not the typed letters.
    for (const std::string& colour : written.colours)
        EXPECT_EQ(colour.find("#ff0000"), std::string::npos) << colour;

    // A sender whose name could end the link early shows it as text, with no
    // link at all.
    const Shown forged = shownBy(strip(chatInfo({0, 7, "a,9}"}, "&head{x,1}{/head}")));
    EXPECT_EQ(forged.text, "Worlda,9}: &head{x,1}{/head}");
    EXPECT_TRUE(forged.clicks.empty());
}

TEST_F(ChatHeadTest, TheHudStripShowsEachLineWithItsHead) {
    ChatData* store = state().m_pChatData.get();
    ASSERT_NE(store, nullptr);
    store->addChatInfo(CHAT_CHANNEL_COMMON, chatInfo({0, 7, "Bob", 2}, "<font color=\"#FF0000\">x</font>&3"));
    store->addChatInfo(CHAT_CHANNEL_COMMON, chatInfo({0, kOwnId, "Me"}, "hello"));
    engine::Layer* layer = engine::Layer::create();
    layer->setContentSize(engine::Size(300, 400));
    engine::LabelTTF* reference =
        engine::LabelTTF::create("", "Arial", 20, engine::Size(300, 0), engine::kTextAlignmentLeft);
    // The lines have to be in the store before this call, because the layer is filled from them
    // here and is inspected straight afterwards.
    UIMain_0316::getInstance()->getUIMainLogic()->setChatLabel(layer, reference);

    ASSERT_EQ(layer->getChildrenCount(), 2u);
    // Newest first, at the bottom.
    const Shown newest = shownBy(layer->getChildAt(0));
    EXPECT_EQ(newest.text, "WorldI say: hello");
    EXPECT_TRUE(newest.clicks.empty());
    const Shown older = shownBy(layer->getChildAt(1));
    EXPECT_EQ(older.text, "WorldVIP2 Bob: <font color=\"#FF0000\">x</font>");
    EXPECT_EQ(older.clicks, Strings{"&head{Bob,7}"});
    EXPECT_EQ(older.faces, std::vector<int>{3});
    // The older line may share the newer one's height but must not lie below it.
    EXPECT_GE(layer->getChildAt(1)->getPositionY(), layer->getChildAt(0)->getPositionY());
}
