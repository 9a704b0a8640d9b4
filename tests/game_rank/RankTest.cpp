// The ranking messages and their events, the boards in the ranking window,
// the ranked player's details and the closing of the window.
#include <string>
#include <vector>

#include "Packets/Item/GCEquipLookUp.h"
#include "Packets/Rank/RankMessages.h"
#include "common/utils/Language.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/other/OtherNetData.h"
#include "data/player/NetPlayerData.h"
#include "game_items/ItemFixture.h"
#include "manager/effect/EffectEquipColor.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"
#include "manager/ui/uimain/rank/UIRankLogic.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/LayoutSource.h"
#include <cmath>
#include <cstring>

using namespace items_test;
using testsupport::GameServerPeer;

namespace {

// Differs from 42, the player the details describe, so the viewed player is not mistaken for the
// own one.
constexpr int kOwn = 7001;

// The trailer of a ranking row has three optional parts, each announced by a flag byte. With all
// flags set it takes ten bytes, with none four, the same sizes fieldsSize reports for ZelqMsg
// further down.
std::string zelq(bool set) {
    return set ? int8(1) + int8(0) + int8(0) + int8(0) + int8(1) + int8(0) + int8(0) + int8(1) + int8(0) +
                     int8(0)
               : int8(0) + int8(0) + int8(0) + int8(0);
}
// The row layout of the boards that carry the trailer; the other boards' rows are written out
// where they are used.
std::string row1(int id, const std::string& name, int value, int rank, bool flags = false) {
    return int32(id) + text(name) + int32(value) + int16(rank) + zelq(flags);
}
// Three header bytes come before the rows: a zero, the own position and the row count. Position
// and count are one byte wide, so a test has to keep both small.
std::string board(int own, const std::vector<std::string>& rows) {
    std::string body = int8(0) + int8(own) + int8(static_cast<int>(rows.size()));
    for (const std::string& row : rows)
        body += row;
    return body;
}
// The high half goes first, then the low half; the mask keeps the low 32 bits of the value.
std::string int64(uint64_t bits) {
    return int32(static_cast<int32_t>(bits >> 32)) + int32(static_cast<int32_t>(bits & 0xFFFFFFFFu));
}
// Copies the bit pattern of the double. Converting the value to an integer instead would lose the
// fraction that the guild value cases depend on.
std::string real(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return int64(bits);
}

// Hears the ranking events and keeps the record's pointer.
class RankHeard : public engine::Ref {
public:
    // Listens to the whole range 370 to 380, so a reply that raises a wrong or an additional
    // ranking event shows up in ids.
    RankHeard() {
        for (int id = 370; id <= 380; ++id)
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&RankHeard::onEvent));
    }
    ~RankHeard() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        ids.push_back(info.eventID);
        // The message record travels in the second pointer slot; an event without a payload gives
        // null.
        last = info.executeParam ? info.executeParam->pParam[1] : nullptr;
        // The values are taken while the event runs, because last is a bare pointer that does not
        // keep the record alive. The at(0) throws on an empty board, so a guild reply in these
        // tests needs at least one row.
        if (info.eventID == 378 && last)
            guildValues.push_back(Packets::rankGuildValue(
                static_cast<Packets::CRankBangHuiList*>(last)->rows().at(0).m_dValue));
        if (info.eventID == 377 && last)
            counts.push_back(static_cast<Packets::CShenTongList*>(last)->count());
        return 1;
    }
    std::vector<int> ids;
    std::vector<int> guildValues;
    std::vector<int> counts;
    // The record of the latest event, not owned; overwritten, possibly with null, by the next one.
    void* last = nullptr;
};

class RankTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        // Written before the scene runs, so the layouts exist by the time a ranking window is
        // opened.
        for (const char* name : {"Achievement/UIRanking", "Achievement/UIScrollRankingLeft",
                                 "Achievement/UIScrollRankingList", "Achievement/UIRankingTips"})
            testsupport::writeStandinLayout(temp, name);
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hud().initInterfaceState();
        hud().initOthers();
        state().m_pNetPlayerData->m_nPlayerID = kOwn;
    }
    void TearDown() override {
        testsupport::resetGameNetwork();
        FightManager::purgeSharedFightManager();
        ItemTest::TearDown();
    }
    UIMainLogic& hud() const { return *hudLayer->getUIMainLogic(); }
    UIRankLogic& logic() const { return *hud().getRankLogic(); }
    // Returns how many frames had arrived by the end of the connection. Tests hand this number to
    // sent() so that the greeting is not taken for a request.
    std::size_t connect() {
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        testsupport::pollSocketUntil([&] { return !peer.frames().empty(); });
        return peer.frames().size();
    }
    // The bodies of the messages with this id, starting at frame from.
    std::vector<std::string> sent(int id, std::size_t from) {
        // The condition is never true, so this waits the full time. A test that expects no message
        // needs that pause, as a late frame would otherwise go unseen.
        testsupport::pollSocketUntil([] { return false; }, 150);
        std::vector<std::string> out;
        const std::vector<std::string> all = peer.frames();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].compare(0, 4, int32(id)) == 0)
                out.push_back(all[i].substr(4));
        return out;
    }
    // The controller keeps its rows in reverse: with 30 rows, board row 0 is getRow(29) and board
    // row 29 is getRow(0).
    UIScrollRankingList& rowOf(int boardRow) const {
        return *logic().getRow(UIRankLogic::kRows - 1 - boardRow);
    }
    std::string rankText(int boardRow) const { return rowOf(boardRow).m_pUISRLtxt01->getString(); }
    std::string nameText(int boardRow) const { return rowOf(boardRow).m_pUISRLtxt02->getString(); }
    // The window is opened first, because the reply is shown by the controller that showRanking
    // creates.
    void openDetails(const std::string& body) {
        hud().showRanking();
        receive(50338, body);
    }

    GameServerPeer peer;
    UIMain_0316* hudLayer = nullptr;
};

// found 1, the items given (cell, colour), extra item, riding.
std::string details(const std::vector<std::pair<int, int>>& items, int extra = 0, int riding = 0,
                    int power = 1234) {
    // The items are counted in one byte, and each is written as id, cell, colour and seven zero
    // bytes: {1, 3} becomes item 9001 in cell 1 with colour 3.
    std::string body = int8(1) + int8(0) + int8(static_cast<int>(items.size()));
    for (const auto& [cell, colour] : items)
        body += int32(9000 + cell) + int16(cell) + int32(colour) + std::string(7, '\0');
    // Player id 42 and mount 77 are fixed, and the tests below rely on both. The extra item stands
    // apart from the counted list.
    return body + text("") + int32(42) + int8(riding) + int32(0x0102) + int32(77) + int32(extra) + int8(0) +
           int32(power) + text("Hero");
}

} // namespace

TEST_F(RankTest, RepliesRaiseTheirBoardsEventsAndBodiesAreCheckedAsATable) {
    RankHeard heard;
    struct Case {
        int id;
        std::string body;
        int event;
    };
    // The guild values are doubles cut towards zero: 1234.9 gives 1234 and -2.5 gives -2, not -3.
    // The last case is a single zero byte, a details reply with no player found, which still
    // raises its event.
    const std::vector<Case> cases = {
        {50392, board(0, {}), 377},
        {50392, board(3, {row1(1, "", 10, 1)}), 377},
        {50392, board(3, {row1(1, "a", 10, 1, true)}), 377},
        {50328, board(0, {int32(1) + text("w") + int32(5) + int16(1)}), 375},
        {80034, board(0, {int32(1) + text("w") + int32(5) + int16(1)}), 379},
        {80036, board(0, {int32(0) + text("g") + int32(0) + int16(1) + real(1234.9) + int32(8)}), 378},
        {80036, board(0, {int32(0) + text("g") + int32(0) + int16(1) + real(-2.5) + int32(8)}), 378},
        {50338, int8(0), 380},
    };
    std::vector<int> expected;
    for (const Case& c : cases) {
        // Replies are handled one after the other, so the recorded ids can be compared with the
        // table in order.
        receive(c.id, c.body);
        expected.push_back(c.event);
    }
    EXPECT_EQ(heard.ids, expected);
    EXPECT_EQ(heard.guildValues, (std::vector<int>{1234, -2}));
    EXPECT_EQ(heard.counts, (std::vector<int>{0, 1, 1})) << "an empty name and a full trailer are rows";

    // A row cut short, or a trailer flag set without its bytes, is refused.
    receive(50392, board(0, {row1(1, "a", 10, 1)}).substr(0, 10));
    // The first flag is set, but the trailer has three bytes in all, fewer than the four of even a
    // clear one.
    receive(50392, board(0, {int32(1) + text("a") + int32(10) + int16(1) + int8(1) + int8(0) + int8(0)}));
    // Refused means that no event is raised, so the number of recorded ids has not moved.
    EXPECT_EQ(heard.ids.size(), expected.size());

    Packets::CRankInfo empty;
    // One byte for the found flag while no player follows; the list's three bytes below are the
    // header that board() writes.
    EXPECT_EQ(Packets::fieldsSize(empty), 1);
    Packets::CRankBoardList<Packets::CRankRow> list;
    EXPECT_EQ(Packets::fieldsSize(list), 3);
    Packets::ZelqMsg clear;
    EXPECT_EQ(Packets::fieldsSize(clear), 4);
    Packets::ZelqMsg full;
    full.m_first.m_nFlag = full.m_second.m_nFlag = full.m_third.m_nFlag = 1;
    EXPECT_EQ(Packets::fieldsSize(full), 10);
}

