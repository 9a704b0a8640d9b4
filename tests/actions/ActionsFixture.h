#pragma once
// A running scene and a frame stepper for the action tests.
#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/NodeRGBA.h"
#include "engine/scene/Scene.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"

class ActionsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useWindow(480, 320);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        stepper.step(0);
    }

    // A coloured node in the running scene, held by the scene only.
    engine::NodeRGBA* runningNode() {
        engine::NodeRGBA* node = engine::NodeRGBA::create();
        scene->addChild(node);
        return node;
    }

    // Frames of dt; `frame` counts them from the start of the test.
    void steps(int count, float dt) {
        for (int i = 0; i < count; ++i) {
            ++frame;
            stepper.step(dt);
        }
    }

    // A call that logs its name and the frame it ran in.
    std::string at(const std::string& name) const { return name + "@" + std::to_string(frame); }

    engine::Scene* scene = nullptr;
    testsupport::FrameStepper stepper;
    int frame = 0;
    std::vector<std::string> log;
};
