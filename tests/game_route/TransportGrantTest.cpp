// The world map's granted transport and the link router's pending route.
#include "Packets/scene/GCTransmitMap.h"
#include "RouteFixture.h"

class TransportGrantTest : public RouteTest {
protected:
    // Runs the handler directly on a default message, as no field has to be filled in for these
    // cases.
    static int grant() {
        Packets::GCTransmitMap granted;
        return Packets::GCTransmitMapHandler::ExecuteHandler(&granted);
    }
};

TEST_F(TransportGrantTest, AGrantResumesOnlyAPendingRouteOfTheGameScene) {
    EXPECT_EQ(grant(), 0);
    EXPECT_FALSE(router->getReroute()) << "no route, nothing changes";

    router->linkHandler(12, 3, kField, 0);
    ASSERT_EQ(router->getMoveListNum(), 1);
    // The extra reference keeps the scene alive while it has no parent. It is released once the
    // parent holds it again.
    game->retain();
    game->removeFromParent();
    EXPECT_EQ(grant(), 0);
    EXPECT_FALSE(router->getReroute()) << "only while the game scene runs";
    scene->addChild(game);
    game->release();
    EXPECT_EQ(grant(), 0);
    EXPECT_TRUE(router->getReroute());
}
