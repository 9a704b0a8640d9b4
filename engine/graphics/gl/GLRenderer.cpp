/*
 * Draws nodes and shapes through OpenGL ES 2 by turning them into triangles in CPU memory and
 * joining neighbouring draws that share the same state. Nodes and shapes are turned into vertices,
 * pass through submit, which compares their state with the pending batch, and reach GL in flush.
 * Textures and programs of the engine are mirrored by entries that are rebuilt when the version
 * number changes. Two stacks hold the open render targets and clipping levels, and code that
 * changes the framebuffer, projection, scissor or stencil state flushes first, since pending
 * vertices belong to the old state. A frame's draws belong between beginFrame and endFrame, and
 * begin and end calls for targets and stencils must pair up.
 */
#include "engine/graphics/gl/GLRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/graphics/DrawNode.h"
#include "engine/graphics/GLState.h"
#include "engine/graphics/GpuRelease.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/MotionStreak.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ShaderCache.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Layer.h"

namespace engine {

// The GL side of one engine texture. The version tells whether the upload is still current, and
// the framebuffer and stencil buffer stay 0 until the texture is first used as a render target.
struct GLRenderer::TextureEntry {
    GLuint name = 0; // 0: drawn as nothing
    unsigned int version = 0;
    int width = 0, height = 0;
    // Rendered into: GL keeps its rows bottom to top.
    bool flipped = false;
    GLuint framebuffer = 0;
    GLuint stencil = 0;
    bool cannotBeTarget = false; // reported once; what is drawn into it is dropped

