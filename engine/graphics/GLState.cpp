/*
 * Keeps one pending error code that is cleared on reading, with an optional source function asked
 * only when no code is pending.
 */
#include "engine/graphics/GLState.h"

namespace engine {

namespace {
unsigned int g_pendingError = GL_ERROR_NONE;
unsigned int (*g_source)() = nullptr;
} // namespace

unsigned int getGLError() {
    unsigned int code = g_pendingError;
    g_pendingError = GL_ERROR_NONE;
    if (code == GL_ERROR_NONE && g_source)
        code = g_source();
    return code;
}

void setGLErrorSource(unsigned int (*source)()) {
    g_source = source;
}

void setGLError(unsigned int code) {
    g_pendingError = code;
}

} // namespace engine
