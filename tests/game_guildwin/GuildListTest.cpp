// The guild list over the HUD: pages asked as their cells are drawn and
// stored as they arrive, the first guild's details, the boxes' tips events,
// the apply button with a guild, preselection and closing.
#include <set>
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "data/equip/EquipDynamicInfo.h"
#include "manager/ui/uimain/faction/UIFactionListNew.h"
#include "manager/ui/uimain/faction/UIFactionListNew01.h"
#include "manager/ui/uimain/faction/UIFactionListNewLogic.h"
#include "manager/ui/uimain/faction/UIFactionListNewTips.h"

using namespace guildwin;
using items_test::int16;
using items_test::int32;
using testsupport::WireBytes;

namespace {

// The names carry the id, so a label such as "Master9" tells which guild is shown. The two sums
// have fractions that round in opposite directions: 1234.4 is shown as 1234 and 56.6 as 57. A
// beast of 0 makes the beast box raise no tips, and 255 is the war byte shown as "None".
FactionProfile guildProfile(int id, int beast = 0, int war = 255) {
    FactionProfile profile;
    profile.m_nFactionID = id;
    profile.m_strFactionName = "Guild" + std::to_string(id);
    profile.m_strMasterName = "Master" + std::to_string(id);
    profile.m_nPlayerCount = 12;
    profile.m_nPlayerCountMax = 40;
    profile.m_nFactionLv = 3;
    profile.m_dGameMoney = 1234.4;
    profile.m_dProsperous = 56.6;
    profile.m_nGuardianAnimalID = beast;
    // The field is one byte, so a war argument outside 0 to 255 would wrap.
    profile.m_nWarRanking = static_cast<uint8_t>(war);
    profile.m_nRanking = id;
    return profile;
}

// Plays the server's part for the list: a test raises the page answers by hand, then reads the
// logic, the view and the cells.
class GuildListTest : public GuildWindowTest {
protected:
    void SetUp() override {
        GuildWindowTest::SetUp();
        for (const char* name : {"Faction/UIFactionListNew", "Faction/UIFactionListNew01"})
            testsupport::writeStandinLayout(temp, name);
    }
    UIFactionListNewLogic& list() const {
        return logic<UIFactionListNewLogic>(UIFactionListNewLogic::UILOGIC_SLOT);
    }
    // Looks the window up afresh and gives null once it has closed, so call it again after a close
    // instead of keeping the pointer.
    static UIFactionListNew* view() { return open<UIFactionListNew>(UIFactionListNewLogic::kWindowID); }
    // Page `page` of `pageCount` holding guilds first .. first + count - 1.
    static void answerPage(int page, int pageCount, int first, int count, int beast = 0) {
        FactionProfileList guilds;
        for (int i = 0; i < count; ++i)
            guilds.m_vecList.push_back(guildProfile(first + i, beast));
        guilds.m_nCount = count;
        // The event points at the local list, which is gone when this function returns. Whatever
        // the later checks read must have been taken over while raise runs.
        Events::EVENTPARAM param(&guilds);
        // Slot 1 is the page, counted from 1, and slot 2 the number of pages: answerPage(2, 3, 7,
        // 6) delivers guilds 7 to 12 as page 2 of 3.
        param.nParam1[1] = page;
        param.nParam1[2] = pageCount;
        raise(UIFactionListNewLogic::kPageEvent, &param);
    }
    // Asks the logic for a cell directly, as the table does when it draws one, so a missing page
    // is requested as a side effect. The cell is stored before the cast, so drawn.back() is the
    // cell of the latest draw even when null is returned for a cell of another type.
    UIFactionListNew01* draw(unsigned int index) {
        engine::TableViewCell* cell = list().tableCellAtIndex(view()->getTable(), index);
        drawn.push_back(engine::RefPtr<engine::TableViewCell>(cell));
        auto* holder = dynamic_cast<UIFactionListNew01TableViewCell*>(cell);
        return holder ? holder->getContent() : nullptr;
    }
    // Holds a reference to the cells drawn, which keeps the content pointers handed out by draw()
    // valid until the test ends.
    std::vector<engine::RefPtr<engine::TableViewCell>> drawn;
};

} // namespace

