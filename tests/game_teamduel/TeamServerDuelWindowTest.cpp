// The duel state turned into the window's data, the window's own part, the
// paged opponents, the rank digits, the purchase, the challenge and the
// information page.
#include <string>
#include <vector>

#include "Packets/TeamServerDuel/TeamServerDuelMessages.h"
#include "common/Packet/SocketIOStream.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/team/TeamInformationData.h"
#include "engine/base/Array.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Value.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "game_items/ItemFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/ui/uimain/TeamServerDuel/UITeamServerDuel.h"
#include "manager/ui/uimain/TeamServerDuel/UITeamServerDuelLogic.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/LayoutSource.h"

using namespace items_test;
using testsupport::GameServerPeer;

namespace {

// Encodes duel states as bytes and checks what the client makes of them, first as a decoded data
// object and then as the window built from it. Message 54012 opens or refreshes the window, and
// 54014 updates the count and price after a purchase. The fixture registers layouts and digit
// pictures before the scene runs, and finds the window by name on each call, so a closed window
// reads as null. Requests are read from the loopback peer, counted from the start of each test.
struct Opponent {
    int id;
    std::string name;
    int power;
    int rank;
    int horse;
    int figures[3];
    int badge;
};

// Writes the fields in the order the message reads them. The fixed 8-bit 2 after the name is the
// job, which the decoding test expects in m_nJob.
std::string opponentRecord(const Opponent& o) {
    return int32(o.id) + text(o.name) + int8(2) + int32(o.power) + int32(o.rank) + int32(o.horse) +
           int32(o.figures[0]) + int32(o.figures[1]) + int32(o.figures[2]) + int32(o.badge);
}

// Four 16-bit numbers and an 8-bit row count come before the opponents. The count is taken from
// the list, so the two cannot disagree.
std::string duelState(int rank, int victories, int challenges, int price, const std::vector<Opponent>& rows) {
    std::string body = int16(rank) + int16(victories) + int16(challenges) + int16(price) +
                       int8(static_cast<int>(rows.size()));
    for (const Opponent& row : rows)
        body += opponentRecord(row);
    return body;
}

// Makes opponents numbered from 100, with power 1000 + i and rank i + 1, so every entry can be
// told from its neighbour. None has a horse, figures or a badge.
std::vector<Opponent> opponents(int count) {
    std::vector<Opponent> rows;
    for (int i = 0; i < count; ++i)
        rows.push_back({100 + i, "Foe" + std::to_string(i), 1000 + i, i + 1, 0, {0, 0, 0}, 0});
    return rows;
}

// A null node or a missing child array gives an empty list. A child that is not a Node stays in as
// null, so the size is still the number of children.
std::vector<engine::Node*> childrenOf(engine::Node* node) {
    std::vector<engine::Node*> out;
    if (engine::Array* children = node ? node->getChildren() : nullptr)
        for (engine::Ref* child : children->data())
            out.push_back(dynamic_cast<engine::Node*>(child));
    return out;
}

class TeamServerDuelWindowTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // The layouts have to exist before any duel window is built, so they are written ahead of
        // the scene and of every message.
        for (const char* name :
             {"TeamServerDuel/UITeamServerDuel", "TeamServerDuel/UITeamServerDuelPlayer",
              "TeamServerDuel/UITeamServerDuelAdd", "TeamServerDuel/UITeamServerDuelProfile",
              "TeamServerDuel/UIScrollTeamServerDuelProfile", "TeamServerDuel/UITeamServerDuelTips"})
            testsupport::writeStandinLayout(temp, name);
        // Ten digit frames, each 10 wide and 20 high.
        static const unsigned char white[4] = {255, 255, 255, 255};
        // One white pixel serves all ten digits. The tests look only at where digits are placed,
        // and that depends on the frame's 10 by 20 rectangle, not on the picture.
        art = engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
        art->initWithData(white, engine::PixelFormat::RGBA8888, 1, 1, engine::Size(1, 1));
        for (int d = 0; d < 10; ++d)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::createWithTexture(art.get(), engine::Rect(0, 0, 10, 20)),
                "effect_jy_" + std::to_string(d) + ".png");
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hud().initInterfaceState();
        state().m_pNetPlayerData->m_strPlayerName = "Hero";
        state().getPlayerBaseAttribute()->m_nShenTong = 4321;
        // Each test starts with the flag set, so buying asks first unless the test clears it.
        state().setTeamServerDuelAddCheck(true);
    }
    void TearDown() override {
        // The connection is dropped while the objects made by the base fixture still exist; the
        // base teardown comes last.
        testsupport::resetGameNetwork();
        FightManager::purgeSharedFightManager();
        ItemTest::TearDown();
    }
    UIMainLogic& hud() const { return *hudLayer->getUIMainLogic(); }
    // Looked up anew on each call, so the result turns null once the window is closed, which the
    // closing tests rely on.
    UITeamServerDuel* window() const {
        return dynamic_cast<UITeamServerDuel*>(hud().getHostedWindow("UITeamServerDuel"));
    }
    // Dereferences the window, so it may be called only while the window is open.
    UITeamServerDuelLogic& logic() const { return *window()->getLogic(); }
    std::vector<UITeamServerDuelPlayer*> entries() const {
        std::vector<UITeamServerDuelPlayer*> out;
        for (engine::Node* child : childrenOf(window()->m_pUITeamServerDuelScrollView->getContainer()))
            if (auto* entry = dynamic_cast<UITeamServerDuelPlayer*>(child))
                out.push_back(entry);
        return out;
    }
    // Waits until the peer has received its first frame, so that requests made afterwards travel
    // over a working connection.
    void connect() {
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        testsupport::pollSocketUntil([&] { return !peer.frames().empty(); });
    }
    std::vector<std::string> sent(int id) {
        // The condition never holds, so the poll runs to its limit of 150. That gives late frames
        // time to arrive, which matters when a test expects that nothing more was sent.
        testsupport::pollSocketUntil([] { return false; }, 150);
        std::vector<std::string> out;
        // The first four bytes of a frame are its message id, and the rest is returned as the
        // body. Frames are never discarded, so counts grow through a test.
        for (const std::string& frame : peer.frames())
            if (frame.compare(0, 4, int32(id)) == 0)
                out.push_back(frame.substr(4));
        return out;
    }
    // The digits drawn into a rank sprite, left to right, by their x.
    static std::vector<float> digitPlaces(engine::Sprite* rank, float* containerX = nullptr) {
        std::vector<float> xs;
        // Expects exactly one child, the container of the digits. If an earlier drawing had been
        // left in place there would be two, and the empty result would fail the comparison.
        if (childrenOf(rank).size() != 1)
            return xs;
        engine::Node* digits = childrenOf(rank)[0];
        if (containerX)
            *containerX = digits->getPositionX();
        // The digits are added from the rightmost one on, so inserting each at the front restores
        // reading order. For 105 the children lie at 0, -10 and -20, and the result is -20, -10,
        // 0.
        for (engine::Node* digit : childrenOf(digits))
            xs.insert(xs.begin(), digit->getPositionX());
        return xs;
    }

    // Holds a reference to the texture behind the digit frames for as long as the fixture lives.
    engine::RefPtr<engine::Texture2D> art;
    GameServerPeer peer;
    UIMain_0316* hudLayer = nullptr;
};

} // namespace

