/*
 * Exercises the chat store and the drawable pieces that chat lines are made of. Lines built by
 * `line` enter the shared store through addChatInfo or addPrivateInfo and are read back as vectors
 * of text, so a lost, extra or misplaced line shows in one comparison. A private line waits in a
 * common list until a conversation with its partner is opened, and then moves there. The drawing
 * tests build pieces directly, and one of them puts a piece into a running scene and injects
 * touches around its edges.
 */
#include <string>
#include <vector>

#include "Records2Fixture.h"
#include "data/chat/BaseChatUnit.h"
#include "data/chat/ChatData.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Scene.h"
#include "support/TouchInjector.h"

namespace {

// The local player's id. SetUp stores it in the player record, and the private tests rely on it
// because a line's partner is worked out relative to this player.
constexpr int kMe = 1;

class ChatTest : public Records2Test {
protected:
    void SetUp() override {
        Records2Test::SetUp();
        // Set after the base set-up, which provides the clean state this id is written into.
        state().m_pNetPlayerData->m_nPlayerID = kMe;
    }

    static ChatData& chat() { return *state().m_pChatData.get(); }

    // A line from `from` to `to` with its text.
    static ChatInfo* line(int from, int to, const std::string& text) {
        ChatInfo* info = ChatInfo::create();
        info->setRoleId(from);
        info->setDesRoleId(to);
        info->setChatInfoText(text);
        return info;
    }
    // A null list gives an empty vector, so a missing list and an empty one look the same here.
    // Tests that care about the difference compare the list pointer with nullptr instead.
    static std::vector<std::string> texts(engine::Array* lines) {
        std::vector<std::string> out;
        if (lines)
            for (engine::Ref* object : lines->data())
                out.push_back(static_cast<ChatInfo*>(object)->getChatInfoText());
        return out;
    }
    // Looks a conversation up by the partner's id, the same key getPrivateKey derives from a line.
    // A conversation that is not open reads as empty.
    static std::vector<std::string> conversation(int partner) {
        return texts(chat().getPrivateChatInfo()->objectForKeyAs<engine::Array>(partner));
    }
    static std::vector<std::string> waiting() {
        return texts(chat().getChatInfoArray(CHAT_CHANNEL_PRIVATE_WAITING));
    }
};

// Records the pieces its handler is called with.
class ClickTarget : public engine::Ref {
public:
    void onClick(BaseChatUnit* unit) { clicked.push_back(unit); }
    std::vector<BaseChatUnit*> clicked;
};

} // namespace

TEST_F(ChatTest, TheFiftyFirstLineDropsTheOldest) {
    // A channel keeps 50 lines. Adding "1" to "51" pushes out "1", which leaves "2" at the front
    // and "51" at the back.
    for (int i = 1; i <= 51; ++i)
        chat().addChatInfo(CHAT_CHANNEL_GUILD, line(5, 0, std::to_string(i)));
    const std::vector<std::string> guild = texts(chat().getChatInfoArray(CHAT_CHANNEL_GUILD));
    ASSERT_EQ(guild.size(), 50u);
    EXPECT_EQ(guild.front(), "2");
    EXPECT_EQ(guild.back(), "51");
    // Takes a single line from the front and leaves the rest of the channel, so the front goes
    // from "2" to "3".
    chat().removeChatInfo(CHAT_CHANNEL_GUILD);
    EXPECT_EQ(texts(chat().getChatInfoArray(CHAT_CHANNEL_GUILD)).front(), "3");
    EXPECT_EQ(chat().getChatInfoArray(CHAT_CHANNEL_UNUSED), nullptr);
    // The private channel has no list under its own number: its lines are found in the waiting
    // list or in the dictionary of conversations.
    EXPECT_EQ(chat().getChatInfoArray(CHAT_CHANNEL_PRIVATE), nullptr);
}

TEST_F(ChatTest, PartnerKeyIsTheAddresseeOfOwnLinesAndTheSenderOfOthers) {
    EXPECT_EQ(chat().getPrivateKey(line(kMe, 42, "sent")), 42);
    EXPECT_EQ(chat().getPrivateKey(line(42, kMe, "received")), 42);
    // A line between two other players falls under the second rule: 43 is not the local player, so
    // the sender is the key and 44 plays no part.
    EXPECT_EQ(chat().getPrivateKey(line(43, 44, "elsewhere")), 43);
}

