/*
 * Installs a shader program on a sprite in a fixed order and logs GL errors after each step, with
 * the caller's source and function names to place them.
 */
#include "common/custom/ShaderSetup.h"

#include "engine/base/Log.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Sprite.h"

void logPendingGLError(const char* source, const char* function, int line) {
    if (unsigned int error = engine::getGLError())
        engine::log("OpenGL error 0x%04X in %s %s %d\n", error, source, function, line);
}

bool installShaderProgram(engine::Sprite* sprite, engine::ShaderProgram* program, const char* source,
                          const char* function) {
    using engine::ShaderProgram;
    sprite->setShaderProgram(program);
    logPendingGLError(source, function, __LINE__);
    // GL applies attribute locations at link time, so the bindings must come before link().
    program->addAttribute(ShaderProgram::kAttributeNamePosition, ShaderProgram::kVertexAttribPosition);
    program->addAttribute(ShaderProgram::kAttributeNameColor, ShaderProgram::kVertexAttribColor);
    program->addAttribute(ShaderProgram::kAttributeNameTexCoord, ShaderProgram::kVertexAttribTexCoords);
    logPendingGLError(source, function, __LINE__);
    const bool linked = program->link();
    logPendingGLError(source, function, __LINE__);
    // Uniform locations exist only once a program is linked, so this follows link().
    program->updateUniforms();
    logPendingGLError(source, function, __LINE__);
    return linked;
}
