// The arena guide's dialog and the narration window as the HUD builds them
// from the stand-in layouts: the duel-guide step drives the texts and the
// confirm button, and a narration pages on its timer or its button.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/Texture2D.h"
#include "game_items/ItemFixture.h"
#include "manager/fight/FightManager.h"
#include "manager/sprite/player/MyPlayer.h"
#include "manager/sprite/player/OtherPlayer.h"
#include "manager/ui/uimain/NPCfunction/UIFunctionAnimtion.h"
#include "manager/ui/uimain/NPCfunction/UINPCFunctionJJC.h"
#include "support/HudLayout.h"
#include "support/HudLogicDouble.h"
#include "support/ImageFixtures.h"
#include "support/LayoutSource.h"
#include "support/TipsLayouts.h"

namespace {

constexpr const char kTexts[] = R"sql(
INSERT INTO t_language_flash (id, f_text) VALUES (100064, 'step 0'), (100065, 'step 1'), (100069, 'step 5'),
  (100070, 'Fight'), (100071, 'Done'), (100072, 'Next'), (100073, 'Arena master'),
  (100201, 'one'), (100210, 'a'), (100211, 'b'), (100212, 'c'), (100213, 'first'), (100261, 'second');
)sql";

using testsupport::standinLayoutSource;

// The HUD controller with the arena countdown counted.
class CountdownHud : public UIMainLogic {
public:
    // Replaces the real countdown and does not call the base, so a test sees only that it was
    // asked for.
    void showJingJiChangCutDown() override { ++countdowns; }
    int countdowns = 0;
};

// Counts the raises of one event.
class Count : public engine::Ref {
public:
    explicit Count(int id) {
        Events::EventInterface::PushCallbackEvent(id, this, static_cast<Events::EVENT_EXE>(&Count::onEvent));
    }
    // Removes the registration that holds this object's address before the object goes.
    ~Count() override { Events::EventInterface::DelCallbackEventByObject(this); }
    int onEvent(Events::EventInfo&) {
        ++raises;
        return 1;
    }
    int raises = 0;
};

// Sets up the HUD with a controller that counts countdowns. The arena dialog is opened by its
// event and the narration by a call on the controller; both windows are then looked up by name.
// Time passes only through frames.advance(), so the timer checks do not depend on the clock.
class ScriptedDialogsTest : public items_test::ItemTest {
protected:
    void SetUp() override {
        ItemTest::SetUp();
        for (const char* name : {"NPCFunction/UINPCFunctionJJC", "NPCFunction/UIFunctionAnimtion"})
            testsupport::writeStandinLayout(temp, name);
        temp.write("package/images/icon1/.keep", "");
        // All three files exist, so a portrait missing from an avatar is a choice of the code
        // under test and not a failed load.
        for (int portrait : {7001, 7003, 2063})
            ASSERT_TRUE(
                testsupport::writeBytes(temp.file(portraitFile(portrait)), testsupport::makePng(8, 8)));
        testsupport::writeHudLayout(temp);
        testsupport::writeTipsLayouts(temp);
        packageDb(kTexts);
        state().guideOff = true;
        ASSERT_NE(runGameScene(), nullptr);
        // The scene brings its own controller, so the counting one can be installed only once the
        // scene runs. It must then register for the events itself, or the reopen event in the
        // first test would not reach it.
        hud = testsupport::installHudLogic<CountdownHud>();
        hud->registerEvent();
    }
    void TearDown() override {
        FightManager::purgeSharedFightManager();
        ItemTest::TearDown();
    }
    // For 7003 the name starts with "7003-09", the part the tests look for in the texture key.
    static std::string portraitFile(int id) {
        return "package/images/icon1/" + std::to_string(id) + "-09_0_00_00_00_0_0_1_0.png";
    }
    // Tells pictures apart by the texture's key, which contains the file name. A sprite without a
    // texture reads "(none)", as a missing one does.
    static std::string pictureOf(engine::Sprite* sprite) {
        return sprite && sprite->getTexture() ? sprite->getTexture()->getKey() : "(none)";
    }
    // Null when the HUD hosts no window of that name or one of another type, so tests check the
    // result before using it.
    UINPCFunctionJJC* arena() const {
        return dynamic_cast<UINPCFunctionJJC*>(hud->getHostedWindow("UINPCFunctionJJC"));
    }
    UIFunctionAnimtion* narration() const {
        return dynamic_cast<UIFunctionAnimtion*>(hud->getHostedWindow("UIFunctionAnimtion"));
    }
    static std::string textOf(engine::LabelTTF* label) { return label ? label->getString() : "(none)"; }
    // Each button state has its own title, so the state has to be named.
    static std::string titleOf(CCSpriteButton* button, engine::ControlState state) {
        engine::String* title = button ? button->getTitleForState(state) : nullptr;
        return title ? title->getCString() : "(none)";
    }
    static void ownJob(int job) {
        DataManager* data = DataManager::getInstance();
        // One player serves the whole test; a second call only changes its job.
        if (!FightManager::getInstance()->getCurrentPlayer()) {
            MyPlayer* player = MyPlayer::createPlayer();
            player->initPlayer(data->m_pNetPlayerData.get(), data->getPlayerBaseAttribute());
            FightManager::getInstance()->setPlayer(player);
        }
        FightManager::getInstance()->getCurrentPlayer()->setJob(job);
    }