TEST_F(ChatTest, PrivateLinesWaitUnderSevenUntilTheirConversationOpens) {
    // No conversation is open yet, so these four lines share one waiting list in order of arrival,
    // with the lines of partners 42 and 50 mixed.
    chat().addChatInfo(CHAT_CHANNEL_PRIVATE, line(42, kMe, "a1"));
    chat().addChatInfo(CHAT_CHANNEL_PRIVATE, line(kMe, 42, "a2"));
    chat().addChatInfo(CHAT_CHANNEL_PRIVATE, line(50, kMe, "b1"));
    chat().addChatInfo(CHAT_CHANNEL_PRIVATE, line(42, kMe, "a3"));
    EXPECT_EQ(waiting(), (std::vector<std::string>{"a1", "a2", "b1", "a3"}));
    EXPECT_FALSE(chat().isPrivateInfo(line(42, kMe, "")));

    // The opener only opens the conversation and describes the partner. Its own text does not
    // become a line, which is why "opener" is absent from the conversation below.
    ChatInfo* opener = line(42, kMe, "opener");
    opener->setRoleName("Partner");
    EXPECT_TRUE(chat().addPrivateInfo(opener));
    // Every waiting line of the partner moves, consecutive ones included, in order.
    EXPECT_EQ(conversation(42), (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(waiting(), (std::vector<std::string>{"b1"}));
    // Compares pointers: the store keeps the very object it was given as the partner's record, not
    // a copy. Partner 50 has only a waiting line and so has no such record.
    EXPECT_EQ(chat().getPrivatePeopleInfo(42), opener);
    EXPECT_EQ(chat().getPrivatePeopleInfo(50), nullptr);

    // From now on the partner's lines go straight into the conversation.
    chat().addChatInfo(CHAT_CHANNEL_PRIVATE, line(kMe, 42, "a4"));
    EXPECT_EQ(conversation(42).back(), "a4");
    EXPECT_EQ(waiting().size(), 1u);

    // Closing removes both the lines and the partner's record. The waiting line of partner 50
    // belongs to nobody's open conversation and stays.
    chat().clearPrivateDataWithKey(42);
    EXPECT_EQ(chat().getPrivateChatInfo()->count(), 0u);
    EXPECT_EQ(chat().getPrivatePeopleInfo(42), nullptr);
    EXPECT_EQ(waiting(), (std::vector<std::string>{"b1"}));
}

TEST_F(ChatTest, AtMostFiveConversationsAreOpen) {
    for (int partner = 100; partner < 105; ++partner)
        EXPECT_TRUE(chat().addPrivateInfo(line(partner, kMe, "hi")));
    chat().addChatInfo(CHAT_CHANNEL_PRIVATE, line(200, kMe, "waits"));
    // A refused sixth conversation must not disturb the waiting list: the line of 200 stays there
    // and can still be collected later.
    EXPECT_FALSE(chat().addPrivateInfo(line(200, kMe, "sixth")));
    EXPECT_EQ(chat().getPrivateChatInfo()->count(), 5u);
    EXPECT_EQ(waiting(), (std::vector<std::string>{"waits"}));
    // The limit applies to new partners only. The local player is the sender here, so the key is
    // 103, which is already open, and the call succeeds with five conversations present.
    EXPECT_TRUE(chat().addPrivateInfo(line(kMe, 103, "open already")));

    // An open conversation has the same limit of 50 as a channel. The "hi" that opened it was
    // never stored, so the lines "0" to "50" lose just "0".
    for (int i = 0; i < 51; ++i)
        chat().addChatInfo(CHAT_CHANNEL_PRIVATE, line(101, kMe, std::to_string(i)));
    EXPECT_EQ(conversation(101).size(), 50u);
    EXPECT_EQ(conversation(101).front(), "1");

    chat().clearAllPrivateData();
    EXPECT_EQ(chat().getPrivateChatInfo()->count(), 0u);
    EXPECT_EQ(chat().getPrivatePeopleInfo(101), nullptr);
    // Clearing all conversations frees the places but spares the waiting list, so "waits" moves
    // into the new conversation with 200.
    EXPECT_TRUE(chat().addPrivateInfo(line(200, kMe, "now there is room")));
    EXPECT_EQ(conversation(200), (std::vector<std::string>{"waits"}));
}

TEST_F(ChatTest, ChatPieceClaimsTouchesStrictlyInsideWhileItHasATarget) {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(scene);
    // Fixed metrics: four characters at size 20 make a 40 x 20 label.
    HeadChatUnit* unit = HeadChatUnit::create("Name", "Arial", 20);
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->getContentSize().width, 40);
    EXPECT_EQ(unit->getContentSize().height, 20);
    unit->setPosition(engine::Point(100, 100));
    scene->addChild(unit);
    // A frame is stepped after the piece joins the scene and before the first touch is sent.
    frames.step(1.0f / 60);

    // Lands inside the piece while it has no target. Nothing may be called, and the target set
    // afterwards must not hear of this tap.
    testsupport::tap(engine::Point(120, 110));
    engine::RefPtr<ClickTarget> target(new ClickTarget());
    // The object starts with one reference and RefPtr takes its own; giving back the first leaves
    // the pointer as sole owner.
    target->release();
    unit->setClickCallBack(target.get(), chatUnitSelector(&ClickTarget::onClick));
    // The piece covers x from 100 to 140 and y from 100 to 120. Four taps lie exactly on the left,
    // right, top and bottom edges and one lies outside, and none of them counts as a hit.
    for (engine::Point edge : {engine::Point(100, 110), engine::Point(140, 110), engine::Point(120, 120),
                               engine::Point(120, 100), engine::Point(150, 110)})
        testsupport::tap(edge);
    EXPECT_TRUE(target->clicked.empty());
    // One unit inside the far corner. The handler runs as soon as the touch begins, and the end of
    // the same touch must not call it again.
    testsupport::touchBegan(0, engine::Point(139, 119));
    ASSERT_EQ(target->clicked.size(), 1u);
    EXPECT_EQ(target->clicked[0], unit);
    testsupport::touchEnded(0, engine::Point(139, 119));
    EXPECT_EQ(target->clicked.size(), 1u);

    // The same target again keeps the first handler.
    unit->setClickCallBack(target.get(), nullptr);
    testsupport::tap(engine::Point(101, 101));
    EXPECT_EQ(target->clicked.size(), 2u);
    // The piece holds one reference to its target. Clearing the callback has to return it, or the
    // target would outlive its last user.
    const unsigned int held = target->retainCount();
    unit->setClickCallBack(nullptr, nullptr);
    EXPECT_EQ(target->retainCount(), held - 1);
    testsupport::tap(engine::Point(120, 110));
    EXPECT_EQ(target->clicked.size(), 2u);
}

TEST_F(ChatTest, ChatPiecesShowTheirContentAnchoredAtTheCorner) {
    // The width of 60 is narrower than the text, so the label has to wrap. The piece then takes
    // its size from the label.
    BaseChatUnit* text =
        BaseChatUnit::create("wrapped words", "Arial", 20, engine::Size(60, 0), engine::kTextAlignmentLeft);
    ASSERT_NE(text, nullptr);
    auto* label = dynamic_cast<engine::LabelTTF*>(text->getContent());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getParent(), text);
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(text->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(label->getVerticalAlignment(), engine::kVerticalTextAlignmentTop);
    EXPECT_EQ(text->getContentSize(), label->getContentSize());
    text->setColor(engine::Colour3B(1, 2, 3));
    EXPECT_EQ(label->getColor(), engine::Colour3B(1, 2, 3));
    text->setHorizontalAlignment(engine::kTextAlignmentRight);
    EXPECT_EQ(label->getHorizontalAlignment(), engine::kTextAlignmentRight);
    // The piece's own chat colour is a separate value: setColor changed the label to (1, 2, 3) and
    // left this one at blue.
    EXPECT_EQ(text->getChatUnitColor(), engine::Colour3B(0, 0, 255));

    auto* texture = new engine::Texture2D();
    // No pixel data is needed, since only the 24 x 16 size is looked at.
    texture->initWithData(nullptr, engine::PixelFormat::RGBA8888, 24, 16, engine::Size(24, 16));
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 24, 16));
    // The creation reference is given back only once the frame has been made from the texture. In
    // the opposite order the texture would be gone before the frame could use it.
    texture->release();
    FaceChatUnit* face = FaceChatUnit::create(frame);
    ASSERT_NE(face, nullptr);
    EXPECT_NE(dynamic_cast<engine::Sprite*>(face->getContent()), nullptr);
    EXPECT_EQ(face->getContentSize(), engine::Size(24, 16));
    // Only a label takes the colour.
    face->setColor(engine::Colour3B(9, 9, 9));
    EXPECT_EQ(static_cast<engine::Sprite*>(face->getContent())->getColor(), engine::Colour3B(255, 255, 255));
    // Without a frame there is no piece at all, so callers have to be ready for null.
    EXPECT_EQ(FaceChatUnit::create(nullptr), nullptr);

    ItemChatUnit* item =
        ItemChatUnit::create("[Sword]", "Arial", 20, engine::Size(), engine::kTextAlignmentCenter,
                             engine::kVerticalTextAlignmentBottom);
    ASSERT_NE(item, nullptr);
    // The horse id and the item id are independent: setting one leaves the other at 0.
    item->setHorseId(8);
    EXPECT_EQ(item->getHorseId(), 8);
    EXPECT_EQ(item->getItemId(), 0);

    ChatInfo* info = ChatInfo::create();
    EXPECT_EQ(info->getAllChatUnitWidth(), 0);
    info->addChatUnit(face);
    info->addChatUnit(item);
    // The line's width is the sum over its pieces, cut to a whole number: 24 for the face plus the
    // width of the item's label.
    EXPECT_EQ(info->getAllChatUnitWidth(), static_cast<int>(24 + item->getContentSize().width));
    info->removeAllChatUnit();
    EXPECT_EQ(info->getAllChatUnit()->count(), 0u);
    EXPECT_EQ(state().m_pChatSocialData->getRoleId(), -1);
}