TEST_F(TeamServerDuelWindowTest, TheDuelStateBecomesFigureRecordsInOrder) {
    Packets::GCTeamServerDuel message;
    // Two opponents chosen to differ: one has a horse and a badge, the other neither, and the zero
    // and negative figures sit in different places.
    const std::string body =
        duelState(-2, 3, 4, 50,
                  {{7, "Mounted", 900, 5, 31, {11, 0, -3}, 8}, {9, "Walking", 800, 6, 0, {0, 12, 13}, 0}});
    SocketInputStream in(body.data(), static_cast<int>(body.size()));
    ASSERT_TRUE(message.Reads(in) && !in.IsFailed());
    // The reported size has to equal the bytes read, names of varying length included.
    EXPECT_EQ(message.GetPacketSize(), static_cast<int>(body.size()));
    engine::RefPtr<TeamServerDuelData> data(Packets::teamServerDuelData(message));
    EXPECT_EQ(data->m_nRank, -2) << "the 16-bit numbers are signed";
    EXPECT_EQ(data->m_nDuelValue1, 3);
    EXPECT_EQ(data->m_nDuelValue2, 4);
    // The fourth number of the state, called price where it is encoded, arrives in m_nDuelState.
    EXPECT_EQ(data->m_nDuelState, 50);
    ASSERT_EQ(data->m_arrMembers->count(), 2u);
    // What each record should turn into. Only positive figure ids survive: 11, 0, -3 leaves 11,
    // and 0, 12, 13 leaves 12 and 13. A horse id of 31 means mounted, and 0 means on foot.
    struct Want {
        int id;
        const char* name;
        bool mounted;
        std::vector<int> figures;
        int badge;
    } wants[] = {{7, "Mounted", true, {11}, 8}, {9, "Walking", false, {12, 13}, 0}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(wants[i].name);
        auto* figure = dynamic_cast<OtherPlayerData*>(data->m_arrMembers->data()[i]);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->m_nRoleID, wants[i].id);
        EXPECT_EQ(figure->m_strName, wants[i].name);
        EXPECT_EQ(figure->m_nJob, 2);
        EXPECT_EQ(figure->m_bOnHorse, wants[i].mounted);
        // Power and rank travel in the two general duel values of the figure: 900 and 5 for the
        // first opponent, 800 and 6 for the second.
        EXPECT_EQ(figure->m_nDuelValue1, i == 0 ? 900 : 800);
        EXPECT_EQ(figure->m_nDuelValue2, i == 0 ? 5 : 6);
        EXPECT_EQ(figure->m_dicShowEquip->count(), wants[i].figures.size());
        for (int id : wants[i].figures)
            EXPECT_NE(figure->m_dicShowEquip->objectForKey(id), nullptr) << id;
        // Badges sit in a list of their own, matched to the members by index. A badge of 0 still
        // takes its place, or later badges would slide onto the wrong opponent.
        EXPECT_EQ(dynamic_cast<engine::Integer*>(data->m_arrRewardGoods->data()[i])->getValue(),
                  wants[i].badge);
    }
}

