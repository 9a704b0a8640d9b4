#pragma once
// The launch against the stand-in host: a per-test device (storage, package
// and writable folders), an empty pack registry, the engine log captured,
// and the signal actions the crash hook replaces put back afterwards, so that
// the test process keeps the Java VM's own handlers.
#include <gtest/gtest.h>
#include <jni.h>

#include <csignal>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "support/TempDir.h"
#include "support/jvm/JvmHarness.h"

// The renderer natives, as the host calls them.
extern "C" {
jint JNI_OnLoad(JavaVM* vm, void* reserved);
void Java_com_vkrm_engine_GameRenderer_start(JNIEnv* env, jclass cls, jint width, jint height);
void Java_com_vkrm_engine_GameRenderer_frame(JNIEnv* env, jclass cls);
void Java_com_vkrm_engine_GameRenderer_pause(JNIEnv* env, jclass cls);
void Java_com_vkrm_engine_GameRenderer_resume(JNIEnv* env, jclass cls);
void Java_com_vkrm_engine_GameRenderer_end(JNIEnv* env, jclass cls);
jboolean Java_com_vkrm_engine_GameRenderer_isEnded(JNIEnv* env, jclass cls);
void Java_com_vkrm_engine_GameRenderer_touchBegan(JNIEnv* env, jclass cls, jint id, jfloat x, jfloat y);
void Java_com_vkrm_engine_GameRenderer_touchesMoved(JNIEnv* env, jclass cls, jintArray ids, jfloatArray xs,
                                                    jfloatArray ys);
void Java_com_vkrm_engine_GameRenderer_touchEnded(JNIEnv* env, jclass cls, jint id, jfloat x, jfloat y);
jboolean Java_com_vkrm_engine_GameRenderer_key(JNIEnv* env, jclass cls, jint keyCode);
jstring Java_com_vkrm_engine_GameRenderer_openDisplay(JNIEnv* env, jclass cls, jint width, jint height,
                                                      jboolean headless);
jboolean Java_com_vkrm_engine_GameRenderer_present(JNIEnv* env, jclass cls);
jboolean Java_com_vkrm_engine_GameRenderer_screenshot(JNIEnv* env, jclass cls, jstring path);
}

namespace launchtest {

// The signals the crash hook takes over.
extern const int kCrashSignals[5];

class LaunchTest : public testsupport::JvmTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The host's renderer start with that surface. Afterwards m_hookInstalled
    // tells whether the crash hook held all its signals, and the signals are
    // handed back to the VM.
    void start(int width = 1280, int height = 720);
    // The save folder the launch derives from the stand-in's storage and package name.
    std::string saveFolder() const;
    // Puts a file in the application package ("assets/..." names).
    void package(const std::string& assetsName, const std::string& content);
    // The bytes of a pack holding one file; with another format version it
    // opens read-only only.
    std::string packBytes(bool otherVersion = false);
    // The engine log lines, in order.
    std::vector<std::string> logLines() const;
    // True when every fragment shows in the log, each on a line after the previous one's.
    bool logShowsInOrder(const std::vector<std::string>& fragments) const;
    // The time of day every clock reading answers.
    void setNow(long long seconds);

    JNIEnv* env() const { return testsupport::Jvm::env(); }

    testsupport::TempDir m_dir;
    std::unique_ptr<engine::LogCapture> m_log;
    bool m_hookInstalled = false;

private:
    struct sigaction m_saved[5];
};

// Whether the crash hook is the signal's current handler.
bool crashHookInstalled(int signal);

} // namespace launchtest
