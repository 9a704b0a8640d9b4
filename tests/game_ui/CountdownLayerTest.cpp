// The countdown number layer from a layout: its four sprites bound by name
// and class, and the layout's own countdown sequence run to its end.
#include <cstdio>
#include <string>

#include "UiFixture.h"
#include "engine/layout/LayoutAnimationManager.h"
#include "manager/ui/UI_Num_ani.h"
#include "support/LayoutSource.h"

namespace {

// This layout text is also a printf format whose one %s takes the class of the second digit, so a
// percent sign added here would have to be doubled. Only the first digit and the text sprite have
// keys, at 0 and at 1, which makes scale 1 and opacity 255 the marks of a finished sequence.
const char kCountdown[] = R"(
timeline 0 "UINumani01" 1
node UI_Num_ani
  size contentSize 300 200
  node CCSprite root UINumani1
    key 0 0 scaleLock scale 3 3
    key 0 1 scaleLock scale 1 1
  node %s root UINumani2
  node CCSprite root UINumani3
  node CCSprite root UINumaniTXT
    key 0 0 byte opacity 0
    key 0 1 byte opacity 255
)";

class CountdownLayerTest : public UiTest {
protected:
    // The layer read through the game's registry, the second digit made of `secondClass`.
    engine::RefPtr<UI_Num_ani> load(const std::string& secondClass) {
        // sizeof already counts the ending null, and the name replaces the two characters of %s,
        // so a class name of up to 34 characters fits. A longer one would be cut by snprintf, not
        // written past the end.
        char source[sizeof kCountdown + 32];
        std::snprintf(source, sizeof source, kCountdown, secondClass.c_str());
        testsupport::writeLayoutSource(temp, std::string("package/") + UI_Num_ani::kLayoutFile, source);
        // The cast gives null for a missing root as well as for a root of another class, so
        // callers assert on the result before using it.
        return dynamic_cast<UI_Num_ani*>(CCBLoader::GetMe()->GetNode(UI_Num_ani::kLayoutFile, nullptr));
    }
};

TEST_F(CountdownLayerTest, BindsItsFourSpritesAndRunsTheCountdownToItsEnd) {
    runLoginScene();
    engine::RefPtr<UI_Num_ani> layer = load("CCSprite");
    ASSERT_NE(layer.get(), nullptr);
    ASSERT_EQ(layer->getChildrenCount(), 4u);
    EXPECT_EQ(layer->getUINumani1(), layer->getChildAt(0));
    EXPECT_EQ(layer->getUINumani2(), layer->getChildAt(1));
    EXPECT_EQ(layer->getUINumani3(), layer->getChildAt(2));
    EXPECT_EQ(layer->getUINumaniTXT(), layer->getChildAt(3));
    EXPECT_GE(layer->getUINumani1()->retainCount(), 2u) << "held by the layer as well as by its parent";

    engine::Director::getInstance()->getRunningScene()->addChild(layer.get());
    auto* timelines = dynamic_cast<engine::LayoutAnimationManager*>(layer->getUserObject());
    ASSERT_NE(timelines, nullptr);
    ASSERT_TRUE(timelines->runSequenceNamed(UI_Num_ani::kSequence));
    // No frame has run yet: starting the sequence applies the key at 0 at once.
    EXPECT_EQ(layer->getUINumani1()->getScale(), 3.0f);
    frames.advance(0.5, 0.25f);
    EXPECT_EQ(timelines->getRunningSequenceName(), UI_Num_ani::kSequence);
    frames.advance(0.5, 0.25f);
    // The running name is empty after the end, so the last completed name is what tells a finished
    // sequence from one that never started.
    EXPECT_EQ(timelines->getRunningSequenceName(), "");
    EXPECT_EQ(timelines->getLastCompletedSequenceName(), UI_Num_ani::kSequence);
    EXPECT_EQ(layer->getUINumani1()->getScale(), 1.0f);
    EXPECT_EQ(layer->getUINumaniTXT()->getOpacity(), 255);
    layer->removeFromParent();
}

TEST_F(CountdownLayerTest, ANodeOfAnotherClassLeavesItsMemberEmptyWithTheCheckLine) {
    engine::RefPtr<UI_Num_ani> layer = load("CCLayer");
    ASSERT_NE(layer.get(), nullptr);
    EXPECT_EQ(layer->getUINumani2(), nullptr);
    EXPECT_NE(layer->getUINumani1(), nullptr);
    EXPECT_NE(layer->getUINumaniTXT(), nullptr);
    bool checked = false;
    // One line must carry both the error flag and the method name; an unrelated error in the log
    // does not count.
    for (const engine::LogLine& line : capture.lines())
        checked =
            checked || (line.errorLog && line.text.find("onAssignCCBMemberVariable") != std::string::npos);
    EXPECT_TRUE(checked);
}

} // namespace
