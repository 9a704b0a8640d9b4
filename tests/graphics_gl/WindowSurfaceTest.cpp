// The desktop window's GL surface on a virtual display of the test's own: a
// window is only made with its GL ES context current and drawing into it, and
// a display that gives no context gives no window.
#include <gtest/gtest.h>

#include <EGL/egl.h>
#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/graphics/gl/GLSurface.h"
#include "support/VirtualDisplay.h"

namespace {

// DISPLAY for the length of a test.
class DisplayVariable {
public:
    explicit DisplayVariable(const std::string& value) {
        if (const char* old = std::getenv("DISPLAY"))
            m_old = old, m_had = true;
        setenv("DISPLAY", value.c_str(), 1);
    }
    ~DisplayVariable() {
        if (m_had)
            setenv("DISPLAY", m_old.c_str(), 1);
        else
            unsetenv("DISPLAY");
    }

private:
    std::string m_old;
    bool m_had = false;
};

struct Rgba {
    int r, g, b, a;
};

Rgba cleared(float r, float g, float b) {
    glClearColor(r, g, b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char p[4] = {0, 0, 0, 0};
    glReadPixels(5, 7, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

} // namespace

// The window library unloads the display libraries it loaded when its video ends; what they allocated then
// has no module left for the leak check to name, and it is not this program's to free.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

// In a process of its own (the death test's re-run of this program), since the GL library reads where its
// drivers are only once, when a process first asks it for a display.
TEST(WindowSurfaceDeathTest, ADisplayWithoutGlGivesNoWindowAndSaysWhy) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            bool refused = false;
            {
                testsupport::VirtualDisplay display;
                DisplayVariable variable(display.name());
                // No GL driver can be found, as on a machine without any GL.
                setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/vendor.json", 1);
                std::string error;
                const bool made = display.started() &&
                                  engine::createWindowSurface(64, 48, "window test", &error) != nullptr;
                std::fprintf(stderr, "display %s, window %s: %s\n", display.started() ? "up" : "missing",
                             made ? "made" : "refused", error.c_str());
                refused = display.started() && !made && !error.empty();
            }
            std::_Exit(refused ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "display up, window refused: .+");
}

TEST(WindowSurface, DrawsWithItsOwnContextCurrent) {
    testsupport::VirtualDisplay display;
    ASSERT_TRUE(display.started()) << "Xvfb (scripts/install-deps installs it) could not be started";
    DisplayVariable variable(display.name());
    std::string error;
    std::unique_ptr<engine::GLSurface> window = engine::createWindowSurface(64, 48, "window test", &error);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->width(), 64);
    EXPECT_EQ(window->height(), 48);
    ASSERT_NE(eglGetCurrentContext(), EGL_NO_CONTEXT) << "the window's context is current on this thread";
    ASSERT_NE(eglGetCurrentSurface(EGL_DRAW), EGL_NO_SURFACE);
    // GL names what draws: a window without a context has no renderer to name.
    const std::string said = window->describe();
    EXPECT_EQ(said.rfind("window 64x48, ", 0), 0u) << said;
    EXPECT_EQ(said.find('?'), std::string::npos) << said;

    // Each frame's clear lands in the window's buffer and reads back, presented or not.
    const struct {
        float r, g, b;
        int want[3];
    } frames[] = {{1, 0, 0, {255, 0, 0}}, {0, 1, 0, {0, 255, 0}}, {0, 0, 1, {0, 0, 255}}};
    for (const auto& f : frames) {
        const Rgba p = cleared(f.r, f.g, f.b);
        EXPECT_EQ(p.r, f.want[0]);
        EXPECT_EQ(p.g, f.want[1]);
        EXPECT_EQ(p.b, f.want[2]);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        window->present();
    }
    EXPECT_EQ(window->presented(), 3u);
}
