// The NPC dialog as the HUD builds it from the stand-in layouts: the rows an
// NPC's functions and quests give, what their presses do, the quest
// dialogue with its rewards, and the hand-in request and answer.
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/npc/NpcData.h"
#include "data/task/TaskData.h"
#include "game_items/ItemFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunction.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunctionLogic.h"
#include "manager/ui/uimain/NPCfunction/UIScrollNPCFunctionItem.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/HudLayout.h"
#include "support/ImageFixtures.h"
#include "support/LayoutSource.h"
#include "support/TipsLayouts.h"

namespace {

using items_test::int32;
using testsupport::GameServerPeer;

// The rows below spell this id out as 500, in the quests and in t_npc, so the two must change
// together. Quest 60 belongs to NPC 501 and therefore never becomes a row of this dialog.
constexpr int kNpc = 500;

// Quests by id: 12 main (type 1), 40 branch (2), 41 weekly ring (5), all given here;
// 60 asks for three herbs; 70 is handed in here and asks nothing.
constexpr const char kRows[] = R"sql(
INSERT INTO t_task (f_id, f_task_id, f_type, f_functionType, f_isRepeat, f_receptionLevel, f_receptionUpLevel,
    f_beginNpc, f_endNpc, f_targetGoods, f_targetMonster, f_targetNpc, f_targetAction, f_targetHorse,
    f_premiseTask, f_loopMaxCount, f_goods, f_experience, f_copper, f_gold, f_zhenqi, f_name_i18n) VALUES
  (1, 12, 1, 0, 0, 0, 0, 500, 500, '', '', '', '', '', 0, 0, '', 0, 0, 0, 0, 'Twelve'),
  (2, 40, 2, 0, 0, 0, 0, 500, 500, '', '', '', '', '', 0, 0, '', 0, 0, 0, 0, 'Forty'),
  (3, 41, 5, 0, 0, 0, 0, 500, 500, '', '', '', '', '', 0, 10, '', 0, 0, 0, 0, 'Ring'),
  (4, 60, 2, 0, 0, 0, 0, 501, 501, '2002#3#20101_12_8_2#501', '', '', '', '', 0, 0, '', 0, 0, 0, 0, 'Herbs'),
  (5, 70, 2, 0, 0, 0, 0, 500, 500, '', '', '', '', '', 0, 0, '2003#2#0,2004#1#3', 500, 12345, 9, 0, 'Seventy');
INSERT INTO t_task_dialog VALUES (1, 12, 1, 500, 2, 'second'), (2, 12, 1, 500, 1, 'first'),
  (3, 70, 2, 500, 1, 'handed in'), (4, 41, 2, 500, 1, 'ring done');
INSERT INTO t_npc (f_id, f_x, f_y, f_map_id, f_name, f_scene_name) VALUES (500, 30, 40, 20101, 'Elder', 'Elder');
INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n) VALUES (2002, 'Herb', 'Herb'), (2003, 'Ore', 'Ore'),
  (2004, 'Gem', 'Gem');
INSERT INTO t_language_flash (id, f_text) VALUES (6314, 'Shop'), (2224, 'Dungeons'), (2399, 'Chat'),
  (100192, 'w');
)sql";

using testsupport::standinLayoutSource;

// Records raises of events (three ints and the second pointer) and answers
// the bag's visibility query (event 15) when told to.
class Raises : public engine::Ref {
public:
    // With the default of -1 no answer to the bag query is registered, which lets a test cover the
    // case where nobody replies. From 0 up, the value is the answer itself.
    Raises(std::initializer_list<int> ids, int bagVisible = -1) : m_bag(bagVisible) {
        for (int id : ids)
            Events::EventInterface::PushCallbackEvent(id, this,
                                                      static_cast<Events::EVENT_EXE>(&Raises::onEvent));
        if (bagVisible >= 0)
            Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETVISIBLE, this,
                                                      static_cast<Events::EVENT_EXE>(&Raises::onBag));
    }
    // The registrations hold this object's address, so they must go before it does; tests create
    // it on the stack, often once per loop turn.
    ~Raises() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        // An event may be raised without parameters; it is then recorded with zeros and a null
        // pointer.
        const Events::EVENTPARAM* p = info.executeParam;
        raises.push_back({info.eventID, p ? p->nParam1[0] : 0, p ? p->nParam1[1] : 0, p ? p->nParam1[2] : 0});
        // Both lists grow together in each handler, so one index describes the same raise in both.
        pointers.push_back(p ? p->pParam[1] : nullptr);
        return 1;
    }
    int onBag(Events::EventInfo& info) {
        // The query is recorded among the other raises, so a test can check that it came before
        // the shop was opened.
        raises.push_back({Events::CE_UI_PACKAGE_GETVISIBLE, 0, 0, 0});
        pointers.push_back(nullptr);
        // The answer travels back in the caller's own parameter block, so whoever raises this
        // event has to pass one.
        info.executeParam->nParam1[0] = m_bag;
        return 1;
    }
    std::vector<items_test::Raise> raises;
    std::vector<void*> pointers;