TEST_F(GuildListTest, PagesAreAskedOnceAndTheFirstAnswerSelectsItsFirstGuild) {
    WalkServer server;
    // Takes the player out of the fixture's guild. Without this the apply button would be off.
    joinGuild(-1, 0);
    raise(UIFactionListNewLogic::kOpenEvent);
    ASSERT_NE(view(), nullptr);
    ASSERT_TRUE(view()->isVisible());
    EXPECT_EQ(server.bodies(51031).size(), 1u);
    // A page stays in this set from its request until its answer, and a page in the set is not
    // asked again. That is why drawing cell 0 next sends nothing.
    EXPECT_EQ(list().getRequestedPages(), std::set<int>{1});
    draw(0);
    EXPECT_EQ(server.bodies(51031).size(), 1u) << "page 1 is pending";

    answerPage(1, 3, 1, 6);
    // The count comes from the number of pages, not from the guilds received: 3 pages of 6 cells
    // make 18, though only 6 guilds are stored so far.
    EXPECT_EQ(list().numberOfCellsInTableView(view()->getTable()), 18u);
    EXPECT_EQ(list().getSelectedFactionID(), 1);
    // Selecting a guild whose record is stored asks the server for its details by id, so the first
    // answer leads to one request for guild 1.
    EXPECT_EQ(server.bodies(51033), std::vector<std::string>{WireBytes().i32(1)});
    EXPECT_EQ(view()->getLevelLabel()->getString(), "3");
    EXPECT_EQ(view()->getMasterLabel()->getString(), "Master1");
    EXPECT_EQ(view()->getMemberLabel()->getString(), "12/40");
    EXPECT_EQ(view()->getCopperLabel()->getString(), "1234");
    EXPECT_EQ(view()->getBoomLabel()->getString(), "57");
    EXPECT_EQ(view()->getBoxText(0)->getString(), "Lv3 bonus");
    EXPECT_EQ(view()->getBoxText(2)->getString(), "None") << "war byte 255";
    EXPECT_EQ(view()->getBoxText(3)->getString(), "3 realm");
    EXPECT_TRUE(view()->getApplyBtn()->isEnabled());

    UIFactionListNew01* first = draw(0);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isValidUI());
    EXPECT_EQ(first->getName()->getString(), "Guild1");
    EXPECT_TRUE(first->getSelectFlag()->isVisible());
    // The second cell is dereferenced unchecked because page 1 is stored, so the row exists.
    EXPECT_FALSE(draw(1)->getSelectFlag()->isVisible());

    // 14 guilds: page 3 holds two, cells 15 to 18 stay blank and ask it again once answered.
    answerPage(2, 3, 7, 6);
    answerPage(3, 3, 13, 2);
    // Cell indices start at 0. Index 13 lies on page 13 / 6 + 1 = 3 at position 1, which is guild
    // 14; index 14 is position 2, past the two guilds stored there.
    EXPECT_TRUE(draw(13)->isValidUI());
    EXPECT_FALSE(draw(14)->isValidUI());
    // The answers took pages 1 and 2 out of the set. Page 3 left it too, and drawing blank cell 14
    // put it back.
    EXPECT_EQ(list().getRequestedPages(), std::set<int>{3});
    draw(17);
    const std::size_t asked = server.bodies(51031).size();
    // One request for page 1 on opening and one for page 3 from cell 14. Cell 17 is on page 3 as
    // well and adds none while that request is pending.
    EXPECT_EQ(asked, 2u);
    list().getPageInfo(4);
    list().getPageInfo(0);
    EXPECT_EQ(server.bodies(51031).size(), asked) << "no page outside 1 to 3";

    // A second opening hides it; the stores stay until it closes.
    raise(UIFactionListNewLogic::kCloseEvent);
    // The logic outlives its window, so its stores can still be read here. They must be empty,
    // with -1 for no selection, or the next opening would start from old pages.
    EXPECT_EQ(view(), nullptr);
    EXPECT_TRUE(list().getPages().empty());
    EXPECT_TRUE(list().getRequestedPages().empty());
    EXPECT_EQ(list().getSelectedFactionID(), -1);
}

