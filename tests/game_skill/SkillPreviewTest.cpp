// The skill preview popup on the manual clock: its hit timing, the skills
// shown without a play, the trigger texts, the loop and closing, with a
// recording stage in place of the bone-animation preview.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "SkillFixture.h"
#include "common/custom/ui/CustomCutLayer.h"
#include "data/cimelia/CimeliaData.h"
#include "engine/graphics/LabelTTF.h"
#include "manager/sprite/SkillPlayManager.h"
#include "manager/ui/uimain/skill0327/SkillPreviewStage.h"
#include "manager/ui/uimain/skill0327/UISkill.h"
#include "manager/ui/uimain/skill0327/UISkillPreview.h"

using namespace skill_test;

namespace {

// What the recording stage was asked to do, in call order for the lists. The fixture holds it by
// value and the stage refers to it, so a test may assign a fresh StageLog between runs and the
// stage goes on writing into the same object.
struct StageLog {
    std::vector<int> hits;
    std::vector<int> refineryPlays;
    std::vector<int> treasurePlays;
    int stands = 0;
    int clears = 0;
    int resets = 0;
};

// Takes the place of the bone-animation preview and only notes each call, so timing can be checked
// without animation files. The logic owns the stage, but the log belongs to the fixture and must
// outlive it.
class RecordingStage : public SkillPreviewStage {
public:
    explicit RecordingStage(StageLog& log) : m_log(log) {}
    // Hits are numbered from 1 within a play.
    void monsterHurt(int hit) override { m_log.hits.push_back(hit); }
    void previewLyh(int skillId, engine::Node*, const engine::Point&) override {
        m_log.refineryPlays.push_back(skillId);
    }
    void previewMagic(int skillId, engine::Node*, CMagicWeapon*) override {
        m_log.treasurePlays.push_back(skillId);
    }
    void setPlayerStand() override { ++m_log.stands; }
    void clear() override { ++m_log.clears; }
    void resetPreviewNode() override { ++m_log.resets; }

private:
    StageLog& m_log;
};

// Starts a treasure skill's preview. Its parameters are filled in raiseTreasure.
constexpr int kTreasureEvent = 428;

// Each test starts a preview through the treasure event or the refinery page's play button, moves
// the manual clock, and compares the stage's log and the popup with what the table rows ask for.
class SkillPreviewTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        // The tests check whether the tracker exists, so one left over from earlier must not be
        // there at the start.
        SkillPlayManager::destroyInstance();
        // This needs the HUD's logics, so it follows the base set-up, and it must come before the
        // first preview so that all plays reach the recording stage.
        logic().setPreviewStage(std::make_unique<RecordingStage>(stage));
        treasure = CimeliaItem::create();
        treasure->set_id(9);
        treasure->set_avaid(12);
    }
    void TearDown() override {
        // The item and the tracker are let go before the base class takes the game down.
        treasure.reset();
        SkillPlayManager::destroyInstance();
        SkillTest::TearDown();
    }
    // Repeat time (s) and hurt time (ms) of the preview table.
    std::string rows() const override {
        // The base set-up calls this while filling the database, so these rows are there before
        // the scene runs. The base rows are kept in front. For 180111 the values mean a replay
        // every 10 s and a first hit after 1000 ms.
        return SkillTest::rows() +
               "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (6787, 'c', 'Chance '), "
               "(100230, 'd', 'Not shown');"
               "INSERT INTO t_skill_preview (f_skill_id, f_c12, f_c16) VALUES "
               "(70018, 5, 0), (70019, 5, 0), (180111, 10, 1000), (180112, 2, 0), (180133, 5, 300);";
    }
    // The refinery page with refinery `index` selected.
    void selectRefinery(int index) {
        // The order matters: the window must be open before its tab can be chosen, and the
        // refinery is picked on the page that tab shows.
        logic().onVisibleChange(true);
        logic().doClickZhuDongOrFuZhuLeftBt(logic().getUISkill()->getTab(2), 2);
        logic().doClickDemonPotSkill(index);
        // A failed ASSERT here leaves only this helper, not the calling test.
        ASSERT_EQ(logic().getSelectedRefinery(), index);
    }
    // The value is the chance in hundredths of a percent, shown without its fraction: 1550 reads
    // "15%" and 300 reads "3%". The item travels as a bare pointer, kept alive by the fixture's
    // reference.
    void raiseTreasure(int skillId, int value) {
        Events::EVENTPARAM param;
        param.nParam1[0] = skillId;
        param.nParam1[1] = value;
        param.pParam[2] = treasure.get();
        Events::EventInterface::ExecuteCallbackEvent(kTreasureEvent, &param);
    }
    // Needs an open popup, since the result is dereferenced even after the expectation fails.
    UISkillPreview& popup() const {
        UISkillPreview* shown = logic().getUISkillPreview();
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    std::string trigger() const { return popup().getUISkillPreviewChancetotrigger()->getString(); }
    // Finds the notice by its text among the popup's direct children, and returns null when none
    // is shown.
    engine::LabelTTF* notice() const {
        for (engine::Ref* child : popup().getChildren()->data())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child))
                if (label->getString() == "Not shown")
                    return label;
        return nullptr;
    }

    StageLog stage;
    engine::RefPtr<CimeliaItem> treasure;
};

} // namespace

