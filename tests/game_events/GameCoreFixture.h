/*
 * Gives each test fresh singletons and predictable time stamps. SetUp clears what earlier code
 * left behind, and TearDown clears again so that nothing of the test lives on. The temporary
 * folder is a member, so it still exists while TearDown runs.
 */
#pragma once
// Every game-core singleton reset around each test, reports kept in a
// temporary storage root, the clock fixed at 2023/11/14 22:13:20 UTC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "common/Event/EventInterface.h"
#include "common/utils/LogSystem.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/TempDir.h"

class GameCoreTest : public ::testing::Test {
public:
    // Both constants name the same moment, so they have to change together.
    static constexpr int64_t kNow = 1700000000;
    static constexpr const char* kNowText = "2023/11/14 22:13:20";

protected:
    void SetUp() override {
        // The expected time text is in UTC, so the zone is pinned before any time is formatted.
        setenv("TZ", "UTC", 1);
        tzset();
        engine::setTimeSource([] { return engine::TimeOfDay{kNow, 0}; });
        LogSystem::Release();
        LogSystem::SetExternalStorageRoot(temp.path());
        Events::EventInterface::Release();
        NetManager::purgeSharedNetManager();
        engine::clearMessageBoxes();
    }

    void TearDown() override {
        // Releasing writes out pending records, so it comes before the storage root is changed.
        LogSystem::Release();
        LogSystem::SetExternalStorageRoot("/sdcard/");
        Events::EventInterface::Release();
        NetManager::purgeSharedNetManager();
        engine::clearMessageBoxes();
        engine::AutoreleasePool::instance().drain();
        engine::setTimeSource(nullptr);
    }

    std::string assertLog() const { return temp.read("telvarlog_assert.txt"); }
    static NetManager& net() { return *NetManager::getInstance(); }

    testsupport::TempDir temp;
    engine::LogCapture capture;
};

using testsupport::bytes;
