// One frame of 2,000 sprites from one sheet and 200 labels, drawn offscreen
// by the GL back end on the software rasteriser, beside the same quads
// uploaded and issued in one draw call with no scene graph.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchMain.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/graphics/LabelTTF.h"
#include "engine/graphics/ShaderCache.h"
#include "engine/graphics/ShaderProgram.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteBatchNode.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/gl/GLRenderer.h"
#include "engine/graphics/gl/GLSurface.h"
#include "engine/scene/Director.h"
#include "engine/scene/GLView.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kSprites = 2000, kLabels = 200;

// Members are destroyed in reverse order, so this reference to the renderer is released before the
// surface.
struct Frame {
    std::unique_ptr<GLSurface> surface;
    std::shared_ptr<GLRenderer> renderer;
};

// Built once, on the first call, and shared by both benchmarks. If no surface can be made, the
// Frame comes back with a null renderer and later calls don't try again, so callers test renderer
// before drawing.
Frame& frame() {
    static Frame instance = [] {
        Frame f;
        std::string error;
        f.surface = createOffscreenSurface(kWidth, kHeight, &error);
        if (!f.surface) {
            std::fprintf(stderr, "no offscreen GL ES 2 context: %s\n", error.c_str());
            return f;
        }
        GLView* view = GLView::sharedOpenGLView();
        view->setFrameSize(kWidth, kHeight);
        Director::getInstance()->setOpenGLView(view);
        f.renderer = std::make_shared<GLRenderer>();
        Director::getInstance()->setRenderer(f.renderer);
        return f;
    }();
    return instance;
}

// A 256 x 256 sheet of 16 x 16 cells in varied colours.
Texture2D* sheet() {
    std::vector<uint8_t> pixels(256 * 256 * 4);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            uint8_t* p = &pixels[(std::size_t(y) * 256 + x) * 4];
            // Blue changes from cell to cell: pixel (20, 40) lies in cell (1, 2) and gets (1 + 2)
            // * 8 = 24. The largest value, (15 + 15) * 8 = 240, still fits a byte.
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = uint8_t((x / 16 + y / 16) * 8), p[3] = 255;
        }
    auto* texture = new Texture2D();
    texture->initWithData(pixels.data(), PixelFormat::RGBA8888, 256, 256, Size(256, 256));
    // The creation reference goes to the autorelease pool, so a caller that needs the texture past
    // the next drain must hold its own.
    texture->autorelease();
    return texture;
}

Scene* buildScene() {
    Scene* scene = Scene::create();
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(sheet(), kSprites);
    for (int i = 0; i < kSprites; ++i) {
        // Walks the sheet row by row and starts over after 256 sprites: sprite 35 takes column 3,
        // row 2, the rectangle at (48, 32).
        Sprite* sprite = Sprite::createWithTexture(batch->getTexture(),
                                                   Rect(float(i % 16) * 16, float(i / 16 % 16) * 16, 16, 16));
        // The multipliers and remainders scatter the sprites repeatably inside the frame: sprite
        // 100 lands at (3700 % 1280, 5300 % 720) = (1140, 260).
        sprite->setPosition(Point(float((i * 37) % kWidth), float((i * 53) % kHeight)));
        // Doubles a 16 x 16 cell to 32 x 32, the quad size BM_RawQuads draws.
        sprite->setScale(2);
        batch->addChild(sprite);
    }
    scene->addChild(batch);
    for (int i = 0; i < kLabels; ++i) {
        LabelTTF* label = LabelTTF::create("Label " + std::to_string(i), "Arial", 18);
        label->setPosition(Point(float((i * 97) % kWidth), float((i * 31) % kHeight)));
        scene->addChild(label, 1);
    }
    return scene;
}

void BM_SceneFrame(benchmark::State& state) {
    if (!frame().renderer) {
        state.SkipWithError("no GL");
        return;
    }
    Director* director = Director::getInstance();
    director->runWithScene(buildScene());
    director->drawScene(0); // the scene enters and every texture is uploaded
    // Waits for the warm-up frame, so that none of its work is charged to the first timed one.
    glFinish();
    for (auto _ : state) {
        director->drawScene(1.0f / 60);
        // GL may queue commands and return early; waiting here puts the drawing itself inside the
        // measured time.
        glFinish();
    }
    state.counters["draw_calls"] = double(frame().renderer->drawCallsLastFrame());
    // The library can call this function several times while it settles the iteration count, but
    // frame() installs the view and renderer only once. They are therefore set again after the
    // reset, ready for the next run.
    director->reset();
    director->setOpenGLView(GLView::sharedOpenGLView());
    director->setRenderer(frame().renderer);
    AutoreleasePool::instance().drain();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::minimum);

