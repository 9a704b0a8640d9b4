// The HUD controller's callback events: its subscription, its dispatch
// (messages to a loopback game server, events raised, node states, calls into
// the stand-in host) and the back key and connection prompts.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/Event/CallbackEvent.h"
#include "common/Event/EventSystem.h"
#include "common/utils/SDK_Tlatform.h"
#include "data/equip/EquipDynamicInfo.h"
#include "data/player/NetPlayerData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/io/StoredSettings.h"
#include "engine/jni/Jni.h"
#include "engine/scene/Scheduler.h"
#include "game_events/LoopbackNet.h"
#include "manager/scene/CheckScene.h"
#include "manager/scene/login/PlatformLogin.h"
#include "manager/ui/UIMainEventTable.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "support/TipsLayouts.h"
#include "support/jvm/JvmHarness.h"

namespace {

using testsupport::GameServerPeer;
using testsupport::HostStandIn;
using Param = Events::EVENTPARAM;

// Records the ids of the events it hears, in order, into a shared list.
class Listener : public engine::Ref {
public:
    // The list is borrowed, not owned, so it has to outlive the listener; the fixture's heard
    // member does, because TearDown releases the listener first.
    explicit Listener(std::vector<std::string>* heard) : m_heard(heard) {}
    int hear(Events::EventInfo& info) {
        // The id is appended when the handler runs, not when the event is raised, so a nested
        // event that finishes first also stands first in the list.
        m_heard->push_back(std::to_string(info.eventID));
        // An event raised without a payload leaves lastParam as it was, so it holds the latest
        // payload heard, which may belong to an earlier event than the last id in the list.
        if (info.executeParam)
            lastParam = *info.executeParam;
        return 1;
    }
    // One handler serves each id listened to. Listening adds a record on the bus, so a test that
    // reuses the listener for a new set of ids first drops the old records with
    // DelCallbackEventByObject.
    void listen(int id) {
        Events::EventInterface::PushCallbackEvent(id, this, static_cast<Events::EVENT_EXE>(&Listener::hear));
    }
    Param lastParam;

private:
    std::vector<std::string>* m_heard;
};

// The bus counts registrations by object and member function together, so the tests need the HUD's
// handler in the same cast form that its records carry.
Events::EVENT_EXE hudDispatch() {
    return static_cast<Events::EVENT_EXE>(&UIMainLogic::onEvent);
}

// Builds the complete frame, id and body included, so it can be compared directly with an entry of
// the server's frames().
std::string message(int id, const std::string& body = "") {
    return GameServerPeer::frame(GameServerPeer::payload(id, body));
}

// Borrows the id encoding of payload(): with an empty body only the encoded number is left, which
// then serves as the body of another message, as 1065 does inside message 10711.
std::string int32(int value) {
    return GameServerPeer::payload(value, "");
}

// Runs a game scene for each test and holds its HUD logic, a listener and, on demand, a loopback
// server. Tests subscribe the HUD themselves with registerEvent(), and those that check order do
// so before the listener subscribes, so that the HUD's handler runs first.
class HudEventsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Calls to the platform go out through JNI, and starting the scene already makes one, so
        // the VM is set and the host's record reset before runGameScene().
        engine::jni::setJavaVM(testsupport::Jvm::vm());
        HostStandIn::reset();
        testsupport::writeTipsLayouts(temp);
        // These texts come back in the expectations: row 100094 is the prefix in "Time 03:00:00",
        // and the other three are the prompts of the login and display tests.
        packageDb("INSERT INTO t_language_flash (id, keyid, f_text) VALUES "
                  "(100094, 'a', 'Time '), (100283, 'b', 'Log in again?'), (100286, 'c', 'Logged out'), "
                  "(100284, 'd', 'Switch the display?');");
        hud = runGameScene();
        ASSERT_NE(hud, nullptr);
        logic = hud->getUIMainLogic();
        ASSERT_NE(logic, nullptr);
        // The listener starts with one reference, owned by the fixture and given back in TearDown.
        // It is created last, so it stays null when an assertion above ends SetUp early.
        listener = new Listener(&heard);
    }
    void TearDown() override {
        if (listener) {
            // The bus records point at the listener, so they are removed before the release that
            // may destroy it.
            Events::EventInterface::DelCallbackEventByObject(listener);
            listener->release();
        }
        net.reset();
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        UiTest::TearDown();
    }

    // GetEvent hands out the general event type; the cast reaches the callback bus, whose records
    // can be listed by object.
    static Events::CallbackEvent& bus() {
        return *dynamic_cast<Events::CallbackEvent*>(
            Events::EventSystem::GetMe()->GetEvent(Events::EVENTTYPE_CALLBACK));
    }
    // Returns the ids in the order the bus lists them, with repeats kept, so a comparison also
    // catches a wrong order or a double subscription.
    std::vector<int> hudRegistrations() const {
        std::vector<int> ids;
        for (const auto* record : bus().GetEventsByObject(logic))
            ids.push_back(record->eventID);
        return ids;
    }
    // Created on first use and kept until TearDown. A test calls this before raising an event
    // whose messages it wants to see, and the frames then add up over the whole test.
    LoopbackGameServer& server() {
        if (!net)
            net = std::make_unique<LoopbackGameServer>();
        return *net;
    }
    static int raise(int id, Param* param = nullptr) {
        return Events::EventInterface::ExecuteCallbackEvent(id, param);
    }
    // The box is shared and may not exist yet or may exist hidden; both count as not shown and
    // give null.
    static UITips2* shownTips2() {
        UITips2* box = UITips2::getShared();
        return box && box->isVisible() ? box : nullptr;
    }

    UIMain_0316* hud = nullptr;
    UIMainLogic* logic = nullptr;
    std::vector<std::string> heard;
    Listener* listener = nullptr;
    std::unique_ptr<LoopbackGameServer> net;
};

