// Skill exchange over the HUD against a loopback server: the opening
// question, the slots and buttons by the material counts, extraction with
// its reminder, learning, the task shortcut, closing and the three messages.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Packets/SkillExchange/GCExtractSkill.h"
#include "Packets/SkillExchange/GCGetSkill.h"
#include "Packets/SkillExchange/GCOpenSkillExchange.h"
#include "SkillFixture.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "engine/graphics/ShaderCache.h"
#include "manager/ui/uimain/SkillExchange/UISkillExchange.h"
#include "manager/ui/uimain/SkillExchange/UISkillExchangeLogic.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/Tips/UITips4.h"
#include "support/GameNetFixture.h"

using namespace skill_test;

namespace {

// Runs the exchange window against a loopback game server: what the window sends is counted by
// sent from the peer's frames, while the server's answers are handed in with receive. Item and
// task counts come from two small listeners that fill in the payload of the question event. open
// puts the steps in their needed order: set the counts, show the window, give the opening answer.
// The peer's frame list grows through a test, and from marks how far it has been looked at.
constexpr int kOpen = 60202;
constexpr int kExtracted = 60204;
constexpr int kLearned = 60206;
// The requests are the odd numbers and the answer has the next even one: 60201 is answered by
// 60202.
constexpr int kAskOpen = 60201;
constexpr int kAskExtract = 60203;
constexpr int kAskLearn = 60205;
constexpr int kSkillItem = 7001;
constexpr int kOwn = 4242;

// Answers the bag's count look-ups from a table; 0 for items not in it.
class TableBag : public engine::Ref {
public:
    // From the test's start: the events are reset before it.
    void listen() {
        // The bag is a fixture member and so is built before SetUp runs; registering in its
        // constructor would come before the reset. TaskCounts is made inside a test and can
        // register at once.
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, this,
                                                  static_cast<Events::EVENT_EXE>(&TableBag::onEvent));
    }
    // The listener was registered with its this pointer, so the entry has to go before the object
    // does.
    ~TableBag() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        // Question and answer share one payload: the item comes in the first number and its count
        // goes back in the second. An item missing from the table is written as 0, so the asker's
        // old value does not stay.
        const auto found = counts.find(info.executeParam->nParam1[0]);
        info.executeParam->nParam1[1] = found == counts.end() ? 0 : found->second;
        return 1;
    }
    std::map<int, int> counts;
};

// Answers the task log's count of tasks by type with the given counts and
// keeps what the question asked for.
class TaskCounts : public engine::Ref {
public:
    explicit TaskCounts(std::map<int, int> given) : counts(std::move(given)) {
        Events::EventInterface::PushCallbackEvent(Events::CE_TASK_TASKNUMOFTYPELIST, this,
                                                  static_cast<Events::EVENT_EXE>(&TaskCounts::onEvent));
    }
    ~TaskCounts() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo& info) {
        asked.push_back(info.executeParam->nParam1[0]);
        // The asker passes its own map through an untyped pointer, so the cast has to name exactly
        // that map type. The given types overwrite its entries and others stay as they were.
        for (const auto& [type, count] : counts)
            (*static_cast<std::map<int, int>*>(info.executeParam->pParam[1]))[type] = count;
        return 1;
    }
    std::map<int, int> counts;
    std::vector<int> asked;
};

class SkillExchangeTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        for (const char* name :
             {"Skill/UISkillExchange", "Action/UIItemActionClick", "Tips/UITips2", "Tips/UITips4"})
            for (const char* folder : {"Files", "Files_mini"})
                testsupport::writeStandinLayout(temp, name, folder);
        DataManager::getInstance()->m_pNetPlayerData->m_nPlayerID = kOwn;
        DBManager::getInstance()->initGoodModelTable();
        bag.listen();
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        // The connection is made on another thread, so SetUp waits for the first frame to arrive.
        // Starting from behind the frames seen so far keeps those of connecting out of the counts.
        ASSERT_TRUE(testsupport::pollSocketUntil([&] { return !peer.frames().empty(); }));
        from = peer.frames().size();
    }
    void TearDown() override {
        testsupport::resetGameNetwork();
        SkillTest::TearDown();
    }
    std::string rows() const override {
        return SkillTest::rows() +
               "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (6104, 'e', 'Too few books'), "
               "(100038, 'f', 'Extract?'), (5345, 'g', 'Leave the item?');"
               "INSERT INTO t_goodmodel (f_id, f_name, f_name_i18n) VALUES (7001, 'Blade book', 'Blade "
               "book'), "
               "(56109, 'Stone', 'Stone'), (56110, 'Book', 'Book');";
    }
    // How many requests of the id went since the last look.
    int sent(int id) {
        // The condition is never true, so this waits the full time. Late frames get their chance
        // to arrive, which is what gives a result of 0 its meaning.
        testsupport::pollSocketUntil([] { return false; }, 150);
        const std::vector<std::string> all = peer.frames();
        int count = 0;
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].compare(0, 4, int32(id)) == 0)
                ++count;
        // Moves past all frames, also those with other numbers. After sent(kAskOpen), a
        // kAskExtract that had already arrived is no longer counted.
        from = all.size();
        return count;
    }
    void show() { hud().showSkillExchange(); }
    // Shown and answered by the server with the skill item.
    void open(int skillItem, int material, int learning) {
        // The whole table is replaced, and before show, which looks at the counts. With learning
        // at 1 the question box would come first, so the callers pass 2 or more.
        bag.counts = {{UISkillExchangeLogic::kExtractMaterial, material},
                      {UISkillExchangeLogic::kLearnMaterial, learning}};
        show();
        receive(kOpen, int32(skillItem) + int8(0));
    }
    // Closing hides this window but leaves it with the HUD, so it can still be fetched after
    // closeView. The check is an EXPECT because ASSERT_NE needs a function returning void.
    UISkillExchange& window() const {
        auto* found = dynamic_cast<UISkillExchange*>(hud().getHostedWindow("UISkillExchange"));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    UISkillExchangeLogic& exchange() const { return *window().getLogic(); }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
    // UITips2 is one shared box for several questions, so the text tells which one is up.
    static bool tips2Shown(const std::string& text) {
        UITips2* box = UITips2::getShared();
        return box && box->isVisible() && box->getLabel()->getString() == text;
    }
    static bool tips4Shown() { return UITips4::getShared() && UITips4::getShared()->isVisible(); }
    static bool grey(engine::Sprite* icon) {
        return icon->getShaderProgram() !=
               engine::ShaderCache::getInstance()->programForKey(engine::ShaderCache::kPositionTextureColor);
    }

    testsupport::GameServerPeer peer;
    TableBag bag;
    std::size_t from = 0;
};

} // namespace

TEST_F(SkillExchangeTest, MessagesDeclareTheirSizesHandTheirValuesOnAndRefuseShortBodies) {
    for (const auto& [id, size] : {std::pair{kOpen, 5u}, std::pair{kExtracted, 10u}, std::pair{kLearned, 1u}})
        EXPECT_EQ(g_pPacketFactoryManager->GetPacketMaxSize(id), size) << id;
    Raised raised({Events::CE_UI_OPENSKILLEXCHANGE, Events::CE_UI_SKILLEXCHANGE, Events::CE_UI_GETSKILLBOOK});
    receive(kOpen, int32(kSkillItem) + int8(3));
    receive(kExtracted, int8(1) + int32(kSkillItem) + int32(12) + int8(4));
    receive(kLearned, int8(1));
    ASSERT_EQ(raised.payloads.size(), 3u);
    EXPECT_EQ(std::vector<int>(raised.payloads[0].nParam1, raised.payloads[0].nParam1 + 2),
              (std::vector<int>{kSkillItem, 3}));
    EXPECT_EQ(std::vector<int>(raised.payloads[1].nParam1, raised.payloads[1].nParam1 + 4),
              (std::vector<int>{1, kSkillItem, 12, 4}));
    EXPECT_EQ(raised.payloads[2].nParam1[0], 1);

    // Each body is too short: 4 bytes of 5, 6 of 10 and 0 of 1. None may raise an event, so the
    // count stays at 3.
    for (const auto& [id, body] :
         {std::pair{kOpen, int32(kSkillItem)}, std::pair{kExtracted, int8(1) + int32(kSkillItem) + int8(0)},
          std::pair{kLearned, std::string()}})
        receive(id, body);
    EXPECT_EQ(raised.payloads.size(), 3u);
}

TEST_F(SkillExchangeTest, WithOneLearningItemTheQuestionComesFirstAndConfirmingStillOpens) {
    bag.counts = {{UISkillExchangeLogic::kLearnMaterial, 1}};
    show();
    EXPECT_TRUE(tips2Shown("Too few books"));
    EXPECT_EQ(sent(kAskOpen), 0);
    UITips2::getShared()->onClickButtonCallBack_Tips2Btn1(nullptr, 0);
    EXPECT_EQ(sent(kAskOpen), 1);
    EXPECT_FALSE(shown(&window())) << "hidden until the server answers";
    receive(kOpen, int32(kSkillItem) + int8(0));
    EXPECT_TRUE(shown(&window()));

    // With two the view opens without the question.
    UITips2::hide();
    bag.counts = {{UISkillExchangeLogic::kLearnMaterial, 2}};
    show();
    EXPECT_FALSE(tips2Shown("Too few books"));
    EXPECT_EQ(sent(kAskOpen), 1);
}

