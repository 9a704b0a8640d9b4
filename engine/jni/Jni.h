#pragma once
// JNI support: the process's Java VM, the calling thread's environment, static methods found by class path,
// typed calls on them, and texts between Java strings and UTF-8.
//
// Texts cross in standard UTF-8 (through String(byte[], "UTF-8") and getBytes("UTF-8")), never in the JNI's
// modified UTF-8, so characters outside the basic plane and embedded zero bytes survive both ways.
//
// Every call refuses a method whose signature does not match the arguments and result asked for (a mismatch
// would read garbage off the argument list), and clears and logs an exception the Java side leaves, so that
// the next JNI call is made with nothing pending.
#include <jni.h>

#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine::jni {

// The JNI version the library asks for when it is loaded.
constexpr jint kVersion = JNI_VERSION_1_4;

// Keeps the VM for the whole process and returns kVersion; the library's load hook forwards here.
jint onLoad(JavaVM* vm);
// Tests set the VM directly (null forgets it).
void setJavaVM(JavaVM* vm);
JavaVM* javaVM();

// The calling thread's environment. A thread the VM does not know yet is attached, and detached again when
// the thread ends. Null when no VM is kept or the VM refuses the thread.
JNIEnv* currentEnv();

// Owns one local reference and deletes it when it goes. Threads attached from native code have no Java frame
// that would free local references, so every one the engine makes is held this way.
template <typename T> class LocalRef {
public:
    LocalRef() = default;
    LocalRef(JNIEnv* env, T ref) : m_env(env), m_ref(ref) {}
    LocalRef(LocalRef&& other) noexcept : m_env(other.m_env), m_ref(other.release()) {}
    LocalRef& operator=(LocalRef&& other) noexcept {
        if (this != &other) {
            reset();
            m_env = other.m_env;
            m_ref = other.release();
        }
        return *this;
    }
    LocalRef(const LocalRef&) = delete;
    LocalRef& operator=(const LocalRef&) = delete;
    ~LocalRef() { reset(); }

    T get() const { return m_ref; }
    T release() {
        T ref = m_ref;
        m_ref = nullptr;
        return ref;
    }
    void reset() {
        if (m_ref && m_env)
            m_env->DeleteLocalRef(m_ref);
        m_ref = nullptr;
    }
    explicit operator bool() const { return m_ref != nullptr; }

private:
    JNIEnv* m_env = nullptr;
    T m_ref = nullptr;
};

// A static method found on the calling thread: its environment, its class (a local reference it owns) and
// its id. Empty when the look-up failed. Use it on the thread that found it.
class StaticMethod {
public:
    StaticMethod() = default;
    StaticMethod(JNIEnv* env, jclass cls, jmethodID id, std::string name, std::string signature);
    StaticMethod(StaticMethod&& other) noexcept;
    StaticMethod& operator=(StaticMethod&& other) noexcept;

    explicit operator bool() const { return m_id != nullptr; }
    JNIEnv* env() const { return m_env; }
    jclass cls() const { return m_class.get(); }
    jmethodID id() const { return m_id; }
    // "class/path.method" for log lines.
    const std::string& name() const { return m_name; }
    const std::string& signature() const { return m_signature; }

private:
    JNIEnv* m_env = nullptr;
    LocalRef<jclass> m_class;
    jmethodID m_id = nullptr;
    std::string m_name;
    std::string m_signature;
};

// Looks a static method up by class path (slash form), name and signature. A missing VM, class or method is
// logged and gives an empty StaticMethod; no Java exception is left pending.
StaticMethod findStaticMethod(const char* classPath, const char* name, const char* signature);

// A Java string as UTF-8; null gives "".
std::string toString(JNIEnv* env, jstring text);
// A new local Java string from UTF-8 (bytes that are not UTF-8 become U+FFFD). Null when the VM cannot make
// it; the failure is logged and nothing is left pending.
jstring toJava(JNIEnv* env, const std::string& text);

namespace detail {

// One argument on its way to Java: the code of the parameter it fits ('I', 'J', 'F', 'D', 'Z'; 'S' for a
// java.lang.String; 'O' for any reference) and the value passed in the call.
template <typename T, typename = void> struct Arg;

template <typename T>
struct Arg<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) <= 4>> {
    static constexpr char code = 'I';
    Arg(JNIEnv*, T v) : value(static_cast<jint>(v)) {}
    jint get() const { return value; }
    bool ok() const { return true; }
    jint value;
};

template <typename T>
struct Arg<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && sizeof(T) == 8>> {
    static constexpr char code = 'J';
    Arg(JNIEnv*, T v) : value(static_cast<jlong>(v)) {}
    jlong get() const { return value; }
    bool ok() const { return true; }
    jlong value;
};

template <> struct Arg<bool> {
    static constexpr char code = 'Z';
    Arg(JNIEnv*, bool v) : value(v ? JNI_TRUE : JNI_FALSE) {}
    jboolean get() const { return value; }
    bool ok() const { return true; }
    jboolean value;
};

template <> struct Arg<float> {
    static constexpr char code = 'F';
    Arg(JNIEnv*, float v) : value(v) {}
    jdouble get() const { return value; } // float travels promoted through the argument list
    bool ok() const { return true; }
    jfloat value;
};

