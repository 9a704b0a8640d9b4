// The guardian beast altar and its summon popup, and the secret realm's
// opening-time popup, own-damage panel and damage ranking, over the HUD with
// their stand-in layouts and a loopback game server.
#include <string>
#include <vector>

#include "GuildWindowFixture.h"
#include "Packets/ActivityScene/ZhenmotaLists.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/faction/FactionTool.h"
#include "manager/map/GameMap.h"
#include "manager/ui/uimain/faction/UIFactionAnimalAltar.h"
#include "manager/ui/uimain/faction/UIFactionCallAnimal.h"
#include "manager/ui/uimain/faction/UIFactionMijingDamageRanking.h"
#include "manager/ui/uimain/faction/UIFactionMijingMyDamage.h"
#include "manager/ui/uimain/faction/UIFactionMijingSetTime.h"
#include "support/BoneAnimations.h"

using namespace guildwin;
using testsupport::WireBytes;

namespace {

// Row id of the one level 2 beast in extraRows(). show() sends it for the altar, and the popup
// must arrive at the same id when it is asked for the level after 1.
constexpr int kBeast = 7;
constexpr int kWorshipItem = 5001;
// The default owner in Beast. The progress test sets 99 instead to see the homing and renew
// buttons disappear for a player who doesn't own the beast.
constexpr int kOwnId = 5;

// Answers the bag's count question (event 11) for the worship item.
class Bag : public engine::Ref {
public:
    // Registered for the lifetime of the object, so a test has the count question answered simply
    // by declaring a Bag before it opens the altar.
    Bag() {
        Events::EventInterface::PushCallbackEvent(11, this, static_cast<Events::EVENT_EXE>(&Bag::onEvent));
    }
    // A Bag lives on a test's stack, so its registration has to go before its storage does;
    // otherwise a later event 11 would call into a dead object.
    ~Bag() override { Events::EventInterface::DelCallbackEventByObject(this); }
    // The question and its answer share one parameter: the item id is read from slot 0 and the
    // count is written back to slot 1. With the default count, 5001 gives 4 and an id such as 4001
    // gives 0.
    int onEvent(Events::EventInfo& info) {
        info.executeParam->nParam1[1] = info.executeParam->nParam1[0] == kWorshipItem ? count : 0;
        return 1;
    }
    // Changing this raises no event, so an open altar goes on showing the old number until event
    // 13 names the worship item.
    int count = 4;
};

class GuildBeastTest : public GuildWindowTest {
protected:
    // Besides returning the rows, this writes the bone layouts into temp, so that folder has to
    // exist by the time it is called. In each beast row f_reward1 is the list of a paid worship
    // and f_reward0 that of a free one; entries are id*count, separated by semicolons.
    std::string extraRows() const override {
        std::string bones;
        // The three ids are the ones the beast rows name: 71 as f_animation_id, 72 and 73 as
        // f_animation1 and f_animation2. An id added to a row needs its bone here too.
        for (int id : {71, 72, 73}) {
            // One name serves both the file on disk and the database row, which have to agree for
            // the animation to be found.
            const std::string file = "bone" + std::to_string(id) + ".ccbi";
            testsupport::writeBoneLayout(temp, "bones/" + file, std::to_string(id), 1, true);
            bones += testsupport::boneRowSql({id, file});
        }
        // Beast 7 alone at level 2, beasts 8 and 9 at level 3.
        return bones +
               "INSERT INTO t_faction_shen_shou (f_id, f_name, f_animation_id, f_level, f_item_id, "
               "f_item_count, f_reward1, f_reward0, f_animation1, f_animation2) VALUES "
               "(7, 'Tortoise', 71, 2, 5001, 3, '4003*5', '4001*1;4002*2', 72, 73), "
               "(8, 'Crane', 71, 3, 5001, 1, '', '4002*6', 72, 73), (9, 'Tiger', 71, 3, 5001, 1, '', '', 72, "
               "73);"
               "INSERT INTO t_goodmodel (f_id, f_name_i18n) VALUES (5001, 'Incense'), (4001, 'Pearl'), "
               "(4002, 'Jade'), (4003, 'Amber');";
    }
    // The layouts have to be on disk before a test raises an open event, so they are written here
    // and not in the tests. The two Action layouts belong to the reward and cost item slots inside
    // the windows.
    void SetUp() override {
        GuildWindowTest::SetUp();
        db().initResourceTable();
        for (const char* name : {"Faction/UIFactionAnimalAltar", "Faction/UIFactionCallAnimal",
                                 "Action/UIItemActionClick", "Action/UIItemAction1"})
            testsupport::writeStandinLayout(temp, name);
    }
    // One altar state as the server would report it, by default 0 of 10 done, owned by the player,
    // not yet home, with a free worship left. A test sets just the fields it is about and hands
    // the rest on unchanged.
    struct Beast {
        int done = 0;
        int target = 10;
        int owner = kOwnId;
        int home = 0;
        int freeOpen = 1;
        int freeLeft = 1;
        int animation = 0;
    };
    static UIFactionAnimalAltar* altar() {
        return open<UIFactionAnimalAltar>(UIFactionAnimalAltarLogic::kWindowID);
    }
    // Null once the popup is closed, but a popup that is merely hidden is still returned. That is
    // why the tests check isVisible() as well as the pointer.
    static UIFactionCallAnimal* summon() {
        return open<UIFactionCallAnimal>(UIFactionCallAnimalLogic::kWindowID);
    }
    // Raises the open event with a whole state. On an altar that is already open it refreshes the
    // same window rather than hiding it, which the tests use to step through several states.
    static UIFactionAnimalAltar* show(const Beast& b) {
        Events::EVENTPARAM param;
        // The position is the meaning here: beast, level, free flag, free worships left, target,
        // done, owner, home, animation. Target comes before done, the reverse of their order in
        // Beast, and the fixed 2 matches beast 7's f_level.
        const int values[] = {kBeast, 2,       b.freeOpen, b.freeLeft, b.target,
                              b.done, b.owner, b.home,     b.animation};
        // The bound has to equal the length of values; a field added to the array without raising
        // it would not be sent.
        for (int i = 0; i < 9; ++i)
            param.nParam1[i] = values[i];
        raise(UIFactionAnimalAltarLogic::kOpenEvent, &param);
        return altar();
    }
    // Takes the level of the present beast, not the one wanted: the popup offers the next level,
    // so 1 leads to the level 2 beast and 0 to level 1, which has no rows.
    static UIFactionCallAnimal* openSummon(int level) {
        Events::EVENTPARAM param;
        param.nParam1[0] = level;
        raise(UIFactionCallAnimalLogic::kOpenEvent, &param);
        return summon();
    }
    // An animation is recognised by its tag on the node it was attached to, so the same check
    // works for the standing beast on the icon and for the worship animation on getJibai().
    static bool playing(engine::Node* node) {
        return node->getChildByTag(FactionTool::kGuardianAnimalTag) != nullptr;
    }
};

} // namespace