// Checks both directions with numbers: 142 ids are registered, 17 of them are cancelled, and the
// other 125 must remain in their old order.
TEST_F(HudEventsTest, SubscribesItsIdsInOrderAndCancelsExactlyItsSeventeen) {
    logic->registerEvent();
    const std::vector<int> expected = UIMainEventCases::registeredIds();
    ASSERT_EQ(expected.size(), 142u);
    EXPECT_EQ(hudRegistrations(), expected);
    // These records are read before cancelEvent() runs, since cancelling takes some of them off
    // the bus. The last one is 277, registered with a default payload.
    const auto records = bus().GetEventsByObject(logic);
    EXPECT_EQ(records.back()->eventID, 277);
    EXPECT_EQ(records.back()->param, Param());
    for (const auto* record : records)
        EXPECT_EQ(record->function, hudDispatch()) << record->eventID;

    logic->cancelEvent();
    const std::vector<int>& cancelled = UIMainEventCases::cancelledIds();
    EXPECT_EQ(cancelled.size(), 17u);
    // Filtering the full list instead of sorting keeps registration order, which the comparison
    // with the bus relies on.
    std::vector<int> kept;
    for (int id : expected)
        if (std::find(cancelled.begin(), cancelled.end(), id) == cancelled.end())
            kept.push_back(id);
    EXPECT_EQ(hudRegistrations(), kept);
    EXPECT_EQ(kept.size(), 125u);
}

TEST_F(HudEventsTest, TheTableHoldsOneCaseForEverySubscribedIdAndTheTwoOneShots) {
    std::vector<int> ids = UIMainEventCases::registeredIds();
    // Ids 30 and 31 have rows in the table but are not part of the standing subscription; they are
    // registered separately for one look-up, which makes 142 + 2 = 144 rows.
    ids.push_back(30);
    ids.push_back(31);
    std::sort(ids.begin(), ids.end());
    std::vector<int> rows;
    // The rows are copied unsorted and compared with a sorted list, so one comparison covers a
    // missing id, a duplicate and a row out of order.
    for (const UIMainEventRow& row : UIMainEventCases::rows())
        rows.push_back(row.id);
    EXPECT_EQ(rows, ids) << "ascending, one row per id";
    EXPECT_EQ(rows.size(), 144u);
    EXPECT_EQ(UIMainEventCases::find(500), nullptr);
    // These four ids do nothing when raised, yet they count as finished: each has a row, and that
    // row waits for no class.
    for (int id : {123, 188, 259, 260}) {
        ASSERT_NE(UIMainEventCases::find(id), nullptr);
        EXPECT_EQ(UIMainEventCases::find(id)->waitsFor, nullptr) << id;
    }
}

