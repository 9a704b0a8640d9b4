// The artifact window made by the HUD from its stand-in layouts: the grade
// answer and the upgrade buttons, single and automatic upgrading with the
// purchase of missing material and the countdown, grade previews, the
// artifact page with its skills and the feed page, the tabs and closing.
#include <cstring>
#include <string>
#include <vector>

#include "Packets/Handler/Item/ItemHandlerSupport.h"
#include "TreasureWingFixture.h"
#include "game_map/WorldFixture.h"
#include "manager/ui/uimain/Artifact/UIArtifact.h"
#include "manager/ui/uimain/Artifact/UIArtifactCK.h"
#include "manager/ui/uimain/Artifact/UIArtifactLH.h"
#include "manager/ui/uimain/Artifact/UIArtifactLogic.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "support/BoneAnimations.h"
#include "support/TipsLayouts.h"

using namespace charwin_test;
using items_test::int16;
using items_test::int32;
using items_test::int8;

namespace {

// The four-digit-plus request ids are looked up with WalkServer::bodies, and the answers are
// handed in through receive. 60712 answers 60711, 60714 answers 60713 and 12104 answers 12103,
// while 60708 serves both the page request 60709 and the feeding request 60707.
constexpr int kTreasure = 51;
constexpr int kUpgrade = 60713;
constexpr int kUpgradeInfo = 60711;
constexpr int kArtifactInfo = 60709;
constexpr int kFeed = 60707;
constexpr int kBuy = 12103;
constexpr int kFeedItem = UIArtifactLogic::kFeedItem;
constexpr int kFigure = UIArtifactLogic::kFirstAnimation;

// Writes a double as its eight raw bytes, highest byte first. The copy through memcpy reads the
// bits without breaking the aliasing rules. 12.0 has the bits 0x4028000000000000, so its string
// starts with the bytes 40 28 followed by six zero bytes.
std::string float64(double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::string out;
    for (int shift = 56; shift >= 0; shift -= 8)
        out += static_cast<char>((bits >> shift) & 0xff);
    return out;
}

// The grade answer: material, its count per step, the success rate, luck and
// its maximum, the values A1..A7 = 11..17 and B1..B7 = 21..27, the grade and
// the cooldown.
std::string gradeInfo(int grade, int count, int luck = 20, int most = 100, int coolDown = 0,
                      int id = kTreasure) {
    // The field order and widths are the contract with the handler. The maximum luck travels here,
    // before the values, while the luck itself follows only after the grade.
    std::string body = int32(id) + int32(0) + int32(kWingItem) + int8(count) + int32(5000) + int32(most);
    // Each value is different, so a label filled from the wrong field shows a wrong number: record
    // 2 with v = 3 gives 23.
    for (int record = 1; record <= 2; ++record)
        for (int v = 1; v <= 7; ++v)
            body += int32(record * 10 + v);
    body += int8(grade) + int8(0) + int32(luck) + int32(coolDown);
    for (int i = 0; i < 6; ++i)
        body += int32(0);
    return body;
}

// A done of 1 reports a rise and 0 a failed step. The cooldown is in seconds and holds back the
// next automatic request.
std::string stepReply(int done, int coolDown = 0, int luck = 30, int most = 100) {
    return int32(kTreasure) + int8(done) + int32(luck) + int32(most) + int32(coolDown);
}

// The odds and the bonus are in hundredths of a percent: 1550 is shown as 15.5% and 250 as +2.5%.
// An id of 0 marks an empty slot, and a level of 0 a skill that is there but not levelled.
struct Skill {
    int id, level, odds, bonus, exp, most;
};

// The artifact answer: count 7, experience, values P = 31..36 and Q = 41..46
// and three skills.
std::string artifact(const std::vector<Skill>& skills, double exp = 12, double most = 48,
                     int id = kTreasure) {
    // The count is a 16-bit field and both experience numbers are doubles, unlike the 32-bit luck
    // values of the grade answer.
    std::string body = int32(id) + int8(0) + int32(0) + int16(7) + float64(exp) + float64(most);
    // The records go on from 3, so these values (31 to 46) cannot be mistaken for the 11 to 27 of
    // the grade answer.
    for (int record = 3; record <= 4; ++record)
        for (int v = 1; v <= 6; ++v)
            body += int32(record * 10 + v);
    // Nothing here pads the list, so callers pass three entries and fill unused slots with zeros.
    for (const Skill& s : skills)
        body += int32(s.id) + int32(s.level) + int32(s.odds) + int32(s.bonus) + int32(s.exp) + int32(s.most);
    return body;
}

// Result 0 is the refusal in these tests and carries five more bytes. Another result ends right
// after its own byte, and the upgrade chain goes on from there.
std::string buyReply(int result) {
    return int32(0) + int8(result) + (result == 0 ? int32(0) + int8(0) : std::string());
}

// Holds the logic and its window for the tests, which feed answers in with receive, press the
// bound controls and then read labels, events and recorded requests.
class ArtifactWindowTest : public TreasureWingTest {
protected:
    // The base comes first because it provides the temporary directory and the HUD used below. The
    // layouts have to be written before the HUD is asked for the logic, since its window is loaded
    // from them.
    void SetUp() override {
        TreasureWingTest::SetUp();
        for (const char* name : {"Artifact/UIArtifact", "Artifact/UIArtifactCK", "Artifact/UIArtifactLH",
                                 "Action/UIItemAction1"})
            testsupport::writeStandinLayout(temp, name);
        testsupport::writeTipsLayouts(temp);
        testsupport::writeBoneLayout(temp, "bones/figure.ccbi", "figure", 1, true);
        DBManager::getInstance()->initResourceTable();
        // The player must own the treasure, because answers about a treasure that is not owned are
        // dropped.
        own(kTreasure, 1, 5);
        logic = hud->getUIArtifactLogic();
        ASSERT_NE(logic, nullptr);
        // A borrowed pointer: the window belongs to the HUD side and must not be used after
        // releaseUIArtifact.
        view = logic->getUIArtifact();
        ASSERT_NE(view, nullptr);
    }
    // Appends to the base rows instead of replacing them. The number words are joined to form
    // grade names: 'ten', 'five' and ' grade' give "tenfive grade". The texts 'start?' and 'stop?'
    // are what the confirmation box shows.
    std::string moreRows() const override {
        std::string sql =
            TreasureWingTest::moreRows() + testsupport::boneRowSql({kFigure, "figure.ccbi"}) +
            "INSERT INTO t_goodmodel (f_id, f_name, f_kind, f_position, f_ico, f_big_ico) VALUES "
            "(8104, 'Feed', 1, 0, 19, 19);"
            "INSERT INTO t_language_flash (id, f_text) VALUES (2049, 'one'), (2080, 'two'), "
            "(2050, 'three'), (2319, 'four'), (2081, 'five'), (6925, 'ten'), (3160, ' grade'), "
            "(100117, 'start?'), (100118, 'stop?');";
        return sql;
    }

