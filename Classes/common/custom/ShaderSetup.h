#pragma once
// The steps every widget with a shader program of its own takes, with the GL
// diagnostics the drawing code writes.
namespace engine {
class ShaderProgram;
class Sprite;
} // namespace engine

// Writes "OpenGL error 0x%04X in %s %s %d" when a GL error is pending.
void logPendingGLError(const char* source, const char* function, int line);

// Sets the program on the sprite (which keeps the only reference the caller
// may drop), binds "a_position" 0, "a_color" 1 and "a_texCoord" 2, links it
// and updates its standard uniforms, checking the GL error state after each
// of the four steps. False when the program does not link.
bool installShaderProgram(engine::Sprite* sprite, engine::ShaderProgram* program, const char* source,
                          const char* function);
