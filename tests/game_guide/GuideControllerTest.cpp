// The guide controller: its step rules, the confirmed-action hooks, the arrow
// and the HUD's buttons laid out by the guide record.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GuideFixture.h"
#include "data/player/PlayerBaseAttribute.h"
#include "data/task/TaskAI.h"
#include "engine/graphics/Sprite.h"
#include "manager/ui/Guide/UIGuideGrayLayer.h"
#include "manager/ui/UIMainLogic.h"
#include "manager/ui/UIMain_0316.h"

using namespace guide_test;

namespace {

using GuideControllerTest = GuideTest;

// Writes the level straight into the shared player data, so a test that depends on the arrow's
// level limit sets it itself.
void setLevel(int level) {
    DataManager::getInstance()->getPlayerBaseAttribute()->m_nLevel = level;
}

} // namespace

TEST_F(GuideControllerTest, SaveProgressNeverGoesBelowTheHighestSavedStep) {
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    EXPECT_EQ(guide->getStep(), -1) << "no guide before any progress";
    guide->init(3);
    // Moves the current step to 15 without saving it. Had it raised the highest step as well, the
    // save of 4 below would leave the guide at 15.
    guide->getFristWeapon(2, 0, 112111, 0);
    EXPECT_EQ(guide->getStep(), 15);
    guide->saveProgress(4);
    EXPECT_EQ(guide->getStep(), 4) << "the first weapon did not raise the highest step";
    EXPECT_EQ(guide->getHighestStep(), 4);
    // A save below the highest step falls back to that step: 2 is asked for and 4 stays.
    guide->saveProgress(2);
    EXPECT_EQ(guide->getStep(), 4);
    guide->saveProgress(4);
    EXPECT_EQ(guide->getStep(), 4);
}

TEST_F(GuideControllerTest, EachConfirmedHookMovesOnlyFromItsOwnStep) {
    // One hook with the step it answers to and the step it leads to.
    struct Hook {
        const char* name;
        void (UIGuideLogic::*hook)();
        int at;
        int becomes;
    };
    const Hook hooks[] = {
        {"saveEquipWeaponProgress", &UIGuideLogic::saveEquipWeaponProgress, 3, 4},
        {"saveXIUWEIJINGJIEProgress", &UIGuideLogic::saveXIUWEIJINGJIEProgress, 17, 18},
        {"saveShopProgress", &UIGuideLogic::saveShopProgress, 19, 20},
        {"saveHorseProgress", &UIGuideLogic::saveHorseProgress, 23, 24},
        {"saveSocialProgress", &UIGuideLogic::saveSocialProgress, 25, 26},
    };
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    for (const Hook& h : hooks) {
        SCOPED_TRACE(h.name);
        // The neighbours on both sides are tried as well: saveShopProgress leaves 18 and 20 alone
        // and turns 19 into 20. The init in the loop sets the step anew, so no result leaks into
        // the next try.
        for (int step : {h.at - 1, h.at, h.at + 1}) {
            guide->init(step);
            (guide->*h.hook)();
            EXPECT_EQ(guide->getStep(), step == h.at ? h.becomes : step) << step;
        }
        // Starts from the step where the hook would move, so the switched-off guide is the one
        // thing that can hold it back.
        guide->init(h.at);
        state().guideOff = true;
        (guide->*h.hook)();
        EXPECT_EQ(guide->getStep(), h.at) << "the guide is off";
        // The flag is shared state; left on, it would stop the remaining hooks from moving at all.
        state().guideOff = false;
    }
}

TEST_F(GuideControllerTest, TheArrowOnlyChangesParentAndOnlyForALowLevelPlayer) {
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    guide->init(3);
    engine::Sprite* arrow = guide->getArrowSprite();
    ASSERT_NE(arrow, nullptr);
    EXPECT_FALSE(arrow->isVisible()) << "made hidden";
    EXPECT_TRUE(arrow->isFlipX());
    guide->setGuideArrowsVisible(true);
    EXPECT_TRUE(guide->getGuideArrowsVisible());
    guide->setGuideArrowsVisibleFalse();
    EXPECT_FALSE(guide->getGuideArrowsVisible());

    runLoginScene();
    // Two nested nodes are needed to tell apart an arrow hung on the button from one hung beside
    // it under the cell.
    engine::Node* cell = engine::Node::create();
    engine::Node* button = engine::Node::create();
    cell->addChild(button);
    engine::Director::getInstance()->getRunningScene()->addChild(cell);

    // The highest level at which the arrow still moves; 20 is tried at the end.
    setLevel(19);
    guide->setArrowsPositionToTaskListIndex1Button(button, 7);
    // The new parent is read after a tick, whereas the removal at level 20 is checked right after
    // the call.
    tick();
    EXPECT_EQ(arrow->getParent(), cell) << "under the button's parent";
    EXPECT_EQ(arrow->getPosition(), engine::Point()) << "it never gets a position";

    // The guide is still at step 3, so this call must change nothing.
    guide->showArrowsToNPCShop_LINGYUZHI(button);
    EXPECT_EQ(arrow->getParent(), cell) << "only at the shop step";
    guide->saveProgress(19);
    guide->showArrowsToNPCShop_LINGYUZHI(button);
    tick();
    // The shop hangs the arrow on the button itself, while the task list call hangs it on the
    // button's parent.
    EXPECT_EQ(arrow->getParent(), button);

    setLevel(20);
    guide->setArrowsPositionToTaskListIndex1Button(button, 7);
    EXPECT_EQ(arrow->getParent(), nullptr) << "from level 20 the arrow only leaves";
}

