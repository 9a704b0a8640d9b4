#pragma once
// A running scene for the scroll and table view tests, with frames stepped by
// the manual clock and touches injected through the GL view.
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineReset.h"
#include "support/FrameStepper.h"
#include "support/TouchInjector.h"

namespace scrolltest {

constexpr float kFrame = 1.0f / 60;

// Records the offset at every scroll notification and counts the zooms.
class OffsetRecorder : public engine::ScrollViewDelegate {
public:
    void scrollViewDidScroll(engine::ScrollView* view) override {
        offsets.push_back(view->getContentOffset());
    }
    void scrollViewDidZoom(engine::ScrollView* view) override {
        (void)view;
        ++zooms;
    }
    std::vector<engine::Point> offsets;
    int zooms = 0;
};

class ScrollTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        useWindow(960, 640);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        frames.step(kFrame);
    }
    // Frames until the content rests (no move running, the offset as in the
    // frame before; a glide moves it by more than a point every frame), at
    // most `limit`; returns how many ran.
    int settle(engine::ScrollView* view, int limit = 600) {
        engine::Point last = view->getContentOffset();
        for (int i = 1; i <= limit; ++i) {
            frames.step(kFrame);
            const engine::Point now = view->getContentOffset();
            if (view->getContainer()->numberOfRunningActions() == 0 && now == last)
                return i;
            last = now;
        }
        return limit;
    }

    engine::Scene* scene = nullptr;
    testsupport::FrameStepper frames;
};

} // namespace scrolltest