// The bar is done divided by target, capped at full, and the needed count is the difference, not
// below zero: 3 of 12 gives 0.25 and 9, while 15 of 10 gives 1 and 0. A target of 0 must give an
// empty bar and not a division by zero.
TEST_F(GuildBeastTest, TheBarNeededCountButtonsAndPicturesFollowTheProgressHomeAndOwner) {
    // The last four columns separate the conditions. Worship needs something left to do, homing a
    // finished beast that is not home and is the player's own, renew a beast at home with the same
    // owner, and the pictures only that it is not home.
    const struct {
        int done, target, home, owner;
        float scale;
        const char* needed;
        bool worship, homing, renew, pictures;
    } cases[] = {
        {0, 0, 0, kOwnId, 0.0f, "0", false, true, false, true},
        {3, 12, 0, kOwnId, 0.25f, "9", true, false, false, true},
        {15, 10, 0, kOwnId, 1.0f, "0", false, true, false, true},
        {10, 10, 1, kOwnId, 1.0f, "0", false, false, true, false},
        {10, 10, 1, 99, 1.0f, "0", false, false, false, false},
        {10, 10, 0, 99, 1.0f, "0", false, false, false, true},
    };
    // The altar isn't closed between cases, so each one also proves that what the case before it
    // showed or hid is set again.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.done) + "/" + std::to_string(c.target) + " home " +
                     std::to_string(c.home) + " owner " + std::to_string(c.owner));
        Beast b;
        b.done = c.done;
        b.target = c.target;
        b.home = c.home;
        b.owner = c.owner;
        UIFactionAnimalAltar* window = show(b);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible());
        EXPECT_FLOAT_EQ(window->getProgressBar()->getScaleX(), c.scale);
        EXPECT_EQ(window->getRemainingQuantity()->getString(), c.needed);
        EXPECT_EQ(window->getWorshipBtn()->isEnabled(), c.worship);
        EXPECT_EQ(window->getHomingBtn()->isVisible(), c.homing);
        EXPECT_EQ(window->getNewBtn()->isVisible(), c.renew);
        EXPECT_EQ(window->getIcon()->isVisible(), c.pictures);
        EXPECT_EQ(window->getNameIcon()->isVisible(), c.pictures);
        EXPECT_EQ(playing(window->getIcon()), c.pictures);
        // The cost comes from f_item_count of beast 7 and must not move with the progress, so it
        // is the same in all the cases.
        EXPECT_EQ(window->getCostItemNumber()->getString(), "3");
        EXPECT_FALSE(window->getBuyingBtn()->isVisible());
    }
    raise(UIFactionAnimalAltarLogic::kCloseEvent);
    EXPECT_EQ(altar(), nullptr);
}

