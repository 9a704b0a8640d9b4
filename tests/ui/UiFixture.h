#pragma once
// A running scene in a 960 x 640 window with fixed text metrics (size 20:
// narrow characters 10 wide, lines 20 high), frames on the manual clock, and
// a recorder for control and menu handlers.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/LabelFixedMetrics.h"
#include "engine/graphics/LabelFont.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"
#include "support/TouchInjector.h"

namespace uitest {

inline std::string eventName(engine::ControlEvent event) {
    switch (event) {
    case engine::kControlEventTouchDown:
        return "down";
    case engine::kControlEventTouchDragInside:
        return "dragInside";
    case engine::kControlEventTouchDragOutside:
        return "dragOutside";
    case engine::kControlEventTouchDragEnter:
        return "dragEnter";
    case engine::kControlEventTouchDragExit:
        return "dragExit";
    case engine::kControlEventTouchUpInside:
        return "upInside";
    case engine::kControlEventTouchUpOutside:
        return "upOutside";
    case engine::kControlEventTouchCancel:
        return "cancel";
    case engine::kControlEventValueChanged:
        return "valueChanged";
    default:
        return "?" + std::to_string(event);
    }
}

// Records "<name>:<event>" for control events and "<name>:activate" for menu
// items, into a log shared by all recorders, with the senders.
class Recorder : public engine::Ref {
public:
    explicit Recorder(std::string name, std::vector<std::string>* log)
        : m_name(std::move(name)), m_log(log) {}

    void onControl(engine::Ref* sender, engine::ControlEvent event) {
        m_log->push_back(m_name + ":" + eventName(event));
        senders.push_back(sender);
    }
    void onMenu(engine::Ref* sender) {
        m_log->push_back(m_name + ":activate");
        senders.push_back(sender);
    }

    std::vector<engine::Ref*> senders;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

class UiTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useWindow(960, 640);
        engine::LabelFontSystem::getInstance().setProvider(
            std::make_shared<engine::FixedMetricFontProvider>());
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frame();
    }
    void TearDown() override {
        recorders.clear();
        EngineTest::TearDown();
        engine::LabelFontSystem::getInstance().reset();
    }

    void frame() { frames.step(1.0f / 60); }

    // A recorder that lives as long as the test.
    Recorder* recorder(const std::string& name) {
        recorders.push_back(engine::RefPtr<Recorder>(new Recorder(name, &log)));
        recorders.back()->release();
        return recorders.back().get();
    }
    // Listens to every control event of `control`.
    void listen(engine::Control* control, Recorder* r) {
        control->addTargetWithActionForControlEvents(r, engine::controlSelector(&Recorder::onControl), 0x1FF);
    }

    // A frame over a blank texture of that size, made in code.
    static engine::SpriteFrame* frameOfSize(float width, float height) {
        auto* texture = new engine::Texture2D();
        texture->initWithData(nullptr, engine::PixelFormat::RGBA8888, int(width), int(height),
                              engine::Size(width, height));
        engine::SpriteFrame* frame =
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height));
        texture->release();
        return frame;
    }

    engine::Scene* scene = nullptr;
    testsupport::FrameStepper frames;
    std::vector<std::string> log;
    std::vector<engine::RefPtr<Recorder>> recorders;
};

} // namespace uitest