TEST_F(GuideControllerTest, TheShopGuideOfTask139StartsOnce) {
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    // Starts below the shop step, so that the rise to 19 can be seen.
    guide->init(17);
    // Below 20, so the level does not keep the arrow away and the task alone decides between the
    // shop guide and the arrow.
    setLevel(10);
    runLoginScene();
    engine::Node* cell = engine::Node::create();
    engine::Node* button = engine::Node::create();
    cell->addChild(button);
    engine::Director::getInstance()->getRunningScene()->addChild(cell);
    TaskAI::getInstance()->setCurrentTaskID(139);

    guide->setArrowsPositionToTaskListIndex1Button(button, 1893);
    EXPECT_EQ(guide->getStep(), 19);
    EXPECT_EQ(guide->getArrowSprite()->getParent(), nullptr) << "the shop guide, not the arrow";
    // Set back without saving, the step would rise to 19 again if the guide started twice.
    guide->getFristWeapon(0, 0, 112111, 0);
    guide->setArrowsPositionToTaskListIndex1Button(button, 1893);
    EXPECT_EQ(guide->getStep(), 15);

    // The second argument stays 1893, so the changed task is what lets the arrow through.
    TaskAI::getInstance()->setCurrentTaskID(140);
    guide->setArrowsPositionToTaskListIndex1Button(button, 1893);
    tick();
    EXPECT_EQ(guide->getArrowSprite()->getParent(), cell) << "another task: the arrow moves";
    // The task singleton outlives the test, so the id is put back for the tests that follow.
    TaskAI::getInstance()->setCurrentTaskID(-1);
}

TEST_F(GuideControllerTest, TheHudButtonsFollowTheGuideRecord) {
    UIMain_0316* hud = runGuideHud();
    ASSERT_NE(hud, nullptr);
    // What the guide record says is open. The flags are mixed over the rows so that a button tied
    // to the wrong flag shows up in at least one of them.
    struct Record {
        const char* name;
        bool mount, guild, strengthen, quick3, pot, instance, riseOrder;
    };
    const Record records[] = {
        {"nothing open", false, false, false, false, false, false, false},
        {"everything open", true, true, true, true, true, true, true},
        {"mount and pot", true, false, false, false, true, false, false},
        {"guild, strengthening, instance, rise order", false, true, true, false, false, true, true},
    };
    for (const Record& r : records) {
        SCOPED_TRACE(r.name);
        state().mountOpened = r.mount;
        state().guildOpened = r.guild;
        state().strengthenOpened = r.strengthen;
        state().quickButton3Opened = r.quick3;
        state().demonPotOpened = r.pot;
        state().instanceOpened = r.instance;
        state().riseOrderOpened = r.riseOrder;
        // The mark and the Ride button are set to the opposite of what some or all rows expect, so
        // the checks see what the layout did and not what the row before left behind.
        state().mountClosedMark = false;
        hud->m_phorsebutton->setVisible(true);
        UIGuideLogic::getInstance()->initGraySprites();
        EXPECT_EQ(hud->m_pquickbutton4->isVisible(), r.mount);
        // Hidden whether the mount is open or not; an open mount shows on quick button 4 instead.
        EXPECT_FALSE(hud->m_phorsebutton->isVisible());
        EXPECT_EQ(hud->m_pquickbuttonBangPai->isVisible(), r.guild);
        EXPECT_EQ(hud->m_pquickbutton8->isVisible(), r.strengthen);
        // The quick buttons are put back in place, shown, before the record hides some.
        EXPECT_TRUE(hud->m_pquickbutton3->isVisible());
        EXPECT_EQ(hud->m_pRefiningmonsterpotTips->isVisible(), r.pot);
        EXPECT_EQ(hud->m_pPlayTips->isVisible(), r.instance);
        EXPECT_EQ(hud->m_pUIRiseOrderBtn->isVisible(), r.riseOrder);
        // The layout records a closed mount in this mark, so it is the inverse of the mount flag.
        EXPECT_EQ(state().mountClosedMark, !r.mount);
    }
}

