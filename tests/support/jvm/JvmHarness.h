#pragma once
// The process's one Java VM for tests that cross JNI, started on first use with the stand-in host on its
// class path, and access to the stand-in's configuration and call record (com/vkrm/platform/HostState).
//
// The harness talks to the VM only through UTF-16 (NewString, GetStringRegion) with its own conversion, so
// it checks the engine's UTF-8 conversions rather than repeating them.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <vector>

namespace testsupport {

class Jvm {
public:
    // Starts the VM once per process (the host jar on the class path, plus `extraOptions`) and hands it to
    // the engine's JNI support. Later calls return the running VM and ignore their options. Throws when the
    // VM cannot be created.
    static JavaVM* start(const std::vector<std::string>& extraOptions = {});
    static JavaVM* vm() { return start(); }
    // The calling thread's environment (the thread is attached when needed).
    static JNIEnv* env();
};

// The stand-in host. Keys are HostState's: "channelId", "channelClass", "packageName", "sdPath", "sdSize",
// "appPath", "modelName", "imei", "deviceInfo", "wifi", "networkAvailable", "dpi", "dpiX", "dpiY",
// "memorySize", "loginResult" (the platform login's answer; empty: none), "loginDelayMs". Calls are named
// "Class.method", e.g. "VkPlatform.RechargePlaform"; each call reads as "Class.method(args)" with texts in
// double quotes. Failures of the harness throw std::runtime_error.
class HostStandIn {
public:
    // Default answers, no calls recorded, nothing set to throw.
    static void reset();
    static void set(const std::string& key, const std::string& value);
    static std::string get(const std::string& key);
    // The named method records its call and then throws an IllegalStateException.
    static void setThrowing(const std::string& method, bool on = true);

    static void clearCalls();
    // Off, calls are answered but not recorded (as in the launcher); reset() turns recording back on.
    static void setRecording(bool on);
    static int callCount();
    static std::vector<std::string> calls();
    static int count(const std::string& method);
    static std::string callName(int call);
    static int argCount(int call);
    static int argInt(int call, int arg);
    static long long argLong(int call, int arg);
    static float argFloat(int call, int arg);
    static std::string argString(int call, int arg);
    static std::u16string argUtf16(int call, int arg);
};

// UTF-8 and UTF-16 without the VM, for checking what crossed it.
std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

// Base fixture of tests that cross JNI: the VM is running and kept by the engine, and the stand-in host
// starts from its defaults.
class JvmTest : public ::testing::Test {
protected:
    void SetUp() override;
};

} // namespace testsupport
