// The skill messages as bytes in, the skill store and the announcements out.
#include "SkillFixture.h"
#include "common/Event/CallbackEventID.h"
#include "common/custom/GraySprite.h"
#include "data/player/PlayerBaseAttribute.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid3.h"
#include "manager/ui/uimain/skill0327/UISkill.h"

using namespace skill_test;

namespace {

// The event's first parameter is the skill id and its second tells the kinds of change apart. The
// tests expect 0 after learning and after experience, 1 after a level-up, and 0 in both places for
// the extra-value message, which names no single skill.
constexpr int kRefresh = Events::CE_UI_SKILL_REFRESH;
// Raised once for each accepted skill list, an empty one included, so its count shows whether a
// body was taken or dropped.
constexpr int kBookArrived = 322;
// Raised when an id newly joins the ready list, not when a repeated id arrives.
constexpr int kReadyListGrew = 325;
constexpr int kOpenSkillWindow = 323;

// The tests hand message bodies to receive(), which runs them through the game's own dispatch,
// then read the results from the store, the scene or the recorded events.
class SkillMessagesTest : public SkillTest {};

} // namespace

TEST_F(SkillMessagesTest, TheSkillListReadsEachFormAsLongAsItsFormSaysAndItsFlagCharacter) {
    Raised heard({kBookArrived});
    // The short record is 10 bytes (4 + 1 + 4 + 1) and the full one 34 (4 + 1 + 7 * 4 + 1). With
    // the short one first, reading it at the wrong length would shift every field of the full one
    // checked below.
    receive(kInitSkill, skillList({shortSkill(53008, 2, 77, '1'), fullSkill(52002, 4, 300, 60, 25, 31, 1)},
                                  {{5, 500}, {6, 600}}));
    ASSERT_EQ(heard.counts[kBookArrived], 1);
    EXPECT_EQ(skills().getMartialLayer(), 3);
    EXPECT_EQ(skills().getSecondHeaderValue(), 44);

    const WugongData* plain = skill(53008);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getFullForm(), 0);
    EXPECT_EQ(plain->getShortValue(), 77);
    EXPECT_TRUE(plain->getShortFormFlag()); // the character '1'
    EXPECT_EQ(plain->getLevel(), 0);

    const WugongData* full = skill(52002);
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->getFullForm(), 1);
    EXPECT_EQ(full->getLevel(), 4);
    EXPECT_EQ(full->getSecondValue(), 7);
    EXPECT_EQ(full->getNextLevelExp(), 300);
    EXPECT_EQ(full->getNextLevelStones(), 60);
    EXPECT_EQ(full->getExp(), 25);
    EXPECT_EQ(full->getSixthValue(), 9);
    EXPECT_EQ(full->getRequiredLevel(), 31);
    EXPECT_FALSE(full->getFullFormFlag()); // a raw byte 1 is below '0'

    // The pairs are keyed by their first number, so key 6 must give 600.
    ASSERT_EQ(skills().m_dicOther->count(), 2u);
    EXPECT_EQ(skills().m_dicOther->objectForKeyAs<OtherData>(6)->m_nValue, 600);
}

TEST_F(SkillMessagesTest, AnEmptySkillListIsTwelveBytesAndABodyOfAnotherLengthIsDropped) {
    Raised heard({kBookArrived});
    const std::string empty = skillList({});
    // Layer 2, second header value 4, skill count 1, other-data count 1 and the closing number 4
    // make the 12 bytes.
    ASSERT_EQ(empty.size(), 12u);
    receive(kInitSkill, empty);
    EXPECT_EQ(heard.counts[kBookArrived], 1);

    // One byte short of its count, one byte too many, a count past the body.
    std::string list = skillList({shortSkill(53008, 0, 1, '0')});
    // The whole list is 22 bytes, so 21 and 23 are sent first. The third body announces 200 skills
    // but holds one.
    receive(kInitSkill, list.substr(0, list.size() - 1));
    receive(kInitSkill, list + int8(0));
    receive(kInitSkill, int16(3) + int32(44) + int8(200) + shortSkill(53008, 0, 1, '0') + int8(0) + int32(0));
    EXPECT_EQ(heard.counts[kBookArrived], 1);
    // Each dropped body began with a complete record of this skill. Its absence shows that nothing
    // is stored before the whole length has been found right.
    EXPECT_EQ(skill(53008), nullptr);
}