// With no free worship left the altar shows list 1 and sends 1; with one left it shows list 0 and
// sends 0. The number in the request therefore names the list the player was looking at.
TEST_F(GuildBeastTest, AWorshipIsFreeOnlyWhileOneIsLeftAndPicksItsRewardList) {
    WalkServer server;
    Beast paid;
    paid.freeLeft = 0;
    UIFactionAnimalAltar* window = show(paid);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getFreeNumber()->getString(), "0");
    EXPECT_EQ(window->getRewardSlots()[0]->getNumLabel()->getString(), "5") << "list 1: Amber*5";
    // List 1 holds a single entry, so the second slot has to be emptied.
    EXPECT_FALSE(window->getRewardSlots()[1]->getIcon()->isVisible());
    press(*window, "onClickFactionAnimalAltarWorshipBtn:");

    Beast free;
    // Refreshes the open altar, so the window pointer taken above stays good and the second slot
    // must fill again.
    show(free);
    EXPECT_EQ(window->getRewardSlots()[1]->getNumLabel()->getString(), "2") << "list 0: Jade*2";
    press(*window, "onClickFactionAnimalAltarWorshipBtn:");
    // The bodies are compared in sending order: first the paid worship, then the free one.
    EXPECT_EQ(server.bodies(51275), (std::vector<std::string>{WireBytes().u8(1), WireBytes().u8(0)}));
    EXPECT_EQ(altar(), window) << "worship keeps the altar";
}

TEST_F(GuildBeastTest, TheShakingWorshipAnimationEndsByItselfAndTheBagCountFollows) {
    // Has to exist before the altar opens, because the count of 4 expected below is the answer to
    // the question asked by then.
    Bag bag;
    Beast b;
    b.animation = 2;
    UIFactionAnimalAltar* window = show(b);
    ASSERT_NE(window, nullptr);
    // The map is dereferenced on the next line, so a missing one must end the test here.
    ASSERT_NE(GameMap::getExistingInstance(), nullptr);
    EXPECT_EQ(GameMap::getExistingInstance()->getLastVibration(), 5);
    EXPECT_TRUE(playing(window->getJibai()));
    // Four half-second steps let two seconds pass, enough for the worship animation to reach its
    // end. Nothing in the test stops it by hand.
    for (int i = 0; i < 4; ++i)
        frames.step(0.5f);
    EXPECT_FALSE(playing(window->getJibai())) << "its end stops the worship animation";
    EXPECT_TRUE(playing(window->getIcon())) << "the standing animation stays";

    EXPECT_EQ(window->getUseItem()->getNumLabel()->getString(), "4");
    EXPECT_EQ(window->getTxt02()->getString(), "Incense");
    bag.count = 9;
    Events::EVENTPARAM other;
    // The bag already holds 9 here. The label staying at 4 shows that event 13 is filtered by the
    // item id in slot 0 and that the count isn't asked again for a foreign item.
    other.nParam1[0] = 4001;
    raise(13, &other);
    EXPECT_EQ(window->getUseItem()->getNumLabel()->getString(), "4") << "another item";
    Events::EVENTPARAM worship;
    worship.nParam1[0] = kWorshipItem;
    raise(13, &worship);
    EXPECT_EQ(window->getUseItem()->getNumLabel()->getString(), "9");
}