TEST_F(SkillExchangeTest, WithoutASkillItemTheSecondSlotAndNameHideAndLearningStaysOff) {
    // Nine learning items are in the bag, so it is the missing skill item, sent as 0, that keeps
    // learning off.
    open(0, 5, 9);
    EXPECT_TRUE(shown(&window()));
    EXPECT_FALSE(shown(window().getSkillExchangeItem2()->getIcon()));
    EXPECT_FALSE(shown(window().getSkillExchangeName()));
    EXPECT_FALSE(window().getSkillExchangeBtn2()->isEnabled());
    receive(kExtracted, int8(0) + int32(0) + int32(5) + int8(0));
    EXPECT_FALSE(window().getSkillExchangeBtn2()->isEnabled());

    // An item made by extraction lights learning.
    receive(kExtracted, int8(1) + int32(kSkillItem) + int32(0) + int8(0));
    EXPECT_TRUE(window().getSkillExchangeBtn2()->isEnabled());
    EXPECT_FALSE(window().getSkillExchangeBtn1()->isEnabled());
    EXPECT_EQ(window().getSkillExchangeName()->getString(), "Blade book");
    EXPECT_TRUE(shown(window().getSkillExchangeName()));
    EXPECT_EQ(exchange().getSkillItemID(), kSkillItem);
}

TEST_F(SkillExchangeTest, ExtractionNeedsFiveMaterialsAndNoneGreysTheSlot) {
    struct Case {
        int material;
        bool extract;
        bool countShown;
        bool greyed;
    };
    // 5 is enough for extraction; 4 still shows its number but disables the button, and 0 also
    // hides the number and greys the icon, which stays visible.
    for (const Case c :
         {Case{5, true, true, false}, Case{4, false, true, false}, Case{0, false, false, true}}) {
        open(kSkillItem, c.material, 2);
        UIItemActionClick* slot = window().getSkillExchangeItem1();
        EXPECT_EQ(window().getSkillExchangeBtn1()->isEnabled(), c.extract) << c.material;
        EXPECT_EQ(shown(slot->getNumLabel()), c.countShown) << c.material;
        EXPECT_EQ(grey(slot->getIcon()), c.greyed) << c.material;
        EXPECT_TRUE(shown(slot->getIcon()));
        EXPECT_TRUE(window().getSkillExchangeBtn2()->isEnabled());
        EXPECT_FALSE(shown(window().getSkillExchangeItem2()->getNumLabel()));
        exchange().closeView();
    }
}

TEST_F(SkillExchangeTest, TheCloseButtonAsksWhileAnItemIsShownAndClosesAtOnceAfterLearning) {
    open(kSkillItem, 5, 2);
    window().onClickButtonCallBack_SkillExchangeCloseBtn(nullptr, 0);
    EXPECT_TRUE(tips2Shown("Leave the item?"));
    EXPECT_TRUE(shown(&window()));
    UITips2::hide();

    window().onClickButtonCallBack_SkillExchangeBtn2(nullptr, 0);
    EXPECT_EQ(sent(kAskLearn), 1);
    receive(kLearned, int8(0));
    EXPECT_TRUE(window().getSkillExchangeBtn2()->isEnabled()) << "a refusal changes nothing";
    // Learning uses up the shown item: its ID goes back to 0, and the close button then has
    // nothing to ask about.
    receive(kLearned, int8(1));
    EXPECT_FALSE(window().getSkillExchangeBtn2()->isEnabled());
    EXPECT_FALSE(shown(window().getSkillExchangeName()));
    EXPECT_EQ(exchange().getSkillItemID(), 0);
    window().onClickButtonCallBack_SkillExchangeCloseBtn(nullptr, 0);
    EXPECT_FALSE(tips2Shown("Leave the item?"));
    EXPECT_FALSE(shown(&window()));

    // Closed, the answers no longer reach the window.
    receive(kOpen, int32(kSkillItem) + int8(0));
    EXPECT_FALSE(shown(&window()));
}

