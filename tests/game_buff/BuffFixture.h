/*
 * Puts a running game scene in front of the buff tests and lets them feed it server messages
 * without a socket. The body builders lay out a message's bytes, and receive adds the message id
 * and hands the result to the network data center, which changes the own player's buff dictionary,
 * other players' records and the HUD. The accessors read that same state and reach the buff and
 * supply logics through the HUD, so a test can check the outcome right after a message. SetUp has
 * to finish first, because it creates the packet factories, the own player's id and the HUD they
 * rely on.
 */
#pragma once
// The game scene with a HUD that holds the buff and restoration nodes, the
// buff and supply windows' stand-in layouts, the message registry built, and
// the bytes of the buff messages.
#include <fstream>
#include <sstream>
#include <string>

#include "common/Packet/PacketFactoryManager.h"
#include "data/DataManager.h"
#include "data/map/NetBuffData.h"
#include "data/player/NetPlayerData.h"
#include "game_ui/UiFixture.h"
#include "manager/ui/uimain/Buff/UIBuffLogic.h"
#include "manager/ui/uimain/Buff/UISupplyLogic.h"
#include "net/socket/CCNetDataCenter.h"
#include "support/GameServerPeer.h"
#include "support/HudLayout.h"
#include "support/ImageFixtures.h"
#include "support/LayoutSource.h"
#include "support/RaisedEvents.h"

namespace buff_test {

using Peer = testsupport::GameServerPeer;
constexpr int kOwn = 7001;
constexpr int kOther = 7002;
constexpr int kBuffMessage = 10150;
constexpr int kBuffEndMessage = 10142;

// The order of the fields is the message's format. The fixed 4, 7, 8 and 9 come back as
// m_nBuffValue1, m_nBuffValue2, m_nBuffFlag1 and m_nBuffFlag2; because they differ, swapped fields
// would show up. The duration goes out in milliseconds, although the stored remaining time is in
// seconds.
inline std::string buffBody(int player, int buff, int durationMs, int amount = 0) {
    return Peer::int8(1) + Peer::int32(player) + Peer::int32(buff) + Peer::int32(4) +
           Peer::int32(durationMs) + Peer::int32(amount) + Peer::int32(7) + Peer::int8(8) + Peer::int8(9);
}
inline std::string buffEndBody(int player, int buff) {
    return Peer::int8(1) + Peer::int32(player) + Peer::int32(buff);
}

// The HUD nodes the buff and supply logics use, under the test HUD's root.
inline const char kBuffHudNodes[] = R"(  node CCLayer root UIHeadLayer1
    position position 100 600
    node CCSprite root UIPlayerHead_hp1
      position position 40 10
    node CCSprite root UIPlayerHead_mp1
      position position 40 -10
  node CCLayer root UILayer
  node CCLayer root PlayerBuff
    node CCSprite root buffIcon1
    node CCSprite root buffIcon2
    node CCSprite root buffIcon3
    node CCSprite root buffIcon4
    node CCSpriteButton root buffbtn
      size preferedSize 40 40
      blockControl ccControl "onClickbuffbtn:" root 32
  node CCNode
    node CCSprite root InterfaceRestorationhp
      spriteFrame displayFrame "" "standin/ui/bar_hp.png"
    node CCSprite root InterfaceRestorationmp
      spriteFrame displayFrame "" "standin/ui/bar_mp.png"
  node CCSpriteButton root InterfaceRestorationBtn
    position position 300 600
    size preferedSize 80 40
    blockControl ccControl "onClickInterfaceRestorationBtn:" root 32
)";

class BuffTest : public UiTest {
protected:
    // Layouts, pictures and database rows are in place before runGameScene builds the HUD. The
    // buff nodes are appended to the HUD layout as text, so their indentation is what puts them
    // under its root.
    void SetUp() override {
        UiTest::SetUp();
        for (const char* name : {"buff/UIBuff", "buff/UIScrollBuff", "buff/UIScrollBuffContent",
                                 "buff/UISupply", "Action/UIItemActionClick"})
            for (const char* folder : {"Files", "Files_mini"})
                testsupport::writeStandinLayout(temp, name, folder);
        testsupport::writeHudLayout(temp, std::string(testsupport::kHudLayout) + kBuffHudNodes);
        for (const char* picture : {"bar_hp", "bar_mp"})
            temp.write(std::string("package/standin/ui/") + picture + ".png",
                       testsupport::asText(testsupport::makePng(40, 8)));
        packageDb(rows());
        db().initSkillEffectTable();
        g_pPacketFactoryManager = new PacketFactoryManager;
        ASSERT_TRUE(g_pPacketFactoryManager->Init());
        // A message's player id is matched against this one to choose between the own buff set and
        // another player's record, so it must be set before the first receive.
        state().m_pNetPlayerData->m_nPlayerID = kOwn;
        hudLayer = runGameScene();
        ASSERT_NE(hudLayer, nullptr);
        hudLayer->getUIMainLogic()->initInterfaceState();
        hudLayer->getUIMainLogic()->initOthers();
    }
    void TearDown() override {
        // The fixture owns the global manager it created in SetUp; resetting the pointer keeps it
        // from dangling into the next test.
        delete g_pPacketFactoryManager;
        g_pPacketFactoryManager = nullptr;
        UiTest::TearDown();
    }
    // Called from SetUp once temp is usable, so an override can write files there as well as add
    // rows. Buff 502 has an empty description for the fallback to its name, and language row 38 is
    // the text put before a buff's value.
    virtual std::string rows() const {
        return "INSERT INTO t_skill_effect (f_id, f_hurt_value, f_icon_id, f_name_i18n, f_desc_i18n) VALUES "
               "(501, 0, 7001, 'Swift', 'Moves faster'), (502, 0, 5980, 'Guard', ''), "
               "(503, 0, 7003, 'Rage', 'Hits harder'), (504, 0, 7004, 'Calm', 'Steady'), "
               "(505, 0, 7005, 'Luck', 'More drops'), "
               "(90001, 300, 0, 'HP supply', ''), (90004, 900, 0, 'HP supply+', ''), "
               "(90002, 200, 0, 'MP supply', ''), (90005, 600, 0, 'MP supply+', '');"
               "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (38, 'a', 'Value ');";
    }

    static void receive(int id, const std::string& body) {
        const std::string payload = Peer::payload(id, body);
        CCNetDataCenter::getInstance()->analyticalData(payload.data(), static_cast<int>(payload.size()));
    }
    static engine::IntDictionary& ownBuffs() { return *state().m_pNetPlayerData->m_dicBuff; }
    static NetBuffData* ownBuff(int id) { return ownBuffs().objectForKeyAs<NetBuffData>(id); }

    UIMainLogic& hud() const { return *hudLayer->getUIMainLogic(); }
    UIBuffLogic& buffLogic() const {
        auto* found = dynamic_cast<UIBuffLogic*>(hud().getUILogic(UIBuffLogic::UILOGIC_SLOT));
        EXPECT_NE(found, nullptr);
        return *found;
    }
    UISupplyLogic& supplyLogic() const {
        auto* found = dynamic_cast<UISupplyLogic*>(hud().getUILogic(UISupplyLogic::UILOGIC_SLOT));
        EXPECT_NE(found, nullptr);
        return *found;
    }

    UIMain_0316* hudLayer = nullptr;
};

} // namespace buff_test
