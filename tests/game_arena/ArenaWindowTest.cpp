// The arena controller over the stand-in layouts: opening, paging, rank
// digits, the ranking list, extra challenges, challenging, the prestige shop
// and the result panel's button.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "manager/fight/FightManager.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"
#include "manager/ui/uimain/duel/UIDuel.h"
#include "manager/ui/uimain/duel/UIDuelExchange.h"
#include "manager/ui/uimain/duel/UIDuelLogic.h"
#include "manager/ui/uimain/duel/UIDuelTips.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/LayoutSource.h"

using namespace arena_test;

namespace {

// Stored as the player's id in SetUp and expected again in the request sent when the arena opens.
constexpr int kOwn = 7001;

// Keeps the order in which the events were raised, so a comparison checks sequence as well as
// count.
std::vector<int> ids(const Heard& heard) {
    std::vector<int> out;
    for (const Raise& raise : heard.raises)
        out.push_back(raise.id);
    return out;
}

// The name includes its folder, as in "Duel/UIDuel". A file that cannot be opened yields an empty
// string, not an error.
std::string readPackaged(const std::string& name) {
    std::ifstream in(std::string(GAME_STANDIN_LAYOUT_SOURCES) + "/package/20130603/Files/" + name +
                     ".layout");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ArenaWindowTest : public ArenaTest {
protected:
    // Layouts, shop rows and the player id are put in place before the game scene runs, so
    // whatever the scene and the hud load already finds them. The hud pointer is valid only after
    // runGameScene.
    void SetUp() override {
        ArenaTest::SetUp();
        for (const char* name :
             {"UIDuel", "UIDuelPlayer", "UIDuelProfile", "UIDuelRankingLIst", "UIDuelReward", "UIDuelAdd",
              "UIDuelExchange", "UIScrollDuelExchange", "UIDuelBar", "UIDuelTips"})
            writeLayout(name, readPackaged(std::string("Duel/") + name));
        // The purchase test relies on these rows: goods 2002 belongs to shop id 42 with f_c3 7,
        // and both numbers return in the buy request.
        packageDb(
            "INSERT INTO t_shop_shengwang (f_id, f_goodmodel_id, f_c3) VALUES (41, 2001, 6), (42, 2002, 7);");
        state().m_pNetPlayerData->m_nPlayerID = kOwn;
        runGameScene();
        hud = UIMain_0316::getExistingInstance()->getUIMainLogic();
        hud->initInterfaceState();
        hud->initOthers();
    }
    void TearDown() override {
        // The network goes first, while the peer member of the derived fixture still exists; the
        // base fixture is torn down last.
        testsupport::resetGameNetwork();
        FightManager::purgeSharedFightManager();
        ArenaTest::TearDown();
    }
    // Adds the Duel folder itself, so it takes the bare name, unlike readPackaged.
    void writeLayout(const std::string& name, const std::string& source) {
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Duel/" + name + ".ccbi", source);
    }
    // Opens the arena as the guide's and the assistant's event does.
    UIDuelLogic* open() {
        // The window registry builds the arena first, then the controller opens it.
        Events::EventInterface::ExecuteCallbackEvent(UIDuelLogic::kOpenEvent);
        return logic();
    }
    // Looked up afresh on each call; null when the slot holds no arena controller.
    UIDuelLogic* logic() const {
        return dynamic_cast<UIDuelLogic*>(hud->getUILogic(UIDuelLogic::UILOGIC_SLOT));
    }
    // The index runs across all pages, so slot 4 is the second place on page 2. The arena must be
    // open, since logic() is dereferenced unchecked.
    UIDuelPlayer* row(int i) const {
        return dynamic_cast<UIDuelPlayer*>(
            logic()->getPlayerRows()->objectAtIndex(static_cast<std::size_t>(i)));
    }
    UIDuelBar* bar(int i) const {
        return dynamic_cast<UIDuelBar*>(logic()->getBars()->objectAtIndex(static_cast<std::size_t>(i)));
    }
    // One white pixel is enough, because the tests look at frame sizes and never at the picture.
    // Every frame is 20 high and shares this texture.
    static void addFrames(const std::vector<std::string>& names, float width) {
        static const unsigned char white[4] = {255, 255, 255, 255};
        auto art = engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
        art->initWithData(white, engine::PixelFormat::RGBA8888, 1, 1, engine::Size(1, 1));
        for (const std::string& name : names)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(art.get(), engine::Rect(0, 0, width, 20)), name);
    }
    // Borrowed from the running scene, not owned here.
    UIMainLogic* hud = nullptr;
};

// With a loopback game server whose received requests can be read back.
class ArenaServerTest : public ArenaWindowTest {
protected:
    // Waits for the first frame from the client, so that tests begin with a working connection.
    void SetUp() override {
        ArenaWindowTest::SetUp();
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        testsupport::pollSocketUntil([&] { return !peer.frames().empty(); });
    }
    // The ids and bodies of the requests sent after `from`.
    std::vector<std::string> sent(std::size_t from) {
        // The condition never holds, so this polls for the whole limit. Without that wait, an
        // empty result could just mean that a request had not arrived yet.
        testsupport::pollSocketUntil([] { return false; }, 150);
        const std::vector<std::string> all = peer.frames();
        // Clamping `from` gives an empty list instead of an iterator past the end.
        return std::vector<std::string>(all.begin() + static_cast<long>(std::min(from, all.size())),
                                        all.end());
    }
    // Goes through sent() so that requests still on their way are counted as earlier ones and do
    // not leak into the next comparison.
    std::size_t mark() { return sent(0).size(); }
    testsupport::GameServerPeer peer;
};

} // namespace

