// The skill window over the HUD: its tables by job, icons and levels, the
// level-up panel and its button, the refinery page and the ready marks.
#include "SkillFixture.h"
#include "common/custom/GraySprite.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "data/demonpot/NetDemonPotData.h"
#include "data/player/NetPlayerData.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/vip/VipData.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid.h"
#include "manager/ui/uimain/skill0327/UIScrollSkillMid3.h"
#include "manager/ui/uimain/skill0327/UISkill.h"
#include "manager/ui/uimain/skill0327/UISkillDescription.h"

using namespace skill_test;

namespace {

// Table indexes of skills with icons on page 1.
constexpr std::size_t kIndex53008 = 1;
constexpr std::size_t kIndex53009 = 3;

// The helpers go through logic() or DataManager on each call and keep no pointer, so a test sees
// the current panel, page or record even after a reset or a reopening.
class SkillWindowTest : public SkillTest {
protected:
    static NetPlayerData& player() { return *DataManager::getInstance()->m_pNetPlayerData.get(); }
    static PlayerBaseAttribute& attributes() { return *DataManager::getInstance()->getPlayerBaseAttribute(); }
    // Needs the description panel to exist; the tests here call it after onVisibleChange(true) and
    // doClickshow, and after event 322 the getter returns null.
    UISkillDescription& panel() const {
        UISkillDescription* shown = logic().getUISkillDescription();
        EXPECT_NE(shown, nullptr);
        return *shown;
    }
    // Reads the title of the normal state, so a disabled button can still be asked for its text. A
    // button without a title gives an empty string.
    std::string buttonTitle() const {
        engine::String* title = panel().getUiskilllevelupbtn()->getTitleForState(engine::kControlStateNormal);
        return title ? title->getString() : std::string();
    }
    UIScrollSkillMid3& refinery() const { return *logic().getPage3(); }
    // A null node counts as hidden.
    static bool shown(engine::Node* node) { return node && node->isVisible(); }
    // Sets each value above the highest need the records here carry (level 30, copper 50, 80 for
    // the third label), so a test can lower one value and know that nothing else blocks the
    // button.
    void setEnough() {
        attributes().m_nLevel = 50;
        attributes().m_nZhenQi = 1000;
        attributes().m_nCopper = 1000;
    }
};

} // namespace

TEST_F(SkillWindowTest, AJobWithoutSkillSlotsLeavesItsThreeIconsWithoutASkill) {
    for (const int job : {5, 0}) {
        player().m_nJob = static_cast<uint8_t>(job);
        // The job has to be set before OnReset, and the window shown after it, for the table to
        // follow the new job.
        logic().OnReset();
        logic().onVisibleChange(true);
        const std::vector<int>& table = logic().getSkillTable();
        ASSERT_EQ(table.size(), UISkillLogic::kSkillTableSize);
        EXPECT_EQ(table[0], 0) << job;
        EXPECT_EQ(table[5], 0) << job;
        EXPECT_EQ(table[10], 0) << job;
        // No highlight is made for them.
        UIScrollSkillMid* page = logic().getPage1();
        ASSERT_NE(page, nullptr);
        // The icon of 53008 carries a highlight and serves as the yardstick. An icon without a
        // skill must have exactly one child fewer, which avoids fixing the number of children the
        // layout itself brings.
        const std::size_t withMark = page->getIconBtn(kIndex53008)->getChildrenCount();
        for (const std::size_t index : {0, 5, 10})
            EXPECT_EQ(page->getIconBtn(index)->getChildrenCount() + 1, withMark) << job;
        EXPECT_NE(logic().getHighlightSprite(53008), nullptr);
    }
    // A job with skill slots after two without shows that the zeros do not survive a reset. Slot
    // 19 stays 0 even here, so a zero entry is normal and has to be handled for such jobs too.
    player().m_nJob = 4;
    logic().OnReset();
    logic().onVisibleChange(true);
    EXPECT_EQ(logic().getSkillTable()[0], 51041);
    EXPECT_EQ(logic().getSkillTable()[5], 51042);
    EXPECT_EQ(logic().getSkillTable()[10], 51043);
    EXPECT_EQ(logic().getSkillTable()[19], 0);
    EXPECT_EQ(logic().getSkillTable()[20], 53001);
    EXPECT_EQ(logic().getSkillTable()[30], 52009);
    // The ends 70016 and 70023 span eight ids, which fits the refinery indexes up to 7 that the
    // tests below click.
    EXPECT_EQ(logic().getRefineryTable().front(), 70016);
    EXPECT_EQ(logic().getRefineryTable().back(), 70023);
}

