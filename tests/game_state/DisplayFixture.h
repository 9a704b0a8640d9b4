#pragma once
// The display mode from a clean start: no stored choice, the asset manager's
// first answer (high definition), the GL view without a frame.
#include <algorithm>
#include <filesystem>

#include "GameStateFixture.h"
#include "engine/io/StoredSettings.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"

class DisplayTest : public GameStateTest {
protected:
    static constexpr const char* kChoiceKey = "idset_12:12";

    static engine::GLView* view() { return engine::GLView::sharedOpenGLView(); }

    static void frame(float width, float height) {
        view()->setFrameSize(width, height);
        engine::Director::getInstance()->setOpenGLView(view());
    }

    static void setHD(bool hd) { CustomAssetManager::sharedAssetManager()->m_bIsHD = hd; }

    // A fresh launch: no choice on file, a new asset manager, a new view.
    void resetDisplay() {
        engine::StoredSettings::getInstance().reset();
        std::filesystem::remove(temp.file(std::string("writable/") + engine::StoredSettings::fileName()));
        CustomAssetManager::purgeSharedAssetManager();
        view()->reset();
        capture.clear();
    }

    static void storeChoice(int choice) {
        engine::StoredSettings::getInstance().setIntegerForKey(kChoiceKey, choice);
        engine::StoredSettings::getInstance().flush();
    }

    // What the settings file holds, read again from the file.
    static int storedChoiceOnFile() {
        engine::StoredSettings::getInstance().reset();
        return engine::StoredSettings::getInstance().getIntegerForKey(kChoiceKey, -1);
    }

    // The mode in force, the frame in landscape and the design size of the
    // mode with the no-border policy.
    static void expectMode(bool hd, float width, float height) {
        EXPECT_EQ(Utils::isHD(), hd);
        EXPECT_FLOAT_EQ(view()->getFrameSize().width, std::max(width, height));
        EXPECT_FLOAT_EQ(view()->getFrameSize().height, std::min(width, height));
        ASSERT_TRUE(view()->hasDesignResolution());
        EXPECT_FLOAT_EQ(view()->getDesignResolutionSize().width, hd ? 1280.0f : 960.0f);
        EXPECT_FLOAT_EQ(view()->getDesignResolutionSize().height, hd ? 720.0f : 540.0f);
        EXPECT_EQ(view()->getResolutionPolicy(), engine::ResolutionPolicy::NoBorder);
    }
};