// Not a check: the cases still waiting for a class of a later feature, so the
// gap shows in every run until it is closed.
TEST_F(HudEventsTest, ListsTheCasesStillWaitingForALaterClass) {
    int waiting = 0;
    std::string report;
    for (const UIMainEventRow& row : UIMainEventCases::rows()) {
        if (!row.waitsFor)
            continue;
        ++waiting;
        // A row can have both a handler and a class it waits for. It is then listed as done in
        // part; without a handler the whole case is still open.
        report += "  " + std::to_string(row.id) + (row.handle ? " (in part)" : " (whole)") + ": " +
                  row.waitsFor + "\n";
    }
    std::printf("%d of %zu HUD event cases wait for a later class\n%s", waiting,
                UIMainEventCases::rows().size(), report.c_str());
    // Puts the number into the test result as a property as well, so it can be read without
    // parsing the printed text.
    RecordProperty("cases_waiting", waiting);
}

TEST_F(HudEventsTest, CasesSendTheirMessages) {
    // A null fill means the event is raised without a payload, with 362 as the one exception. An
    // empty sent list means that no message may go out.
    struct Case {
        int id;
        std::function<void(Param&)> fill;
        std::vector<std::string> sent;
    };
    const std::string none;
    // The payload slots matter: 308 takes slots 1 and 2 and sends them as single bytes, so 4 and 9
    // become "\x04\x09", while 277 sends slot 0 as a full integer.
    const std::vector<Case> cases = {
        {182, nullptr, {message(10211)}},
        {277, [](Param& p) { p.nParam1[0] = 1065; }, {message(10711, int32(1065))}},
        {305, nullptr, {message(58007, std::string(1, '\x01'))}},
        {308,
         [](Param& p) { p.nParam1[1] = 4, p.nParam1[2] = 9; },
         {message(57003, std::string("\x04\x09"))}},
        {328, nullptr, {message(51017)}},
        {343, nullptr, {message(59115, int32(1))}},
        {362, nullptr, {message(40031)}},
        {420, nullptr, {message(51079)}},
        {459, nullptr, {message(59201)}},
        {454, nullptr, {message(57101)}},
        // Without a payload a case that reads one does nothing.
        {277, nullptr, {}},
        {308, nullptr, {}},
    };
    logic->registerEvent();
    server();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Param param;
        if (c.fill)
            c.fill(param);
        // Case 362 has nothing to fill in but is raised with a default payload; the other cases
        // without a fill get a null pointer.
        const bool withPayload = c.fill || c.id == 362;
        capture.clear();
        // The server keeps the frames of earlier cases, so the count is taken before the raise and
        // only what follows it is compared. In the second case one frame is already there and the
        // comparison starts at index 1.
        const std::size_t before = server().frames().size();
        EXPECT_EQ(raise(c.id, withPayload ? &param : nullptr), 1);
        const std::vector<std::string> all = server().frames();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.sent);
        // Skipping the case is not silent: the missing payload leaves an error line in the log.
        // The capture was cleared before the raise, so the line belongs to this case.
        if (!withPayload && (c.id == 277 || c.id == 308)) {
            EXPECT_TRUE(capture.contains("function:onEvent line:"));
        }
    }
}

TEST_F(HudEventsTest, ClearingTheGameResetsTheClientAndReportsTheCompletionMark) {
    logic->registerEvent();
    server();
    // The listener subscribes after the HUD. On 207 the HUD runs first and raises 317 from within,
    // so 317 is heard before the listener's own turn for 207 comes.
    listener->listen(317);
    listener->listen(207);
    // A value other than zero and playing music give the reset something visible to change.
    DataManager::getInstance()->antiAddiction = 7;
    engine::AudioEngine::getInstance()->playBackgroundMusic("music/town.mp3", true);

    raise(207);
    EXPECT_EQ(DataManager::getInstance()->antiAddiction, 0) << "client state cleared";
    EXPECT_FALSE(engine::AudioEngine::getInstance()->isBackgroundMusicPlaying());
    EXPECT_EQ(heard, (std::vector<std::string>{"317", "207"})) << "317 runs inside 207";
    // With no mark stored beforehand the message carries "0", and the same "0" can be read from
    // the configuration afterwards.
    EXPECT_EQ(server().frames(), std::vector<std::string>{message(57071, GameServerPeer::text("0"))});
    EXPECT_STREQ(PlistHandler::sharedConfig()->getPath("activity_update_completemark"), "0");

    // A stored mark goes as it is.
    PlistHandler::sharedConfig()->setContent("activity_update_completemark", "1");
    raise(317);
    EXPECT_EQ(server().frames().back(), message(57071, GameServerPeer::text("1")));
}