template <> struct Arg<double> {
    static constexpr char code = 'D';
    Arg(JNIEnv*, double v) : value(v) {}
    jdouble get() const { return value; }
    bool ok() const { return true; }
    jdouble value;
};

template <> struct Arg<std::string> {
    static constexpr char code = 'S';
    Arg(JNIEnv* env, const std::string& text) : ref(env, toJava(env, text)) {}
    jstring get() const { return ref.get(); }
    bool ok() const { return static_cast<bool>(ref); }
    LocalRef<jstring> ref;
};

template <> struct Arg<const char*> : Arg<std::string> {
    Arg(JNIEnv* env, const char* text) : Arg<std::string>(env, std::string(text ? text : "")) {}
};
template <> struct Arg<char*> : Arg<const char*> { using Arg<const char*>::Arg; };

template <> struct Arg<jstring> {
    static constexpr char code = 'S';
    Arg(JNIEnv*, jstring v) : value(v) {}
    jstring get() const { return value; }
    bool ok() const { return true; }
    jstring value;
};

// Any other reference (arrays, objects) fits any reference parameter.
template <typename T>
struct Arg<T,
           std::enable_if_t<std::is_pointer_v<T> && std::is_base_of_v<_jobject, std::remove_pointer_t<T>> &&
                            !std::is_same_v<T, jstring>>> {
    static constexpr char code = 'O';
    Arg(JNIEnv*, T v) : value(v) {}
    jobject get() const { return value; }
    bool ok() const { return true; }
    jobject value;
};

template <typename T> using ArgOf = Arg<std::decay_t<T>>;

// True when the method was found and its signature takes these argument codes and returns `result` ('V',
// 'I', 'J', 'F', 'Z', 'S' for a java.lang.String); otherwise logs the refusal.
bool accepts(const StaticMethod& method, const char* codes, char result);
// Clears and logs an exception pending after `what`; true when there was one.
bool clearPending(JNIEnv* env, const std::string& what);

template <typename Result, char Code, typename Invoke, typename... Args>
std::optional<Result> call(const StaticMethod& method, Invoke invoke, const Args&... args) {
    static constexpr char codes[] = {ArgOf<Args>::code..., '\0'};
    if (!accepts(method, codes, Code))
        return std::nullopt;
    JNIEnv* env = method.env();
    std::tuple<ArgOf<Args>...> passed(ArgOf<Args>(env, args)...);
    bool ready = std::apply([](const auto&... a) { return (true && ... && a.ok()); }, passed);
    if (!ready)
        return std::nullopt;
    Result result = std::apply(
        [&](const auto&... a) { return invoke(env, method.cls(), method.id(), a.get()...); }, passed);
    if (clearPending(env, method.name()))
        return std::nullopt;
    return result;
}

} // namespace detail

// Typed calls of a found static method. Each gives nothing (false for void) when the method is empty, when
// its signature does not fit the arguments and result, or when the Java side threw.
template <typename... Args> bool callVoid(const StaticMethod& method, const Args&... args) {
    auto done = detail::call<bool, 'V'>(
        method,
        [](JNIEnv* env, jclass cls, jmethodID id, auto... a) {
            env->CallStaticVoidMethod(cls, id, a...);
            return true;
        },
        args...);
    return done.has_value();
}

template <typename... Args> std::optional<jint> callInt(const StaticMethod& method, const Args&... args) {
    return detail::call<jint, 'I'>(
        method,
        [](JNIEnv* env, jclass cls, jmethodID id, auto... a) {
            return env->CallStaticIntMethod(cls, id, a...);
        },
        args...);
}

template <typename... Args> std::optional<jlong> callLong(const StaticMethod& method, const Args&... args) {
    return detail::call<jlong, 'J'>(
        method,
        [](JNIEnv* env, jclass cls, jmethodID id, auto... a) {
            return env->CallStaticLongMethod(cls, id, a...);
        },
        args...);
}

template <typename... Args> std::optional<jfloat> callFloat(const StaticMethod& method, const Args&... args) {
    return detail::call<jfloat, 'F'>(
        method,
        [](JNIEnv* env, jclass cls, jmethodID id, auto... a) {
            return env->CallStaticFloatMethod(cls, id, a...);
        },
        args...);
}

template <typename... Args> std::optional<bool> callBoolean(const StaticMethod& method, const Args&... args) {
    return detail::call<bool, 'Z'>(
        method,
        [](JNIEnv* env, jclass cls, jmethodID id, auto... a) {
            return env->CallStaticBooleanMethod(cls, id, a...) == JNI_TRUE;
        },
        args...);
}

// A null Java result gives "".
template <typename... Args>
std::optional<std::string> callString(const StaticMethod& method, const Args&... args) {
    auto result = detail::call<jobject, 'S'>(
        method,
        [](JNIEnv* env, jclass cls, jmethodID id, auto... a) {
            return env->CallStaticObjectMethod(cls, id, a...);
        },
        args...);
    if (!result)
        return std::nullopt;
    LocalRef<jstring> text(method.env(), static_cast<jstring>(*result));
    return toString(method.env(), text.get());
}

} // namespace engine::jni
