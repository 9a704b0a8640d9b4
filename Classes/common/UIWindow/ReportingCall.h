#pragma once
// The registry's functions never let an exception out: each runs its body
// through reportingCall, which reports a throw through MyAssert with the
// function's name and answers the function's failure value instead.
#include "common/utils/MyAssert.h"

template <class Result, class Body>
Result reportingCall(const char* file, long line, const char* function, Result failure, Body&& body) {
    try {
        return body();
    } catch (...) {
        MyAssert(file, line, function, "FALSE", "");
        return failure;
    }
}
