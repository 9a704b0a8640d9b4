// The answers to an equipment look-up: who receives the piece's record, and
// what of it the goods store keeps.
#include <string>

#include "ItemFixture.h"
#include "Packets/Item/CGEquipLook.h"
#include "Packets/Item/GCEquipLookError.h"
#include "data/equip/EquipDynamicInfo.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/Player.h"

using namespace items_test;

namespace {

constexpr int kOwnId = 77;
constexpr int kAnswer = 50102;
constexpr int kError = 50132;

// A record with both optional blocks left out.
std::string record(int owner, int position, int goodsId) {
    std::string body = int32(owner) + int16(position) + int32(goodsId) + int32(40) + int32(50) +
                       text("1,1,0") + text("1,10,2,0") + text("") + int8(0) + text("") + text("");
    body += std::string(8, '\0'); // time limit
    body += text("") + int32(0) + text("") + int32(0) + text("") + text("");
    body += int8(0) + int8(0); // no optional block
    body += text("") + int8(1) + text("3_4_5");
    return body;
}

// Waits for one look-up answer on an event, as a requesting window does.
class Requester : public engine::Ref {
public:
    explicit Requester(int event) {
        Events::EventInterface::PushCallbackEvent(event, this,
                                                  static_cast<Events::EVENT_EXE>(&Requester::onAnswer));
    }
    ~Requester() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onAnswer(Events::EventInfo& info) {
        ++answers;
        auto* ref = static_cast<engine::Ref*>(info.executeParam->pParam[0]);
        got = ref ? dynamic_cast<EquipDynamicInfo*>(ref) : nullptr;
        position = got ? got->position : -1;
        return 0;
    }
    int answers = 0;
    engine::RefPtr<EquipDynamicInfo> got;
    int position = -1;
};

class EquipLookUpTest : public ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        runGameScene();
        Player* player = Player::createPlayer();
        player->setID(kOwnId);
        FightManager::getInstance()->setPlayer(player);
    }
    void TearDown() override {
        FightManager::getInstance()->setPlayer(nullptr);
        ItemTest::TearDown();
    }
};

} // namespace

TEST_F(EquipLookUpTest, TheOwnPieceAt16IsKeptAt15AndOnlyTheOwnRequesterHearsIt) {
    BaseGoods* jade = put(GOODS_TYPE_BODY, 15, 900);
    engine::RefPtr<Requester> mine(new Requester(Events::CE_UI_EQUIP_LOOKMY));
    mine->release();
    engine::RefPtr<Requester> other(new Requester(Events::CE_UI_EQUIP_LOOK));
    other->release();

    receive(kAnswer, record(kOwnId, 16, 900));
    ASSERT_EQ(mine->answers, 1);
    EXPECT_EQ(mine->position, 15);
    EXPECT_EQ(mine->got->itemId, 900);
    EXPECT_EQ(mine->got->strengthenText, "1,1,0");
    EXPECT_EQ(mine->got->tipState, 1);
    EXPECT_EQ(mine->got->suitText, "3_4_5");
    EXPECT_EQ(jade->getEquipDynamicInfo(), mine->got.get()) << "later looks need no request";
    EXPECT_EQ(other->answers, 0) << "still waiting for its own answer";

    // The own requester is gone after one answer: the next goes to event 30.
    tick();
    receive(kAnswer, record(kOwnId, 120, 901));
    EXPECT_EQ(mine->answers, 1);
    EXPECT_EQ(other->answers, 1);
    EXPECT_EQ(other->position, 120);
}

TEST_F(EquipLookUpTest, AnotherPlayersPieceReachesEvent30AndLeavesTheStore) {
    BaseGoods* bag = put(GOODS_TYPE_PACKAGE, 120, 900);
    engine::RefPtr<Requester> other(new Requester(Events::CE_UI_EQUIP_LOOK));
    other->release();
    receive(kAnswer, record(5, 120, 900));
    ASSERT_EQ(other->answers, 1);
    EXPECT_EQ(other->got->ownerId, 5);
    EXPECT_EQ(bag->getEquipDynamicInfo(), nullptr);
}

TEST_F(EquipLookUpTest, AnErrorReleasesTheRequesterWithoutARecord) {
    engine::RefPtr<Requester> other(new Requester(Events::CE_UI_EQUIP_LOOK));
    other->release();
    receive(kError, int32(5) + int16(120) + int32(0) + int32(3));
    EXPECT_EQ(other->answers, 1);
    EXPECT_EQ(other->got, nullptr);
}

TEST_F(EquipLookUpTest, WithoutTheOwnPlayerTheAnswerIsNotKeptButStillDelivered) {
    BaseGoods* bag = put(GOODS_TYPE_PACKAGE, 120, 900);
    FightManager::getInstance()->setPlayer(nullptr);
    engine::RefPtr<Requester> other(new Requester(Events::CE_UI_EQUIP_LOOK));
    other->release();
    receive(kAnswer, record(kOwnId, 120, 900));
    EXPECT_EQ(other->answers, 1);
    EXPECT_EQ(bag->getEquipDynamicInfo(), nullptr);
    EXPECT_TRUE(capture.contains("pPlayer"));
}

TEST_F(EquipLookUpTest, OutsideTheGameSceneTheAnswerIsDropped) {
    BaseGoods* worn = put(GOODS_TYPE_BODY, 3, 900);
    engine::RefPtr<Requester> other(new Requester(Events::CE_UI_EQUIP_LOOK));
    other->release();
    runLoginScene();
    receive(kAnswer, record(kOwnId, 3, 900));
    EXPECT_EQ(other->answers, 0);
    EXPECT_EQ(worn->getEquipDynamicInfo(), nullptr);
}

TEST_F(EquipLookUpTest, TheRequestAndTheErrorReadTheLayoutTheyWrite) {
    Packets::CGEquipLook fresh;
    EXPECT_EQ(fresh.m_nPlayerId, -1);
    EXPECT_EQ(fresh.m_nCell, -1);
    Packets::CGEquipLook look;
    const std::string lookBody = int32(kOwnId) + int16(16) + int32(9);
    SocketInputStream lookIn(lookBody.data(), static_cast<int>(lookBody.size()));
    ASSERT_TRUE(look.Reads(lookIn));
    EXPECT_EQ(look.m_nPlayerId, kOwnId);
    EXPECT_EQ(look.m_nCell, 16);
    EXPECT_EQ(look.m_nHorseId, 9);
    EXPECT_EQ(look.GetPacketSize(), 10);

    Packets::GCEquipLookError error;
    error.m_nPlayerId = 5;
    error.m_nCell = 120;
    error.m_nValue = 3;
    SocketOutputStream out(true);
    ASSERT_TRUE(error.Writes(out));
    EXPECT_EQ(error.GetPacketSize(), 14);
    // The answer's factory takes the largest record.
    EXPECT_EQ(g_pPacketFactoryManager->GetPacketMaxSize(kAnswer), 3933u);
}
