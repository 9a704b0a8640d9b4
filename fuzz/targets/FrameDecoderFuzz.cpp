// The socket client's frame decoder over arbitrary byte streams split into
// reads at arbitrary points.
//
// Input: a byte n, then n + 1 two-byte read sizes (used in turn, 1 to 51,200
// bytes each), then the stream. The reads go into the decoder's own entry, as
// the poll hands it each receive. The decoder refuses exactly the reads with a
// refused length (the poll then drops the connection, which is checked once a
// run over a real loopback connection), and the payloads it hands to the
// dispatcher (seen in the dispatcher's first log line of each payload) must be
// those a plain model of the framing cuts from the same reads: a 2-byte
// big-endian length that counts itself, then the payload; a length above
// 51,200 or below 2 is refused and the rest of that read is dropped; a length
// header may be split across reads.
//
// The dispatcher runs with the fixture messages only, so no feature handler
// (which may restart the connection) takes part; the dispatcher target covers
// those.
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "common/Packet/PacketFactoryManager.h"
#include "engine/base/Log.h"
#include "engine/base/ReportThrottle.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/FuzzEnvironment.h"
#include "fuzz/harness/Loopback.h"
#include "fuzz/harness/MessageFixtures.h"
#include "net/socket/SocketClient.h"

namespace {

constexpr int kShort = -1000000;

// What the dispatcher was handed, as far as its log shows: the id, or kShort
// for a payload too short to hold one.
class FramingModel {
public:
    // Cuts one read; false when a frame length was refused.
    bool read(const uint8_t* bytes, std::size_t size) {
        std::size_t pos = 0;
        while (pos < size) {
            if (!m_bInFrame) {
                while (m_nHeader < 2 && pos < size)
                    m_header[m_nHeader++] = bytes[pos++];
                if (m_nHeader < 2)
                    return true;
                m_nHeader = 0;
                const int length = (m_header[0] << 8) | m_header[1];
                if (length > 51200 || length < 2)
                    return false;
                m_nWanted = static_cast<std::size_t>(length - 2);
                m_payload.clear();
                m_bInFrame = true;
            }
            const std::size_t take = std::min(m_nWanted - m_payload.size(), size - pos);
            m_payload.append(reinterpret_cast<const char*>(bytes + pos), take);
            pos += take;
            if (m_payload.size() == m_nWanted) {
                m_bInFrame = false;
                dispatched.push_back(m_payload.size() < 4 ? kShort : idOf(m_payload));
            }
        }
        return true;
    }

    bool atBoundary() const { return !m_bInFrame && m_nHeader == 0; }

    bool inFrame() const { return m_bInFrame; }

    // How many bytes finish the current frame (or its length); 0 at a boundary.
    std::size_t missing() const {
        if (m_bInFrame)
            return m_nWanted - m_payload.size();
        return m_nHeader == 0 ? 0 : 2 - m_nHeader;
    }

    // A refused length leaves the next read at a frame boundary.
    void restart() {
        m_bInFrame = false;
        m_nHeader = 0;
    }

    std::vector<int> dispatched;

private:
    static int idOf(const std::string& payload) {
        const auto* p = reinterpret_cast<const unsigned char*>(payload.data());
        return static_cast<int>(static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
                                static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]));
    }

    bool m_bInFrame = false;
    unsigned char m_header[2] = {0, 0};
    int m_nHeader = 0;
    std::size_t m_nWanted = 0;
    std::string m_payload;
};

std::vector<int> dispatchedPayloads(const engine::LogCapture& capture) {
    std::vector<int> out;
    for (const engine::LogLine& line : capture.lines()) {
        int id = 0;
        if (line.text == "DATA ERRRO!")
            out.push_back(kShort);
        else if (std::sscanf(line.text.c_str(), "=============server Proto = %d=", &id) == 1)
            out.push_back(id);
    }
    return out;
}

// The fixture messages alone stand in for the registry during one input.
class FixtureRegistry {
public:
    FixtureRegistry() : m_pSaved(g_pPacketFactoryManager) { g_pPacketFactoryManager = &manager(); }
    ~FixtureRegistry() { g_pPacketFactoryManager = m_pSaved; }
    FixtureRegistry(const FixtureRegistry&) = delete;
    FixtureRegistry& operator=(const FixtureRegistry&) = delete;

private:
    static PacketFactoryManager& manager() {
        static PacketFactoryManager* fixturesOnly = [] {
            auto* m = new PacketFactoryManager;
            fixtures::registerFixtures(*m);
            return m;
        }();
        return *fixturesOnly;
    }
    PacketFactoryManager* m_pSaved;
};

