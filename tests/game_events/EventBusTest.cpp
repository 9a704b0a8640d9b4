/*
 * Registers listeners with the event system, raises events and checks who is called, in what order
 * and with which payload. A listener's return value decides whether the raise counts it and
 * whether its record stays. Records dropped by a result or a deletion leave the counts at once,
 * while the tick does the actual purge. Several tests raise, register, delete or tick from inside
 * a handler, where a walk over the records is still under way. The callback, packet and game
 * channels keep separate records, and the fixture releases them all around each test.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameCoreFixture.h"
#include "common/Event/CallbackEvent.h"
#include "common/Event/EventInterface.h"
#include "common/Event/EventInvalidExec.h"
#include "common/Event/EventSystem.h"

using namespace Events;
using EI = EventInterface;

namespace {

// A listener whose answer and side effect each test chooses.
class Listener : public engine::Ref {
public:
    // The default result 1 makes a handler count in the raise and stay registered.
    explicit Listener(std::string name, std::vector<std::string>* journal = nullptr, int result = 1)
        : name(std::move(name)), journal(journal), result(result) {}

    // The counter and the journal are updated before the action runs. An action can therefore test
    // for calls == 1 to act on the first call alone, and names from a nested raise follow the name
    // of the handler that started it. The registration payload is copied by value because the info
    // holds just a pointer to it.
    int onEvent(EventInfo& info) {
        ++calls;
        last = info;
        lastPush = *info.pushParam;
        if (journal)
            journal->push_back(name);
        if (action)
            action(info);
        return result;
    }
    // A second function of the same shape, so that tests can tell records apart by function on one
    // object.
    int onOther(EventInfo&) { return 1; }

    // The cast turns a pointer to a Listener member into the base-class form the registry stores.
    // Calling through it is valid only on an object that really is a Listener.
    static EVENT_EXE fn() { return static_cast<EVENT_EXE>(&Listener::onEvent); }
    static EVENT_EXE other() { return static_cast<EVENT_EXE>(&Listener::onOther); }

    std::string name;
    std::vector<std::string>* journal;
    int result;
    std::function<void(EventInfo&)> action;
    int calls = 0;
    EventInfo last;
    EVENTPARAM lastPush;
};

using EventBusTest = GameCoreTest;

} // namespace

TEST_F(EventBusTest, HandlerResultsDecideCountAndWhatSurvivesTheTick) {
    // Result 1 counts and keeps the record, 0 counts and drops it, 2 drops it uncounted, and 3 or
    // -1 keep it uncounted. So {1, 0, 2} gives a count of 2 and leaves h0 alone.
    struct Case {
        std::vector<int> results;
        int expectedCount;
        std::vector<std::string> survivors;
    } cases[] = {
        {{1, 0, 2}, 2, {"h0"}},
        {{2, 2}, 0, {}},
        {{0, 0}, 2, {}},
        {{3, -1, 1}, 1, {"h0", "h1", "h2"}},
    };
    for (const Case& c : cases) {
        // Surviving records of the previous case still point at listeners destroyed with that pass
        // of the loop, so they must go before anything is raised again.
        EI::Release();
        std::vector<std::string> journal;
        std::vector<std::unique_ptr<Listener>> listeners;
        for (std::size_t i = 0; i < c.results.size(); ++i) {
            listeners.push_back(std::make_unique<Listener>("h" + std::to_string(i), &journal, c.results[i]));
            EI::PushCallbackEvent(40, listeners.back().get(), Listener::fn());
        }
        EXPECT_EQ(EI::ExecuteCallbackEvent(40), c.expectedCount);
        EXPECT_EQ(journal.size(), c.results.size()) << "every handler runs in registration order";
        // Dropped records are missing from this count even before the tick purges them.
        EXPECT_EQ(EI::GetCallbackEventCount(40), static_cast<int>(c.survivors.size()));
        EI::Tick(0);
        journal.clear();
        EI::ExecuteCallbackEvent(40);
        EXPECT_EQ(journal, c.survivors);
    }
}

TEST_F(EventBusTest, HandlerRegisteredDuringARaiseWaitsForTheNextRaise) {
    std::vector<std::string> journal;
    Listener late("late", &journal);
    Listener first("first", &journal);
    first.action = [&](EventInfo&) {
        // Without this check the second raise would register the late handler once more.
        if (first.calls == 1)
            EI::PushCallbackEvent(50, &late, Listener::fn());
    };
    EI::PushCallbackEvent(50, &first, Listener::fn());

    EXPECT_EQ(EI::ExecuteCallbackEvent(50), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"first"}));
    EXPECT_EQ(EI::GetCallbackEventCount(50), 2);

    journal.clear();
    EXPECT_EQ(EI::ExecuteCallbackEvent(50), 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventBusTest, NestedRaiseReachesTheNewHandlerButTheOuterRaiseDoesNot) {
    std::vector<std::string> journal;
    Listener added("added", &journal);
    Listener starter("starter", &journal);
    starter.action = [&](EventInfo&) {
        // The nested raise calls this same handler again; returning here on the second call ends
        // the recursion.
        if (starter.calls != 1)
            return;
        EI::PushCallbackEvent(61, &added, Listener::fn());
        EXPECT_EQ(EI::ExecuteCallbackEvent(61), 2) << "starter again, then the new handler";
    };
    EI::PushCallbackEvent(61, &starter, Listener::fn());

    // The outer raise of 61 is still walking when the nested one ends.
    EXPECT_EQ(EI::ExecuteCallbackEvent(61), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"starter", "starter", "added"}));
    EXPECT_EQ(added.calls, 1);

    journal.clear();
    EI::ExecuteCallbackEvent(61);
    EXPECT_EQ(journal, (std::vector<std::string>{"starter", "added"}));
}

TEST_F(EventBusTest, NestedRaiseOfAnotherIdRunsHandlersRegisteredForIt) {
    Listener added("added");
    Listener starter("starter");
    starter.action = [&](EventInfo&) {
        // Registered while 70 is being raised, yet heard at once, because the raise of 71 begins
        // after the registration.
        EI::PushCallbackEvent(71, &added, Listener::fn());
        EI::ExecuteCallbackEvent(71);
    };
    EI::PushCallbackEvent(70, &starter, Listener::fn());
    EI::ExecuteCallbackEvent(70);
    EXPECT_EQ(added.calls, 1);
}

TEST_F(EventBusTest, DeletionDuringARaiseStopsTheLaterHandlers) {
    std::vector<std::string> journal;
    Listener a("a", &journal), b("b", &journal), c("c", &journal);
    // The three deleted records include the one whose handler is running at this moment.
    a.action = [&](EventInfo&) { EXPECT_EQ(EI::DelCallbackEvent(80), 3); };
    for (Listener* l : {&a, &b, &c})
        EI::PushCallbackEvent(80, l, Listener::fn());

    // The running handler still finishes and counts; b and c are skipped because their records are
    // no longer valid.
    EXPECT_EQ(EI::ExecuteCallbackEvent(80), 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
    EXPECT_EQ(EI::GetCallbackEventCount(80), 0);
}

TEST_F(EventBusTest, TickFromInsideAHandlerLeavesTheRunningWalkIntact) {
    std::vector<std::string> journal;
    Listener a("a", &journal, 0), b("b", &journal);
    a.action = [&](EventInfo&) {
        // Deleting and then ticking asks for a purge of the very record being walked. The outer
        // raise must still be able to finish with it and handle the result 0 that follows.
        EI::DelCallbackEvent(81);
        EI::Tick(0);
    };
    EI::PushCallbackEvent(81, &a, Listener::fn());
    EI::PushCallbackEvent(82, &b, Listener::fn());
    EI::ExecuteCallbackEvent(81);
    EI::Tick(0);
    EXPECT_EQ(EI::GetCallbackEventCount(81), 0);
    EXPECT_EQ(EI::ExecuteCallbackEvent(82), 1);
}

TEST_F(EventBusTest, GameChannelHearsEveryGameEventAndTheTick) {
    Listener game("game");
    EI::PushCallbackEvent_Game(7, &game, Listener::fn());
    EXPECT_EQ(EI::GetCallbackEventCount_Game(7), 1);
    // Counting goes by the registered id, so no id acts as a wildcard here, although a raise on
    // this channel reaches handlers of other ids.
    EXPECT_EQ(EI::GetCallbackEventCount_Game(-1), 0);

    // The tick raises a game event of its own and passes its argument on in nParam2[0].
    EI::Tick(5);
    ASSERT_EQ(game.calls, 1);
    EXPECT_EQ(game.last.eventID, 7) << "the handler sees its own registered id";
    EXPECT_EQ(game.last.executeParam->nParam2[0], 5);
    EXPECT_EQ(game.last.executeParam->nParam1[0], 0);

    // No handler is registered for 123; the one for 7 is called all the same.
    EXPECT_EQ(EI::ExecuteCallbackEvent_Game(123), 1);
    EXPECT_EQ(game.calls, 2);
    EXPECT_EQ(EI::ExecuteCallbackEvent(7), 0) << "the callback channel is separate";
    EXPECT_EQ(EI::ExecuteCallbackEvent_Packet(7), 0) << "so is the packet channel";
}

TEST_F(EventBusTest, PayloadsAreCopiedAtRegistrationAndPassedThroughAtRaise) {
    Listener l("l");
    EI::PushCallbackEvent(90, &l, Listener::fn());
    EI::ExecuteCallbackEvent(90);
    EXPECT_EQ(l.lastPush, EVENTPARAM()) << "no payload at registration: all zero";
    EXPECT_EQ(l.last.executeParam, nullptr);

    EVENTPARAM pushed;
    pushed.nParam1[3] = 33;
    pushed.fParam[14] = 1.5f;
    Listener q("q");
    // Writes the answer into the caller's payload, using the value stored at registration: 33 + 1
    // = 34.
    q.action = [](EventInfo& info) { info.executeParam->nParam2[1] = info.pushParam->nParam1[3] + 1; };
    EI::PushCallbackEvent(91, &q, Listener::fn(), &pushed);
    // Changed after registration to show that the record has its own copy. If it pointed here, the
    // answer would be 1.
    pushed.nParam1[3] = 0;

    EVENTPARAM query;
    EXPECT_EQ(EI::ExecuteCallbackEvent(91, &query), 1);
    EXPECT_EQ(q.last.executeParam, &query);
    EXPECT_EQ(q.lastPush.fParam[14], 1.5f);
    EXPECT_EQ(query.nParam2[1], 34) << "the listener answered through the raise payload";
}

TEST_F(EventBusTest, PayloadFromAPointerDiffersOnlyInTheFirstPointer) {
    int object = 0;
    EVENTPARAM fromPointer(&object);
    EVENTPARAM plain;
    EXPECT_FALSE(fromPointer == plain);
    EXPECT_EQ(fromPointer.pParam[0], &object);
    plain.pParam[0] = &object;
    EXPECT_TRUE(fromPointer == plain);
    plain.nParam2[14] = 1;
    EXPECT_TRUE(fromPointer != plain);
}

TEST_F(EventBusTest, InvalidExecCountsAsListenedUntilTheFirstRaise) {
    EI::PushCallbackEvent(120, EventInvalidExec::GetMe(), EventInvalidExec::GetExecFunc());
    EXPECT_EQ(EI::GetCallbackEventCount(120), 1);
    EXPECT_EQ(EI::GetCallbackEventCountByMemberFunc(120, EventInvalidExec::GetMe(),
                                                    EventInvalidExec::GetExecFunc()),
              1);
    // The placeholder is called but not counted, and its record goes with this first raise.
    EXPECT_EQ(EI::ExecuteCallbackEvent(120), 0);
    EXPECT_EQ(EI::GetCallbackEventCount(120), 0);
}

TEST_F(EventBusTest, MatchingByTargetFunctionAndObjectStaysInsideOneChannel) {
    Listener a("a"), b("b");
    EI::PushCallbackEvent(10, &a, Listener::fn());
    EI::PushCallbackEvent(10, &a, Listener::other());
    EI::PushCallbackEvent(11, &a, Listener::fn());
    EI::PushCallbackEvent(10, &b, Listener::fn());
    EI::PushCallbackEvent_Packet(10, &a, Listener::fn());

    // Two records of a with different functions and one of b; the records for id 11 and for the
    // packet channel don't belong here.
    EXPECT_EQ(EI::GetCallbackEventCount(10), 3);
    EXPECT_EQ(EI::GetCallbackEventCountByMemberFunc(10, &a, Listener::fn()), 1);
    EXPECT_EQ(EI::GetCallbackEventCountByMemberFunc(10, &a, Listener::other()), 1);
    EXPECT_EQ(EI::DelCallbackEventByMemberFunc(10, &a, Listener::other()), 1);
    EXPECT_EQ(EI::GetCallbackEventCountByMemberFunc(10, &a, Listener::other()), 0);

    EXPECT_EQ(EI::DelCallbackEventByObject(&a), 2) << "ids 10 and 11 of the callback channel";
    EXPECT_EQ(EI::GetCallbackEventCount(10), 1);
    EXPECT_EQ(EI::GetCallbackEventCount_Packet(10), 1);
    EXPECT_EQ(EI::DelCallbackEventByObject_Packet(&a), 1);
    // Only b is left on id 10 by now.
    EXPECT_EQ(EI::DelCallbackEvent(10), 1);
    EXPECT_EQ(EI::DelCallbackEvent(10), 0) << "only valid records are counted";
}

TEST_F(EventBusTest, ReleaseStartsAnEmptySystem) {
    Listener a("a");
    EI::PushCallbackEvent(5, &a, Listener::fn());
    EI::PushCallbackEvent_Game(5, &a, Listener::fn());
    EI::Release();
    EXPECT_EQ(EI::GetCallbackEventCount(5), 0);
    EXPECT_EQ(EI::GetCallbackEventCount_Game(5), 0);
    EXPECT_EQ(EI::ExecuteCallbackEvent(5), 0);
    EXPECT_EQ(a.calls, 0);
}

TEST_F(EventBusTest, ByParamOperationsAlsoCompareTheStoredPayload) {
    auto* registry = static_cast<CallbackEvent*>(EventSystem::GetMe()->GetEvent(EVENTTYPE_CALLBACK));
    ASSERT_NE(registry, nullptr);
    Listener a("a");
    EVENTPARAM one, two;
    one.nParam1[0] = 1;
    two.nParam1[0] = 2;
    EI::PushCallbackEvent(30, &a, Listener::fn(), &one);
    // Same id, object and function as before: the registry keeps both records, and just the
    // payload tells them apart.
    EI::PushCallbackEvent(30, &a, Listener::fn(), &two);

    CallbackEvent::CUSTOMEVENT* found = registry->GetEventByParam(30, &a, Listener::fn(), &two);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->param.nParam1[0], 2);
    // A null payload matches any stored one, so the first record in registration order is found.
    EXPECT_EQ(registry->GetEventByParam(30, &a, Listener::fn(), nullptr)->param.nParam1[0], 1);
    EXPECT_EQ(registry->GetEventByParam(30, &a, Listener::other(), nullptr), nullptr);

    // Removes the first record by its payload, which leaves the second for the null match below.
    EXPECT_EQ(registry->DelEventByParam(30, &a, Listener::fn(), &one), 1);
    EXPECT_EQ(EI::GetCallbackEventCount(30), 1);
    EXPECT_EQ(registry->DelEventByParam(30, &a, Listener::fn(), nullptr), 1);
    EXPECT_EQ(EI::GetCallbackEventCount(30), 0);
}

TEST_F(EventBusTest, AnIdIsHeardOnlyWhileARecordForItIsKeptWhateverTheIdsRange) {
    // The values cover zero, an ordinary id, a negative one and very large ones. All must behave
    // alike.
    for (int id : {0, 30, 99998, -5, 200000}) {
        SCOPED_TRACE(id);
        EI::Release();
        Listener mine("mine"), other("other");
        // A listener of the next id, or of an ordinary id for the far ones.
        EI::PushCallbackEvent_Packet(id >= 0 && id < 99998 ? id + 1 : 12345, &other, Listener::fn());
        // This may answer yes for a record that is no longer valid, but it must say no when there
        // is none, even with the neighbouring id in use.
        EXPECT_FALSE(EI::MayHaveCallbackEvent_Packet(id));
        EXPECT_EQ(EI::ExecuteCallbackEvent_Packet(id), 0);
        EXPECT_EQ(other.calls, 0);

        EI::PushCallbackEvent_Packet(id, &mine, Listener::fn());
        EXPECT_TRUE(EI::MayHaveCallbackEvent_Packet(id));
        EXPECT_EQ(EI::ExecuteCallbackEvent_Packet(id), 1);

        // A dropped record still counts until the tick purges it; then the id
        // is unheard, and heard again once a listener comes back.
        EI::DelCallbackEvent_Packet(id);
        EXPECT_EQ(EI::ExecuteCallbackEvent_Packet(id), 0);
        EI::Tick(0);
        EXPECT_FALSE(EI::MayHaveCallbackEvent_Packet(id));
        EI::PushCallbackEvent_Packet(id, &mine, Listener::fn());
        EXPECT_EQ(EI::ExecuteCallbackEvent_Packet(id), 1);
        // One call before the deletion and one after the new registration; the raise in between
        // reached nobody.
        EXPECT_EQ(mine.calls, 2);
        EXPECT_EQ(other.calls, 0);
    }
}
