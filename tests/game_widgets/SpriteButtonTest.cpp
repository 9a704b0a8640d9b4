// The image button: per-state looks and sizing, the press zoom, the touch
// rules with the click sound after the handlers, the in-view flag and the
// loader's layout properties.
#include <functional>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "common/custom/ui/CCSpriteButton.h"
#include "engine/base/Value.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Layer.h"
#include "support/TouchClaim.h"

using engine::Point;
using engine::Size;
using testsupport::touchBegan;
using testsupport::touchCancelled;
using testsupport::touchEnded;
using testsupport::touchMoved;

namespace {

using Strings = std::vector<std::string>;

// A sprite over a blank picture of that size.
engine::Sprite* pictureOf(float width, float height) {
    auto* texture = new engine::Texture2D();
    texture->initWithData(nullptr, engine::PixelFormat::RGBA8888, int(width), int(height),
                          Size(width, height));
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    texture->release();
    return sprite;
}

// Logs each event with the number of click sounds heard so far.
class SoundProbe : public engine::Ref {
public:
    explicit SoundProbe(Strings* log) : m_log(log) {}
    void onControl(engine::Ref*, engine::ControlEvent event) {
        m_log->push_back(uitest::eventName(event) + "@" + std::to_string(clicks()));
    }
    static std::size_t clicks() {
        std::size_t n = 0;
        for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->recorder()->calls())
            n += call.name == "playEffect" && call.file == "radio/sound/click.mp3";
        return n;
    }

private:
    Strings* m_log;
};

class SpriteButtonTest : public WidgetTest {
protected:
    // "OK" at size 20 is 20 x 20, so the button is 36 x 24 around (100, 100).
    CCSpriteButton* addButton(engine::Node* parent = nullptr) {
        CCSpriteButton* button = CCSpriteButton::create("OK", "Arial", 20);
        button->setPosition(Point(100, 100));
        (parent ? parent : static_cast<engine::Node*>(scene))->addChild(button);
        return button;
    }
    static engine::LabelTTF* labelOf(CCSpriteButton* button) {
        return dynamic_cast<engine::LabelTTF*>(button->getTitleLabel());
    }
};

TEST_F(SpriteButtonTest, SpriteOnlyBoxFollowsTheTitleUntilAPreferredSize) {
    engine::Sprite* picture = pictureOf(120, 60);
    CCSpriteButton* button = CCSpriteButton::create(picture);
    ASSERT_NE(button, nullptr);
    const Size label = button->getTitleLabel()->boundingBox().size;
    EXPECT_EQ(picture->getContentSize(), Size(label.width + 16, label.height + 4));
    EXPECT_EQ(button->getContentSize(), picture->getContentSize());

    button->setPreferredSize(Size(120, 60));
    EXPECT_FALSE(button->doesAdjustBackgroundImage());
    EXPECT_EQ(picture->getContentSize(), Size(120, 60));
    EXPECT_EQ(button->getContentSize(), Size(120, 60));

    button->setPreferredSize(Size(0, 0));
    EXPECT_TRUE(button->doesAdjustBackgroundImage());
    EXPECT_EQ(picture->getContentSize(), Size(label.width + 16, label.height + 4));
}

TEST_F(SpriteButtonTest, PerStateTitlesAndColoursFallBackToNormal) {
    CCSpriteButton* button = addButton();
    button->setTitleForState("Down", engine::kControlStateHighlighted);
    frame();
    EXPECT_EQ(labelOf(button)->getString(), "OK");
    touchBegan(1, Point(100, 100));
    EXPECT_EQ(labelOf(button)->getString(), "Down");
    touchEnded(1, Point(100, 100));
    EXPECT_EQ(labelOf(button)->getString(), "OK");

    // Colour: the state's, else the normal state's, else white.
    EXPECT_EQ(button->getTitleColorForState(engine::kControlStateDisabled), engine::Colour3B::WHITE);
    button->setTitleColorForState(engine::Colour3B(10, 20, 30), engine::kControlStateNormal);
    EXPECT_EQ(button->getTitleColorForState(engine::kControlStateDisabled), engine::Colour3B(10, 20, 30));
    button->setTitleColorDispatchTable(nullptr);
    EXPECT_EQ(button->getTitleColorForState(engine::kControlStateNormal), engine::Colour3B::WHITE);
}

TEST_F(SpriteButtonTest, PressZoomsUnlessDisabledOrSelected) {
    CCSpriteButton* button = addButton();
    frame();
    touchBegan(1, Point(100, 100));
    EXPECT_NE(button->getActionByTag(engine::kControlButtonZoomActionTag), nullptr);
    frame(0.05f);
    frame(0.01f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    touchEnded(1, Point(100, 100));
    frame(0.05f);
    frame(0.01f);
    EXPECT_FLOAT_EQ(button->getScale(), 1.0f);

    for (const char* how : {"disabled", "selected"}) {
        SCOPED_TRACE(how);
        if (std::string(how) == "disabled")
            button->setEnabled(false);
        else
            button->setSelected(true);
        button->setHighlighted(true);
        frame(0.05f);
        frame(0.01f);
        EXPECT_FLOAT_EQ(button->getScale(), 1.0f);
        button->setHighlighted(false);
        button->setEnabled(true);
        button->setSelected(false);
    }
}

TEST_F(SpriteButtonTest, TouchEventsAndTheClickSound) {
    const Point in(100, 100), in2(110, 105), out(300, 300), out2(320, 300);
    struct Case {
        const char* name;
        std::function<void()> touches;
        Strings events;
    };
    const std::vector<Case> cases = {
        {"tap: the sound follows the handlers",
         [&] {
             touchBegan(1, in);
             touchEnded(1, in);
         },
         {"down@0", "upInside@0"}},
        {"drag inside, out, outside and up outside: no sound",
         [&] {
             touchBegan(1, in);
             touchMoved(1, in2);
             touchMoved(1, out);
             touchMoved(1, out2);
             touchEnded(1, out2);
         },
         {"down@0", "dragInside@0", "dragExit@0", "dragOutside@0", "upOutside@0"}},
        {"back onto the button is a tap",
         [&] {
             touchBegan(1, in);
             touchMoved(1, out);
             touchMoved(1, in2);
             touchEnded(1, in2);
         },
         {"down@0", "dragExit@0", "dragEnter@0", "upInside@0"}},
        {"cancel",
         [&] {
             touchBegan(1, in);
             touchCancelled(1, in);
         },
         {"down@0", "cancel@0"}},
    };
    CCSpriteButton* button = addButton();
    engine::RefPtr<SoundProbe> probe(new SoundProbe(&log));
    probe->release();
    button->addTargetWithActionForControlEvents(probe.get(), engine::controlSelector(&SoundProbe::onControl),
                                                0x1FF);
    frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        sound().clearCalls();
        c.touches();
        EXPECT_EQ(log, c.events);
        const bool tapped = c.events.back() == "upInside@0";
        EXPECT_EQ(SoundProbe::clicks(), tapped ? 1u : 0u);
        EXPECT_EQ(button->getState(), engine::kControlStateNormal);
    }
}