TEST_F(HudEventsTest, NestedRaisesRunTheInnerListenersFirst) {
    struct Case {
        int outer;
        std::vector<int> listened;
        std::vector<std::string> order;
    };
    // Each expected order is the nesting read from the inside out: 301 raises 298, which raises
    // 299, so the listener hears 299, 298, 301.
    const Case cases[] = {
        {298, {298, 299}, {"299", "298"}},
        {301, {298, 299, 301}, {"299", "298", "301"}},
        {460, {460, 461}, {"461", "460"}},
    };
    logic->registerEvent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.outer);
        // Old registrations are dropped each round; otherwise 298 and 299 would be heard twice in
        // the second case. Subscribing again also keeps the listener behind the HUD.
        Events::EventInterface::DelCallbackEventByObject(listener);
        heard.clear();
        for (int id : c.listened)
            listener->listen(id);
        Param param;
        param.nParam1[5] = 55;
        raise(c.outer, &param);
        EXPECT_EQ(heard, c.order);
    }
    EXPECT_EQ(listener->lastParam.nParam1[5], 55) << "460 passes its payload on to 461";

    // The first-pay type decides between the message and the recharge window.
    Events::EventInterface::DelCallbackEventByObject(listener);
    heard.clear();
    listener->listen(338);
    listener->listen(454);
    // With type 2, event 454 raises 338 and sends nothing, whereas the message test, which sets no
    // type, sees 454 send message 57101.
    DataManager::getInstance()->setFristPayType(2);
    server();
    raise(454);
    EXPECT_EQ(heard, (std::vector<std::string>{"338", "454"}));
    EXPECT_TRUE(server().frames().empty());
}

TEST_F(HudEventsTest, CasesChangeTheHudState) {
    logic->registerEvent();
    capture.clear();
    raise(229);
    EXPECT_TRUE(capture.contains("llllll"));

    Param value;
    value.nParam1[0] = 3;
    raise(340, &value);
    EXPECT_EQ(DataManager::getInstance()->antiAddiction, 3);
    raise(478, &value);
    // The same payload object is raised again with a new value; the pending list must then hold
    // both 3 and 9, so the second id is added and does not replace the first.
    value.nParam1[0] = 9;
    raise(478, &value);
    std::vector<int> pending;
    if (engine::Array* ids = logic->getPendingIds())
        for (std::size_t i = 0; i < ids->count(); ++i)
            if (auto* id = dynamic_cast<engine::Integer*>(ids->objectAtIndex(i)))
                pending.push_back(id->getValue());
    EXPECT_EQ(pending, (std::vector<int>{3, 9}));

    engine::RefPtr<engine::Layer> reward(engine::Layer::create());
    engine::RefPtr<engine::Layer> social(engine::Layer::create());
    logic->getUIMain()->m_pRewardLayer = reward;
    logic->getUIMain()->m_pSocialBtnLayer = social;
    // Both layers start hidden. The first 417 finds the social layer hidden and shows the reward
    // layer; the second finds the social layer visible and hides the reward layer again.
    social->setVisible(false);
    reward->setVisible(false);
    raise(417);
    EXPECT_TRUE(reward->isVisible());
    social->setVisible(true);
    raise(417);
    EXPECT_FALSE(reward->isVisible());

    Param shield;
    shield.nParam1[2] = 1;
    raise(446, &shield);
    EXPECT_TRUE(logic->getInterfaceShield());
    // Assigning a fresh Param clears slot 2, and the expression still yields the same object,
    // whose address is passed on. Slot 2 as 1 switches the shield on, as 0 switches it off.
    raise(446, &(shield = Param()));
    EXPECT_FALSE(logic->getInterfaceShield());

    // Ignored ids: nothing heard, nothing sent, still subscribed.
    server();
    listener->listen(389);
    for (int id : {123, 188, 259, 260}) {
        EXPECT_EQ(raise(id), 1);
        // Exactly one registration must be left, so ignoring an id neither removes its record nor
        // adds another.
        EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(id, logic, hudDispatch()), 1);
    }
    EXPECT_TRUE(server().frames().empty());
    EXPECT_TRUE(heard.empty());
}