TEST_F(TeamServerDuelWindowTest, NoOpponentsStillOpenTheWindowWithOnePage) {
    // The answer alone has to create and show the window, without the HUD having opened it.
    receive(54012, duelState(0, 0, 0, 0, {}));
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(window()->m_pUITeamServerDuelScrollView->getPageNum(), 1);
    EXPECT_FALSE(window()->m_pTeamServerDuelRank0->isVisible()) << "rank 0";
    EXPECT_FALSE(window()->m_pTeamServerDuelAddBtn->isEnabled()) << "price 0";
}

TEST_F(TeamServerDuelWindowTest, OpeningFromTheHudShowsTheOwnPartAndAsksForTheState) {
    connect();
    // Opening from the HUD builds the window and sends a request, but the window stays hidden
    // until the state arrives. The player's own part comes from local data, so it can already be
    // checked.
    hud().showUITeamServerDuel();
    ASSERT_NE(window(), nullptr);
    EXPECT_FALSE(window()->isVisible()) << "shown when the state comes";
    EXPECT_EQ(window()->m_pTeamServerDuelName0->getString(), "Hero");
    EXPECT_EQ(window()->m_pTeamServerDuelStNum0->getString(), "4321");
    EXPECT_EQ(childrenOf(window()->m_pTeamServerDuelPlayerMeBady.get()).size(), 1u);
    // A second opening sends the request again but reuses the window, so the own figure must not
    // be added twice.
    hud().showUITeamServerDuel();
    EXPECT_EQ(childrenOf(window()->m_pTeamServerDuelPlayerMeBady.get()).size(), 1u) << "one own figure";
    EXPECT_EQ(sent(54011), (std::vector<std::string>{"", ""}));

    receive(54012, duelState(105, 7, 3, 20, opponents(4)));
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->m_pTeamServerDuelvictoryNum->getString(), "7");
    EXPECT_EQ(window()->m_pTeamServerDuelChallengeNum->getString(), "3");
    EXPECT_TRUE(window()->m_pTeamServerDuelAddBtn->isEnabled());
    EXPECT_EQ(window()->m_pTeamServerDuelName0->getString(), "Hero") << "the own part stays";
}

