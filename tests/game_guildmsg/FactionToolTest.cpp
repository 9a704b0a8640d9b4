// The guild tools: banner codes and their pictures, reward texts, the
// guardian beast's name picture, city-war figures, the attribute box, the bag
// count asked through event 11 and the own player in guild terms.
#include <string>
#include <utility>
#include <vector>

#include "common/Event/EventInterface.h"
#include "data/faction/FactionTool.h"
#include "engine/graphics/Animation.h"
#include "engine/graphics/Sprite.h"
#include "game_sprites/SpriteFixture.h"
#include "manager/fight/FightManager.h"

using FactionTool::RewardList;

namespace {

// Answers the bag-count query with a count of its own.
class Bag : public engine::Ref {
public:
    // Registers the new object as the listener for the query, so a Bag answers from its
    // construction on. The cast is needed because the event interface takes handlers as the
    // general EVENT_EXE type.
    explicit Bag(int count) : m_nCount(count) {
        Events::EventInterface::PushCallbackEvent(Events::CE_UI_PACKAGE_GETITEMNUMBYITEMID, this,
                                                  static_cast<Events::EVENT_EXE>(&Bag::answer));
    }
    // Takes the registration back; otherwise a later query would call into a destroyed object.
    ~Bag() override { Events::EventInterface::DelCallbackEventByObject(this); }
    // Question and answer share one parameter block: the item id comes in at index 0, and the
    // count is written to index 1, where the asker reads it.
    int answer(Events::EventInfo& info) {
        asked = info.executeParam->nParam1[0];
        info.executeParam->nParam1[1] = m_nCount;
        return 1;
    }
    // The item id of the latest query, or 0 as long as nobody has asked.
    int asked = 0;

private:
    int m_nCount;
};

// Translates the frames of an animation back into names by comparing pointers with the cache. The
// result keeps the order of the frames, so comparing it with a list checks the order too. A frame
// that matches none of the known names is left out.
std::vector<std::string> frameNames(engine::Animation* animation, const std::vector<std::string>& known) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < animation->getFrameCount(); ++i)
        for (const std::string& name : known)
            if (animation->getFrameAt(i) == engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
                names.push_back(name);
    return names;
}

} // namespace

// Purges the fight manager before and after each test, so no fight state passes from one test to
// the next.
class FactionToolTest : public SpriteTest {
protected:
    void SetUp() override {
        SpriteTest::SetUp();
        FightManager::purgeInstance();
    }
    void TearDown() override {
        FightManager::purgeInstance();
        // Drops the event registrations before the base fixture is torn down.
        Events::EventInterface::Release();
        SpriteTest::TearDown();
    }
};

// The tens digit of a code is the level and the units digit the style, from 1 to 4. Level 1 starts
// at icon 10048, level 2 at 10056 and level 3 at 10052, so 23 gives 10056 + 2 = 10058. A code
// outside these ranges, such as 15 or 41, gives 0.
TEST_F(FactionToolTest, BannerCodesMapToTheirIconsWithLevelsTwoAndThreeSwapped) {
    const std::pair<int, int> cases[] = {{11, 10048}, {14, 10051}, {21, 10056}, {23, 10058}, {31, 10052},
                                         {34, 10055}, {15, 0},     {41, 0},     {10, 0},     {5, 0}};
    for (const auto& [code, icon] : cases) {
        SCOPED_TRACE(code);
        EXPECT_EQ(FactionTool::getFactionFlagIconIDByIcoID(code), icon);
    }
    EXPECT_EQ(FactionTool::getFactionFlagLvByIcoID(23), 2);
    EXPECT_EQ(FactionTool::getFactionFlagStyleByIcoID(23), 3);
}