// Every input starts with the decoder at a frame boundary: one that ends
// inside a frame is completed with as many bytes as the model says are
// missing, through the same entry, so that inputs stay independent of each
// other. The model follows only the length bytes; a frame's rest is not
// compared any more.
bool finishFrame(FramingModel& model) {
    static const std::vector<char> zeros(51200, '\0');
    SocketClient* client = SocketClient::getInstance();
    while (!model.atBoundary()) {
        const std::size_t missing = model.missing();
        if (model.inFrame()) {
            if (!client->decodePackage(zeros.data(), static_cast<int>(missing)))
                return fuzz::failed("the decoder refused the %zu bytes that finish a frame", missing);
            model.restart();
            continue;
        }
        const bool accepted = model.read(reinterpret_cast<const uint8_t*>(zeros.data()), missing);
        if (client->decodePackage(zeros.data(), static_cast<int>(missing)) != accepted)
            return fuzz::failed("the decoder and the model disagree on the byte that finishes a length");
        if (!accepted)
            model.restart();
    }
    return true;
}

// One read straight into the decoder's entry, as the poll hands it a receive.
bool decodeInProcess(FramingModel& model, const uint8_t* bytes, std::size_t n) {
    const bool refused = !SocketClient::getInstance()->decodePackage(reinterpret_cast<const char*>(bytes),
                                                                     static_cast<int>(n));
    const bool accepted = model.read(bytes, n);
    if (!accepted)
        model.restart();
    if (refused == accepted)
        return fuzz::failed(accepted ? "the decoder refused a read of %zu bytes with no refused length"
                                     : "the decoder took a read of %zu bytes with a refused length",
                            n);
    return true;
}

// The poll turns the decoder's refusal into a dropped connection. Checked once
// a run over a real loopback connection, for the kinds of refusal and for
// reads that are taken: a socket round trip is a hundred times slower than the
// decoder, so the inputs themselves go straight into the decoder's entry.
bool pollDropsExactlyOnRefusal() {
    static harness::Loopback link;
    const struct {
        std::string read;
        bool dropped;
    } reads[] = {
        {std::string("\x00\x06\x00\x00\x00\x01", 6), false}, // a whole frame
        {std::string("\x00", 1), false},                     // half a length
        {std::string("\x08\x00\x00\x00\x00\x01", 6), false}, // the rest of the length, most of its frame
        {std::string("\xFF\xFF\x00\x01", 4), true}, // the frame's last byte, a length above the limit
        {std::string("\x00\x01", 2), true},         // a length below its own size
        {std::string("\x00\x02\xC8\x01", 4), true}, // an empty frame, then one above the limit
    };
    for (const auto& read : reads) {
        if (!link.connected() && !link.connect())
            return fuzz::failed("the loopback connection could not be made");
        if (!link.deliver(read.read))
            return fuzz::failed("a read of %zu bytes could not be delivered", read.read.size());
        if (link.connected() == read.dropped)
            return fuzz::failed(read.dropped ? "a refused length left the connection up"
                                             : "a read with no refused length dropped the connection");
    }
    link.closePeer();
    SocketClient::getInstance()->Release();
    return true;
}

} // namespace

FUZZ_TARGET(decoder) {
    harness::FuzzEnvironment& environment = harness::FuzzEnvironment::get();
    FixtureRegistry registry;
    // Every short payload's line counts here, so the client's throttle of that line is made first, letting
    // every one through (the client asks for it by name and gets this one).
    static engine::ReportThrottle& s_shortLines =
        engine::ReportThrottle::named("short payload", 5, std::numeric_limits<std::size_t>::max());
    (void)s_shortLines;
    static const bool s_bDrops = pollDropsExactlyOnRefusal();
    if (!s_bDrops)
        return fuzz::failed("the poll does not drop the connection exactly on a refused length");
    if (size < 1)
        return true;
    const std::size_t sizeCount = (data[0] % 8u) + 1;
    if (size < 1 + 2 * sizeCount)
        return true;
    std::vector<std::size_t> readSizes;
    for (std::size_t i = 0; i < sizeCount; ++i)
        readSizes.push_back(((data[1 + 2 * i] << 8 | data[2 + 2 * i]) % 51200u) + 1);
    const uint8_t* stream = data + 1 + 2 * sizeCount;
    const std::size_t streamSize = size - 1 - 2 * sizeCount;

    FramingModel model;
    bool ok = true;
    {
        engine::LogCapture capture(true);
        std::size_t pos = 0;
        for (std::size_t i = 0; ok && pos < streamSize; ++i) {
            const std::size_t n = std::min(readSizes[i % readSizes.size()], streamSize - pos);
            ok = decodeInProcess(model, stream + pos, n);
            pos += n;
        }
        const std::vector<int> seen = dispatchedPayloads(capture);
        if (ok && seen != model.dispatched)
            ok = fuzz::failed("the decoder handed over %zu payloads, the model cut %zu", seen.size(),
                              model.dispatched.size());
        ok = finishFrame(model) && ok;
    }
    environment.reset();
    return ok;
}
