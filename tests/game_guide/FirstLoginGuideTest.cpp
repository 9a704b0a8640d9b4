// The first-login cover over a fixture HUD, run on the manual clock: its
// states and timer, the walk, jump and finish buttons, and the progress the
// first start saves on the server.
#include <gtest/gtest.h>

#include <string>

#include "GuideFixture.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "manager/ui/Guide/UIGuideGrayLayer.h"
#include "manager/ui/Guide/UIGuideNew.h"
#include "support/GameNetFixture.h"
#include "support/GuideLayouts.h"
#include "support/RaisedEvents.h"
#include "support/TouchInjector.h"

using namespace guide_test;

namespace {

class FirstLoginGuideTest : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        // The tests compare the cover's labels with these texts, so changing a row means changing
        // the expectations too.
        packageDb("INSERT INTO t_language_flash (id, f_text) VALUES (6805, 'Money is full'), (100001, "
                  "'Welcome'), (100003, 'Jump'), "
                  "(100004, 'Jumped'), (100005, 'Ready');");
    }
    void TearDown() override {
        // Runs after a test that stopped at a failed assertion as well, so its server selection
        // does not reach the next test.
        testsupport::resetGameNetwork();
        GuideTest::TearDown();
    }

    // The HUD with every overlay; the cover unless left out.
    UIGuideLogic* guideAtFirstLogin(bool withCover = true) {
        // The list names the overlays to leave out: an empty one writes them all, {0} withholds
        // the cover.
        writeOverlays(withCover ? std::initializer_list<int>{} : std::initializer_list<int>{0});
        if (withCover)
            testsupport::writeLayoutSource(temp, "package/20130603/Files/Guide/UIGuideNew.ccbi",
                                           testsupport::guideNewSource());
        // An EXPECT, because gtest's fatal assertions need a function returning void. The layouts
        // must be written before init(0), which loads the overlays afresh.
        EXPECT_NE(runGuideHud(), nullptr);
        UIGuideLogic* guide = UIGuideLogic::getInstance();
        guide->init(0);
        return guide;
    }
    // Looked up on each call, since the guide lets go of the cover at the finish. The result is
    // null then, so tests assert it before welcome() or started() dereference it.
    UIGuideNew* cover() const {
        return dynamic_cast<UIGuideNew*>(UIGuideLogic::getInstance()->getFirstLoginCover());
    }
    // Runs the clock on in frames of a tenth of a second.
    void wait(float seconds) {
        // The small margin absorbs the rounding of the summed tenths, which could otherwise add a
        // frame: 0.4 runs four frames, at 0, 0.1, 0.2 and 0.3.
        for (float run = 0; run < seconds - 0.001f; run += 0.1f)
            frames.step(0.1f);
    }
    // The layers are switched by scale, 1 for shown and 0 for hidden. In the walk and jump states
    // between, neither this nor started() holds.
    bool welcome() const {
        return cover()->m_pLayer0->getScale() == 1 && cover()->m_pLayer5->getScale() == 0;
    }
    bool started() const {
        return cover()->m_pLayer0->getScale() == 0 && cover()->m_pLayer5->getScale() == 1;
    }
    // The gray layer is hung under the parent of the button it lights, so its own parent tells
    // which button that is.
    engine::Node* lit() const { return UIGuideLogic::getInstance()->getGrayLayer()->getParent(); }
    static std::string text(engine::LabelTTF* label) { return label->getString(); }
};

} // namespace