// The same number of 32 x 32 quads, prepared once, uploaded every frame and drawn in one call.
void BM_RawQuads(benchmark::State& state) {
    if (!frame().renderer) {
        state.SkipWithError("no GL");
        return;
    }
    // Borrows the engine's shader sources, so both benchmarks can shade alike, but links them into
    // a program of its own.
    ShaderProgram* source = ShaderCache::getInstance()->programForKey(ShaderCache::kPositionTextureColor);
    auto compile = [](GLenum kind, const std::string& text) {
        GLuint shader = glCreateShader(kind);
        const char* p = text.c_str();
        glShaderSource(shader, 1, &p, nullptr);
        glCompileShader(shader);
        return shader;
    };
    GLuint program = glCreateProgram();
    GLuint vs = compile(GL_VERTEX_SHADER, source->getVertexSource());
    GLuint fs = compile(GL_FRAGMENT_SHADER, source->getFragmentSource());
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    // Attribute locations take effect only at linking, so these calls must come before
    // glLinkProgram. The numbers match the glVertexAttribPointer calls in the loop.
    glBindAttribLocation(program, 0, "a_position");
    glBindAttribLocation(program, 1, "a_color");
    glBindAttribLocation(program, 2, "a_texCoord");
    glLinkProgram(program);
    std::vector<uint8_t> pixels(256 * 256 * 4, 200);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The default minifying filter expects mipmaps; with only level 0 uploaded, the texture would
    // be incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 256, 256, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<GLRenderer::Vertex> quads;
    for (int i = 0; i < kSprites + kLabels; ++i) {
        // The same centre points as the sprites in buildScene, moved by half of 32 to the lower
        // left corner. The labels are stood for by 200 more quads of this size.
        const float x = float((i * 37) % kWidth) - 16, y = float((i * 53) % kHeight) - 16;
        const float u = float(i % 16) / 16, v = float(i / 16 % 16) / 16, d = 1.0f / 16;
        // The first row of texture data is at v = 0, so the bottom corners take v + d and the top
        // ones v.
        const GLRenderer::Vertex bl{x, y, 255, 255, 255, 255, u, v + d},
            br{x + 32, y, 255, 255, 255, 255, u + d, v + d};
        const GLRenderer::Vertex tl{x, y + 32, 255, 255, 255, 255, u, v},
            tr{x + 32, y + 32, 255, 255, 255, 255, u + d, v};
        // Two triangles sharing the br-tl diagonal, both counterclockwise. Six vertices for each
        // of 2,200 quads make 13,200.
        quads.insert(quads.end(), {bl, br, tl, tl, br, tr});
    }
    // Column by column, as GL expects: scales pixels to clip space and shifts by -1, so x = 0
    // gives -1, 640 gives 0 and 1280 gives 1.
    const float mvp[16] = {2.0f / kWidth, 0, 0, 0, 0, 2.0f / kHeight, 0, 0, 0, 0, -1, 0, -1, -1, 0, 1};
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClear(GL_COLOR_BUFFER_BIT);
        // glUniformMatrix4fv writes to the program in use, so this must come first.
        glUseProgram(program);
        glUniformMatrix4fv(glGetUniformLocation(program, "u_MVPMatrix"), 1, GL_FALSE, mvp);
        glBindTexture(GL_TEXTURE_2D, texture);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        // Uploading inside the loop makes the transfer part of every timed frame.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(quads.size() * sizeof quads[0]), quads.data(),
                     GL_STREAM_DRAW);
        // With a buffer bound, the last argument is a byte offset into it: position at 0, colour
        // after two floats at 8, texture coordinates after four colour bytes at 12. A change to
        // GLRenderer::Vertex must be followed here. GL_TRUE maps colour 255 to 1.0.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof quads[0], nullptr);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof quads[0], reinterpret_cast<void*>(8));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof quads[0], reinterpret_cast<void*>(12));
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(quads.size()));
        glFinish();
    }
    state.counters["draw_calls"] = 1;
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(1, &buffer);
    glDeleteTextures(1, &texture);
    // Shaders still attached are only marked here and go when the program does.
    glDeleteShader(vs);
    glDeleteShader(fs);
    glDeleteProgram(program);
}
BENCHMARK(BM_RawQuads)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", bench::minimum);

// The names must match the registered benchmarks. Real time is compared because the library's CPU
// time by default covers only the thread running the loop, which would leave out any rasteriser
// threads.
const bench::Comparison
    sceneAgainstRaw("a frame of 2,000 sprites and 200 labels through the scene against the raw quads",
                    "BM_SceneFrame", "BM_RawQuads", bench::Clock::Real);

} // namespace