    // Puts a stack into one bag cell. A second call for the same cell replaces the stack: after
    // held(kWingItem, 4), held(kWingItem, 2) leaves 2 and not 6.
    static void held(int id, int count, int cell = 100) { put(GOODS_TYPE_PACKAGE, cell, id, count); }
    // Presses the first button of the shared tip box. A failed ASSERT leaves only this helper, so
    // the calling test still runs on.
    static void confirmBox() {
        ASSERT_NE(UITips1::getShared(), nullptr);
        ASSERT_TRUE(UITips1::getShared()->isVisible());
        UITips1::getShared()->onClickButtonCallBack_Tips1Btn1(nullptr, engine::kControlEventTouchUpInside);
    }
    // Gives an empty string when the box does not exist, is hidden or has no label, so a
    // comparison with an expected text fails instead of crashing.
    static std::string boxText() {
        UITips1* box = UITips1::getShared();
        return box && box->isVisible() && box->getLabel() ? box->getLabel()->getString() : std::string();
    }
    // Buttons: upgrade once, automatic, stop; the buy button and the node in its place.
    std::vector<bool> upgradeState() const {
        // The upgrade button fills two entries, shown and then enabled; the automatic button only
        // its enabled state. While automation runs the result is {false, true, true, true, false,
        // true}: the stop button has taken the place of the single upgrade.
        return {shown(view->m_pUIAL01InfoBtn1.get()),   enabled(view->m_pUIAL01InfoBtn1.get()),
                enabled(view->m_pUIAL01InfoBtn2.get()), shown(view->m_pUIAL01InfoStopBtn.get()),
                shown(view->m_pUIAL01BuyBtn01.get()),   shown(view->m_pArtifactBtnNode.get())};
    }
    // Looks the figure up by its tag at each call, so the result turns null once the window has
    // removed it.
    engine::Node* figure() const {
        return view->m_pUIArtifactLayer01InfoAvatar1->getChildByTag(UIArtifactLogic::kAnimationTag);
    }
    // An unbound label gives a text of its own, so it cannot pass for a label that is bound but
    // empty.
    std::string text(engine::LabelTTF* label) const { return label ? label->getString() : "(unbound)"; }

