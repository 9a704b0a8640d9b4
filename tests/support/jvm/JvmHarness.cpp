/*
 * Runs one Java VM inside the test process and turns C++ calls into static calls on a Java class.
 * Jvm::start creates the VM under a once-flag and keeps it in a global, and Jvm::env gives the
 * calling thread its JNI environment. A HostCall builds on that: it opens a local reference frame,
 * looks up class and method, and done() turns a pending Java exception into a C++ one. Java
 * references die with the HostCall, so results are converted to C++ values before it ends. The UTF
 * converters at the end carry text both ways without the VM.
 */
#include "support/jvm/JvmHarness.h"

#include <cstdlib>
#include <mutex>
#include <stdexcept>

#include "engine/jni/Jni.h"

namespace testsupport {

namespace {

const char* const kHostState = "com/vkrm/platform/HostState";

// Written only inside the call_once in start(); null until the VM has been created.
JavaVM* g_vm = nullptr;
std::once_flag g_started;

// The GL driver keeps a disk cache of the shaders it compiles, under the user's home unless told otherwise.
// The tests that cross JNI draw too (the game's display, the launcher's natives): they run the driver without
// it, as the launcher does, so nothing of theirs is written under the home. Set when the harness loads,
// before any test opens a display.
const bool g_driverCacheOff = [] {
    // A cache folder named in the environment wins: the driver then keeps its cache there and
    // nothing is switched off.
    if (!std::getenv("MESA_SHADER_CACHE_DIR"))
        ::setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
    // The value itself carries nothing; the constant exists so that the lambda runs during static
    // initialization.
    return true;
}();

// Frees every local reference a harness call makes: the main thread has no Java frame that would.
class Frame {
public:
    explicit Frame(JNIEnv* env) : m_env(env) {
        // When the push fails the constructor throws, so the destructor does not run and no frame
        // is popped that was not pushed.
        if (m_env->PushLocalFrame(32) != JNI_OK)
            throw std::runtime_error("JVM harness: no local frame");
    }
    // Passing null carries no reference out to the outer frame, so a jstring or jclass obtained
    // inside is invalid from here on. JNI allows this call while an exception is pending.
    ~Frame() { m_env->PopLocalFrame(nullptr); }
    // A copy would pop the same frame twice.
    Frame(const Frame&) = delete;
    Frame& operator=(const Frame&) = delete;

private:
    JNIEnv* m_env;
};

// Has to follow a JNI call that may throw before the next ordinary one, since most JNI functions
// must not be called with an exception pending.
void check(JNIEnv* env, const std::string& what) {
    if (env->ExceptionCheck()) {
        env->ExceptionDescribe(); // prints and clears
        throw std::runtime_error("JVM harness: " + what + " threw");
    }
}

// NewStringUTF would expect Java's modified UTF-8, which encodes characters above U+FFFF
// differently, so the text goes in as UTF-16. The result is a local reference that belongs to the
// caller's open frame.
jstring javaText(JNIEnv* env, const std::string& text) {
    std::u16string utf16 = utf8ToUtf16(text);
    jstring s =
        env->NewString(reinterpret_cast<const jchar*>(utf16.data()), static_cast<jsize>(utf16.size()));
    check(env, "NewString");
    return s;
}

// A null Java string and an empty one both come back as an empty string.
std::u16string utf16Of(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    jsize length = env->GetStringLength(text);
    std::u16string out(static_cast<std::size_t>(length), u'\0');
    if (length > 0)
        env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(&out[0]));
    check(env, "GetStringRegion");
    return out;
}

// One call of a HostState static method: the environment, a local frame for its references, the class and
// the method. done() turns a Java exception into a harness failure.
struct HostCall {
    HostCall(const char* name, const char* signature) : env(Jvm::env()), frame(env), what(name) {
        // With no Java method on the stack FindClass uses the system class loader, which is why
        // the jar has to be on java.class.path.
        cls = env->FindClass(kHostState);
        check(env, kHostState);
        if (!cls)
            throw std::runtime_error("JVM harness: the stand-in host is not on the class path");
        // The signature must match the Java method exactly. If it does not, the VM raises
        // NoSuchMethodError and check() reports it under the method's name.
        id = env->GetStaticMethodID(cls, name, signature);
        check(env, std::string("HostState.") + name);
    }
    void done() const { check(env, std::string("HostState.") + what); }

