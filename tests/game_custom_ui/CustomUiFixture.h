#pragma once
// A clean engine per test with the package folder under a temporary folder,
// label metrics without fonts, a recording renderer and a running scene in a
// 480 x 320 window, stepped with exact time steps.
#include <memory>
#include <string>

#include "engine/graphics/LabelFixedMetrics.h"
#include "engine/graphics/LabelFont.h"
#include "engine/graphics/RecordingRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "graphics/GraphicsFixture.h"
#include "support/FrameStepper.h"

class CustomUiTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        useWindow(480, 320);
        engine::LabelFontSystem::getInstance().setProvider(
            std::make_shared<engine::FixedMetricFontProvider>());
        renderer = std::make_shared<engine::RecordingRenderer>();
        engine::Director::getInstance()->setRenderer(renderer);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frame();
    }
    void TearDown() override {
        engine::Director::getInstance()->setRenderer(nullptr);
        GraphicsTest::TearDown();
        engine::LabelFontSystem::getInstance().reset();
    }

    void frame(float dt = 1.0f / 60) { stepper.step(dt); }
    bool logged(const std::string& fragment) const { return log->contains(fragment); }

    testsupport::FrameStepper stepper;
    std::shared_ptr<engine::RecordingRenderer> renderer;
    engine::Scene* scene = nullptr;
};
