// The dot notice, the busy spinner, the layout-only tips, the login wait
// dialog, and key and touch isolation.
#include <string>

#include "UiFixture.h"
#include "common/custom/CustomIsolationLayer.h"
#include "common/custom/CustomKeypadDelegate.h"
#include "common/custom/CustomTouchDispatcher.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "manager/ModalDialog.h"
#include "manager/ui/uimain/Tips/LayoutOnlyTips.h"
#include "manager/ui/uimain/Tips/UITips05.h"
#include "manager/ui/uimain/Tips/Wait.h"
#include "support/ImageFixtures.h"
#include "support/LayoutSource.h"
#include "support/ScreenMessages.h"
#include "support/TouchInjector.h"

namespace {

// A layer that records whether it was asked for a touch, at a chosen priority.
class ProbeLayer : public engine::Layer {
public:
    static ProbeLayer* at(int priority) {
        ProbeLayer* layer = engine::createNode<ProbeLayer>();
        // The priority is read when the layer registers for touches, so it has to be set before
        // touch is enabled and the layer enters the scene.
        layer->m_priority = priority;
        return layer;
    }
    void registerWithTouchDispatcher() override {
        // The last argument turns swallowing off. A probe counts a touch and still lets it go on
        // to the layers behind, so several probes can watch the same tap.
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, m_priority, false);
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        ++asked;
        return true;
    }
    int asked = 0;
    int m_priority = 0;
};

class TipsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The counter is static and outlives a test, so the expected dots hold only if it starts
        // from zero here.
        UITips05::s_nDotCount = 0;
        scene = engine::Layer::create();
        runScene(scene.get());
    }
    void TearDown() override {
        scene = nullptr;
        UiTest::TearDown();
    }
    // The layout read through the layout registry, added to the running layer.
    template <class T> T* load(const std::string& name, const std::string& source) {
        const std::string path = "20130603/Files/Tips/" + name + ".ccbi";
        testsupport::writeLayoutSource(temp, "package/" + path, source);
        // The result is null when the layout cannot be read or its top node is not a T, so callers
        // check it before use. A loaded node is owned by the running layer.
        T* node = dynamic_cast<T*>(CCBLoader::GetMe()->GetNode(path, nullptr));
        if (node)
            scene->addChild(node);
        return node;
    }
    // The returned pointer does not own the layer; the scene keeps it alive until the test ends.
    ProbeLayer* probe(int priority) {
        ProbeLayer* layer = ProbeLayer::at(priority);
        layer->setTouchEnabled(true);
        scene->addChild(layer);
        return layer;
    }

    engine::RefPtr<engine::Layer> scene;
};

const char kTips05[] = R"(
node UITips05
  node CCLabelTTF root Msg
  node CCSprite root Tips05Icon
  node CCLabelTTF root Tips05Times
)";

// The text shows the counter modulo 4 and the counter then goes up by one. Counts 0, 1, 2 and 3
// give no dot, one, two and three, and count 4 gives an empty text again and leaves 5.
TEST_F(TipsTest, DotsRunWhileShownOnOneSharedCounter) {
    UITips05* first = load<UITips05>("UITips05", kTips05);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(first->m_pTimes.get(), nullptr);
    EXPECT_NE(first->m_pMsg.get(), nullptr);
    first->setIsClickAndVisible(true, true);
    std::string seen;
    for (int i = 0; i < 3; ++i) {
        frames.step(0.5f);
        seen += "[" + first->m_pTimes->getString() + "]";
    }
    first->setIsClickAndVisible(false, true);
    // Two seconds pass while hidden. The text stays at two dots and the next visible step shows
    // three, so hidden time does not move the counter.
    frames.steps(4, 0.5f);
    EXPECT_EQ(first->m_pTimes->getString(), "..");
    first->setIsClickAndVisible(true, true);
    frames.step(0.5f);
    seen += "[" + first->m_pTimes->getString() + "]";
    EXPECT_EQ(seen, "[][.][..][...]");

    // Another instance carries on from the same counter.
    UITips05* second = load<UITips05>("UITips05b", kTips05);
    // The first tip is hidden before the step, or both would advance the shared counter and it
    // would end at 6 instead of 5.
    first->setIsClickAndVisible(false, true);
    second->setIsClickAndVisible(true, true);
    frames.step(0.5f);
    EXPECT_EQ(second->m_pTimes->getString(), "");
    EXPECT_EQ(UITips05::s_nDotCount, 5);
}

