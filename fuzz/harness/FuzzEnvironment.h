#pragma once
// The process around the fuzz targets: a quiet log, reports that go nowhere,
// the fixture messages filed next to the registry, and the per-input clean-up
// of what the error channel and the auto-release pool gather, so that a long
// run neither grows nor slows.
#include <cstdint>
#include <string>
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

    // After each input. Everything an input left behind is freed, so that
    // libFuzzer's leak check (which reruns every input that ends with more
    // allocations than frees) stays quiet.
    void reset() {
        engine::AutoreleasePool::instance().drain();
        engine::clearMessageBoxes();
        LogSystem::GetMe()->AllOutputFile();
    }

private:
    FuzzEnvironment() {
        engine::setLogLevel(engine::LogLevel::Silent);
        engine::setMessageBoxSink([](const std::string&, const std::string&) {});
        // Reports are kept in memory until the per-input clean-up drops them:
        // no file is opened for them, which would cost more than the input.
        LogSystem* logs = LogSystem::GetMe();
        for (int type : {LOGTYPE_ASSERT, LOGTYPE_INVALIDPACKET}) {
            logs->SetOutputFileName(type, "");
            logs->SetRecordCapacity(type, kKeptRecords);
        }
        if (!g_pPacketFactoryManager) {
            g_pPacketFactoryManager = new PacketFactoryManager;
            g_pPacketFactoryManager->Init();
        }
        fixtures::registerFixtures(*g_pPacketFactoryManager);
        for (PacketID id = 0; id < Packets::PACKET_MAX; ++id)
            if (g_pPacketFactoryManager->CheckPacketID(id))
                m_ids.push_back(id);
    }

    // Far above what one input raises, so none is dropped inside an input.
    static constexpr std::size_t kKeptRecords = 1u << 16;

    std::vector<PacketID> m_ids;
};

} // namespace harness