TEST_F(TeamServerDuelWindowTest, FourOpponentsFillTwoPagesOfThree) {
    std::vector<Opponent> rows = opponents(4);
    rows[1].badge = 0;
    receive(54012, duelState(1, 0, 1, 5, rows));
    const std::vector<UITeamServerDuelPlayer*> shown = entries();
    ASSERT_EQ(shown.size(), 4u);
    CustomScrollView& scroll = *window()->m_pUITeamServerDuelScrollView;
    EXPECT_EQ(scroll.getPageNum(), 2);
    const float width = shown[0]->getContentSize().width;
    // The content is as wide as its full pages: four opponents need two pages of three, so six
    // entry widths, although two places stay empty.
    EXPECT_FLOAT_EQ(scroll.getContentSize().width, 6 * width);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(shown[i]->getPositionX(), static_cast<float>(i) * width);
        // The button's tag carries the opponent's id, the value a challenge has to send.
        EXPECT_EQ(shown[i]->m_pTeamServerDuelPlayerBtn1->getTag(), 100 + static_cast<int>(i));
        EXPECT_EQ(shown[i]->m_pTeamServerDuelName1->getString(), "Foe" + std::to_string(i));
        EXPECT_EQ(shown[i]->m_pTeamServerDuelStNum1->getString(), std::to_string(1000 + i));
        EXPECT_EQ(childrenOf(shown[i]->m_pTeamServerDuelPlayerBtn1Bady.get()).size(), 1u) << "the figure";
        EXPECT_EQ(shown[i]->m_pBadge, nullptr) << "badge 0 adds no picture";
    }
    EXPECT_GE(shown[3]->getPositionX(), 3 * width) << "the fourth is on the second page";

    // A new state replaces the entries.
    receive(54012, duelState(1, 0, 1, 5, opponents(1)));
    // The reference to the scroll view is still used here because the second state refreshes the
    // same window instead of building another.
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_EQ(scroll.getPageNum(), 1);
}

TEST_F(TeamServerDuelWindowTest, RanksAreDrawnDigitByDigitAndCentred) {
    // Digits are 10 wide and step left from x 0, and their container moves right by half the total
    // width. For 105 that is 30 / 2 = 15, for 40 it is 10, and for one digit 5.
    struct Case {
        int rank;
        std::vector<float> places; // left to right, anchor on the right edge
        float centre;
    } cases[] = {{105, {-20, -10, 0}, 15}, {7, {0}, 5}, {0, {0}, 5}, {40, {-10, 0}, 10}};
    // The same sprite serves every case, so each call has to clear the digits of the one before.
    engine::RefPtr<engine::Sprite> sprite(engine::Sprite::create());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        UITeamServerDuelLogic::setRanking(sprite.get(), c.rank);
        float x = 0;
        EXPECT_EQ(digitPlaces(sprite.get(), &x), c.places);
        EXPECT_FLOAT_EQ(x, c.centre);
    }
    UITeamServerDuelLogic::setRanking(nullptr, 5); // nothing to draw into

    // The same drawing reached through a message: rank 105 shows the window's rank sprite with
    // three digits.
    receive(54012, duelState(105, 0, 0, 0, {}));
    EXPECT_TRUE(window()->m_pTeamServerDuelRank0->isVisible());
    EXPECT_EQ(digitPlaces(window()->m_pTeamServerDuelRank0.get()).size(), 3u);
}

TEST_F(TeamServerDuelWindowTest, PagesAreCountedByThrees) {
    // The count is rounded up to whole pages of three, with at least one page: 3 fits on one, 4
    // needs two, 7 needs three, and 0 still gives one.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}};
    for (const auto& [count, pages] : cases)
        EXPECT_EQ(UITeamServerDuelLogic::pageCount(count), pages) << count;
}