TEST_F(ArenaServerTest, OpeningAsksForDivinePowerAndTheStateAndWaitsTwentySeconds) {
    Heard heard({UIDuelLogic::kBusyEvent, UIDuelLogic::kIdleEvent});
    state().setDuelGuide(true);
    const std::size_t from = mark();
    UIDuelLogic* arena = open();
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(arena->getUIDuel(), nullptr);
    EXPECT_TRUE(arena->getUIDuel()->isVisible());
    // The order matters too: 40029 with the player's own id comes before 85701.
    EXPECT_EQ(sent(from), (std::vector<std::string>{int32(40029) + int32(kOwn), int32(85701) + int8(1)}));
    EXPECT_EQ(ids(heard), (std::vector<int>{UIDuelLogic::kBusyEvent}));
    // 19 seconds leave the wait running; the next step makes 20.5 and ends it without a reply.
    frames.step(19.0f);
    EXPECT_EQ(ids(heard).size(), 1u);
    frames.step(1.5f);
    EXPECT_EQ(ids(heard), (std::vector<int>{UIDuelLogic::kBusyEvent, UIDuelLogic::kIdleEvent}));

    // Second round, with a reply this time. Clearing the list keeps the events of the first round
    // out of the comparison.
    heard.raises.clear();
    Events::EventInterface::ExecuteCallbackEvent(UIDuelLogic::kOpenEvent);
    receive(85702, arenaState(1, players(2)));
    EXPECT_EQ(ids(heard), (std::vector<int>{UIDuelLogic::kBusyEvent, UIDuelLogic::kIdleEvent}))
        << "the reply ends the wait at once";
    // Steps past the twenty seconds to show that the reply also cancelled the timer; otherwise a
    // second idle event would follow.
    frames.step(21.0f);
    EXPECT_EQ(ids(heard).size(), 2u);
}

TEST_F(ArenaWindowTest, PagesHoldThreeOpponentsAndEmptySlotsFillTheLastPage) {
    struct Case {
        const char* name;
        int opponents;
        int askedPage;
        int rightPresses;
        int pages;
        int page;
        std::vector<int> emptySlots;
    };
    // Pages are opponents divided by three, rounded up, but at least one. Four give two pages, so
    // the second press to the right stays on page 2. Seven give three, so the asked page 9 becomes
    // 3, with slots 7 and 8 left empty.
    const Case cases[] = {
        {"no opponents", 0, 1, 0, 1, 1, {0, 1, 2}},
        {"four opponents, right twice", 4, 1, 2, 2, 2, {4, 5}},
        {"page 9 of seven opponents", 7, 9, 0, 3, 3, {7, 8}},
    };
    UIDuelLogic* arena = open();
    ASSERT_NE(arena, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each request listens for one reply.
        Events::EventInterface::ExecuteCallbackEvent(UIDuelLogic::kOpenEvent);
        receive(85702, arenaState(c.askedPage, players(c.opponents)));
        for (int i = 0; i < c.rightPresses; ++i)
            arena->onClickButtonCallBack_DuelRightBtn(nullptr, 0);
        EXPECT_EQ(arena->getPageCount(), c.pages);
        EXPECT_EQ(arena->getCurrentPage(), c.page);
        // An empty slot is a visible row that keeps its button attached, not a missing row.
        for (int slot : c.emptySlots) {
            ASSERT_NE(row(slot), nullptr);
            EXPECT_TRUE(row(slot)->isVisible()) << "slot " << slot;
            EXPECT_FALSE(row(slot)->getButton()->getParent() == nullptr);
        }
        // Covers opponents on every page: with four of them and page 2 showing, rows 0 to 2 must
        // still be visible.
        for (int i = 0; i < c.opponents; ++i)
            EXPECT_TRUE(row(i)->isVisible());
    }
}