TEST_F(SpriteButtonTest, OutOfViewTheTouchReachesTheHandlerBelow) {
    engine::Layer* below = engine::Layer::create();
    testsupport::TouchClaim* claim = testsupport::TouchClaim::create(10);
    below->addChild(claim);
    scene->addChild(below);
    CCSpriteButton* button = addButton();
    listen(button, recorder("b"));
    button->setIsInsideShow(false);
    frame();
    touchBegan(1, Point(100, 100));
    touchEnded(1, Point(100, 100));
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(claim->began, 1);

    button->setIsInsideShow(true);
    touchBegan(1, Point(100, 100));
    touchEnded(1, Point(100, 100));
    EXPECT_EQ(log, (Strings{"b:down", "b:upInside"}));
    EXPECT_EQ(claim->began, 1); // swallowed by the button
}

TEST_F(SpriteButtonTest, AHandlerMayCloseTheButtonsWindow) {
    engine::Layer* window = engine::Layer::create();
    scene->addChild(window);
    CCSpriteButton* button = addButton(window);
    struct Closer : engine::Ref {
        engine::Node* window = nullptr;
        void close(engine::Ref*, engine::ControlEvent) { window->removeFromParent(); }
    };
    engine::RefPtr<Closer> closer(new Closer());
    closer->release();
    closer->window = window;
    button->addTargetWithActionForControlEvents(closer.get(), engine::controlSelector(&Closer::close),
                                                engine::kControlEventTouchUpInside);
    frame();
    engine::AutoreleasePool::instance().drain();
    touchBegan(1, Point(100, 100));
    touchEnded(1, Point(100, 100));
    // The window and its button are gone; the click was still heard.
    EXPECT_EQ(SoundProbe::clicks(), 1u);
}

TEST_F(SpriteButtonTest, BackgroundsAreReplacedAndCleared) {
    CCSpriteButton* button = addButton();
    engine::Sprite* old = button->getBackgroundSpriteForState(engine::kControlStateNormal);
    ASSERT_EQ(old->getParent(), button);
    engine::Sprite* fresh = pictureOf(40, 30);
    button->setBackgroundSpriteForState(fresh, engine::kControlStateNormal);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(fresh->getParent(), button);
    EXPECT_EQ(button->getBackgroundSprite(), fresh);
    button->setBackgroundSpriteForState(nullptr, engine::kControlStateNormal);
    EXPECT_EQ(button->getBackgroundSprite(), fresh);

    // No highlighted background: clearing the highlighted one takes the normal one off.
    button->onClearBackgroundSprite(engine::kControlStateHighlighted);
    EXPECT_EQ(fresh->getParent(), nullptr);
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateNormal), fresh);
}

TEST_F(SpriteButtonTest, LoaderAppliesTheButtonProperties) {
    const std::string path = put("button.ccbi", R"(
node CCLayer
  node CCSpriteButton
    position position 200 200
    string title|1 "Go"
    string title|3 "Off"
    colour3 titleColor|1 1 2 3
    check zoomOnTouchDown false
    size preferedSize 80 40
    point labelAnchorPoint 0 1
    spriteFrame backgroundSpriteFrame|2 "missing.plist" "missing.png"
)");
    engine::RefPtr<engine::Node> root = CCBLoader::GetMe()->GetNode(path, nullptr);
    ASSERT_NE(root.get(), nullptr);
    ASSERT_EQ(root->getChildrenCount(), 1u);
    auto* button = dynamic_cast<CCSpriteButton*>(root->getChildren()->objectAtIndex(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(engine::kControlStateDisabled)->getString(), "Off");
    EXPECT_EQ(button->getCurrentTitle()->getString(), "Go");
    EXPECT_EQ(button->getTitleColorForState(engine::kControlStateNormal), engine::Colour3B(1, 2, 3));
    EXPECT_FALSE(button->getZoomOnTouchDown());
    EXPECT_EQ(button->getPreferredSize(), Size(80, 40));
    EXPECT_EQ(button->getContentSize(), Size(80, 40));
    EXPECT_EQ(button->getLabelAnchorPoint(), Point(0, 1));
    EXPECT_EQ(button->getBackgroundSpriteForState(engine::kControlStateHighlighted),
              button->getBackgroundSpriteForState(engine::kControlStateNormal));
    button->setEnabled(false);
    EXPECT_EQ(labelOf(button)->getString(), "Off");
}

} // namespace
