#pragma once
// The world map node on a running scene at 1280 x 720: walk grids written
// into the package, an own player with a move speed, and the frames a
// loopback game server receives.
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "MapFixture.h"
#include "common/custom/ui/CustomLabelLinkManage.h"
#include "common/utils/PlistHandler.h"
#include "data/player/PlayerBaseAttribute.h"
#include "game_sprites/SpriteFixture.h"
#include "manager/effect/ParticleManager.h"
#include "manager/fight/FightManager.h"
#include "manager/map/GameCamera.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/player/MyPlayer.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/GameServerPeer.h"

// The walk messages a loopback game server received after the login.
class WalkServer {
public:
    static constexpr int kWalkId = 10061;

    WalkServer() {
        NetManager::getInstance()->setTeamServerDuelIP(m_peer.address());
        NetManager::getInstance()->startConnServerThread();
        EXPECT_TRUE(testsupport::pollSocketUntil([&] { return !m_peer.frames().empty(); }));
        m_nLogin = m_peer.frames().size();
    }
    ~WalkServer() { testsupport::resetGameNetwork(); }

    // The bodies of the messages of that id received so far, oldest first.
    std::vector<std::string> bodies(int id) {
        // Everything the client has queued is written, then read by the peer (a fixed pause alone
        // missed the last frame on a busy machine).
        testsupport::pollSocketUntil([] { return SocketClient::getInstance()->getSendQueueSize() == 0; });
        m_peer.settle(2000);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::vector<std::string> out;
        const std::vector<std::string> all = m_peer.frames();
        for (std::size_t i = m_nLogin; i < all.size(); ++i)
            if (all[i].size() >= 4 && all[i].compare(0, 4, testsupport::GameServerPeer::int32(id)) == 0)
                out.push_back(all[i].substr(4));
        return out;
    }
    std::vector<std::string> walks() { return bodies(kWalkId); }

private:
    testsupport::GameServerPeer m_peer;
    std::size_t m_nLogin = 0;
};

class WorldTest : public SpriteTest {
protected:
    static constexpr int kCell = 15;

    void SetUp() override {
        SpriteTest::SetUp();
        resetWorld();
        useWindow(1280, 720);
    }
    void TearDown() override {
        resetWorld();
        SpriteTest::TearDown();
    }
    static void resetWorld() {
        GameMap::purgeSharedGameMap();
        GameCamera::purgeInstance();
        FightManager::purgeInstance();
        ParticleManager::purgeInstance();
        CustomLabelLinkManage::purgeInstance();
        PlistHandler::deletePlistContent();
    }

    // A map of walk classes given as the server counts rows (top first),
    // built on the map node; the map id names no picture.
    GameMap* world(const std::vector<std::string>& serverRows, const engine::Point& playerPoint = {0, 0}) {
        temp.write("package/xml/map.xml", mapfixture::gridFile(kCell, serverRows));
        GameMap* map = GameMap::getInstance();
        map->initData(999, "", "xml/map.xml", playerPoint);
        scene->addChild(map);
        return map;
    }
    static std::vector<std::string> open(int columns, int rows) {
        return std::vector<std::string>(static_cast<std::size_t>(rows),
                                        std::string(static_cast<std::size_t>(columns), '0'));
    }

    // The own player, standing on the pixel centre of a cell (column, row
    // from the bottom), where the path read-out puts a walker.
    MyPlayer* ownPlayer(GameMap* map, int column, int row, int speed = 150) {
        MyPlayer* player = MyPlayer::createPlayer();
        attributes = engine::RefPtr<PlayerBaseAttribute>(PlayerBaseAttribute::createPlayerBaseAttribute());
        attributes->m_nMoveSpeed = speed;
        player->initPlayer(nullptr, attributes.get());
        player->initAction(0, false);
        player->setStand();
        map->addPlayer(player, centre(column, row));
        return player;
    }
    static engine::Point centre(int column, int row) {
        return engine::Point(static_cast<float>(column * kCell + kCell / 2),
                             static_cast<float>(row * kCell + kCell / 2));
    }

    engine::RefPtr<PlayerBaseAttribute> attributes;
};
