#pragma once
// Puts every engine singleton back to its start state, in a fixed order.
#include <gtest/gtest.h>

namespace testsupport {

// Director (scenes, scheduler, action manager), GL view, Lua, HTTP client,
// audio, input method, file utilities, posted functions, then the auto-release pool. Other
// areas add their own steps here.
void resetEngine();

// A test that starts and ends with a clean engine.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { resetEngine(); }
    void TearDown() override { resetEngine(); }
    // Attaches the shared GL view with this frame size (and no design resolution).
    static void useWindow(float width, float height);
};

} // namespace testsupport
