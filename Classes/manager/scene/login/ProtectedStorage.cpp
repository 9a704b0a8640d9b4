/*
 * Forwards store, read and remove requests to static Java methods of the host's tool class, and
 * keeps no copy of the values here.
 */
#include "manager/scene/login/ProtectedStorage.h"

#include "engine/jni/Jni.h"

namespace jni = engine::jni;

namespace {
constexpr const char* kToolClass = "com/brannoweth/tool/JniData";
} // namespace

namespace ProtectedStorage {

// The signature must match the Java method: two strings in, nothing out. The result only tells
// whether the call was made.
bool put(const std::string& key, const std::string& value) {
    return jni::callVoid(
        jni::findStaticMethod(kToolClass, "putProtectedValue", "(Ljava/lang/String;Ljava/lang/String;)V"),
        key, value);
}

std::string get(const std::string& key) {
    // A call without a result is turned into empty text, so callers cannot tell it from a stored
    // empty value.
    return jni::callString(jni::findStaticMethod(kToolClass, "getProtectedValue",
                                                 "(Ljava/lang/String;)Ljava/lang/String;"),
                           key)
        .value_or("");
}

bool remove(const std::string& key) {
    return jni::callVoid(jni::findStaticMethod(kToolClass, "removeProtectedValue", "(Ljava/lang/String;)V"),
                         key);
}

} // namespace ProtectedStorage