TEST_F(ArenaWindowTest, ARankIsDrawnInDigitPicturesCentred) {
    addFrames({"effect_jy_1.png", "effect_jy_2.png", "effect_jy_3.png", "effect_jy_4.png"}, 10);
    engine::RefPtr<engine::Sprite> target(engine::Sprite::create());
    // Four digits of width 10 make 40, so their holder sits at x = 20; y is minus half the frame
    // height of 20.
    UIDuelLogic::setRanking(target.get(), 1234);
    ASSERT_EQ(target->getChildren()->count(), 1u);
    auto* digits = dynamic_cast<engine::Node*>(target->getChildren()->objectAtIndex(0));
    ASSERT_EQ(digits->getChildren()->count(), 4u);
    EXPECT_FLOAT_EQ(digits->getPosition().x, 20.0f) << "half of four 10-point digits";
    EXPECT_FLOAT_EQ(digits->getPosition().y, -10.0f);
    std::vector<float> lefts;
    // Digits are added from the last one backwards: child 0 is the 4 at x = 0 and child 3 is the 1
    // at x = -30. Reading from 3 down to 0 gives them from left to right.
    for (int i = 3; i >= 0; --i)
        lefts.push_back(
            dynamic_cast<engine::Node*>(digits->getChildren()->objectAtIndex(static_cast<std::size_t>(i)))
                ->getPosition()
                .x);
    EXPECT_EQ(lefts, (std::vector<float>{-30, -20, -10, 0})) << "1, 2, 3, 4 from the left";
}

TEST_F(ArenaWindowTest, ARankingOfThreeRowsShowsQuestionMarksBelow) {
    UIDuelLogic* arena = open();
    ASSERT_NE(arena, nullptr);
    arena->onClickButtonCallBack_DuelBottomBtn2(nullptr, 0);
    // The rows arrive as second, first, third, so the window has to reorder them before "first"
    // can stand in row 0.
    receive(85708, int32(3) + int32(1) + int32(2) + text("second") + int32(20) + int32(2) + int32(1) +
                       text("first") + int32(30) + int32(3) + int32(3) + text("third") + int32(10) +
                       int32(0) + int8(0));
    UIDuelRankingLIst* list = arena->getRankingList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->getName(0)->getString(), "first");
    EXPECT_EQ(list->getValue(0)->getString(), "30");
    EXPECT_EQ(list->getName(2)->getString(), "third");
    // The list has ten fixed rows; the seven without data show a question mark in both columns.
    for (int i = 3; i < 10; ++i) {
        EXPECT_EQ(list->getName(i)->getString(), "?");
        EXPECT_EQ(list->getValue(i)->getString(), "?");
    }
}

TEST_F(ArenaServerTest, TheDoNotAskFlagBuysAtOnceAndCancellingClearsIt) {
    UIDuelLogic* arena = open();
    ASSERT_NE(arena, nullptr);
    receive(85702, arenaState(1, players(3)));
    std::size_t from = mark();
    arena->onClickButtonCallBack_DuelAddBtn(nullptr, 0);
    EXPECT_TRUE(arena->getAddPopup()->isVisible()) << "asks first";
    EXPECT_TRUE(sent(from).empty());

    arena->onClickButtonCallBack_DuelAddCheckBtn(nullptr, 0);
    arena->onClickButtonCallBack_DuelAddSureBtn(nullptr, 0);
    EXPECT_FALSE(arena->getAddPopup()->isVisible());
    // Marked again after the confirm button, so that anything it sent is not taken for the request
    // of the next press.
    from = mark();
    arena->onClickButtonCallBack_DuelAddBtn(nullptr, 0);
    EXPECT_EQ(sent(from), (std::vector<std::string>{int32(85703)})) << "no popup with the flag";
    // The last number of the reply becomes the price of the next extra challenge.
    receive(85704, int32(6) + int8(0) + int32(44));
    EXPECT_EQ(arena->getAddPrice(), 44);

    // Pressed while the popup is closed: clearing the flag does not depend on the popup being
    // shown.
    arena->onClickButtonCallBack_DuelAddCancelBtn(nullptr, 0);
    EXPECT_FALSE(arena->getNoAsk());
}

