// The treasure page over a fixture window, and the treasure messages: their
// sizes, the requests the page sends, and what the answers store and redraw.
#include <cstring>
#include <string>
#include <vector>

#include "Packets/Cimelia/CGCimeliaActReq.h"
#include "Packets/Cimelia/CGCimeliaArtifactInfoReq.h"
#include "Packets/Cimelia/CGCimeliaArtifactReq.h"
#include "Packets/Cimelia/CGCimeliaFightReq.h"
#include "Packets/Cimelia/CGCimeliaInfoReq.h"
#include "Packets/Cimelia/CGCimeliaListReq.h"
#include "Packets/Cimelia/CGCimeliaUpgradeInfoReq.h"
#include "Packets/Cimelia/CGCimeliaUpgradeReq.h"
#include "Packets/Cimelia/GCCimeliaArtifactResp.h"
#include "Packets/Cimelia/GCCimeliaFightResp.h"
#include "Packets/Cimelia/GCCimeliaInfoResp.h"
#include "Packets/Cimelia/GCCimeliaListResp.h"
#include "Packets/Cimelia/GCCimeliaUpgradeInfoResp.h"
#include "Packets/Cimelia/GCCimeliaUpgradeResp.h"
#include "TreasureWingFixture.h"
#include "common/custom/ui/CCRollView.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "manager/ui/uimain/Artifact/UIArtifactLogic.h"
#include "support/ImageFixtures.h"

using namespace charwin_test;
using items_test::int16;
using items_test::int32;
using items_test::int8;
using items_test::text;

