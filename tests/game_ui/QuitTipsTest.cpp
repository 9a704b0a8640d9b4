// The quit dialog by channel, with the stand-in host recording the calls.
#include <string>
#include <vector>

#include "UiFixture.h"
#include "common/utils/SDK_Tlatform.h"
#include "engine/jni/Jni.h"
#include "manager/ui/uimain/Tips/UIQuitTips.h"
#include "manager/ui/uimain/Tips/UITips2.h"
#include "support/LayoutSource.h"
#include "support/jvm/JvmHarness.h"

namespace {

using testsupport::HostStandIn;
using Calls = std::vector<std::string>;
// Presses the quit dialog's buttons by calling their handlers and checks three results: the host
// calls recorded, the question box on the running scene and whether the director ends. The channel
// id on the platform object picks the path, so a test sets it after SetUp() and before the press.
// One channel asks a question first, and the game ends when that is answered. Because a case can
// end the engine, the tables rebuild the whole fixture between cases.
constexpr engine::ControlEvent kUp = engine::kControlEventTouchUpInside;

class QuitTipsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::jni::setJavaVM(testsupport::Jvm::vm());
        HostStandIn::reset();
        // The question's text comes from this row; the forum test expects it word for word in the
        // box's label.
        packageDb(
            "INSERT INTO t_language_flash (id, keyid, f_text) VALUES (100307, 'k', 'Visit the forum?');");
        // Both layouts have to be on disk before use: this one is loaded by GetNode() below, the
        // other when the question box is made.
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Login/UIQuitTips.ccbi", R"(
node UIQuitTips
  node CCControlButton root QuitTipscancel
    blockControl ccControl "onClickQuitTipscancel:" root 32
  node CCControlButton root QuitTipsBtn
    blockControl ccControl "onClickQuitTipsBtn:" root 32
)");
        testsupport::writeLayoutSource(temp, "package/20130603/Files/Tips/UITips2.ccbi", R"(
node UITips2
  node CCSpriteButton root Tips2CloseBtn
  node CCSpriteButton root Tips2Btn1
  node CCSpriteButton root Tips2Btn2
  node CCLabelTTF root Tips2Label
)");
        // The dialog is added to the running scene, so a scene has to run first.
        runLoginScene();
        dialog = dynamic_cast<UIQuitTips*>(
            CCBLoader::GetMe()->GetNode("20130603/Files/Login/UIQuitTips.ccbi", nullptr));
        ASSERT_NE(dialog.get(), nullptr);
        engine::Director::getInstance()->getRunningScene()->addChild(dialog.get());
    }
    // The dialog is let go while the engine is still up. The platform object is shared by all
    // tests, so it is set back to a fresh value and no channel id leaks into the next case.
    void TearDown() override {
        dialog = nullptr;
        *SDK_Tlatform::getTlatform() = SDK_Tlatform();
        UiTest::TearDown();
    }
    // Whether the director ends at its next frame.
    bool ended() {
        frames.step(0);
        return engine::Director::getInstance()->isEnded();
    }
    // The question box the quit button put on the running scene.
    static UITips2* question() {
        // Looks at the scene's direct children and returns the first box, or null when no question
        // was put up.
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        engine::Array* children = scene->getChildren();
        for (std::size_t i = 0; i < children->count(); ++i)
            if (auto* box = dynamic_cast<UITips2*>(children->objectAtIndex(i)))
                return box;
        return nullptr;
    }

    engine::RefPtr<UIQuitTips> dialog;
};

TEST_F(QuitTipsTest, QuitGoesByTheChannel) {
    struct Case {
        int channel;
        Calls calls;
    };
    // Channel 1001 makes no host call, yet the game still ends; the other three hand the exit to
    // the host as well.
    const Case cases[] = {{1021, {"VkPlatform.exitGameMode2()"}},
                          {1023, {"VkPlatform.exitGameMode2()"}},
                          {1040, {"VkPlatform.exitGameMode2()"}},
                          {1001, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channel);
        // The address comparison is false for the first element alone, whose SetUp() the test
        // framework has already run.
        if (&c != cases) { // each case on a fresh engine: the last one ended
            TearDown();
            SetUp();
        }
        // Set after the rebuild, because TearDown() wipes the platform object.
        SDK_Tlatform::getTlatform()->m_nChannelId = c.channel;
        // Drops whatever the set-up recorded, so the comparison sees the button's calls alone.
        HostStandIn::clearCalls();
        dialog->onClickButtonCallBack_QuitTipsBtn(nullptr, kUp);
        EXPECT_EQ(HostStandIn::calls(), c.calls);
        EXPECT_EQ(question(), nullptr);
        EXPECT_TRUE(ended());
    }
}

TEST_F(QuitTipsTest, ForumChannelAsksFirst) {
    struct Case {
        const char* button;
        void (UITips2::*press)(engine::Ref*, engine::ControlEvent);
        Calls calls;
    };
    // Every way out of the question ends the game; the first button also sends the player to the
    // forum through the host.
    const Case cases[] = {
        {"first", &UITips2::onClickButtonCallBack_Tips2Btn1, {"VkPlatform.goToLunTan()"}},
        {"second", &UITips2::onClickButtonCallBack_Tips2Btn2, {}},
        {"close", &UITips2::onClickButtonCallBack_Tips2CloseBtn, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        if (&c != cases) {
            TearDown();
            SetUp();
        }
        SDK_Tlatform::getTlatform()->m_nChannelId = 1002;
        HostStandIn::clearCalls();
        dialog->onClickButtonCallBack_QuitTipsBtn(nullptr, kUp);
        UITips2* box = question();
        ASSERT_NE(box, nullptr);
        // The box belongs to this question and is not the shared one that other code can get at
        // and reuse.
        EXPECT_NE(box, UITips2::getShared());
        EXPECT_EQ(box->getParent(), engine::Director::getInstance()->getRunningScene());
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getLabel()->getString(), "Visit the forum?");
        // In this mode the close button counts as the second button, which is why both cases
        // expect the same result.
        EXPECT_EQ(box->getCloseMode(), UITips2::kCloseSecond);
        EXPECT_FALSE(ended());
        // A frame has run since the first look-up, so the box is searched for again before its
        // handler is called.
        box = question();
        ASSERT_NE(box, nullptr);
        (box->*c.press)(nullptr, kUp);
        EXPECT_EQ(HostStandIn::calls(), c.calls);
        EXPECT_TRUE(ended());
    }
}

TEST_F(QuitTipsTest, CancelHidesTheDialog) {
    // Shown first, so that the hidden state checked below is the work of the cancel handler.
    dialog->setIsClickAndVisible(true, true);
    EXPECT_TRUE(dialog->isVisible());
    dialog->onClickButtonCallBack_QuitTipscancel(nullptr, kUp);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(ended());
}

} // namespace
