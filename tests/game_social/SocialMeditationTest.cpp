// The meditation messages over a game scene with the own player and others:
// who sits, with whom, and what the own record and the HUD hear.
#include <cstdio>
#include <string>

#include "common/Packet/PacketFactoryManager.h"
#include "data/DataManager.h"
#include "data/player/NetPlayerData.h"
#include "db/DBManager.h"
#include "game_fight/GameSceneFixture.h"
#include "game_items/ItemFixture.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"

namespace {

using items_test::int16;
using items_test::int32;
using items_test::int8;

// The body starts with the player id and a state byte: 0 stands up, 1 sits alone, 2 sits with a
// partner. Only state 2 carries further fields.
constexpr int kTraining = 50520;

// Hands a framed message straight to CCNetDataCenter without a socket. The packet factory built in
// SetUp has to exist by then.
void receive(int id, const std::string& body) {
    const std::string payload = testsupport::GameServerPeer::payload(id, body);
    CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
}

// Takes 4 + 1 + 4 + 2 + 2 = 13 bytes, against 5 for a message with state 0 or 1.
std::string together(int player, int partner) {
    return int32(player) + int8(2) + int32(partner) + int16(0) + int16(0);
}

} // namespace

class SocialMeditationTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        openDb("INSERT INTO t_language_flash (id, f_text) VALUES (1498, '%s asks you to meditate');");
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        record = ownRecord();
        ASSERT_NE(record, nullptr);
        // Starting values that no message here would write, so an untouched record can be told
        // from one reset to 0 or an empty name.
        record->m_nSitProfit1 = 70;
        record->m_nSitProfit2 = 80;
        record->m_nSitMode = 9;
        record->m_strSitPartnerName = "before";
    }
    void TearDown() override {
        // The pointer is global, so it is cleared after the delete and before the scene is taken
        // down.
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        SceneTest::TearDown();
    }
    NetPlayerData* record = nullptr;
};

TEST_F(SocialMeditationTest, TwoOtherPlayersSitTogetherAndTheOwnRecordStaysUntouched) {
    // Listens for both the sitting event 364 and the standing event 365, so either one raised for
    // other players would be noticed.
    items_test::Heard heard({364, 365});
    RecordingOther* third = addOther(8, 1, engine::Point(100, 100));
    other->setName("Seven");
    receive(kTraining, together(kOther, 8));
    // The flag may sit on either of the two players; the test does not fix which one.
    EXPECT_EQ(other->getIsDoubleSit() != 0 || third->getIsDoubleSit() != 0, true);
    EXPECT_EQ(record->m_nSitProfit1, 70);
    EXPECT_EQ(record->m_nSitMode, 9);
    EXPECT_EQ(record->m_strSitPartnerName, "before");
    EXPECT_TRUE(heard.raises.empty());
    EXPECT_FALSE(DataManager::getInstance()->getUISit());

    // An unknown partner seats nobody.
    receive(kTraining, together(kOther, 999));
    EXPECT_TRUE(heard.raises.empty());
}

TEST_F(SocialMeditationTest, TheOwnPlayerSittingWithAPartnerStartsAPairedMeditation) {
    items_test::Heard heard({364});
    other->setName("Seven");
    receive(kTraining, together(kOwn, kOther));
    EXPECT_EQ(record->m_nSitProfit1, 0);
    EXPECT_EQ(record->m_nSitProfit2, 0);
    EXPECT_EQ(record->m_nSitMode, 2);
    // The message carries only the partner's id, so the name has to come from the player in the
    // scene, which is why it is set first.
    EXPECT_EQ(record->m_strSitPartnerName, "Seven");
    EXPECT_EQ(heard.raises.size(), 1u);
    EXPECT_TRUE(DataManager::getInstance()->getUISit());
}

TEST_F(SocialMeditationTest, SittingAloneAndStandingUpFollowTheState) {
    items_test::Heard heard({364, 365});
    // A walk under way stops.
    map->getWalkGrid().setPathStatus(GameMap::kPlayerPathfinder, GameMap::kFound);
    receive(kTraining, int32(kOwn) + int8(1));
    EXPECT_EQ(map->getWalkGrid().getPathStatus(GameMap::kPlayerPathfinder), GameMap::kNonexistent);
    EXPECT_EQ(own->getState(), SPRITE_STATE_SIT);
    EXPECT_EQ(record->m_nSitProfit1, 0);
    EXPECT_EQ(record->m_nSitProfit2, 0);
    EXPECT_EQ(record->m_nSitMode, 1);
    // Sitting alone clears the partner name left by SetUp, and the profits start again from 0.
    EXPECT_EQ(record->m_strSitPartnerName, "");
    EXPECT_EQ(heard.raises, (std::vector<items_test::Raise>{{364, 0, 0, 0}}));
    EXPECT_TRUE(DataManager::getInstance()->getUISit());

    receive(kTraining, int32(kOwn) + int8(0));
    EXPECT_NE(own->getState(), SPRITE_STATE_SIT);
    EXPECT_EQ(heard.raises.back().id, 365);
    EXPECT_FALSE(DataManager::getInstance()->getUISit());

    // Another player's state changes no own record and raises nothing.
    receive(kTraining, int32(kOther) + int8(1));
    EXPECT_EQ(other->getState(), SPRITE_STATE_SIT);
    // Still the two raises from the own player sitting down and standing up.
    EXPECT_EQ(heard.raises.size(), 2u);
}

TEST_F(SocialMeditationTest, AnInvitationAsksAndTheConfirmAnswersTheAskingPlayer) {
    // The server is there before the invitation arrives, so that it can record the answer.
    WalkServer server;
    receive(50512, int8(0) + int32(44) + items_test::text("Ann") + int16(0) + items_test::text("") + int8(0));
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getLabel()->getString(), "Ann asks you to meditate");
    box->onClickButtonCallBack_Tips2Btn1(nullptr, engine::kControlEventTouchUpInside);
    // The answer repeats id 44 from the invitation, so the box has to remember who asked until the
    // button is pressed.
    EXPECT_EQ(server.bodies(50511), (std::vector<std::string>{int8(1) + int32(44) + int8(1)}));
}
