/*
 * Connects native threads to the Java VM, finds static methods and guards the calls the header's
 * templates make. The VM is stored once at load; currentEnv turns it into an environment for the
 * calling thread, attaching the thread if needed. findStaticMethod uses that environment and
 * returns a StaticMethod that owns its class reference. Before a call detail::accepts compares the
 * signature with the argument codes, and after it detail::clearPending removes and logs any
 * exception.
 */
#include "engine/jni/Jni.h"

#include <atomic>
#include <climits>

#include "engine/base/Log.h"

namespace engine::jni {

namespace {

// Atomic because any thread may ask for the VM while another sets it.
std::atomic<JavaVM*> g_vm{nullptr};

// Detaches, when its thread ends, a thread that currentEnv attached; a thread that ends attached leaves
// the VM waiting for it at shutdown.
struct ThreadAttachment {
    // Stays null on threads that currentEnv did not attach, such as Java's own, so their end
    // detaches nothing.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm)
            vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

const char* const kStringClass = "java/lang/String";
const char* const kStringDescriptor = "Ljava/lang/String;";

// Skips one field descriptor at `p`; null when it is malformed.
const char* skipDescriptor(const char* p) {
    // Array brackets belong to the type after them: for "[[I)" the result points at the ")".
    while (*p == '[')
        ++p;
    if (*p == 'L') {
        while (*p && *p != ';')
            ++p;
        return *p == ';' ? p + 1 : nullptr;
    }
    switch (*p) {
    case 'B':
    case 'C':
    case 'D':
    case 'F':
    case 'I':
    case 'J':
    case 'S':
    case 'Z':
        return p + 1;
    // 'V' ends here too, since void is no parameter type; accepts handles it as a result. So does
    // ")", which is how a call with too many arguments is caught.
    default:
        return nullptr;
    }
}

// Whether the descriptor [begin, end) takes a value of `code` (see detail::Arg).
bool fits(const char* begin, const char* end, char code) {
    std::string d(begin, end);
    // Tested first because the code 'S' means a String, while 'S' in a descriptor is Java's short.
    if (code == 'S')
        return d == kStringDescriptor;
    if (code == 'O')
        return d[0] == 'L' || d[0] == '[';
    // Primitive types must match exactly. A C++ short has the code 'I', so it does not fit a Java
    // short parameter.
    return d.size() == 1 && d[0] == code;
}

} // namespace

jint onLoad(JavaVM* vm) {
    setJavaVM(vm);
    return kVersion;
}

void setJavaVM(JavaVM* vm) {
    g_vm.store(vm);
}

JavaVM* javaVM() {
    return g_vm.load();
}

JNIEnv* currentEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm)
        return nullptr;
    JNIEnv* env = nullptr;
    jint rc = vm->GetEnv(reinterpret_cast<void**>(&env), kVersion);
    // Java threads and threads attached earlier leave here, without touching t_attachment.
    if (rc == JNI_OK)
        return env;
    if (rc != JNI_EDETACHED) {
        log("JNI: the Java VM refuses version 1.4 (%d)", static_cast<int>(rc));
        return nullptr;
    }
    rc = vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr);
    if (rc != JNI_OK || !env) {
        log("JNI: could not attach the thread to the Java VM (%d)", static_cast<int>(rc));
        return nullptr;
    }
    // Reached only after this function attached the thread, which makes the thread's end
    // responsible for detaching it.
    t_attachment.vm = vm;
    return env;
}

StaticMethod::StaticMethod(JNIEnv* env, jclass cls, jmethodID id, std::string name, std::string signature)
    : m_env(env), m_class(env, cls), m_id(id), m_name(std::move(name)), m_signature(std::move(signature)) {}

StaticMethod::StaticMethod(StaticMethod&& other) noexcept
    : m_env(other.m_env), m_class(std::move(other.m_class)), m_id(other.m_id),
      m_name(std::move(other.m_name)), m_signature(std::move(other.m_signature)) {
    // The id alone decides whether a StaticMethod counts as found, and a moved raw pointer keeps
    // its value, so the source is emptied by hand.
    other.m_id = nullptr;
}

StaticMethod& StaticMethod::operator=(StaticMethod&& other) noexcept {
    if (this != &other) {
        m_env = other.m_env;
        m_class = std::move(other.m_class);
        m_id = other.m_id;
        m_name = std::move(other.m_name);
        m_signature = std::move(other.m_signature);
        other.m_id = nullptr;
    }
    return *this;
}

StaticMethod findStaticMethod(const char* classPath, const char* name, const char* signature) {
    if (!classPath || !name || !signature) {
        log("JNI: static method look-up without a class, name or signature");
        return {};
    }
    JNIEnv* env = currentEnv();
    if (!env) {
        log("JNI: no Java VM for %s.%s %s", classPath, name, signature);
        return {};
    }
    // A look-up made with an exception pending has undefined results.
    detail::clearPending(env, "an earlier Java call");
    LocalRef<jclass> cls(env, env->FindClass(classPath));
    if (!cls) {
        // A failed FindClass leaves a Java exception pending, which must go before the next JNI
        // call.
        env->ExceptionClear();
        log("JNI: class %s not found", classPath);
        return {};
    }
    jmethodID id = env->GetStaticMethodID(cls.get(), name, signature);
    if (!id) {
        env->ExceptionClear();
        log("JNI: static method %s.%s %s not found", classPath, name, signature);
        return {};
    }
    // release hands the class reference to the StaticMethod; without it the reference would be
    // deleted on return while the method still held it.
    return StaticMethod(env, cls.release(), id, std::string(classPath) + "." + name, signature);
}