TEST_F(TipsTest, SpinnerTurnsAndStopsItselfAfterTwentySeconds) {
    Wait* spinner = load<Wait>("Wait", "node Wait\n");
    ASSERT_NE(spinner, nullptr);
    spinner->startAction();
    frames.step(0.1f);
    EXPECT_FLOAT_EQ(spinner->getScale(), 1);
    EXPECT_NEAR(spinner->getRotation(), 45, 0.01); // 90 degrees every 0.2 s
    spinner->startAction();                        // a second rotation and a second timer
    // Starting again does not replace what is running: two rotations and two timers give four
    // actions.
    EXPECT_EQ(spinner->numberOfRunningActions(), 4u);
    const float turned = spinner->getRotation();
    frames.step(0.2f);
    EXPECT_NEAR(spinner->getRotation() - turned, 180, 0.01); // both turns add up
    // The clock stands at 0.3 s here, so this reaches 19.9 s, just short of the first timer's end.
    frames.advance(19.6, 0.1f);
    EXPECT_TRUE(spinner->isVisible());
    frames.advance(0.1, 0.1f); // 20 s after the first start
    EXPECT_FALSE(spinner->isVisible());
    // The second timer was due 0.1 s later, at 20.1 s. No action is left, so the first timer to
    // end stops everything, both rotations included.
    EXPECT_EQ(spinner->numberOfRunningActions(), 0u);
    const float stopped = spinner->getRotation();
    frames.step(0.2f);
    EXPECT_FLOAT_EQ(spinner->getRotation(), stopped);

    // A spinner that has timed out can be started again, and stopAction ends it early, hiding it
    // and setting its scale to 0.
    spinner->startAction();
    frames.step(0.2f);
    spinner->stopAction();
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_FLOAT_EQ(spinner->getScale(), 0);
}

// A null result would mean that the class is unknown to the layout registry or that another type
// was built for it.
TEST_F(TipsTest, LayoutOnlyTipsLoadTheirLayouts) {
    EXPECT_NE(load<DivorceTips>("DivorceTips", "node DivorceTips\n  node CCSprite owner m_pIcon\n"), nullptr);
    EXPECT_NE(load<MarryTips>("MarryTips", "node MarryTips\n"), nullptr);
    EXPECT_NE(load<SendFlowerTips>("SendFlowerTips", "node SendFlowerTips\n"), nullptr);
}

class ModalDialogTest : public TipsTest {
protected:
    void SetUp() override {
        TipsTest::SetUp();
        packageDb("INSERT INTO t_language_flash (id, keyid, f_text) VALUES "
                  "(356, 'k356', 'Waiting'), (358, 'k358', 'Timed out');");
        temp.write("package/20130603/Resources/WAITING.png", testsupport::asText(testsupport::makePng(8, 8)));
        // The texts and the image are written before this call so that the dialog can find them
        // when it is built.
        dialog = ModalDialog::createWithLogicLogic(nullptr);
        // A fatal failure in SetUp makes the test framework skip the test body, so the tests can
        // use the dialog without checking it.
        ASSERT_NE(dialog.get(), nullptr);
        behind = probe(-100);
        scene->addChild(dialog.get());
        frames.step(0);
    }
    void TearDown() override {
        dialog = nullptr;
        TipsTest::TearDown();
    }
    std::string text() const { return dialog->getLabel()->getString(); }
    // Whether a touch reaches the layer behind the dialog.
    bool touchPasses() {
        // The probe's count keeps growing through a test, so a passing touch is seen as an
        // increase and not as a fixed number.
        const int before = behind->asked;
        testsupport::tap(engine::Point(640, 360));
        return behind->asked > before;
    }
    // Takes a point on the time line, not a duration, and moves forward by the difference in
    // frames of 0.05 s. Points must be given in rising order, and now is set back to 0 when a new
    // time line starts.
    void at(double seconds) {
        frames.advance(seconds - now, 0.05f);
        now = seconds;
    }

