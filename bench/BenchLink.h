#pragma once
// The one loopback connection of the message benchmarks: the socket client is
// a single instance, and the receive and send benchmarks (which run
// interleaved) must all find it connected to the same server's end. The
// fixture messages are registered and the log is quiet, as a benchmark wants.
#include "common/Packet/PacketFactoryManager.h"
#include "engine/base/Log.h"
#include "fuzz/harness/Loopback.h"
#include "fuzz/harness/MessageFixtures.h"

namespace bench {

inline harness::Loopback& messageLink() {
    static harness::Loopback* loopback = [] {
        engine::setLogLevel(engine::LogLevel::Silent);
        if (!g_pPacketFactoryManager)
            g_pPacketFactoryManager = new PacketFactoryManager;
        fixtures::registerFixtures(*g_pPacketFactoryManager);
        auto* l = new harness::Loopback;
        l->connect();
        return l;
    }();
    return *loopback;
}

} // namespace bench
