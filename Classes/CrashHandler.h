#pragma once
// Reports a native crash to the host before the process dies.
//
// The host's class and method are found when the hook is installed: a signal
// handler may not search for classes, it only makes the call. Each hook fires
// once per signal (the default disposition is back as soon as it is entered) and
// then hands the signal to whatever handled it before, so a second crash of the
// same kind ends the process.
#include <csignal>

class CrashHandler {
public:
    // Installs the hook for SIGILL, SIGABRT, SIGBUS, SIGFPE and SIGSEGV and keeps
    // the actions it replaces. Installing again keeps the actions found first.
    static void InitCrashReport();

    static void android_sigaction(int signal, siginfo_t* info, void* context);
};