TEST_F(RankTest, GuildValuesOutsideTheIntegerRangeShowZero) {
    EXPECT_EQ(Packets::rankGuildValue(3e10), 0);
    EXPECT_EQ(Packets::rankGuildValue(std::nan("")), 0);
    // The fraction is cut before the range matters: 2147483647.5 still becomes the largest
    // integer. Comparing the double with 2147483647 itself would turn this value into 0.
    EXPECT_EQ(Packets::rankGuildValue(2147483647.5), 2147483647);
}

TEST_F(RankTest, OpeningAsksForTheDivinePowerBoardOnceAndShowsNoPositionYet) {
    // Connected before the window opens, since opening is what sends the request under test.
    const std::size_t from = connect();
    hud().showRanking();
    UIRankLogic* first = hud().getRankLogic();
    ASSERT_NE(first, nullptr);
    hud().showRanking();
    EXPECT_EQ(hud().getRankLogic(), first) << "one controller at a time";
    // Comparing the whole list, not just its first entry, proves that the second showRanking sent
    // nothing.
    EXPECT_EQ(sent(50391, from), (std::vector<std::string>{int8(1) + text("")}));
    // No board has arrived yet, so the position still shows 0.
    EXPECT_EQ(logic().getUIRanking()->m_pUIRankingNum01->getString(), "0");
    EXPECT_TRUE(logic().getUIRanking()->isVisible());
}

TEST_F(RankTest, ABoardFillsItsRowsWithMedalsPositionAndValidPages) {
    hud().showRanking();
    std::vector<std::string> rows;
    // Ranks start at 1 while rows start at 0: board row 3 holds rank 4, the first without a medal.
    for (int i = 0; i < 31; ++i)
        rows.push_back(row1(100 + i, "p" + std::to_string(i), 1000 - i, i + 1));
    receive(50392, board(4, rows));
    EXPECT_EQ(nameText(0), "p0");
    EXPECT_EQ(nameText(29), "p29") << "30 rows fill every row; the 31st has none";
    // Six rows make a page and the division drops the remainder: 31 / 6 + 1 is 6.
    EXPECT_EQ(logic().getValidPageNum(), 31 / 6 + 1);
    EXPECT_EQ(logic().getUIRanking()->m_pUIRankingNum01->getString(), "4");
    EXPECT_FALSE(rowOf(1).m_pUISRLtxt01->isVisible()) << "rank 2 hides its number";
    // Medals are indexed by rank minus one, so rank 2 lights m_pMedals[1].
    EXPECT_TRUE(rowOf(1).m_pMedals[1]->isVisible());
    EXPECT_FALSE(rowOf(1).m_pMedals[0]->isVisible());
    EXPECT_TRUE(rowOf(3).m_pUISRLtxt01->isVisible());
    EXPECT_EQ(rankText(3), "4");
    EXPECT_FALSE(rowOf(3).m_pMedals[0]->isVisible() || rowOf(3).m_pMedals[1]->isVisible() ||
                 rowOf(3).m_pMedals[2]->isVisible());
    // The row's button carries the player's id as its tag, which a press later reads to ask for
    // the details.
    EXPECT_EQ(rowOf(0).m_ponClickRankItem->getTag(), 100);

    // An exact multiple of six counts one page more than it fills: 6 rows give 6 / 6 + 1 = 2
    // pages. Thirty rows give 6, the same as 31.
    for (const auto& [count, pages] :
         std::vector<std::pair<int, int>>{{0, 1}, {5, 1}, {6, 2}, {12, 3}, {30, 6}}) {
        logic().onClickButtonCallBack_UISRLBtn01(nullptr, 0);
        EXPECT_EQ(nameText(0), "") << "a tab press clears every row until its reply";
        receive(50392, board(40, std::vector<std::string>(rows.begin(), rows.begin() + count)));
        EXPECT_EQ(logic().getValidPageNum(), pages) << count << " rows";
        // Rows 4 and 5 lie on either side of a board of five, and row 29 is the last there is.
        for (int i : {0, 4, 5, 29})
            EXPECT_EQ(rowOf(i).isVisible(), i < count) << count << " rows: only the board's own rows show";
    }
    // Position 40 lies below the 30 rows shown, so a text takes the place of the number.
    EXPECT_NE(logic().getUIRanking()->m_pUIRankingNum01->getString(), "40") << "beyond 30: text 411";
}