TEST_F(FactionToolTest, AnimationsTakeTheFramesTheCacheHas) {
    // Banner frames are numbered from 0, the figures below from 1.
    const std::vector<std::string> banner = {"10048-10_0_01_01_00_4_4_2_0.png",
                                             "10048-10_0_01_01_00_4_4_2_1.png"};
    const std::vector<std::string> figures = {"FactionWarPlayer_m2_1.png", "FactionWarPlayer_m2_2.png",
                                              "FactionWarPlayer_f1_1.png", "FactionWarPlayer_f1_2.png"};
    for (const std::string& name : banner)
        addFrame(name);
    for (const std::string& name : figures)
        addFrame(name);

    // Unlike the icon lookup, which gives 0 for code 5, the animation falls back to code 11 and
    // therefore to the frames of icon 10048.
    engine::Animation* flag = FactionTool::getFactionFlagAnimation(5);
    EXPECT_EQ(frameNames(flag, banner), banner) << "a code below 11 is taken as 11";
    EXPECT_FLOAT_EQ(flag->getDelayPerUnit(), 0.5f);
    // Code 23 leads to icon 10058, for which no frame was added. The animation is still created,
    // only without frames.
    EXPECT_EQ(FactionTool::getFactionFlagAnimation(23)->getFrameCount(), 0u) << "frames not in the cache";

    // All four figure frames are in the cache, so the name lists show that each call takes its own
    // two and leaves the others.
    engine::Animation* male = FactionTool::getFactionWarPlayerAnimation(2, 3);
    EXPECT_EQ(frameNames(male, figures), (std::vector<std::string>{figures[0], figures[1]}));
    engine::Animation* female = FactionTool::getFactionWarPlayerAnimation(100, 1);
    EXPECT_EQ(frameNames(female, figures), (std::vector<std::string>{figures[2], figures[3]}));
    EXPECT_FLOAT_EQ(female->getDelayPerUnit(), 0.8f);
}

TEST_F(FactionToolTest, RewardTextsBecomePairsInTheirOrder) {
    // The two reward columns are listed in reverse and hold different texts, so reading the wrong
    // one shows in the result.
    openDb("INSERT INTO t_faction_shen_shou (f_id, f_animation_id, f_item_id, f_reward1, f_reward0) "
           "VALUES (3, 0, 5001, '7*1', '100*2;;200');");
    // Entries are split at the semicolons and the empty one is skipped. An entry without a star
    // keeps its id and gets the count 0.
    EXPECT_EQ(FactionTool::parseRewardText("100*2;;200"), (RewardList{{100, 2}, {200, 0}}));
    // The first argument selects the reward column, 0 for f_reward0 and 1 for f_reward1; the
    // second is the beast's id.
    EXPECT_EQ(FactionTool::getFactionGuardianAnimalReward(0, 3), (RewardList{{100, 2}, {200, 0}}));
    EXPECT_EQ(FactionTool::getFactionGuardianAnimalReward(1, 3), (RewardList{{7, 1}}));
    EXPECT_TRUE(FactionTool::getFactionGuardianAnimalReward(2, 3).empty());
    EXPECT_TRUE(FactionTool::getFactionGuardianAnimalReward(0, 4).empty()) << "no such beast";
    EXPECT_EQ(FactionTool::getFactionGuardianAnimalWorshipItemID(3), 5001);
    EXPECT_EQ(FactionTool::getFactionGuardianAnimalWorshipItemID(4), 0);
}

