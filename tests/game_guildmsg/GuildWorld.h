/*
 * Sets up what a guild handler works on and lets a test drive it with one call. A message is
 * framed by the loopback peer, crosses a real socket and passes through the client's receive path,
 * and its packet event then tells the waiting test that the handler has run. Singletons and static
 * variables are shared by all tests of the process, so they are cleared both before and after each
 * one.
 */
#pragma once
// The guild handlers over a map on a running scene: the own player 5 with
// its record, another player 12 in view, and a loopback game server whose
// frames the receive path reads, checks and runs.
#include <memory>
#include <string>

#include "GuildBodies.h"
#include "common/Event/EventInterface.h"
#include "common/Packet/PacketFactoryManager.h"
#include "data/StaticVariable.h"
#include "data/other/OtherPlayerData.h"
#include "data/player/NetPlayerData.h"
#include "engine/base/AutoreleasePool.h"
#include "game_map/WorldFixture.h"
#include "manager/UIManager.h"
#include "manager/scene/game/GameScene.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/CCBLoader.h"
#include "manager/ui/UIMain_0316.h"
#include "support/HudLayout.h"
#include "support/TipsLayouts.h"

namespace guildmsg {

// Counts the runs of one message: its packet event follows its handler.
class Runs : public engine::Ref {
public:
    // Registers for the packet event of this one id, apart from the interface events, so other
    // messages do not raise the count.
    explicit Runs(PacketID id) {
        Events::EventInterface::PushCallbackEvent_Packet(id, this,
                                                         static_cast<Events::EVENT_EXE>(&Runs::onRun));
    }
    // The object sits on the stack of one delivery and has to leave the registry before that call
    // returns.
    ~Runs() override { Events::EventInterface::DelCallbackEventByObject_Packet(this); }
    int onRun(Events::EventInfo&) {
        ++count;
        return 1;
    }
    int count = 0;
};

class GuildWorldTest : public WorldTest {
protected:
    static constexpr int kOwn = 5;
    static constexpr int kOther = 12;

    void SetUp() override {
        WorldTest::SetUp();
        // Clears what an earlier test may have left in the shared managers before anything new is
        // built on them.
        resetHud();
        StaticVariable::OnResetScene();
        testsupport::writeTipsLayouts(temp);
        openDb("INSERT INTO t_language_flash (id, f_text) VALUES (141, 'Notice changed'), (156, 'Thanks'), "
               "(160, 'Name free'), (6306, 'Not yet open');"
               "INSERT INTO t_language (id, f_text) VALUES (3004, 'Banner moved');");
        map = world(open(80, 40));
        registry = FightManager::getInstance();
        record = engine::RefPtr<NetPlayerData>(NetPlayerData::create());
        record->m_nPlayerID = kOwn;
        // The value -1 stands for no guild, the same one that a leaver ends with.
        record->m_nFactionID = -1;
        own = MyPlayer::createPlayer();
        attributes = engine::RefPtr<PlayerBaseAttribute>(PlayerBaseAttribute::createPlayerBaseAttribute());
        own->initPlayer(record.get(), attributes.get());
        map->addPlayer(own, centre(10, 10));
        registry->setPlayer(own);
        OtherPlayerData* data = OtherPlayerData::create();
        data->m_nRoleID = kOther;
        data->m_nFactionID = 77;
        other = OtherPlayer::createPlayer();
        other->initPlayer(data);
        map->addChild(other);
        registry->addOtherPlayer(other);

        g_pPacketFactoryManager = new PacketFactoryManager;
        // The factory is ready before the client connects. If this fails, the test body is skipped
        // but TearDown still runs, so TearDown has to cope with a peer that was not made.
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        peer = std::make_unique<testsupport::GameServerPeer>();
        // The peer must exist first, because the client is pointed at its address before the
        // connecting thread starts.
        NetManager::getInstance()->setTeamServerDuelIP(peer->address());
        NetManager::getInstance()->startConnServerThread();
        ASSERT_TRUE(peer->waitForConnections(1));
    }
    void TearDown() override {
        // The network goes first, while the peer and the packet factory it uses are still there.
        testsupport::resetGameNetwork();
        peer.reset();
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        resetHud();
        StaticVariable::OnResetScene();
        WorldTest::TearDown();
    }
    static void resetHud() {
        UIManager::purgeSharedUIManager();
        UIMain_0316::purgeSharedUIMain();
        CCBLoader::Release();
        Events::EventInterface::Release();
        // Drained last, so that objects the releases above leave in the pool go as well.
        engine::AutoreleasePool::instance().drain();
    }

    // The peer sends the message; true once the client ran it.
    bool deliver(PacketID id, const std::string& body) {
        // Listens before the message is sent, so its run cannot be missed. False means that the
        // send failed or that no run was seen, as with a body the receive path refuses.
        Runs runs(id);
        using testsupport::GameServerPeer;
        if (!peer->send(GameServerPeer::frame(GameServerPeer::payload(id, body))))
            return false;
        return testsupport::pollSocketUntil([&] { return runs.count > 0; });
    }

    // A game scene over the map, as its build leaves it.
    GameScene* buildGame() {
        // The layout files and the two frames are prepared before the scene is created, because
        // its build looks for them.
        testsupport::writeHudLayout(temp);
        addFrame("effect_zidongzhandou.png");
        addFrame("effect_zidongxulu.png");
        game = GameScene::create();
        scene->addChild(game);
        return game;
    }

    // The raw pointers here own nothing; the reference pointer below keeps the record alive for
    // checks after a handler has run.
    GameMap* map = nullptr;
    FightManager* registry = nullptr;
    engine::RefPtr<NetPlayerData> record;
    MyPlayer* own = nullptr;
    OtherPlayer* other = nullptr;
    GameScene* game = nullptr;
    std::unique_ptr<testsupport::GameServerPeer> peer;
};

} // namespace guildmsg