private:
    // Visibility handed to the query: 0 hidden, 1 shown, -1 when no answer is registered.
    int m_bag;
};

class NpcDialogTest : public items_test::ItemTest {
protected:
    // Layouts, pictures and rows are written before runGameScene(), because the HUD is built from
    // them. The dialog and its logic can only be fetched afterwards. A failed ASSERT here skips
    // the test body, but TearDown still runs.
    void SetUp() override {
        ItemTest::SetUp();
        testsupport::resetGameNetwork();
        for (const char* name :
             {"Action/UIItemAction1", "NPCFunction/UINPCFunction", "NPCFunction/UIScrollNPCFunction",
              "NPCFunction/UIScrollNPCFunctionItem01", "NPCFunction/UIScrollNPCFunctionItem02"})
            testsupport::writeStandinLayout(temp, name);
        temp.write("package/20130603/Resources/.keep", "");
        ASSERT_TRUE(testsupport::writeBytes(temp.file("package/20130603/Resources/WAITING.png"),
                                            testsupport::makePng(8, 8)));
        testsupport::writeHudLayout(temp);
        testsupport::writeTipsLayouts(temp);
        packageDb(kRows);
        state().guideOff = true;
        ASSERT_NE(runGameScene(), nullptr);
        hud = UIMain_0316::getExistingInstance()->getUIMainLogic();
        hud->initInterfaceState();
        // The cast gives null if the HUD holds another kind of window, and the check below then
        // stops the test before the pointer is used.
        dialog = dynamic_cast<UINPCFunction*>(hud->getUINPCFunction());
        ASSERT_NE(dialog, nullptr);
        logic = dialog->getLogic();
        ASSERT_NE(logic, nullptr);
    }
    void TearDown() override {
        testsupport::resetGameNetwork();
        // Drops the player that playerJob() may have set, so the next test starts without one.
        FightManager::purgeSharedFightManager();
        ItemTest::TearDown();
    }

    // Opens the dialog for the NPC with these lists, as reaching it does.
    void open(const std::string& functions, const std::string& tasks = "", const std::string& goods = "") {
        // The reference keeps the NPC alive until open() returns. Calling open() again on the same
        // dialog replaces the NPC, which is how the loops below run through their cases.
        engine::RefPtr<NpcItem> npc(NpcItem::createNPCItem());
        npc->m_nNpcID = kNpc;
        npc->m_strName = "Elder";
        npc->m_strDialog = "Hello";
        npc->m_strFunction = functions;
        npc->m_strTaskFunction = tasks;
        npc->m_strShopGoods = goods;
        dialog->setIsClickAndVisible(true, true);
        logic->setNPCItem(npc.get());
    }
    // Function rows are tagged from 1 and quest rows from 101. An item that exists but is hidden
    // counts as no row, so a missing, hidden or foreign child gives null alike.
    UIScrollNPCFunctionItem* row(int tag) const {
        auto* item = dynamic_cast<UIScrollNPCFunctionItem*>(
            dialog->getScrollView()->getContainer()->getChildByTag(tag));
        return item && item->isVisible() ? item : nullptr;
    }
    std::string rowText(int tag) const {
        UIScrollNPCFunctionItem* item = row(tag);
        return item ? item->getNameLabel()->getString() : "(none)";
    }
    // ASSERT_NE returns from this function only: after a null row the failure is recorded, but the
    // calling test goes on.
    static void press(UIScrollNPCFunctionItem* item) {
        ASSERT_NE(item, nullptr);
        item->onClickButtonCallBack_NPCFunctionScrollBtn1(nullptr, engine::kControlEventTouchUpInside);
    }
    // Calls the handler directly, not through a touch. A disabled button or a hidden dialog
    // therefore does not stop the call, and a second press reaches the handler's own logic.
    void confirm() {
        dialog->onClickButtonCallBack_NPCFunctionTaskConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
    }
    // The own player of a job.
    static void playerJob(int job) {
        DataManager* data = DataManager::getInstance();
        // The player is created on the first call only; later calls just change its job.
        if (!FightManager::getInstance()->getCurrentPlayer()) {
            MyPlayer* player = MyPlayer::createPlayer();
            player->initPlayer(data->m_pNetPlayerData.get(), data->getPlayerBaseAttribute());
            FightManager::getInstance()->setPlayer(player);
        }
        FightManager::getInstance()->getCurrentPlayer()->setJob(job);
    }
    static TaskData& store() { return *DataManager::getInstance()->getTaskData(); }
    // Waits for the first frame of the new connection and returns how many have arrived. Callers
    // keep that number as a baseline: frames()[before] is then the first frame their own action
    // caused.
    static std::size_t connectTo(GameServerPeer& peer) {
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        testsupport::pollSocketUntil([&] { return !peer.frames().empty(); });
        return peer.frames().size();
    }