// The marked tab is the disabled one. Each reply must enable the previously marked tab again, so a
// second reply is needed to see the change from tab 4 to tab 6, along with the new column heading.
TEST_F(RankTest, KillStreakAndMartialSkillRepliesMarkTheMountAndGuildTabs) {
    hud().showRanking();
    UIScrollRankingLeft* strip = logic().getTabStrip();
    ASSERT_NE(strip, nullptr);
    receive(50318, board(0, {row1(1, "k", 3, 1)}));
    EXPECT_FALSE(strip->m_pTabs[4]->isEnabled());
    EXPECT_TRUE(strip->m_pTabs[0]->isEnabled());
    EXPECT_EQ(logic().getUIRanking()->m_pUIRankingLLTxt03->getString(), Language::GetText(413));
    receive(50328, board(0, {int32(1) + text("w") + int32(5) + int16(1)}));
    EXPECT_FALSE(strip->m_pTabs[6]->isEnabled());
    EXPECT_TRUE(strip->m_pTabs[4]->isEnabled());
    EXPECT_EQ(logic().getUIRanking()->m_pUIRankingLLTxt03->getString(), Language::GetText(5405));
}

TEST_F(RankTest, DetailsShowTheDigitsFramesAndTheRidingFigure) {
    openDetails(details({{1, 3}}, 0, 1));
    UIRankingTips* panel = logic().getInfoPanel();
    ASSERT_NE(panel, nullptr);
    // The power in the reply is 1234, so four of the eight digit places are used and the rest stay
    // hidden.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(panel->m_pDigits[i]->isVisible(), i < 4) << i;
    EXPECT_EQ(panel->m_pUIRankingTipsName->getString(), "Hero");
    // The cast also checks the type: the node under the figure's tag has to be a Player, or the
    // horse id could not be read.
    auto* figure = dynamic_cast<Player*>(panel->m_pUIRkMiddle_renwu->getChildByTag(UIRankLogic::kFigureTag));
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->getHorseId(), 77) << "a riding player shows the mount";
    EXPECT_TRUE(panel->isVisible());

    // Zero shows no digits at all, not a single 0.
    logic().setShenTong(0);
    for (int i = 0; i < 8; ++i)
        EXPECT_FALSE(panel->m_pDigits[i]->isVisible());

    // Fills cells 1 to 13 with colour 4. The extra item 555, which the details carry without a
    // colour, is shown in cell 15.
    std::vector<std::pair<int, int>> thirteen;
    for (int cell = 1; cell <= 13; ++cell)
        thirteen.push_back({cell, 4});
    receive(50338, details(thirteen, 555));
    // Checks first that the extra item and its frame exist, because the colour check below goes
    // through the frame pointer.
    ASSERT_NE(logic().getViewedPlayer()->m_dicEquip->objectForKey(15), nullptr);
    ASSERT_NE(logic().getCellFrame(15), nullptr);
    EXPECT_EQ(logic().getCellFrame(15)->getEquipColor(), 1) << "13 worn items leave the extra cell unframed";
    EXPECT_EQ(logic().getCellFrame(1)->getEquipColor(), 4);
    // The frame of cell 15 takes its colour from the fourteenth listed item. With thirteen entries
    // there is none and the colour stays 1; this entry brings colour 5.
    thirteen.push_back({14, 5});
    receive(50338, details(thirteen, 555));
    EXPECT_EQ(logic().getCellFrame(15)->getEquipColor(), 5) << "the fourteenth item's colour";
}