    engine::RefPtr<ModalDialog> dialog;
    ProbeLayer* behind = nullptr;
    double now = 0;
};

// The waiting text holds for 15 s after the show, the time-out text then stands for 2 s, and the
// dialog closes itself at 17 s. The checks sit 0.1 s to either side of the time-out, two frames,
// so rounding of the steps does not matter.
TEST_F(ModalDialogTest, TimeLineOfAWaitNothingAnswers) {
    // Before the first show: visible with the waiting text, but touches pass.
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(text(), "Waiting");
    EXPECT_EQ(dialog->getTag(), ModalDialog::kTag);
    EXPECT_EQ(dialog->getZOrder(), ModalDialog::kZOrder);
    EXPECT_TRUE(touchPasses());

    dialog->changeShowOrHide(true);
    EXPECT_FALSE(touchPasses());
    at(14.9);
    EXPECT_EQ(text(), "Waiting");
    at(15.1);
    EXPECT_EQ(text(), "Timed out");
    EXPECT_TRUE(capture.contains("请求超时了"));
    // At the time-out only the text changes; the dialog stays active until the closing delay is
    // over.
    EXPECT_TRUE(dialog->isActive());
    at(17.1);
    EXPECT_FALSE(dialog->isActive());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(text(), "");
    EXPECT_TRUE(touchPasses());
}

