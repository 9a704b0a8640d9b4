// The stand-in world's guild banner page and cheering page, read back through the client's own messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Packets/Faction/CGFactionFlagUI.h"
#include "Packets/Faction/CGFactionUIZhuWei.h"
#include "Packets/Faction/GCFactionFlagUI.h"
#include "Packets/Faction/GCFactionUIZhuWei.h"
#include "Packets/Faction/GCUIZhuWei.h"
#include "Packets/scene/TOS/CGloadSceneSuccess.h"
#include "StandInWire.h"
#include "tools/standin/StandInWorld.h"

using namespace standintest;

// Walks one role through three exchanges on a single connection: scene loaded, banner page,
// cheering page. Each answer is read before the next request is sent, so a failed read points at
// the exchange that broke. The cheering's opening has no request of its own; it is expected
// straight after the scene-loaded message.
TEST(StandInWorld, TheSceneOpensCheeringAndTheGuildAnswersItsBannerAndRanking) {
    standin::StandInWorld world;
    WireClient client(world.peer().port());
    ASSERT_TRUE(client.connected());
    enterWithRole(client, "bannerman");
    Packets::CGloadSceneSuccess loaded;
    client.send(loaded);
    Packets::GCUIZhuWei open;
    ASSERT_TRUE(client.receiveNextAs(open));
    EXPECT_EQ(open.m_nIsOpen, 1);

    Packets::CGFactionFlagUI ask;
    client.send(ask);
    Packets::GCFactionFlagUI page;
    ASSERT_TRUE(client.receiveNextAs(page));
    EXPECT_EQ(page.m_flagDB.m_strFlagName, standin::StandInWorld::kGuildName);
    EXPECT_EQ(page.m_flagDB.m_nFlagValue, 3);
    // Stops the test here on a wrong count, since the two reads below index the list directly.
    ASSERT_EQ(page.m_list.m_vecList.size(), 2u);
    EXPECT_EQ(page.m_list.m_vecList[0].m_nLeftTime, 3661);
    EXPECT_EQ(page.m_list.m_vecList[1].m_nSceneID, 20218);

    Packets::CGFactionUIZhuWei cheer;
    client.send(cheer);
    Packets::GCFactionUIZhuWei ranking;
    ASSERT_TRUE(client.receiveNextAs(ranking));
    // The whole list is compared, so order counts too. The guild's id stands second, which is why
    // its name is looked for at index 1 below.
    EXPECT_EQ(ranking.m_list.m_vecFactionID,
              (std::vector<int32_t>{3002, standin::StandInWorld::kGuildID, 3003}));
    EXPECT_EQ(ranking.m_list.m_vecFactionName[1], standin::StandInWorld::kGuildName);
    EXPECT_EQ(ranking.m_nValue3, 10);
}