// Both taps reach the server since neither has been answered yet, but the first answer uses up the
// pending look-up and the second finds nothing to show.
TEST_F(GuildBeastTest, QuickTapsOnAGoodsRewardSendOneLookUpEachAndGiveOneTip) {
    WalkServer server;
    UIFactionAnimalAltar* window = show(Beast());
    ASSERT_NE(window, nullptr);
    // Listens from before the taps, so a tip raised too early, without waiting for an answer,
    // would be counted as well.
    items_test::Heard heard({198, 199});
    window->getRewardSlots()[0]->onClickButtonCallBack_UIClickBtn01(nullptr,
                                                                    engine::kControlEventTouchUpInside);
    window->getRewardSlots()[0]->onClickButtonCallBack_UIClickBtn01(nullptr,
                                                                    engine::kControlEventTouchUpInside);
    // Slot 0 holds the first entry of list 0, the pearl 4001, because the default Beast still has
    // a free worship.
    EXPECT_EQ(server.bodies(50131), std::vector<std::string>(2, WireBytes().i32(4001).i16(0)));
    // The event carries a bare pointer, so this reference keeps the info alive through both
    // answers.
    const engine::RefPtr<EquipDynamicInfo> info(EquipDynamicInfo::create());
    Events::EVENTPARAM answer;
    answer.pParam[0] = info.get();
    raise(30, &answer);
    raise(30, &answer);
    ASSERT_EQ(heard.raises.size(), 1u);
    EXPECT_EQ(heard.raises[0], (items_test::Raise{198, 1, 4001, 0}));
}

// The altar's beast has level 2, so the popup must come up with level 3 and start at the lower id,
// 8, with the left arrow off.
TEST_F(GuildBeastTest, NewClosesTheAltarAndThePopupPagesTheNextLevel) {
    WalkServer server;
    Beast home;
    home.done = home.target;
    home.home = 1;
    UIFactionAnimalAltar* window = show(home);
    ASSERT_NE(window, nullptr);
    press(*window, "onClickFactionAnimalAltarNewBtn:");
    EXPECT_EQ(altar(), nullptr);
    UIFactionCallAnimal* popup = summon();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->isVisible());
    // The logic outlives its window, so this reference is still used after the popup has been
    // closed and opened again.
    auto& call = logic<UIFactionCallAnimalLogic>(UIFactionCallAnimalLogic::UILOGIC_SLOT);
    EXPECT_EQ(call.getAnimalLevel(), 3);
    EXPECT_EQ(call.getGuardianAnimalID(), 8);
    EXPECT_FALSE(popup->getLeftArrow()->isEnabled());
    EXPECT_TRUE(popup->getRightArrow()->isEnabled());
    EXPECT_EQ(popup->getRewardSlots()[0]->getNumLabel()->getString(), "6");
    // Two beasts and two presses: the first goes from 8 to 9 and the second has nowhere to go and
    // must leave 9 in place.
    press(*popup, "onClickFactionCallAnimalRightArrowBtn:");
    press(*popup, "onClickFactionCallAnimalRightArrowBtn:");
    EXPECT_EQ(call.getGuardianAnimalID(), 9);
    EXPECT_TRUE(popup->getLeftArrow()->isEnabled());
    EXPECT_FALSE(popup->getRightArrow()->isEnabled());
    EXPECT_FALSE(popup->getRewardSlots()[0]->getIcon()->isVisible()) << "beast 9 has no rewards";
    press(*popup, "onClickFactionCallAnimalConfirmBtn:");
    // The request carries the id of the beast on display, not its position in the list.
    EXPECT_EQ(server.bodies(51279), std::vector<std::string>{WireBytes().i32(9)});
    EXPECT_EQ(summon(), nullptr);

    // One above the highest level offers the highest; a second 139 closes.
    popup = openSummon(3);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(call.getAnimalLevel(), 3);
    // Raised while the popup is showing, the same event hides it. The window still exists
    // afterwards, so the next check can follow the pointer.
    openSummon(3);
    EXPECT_FALSE(summon()->isVisible());

    // A one-beast list disables both arrows.
    popup = openSummon(1);
    ASSERT_NE(popup, nullptr);
    // Level 1 was passed in, the popup looks at level 2, and beast 7 is the whole list there.
    EXPECT_EQ(call.getGuardianAnimalID(), kBeast);
    EXPECT_FALSE(popup->getLeftArrow()->isEnabled());
    EXPECT_FALSE(popup->getRightArrow()->isEnabled());
    raise(UIFactionCallAnimalLogic::kCloseEvent);
    EXPECT_EQ(summon(), nullptr);
}