    // Frees the GL objects; only while the context that made them is current.
    void deleteObjects() {
        if (framebuffer)
            glDeleteFramebuffers(1, &framebuffer);
        if (stencil)
            glDeleteRenderbuffers(1, &stencil);
        if (name)
            glDeleteTextures(1, &name);
        // Zeroing the names makes a second call harmless and marks the entry as holding nothing.
        framebuffer = stencil = name = 0;
    }
};

// The GL side of one shader program. A uniform location of -1 means the program has no such
// uniform, and flush then skips setting it.
struct GLRenderer::ProgramEntry {
    GLuint program = 0; // 0: drawn as nothing
    unsigned int version = 0;
    GLint mvp = -1, sampler = -1, alpha = -1;
};

// One level of the render target stack. The entry pointer is borrowed from the texture table,
// which owns it; a discarded level leaves it null with a size of 0.
struct GLRenderer::Target {
    RenderTexture* texture = nullptr; // null: the screen
    TextureEntry* entry = nullptr;
    int width = 0, height = 0;
    bool discard = false; // a target GL cannot draw into: its draws are dropped
};

namespace {

// This equals the depth of the GL_STENCIL_INDEX8 buffers made for render targets, as each clipping
// level takes one bit.
constexpr int kStencilBits = 8;

// Clamping comes first so that values above 1 cannot wrap round in the byte: 1.2 gives 255, and
// 0.5 gives 127.5, which rounds to 128.
uint8_t toByte(float f) {
    return uint8_t(std::lround(std::min(1.0f, std::max(0.0f, f)) * 255.0f));
}

// Points are transformed here on the CPU, so nodes with different transforms can share one batch
// and one projection matrix.
GLRenderer::Vertex vertex(const AffineTransform& t, const Point& p, const Colour4B& c, float u = 0,
                          float v = 0) {
    const Point w = t.apply(p);
    return {w.x, w.y, c.r, c.g, c.b, c.a, u, v};
}

Colour4B bytes(const Colour4F& c) {
    return Colour4B(toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
}

// Orthographic projection of [0, w] x [0, h] (after scale and offset) onto clip space.
void ortho(float* m, float scaleX, float scaleY, float offsetX, float offsetY, float width, float height) {
    // The matrix is stored by columns, as GL expects, with the translation in elements 12 and 13.
    // With scale 2, offset 0 and width 800, x = 400 becomes 2 * 2 * 400 / 800 - 1 = 1, the right
    // edge.
    std::fill(m, m + 16, 0.0f);
    m[0] = 2 * scaleX / width;
    m[5] = 2 * scaleY / height;
    m[10] = -1;
    m[12] = 2 * offsetX / width - 1;
    m[13] = 2 * offsetY / height - 1;
    m[15] = 1;
}

std::string shaderLog(GLuint object, bool program) {
    GLint length = 0;
    program ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one byte is allocated, so an object without a log still gives a terminated buffer.
    // The resize below cuts the text at the first terminator, since the reported length counts it.
    std::string text(std::size_t(std::max(length, 1)), '\0');
    program ? glGetProgramInfoLog(object, length, nullptr, &text[0])
            : glGetShaderInfoLog(object, length, nullptr, &text[0]);
    text.resize(std::strlen(text.c_str()));
    return text;
}

// Answers 0 on failure with the reason in `error`, having deleted the shader itself; a non-zero
// result is the caller's to delete.
GLuint compile(GLenum kind, const std::string& source, std::string* error) {
    GLuint shader = glCreateShader(kind);
    // Fragment shaders written for the engine may leave out the default float
    // precision that GL ES requires of them; give them one ahead of their own
    // text (a later precision statement of theirs still wins). A shader that
    // names its language version must keep that line first, so it is left as is.
    std::string withPrecision;
    if (kind == GL_FRAGMENT_SHADER && source.compare(0, 8, "#version") != 0)
        withPrecision = "precision mediump float;\n" + source;
    const char* text = withPrecision.empty() ? source.c_str() : withPrecision.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        *error =
            (kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + shaderLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Rows bottom to top (as GL reads them) to top to bottom.
void flipRows(std::vector<uint8_t>& pixels, int width, int height) {
    const std::size_t row = std::size_t(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Rows are swapped from the outside in, and the middle row of an odd height stays put: with 5
    // rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = pixels.data() + std::size_t(y) * row;
        uint8_t* b = pixels.data() + std::size_t(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
}

// Reads whichever framebuffer is bound, so the caller binds it and flushes first, and restores the
// current target afterwards.
void readPixels(int width, int height, Image* out) {
    out->width = width;
    out->height = height;
    out->hasAlpha = true;
    out->premultiplied = false;
    out->pixels.assign(std::size_t(width) * std::size_t(height) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out->pixels.data());
    flipRows(out->pixels, width, height);
}

unsigned int readGLError() {
    return glGetError();
}

} // namespace

GLRenderer::GLRenderer() {
    Texture2D::setKeepPixels(true);
    setGLErrorSource(readGLError);
    // The listener just queues ids. The pending batch may still use the object, so the GL side is
    // deleted in releasePending, which the frame functions call after a flush.
    setGpuReleaseListener([this](GpuObject kind, unsigned int id) {
        (kind == GpuObject::Texture ? m_releasedTextures : m_releasedPrograms).push_back(id);
    });
    setUpContext();
}

GLRenderer::~GLRenderer() {
    // The hooks are taken down before the entries go, because the listener captures `this` and
    // would otherwise outlive the renderer.
    setGLErrorSource(nullptr);
    setGpuReleaseListener(nullptr);
    deleteAll();
    Texture2D::setKeepPixels(false);
}

// Sets the state that flush takes for granted, so it has to run once for each new context: the
// vertex arrays are enabled here and later draws just point them at data.
void GLRenderer::setUpContext() {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_maxTextureSize);
    // One white texel stands in when a draw has no texture. Multiplying by white leaves the vertex
    // colour unchanged, so untextured draws use the same path.
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &m_white);
    glBindTexture(GL_TEXTURE_2D, m_white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glEnableVertexAttribArray(ShaderProgram::kVertexAttribPosition);
    glEnableVertexAttribArray(ShaderProgram::kVertexAttribColor);
    glEnableVertexAttribArray(ShaderProgram::kVertexAttribTexCoords);
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// Drops the records without any GL call, as needed when the context they belonged to is gone. The
// batch is reset too, since it points at a program entry that has just been destroyed.
void GLRenderer::forgetAll() {
    m_textures.clear();
    m_programs.clear();
    m_releasedTextures.clear();
    m_releasedPrograms.clear();
    m_reported.clear();
    m_white = 0;
    m_vertices.clear();
    m_batch = Batch();
    m_targets.clear();
    m_stencils.clear();
    m_scissorApplied = false;
}

// The GL context must be current here, because the names are deleted in GL before the records are
// forgotten.
void GLRenderer::deleteAll() {
    for (auto& entry : m_textures)
        entry.second->deleteObjects();
    for (auto& entry : m_programs)
        if (entry.second->program)
            glDeleteProgram(entry.second->program);
    if (m_white)
        glDeleteTextures(1, &m_white);
    forgetAll();
}

// The old names are not deleted: in the new context the same numbers could belong to other
// objects.
void GLRenderer::contextRecreated() {
    forgetAll();
    setUpContext();
}

void GLRenderer::releasePending() {
    // An id without an entry belongs to a texture that was never requested from this renderer, so
    // there is nothing to free.
    for (unsigned int id : m_releasedTextures) {
        auto it = m_textures.find(id);
        if (it == m_textures.end())
            continue;
        it->second->deleteObjects();
        m_textures.erase(it);
    }
    m_releasedTextures.clear();
    for (unsigned int id : m_releasedPrograms) {
        auto it = m_programs.find(id);
        if (it == m_programs.end())
            continue;
        if (it->second->program)
            glDeleteProgram(it->second->program);
        m_programs.erase(it);
    }
    m_releasedPrograms.clear();
}

// --- uploads ---

GLRenderer::TextureEntry* GLRenderer::textureFor(Texture2D* texture) {
    // A new name yields an empty slot, which is filled below. A filled slot with the same version
    // is answered as it is, including one whose upload failed, so a failure is not retried until
    // the texture changes.
    auto& slot = m_textures[texture->getName()];
    if (slot && slot->version == texture->getVersion())
        return slot.get();
    if (slot) {
        // Pending draws may still name the old objects.
        flush();
        slot->deleteObjects();
    }
    // The new entry starts without a framebuffer, so a render texture whose version changes gets
    // another one in beginRenderTarget.
    slot = std::make_unique<TextureEntry>();
    TextureEntry& e = *slot;
    e.version = texture->getVersion();
    e.width = texture->getPixelsWide();
    e.height = texture->getPixelsHigh();
    // An entry with no GL name is still a valid answer; submit drops what would be drawn with it.
    if (e.width <= 0 || e.height <= 0)
        return &e;
    if (e.width > m_maxTextureSize || e.height > m_maxTextureSize) {
        // insert reports true just the first time, so the message appears once per texture name
        // instead of once per draw.
        if (m_reported.insert(texture->getName()).second)
            errorLog("GLRenderer: texture '%s' of %dx%d is over the GL's maximum of %d; it is not drawn",
                     texture->getKey().c_str(), e.width, e.height, m_maxTextureSize);
        return &e;
    }
    const PixelFormat stored = texture->getStoredFormat();
    const std::vector<uint8_t>* pixels = &texture->getPixels();
    std::vector<uint8_t> reread;
    // The size follows the stored format: 100 x 50 pixels of RGB565 at 16 bits take 10000 bytes.
    const std::size_t bytes =
        std::size_t(e.width) * std::size_t(e.height) * (Texture2D::bitsPerPixelForFormat(stored) / 8);
    if (pixels->empty() && texture->hasPixelSource()) {
        // A source that makes the wrong number of bytes gives a blank texture, never a read past them.
        reread = texture->storedPixels();
        if (reread.size() != bytes)
            reread.clear();
        pixels = &reread;
    } else if (pixels->empty() && !texture->getKey().empty()) {
        // Loaded before a pixel back end existed: read the picture again.
        std::vector<unsigned char> data = FileUtils::getInstance().getDataFromFile(texture->getKey());
        Image decoded;
        if (decodeImage(data.data(), data.size(), &decoded, nullptr) && decoded.width == e.width &&
            decoded.height == e.height) {
            reread = stored == PixelFormat::RGBA8888 ? std::move(decoded.pixels)
                                                     : Texture2D::packPixels(decoded.pixels, stored);
            pixels = &reread;
        }
    }
    glGenTextures(1, &e.name);
    glBindTexture(GL_TEXTURE_2D, e.name);
    // GL's default minifying filter wants mipmaps. Level 0 is the one level uploaded here, so the
    // texture would be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // ES 2 samples textures whose sides are not powers of two as black unless both directions
    // clamp to the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are packed tightly. Three RGB565 pixels take 6 bytes, and with GL's default alignment
    // of 4 it would look for the next row at byte 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = stored == PixelFormat::RGB565 ? GL_RGB
                          : stored == PixelFormat::AI88 ? GL_LUMINANCE_ALPHA
                                                        : GL_RGBA;
    const GLenum type = stored == PixelFormat::RGB565     ? GL_UNSIGNED_SHORT_5_6_5
                        : stored == PixelFormat::RGBA4444 ? GL_UNSIGNED_SHORT_4_4_4_4
                                                          : GL_UNSIGNED_BYTE;
    // With no pixels to be had, zeros are uploaded, so the texture starts transparent instead of
    // with undefined contents.
    std::vector<uint8_t> blank;
    if (pixels->empty())
        blank.assign(bytes, 0);
    // ES 2 demands that the internal format equal the format of the data, which is why the same
    // value is passed twice.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), e.width, e.height, 0, format, type,
                 pixels->empty() ? blank.data() : pixels->data());
    if (glGetError() == GL_OUT_OF_MEMORY) {
        errorLog("GLRenderer: no GL memory for texture '%s'; it is not drawn", texture->getKey().c_str());
        glDeleteTextures(1, &e.name);
        e.name = 0;
    }
    // A picture read from a file is read again if the context is made anew;
    // keeping its pixels as well would hold every picture twice.
    if (e.name != 0 && texture->isFromFile())
        texture->releasePixels();
    // The pending batch binds its own texture when it is drawn.
    return &e;
}

GLRenderer::ProgramEntry* GLRenderer::programFor(ShaderProgram* program) {
    // No program means the standard textured one, which is how particles and streaks ask for it.
    // The recursion ends there, since standardProgram passes on non-null programs.
    if (!program)
        return standardProgram(ShaderCache::kPositionTextureColor);
    auto& slot = m_programs[program->getId()];
    if (slot && slot->version == program->getVersion())
        return slot.get();
    if (slot) {
        // The pending batch may point at the entry being replaced.
        flush();
        if (slot->program)
            glDeleteProgram(slot->program);
    }
    slot = std::make_unique<ProgramEntry>();
    ProgramEntry& e = *slot;
    e.version = program->getVersion();
    std::string error;
    GLuint vertex = compile(GL_VERTEX_SHADER, program->getVertexSource(), &error);
    // The fragment shader is compiled after the vertex shader has succeeded, so the error text
    // names the first failure.
    GLuint fragment = vertex ? compile(GL_FRAGMENT_SHADER, program->getFragmentSource(), &error) : 0;
    if (vertex && fragment) {
        e.program = glCreateProgram();
        glAttachShader(e.program, vertex);
        glAttachShader(e.program, fragment);
        // Attribute locations take effect at linking, so they must be bound before it. flush feeds
        // fixed locations, and a program without its own attribute list gets the engine's standard
        // names tied to them.
        if (program->getAttributes().empty()) {
            glBindAttribLocation(e.program, ShaderProgram::kVertexAttribPosition,
                                 ShaderProgram::kAttributeNamePosition);
            glBindAttribLocation(e.program, ShaderProgram::kVertexAttribColor,
                                 ShaderProgram::kAttributeNameColor);
            glBindAttribLocation(e.program, ShaderProgram::kVertexAttribTexCoords,
                                 ShaderProgram::kAttributeNameTexCoord);
        }
        for (const auto& attribute : program->getAttributes())
            glBindAttribLocation(e.program, attribute.second, attribute.first.c_str());
        glLinkProgram(e.program);
        GLint linked = 0;
        glGetProgramiv(e.program, GL_LINK_STATUS, &linked);
        if (!linked) {
            error = "link: " + shaderLog(e.program, true);
            glDeleteProgram(e.program);
            e.program = 0;
        }
    }
    // GL keeps an attached shader alive until its program is deleted, so the shaders can be let go
    // as soon as linking is over.
    if (vertex)
        glDeleteShader(vertex);
    if (fragment)
        glDeleteShader(fragment);
    if (!e.program) {
        // Texture names and program ids share one set of reported numbers; the top bit keeps
        // program 5 apart from texture 5.
        if (m_reported.insert(0x80000000u | program->getId()).second)
            errorLog("GLRenderer: a shader program cannot be used; what it draws is not drawn (%s)",
                     error.c_str());
        // The entry is kept with program 0, so its draws are dropped without compiling the sources
        // again until the version changes.
        return &e;
    }
    e.mvp = glGetUniformLocation(e.program, "u_MVPMatrix");
    e.sampler = glGetUniformLocation(e.program, ShaderProgram::kUniformSampler);
    e.alpha = glGetUniformLocation(e.program, ShaderProgram::kUniformAlphaValue);
    return &e;
}

GLRenderer::ProgramEntry* GLRenderer::standardProgram(const char* key) {
    ShaderProgram* program = ShaderCache::getInstance()->programForKey(key);
    return program ? programFor(program) : nullptr;
}

// --- batching ---

void GLRenderer::syncScissor() {
    bool on = false;
    int box[4] = {0, 0, 0, 0};
    const GLView* view = GLView::sharedOpenGLView();
    // Render targets take their draws whole; the scissor belongs to the screen.
    if (m_targets.empty() && view->isScissorEnabled()) {
        on = true;
        // The rectangle is in design units and GL wants pixels. With scale 2 and a viewport origin
        // of 10, x = 5 and width 20 give edges 20 and 60, so the box starts at 20 and is 40 wide.
        const Rect& r = view->getScissorRect();
        const Rect& port = view->getViewPortRect();
        const float x0 = r.origin.x * view->getScaleX() + port.origin.x;
        const float y0 = r.origin.y * view->getScaleY() + port.origin.y;
        const float x1 = (r.origin.x + r.size.width) * view->getScaleX() + port.origin.x;
        const float y1 = (r.origin.y + r.size.height) * view->getScaleY() + port.origin.y;
        box[0] = int(std::lround(x0));
        box[1] = int(std::lround(y0));
        // Edges are rounded, not the width, so two rectangles that touch still touch in pixels. A
        // negative extent becomes 0, because glScissor rejects it.
        box[2] = std::max(0, int(std::lround(x1)) - box[0]);
        box[3] = std::max(0, int(std::lround(y1)) - box[1]);
    }
    // An unchanged scissor must not flush, or batching would end at each submit.
    if (on == m_scissorApplied && (!on || std::equal(box, box + 4, m_scissorBox)))
        return;
    // Waiting vertices were submitted under the old scissor and have to be drawn before it
    // changes.
    flush();
    m_scissorApplied = on;
    std::copy(box, box + 4, m_scissorBox);
    if (on) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box[0], box[1], box[2], box[3]);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

// Takes whole triangles, three vertices each. Copies them into the pending batch, so the caller's
// array may go away afterwards.
void GLRenderer::submit(ProgramEntry* program, TextureEntry* texture, const BlendFunc& blend,
                        const Vertex* vertices, std::size_t count) {
    if (!program || !program->program || count == 0)
        return;
    // A null texture means plain white, while an entry without a GL name means the upload failed
    // and the draw is dropped.
    if (texture && !texture->name)
        return;
    if (!m_targets.empty() && m_targets.back().discard)
        return;
    // This comes before the batch comparison because it may flush the batch itself.
    syncScissor();
    Batch key;
    key.program = program;
    key.texture = texture ? texture->name : m_white;
    key.src = blend.src;
    key.dst = blend.dst;
    // The threshold is part of the key because flush sets it as one uniform for the whole batch;
    // draws with different thresholds cannot be joined.
    if (!m_stencils.empty() && m_stencils.back().drawingStencil)
        key.alpha = m_stencils.back().alphaThreshold;
    // Order on screen is the order of submission, so a batch grows just while the state stays
    // equal. Sprites using textures A, A, B, A make three draw calls.
    if (!(key == m_batch))
        flush();
    m_batch = key;
    // In the engine v = 0 is the top row, but a texture that was rendered into has its bottom row
    // first, so v = 0.25 is sampled at 0.75.
    const bool flip = texture && texture->flipped;
    for (std::size_t i = 0; i < count; ++i) {
        m_vertices.push_back(vertices[i]);
        if (flip)
            m_vertices.back().v = 1 - m_vertices.back().v;
    }
}

void GLRenderer::submitTextured(ShaderProgram* program, Texture2D* texture, const BlendFunc& blend,
                                std::vector<Vertex>& vertices) {
    ProgramEntry* entry = nullptr;
    // A stencil with a threshold keeps only the pixels above it.
    if (!m_stencils.empty() && m_stencils.back().drawingStencil && m_stencils.back().alphaThreshold < 1)
        entry = standardProgram(ShaderCache::kPositionTextureColorAlphaTest);
    else
        entry = programFor(program);
    // Fetching the texture may flush but touches no program entries, so the program pointer
    // obtained above stays valid.
    TextureEntry* tex = texture ? textureFor(texture) : nullptr;
    submit(entry, tex, blend, vertices.data(), vertices.size());
}

void GLRenderer::submitColoured(const BlendFunc& blend, const std::vector<Vertex>& vertices) {
    submit(standardProgram(ShaderCache::kPositionColor), nullptr, blend, vertices.data(), vertices.size());
}

// Draws with whatever framebuffer, scissor and stencil state is in force at the call. State
// changes therefore come after a flush, not before it.
void GLRenderer::flush() {
    if (m_vertices.empty())
        return;
    ProgramEntry* program = m_batch.program;
    glUseProgram(program->program);
    if (program->mvp >= 0)
        glUniformMatrix4fv(program->mvp, 1, GL_FALSE, m_projection);
    if (program->sampler >= 0)
        glUniform1i(program->sampler, 0);
    if (program->alpha >= 0)
        glUniform1f(program->alpha, m_batch.alpha);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, m_batch.texture);
    glBlendFunc(m_batch.src, m_batch.dst);
    // With no buffer bound, the attribute pointers are addresses in this process. GL reads them
    // during glDrawArrays, so the vertices can be cleared right after it.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    const char* base = reinterpret_cast<const char*>(m_vertices.data());
    glVertexAttribPointer(ShaderProgram::kVertexAttribPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), base);
    // GL_TRUE scales the bytes to the range 0 to 1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(ShaderProgram::kVertexAttribColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          base + offsetof(Vertex, r));
    glVertexAttribPointer(ShaderProgram::kVertexAttribTexCoords, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          base + offsetof(Vertex, u));
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(m_vertices.size()));
    ++m_drawCalls;
    m_vertices.clear();
}

// --- frames and targets ---

void GLRenderer::applyTarget() {
    const GLView* view = GLView::sharedOpenGLView();
    // The innermost target that takes draws; the screen when there is none.
    const Target* target = nullptr;
    // Discarded levels are passed over. Draws cannot reach the framebuffer bound for an outer
    // level, because submit checks the innermost level itself.
    for (auto it = m_targets.rbegin(); it != m_targets.rend() && !target; ++it)
        if (!it->discard)
            target = &*it;
    if (!target || !target->texture) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Size frame = view->getFrameSize();
        // Without a frame size from the view, the current GL viewport serves as the size, which
        // keeps ortho from dividing by zero.
        if (frame.width <= 0 || frame.height <= 0) {
            GLint port[4] = {0, 0, 1, 1};
            glGetIntegerv(GL_VIEWPORT, port);
            frame = Size(float(port[2]), float(port[3]));
        }
        glViewport(0, 0, GLsizei(frame.width), GLsizei(frame.height));
        const Rect& port = view->getViewPortRect();
        // Screen coordinates take in the view's scale and viewport origin, while a render target
        // is drawn one unit to one pixel.
        ortho(m_projection, view->getScaleX(), view->getScaleY(), port.origin.x, port.origin.y, frame.width,
              frame.height);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, target->entry->framebuffer);
        glViewport(0, 0, target->width, target->height);
        ortho(m_projection, 1, 1, 0, 0, float(target->width), float(target->height));
    }
}

