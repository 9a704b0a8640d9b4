#include "engine/graphics/GLState.h"

namespace engine {

namespace {
unsigned int g_pendingError = GL_ERROR_NONE;
} // namespace

unsigned int getGLError() {
    unsigned int code = g_pendingError;
    g_pendingError = GL_ERROR_NONE;
    return code;
}

void setGLError(unsigned int code) {
    g_pendingError = code;
}

} // namespace engine