TEST_F(TeamServerDuelWindowTest, TheAddButtonAsksFirstOnlyWhileTheFlagIsSet) {
    connect();
    receive(54012, duelState(1, 0, 2, 30, opponents(1)));
    // Flag clear: bought at once, no popup.
    state().setTeamServerDuelAddCheck(false);
    window()->onClickButtonCallBack_TeamServerDuelAddBtn(nullptr, 0);
    EXPECT_EQ(sent(54013).size(), 1u);
    EXPECT_EQ(logic().getAddPopup(), nullptr);

    // Flag set: the popup shows the price; sure buys and hides it.
    state().setTeamServerDuelAddCheck(true);
    window()->onClickButtonCallBack_TeamServerDuelAddBtn(nullptr, 0);
    UITeamServerDuelAdd* popup = logic().getAddPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->m_pTeamServerDuelAddExpense->getString(), "30");
    EXPECT_EQ(sent(54013).size(), 1u) << "nothing bought yet";
    // Ticking the box only clears the flag and leaves the popup open; the purchase waits for the
    // sure button.
    popup->onClickButtonCallBack_TeamServerDuelAddCheckBtn(nullptr, 0);
    EXPECT_FALSE(state().getTeamServerDuelAddCheck());
    popup->onClickButtonCallBack_TeamServerDuelAddSureBtn(nullptr, 0);
    EXPECT_EQ(sent(54013).size(), 2u);
    EXPECT_FALSE(popup->isVisible());
    // The flag is now clear, so this press buys directly, and the popup made earlier stays hidden.
    window()->onClickButtonCallBack_TeamServerDuelAddBtn(nullptr, 0);
    EXPECT_FALSE(popup->isVisible()) << "the box ticked: no more asking";
    EXPECT_EQ(sent(54013).size(), 3u);

    // The purchase reply: the new count and price; price 0 disables the button.
    receive(54014, int32(5) + int32(0));
    // The reply holds two 32-bit numbers, the count and then the price, where the state message
    // used 16-bit ones.
    EXPECT_EQ(window()->m_pTeamServerDuelChallengeNum->getString(), "5");
    EXPECT_EQ(logic().getPrice(), 0);
    EXPECT_FALSE(window()->m_pTeamServerDuelAddBtn->isEnabled());
    // The popup's price is updated even while it is hidden, so it is current the next time it
    // opens.
    EXPECT_EQ(popup->m_pTeamServerDuelAddExpense->getString(), "0");
}

TEST_F(TeamServerDuelWindowTest, APurchaseReplyWithoutTheWindowChangesNothing) {
    // The reply must be dropped when no window is open; it may neither fail nor create one.
    receive(54014, int32(5) + int32(10));
    EXPECT_EQ(window(), nullptr);
}

TEST_F(TeamServerDuelWindowTest, AnOpponentsButtonChallengesAndClosesTheWindow) {
    connect();
    receive(54012, duelState(1, 0, 2, 30, opponents(2)));
    UITeamServerDuelPlayer* second = entries().at(1);
    // The second opponent has id 101, which is also this button's tag. The press closes the
    // window, so the entry is not touched afterwards.
    second->onClickButtonCallBack_TeamServerDuelPlayerBtn1(second->m_pTeamServerDuelPlayerBtn1.get(), 0);
    EXPECT_EQ(sent(54015), (std::vector<std::string>{int32(101)}));
    EXPECT_EQ(window(), nullptr) << "closed and forgotten";
}

TEST_F(TeamServerDuelWindowTest, TheInformationPageOpensAndClosesAndCloseRemovesTheWindow) {
    receive(54012, duelState(1, 0, 2, 30, {}));
    window()->onClickButtonCallBack_TeamServerDuelBottomBtn1(nullptr, 0);
    UITeamServerDuelProfile* page = logic().getProfile();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    // Closing the page only hides it, so the logic still holds it and the next opening shows the
    // same object.
    page->onClickButtonCallBack_UITeamServerDuelProfile(nullptr, 0);
    EXPECT_FALSE(page->isVisible());
    window()->onClickButtonCallBack_TeamServerDuelBottomBtn1(nullptr, 0);
    EXPECT_EQ(logic().getProfile(), page) << "made once";
    window()->onClickButtonCallBack_TeamServerDuelCloseBtn(nullptr, 0);
    EXPECT_EQ(window(), nullptr);
}