void GLRenderer::beginFrame() {
    // Leftover vertices go out before queued objects are deleted, since they may use them.
    flush();
    releasePending();
    m_drawCalls = 0;
    // Targets or clipping levels left open by the previous frame are dropped, so they cannot
    // affect this one.
    m_targets.clear();
    m_stencils.clear();
    m_current = nullptr;
    applyTarget();
    // glClear obeys the scissor and the write masks, so all of them are opened first; otherwise
    // part of the last frame would stay.
    glDisable(GL_SCISSOR_TEST);
    m_scissorApplied = false;
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilMask(0xFF);
    glClearColor(m_clearColour.r, m_clearColour.g, m_clearColour.b, m_clearColour.a);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void GLRenderer::endFrame() {
    flush();
    releasePending();
    m_lastFrameDrawCalls = m_drawCalls;
}

void GLRenderer::beginRenderTarget(RenderTexture* target, bool clear, const Colour4F& clearColour) {
    // What is waiting belongs to the previous target and must be drawn while that is still bound.
    flush();
    Target t;
    t.texture = target;
    Texture2D* texture = target ? target->getTexture() : nullptr;
    TextureEntry* entry = texture ? textureFor(texture) : nullptr;
    // The framebuffer is built on first use and kept in the entry. A texture that failed once is
    // not tried again.
    if (entry && entry->name && !entry->framebuffer && !entry->cannotBeTarget) {
        entry->flipped = true;
        glGenFramebuffers(1, &entry->framebuffer);
        glGenRenderbuffers(1, &entry->stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, entry->stencil);
        // ES 2 needs all attachments of a framebuffer to have the same size, so the stencil buffer
        // takes the texture's.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, entry->width, entry->height);
        glBindFramebuffer(GL_FRAMEBUFFER, entry->framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, entry->name, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, entry->stencil);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            errorLog("GLRenderer: a render texture of %dx%d cannot be drawn into", entry->width,
                     entry->height);
            glDeleteFramebuffers(1, &entry->framebuffer);
            entry->framebuffer = 0;
            entry->cannotBeTarget = true;
        }
    }
    if (!entry || !entry->framebuffer) {
        // Nothing can receive these draws; they must not land on the screen either.
        t.discard = true;
        // The unusable target is pushed all the same, so that the matching endRenderTarget pops
        // this level and not the one outside it.
        m_targets.push_back(t);
        return;
    }
    t.entry = entry;
    t.width = entry->width;
    t.height = entry->height;
    m_targets.push_back(t);
    applyTarget();
    // With a target on the stack this turns the scissor off, so the clear below covers the whole
    // texture.
    syncScissor();
    if (clear) {
        glClearColor(clearColour.r, clearColour.g, clearColour.b, clearColour.a);
        glStencilMask(0xFF);
        glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
}

void GLRenderer::endRenderTarget(RenderTexture* target) {
    (void)target;
    // The flush has to come before the pop, while this target's framebuffer and projection are
    // still in force. The screen's scissor comes back with the next submit.
    flush();
    if (!m_targets.empty())
        m_targets.pop_back();
    applyTarget();
}

bool GLRenderer::readRenderTarget(RenderTexture* target, Image* out) {
    if (!target || !target->getTexture())
        return false;
    flush();
    TextureEntry* entry = textureFor(target->getTexture());
    if (!entry->name)
        return false;
    if (!entry->framebuffer) {
        // Never drawn into: what it holds is what was uploaded.
        std::vector<uint8_t> pixels = target->getTexture()->rgbaPixels();
        out->width = entry->width;
        out->height = entry->height;
        out->pixels = pixels.empty() ? std::vector<uint8_t>(std::size_t(entry->width) * entry->height * 4, 0)
                                     : std::move(pixels);
        return true;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, entry->framebuffer);
    readPixels(entry->width, entry->height, out);
    // Reading bound another framebuffer; this puts back the one that drawing in progress expects.
    applyTarget();
    return true;
}

bool GLRenderer::readScreen(Image* out) {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint port[4] = {0, 0, 0, 0};
    Size frame = GLView::sharedOpenGLView()->getFrameSize();
    if (frame.width <= 0 || frame.height <= 0) {
        glGetIntegerv(GL_VIEWPORT, port);
        frame = Size(float(port[2]), float(port[3]));
    }
    // When neither the view nor GL gives a size, there is nothing to read and `out` is left
    // untouched.
    if (frame.width <= 0 || frame.height <= 0)
        return false;
    readPixels(int(frame.width), int(frame.height), out);
    applyTarget();
    return true;
}

// --- stencil clipping ---
// Each clipping level owns one stencil bit. Its stencil sets the bit where it
// draws; its content is drawn where every enclosing level's bit is set (or
// clear, for inverted levels).

void GLRenderer::beginStencil(Node* clipper, float alphaThreshold, bool inverted) {
    (void)clipper;
    flush();
    StencilLevel level;
    level.inverted = inverted;
    level.alphaThreshold = alphaThreshold;
    // Levels 0 to 7 have a bit and the ninth has none. It is pushed anyway, to keep begin and end
    // paired.
    level.usable = m_stencils.size() < std::size_t(kStencilBits);
    if (!level.usable && m_reported.insert(0xFFFFFFFFu).second)
        errorLog("GLRenderer: clipping nodes nest deeper than %d; the deeper ones do not clip", kStencilBits);
    m_stencils.push_back(level);
    if (!level.usable)
        return;
    // The level's depth picks its bit: the third nested level uses 1 << 2 = 4.
    const GLuint bit = 1u << (m_stencils.size() - 1);
    glEnable(GL_STENCIL_TEST);
    // The mask limits both the clear and the stencil's drawing to this bit, so the bits of
    // enclosing levels survive.
    glStencilMask(bit);
    // The clear ignores the scissor so the whole bit starts empty.
    glDisable(GL_SCISSOR_TEST);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    // The scissor was just switched off behind syncScissor's back. Recording that makes the next
    // submit switch it on again where it is wanted.
    m_scissorApplied = false;
    // With GL_NEVER every fragment fails the test, so no colour is written, and the failure action
    // stores the bit. Fragments that the shader discards reach neither, which is how the alpha
    // threshold shapes the stencil.
    glStencilFunc(GL_NEVER, GLint(bit), bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
}

void GLRenderer::applyStencilContent() {
    // With three levels of which the second is inverted, mask is 7 and ref is 5: content passes
    // where bits 0 and 2 are set and bit 1 is clear.
    GLuint mask = 0, ref = 0;
    for (std::size_t i = 0; i < m_stencils.size(); ++i) {
        if (!m_stencils[i].usable)
            continue;
        mask |= 1u << i;
        if (!m_stencils[i].inverted)
            ref |= 1u << i;
    }
    if (!mask) {
        glDisable(GL_STENCIL_TEST);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    // Content may test the stencil but not write it, or it would alter the shape that clips it.
    glStencilMask(0);
    glStencilFunc(GL_EQUAL, GLint(ref), mask);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

void GLRenderer::beginStencilContent(Node* clipper) {
    (void)clipper;
    flush();
    if (m_stencils.empty())
        return;
    // From here submit and submitTextured no longer apply the threshold, so the content is drawn
    // with its own shaders.
    m_stencils.back().drawingStencil = false;
    applyStencilContent();
}

void GLRenderer::endStencil(Node* clipper) {
    (void)clipper;
    flush();
    if (!m_stencils.empty())
        m_stencils.pop_back();
    // With the level popped, the test goes back to the enclosing levels, or is switched off when
    // none is left.
    applyStencilContent();
}

// --- nodes ---

void GLRenderer::drawNode(Node* node, const AffineTransform& transform) {
    // Remembered for drawShape, which can then use the transform given here instead of asking the
    // node for it.
    m_current = node;
    m_currentTransform = transform;
    if (auto* sprite = dynamic_cast<Sprite*>(node))
        drawSprite(sprite, transform);
    else if (auto* layer = dynamic_cast<ColourLayer*>(node))
        drawColourLayer(layer, transform);
    else if (auto* timer = dynamic_cast<ProgressTimer*>(node))
        drawProgressTimer(timer, transform);
    else if (auto* particles = dynamic_cast<ParticleSystem*>(node))
        drawParticles(particles, transform);
    else if (auto* streak = dynamic_cast<MotionStreak*>(node))
        drawStreak(streak);
}

void GLRenderer::drawSprite(Sprite* sprite, const AffineTransform& t) {
    Texture2D* texture = sprite->getTexture();
    if (!texture)
        return;
    const Quad& q = sprite->getQuad();
    // There is no index buffer, so the two triangles repeat the corners on their shared edge, from
    // bottom right to top left.
    std::vector<Vertex> v = {
        vertex(t, q.bl.position, q.bl.colour, q.bl.u, q.bl.v),
        vertex(t, q.br.position, q.br.colour, q.br.u, q.br.v),
        vertex(t, q.tl.position, q.tl.colour, q.tl.u, q.tl.v),
        vertex(t, q.tl.position, q.tl.colour, q.tl.u, q.tl.v),
        vertex(t, q.br.position, q.br.colour, q.br.u, q.br.v),
        vertex(t, q.tr.position, q.tr.colour, q.tr.u, q.tr.v),
    };
    submitTextured(sprite->getShaderProgram(), texture, sprite->getBlendFunc(), v);
}

void GLRenderer::drawColourLayer(ColourLayer* layer, const AffineTransform& t) {
    const Size& size = layer->getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    const Colour3B& c = layer->getDisplayedColor();
    const uint8_t opacity = layer->getDisplayedOpacity();
    Colour4B corner[4]; // bl, br, tl, tr
    if (auto* gradient = dynamic_cast<GradientLayer*>(layer)) {
        Point u = gradient->getVector();
        const float length = std::sqrt(u.x * u.x + u.y * u.y);
        const float root2 = std::sqrt(2.0f);
        if (length > 0)
            u = Point(u.x / length, u.y / length);
        // Compressed: the far corners reach the end colour whatever the direction.
        if (length > 0 && gradient->isCompressedInterpolation())
            u = Point(u.x * root2 / (std::fabs(u.x) + std::fabs(u.y)),
                      u.y * root2 / (std::fabs(u.x) + std::fabs(u.y)));
        const Colour3B& s = gradient->getStartColor();
        const Colour3B& e = gradient->getEndColor();
        // The layer's own opacity scales both ends of the gradient: an end of 200 under an opacity
        // of 128 gives about 100.
        const float sa = gradient->getStartOpacity() * opacity / 255.0f;
        const float ea = gradient->getEndOpacity() * opacity / 255.0f;
        // Corners are given as directions from the centre, in the order of `corner`, so their
        // product with the vector tells how far along the gradient each one lies.
        const Point corners[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (int i = 0; i < 4; ++i) {
            // 0 where the vector starts, 1 where it ends.
            const float f = length > 0 ? (root2 + corners[i].x * u.x + corners[i].y * u.y) / (2 * root2) : 0;
            // The vector's components add up to at most the root of 2 in size, so f stays between
            // 0 and 1. For a vector pointing down, the bottom corners get 1 and the top ones 0
            // when compressed, but about 0.85 and 0.15 otherwise.
            auto mix = [f](float a, float b) { return uint8_t(std::lround(a + (b - a) * f)); };
            corner[i] = Colour4B(mix(s.r, e.r), mix(s.g, e.g), mix(s.b, e.b), mix(sa, ea));
        }
    } else {
        for (auto& k : corner)
            k = Colour4B(c.r, c.g, c.b, opacity);
    }
    std::vector<Vertex> v = {
        vertex(t, Point(0, 0), corner[0]),           vertex(t, Point(size.width, 0), corner[1]),
        vertex(t, Point(0, size.height), corner[2]), vertex(t, Point(0, size.height), corner[2]),
        vertex(t, Point(size.width, 0), corner[1]),  vertex(t, Point(size.width, size.height), corner[3]),
    };
    submitColoured(layer->getBlendFunc(), v);
}

void GLRenderer::drawProgressTimer(ProgressTimer* timer, const AffineTransform& t) {
    Sprite* sprite = timer->getSprite();
    if (!sprite || !sprite->getTexture() || timer->getPercentage() <= 0)
        return;
    const Quad& q = sprite->getQuad();
    const float x0 = q.bl.position.x, y0 = q.bl.position.y;
    const float w = q.tr.position.x - x0, h = q.tr.position.y - y0;
    if (w <= 0 || h <= 0)
        return;
    // A point of the timer's space with the texture coordinates and colour the quad has there.
    auto at = [&](Point p) {
        // Points are held inside the quad, so rounding in the edge calculation cannot sample
        // beyond the sprite's part of the texture.
        p.x = std::min(x0 + w, std::max(x0, p.x));
        p.y = std::min(y0 + h, std::max(y0, p.y));
        const float fx = (p.x - x0) / w, fy = (p.y - y0) / h;
        // The coordinates are blended between all four corners, so a quad whose texture
        // coordinates are turned by 90 degrees also comes out right.
        const float u = (q.bl.u + (q.br.u - q.bl.u) * fx) * (1 - fy) + (q.tl.u + (q.tr.u - q.tl.u) * fx) * fy;
        const float v = (q.bl.v + (q.br.v - q.bl.v) * fx) * (1 - fy) + (q.tl.v + (q.tr.v - q.tl.v) * fx) * fy;
        return vertex(t, p, q.bl.colour, u, v);
    };
    std::vector<Vertex> v;
    if (timer->getType() == kProgressTimerTypeBar) {
        const Rect r = timer->barRect();
        const Point bl = r.origin, tr(r.origin.x + r.size.width, r.origin.y + r.size.height);
        v = {at(bl),
             at(Point(tr.x, bl.y)),
             at(Point(bl.x, tr.y)),
             at(Point(bl.x, tr.y)),
             at(Point(tr.x, bl.y)),
             at(tr)};
    } else {
        const Size& size = timer->getContentSize();
        const Point mid(timer->getMidpoint().x * size.width, timer->getMidpoint().y * size.height);
        const float sign = timer->isReverseDirection() ? -1.0f : 1.0f;
        const float sweep = timer->radialSweep() * float(M_PI) / 180.0f;
        // Where the ray at `angle` (clockwise from twelve o'clock) leaves the rectangle.
        auto edge = [&](float angle) {
            // Sine for x and cosine for y make angle 0 point up and grow clockwise; the sign
            // mirrors x for the reverse direction.
            const float dx = sign * std::sin(angle), dy = std::cos(angle);
            // Keeps the shortest distance to a side the ray is heading for. Components near 0 are
            // left out because dividing by them would blow up. From the middle of a 100 x 100
            // square, 45 degrees reaches 70.7 and ends at the corner (100, 100).
            float reach = 1e9f;
            if (dx > 1e-6f)
                reach = std::min(reach, (size.width - mid.x) / dx);
            if (dx < -1e-6f)
                reach = std::min(reach, -mid.x / dx);
            if (dy > 1e-6f)
                reach = std::min(reach, (size.height - mid.y) / dy);
            if (dy < -1e-6f)
                reach = std::min(reach, -mid.y / dy);
            return Point(mid.x + dx * reach, mid.y + dy * reach);
        };
        // The sweep is cut at each rectangle corner it passes, or a triangle would slice that
        // corner off. From the middle of a square, a sweep of 90 degrees gives angles 0, 45 and
        // 90, hence two triangles.
        std::vector<float> angles = {0.0f, sweep};
        const Point corners[4] = {{0, 0}, {size.width, 0}, {0, size.height}, {size.width, size.height}};
        for (const Point& c : corners) {
            // atan2 answers negative angles for the left half; adding a full turn makes the lower
            // left corner of a square 225 degrees instead of -135.
            float a = std::atan2(sign * (c.x - mid.x), c.y - mid.y);
            if (a < 0)
                a += 2 * float(M_PI);
            if (a > 0 && a < sweep)
                angles.push_back(a);
        }
        // The corners were added in array order, but the fan needs neighbouring angles side by
        // side.
        std::sort(angles.begin(), angles.end());
        for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
            v.push_back(at(mid));
            v.push_back(at(edge(angles[i])));
            v.push_back(at(edge(angles[i + 1])));
        }
    }
    submitTextured(sprite->getShaderProgram(), sprite->getTexture(), sprite->getBlendFunc(), v);
}

void GLRenderer::drawParticles(ParticleSystem* system, const AffineTransform& t) {
    const unsigned int count = system->getParticleCount();
    if (count == 0)
        return;
    Texture2D* texture = system->getTexture();
    const bool premultiply = texture && texture->hasPremultipliedAlpha();
    // Grouped particles move with the system's own transform, relative ones with its parent's, and
    // free ones are already in world space.
    AffineTransform space = t;
    if (system->getPositionType() == kParticlePositionTypeFree)
        space = AffineTransform::identity();
    else if (system->getPositionType() == kParticlePositionTypeRelative)
        space = system->getParent() ? system->getParent()->getDrawTransform() : AffineTransform::identity();
    std::vector<Vertex> v;
    v.reserve(std::size_t(count) * 6);
    for (unsigned int i = 0; i < count; ++i) {
        const Particle& p = system->particleAt(i);
        Point centre = p.pos;
        // Except in grouped systems, a particle's position counts from where the system stood when
        // it was emitted, so that start is added back.
        if (system->getPositionType() != kParticlePositionTypeGrouped)
            centre = Point(p.pos.x + p.startPos.x, p.pos.y + p.startPos.y);
        Colour4F c = p.colour;
        // For a premultiplied texture the vertex colour has to be premultiplied too: red 0.8 at
        // alpha 0.5 becomes 0.4.
        if (premultiply)
            c = Colour4F(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
        const Colour4B colour = bytes(c);
        const float half = p.size / 2;
        // The engine's rotation turns clockwise and the formula below anticlockwise, hence the
        // minus.
        const float r = -p.rotation * float(M_PI) / 180.0f;
        const float cr = std::cos(r), sr = std::sin(r);
        auto corner = [&](float x, float y, float u, float tv) {
            return vertex(space, Point(centre.x + x * cr - y * sr, centre.y + x * sr + y * cr), colour, u,
                          tv);
        };
        const Vertex bl = corner(-half, -half, 0, 1), br = corner(half, -half, 1, 1);
        const Vertex tl = corner(-half, half, 0, 0), tr = corner(half, half, 1, 0);
        v.insert(v.end(), {bl, br, tl, tl, br, tr});
    }
    submitTextured(nullptr, texture, system->getBlendFunc(), v);
}

void GLRenderer::drawStreak(MotionStreak* streak) {
    const auto& points = streak->getPoints();
    if (points.size() < 2)
        return;
    const AffineTransform space =
        streak->getParent() ? streak->getParent()->getDrawTransform() : AffineTransform::identity();
    const Colour3B& c = streak->getDisplayedColor();
    const float opacity = streak->getDisplayedOpacity() / 255.0f;
    const float half = streak->getStroke() / 2;
    std::vector<Vertex> left, right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The direction at a point runs from the point before to the point after it, which smooths
        // the bends. The first and last points use themselves in place of the missing neighbour.
        const Point& a = points[i == 0 ? 0 : i - 1].position;
        const Point& b = points[i + 1 < points.size() ? i + 1 : i].position;
        float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        // Neighbours at the same place leave the direction at 0, so the ribbon shrinks to a point
        // there instead of dividing by 0.
        if (length > 0)
            dx /= length, dy /= length;
        const Point& p = points[i].position;
        const Colour4B colour(c.r, c.g, c.b, toByte(points[i].life * opacity));
        // The texture is stretched over the whole streak: five points get 0, 0.25, 0.5, 0.75 and
        // 1. The check for two points above keeps the divisor from being 0.
        const float along = float(i) / float(points.size() - 1);
        left.push_back(vertex(space, Point(p.x - dy * half, p.y + dx * half), colour, 0, along));
        right.push_back(vertex(space, Point(p.x + dy * half, p.y - dx * half), colour, 1, along));
    }
    std::vector<Vertex> v;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        v.insert(v.end(), {left[i], right[i], left[i + 1], left[i + 1], right[i], right[i + 1]});
    submitTextured(nullptr, streak->getTexture(), streak->getBlendFunc(), v);
}

// --- shapes ---

void GLRenderer::drawShape(Node* node, const DrawShape& shape) {
    // The transform passed to drawNode is reused for the node being drawn or when no node is
    // given; another node is asked for its own.
    const AffineTransform t = node && node != m_current ? node->getDrawTransform() : m_currentTransform;
    BlendFunc blend{GL_FACTOR_SRC_ALPHA, GL_FACTOR_ONE_MINUS_SRC_ALPHA};
    if (auto* drawNode = dynamic_cast<DrawNode*>(node ? node : m_current))
        blend = drawNode->getBlendFunc();
    std::vector<Vertex> v;
    auto triangle = [&](const Point& a, const Point& b, const Point& c, const Colour4B& colour) {
        v.insert(v.end(), {vertex(t, a, colour), vertex(t, b, colour), vertex(t, c, colour)});
    };
    // A band of `radius` either side of a line.
    auto band = [&](const Point& a, const Point& b, float radius, const Colour4B& colour) {
        float dx = b.x - a.x, dy = b.y - a.y;
        const float length = std::sqrt(dx * dx + dy * dy);
        if (length <= 0 || radius <= 0)
            return;
        // The normal is scaled to the radius, so the band is twice that wide: from (0, 0) to (10,
        // 0) with radius 2 it covers y from -2 to 2.
        const float nx = -dy / length * radius, ny = dx / length * radius;
        const Point a1(a.x + nx, a.y + ny), a2(a.x - nx, a.y - ny), b1(b.x + nx, b.y + ny),
            b2(b.x - nx, b.y - ny);
        triangle(a1, a2, b1, colour);
        triangle(b1, a2, b2, colour);
    };
    auto disc = [&](const Point& c, float radius, const Colour4B& colour) {
        const int segments = 32;
        for (int i = 0; i < segments; ++i) {
            // Both angles come from the index and not from a running sum, so neighbouring wedges
            // share their edge without a gap.
            const float a0 = 2 * float(M_PI) * float(i) / segments,
                        a1 = 2 * float(M_PI) * float(i + 1) / segments;
            triangle(c, Point(c.x + std::cos(a0) * radius, c.y + std::sin(a0) * radius),
                     Point(c.x + std::cos(a1) * radius, c.y + std::sin(a1) * radius), colour);
        }
    };
    const auto& p = shape.points;
    switch (shape.kind) {
    case DrawShape::Kind::Polygon:
        if (p.size() < 3)
            return;
        // The fill is a fan around the first point, so n points make n - 2 triangles. It covers
        // the outline exactly when the polygon is convex.
        if (shape.fill.a > 0)
            for (std::size_t i = 1; i + 1 < p.size(); ++i)
                triangle(p[0], p[i], p[i + 1], bytes(shape.fill));
        // The remainder joins the last point back to the first, which closes the outline.
        if (shape.width > 0 && shape.border.a > 0)
            for (std::size_t i = 0; i < p.size(); ++i)
                band(p[i], p[(i + 1) % p.size()], shape.width, bytes(shape.border));
        break;
    case DrawShape::Kind::Segment:
        if (p.size() < 2)
            return;
        // A disc at both ends rounds the segment. When the two points coincide, band draws nothing
        // and the discs still leave a dot.
        band(p[0], p[1], shape.width, bytes(shape.fill));
        disc(p[0], shape.width, bytes(shape.fill));
        disc(p[1], shape.width, bytes(shape.fill));
        break;
    case DrawShape::Kind::Dot:
        if (p.empty())
            return;
        disc(p[0], shape.width, bytes(shape.fill));
        break;
    case DrawShape::Kind::SolidRect:
        if (p.size() < 2)
            return;
        // The two points are opposite corners, and the other two are made by mixing their
        // coordinates.
        triangle(p[0], Point(p[1].x, p[0].y), Point(p[0].x, p[1].y), bytes(shape.fill));
        triangle(Point(p[0].x, p[1].y), Point(p[1].x, p[0].y), p[1], bytes(shape.fill));
        break;
    }
    submitColoured(blend, v);
}

} // namespace engine