    // The member order matters: env is initialized before frame, whose constructor already uses
    // it.
    JNIEnv* env;
    Frame frame;
    const char* what;
    jclass cls = nullptr;
    jmethodID id = nullptr;
};

// The arguments travel through C varargs, so the compiler does not compare them with the
// signature; "(II)I" needs exactly two jint values.
template <typename... Args> void callVoid(const char* name, const char* sig, Args... args) {
    HostCall c(name, sig);
    c.env->CallStaticVoidMethod(c.cls, c.id, args...);
    c.done();
}

template <typename... Args> jint callInt(const char* name, const char* sig, Args... args) {
    HostCall c(name, sig);
    jint out = c.env->CallStaticIntMethod(c.cls, c.id, args...);
    c.done();
    return out;
}

template <typename... Args> std::u16string callText(const char* name, const char* sig, Args... args) {
    HostCall c(name, sig);
    auto text = static_cast<jstring>(c.env->CallStaticObjectMethod(c.cls, c.id, args...));
    c.done();
    // The text is read while c is still alive, because its frame owns the reference, and after
    // done(), because no exception may be pending.
    return utf16Of(c.env, text);
}

} // namespace

JavaVM* Jvm::start(const std::vector<std::string>& extraOptions) {
    // If the lambda throws, the flag stays unset and the next call tries again.
    std::call_once(g_started, [&] {
        // Owns the characters the option structs point into, so it must be complete before the
        // pointers are taken and must outlive JNI_CreateJavaVM.
        std::vector<std::string> texts = {
            std::string("-Djava.class.path=") + GAME_HOST_JAR,
            "-Xcheck:jni", // misuse of JNI fails loudly in tests
            "-Xrs",
            "-Xmx128m",
            "-XX:+UseSerialGC",
            "-XX:TieredStopAtLevel=1",
            "-Djava.awt.headless=true",
        };
        texts.insert(texts.end(), extraOptions.begin(), extraOptions.end());
        std::vector<JavaVMOption> options(texts.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            options[i].optionString = &texts[i][0];
            options[i].extraInfo = nullptr;
        }
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(options.size());
        args.options = options.data();
        // An option the VM does not know makes creation fail instead of being skipped.
        args.ignoreUnrecognized = JNI_FALSE;
        JNIEnv* env = nullptr;
        jint rc = JNI_CreateJavaVM(&g_vm, reinterpret_cast<void**>(&env), &args);
        if (rc != JNI_OK) {
            g_vm = nullptr;
            throw std::runtime_error("JVM harness: JNI_CreateJavaVM failed with " + std::to_string(rc));
        }
        engine::jni::setJavaVM(g_vm);
    });
    if (!g_vm)
        throw std::runtime_error("JVM harness: the Java VM did not start");
    return g_vm;
}

JNIEnv* Jvm::env() {
    JavaVM* vm = start();
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_8);
    // The thread that created the VM is already attached. Another thread is attached on its first
    // call and stays so, so its later calls succeed at GetEnv.
    if (rc == JNI_EDETACHED)
        rc = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
    if (rc != JNI_OK || !env)
        throw std::runtime_error("JVM harness: no environment for this thread");
    return env;
}

void HostStandIn::reset() {
    callVoid("reset", "()V");
}

void HostStandIn::set(const std::string& key, const std::string& value) {
    HostCall c("set", "(Ljava/lang/String;Ljava/lang/String;)V");
    c.env->CallStaticVoidMethod(c.cls, c.id, javaText(c.env, key), javaText(c.env, value));
    c.done();
}

std::string HostStandIn::get(const std::string& key) {
    HostCall c("get", "(Ljava/lang/String;)Ljava/lang/String;");
    auto text = static_cast<jstring>(c.env->CallStaticObjectMethod(c.cls, c.id, javaText(c.env, key)));
    c.done();
    return utf16ToUtf8(utf16Of(c.env, text));
}

