// Writing a message through SocketOutputStream and sending it: the stream, the
// message's fields, the send command, the socket client's send queue, and the
// poll that writes the frame out; against its floor, the same frame's bytes put
// together by hand and written with one plain send() on the same socket.
#include <benchmark/benchmark.h>
#include <sys/socket.h>
#include <unistd.h>

#include "bench/BenchLink.h"
#include "bench/BenchMain.h"
#include "common/Packet/SocketIOStream.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "fuzz/harness/Loopback.h"
#include "fuzz/harness/MessageFixtures.h"

namespace {

harness::Loopback& sendLink() {
    return bench::messageLink();
}

// Counts the frames of one id in what the server's end received, whatever else
// (the login sent on connecting) came with them.
class FrameCounter {
public:
    explicit FrameCounter(PacketID id) : m_nId(id) {}
    void add(const std::string& bytes) {
        m_pending += bytes;
        std::size_t pos = 0;
        while (m_pending.size() - pos >= 6) {
            const auto* p = reinterpret_cast<const unsigned char*>(m_pending.data() + pos);
            const std::size_t length = static_cast<std::size_t>(p[0] << 8 | p[1]);
            if (length < 6 || m_pending.size() - pos < length)
                break;
            const auto id =
                static_cast<PacketID>(static_cast<uint32_t>(p[2]) << 24 | static_cast<uint32_t>(p[3]) << 16 |
                                      static_cast<uint32_t>(p[4]) << 8 | p[5]);
            if (id == m_nId)
                ++m_nCount;
            pos += length;
        }
        m_pending.erase(0, pos);
    }
    int64_t count() const { return m_nCount; }

private:
    PacketID m_nId;
    std::string m_pending;
    int64_t m_nCount = 0;
};

// Waits for the server's end to have every frame the timed loop sent.
void expectEveryFrame(benchmark::State& state, harness::Loopback& loopback, FrameCounter& received) {
    for (int i = 0; i < 2000 && received.count() < state.iterations(); ++i) {
        received.add(loopback.drain());
        if (received.count() < state.iterations())
            ::usleep(100);
    }
    if (received.count() != state.iterations())
        state.SkipWithError("not every frame reached the server's end");
    state.SetItemsProcessed(state.iterations());
}

void BM_SendSmallMessage(benchmark::State& state) {
    harness::Loopback& loopback = sendLink();
    if (!loopback.connected()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    SocketClient* client = SocketClient::getInstance();
    FrameCounter received(fixtures::ID_CG_SMALL);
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
            received.add(loopback.drain());
            state.ResumeTiming();
        }
    }
    for (int i = 0; i < 100 && client->getSendQueueSize() > 0; ++i)
        loopback.poll();
    engine::AutoreleasePool::instance().drain();
    expectEveryFrame(state, loopback, received);
}

// The floor: the same 16 bytes (length, id, the three fields, big-endian)
// written by hand and sent with one send() on the client's own socket, the
// server's end drained as often as above.
void putBig(unsigned char* at, uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        at[i] = static_cast<unsigned char>(value & 0xFF);
}

void BM_SendSmallMessage_PlainSend(benchmark::State& state) {
    harness::Loopback& loopback = sendLink();
    if (!loopback.connected()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    const int socket = SocketClient::getInstance()->getSocket().getSOCKET();
    FrameCounter received(fixtures::ID_CG_SMALL);
    int32_t n = 0;
    unsigned char frame[16];
    for (auto _ : state) {
        ++n;
        putBig(frame, sizeof frame, 2);
        putBig(frame + 2, fixtures::ID_CG_SMALL, 4);
        putBig(frame + 6, static_cast<uint32_t>(n), 4);
        putBig(frame + 10, static_cast<uint32_t>(n * 3), 4);
        putBig(frame + 14, 7, 2);
        if (::send(socket, frame, sizeof frame, MSG_NOSIGNAL) != static_cast<ssize_t>(sizeof frame)) {
            state.SkipWithError("the plain send did not take the frame");
            return;
        }
        if ((n & 1023) == 0) {
            state.PauseTiming();
            received.add(loopback.drain());
            state.ResumeTiming();
        }
    }
    expectEveryFrame(state, loopback, received);
}

} // namespace

BENCHMARK(BM_SendSmallMessage)->ComputeStatistics("min", bench::minimum);
BENCHMARK(BM_SendSmallMessage_PlainSend)->ComputeStatistics("min", bench::minimum);

static const bench::Comparison
    sendAgainstPlainSend("sending a small message, against a plain send of its bytes", "BM_SendSmallMessage",
                         "BM_SendSmallMessage_PlainSend");
