// The shared message boxes and the HUD's small tips: callbacks and their
// order, hiding by the main-UI flag, close modes, the check box's answer, the
// snapshot a press works on, and the lifetimes of targets and tips.
#include <functional>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "data/player/PlayerBaseAttribute.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "manager/ui/uimain/Tips/UITips07.h"
#include "manager/ui/uimain/Tips/UITips08.h"
#include "manager/ui/uimain/Tips/UITips1.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "manager/ui/uimain/Tips/UITips4.h"
#include "support/LayoutSource.h"
#include "support/TipsLayouts.h"

namespace {

constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

// A callback target that writes what it is called with into one shared log.
class Answer : public engine::Ref {
public:
    // The log is borrowed, not owned, and must outlive the target. The fixture's log does, as its
    // targets are released first.
    Answer(const std::string& name, std::vector<std::string>* log) : m_name(name), m_log(log) {}
    // Writes name and text, such as "t:yes", or "t:-" when the argument is not a string. The
    // follow-up runs after the entry is written, so anything it logs comes second and it can count
    // its own call.
    void onObject(engine::Ref* object) {
        auto* text = dynamic_cast<engine::String*>(object);
        m_log->push_back(m_name + ":" + (text ? text->getString() : std::string("-")));
        if (then)
            then();
    }
    // Records whether the node handed over is a one-button box. It doesn't run the follow-up, so a
    // state such as "hidden" is logged for object callbacks alone.
    void onNode(engine::Node* node) {
        m_log->push_back(m_name + ":node " + (dynamic_cast<UITips1*>(node) ? "box" : "?"));
    }
    // Optional step run inside the callback, used to look at the box or open another one in the
    // middle of a press. Empty means nothing more happens.
    std::function<void()> then;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

const char* const kTips1 = testsupport::kTips1Layout;
const char* const kTips2 = testsupport::kTips2Layout;
const char kTips4[] = R"(
node UITips4
  node CCLabelTTF root UITips4Label1
  node CCLabelTTF root UITips4Label2
  node CCSpriteButton root UITips4Btn
    blockControl ccControl "onClickUITips4Btn:" root 32
  node CCLabelTTF root UITips4Label3
  node CCSpriteButton root UITips4SureBtn
    blockControl ccControl "onClickUITips4SureBtn:" root 32
  node CCSpriteButton root UITips4CancelBtn
    blockControl ccControl "onClickUITips4CancelBtn:" root 32
)";
const char kTips07[] = R"(
node UITips07
  node CCSpriteButton root Tips07CloseBtn
    blockControl ccControl "onClickTips07CloseBtn:" root 32
  node CCSpriteButton root Tips07Btn1
    blockControl ccControl "onClickTips07Btn1:" root 32
  node CCSpriteButton root Tips07Btn2
    blockControl ccControl "onClickTips07Btn2:" root 32
  node CCLabelTTF root Tips07Label
)";
const char* const kTips08 = testsupport::kTips08Layout;

class BoxesTest : public UiTest {
protected:
    // The layouts and the text row must exist before the scene is run. In the list, the first
    // entry spells out std::pair because the element type is deduced from it, and the other braces
    // are converted to that type.
    void SetUp() override {
        UiTest::SetUp();
        for (auto [name, source] : {std::pair{"UITips1", kTips1},
                                    {"UITips2", kTips2},
                                    {"UITips4", kTips4},
                                    {"UITips07", kTips07},
                                    {"UITips08", kTips08}})
            testsupport::writeLayoutSource(temp, std::string("package/20130603/Files/Tips/") + name + ".ccbi",
                                           source);
        packageDb("INSERT INTO t_language (id, f_key, f_text, f_value, f_color) VALUES "
                  "(4871, 'k', 'Level 10 first', 0, 0);");
        hud = runGameScene();
    }
    // The fixture lets go of its targets before the scene is taken down. Pointers returned by
    // answer() must not be used after this.
    void TearDown() override {
        answers.clear();
        UiTest::TearDown();
    }
    // The vector keeps the sole reference once the one from new is released, so callers get a
    // borrowed pointer.
    Answer* answer(const std::string& name) {
        answers.emplace_back(new Answer(name, &log));
        answers.back()->release();
        return answers.back().get();
    }
    static engine::String* text(const char* value) { return engine::String::create(value); }
    // Loads a separate instance, not the one getShared returns. The result is null if the layout
    // can't be loaded or its root is of another class, so tests check it before use.
    template <class T> static T* loadOwn(const std::string& name) {
        return dynamic_cast<T*>(
            CCBLoader::GetMe()->GetNode("20130603/Files/Tips/" + name + ".ccbi", nullptr));
    }
    static SelTipsHandler onObject() { return tipsSelector(&Answer::onObject); }