// Level 0 leads to level 1, for which extraRows() has no beast. With nothing chosen, confirm must
// neither send a request nor close the popup.
TEST_F(GuildBeastTest, ALevelWithoutBeastsShowsNoneAndConfirmKeepsThePopup) {
    WalkServer server;
    UIFactionCallAnimal* popup = openSummon(0);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(playing(popup->getIcon()));
    press(*popup, "onClickFactionCallAnimalConfirmBtn:");
    EXPECT_TRUE(server.bodies(51279).empty());
    ASSERT_EQ(summon(), popup);
    EXPECT_TRUE(popup->isVisible());
}

namespace {

// Fixture of the secret realm's windows. It needs reward and text rows but no beasts, so it has
// its own extraRows() and layouts.
class GuildRealmTest : public GuildWindowTest {
protected:
    // The two reward keys differ in kind as well as number: the mail key ends in 2 and the range
    // key in 3. A look-up for level 3 that ignored the kind would wrongly find seven pearls.
    std::string extraRows() const override {
        return "INSERT INTO t_language_flash (id, f_text) VALUES (100177, 'Highest level');"
               "INSERT INTO t_goodmodel (f_id, f_name_i18n) VALUES (4001, 'Pearl');"
               "INSERT INTO t_rewards (f_id, f_key, f_value) VALUES "
               "(1, 'faction.boss.instance.email.reward2', '4001*2'), "
               "(2, 'faction.boss.instance.range.reward3', '4001*7');";
    }
    void SetUp() override {
        GuildWindowTest::SetUp();
        for (const char* name : {"Faction/UIFactionMijingSetTime", "Faction/UIFactionMijingMyDamage",
                                 "Faction/UIFactionMijingDamageRanking"})
            testsupport::writeStandinLayout(temp, name);
    }
    static UIFactionMijingSetTime* setTime() {
        return open<UIFactionMijingSetTime>(UIFactionMijingSetTimeLogic::kWindowID);
    }
    static UIFactionMijingMyDamage* damage() {
        return open<UIFactionMijingMyDamage>(UIFactionMijingMyDamageLogic::kWindowID);
    }
    static UIFactionMijingDamageRanking* ranking() {
        return open<UIFactionMijingDamageRanking>(UIFactionMijingDamageRankingLogic::kWindowID);
    }
    // Slot 0 chooses the form, 0 for the guild and 1 for the tower. The guild form then takes
    // plain integers: level, damage done and damage needed for the next level, where 0 means there
    // is none.
    static void guildDamage(int level, int done, int next) {
        Events::EVENTPARAM param;
        param.nParam1[0] = 0;
        param.nParam1[1] = level;
        param.nParam1[2] = done;
        param.nParam1[3] = next;
        raise(UIFactionMijingMyDamageLogic::kOpenEvent, &param);
    }
    // Follows setTime() without a check, so it may be called only while the popup is open.
    static std::vector<bool> highlights() {
        std::vector<bool> lit;
        for (int i = 0; i < 3; ++i)
            lit.push_back(setTime()->getSelectBtn(i)->isHighlighted());
        return lit;
    }
};

} // namespace

