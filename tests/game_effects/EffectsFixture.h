#pragma once
// A clean engine and graphics area per test, pictures and particle files
// written into the package folder, a running scene in a 480 x 320 window and
// frames stepped with exact time steps.
#include <map>
#include <string>

#include "common/custom/assets/CustomAssetManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "graphics/GraphicsFixture.h"
#include "support/FrameStepper.h"

class EffectsTest : public GraphicsTest {
protected:
    void SetUp() override {
        GraphicsTest::SetUp();
        CustomAssetManager::purgeSharedAssetManager();
    }
    void TearDown() override {
        CustomAssetManager::purgeSharedAssetManager();
        GraphicsTest::TearDown();
    }

    engine::Scene* runScene() {
        useWindow(480, 320);
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        stepper.step(0);
        return scene;
    }

    // A picture in the package folder, loaded into the texture cache.
    engine::Texture2D* texture(const std::string& name) {
        png(name, 4, 4);
        return engine::TextureCache::getInstance()->addImage(name);
    }
    // A frame of that name in the frame cache.
    engine::SpriteFrame* frame(const std::string& name) {
        engine::Texture2D* t = texture("frames/" + name);
        engine::SpriteFrame* f = engine::SpriteFrame::createWithTexture(t, engine::Rect(0, 0, 4, 4));
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(f, name);
        return f;
    }

    // A particle description of five particles living half a second, emitting until stopped.
    std::string particleFile(const std::string& name) {
        const std::map<std::string, std::string> entries = {
            {"maxParticles", "<integer>5</integer>"},
            {"particleLifespan", "<real>0.5</real>"},
            {"duration", "<real>-1</real>"},
            {"emitterType", "<integer>0</integer>"},
            {"startParticleSize", "<real>8</real>"},
            {"speed", "<real>10</real>"},
            {"blendFuncSource", "<integer>770</integer>"},
            {"blendFuncDestination", "<integer>771</integer>"},
        };
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
        for (const auto& [key, value] : entries)
            xml += "<key>" + key + "</key>" + value + "\n";
        return put(name, xml + "</dict>\n</plist>\n");
    }

    bool logged(const std::string& fragment) const {
        for (const auto& line : log->lines())
            if (line.text.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    static void drain() { engine::AutoreleasePool::instance().drain(); }

    testsupport::FrameStepper stepper;
};