namespace {

// Packs a double into eight bytes, most significant first. Shifting the copied bits fixes the
// order whatever the machine's own byte order is: 12.0 has the pattern 0x4028000000000000, so it
// comes out as 40 28 and six zero bytes.
std::string float64(double value) {
    uint64_t bits = 0;
    // Copying the bytes gives the bit pattern without reading a double through an integer pointer,
    // which the language's aliasing rules forbid.
    std::memcpy(&bits, &value, sizeof bits);
    std::string out;
    for (int shift = 56; shift >= 0; shift -= 8)
        out += static_cast<char>((bits >> shift) & 0xff);
    return out;
}

// One list record: skills (id, level, odds, level value) of 801 open, 802
// locked at level 40, and none.
std::string listRecord(int id, int type, const std::string& name, int status = 0) {
    // Apart from the name a record takes 73 bytes: 16 before it, 9 after it and 48 for the three
    // skills. The second and fourth values, 900 + type and 40, are the ones own() uses for the
    // model id and the avatar.
    std::string body = int32(id) + int32(900 + type) + int32(type) + int32(40) + text(name) + int32(3) +
                       int32(5) + int8(status);
    body += int32(801) + int32(2) + int32(15) + int32(10);
    // Level 0 together with a skill id makes the skill a locked one. The next group has skill id 0
    // and stands for an empty place.
    body += int32(802) + int32(0) + int32(20) + int32(40);
    body += int32(0) + int32(0) + int32(0) + int32(0);
    return body;
}

// Adds nothing to the fixture; the separate class gives these tests a suite name of their own.
class TreasurePageTest : public TreasureWingTest {};

// Pins the byte count of each layout, because a size that disagrees with what is read or written
// would shift every field after it. The fixed sizes add up from the fields: the fight answer is an
// id of 4 bytes and a battle byte, so 5.
TEST(TreasureMessageSizes, EachLayoutHasItsSize) {
    Packets::CGCimeliaActReq act;
    Packets::CGCimeliaInfoReq info;
    Packets::CGCimeliaArtifactReq feed;
    Packets::CGCimeliaArtifactInfoReq artifactInfo;
    Packets::CGCimeliaUpgradeInfoReq upgradeInfo;
    Packets::CGCimeliaUpgradeReq upgrade;
    Packets::CGCimeliaListReq list;
    Packets::CGCimeliaFightReq fight;
    Packets::GCCimeliaInfoResp values;
    Packets::GCCimeliaFightResp fought;
    Packets::GCCimeliaListResp none;
    Packets::GCCimeliaListResp two;
    // One record keeps an empty name and the other gets three letters, so the total shows that the
    // size follows the name: 1 count byte, 75 for the empty name and 78 for "abc".
    two.m_list.m_list.resize(2);
    two.m_list.m_list[1].m_strName = "abc";
    Packets::GCCimeliaArtifactResp artifact;
    Packets::GCCimeliaUpgradeInfoResp grade;
    Packets::GCCimeliaUpgradeResp step;
    const std::vector<std::pair<Packets::Packet*, int>> cases = {
        {&act, 4},     {&info, 4},          {&feed, 12},      {&artifactInfo, 4}, {&upgradeInfo, 4},
        {&upgrade, 4}, {&list, 0},          {&fight, 5},      {&values, 32},      {&fought, 5},
        {&none, 1},    {&two, 1 + 75 + 78}, {&artifact, 147}, {&grade, 111},      {&step, 17},
    };
    // The packet id is printed on a mismatch, since the loop would otherwise not tell which
    // message failed.
    for (const auto& [packet, size] : cases)
        EXPECT_EQ(packet->GetPacketSize(), size) << packet->GetPacketID();
}

TEST_F(TreasurePageTest, ShowsTheFirstSixTreasuresInListOrder) {
    // Types 3 and 7 are swapped while filing, so the list order is 1, 2, 7, 4, 5, 6, 3, 8. Sorting
    // by type would put 3 in the third slot and fail the test. Type 2 gets id 0, which marks a
    // treasure not activated, and it still takes a slot.
    for (int type = 1; type <= 8; ++type)
        own(type == 2 ? 0 : 100 + type, type == 3 ? 7 : type == 7 ? 3 : type);
    openTreasures();
    // A slot's tag is the type of the treasure it shows, which is how a press on the slot finds
    // its treasure. The seventh and eighth list entries, types 3 and 8, get no slot.
    const int tags[] = {1, 2, 7, 4, 5, 6};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(page3()->slotButton(i)->getTag(), tags[i]) << i;
    // The first slot is selected: its name, grade and level.
    EXPECT_EQ(logic()->getSelectedCimeliaType(), 1);
    EXPECT_EQ(page3()->m_pUIPA01Txt01->getString(), "T1");
    EXPECT_EQ(page3()->m_pUIPA01Txt02->getString(), "1");
    ASSERT_NE(logic()->getRollView(), nullptr);
    // The avatars keep their places beside their slots.
    EXPECT_EQ(page3()->slotAvatar(5)->getPosition(), engine::Point(75, -50));
}

// An empty store must not leave the layout's own texts or an old figure on the page: names become
// empty, numbers become "0" and the animation node is gone.
TEST_F(TreasurePageTest, WithoutTreasuresThePageIsCleared) {
    raise(267);
    ASSERT_NE(page3(), nullptr);
    // The first slot's layout tag is outside 1 to 6: nothing is selected.
    EXPECT_EQ(logic()->getSelectedCimeliaType(), page3()->slotButton(0)->getTag());
    EXPECT_EQ(page3()->m_pUIPA01Txt01->getString(), "");
    EXPECT_EQ(page3()->m_pUIPA01Txt03->getString(), "0");
    // The cleared text is "0 %" here, unlike the plain "0" that an empty skill place shows when a
    // treasure is selected.
    EXPECT_EQ(page3()->skillLevel(1)->getString(), "0 %");
    EXPECT_FALSE(shown(page3()->skillIcon(0)));
    EXPECT_EQ(page3()->valueLabel(4)->getString(), "0");
    EXPECT_EQ(
        page3()->m_pUIPlayerAttribute07Ani01->getChildByTag(UIPlayerAttributeLogic::kCimeliaAnimationTag),
        nullptr);
}

// Id 0 means not activated. The treasure needs level 50 and the fixture's player has 30, so the
// activation button is visible but disabled, and the fight buttons stay hidden.
TEST_F(TreasurePageTest, ATreasureNotActivatedAboveThePlayersLevelCannotBeActivated) {
    own(0, 1, 1, 50);
    openTreasures();
    EXPECT_TRUE(shown(page3()->m_pUIPA07getBtn.get()));
    EXPECT_FALSE(enabled(page3()->m_pUIPA07getBtn.get()));
    EXPECT_FALSE(enabled(page3()->m_pUIPA07Btn01.get()));
    EXPECT_FALSE(enabled(page3()->m_pUIPA07Btn09.get()));
    EXPECT_TRUE(shown(page3()->m_puitipsweijihuo.get()));
    EXPECT_FALSE(shown(page3()->m_pUIPA07Btn02.get()));
    EXPECT_FALSE(shown(page3()->m_pUIPA07Btn08.get()));
    // At the player's level it can.
    attributes().m_nLevel = 50;
    // The level was written straight into the attributes, so the page is refreshed by hand. Equal
    // levels are enough: 50 against 50 enables the button.
    logic()->refreshCimeliaUI();
    EXPECT_TRUE(enabled(page3()->m_pUIPA07getBtn.get()));
}

// Checks how a figure is put together from cached sprite frames: the grade picks a style, the
// style picks the frame names, and the frames found under those names become the animation.
TEST_F(TreasurePageTest, TheFigureFramesFollowTheGrade) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    temp.write("package/frames/figure.png", testsupport::asText(testsupport::makePng(4, 4)));
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/figure.png");
    ASSERT_NE(texture, nullptr);
    const engine::Rect box(0, 0, 4, 4);
    // The names start with avatar 40, own()'s default. Style 1 has the frames numbered 0 and 2 but
    // no 1, so the count of two below shows that a gap is skipped and does not end the search.
    for (const char* name :
         {"40-07_0_00_1_00_4_2_0.png", "40-07_0_00_1_00_4_2_2.png", "40-07_0_00_2_00_4_2_1.png"})
        cache->addSpriteFrame(engine::SpriteFrame::createWithTexture(texture, box), name);
    struct Case {
        int grade;
        int style;
        std::size_t frames;
    };
    // The style changes between grade 14 and grade 15. Grade 14 gives style 1 with two frames,
    // grade 15 gives style 2 with one. The second own() call reuses id 5 and type 1, so the same
    // treasure is looked up with its new grade.
    for (const Case& c : {Case{14, 1, 2}, Case{15, 2, 1}}) {
        own(5, 1, c.grade);
        EXPECT_EQ(logic()->getCimeliaFlagStyleByIcoID(5), c.style) << c.grade;
        engine::Animation* figure = logic()->getCimeliaAnimation(5);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->getFrames()->count(), c.frames) << c.grade;
        EXPECT_FLOAT_EQ(figure->getDelayPerUnit(), 0.5f);
    }
    // No frames at all: an empty animation; no treasure: none.
    own(6, 2, 1, 1, 41);
    // Avatar 41 has no frames in the cache. The caller still gets an animation, with nothing in
    // it, while the unknown id 99 gives null, so a caller has to handle both.
    EXPECT_EQ(logic()->getCimeliaAnimation(6)->getFrames()->count(), 0u);
    EXPECT_EQ(logic()->getCimeliaAnimation(99), nullptr);
    // An unknown treasure falls back to style 1.
    EXPECT_EQ(logic()->getCimeliaFlagStyleByIcoID(99), 1);
}