TEST_F(SkillMessagesTest, LearningAgainReplacesTheRecordAndAnActiveSkillJoinsTheSkillBar) {
    Raised heard({kRefresh});
    GameScene* scene = GameScene::getRunningGameScene();
    ASSERT_NE(scene, nullptr);
    // Experience 40 and extra value 9 are set so that the zeros below can only come from a new
    // record. The learn message carries neither value.
    WugongData* old = put(52002, 3, 100, 50, 40);
    old->setExtraValue(9);

    // Setting up the skill bar clears this flag, so it is raised by hand beforehand to make that
    // visible.
    scene->m_bDefaultSkillUse = true;
    receive(kLearnSkill, learn(52002, 5, 500, 70, 33));
    const WugongData* now = skill(52002);
    ASSERT_NE(now, nullptr);
    // The old record is compared by address only. Its fields must not be read once the store has
    // replaced it.
    EXPECT_NE(now, old);
    EXPECT_EQ(now->getLevel(), 5);
    EXPECT_EQ(now->getNextLevelExp(), 500);
    EXPECT_EQ(now->getNextLevelStones(), 70);
    EXPECT_EQ(now->getRequiredLevel(), 33);
    EXPECT_EQ(now->getExp(), 0);
    EXPECT_EQ(now->getExtraValue(), 0);
    EXPECT_EQ(skills().getMartialLayer(), 2);
    ASSERT_EQ(heard.order, (std::vector<int>{kRefresh}));
    EXPECT_EQ(heard.payloads[0].nParam1[0], 52002);
    EXPECT_EQ(heard.payloads[0].nParam1[1], 0);
    EXPECT_FALSE(scene->m_bDefaultSkillUse); // the skill bar was set up for it

    // A passive skill leaves the skill bar alone.
    scene->m_bDefaultSkillUse = true;
    receive(kLearnSkill, learn(53008, 1, 100, 10, 20));
    EXPECT_TRUE(scene->m_bDefaultSkillUse);
}

TEST_F(SkillMessagesTest, LevelUpAndExperienceChangeOnlyLearnedSkills) {
    Raised heard({kRefresh});
    // The skill is not learned, so no record appears and no refresh is raised, yet the message's
    // martial layer 6 is still taken over.
    receive(kLevelledUp, int32(53008) + int16(6) + int32(2) + int32(1) + int32(1) + int32(1) + int8(1));
    receive(kSkillExp, int32(53008) + int32(5));
    EXPECT_TRUE(heard.order.empty());
    EXPECT_EQ(skill(53008), nullptr);
    EXPECT_EQ(skills().getMartialLayer(), 6);

    put(53008, 1, 100, 50, 40);
    receive(kSkillExp, int32(53008) + int32(55));
    EXPECT_EQ(skill(53008)->getExp(), 55);
    // The last byte is the flag. A raw 2 reads as set here, while in the skill list a raw 1 does
    // not.
    receive(kLevelledUp, int32(53008) + int16(6) + int32(2) + int32(200) + int32(80) + int32(25) + int8(2));
    const WugongData* record = skill(53008);
    EXPECT_EQ(record->getLevel(), 2);
    EXPECT_EQ(record->getNextLevelExp(), 200);
    EXPECT_EQ(record->getNextLevelStones(), 80);
    EXPECT_EQ(record->getRequiredLevel(), 25);
    EXPECT_TRUE(record->getFullFormFlag());
    // The level-up message has no experience field; the 55 stored before it goes back to 0.
    EXPECT_EQ(record->getExp(), 0);
    ASSERT_EQ(heard.order, (std::vector<int>{kRefresh, kRefresh}));
    EXPECT_EQ(heard.payloads[0].nParam1[1], 0);
    EXPECT_EQ(heard.payloads[1].nParam1[0], 53008);
    EXPECT_EQ(heard.payloads[1].nParam1[1], 1);

    // This message changes the layer alone, so the refresh count stays at two.
    receive(kWugongLayer, int16(8));
    EXPECT_EQ(skills().getMartialLayer(), 8);
    EXPECT_EQ(heard.order.size(), 2u);
}