// Opening asks the server with an empty body and marks nothing until the answer comes. Confirm
// closes the popup in either case but sends a time only if one is known.
TEST_F(GuildRealmTest, TheOpeningTimeIsAskedShownAndOnlyAChosenOneSent) {
    WalkServer server;
    raise(UIFactionMijingSetTimeLogic::kOpenEvent);
    ASSERT_NE(setTime(), nullptr);
    EXPECT_EQ(server.bodies(51167), std::vector<std::string>{""});
    EXPECT_EQ(highlights(), (std::vector<bool>{false, false, false}));
    press(*setTime(), "onClickFactionMijingSetTimeConfirmBtn:");
    EXPECT_EQ(setTime(), nullptr);
    EXPECT_TRUE(server.bodies(51161).empty()) << "no time known";

    raise(UIFactionMijingSetTimeLogic::kOpenEvent);
    Events::EVENTPARAM answer;
    // Times count from 0, so an answer of 1 lights the second button.
    answer.nParam1[0] = 1;
    raise(UIFactionMijingSetTimeLogic::kContentEvent, &answer);
    EXPECT_EQ(highlights(), (std::vector<bool>{false, true, false}));
    // Selector names count from 1 while the times count from 0: button 3 is index 2, and 2 is the
    // byte expected in the request.
    press(*setTime(), "onClickFactionMijingSetTimeSelectBtn3:");
    EXPECT_EQ(highlights(), (std::vector<bool>{false, false, true}));
    press(*setTime(), "onClickFactionMijingSetTimeConfirmBtn:");
    EXPECT_EQ(server.bodies(51161), std::vector<std::string>{WireBytes().u8(2)});
    EXPECT_EQ(setTime(), nullptr);

    // A stored time outside the three counts as none.
    raise(UIFactionMijingSetTimeLogic::kOpenEvent);
    answer.nParam1[0] = 5;
    raise(UIFactionMijingSetTimeLogic::kContentEvent, &answer);
    EXPECT_EQ(highlights(), (std::vector<bool>{false, false, false}));
    press(*setTime(), "onClickFactionMijingSetTimeConfirmBtn:");
    // The log covers the whole test, so a size of 1 means that the earlier request is still the
    // only one.
    EXPECT_EQ(server.bodies(51161).size(), 1u);
    EXPECT_EQ(setTime(), nullptr);
}

// One panel goes through three events without being closed, so titles, rewards and the collapsed
// state must each be set or kept correctly from one to the next.
TEST_F(GuildRealmTest, TheOwnDamagePanelShowsRewardsTheHighestLevelAndStaysCollapsed) {
    guildDamage(2, 1234, 0);
    UIFactionMijingMyDamage* panel = damage();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_TRUE(panel->getTitle(1)->isVisible());
    EXPECT_FALSE(panel->getTitle(2)->isVisible());
    EXPECT_EQ(panel->getCurrentDamage()->getString(), "1234");
    EXPECT_EQ(panel->getCurrentReward()->getString(), "Pearl*2") << "the mail reward of level 2";
    EXPECT_EQ(panel->getNextLvDamage()->getString(), "Highest level");
    EXPECT_EQ(panel->getNextLvReward()->getString(), "") << "level 3 has only a ranking reward";

    press(*panel, "onClickFactionMijingMyDamageZoomBtn:");
    EXPECT_FALSE(panel->getShowNode()->isVisible());
    EXPECT_TRUE(panel->getZoomBtn()->isHighlighted());
    // The figures are updated although they are out of sight: 900 replaces the highest-level text
    // while the node stays hidden.
    guildDamage(3, 50, 900);
    EXPECT_FALSE(panel->getShowNode()->isVisible()) << "a later 133 keeps it collapsed";
    EXPECT_EQ(panel->getNextLvDamage()->getString(), "900");

    // The tower's form: its title, and a reward record with no items gives none.
    Packets::ZhenmotaItemReward none;
    Packets::ZhenmotaItemReward next;
    // Ids and counts are parallel vectors, paired by position; here item 4001 goes with the count
    // 3.
    next.m_vecItemIDs = {4001};
    next.m_vecItemCounts = {3};
    // Tower damage travels as a double and is shown without its fraction, 77.4 as 77.
    double done = 77.4;
    double toNext = 100;
    Events::EVENTPARAM tower;
    // The tower form passes its values by pointer in slots 1 to 4: done, present reward, damage
    // for the next step, next reward. The locals behind them have to live until raise() returns.
    tower.nParam1[0] = 1;
    tower.pParam[1] = &done;
    tower.pParam[2] = &none;
    tower.pParam[3] = &toNext;
    tower.pParam[4] = &next;
    raise(UIFactionMijingMyDamageLogic::kOpenEvent, &tower);
    EXPECT_FALSE(panel->getTitle(1)->isVisible());
    EXPECT_TRUE(panel->getTitle(2)->isVisible());
    EXPECT_EQ(panel->getCurrentDamage()->getString(), "77");
    EXPECT_EQ(panel->getCurrentReward()->getString(), "");
    EXPECT_EQ(panel->getNextLvReward()->getString(), "Pearl*3");
    raise(UIFactionMijingMyDamageLogic::kCloseEvent);
    EXPECT_EQ(damage(), nullptr);
}