TEST_F(SkillPreviewTest, RefinerySkillsPlayWithoutHitsAndReadTheirChanceByIndex) {
    for (const auto& [index, skillId, chance] :
         {std::tuple{2, 70018, "Chance 25%"}, std::tuple{3, 70019, "Chance 12%"}}) {
        // Clears the previous round's plays, so the exact comparison below sees this round alone.
        stage = StageLog();
        selectRefinery(index);
        logic().onClickButtonCallBack_UIScrollSkillMid3PlayBtn(nullptr, 0);
        ASSERT_TRUE(logic().isPreviewRunning()) << index;
        EXPECT_EQ(logic().getPreviewType(), UISkillLogic::SKILL_PREVIEW_REFINERY);
        EXPECT_EQ(trigger(), chance);
        // This background belongs to refinery previews; the treasure test expects it hidden.
        EXPECT_TRUE(popup().getUISkillPreviewSkillbg02()->isVisible());
        EXPECT_EQ(stage.refineryPlays, std::vector<int>{skillId});
        EXPECT_EQ(SkillPlayManager::getInstance()->getPreviewType(), UISkillLogic::SKILL_PREVIEW_REFINERY);
        // 2.5 s is half the repeat time of 5 s, so no replay mixes in.
        frames.advance(2.5, 0.1f);
        EXPECT_TRUE(stage.hits.empty()) << index;
        // Without closing, the next round's start would only bring this popup forward and play
        // nothing.
        logic().onClickButtonCallBack_UISkillPreviewCloseBtn(nullptr, 0);
    }
}

TEST_F(SkillPreviewTest, TheFourHitSkillHitsFourTimesHalfASecondApartAfterItsHurtTime) {
    raiseTreasure(180111, 1550);
    ASSERT_TRUE(logic().isPreviewRunning());
    EXPECT_EQ(logic().getPreviewType(), UISkillLogic::SKILL_PREVIEW_TREASURE);
    EXPECT_EQ(stage.treasurePlays, std::vector<int>{180111});
    EXPECT_EQ(trigger(), "Chance 15%");
    EXPECT_FALSE(popup().getUISkillPreviewSkillbg02()->isVisible());
    // Each check halfway between two hits.
    const std::vector<std::vector<int>> expected = {{}, {1}, {1, 2}, {1, 2, 3}, {1, 2, 3, 4}, {1, 2, 3, 4}};
    // The hits fall at 1.0, 1.5, 2.0 and 2.5 s. The checks come at 0.75, 1.25 and so on up to 3.25
    // s, where the last one shows that no fifth hit follows. The repeat time of 10 s lies beyond
    // them all.
    frames.advance(0.75, 0.05f);
    for (const std::vector<int>& hits : expected) {
        EXPECT_EQ(stage.hits, hits);
        frames.advance(0.5, 0.05f);
    }
}

TEST_F(SkillPreviewTest, SkillsShownWithoutAPlayShowTheNoticeAndStillTheirChance) {
    raiseTreasure(180133, 1550);
    ASSERT_NE(notice(), nullptr);
    const engine::Colour3B colour = notice()->getColor();
    EXPECT_EQ(std::vector<int>({colour.r, colour.g, colour.b}), std::vector<int>({255, 254, 0}));
    EXPECT_EQ(notice()->getFontSize(), 24);
    EXPECT_EQ(trigger(), "Chance 15%");
    EXPECT_TRUE(stage.treasurePlays.empty());
    // No tracker is created and nothing is scheduled on the stage node, although the skill's row
    // has a repeat and a hurt time.
    EXPECT_FALSE(SkillPlayManager::hasInstance());
    EXPECT_EQ(logic().getPreviewStageNode()->numberOfRunningActions(), 0u);
}