TEST_F(SkillMessagesTest, TheReadyListHoldsAnIdOnceAndTheHudShowsTheTipWhileTheWindowIsClosed) {
    Raised heard({kReadyListGrew, kOpenSkillWindow});
    receive(kNeedLevelUp, int32(53008));
    // The repeated id neither lengthens the list nor raises the event a second time.
    receive(kNeedLevelUp, int32(53008));
    ASSERT_EQ(skills().m_arrLevelUp->count(), 1u);
    EXPECT_EQ(skills().levelUpSkillAt(0), 53008);
    EXPECT_EQ(heard.counts[kReadyListGrew], 1);
    // Closed window: a tip icon of kind 20100 instead of the window.
    EXPECT_EQ(DataManager::getInstance()->getItemCountByTipType(20100), 1);
    EXPECT_EQ(heard.counts[kOpenSkillWindow], 0);

    logic().onVisibleChange(true);
    // With the window open, a new ready skill raises the open event. A different id is used
    // because the first is already on the list.
    receive(kNeedLevelUp, int32(52002));
    EXPECT_EQ(heard.counts[kOpenSkillWindow], 1);
}

TEST_F(SkillMessagesTest, ExtraValuesFollowTheirCountAndANegativeCountHasNone) {
    Raised heard({kRefresh});
    put(53008, 1);
    // A count of -1 is a valid body without pairs and still raises one refresh.
    receive(kWugongExtra, int16(-1));
    // Skill 59999 is not learned, so its pair is passed over without creating a record.
    receive(kWugongExtra, int16(2) + int32(53008) + int32(12) + int32(59999) + int32(3));
    receive(kWugongExtra, int16(1) + int32(53008) + int32(13) + int32(0)); // a pair too long
    // The value stays 12, not 13, because the body with the surplus number was dropped whole. The
    // two refreshes below belong to the two accepted bodies.
    EXPECT_EQ(skill(53008)->getExtraValue(), 12);
    EXPECT_EQ(skill(59999), nullptr);
    ASSERT_EQ(heard.order.size(), 2u);
    for (const Events::EVENTPARAM& payload : heard.payloads) {
        EXPECT_EQ(payload.nParam1[0], 0);
        EXPECT_EQ(payload.nParam1[1], 0);
    }
}

TEST_F(SkillMessagesTest, ADefaultSkillOfZeroChangesNothing) {
    GameScene* scene = GameScene::getRunningGameScene();
    PlayerBaseAttribute* attributes = DataManager::getInstance()->getPlayerBaseAttribute();
    // Starting from a nonzero id and a cleared flag makes any effect of the zero message show.
    attributes->m_nDefaultSkillID = 52003;
    scene->m_bDefaultSkillUse = false;
    receive(kDefaultSkill, int32(0));
    EXPECT_EQ(attributes->m_nDefaultSkillID, 52003);
    EXPECT_FALSE(scene->m_bDefaultSkillUse);
    receive(kDefaultSkill, int32(52002));
    EXPECT_EQ(attributes->m_nDefaultSkillID, 52002);
    EXPECT_TRUE(scene->m_bDefaultSkillUse); // the scene selected it
}

TEST_F(SkillMessagesTest, TheRefineryReplyStoresItsValueAndRedrawsTheOpenRefineryPage) {
    // The icon file has to exist before the page is drawn.
    writeIcon(70016);
    logic().onVisibleChange(true);
    logic().doClickZhuDongOrFuZhuLeftBt(logic().getUISkill()->getTab(2), 2);
    engine::Sprite* first = logic().getPage3()->getPic(0);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<GraySprite*>(first->getChildByTag(UISkillLogic::kIconTag)),
              nullptr); // not learned
    // The skill is put straight into the store, leaving the redraw to the refinery message below.
    put(70016, 1);

    receive(kRefinerySkill, int32(321));
    EXPECT_EQ(DataManager::getInstance()->getPlayerBaseAttribute()->m_nDemonPotSkill, 321);
    // The picture is looked up by its tag again, since a grey sprite can only become a coloured
    // one by being replaced.
    engine::Node* picture = first->getChildByTag(UISkillLogic::kIconTag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(dynamic_cast<GraySprite*>(picture), nullptr); // level 1: in its colours
}

TEST_F(SkillMessagesTest, ASkillListArrivingInTheGameSceneFillsItsSkillBar) {
    GameScene* scene = GameScene::getRunningGameScene();
    ASSERT_NE(scene, nullptr);
    scene->initSkills(0);
    // A negative time marks an empty slot. The store holds no skill yet, so initSkills had nothing
    // to put there.
    EXPECT_LT(scene->getSkillCDTime(3), 0.0f); // the shared skill's slot is empty
    // The test does not call initSkills again; the message itself has to fill the slot.
    receive(kInitSkill, skillList({fullSkill(52002, 1, 300, 60, 25, 1, 1)}, {}));
    EXPECT_GE(scene->getSkillCDTime(3), 0.0f);
}
