// One full 51,200-byte read cut into frames and dispatched, through the real
// frame decoder and dispatcher, against a baseline that parses the same bytes
// with a plain bounded loop and a fixed switch: the floor for this work. Both
// run the same trivial handler work per message and start from the read's
// bytes in memory.
//
// The whole poll of the socket client (the readiness test, the receive over a
// loopback connection, then the same decoding) is measured too, as is the
// receive alone (the same bytes received, not decoded), so that the socket's
// share can be told apart. There the server's end writing the bytes is the
// peer's work, not the client's, and is left out of the timing. A row with
// the per-message log line on tells what a logging run costs.
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench/BenchLink.h"
#include "bench/BenchMain.h"
#include "common/Packet/PacketFactoryManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "fuzz/harness/Loopback.h"
#include "fuzz/harness/MessageFixtures.h"

namespace {

constexpr int kReadSize = SocketClient::BUF_MAX_SIZE;

const std::string& smallRead() {
    static const std::string bytes = fixtures::smallStream(kReadSize);
    return bytes;
}

const std::string& mixedRead() {
    static const std::string bytes = fixtures::mixedStream(kReadSize);
    return bytes;
}

// ---- The baseline ----

class Cursor {
public:
    Cursor(const unsigned char* p, std::size_t size) : m_p(p), m_left(size) {}
    bool done() const { return m_ok && m_left == 0; }

    template <class T> T get() {
        if (m_left < sizeof(T)) {
            m_ok = false;
            m_left = 0;
            return T{};
        }
        uint64_t u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            u = u << 8 | m_p[i];
        m_p += sizeof(T);
        m_left -= sizeof(T);
        T value;
        if constexpr (sizeof(T) == 8) {
            std::memcpy(&value, &u, 8);
        } else {
            value = static_cast<T>(u);
        }
        return value;
    }