// A row is placed by its rank and not by its position in the list, so Bo, who comes first, lands
// in place 2. Ranks 0 and 11 fall outside the ten places and must be left out.
TEST_F(GuildRealmTest, TheRankingPlacesRanksOneToTenTogglesAndLeaves) {
    WalkServer server;
    FactionMijingDamageRankingList list;
    for (const auto& [rank, name] :
         std::vector<std::pair<int, std::string>>{{2, "Bo"}, {1, "Ava"}, {0, "Zero"}, {11, "Late"}}) {
        FactionMijingDamageRank row;
        row.m_nRank = static_cast<uint8_t>(rank);
        row.m_strPlayerName = name;
        // The extra 0.4 checks that the fraction is dropped: rank 1 has 1000.4 and shows 1000.
        row.m_dDamage = 1000.0 * rank + 0.4;
        list.m_vecList.push_back(row);
    }
    // The count is a separate field and has to be kept equal to the length of the vector.
    list.m_nCount = static_cast<uint8_t>(list.m_vecList.size());
    double mine = 2000.4;
    Events::EVENTPARAM param;
    param.nParam1[0] = 0;
    // The player's own rank is an integer in slot 1, while the damage and the list go by pointer
    // in slots 2 and 3.
    param.nParam1[1] = 2;
    param.pParam[2] = &mine;
    param.pParam[3] = &list;
    raise(UIFactionMijingDamageRankingLogic::kOpenEvent, &param);
    UIFactionMijingDamageRanking* window = ranking();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->getName(1)->getString(), "Ava");
    EXPECT_EQ(window->getDamage(1)->getString(), "1000");
    EXPECT_EQ(window->getName(2)->getString(), "Bo");
    // Place 10 is included, so a rank 11 squeezed into the last row would be noticed.
    for (int rank = 3; rank <= 10; ++rank)
        EXPECT_EQ(window->getName(rank)->getString(), "") << rank;
    EXPECT_EQ(window->getDamage(10)->getString(), "");
    EXPECT_EQ(window->getMyRank()->getString(), "2");
    EXPECT_EQ(window->getMyDamage()->getString(), "2000");

    // The same parameter again: the event toggles, so this one hides, and the third below shows
    // the window once more.
    raise(UIFactionMijingDamageRankingLogic::kOpenEvent, &param);
    EXPECT_FALSE(window->isVisible()) << "a second 135 closes it";

    raise(UIFactionMijingDamageRankingLogic::kOpenEvent, &param);
    ASSERT_NE(ranking(), nullptr);
    press(*ranking(), "onClickFMDRLeaveBtn:");
    // Leaving sends a request without a body and closes the window too.
    EXPECT_EQ(server.bodies(10725), std::vector<std::string>{""});
    EXPECT_EQ(ranking(), nullptr);
}