// One record from the list covers the three states of a skill place at once: 801 at level 2, 802
// still locked, and an empty place. The names come from the fixture's skill rows.
TEST_F(TreasurePageTest, SkillsShowTheirLevelTheirLockOrNothing) {
    receive(60718, int8(1) + listRecord(11, 1, "Bell"));
    openTreasures();
    EXPECT_EQ(page3()->skillName(0)->getString(), "Flame");
    EXPECT_EQ(page3()->skillLevel(0)->getString(), "2");
    EXPECT_TRUE(shown(page3()->skillCaption(0)));
    EXPECT_FALSE(shown(page3()->skillLock(0)));
    // Level 0: the lock text with the level it opens at.
    EXPECT_FALSE(shown(page3()->skillLevel(1)));
    // The text is the fixture's "opens at $1" with the fourth value of the skill, 40, put in place
    // of $1.
    EXPECT_EQ(page3()->skillLock(1)->getString(), "opens at 40");
    EXPECT_TRUE(shown(page3()->skillLock(1)));
    // No skill: "0", no name, no lock.
    EXPECT_EQ(page3()->skillLevel(2)->getString(), "0");
    EXPECT_FALSE(shown(page3()->skillName(2)));
    EXPECT_FALSE(shown(page3()->skillLock(2)));

    // A skill icon press raises 428 with the skill, its odds and the treasure.
    items_test::Heard heard({428});
    press(page3()->m_pUIPA01SkillIconBtn01.get());
    // The third place holds no skill, so this press must raise nothing. That is why a single raise
    // is expected after two presses.
    press(page3()->m_pUIPA01SkillIconBtn03.get());
    ASSERT_EQ(heard.raises.size(), 1u);
    EXPECT_EQ(heard.raises[0].a, 801);
    EXPECT_EQ(heard.raises[0].b, 15);
}