    // Plain pointers fetched in SetUp; the fixture does not own them.
    UIMainLogic* hud = nullptr;
    UINPCFunction* dialog = nullptr;
    UINPCFunctionLogic* logic = nullptr;
};

} // namespace

TEST_F(NpcDialogTest, RowsFollowTheFunctionListFromItsEndAndQuestsOpenByType) {
    struct Case {
        const char* name;
        const char* functions;
        const char* tasks;
        // An absent row is written as "(none)" and not left empty, because the check searches for
        // the text and an empty string would be found in anything.
        std::vector<std::string> rows; // tags 1, 2, 101, 102 in that order
        // Id of the quest that opens at once, or 0 when the rows are listed instead.
        int opened;
    };
    const std::string none = "(none)";
    // Kind 19 shows how the list is walked from its end. In "19,2" the shop comes first and the
    // chat follows it. In "2,19" the chat is met first, and the shop then takes its place, so one
    // row remains. Function 1 brings in the quests: a main quest opens directly, wherever it
    // stands in the list, while others become rows from tag 101.
    const Case cases[] = {
        {"dungeon first", "2,16", "", {"Dungeons", "Shop", none, none}, 0},
        {"kind 19 stays last", "19,2", "", {"Shop", "Chat", none, none}, 0},
        {"kind 19 replaced", "2,19", "", {"Shop", none, none, none}, 0},
        {"one main quest opens", "1", "12", {none, none, none, none}, 12},
        {"the main quest wins", "1", "40,12", {none, none, none, none}, 12},
        {"no main quest: listed", "1", "40,41", {none, none, "Forty", "Ring"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.functions, c.tasks);
        const int tags[] = {1, 2, 101, 102};
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_NE(rowText(tags[i]).find(c.rows[i]), std::string::npos)
                << "tag " << tags[i] << " reads " << rowText(tags[i]);
        if (c.opened) {
            EXPECT_EQ(logic->getTaskID(), c.opened);
        }
        // The list and an opened quest exclude each other.
        EXPECT_EQ(dialog->getScrollView()->isVisible(), c.opened == 0);
    }
    // The last case only lists quests, so the label still holds the NPC's own greeting.
    EXPECT_EQ(dialog->getDialogLabel()->getString(), "Hello");
    open("1", "12");
    EXPECT_EQ(dialog->getDialogLabel()->getString(), "first") << "lines in the order of their number";
    confirm();
    EXPECT_EQ(dialog->getDialogLabel()->getString(), "second");
    EXPECT_FALSE(logic->isRewardShown()) << "an acceptable quest shows no rewards";
}

TEST_F(NpcDialogTest, RewardAmountsReadInTensOfThousands) {
    // Below 10000 the number stays as it is; from there it is divided by 10000 and keeps at most
    // one decimal: 12345 reads 1.2w, and 20000 reads 2w without ".0". The last amount does not fit
    // in 32 bits.
    const std::pair<int64_t, std::string> cases[] = {
        {9999, "9999"},  {10000, "1w"}, {12345, "1.2w"},
        {15000, "1.5w"}, {20000, "2w"}, {5000000000LL, "500000w"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(UINPCFunctionLogic::rewardText(amount), text) << amount;
}

TEST_F(NpcDialogTest, PressesSendTheDungeonRequestOrOpenTheShopAndCloseTheDialog) {
    GameServerPeer peer;
    const std::size_t before = connectTo(peer);
    open("16");
    press(row(1));
    // Frames arrive over a real socket, so the test polls for them; the next line would read past
    // the end if none had come.
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return peer.frames().size() > before; }));
    EXPECT_EQ(peer.frames()[before], GameServerPeer::payload(10711, int32(kNpc)));
    EXPECT_FALSE(dialog->isVisible());

    using R = items_test::Raise;
    struct Shop {
        const char* name;
        bool questNeedsHerb;
        int bagVisible; // -1: nobody answers
        // Expected raises in order, as id and three ints.
        std::vector<R> raised;
    };
    // The first case has the bag hidden and yet expects no query: a needed item goes straight to
    // the quick buy, with the item and the NPC as parameters. The herb stands second in the goods
    // list, so looking at the first item alone would miss it.
    const Shop shops[] = {
        {"a quest needs the herb: quick buy", true, 0, {{448, 0, 2002, kNpc}}},
        {"bag hidden: bag and shop", false, 0, {{15, 0, 0, 0}, {4, 0, 0, 0}, {419, 0, 0, 0}}},
        {"bag shown: shop", false, 1, {{15, 0, 0, 0}, {419, 0, 0, 0}}},
        {"nobody answers: shop", false, -1, {{419, 0, 0, 0}}},
    };
    for (const Shop& shop : shops) {
        SCOPED_TRACE(shop.name);
        // Quest 60 accepted in an earlier turn would turn the later cases into quick buys.
        store().delAccept(60);
        if (shop.questNeedsHerb)
            store().addAccept(60, 0);
        // Lives for one turn only, so the previous case's recorder and its bag answer are gone
        // before the next.
        Raises heard({448, 4, 419}, shop.bagVisible);
        open("2", "", "2003,2002");
        press(row(1));
        EXPECT_EQ(heard.raises, shop.raised);
        // The quick buy ends with event 448 and carries no shop, so the pointer is compared only
        // after 419. The empty check keeps back() valid.
        if (!heard.raises.empty() && heard.raises.back().id == 419) {
            EXPECT_EQ(heard.pointers.back(), logic->getShop()) << "the shop record goes with it";
        }
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(NpcDialogTest, AHandInSendsOnceFliesOneSpritePerRewardAndClearsThemOnce) {
    GameServerPeer peer;
    const std::size_t before = connectTo(peer);
    // Quest and job must be set before open(): the rows and the rewards that fit the job depend on
    // them.
    store().addAccept(70, 0);
    playerJob(3);
    open("1");
    ASSERT_NE(row(101), nullptr) << "a branch quest handed in here is listed";
    press(row(101));
    EXPECT_EQ(dialog->getDialogLabel()->getString(), "handed in");
    ASSERT_TRUE(logic->isRewardShown());
    // Experience, copper, then the item of any job and the item of job 3.
    std::vector<std::string> amounts;
    for (int i = 0; i < UINPCFunction::kRewardSlots; ++i)
        if (dialog->getRewardSlot(i)->isVisible())
            amounts.push_back(dialog->getRewardSlot(i)->getNumLabel()->getString());
    // Copper 12345 appears in its short form. The quest also has 9 gold, which gets no slot of its
    // own.
    EXPECT_EQ(amounts, (std::vector<std::string>{"500", "1.2w", "2", "1"}));

    confirm();
    confirm(); // a second press before the answer
    ASSERT_TRUE(testsupport::pollSocketUntil([&] { return peer.frames().size() >= before + 2; }));
    // The body starts with the quest id, 70, in four bytes with the high byte first.
    const std::string submit =
        GameServerPeer::payload(10263, testsupport::bytes({0, 0, 0, 70, 0xFF, 0xFF, 0, 0, 0, 0}));
    EXPECT_EQ(peer.frames()[before], submit);
    ASSERT_NE(logic->getLoading(), nullptr);
    EXPECT_TRUE(logic->getLoading()->isVisible());
    EXPECT_FALSE(dialog->isVisible());
    // Two presses must leave a single registration, or one answer would run the handler twice.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(
                  Events::CE_TASK_SUBMITSUCESS, logic,
                  static_cast<Events::EVENT_EXE>(&UINPCFunctionLogic::taskContinuousHandler)),
              1);

    Events::EVENTPARAM answer;
    // A first value of 1 means the hand-in was accepted; the refusal in the next test leaves it
    // unset.
    answer.nParam1[0] = 1;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_TASK_SUBMITSUCESS, &answer);
    // A repeated answer must add no flights: four slots are visible, so eight would mean it was
    // handled again.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_TASK_SUBMITSUCESS, &answer);
    ASSERT_EQ(logic->getFlyingRewards()->count(), 4u) << "one flight per visible slot, once";
    // Holds the sprite past its flight, so its parent can still be read after the list has let it
    // go.
    engine::RefPtr<engine::Node> first(
        dynamic_cast<engine::Node*>(logic->getFlyingRewards()->objectAtIndex(0)));
    // The sprites hang on the HUD, since the dialog is already hidden when they fly.
    EXPECT_EQ(first->getParent(), UIMain_0316::getExistingInstance());
    EXPECT_FALSE(logic->getLoading()->isVisible());
    // Seven steps of 0.05 s carry the flights past their end, where the sprites are removed and
    // the quest id is cleared.
    frames.advance(0.35, 0.05f);
    EXPECT_EQ(logic->getFlyingRewards()->count(), 0u);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(logic->getTaskID(), 0);
}

