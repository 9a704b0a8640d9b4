#include "CrashHandler.h"

#include <jni.h>
#include <unistd.h>

#include <cstring>

#include "common/utils/SDK_Tlatform.h"
#include "data/StaticVariable.h"
#include "engine/base/Log.h"
#include "engine/jni/Jni.h"

namespace {

const int kSignals[] = {SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV};

// The actions the hook replaced, by signal number.
struct sigaction s_oldActions[NSIG];

// What the handler calls: found at install time, read in signal context.
JavaVM* s_vm = nullptr;
jclass s_hostClass = nullptr; // a global reference
jmethodID s_onNativeCrashed = nullptr;

void findHost() {
    const std::string& classPath = SDK_Tlatform::getTlatform()->m_strPlatformClass;
    JNIEnv* env = engine::jni::currentEnv();
    if (!env)
        return;
    if (s_hostClass) {
        env->DeleteGlobalRef(s_hostClass);
        s_hostClass = nullptr;
        s_onNativeCrashed = nullptr;
    }
    if (classPath.empty())
        return;
    engine::jni::StaticMethod method =
        engine::jni::findStaticMethod(classPath.c_str(), "onNativeCrashed", "(II)V");
    if (!method)
        return;
    s_hostClass = static_cast<jclass>(env->NewGlobalRef(method.cls()));
    s_onNativeCrashed = s_hostClass ? method.id() : nullptr;
    s_vm = engine::jni::javaVM();
}

void writeLine(const char* text) {
    // The engine log formats and allocates; write(2) is safe in a signal handler.
    ssize_t written = write(STDOUT_FILENO, text, std::strlen(text));
    (void)written;
}

void callHost() {
    if (!s_vm || !s_hostClass || !s_onNativeCrashed)
        return;
    JNIEnv* env = nullptr;
    // Only a thread the VM knows can call it; attaching is not safe here.
    if (s_vm->GetEnv(reinterpret_cast<void**>(&env), engine::jni::kVersion) != JNI_OK || !env)
        return;
    env->CallStaticVoidMethod(s_hostClass, s_onNativeCrashed, static_cast<jint>(StaticVariable::s_nPlayerID),
                              static_cast<jint>(StaticVariable::s_nPlayerLevel));
    if (env->ExceptionCheck())
        env->ExceptionClear();
}

void handToPrevious(int signal, siginfo_t* info, void* context) {
    const struct sigaction& previous = s_oldActions[signal];
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction)
            previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler == SIG_IGN)
        return;
    if (previous.sa_handler == SIG_DFL) {
        // The disposition is the default one again since the handler was
        // entered; a signal that was sent rather than caused by a fault would
        // not come back by itself, so send it again. It stays blocked until the
        // handler returns, then the default action ends the process.
        raise(signal);
        return;
    }
    previous.sa_handler(signal);
}

} // namespace

void CrashHandler::InitCrashReport() {
    engine::log("CrashHandler");
    findHost();
    for (int signal : kSignals) {
        struct sigaction action;
        std::memset(&action, 0, sizeof action);
        action.sa_sigaction = &CrashHandler::android_sigaction;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_SIGINFO | SA_RESETHAND;
        struct sigaction replaced;
        if (sigaction(signal, &action, &replaced) != 0)
            continue;
        // Keeping our own handler as "previous" would call the host twice.
        const bool ours =
            (replaced.sa_flags & SA_SIGINFO) && replaced.sa_sigaction == &CrashHandler::android_sigaction;
        if (!ours)
            s_oldActions[signal] = replaced;
    }
}

void CrashHandler::android_sigaction(int signal, siginfo_t* info, void* context) {
    writeLine("android_sigaction\n");
    if (signal > 0 && signal < NSIG) {
        callHost();
        handToPrevious(signal, info, context);
    }
}