// Slot 0 of the payload is the kind. Kind 1 raises only 447 and leaves the frames alone; kind 0
// raises 390, 257 and 447, hides the message nodes and empties the one tagged 103.
TEST_F(HudEventsTest, EnteringASceneRunsTheFullSetOnlyForKindZero) {
    engine::RefPtr<engine::Node> frame(engine::Node::create());
    engine::Node* messages = engine::Node::create();
    // The child is there so that emptying the node can be seen: its count must fall from 1 to 0.
    messages->addChild(engine::Node::create());
    frame->addChild(messages, 0, 103);
    engine::RefPtr<engine::Node> frame3(engine::Node::create());
    // The HUD gets plain pointers to nodes held by this test's RefPtrs, and the members are set by
    // name before any event needs them.
    logic->setUIMainMember("smallmessagefram", frame.get());
    logic->setUIMainMember("messagefram3", frame3.get());
    logic->registerEvent();
    for (int id : {390, 257, 447})
        listener->listen(id);

    Param later;
    later.nParam1[0] = 1;
    raise(208, &later);
    EXPECT_EQ(heard, std::vector<std::string>{"447"}) << "the common steps only";
    EXPECT_TRUE(frame3->isVisible());

    heard.clear();
    Param first;
    raise(208, &first);
    EXPECT_EQ(heard, (std::vector<std::string>{"390", "257", "447"}));
    EXPECT_FALSE(frame3->isVisible());
    EXPECT_FALSE(messages->isVisible());
    EXPECT_EQ(messages->getChildrenCount(), 0u);
    EXPECT_EQ(listener->lastParam.nParam1[1], DataManager::getInstance()->getNotRewardEamilNum());
}

TEST_F(HudEventsTest, ServerTextShowsInTheOneButtonBoxOnlyAsText) {
    logic->registerEvent();
    // Slot 1 must hold a String. An Integer is a valid object of the wrong type, so it tests the
    // type check and not merely a null check.
    engine::RefPtr<engine::Integer> notText(engine::Integer::create(3));
    Param odd;
    odd.pParam[1] = notText.get();
    capture.clear();
    raise(476, &odd);
    // Depending on whether the shared box was ever created, not shown means either null or hidden,
    // so both are accepted.
    EXPECT_TRUE(UITips1::getShared() == nullptr || !UITips1::getShared()->isVisible());
    EXPECT_TRUE(capture.contains("function:onEvent line:"));

    engine::RefPtr<engine::String> text(engine::String::create("Server says hi"));
    Param said;
    said.pParam[1] = text.get();
    raise(476, &said);
    ASSERT_NE(UITips1::getShared(), nullptr);
    EXPECT_TRUE(UITips1::getShared()->isVisible());
    EXPECT_EQ(UITips1::getShared()->getLabel()->getString(), "Server says hi");
}