    std::string text() {
        const int16_t count = get<int16_t>();
        if (!m_ok || count < 0 || static_cast<std::size_t>(count) > m_left) {
            m_ok = false;
            return {};
        }
        std::string out(reinterpret_cast<const char*>(m_p), static_cast<std::size_t>(count));
        m_p += count;
        m_left -= static_cast<std::size_t>(count);
        return out;
    }

private:
    const unsigned char* m_p;
    std::size_t m_left;
    bool m_ok = true;
};

struct Item {
    int32_t id;
    int16_t count;
    std::string label;
};

void baselineParse(const std::string& bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t pos = 0;
    while (pos + 2 <= n) {
        const std::size_t length = static_cast<std::size_t>(p[pos] << 8 | p[pos + 1]);
        if (length < 2 || length > static_cast<std::size_t>(kReadSize) || pos + length > n)
            break;
        if (length >= 6) {
            const int32_t id = static_cast<int32_t>(static_cast<uint32_t>(p[pos + 2]) << 24 |
                                                    static_cast<uint32_t>(p[pos + 3]) << 16 |
                                                    static_cast<uint32_t>(p[pos + 4]) << 8 | p[pos + 5]);
            Cursor c(p + pos + 6, length - 6);
            switch (id) {
            case fixtures::ID_GC_SMALL: {
                const int32_t a = c.get<int32_t>();
                const int32_t b = c.get<int32_t>();
                const int16_t s = c.get<int16_t>();
                if (c.done())
                    fixtures::fold(static_cast<uint32_t>(a ^ b ^ s));
                break;
            }
            case fixtures::ID_GC_EMPTY:
                if (c.done())
                    fixtures::fold(1);
                break;
            case fixtures::ID_GC_TEXT: {
                const int32_t textId = c.get<int32_t>();
                const std::string name = c.text();
                const uint8_t kind = c.get<uint8_t>();
                const bool flag = c.get<uint8_t>() == 1;
                if (c.done())
                    fixtures::fold(static_cast<uint32_t>(textId) + name.size() + kind + flag);
                break;
            }
            case fixtures::ID_GC_LIST: {
                const int32_t owner = c.get<int32_t>();
                const uint16_t count = c.get<uint16_t>();
                std::vector<Item> items(count);
                for (Item& item : items) {
                    item.id = c.get<int32_t>();
                    item.count = c.get<int16_t>();
                    item.label = c.text();
                }
                if (c.done())
                    fixtures::fold(static_cast<uint32_t>(owner) + items.size());
                break;
            }
            case fixtures::ID_GC_NOTICE: {
                const int32_t textId = c.get<int32_t>();
                const uint8_t argCount = c.get<uint8_t>();
                std::vector<std::string> args(argCount);
                for (std::string& arg : args)
                    arg = c.text();
                const double value = c.get<double>();
                benchmark::DoNotOptimize(value);
                if (c.done())
                    fixtures::fold(static_cast<uint32_t>(textId) + args.size());
                break;
            }
            default:
                break;
            }
        }
        pos += length;
    }
}

// ---- The real path ----

harness::Loopback& link() {
    return bench::messageLink();
}

// How many messages one read holds, counted by the baseline.
uint64_t messagesIn(const std::string& bytes) {
    const uint64_t before = fixtures::g_handled;
    baselineParse(bytes);
    return fixtures::g_handled - before;
}

// Counts what the real path handled and checks that it handled every message.
void finishRealPath(benchmark::State& state, const std::string& bytes, uint64_t perRead, uint64_t before) {
    const uint64_t handled = fixtures::g_handled - before;
    if (handled != perRead * static_cast<uint64_t>(state.iterations()))
        state.SkipWithError("the real path did not handle every message");
    state.SetItemsProcessed(static_cast<int64_t>(handled));
    state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
    benchmark::DoNotOptimize(fixtures::g_checksum);
}

// The decoder over the read's bytes, as the poll hands it a receive.
void runDecoder(benchmark::State& state, const std::string& bytes) {
    link();
    SocketClient* client = SocketClient::getInstance();
    const uint64_t perRead = messagesIn(bytes);
    const uint64_t before = fixtures::g_handled;
    for (auto _ : state) {
        if (!client->decodePackage(bytes.data(), static_cast<int>(bytes.size()))) {
            state.SkipWithError("the decoder refused the read");
            return;
        }
        // The frame's end, where the streams made during dispatch go.
        engine::AutoreleasePool::instance().drain();
    }
    finishRealPath(state, bytes, perRead, before);
}

// The decoder as a logging run has it: the per-message line on, kept in
// memory rather than written out, so that a terminal's speed is left out.
void runDecoderLogged(benchmark::State& state, const std::string& bytes) {
    link();
    SocketClient* client = SocketClient::getInstance();
    const uint64_t perRead = messagesIn(bytes);
    const uint64_t before = fixtures::g_handled;
    engine::LogCapture capture;
    for (auto _ : state) {
        if (!client->decodePackage(bytes.data(), static_cast<int>(bytes.size()))) {
            state.SkipWithError("the decoder refused the read");
            return;
        }
        engine::AutoreleasePool::instance().drain();
        state.PauseTiming();
        if (capture.lines().empty())
            state.SkipWithError("nothing was logged");
        capture.clear();
        state.ResumeTiming();
    }
    finishRealPath(state, bytes, perRead, before);
}

// The socket client's whole poll: readiness, receive, decoding.
void runPoll(benchmark::State& state, const std::string& bytes) {
    harness::Loopback& loopback = link();
    if (!loopback.connected()) {
        state.SkipWithError("no loopback connection");
        return;
    }
    const uint64_t perRead = messagesIn(bytes);
    const uint64_t before = fixtures::g_handled;
    for (auto _ : state) {
        state.PauseTiming();
        const bool sent = loopback.send(bytes.data(), bytes.size());
        state.ResumeTiming();
        if (!sent) {
            state.SkipWithError("the read could not be delivered");
            return;
        }
        loopback.poll();
        engine::AutoreleasePool::instance().drain();
    }
    finishRealPath(state, bytes, perRead, before);
}

void runBaseline(benchmark::State& state, const std::string& bytes) {
    const uint64_t before = fixtures::g_handled;
    for (auto _ : state) {
        baselineParse(bytes);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(static_cast<int64_t>(fixtures::g_handled - before));
    state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
    benchmark::DoNotOptimize(fixtures::g_checksum);
}

void BM_MessagePath_Small(benchmark::State& state) {
    runDecoder(state, smallRead());
}
void BM_MessagePath_Small_Logged(benchmark::State& state) {
    runDecoderLogged(state, smallRead());
}
void BM_MessagePath_Small_Poll(benchmark::State& state) {
    runPoll(state, smallRead());
}
void BM_MessagePath_Small_Baseline(benchmark::State& state) {
    runBaseline(state, smallRead());
}
void BM_MessagePath_Mixed(benchmark::State& state) {
    runDecoder(state, mixedRead());
}
void BM_MessagePath_Mixed_Baseline(benchmark::State& state) {
    runBaseline(state, mixedRead());
}

// The same 51,200 bytes over a plain loopback connection, received and not
// decoded: what the real path pays for the socket. As there, the sending end
// is not timed.
void BM_Loopback_Transport(benchmark::State& state) {
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    int client = ::socket(AF_INET, SOCK_STREAM, 0);
    ::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address);
    int server = ::accept(listener, nullptr, nullptr);
    const int on = 1;
    ::setsockopt(server, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const std::string& bytes = smallRead();
    std::vector<char> buffer(kReadSize);
    for (auto _ : state) {
        state.PauseTiming();
        ::send(server, bytes.data(), bytes.size(), 0);
        state.ResumeTiming();
        std::size_t got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::recv(client, buffer.data(), buffer.size(), 0);
            if (n <= 0)
                break;
            got += static_cast<std::size_t>(n);
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes.size()) * state.iterations());
    ::close(server);
    ::close(client);
    ::close(listener);
}

} // namespace