TEST_F(FirstLoginGuideTest, APlayerWhoTouchesNothingSeesWelcomeForTenSecondsThenTheStartThatWaits) {
    Raised raised({169, 170, 417, 418});
    UIGuideLogic* guide = guideAtFirstLogin();
    guide->startGuiding();
    ASSERT_NE(cover(), nullptr);
    EXPECT_TRUE(state().guideCoverShown);
    EXPECT_EQ(raised.counts[418], 1);
    EXPECT_EQ(raised.counts[170], 1) << "the task walking stops for the welcome";
    EXPECT_TRUE(welcome());
    EXPECT_EQ(text(cover()->m_pUIXinshoutx0.get()), "Welcome");
    const engine::Size size = cover()->getContentSize();
    // The position is that of a corner, so centring on (640, 360) takes off half the size: a cover
    // of 200 by 100 would sit at (540, 310).
    EXPECT_EQ(cover()->getPosition(), engine::Point(640 - size.width / 2, 360 - size.height / 2));

    wait(9.8f);
    EXPECT_TRUE(welcome()) << "still the welcome before 10 s";
    // Together with the 9.8 s before, this makes 10.2 s, which leaves 0.2 s of room on both sides
    // of the change.
    wait(0.4f);
    EXPECT_TRUE(started());
    EXPECT_EQ(lit(), cover()->m_pXinshou0503->getParent()) << "the finish button is lit";
    auto* timeline = guide->getReviseLogic()->getAnimationManager(20);
    ASSERT_NE(timeline, nullptr);
    // The sequence may still be running or may have just completed. Joining both names gives the
    // expected one in either case, as long as the other is empty.
    EXPECT_EQ(timeline->getLastCompletedSequenceName() + timeline->getRunningSequenceName(), "UIGN05_01");
    EXPECT_EQ(cover()->getActionByTag(UIGuideLogic::kStateTimerTag), nullptr) << "the start runs no timer";
    wait(30);
    EXPECT_TRUE(started());
    EXPECT_EQ(raised.counts[169], 0);

    // A second start while the cover shows does nothing.
    guide->startGuiding();
    EXPECT_EQ(raised.counts[418], 1);
}