TEST_F(ArenaServerTest, ChallengingSendsTheFightAndTheGuidesChallengeNeedsAThirdOpponent) {
    UIDuelLogic* arena = open();
    ASSERT_NE(arena, nullptr);
    receive(85702, arenaState(1, players(2)));
    std::size_t from = mark();
    // A null sender names no row, so the press falls back to the guide's choice, the third
    // opponent. With two there is nobody at that index, nothing is sent and the arena stays open.
    arena->onClickButtonCallBack_DuelPlayerBtn1(nullptr, 0);
    EXPECT_TRUE(sent(from).empty()) << "index 2 of two opponents";
    EXPECT_NE(arena->getUIDuel(), nullptr);

    Events::EventInterface::ExecuteCallbackEvent(UIDuelLogic::kOpenEvent);
    receive(85702, arenaState(1, {player(5, "a", 3), player(-8, "stand-in", 2)}));
    from = mark();
    // With a real button as sender, its row decides: row 1 is the opponent with id -8. The closing
    // byte is 0 here and 1 for the guide's challenge.
    arena->onClickButtonCallBack_DuelPlayerBtn1(row(1)->getButton(), 0);
    EXPECT_EQ(sent(from), (std::vector<std::string>{int32(85713) + int32(-8) + int8(0)}));
    EXPECT_TRUE(state().getZhiZun());
    EXPECT_FALSE(state().getDuelGuide());
    EXPECT_EQ(state().getDuelGuideStep(), 0);
    // The window is gone but the controller lives on, which is why `arena` can still be asked.
    EXPECT_EQ(arena->getUIDuel(), nullptr) << "the arena closes";
}

TEST_F(ArenaServerTest, TheGuidesArenaStepChallengesThroughTheFirstPlayerButton) {
    ASSERT_NE(open(), nullptr);
    receive(85702, arenaState(1, {player(5, "a", 3), player(6, "b", 2), player(7, "c", 1)}));
    const std::size_t from = mark();
    // Takes the same path as a press without a sender, now with three opponents, so the third
    // one's id 7 goes out.
    hud->guideEnterJingjichang();
    EXPECT_EQ(sent(from), (std::vector<std::string>{int32(85713) + int32(7) + int8(1)}))
        << "the guide's challenge of the page's third opponent";
}