TEST_F(GuildListTest, TouchesMoveTheSelectionAndBoxesRaiseTheirTips) {
    WalkServer server;
    joinGuild(-1, 0);
    raise(UIFactionListNewLogic::kOpenEvent);
    answerPage(1, 1, 1, 2);
    UIFactionListNew01* second = draw(1);
    // The touched cell is the one draw(1) has just stored. Index 1 holds guild 2, so the selection
    // moves from 1 to 2.
    list().tableCellTouched(view()->getTable(), drawn.back().get());
    EXPECT_EQ(list().getSelectedFactionID(), 2);
    EXPECT_TRUE(second->getSelectFlag()->isVisible());
    EXPECT_EQ(view()->getMasterLabel()->getString(), "Master2");
    // The condition runs before either branch, so drawn.back() is already the cell for index 4.
    // The page holds two guilds, which leaves that cell blank.
    list().tableCellTouched(view()->getTable(), draw(4) ? drawn.back().get() : nullptr);
    EXPECT_EQ(list().getSelectedFactionID(), 2) << "a blank cell changes nothing";

    Raised events({UIFactionListNewLogic::kLevelTipsEvent, UIFactionListNewLogic::kBeastTipsEvent,
                   UIFactionListNewLogic::kMijingTipsEvent});
    for (const char* box : {"onClickFactionListNewAttrBtn01:", "onClickFactionListNewAttrBtn02:",
                            "onClickFactionListNewAttrBtn03:", "onClickFactionListNewAttrBtn04:"})
        press(*view(), box);
    // The order is that of the presses: box 1 raises 55 and box 4 raises 61, with nothing from the
    // two between them.
    EXPECT_EQ(events.order, (std::vector<int>{55, 61})) << "beast 0 and box 3 raise nothing";
    // The payload is the guild's level, 3, and not the id of the selected guild, which is 2.
    EXPECT_EQ(events.payloads[0].nParam1[0], 3);

    // The application names the guild selected by touch, not the first one of the list.
    press(*view(), "onClickFactionListNewApplyJoinBtn:");
    EXPECT_EQ(server.bodies(51039), std::vector<std::string>{WireBytes().i32(2)});
}

