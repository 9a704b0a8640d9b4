// The login gift board: the opening message fills the counter and markers,
// a card's press sends the flip, and the answer turns the chosen cards lit
// and the revealed gifts greyed onto the lowest free cards.
#include <vector>

#include "ActivityFixture.h"
#include "manager/ui/uimain/Activity/UIActivityLogin.h"
#include "manager/ui/uimain/Activity/UIActivityLoginLogic.h"
#include "manager/ui/uimain/Activity/fanpai.h"

using namespace activity_test;

namespace {

// kOpen and kAnswer come in, and kFlip is what a card's press sends.
constexpr int kOpen = 57010;
constexpr int kFlip = 57061;
constexpr int kAnswer = 57062;

// Position is the card's number from 1 to 9. A 0 means that the gift has no place of its own and
// takes a free card.
struct Gift {
    int count;
    int position;
};

class LoginGiftTest : public ActivityTest {
protected:
    static void open(int loginCount, int flipsLeft) {
        receive(kOpen, WireBytes().i32(loginCount).u8(flipsLeft).u8(0));
    }
    // Appends to the caller's body and returns the same object, so further fields can be chained
    // on.
    static WireBytes& gifts(WireBytes& body, const std::vector<Gift>& list) {
        body.u8(static_cast<int>(list.size()));
        for (const Gift& gift : list)
            body.i32(7101).i32(gift.count).u8(gift.position);
        return body;
    }
    // Without a second list the message ends in a 0 byte. With one it has a 1 and then the list,
    // so a null pointer and an empty list are different messages.
    static void answer(int flipsLeft, const std::vector<Gift>& chosen,
                       const std::vector<Gift>* others = nullptr) {
        WireBytes body;
        body.u8(flipsLeft);
        gifts(body, chosen).u8(others ? 1 : 0);
        if (others)
            gifts(body, *others);
        receive(kAnswer, body);
    }
    UIActivityLogin* board() const {
        return dynamic_cast<UIActivityLogin*>(hud()->getHostedWindow("UIActivityLogin"));
    }
    // Null when no board is open, so tests can ask for the logic without checking the board first.
    UIActivityLoginLogic* logic() const { return board() ? board()->getLogic() : nullptr; }
    // A marker counts as reached only at this exact colour, so a changed shade in the window has
    // to be changed here too.
    static bool green(engine::LabelTTF* label) {
        const engine::Colour3B c = label->getColor();
        return c.r == 0 && c.g == 221 && c.b == 36;
    }
};

} // namespace

TEST_F(LoginGiftTest, TheCounterAndMarkersFollowTheLoginCount) {
    struct Case {
        int loginCount;
        int flipsLeft;
        const char* counter;
        int green;
    };
    // Five logins still give only three green markers and a counter total of 3. One login gives
    // one marker and a total of 1.
    for (const Case& c : {Case{5, 1, "1/3", 3}, Case{1, 0, "0/1", 1}}) {
        SCOPED_TRACE(c.loginCount);
        open(c.loginCount, c.flipsLeft);
        ASSERT_NE(board(), nullptr);
        EXPECT_TRUE(board()->isVisible());
        EXPECT_EQ(board()->getCounter()->getString(), c.counter);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(green(board()->getMarker(k)), k <= c.green) << k;
    }
}

TEST_F(LoginGiftTest, FlipsSendTheNextFlipNumberAndTheCardAndDisableIt) {
    connect();
    open(3, 3);
    ASSERT_NE(board(), nullptr);
    press(board()->getCard(5)->getButton());
    EXPECT_FALSE(board()->getCard(5)->getButton()->isEnabled());
    answer(2, {{1, 5}, {1, 2}});
    // The total of 4 equals the 2 flips left plus the 2 chosen cards in the answer.
    EXPECT_EQ(board()->getCounter()->getString(), "2/4");
    press(board()->getCard(8)->getButton());
    // The flip number is one more than the cards chosen so far: 1 on the fresh board, then 3 after
    // an answer with two chosen. The card's number follows it.
    EXPECT_EQ(sent(kFlip), (std::vector<std::string>{WireBytes().u8(1).u8(5), WireBytes().u8(3).u8(8)}));
}