TEST_F(FirstLoginGuideTest, TheWalkLeadsToTheJumpWhichOnlyADragFollowedByAReleaseMakes) {
    UIGuideLogic* guide = guideAtFirstLogin();
    guide->startGuiding();
    ASSERT_NE(cover(), nullptr);
    // The handlers are called directly here, which leaves touch positions out of the test; the
    // last test of the file sends real touches.
    cover()->onClickButtonCallBack_Layer01Btn01(cover()->m_pLayer01Btn01.get(),
                                                engine::kControlEventTouchUpInside);
    EXPECT_EQ(text(cover()->m_pUIXinshoutx02.get()), "Jump");
    EXPECT_EQ(cover()->m_pLayer0->getScale(), 0);
    EXPECT_EQ(lit(), cover()->m_pLayer2Btn01->getParent());

    // A release without a drag does nothing.
    cover()->onClickButtonCallBack_Layer2Btn01(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_FALSE(guide->getJumpArmed());
    EXPECT_NE(text(cover()->m_pUIXinshoutx03.get()), "Jumped");
    // The drag arms the jump and the release carries it out, so the two events have to arrive in
    // this order.
    cover()->onClickButtonCallBack_Layer2Btn01(nullptr, engine::kControlEventTouchDragInside);
    EXPECT_TRUE(guide->getJumpArmed());
    EXPECT_NE(text(cover()->m_pUIXinshoutx03.get()), "Jumped") << "the drag alone does not jump";
    cover()->onClickButtonCallBack_Layer2Btn01(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_EQ(text(cover()->m_pUIXinshoutx03.get()), "Jumped");
    EXPECT_EQ(lit(), cover()->m_pUIXinshouNext->getParent());

    // "Next" after 5 s stops the after-jump timer: the start comes 10 s after the press, once.
    wait(5);
    cover()->onClickButtonCallBack_UIXinshouNext(cover()->m_pUIXinshouNext.get(),
                                                 engine::kControlEventTouchUpInside);
    EXPECT_EQ(text(cover()->m_pUIXinshoutx04.get()), "Ready");
    EXPECT_EQ(lit(), cover()->m_pUIXinshouStart->getParent());
    // A timer left over from the jump that came due during this wait would show the start too
    // early.
    wait(9.8f);
    EXPECT_FALSE(started());
    wait(0.4f);
    EXPECT_TRUE(started());
}

TEST_F(FirstLoginGuideTest, TheFinishLeavesStepOneWithTheTaskWalkingResumedAndTheCoverGone) {
    Raised raised({169, 417, 418});
    UIGuideLogic* guide = guideAtFirstLogin();
    guide->startGuiding();
    // The reference keeps the cover alive after the guide drops it, so that its parent can still
    // be read below.
    engine::RefPtr<UIGuideNew> shown(cover());
    ASSERT_TRUE(shown);
    // This button goes from the welcome straight to the start, skipping the walk and the jump.
    shown->onClickButtonCallBack_Xinshou0(nullptr, engine::kControlEventTouchUpInside);
    EXPECT_TRUE(started());
    shown->onClickButtonCallBack_Xinshou0503(shown->m_pXinshou0503.get(), engine::kControlEventTouchUpInside);
    EXPECT_EQ(guide->getStep(), 1);
    EXPECT_EQ(raised.counts[169], 1);
    EXPECT_EQ(raised.counts[417], 1);
    EXPECT_EQ(guide->getFirstLoginCover(), nullptr);
    EXPECT_EQ(shown->getParent(), nullptr);
    EXPECT_FALSE(state().guideCoverShown);
    // A state entered after the cover went does nothing.
    guide->setGuideNewLayerToStartState();
    EXPECT_EQ(shown->getParent(), nullptr);

    // Step 2 or later: nothing.
    guide->init(2);
    // The counts below still include the first start and finish, so a value of 1 means that
    // nothing was added.
    guide->startGuiding();
    EXPECT_EQ(raised.counts[418], 1);
    EXPECT_EQ(raised.counts[169], 1);
    EXPECT_EQ(guide->getFirstLoginCover(), nullptr);
}

TEST_F(FirstLoginGuideTest, TheFirstStartSavesTheProgressOnceAndWithoutTheCoverNothing) {
    for (bool withCover : {false, true}) {
        SCOPED_TRACE(withCover ? "with the cover" : "without the cover");
        // The peer lives for one pass of the loop, so the network is reset at the end of the pass,
        // before the peer is destroyed.
        testsupport::GameServerPeer peer;
        testsupport::selectGameServer(peer);
        NetManager::getInstance()->startConnServerThread();
        Raised raised({418, 170});
        UIGuideLogic* guide = guideAtFirstLogin(withCover);
        guide->startGuiding();
        // With the cover showing, the second start is ignored and event 418 stays at 1. Without a
        // cover nothing blocks it, so the event is raised twice.
        guide->startGuiding();
        const std::string expected =
            testsupport::GameServerPeer::payload(50679, WireBytes().text(UIGuideLogic::kFirstProgress));
        // Whole frames are compared, so other messages the client sends do not count as saves.
        const auto saves = [&] {
            int count = 0;
            for (const std::string& frame : peer.frames())
                count += frame == expected;
            return count;
        };
        if (withCover) {
            EXPECT_TRUE(testsupport::pollSocketUntil([&] { return saves() == 1; }));
        } else {
            // The condition never holds, so the poll uses up its whole limit and gives an unwanted
            // save time to arrive.
            testsupport::pollSocketUntil([] { return false; }, 300);
            EXPECT_EQ(raised.counts[170], 0);
            EXPECT_EQ(guide->getFirstLoginCover(), nullptr);
        }
        // Checked again after the poll, which has merely seen the count reach its value once.
        EXPECT_EQ(saves(), withCover ? 1 : 0);
        EXPECT_EQ(raised.counts[418], withCover ? 1 : 2);
        testsupport::resetGameNetwork();
        resetUi();
    }
}

TEST_F(FirstLoginGuideTest, APlayerTapsThroughTheCoverByItsStartAndFinishButtons) {
    UIGuideLogic* guide = guideAtFirstLogin();
    guide->startGuiding();
    tick();
    frames.step(1.0f / 60);
    const auto tapOn = [&](engine::Node* button) {
        const engine::Size size = button->getContentSize();
        // Worked out at the moment of the tap, because the layers change their scale between taps
        // and with it the place of their buttons in the world.
        const engine::Point at = button->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
        testsupport::touchBegan(1, at);
        testsupport::touchEnded(1, at);
        frames.step(1.0f / 60);
    };
    ASSERT_NE(cover(), nullptr);
    tapOn(cover()->m_pXinshou0.get());
    EXPECT_TRUE(started());
    tapOn(cover()->m_pXinshou0503.get());
    EXPECT_EQ(guide->getFirstLoginCover(), nullptr);
    EXPECT_EQ(guide->getStep(), 1);
}