std::string toString(JNIEnv* env, jstring text) {
    if (!env || !text)
        return {};
    LocalRef<jclass> cls(env, env->GetObjectClass(text));
    // Each step from here runs only if the one before gave a result, so no JNI call is made over a
    // pending exception and one check after the chain is enough.
    jmethodID getBytes = cls ? env->GetMethodID(cls.get(), "getBytes", "(Ljava/lang/String;)[B") : nullptr;
    LocalRef<jstring> charset(env, getBytes ? env->NewStringUTF("UTF-8") : nullptr);
    LocalRef<jbyteArray> bytes(
        env,
        charset ? static_cast<jbyteArray>(env->CallObjectMethod(text, getBytes, charset.get())) : nullptr);
    // clearPending stands first so that it runs even when bytes is null; the other order would
    // leave the exception pending.
    if (detail::clearPending(env, "a Java string's UTF-8 bytes") || !bytes)
        return {};
    jsize length = env->GetArrayLength(bytes.get());
    std::string out(static_cast<std::size_t>(length), '\0');
    if (length > 0)
        env->GetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<jbyte*>(&out[0]));
    return out;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    if (!env)
        return nullptr;
    // jsize is a signed 32-bit count, so a longer text would not survive the cast below.
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        log("JNI: a text of %zu bytes is too long for a Java string", text.size());
        return nullptr;
    }
    jsize length = static_cast<jsize>(text.size());
    LocalRef<jclass> cls(env, env->FindClass(kStringClass));
    jmethodID init = cls ? env->GetMethodID(cls.get(), "<init>", "([BLjava/lang/String;)V") : nullptr;
    LocalRef<jbyteArray> bytes(env, init ? env->NewByteArray(length) : nullptr);
    if (bytes && length > 0)
        env->SetByteArrayRegion(bytes.get(), 0, length, reinterpret_cast<const jbyte*>(text.data()));
    LocalRef<jstring> charset(env, bytes ? env->NewStringUTF("UTF-8") : nullptr);
    // The new reference belongs to the caller, who has to delete it; detail::Arg does so through a
    // LocalRef.
    jstring out =
        charset ? static_cast<jstring>(env->NewObject(cls.get(), init, bytes.get(), charset.get())) : nullptr;
    if (detail::clearPending(env, "a Java string from UTF-8")) {
        if (out)
            env->DeleteLocalRef(out);
        return nullptr;
    }
    if (!out)
        log("JNI: could not make a Java string of %d bytes", static_cast<int>(length));
    return out;
}

namespace detail {

// Walks the signature and the codes side by side. For "(ILjava/lang/String;)V" with codes "IS" and
// result 'V', the int fits 'I', the String fits 'S', p then stands on ")" and the rest is "V", so
// the call is accepted.
bool accepts(const StaticMethod& method, const char* codes, char result) {
    if (!method)
        return false;
    const std::string& sig = method.signature();
    bool ok = !sig.empty() && sig[0] == '(';
    // For an empty signature this points past the terminator, but ok is already false and keeps it
    // from being read.
    const char* p = sig.c_str() + 1;
    for (const char* c = codes; ok && *c; ++c) {
        const char* next = skipDescriptor(p);
        // A null next makes ok false, which ends the loop before p is read again.
        ok = next && fits(p, next, *c);
        p = next;
    }
    // Fails when the method has more parameters than arguments were given, as p then stands on
    // another descriptor.
    ok = ok && *p == ')';
    if (ok) {
        const char* ret = p + 1;
        if (result == 'V') {
            ok = std::string(ret) == "V";
        } else {
            const char* end = skipDescriptor(ret);
            // The result must be one whole descriptor with nothing after it.
            ok = end && *end == '\0' && fits(ret, end, result);
        }
    }
    if (!ok)
        log("JNI: %s %s not called: it does not fit the arguments or the result", method.name().c_str(),
            sig.c_str());
    return ok;
}

bool clearPending(JNIEnv* env, const std::string& what) {
    if (!env || !env->ExceptionCheck())
        return false;
    // The throwable is fetched before the clear, which would otherwise lose it, and the clear
    // comes before the look-ups below, which may not run with an exception pending.
    LocalRef<jthrowable> thrown(env, env->ExceptionOccurred());
    env->ExceptionClear();
    std::string description = "an exception";
    if (thrown) {
        LocalRef<jclass> cls(env, env->GetObjectClass(thrown.get()));
        jmethodID describe = cls ? env->GetMethodID(cls.get(), "toString", "()Ljava/lang/String;") : nullptr;
        LocalRef<jstring> text(
            env, describe ? static_cast<jstring>(env->CallObjectMethod(thrown.get(), describe)) : nullptr);
        // The throwable's own toString may throw. That second exception is cleared as well, and
        // the log line keeps the plain "an exception".
        if (env->ExceptionCheck()) {
            env->ExceptionClear();
        } else if (text) {
            description = toString(env, text.get());
        }
    }
    log("JNI: %s threw %s", what.c_str(), description.c_str());
    return true;
}

} // namespace detail

} // namespace engine::jni