// Feeds event 330 the seconds on either side of each colour limit and reads back the label, the
// colour and the stored time.
TEST_F(HudEventsTest, PlayTimeColoursTheTimerAndKeepsOneClock) {
    engine::RefPtr<engine::LabelTTF> timer(engine::LabelTTF::create("", "Arial", 20));
    logic->setUIMainMember("UIMainTimer", timer.get());
    logic->registerEvent();
    struct Case {
        int seconds;
        engine::Colour3B colour;
        const char* text;
    };
    // The limits are three and five hours. 10800 s is still green and one second more is yellow;
    // 17999 s is still yellow and 18000 s is already red.
    const Case cases[] = {{10800, {0, 255, 0}, "Time 03:00:00"},
                          {10801, {255, 255, 0}, "Time 03:00:01"},
                          {17999, {255, 255, 0}, "Time 04:59:59"},
                          {18000, {255, 0, 0}, "Time 05:00:00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        Param param;
        param.nParam1[0] = c.seconds;
        raise(330, &param);
        EXPECT_EQ(timer->getString(), c.text);
        EXPECT_EQ(timer->getColor(), c.colour);
        EXPECT_FLOAT_EQ(logic->getCumulativeTime(), static_cast<float>(c.seconds));
    }
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // The timer is looked up by its selector and target. After four raises the refresh is
    // scheduled on the logic with an interval of one second.
    const auto timerInfo = scheduler->timerInfo(
        engine::TimerKey(engine::scheduleSelector(&UIMainLogic::refreshCumulativeTime)), logic);
    ASSERT_TRUE(timerInfo.has_value());
    EXPECT_FLOAT_EQ(timerInfo->interval, 1.0f);
}

TEST_F(HudEventsTest, PaymentOrdersGoToThePlatformByChannel) {
    struct Case {
        int channel;
        int result;
        std::vector<std::string> calls;
    };
    // The result must be 1 for anything to be handed over. The channel then picks the method and
    // its arguments: 1022 adds the user and player data, 1033 passes the amount as the text "600",
    // and 1002 leaves out 1700000000.
    const Case cases[] = {
        {1016, 0, {}},
        {1016, 1, {"VkPlatform.RechargePlaform(600, 1700000000, \"order-7\")"}},
        {1028, 1, {"VkPlatform.RechargePlaform(600, 1700000000, \"order-7\")"}},
        {1022, 1, {"VkPlatform.RechargePlaform(\"user-1\", 600, \"Hero\", 77, \"order-7\")"}},
        {1033, 1, {"VkPlatform.YeePay(\"order-7\", 1700000000, \"600\")"}},
        {1002, 1, {"VkPlatform.RechargePlaform(600, \"order-7\")"}},
    };
    logic->registerEvent();
    // This is a global that only the 1022 call shows. It is cleared at the end of the test so that
    // later tests do not inherit it.
    pf_wexo_user = "user-1";
    NetPlayerData* player = NetPlayerData::create();
    player->m_strPlayerName = "Hero";
    player->m_nPlayerID = 77;
    DataManager::getInstance()->m_pNetPlayerData.hold(player);
    engine::RefPtr<engine::String> order(engine::String::create("order-7"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        SDK_Tlatform::getTlatform()->m_nChannelId = c.channel;
        HostStandIn::clearCalls();
        // Slot 0 is the result, slots 1 and 3 are the two numbers of the order, and object slot 2
        // holds the order id. Slot 2 of the numbers stays at its default.
        Param param;
        param.nParam1[0] = c.result;
        param.nParam1[1] = 1700000000;
        param.nParam1[3] = 600;
        param.pParam[2] = order.get();
        raise(473, &param);
        EXPECT_EQ(HostStandIn::calls(), c.calls);
    }
    // An order id that is no text hands nothing over.
    HostStandIn::clearCalls();
    // The channel is still 1002 from the last round and the result is 1, so the wrong type of the
    // order id is the only thing left to stop the call.
    engine::RefPtr<engine::Integer> notText(engine::Integer::create(4));
    Param odd;
    odd.nParam1[0] = 1;
    odd.pParam[2] = notText.get();
    raise(473, &odd);
    EXPECT_TRUE(HostStandIn::calls().empty());
    pf_wexo_user.clear();
}

TEST_F(HudEventsTest, UnknownIdsWriteTheErrorLineAndStaySubscribed) {
    // The id is registered by hand because the HUD does not subscribe to it; without this record
    // the raise would not reach onEvent. The unknown id is logged, yet the raise still returns 1.
    Events::EventInterface::PushCallbackEvent(999, logic, hudDispatch());
    capture.clear();
    EXPECT_EQ(raise(999), 1);
    EXPECT_TRUE(capture.contains("Classes/manager/ui/UIMainLogic_Events.cpp function:onEvent line:"));
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(999, logic, hudDispatch()), 1);
}

// The registration carries position 5 in slot 0. Event 30 ends its registration at the first
// raise, while 31 stays through an answer for position 3 and an empty one, and ends only with the
// answer for position 5.
TEST_F(HudEventsTest, EquipmentLookUpsEndTheirOneShotRegistration) {
    Param registration;
    registration.nParam1[0] = 5;
    Events::EventInterface::PushCallbackEvent(31, logic, hudDispatch(), &registration);
    Events::EventInterface::PushCallbackEvent(30, logic, hudDispatch(), &registration);

    raise(30);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(30, logic, hudDispatch()), 0);

    engine::RefPtr<EquipDynamicInfo> other(EquipDynamicInfo::create());
    other->position = 3;
    Param answer;
    answer.pParam[0] = other.get();
    raise(31, &answer);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(31, logic, hudDispatch()), 1)
        << "another equipment point keeps listening";
    raise(31);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(31, logic, hudDispatch()), 1)
        << "an answer without a record keeps listening";
    engine::RefPtr<EquipDynamicInfo> mine(EquipDynamicInfo::create());
    mine->position = 5;
    answer.pParam[0] = mine.get();
    raise(31, &answer);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCountByMemberFunc(31, logic, hudDispatch()), 0);
}