TEST_F(SkillExchangeTest, ATickedReminderLastsForTheOpeningAndAnswersFromElsewhereSendNothing) {
    open(kSkillItem, 9, 2);
    // An answer of a box this window did not open.
    Events::EVENTPARAM foreign;
    // The window listens to an event that boxes opened elsewhere raise too, so it has to tell the
    // answer to its own reminder from theirs.
    foreign.nParam1[0] = 1;
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_UITIPS4, &foreign);
    EXPECT_EQ(sent(kAskExtract), 0);

    window().onClickButtonCallBack_SkillExchangeBtn1(nullptr, 0);
    EXPECT_TRUE(tips4Shown());
    EXPECT_EQ(sent(kAskExtract), 0);
    UITips4::getShared()->onClickButtonCallBack_UITips4CancelBtn(nullptr, 0);
    EXPECT_EQ(sent(kAskExtract), 0);

    window().onClickButtonCallBack_SkillExchangeBtn1(nullptr, 0);
    // Ticking comes before confirming, because the confirmation ends the reminder and the tick has
    // to count from then on.
    UITips4::getShared()->onClickButtonCallBack_UITips4Btn(nullptr, 0);
    UITips4::getShared()->onClickButtonCallBack_UITips4SureBtn(nullptr, 0);
    EXPECT_EQ(sent(kAskExtract), 1);
    // The confirmed reminder is used up, so a further answer sends nothing.
    Events::EventInterface::ExecuteCallbackEvent(Events::CE_UI_UITIPS4, &foreign);
    EXPECT_EQ(sent(kAskExtract), 0) << "one answer per reminder";

    window().onClickButtonCallBack_SkillExchangeBtn1(nullptr, 0);
    EXPECT_FALSE(tips4Shown());
    EXPECT_EQ(sent(kAskExtract), 1);

    // The server's next opening asks again.
    exchange().closeView();
    open(kSkillItem, 9, 2);
    window().onClickButtonCallBack_SkillExchangeBtn1(nullptr, 0);
    EXPECT_TRUE(tips4Shown());
    EXPECT_EQ(sent(kAskExtract), 0);
}

TEST_F(SkillExchangeTest, TheTaskButtonTracksTheTaskAndClosesAndTheSlotsShowTheirTips) {
    open(kSkillItem, 5, 2);
    Raised raised({Events::CE_UI_TASKLOG_SETTRACKTASKID, Events::CE_UI_LOOKEQUIP});
    // The second slot is clicked first, so payload 0 carries the skill item and payload 1 the
    // material.
    window().getSkillExchangeItem2()->onClickButtonCallBack_UIClickBtn01(nullptr, 0);
    window().getSkillExchangeItem1()->onClickButtonCallBack_UIClickBtn01(nullptr, 0);
    ASSERT_EQ(raised.counts[Events::CE_UI_LOOKEQUIP], 2);
    for (const auto& [payload, item] :
         {std::pair{raised.payloads[0], kSkillItem},
          std::pair{raised.payloads[1], UISkillExchangeLogic::kExtractMaterial}}) {
        EXPECT_EQ(std::vector<int>(payload.nParam1, payload.nParam1 + 4),
                  (std::vector<int>{kOwn, item, 0, 0}));
        EXPECT_EQ(payload.pParam[4], &window());
    }

    // The item is still shown, yet this button closes the window without the question that the
    // close button would ask.
    window().onClickButtonCallBack_SkillExchangeBtn3(nullptr, 0);
    ASSERT_EQ(raised.counts[Events::CE_UI_TASKLOG_SETTRACKTASKID], 1);
    EXPECT_EQ(raised.payloads.back().nParam1[0], 3001);
    EXPECT_FALSE(shown(&window()));
    EXPECT_EQ(exchange().getSkillItemID(), 0);
}

TEST_F(SkillExchangeTest, TheTaskButtonFollowsTheAcceptableTasksOfTheExchangeType) {
    // Type 5 decides: one task of it enables the button, while none of it leaves the button off
    // even with three of type 4.
    for (const auto& [counts, enabled] : {std::pair{std::map<int, int>{{5, 1}}, true},
                                          std::pair{std::map<int, int>{{5, 0}, {4, 3}}, false}}) {
        // Must be registered before open, which asks for the counts. It lives for one round, so
        // the next round's listener is not joined by this one.
        TaskCounts tasks(counts);
        open(kSkillItem, 5, 2);
        EXPECT_EQ(window().getSkillExchangeBtn3()->isEnabled(), enabled);
        EXPECT_EQ(tasks.asked, std::vector<int>{0}) << "the acceptable tasks";
        exchange().closeView();
    }
}