TEST_F(SkillWindowTest, LevelsCarryTheCultivationAndVipBonusesButALevelZeroSkillStaysGrey) {
    // Icons, bonuses and records are all in place before onVisibleChange(true), which fills the
    // labels and sprites checked below.
    writeIcon(53008);
    writeIcon(53009);
    player().m_nRealmID = 250;
    DataManager::getInstance()->getVipData()->m_nVip18 = 1;
    put(53008, 0);
    put(53009, 5);
    logic().onVisibleChange(true);
    // Only the sum of the two bonuses matters below: level 5 shows as 7 on the icon and as "5+2"
    // on the panel.
    EXPECT_EQ(logic().getCultivationBonus() + logic().getVipSkillBonus(), 2);

    // A record at level 0 gets no bonus: the label stays "0" and not "2", and the panel later
    // shows a bare "0" with no plus part.
    EXPECT_EQ(logic().getLevelLabel(53008)->getString(), "0");
    EXPECT_NE(dynamic_cast<GraySprite*>(logic().getIconSprite(53008)->getChildByTag(UISkillLogic::kIconTag)),
              nullptr);
    EXPECT_EQ(logic().getLevelLabel(53009)->getString(), "7");
    engine::Node* colour = logic().getIconSprite(53009)->getChildByTag(UISkillLogic::kIconTag);
    // The null check has to come first, because a dynamic_cast of a null pointer is null as well
    // and a missing picture would pass for a coloured one.
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(dynamic_cast<GraySprite*>(colour), nullptr);
    // An unlearned skill keeps the layout's picture.
    EXPECT_EQ(logic().getIconSprite(53010)->getChildByTag(UISkillLogic::kIconTag), nullptr);

    logic().doClickshow(kIndex53009);
    EXPECT_EQ(panel().getSkillUpLevel()->getString(), "5+2");
    logic().doClickshow(kIndex53008);
    EXPECT_EQ(panel().getSkillUpLevel()->getString(), "0");
}

TEST_F(SkillWindowTest, ASkillWithoutFurtherLevelOpensTheSkillExchange) {
    setEnough();
    // Differs from the record of the next test only in the last two values, here 0 and there 20
    // and 30. Those zeros turn the button from "Level up" to "Exchange" and leave it enabled.
    put(53009, 9, 100, 50, 0, 0);
    logic().onVisibleChange(true);
    logic().doClickshow(kIndex53009);
    EXPECT_EQ(buttonTitle(), "Exchange");
    EXPECT_TRUE(panel().getUiskilllevelupbtn()->isEnabled());

    logic().onClickButtonCallBack_uiskilllevelupbtn(nullptr, 0);
    EXPECT_EQ(hud().getSkillExchangeRequests(), 1);
    EXPECT_EQ(logic().getUISkill(), nullptr); // the skill window closed
    // The same callback stores the skill id as pending when it levels a skill up, so 0 shows that
    // it took the exchange path alone.
    EXPECT_EQ(logic().getPendingSkillID(), 0);
}