TEST_F(HudEventsTest, BackKeyHandsTheExitToThePlatformOrTogglesTheQuitBox) {
    // The quit box is loaded from this layout on the first back press that needs it, so the layout
    // has to be written before that press.
    testsupport::writeLayoutSource(temp, "package/20130603/Files/Login/UIQuitTips.ccbi", R"(
node UIQuitTips
  size contentSize 300 200
)");
    SDK_Tlatform::getTlatform()->m_nChannelId = 1022;
    HostStandIn::clearCalls(); // the scene refresh asked for the channel
    logic->keyBackClicked();
    EXPECT_EQ(HostStandIn::calls(), std::vector<std::string>{"VkPlatform.exitGame()"});
    // On channel 1022 the platform takes the exit over, so the box is not even loaded.
    EXPECT_EQ(logic->getUIQuitTips(), nullptr);

    SDK_Tlatform::getTlatform()->m_nChannelId = 1001;
    HostStandIn::clearCalls();
    logic->keyBackClicked();
    UIBaseLayer* box = logic->getUIQuitTips();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_TRUE(box->isVisible());
    // The second press finds the box visible and hides it. The pointer stays the same, so later
    // presses switch this one box and do not load another.
    logic->keyBackClicked();
    EXPECT_EQ(logic->getUIQuitTips(), box) << "loaded once";
    EXPECT_FALSE(box->isVisible());
    EXPECT_TRUE(HostStandIn::calls().empty());

    // Event 341 presses the back key 0.1 s later, through the game scene.
    logic->registerEvent();
    raise(341);
    // At 0.05 s the delayed press has not come yet. The next step brings the total to 0.11 s, just
    // past the delay, and the hidden box is shown again.
    frames.step(0.05f);
    EXPECT_FALSE(box->isVisible());
    frames.step(0.06f);
    EXPECT_TRUE(box->isVisible());
}

// Event 339 has three outcomes here: result -1 opens the two-button box, result 2 opens the
// one-button box, and without a known game scene the result is passed on as event 346.
TEST_F(HudEventsTest, LoginResultsPromptToLogInAgain) {
    logic->registerEvent();
    Param lost;
    lost.nParam1[0] = -1;
    raise(339, &lost);
    EXPECT_EQ(shownTips2(), nullptr);
    frames.step(0.11f);
    UITips2* box = shownTips2();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLabel()->getString(), "Log in again?");
    box->setVisible(false);
    // Hiding the box and letting 0.33 s pass covers several times the delay, so a prompt that
    // repeated would have come back.
    frames.steps(3, 0.11f);
    EXPECT_EQ(shownTips2(), nullptr) << "shown once";

    // Without a known game scene the login screen takes the result over.
    logic->setSelectorSkill(nullptr, nullptr);
    listener->listen(346);
    Param out;
    out.nParam1[0] = 2;
    raise(339, &out);
    EXPECT_EQ(heard, std::vector<std::string>{"346"});
    EXPECT_EQ(listener->lastParam.nParam1[0], 2);

    heard.clear();
    logic->setSelectorSkill(GameScene::getRunningGameScene(), nullptr);
    raise(339, &out);
    frames.step(0.11f);
    EXPECT_TRUE(heard.empty());
    UITips1* single = UITips1::getShared();
    ASSERT_NE(single, nullptr);
    EXPECT_TRUE(single->isVisible());
    EXPECT_EQ(single->getLabel()->getString(), "Logged out");

    // Its button leads back to the login scene 0.3 s later.
    listener->listen(207);
    single->onClickButtonCallBack_Tips1Btn1(nullptr, engine::kControlEventTouchUpInside);
    // The first step passes the 0.3 s delay, and the step of zero length gives the director one
    // more frame in which the scene change can take effect.
    frames.step(0.31f);
    frames.step(0);
    EXPECT_EQ(GameScene::getRunningGameScene(), nullptr);
    EXPECT_EQ(heard, std::vector<std::string>{"207"});
}

