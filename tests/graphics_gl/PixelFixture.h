#pragma once
// An offscreen GL surface shared by the suite, a GL renderer per test on a
// 64 x 64 frame (design points are pixels, y up), a running scene, and
// probes that read the frame back.
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "../graphics/GraphicsFixture.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/gl/GLRenderer.h"
#include "engine/graphics/gl/GLSurface.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/FrameStepper.h"

struct Pixel {
    int r = 0, g = 0, b = 0, a = 0;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ", " << p.a << ")";
}

// Equal within a small tolerance per channel, for the rasteriser's rounding.
inline bool near(const Pixel& p, int r, int g, int b, int tolerance = 3) {
    return std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance;
}

class PixelTest : public GraphicsTest {
protected:
    static constexpr int kSize = 64;

    static void SetUpTestSuite() { openSurface(); }
    static void TearDownTestSuite() { surface().reset(); }
    static std::unique_ptr<engine::GLSurface>& surface() {
        static std::unique_ptr<engine::GLSurface> instance;
        return instance;
    }
    static std::string& surfaceError() {
        static std::string text;
        return text;
    }
    static void openSurface() {
        surface().reset();
        surface() = engine::createOffscreenSurface(kSize, kSize, &surfaceError());
    }

    void SetUp() override {
        GraphicsTest::SetUp();
        ASSERT_TRUE(surface()) << "no offscreen GL ES 2 context: " << surfaceError();
        useWindow(kSize, kSize);
        renderer = std::make_shared<engine::GLRenderer>();
        engine::Director::getInstance()->setRenderer(renderer);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        GraphicsTest::TearDown();
        renderer.reset();
    }

    // One frame drawn and read back.
    engine::Image frame() {
        stepper.step(1.0f / 60);
        engine::Image image;
        EXPECT_TRUE(renderer->readScreen(&image));
        return image;
    }
    // The pixel at design point (x, y), y up from the frame's bottom.
    static Pixel at(const engine::Image& image, int x, int y) {
        const int row = image.height - 1 - y;
        const uint8_t* p = &image.pixels[(std::size_t(row) * image.width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

    testsupport::FrameStepper stepper;
    std::shared_ptr<engine::GLRenderer> renderer;
    engine::Scene* scene = nullptr;
};