    CountdownHud* hud = nullptr;
};

} // namespace

TEST_F(ScriptedDialogsTest, TheArenaGuideFollowsItsStepAndItsConfirmMovesTheDuelOn) {
    // The step has to be set before the event, because the dialog takes its texts from it when it
    // opens.
    state().setDuelGuideStep(0);
    Events::EventInterface::ExecuteCallbackEvent(UINPCFunctionJJCLogic::kReopenEvent);
    UINPCFunctionJJC* dialog = arena();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(textOf(dialog->getNameLabel()), "Arena master");
    EXPECT_EQ(textOf(dialog->getDialogLabel()), "step 0");
    // A title set for one state alone would change while the button is held or disabled.
    for (engine::ControlState s :
         {engine::kControlStateNormal, engine::kControlStateHighlighted, engine::kControlStateDisabled})
        EXPECT_EQ(titleOf(dialog->getConfirmBtn(), s), "Next");
    // Kept for comparison: step 1 without an opponent must leave this picture alone.
    const std::string before = pictureOf(dialog->getAvatar());

    // Step 0: on to step 1, and the dialog comes back with its texts.
    dialog->onClickButtonCallBack_NPCFunctionTaskConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
    // The confirm moves the shared step, and the same dialog object shows the new one, so the
    // pointer from above stays in use.
    EXPECT_EQ(state().getDuelGuideStep(), 1);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(textOf(dialog->getDialogLabel()), "step 1");
    EXPECT_EQ(titleOf(dialog->getConfirmBtn(), engine::kControlStateNormal), "Fight");
    EXPECT_EQ(pictureOf(dialog->getAvatar()), before) << "no opponent: the portrait stays";

    // Step 1 with the opponent alone: it leaves and the countdown starts.
    OtherPlayer* opponent = OtherPlayer::createPlayer();
    // The lookup below uses the same id, 0. Once the confirm has removed the opponent, the test
    // does not touch the pointer again.
    opponent->setID(0);
    FightManager::getInstance()->addOtherPlayer(opponent);
    dialog->onClickButtonCallBack_NPCFunctionTaskConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(FightManager::getInstance()->getOtherPlayer(0), nullptr);
    EXPECT_EQ(hud->countdowns, 1);
    EXPECT_FALSE(dialog->isVisible());

    // A step past the table leaves the texts and does nothing more.
    state().setDuelGuideStep(6);
    dialog->getLogic()->show(false);
    EXPECT_EQ(textOf(dialog->getDialogLabel()), "step 1");
    dialog->onClickButtonCallBack_NPCFunctionTaskConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(state().getDuelGuideStep(), 6);
    EXPECT_EQ(hud->countdowns, 1);
}