TEST_F(HudEventsTest, ConnectionButtonsLeaveForLoginOnlyWithAKnownGameScene) {
    struct Button {
        const char* name;
        std::function<void(UIMainLogic*)> press;
    };
    const Button buttons[] = {
        {"log in again", [](UIMainLogic* hud) { hud->onUNBuyNeetLogin(static_cast<engine::Ref*>(nullptr)); }},
        {"connect network", [](UIMainLogic* hud) { hud->oncallbackHandler_connectNetwork(nullptr); }},
        {"break game", [](UIMainLogic* hud) { hud->oncallbackHandler_BreakGame(nullptr); }},
    };
    for (const Button& button : buttons) {
        SCOPED_TRACE(button.name);
        // The round before ended with the game scene gone, so each further button needs a new one
        // to leave from.
        if (!GameScene::getRunningGameScene())
            runGameScene();
        logic->setSelectorSkill(nullptr, nullptr);
        button.press(logic);
        // Two steps make 0.62 s, about twice the delay of a real exit, so a scene still running
        // means that no exit was scheduled.
        frames.steps(2, 0.31f);
        EXPECT_NE(GameScene::getRunningGameScene(), nullptr);

        logic->setSelectorSkill(GameScene::getRunningGameScene(), nullptr);
        button.press(logic);
        frames.step(0.2f);
        EXPECT_NE(GameScene::getRunningGameScene(), nullptr) << "0.3 s later";
        frames.step(0.11f);
        frames.step(0);
        EXPECT_EQ(GameScene::getRunningGameScene(), nullptr);
    }
}

TEST_F(HudEventsTest, DisplayModeConfirmationStoresTheChoice) {
    // The key checked below does not contain this id, so the choice is shared by the players on
    // the device.
    DataManager::getInstance()->setPlayerID(42);
    logic->setHDPrompt(true);
    UITips2* box = shownTips2();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLabel()->getString(), "Switch the display?");
    box->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    // The display mode is the device's, under the key the launch reads.
    EXPECT_EQ(engine::StoredSettings::getInstance().getIntegerForKey("idset_12:12"), 1);

    logic->registerEvent();
    Param off;
    // A payload left at its defaults asks for the mode to be switched off, the counterpart of
    // setHDPrompt(true) above.
    raise(466, &off);
    shownTips2()->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    // The fallback is 1 here, so reading 0 proves that a zero was stored and not that the key is
    // missing.
    EXPECT_EQ(engine::StoredSettings::getInstance().getIntegerForKey("idset_12:12", 1), 0);
}

TEST_F(HudEventsTest, MapResourceQuestionEndsOrDownloads) {
    // An answer of 0 ends the application; the result is read after one frame has run.
    logic->downLoadAssetsHandler(engine::Integer::create(0));
    frames.step(0);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(HudEventsTest, ConfirmedMapDownloadOpensTheCheckScene) {
    // The check scene loads this layout when it opens, so it must exist before the delayed change
    // of scene.
    testsupport::writeLayoutSource(temp, std::string("package/") + CheckScene::kLayout,
                                   "node CheckScene\n  size contentSize 1280 720\n");
    // The server gives the client a connection, without which the later check that the socket is
    // closed would prove nothing.
    server();
    listener->listen(207);
    capture.clear();
    logic->downLoadAssetsHandler(engine::Integer::create(20223));
    EXPECT_TRUE(capture.contains("void UIMainLogic::downLoadAssetsHandler---from ui mian 8424"));
    frames.step(0.4f);
    EXPECT_TRUE(heard.empty()) << "0.5 s later";
    // 0.4 s plus 0.11 s passes the 0.5 s delay. Event 207 is heard on the way out, and the zero
    // step then lets the new scene take over.
    frames.step(0.11f);
    frames.step(0);
    EXPECT_EQ(heard, std::vector<std::string>{"207"});
    EXPECT_FALSE(SocketClient::getInstance()->isConnected());
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    CheckScene* check = CheckScene::sharedCheckScene();
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->getParent(), running);
    // The step is compared as a lower bound because the check may already have moved on in the
    // frames run since it started.
    EXPECT_GE(check->getStep(), kDownStepLua) << "started at the Lua step";
    EXPECT_FALSE(check->isPreload());
}

} // namespace
