// The socket client's frame decoder over arbitrary byte streams split into
// reads at arbitrary points.
//
// Input: a byte n, then n + 1 two-byte read sizes (used in turn, 1 to 51,200
// bytes each), then the stream. The reads go through a real loopback
// connection, one receive per poll, and the payloads the decoder hands to the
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
#include <string>
#include <vector>

#include "common/Packet/PacketFactoryManager.h"
#include "engine/base/Log.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/harness/FuzzEnvironment.h"
#include "fuzz/harness/Loopback.h"
#include "fuzz/harness/MessageFixtures.h"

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

} // namespace

FUZZ_TARGET(decoder) {
    harness::FuzzEnvironment& environment = harness::FuzzEnvironment::get();
    static harness::Loopback link;
    FixtureRegistry registry;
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

    // Every input starts at a frame boundary: on the connection the last input
    // left there, or else on a fresh one.
    static bool s_bAtBoundary = false;
    if ((!s_bAtBoundary || !link.connected()) && !link.connect())
        return fuzz::failed("the loopback connection could not be made");

    FramingModel model;
    bool ok = true;
    {
        engine::LogCapture capture(true);
        std::size_t pos = 0;
        for (std::size_t i = 0; ok && pos < streamSize; ++i) {
            const std::size_t n = std::min(readSizes[i % readSizes.size()], streamSize - pos);
            if (!link.connected() && !link.connect()) {
                ok = fuzz::failed("the loopback connection could not be made again");
                break;
            }
            if (!link.send(reinterpret_cast<const char*>(stream + pos), n)) {
                ok = fuzz::failed("a read of %zu bytes could not be delivered", n);
                break;
            }
            link.poll();
            const bool accepted = model.read(stream + pos, n);
            if (!accepted)
                model.restart();
            if (accepted && !link.connected())
                ok = fuzz::failed("the connection dropped after a read of %zu bytes with no refused length",
                                  n);
            pos += n;
        }
        s_bAtBoundary = ok && model.atBoundary();
        const std::vector<int> seen = dispatchedPayloads(capture);
        if (ok && seen != model.dispatched)
            ok = fuzz::failed("the decoder handed over %zu payloads, the model cut %zu", seen.size(),
                              model.dispatched.size());
    }
    environment.reset();
    return ok;
}
