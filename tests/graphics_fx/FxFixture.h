#pragma once
// A clean engine, graphics area and font system per test.
#include <memory>

#include "engine/base/Random.h"
#include "engine/graphics/LabelFixedMetrics.h"
#include "engine/graphics/LabelFont.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "graphics/GraphicsFixture.h"
#include "support/FrameStepper.h"

class FxTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        engine::LabelFontSystem::getInstance().reset();
        engine::seedRandom(1234);
    }
    void TearDown() override {
        engine::LabelFontSystem::getInstance().reset();
        GraphicsTest::TearDown();
    }
    // A running scene in a 480 x 320 window; frames step through `stepper`.
    engine::Scene* runScene() {
        useWindow(480, 320);
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        stepper.step(0);
        return scene;
    }

    testsupport::FrameStepper stepper;

    // Size 20: narrow characters 10 wide, CJK 20, lines 20.
    static void useFixedMetrics() {
        engine::LabelFontSystem::getInstance().setProvider(
            std::make_shared<engine::FixedMetricFontProvider>());
    }
};
