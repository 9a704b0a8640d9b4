// Items and equipment looked up through the HUD: what is shown at once and
// what is asked of a loopback game server, byte for byte.
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/Event/CallbackEvent.h"
#include "common/Event/EventSystem.h"
#include "data/BaseGoods.h"
#include "data/GoodsData.h"
#include "data/equip/EquipDynamicInfo.h"
#include "game_events/LoopbackNet.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

namespace {

using testsupport::GameServerPeer;

// Looks items up through the HUD logic, then compares the results kept on the logic with the
// frames that reached the loopback server. The fixture sets up two goods rows, an own player and
// the server before each test. Whether a piece is shown at once or asked for depends on the
// records that put() stores, with or without dynamic information. Answers arrive as callback
// events, so the tests also read the logic's listeners from the bus.
constexpr int kOwnId = 77;
constexpr int kSword = 1001; // equipment worn at point 3
constexpr int kPill = 1002;  // not equipment

// High byte first, as the frames carry it: 300 gives 0x01 0x2C.
std::string int16(int value) {
    return std::string{static_cast<char>((value >> 8) & 0xff), static_cast<char>(value & 0xff)};
}

// The expected frame of a look request: message 50101 with the player, a two-byte cell and the
// horse, in that order.
std::string equipLook(int player, int cell, int horse) {
    return GameServerPeer::frame(GameServerPeer::payload(50101, GameServerPeer::int32(player) + int16(cell) +
                                                                    GameServerPeer::int32(horse)));
}

class LookUpTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        packageDb("INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position) VALUES "
                  "(1001, 'sword', 2, 3), (1002, 'pill', 6, 0);");
        hud = runGameScene();
        ASSERT_NE(hud, nullptr);
        logic = hud->getUIMainLogic();
        Player* player = Player::createPlayer();
        player->setID(kOwnId);
        FightManager::getInstance()->setPlayer(player);
        store = DataManager::getInstance()->getGoodsData();
        ASSERT_NE(store, nullptr);
        // Made now and not at first use, so a server is there before a test sends its first
        // request.
        server();
    }
    // The manager outlives the test, so the player is taken out of it before the base fixture goes
    // down.
    void TearDown() override {
        net.reset();
        FightManager::getInstance()->setPlayer(nullptr);
        UiTest::TearDown();
    }
    LoopbackGameServer& server() {
        if (!net)
            net = std::make_unique<LoopbackGameServer>();
        return *net;
    }
    // A record of the sword at a position, with its dynamic information when asked.
    EquipDynamicInfo* put(GoodsType type, int index, bool known) {
        BaseGoods* goods = type == GOODS_TYPE_BODY ? static_cast<BaseGoods*>(new BodyGoods())
                                                   : static_cast<BaseGoods*>(new PackageGoods());
        // The index is the cell: 3 for the worn sword, 100 for one in the bag. The dynamic
        // information below gets the same number as its position, which ties the two together.
        goods->setId(kSword);
        goods->setIndex(static_cast<int16_t>(index));
        store->addGoodsToDict(goods, type);
        goods->release();
        // Without dynamic information the piece is owned but its details are unknown, the case in
        // which the logic has to ask the server.
        if (!known)
            return nullptr;
        auto* info = new EquipDynamicInfo();
        info->position = static_cast<int16_t>(index);
        store->setEquipDynamicInfo(info);
        // Gives up the creating reference, so the caller gets a borrowed pointer, good for
        // comparing while the store holds the object.
        info->release();
        return info;
    }
    // The logic's listeners for one event, as the bus's own records. Read them before a later tick
    // can remove them.
    std::vector<const Events::CallbackEvent::CUSTOMEVENT*> registrations(int id) const {
        auto* bus = dynamic_cast<Events::CallbackEvent*>(
            Events::EventSystem::GetMe()->GetEvent(Events::EVENTTYPE_CALLBACK));
        std::vector<const Events::CallbackEvent::CUSTOMEVENT*> out;
        for (const auto* record : bus->GetEventsByObject(logic))
            if (record->eventID == id)
                out.push_back(record);
        return out;
    }

    UIMain_0316* hud = nullptr;
    UIMainLogic* logic = nullptr;
    GoodsData* store = nullptr;
    std::unique_ptr<LoopbackGameServer> net;
};

TEST_F(LookUpTest, PlainItemShowsAtOnce) {
    // Player 5 is not the own player, yet a plain item needs no request because it has no dynamic
    // information to fetch.
    logic->showItems(5, kPill, 101, 0);
    ASSERT_NE(logic->getShownItem(), nullptr);
    EXPECT_EQ(logic->getShownItem()->f_id, kPill);
    EXPECT_TRUE(server().frames().empty());
}