TEST_F(SkillPreviewTest, ARepeatTimeOfTwoSecondsStandsAtOnceAndReplaysTwoSecondsLater) {
    raiseTreasure(180112, 300);
    EXPECT_EQ(trigger(), "Chance 3%");
    frames.advance(0.1, 0.05f);
    EXPECT_EQ(stage.stands, 1);
    // The clock now stands at 1.8 s, just short of the replay. The next step takes it to 2.2 s,
    // past it.
    frames.advance(1.7, 0.05f);
    EXPECT_EQ(stage.treasurePlays.size(), 1u);
    frames.advance(0.4, 0.05f);
    // The replay clears the stage once, plays the same skill again and makes the player stand a
    // second time.
    EXPECT_EQ(stage.clears, 1);
    EXPECT_EQ(stage.treasurePlays, (std::vector<int>{180112, 180112}));
    EXPECT_EQ(stage.stands, 2);
}

TEST_F(SkillPreviewTest, ASecondStartWhileRunningOnlyBringsThePopupForward) {
    raiseTreasure(180111, 1550);
    UISkillPreview* first = logic().getUISkillPreview();
    first->setIsClickAndVisible(false, true);
    // Neither the second treasure nor the refinery may take over. The popup, skill id, plays and
    // chance text must all remain those of the first start.
    raiseTreasure(180112, 300);
    selectRefinery(2);
    logic().onClickButtonCallBack_UIScrollSkillMid3PlayBtn(nullptr, 0);
    EXPECT_EQ(logic().getUISkillPreview(), first);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(logic().getPreviewSkillID(), 180111);
    EXPECT_EQ(stage.treasurePlays, std::vector<int>{180111});
    EXPECT_TRUE(stage.refineryPlays.empty());
    EXPECT_EQ(trigger(), "Chance 15%");
}

TEST_F(SkillPreviewTest, ClosingStopsThePlaysClearsTheStageAndReleasesTheTracker) {
    raiseTreasure(180111, 1550);
    // The reference keeps the content node alive after the popup is gone, so its actions can still
    // be counted.
    engine::RefPtr<engine::Node> content(popup().getUISkillPreviewContent());
    // Something must be running first, or the zero after closing would prove nothing.
    ASSERT_GT(content->numberOfRunningActions(), 0u);
    ASSERT_TRUE(SkillPlayManager::hasInstance());
    logic().onClickButtonCallBack_UISkillPreviewCloseBtn(nullptr, 0);
    EXPECT_EQ(content->numberOfRunningActions(), 0u);
    EXPECT_EQ(logic().getUISkillPreview(), nullptr);
    EXPECT_EQ(logic().getPreviewStageNode(), nullptr);
    EXPECT_FALSE(logic().isPreviewRunning());
    EXPECT_FALSE(SkillPlayManager::hasInstance());
    EXPECT_EQ(stage.clears, 1);
    EXPECT_EQ(stage.resets, 1);
    // 12 s covers both the first hit at 1 s and the replay at 10 s, so anything still scheduled
    // would show up.
    frames.advance(12, 0.1f);
    EXPECT_TRUE(stage.hits.empty());
    EXPECT_EQ(stage.treasurePlays.size(), 1u);

    // The next start opens a fresh popup and plays again; the logic's reset closes it.
    raiseTreasure(180112, 300);
    EXPECT_NE(logic().getUISkillPreview(), nullptr);
    EXPECT_EQ(stage.treasurePlays.back(), 180112);
    // A reset closes the popup just as the button does, so it adds the second stage reset.
    logic().OnReset();
    EXPECT_EQ(logic().getUISkillPreview(), nullptr);
    EXPECT_FALSE(SkillPlayManager::hasInstance());
    EXPECT_EQ(stage.resets, 2);
}

// The stage's background is laid over the region's place after the popup is loaded; the region, where the
// figures stand, still draws in front of it.
TEST_F(SkillPreviewTest, TheStagesFiguresDrawInFrontOfItsBackground) {
    selectRefinery(2);
    logic().onClickButtonCallBack_UIScrollSkillMid3PlayBtn(nullptr, 0);
    engine::Node* region = popup().getUISkillPreviewChooseregion();
    ASSERT_TRUE(region);
    // Sorting puts the child list into drawing order; only then do the positions below tell what
    // lies in front.
    popup().sortAllChildren();
    const auto& children = popup().getChildren()->data();
    // Both start at the list's size, meaning not found, which the two ASSERTs below rely on. This
    // stage is a position and hides the fixture's log of the same name.
    std::size_t background = children.size(), stage = children.size();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (dynamic_cast<CustomCutLayer*>(children[i]))
            background = i;
        if (children[i] == region)
            stage = i;
    }
    ASSERT_LT(background, children.size()) << "no background was laid";
    ASSERT_LT(stage, children.size());
    // A later child is drawn over an earlier one.
    EXPECT_GT(stage, background) << "the background hides the figures";
}