TEST_F(GuildListTest, TouchingAGuildTakesTheHighlightOffTheOneBefore) {
    WalkServer server;
    joinGuild(-1, 0);
    raise(UIFactionListNewLogic::kOpenEvent);
    answerPage(1, 1, 1, 3);
    engine::TableView* table = view()->getTable();
    // Reads the cells the table itself shows, unlike draw(), which asks the logic for one. The
    // result is null when the table has no cell at that index.
    auto rowAt = [&](unsigned int index) -> UIFactionListNew01* {
        auto* holder = dynamic_cast<UIFactionListNew01TableViewCell*>(table->cellAtIndex(index));
        return holder ? holder->getContent() : nullptr;
    };
    // The rows are fetched once and read again after every touch, so a touch has to change the
    // flags on these same cells. Rebuilding the table's cells on a touch would leave these
    // pointers behind.
    UIFactionListNew01* rows[] = {rowAt(0), rowAt(1), rowAt(2)};
    for (UIFactionListNew01* row : rows)
        ASSERT_NE(row, nullptr) << "the table shows its three guilds";
    EXPECT_TRUE(rows[0]->getSelectFlag()->isVisible()) << "the first answer selects its first guild";
    // Row 0 starts out selected, so the order 1, 2, 0 makes every touch a real move, both down the
    // list and back up. Row i holds guild i + 1.
    for (int touched : {1, 2, 0}) {
        SCOPED_TRACE(touched);
        list().tableCellTouched(table, table->cellAtIndex(static_cast<unsigned int>(touched)));
        EXPECT_EQ(list().getSelectedFactionID(), touched + 1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(rows[i]->getSelectFlag()->isVisible(), i == touched) << "row " << i;
    }
}

TEST_F(GuildListTest, WithAGuildApplyIsOffAndOnlyTells) {
    WalkServer server;
    // No joinGuild call comes first, so the player still has the fixture's guild.
    raise(UIFactionListNewLogic::kOpenEvent);
    answerPage(1, 1, 1, 1);
    EXPECT_FALSE(view()->getApplyBtn()->isEnabled());
    // press reaches the handler although the button is disabled, so the handler has to refuse by
    // itself: it shows the tip and sends no application.
    press(*view(), "onClickFactionListNewApplyJoinBtn:");
    EXPECT_TRUE(showsTip("In a guild"));
    EXPECT_TRUE(server.bodies(51039).empty());
}

TEST_F(GuildListTest, APreselectedGuildOnALaterPageWaitsForItsPage) {
    WalkServer server;
    Events::EVENTPARAM param;
    // Guild 9 is the ninth in the list, index 8, which falls on page 8 / 6 + 1 = 2. The answer for
    // page 1 therefore cannot supply its record.
    param.nParam1[0] = 9;
    raise(UIFactionListNewLogic::kPreselectEvent, &param);
    answerPage(1, 2, 1, 6);
    // The preselected id is kept although its record is not stored yet, and the first answer does
    // not replace it with guild 1.
    EXPECT_EQ(list().getSelectedFactionID(), 9);
    EXPECT_EQ(view()->getMasterLabel()->getString(), "") << "details wait for page 2";
    EXPECT_TRUE(server.bodies(51033).empty());
    answerPage(2, 2, 7, 6);
    EXPECT_EQ(view()->getMasterLabel()->getString(), "Master9");
    // The details are asked once, for guild 9. Guild 1 was never selected, so no request for it
    // comes before.
    EXPECT_EQ(server.bodies(51033), std::vector<std::string>{WireBytes().i32(9)});
}

namespace {

class GuildListTipsTest : public GuildListTest {
protected:
    // The secret realm reward is found through a chain: the key ending in reward3 names goods
    // 4001, whose gift pack is 9, and pack 9 holds 300*4 and 301*0. An entry reads as goods id *
    // count, with semicolons between entries.
    std::string extraRows() const override {
        return "INSERT INTO t_rewards (f_id, f_key, f_value) VALUES "
               "(1, 'faction.boss.instance.range.reward3', '4001*1');"
               "INSERT INTO t_goodmodel (f_id, f_name_i18n, gift_packs_id) VALUES (4001, 'Chest', 9), "
               "(300, 'Jade', 0), (301, 'Pearl', 0);"
               "INSERT INTO t_gift_packs (f_id, f_goods) VALUES (9, '300*4;301*0');"
               "INSERT INTO t_gang (f_id, f_name, f_level, f_c3, f_attack, f_defence, f_hp) "
               "VALUES (2, 'keep', 4, 7.0, 11, 12, 13);";
    }
    void SetUp() override {
        GuildListTest::SetUp();
        for (const char* name :
             {"Faction/UIFactionListNewTips01", "Faction/UIFactionListNewTips04", "Action/UIItemAction1"})
            testsupport::writeStandinLayout(temp, name);
    }
    // The number goes in the first slot and its meaning depends on the event: a guild level for
    // the level tips, the reward's number for the secret realm tips.
    static void openTips(int event, int number) {
        Events::EVENTPARAM param;
        param.nParam1[0] = number;
        raise(event, &param);
    }
};

} // namespace

TEST_F(GuildListTipsTest, TheLevelTipsToggleAndALevelWithoutARowKeepsTheLayoutsTexts) {
    openTips(UIFactionListNewLogic::kLevelTipsEvent, 2);
    auto* tips = open<UIFactionListNewTips01>(UIFactionListNewTips01Logic::kWindowID);
    ASSERT_NE(tips, nullptr);
    EXPECT_TRUE(tips->isVisible());
    EXPECT_EQ(tips->getLabel(0)->getString(), "0");
    openTips(UIFactionListNewLogic::kLevelTipsEvent, 2);
    EXPECT_FALSE(tips->isVisible()) << "a second open hides";
    // Event 56 takes the window out of the registry, so tips must be looked up again before its
    // next use. Hiding by a second open had left it registered.
    raise(56);
    EXPECT_EQ(open<UIFactionListNewTips01>(UIFactionListNewTips01Logic::kWindowID), nullptr);

    openTips(UIFactionListNewLogic::kLevelTipsEvent, 9);
    tips = open<UIFactionListNewTips01>(UIFactionListNewTips01Logic::kWindowID);
    ASSERT_NE(tips, nullptr);
    // "-" is the text the layout came with; with no row to read, the label is left as it was.
    EXPECT_EQ(tips->getLabel(0)->getString(), "-") << "no row for level 9";
    raise(55);
    EXPECT_TRUE(tips->isVisible()) << "an open without a payload is ignored";
}

TEST_F(GuildListTipsTest, TheLevelTipsShowTheRowsBonusesAndItsLevel) {
    // The number is matched with f_level and not with f_id: 4 finds the row whose f_id is 2.
    openTips(UIFactionListNewLogic::kLevelTipsEvent, 4);
    auto* tips = open<UIFactionListNewTips01>(UIFactionListNewTips01Logic::kWindowID);
    ASSERT_NE(tips, nullptr);
    const char* shown[] = {"11", "12", "13", "Lv4 bonus"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tips->getLabel(i)->getString(), shown[i]) << "label " << i;
}

TEST_F(GuildListTipsTest, TheSecretRealmTipsShowTheRewardsAndHideAZeroCount) {
    openTips(UIFactionListNewLogic::kMijingTipsEvent, 3);
    auto* tips = open<UIFactionListNewTips04>(UIFactionListNewTips04Logic::kWindowID);
    ASSERT_NE(tips, nullptr);
    ASSERT_NE(tips->getSlot(0), nullptr);
    EXPECT_TRUE(tips->getSlot(0)->getIcon()->isVisible());
    EXPECT_EQ(tips->getName(0)->getString(), "Jade");
    EXPECT_TRUE(tips->getSlot(0)->getNumLabel()->isVisible());
    // A count of 0 hides the number but keeps the icon, so the second reward can still be seen.
    EXPECT_TRUE(tips->getSlot(1)->getIcon()->isVisible());
    EXPECT_FALSE(tips->getSlot(1)->getNumLabel()->isVisible()) << "count 0";
    // The pack has two entries, so the slots from index 2 on show neither icon nor name.
    EXPECT_FALSE(tips->getSlot(2)->getIcon()->isVisible());
    EXPECT_FALSE(tips->getName(3)->isVisible());
}

namespace {

constexpr int kBeast = 7;
constexpr int kRing = 7002;
// The second jade point, asked under 16.
constexpr int kRingPoint = 15;

// The beast tips over the guild list's fixture: beast 7 gives two free
// rewards (goods, not equipment) and a ring as its paid one.
class GuildBeastTipsTest : public GuildListTest {
protected:
    // The ring differs from the goods in f_kind, 2 against 1, and in its f_position of 15, the
    // point where the comparison test puts the worn ring.
    std::string extraRows() const override {
        return "INSERT INTO t_faction_shen_shou (f_id, f_name, f_reward0, f_reward1) VALUES "
               "(7, 'Tortoise', '300*4;301*2', '7002*1');"
               "INSERT INTO t_goodmodel (f_id, f_name_i18n, f_kind, f_position) VALUES (300, 'Jade', 1, 0), "
               "(301, 'Pearl', 1, 0), (7002, 'Ring', 2, 15);";
    }
    void SetUp() override {
        GuildListTest::SetUp();
        for (const char* name : {"Faction/UIFactionListNewTips02", "Action/UIItemActionClick"})
            testsupport::writeStandinLayout(temp, name);
    }
    // The window is looked up after the event, so a null result means that the event made none.
    static UIFactionListNewTips02* openBeast(int beast) {
        Events::EVENTPARAM param;
        param.nParam1[0] = beast;
        raise(UIFactionListNewLogic::kBeastTipsEvent, &param);
        return open<UIFactionListNewTips02>(UIFactionListNewTips02Logic::kWindowID);
    }
    static void click(UIItemActionClick* slot) {
        slot->onClickButtonCallBack_UIClickBtn01(nullptr, engine::kControlEventTouchUpInside);
    }
    // A look-up answer as the look-up handler raises it: 31 first, 30 when
    // nobody took 31.
    static void answer(int position) {
        // The reference keeps the record alive over both raises, since the parameter holds a bare
        // pointer.
        const engine::RefPtr<EquipDynamicInfo> info(EquipDynamicInfo::create());
        info->position = static_cast<int16_t>(position);
        Events::EVENTPARAM param;
        param.pParam[0] = info.get();
        // A result of 0 means that nobody took event 31. If it was taken, 30 is not raised, so one
        // answer serves one listener.
        if (Events::EventInterface::ExecuteCallbackEvent(31, &param) == 0)
            Events::EventInterface::ExecuteCallbackEvent(30, &param);
    }
};

} // namespace

TEST_F(GuildBeastTipsTest, TheFreeAndPaidRewardsFillTheirSlotsAndShorterListsLeaveSlotsEmpty) {
    UIFactionListNewTips02* tips = openBeast(-1);
    ASSERT_NE(tips, nullptr);
    ASSERT_EQ(tips->getFreeSlots().size(), 4u);
    ASSERT_EQ(tips->getCostNames().size(), 4u);
    EXPECT_TRUE(tips->getFreeNames()[0]->isVisible()) << "no beast row: the layout as it is";
    EXPECT_EQ(tips->getFreeNames()[0]->getString(), "");
    // Event 58 removes the window, so the next open starts from a new view and not from the one
    // just checked.
    raise(58);
    ASSERT_EQ(open<UIFactionListNewTips02>(UIFactionListNewTips02Logic::kWindowID), nullptr);

    tips = openBeast(kBeast);
    ASSERT_NE(tips, nullptr);
    const std::vector<std::string> free = {"Jade", "Pearl"};
    // The free list '300*4;301*2' has two entries for four slots, so indices 0 and 1 are filled
    // and 2 and 3 are empty.
    for (std::size_t i = 0; i < 4; ++i) {
        UIItemActionClick* slot = tips->getFreeSlots()[i];
        engine::LabelTTF* name = tips->getFreeNames()[i];
        EXPECT_EQ(slot->getIcon()->isVisible(), i < 2) << i;
        EXPECT_EQ(name->isVisible(), i < 2) << i;
        if (i < 2) {
            EXPECT_EQ(name->getString(), free[i]);
        }
    }
    EXPECT_EQ(tips->getFreeSlots()[1]->getNumLabel()->getString(), "2");
    EXPECT_EQ(tips->getCostNames()[0]->getString(), "Ring");
    EXPECT_FALSE(tips->getCostNames()[1]->isVisible());
    EXPECT_FALSE(tips->getCostSlots()[1]->getIcon()->isVisible());
    press(*tips, "onClickFactionListNewTips02CloseBtn:");
    EXPECT_EQ(open<UIFactionListNewTips02>(UIFactionListNewTips02Logic::kWindowID), nullptr);
}

TEST_F(GuildBeastTipsTest, QuickClicksOnAGoodsRewardGiveOneItemTip) {
    WalkServer server;
    UIFactionListNewTips02* tips = openBeast(kBeast);
    ASSERT_NE(tips, nullptr);
    items_test::Heard heard({198, 199});
    // Both clicks come before any answer. Each sends its own request, but the second click must
    // not add a second listener, or one answer would open two tips.
    click(tips->getFreeSlots()[0]);
    click(tips->getFreeSlots()[1]);
    EXPECT_EQ(server.bodies(50131), (std::vector<std::string>{int32(300) + int16(0), int32(301) + int16(0)}));
    EXPECT_TRUE(server.bodies(50101).empty()) << "goods need no worn counterpart";
    auto& beast = logic<UIFactionListNewTips02Logic>(UIFactionListNewTips02Logic::UILOGIC_SLOT);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(
                  30, &beast, static_cast<Events::EVENT_EXE>(&UIFactionListNewTips02Logic::onLookUpEvent)),
              1)
        << "one pending look-up";
    // The first answer uses up the pending look-up, so the second finds no listener and raises
    // nothing. The tip is for 301, the reward clicked last.
    answer(0);
    answer(0);
    ASSERT_EQ(heard.raises.size(), 1u);
    EXPECT_EQ(heard.raises[0], (items_test::Raise{198, 1, 301, 0}));
    click(tips->getFreeSlots()[2]);
    EXPECT_EQ(server.bodies(50131).size(), 2u) << "an empty slot asks nothing";

    // A failed look-up shows nothing and ends the pending tip.
    click(tips->getFreeSlots()[0]);
    // No record is set in this parameter, which is how a failed look-up arrives. It still ends the
    // pending look-up, so the good answer after it comes too late and the count stays at 1.
    Events::EVENTPARAM failed;
    Events::EventInterface::ExecuteCallbackEvent(30, &failed);
    answer(0);
    EXPECT_EQ(heard.raises.size(), 1u);
}