TEST_F(LookUpTest, OwnWornPieceInItsCellShowsWithoutComparison) {
    // The looked-up piece is itself the one worn at point 3, so there is nothing to compare it
    // with and no second piece is set.
    EquipDynamicInfo* worn = put(GOODS_TYPE_BODY, 3, true);
    logic->showItems(kOwnId, kSword, 3, 0);
    EXPECT_EQ(logic->getLookedUpEquip(), worn);
    EXPECT_EQ(logic->getLookedUpMyEquip(), nullptr);
    EXPECT_FALSE(logic->getLookMyEquip());
    EXPECT_TRUE(server().frames().empty());
}

TEST_F(LookUpTest, KnownBagItemAsksOnlyForTheWornPiece) {
    // The worn sword is there without details and the bag sword has them. One frame goes out, for
    // player 77 and cell 3, and the logic stays in its waiting state until the answer.
    put(GOODS_TYPE_BODY, 3, false);
    EquipDynamicInfo* bag = put(GOODS_TYPE_PACKAGE, 100, true);
    logic->showItems(kOwnId, kSword, 100, 0);
    EXPECT_EQ(server().frames(), std::vector<std::string>{equipLook(kOwnId, 3, 0)});
    EXPECT_EQ(logic->getLookedUpEquip(), bag);
    EXPECT_EQ(logic->getLookedUpMyEquip(), nullptr);
    EXPECT_TRUE(logic->getLookMyEquip());

    // The worn piece's answer is the comparison, and its listener goes.
    auto* worn = new EquipDynamicInfo();
    Events::EVENTPARAM answer(worn);
    Events::EventInterface::ExecuteCallbackEvent(31, &answer);
    tick();
    EXPECT_EQ(logic->getLookedUpMyEquip(), worn);
    EXPECT_EQ(logic->getLookedUpEquip(), bag);
    EXPECT_FALSE(logic->getLookMyEquip());
    EXPECT_TRUE(registrations(31).empty());
    // The test keeps its own reference until here, so the pointer compared above stays valid
    // whatever the logic holds.
    worn->release();
}

TEST_F(LookUpTest, CellZeroAsksForTheShopItem) {
    // With cell 0 the request changes to message 50131, which carries the player and the cell but
    // not the horse value 9.
    logic->requestEquipDynamicInfo(5, 0, 9);
    EXPECT_EQ(server().frames(), std::vector<std::string>{GameServerPeer::frame(
                                     GameServerPeer::payload(50131, GameServerPeer::int32(5) + int16(0)))});
}

TEST_F(LookUpTest, LookEquipAsksForBothPiecesAndListensForTheirAnswers) {
    put(GOODS_TYPE_BODY, 3, false);
    int passedOn = 0;
    Events::EVENTPARAM param;
    // The slots are the player, the item, the cell and the horse. They come back in the second
    // frame as player 5, cell 101 and horse 9.
    param.nParam1[0] = 5;
    param.nParam1[1] = kSword;
    param.nParam1[2] = 101;
    param.nParam1[3] = 9;
    // The address serves as a mark: the listener for event 30 must carry this same pointer on.
    param.pParam[4] = &passedOn;
    Events::EventInfo info;
    info.eventID = 256;
    info.executeParam = &param;
    logic->lookEquip(info);

    // The own worn piece is asked for first, then the other player's. The order of the frames is
    // part of the check.
    EXPECT_EQ(server().frames(), (std::vector<std::string>{equipLook(kOwnId, 3, 0), equipLook(5, 101, 9)}));
    const auto mine = registrations(31);
    ASSERT_EQ(mine.size(), 1u);
    // The two listeners keep different things: 31 the body cell of the own piece, 30 the id of the
    // item looked at.
    EXPECT_EQ(mine[0]->param.nParam1[0], 3);
    const auto looked = registrations(30);
    ASSERT_EQ(looked.size(), 1u);
    EXPECT_EQ(looked[0]->param.nParam1[0], kSword);
    EXPECT_EQ(looked[0]->param.pParam[4], &passedOn);
}

TEST_F(LookUpTest, RechargeAndBulletinRequestsAreEmptyBodies) {
    logic->sendUIRecharge();
    logic->sendOpenUIUpdateBulletin();
    EXPECT_EQ(server().frames(),
              (std::vector<std::string>{GameServerPeer::frame(GameServerPeer::payload(90009, "")),
                                        GameServerPeer::frame(GameServerPeer::payload(57091, ""))}));
}

} // namespace
