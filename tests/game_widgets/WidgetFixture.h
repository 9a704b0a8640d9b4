#pragma once
// The game's widgets on a running scene in a 960 x 640 window with fixed text
// metrics (size 20: narrow characters 10 wide, lines 20 high), over a clean
// client state, audio recorder and layout registry.
#include <memory>
#include <string>
#include <vector>

#include "common/custom/CustomAudio.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/graphics/LabelFixedMetrics.h"
#include "engine/graphics/LabelFont.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"
#include "game_state/GameStateFixture.h"
#include "manager/ui/CCBLoader.h"
#include "support/FrameStepper.h"
#include "support/ImageFixtures.h"
#include "support/LayoutSource.h"
#include "support/TouchInjector.h"
#include "ui/UiFixture.h"

class WidgetTest : public GameStateTest {
protected:
    void SetUp() override {
        GameStateTest::SetUp();
        CustomAudio::purgeForTests();
        engine::GLView* view = engine::GLView::sharedOpenGLView();
        view->setFrameSize(960, 640);
        engine::Director::getInstance()->setOpenGLView(view);
        engine::LabelFontSystem::getInstance().setProvider(
            std::make_shared<engine::FixedMetricFontProvider>());
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frame();
    }
    void TearDown() override {
        recorders.clear();
        CCBLoader::Release();
        CustomAudio::purgeForTests();
        GameStateTest::TearDown();
        engine::LabelFontSystem::getInstance().reset();
    }

    void frame(float dt = 1.0f / 60) { frames.step(dt); }
    // Frames of 1/60 s until `s` seconds have passed.
    void seconds(float s) {
        for (float t = 0; t < s - 1e-4f; t += 1.0f / 60)
            frame();
    }

    static engine::RecordingAudioBackend& sound() { return *engine::AudioEngine::getInstance()->recorder(); }
    // The files of the effects played so far, in order.
    static std::vector<std::string> effectsPlayed() {
        std::vector<std::string> files;
        for (const engine::AudioCall& call : sound().calls())
            if (call.name == "playEffect")
                files.push_back(call.file);
        return files;
    }

    uitest::Recorder* recorder(const std::string& name) {
        recorders.push_back(engine::RefPtr<uitest::Recorder>(new uitest::Recorder(name, &log)));
        recorders.back()->release();
        return recorders.back().get();
    }
    void listen(engine::Control* control, uitest::Recorder* r) {
        control->addTargetWithActionForControlEvents(r, engine::controlSelector(&uitest::Recorder::onControl),
                                                     0x1FF);
    }
    // Writes the layout source under the package folder; returns the path to read it by.
    std::string put(const std::string& path, const std::string& source) {
        testsupport::writeLayoutSource(temp, "package/" + path, source);
        return path;
    }

    // A white picture of the size in the frame cache under `name`.
    void addFrame(const std::string& name, int width, int height) {
        temp.write("package/frames/" + name, testsupport::asText(testsupport::makePng(width, height)));
        engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage("frames/" + name);
        ASSERT_NE(texture, nullptr);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, width, height)), name);
    }

    engine::Scene* scene = nullptr;
    testsupport::FrameStepper frames;
    std::vector<std::string> log;
    std::vector<engine::RefPtr<uitest::Recorder>> recorders;
};