TEST_F(GuildBeastTipsTest, AnEquipmentRewardAsksForTheOwnWornPieceAndComparesWithIt) {
    WalkServer server;
    put(GOODS_TYPE_BODY, kRingPoint, kRing);
    UIFactionListNewTips02* tips = openBeast(kBeast);
    ASSERT_NE(tips, nullptr);
    items_test::Heard heard({198, 199});
    // One click on equipment sends two requests: one for the player's own piece at the ring's
    // point and one for the reward itself.
    click(tips->getCostSlots()[0]);
    EXPECT_EQ(server.bodies(50101), std::vector<std::string>{int32(own->getID()) + int16(16) + int32(0)});
    EXPECT_EQ(server.bodies(50131), std::vector<std::string>{int32(kRing) + int16(0)});
    // The order matters. The first answer is taken by 31 as the worn piece and raises no tip; the
    // second falls through to 30 as the reward and opens the comparison, event 199.
    answer(kRingPoint);
    EXPECT_TRUE(heard.raises.empty()) << "the own answer is taken by event 31";
    answer(kRingPoint);
    ASSERT_EQ(heard.raises.size(), 1u);
    EXPECT_EQ(heard.raises[0].id, 199);
    EXPECT_EQ(heard.raises[0].a, 6) << "compared with the worn ring";
}
