// The host's shake callback. The host may call it from any thread; the shake
// reaches the scheduler on the GL thread.
#include <jni.h>

#include "common/utils/CCShakeInterface.h"
#include "engine/base/Log.h"
#include "engine/scene/Scheduler.h"

extern "C" JNIEXPORT void JNICALL Java_com_brannoweth_tool_ShakeHandler_shake(JNIEnv*, jclass) {
    engine::log("shake\t\tcallback");
    engine::Scheduler::post([] { CCShakeInterface::shareInstance()->start(); });
}
