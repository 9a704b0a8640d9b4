// Writing a message through SocketOutputStream and sending it: the stream, the
// message's fields, the send command, the socket client's send queue, and the
// poll that writes the frame out.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "common/Packet/NetData.h"
#include "common/Packet/SocketIOStream.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "fuzz/harness/Loopback.h"
#include "fuzz/harness/MessageFixtures.h"

namespace {

harness::Loopback& sendLink() {
    static harness::Loopback* loopback = [] {
        engine::setLogLevel(engine::LogLevel::Silent);
        auto* l = new harness::Loopback;
        // The network manager answers the connection with the login; that
        // frame goes out before the measured ones.
        if (l->connect()) {
            for (int i = 0; i < 100 && SocketClient::getInstance()->getSendQueueSize() > 0; ++i)
                l->poll();
            l->drain();
        }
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
    SocketClient* client = SocketClient::getInstance();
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
    for (int i = 0; i < 100 && client->getSendQueueSize() > 0; ++i)
        loopback.poll();
    engine::AutoreleasePool::instance().drain();
    // Each frame: the 2-byte length, the 4-byte id and the 10-byte body.
    const std::size_t expected = 16 * static_cast<std::size_t>(state.iterations());
    for (int i = 0; i < 2000 && received < expected; ++i) {
        received += loopback.drain().size();
        if (received < expected)
            ::usleep(100);
    }
    if (received != expected)
        state.SkipWithError("not every frame reached the server's end");
    state.SetItemsProcessed(state.iterations());
}

// The stream and the message's fields alone, without the send.
void BM_WriteSmallMessage(benchmark::State& state) {
    engine::setLogLevel(engine::LogLevel::Silent);
    int32_t n = 0;
    for (auto _ : state) {
        fixtures::CGSmall message;
        message.m_nA = ++n;
        message.m_nB = n * 3;
        message.m_nC = 7;
        SocketOutputStream out(true);
        out.WritePacket(&message);
        benchmark::DoNotOptimize(out.getNetData()->getData());
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_WriteSmallMessage);
BENCHMARK(BM_SendSmallMessage);