TEST_F(NpcDialogTest, ARefusedHandInAndALostConnectionReenableTheConfirmButton) {
    store().addAccept(70, 0);
    open("1");
    press(row(101));
    confirm();
    confirm();
    // No server is connected in this test, yet the loading sign appears: it follows the press and
    // not a reply.
    ASSERT_TRUE(logic->getLoading()->isVisible());
    Events::EVENTPARAM refused;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_TASK_SUBMITSUCESS, &refused);
    EXPECT_FALSE(logic->getLoading()->isVisible());
    EXPECT_TRUE(dialog->getConfirmBtn()->isEnabled());
    EXPECT_EQ(logic->getFlyingRewards()->count(), 0u);

    // The second half needs the HUD's own event handlers, which this fixture's SetUp does not
    // register.
    hud->registerEvent();
    dialog->setIsClickAndVisible(true, true);
    // Recreates the waiting state by hand, with the sign shown and the button off, so that only
    // the connection event can undo it.
    logic->showLoading();
    dialog->getConfirmBtn()->setEnabled(false);
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_NET_WHETHER_RECONNECTION);
    EXPECT_FALSE(logic->getLoading()->isVisible());
    EXPECT_TRUE(dialog->getConfirmBtn()->isEnabled());
}

// Answers the bag's item counts: three of everything.
class FullBag : public engine::Ref {
public:
    FullBag() {
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, this,
                                                  static_cast<Events::EVENT_EXE>(&FullBag::onEvent));
    }
    ~FullBag() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        // The count goes back in the second int. Three is exactly what quest 41 asks for below,
        // whichever item is queried.
        info.executeParam->nParam1[1] = 3;
        return 1;
    }
};

