#pragma once
// A renderer for tests: it draws nothing and records, in draw order, every
// node drawn (with a sprite's texture, quad, shader program and blend
// function), the scissor state in force at each draw, stencil clipping,
// render-texture targets and primitive shapes.
//
// Node, texture and program pointers identify what was drawn; they are not
// kept alive, so read them only while the objects still exist.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Colour.h"
#include "engine/base/Geometry.h"
#include "engine/graphics/GraphicsRenderer.h"
#include "engine/graphics/Sprite.h"

namespace engine {

class ShaderProgram;
class Texture2D;

struct DrawRecord {
    enum class Kind {
        Node,           // a node's draw
        Shape,          // a shape drawn by `node`
        StencilBegin,   // `node` is the clipping node
        StencilContent, // the stencil is done; the clipped children follow
        StencilEnd,
        TargetBegin, // `target` takes the draws until TargetEnd
        TargetEnd,
    };
    Kind kind = Kind::Node;
    unsigned long frame = 0; // frames begun before this record
    Node* node = nullptr;
    AffineTransform transform;

    // Sprites (and everything derived from them).
    bool isSprite = false;
    Texture2D* texture = nullptr;
    std::string textureKey;
    Quad quad;
    ShaderProgram* shader = nullptr;
    BlendFunc blend;

    // State in force at the draw.
    bool scissorEnabled = false;
    Rect scissorRect;                // design points
    int stencilDepth = 0;            // clipping nodes around the draw
    bool intoStencil = false;        // drawn as a stencil, not as content
    RenderTexture* target = nullptr; // null: the screen

    // Shapes and stencil records.
    DrawShape shape;
    float alphaThreshold = 1;
    bool inverted = false;
    bool clear = false;
    Colour4F clearColour;
};

class RecordingRenderer : public GraphicsRenderer {
public:
    void beginFrame() override;
    void drawNode(Node* node, const AffineTransform& transform) override;
    void beginStencil(Node* clipper, float alphaThreshold, bool inverted) override;
    void beginStencilContent(Node* clipper) override;
    void endStencil(Node* clipper) override;
    void beginRenderTarget(RenderTexture* target, bool clear, const Colour4F& clearColour) override;
    void endRenderTarget(RenderTexture* target) override;
    void drawShape(Node* node, const DrawShape& shape) override;

    const std::vector<DrawRecord>& records() const { return m_records; }
    // Records of the node draws only, in order.
    std::vector<const DrawRecord*> nodeDraws() const;
    // The nodes drawn, in order (optionally only those drawn in the last frame).
    std::vector<Node*> drawnNodes(bool lastFrameOnly = false) const;
    // The first node draw of `node`, or null.
    const DrawRecord* findDraw(const Node* node) const;
    unsigned long framesBegun() const { return m_frames; }
    void clear();

private:
    DrawRecord base(DrawRecord::Kind kind, Node* node) const;

    std::vector<DrawRecord> m_records;
    unsigned long m_frames = 0;
    Node* m_current = nullptr;
    AffineTransform m_currentTransform;
    struct Stencil {
        Node* clipper;
        bool content;
    };
    std::vector<Stencil> m_stencils;
    std::vector<RenderTexture*> m_targets;
};

} // namespace engine