TEST_F(LoginGiftTest, RevealedGiftsGoGreyedOntoTheLowestFreeCards) {
    open(3, 0);
    ASSERT_NE(board(), nullptr);
    // Counts 11 to 17 are all different, so a card's label tells which gift landed on it. Two
    // chosen and seven others fill all nine cards.
    const std::vector<Gift> others = {{11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {17, 0}};
    answer(0, {{4, 4}, {7, 7}}, &others);
    const std::vector<int> greyed = {1, 2, 3, 5, 6, 8, 9};
    // The gifts go out in order and skip taken cards: the third, 13, lands on card 3, and the
    // fourth, 14, on card 5, because 4 is already chosen.
    for (std::size_t i = 0; i < greyed.size(); ++i) {
        fanpai* card = board()->getCard(greyed[i]);
        EXPECT_TRUE(card->isShown()) << greyed[i];
        EXPECT_FALSE(card->isLit()) << greyed[i];
        EXPECT_EQ(card->getLabel()->getString(), std::to_string(11 + i)) << greyed[i];
    }
    for (int k : {4, 7}) {
        EXPECT_TRUE(board()->getCard(k)->isLit()) << k;
        EXPECT_EQ(board()->getCard(k)->getLabel()->getString(), std::to_string(k));
    }
    EXPECT_TRUE(logic()->getFreePositions().empty());
    // Each newly shown card raises the counter by one, nine in all, and takes the new value as its
    // order, so the last one turned, card 9, lies on top.
    EXPECT_EQ(logic()->getZCounter(), UIActivityLoginLogic::kFirstZ + 9);
    EXPECT_EQ(board()->getCard(9)->getZOrder(), UIActivityLoginLogic::kFirstZ + 9);

    // No free card for a gift without a place, and no card 12.
    answer(0, {{30, 0}, {31, 12}});
    // The counter would have moved had either gift been placed, so an unchanged value shows that
    // both were dropped.
    EXPECT_EQ(logic()->getZCounter(), UIActivityLoginLogic::kFirstZ + 9);
}

TEST_F(LoginGiftTest, ARepeatedAnswerUpdatesAShownCardWithoutFlippingItAgain) {
    open(1, 1);
    ASSERT_NE(board(), nullptr);
    answer(0, {{2, 6}});
    fanpai* card = board()->getCard(6);
    // The light is visible and the back hidden as soon as the answer arrives, so the light serves
    // as the sign of a running flip.
    EXPECT_TRUE(card->getLight(1)->isVisible());
    EXPECT_FALSE(card->getBack()->isVisible());
    // Sixty small frames add up to one second, enough for the flip to finish.
    for (int i = 0; i < 60; ++i)
        frames.step(1.0f / 60);
    EXPECT_FALSE(card->getLight(1)->isVisible()) << "the flip ended";
    const int z = card->getZOrder();

    // The same card comes again with a new count. Only its label may change: a second flip would
    // light it again and raise its order.
    answer(0, {{9, 6}});
    EXPECT_EQ(card->getLabel()->getString(), "9");
    EXPECT_FALSE(card->getLight(1)->isVisible());
    EXPECT_EQ(card->getZOrder(), z);
}

TEST_F(LoginGiftTest, ClosingForgetsTheBoardAndTheNextOpeningStartsAfresh) {
    open(2, 2);
    ASSERT_NE(board(), nullptr);
    answer(1, {{1, 3}});
    press(board()->getCloseBtn());
    EXPECT_EQ(board(), nullptr);
    frames.step(1.0f / 60);
    // This answer arrives with no board open. It must leave nothing behind, as the next board is
    // expected to start with a chosen count of 0.
    answer(1, {{1, 4}});
    open(2, 1);
    ASSERT_NE(logic(), nullptr);
    EXPECT_EQ(logic()->getChosenCount(), 0);
    // Card 3 was turned on the closed board and must be face down on the new one.
    EXPECT_FALSE(board()->getCard(3)->isShown());
}
