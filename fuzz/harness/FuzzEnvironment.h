#pragma once
// The process around the fuzz targets: a quiet log, reports that go nowhere,
// the fixture messages filed next to the registry, and the per-input clean-up
// of what the error channel and the auto-release pool gather, so that a long
// run neither grows nor slows.
#include <cstdint>
#include <vector>

#include "common/Packet/PacketFactoryManager.h"
#include "common/utils/LogSystem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "fuzz/harness/MessageFixtures.h"

namespace harness {

class FuzzEnvironment {
public:
    static FuzzEnvironment& get() {
        static FuzzEnvironment environment;
        return environment;
    }

    // Every id the factory manager can create, in ascending order: the
    // registry's rows and the fixture messages.
    const std::vector<PacketID>& registeredIds() const { return m_ids; }

    // After each input.
    void reset() {
        engine::AutoreleasePool::instance().drain();
        engine::clearMessageBoxes();
        LogSystem* logs = LogSystem::GetMe();
        if (logs->GetRecords(LOGTYPE_ASSERT).size() > 256 ||
            logs->GetRecords(LOGTYPE_INVALIDPACKET).size() > 256)
            logs->AllOutputFile();
    }

private:
    FuzzEnvironment() {
        engine::setLogLevel(engine::LogLevel::Silent);
        LogSystem* logs = LogSystem::GetMe();
        logs->SetOutputFileName(LOGTYPE_ASSERT, "/dev/null");
        logs->SetOutputFileName(LOGTYPE_INVALIDPACKET, "/dev/null");
        if (!g_pPacketFactoryManager) {
            g_pPacketFactoryManager = new PacketFactoryManager;
            g_pPacketFactoryManager->Init();
        }
        fixtures::registerFixtures(*g_pPacketFactoryManager);
        for (PacketID id = 0; id < Packets::PACKET_MAX; ++id)
            if (g_pPacketFactoryManager->CheckPacketID(id))
                m_ids.push_back(id);
    }

    std::vector<PacketID> m_ids;
};

} // namespace harness