    UIMain_0316* hud = nullptr;
    std::vector<std::string> log;
    std::vector<engine::RefPtr<Answer>> answers;
};

TEST_F(BoxesTest, OneButtonBoxConfirmHidesThenRunsBothCallbacksThenForgets) {
    Answer* target = answer("t");
    UITips1::createAndShowInGameScene("Hello", target, onObject(), text("yes"), onObject(), text("no"));
    UITips1* box = UITips1::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getParent(), hud);
    EXPECT_FALSE(box->getIsUImain());
    EXPECT_EQ(box->getLabel()->getString(), "Hello");
    // The stack is brought up to date by a tick, so membership is checked after one, both here and
    // when the box leaves.
    tick();
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(stacked(box));

    // The close callback given here is replaced by the "no" of the following fill, while the node
    // callback is kept. That is why the press below logs "t:node box".
    box->setOnClickItemCallback(target, tipsNodeSelector(&Answer::onNode), onObject(), text("closed"));
    box->initDate("Again", target, onObject(), text("yes"), onObject(), text("no"));
    // Logs the visibility from inside the callback. "hidden" between the two entries proves that
    // confirming hides the box before it runs anything.
    target->then = [&] { log.push_back(box->isVisible() ? "shown" : "hidden"); };
    // Pressed through the layout's selector.
    static_cast<CCSpriteButton*>(box->getChildren()->objectAtIndex(1))->sendActionsForControlEvents(kUp);
    EXPECT_EQ(log, (std::vector<std::string>{"t:yes", "hidden", "t:node box"}));
    tick();
    EXPECT_FALSE(stacked(box)); // the shared box leaves the stack

    // Forgotten: a second press only hides.
    log.clear();
    // The box is shown again without a new fill. Both buttons then find no callback, because the
    // first press dropped them.
    box->setIsClickAndVisible(true, true);
    box->onClickButtonCallBack_Tips1Btn1(nullptr, kUp);
    box->onClickButtonCallBack_Tips1CloseBtn(nullptr, kUp);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(box->isVisible());

    // Close runs its callback while the box is still shown.
    UITips1::createAndShowInGameScene("Bye", target, nullptr, nullptr, onObject(), text("closed"));
    box->onClickButtonCallBack_Tips1CloseBtn(nullptr, kUp);
    EXPECT_EQ(log, (std::vector<std::string>{"t:closed", "shown"}));
    EXPECT_FALSE(box->isVisible());
}