TEST_F(SkillWindowTest, AnUnmetLevelIsPaintedRedAloneAndDisablesTheButton) {
    setEnough();
    // One below the needed 30, while copper and the third value stay plentiful, so a single label
    // may turn red.
    attributes().m_nLevel = 29;
    put(53009, 9, 100, 50, 20, 30);
    logic().onVisibleChange(true);
    logic().doClickshow(kIndex53009);
    const engine::Colour3B red{255, 0, 0};
    EXPECT_EQ(panel().getSkillUpNeedLevel()->getColor(), red);
    EXPECT_NE(panel().getSkillUpNeedCopper()->getColor(), red);
    EXPECT_NE(panel().getSkillUpNeedMp()->getColor(), red);
    EXPECT_EQ(panel().getSkillUpNeedLevel()->getString(), "30");
    EXPECT_EQ(panel().getSkillUpNeedCopper()->getString(), "50");
    // None of the values passed to put is 80; it matches 100 less 20.
    EXPECT_EQ(panel().getSkillUpNeedMp()->getString(), "80");
    EXPECT_FALSE(panel().getUiskilllevelupbtn()->isEnabled());
    // An unmet need disables the button but keeps its title, unlike a skill with no further level.
    EXPECT_EQ(buttonTitle(), "Level up");

    // Reaching the needed level exactly is enough. The field is written directly, so the test asks
    // for the refresh itself, and the open panel is updated without another click.
    attributes().m_nLevel = 30;
    logic().updateLevelUpBtnStatus();
    EXPECT_NE(panel().getSkillUpNeedLevel()->getColor(), red);
    EXPECT_TRUE(panel().getUiskilllevelupbtn()->isEnabled());
}

// No record is put here, which must not be mistaken for a record without a further level: the
// button is disabled and no exchange opens.
TEST_F(SkillWindowTest, ASkillWithoutARecordShowsItsEntryOnlyAndCannotBeLevelled) {
    setEnough();
    logic().onVisibleChange(true);
    logic().doClickshow(kIndex53009);
    EXPECT_EQ(logic().getShownSkillID(), 53009);
    EXPECT_EQ(panel().getSkillUpLevel()->getString(), "");
    EXPECT_EQ(panel().getSkillUpNeedLevel()->getString(), "");
    EXPECT_FALSE(panel().getUiskilllevelupbtn()->isEnabled());
    // Calling the handler directly goes past the disabled button, so the handler itself has to
    // refuse a skill without a record.
    logic().onClickButtonCallBack_uiskilllevelupbtn(nullptr, 0);
    EXPECT_EQ(hud().getSkillExchangeRequests(), 0);
    EXPECT_EQ(logic().getPendingSkillID(), 0);
}

TEST_F(SkillWindowTest, TheRefineryPageShowsItsButtonsByIndexAndKeepsTheSelectedDescription) {
    logic().onVisibleChange(true);
    logic().doClickZhuDongOrFuZhuLeftBt(logic().getUISkill()->getTab(2), 2);
    // Opening the page selects index 0 without a click.
    EXPECT_EQ(logic().getSelectedRefinery(), 0);
    EXPECT_TRUE(shown(refinery().getUIScrollSkillMid3PlayBtn()));
    EXPECT_FALSE(shown(refinery().getUIScrollSkillMid3RefineryBtn()));
    EXPECT_FALSE(shown(refinery().getUIScrollSkillMid3RefineryBtn2()));
    EXPECT_FALSE(shown(refinery().getUIScrollSkillMid3Node02()));

    // The marker text shows whether the description is written again. A click on the skill already
    // selected leaves it, a click on another one replaces it.
    refinery().getUISSMMSTxt()->setString("kept");
    logic().onClickButtonCallBack_UISSMSkillIcon01(nullptr, 0);
    EXPECT_EQ(refinery().getUISSMMSTxt()->getString(), "kept");
    logic().onClickButtonCallBack_UISSMSkillIcon02(nullptr, 0);
    EXPECT_NE(refinery().getUISSMMSTxt()->getString(), "kept");
    EXPECT_TRUE(shown(refinery().getUIScrollSkillMid3Node02()));

    // The last two indexes offer none of the three buttons.
    for (const int index : {6, 7}) {
        logic().doClickDemonPotSkill(index);
        EXPECT_FALSE(shown(refinery().getUIScrollSkillMid3PlayBtn())) << index;
        EXPECT_FALSE(shown(refinery().getUIScrollSkillMid3RefineryBtn())) << index;
        EXPECT_FALSE(shown(refinery().getUIScrollSkillMid3RefineryBtn2())) << index;
    }
}