    UIArtifactLogic* logic = nullptr;
    UIArtifact* view = nullptr;
};

// The window starts hidden along with its two side pages, and the grade answer alone brings it up
// on the first layer.
TEST_F(ArtifactWindowTest, TheGradeAnswerOpensTheUpgradePage) {
    held(kWingItem, 9);
    EXPECT_FALSE(view->isVisible());
    ASSERT_NE(logic->getAttributePage(), nullptr);
    ASSERT_NE(logic->getFeedPage(), nullptr);
    EXPECT_FALSE(logic->getAttributePage()->isVisible());
    EXPECT_FALSE(logic->getFeedPage()->isVisible());
    receive(60712, gradeInfo(5, 4, 20, 100));
    EXPECT_TRUE(view->isVisible());
    EXPECT_TRUE(shown(view->m_pUIArtifactLayer01.get()));
    EXPECT_FALSE(shown(view->m_pUIArtifactLayer02.get()));
    EXPECT_EQ(logic->getCimeliaID(), kTreasure);
    EXPECT_EQ(text(view->m_pUIAL01NameLabel.get()), "five grade");
    EXPECT_EQ(text(view->m_pUIAL01LabelConsumeNum.get()), "4");
    EXPECT_EQ(text(view->m_pUIAL01LuckNum.get()), "20 / 100");
    // The bar is scaled by luck over maximum: 20 / 100 = 0.2.
    EXPECT_FLOAT_EQ(view->m_pUIAL01LuckBar->getScaleX(), 0.2f);
    EXPECT_EQ(text(view->m_pUIAL01Time.get()), "00:00:00");
    // A1..A5 and A7, B1..B5 and B7 in their labels; A6 and B6 nowhere.
    const std::vector<std::pair<engine::LabelTTF*, std::string>> values = {
        {view->m_pUIAL01Label7.get(), "11"},  {view->m_pUIAL01Label8.get(), "12"},
        {view->m_pUIAL01Label9.get(), "13"},  {view->m_pUIAL01Label12.get(), "14"},
        {view->m_pUIAL01Label10.get(), "15"}, {view->m_pUIAL01Label11.get(), "17"},
        {view->m_pUIAL01Label1.get(), "21"},  {view->m_pUIAL01Label4.get(), "22"},
        {view->m_pUIAL01Label2.get(), "23"},  {view->m_pUIAL01Label6.get(), "24"},
        {view->m_pUIAL01Label5.get(), "25"},  {view->m_pUIAL01Label3.get(), "27"},
    };
    // Walks all twelve labels. Their numbering does not follow the order of the values, so each
    // pair has to be kept as it is.
    for (const auto& [label, value] : values)
        EXPECT_EQ(text(label), value);
    ASSERT_NE(figure(), nullptr);
    // An answer about a treasure the player does not own changes nothing.
    receive(60712, gradeInfo(9, 4, 20, 100, 0, 77));
    EXPECT_EQ(text(view->m_pUIAL01NameLabel.get()), "five grade");
}

// Tries both ends of the allowed range and the first grade beyond each: 0, 1, 14 and 15.
TEST_F(ArtifactWindowTest, OnlyGradesOneToFourteenCanBeUpgraded) {
    // One piece against the four a step needs, so the player is short in each case and the buy
    // button depends on the grade alone.
    held(kWingItem, 1);
    struct Case {
        int grade;
        bool can;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{14, true}, Case{15, false}}) {
        // The owned treasure's grade is set to match the answer, so both sources agree on the
        // grade under test.
        DataManager::getInstance()->getCimeliaItemByID(kTreasure)->set_grade(c.grade);
        receive(60712, gradeInfo(c.grade, 4));
        // Short of material: the buy button stands in for the node only while upgrading is possible.
        EXPECT_EQ(upgradeState(), (std::vector<bool>{true, c.can, c.can, false, c.can, !c.can})) << c.grade;
    }
}

