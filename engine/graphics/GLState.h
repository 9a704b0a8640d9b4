#pragma once
// The GL error state. Headless there is no GL: the pending error is 0 unless
// a test sets one. With a pixel back end the GL's own error is read once no
// error set by hand is pending. Reading it clears it, as a GL error query does.
namespace engine {

// GL's own codes, for tests and log lines.
enum : unsigned int {
    GL_ERROR_NONE = 0,
    GL_ERROR_INVALID_ENUM = 0x0500,
    GL_ERROR_INVALID_VALUE = 0x0501,
    GL_ERROR_INVALID_OPERATION = 0x0502,
    GL_ERROR_OUT_OF_MEMORY = 0x0505,
};

// The pending error, then none.
unsigned int getGLError();
void setGLError(unsigned int code);
// The GL's own query, installed by a pixel back end while it exists; null removes it.
void setGLErrorSource(unsigned int (*source)());

} // namespace engine