// The progress comes with the role login, before the HUD: its layout of the buttons waits for the HUD and
// runs at the end of the HUD's build; a HUD built with no progress before it keeps its buttons.
TEST_F(GuideControllerTest, AProgressBeforeTheHudLaysTheButtonsOutAtTheEndOfTheHudsBuild) {
    runGuideHud();
    UIMain_0316::purgeSharedUIMain();
    // Creates the HUD and then runs initOthers, the end of its build, where a waiting layout is
    // carried out. Without that second call the waiting flag would have nothing to clear it here.
    const auto build = [] {
        UIMain_0316* hud = UIMain_0316::getInstance();
        if (hud && hud->getUIMainLogic())
            hud->getUIMainLogic()->initOthers();
        return hud;
    };
    UIMain_0316* hud = build();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(state().guideLayoutWaiting);
    EXPECT_TRUE(hud->m_phorsebutton->isVisible()) << "no progress, no layout";
    EXPECT_TRUE(hud->m_pquickbuttonBangPai->isVisible());
    // The HUD has to be gone before the progress arrives, or the layout would run at once and
    // never wait.
    UIMain_0316::purgeSharedUIMain();

    // Step 3 with the mount (900) and the forge (140) behind the role.
    progress("0,0,3,0,0,0,0,0,0,0,900,140");
    EXPECT_TRUE(state().guideLayoutWaiting) << "no HUD yet";
    hud = build();
    ASSERT_NE(hud, nullptr);
    EXPECT_FALSE(state().guideLayoutWaiting);
    EXPECT_TRUE(hud->m_pquickbutton4->isVisible());
    EXPECT_FALSE(hud->m_phorsebutton->isVisible()) << "the Mount quick button takes the Ride button's place";
    EXPECT_TRUE(hud->m_pquickbutton8->isVisible());
    EXPECT_FALSE(hud->m_pquickbuttonBangPai->isVisible()) << "the guild is not open";
    EXPECT_FALSE(hud->m_pPlayTips->isVisible());
    EXPECT_FALSE(hud->m_pUIRiseOrderBtn->isVisible());

    // With the HUD there a progress lays it out at once.
    progress("0,0,3,0,0,0,0,0,0,0,900,140,904");
    EXPECT_FALSE(state().guideLayoutWaiting);
    EXPECT_TRUE(hud->m_pquickbuttonBangPai->isVisible());
}

TEST_F(GuideControllerTest, AFinishedGuideKeepsItsButtonsOnAFreshStart) {
    UIMain_0316* hud = runGuideHud();
    ASSERT_NE(hud, nullptr);
    // Both flags start closed, so the visible buttons below come from this progress and not from
    // an earlier state.
    state().strengthenOpened = state().riseOrderOpened = false;
    progress("1,28,30");
    EXPECT_TRUE(hud->m_pquickbutton8->isVisible());
    EXPECT_TRUE(hud->m_pUIRiseOrderBtn->isVisible());
    EXPECT_TRUE(hud->m_pquickbuttonBangPai->isVisible());
    // A finished progress leaves no guide object behind, though its buttons are laid out.
    EXPECT_FALSE(UIGuideLogic::hasInstance());
}

TEST_F(GuideControllerTest, InitStartsTheRunOverAndRebuildsTheOverlaysOnlyAtStepZero) {
    UIGuideLogic* guide = UIGuideLogic::getInstance();
    // Holding the old overlays keeps their address from being reused, so a different pointer after
    // init(0) really means a new object.
    engine::RefPtr<GuideReviseLogic> first(guide->getReviseLogic());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(guide->getGrayLayer(), nullptr);
    engine::Node* parent = engine::Node::create();
    // Gives the gray layer a parent first; otherwise the null parent after init would prove
    // nothing.
    guide->getGrayLayer()->reset(nullptr, parent);
    guide->init(4);
    EXPECT_EQ(guide->getReviseLogic(), first);
    EXPECT_EQ(guide->getGrayLayer()->getParent(), nullptr) << "init detaches the gray layer";
    guide->init(0);
    EXPECT_NE(guide->getReviseLogic(), first) << "a new player's guide loads the overlays afresh";
    EXPECT_EQ(guide->getStep(), 0);
    EXPECT_EQ(guide->getHighestStep(), 0);
}
