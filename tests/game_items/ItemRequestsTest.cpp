// The item requests as the game server receives them, byte for byte.
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/item/ItemPacket.h"
#include "data/player/NetPlayerData.h"
#include "game_map/WorldFixture.h"
#include "game_state/GameStateFixture.h"

namespace {

// These helpers spell out the expected bytes by themselves, high byte first: int16(120) is 00 78.
std::string int8(int value) {
    return std::string(1, static_cast<char>(value & 0xFF));
}
std::string int16(int value) {
    return std::string{static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}
std::string int32(int32_t value) {
    return testsupport::GameServerPeer::int32(value);
}

class ItemRequestsTest : public GameStateTest {
protected:
    // The network is reset while the state built by the base fixture still exists.
    void TearDown() override {
        testsupport::resetGameNetwork();
        GameStateTest::TearDown();
    }
};

} // namespace

// The point decides the target. Point 22 gives container byte 5 and the rider's mount id 4242;
// point 1 gives byte 1 and mount id 0, although a mount is set.
TEST_F(ItemRequestsTest, PuttingOnEquipmentGoesToTheMountForItsPointsAndToTheBodyOtherwise) {
    WalkServer server;
    state().m_pNetPlayerData->m_nHorseID = 4242;
    ItemPacket::requestPutOnEquip(120, 22);
    ItemPacket::requestPutOnEquip(121, 1);
    EXPECT_EQ(server.bodies(10075),
              (std::vector<std::string>{int16(120) + int32(0) + int8(5) + int16(22) + int32(4242),
                                        int16(121) + int32(0) + int8(1) + int16(1) + int32(0)}));
}

TEST_F(ItemRequestsTest, EachRequestSendsItsFieldsInWireOrder) {
    WalkServer server;
    ItemPacket::requestItemUse(112111, 130);
    ItemPacket::requestItemDestroy(131, 0);
    ItemPacket::requestItemSplit(132, 5);
    ItemPacket::requestPackageTidy();
    ItemPacket::requestStorageTidy();
    ItemPacket::requestPackageActivate(3);
    ItemPacket::requestStorageActivate(4);
    ItemPacket::requestPackageGameMoney(1000);
    ItemPacket::requestStorageGameMoney(2000);
    // A list goes out with its length in front, hence the 1 before 70001.
    ItemPacket::requestPiGoodsNum(100, {70001});
    // A move uses the same message as putting on equipment, with kToBag sent as container byte 2.
    ItemPacket::requestItemMove(3005, 0, ItemPacket::kToBag, 0, 0);
    const struct {
        int id;
        std::string body;
    } expected[] = {
        {11201, int32(112111) + int16(130)},
        {11181, int16(131) + int32(0)},
        {11183, int16(132) + int32(5)},
        {11185, ""}, // the frame holds only the id
        {11187, ""},
        {11189, int8(3)},
        {11191, int8(4)},
        {11195, int32(1000)},
        {11193, int32(2000)},
        {10071, int32(100) + int32(1) + int32(70001)},
        {10075, int16(3005) + int32(0) + int8(2) + int16(0) + int32(0)},
    };
    for (const auto& request : expected) {
        SCOPED_TRACE(request.id);
        // Bodies are looked up by message id and compared as a whole list, so a request sent twice
        // or not at all fails too.
        EXPECT_EQ(server.bodies(request.id), std::vector<std::string>{request.body});
    }
}