TEST_F(ArenaServerTest, TheShopFillsItsRowsByTabAndBuysOneItem) {
    UIDuelLogic* arena = open();
    ASSERT_NE(arena, nullptr);
    UIDuelExchange* shop = arena->getExchange();
    ASSERT_NE(shop, nullptr);
    // Row i offers goods 2001 or 2002 in turn at price 10 * (i + 1), so row 1 is 2002 for 20. The
    // trailing 600 is the prestige read back further down.
    auto shopList = [](int kind, int rows) {
        std::string body = int8(kind) + int8(rows);
        for (int i = 0; i < rows; ++i)
            body += int32(i) + int32(2001 + (i % 2)) + int8(0) + int32(10 * (i + 1));
        return body + int32(600);
    };
    // Asking twice before a reply must leave a single listener, or the list would be filled twice.
    Events::EventInterface::ExecuteCallbackEvent(UIDuelLogic::kShopEvent);
    Events::EventInterface::ExecuteCallbackEvent(UIDuelLogic::kShopEvent);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount_Packet(53252), 1) << "one reply, handled once";
    receive(53252, shopList(3, 2));
    EXPECT_TRUE(bar(0)->getPrice(true)->isVisible());
    EXPECT_EQ(bar(1)->getPrice(true)->getString(), "20");
    EXPECT_TRUE(shop->isVisible());
    ASSERT_EQ(arena->getBars()->count(), 2u) << "the list is filled once";
    // One slot is a bar's height plus a gap of 9.
    const float step = bar(0)->getContentSize().height + 9.0f;
    // Slots count from the bottom and there are at least four, so the first of two rows is at 3
    // steps and the second at 2, which keeps a short list at the top.
    EXPECT_FLOAT_EQ(bar(0)->getPositionY(), 3 * step) << "two rows take four slots";
    EXPECT_FLOAT_EQ(bar(1)->getPositionY(), 2 * step);

    // The earlier reply used up the listener, so these seven rows must not reach the window.
    receive(53252, shopList(3, 7));
    EXPECT_EQ(arena->getBars()->count(), 2u) << "a reply nobody asked for is ignored";
    Events::EventInterface::ExecuteCallbackEvent(UIDuelLogic::kShopEvent);
    // Seven rows and then five: the bars are kept for reuse, so the count stays 7 and the two
    // spare ones are hidden.
    receive(53252, shopList(3, 7));
    Events::EventInterface::ExecuteCallbackEvent(UIDuelLogic::kShopEvent);
    receive(53252, shopList(3, 5));
    ASSERT_EQ(arena->getBars()->count(), 7u);
    EXPECT_TRUE(bar(4)->isVisible());
    EXPECT_FALSE(bar(5)->isVisible());
    EXPECT_FALSE(bar(6)->isVisible());

    std::size_t from = mark();
    arena->onClickButtonCallBack_DuelExchangeClass3(nullptr, 0);
    // The third tab asks for kind 2, and the reply below answers with the same kind.
    EXPECT_EQ(sent(from), (std::vector<std::string>{int32(53251) + int8(2) + int8(1)}));
    receive(53252, shopList(2, 2));
    EXPECT_EQ(arena->getShengWang(), 600);
    EXPECT_TRUE(shop->getHonourNum(1)->isVisible()) << "tab 3 has the tab-1 header";
    EXPECT_FALSE(shop->getHonourNum(2)->isVisible());
    EXPECT_FALSE(bar(0)->getPrice(true)->isVisible()) << "and the tab-2/3 rows";
    EXPECT_TRUE(bar(0)->getPrice(false)->isVisible());

    from = mark();
    // The button identifies bar 1, whose goods 2002 leads to the shop row with id 42 and f_c3 7;
    // the 1 between them is the amount.
    arena->onClickButtonCallBack_DuelBarBtn(bar(1)->getButtonsParent()->getChildren()->objectAtIndex(0), 0);
    EXPECT_EQ(sent(from), (std::vector<std::string>{int32(53253) + int32(42) + int16(1) + int8(7)}));
    // The purchase reply brings the new prestige, 321, and both headers take it although one of
    // them is hidden.
    receive(53254, int32(0) + int8(0) + int32(321) + int8(0));
    EXPECT_EQ(shop->getHonourNum(1)->getString(), "321");
    EXPECT_EQ(shop->getHonourNum(2)->getString(), "321");
}

TEST_F(ArenaWindowTest, AnOpponentButtonOfAnotherKindIsLeftUnboundWithOneCheckLine) {
    std::string source = readPackaged("Duel/UIDuelPlayer");
    const std::string control = "node CustomControlButton root DuelPlayerBtn1";
    // Changes just the control's kind. If the line is not found, find returns npos and replace
    // throws, so the test cannot pass on an unchanged layout.
    source.replace(source.find(control), control.size(), "node CCSpriteButton root DuelPlayerBtn1");
    // Saved under another name, so the layout used by the arena's own rows stays as it was.
    writeLayout("UIDuelPlayerOther", source);
    // Has to exist before the layout is loaded, since the check line is logged while members are
    // being bound.
    engine::LogCapture capture;
    auto* other = dynamic_cast<UIDuelPlayer*>(
        CCBLoader::GetMe()->GetNode("20130603/Files/Duel/UIDuelPlayerOther.ccbi", nullptr));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->getButton(), nullptr);
    EXPECT_EQ(capture.count("function:onAssignCCBMemberVariable"), 1u);
    // Without a controller a press does nothing.
    other->onClickButtonCallBack_DuelPlayerBtn1(nullptr, 0);
}

TEST_F(ArenaServerTest, TheResultPanelsButtonOnTheArenaMapLeavesIt) {
    // Opens the panel directly, without a fight or a message from the server.
    hud->showJJCResult(true, 1, 2, 3, 0, 0, "", 4);
    ASSERT_NE(hud->getHostedWindow("UIDuelTips"), nullptr);
    // The button's action depends on the current scene, so the id must be set before the press.
    state().currentSceneId = 20323;
    const std::size_t from = mark();
    hud->onClickButtonCallBack_DuelTipsBtn(nullptr, 0);
    // The request is the bare id without a body, and the panel closes without waiting for an
    // answer.
    EXPECT_EQ(sent(from), (std::vector<std::string>{int32(85719)}));
    EXPECT_EQ(hud->getHostedWindow("UIDuelTips"), nullptr);
}
