/*
 * Lets a test play the server in both directions. Bodies built by memberRecord() and teamBody() go
 * in through receive() and end up in the team store, while the loopback peer collects what the
 * client sends. connect() returns how many frames were there already, and sent() takes that number
 * to skip them. The store belongs to the shared DataManager, so SetUp empties it for each test.
 */
#pragma once
// The game scene with its HUD over the stand-in team layouts, the message
// registry built, an empty team store and a loopback game server that
// records what the client sends.
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/team/TeamInformationData.h"
#include "game_items/ItemFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/scene/login/LoginDataCenter.h"
#include "manager/ui/uimain/Team/TeamLogic.h"
#include "net/NetManager.h"
#include "support/GameNetFixture.h"
#include "support/HudLayout.h"
#include "support/LayoutSource.h"
#include "support/TipsLayouts.h"

namespace team_test {

using items_test::int16;
using items_test::int32;
using items_test::int8;
using items_test::text;

// The defaults let a test name just an id and a name, as in {300, "Lead"}.
struct Member {
    int id;
    std::string name;
    int level = 30;
    int sect = 1;
};

// Writes the fields in wire order; the 90 and 100 after the second text arrive as the current and
// the highest HP.
inline std::string memberRecord(const Member& m) {
    return int32(m.id) + text(m.name) + int16(m.level) + int8(m.sect) + int8(2) + text("x") + int32(90) +
           int32(100) + int32(0) + int32(0) + int32(7);
}

// The count goes out as a single byte before the records. The order of the members matters, since
// the client makes the first one captain.
inline std::string teamBody(int teamID, const std::string& declare, const std::vector<Member>& members) {
    std::string body = int32(teamID) + text(declare) + int8(static_cast<int>(members.size()));
    for (const Member& m : members)
        body += memberRecord(m);
    return body;
}

inline TeamInformationData& store() {
    return *DataManager::getInstance()->getTeamData();
}

class TeamTest : public items_test::ItemTest {
protected:
    static constexpr int kTeamInformation = 10208;
    static constexpr int kPanelInfo = 10212;

    void SetUp() override {
        ItemTest::SetUp();
        for (const char* name : {"UITeam", "UITeamOther01", "UITeamOther02", "UITeamtxt01", "UITeamPopup",
                                 "UITeamSearchPlayer", "UIScrollTeamSearchPlayer"})
            testsupport::writeStandinLayout(temp, std::string("Team/") + name);
        testsupport::writeTipsLayouts(temp);
        testsupport::writeHudLayout(temp);
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hud = hudLayer->getUIMainLogic();
        ASSERT_NE(hud, nullptr);
        hud->registerEvent();
        hud->initInterfaceState();
        store().removeAllTeam();
        store().m_strDeclare.clear();
        // The own player's id, which the tests use for the member "Me".
        playerId = 100;
    }
    void TearDown() override {
        testsupport::resetGameNetwork();
        FightManager::purgeSharedFightManager();
        // Frees the objects still waiting in the pool before the base fixture takes down what they
        // may refer to.
        engine::AutoreleasePool::instance().drain();
        ItemTest::TearDown();
    }
    TeamLogic& team() const {
        TeamLogic* logic = hud->getUITeamLogic();
        EXPECT_NE(logic, nullptr);
        return *logic;
    }
    // Needs the window to exist, so openPanel() comes first.
    UITeam& window() const { return *team().getUITeam(); }
    // The panel answer with both switches on: the window opens.
    void openPanel() { receive(kPanelInfo, int32(-1) + text("") + int8(1) + int8(1) + int8(0)); }

    std::size_t connect() {
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        testsupport::pollSocketUntil([&] { return !peer.frames().empty(); });
        return peer.frames().size();
    }
    // The bodies of the requests of that id sent after `from`.
    std::vector<std::string> sent(int id, std::size_t from) {
        // The condition is never true, so this waits its full time and gives late frames a chance
        // to arrive. An empty result therefore means none came within that time.
        testsupport::pollSocketUntil([] { return false; }, 150);
        std::vector<std::string> out;
        const std::vector<std::string> all = peer.frames();
        for (std::size_t i = from; i < all.size(); ++i)
            if (all[i].compare(0, 4, int32(id)) == 0)
                out.push_back(all[i].substr(4));
        return out;
    }

    testsupport::GameServerPeer peer;
    UIMain_0316* hudLayer = nullptr;
    UIMainLogic* hud = nullptr;
};

} // namespace team_test