TEST_F(RankTest, CellPressesFetchDetailsOnceAndRaiseTheDescription) {
    const std::size_t from = connect();
    openDetails(details({{1, 3}}, 555));
    std::vector<std::pair<int, int>> asked;
    logic().onClickButtonCallBack_RkUIAttributeMiddle_3(nullptr, 0);
    // The second press comes before any answer, while the first look-up is still waiting, and must
    // not add another listener.
    logic().onClickButtonCallBack_RkUIAttributeMiddle_3(nullptr, 0);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount_Packet(50102), 1) << "one listener per look-up";
    // Cells are numbered one higher on the wire: local cell 15 is asked for as 16, after the
    // viewed player's id.
    EXPECT_EQ(sent(50101, from).at(0), int32(42) + int16(16) + int32(0));

    Heard tips({199});
    std::vector<int> firstInts;
    Packets::GCEquipLookUp reply;
    reply.m_info.ownerId = 42;
    reply.m_info.position = 16;
    // Raised straight on the packet bus with a ready-made record, so this part does not pass
    // through the wire format.
    Events::EVENTPARAM param(&reply);
    Events::EventInterface::ExecuteCallbackEvent_Packet(50102, &param);
    auto* goods = logic().getViewedPlayer()->m_dicEquip->objectForKeyAs<BaseGoods>(15);
    ASSERT_NE(goods->getEquipDynamicInfo(), nullptr);
    // The answer's position 16 is turned back into the local cell 15 before it is stored.
    EXPECT_EQ(goods->getEquipDynamicInfo()->position, 15);
    ASSERT_EQ(tips.raises.size(), 1u) << "one answer, one description";
    EXPECT_EQ(tips.raises[0].a, 1) << "own cell empty";
    // The listener serves one answer and then removes itself, so a later answer cannot raise the
    // description again.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount_Packet(50102), 0);

    BaseGoods* own = put(GOODS_TYPE_BODY, 15, 9999);
    own->setEquipDynamicInfo(EquipDynamicInfo::create());
    // The viewed item's details were stored by the answer above, so the description comes at once,
    // without waiting for another reply.
    logic().lookEquip(15);
    ASSERT_EQ(tips.raises.size(), 2u);
    EXPECT_EQ(tips.raises[1].a, 6) << "own piece known";
}

TEST_F(RankTest, RowPressesWithoutAPlayerSendNothing) {
    const std::size_t from = connect();
    hud().showRanking();
    engine::RefPtr<engine::Node> button(engine::Node::create());
    // The tag stands for the player's id, and an empty row has none: zero, a negative tag and a
    // missing sender must all be ignored.
    for (int tag : {0, -3}) {
        button->setTag(tag);
        logic().onClickButtonCallBack_onClickRankItem(button.get(), 0);
    }
    logic().onClickButtonCallBack_onClickRankItem(nullptr, 0);
    EXPECT_TRUE(sent(50337, from).empty());
    button->setTag(42);
    logic().onClickButtonCallBack_onClickRankItem(button.get(), 0);
    // The one valid press proves that the path works, so the empty result above is not due to a
    // dead connection. Reading from the same start also shows that none of the earlier presses was
    // merely late.
    EXPECT_EQ(sent(50337, from), (std::vector<std::string>{int32(42)}));
}

TEST_F(RankTest, ClosingRemovesBothWindowsAndTheController) {
    // Counted before the window opens, so the end of the test can tell whether the look-up left
    // its listener behind.
    const int packetListeners = Events::EventInterface::GetCallbackEventCount_Packet(50102);
    hud().showRanking();
    openDetails(details({{1, 3}}));
    // Starts a look-up that gets no answer, leaving a packet listener which closing has to remove.
    logic().lookEquip(1);
    // The references keep both windows alive past the closing, so their parents can still be read
    // afterwards.
    engine::RefPtr<UIRanking> window(logic().getUIRanking());
    engine::RefPtr<UIRankingTips> panel(logic().getInfoPanel());
    logic().onClickButtonCallBack_UIRkclose(nullptr, 0);
    // Releases what the closing put into the autorelease pool, so the checks see the final state.
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(hud().getRankLogic(), nullptr);
    EXPECT_EQ(window->getParent(), nullptr);
    EXPECT_EQ(panel->getParent(), nullptr);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount_Packet(50102), packetListeners);
    hud().showRanking();
    EXPECT_NE(hud().getRankLogic(), nullptr) << "a new opening makes a new controller";
}