TEST_F(ModalDialogTest, ShowAgainCloseErrorAndDirectTimeout) {
    struct Case {
        const char* what;
        double at;
        void (*act)(ModalDialog&);
        double closedBy; // the dialog is closed from here on
        bool timedOut;   // text 358 was shown
    };
    // The closing times add up from the delays: shown again at 10 s gives 10 + 15 + 2 = 27, an
    // error at 5 s gives 5 + 2 = 7, and a direct time-out at 3 s gives 3 + 2 = 5. An explicit
    // close takes effect at once.
    const Case cases[] = {
        {"shown again at 10 s", 10, [](ModalDialog& d) { d.changeShowOrHide(true); }, 27.0, true},
        {"closed at 5 s", 5, [](ModalDialog& d) { d.changeShowOrHide(false); }, 5.0, false},
        {"error at 5 s", 5, [](ModalDialog& d) { d.errorWithErrorStr("Refused"); }, 7.0, false},
        {"direct time-out at 3 s", 3, [](ModalDialog& d) { d.timeout(); }, 5.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now = 0;
        dialog->changeShowOrHide(true);
        at(c.at);
        c.act(*dialog);
        // A direct time-out changes the text inside the call, so it is sampled here before any
        // time passes.
        bool sawTimeout = text() == "Timed out";
        if (std::string(c.what) == "error at 5 s") {
            EXPECT_EQ(text(), "Refused");
            EXPECT_FALSE(dialog->getWaitingImage()->isVisible());
            const float still = dialog->getWaitingImage()->getRotation();
            // One more second with an unchanged angle shows that the image has stopped turning and
            // is not merely hidden.
            at(6);
            EXPECT_FLOAT_EQ(dialog->getWaitingImage()->getRotation(), still);
        }
        if (std::string(c.what) == "shown again at 10 s") {
            // Without a restart the first wait would have run out at 15 s. The waiting text at
            // 24.9 s shows that the second show began a new 15 s.
            at(24.9);
            EXPECT_EQ(text(), "Waiting");
        }
        // Moves in steps of 0.1 s and stops between 0.15 s and 0.05 s before the expected close,
        // checking that the dialog has not gone early. When the action itself closes the dialog,
        // the loop does not run.
        while (now < c.closedBy - 0.15) {
            at(now + 0.1);
            sawTimeout = sawTimeout || text() == "Timed out";
            ASSERT_TRUE(dialog->isActive()) << now;
        }
        at(c.closedBy + 0.1);
        EXPECT_FALSE(dialog->isActive());
        EXPECT_EQ(text(), "");
        EXPECT_EQ(sawTimeout, c.timedOut);
        EXPECT_TRUE(touchPasses());
        // Twenty seconds is longer than a whole wait with its closing delay, so a timer left over
        // from this round would show up here and not in the next one.
        at(now + 20); // nothing left running
        EXPECT_FALSE(dialog->isVisible());
        dialog->getLabel()->setString("Waiting");
    }
}

TEST_F(ModalDialogTest, ActiveDialogIsAskedBeforeEveryStackedWindow) {
    // A long stay on the login screen: 200 windows shown one after another.
    for (int i = 0; i < 200; ++i) {
        // The local reference keeps the window valid after removeFromParent and lets it go at the
        // end of each turn.
        engine::RefPtr<TestWindow> window = makeWindow<TestWindow>();
        scene->addChild(window.get());
        window->setIsClickAndVisible(true, true);
        window->removeFromParent();
    }
    ProbeLayer* late = probe(-209);
    dialog->changeShowOrHide(true);
    // Lower priorities are asked first. The dialog must therefore get below -209 when it is shown,
    // and it then keeps the touch from both probes.
    EXPECT_LT(dialog->getTouchPriority(), -209);
    testsupport::tap(engine::Point(640, 360));
    EXPECT_EQ(late->asked, 0);
    EXPECT_EQ(behind->asked, 0);
    dialog->changeShowOrHide(false);
    testsupport::tap(engine::Point(640, 360));
    EXPECT_EQ(late->asked, 1);
}

// The layer has to sit between the two probes: -130 is asked before it and -128 is cut off. Once
// it is removed, the same tap reaches the probe at -128.
TEST_F(TipsTest, IsolationLayerSwallowsAheadOfMenusOnly) {
    ProbeLayer* menu = probe(-128);
    ProbeLayer* ahead = probe(-130);
    engine::RefPtr<CustomIsolationLayer> isolation = CustomIsolationLayer::create();
    scene->addChild(isolation.get());
    testsupport::tap(engine::Point(10, 10));
    EXPECT_EQ(menu->asked, 0);
    EXPECT_EQ(ahead->asked, 1);
    isolation->removeFromParent();
    testsupport::tap(engine::Point(10, 10));
    EXPECT_EQ(menu->asked, 1);
}

TEST_F(TipsTest, StartUpKeyHandlerIgnoresTheDeviceKeys) {
    engine::Director* director = engine::Director::getInstance();
    engine::RefPtr<engine::KeypadDispatcher> keys = new engine::KeypadDispatcher();
    keys->release();
    engine::RefPtr<CustomKeypadDelegate> delegate = new CustomKeypadDelegate();
    delegate->release();
    keys->addDelegate(delegate.get());
    // The director gets a dispatcher holding this one delegate, so any reaction to a key can come
    // only from it.
    director->setKeypadDispatcher(keys.get());
    engine::Scene* running = director->getRunningScene();
    for (auto key : {engine::KeypadMsgType::BackClicked, engine::KeypadMsgType::MenuClicked,
                     engine::KeypadMsgType::VolumeUpClicked, engine::KeypadMsgType::VolumeDownClicked})
        testsupport::pressKey(key);
    // A scene change or an end request takes effect with the next frame, so one is run before the
    // checks.
    frames.step(0);
    EXPECT_EQ(director->getRunningScene(), running);
    EXPECT_FALSE(director->isEnded());
    EXPECT_EQ(keys->getDelegates().size(), 1u);
}

// The first button hides the tip and then depends on the level: at 0 it shows text 4871, at 10 it
// raises event 281. The second raises 318, but only once slot 49 holds a logic.
TEST_F(UiTest, HudControllerTipHandlers) {
    packageDb("INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
              "(4871, 'k', 'Level 10 first', 0, 0);");
    UIMain_0316* hud = runGameScene();
    UIMainLogic& controller = *hud->getUIMainLogic();
    engine::RefPtr<TestWindow> tip = makeWindow<TestWindow>();
    hud->addChild(tip.get());
    controller.setUITips07(tip.get());
    struct Raised : engine::Ref {
        int on(Events::EventInfo& info) {
            ids.push_back(info.eventID);
            return 1;
        }
        std::vector<int> ids;
    };
    engine::RefPtr<Raised> raised = new Raised();
    raised->release();
    // Both events go to one handler, which tells them apart by the recorded id, so the final list
    // checks the order as well as the number of events.
    for (int id : {281, 318})
        Events::EventInterface::PushCallbackEvent(id, raised.get(),
                                                  static_cast<Events::EVENT_EXE>(&Raised::on));

    tip->setIsClickAndVisible(true, true);
    controller.onClickButtonCallBack_Tips07Btn1(nullptr, 32); // level 0
    EXPECT_FALSE(tip->isVisible());
    ASSERT_EQ(testsupport::screenMessages().size(), 1u);
    EXPECT_EQ(testsupport::screenMessages()[0]->m_strText, "Level 10 first");
    state().getPlayerBaseAttribute()->m_nLevel = 10;
    controller.onClickButtonCallBack_Tips07Btn1(nullptr, 32);
    controller.onClickButtonCallBack_Tips07Btn2(nullptr, 32); // no skill logic
    auto* skills = new UIBaseLogic();
    controller.setUILogic(49, skills);
    // The controller keeps its own reference to the logic, so the one from new is given up here.
    skills->release();
    controller.onClickButtonCallBack_Tips07Btn2(nullptr, 32);
    EXPECT_EQ(raised->ids, (std::vector<int>{281, 318}));
    // The listener must be unregistered before the local reference ends, or the event list would
    // still name an object that is gone.
    Events::EventInterface::DelCallbackEventByObject(raised.get());
}

TEST(CustomTouchDispatcher, WaitSortQueuesARegisteredDelegateOnce) {
    // This test has no fixture, so it puts the engine into a known state itself, before and after.
    testsupport::resetEngine();
    engine::RefPtr<CustomTouchDispatcher> dispatcher = new CustomTouchDispatcher();
    dispatcher->release();
    engine::RefPtr<engine::Layer> known = engine::Layer::create();
    engine::RefPtr<engine::Layer> unknown = engine::Layer::create();
    dispatcher->addTargetedDelegate(known.get(), -5, true);
    // The director's dispatcher is another one: only this one's lists change.
    dispatcher->waitSortDelegate(unknown.get());
    EXPECT_EQ(dispatcher->getHandlersToAdd()->count(), 0u);
    // Queued twice on purpose: the second call must find the delegate already waiting and add
    // nothing. The unregistered layer above was not queued at all.
    dispatcher->waitSortDelegate(known.get());
    dispatcher->waitSortDelegate(known.get());
    EXPECT_EQ(dispatcher->getHandlersToAdd()->count(), 1u);
    EXPECT_FALSE(dispatcher->isContainsFromAdd(nullptr));
    EXPECT_FALSE(dispatcher->isContainsFromRemove(nullptr));
    dispatcher->reset();
    testsupport::resetEngine();
}

} // namespace