// Follows the chain from the upgrade press through purchase, reply and bag change to the upgrade
// request, then shows that a refusal breaks it.
TEST_F(ArtifactWindowTest, AutomaticPurchaseBuysTheMissingCountOfTheMaterialsEntry) {
    WalkServer server;
    testsupport::FrameStepper frames;
    held(kWingItem, 1);
    receive(60712, gradeInfo(5, 4));
    // With automatic purchase on, the buy button gives way to its node although the player is
    // still short, and both upgrade buttons stay enabled.
    press(view->m_pUIAL01CheckBtn1.get());
    ASSERT_TRUE(logic->getAutoBuy());
    EXPECT_EQ(upgradeState(), (std::vector<bool>{true, true, true, false, false, true}));
    press(view->m_pUIAL01InfoBtn1.get());
    // Four are needed and one is held, so 4 - 1 = 3 are ordered. The request names the shop entry
    // and not the item id.
    EXPECT_EQ(server.bodies(kBuy), std::vector<std::string>{int32(kWingShopEntry) + int16(3)});
    EXPECT_TRUE(server.bodies(kUpgrade).empty());
    receive(12104, buyReply(1));
    // Another item's change is not the material's.
    Packets::items::raiseCount(5001, 1, 101);
    // Half a second is longer than the delay before an upgrade request, so a request wrongly
    // started by item 5001 would have gone out by now.
    frames.advance(0.5, 0.1f);
    EXPECT_TRUE(server.bodies(kUpgrade).empty());
    // The bag is changed before the event is raised, so that a listener reading the bag finds the
    // new count of 4.
    held(kWingItem, 4);
    Packets::items::raiseCount(kWingItem, 4, 100);
    // The request follows the bag change with a delay. After 0.1 s it is still pending, and after
    // 0.25 s in total it has been sent.
    frames.advance(0.1, 0.1f);
    EXPECT_TRUE(server.bodies(kUpgrade).empty());
    frames.advance(0.15, 0.05f);
    EXPECT_EQ(server.bodies(kUpgrade), std::vector<std::string>{int32(kTreasure)});

    // A refused purchase ends the chain: the bag change then asks nothing.
    held(kWingItem, 2);
    press(view->m_pUIAL01InfoBtn1.get());
    ASSERT_EQ(server.bodies(kBuy).size(), 2u);
    // Now two are held, so 4 - 2 = 2 are ordered.
    EXPECT_EQ(server.bodies(kBuy)[1], int32(kWingShopEntry) + int16(2));
    receive(12104, buyReply(0));
    Packets::items::raiseCount(kWingItem, 4, 100);
    frames.advance(1.0, 0.1f);
    // Both totals are unchanged after a full second: neither a late upgrade nor a repeated
    // purchase has followed the refusal.
    EXPECT_EQ(server.bodies(kUpgrade).size(), 1u);
    EXPECT_EQ(server.bodies(kBuy).size(), 2u);
    EXPECT_FALSE(logic->getAutoUpgrade());
}

// Drives automation through its stages: confirmation, repeat after a failed step, waiting out a
// countdown and the end on a rise.
TEST_F(ArtifactWindowTest, AutomaticUpgradingRepeatsAfterTheCountdownAndStopsOnARise) {
    WalkServer server;
    testsupport::FrameStepper frames;
    // Nine pieces cover two steps of four, and no purchase is part of this run because the bag is
    // not reduced by the replies.
    held(kWingItem, 9);
    receive(60712, gradeInfo(5, 4));
    press(view->m_pUIAL01InfoBtn2.get());
    EXPECT_EQ(boxText(), "start?");
    EXPECT_TRUE(server.bodies(kUpgrade).empty());
    // Only the confirmation starts automation, and the first request goes out at once without
    // waiting for a frame.
    confirmBox();
    EXPECT_TRUE(logic->getAutoUpgrade());
    EXPECT_EQ(server.bodies(kUpgrade).size(), 1u);
    EXPECT_EQ(upgradeState(), (std::vector<bool>{false, true, true, true, false, true}));

    // No rise, no countdown: the next request 0.2 s later.
    receive(60714, stepReply(0, 0, 30, 100));
    EXPECT_EQ(text(view->m_pUIAL01LuckNum.get()), "30 / 100");
    // Stops halfway through the 0.2 s delay; the next advance brings the total to 0.25 s and lets
    // the request out.
    frames.advance(0.1, 0.05f);
    EXPECT_EQ(server.bodies(kUpgrade).size(), 1u);
    frames.advance(0.15, 0.05f);
    EXPECT_EQ(server.bodies(kUpgrade).size(), 2u);

    // A countdown of 30 s holds the next request until it has run out.
    receive(60714, stepReply(0, 30));
    // Slightly more than one second, so exactly one has been counted off: 30 - 1 = 29.
    frames.advance(1.05, 0.05f);
    EXPECT_EQ(text(view->m_pUIAL01Time.get()), "00:00:29");
    // 29.05 s have passed in all, so the countdown must still be above zero and the request held
    // back.
    frames.advance(28.0, 0.5f);
    EXPECT_EQ(server.bodies(kUpgrade).size(), 2u);
    EXPECT_GT(logic->getDownTime(), 0);
    // The total is now 30.55 s, which covers the 30 s countdown and the short delay after it.
    frames.advance(1.5, 0.5f);
    EXPECT_EQ(logic->getDownTime(), 0);
    EXPECT_EQ(text(view->m_pUIAL01Time.get()), "00:00:00");
    EXPECT_EQ(server.bodies(kUpgrade).size(), 3u);

    // A rise ends automation and asks for the new grade's data.
    receive(60714, stepReply(1));
    EXPECT_FALSE(logic->getAutoUpgrade());
    // The list holds one entry for the whole test, so the two failed steps before did not ask for
    // grade data.
    EXPECT_EQ(server.bodies(kUpgradeInfo), std::vector<std::string>{int32(kTreasure)});
    frames.advance(1.0, 0.1f);
    EXPECT_EQ(server.bodies(kUpgrade).size(), 3u);
}