TEST_F(SkillWindowTest, MaterialRowsCountAsMetForCollectedAndRefinedDemons) {
    engine::IntDictionary* pots = DataManager::getInstance()->getLianYaoDict();
    // Stores the states under keys 1, 2, 3 and so on, with the pot id equal to the key. A second
    // call uses the same keys again and so replaces the earlier states.
    const auto setStates = [pots](std::initializer_list<int> states) {
        int key = 1;
        for (const int state : states) {
            NetDemonPotData* pot = NetDemonPotData::create();
            pot->m_nPotID = key;
            pot->m_nPotState = state;
            pots->setObject(pot, key++);
        }
    };
    logic().onVisibleChange(true);
    logic().doClickZhuDongOrFuZhuLeftBt(logic().getUISkill()->getTab(2), 2);

    // States 2 and 4 both count as met, and with all four rows met the second refinery button
    // takes the place of the first.
    setStates({2, 4, 2, 4});
    logic().doClickDemonPotSkill(1);
    // Each row owns two condition nodes and the odd one marks it as met, so rows 0 to 3 look at
    // nodes 1, 3, 5 and 7.
    for (std::size_t row = 0; row < 4; ++row)
        EXPECT_TRUE(shown(refinery().getCondition(2 * row + 1))) << row;
    EXPECT_FALSE(shown(refinery().getUIScrollSkillMid3RefineryBtn()));
    EXPECT_TRUE(shown(refinery().getUIScrollSkillMid3RefineryBtn2()));

    // Only the third pot changes, to state 3. Its row is 2, so the mark that must vanish is node 2
    // * 2 + 1 = 5.
    setStates({2, 4, 3, 4});
    // Picking index 2 in between makes index 1 a new selection, since a click on the selected
    // skill does not rewrite its page.
    logic().doClickDemonPotSkill(2);
    logic().doClickDemonPotSkill(1);
    EXPECT_FALSE(shown(refinery().getCondition(5)));
    EXPECT_TRUE(shown(refinery().getUIScrollSkillMid3RefineryBtn()));
    EXPECT_FALSE(shown(refinery().getUIScrollSkillMid3RefineryBtn2()));
}

TEST_F(SkillWindowTest, TheSkillBookLeavesTheWindowClosedWithEveryTableEmpty) {
    put(53009, 2);
    logic().onVisibleChange(true);
    // Without entries beforehand, the later check for an empty map would prove nothing.
    ASSERT_GT(logic().getMapsSize(), 0u);
    raise(322);
    EXPECT_EQ(logic().getUISkill(), nullptr);
    EXPECT_EQ(logic().getUISkillDescription(), nullptr);
    EXPECT_TRUE(logic().getSkillTable().empty());
    EXPECT_TRUE(logic().getRefineryTable().empty());
    EXPECT_EQ(logic().getMapsSize(), 0u);
    EXPECT_FALSE(logic().getUISkillVisible());
}

TEST_F(SkillWindowTest, ReadyMarksRunUntilThePendingSkillLevelsUp) {
    setEnough();
    put(53008, 2);
    put(53009, 3);
    skills().addLevelUpSkill(53008);
    skills().addLevelUpSkill(53009);
    // Both skills are listed as ready before the event opens the window, so their marks exist from
    // the start.
    raise(318);
    ASSERT_TRUE(logic().getUISkillVisible());
    engine::Sprite* first = logic().getHighlightSprite(53008);
    engine::Sprite* second = logic().getHighlightSprite(53009);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Half a second of frames lets the marks show themselves and start their actions.
    frames.steps(5, 0.1f);
    for (engine::Sprite* mark : {first, second}) {
        EXPECT_TRUE(mark->isVisible());
        EXPECT_GT(mark->numberOfRunningActions(), 0u);
    }

    logic().doClickshow(kIndex53009);
    logic().onClickButtonCallBack_uiskilllevelupbtn(nullptr, 0);
    EXPECT_EQ(logic().getPendingSkillID(), 53009);
    // The test feeds in no answer after the click; it only runs seven more frames, after which the
    // pending skill has left the ready list.
    frames.steps(7, 0.1f);
    ASSERT_EQ(skills().m_arrLevelUp->count(), 1u);
    EXPECT_EQ(skills().levelUpSkillAt(0), 53008);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(second->numberOfRunningActions(), 0u);
    // Marks are stopped by skill: the one still listed keeps running while the other is hidden
    // with no action left on it.
    EXPECT_TRUE(first->isVisible());
    EXPECT_GT(first->numberOfRunningActions(), 0u);

    // Closing stops and hides the marks left.
    logic().closeUI();
    EXPECT_FALSE(first->isVisible());
}