BENCHMARK(BM_MessagePath_Small)->ComputeStatistics("min", bench::minimum);
BENCHMARK(BM_MessagePath_Small_Baseline)->ComputeStatistics("min", bench::minimum);
BENCHMARK(BM_MessagePath_Small_Logged)->ComputeStatistics("min", bench::minimum);
BENCHMARK(BM_MessagePath_Small_Poll)->ComputeStatistics("min", bench::minimum);
BENCHMARK(BM_MessagePath_Mixed)->ComputeStatistics("min", bench::minimum);
BENCHMARK(BM_MessagePath_Mixed_Baseline)->ComputeStatistics("min", bench::minimum);
BENCHMARK(BM_Loopback_Transport)->ComputeStatistics("min", bench::minimum);

static const bench::Comparison smallComparison("message path, small messages (10-byte body)",
                                               "BM_MessagePath_Small", "BM_MessagePath_Small_Baseline");
static const bench::Comparison loggedComparison("the same with the per-message log line on (kept in memory)",
                                                "BM_MessagePath_Small_Logged",
                                                "BM_MessagePath_Small_Baseline");
static const bench::Comparison logCostComparison("per-message log on against off, same path",
                                                 "BM_MessagePath_Small_Logged", "BM_MessagePath_Small");
static const bench::Comparison pollComparison("whole poll of that read, receive included",
                                              "BM_MessagePath_Small_Poll", "BM_MessagePath_Small_Baseline");
static const bench::Comparison mixedComparison("message path, mixed sizes", "BM_MessagePath_Mixed",
                                               "BM_MessagePath_Mixed_Baseline");
static const bench::Comparison transportComparison("loopback transport alone, small-message read",
                                                   "BM_Loopback_Transport", "BM_MessagePath_Small_Baseline");