// Grade 3 is owned, so the preview moves between 4 and 15. The first button cannot take it below
// 4, and the second cannot take it past 15.
TEST_F(ArtifactWindowTest, PreviewStaysAboveTheOwnGradeAndAtMostFifteen) {
    DataManager::getInstance()->getCimeliaItemByID(kTreasure)->set_grade(3);
    receive(60712, gradeInfo(3, 1));
    press(view->m_pUIAL01InfoDirectBtn1.get());
    EXPECT_EQ(logic->getPreviewGrade(), 4);
    EXPECT_EQ(text(view->m_pUIAL01NameLabel.get()), "four grade");
    press(view->m_pUIAL01InfoDirectBtn1.get());
    EXPECT_EQ(logic->getPreviewGrade(), 4);
    // Fourteen steps up from 4 would reach 18 without the upper limit.
    for (int i = 0; i < 14; ++i)
        press(view->m_pUIAL01InfoDirectBtn2.get());
    EXPECT_EQ(logic->getPreviewGrade(), 15);
    EXPECT_EQ(text(view->m_pUIAL01NameLabel.get()), "tenfive grade");
    // The words are joined without a space, as in "ten" + "one" for 11. Grades outside 1 to 15
    // give an empty name, so callers need no range check of their own.
    const std::vector<std::pair<int, std::string>> names = {
        {1, "one grade"}, {10, "ten grade"}, {11, "tenone grade"}, {15, "tenfive grade"}, {0, ""}, {16, ""}};
    for (const auto& [grade, name] : names)
        EXPECT_EQ(UIArtifactLogic::getGradeName(grade), name) << grade;
}