TEST_F(FactionToolTest, TheSecretRealmRankingRewardIsTheGiftPackOfItsItem) {
    // The lookup runs through three tables: the level completes the key in t_rewards, the item
    // named there leads to its pack number in t_goodmodel, and t_gift_packs lists the goods. For
    // level 3 that is reward3, item 4001, pack 9, then 300*4 and 301*5.
    openDb("INSERT INTO t_rewards (f_id, f_key, f_value) VALUES "
           "(1, 'faction.boss.instance.range.reward3', '4001*1'), "
           "(2, 'faction.boss.instance.email.reward4', '4001*1'), "
           "(3, 'faction.boss.instance.range.reward5', '4002*1');"
           "INSERT INTO t_goodmodel (f_id, gift_packs_id) VALUES (4001, 9), (4002, 0);"
           "INSERT INTO t_gift_packs (f_id, f_goods) VALUES (9, '300*4;301*5');");
    EXPECT_EQ(FactionTool::getFactionMijingRewardByFactionLv(3), (RewardList{{300, 4}, {301, 5}}));
    // The mail key for level 4 names the same item 4001, so taking it by mistake would return a
    // full list here.
    EXPECT_TRUE(FactionTool::getFactionMijingRewardByFactionLv(4).empty()) << "only a mail reward";
    EXPECT_TRUE(FactionTool::getFactionMijingRewardByFactionLv(5).empty()) << "an item without a pack";
}

TEST_F(FactionToolTest, TheBeastNamePictureNeedsANameThatFitsItsBuffer) {
    const std::string longName(251, 'a');
    // The beast's animation id finds the resource name, and "z.png" is added to it: beast 1 goes
    // through 71 and wolf to wolfz.png.
    openDb("INSERT INTO t_faction_shen_shou (f_id, f_animation_id) VALUES (1, 71), (2, 72), (3, 73);"
           "INSERT INTO t_skill_resource (f_id, f_resource_name) VALUES (71, 'wolf'), (72, '" +
           longName + "'), (73, '');");
    engine::SpriteFrame* named = addFrame("wolfz.png");
    // This frame does exist, so beast 2 is left without a picture because of the length of its
    // name and not for want of a frame.
    addFrame(longName + "z.png");
    engine::Sprite* sprite = engine::Sprite::create();
    FactionTool::setFactionGuardianAnimalNameIcon(sprite, 1);
    EXPECT_EQ(sprite->displayFrame(), named);

    engine::Sprite* other = engine::Sprite::create();
    // Beast 2 has the long name, 3 an empty one, and 9 no row at all.
    for (int beast : {2, 3, 9}) {
        SCOPED_TRACE(beast);
        FactionTool::setFactionGuardianAnimalNameIcon(other, beast);
        EXPECT_EQ(other->displayFrame(), nullptr);
    }
}

TEST_F(FactionToolTest, AMissingAttributeBoxFrameFallsBackToTheDefaultPicture) {
    // The number is padded to two digits in the frame name, so box 3 looks for ui_quan_03.png.
    engine::SpriteFrame* three = addFrame("ui_quan_03.png");
    engine::Sprite* box = engine::Sprite::create();
    FactionTool::setFactionAttributeBoxImage(box, 3);
    EXPECT_EQ(box->displayFrame(), three);
    FactionTool::setFactionAttributeBoxImage(box, 7);
    EXPECT_EQ(box->displayFrame(), three) << "neither the frame nor a default: unchanged";
    // Added only now, because the step before needs a cache that lacks the default as well.
    engine::SpriteFrame* fallback = addFrame("default_player.png");
    FactionTool::setFactionAttributeBoxImage(box, 7);
    EXPECT_EQ(box->displayFrame(), fallback);
}

TEST_F(FactionToolTest, TheBagCountIsAskedOfItsListenerAndThePlayerFunctionsNeedAnOwnPlayer) {
    // Without a listener nobody fills in the answer, and the count stays 0.
    EXPECT_EQ(FactionTool::getTargetItemNum(5001), 0);
    {
        // Lives in a block of its own, so its registration ends before the player checks.
        Bag bag(7);
        EXPECT_EQ(FactionTool::getTargetItemNum(5001), 7);
        EXPECT_EQ(bag.asked, 5001);
    }
    // No own player was made in this test. Both ids then read -1, while the post reads 0.
    EXPECT_EQ(FactionTool::getPlayerID(), -1);
    EXPECT_EQ(FactionTool::getPlayerFactionID(), -1);
    EXPECT_EQ(FactionTool::getPlayerFactionPost(), 0);
}