// Presses each action button once with no answer from the server in between, then compares the
// bodies sent under each message id.
TEST_F(TreasurePageTest, TheButtonsSendTheirRequests) {
    WalkServer server;
    // The battle state is set to false explicitly so that the test does not depend on what a new
    // item starts with.
    own(21, 1)->set_bstatus(false);
    openTreasures();
    press(page3()->m_pUIPA07Btn01.get());
    press(page3()->m_pUIPA07Btn09.get());
    press(page3()->m_pUIPA07Btn02.get());
    press(page3()->m_pUIPA07Btn08.get());
    press(page3()->m_pUIPA07getBtn.get());
    EXPECT_EQ(server.bodies(60711), std::vector<std::string>{int32(21)});
    EXPECT_EQ(server.bodies(60705), std::vector<std::string>{int32(21)});
    // Both fight buttons use the same message and differ in the last byte: 1 to send the treasure
    // into battle, 0 to take it back.
    EXPECT_EQ(server.bodies(90121), (std::vector<std::string>{int32(21) + int8(1), int32(21) + int8(0)}));
    // Activation names the treasure by its model id, 900 + type 1 = 901, and not by its item id 21
    // as the other requests do.
    EXPECT_EQ(server.bodies(60703), std::vector<std::string>{int32(901)});
    // The values panel closes with its button.
    logic()->updateCimeliaAbe(21);
    EXPECT_TRUE(shown(page3()->m_pUIPA07Node.get()));
    press(page3()->m_pUIPA07Btn10.get());
    EXPECT_FALSE(shown(page3()->m_pUIPA07Node.get()));
}

// Walks through the guide events 269, 270 and 271 in order. They work on type 1 whatever the
// player had selected, so the test first selects type 2.
TEST_F(TreasurePageTest, TheGuideEventsActOnTheFirstType) {
    WalkServer server;
    own(0, 1);
    own(31, 2);
    openTreasures();
    logic()->onClickButtonCallBack_UIPA01Itemcon(page3()->slotButton(1), engine::kControlEventTouchUpInside);
    ASSERT_EQ(logic()->getSelectedCimeliaType(), 2);
    raise(269);
    EXPECT_EQ(logic()->getSelectedCimeliaType(), 1);
    // Gives the treasure an id as if the server had activated it. Without that the fight requests
    // checked at the end would carry id 0 in place of 32.
    DataManager::getInstance()->getCimeliaItemByType(1)->set_id(32);
    raise(270);
    // The event form shows the treasure as fighting before any answer.
    EXPECT_FALSE(shown(page3()->m_pUIPA07Btn02.get()));
    EXPECT_TRUE(shown(page3()->m_pUIPA07Btn08.get()));
    EXPECT_FALSE(shown(page3()->m_pUIPA07getBtn.get()));
    EXPECT_TRUE(enabled(page3()->m_pUIPA07Btn01.get()));
    raise(271);
    // The server double keeps every body, so these lists cover the whole run of guide events and
    // also prove that nothing was sent twice.
    EXPECT_EQ(server.bodies(60703), std::vector<std::string>{int32(901)});
    EXPECT_EQ(server.bodies(90121), (std::vector<std::string>{int32(32) + int8(1), int32(32) + int8(0)}));
}

