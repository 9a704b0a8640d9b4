#pragma once
// The OpenGL ES 2 back end: draws each frame's visit into pixels, in the same
// order the recording renderer sees it.
//
// Everything is drawn as coloured, textured triangles transformed into design
// points on the CPU; consecutive draws that share program, texture, blend
// function and clipping state go to GL as one call. Textures and programs are
// uploaded on first use, keyed by their unique ids, and uploaded again after
// the context is made anew. A texture GL cannot take, a program that does not
// compile or link, and a texture of a render target GL cannot attach are
// reported once and drawn as nothing.
//
// A current GL ES 2 context is needed for the whole life of the renderer, and
// every call comes on the thread that holds it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/graphics/GraphicsRenderer.h"

namespace engine {

class ColourLayer;
class MotionStreak;
class ParticleSystem;
class ProgressTimer;
class ShaderProgram;
class Sprite;
class Texture2D;

class GLRenderer : public GraphicsRenderer {
public:
    GLRenderer();
    ~GLRenderer() override;
    GLRenderer(const GLRenderer&) = delete;
    GLRenderer& operator=(const GLRenderer&) = delete;

    void beginFrame() override;
    void drawNode(Node* node, const AffineTransform& transform) override;
    void endFrame() override;
    void frameNotDrawn() override {
        flush();
        releasePending();
    }
    void beginStencil(Node* clipper, float alphaThreshold, bool inverted) override;
    void beginStencilContent(Node* clipper) override;
    void endStencil(Node* clipper) override;
    void beginRenderTarget(RenderTexture* target, bool clear, const Colour4F& clearColour) override;
    void endRenderTarget(RenderTexture* target) override;
    bool readRenderTarget(RenderTexture* target, Image* out) override;
    void drawShape(Node* node, const DrawShape& shape) override;

    // The screen as the last frame left it, RGBA rows top to bottom.
    bool readScreen(Image* out);
    // The context was lost and a new one is current: every GL object is
    // forgotten (not deleted: they went with the old context) and uploaded
    // again when next used.
    void contextRecreated();

    // Draw calls issued in the last complete frame.
    unsigned long drawCallsLastFrame() const { return m_lastFrameDrawCalls; }
    // The colour each frame starts from (opaque black at start).
    void setClearColour(const Colour4F& colour) { m_clearColour = colour; }

    struct Vertex {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };

private:
    struct TextureEntry;
    struct ProgramEntry;
    struct Target;
    struct Batch {
        ProgramEntry* program = nullptr;
        unsigned int texture = 0;
        unsigned int src = 0, dst = 0;
        float alpha = 1;
        bool operator==(const Batch& o) const {
            return program == o.program && texture == o.texture && src == o.src && dst == o.dst &&
                   alpha == o.alpha;
        }
    };

    void setUpContext();
    void forgetAll();
    void deleteAll();
    void releasePending();

    TextureEntry* textureFor(Texture2D* texture);
    ProgramEntry* programFor(ShaderProgram* program);
    ProgramEntry* standardProgram(const char* key);
    // Adds triangles (three vertices each) to the pending batch.
    void submit(ProgramEntry* program, TextureEntry* texture, const BlendFunc& blend, const Vertex* vertices,
                std::size_t count);
    void submitTextured(ShaderProgram* program, Texture2D* texture, const BlendFunc& blend,
                        std::vector<Vertex>& vertices);
    void submitColoured(const BlendFunc& blend, const std::vector<Vertex>& vertices);
    void flush();
    void syncScissor();
    void applyTarget();
    void applyStencilContent();

    void drawSprite(Sprite* sprite, const AffineTransform& transform);
    void drawColourLayer(ColourLayer* layer, const AffineTransform& transform);
    void drawProgressTimer(ProgressTimer* timer, const AffineTransform& transform);
    void drawParticles(ParticleSystem* system, const AffineTransform& transform);
    void drawStreak(MotionStreak* streak);

    std::unordered_map<unsigned int, std::unique_ptr<TextureEntry>> m_textures;
    std::unordered_map<unsigned int, std::unique_ptr<ProgramEntry>> m_programs;
    std::vector<unsigned int> m_releasedTextures;
    std::vector<unsigned int> m_releasedPrograms;
    std::unordered_set<unsigned int> m_reported;
    unsigned int m_white = 0;
    int m_maxTextureSize = 0;

    std::vector<Vertex> m_vertices;
    Batch m_batch;
    std::vector<Target> m_targets;
    float m_projection[16] = {};

    struct StencilLevel {
        bool inverted = false;
        float alphaThreshold = 1;
        bool drawingStencil = true;
        bool usable = true;
    };
    std::vector<StencilLevel> m_stencils;

    bool m_scissorApplied = false;
    int m_scissorBox[4] = {0, 0, 0, 0};

    Node* m_current = nullptr;
    AffineTransform m_currentTransform;
    Colour4F m_clearColour{0, 0, 0, 1};
    unsigned long m_drawCalls = 0;
    unsigned long m_lastFrameDrawCalls = 0;
};

} // namespace engine