TEST_F(BoxesTest, ItemCallbackStaysWithTheTargetItWasStoredFor) {
    Answer* owner = answer("owner");
    Answer* other = answer("other");
    engine::RefPtr<UITips1> own = loadOwn<UITips1>("UITips1");
    ASSERT_NE(own.get(), nullptr);
    EXPECT_TRUE(own->getIsUImain());
    own->setOnClickItemCallback(owner, tipsNodeSelector(&Answer::onNode), nullptr, nullptr);
    // The fill brings another target for its own callbacks. The item callback must keep the target
    // it was stored with, so one press reaches both, the button's target first.
    own->initDate("Text", other, onObject(), text("ok"), nullptr, nullptr);
    own->onClickButtonCallBack_Tips1Btn1(nullptr, kUp);
    EXPECT_EQ(log, (std::vector<std::string>{"other:ok", "owner:node box"}));

    // An own instance with the flag set only turns invisible.
    hud->addChild(own.get());
    own->setIsClickAndVisible(true, true);
    tick();
    ASSERT_TRUE(stacked(own.get()));
    own->onClickButtonCallBack_Tips1CloseBtn(nullptr, kUp);
    tick();
    EXPECT_FALSE(own->isVisible());
    EXPECT_TRUE(stacked(own.get()));
    own->removeFromParent();
}