TEST_F(ScriptedDialogsTest, ANarrationPagesEveryThreeSecondsOrAtOnceOnItsButton) {
    // Listens before the narration starts, so that an early finish would be counted too.
    Count finished(UIFunctionAnimtionLogic::kFinishedEvent);
    hud->showAnalogyAnimation(73);
    UIFunctionAnimtion* window = narration();
    ASSERT_NE(window, nullptr);
    // The first page is shown at once, without waiting for the timer; the loop therefore needs two
    // turns to collect three pages.
    std::vector<std::string> pages{textOf(window->getDialogLabel())};
    for (int i = 0; i < 2; ++i) {
        // 2.9 s and then 0.1 s bracket the change: the old page must still stand just before 3 s
        // and the new one be there at 3 s.
        frames.advance(2.9, 0.1f);
        EXPECT_EQ(textOf(window->getDialogLabel()), pages.back()) << "not before 3 s";
        frames.advance(0.1, 0.1f);
        pages.push_back(textOf(window->getDialogLabel()));
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(pictureOf(window->getAvatar()).find("2063"), std::string::npos);
    // Reaching the last page does not end the narration; that page has its own three seconds
    // first.
    EXPECT_EQ(finished.raises, 0);
    frames.advance(2.9, 0.1f);
    EXPECT_EQ(finished.raises, 0);
    frames.advance(0.1, 0.1f);
    EXPECT_EQ(finished.raises, 1);
    EXPECT_FALSE(window->isVisible());
    // Two more periods pass without another raise, so the timer has really stopped.
    frames.advance(6.0, 0.1f);
    EXPECT_EQ(finished.raises, 1) << "once";

    // Sequence 9: the button shows page 2 at once and restarts the timer; again, it finishes.
    hud->showAnalogyAnimation(9);
    EXPECT_EQ(textOf(window->getDialogLabel()), "first");
    frames.advance(2.0, 0.1f);
    window->onClickButtonCallBack_NPCFunctionTaskConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(textOf(window->getDialogLabel()), "second");
    // Four seconds have passed since page 1 appeared, but only two since page 2. A timer that kept
    // running would have fired at 3 s and finished the narration.
    frames.advance(2.0, 0.1f);
    EXPECT_EQ(finished.raises, 1) << "the timer started again with page 2";
    // On the last page the button ends the narration at once, and the page number returns to 0.
    window->onClickButtonCallBack_NPCFunctionTaskConfirmBtn(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(finished.raises, 2);
    EXPECT_EQ(window->getLogic()->getPage(), 0);
}

TEST_F(ScriptedDialogsTest, TheOwnFigureFollowsTheProfessionAndASkipStopsTheTimer) {
    Count finished(UIFunctionAnimtionLogic::kFinishedEvent);
    // Job 3 comes first and job 1 second on the same player, so a portrait chosen once and kept
    // would fail in the second turn.
    const std::pair<int, const char*> cases[] = {{3, "7003-09"}, {1, "7001-09"}};
    for (const auto& [job, picture] : cases) {
        ownJob(job);
        // Starting again while the previous narration still stands must not count as finishing it;
        // the zero checked at the end covers this as well.
        hud->showAnalogyAnimation(1);
        ASSERT_NE(narration(), nullptr);
        EXPECT_NE(pictureOf(narration()->getAvatar()).find(picture), std::string::npos)
            << job << ": " << pictureOf(narration()->getAvatar());
        EXPECT_EQ(textOf(narration()->getDialogLabel()), "one");
    }
    hud->sotpAnalogyConfirm();
    // More than three full periods, enough for a running timer to finish this single page.
    frames.advance(10.0, 0.1f);
    EXPECT_EQ(finished.raises, 0);
    // Stopping the timer does not close the window; it stays on its page.
    EXPECT_TRUE(narration()->isVisible());
}