TEST_F(NpcDialogTest, AWeeklyRingStillAskingForAnItemOpensItsHandInWindowInsteadOfARequest) {
    GameServerPeer peer;
    const std::size_t before = connectTo(peer);
    // Must exist before open(), so that item counts asked for while the rows are built get an
    // answer.
    FullBag bag;
    store().addAccept(41, 1);
    CTaskInfo info;
    info.m_nTaskID = 41;
    // The table row of quest 41 names no goods; the item it asks for comes from this record in the
    // store.
    info.m_strTargetItem = "2002#3#20101_12_8_2#500";
    ASSERT_TRUE(store().addTaskInfoAndReward(info, CTaskReward(), 0));
    Raises heard({Events::CE_UI_TASKWEEKLOOPSUBMITEQUIP_OPEN});
    open("1");
    ASSERT_NE(row(101), nullptr);
    press(row(101));
    EXPECT_EQ(dialog->getDialogLabel()->getString(), "ring done");
    EXPECT_FALSE(logic->isRewardShown()) << "a weekly ring shows no rewards";
    for (int i = 0; i < UINPCFunction::kRewardSlots; ++i)
        EXPECT_FALSE(dialog->getRewardSlot(i)->isVisible());
    confirm();
    // The window event carries the quest id, 41, as its first int.
    EXPECT_EQ(heard.raises, (std::vector<items_test::Raise>{{158, 41, 0, 0}}));
    EXPECT_FALSE(dialog->isVisible());
    // A frame that should not come cannot be waited for, so the socket is served twenty times
    // before the count is compared.
    for (int i = 0; i < 20; ++i)
        SocketClient::getInstance()->dispatchRecvCallback(0);
    EXPECT_EQ(peer.frames().size(), before) << "no hand-in request";
}