// A maximum of 0 is divided as 1, which keeps the scale finite: 7 / 1 = 7. The bar is not capped
// at 1, and the label still prints the real maximum, as in "12 / 0".
TEST_F(ArtifactWindowTest, ZeroMaximaDivideByOne) {
    receive(60712, gradeInfo(5, 1, 7, 0));
    EXPECT_FLOAT_EQ(view->m_pUIAL01LuckBar->getScaleX(), 7.0f);
    receive(60708, artifact({{801, 1, 100, 0, 3, 0}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, 12, 0));
    EXPECT_FLOAT_EQ(view->m_pUIAL02ExpBar->getScaleX(), 12.0f);
    EXPECT_EQ(text(view->m_pUIAL02ExpNum.get()), "12 / 0");
    press(view->m_pUIAL02UseBtn01.get());
    EXPECT_FLOAT_EQ(logic->getFeedPage()->m_pUIArtifactLHStrip01->getScaleX(), 3.0f);
}

// Covers the switch of pages: the tab merely sends a request, and the artifact answer does the
// switching.
TEST_F(ArtifactWindowTest, TheArtifactTabAsksForTheSkillsAndTheAnswerOpensThePage) {
    WalkServer server;
    held(kWingItem, 9);
    receive(60712, gradeInfo(5, 4));
    // While upgrading runs automatically the tab only offers the stop.
    press(view->m_pUIAL01InfoBtn2.get());
    confirmBox();
    press(view->m_pUIArtifactBtn2.get());
    EXPECT_EQ(boxText(), "stop?");
    EXPECT_TRUE(server.bodies(kArtifactInfo).empty());
    // Confirming the stop does not also change the tab, so the tab has to be pressed again.
    confirmBox();
    EXPECT_FALSE(logic->getAutoUpgrade());
    press(view->m_pUIArtifactBtn2.get());
    EXPECT_EQ(server.bodies(kArtifactInfo), std::vector<std::string>{int32(kTreasure)});
    // The upgrade page stays up while the request is under way.
    EXPECT_TRUE(shown(view->m_pUIArtifactLayer01.get()));

    receive(60708, artifact({{801, 2, 1550, 250, 30, 120}, {802, 0, 2000, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}));
    EXPECT_TRUE(shown(view->m_pUIArtifactLayer02.get()));
    EXPECT_FALSE(shown(view->m_pUIArtifactLayer01.get()));
    EXPECT_EQ(logic->getArtifactID(), kTreasure);
    EXPECT_EQ(text(view->m_pUIArtifactLHTxt001.get()), "7");
    EXPECT_EQ(text(view->m_pUIAL02ExpNum.get()), "12 / 48");
    // Experience 12 of 48 fills a quarter of the bar.
    EXPECT_FLOAT_EQ(view->m_pUIAL02ExpBar->getScaleX(), 0.25f);
    // Skill 1 levelled; skill 2 without a level; no skill 3.
    EXPECT_EQ(text(view->skillName(0)), "Flame");
    EXPECT_EQ(text(view->skillLevel(0)), "2");
    EXPECT_EQ(text(view->skillOdds(0)), "15.5%");
    EXPECT_TRUE(enabled(view->feedButton(0)));
    EXPECT_EQ(text(view->skillName(1)), "Frost");
    // A skill at level 0 keeps its name but shows the hint in place of its level and odds, and it
    // cannot be fed.
    EXPECT_TRUE(shown(view->noLevelTip(1)));
    EXPECT_FALSE(shown(view->levelCaption(1)));
    EXPECT_FALSE(shown(view->skillOdds(1)));
    EXPECT_FALSE(enabled(view->feedButton(1)));
    EXPECT_FALSE(shown(view->skillIcon(2)));
    // An empty slot shows the fixed text "0 %", with a space that the computed odds of the other
    // slots do not have.
    EXPECT_EQ(text(view->skillOdds(2)), "0 %");
    EXPECT_FALSE(enabled(view->feedButton(2)));
    // The attribute page: P and Q in their labels.
    UIArtifactCK* values = logic->getAttributePage();
    press(view->m_pUIAL02UseBtn04.get());
    EXPECT_TRUE(values->isVisible());
    // These are the third and sixth value of each record: P3 = 33, P6 = 36, Q3 = 43 and Q6 = 46.
    EXPECT_EQ(text(values->m_pUIAL02Label5.get()), "33");
    EXPECT_EQ(text(values->m_pUIAL02Label3.get()), "36");
    EXPECT_EQ(text(values->m_pUIAL02Label11.get()), "43");
    EXPECT_EQ(text(values->m_pUIAL02Label9.get()), "46");
    press(values->m_pUIAL02UseBtn01.get());
    EXPECT_FALSE(values->isVisible());
}

// Runs the feed count through typing, the arrows, sending and a refill. The count has to stay
// between 0 and the twelve owned items.
TEST_F(ArtifactWindowTest, TheFeedPageKeepsTheCountWithinTheOwnedItems) {
    WalkServer server;
    held(kFeedItem, 12, 102);
    receive(60712, gradeInfo(5, 1));
    const std::vector<Skill> skills = {
        {801, 2, 1550, 250, 30, 120}, {802, 1, 2000, 0, 0, 0}, {0, 0, 0, 0, 0, 0}};
    receive(60708, artifact(skills));
    // Each of these buttons opens the feed page for its own slot: the first for slot 0 and,
    // further down, the second for slot 1.
    press(view->m_pUIAL02UseBtn01.get());
    UIArtifactLH* feed = logic->getFeedPage();
    ASSERT_TRUE(feed->isVisible());
    CustomEditBox* box = feed->m_pUIArtifactLHTextboxBtn.get();
    ASSERT_NE(box, nullptr);
    // Set up on load: a number box of nine digits at most with "0" as its placeholder.
    EXPECT_EQ(box->getMaxLength(), 9);
    EXPECT_EQ(box->getPlaceHolder(), "0");
    // The cast names the delegate base, because that is the type the box stores; with several
    // bases its address can differ from the page's own.
    EXPECT_EQ(box->getDelegate(), static_cast<engine::EditBoxDelegate*>(feed));
    EXPECT_EQ(text(feed->m_pUIArtifactLHSkillNum01.get()), "15.5%");
    EXPECT_EQ(text(feed->m_pUIArtifactLHSkillNum02.get()), " +2.5%");
    EXPECT_EQ(text(feed->m_pUIArtifactLHMiddle_jbxx_exp.get()), "30 / 120");
    EXPECT_EQ(box->getText(), "0");
    EXPECT_FALSE(enabled(feed->m_pUIArtifactLHUseBtn01.get()));

    // A typed text with the count it must give and the text the box must show afterwards.
    struct Typed {
        const char* text;
        int count;
        std::string shown;
    };
    // "50" is cut to 12 and rewritten, and so is the twenty-digit number, although it does not fit
    // an int. "abc" and "-3" fall to 0. "5x" counts as 5, and its text is left as typed.
    for (const Typed& t :
         {Typed{"50", 12, "12"}, Typed{"7", 7, "7"}, Typed{"abc", 0, "0"}, Typed{"-3", 0, "0"},
          Typed{"99999999999999999999", 12, "12"}, Typed{"5x", 5, "5x"}}) {
        box->setText(t.text);
        // The page reads the text in this call, so setting the text is not enough to change the
        // count.
        feed->editBoxReturn(box);
        EXPECT_EQ(logic->getFeedCount(), t.count) << t.text;
        EXPECT_EQ(box->getText(), t.shown) << t.text;
        EXPECT_EQ(enabled(feed->m_pUIArtifactLHUseBtn01.get()), t.count > 0) << t.text;
    }
    // The arrows stop at 0 and at the owned count.
    box->setText("0");
    feed->editBoxReturn(box);
    press(feed->m_pUIArtifactLHLeftBtn.get());
    EXPECT_EQ(logic->getFeedCount(), 0);
    // One press more than there are items, so the last one has to be stopped at 12.
    for (int i = 0; i < 13; ++i)
        press(feed->m_pUIArtifactLHRightBtn.get());
    EXPECT_EQ(logic->getFeedCount(), 12);
    EXPECT_EQ(box->getText(), "12");
    press(feed->m_pUIArtifactLHUseBtn01.get());
    // The body names the treasure, the skill by its id (not by its slot) and the count.
    EXPECT_EQ(server.bodies(kFeed), std::vector<std::string>{int32(kTreasure) + int32(801) + int32(12)});

    // The answer refills the same slot with the count back at 0; an answer
    // about another treasure is ignored.
    press(view->m_pUIAL02UseBtn02.get());
    EXPECT_EQ(logic->getFeedSlot(), 1);
    box->setText("4");
    feed->editBoxReturn(box);
    std::vector<Skill> fed = skills;
    // Slot 1 now has changed experience, so the label can prove that the refill used the new
    // answer: "5 / 50".
    fed[1] = {802, 2, 2100, 100, 5, 50};
    receive(60708, artifact(fed, 12, 48, 99));
    // Treasure 99 is not the one shown, so the count typed before must survive.
    EXPECT_EQ(logic->getFeedCount(), 4);
    receive(60708, artifact(fed));
    EXPECT_TRUE(feed->isVisible());
    EXPECT_EQ(logic->getFeedSlot(), 1);
    EXPECT_EQ(logic->getFeedCount(), 0);
    EXPECT_EQ(box->getText(), "0");
    EXPECT_EQ(text(feed->m_pUIArtifactLHMiddle_jbxx_exp.get()), "5 / 50");
    press(feed->m_pUIArtifactLHclose.get());
    EXPECT_FALSE(feed->isVisible());
    // Closing also puts the slot back to 0, so slot 1 is not remembered.
    EXPECT_EQ(logic->getFeedSlot(), 0);
}

TEST_F(ArtifactWindowTest, SkillTipsRaiseTheSkillAndItsOdds) {
    // Declared before the listener, which keeps a reference to it: locals are destroyed in reverse
    // order, so the list outlives its user.
    std::vector<std::vector<int>> tips;
    // Listens for the skill tip event and notes its first three numbers, which lets the test check
    // the event without a tip window.
    class Tips : public engine::Ref {
    public:
        explicit Tips(std::vector<std::vector<int>>& into) : m_into(into) {
            Events::EventInterface::PushCallbackEvent(UIArtifactLogic::kSkillTipEvent, this,
                                                      static_cast<Events::EVENT_EXE>(&Tips::onTip));
        }
        // Unregisters by object, so that no callback is left pointing at a destroyed listener.
        ~Tips() override { Events::EventInterface::DelCallbackEventByObject(this); }
        int onTip(Events::EventInfo& info) {
            m_into.push_back({info.executeParam->nParam1[0], info.executeParam->nParam1[1],
                              info.executeParam->nParam1[2]});
            return 1;
        }
        std::vector<std::vector<int>>& m_into;
    };
    engine::RefPtr<Tips> listener(new Tips(tips));
    // Drops the count that came with new, which leaves the RefPtr as the sole owner.
    listener->release();
    receive(60712, gradeInfo(5, 1));
    receive(60708, artifact({{801, 2, 1550, 0, 0, 0}, {802, 1, 2000, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}));
    press(view->skillIcon(1));
    press(view->m_pUIAL02UseBtn01.get());
    press(logic->getFeedPage()->m_pUIArtifactLHItmeicon01.get());
    // The icon of slot 1 reports skill 802, then the feed page opened for slot 0 reports 801. The
    // button press between them opens the page and adds no entry.
    EXPECT_EQ(tips, (std::vector<std::vector<int>>{{1, 802, 2000}, {1, 801, 1550}}));
}

// Checks what closing takes down, first from an idle window and then while automation is running.
TEST_F(ArtifactWindowTest, ClosingStopsTheFigureAndTheBagListener) {
    WalkServer server;
    testsupport::FrameStepper frames;
    held(kWingItem, 1);
    // The count is taken first and compared by difference, so listeners registered elsewhere do
    // not matter.
    const int listening =
        Events::EventInterface::GetCallbackEventCount(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID);
    receive(60712, gradeInfo(5, 4));
    ASSERT_NE(figure(), nullptr);
    press(view->m_pUIAL01BuyBtn01.get());
    EXPECT_EQ(server.bodies(12107), std::vector<std::string>{int32(kWingItem) + int8(0)});
    // The open upgrade page holds one bag listener of its own, which closing has to give back.
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID),
              listening + 1);
    press(view->m_pUIArtifactCloseBtn.get());
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(figure(), nullptr);
    EXPECT_EQ(Events::EventInterface::GetCallbackEventCount(Events::CE_UI_PACKAGE_UPDATEITEMNUMBYID),
              listening);

    // While upgrading automatically, closing only offers the stop.
    held(kWingItem, 9);
    receive(60712, gradeInfo(5, 4));
    press(view->m_pUIAL01InfoBtn2.get());
    confirmBox();
    // The failed step schedules the next request, so there is a pending one for the stop to
    // cancel.
    receive(60714, stepReply(0));
    press(view->m_pUIArtifactCloseBtn.get());
    EXPECT_EQ(boxText(), "stop?");
    EXPECT_TRUE(view->isVisible());
    confirmBox();
    // The stop also drops the step already scheduled.
    frames.advance(1.0, 0.1f);
    // One second is well past the 0.2 s delay, and the count still stands at the request sent on
    // confirmation.
    EXPECT_EQ(server.bodies(kUpgrade).size(), 1u);
}

// Releases the window while a countdown runs and checks that the pages are detached and that the
// HUD can build everything anew.
TEST_F(ArtifactWindowTest, ReleasingTheWindowDropsTheLogicAndItsPages) {
    // These references keep both pages alive past the release, so their parent and logic can still
    // be read.
    engine::RefPtr<UIArtifactCK> values(logic->getAttributePage());
    engine::RefPtr<UIArtifactLH> feed(logic->getFeedPage());
    receive(60712, gradeInfo(5, 1, 20, 100, 30));
    EXPECT_GT(logic->getDownTime(), 0);
    // From here on the fixture's own logic and view pointers must not be used.
    hud->releaseUIArtifact();
    EXPECT_EQ(hud->getHostedWindow("UIArtifact"), nullptr);
    EXPECT_EQ(values->getParent(), nullptr);
    EXPECT_EQ(feed->getParent(), nullptr);
    EXPECT_EQ(values->getLogic(), nullptr);
    // A new logic comes with a new window.
    UIArtifactLogic* again = hud->getUIArtifactLogic();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->getUIArtifact(), nullptr);
    // Window and logic have to point at each other again after the rebuild.
    EXPECT_EQ(again->getUIArtifact()->getLogic(), again);
}

} // namespace
