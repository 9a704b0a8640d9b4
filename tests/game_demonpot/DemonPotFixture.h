/*
 * Starts the game scene for the demon pot tests and gives them short ways to send server answers
 * and read the stored result. A derived class supplies layouts and table rows through two hooks
 * that SetUp calls before the scene runs. Tests then build bodies with entry(), pass them in with
 * receive(), and look at the DataManager singleton through record(), handedIn() and player().
 */
#pragma once
// A running game scene with its HUD and the message registry, for the demon
// pot's messages and windows.
#include <string>

#include "common/Packet/PacketFactoryManager.h"
#include "data/DataManager.h"
#include "data/demonpot/NetDemonPotData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "game_ui/UiFixture.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"
#include "support/RaisedEvents.h"
#include "support/WireBytes.h"

namespace demonpot_test {

using testsupport::WireBytes;

constexpr int kCollectReply = 50902;
constexpr int kSubmitReply = 50904;
constexpr int kRefineReply = 50906;
constexpr int kSummonReply = 50908;
constexpr int kOneKeyReply = 50912;

constexpr int kPotRefresh = 331;
constexpr int kCodexRefresh = 349;
constexpr int kSummonResult = 350;
constexpr int kOneKeyResult = 351;

class DemonPotTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Layouts and rows come before runGameScene, so the scene finds them when it loads; the
        // factory must also exist before a message is received.
        writeLayouts();
        packageDb(rows());
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
    }
    void TearDown() override {
        delete g_pPacketFactoryManager;
        // The pointer is global, so it is cleared to keep the next test from meeting a deleted
        // factory.
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
    }
    virtual void writeLayouts() {}
    virtual std::string rows() const { return ""; }

    static void receive(int id, const std::string& body) {
        const std::string payload = testsupport::GameServerPeer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
    static NetDemonPotData* record(int demon) {
        return DataManager::getInstance()->getLianYaoDict()->objectForKeyAs<NetDemonPotData>(demon);
    }
    static int handedIn(int demon, int goods) {
        NetDemonPotData* found = record(demon);
        auto* count = found ? found->m_dicMonster->objectForKeyAs<engine::Integer>(goods) : nullptr;
        // -1 covers both a missing record and goods the record does not list, which keeps them
        // apart from a stored count of 0.
        return count ? count->getValue() : -1;
    }
    static PlayerBaseAttribute& player() { return *DataManager::getInstance()->getPlayerBaseAttribute(); }
    // One demon entry: id, state, then (goods id, count) pairs.
    static WireBytes& entry(WireBytes& out, int demon, int state,
                            std::initializer_list<std::pair<int, int>> items) {
        // The number of pairs travels in one byte, so a list must stay below 256.
        out.i32(demon).u8(state).u8(static_cast<int>(items.size()));
        for (const auto& item : items)
            out.i32(item.first).i32(item.second);
        return out;
    }

    UIMain_0316* hudLayer = nullptr;
};

} // namespace demonpot_test
