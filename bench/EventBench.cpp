// Raising a callback event that 1, 10 and 100 listeners listen to, against
// its floor: the same listeners' handlers called through their member
// pointers from a plain vector, each with an event record and the
// listener's own copy of the parameter, the results counted as the event
// system counts them.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchMain.h"

#include "common/Event/EventInterface.h"
#include "engine/base/Ref.h"

namespace {

constexpr Events::CallbackEventID kEvent = 300;

class Listener : public engine::Ref {
public:
    int onEvent(Events::EventInfo& info) {
        // Both benchmarks pass a parameter holding 1, so m_nSeen grows by one a call either way;
        // the null test covers an event raised without a parameter.
        m_nSeen += info.executeParam ? info.executeParam->nParam1[0] : 1;
        return 1;
    }
    int m_nSeen = 0;
};

void BM_RaiseCallbackEvent(benchmark::State& state) {
    // Google Benchmark may call this function several times with different iteration counts, so
    // each run releases the event system before it registers its own listeners. The second Release
    // comes before the return, while the registered listeners are still alive.
    Events::EventInterface::Release();
    // Sized once and not grown afterwards, because the addresses of its elements are handed to the
    // event system.
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    for (Listener& listener : listeners)
        Events::EventInterface::PushCallbackEvent(kEvent, &listener,
                                                  static_cast<Events::EVENT_EXE>(&Listener::onEvent));
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    int answered = 0;
    for (auto _ : state)
        answered += Events::EventInterface::ExecuteCallbackEvent(kEvent, &param);
    // With 100 listeners and 1,000 iterations, 100,000 answers are expected; a lost or doubled
    // registration would change the count.
    if (answered != static_cast<int>(state.iterations() * state.range(0)))
        state.SkipWithError("not every listener answered");
    state.SetItemsProcessed(state.iterations() * state.range(0));
    Events::EventInterface::Release();
}

struct PlainRecord {
    engine::Ref* target;
    // Calling through the cast pointer is valid because the target really is a Listener.
    Events::EVENT_EXE function;
    Events::EVENTPARAM pushParam;
};

void BM_PlainListenerCalls(benchmark::State& state) {
    std::vector<Listener> listeners(static_cast<std::size_t>(state.range(0)));
    std::vector<PlainRecord> records;
    for (Listener& listener : listeners)
        records.push_back(
            {&listener, static_cast<Events::EVENT_EXE>(&Listener::onEvent), Events::EVENTPARAM()});
    Events::EVENTPARAM param;
    param.nParam1[0] = 1;
    int answered = 0;
    for (auto _ : state) {
        for (PlainRecord& record : records) {
            // The record is built anew for each call, so its cost belongs to the floor. Pointers
            // into records are taken only here, after the vector has stopped growing.
            Events::EventInfo info;
            info.eventID = kEvent;
            info.pushParam = &record.pushParam;
            info.executeParam = &param;
            if ((record.target->*record.function)(info) == 1)
                ++answered;
        }
        // Makes the compiler assume that memory is read here, so the handlers' writes to m_nSeen
        // cannot be merged across iterations.
        benchmark::ClobberMemory();
    }
    if (answered != static_cast<int>(state.iterations() * state.range(0)))
        state.SkipWithError("not every listener answered");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_RaiseCallbackEvent)->Arg(1)->Arg(10)->Arg(100)->ComputeStatistics("min", bench::minimum);
BENCHMARK(BM_PlainListenerCalls)->Arg(1)->Arg(10)->Arg(100)->ComputeStatistics("min", bench::minimum);

// The "/1" is the suffix Google Benchmark adds for Arg(1), so these strings must follow any change
// to the function names or arguments.
static const bench::Comparison oneListener("callback event, 1 listener, against calling it",
                                           "BM_RaiseCallbackEvent/1", "BM_PlainListenerCalls/1");
static const bench::Comparison tenListeners("callback event, 10 listeners, against calling them",
                                            "BM_RaiseCallbackEvent/10", "BM_PlainListenerCalls/10");
static const bench::Comparison hundredListeners("callback event, 100 listeners, against calling them",
                                                "BM_RaiseCallbackEvent/100", "BM_PlainListenerCalls/100");
