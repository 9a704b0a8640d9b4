// Writing a message through SocketOutputStream and sending it: the stream, the
// message's fields, the send command that hands the frame to the network
// manager and the socket client's send queue, and the poll that writes it out.
#include <benchmark/benchmark.h>

#include "common/Packet/SocketIOStream.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "fuzz/harness/Loopback.h"
#include "fuzz/harness/MessageFixtures.h"
#include "net/NetManager.h"

namespace {

harness::Loopback& sendLink() {
    static harness::Loopback* loopback = [] {
        engine::setLogLevel(engine::LogLevel::Silent);
        auto* l = new harness::Loopback;
        l->connect();
        return l;
    }();
    return *loopback;
}

void BM_SendSmallMessage(benchmark::State& state) {
    harness::Loopback& loopback = sendLink();
    if (!loopback.connected()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    std::size_t received = 0;
    int32_t n = 0;
    for (auto _ : state) {
        fixtures::CGSmall message;
        message.m_nA = ++n;
        message.m_nB = n * 3;
        message.m_nC = 7;
        SocketOutputStream out(true);
        out.WritePacket(&message);
        out << CNetIO::NETIO_MSG_SEND;
        // One send per poll: this writes the frame just queued.
        loopback.poll();
        if ((n & 1023) == 0) {
            state.PauseTiming();
            engine::AutoreleasePool::instance().drain();
            received += loopback.drain().size();
            state.ResumeTiming();
        }
    }
    engine::AutoreleasePool::instance().drain();
    received += loopback.drain().size();
    state.SetItemsProcessed(state.iterations());
    state.counters["sent_bytes"] = static_cast<double>(received);
}

} // namespace

BENCHMARK(BM_SendSmallMessage);
