// The realm, divine-power, title and shop messages: their sizes, what their
// handlers store and raise, and bodies that do not fit.
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "Packets/Achieve/CGOpenDesignation.h"
#include "Packets/Achieve/GCOpenDesignation.h"
#include "Packets/CGSpaceName_51003.h"
#include "Packets/GCShenTong.h"
#include "Packets/GCSpaceName_51004.h"
#include "Packets/Shop/CGShopItemBuy.h"
#include "Packets/Shop/GCShopItemBuy.h"
#include "Packets/realm/CGRealmUpdate.h"
#include "Packets/realm/CGRealmUpdateVariation.h"
#include "Packets/realm/GCRealm.h"
#include "Packets/realm/GCRealmUpdate.h"
#include "Packets/realm/GCRealmUpdateDelay.h"
#include "Packets/realm/GCRealmUpdateVariation.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace charwin_test;
using items_test::int16;
using items_test::int32;
using items_test::int8;
using items_test::text;

namespace {

class GrowthMessageTest : public GrowthTest {
protected:
    std::string moreRows() const override {
        return GrowthTest::moreRows() + "INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
                                        "(9003, 'shop_no', 'not bought', 0, 0);";
    }
    // A divine-power profile: kind, texts empty, the value, and for kind 0
    // the extra value and that many equipment pairs.
    static std::string profile(int kind, int value, int pairs = 0) {
        // The fields must stand in the order the packet reads them. Kind 0 carries four more bytes
        // right after the value and, at the very end, a count byte with five bytes for each pair.
        std::string body = int8(kind) + int32(1) + int32(2) + text("") + int16(3) + text("") + text("") +
                           int8(4) + int32(value);
        if (kind == 0)
            body += int32(5);
        for (int i = 0; i < Packets::GCShenTong::VALUE_COUNT; ++i)
            body += int32(i);
        body += int8(1);
        if (kind == 0) {
            body += int8(pairs);
            for (int i = 0; i < pairs; ++i)
                body += int32(i) + int8(i);
        }
        return body;
    }
    static std::string raiseAnswer(int player, int realm, int ok, const std::string& key = "",
                                   int locked = 0) {
        // The key is written only when its flag byte is 1, so an empty key shortens the body. A
        // locked byte of 1 ends up as m_bRealmAdvance false.
        return int32(player) + int32(realm) + int8(ok) + int32(0) + int8(key.empty() ? 0 : 1) +
               (key.empty() ? std::string() : text(key)) + int8(locked);
    }
};

TEST(GrowthMessageSizes, EachLayoutHasItsSize) {
    Packets::GCShenTong profile1;
    // Kind 1 leaves out the extra value and the pairs; profile0 keeps the default kind and counts
    // them.
    profile1.m_nKind = 1;
    Packets::GCShenTong profile0;
    profile0.m_equipment.m_list.resize(3);
    Packets::GCSpaceName_51004 titles;
    Packets::GCSpaceName_51004 twoTitles;
    twoTitles.m_titles.m_list.resize(2);
    Packets::GCRealmUpdate raise;
    Packets::GCRealmUpdate refused;
    refused.m_nHasText = 1;
    refused.m_strKey = "abc";
    Packets::GCRealmUpdateVariation breakthrough;
    Packets::GCRealmUpdateVariation breakthroughText;
    breakthroughText.m_nHasText = 1;
    breakthroughText.m_strKey = "abc";
    Packets::GCShopItemBuy bought;
    bought.m_nResult = 1;
    Packets::GCShopItemBuy notBought;
    Packets::GCRealm realm;
    Packets::GCRealmUpdateDelay delay;
    Packets::CGRealmUpdate ask;
    Packets::CGRealmUpdateVariation askBreak;
    Packets::CGShopItemBuy buy;
    Packets::CGOpenDesignation wear;
    Packets::GCOpenDesignation worn;
    Packets::CGSpaceName_51003 askTitles;
    // The differences show the variable parts: three pairs cost 4 + 1 + 3 * 5 = 20 bytes over kind
    // 1, two titles 2 * 4 = 8, the key abc 2 + 3 = 5, and a refused purchase is 5 bytes longer
    // than a made one.
    const std::vector<std::pair<Packets::Packet*, int>> cases = {
        {&profile1, 179}, {&profile0, 199}, {&titles, 10},       {&twoTitles, 18},
        {&raise, 15},     {&refused, 20},   {&breakthrough, 14}, {&breakthroughText, 19},
        {&bought, 5},     {&notBought, 10}, {&realm, 5},         {&delay, 9},
        {&ask, 1},        {&askBreak, 1},   {&buy, 6},           {&wear, 4},
        {&worn, 8},       {&askTitles, 0},
    };
    // The packet id in the failure text names the message; two cases of one class are told apart
    // by their sizes.
    for (const auto& [packet, size] : cases)
        EXPECT_EQ(static_cast<int>(packet->GetPacketSize()), size) << packet->GetPacketID();
}

TEST_F(GrowthMessageTest, TheRealmMessagesStoreTheOwnRealmOnly) {
    // The byte after the id works as a lock: 1 clears m_bRealmAdvance and 0 sets it. The name
    // comes from the row of the new id, here Tier11 for 111.
    receive(54202, int32(111) + int8(1));
    EXPECT_EQ(record().m_nRealmID, 111);
    EXPECT_EQ(record().m_strRealmName, "Tier11");
    EXPECT_FALSE(record().m_bRealmAdvance);
    receive(54202, int32(112) + int8(0));
    EXPECT_TRUE(record().m_bRealmAdvance);
    // A body too short is dropped whole.
    receive(54202, int32(115));
    // The four bytes of 115 were all there, but without the flag byte even the id is not stored.
    EXPECT_EQ(record().m_nRealmID, 112);

    items_test::Heard heard({216});
    // Another player's success must neither touch the own record nor raise 216.
    receive(54206, raiseAnswer(items_test::kOwnId + 1, 130, 1));
    EXPECT_EQ(record().m_nRealmID, 112);
    EXPECT_TRUE(heard.raises.empty());
    receive(54206, raiseAnswer(items_test::kOwnId, 113, 1, "", 1));
    EXPECT_EQ(record().m_nRealmID, 113);
    EXPECT_FALSE(record().m_bRealmAdvance);
    ASSERT_EQ(heard.raises.size(), 1u);
    EXPECT_EQ(heard.raises[0].a, 15);
    // A refusal goes to the message builder with its key and stores nothing.
    receive(54206, raiseAnswer(items_test::kOwnId, 140, 0, "realm_no"));
    EXPECT_EQ(record().m_nRealmID, 113);
    // Still the one raise from level 113: a refusal sends no event.
    EXPECT_EQ(heard.raises.size(), 1u);

    // A breakthrough with a text stores nothing even when it worked.
    receive(54210, int32(items_test::kOwnId) + int32(120) + int8(1) + int32(0) + int8(1) + text("bt_no"));
    EXPECT_EQ(record().m_nRealmID, 113);
    receive(54210, int32(items_test::kOwnId) + int32(120) + int8(1) + int32(0) + int8(0));
    EXPECT_EQ(record().m_nRealmID, 120);
    // Unlike an ordinary raise, a breakthrough stores its realm without event 216, so the count
    // stays at 1.
    EXPECT_EQ(heard.raises.size(), 1u);
}

TEST_F(GrowthMessageTest, TheProfileSetsTheOwnDivinePowerAndReachesTheOpenWindow) {
    // The digit sprites belong to page 0, so the window must be open for the message to reach
    // them.
    openByButton();
    receive(40028, profile(1, 1234));
    EXPECT_EQ(attributes().m_nShenTong, 1234);
    // Four digits fill z0 to z3, so z3 is the last one showing and z4 the first hidden.
    EXPECT_TRUE(logic()->getPage0()->m_pUIAttributeMiddle_stz_z3->isVisible());
    EXPECT_FALSE(logic()->getPage0()->m_pUIAttributeMiddle_stz_z4->isVisible());
    receive(40028, profile(0, 56, 3));
    EXPECT_EQ(attributes().m_nShenTong, 56);
    receive(40028, profile(0, 0));
    EXPECT_EQ(attributes().m_nShenTong, 0);
    // A profile whose list runs past its body is dropped.
    std::string cut = profile(0, 77, 3);
    // Takes two bytes off the last five-byte pair while the count still says 3. The value 77 comes
    // earlier in the body, so a handler that stored fields as it read them would leave 77 here
    // instead of 0.
    cut.resize(cut.size() - 2);
    receive(40028, cut);
    EXPECT_EQ(attributes().m_nShenTong, 0);
}

TEST_F(GrowthMessageTest, OutsideTheGameSceneTheProfileChangesNothing) {
    attributes().m_nShenTong = 9;
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The frame step lets the new scene take over before the message arrives. The 9 set above
    // differs from the 1234 sent, so a write would show.
    frames.step(1.0f / 60);
    receive(40028, profile(1, 1234));
    EXPECT_EQ(attributes().m_nShenTong, 9);
}

TEST_F(GrowthMessageTest, ARefusedPurchaseShowsItsTextAndAMadeOneShowsNothing) {
    // A made purchase ends after the result byte; a refused one goes on with a text id and one
    // more byte.
    receive(12104, int32(0) + int8(1));
    EXPECT_TRUE(shown().empty());
    // Text 9003 comes from this class's moreRows; without that row there would be no text to
    // compare.
    receive(12104, int32(0) + int8(0) + int32(9003) + int8(0));
    EXPECT_EQ(shown(), std::vector<std::string>{"not bought"});
}

TEST_F(GrowthMessageTest, ATitleChangeRaisesItsEventForAnyPlayer) {
    items_test::Heard heard({348});
    receive(51012, int32(items_test::kOwnId + 5) + int32(5001));
    receive(51012, int32(items_test::kOwnId) + int32(5002));
    ASSERT_EQ(heard.raises.size(), 2u);
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments. The event carries the player id first and the title second, and another player's
    // change gets through, unlike the realm answers.
    EXPECT_EQ(heard.raises[0], (items_test::Raise{348, items_test::kOwnId + 5, 5001, 0}));
    EXPECT_EQ(heard.raises[1], (items_test::Raise{348, items_test::kOwnId, 5002, 0}));
}

} // namespace