TEST_F(BoxesTest, TwoButtonBoxCloseModesAndRefills) {
    Answer* target = answer("t");
    struct Case {
        int mode;
        std::vector<std::string> close;
    };
    // The mode chooses what the close button does: 1 acts like the first button, 2 like the second
    // and 0 just hides. The unknown value 7 must behave like 0.
    const Case cases[] = {{0, {}}, {1, {"t:first"}}, {2, {"t:second"}}, {7, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        log.clear();
        UITips2::createAndShowInGameScene("Sure?", target, onObject(), text("first"), onObject(),
                                          text("second"), c.mode);
        UITips2* box = UITips2::getShared();
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        box->onClickButtonCallBack_Tips2CloseBtn(nullptr, kUp);
        EXPECT_EQ(log, c.close);
        EXPECT_FALSE(box->isVisible());
    }
    // The callbacks come from the last pass of the loop. Unlike the one-button box, this one
    // doesn't forget them, so both buttons still answer although the box is already hidden.
    UITips2* box = UITips2::getShared();
    log.clear();
    // Callbacks stay after a press.
    box->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    box->onClickButtonCallBack_Tips2Btn2(nullptr, kUp);
    EXPECT_EQ(log, (std::vector<std::string>{"t:first", "t:second"}));
    // A one-callback fill leaves the second button only hiding.
    log.clear();
    // The short form must also reset what the longer one set: the close mode goes from 7 back to 0
    // and the old second callback is gone, or the press below would log "t:second".
    UITips2::createAndShowInGameScene("One", target, onObject(), text("only"));
    EXPECT_EQ(box->getCloseMode(), 0);
    box->onClickButtonCallBack_Tips2Btn2(nullptr, kUp);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(box->isVisible());
}

TEST_F(BoxesTest, TwoButtonBoxLoadsOnceHidden) {
    // Without arguments the call just loads the box and leaves it hidden. Once the box exists the
    // same call must neither rebuild it nor hide it, which the third call checks.
    UITips2::createAndShowInGameScene();
    UITips2* box = UITips2::getShared();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isVisible());
    UITips2::createAndShowInGameScene("Shown", nullptr, nullptr, nullptr);
    UITips2::createAndShowInGameScene();
    EXPECT_EQ(UITips2::getShared(), box);
    EXPECT_TRUE(box->isVisible()); // a later call changes nothing
    UITips2::hide();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(BoxesTest, CheckBoxAnswersWithTheChoiceAndTheTick) {
    struct Listener : engine::Ref {
        // Int 0 is the choice, 1 for sure and 0 for cancel, and int 1 is the tick.
        int onAnswer(Events::EventInfo& info) {
            answers.push_back({info.executeParam->nParam1[0], info.executeParam->nParam1[1]});
            return 1;
        }
        std::vector<std::pair<int, int>> answers;
    };
    engine::RefPtr<Listener> listener = new Listener();
    listener->release();
    Events::EventInterface::PushCallbackEvent(Events::CE_UI_UITIPS4, listener.get(),
                                              static_cast<Events::EVENT_EXE>(&Listener::onAnswer));
    UITips4::createAndShowInGameScene("Swap?");
    UITips4* box = UITips4::getShared();
    ASSERT_NE(box, nullptr);
    // Two presses turn the tick on and off again, so the first answer is {1, 0}. The press after
    // hiding leaves the box ticked, which the next fill must undo. One more press then gives {0,
    // 1} with cancel.
    box->onClickButtonCallBack_UITips4Btn(nullptr, kUp);
    box->onClickButtonCallBack_UITips4Btn(nullptr, kUp);
    box->onClickButtonCallBack_UITips4SureBtn(nullptr, kUp);
    EXPECT_FALSE(box->isVisible());
    box->onClickButtonCallBack_UITips4Btn(nullptr, kUp);
    UITips4::createAndShowInGameScene("Again?"); // starts unticked
    EXPECT_FALSE(box->isTicked());
    box->onClickButtonCallBack_UITips4Btn(nullptr, kUp);
    box->onClickButtonCallBack_UITips4CancelBtn(nullptr, kUp);
    EXPECT_EQ(listener->answers, (std::vector<std::pair<int, int>>{{1, 0}, {0, 1}}));
    // Takes the listener off the event before its last reference goes at the end of the test.
    Events::EventInterface::DelCallbackEventByObject(listener.get());
}

TEST_F(BoxesTest, FollowUpMessageStaysAndAClosedTargetLivesForItsCallback) {
    Answer* target = answer("t");
    // The check on the log size opens the follow-up message just after the first answer. It
    // refills the very box whose press is still running.
    target->then = [&] {
        if (log.size() == 1)
            UITips1::createAndShowInGameScene("Next", target, onObject(), text("next"), nullptr, nullptr);
    };
    UITips1::createAndShowInGameScene("First", target, onObject(), text("first"), nullptr, nullptr);
    UITips1* box = UITips1::getShared();
    box->onClickButtonCallBack_Tips1Btn1(nullptr, kUp);
    // The press must work on a copy of its callbacks. If it hid the box or cleared the callbacks
    // after the call, "Next" would vanish or its button would do nothing.
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->getLabel()->getString(), "Next");
    target->then = nullptr;
    box->onClickButtonCallBack_Tips1Btn1(nullptr, kUp);
    EXPECT_EQ(log, (std::vector<std::string>{"t:first", "t:next"}));

    // A window that asked and closed before the answer.
    static bool destroyed = false;
    struct Asker : TestWindow {
        ~Asker() override { destroyed = true; }
        void onAnswer(engine::Ref*) { aliveWhenCalled = !destroyed && retainCount() > 0; }
        bool aliveWhenCalled = false;
    };
    // Statics keep their value when the test is run again in the same process, so the flag is
    // reset here.
    destroyed = false;
    Asker* asker = engine::createNode<Asker>();
    hud->addChild(asker);
    UITips2::createAndShowInGameScene("Leave?", asker, tipsSelector(&Asker::onAnswer), nullptr);
    // Removing the window and draining the pool drops the other references, so from here on the
    // box's reference alone keeps it alive for the answer.
    asker->removeFromParent();
    engine::AutoreleasePool::instance().drain();
    tick();
    ASSERT_FALSE(destroyed); // the box holds it
    UITips2::getShared()->onClickButtonCallBack_Tips2Btn1(nullptr, kUp);
    EXPECT_TRUE(asker->aliveWhenCalled);
    // The box keeps its callbacks after a press, and with them the target. Clearing its data gives
    // up the last reference, so asker must not be used after this.
    UITips2::getShared()->clearData();
    engine::AutoreleasePool::instance().drain();
    tick();
    EXPECT_TRUE(destroyed);
}

// A controller that records the tip's calls.
class RecordingController : public UIMainLogic {
public:
    // The overrides replace the real actions with entries in a list, so the order in which the tip
    // calls its controller can be compared.
    void closeAction() override { calls.push_back("closeAction"); }
    void onClickButtonCallBack_Tips07Btn1(engine::Ref*, unsigned int) override { calls.push_back("Btn1"); }
    void onClickButtonCallBack_Tips07Btn2(engine::Ref*, unsigned int) override { calls.push_back("Btn2"); }
    void onClickButtonCallBack_Tips07CloseBtn(engine::Ref*, unsigned int) override {
        calls.push_back("Close");
    }
    std::vector<std::string> calls;
};

