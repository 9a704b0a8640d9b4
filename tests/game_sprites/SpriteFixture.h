#pragma once
// Map entities on a running scene: a clean engine, client state and
// configuration database per test, a 960 x 640 window, frames registered by
// name in code and a manual clock to step frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/custom/assets/CustomAssetManager.h"
#include "common/utils/LogSystem.h"
#include "common/utils/Utils.h"
#include "data/DataManager.h"
#include "db/DBManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "manager/effect/CBoneAnimatManager.h"
#include "manager/effect/EffectLayer.h"
#include "manager/map/GameMap.h"
#include "manager/sprite/SkillPlayManager.h"
#include "support/EngineReset.h"
#include "support/FixtureDb.h"
#include "support/FrameStepper.h"
#include "support/GameFixture.h"
#include "support/ImageFixtures.h"
#include "support/LabelEffectFont.h"
#include "support/TempDir.h"

class SpriteTest : public testsupport::EngineTest {
protected:
    static constexpr float kStep = 1.0f / 60;

    void SetUp() override {
        EngineTest::SetUp();
        LogSystem::Release();
        testsupport::useGameFolders(temp);
        resetGameState();
        useWindow(960, 640);
        openDb("");
        picture("art.png", 8, 8);
        testsupport::writeLabelEffectFont(temp);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene.get());
        frames.step(0);
    }

    void TearDown() override {
        scene = nullptr;
        resetGameState();
        LogSystem::Release();
        testsupport::leaveGameFolders();
        EngineTest::TearDown();
    }

    static void resetGameState() {
        EffectLayer::purgeSharedEffectLayer();
        GameMap::purgeSharedGameMap();
        SkillPlayManager::destroyInstance();
        // Pooled animations point at rows of the database purged below.
        CBoneAnimatManager::dispose();
        CustomAssetManager::purgeSharedAssetManager();
        DataManager::purgeSharedDataManager();
        DBManager::purgeSharedDBManager();
        engine::AutoreleasePool::instance().drain();
    }

    // The configuration database with the schema and these rows, opened in
    // place of the one open before.
    DBManager* openDb(const std::string& rows) {
        DBManager::purgeSharedDBManager();
        // The game reads a working copy made once; a new package replaces it.
        std::remove(testsupport::workingGameDb().c_str());
        testsupport::FixtureDb::build(testsupport::packagedGameDb(temp), rows);
        return DBManager::getInstance();
    }

    // A picture of that size in the package folder.
    void picture(const std::string& name, int width, int height) {
        temp.write("package/" + name, testsupport::asText(testsupport::makePng(width, height)));
    }

    // A frame of the shared picture under that name.
    static engine::SpriteFrame* addFrame(const std::string& name) {
        engine::Texture2D* art = engine::TextureCache::getInstance()->addImage("art.png");
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(art, engine::Rect(0, 0, 4, 4)), name);
        return engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    }

    // The name of the frame a sprite shows; empty when it shows none.
    static std::string shownFrame(engine::Sprite* sprite) {
        engine::SpriteFrame* frame = sprite ? sprite->displayFrame() : nullptr;
        return frame ? frame->getName() : std::string();
    }

    testsupport::TempDir temp;
    engine::LogCapture capture;
    engine::RefPtr<engine::Scene> scene;
    testsupport::FrameStepper frames;
};