TEST_F(TreasurePageTest, TheListStoresSixAndRefreshesTheOpenPage) {
    openTreasures();
    // Count 0 adds nothing and still reopens the page.
    page3()->m_pUIPA01Txt01->setString("stale");
    receive(60718, int8(0));
    EXPECT_EQ(DataManager::getInstance()->getCimeliaList()->count(), 0u);
    EXPECT_EQ(page3()->m_pUIPA01Txt01->getString(), "");
    // Seven records are sent but the store takes six, so type 7 is dropped. Type 2 carries a
    // battle byte of 2 to show that fighting is not limited to the value 1.
    std::string body = int8(7);
    for (int type = 1; type <= 7; ++type)
        body += listRecord(40 + type, type, "N" + std::to_string(type), type == 2 ? 2 : 0);
    receive(60718, body);
    ASSERT_EQ(DataManager::getInstance()->getCimeliaList()->count(), 6u);
    CimeliaItem* second = DataManager::getInstance()->getCimeliaItemByType(2);
    EXPECT_EQ(second->get_name(), "N2");
    EXPECT_TRUE(second->get_bstatus()); // a battle byte of 2
    // The stored level of a locked skill is the level it opens at, 40, and not its current level
    // of 0.
    EXPECT_EQ(second->m_skills[1].get_nLevel(), 40);
    EXPECT_EQ(page3()->m_pUIPA01Txt01->getString(), "N1");
    // A known type is updated in place.
    receive(60718, int8(1) + listRecord(41, 1, "Renamed"));
    EXPECT_EQ(DataManager::getInstance()->getCimeliaList()->count(), 6u);
    EXPECT_EQ(DataManager::getInstance()->getCimeliaItemByType(1)->get_name(), "Renamed");
    // A count that the body cannot hold is refused whole.
    receive(60718, int8(2) + listRecord(50, 6, "X"));
    // The first record was complete and would have renamed type 6 to "X". The old name shows that
    // nothing is stored before the whole body has been read.
    EXPECT_EQ(DataManager::getInstance()->getCimeliaItemByType(6)->get_name(), "N6");
}

TEST_F(TreasurePageTest, ValuesAndBattleAnswersReachOnlyAVisiblePage) {
    own(51, 1);
    openTreasures();
    // The seven values after the id arrive as attack, defence, hp, mana, sp, critical and dodge.
    // Each has a different number, so a swapped field shows up: the critical label must read 6,
    // the sixth value. The sp value, 5, is stored but has no label among the six.
    receive(60706, int32(51) + int32(1) + int32(2) + int32(3) + int32(4) + int32(5) + int32(6) + int32(7));
    CimeliaItem* item = DataManager::getInstance()->getCimeliaItemByID(51);
    EXPECT_EQ(item->get_sp(), 5);
    EXPECT_TRUE(shown(page3()->m_pUIPA07Node.get()));
    // attack, defence, critical, dodge, hp, mana
    const char* values[] = {"1", "2", "6", "7", "3", "4"};
    for (int n = 0; n < 6; ++n)
        EXPECT_EQ(page3()->valueLabel(n)->getString(), values[n]) << n;
    receive(90120, int32(51) + int8(2));
    EXPECT_TRUE(item->get_bstatus());
    EXPECT_TRUE(shown(page3()->m_pUIPA07Btn08.get()));
    EXPECT_FALSE(shown(page3()->m_pUIPA07Btn02.get()));
    // Unknown treasures and short bodies change nothing.
    receive(90120, int32(52) + int8(0));
    receive(90120, int32(51));
    EXPECT_TRUE(item->get_bstatus());

    // With the window hidden the store changes, the page does not.
    window()->setVisible(false);
    // The store is the lasting state and must follow the answer even when nobody sees the page.
    // The old button below proves that no redraw took place.
    receive(90120, int32(51) + int8(0));
    EXPECT_FALSE(item->get_bstatus());
    EXPECT_TRUE(shown(page3()->m_pUIPA07Btn08.get()));
}