TEST_F(BoxesTest, HudTipButtonsGoToTheController) {
    engine::RefPtr<UITips07> tip = loadOwn<UITips07>("UITips07");
    ASSERT_NE(tip.get(), nullptr);
    tip->onClickButtonCallBack_Tips07Btn1(nullptr, kUp); // no controller: nothing
    engine::RefPtr<RecordingController> controller = new RecordingController();
    controller->release();
    controller->init(nullptr);
    tip->setUIMainLogic(controller.get());
    // Null must be ignored. If it cleared the controller, the three presses below would record
    // nothing. Each of them is expected to call closeAction before its own handler.
    tip->setUIMainLogic(nullptr); // keeps the controller
    tip->onClickButtonCallBack_Tips07Btn1(nullptr, kUp);
    tip->onClickButtonCallBack_Tips07Btn2(nullptr, kUp);
    tip->onClickButtonCallBack_Tips07CloseBtn(nullptr, kUp);
    EXPECT_EQ(controller->calls, (std::vector<std::string>{"closeAction", "Btn1", "closeAction", "Btn2",
                                                           "closeAction", "Close"}));
    // The button's state is worked out anew by each initUI, so the same tip goes from disabled to
    // enabled when the flag changes.
    for (bool passed : {false, true}) {
        state().realmOpened = passed;
        tip->initUI();
        EXPECT_EQ(tip->getBtn1()->isEnabled(), passed);
    }
}

TEST_F(BoxesTest, DownloaderTipRunsItsCallbackAndGoes) {
    Answer* target = answer("t");
    // Pairs each button, as a pointer to member, with the entry it must log. Closing counts as the
    // second answer.
    struct Case {
        void (UITips08::*button)(engine::Ref*, engine::ControlEvent);
        const char* want;
    };
    const Case cases[] = {{&UITips08::onClickButtonCallBack_Tips08Btn1, "t:first"},
                          {&UITips08::onClickButtonCallBack_Tips08Btn2, "t:second"},
                          {&UITips08::onClickButtonCallBack_Tips08CloseBtn, "t:second"}};
    // What the first tip leaves made (loaders, fonts, the stack's lists) is not a tip's.
    UITips08* warmUp = loadOwn<UITips08>("UITips08");
    hud->addChild(warmUp);
    warmUp->onClickButtonCallBack_Tips08CloseBtn(nullptr, kUp);
    for (const Case& c : cases) {
        log.clear();
        // The pool is drained before counting, so that objects waiting for release from an earlier
        // step don't raise the baseline. The target was made before the loop and is part of the
        // count each time.
        engine::AutoreleasePool::instance().drain();
        const std::size_t live = engine::Ref::liveCount();
        UITips08* tip = loadOwn<UITips08>("UITips08");
        ASSERT_NE(tip, nullptr);
        hud->addChild(tip);
        tip->initDate("Download 3 MB?", "unused", target, onObject(), text("first"), onObject(),
                      text("second"));
        EXPECT_EQ(tip->getLabel()->getString(), "Download 3 MB?");
        // After this drain the scene holds the tip, so the press removes it while its own handler
        // is running. It must stay valid until the callback has been made.
        engine::AutoreleasePool::instance().drain();
        (tip->*c.button)(nullptr, kUp);
        EXPECT_EQ(log, std::vector<std::string>{c.want});
        engine::AutoreleasePool::instance().drain();
        // The count must return exactly to the baseline, which means the tip, its children and the
        // strings made for this pass are gone. A single reference kept too long makes it higher.
        EXPECT_EQ(engine::Ref::liveCount(), live);
    }
}

} // namespace