void HostStandIn::setThrowing(const std::string& method, bool on) {
    HostCall c("setThrowing", "(Ljava/lang/String;Z)V");
    c.env->CallStaticVoidMethod(c.cls, c.id, javaText(c.env, method), static_cast<jboolean>(on));
    c.done();
}

void HostStandIn::clearCalls() {
    callVoid("clearCalls", "()V");
}

void HostStandIn::setRecording(bool on) {
    HostCall c("setRecording", "(Z)V");
    c.env->CallStaticVoidMethod(c.cls, c.id, static_cast<jboolean>(on));
    c.done();
}

int HostStandIn::callCount() {
    return callInt("callCount", "()I");
}

std::vector<std::string> HostStandIn::calls() {
    // The count is taken once, so calls recorded while the loop runs are left out.
    int n = callCount();
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i)
        out.push_back(utf16ToUtf8(callText("call", "(I)Ljava/lang/String;", i)));
    return out;
}

int HostStandIn::count(const std::string& name) {
    HostCall c("count", "(Ljava/lang/String;)I");
    jint n = c.env->CallStaticIntMethod(c.cls, c.id, javaText(c.env, name));
    c.done();
    return n;
}

std::string HostStandIn::callName(int call) {
    return utf16ToUtf8(callText("callName", "(I)Ljava/lang/String;", static_cast<jint>(call)));
}

int HostStandIn::argCount(int call) {
    return callInt("argCount", "(I)I", static_cast<jint>(call));
}

int HostStandIn::argInt(int call, int arg) {
    return callInt("argInt", "(II)I", static_cast<jint>(call), static_cast<jint>(arg));
}

long long HostStandIn::argLong(int call, int arg) {
    HostCall c("argLong", "(II)J");
    jlong v = c.env->CallStaticLongMethod(c.cls, c.id, static_cast<jint>(call), static_cast<jint>(arg));
    c.done();
    return v;
}

float HostStandIn::argFloat(int call, int arg) {
    HostCall c("argFloat", "(II)F");
    jfloat v = c.env->CallStaticFloatMethod(c.cls, c.id, static_cast<jint>(call), static_cast<jint>(arg));
    c.done();
    return v;
}

std::string HostStandIn::argString(int call, int arg) {
    return utf16ToUtf8(argUtf16(call, arg));
}

// Reads the Java method argString without converting, so an unpaired surrogate can still be seen;
// argString() above passes the same text through utf16ToUtf8.
std::u16string HostStandIn::argUtf16(int call, int arg) {
    return callText("argString", "(II)Ljava/lang/String;", static_cast<jint>(call), static_cast<jint>(arg));
}

// The lead byte gives the length and the top bits, and each following byte adds six bits. F0 9F 98
// 80 gives 0x1F600; less 0x10000 that is 0xF600, whose upper ten bits 0x3D and lower ten 0x200
// make the pair D83D DE00.
std::u16string utf8ToUtf16(const std::string& text) {
    std::u16string out;
    std::size_t i = 0;
    while (i < text.size()) {
        auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        unsigned char b = byte(i);
        char32_t cp;
        std::size_t n;
        if (b < 0x80) {
            cp = b;
            n = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            n = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            n = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            n = 4;
        } else {
            // Reached by a continuation byte in lead position, or by a byte from 0xF8 up.
            throw std::invalid_argument("utf8ToUtf16: not UTF-8");
        }
        // Checked before the loop, so byte(i + k) stays inside the text.
        if (i + n > text.size())
            throw std::invalid_argument("utf8ToUtf16: truncated UTF-8");
        for (std::size_t k = 1; k < n; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80)
                throw std::invalid_argument("utf8ToUtf16: not UTF-8");
            cp = (cp << 6) | (byte(i + k) & 0x3F);
        }
        i += n;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// Joins a high surrogate with the low one right after it. An unpaired surrogate is not refused: it
// takes the three-byte branch like any other unit below 0x10000.
std::string utf16ToUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            // U+20AC, for example, becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

void JvmTest::SetUp() {
    // start() hands the VM to the engine only when it creates it, so it is handed over again here
    // for each test.
    engine::jni::setJavaVM(Jvm::vm());
    HostStandIn::reset();
}

} // namespace testsupport