// Feeds the three artifact answers to a HUD whose artifact window has not been opened, and checks
// that they bring up one logic object with its window.
TEST_F(TreasurePageTest, TheArtifactWindowAnswersReachItsLogic) {
    // The layouts have to be on disk before the first answer, because handling it loads the
    // window.
    for (const char* name :
         {"Artifact/UIArtifact", "Artifact/UIArtifactCK", "Artifact/UIArtifactLH", "Action/UIItemAction1"})
        testsupport::writeStandinLayout(temp, name);
    // The header and the two doubles take 27 bytes and the 30 numbers 120, which makes the 147 of
    // the size test.
    std::string artifact = int32(51) + int8(0) + int32(0) + int16(3) + float64(12.0) + float64(0.0);
    for (int i = 0; i < 12 + 18; ++i)
        artifact += int32(i);
    receive(60708, artifact);
    // Adds up to 111 bytes: 21 in this line, 56 for the 14 numbers, 10 for the next group and 24
    // for the last six numbers.
    std::string grade = int32(51) + int32(0) + int32(kWingItem) + int8(2) + int32(50) + int32(100);
    for (int i = 0; i < 14; ++i)
        grade += int32(i);
    grade += int8(3) + int8(0) + int32(20) + int32(0);
    for (int i = 0; i < 6; ++i)
        grade += int32(i);
    receive(60712, grade);
    receive(60714, int32(51) + int8(0) + int32(20) + int32(100) + int32(0));
    // Made once with its window; the grade answer named the treasure shown.
    UIArtifactLogic* artifactLogic = hud->getUIArtifactLogic();
    ASSERT_NE(artifactLogic, nullptr);
    EXPECT_EQ(artifactLogic->getWindow(), hud->getHostedWindow("UIArtifact"));
    EXPECT_NE(artifactLogic->getWindow(), nullptr);
    EXPECT_EQ(artifactLogic->getCimeliaID(), 51);
    // Asking again must give the same object, since a second one would not hold the treasure id
    // stored by the answers.
    EXPECT_EQ(hud->getUIArtifactLogic(), artifactLogic);
}

TEST(TreasureMessageReads, DoublesZeroesAndShortBodies) {
    Packets::GCCimeliaArtifactResp artifact;
    // 1e12 is too large for 32 bits, so a value cut down while reading would be noticed. The zero
    // maximum checks that a double of 0.0 is read as it stands.
    std::string body = int32(51) + int8(9) + int32(8) + int16(3) + float64(1e12) + float64(0.0);
    for (int i = 0; i < 30; ++i)
        body += int32(i);
    ASSERT_TRUE(readWhole(artifact, body));
    EXPECT_DOUBLE_EQ(artifact.m_dExp, 1e12);
    EXPECT_DOUBLE_EQ(artifact.m_dMaxExp, 0.0);
    // The trailing numbers count from 0 to 29. Finding 29 in the last field of the last skill
    // shows that no field before it was skipped or read twice.
    EXPECT_EQ(artifact.m_skills[2].m_nMaxExp, 29);
    Packets::GCCimeliaUpgradeResp step;
    ASSERT_TRUE(readWhole(step, int32(51) + int8(1) + int32(20) + int32(100) + int32(0)));
    EXPECT_EQ(step.m_nCoolDown, 0);
    EXPECT_EQ(step.m_nDone, 1);
    // Every answer refuses a body one byte short.
    Packets::GCCimeliaInfoResp values;
    Packets::GCCimeliaUpgradeInfoResp grade;
    Packets::GCCimeliaUpgradeResp shortStep;
    Packets::GCCimeliaArtifactResp shortArtifact;
    // Each length is the full size less one: 31 of 32, 110 of 111, 16 of 17 and 146 of 147. The
    // missing byte belongs to the last field, so a reader that checked only the start of a body
    // would pass wrongly.
    EXPECT_FALSE(readWhole(values, std::string(31, '\0')));
    EXPECT_FALSE(readWhole(grade, std::string(110, '\0')));
    EXPECT_FALSE(readWhole(shortStep, std::string(16, '\0')));
    EXPECT_FALSE(readWhole(shortArtifact, body.substr(0, 146)));
}

} // namespace
